#ifndef SUPPORT_FILES_H
#define SUPPORT_FILES_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Fixture helpers: build the bytes of sectioned files by hand, so tests can
// make damaged, legacy or foreign files the program itself never writes.
namespace FileFixtures {

// The lines, each encoded (scrambled when asked) and ended by "\n".
QByteArray encodedLines(const QStringList &lines, bool scrambled);
// The lines followed by a correct CRC trailer.
QByteArray withTrailer(const QStringList &lines, bool scrambled);
// The decoded lines of a file the program wrote, up to its "[CRC]" trailer,
// so that a test can change them and write them back with withTrailer.
QStringList linesBeforeTrailer(const QByteArray &content, bool scrambled);

QByteArray readAll(const QString &fileName);
bool writeAll(const QString &fileName, const QByteArray &bytes);

} // namespace FileFixtures

#endif // SUPPORT_FILES_H
