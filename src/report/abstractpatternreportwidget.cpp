/*
 * The common part of the report pages: it keeps the pattern, its id, the title and the height, and
 * gives the value slots empty bodies. A page overrides the slots for the values it shows, so a
 * caller can tell every page everything.
 */
#include "abstractpatternreportwidget.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// Room of the group box's title and margins around its tables.
const int PageRoom = 36;

} // namespace

AbstractPatternReportWidget::AbstractPatternReportWidget(QWidget *parent) : QGroupBox(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226);"));
}

void AbstractPatternReportWidget::setPattern(QSharedPointer<EncoderPatternSetting> pattern)
{
    if (pattern != m_pattern)
        m_pattern = pattern;
}

void AbstractPatternReportWidget::setId(int id)
{
    // The id starts at -1, which stands for none and sets no title.
    if (id == m_id)
        return;
    m_id = id;
    updateTitle();
}

void AbstractPatternReportWidget::setReportHeight(int height)
{
    // The signal goes out only on a real change, so a listener that sets the same height again
    // does not start a loop.
    if (height == m_reportHeight)
        return;
    m_reportHeight = height;
    emit reportHeightChanged(height);
}

void AbstractPatternReportWidget::setStaticArea(int) {}

void AbstractPatternReportWidget::setAreaComments(const QStringList &) {}
void AbstractPatternReportWidget::setVelocityMonitoring(bool) {}
void AbstractPatternReportWidget::setIndependentCheck(bool) {}
void AbstractPatternReportWidget::setFrom1Speed(qint32) {}
void AbstractPatternReportWidget::setTo1Speed(qint32) {}
void AbstractPatternReportWidget::setFrom2Speed(qint32) {}
void AbstractPatternReportWidget::setTo2Speed(qint32) {}
void AbstractPatternReportWidget::setEncoderSpeeds(const QVector<EncoderSpeedArgs> &) {}
void AbstractPatternReportWidget::showValues(const EncoderPatternSetting &) {}

void AbstractPatternReportWidget::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}

void AbstractPatternReportWidget::updateTitle()
{
    // "Pattern 1", as the encoder page and the PDF report name the pattern.
    if (m_id >= 0)
        setTitle(QStringLiteral("%1 %2").arg(tr("Pattern")).arg(m_id));
}

QString AbstractPatternReportWidget::typeKey()
{
    return tr("Type");
}

QString AbstractPatternReportWidget::typeText(UseType type)
{
    switch (type) {
    case NotUsed:
        return tr("Not Used");
    case StaticInput:
        return tr("Static input");
    case EncoderInput:
        return tr("Encoder input");
    }
    // Reached only by a value outside the three cases, which gives an empty text.
    return QString();
}

void AbstractPatternReportWidget::fitToTables(int tablesHeight)
{
    // Tables of 200 pixels give a page of 236. Directly connected listeners of reportHeightChanged
    // run before the new maximum height is set. The height is read back through the virtual
    // getter, so a page that overrides it decides the limit.
    setReportHeight(tablesHeight + PageRoom);
    setMaximumHeight(reportHeight());
}
