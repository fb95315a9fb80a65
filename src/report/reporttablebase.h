#pragma once

#include <QHash>
#include <QPointer>
#include <QTableView>

// The common part of the report tables: read-only, without headers, and
// exactly as high as their rows, which are 26 pixels unless a table sizes
// one itself. The columns are sized by the texts they draw, in the table's
// own font: each column as wide as its widest line, the room left over
// shared equally; where the table is narrower, a column keeps at least its
// longest word and its texts wrap. A row whose texts wrap grows to their
// lines and shrinks back when they fit again.
class ReportTableBase : public QTableView
{
    Q_OBJECT

public:
    // The height every row counts.
    static const int RowHeight = 26;

    explicit ReportTableBase(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    virtual int rowCount() const;

    // The width a column needs for its texts on one line, and the least it
    // needs for its longest word; both with the cell's margins and grid line.
    int columnTextWidth(int column) const;
    int columnWordWidth(int column) const;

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
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Sizes a row before it is counted; rows keep their height by default.
    virtual void prepareRow(int row);
    // What a row adds to the height: a row grown to wrapped lines its
    // lines, any other the row height.
    virtual int countedHeight(int row) const;
    // Sets the height again the way it was set last: from the rows as drawn
    // (resetHeight) or as counted (resizeRows).
    void refreshHeight();
    // Fits the columns and then the rows to the texts after the current
    // event.
    void scheduleFit();
    // Sizes the columns to the viewport's width by the rule above; a table
    // with another rule overrides it.
    virtual void fitColumns();
    // Whether the column takes a share of the room its texts leave; every
    // column does by default.
    virtual bool takesSpareRoom(int column) const;
    // Called once the columns and rows were fitted.
    virtual void textsFitted();
    bool isRowGrown(int row) const { return m_grownRows.contains(row); }

private:
    void fitToTexts();
    // Rows that the header does not size to their contents grow to their
    // wrapped lines and back to their own height when the lines fit again.
    void fitWrappedRows();
    // Before a reset: the grown rows take their own heights back.
    void shrinkGrownRows();
    // Rows from first on moved: their own heights are the ones they have.
    void forgetGrownRows(const QModelIndex &parent, int first);
    void applyHeight(int height);
    int drawnHeight() const;
    int countedTotal() const;

    // A grown row's own height and the height it grew to.
    struct GrownRow
    {
        int own;
        int grown;
    };

    QPointer<QAbstractItemModel> m_connectedModel;
    bool m_heightDrawn = false;
    bool m_fitScheduled = false;
    QHash<int, GrownRow> m_grownRows;
};
