#pragma once

#include <QPointer>
#include <QTableView>

// The common part of the report tables: read-only, without headers, and
// exactly as high as their rows, which are 26 pixels unless a table sizes
// one itself.
class ReportTableBase : public QTableView
{
    Q_OBJECT

public:
    // The height every row counts.
    static const int RowHeight = 26;

    explicit ReportTableBase(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    virtual int rowCount() const;

signals:
    // The table's height changed with its rows.
    void rowsResized();

public slots:
    void setHeight(int height);
    // The height of the rows as they are now drawn.
    void resetHeight();
    void recalculateSizes();
    // Pins the rows from first on and sets the height from the rows.
    void resizeRows(const QModelIndex &parent, int first, int last);

protected:
    // Sizes a row before it is counted; rows keep their height by default.
    virtual void prepareRow(int row);
    // What a row adds to the height.
    virtual int countedHeight(int row) const;
    // Sets the height again the way it was set last: from the rows as drawn
    // (resetHeight) or as counted (resizeRows).
    void refreshHeight();

private:
    void applyHeight(int height);
    int drawnHeight() const;
    int countedTotal() const;

    QPointer<QAbstractItemModel> m_connectedModel;
    bool m_heightDrawn = false;
};
