/*
 * Shows a single row that states the type as not used, and writes that row again when the language
 * changes.
 */
#include "notusedpatternreportwidget.h"

#include "reporttableview.h"

#include <QVBoxLayout>

NotUsedPatternReportWidget::NotUsedPatternReportWidget(QWidget *parent)
    : AbstractPatternReportWidget(parent)
{
    // PatternReportStacked finds the page by this name; if it differed from pageName(), each
    // lookup would make another page.
    setObjectName(QStringLiteral("notused"));
    auto *layout = new QVBoxLayout(this);
    m_table = new ReportTableView(this, ReportTableView::Plain);
    layout->addWidget(m_table);
    m_table->append(typeKey(), typeText(NotUsed));
    fitToTables(m_table->maximumHeight());
    connect(this, &AbstractPatternReportWidget::languageChanged, this,
            &NotUsedPatternReportWidget::retranslate);
}

void NotUsedPatternReportWidget::retranslate()
{
    updateTitle();
    if (m_table)
        m_table->update(0, typeKey(), typeText(NotUsed));
}
