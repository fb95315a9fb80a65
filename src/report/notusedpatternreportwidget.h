#pragma once

#include "abstractpatternreportwidget.h"
#include "reporttableview.h"

#include <QPointer>

// The report page of a pattern that is not used.
class NotUsedPatternReportWidget : public AbstractPatternReportWidget
{
    Q_OBJECT

public:
    explicit NotUsedPatternReportWidget(QWidget *parent = nullptr);

private:
    void retranslate();

    QPointer<ReportTableView> m_table;
};
