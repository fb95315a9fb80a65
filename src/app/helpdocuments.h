#ifndef HELPDOCUMENTS_H
#define HELPDOCUMENTS_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class DesktopIntegration;
class QWidget;

// The documents of the Help menu, shipped beside the program: the user
// manual in the interface language and the description of the XML area
// exchange format. They are found by name and handed to the desktop, which
// opens them in the user's viewer. A document that is missing, or that no
// program opens, is told in a message naming the file and its folder.
class HelpDocuments
{
    Q_DECLARE_TR_FUNCTIONS(HelpDocuments)

public:
    // Which of the three language actions are on.
    struct Languages
    {
        bool japanese = false;
        bool english = false;
        bool chinese = false;
    };

    // The desktop is borrowed; message boxes get the parent.
    HelpDocuments(DesktopIntegration *desktop, QWidget *parent,
                  const QString &applicationFolder = QCoreApplication::applicationDirPath());

    void openManual(const Languages &languages) const;
    void openXmlFileFormat(const Languages &languages) const;

    // The manual file name patterns of the languages that are on, in the
    // order Japanese, English, Chinese.
    static QStringList manualPatterns(const Languages &languages);
    // The manual to open: the highest edition among the folder's matching
    // files; empty when there is none.
    static QString manualPath(const QString &folder, const Languages &languages);
    // The XML format document's path; empty when no language is on.
    static QString xmlFileFormatPath(const QString &folder, const Languages &languages);
    // True when manual a goes before b: descending by the number in the
    // fourth "_"-separated part of the name (0 when missing or no number).
    static bool compareManualFileNames(const QString &a, const QString &b);

private:
    // Hands path to the desktop; a failure, now or when the desktop reports
    // it, shows failureText with the reason.
    void open(const QString &path, const QString &failureText) const;
    static QString missingText(const QString &names, const QString &folder);
    static QString noProgramText(const QString &path);

    DesktopIntegration *m_desktop;
    QWidget *m_parent;
    QString m_folder;
};

#endif // HELPDOCUMENTS_H
