// Reads arbitrary text as a region's text form (as areas, the clipboard, undo
// and project files hand it over) and checks that the region stays a
// consistent polar grid whatever the text holds.
#include "regionfactory.h"
#include "regionobject.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "region text invariant broken: %s\n", what);
        abort();
    }
}

void checkGrid(RegionObject &region)
{
    require(region.pointCount() >= 1, "grid has points");
    require(region.pointCount() <= RegionObject::MaxGridSteps + 1, "grid within its limit");
    int controls = 0;
    for (const RegionPoint &point : region.points()) {
        require(!region.regionType() || point.distance >= 0, "distances are not negative");
        require(!point.control || point.distance >= 1, "vertices lie off the origin");
        controls += point.control ? 1 : 0;
    }
    require(controls == region.controlCount(), "control list matches the grid");
    region.path();
    region.isValid();
    region.maxDistance();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const RegionType::RegionTypeEnum types[]
            = {RegionType::ReferenceRegion, RegionType::ProtectionRegion, RegionType::WarningRegion,
               RegionType::MutingRegion, static_cast<RegionType::RegionTypeEnum>(7)};
    const RegionType::RegionTypeEnum type = types[data[0] % 5];
    const bool preserve = (data[0] & 0x80) != 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));

    RegionFactory factory;
    std::unique_ptr<RegionObject> region(factory.createRegion(1, type));
    region->setContent(text, preserve ? QStringList{QStringLiteral("preserve")} : QStringList());
    checkGrid(*region);

    // Once read, a region writes a text that reads back into the same grid.
    std::unique_ptr<RegionObject> again(factory.createRegion(1, type));
    again->setContent(region->content());
    checkGrid(*again);
    std::unique_ptr<RegionObject> third(factory.createRegion(1, type));
    third->setContent(again->content());
    require(third->points() == again->points(), "written grid reads back");
    require(third->content() == again->content(), "written text reads back");
    return 0;
}
