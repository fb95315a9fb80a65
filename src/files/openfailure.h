#ifndef OPENFAILURE_H
#define OPENFAILURE_H

#include <QCoreApplication>
#include <QString>

// Why a file could not be opened, told in words: the file layer finds the
// reason, the window names the file with it in one message.
class OpenFailure
{
    Q_DECLARE_TR_FUNCTIONS(OpenFailure)

public:
    enum Reason : int {
        NoFailure = 0,
        Missing,
        Folder,
        Unreadable,
        TooLarge,
        Empty,
        NotAProject,
        NotALog,
        UnknownKind,
        // At a byte counted from 0, as a hex editor shows it.
        DamagedAt,
        // The content stops after the given number of bytes.
        CutShort,
        // Well formed throughout, but not the content its check sum was
        // made of.
        ChecksumMismatch,
        // A pipe, socket or device: a read from it may never end.
        NotRegularFile,
        // A measurement log that stops inside its configuration or header
        // after the given number of bytes.
        HeaderCutShort,
    };

    OpenFailure() = default;
    explicit OpenFailure(Reason reason, qint64 byte = -1, qint64 limit = -1)
        : m_reason(reason), m_byte(byte), m_limit(limit)
    {}

    Reason reason() const { return m_reason; }
    // The byte of DamagedAt, CutShort and HeaderCutShort; -1 otherwise.
    qint64 byte() const { return m_byte; }
    // The size limit of TooLarge in bytes; -1 otherwise.
    qint64 limit() const { return m_limit; }
    bool isFailure() const { return m_reason != NoFailure; }

    // The reason as the end of a sentence ("it is a folder."); empty for no
    // failure.
    QString reasonText() const;
    // "<path> could not be opened: <reason>", the path in the platform's
    // separators; the reason "it cannot be read." when none is known.
    QString message(const QString &path) const;

    // What stands between the path and a read of its content: missing, a
    // folder, not a regular file, larger than maxSize bytes (when not
    // negative), unreadable, empty; no failure when none of these. Nothing
    // but a regular file is opened, so this never waits on a pipe: every
    // open of a file the user names asks this first.
    static OpenFailure ofFile(const QString &path, qint64 maxSize = -1);

    bool operator==(const OpenFailure &other) const
    {
        return m_reason == other.m_reason && m_byte == other.m_byte && m_limit == other.m_limit;
    }
    bool operator!=(const OpenFailure &other) const { return !(*this == other); }

private:
    Reason m_reason = NoFailure;
    qint64 m_byte = -1;
    qint64 m_limit = -1;
};

#endif // OPENFAILURE_H
