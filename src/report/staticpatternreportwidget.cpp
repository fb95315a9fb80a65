/*
 * Keeps a name/value table for one static-input pattern, whose number of rows follows two
 * switches, velocity monitoring and the independent check. The setters and showValues store their
 * values first and then call the write methods, which fill the rows from the stored members. Rows
 * are addressed by fixed numbers, so writeLayout has to shape the table before
 * writeIndependentCheck and writeSpeeds run. A language change passes through the same write
 * methods, since the key texts are translated at the moment they are written.
 */
#include "staticpatternreportwidget.h"

#include "regionname.h"
#include "reporttablemodel.h"
#include "reporttableview.h"

#include <QVBoxLayout>

namespace {

// These are row counts. Rows 0 to 2 hold the type, the area and the monitoring switch in each
// shape. With 4 rows the independent check is row 3; with 6 the speeds take rows 3 and 4 and the
// check moves to row 5; with 8 the speeds of encoder 2 follow as rows 6 and 7.
enum Layout { WithoutMonitoring = 4, WithMonitoring = 6, WithIndependentCheck = 8 };

} // namespace

StaticPatternReportWidget::StaticPatternReportWidget(QWidget *parent)
    : AbstractPatternReportWidget(parent)
{
    setObjectName(QStringLiteral("static"));
    auto *layout = new QVBoxLayout(this);
    m_table = new ReportTableView(this, ReportTableView::Plain);
    layout->addWidget(m_table);
    connect(m_table, &ReportTableView::rowsResized, this,
            [this] { fitToTables(m_table->maximumHeight()); });
    // These six rows are the shape for the member defaults, monitoring on and independent check
    // off. The area's value stays blank until writeArea runs.
    m_table->append(typeKey(), typeText(StaticInput));
    m_table->append(tr("Select area"), QString());
    m_table->append(tr("Velocity monitoring"), enabledText(true));
    m_table->append(from1Key(), speedText(m_from1));
    m_table->append(to1Key(), speedText(m_to1));
    m_table->append(tr("Independent check"), enabledText(false));
    connect(this, &AbstractPatternReportWidget::languageChanged, this,
            &StaticPatternReportWidget::retranslate);
}

QString StaticPatternReportWidget::enabledText(bool enabled)
{
    return enabled ? tr("Enabled") : tr("Disabled");
}

QString StaticPatternReportWidget::speedText(qint32 speed)
{
    return QStringLiteral("%1 [cm/%2]").arg(QString::number(speed), tr("sec"));
}

int StaticPatternReportWidget::tableRowCount() const
{
    return m_table ? m_table->rowCount() : 0;
}

int StaticPatternReportWidget::tableFirstRowHeight() const
{
    return m_table ? m_table->rowHeight(0) : 0;
}

void StaticPatternReportWidget::setStaticArea(int area)
{
    m_staticArea = area;
    writeArea();
}

void StaticPatternReportWidget::setVelocityMonitoring(bool enabled)
{
    m_velocityMonitoring = enabled;
    writeLayout();
    writeIndependentCheck();
}

void StaticPatternReportWidget::setIndependentCheck(bool enabled)
{
    m_independentCheck = enabled;
    writeLayout();
    writeIndependentCheck();
}

void StaticPatternReportWidget::setFrom1Speed(qint32 speed)
{
    m_from1 = speed;
    writeSpeeds();
}

void StaticPatternReportWidget::setTo1Speed(qint32 speed)
{
    m_to1 = speed;
    writeSpeeds();
}

void StaticPatternReportWidget::setFrom2Speed(qint32 speed)
{
    m_from2 = speed;
    writeSpeeds();
}

void StaticPatternReportWidget::setTo2Speed(qint32 speed)
{
    m_to2 = speed;
    writeSpeeds();
}

void StaticPatternReportWidget::showValues(const EncoderPatternSetting &pattern)
{
    // All members are set before the first write because shape and keys depend on both switches;
    // calling the setters one by one would reshape the table from a mix of old and new values.
    m_staticArea = pattern.staticArea();
    m_velocityMonitoring = pattern.checkSpeed();
    m_independentCheck = pattern.checkIndepend();
    m_from1 = pattern.fromSpeed1();
    m_to1 = pattern.toSpeed1();
    m_from2 = pattern.fromSpeed2();
    m_to2 = pattern.toSpeed2();
    writeArea();
    writeLayout();
    writeIndependentCheck();
    writeSpeeds();
}

void StaticPatternReportWidget::writeArea()
{
    // The stored area counts from 0 and is also the index of its comment, so area 0 is shown as 1.
    // An index beyond the list yields an empty comment.
    if (m_table)
        m_table->update(1, tr("Select area"),
                        RegionName::area(m_staticArea + 1, m_comments.value(m_staticArea)));
}

void StaticPatternReportWidget::setAreaComments(const QStringList &comments)
{
    if (comments == m_comments)
        return;
    m_comments = comments;
    writeArea();
}

void StaticPatternReportWidget::writeLayout()
{
    if (!m_table)
        return;
    const int rows = m_table->rowCount();
    m_table->update(2, tr("Velocity monitoring"), enabledText(m_velocityMonitoring));
    if (!m_velocityMonitoring) {
        // The short shape is already there. Row 3 is not refreshed here; the callers run
        // writeIndependentCheck next.
        if (rows <= WithoutMonitoring)
            return;
        m_table->setRowCount(WithoutMonitoring);
        m_table->update(3, tr("Independent check"), enabledText(m_independentCheck));
        return;
    }
    // Growing from 4 rows, row 3 turns from the independent check into the first speed, and the
    // check is appended again as row 5.
    if (rows == WithoutMonitoring) {
        m_table->update(3, from1Key(), speedText(m_from1));
        m_table->append(to1Key(), speedText(m_to1));
        m_table->append(tr("Independent check"), enabledText(m_independentCheck));
        m_table->setRowCount(m_independentCheck ? WithIndependentCheck : WithMonitoring);
        if (m_independentCheck)
            writeEncoder2Rows();
        return;
    }
    const int wanted = m_independentCheck ? WithIndependentCheck : WithMonitoring;
    if (rows == wanted)
        return;
    // A change between 6 and 8 rows also changes the keys of rows 3 and 4, between "Encoder1,2"
    // and "Encoder1", so they are rewritten too.
    m_table->setRowCount(wanted);
    writeEncoder1Rows();
    if (m_independentCheck)
        writeEncoder2Rows();
}

void StaticPatternReportWidget::writeIndependentCheck()
{
    if (m_table)
        m_table->update(m_velocityMonitoring ? 5 : 3, tr("Independent check"),
                        enabledText(m_independentCheck));
}

void StaticPatternReportWidget::writeSpeeds()
{
    // Without monitoring row 3 is the independent check, which a speed would overwrite. The stored
    // speeds are shown once writeLayout brings their rows back.
    if (!m_velocityMonitoring)
        return;
    writeEncoder1Rows();
    // Without the independent check there are no rows for encoder 2.
    writeEncoder2Rows();
}

void StaticPatternReportWidget::writeEncoder1Rows()
{
    if (!m_table)
        return;
    m_table->update(3, from1Key(), speedText(m_from1));
    m_table->update(4, to1Key(), speedText(m_to1));
}

void StaticPatternReportWidget::writeEncoder2Rows()
{
    if (!m_table)
        return;
    m_table->update(6, tr("Encoder2 From velocity"), speedText(m_from2));
    m_table->update(7, tr("Encoder2 To velocity"), speedText(m_to2));
}

QString StaticPatternReportWidget::from1Key() const
{
    return m_independentCheck ? tr("Encoder1 From velocity") : tr("Encoder1,2 From velocity");
}

QString StaticPatternReportWidget::to1Key() const
{
    return m_independentCheck ? tr("Encoder1 To velocity") : tr("Encoder1,2 To velocity");
}

void StaticPatternReportWidget::retranslate()
{
    updateTitle();
    if (m_table)
        m_table->update(0, typeKey(), typeText(StaticInput));
    writeArea();
    writeLayout();
    writeIndependentCheck();
    writeSpeeds();
}
