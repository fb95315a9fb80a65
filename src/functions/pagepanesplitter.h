#pragma once

#include <QSplitter>

class QScrollArea;

// A splitter between a scrolled page and an info pane beside it, the
// divider dragged by the user. Until it is dragged the splitter places the
// divider itself, each time the window or the page shown changes: the page
// gets the room it needs without scrolling sideways, the pane giving it up
// down to the pane's minimum; the pane keeps the width it prefers where the
// page leaves it. A dragged divider stays where the user left it.
class PagePaneSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit PagePaneSplitter(QWidget *parent = nullptr);

    // The page and the pane, in this order; the splitter takes both.
    void setPageAndPane(QScrollArea *page, QWidget *pane);

    // Whether the user has placed the divider.
    bool dividerDragged() const { return m_dragged; }

    // The width the page needs to show its content without scrolling
    // sideways, its vertical scroll bar's included.
    int pageWidthWanted() const;

    // Places the divider as described above, unless the user has.
    void placeDivider();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollArea *m_page = nullptr;
    QWidget *m_pane = nullptr;
    bool m_dragged = false;
};
