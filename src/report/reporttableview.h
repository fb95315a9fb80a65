#pragma once

#include "reporttablebase.h"
#include "reporttablemodel.h"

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

    // The name column at least this wide where the values leave the room,
    // so that the tables of a section start their values at one x.
    void setAlignedNameWidth(int width);

signals:
    // The name column's own width (nameWidthWanted) changed.
    void nameWidthChanged();

public:
    // The name column's width for the names as they are and the table as
    // wide as it is; other columns as the base view measures them.
    int sizeHintForColumn(int column) const override;
    // The name column's width by the table's own texts and width alone:
    // its longest name, at most what the values leave.
    int nameWidthWanted() const;
    int alignedNameWidth() const { return m_alignedNameWidth; }

protected:
    void prepareRow(int row) override;
    int countedHeight(int row) const override;
    void fitColumns() override;
    void textsFitted() override;

private:
    // The widest the name column may be: what the values leave where they
    // cannot wrap (their longest word), half the table at least.
    int nameWidthLimit() const;

    QPointer<ReportTableModel> m_model;
    bool m_bigTitle = false;
    int m_alignedNameWidth = 0;
    int m_nameWidthTold = -1;
};
