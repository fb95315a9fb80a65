#pragma once

#include "reporttablebase.h"
#include "reporttablemodel.h"

// A report table of names and values.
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
    // Width of the name column in blanks of the report font.
    void setWidth(int width);
    // A first row of 39 pixels from the next sizing on.
    void setBigTitle(bool big);

protected:
    void prepareRow(int row) override;
    int countedHeight(int row) const override;

private:
    QPointer<ReportTableModel> m_model;
    bool m_bigTitle = false;
};
