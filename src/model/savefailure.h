#ifndef SAVEFAILURE_H
#define SAVEFAILURE_H

#include <QCoreApplication>
#include <QString>

// Why a file could not be saved, told in words: the save helper finds the
// reason, the window names the file with it in one message ("<file> could
// not be saved: <reason>"), the counterpart of OpenFailure. The message
// names the file the user chose; where the reason is about another file
// (the file a link leads to, a file the application keeps beside it) it
// names that one too, as the file in the way.
class SaveFailure
{
    Q_DECLARE_TR_FUNCTIONS(SaveFailure)

public:
    enum Reason : int {
        NoFailure = 0,
        // The target exists and the user may not write it.
        WriteProtected,
        // The folder does not exist.
        FolderMissing,
        // The folder exists and the user may not create files in it.
        FolderNotWritable,
        // The target is a folder.
        Folder,
        DiskFull,
        Cancelled,
        // The target is a link that leads back to itself.
        LinkLoop,
        NameTooLong,
        // Something that is no regular file (a link, a pipe, a device)
        // holds a name the application writes under its own.
        NotRegularFile,
        // Anything else, with the system's own words in detail().
        Other,
    };

    SaveFailure() = default;
    explicit SaveFailure(Reason reason, const QString &detail = QString())
        : m_reason(reason), m_detail(detail)
    {}

    // The reason of a failed system call's errno.
    static SaveFailure fromErrno(int error);

    Reason reason() const { return m_reason; }
    // The system's words for Other; empty otherwise.
    QString detail() const { return m_detail; }
    bool isFailure() const { return m_reason != NoFailure; }

    // The file the reason is about where that is not the file a message
    // names; empty for that file itself.
    QString fileInTheWay() const { return m_fileInTheWay; }
    // The same failure, its reason about file.
    SaveFailure inTheWay(const QString &file) const;

    // The reason as the end of a sentence ("it is write-protected."); empty
    // for no failure.
    QString reasonText() const;
    // "<path> could not be saved: <reason>", or, where the file in the way
    // is another, "<path> could not be saved because of <file>: <reason>";
    // the paths in the platform's separators.
    QString message(const QString &path) const;
    // The same for an open that met the failure (the application had to
    // put its own files in order first): "<path> could not be opened…".
    QString openMessage(const QString &path) const;

    bool operator==(const SaveFailure &other) const
    {
        return m_reason == other.m_reason && m_detail == other.m_detail
               && m_fileInTheWay == other.m_fileInTheWay;
    }
    bool operator!=(const SaveFailure &other) const { return !(*this == other); }

private:
    // Whether the file in the way is another file than path.
    bool inTheWayOf(const QString &path) const;
    // The message of one of the two forms, path and the reason filled in.
    QString composed(const QString &path, const QString &named,
                     const QString &namedWithFileInTheWay) const;

    Reason m_reason = NoFailure;
    QString m_detail;
    QString m_fileInTheWay;
};

#endif // SAVEFAILURE_H
