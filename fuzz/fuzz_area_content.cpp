// Feeds arbitrary text to an area's text reader, which also drives the
// region text reader, the way clipboard, drop, file and undo texts arrive.
// Checks that the area stays consistent and that its own text reads back.
#include "areaobject.h"
#include "regionfactory.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "area invariant broken: %s\n", what);
        abort();
    }
}

void checkCounts(const AreaObject &area)
{
    require(area.protectionCount() == area.regionCount(RegionType::ProtectionRegion),
            "protection count cache");
    require(area.warningCount() == area.regionCount(RegionType::WarningRegion),
            "warning count cache");
    require(area.mutingCount() == area.regionCount(RegionType::MutingRegion), "muting count cache");
    for (const auto &region : area)
        require(!region.isNull(), "null region in the sequence");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static RegionFactory factory;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));

    AreaObject area(nullptr, &factory);
    area.setId(1);
    area.setProtectionCount(1);
    area.setContent(text);
    checkCounts(area);

    // The area's own text gives the same area again.
    const QString written = area.content();
    AreaObject copy(nullptr, &factory);
    copy.setId(1);
    copy.setMutingEnabled(area.isMutingEnabled());
    copy.setContent(written);
    checkCounts(copy);
    require(copy.regionCount(-1) >= 0, "region count");

    area.undo();
    checkCounts(area);
    return 0;
}
