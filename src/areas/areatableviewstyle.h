#ifndef AREATABLEVIEWSTYLE_H
#define AREATABLEVIEWSTYLE_H

#include <QProxyStyle>

// The area strip's style: the drop indicator spans the whole line instead
// of one cell. Built from a style's name so that it owns its base style and
// never the application's.
class AreaTableViewStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // An empty or unknown name gives the default style as base.
    explicit AreaTableViewStyle(const QString &baseStyleName);
    ~AreaTableViewStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

#endif // AREATABLEVIEWSTYLE_H
