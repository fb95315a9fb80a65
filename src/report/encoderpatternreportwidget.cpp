/*
 * Fills a report page with a one-row table for the input type and a speed table below it. The page
 * keeps the speeds itself, so it can fill the speed table again after a language change. When the
 * speed table reports resized rows, the page recomputes its height from both tables.
 */
#include "encoderpatternreportwidget.h"

#include "reportsection.h"
#include "reporttablespeedview.h"
#include "reporttableview.h"

#include <QVBoxLayout>

namespace {

// Room between the two tables.
const int TableGap = 9;

} // namespace

// The page starts with a single default band, so the speed table has data before any pattern is
// shown.
EncoderPatternReportWidget::EncoderPatternReportWidget(QWidget *parent)
    : AbstractPatternReportWidget(parent), m_speeds{EncoderSpeedArgs(-2000, 2000, 0)}
{
    setObjectName(QStringLiteral("encoder"));
    auto *layout = new QVBoxLayout(this);
    auto *typeTable = new ReportTableView(this, ReportTableView::Plain);
    layout->addWidget(typeTable);
    typeTable->append(typeKey(), typeText(EncoderInput));
    m_speedTable = new ReportTableSpeedView(this);
    makePlainTable(m_speedTable);
    layout->addWidget(m_speedTable);
    connect(m_speedTable, &ReportTableSpeedView::rowsResized, this,
            [this, typeTable] { fitToContents(typeTable); });
    connect(this, &AbstractPatternReportWidget::languageChanged, this,
            [this, typeTable] { retranslate(typeTable); });
    // The table is filled after the connections are made, so a rowsResized signal raised by this
    // call already reaches fitToContents.
    m_speedTable->setSpeedArgs(m_speeds);
}

int EncoderPatternReportWidget::tableRowCount() const
{
    return m_speedTable ? m_speedTable->rowCount() : 0;
}

int EncoderPatternReportWidget::tableFirstRowHeight() const
{
    return m_speedTable ? m_speedTable->rowHeight(0) : 0;
}

void EncoderPatternReportWidget::setEncoderSpeeds(const QVector<EncoderSpeedArgs> &speeds)
{
    // Equal speeds leave the table untouched. This is why retranslate calls the table directly:
    // going through this method with m_speeds would return here.
    if (speeds == m_speeds)
        return;
    m_speeds = speeds;
    if (m_speedTable)
        m_speedTable->setSpeedArgs(m_speeds);
}

void EncoderPatternReportWidget::showValues(const EncoderPatternSetting &pattern)
{
    setEncoderSpeeds(pattern.speeds());
}

void EncoderPatternReportWidget::setAreaComments(const QStringList &comments)
{
    if (m_speedTable)
        m_speedTable->setAreaComments(comments);
}

void EncoderPatternReportWidget::fitToContents(const ReportTableView *typeTable)
{
    // With maximum heights of 40 and 120 the page is fitted to 169, the gap of 9 included.
    if (m_speedTable)
        fitToTables(typeTable->maximumHeight() + m_speedTable->maximumHeight() + TableGap);
}

void EncoderPatternReportWidget::retranslate(ReportTableView *typeTable)
{
    updateTitle();
    // Row 0 is the line appended in the constructor, so it is updated in place and not added
    // again.
    typeTable->update(0, typeKey(), typeText(EncoderInput));
    if (m_speedTable)
        m_speedTable->setSpeedArgs(m_speeds);
}
