#ifndef DESKTOPENTRY_H
#define DESKTOPENTRY_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// One file type the application opens: its MIME type, a description and the
// file-name suffix without its dot.
struct DesktopFileType
{
    QString mimeType;
    QString comment;
    QString suffix;
};

// The file types known for the given suffixes (".kzp", "dsx", any case), in
// the order given; unknown suffixes are left out.
QVector<DesktopFileType> desktopFileTypes(const QStringList &suffixes);

// A value of a desktop entry's string key: backslashes, line breaks and tabs
// escaped.
QString escapeDesktopString(const QString &text);

// The program path as the first word of a desktop entry's Exec key: in double
// quotes with ", `, $ and \ escaped, % doubled, then escaped as a string
// value.
QString quoteDesktopExecProgram(const QString &program);

// The desktop entry that opens the file types with the program: Name the
// application name, Exec the quoted program and "%f", hidden from menus.
QByteArray buildDesktopEntry(const QString &applicationName, const QString &program,
                             const QVector<DesktopFileType> &types);

// The shared-mime-info package that gives every file type its glob.
QByteArray buildMimeInfo(const QVector<DesktopFileType> &types);

#endif // DESKTOPENTRY_H
