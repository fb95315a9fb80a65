#ifndef UNKEPTCONTENT_H
#define UNKEPTCONTENT_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What a project file holds that this version of the application does not
// keep: the sections and keys a save of what it read would leave out (found
// by writing the settings read back and comparing), and the version that
// wrote the file when that is newer than this one. Opening such a file says
// so once; a save asks before it drops anything.
class UnkeptContent
{
    Q_DECLARE_TR_FUNCTIONS(UnkeptContent)

public:
    // At most this many entries are named; the rest are counted.
    static constexpr int MostNamed = 12;

    UnkeptContent() = default;

    // The content of a project file (scrambled, as the application writes
    // it) compared with what this version, ownVersion ("1.0.0"), keeps.
    static UnkeptContent of(const QByteArray &content, const QString &ownVersion);
    // The same for a file; nothing for a file that cannot be read.
    static UnkeptContent ofFile(const QString &path, const QString &ownVersion);

    // The version that wrote the file when newer than this one; else empty.
    QString newerVersion() const { return m_newerVersion; }
    // "[Section]" for a whole section, "[Section] Key" for a key, in file
    // order.
    QStringList entries() const { return m_entries; }
    // Nothing to tell: neither a newer version nor anything left out.
    bool isEmpty() const { return m_newerVersion.isEmpty() && m_entries.isEmpty(); }
    bool dropsSomething() const { return !m_entries.isEmpty(); }

    // The message when the file is opened; empty when there is nothing to
    // tell.
    QString openMessage(const QString &path) const;
    // The question before a save drops the entries.
    QString saveQuestion(const QString &path) const;

private:
    QString entryLines() const;

    QString m_newerVersion;
    QStringList m_entries;
};

#endif // UNKEPTCONTENT_H
