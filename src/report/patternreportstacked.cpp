/*
 * Shows one encoder pattern through a stack of pages, one per use, made on demand. Each change
 * signal of the held pattern leads to showPattern(), which gets the page from page(), fills it and
 * raises it through setType(). The number, pattern and area comments are kept here as well as
 * passed on, so that a page made later starts with the same data. fitToShownPage() then limits the
 * block's height to that of the current page.
 */
#include "patternreportstacked.h"

#include "abstractpatternreportwidget.h"
#include "patternreportfactory.h"

namespace {

// Each name must equal the object name its page sets for itself, as page() searches by it. An
// empty name marks a value that is no use.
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
    // The type is registered under the spelling used in the slot's signature, which string-based
    // and queued connections look up.
    qRegisterMetaType<QSharedPointer<EncoderPatternSetting>>(
        "QSharedPointer<EncoderPatternSetting>");
    connect(this, &QStackedWidget::currentChanged, this, &PatternReportStacked::fitToShownPage);
    setType(NotUsed);
}

// The child widgets themselves serve as the cache: a page is looked up by object name and made
// only if none is found.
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
    made->setAreaComments(m_comments);
    // The block takes the height of the page it shows, whenever that page's
    // tables change their height: a block higher than its page would show
    // an empty band below it.
    connect(made, &AbstractPatternReportWidget::reportHeightChanged, this,
            &PatternReportStacked::fitToShownPage);
    return made;
}

void PatternReportStacked::setType(UseType type)
{
    AbstractPatternReportWidget *shown = page(type);
    if (!shown)
        return;
    setCurrentWidget(shown);
    // currentChanged is not emitted when the page is already current, so the height is fitted here
    // too.
    fitToShownPage();
}

void PatternReportStacked::setId(int id)
{
    // Stored before it is passed on, since page() hands m_id to pages made later.
    m_id = id;
    for (AbstractPatternReportWidget *each : findChildren<AbstractPatternReportWidget *>())
        each->setId(id);
}

void PatternReportStacked::setAreaComments(const QStringList &comments)
{
    m_comments = comments;
    for (AbstractPatternReportWidget *each : findChildren<AbstractPatternReportWidget *>())
        each->setAreaComments(comments);
}

void PatternReportStacked::setPattern(QSharedPointer<EncoderPatternSetting> pattern)
{
    // Giving the same pattern again must not connect twice, or one change would redraw several
    // times; it still reaches showPattern() below.
    if (pattern != m_pattern) {
        // Done while m_pattern still holds the old pattern; otherwise edits to that one would go
        // on redrawing this block.
        if (m_pattern)
            disconnect(m_pattern.data(), nullptr, this, nullptr);
        m_pattern = pattern;
        // Pages already made are told even when the new pattern is null.
        for (AbstractPatternReportWidget *each : findChildren<AbstractPatternReportWidget *>())
            each->setPattern(m_pattern);
        if (EncoderPatternSetting *source = m_pattern.data()) {
            // Any change shows the pattern whole again: a page told only the
            // value that changed would keep what it was told before it was
            // made or shown.
            connect(source, &EncoderPatternSetting::typeChanged, this,
                    &PatternReportStacked::showPattern);
            connect(source, &EncoderPatternSetting::staticAreaChanged, this,
                    &PatternReportStacked::showPattern);
            connect(source, &EncoderPatternSetting::checkSpeedChanged, this,
                    &PatternReportStacked::showPattern);
            connect(source, &EncoderPatternSetting::checkIndependChanged, this,
                    &PatternReportStacked::showPattern);
            connect(source, &EncoderPatternSetting::fromSpeed1Changed, this,
                    &PatternReportStacked::showPattern);
            connect(source, &EncoderPatternSetting::toSpeed1Changed, this,
                    &PatternReportStacked::showPattern);
            connect(source, &EncoderPatternSetting::fromSpeed2Changed, this,
                    &PatternReportStacked::showPattern);
            connect(source, &EncoderPatternSetting::toSpeed2Changed, this,
                    &PatternReportStacked::showPattern);
            connect(source, &EncoderPatternSetting::speedsChanged, this,
                    &PatternReportStacked::showPattern);
        }
    }
    showPattern();
}

// For example, when a pattern goes from NotUsed to StaticInput, typeChanged leads here, page()
// makes the static page if needed, and that page is filled and raised. Without a pattern the last
// page stays as it is.
void PatternReportStacked::showPattern()
{
    if (!m_pattern)
        return;
    const UseType type = m_pattern->type();
    AbstractPatternReportWidget *shown = page(type);
    if (!shown)
        return;
    // The values are set before the page is raised, so it does not come up with old ones.
    shown->showValues(*m_pattern);
    setType(type);
}

// Also called when a hidden page changes height; that does no harm, as only the current page's
// height is read.
void PatternReportStacked::fitToShownPage()
{
    if (const auto *shown = qobject_cast<const AbstractPatternReportWidget *>(currentWidget()))
        setMaximumHeight(shown->reportHeight());
}
