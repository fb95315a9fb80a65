#ifndef SDCARDLISTFILE_H
#define SDCARDLISTFILE_H

#include "sdcardsettings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Reads an SD-card list file (an FoE transfer body) for the device entries
// it carries. Files larger than any transfer body are not read.
class SdCardListFile
{
public:
    static constexpr qint64 MaxSize = 16 * 1024 * 1024;
    using Parser = std::function<SDCardSettings(const QByteArray &)>;

    // The parsed record when the file could be read whole and parses into a
    // valid one; nothing otherwise.
    static std::optional<SDCardSettings> load(const QString &fileName, const Parser &parse);
};

#endif // SDCARDLISTFILE_H
