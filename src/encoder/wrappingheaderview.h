#pragma once

#include <QHeaderView>

// A horizontal header whose titles break at a space onto a second line
// where a section is narrower than the title on one line: a section asks
// for the width of the title's longer line when broken at its best space
// (a title without space asks for its whole width), and the header is as
// tall as two lines. The title is drawn broken at that space, never inside
// a word or a unit.
class WrappingHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit WrappingHeaderView(QWidget *parent = nullptr);

    // The title in the lines the section asks room for: broken at the space
    // that makes its longer line the shortest, or whole.
    static QString brokenTitle(const QString &title, const QFontMetrics &metrics);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    QFont titleFont(int logicalIndex) const;
};
