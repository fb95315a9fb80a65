// Opens arbitrary bytes as a project, FoE or template file (or the head of a
// measurement log) and reads its settings and areas, as the file managers
// do. The first byte picks the kind, whether lines are scrambled and whether
// area rows are numbered sparsely.
#include "areaobject.h"
#include "areassection.h"
#include "areatablemodel.h"
#include "regionfactory.h"
#include "safetyprojectfile05.h"
#include "safetysensorsettings.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void require(bool condition, const char *what)
{
    // Unlike assert, this check stays in builds that define NDEBUG.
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
    static int argc = 1;
    static char name[] = "fuzz_project_file";
    static char *argv[] = {name, nullptr};
    // Has to come before the application, which picks its platform plugin while it is constructed;
    // statics in a function are initialised in the order they are written.
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    Q_UNUSED(platform)
    static QTemporaryDir dir;
    static const char *const suffixes[] = {"kzp", "kzf", "tpl", "dsx"};
    // A first byte of 10 (binary 1010) picks "tpl" from its low two bits, scrambled lines because
    // bit 4 is clear, and sparse rows because bit 8 is set.
    const QString fileName = dir.filePath(QStringLiteral("input.") + suffixes[data[0] & 3]);
    const bool scrambled = (data[0] & 4) == 0;
    {
        // The inner scope closes the file, and so flushes it, before the project file opens it by
        // name. Truncating matters because inputs with the same suffix share one file in the
        // static folder.
        QFile file(fileName);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "temporary file");
        file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    }

    // Declared before the model and the project file that are given their addresses, so that both
    // are destroyed first.
    RegionFactory factory;
    AreaTableModel model;
    model.setRegionFactory(&factory);
    model.setRegionCount(1);
    model.setItemCount(2);
    SafetyProjectFile05 file(0);
    file.setAreaModel(&model);
    file.setSparseAreaRows((data[0] & 8) != 0);
    const bool opened = file.open(fileName, scrambled);
    require(opened == file.isValid(), "open disagrees with the content check");
    // The pointer takes ownership of the settings and is null when the content was refused, which
    // the next check ties to the result of open.
    std::unique_ptr<SafetyData::SafetySensorSettings> settings(file.readSettings());
    require(opened == bool(settings), "settings read from content that failed its check");
    if (settings) {
        require(settings->interlockSettingCount() == 8, "interlock channels");
        require(settings->encoderInputSetting()->encoderPulse().size() == 2, "pulse counts");
    }
    const QVector<QSharedPointer<AreaObject>> areas = file.readAreas();
    // Holds one way only: content that passed its check may still have no areas.
    require(opened || areas.isEmpty(), "areas read from content that failed its check");
    require(areas.size() <= AreasSection::maxAreaNumber + 1, "more rows than area numbers");
    // Compares pointers, not contents: each entry must be the very object the model holds at that
    // row.
    for (int row = 0; row < areas.size(); ++row)
        require(areas.at(row) == model.remoteArea(row), "areas are the model's scanner copies");
    // Reached for refused content too, so closing must succeed whether or not open did.
    require(file.close() && !file.isOpen(), "close");
    return 0;
}
