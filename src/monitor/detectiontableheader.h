#ifndef DETECTIONTABLEHEADER_H
#define DETECTIONTABLEHEADER_H

#include <QHeaderView>

// The detection table's column header. Every scan changes lamp or graph
// cells, whose size never changes; a stock header whose columns fit their
// contents would measure every cell of the table again at the next paint.
// This one fits the columns again only when a change reaches the name
// column (and, as usual, on resets and new rows).
class DetectionTableHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit DetectionTableHeader(QWidget *parent = nullptr);

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;
};

#endif // DETECTIONTABLEHEADER_H
