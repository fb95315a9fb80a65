#ifndef HELPDOCUMENTSET_H
#define HELPDOCUMENTSET_H

#include <QString>
#include <QStringList>

// The help documents as they are written (docs/<document>/<language>/) and as
// they are installed in the program folder, where the Help menu looks for
// them by name.
class HelpDocumentSet
{
public:
    struct Document
    {
        QString source; // absolute path of the Markdown source
        QString target; // path relative to the program folder
        QString language;
    };

    // docsFolder: the repository's docs/; edition: the manual's edition
    // number, the part of its name between the document number and the
    // language tag.
    HelpDocumentSet(const QString &docsFolder, int edition);

    static QStringList languages(); // source folder names: en, ja, zh
    // The installed names' tag of a source language ("ja" is "jp").
    static QString languageTag(const QString &language);

    QString manualSource(const QString &language) const;
    QString formatSource(const QString &language) const;
    QString manualTarget(const QString &language) const;
    static QString formatTarget(const QString &language);

    QList<Document> documents() const;

    // Builds every document into the program folder. A manual of another
    // edition of the same language is removed first: the Help menu opens the
    // first matching name, so only one edition may stay. False with the
    // reason in error() on the first document that fails.
    bool build(const QString &programFolder);
    QString error() const { return m_error; }

private:
    QString m_docs;
    int m_edition;
    QString m_error;
};

#endif // HELPDOCUMENTSET_H
