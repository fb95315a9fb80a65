/*
 * Finds help files by language and folder, passes them to the desktop and shows a message when
 * that fails. The two public open methods first work out a path through the static helpers and
 * report a missing document themselves. Only a path that was found reaches the private open
 * method, which deals with failures of the desktop. The language flags pass through languageTags
 * first, so both documents use the same tags in the same order.
 */
#include "helpdocuments.h"

#include "desktopintegration.h"
#include "prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

// The language tags of the document names, in the order they are tried.
QStringList languageTags(const HelpDocuments::Languages &languages)
{
    QStringList tags;
    // The file names use "jp", not the language code "ja".
    if (languages.japanese)
        tags << QStringLiteral("jp");
    if (languages.english)
        tags << QStringLiteral("en");
    if (languages.chinese)
        tags << QStringLiteral("zh");
    return tags;
}

int manualEdition(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.size() < 4)
        return 0;
    bool ok = false;
    const int edition = parts.at(3).toInt(&ok, 10);
    return ok ? edition : 0;
}

} // namespace

HelpDocuments::HelpDocuments(DesktopIntegration *desktop, QWidget *parent,
                             const QString &applicationFolder)
    : m_desktop(desktop), m_parent(parent), m_folder(applicationFolder)
{}

QStringList HelpDocuments::manualPatterns(const Languages &languages)
{
    QStringList patterns;
    // Only %1 is replaced here; the asterisk stays as a wildcard for the folder listing in
    // manualPath.
    for (const QString &tag : languageTags(languages))
        patterns << QStringLiteral("QXR_EC_Manual_K2738815_*_%1.pdf").arg(tag);
    return patterns;
}

bool HelpDocuments::compareManualFileNames(const QString &a, const QString &b)
{
    return manualEdition(a) > manualEdition(b);
}

QString HelpDocuments::manualPath(const QString &folder, const Languages &languages)
{
    const QStringList patterns = manualPatterns(languages);
    // Stop here, because entryList with an empty pattern list would filter nothing and return
    // every entry of the folder.
    if (patterns.isEmpty())
        return QString();
    // A name needs to match just one of the patterns, so with several languages on their manuals
    // share one list.
    QStringList names = QDir(folder).entryList(patterns);
    if (names.isEmpty())
        return QString();
    std::stable_sort(names.begin(), names.end(), compareManualFileNames);
    return folder + QLatin1Char('/') + names.first();
}

QString HelpDocuments::xmlFileFormatPath(const QString &folder, const Languages &languages)
{
    const QStringList tags = languageTags(languages);
    if (tags.isEmpty())
        return QString();
    // With several languages on, the tags run together into one name: Japanese and English give
    // "XMLFileFormat_jpen.pdf". The path is only composed, so the caller has to check that the
    // file exists.
    return folder + QStringLiteral("/format/XMLFileFormat_") + tags.join(QString())
           + QStringLiteral(".pdf");
}

QString HelpDocuments::missingText(const QString &names, const QString &folder)
{
    // Both values go in through one arg call, so a "%2" that happens to be part of a name is left
    // as it is.
    return tr("No file named %1 is in the folder %2.").arg(names, QDir::toNativeSeparators(folder));
}

QString HelpDocuments::noProgramText(const QString &path)
{
    const QFileInfo file(path);
    return tr("No program could open %1 in the folder %2.")
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

void HelpDocuments::open(const QString &path, const QString &failureText) const
{
    // The report may come after this object is gone, or never: it keeps
    // what it shows.
    QPointer<QWidget> parent = m_parent;
    // Built before the call because the callback captures copies and must not touch this object's
    // members.
    const QString informative = noProgramText(path);
    const auto report = [parent, failureText, informative] {
        prompts().critical(parent, QCoreApplication::applicationName(), failureText, informative);
    };
    // A false result is reported at once; after a true one the desktop holds the callback and may
    // still use it later.
    if (!m_desktop || !m_desktop->openLocalFile(path, report))
        report();
}

void HelpDocuments::openManual(const Languages &languages) const
{
    const QString path = manualPath(m_folder, languages);
    if (path.isEmpty()) {
        // With no language on there are no patterns to name, so the message goes out without the
        // second text.
        prompts().critical(
            m_parent, QCoreApplication::applicationName(),
            tr("Manual for the selected language is missing."),
            manualPatterns(languages).isEmpty()
                ? QString()
                : missingText(manualPatterns(languages).join(QStringLiteral(", ")), m_folder));
        return;
    }
    open(path, tr("The application could not open the manual file %1.").arg(path));
}

void HelpDocuments::openXmlFileFormat(const Languages &languages) const
{
    const QString path = xmlFileFormatPath(m_folder, languages);
    const QString failure = tr("XML file format could not be opened.");
    if (path.isEmpty()) {
        prompts().critical(m_parent, QCoreApplication::applicationName(), failure);
        return;
    }
    const QFileInfo file(path);
    // Unlike the manual, which was found by listing the folder, this path may name nothing. A
    // folder of that name is refused too.
    if (!file.isFile()) {
        prompts().critical(m_parent, QCoreApplication::applicationName(), failure,
                           missingText(file.fileName(), file.absolutePath()));
        return;
    }
    open(path, failure);
}
