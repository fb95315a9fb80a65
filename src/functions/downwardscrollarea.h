#pragma once

#include <QScrollArea>

// A scroll area that scrolls its content up and down only: it asks for at
// least the width its content cannot go below (and the vertical scroll bar
// beside it when the content is taller than the room), so a layout or a
// scroll area around it gives it that width instead of cutting the content
// or scrolling it sideways. A content that changes its minimum width later
// makes the area ask again.
class DownwardScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit DownwardScrollArea(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int contentWidth() const;
};
