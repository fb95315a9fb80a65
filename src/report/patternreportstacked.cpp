#include "patternreportstacked.h"

#include "abstractpatternreportwidget.h"
#include "patternreportfactory.h"

namespace {

QString pageName(int type)
{
    switch (type) {
    case NotUsed:
        return QStringLiteral("notused");
    case StaticInput:
        return QStringLiteral("static");
    case EncoderInput:
        return QStringLiteral("encoder");
    default:
        return QString();
    }
}

} // namespace

PatternReportStacked::PatternReportStacked(QWidget *parent) : QStackedWidget(parent)
{
    registerUseTypeMetaTypes();
    qRegisterMetaType<QSharedPointer<EncoderPatternSetting>>(
        "QSharedPointer<EncoderPatternSetting>");
    setType(NotUsed);
}

AbstractPatternReportWidget *PatternReportStacked::page(int type)
{
    const QString name = pageName(type);
    if (name.isEmpty())
        return nullptr;
    if (auto *existing = findChild<AbstractPatternReportWidget *>(name))
        return existing;
    AbstractPatternReportWidget *made = PatternReportFactory().create(type, this);
    addWidget(made);
    // What a page made with the block would have been told by now.
    made->setId(m_id);
    made->setPattern(m_pattern);
    return made;
}

void PatternReportStacked::setType(UseType type)
{
    AbstractPatternReportWidget *shown = page(type);
    if (!shown)
        return;
    setCurrentWidget(shown);
    fitToPage(shown);
}

void PatternReportStacked::setId(int id)
{
    m_id = id;
    for (AbstractPatternReportWidget *each : findChildren<AbstractPatternReportWidget *>())
        each->setId(id);
}

void PatternReportStacked::setPattern(QSharedPointer<EncoderPatternSetting> pattern)
{
    if (pattern == m_pattern)
        return;
    if (m_pattern)
        disconnect(m_pattern.data(), nullptr, this, nullptr);
    m_pattern = pattern;
    for (AbstractPatternReportWidget *each : findChildren<AbstractPatternReportWidget *>())
        each->setPattern(m_pattern);
    if (!m_pattern)
        return;
    EncoderPatternSetting *source = m_pattern.data();
    connect(source, &EncoderPatternSetting::typeChanged, this, &PatternReportStacked::setType);
    connect(source, &EncoderPatternSetting::staticAreaChanged, this, [this](int area) {
        forward(StaticInput, [area](AbstractPatternReportWidget *p) { p->setStaticArea(area); });
    });
    connect(source, &EncoderPatternSetting::checkSpeedChanged, this, [this](bool on) {
        forward(
            StaticInput, [on](AbstractPatternReportWidget *p) { p->setVelocityMonitoring(on); },
            true);
    });
    connect(source, &EncoderPatternSetting::checkIndependChanged, this, [this](bool on) {
        forward(
            StaticInput, [on](AbstractPatternReportWidget *p) { p->setIndependentCheck(on); },
            true);
    });
    connect(source, &EncoderPatternSetting::fromSpeed1Changed, this, [this](qint32 speed) {
        forward(StaticInput, [speed](AbstractPatternReportWidget *p) { p->setFrom1Speed(speed); });
    });
    connect(source, &EncoderPatternSetting::toSpeed1Changed, this, [this](qint32 speed) {
        forward(StaticInput, [speed](AbstractPatternReportWidget *p) { p->setTo1Speed(speed); });
    });
    connect(source, &EncoderPatternSetting::fromSpeed2Changed, this, [this](qint32 speed) {
        forward(StaticInput, [speed](AbstractPatternReportWidget *p) { p->setFrom2Speed(speed); });
    });
    connect(source, &EncoderPatternSetting::toSpeed2Changed, this, [this](qint32 speed) {
        forward(StaticInput, [speed](AbstractPatternReportWidget *p) { p->setTo2Speed(speed); });
    });
    connect(source, &EncoderPatternSetting::speedsChanged, this,
            [this](const QVector<EncoderSpeedArgs> &speeds) {
                forward(
                    EncoderInput,
                    [&speeds](AbstractPatternReportWidget *p) { p->setEncoderSpeeds(speeds); },
                    true);
            });
}

template<typename Call>
void PatternReportStacked::forward(int type, Call call, bool takeHeight)
{
    AbstractPatternReportWidget *target = page(type);
    if (!target)
        return;
    call(target);
    if (takeHeight)
        fitToPage(target);
}

void PatternReportStacked::fitToPage(const AbstractPatternReportWidget *page)
{
    setMaximumHeight(page->reportHeight());
}
