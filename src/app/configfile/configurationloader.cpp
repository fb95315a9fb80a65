/*
 * Turns a configuration file into a JSON object in stages: a size-limited read, deciphering unless
 * the path marks it as plain, comment stripping and include expansion, then parsing. The work is
 * shared with IncludeExpander, which calls back into readConfigurationFile() and
 * stripLineComments() for each file it includes. A stage that fails hands on an empty byte array,
 * which ends as an empty object.
 */
#include "configurationloader.h"

#include "boundeduncompress.h"
#include "configcipher.h"
#include "configurationcipherkey.h"
#include "includeexpander.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

constexpr int nearBefore = 5;
constexpr int nearLength = 10;
// What a read asks for beyond the size the file had when it was opened.
constexpr qint64 readChunk = 64 * 1024;

// The whole file, or empty when it is no regular file, cannot be opened or
// is larger than the configuration size limit.
QByteArray readBounded(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Read by the file's size, not by the limit: a read of the limit sets up
    // a buffer of that size for every file, however small it is.
    const qint64 limit = qint64(maxConfigurationBytes) + 1;
    QByteArray bytes;
    // The limit is one byte over the permitted size, so an oversized file can be told from one
    // that just fits. A 100-byte file is asked for 101 bytes, yields 100, and the next read comes
    // back empty and ends the loop; a file that grew meanwhile is read on in chunks.
    for (qint64 wanted = qMin(file.size() + 1, limit); wanted > 0;
         wanted = qMin(readChunk, limit - bytes.size())) {
        const QByteArray chunk = file.read(wanted);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (bytes.size() > maxConfigurationBytes) {
        qWarning("Configuration file %s is larger than %d bytes; it is ignored",
                 qUtf8Printable(path), maxConfigurationBytes);
        return QByteArray();
    }
    return bytes;
}

} // namespace

QJsonObject loadConfiguration(const QString &path)
{
    return loadConfiguration(path, ConfigurationCipherKey::current());
}

QJsonObject loadConfiguration(const QString &path, quint64 key)
{
    IncludeExpander expander(key);
    // Registered before expansion starts, so that an included file leading back to this one counts
    // as a cycle.
    expander.enterFile(path);
    const QByteArray raw = readConfigurationFile(path, key);
    const QByteArray text = expander.expand(raw, QFileInfo(path).absolutePath());
    if (text.isEmpty())
        return QJsonObject();

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // An offset of 12 shows bytes 7 to 16. An offset of 3 is clamped to start at 0, since
        // mid() treats a negative start differently.
        const QByteArray near = text.mid(qMax(0, error.offset - nearBefore), nearLength);
        qCritical().noquote() << "File" << path << "JS Error:" << error.errorString() << "Offset"
                              << error.offset << "Near:" << near;
        return QJsonObject();
    }
    return document.object();
}

bool isPlainConfigurationPath(const QString &path)
{
    return path.endsWith(QLatin1String("txt"), Qt::CaseSensitive);
}

QByteArray readConfigurationFile(const QString &path)
{
    return readConfigurationFile(path, ConfigurationCipherKey::current());
}

QByteArray readConfigurationFile(const QString &path, quint64 key)
{
    if (isPlainConfigurationPath(path))
        return readBounded(path);
    return decryptFile(key, path);
}

QByteArray decryptFile(quint64 key, const QString &path)
{
    const QByteArray packed = readBounded(path);
    if (packed.isEmpty())
        return QByteArray();
    bool unpacked = false;
    // The outer packing comes off first, because the cipher's header lies inside it. The size
    // limit is applied again here, as a small file can unpack to a large one.
    const QByteArray ciphertext = boundedUncompress(packed, maxConfigurationBytes, &unpacked);
    if (!unpacked)
        return QByteArray();
    ConfigCipher cipher(key);
    return cipher.decrypt(ciphertext);
}

QByteArray stripLineComments(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    const int size = text.size();
    int i = 0;
    while (i < size) {
        const int comment = text.indexOf("//", i);
        if (comment < 0) {
            out.append(text.constData() + i, size - i);
            break;
        }
        out.append(text.constData() + i, comment - i);
        const int lineEnd = text.indexOf('\n', comment + 2);
        // Resuming at the line feed, not after it, copies it with the next piece: "a//b", a line
        // feed and "c" become "a", a line feed and "c". A comment on the last line runs to the end
        // of the text.
        i = lineEnd < 0 ? size : lineEnd;
    }
    return out;
}

QByteArray expandIncludes(const QByteArray &text, const QString &directory)
{
    return expandIncludes(text, directory, ConfigurationCipherKey::current());
}

QByteArray expandIncludes(const QByteArray &text, const QString &directory, quint64 key)
{
    IncludeExpander expander(key);
    return expander.expand(text, directory);
}
