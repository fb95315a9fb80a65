#ifndef VTOOLBOXBUTTON_H
#define VTOOLBOXBUTTON_H

#include <QAbstractButton>
#include <QStyleOptionToolBox>

class VToolBox;

// A button of a tool box page header, painted by the style as a tool box
// tab.
class VToolBoxButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit VToolBoxButton(VToolBox *toolBox);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    // The page of a title button; -1 on the other header buttons.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // What paintEvent hands the style.
    QStyleOptionToolBox styleOption() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int smallIconSize() const;

    VToolBox *m_toolBox;
    bool m_selected = false;
    int m_index = -1;
};

#endif // VTOOLBOXBUTTON_H
