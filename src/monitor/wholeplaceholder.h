#ifndef WHOLEPLACEHOLDER_H
#define WHOLEPLACEHOLDER_H

#include <QObject>

class QLineEdit;

// Keeps a line edit wide enough to show its placeholder whole, also after
// its font or style changes (the interface font and style sheets are often
// set after the field was built).
class WholePlaceholder : public QObject
{
    Q_OBJECT

public:
    // Owned by the field.
    explicit WholePlaceholder(QLineEdit *field);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Sets the field's minimum width from its placeholder and font now.
    void fit();

private:
    QLineEdit *m_field;
};

#endif // WHOLEPLACEHOLDER_H
