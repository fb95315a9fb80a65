#ifndef SAVEFAILURE_H
#define SAVEFAILURE_H

#include <QCoreApplication>
#include <QString>

// Why a file could not be saved, told in words: the save helper finds the
// reason, the window names the file with it in one message ("<file> could
// not be saved: <reason>"), the counterpart of OpenFailure.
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

    // The reason as the end of a sentence ("it is write-protected."); empty
    // for no failure.
    QString reasonText() const;
    // "<path> could not be saved: <reason>", the path in the platform's
    // separators.
    QString message(const QString &path) const;

    bool operator==(const SaveFailure &other) const
    {
        return m_reason == other.m_reason && m_detail == other.m_detail;
    }
    bool operator!=(const SaveFailure &other) const { return !(*this == other); }

private:
    Reason m_reason = NoFailure;
    QString m_detail;
};

#endif // SAVEFAILURE_H
