#pragma once

#include "reporttablebase.h"
#include "reporttablemodel.h"

#include <QHash>

// A report table of names and values. The name column is as wide as its
// longest name in the table's own font, at most what the values leave (half
// the table at least), so that the values keep the rest in any language; a
// longer name or value wraps in its cell, and its row grows to the lines.
class ReportTableView : public ReportTableBase
{
    Q_OBJECT

public:
    // Plain: white and without a frame (see makePlainTable), made so before
    // the table is first polished; a style sheet set on a polished table
    // polishes it and all its parts again.
    enum Look { Default, Plain };

    explicit ReportTableView(QWidget *parent = nullptr, Look look = Default);

    ReportTableModel *tableModel() const { return m_model; }
    QString value(int row) const;
    bool bigTitle() const { return m_bigTitle; }

public slots:
    void updateTitle(int row, const QString &key);
    void updateValue(int row, const QString &value);
    void update(int row, const QString &key, const QString &value);
    void append(const QString &key, const QString &value);
    void append(const QString &key);
    void setRowCount(int count);
    void setRowDisabled(int row);
    // The model's maxWidth; the name column follows the names, not it.
    void setWidth(int width);
    // A first row of 39 pixels from the next sizing on.
    void setBigTitle(bool big);

public:
    // The name column's width for the names as they are and the table as
    // wide as it is; other columns as the base view measures them.
    int sizeHintForColumn(int column) const override;

protected:
    void changeEvent(QEvent *event) override;
    void prepareRow(int row) override;
    int countedHeight(int row) const override;

private:
    // Fits the columns and the rows to the texts after the current event.
    void scheduleFit();
    void fitToTexts();
    // The width the widest value needs where it cannot wrap: its longest
    // word, with the cell's margins.
    int valueMinimumWidth() const;
    // Rows that the header does not size to their contents grow to their
    // wrapped lines and back to their own height when the lines fit again.
    void fitWrappedRows();
    // Rows from first on moved: their own heights are the ones they have.
    void forgetGrownRows(const QModelIndex &parent, int first);

    // A grown row's own height and the height it grew to.
    struct GrownRow
    {
        int own;
        int grown;
    };

    QPointer<ReportTableModel> m_model;
    bool m_bigTitle = false;
    bool m_fitScheduled = false;
    QHash<int, GrownRow> m_grownRows;
};
