#ifndef CONFIGURATIONLOADER_H
#define CONFIGURATIONLOADER_H

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// Reading the flavour file and the sensor profile files: plain or
// enciphered text, "//" line comments, "include(name)" directives, JSON.
// Every failure ends in an empty result; nothing here throws or asks the
// user. The forms without a key use ConfigurationCipherKey::current().

// The top-level object of the file, or an empty object when the file is
// missing, unreadable, not decipherable or not a JSON object. A syntax error
// is logged as one critical message with the path, the parser's text, the
// offset and the ten bytes from five before it.
QJsonObject loadConfiguration(const QString &path);
QJsonObject loadConfiguration(const QString &path, quint64 key);

// The text of one file: as it is when the path ends in "txt" (case
// sensitive), else deciphered. Empty when it cannot be read.
QByteArray readConfigurationFile(const QString &path);
QByteArray readConfigurationFile(const QString &path, quint64 key);
bool isPlainConfigurationPath(const QString &path);

// The deciphered text of an enciphered file (packed on the outside), or
// empty.
QByteArray decryptFile(quint64 key, const QString &path);

// Removes every "//" and the rest of its line; the line break stays. Also
// inside JSON strings: the format has no escape for it.
QByteArray stripLineComments(const QByteArray &text);

// Strips the comments of text, then replaces each "include(name)" by the
// expanded content of name.set in directory (see IncludeExpander).
QByteArray expandIncludes(const QByteArray &text, const QString &directory);
QByteArray expandIncludes(const QByteArray &text, const QString &directory, quint64 key);

#endif // CONFIGURATIONLOADER_H
