// Opens arbitrary bytes as a project, FoE or template file (or the head of a
// measurement log) and reads its settings, as the file managers do. The
// first byte picks the kind and whether lines are scrambled.
#include "safetyprojectfile05.h"
#include "safetysensorsettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "project file invariant broken: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static QTemporaryDir dir;
    static const char *const suffixes[] = {"kzp", "kzf", "tpl", "dsx"};
    const QString fileName = dir.filePath(QStringLiteral("input.") + suffixes[data[0] & 3]);
    const bool scrambled = (data[0] & 4) == 0;
    {
        QFile file(fileName);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "temporary file");
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }

    SafetyProjectFile05 file(0);
    const bool opened = file.open(fileName, scrambled);
    require(opened == file.isValid(), "open disagrees with the content check");
    std::unique_ptr<SafetyData::SafetySensorSettings> settings(file.readSettings());
    require(opened == bool(settings), "settings read from content that failed its check");
    if (settings) {
        require(settings->interlockSettingCount() == 8, "interlock channels");
        require(settings->encoderInputSetting()->encoderPulse().size() == 2, "pulse counts");
    }
    require(file.close() && !file.isOpen(), "close");
    return 0;
}
