#include "helpdocumentset.h"

#include "documentprinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

HelpDocumentSet::HelpDocumentSet(const QString &docsFolder, int edition)
    : m_docs(QDir(docsFolder).absolutePath()), m_edition(edition)
{}

QStringList HelpDocumentSet::languages()
{
    return {QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("zh")};
}

QString HelpDocumentSet::languageTag(const QString &language)
{
    return language == QLatin1String("ja") ? QStringLiteral("jp") : language;
}

QString HelpDocumentSet::manualSource(const QString &language) const
{
    return m_docs + QStringLiteral("/manual/%1/manual.md").arg(language);
}

QString HelpDocumentSet::formatSource(const QString &language) const
{
    return m_docs + QStringLiteral("/xml-format/%1/xml-format.md").arg(language);
}

QString HelpDocumentSet::manualTarget(const QString &language) const
{
    return QStringLiteral("QXR_EC_Manual_K2738815_%1_%2.pdf")
        .arg(m_edition)
        .arg(languageTag(language));
}

QString HelpDocumentSet::formatTarget(const QString &language)
{
    return QStringLiteral("format/XMLFileFormat_%1.pdf").arg(languageTag(language));
}

QList<HelpDocumentSet::Document> HelpDocumentSet::documents() const
{
    QList<Document> documents;
    for (const QString &language : languages()) {
        documents.append({manualSource(language), manualTarget(language), language});
        documents.append({formatSource(language), formatTarget(language), language});
    }
    return documents;
}

bool HelpDocumentSet::build(const QString &programFolder)
{
    QDir program(programFolder);
    if (!program.mkpath(QStringLiteral("format"))) {
        m_error = QStringLiteral("cannot create %1/format").arg(programFolder);
        return false;
    }
    for (const QString &language : languages()) {
        const QString pattern
            = QStringLiteral("QXR_EC_Manual_K2738815_*_%1.pdf").arg(languageTag(language));
        for (const QString &name : program.entryList({pattern}, QDir::Files)) {
            if (name != manualTarget(language))
                program.remove(name);
        }
    }
    for (const Document &document : documents()) {
        DocumentPrinter printer(document.language);
        if (!printer.print(document.source, program.filePath(document.target))) {
            m_error = printer.error();
            return false;
        }
    }
    return true;
}
