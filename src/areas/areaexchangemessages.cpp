/*
 * Turns the outcome of an area export or import into a message box. watch() ties a menu's signals
 * to the slots, and each slot puts its text together from translated pieces and passes it to
 * prompts() with the page as parent. Failed exports, files that cannot be opened or found and
 * unsupported formats are shown as critical, lists of changed values or refused parts as warnings,
 * and success as information. Nothing is kept from one message to the next, so the slots may run
 * in any order.
 */
#include "areaexchangemessages.h"

#include "areaselectoractionmenu.h"
#include "prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

// The texts belong to the Area page: marked in its context, translated here.
QString pageText(const char *text)
{
    // The lookup needs the same context and source text that the callers mark with
    // QT_TRANSLATE_NOOP. If either differs, translate() finds nothing and returns the source text
    // as it stands.
    return QCoreApplication::translate("AreaEditionWidget", text);
}

// The dash is added after the lookup, so it must not be part of the marked text. Lines that are
// ready to show go through listed() instead, which does no lookup.
QString listLine(const char *text)
{
    return QStringLiteral("  - ") + pageText(text);
}

// The import's own lines, as list lines.
QStringList listed(const QStringList &lines)
{
    QStringList listed;
    for (const QString &line : lines)
        listed << QStringLiteral("  - ") + line;
    return listed;
}

// The first line of a refused import: "<file> could not be imported:".
QString notImportedLine(const QString &fileName)
{
    // The name is filled in after translation, so a translation may place %1 anywhere in the
    // sentence. On Windows, C:/data/a.xml is shown as C:\data\a.xml.
    return pageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "%1 could not be imported:"))
        .arg(QDir::toNativeSeparators(fileName));
}

// A refused import's text: the first line naming the file, when known, and
// the reason.
QString refusal(const QString &fileName, const QString &reason)
{
    // With an empty name the heading would start with a gap, so the reason then stands alone.
    return fileName.isEmpty() ? reason : notImportedLine(fileName) + QLatin1Char('\n') + reason;
}

} // namespace

// The page is the QObject parent, so it deletes this object. It is also held in a QPointer as the
// parent for the boxes.
AreaExchangeMessages::AreaExchangeMessages(QWidget *page) : QObject(page), m_page(page) {}

// Call this once for each menu: a second call would connect the same signals again and show each
// box twice. The connections end when either the menu or this object is destroyed.
void AreaExchangeMessages::watch(AreaSelectorActionMenu *menu)
{
    // The failure signal carries no text, so the message is fetched from the menu when the signal
    // arrives. The captured pointer stays valid because the menu is the sender.
    connect(menu, &AreaSelectorActionMenu::xmlFileExportFailed, this,
            [this, menu] { exportFailed(menu->exportFailureMessage()); });
    connect(menu, &AreaSelectorActionMenu::xmlFileImported, this, &AreaExchangeMessages::imported);
    connect(menu, &AreaSelectorActionMenu::xmlFileImportFailed, this,
            &AreaExchangeMessages::importFailed);
    connect(menu, &AreaSelectorActionMenu::xmlFileNotFound, this,
            &AreaExchangeMessages::fileNotFound);
    connect(menu, &AreaSelectorActionMenu::currentAreasUnsupported, this,
            &AreaExchangeMessages::areasUnsupported);
    connect(menu, &AreaSelectorActionMenu::xmlFileImportErrors, this,
            &AreaExchangeMessages::importErrors);
}

QString AreaExchangeMessages::title() const
{
    return QCoreApplication::applicationName();
}

void AreaExchangeMessages::exportFailed(const QString &message)
{
    // The menu returns an empty message when it has no recorded failure to describe, and the
    // general sentence then takes its place.
    const QString text
        = !message.isEmpty()
              ? message
              : pageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "XML file could not be exported."));
    prompts().critical(m_page, title(), text);
}

void AreaExchangeMessages::imported()
{
    prompts().information(
        m_page, title(),
        pageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "XML file is imported successfully."))
            + QLatin1Char('\n')
            + pageText(QT_TRANSLATE_NOOP("AreaEditionWidget",
                                         "Please verify imported data before proceeding.")));
}

void AreaExchangeMessages::importFailed(const QString &fileName, const QString &openFailure)
{
    // Without an open failure the file was read but its content not taken.
    const QString reason = !openFailure.isEmpty()
                               ? openFailure
                               : pageText(QT_TRANSLATE_NOOP(
                                   "AreaEditionWidget", "Please check the content of the file."));
    prompts().critical(m_page, title(), notImportedLine(fileName) + QLatin1Char('\n') + reason);
}

void AreaExchangeMessages::fileNotFound(const QString &fileName)
{
    prompts().critical(
        m_page, title(),
        refusal(fileName,
                pageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "The file could not be found."))));
}

void AreaExchangeMessages::areasUnsupported(const QString &fileName, AreaUnsupportErrors errors,
                                            const QStringList &changed)
{
    // Either source is enough to open the box: changed lines are shown even when no flag is set.
    if (!errors && changed.isEmpty())
        return;
    QStringList lines;
    // The file the values were changed from, as every refused import names
    // its file.
    if (!fileName.isEmpty())
        lines << pageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "%1 was imported with changes:"))
                     .arg(QDir::toNativeSeparators(fileName));
    lines << QStringList{
        pageText(QT_TRANSLATE_NOOP("AreaEditionWidget",
                                   "The connected sensor does not support the current setting.")),
        pageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "Refer to user's manual for detail."))};
    // The flags are tested one by one rather than as alternatives, so a single import can add
    // several lines. Their order in the box is the order of these tests.
    if (errors & CommentCharactersRemoved)
        lines << listLine(QT_TRANSLATE_NOOP(
            "AreaEditionWidget", "Unsupported characters from the area comment is removed."));
    if (errors & ScanSkipCountDisabled)
        lines << listLine(
            QT_TRANSLATE_NOOP("AreaEditionWidget", "Scan skip count function is disabled."));
    if (errors & ScanSkipCountReset)
        lines << listLine(QT_TRANSLATE_NOOP("AreaEditionWidget",
                                            "Unsupported scan skip count is reset to default."));
    if (errors & ResponseTimeAdjusted)
        lines << listLine(QT_TRANSLATE_NOOP(
            "AreaEditionWidget", "Unsupported response time is reset to the nearest value."));
    lines << listed(changed);
    // With a known file, one flag and two changed values, the box has six lines: the heading, the
    // two general sentences, one flag line and two value lines.
    prompts().warning(m_page, title(), lines.join(QLatin1Char('\n')));
}

void AreaExchangeMessages::importErrors(const QString &fileName, ImportFailErrors errors,
                                        const QStringList &notImported)
{
    // Here the flags alone decide, unlike in areasUnsupported(): lines in notImported do not open
    // a box by themselves.
    if (!errors)
        return;
    // An unsupported format replaces everything else: the other flags and the notImported lines
    // are left out, and the box is critical instead of a warning.
    if (errors & UnsupportedFormat) {
        prompts().critical(
            m_page, title(),
            refusal(fileName, pageText(QT_TRANSLATE_NOOP("AreaEditionWidget",
                                                         "XML file format is not supported."))));
        return;
    }
    QStringList lines{
        notImportedLine(fileName),
        pageText(QT_TRANSLATE_NOOP("AreaEditionWidget", "Please check the content of the file."))};
    if (errors & InvalidActiveAreaCount)
        lines << listLine(QT_TRANSLATE_NOOP("AreaEditionWidget", "Active area count is invalid."));
    if (errors & InvalidAreaConfiguration)
        lines << listLine(QT_TRANSLATE_NOOP("AreaEditionWidget", "Area configuration is invalid."));
    lines << listed(notImported);
    prompts().warning(m_page, title(), lines.join(QLatin1Char('\n')));
}
