/*
 * Builds ordered lists of command payloads from the settings and areas, leaving the encoding to
 * m_generator. transferCommands makes the whole sequence: it stores the region totals in the
 * generator, opens the flash write, adds the version, parameter and area payloads, then ends and
 * confirms the write. parameterCommands and areaCommands give single parts and do not set the
 * totals themselves. Null and disabled areas get no zone payloads and are not counted.
 */
#include "configurationcommands.h"

#include "areaobject.h"
#include "regionobject.h"
#include "safetycatcommnadgenerator.h"
#include "safetysensorsettings.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

using Generator = SafetyCommandGenerator;

// The regions of one kind of an area, by number.
QVector<QSharedPointer<AbstractRegionObject>> regionsOf(const AreaObject &area, int kind)
{
    QVector<QSharedPointer<AbstractRegionObject>> regions;
    for (const auto &region : area) {
        if (region && region->zoneType() == kind)
            regions.append(region);
    }
    // This order decides the zone numbers handed out in areaCommands; regions with equal ids keep
    // their order in the area.
    std::stable_sort(regions.begin(), regions.end(),
                     [](const auto &a, const auto &b) { return a->id() < b->id(); });
    return regions;
}

} // namespace

bool ConfigurationCommands::isInUse(const AreaObject *area)
{
    return area && area->isEnabled();
}

QList<QByteArray>
ConfigurationCommands::parameterCommands(SafetyData::SafetySensorSettings *settings,
                                         const Areas &areas) const
{
    QList<QByteArray> commands;
    for (int type = Generator::Sensing; type < Generator::ConfigurationID; ++type)
        commands.append(m_generator.parameterWriteCommand(Generator::SensorParamType(type),
                                                          settings, areas, true));
    return commands;
}

QList<QByteArray> ConfigurationCommands::areaCommands(const Areas &areas) const
{
    QList<QByteArray> commands;
    const auto append = [&commands](const QByteArray &payload) {
        if (!payload.isEmpty())
            commands.append(payload);
    };
    // The numbers run on across areas: after an area with 2 protection regions, the next one
    // starts at 2. A region whose payload comes back empty still uses up its number.
    int protectionZone = 0;
    int warningZone = 0;
    int mutingZone = 0;
    for (const QSharedPointer<AreaObject> &area : areas) {
        // Lets pending events run between areas during a long build. Their handlers must leave the
        // list behind areas unchanged, because the loop holds references into it.
        QCoreApplication::processEvents();
        if (!isInUse(area.data()))
            continue;
        if (area->isReferenceArea()) {
            AbstractRegionObject *reference = area->region(RegionType::ReferenceRegion, 0).data();
            // Three payloads describe the one reference region, and none of them takes a zone
            // number.
            for (const auto variant : {Generator::Center, Generator::Min, Generator::Max})
                append(m_generator.referenceZoneWriteCommand(reference, variant, false));
            continue;
        }
        if (area->areaType() != AreaObject::OrdinaryAreaType)
            continue;
        for (const auto &region : regionsOf(*area, RegionType::ProtectionRegion))
            append(m_generator.zoneWriteCommand(protectionZone++, region.data(), false));
        for (const auto &region : regionsOf(*area, RegionType::WarningRegion))
            append(m_generator.zoneWriteCommand(warningZone++, region.data(), false));
        if (!area->isMutingEnabled())
            continue;
        for (const auto &region : regionsOf(*area, RegionType::MutingRegion)) {
            auto *muting = qobject_cast<RegionObject *>(region.data());
            // The master has to be in place before the payload is generated. One already set is
            // kept; otherwise the protection region with the same id is taken, which changes the
            // region object itself.
            if (muting && !muting->masterRegion())
                muting->setMasterRegion(area->region(RegionType::ProtectionRegion, muting->id()));
            append(m_generator.zoneWriteCommand(mutingZone++, region.data(), false));
        }
    }
    return commands;
}

void ConfigurationCommands::setTotals(const Areas &areas) const
{
    int protection = 0;
    int warning = 0;
    // Index 0 is left out of the totals. If areas 1 and 2 have 2 and 3 protection regions and area
    // 2 is disabled, the total is 2.
    for (int i = 1; i < areas.size(); ++i) {
        const AreaObject *area = areas.at(i).data();
        if (!isInUse(area))
            continue;
        protection += area->regionCount(RegionType::ProtectionRegion);
        warning += area->regionCount(RegionType::WarningRegion);
    }
    m_generator.setTotalProtectionCount(protection);
    m_generator.setTotalWarningCount(warning);
}

QList<QByteArray>
ConfigurationCommands::transferCommands(SafetyData::SafetySensorSettings *settings,
                                        const Areas &areas, const QByteArray &versionCommand) const
{
    // Comes first so that the generator holds the current totals while the payloads below are
    // built.
    setTotals(areas);
    QList<QByteArray> commands;
    commands.append(m_generator.transferAccessCommand());
    commands.append(m_generator.flashWriteStartCommand());
    commands.append(versionCommand);
    for (int type = Generator::Sensing; type < Generator::TotalCount; ++type)
        commands.append(m_generator.parameterWriteCommand(Generator::SensorParamType(type),
                                                          settings, areas, false));
    commands += areaCommands(areas);
    commands.append(Generator::flashWriteEndCommand(SafetyProtocolCommand::EndWriting));
    commands.append(Generator::flashWriteEndCommand(SafetyProtocolCommand::ConfirmWriting));
    return commands;
}
