#include "helpdocuments.h"

#include "desktopintegration.h"
#include "prompts.h"

#include <QDir>

#include <algorithm>

namespace {

// The language tags of the document names, in the order they are tried.
QStringList languageTags(const HelpDocuments::Languages &languages)
{
    QStringList tags;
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
    if (patterns.isEmpty())
        return QString();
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
    return folder + QStringLiteral("/format/XMLFileFormat_") + tags.join(QString())
           + QStringLiteral(".pdf");
}

void HelpDocuments::openManual(const Languages &languages) const
{
    const QString path = manualPath(m_folder, languages);
    if (path.isEmpty()) {
        prompts().critical(m_parent, QCoreApplication::applicationName(),
                           tr("Manual for the selected language is missing."));
        return;
    }
    if (!m_desktop || !m_desktop->openLocalFile(path))
        prompts().critical(m_parent, QCoreApplication::applicationName(),
                           tr("The application could not open the manual file in %1.").arg(path));
}

void HelpDocuments::openXmlFileFormat(const Languages &languages) const
{
    const QString path = xmlFileFormatPath(m_folder, languages);
    if (path.isEmpty() || !m_desktop || !m_desktop->openLocalFile(path))
        prompts().critical(m_parent, QCoreApplication::applicationName(),
                           tr("XML file format could not be opened."));
}
