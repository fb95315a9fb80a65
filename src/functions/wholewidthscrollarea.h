#pragma once

#include <QScrollArea>

// A scroll area whose content follows its size and is never cut at the
// side: the area asks for at least the width its content cannot go below,
// so a layout or splitter gives it that room instead of a horizontal
// scroll bar. A content that changes its minimum width later makes the
// area ask again.
class WholeWidthScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit WholeWidthScrollArea(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int contentWidth() const;
};
