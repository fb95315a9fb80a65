#ifndef INIDOCUMENT_H
#define INIDOCUMENT_H

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The top-level keys of an INI file in the text form Qt's settings store
// writes, read and written without that store: no lock file, no temporary of
// its own, and no value ever handed to a decoder.
//
// A file is lines "[Section]" and "key=value"; a line starting with ';' is a
// comment, and so is the rest of a line after an unquoted ';'. The top level
// is what comes before any section and the section "[General]"; keys of
// other sections are read past. Values keep Qt's form: spaces around them
// dropped, double quotes around parts that hold ',' ';' '=' or outer spaces,
// and backslash escapes (\n, \t, \", \\, \0, \x and octal codes). Bytes are
// read as Latin-1, as the store writes every other character as an escape.
// A serialised value such as "@ByteArray(...)" stays the text it is: what it
// means is the caller's to decide, for its own keys only.
//
// Reading never fails: a line that cannot be read is skipped, of several
// lines with one key the last counts, and a value holding an unquoted comma
// (a list) is kept as one that cannot be read.
class IniDocument
{
public:
    // The largest file the settings are read from; a settings file of the
    // application is a few kilobytes.
    static constexpr qint64 MaximumSize = 1024 * 1024;

    static IniDocument fromText(const QByteArray &text);
    // "[General]" and one line per key, in the order the keys were first
    // set or read; empty when there is no key.
    QByteArray toText() const;

    // The top-level keys, in order.
    QStringList keys() const;
    bool contains(const QString &key) const;
    // The value with quotes and escapes resolved; a null string for a key
    // that is missing or holds a list.
    QString value(const QString &key) const;
    // Sets a key (letters, digits, '_', '-' and '.') to a text; a key of
    // other characters is not set.
    void setValue(const QString &key, const QString &text);

    // A value's text as a file line holds it after the '=' (quoted and
    // escaped), and back. unescaped gives a null string for a list.
    static QByteArray escaped(const QString &text);
    static QString unescaped(const QByteArray &raw);

private:
    struct Entry
    {
        QString key;
        // Null for a value that cannot be read.
        QString value;
    };

    Entry *find(const QString &key);
    const Entry *find(const QString &key) const;
    void put(const QString &key, const QString &value);

    QVector<Entry> m_entries;
};

#endif // INIDOCUMENT_H
