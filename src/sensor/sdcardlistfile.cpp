#include "sdcardlistfile.h"

#include <QFile>
#include <QFileInfo>

std::optional<SDCardSettings> SdCardListFile::load(const QString &fileName, const Parser &parse)
{
    QFile file(fileName);
    // Only a regular file is opened: the open of a pipe waits for a writer.
    if (!parse || !QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)
        || file.size() > MaxSize)
        return std::nullopt;
    const QByteArray bytes = file.read(MaxSize + 1);
    if (bytes.isEmpty() || bytes.size() > MaxSize || file.error() != QFile::NoError)
        return std::nullopt;
    const SDCardSettings settings = parse(bytes);
    if (!settings.present)
        return std::nullopt;
    return settings;
}
