#pragma once

#include <QScrollArea>

// A scroll area whose content follows its size: the area prefers the width
// its content cannot go below, so a layout or splitter with that room shows
// the content whole; given less, the area scrolls sideways. A content that
// changes its minimum width later makes the area ask again.
class WholeWidthScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit WholeWidthScrollArea(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int contentWidth() const;
};
