/*
 * Builds a full scanner configuration inside a protocol object and turns it into command payloads.
 * The constructor fills the settings first, then sizes the area model, then gives each region its
 * points, since the regions can be fetched only once their areas and counts exist. writePayloads()
 * and encode() follow the same path, parameters first and zones after, through the protocol's one
 * command generator; they differ in the form they ask it for and in whose settings and areas they
 * take.
 */
#include "sourceconfiguration.h"

#include "areatableitem.h"
#include "areatablemodel.h"
#include "configurationcommands.h"
#include "regionobject.h"
#include "regiontype.h"
#include "safetycatcommnadgenerator.h"

namespace {

using Settings = SafetyData::SafetySensorSettings;

void fillSettings(Settings &settings)
{
    SensingSetting *sensing = settings.sensingSetting();
    sensing->setMinimumDetectionWidth(70);
    sensing->setAreaInputDelay(3);
    sensing->setActiveAreas(2);
    sensing->setAuxOutput1(4);
    sensing->setAuxOutput2(5);
    sensing->setMutingHardwareInputUsed({true, false});
    sensing->setInterlockHardwareInputUsed({false, true});
    settings.nanoSegDisplaySetting()->setEnabled(true);
    settings.referenceMonitorSetting()->setEnabled(true);
    UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceFull_AR07);
    udp->setInterval(20);
    udp->setPortNumber(10941);
    udp->setIpAddress(QStringLiteral("172.16.0.9"));
    udp->setSubnetMask(QStringLiteral("255.255.0.0"));
    udp->setGateway(QStringLiteral("172.16.0.1"));
    GeneralSetting *general = settings.generalSetting();
    general->setSlaveAddress(0x1234);
    general->setProductID(QStringLiteral("Press line 4"));
    general->setDate(QStringLiteral("2026-12-14"));
    general->setUserName(QStringLiteral("Line engineer"));
    general->setConfigurationID(QStringLiteral("0x0A0B0C0D"));
    general->setConfigurationIDNotFull(QStringLiteral("0x01020304"));
    for (int n = 0; n < Settings::ProtectionCount; ++n) {
        // Muting excludes interlock on the protections the editor shows.
        settings.interlockSetting(n)->setEnabled(n == 6);
        // Mode, delay and the muting values are set on disabled entries too, so they are present
        // in the settings whether or not the function is on.
        settings.interlockSetting(n)->setStartRestartMode(n % 3);
        settings.interlockSetting(n)->setDelay(n % 6);
        MutingSetting *muting = settings.mutingSetting(n);
        muting->setEnabled(n == 0 || n == 2);
        muting->setInputSequence(n);
        muting->setInputTimeDifference(n % 4);
        // The remainders keep each value in a small range while varying it between protections.
        // For n = 2 the sequence is 2, the time difference 2, the muting period 3 - 2 = 1 and the
        // override period 2.
        muting->setMaximumMutingPeriod(3 - n % 4);
        muting->setMaximumOverridePeriod(n % 3);
    }
    // Area ids count from 0: each of the two areas may follow the other.
    settings.areaSequenceSetting()->setEnabled(true);
    settings.areaSequenceSetting()->setDestination(
        {AreaSequenceDestination(nullptr, 0, {1}, true),
         AreaSequenceDestination(nullptr, 1, {0}, true)});
    // Muting excludes encoder input as well: it is off, its values are
    // carried all the same.
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(false);
    encoder->setHardwareInputUsed(false);
    encoder->setEncoderPulse(QList<int>{120, 130});
    encoder->setErrorTolerance(7);
    // Only entries 0 and 5 are changed, one static and one encoder driven; the other 30 stay as
    // constructed.
    QVector<EncoderPatternSetting> patterns(32);
    patterns[0].setType(StaticInput);
    patterns[0].setStaticArea(2);
    patterns[0].setFromSpeed1(-300);
    patterns[0].setToSpeed1(400);
    patterns[5].setType(EncoderInput);
    patterns[5].setCheckIndepend(true);
    patterns[5].setFromSpeed2(-1500);
    patterns[5].setSpeeds({EncoderSpeedArgs(-500, 100, 1), EncoderSpeedArgs(100, 900, 2)});
    encoder->setPatterns(patterns);
}

// Gives every step of the region a distance of its own, every tenth one a
// vertex.
void fillRegion(RegionObject *region, int base)
{
    // A region that could not be fetched is passed over, so callers may hand on a null result
    // unchecked.
    if (!region)
        return;
    for (int step = 0; step < region->points().size(); ++step) {
        RegionPoint &point = region->pointRef(step);
        // Only the distance changes; the angle is kept. The distances repeat after 97 steps: with
        // base 400, step 0 gets 400, step 96 gets 496 and step 97 gets 400 again.
        point.setPolar(base + step % 97, point.angle);
        point.control = step % 10 == 0;
    }
    // The points were changed in place through pointRef(), so the region is refreshed once, after
    // the last of them.
    region->refresh();
    region->setEnabled(true);
}

} // namespace

SourceConfiguration::SourceConfiguration() : protocol(new SafetyCatProtocol(&owner))
{
    protocol->createCommandGenerator();
    fillSettings(*protocol->settings());

    AreaTableModel *model = protocol->areaModel();
    model->setRegionCount(RegionSlots);
    // Row 0 is the reference area, and rows 1 and 2 are the two areas described by counts below.
    model->setItemCount(3);
    model->markReferenceArea(false);
    // Protection count, then warning count, for each area: the first has two protections and one
    // warning, the second one and two.
    const QVector<QPair<int, int>> counts{{2, 1}, {1, 2}};
    for (int row = 1; row <= counts.size(); ++row) {
        const QSharedPointer<AreaObject> area = protocol->areaAt(row);
        area->setProtectionCount(counts.at(row - 1).first);
        area->setWarningCount(counts.at(row - 1).second);
        area->setComment(QStringLiteral("Area %1 of the press").arg(row));
    }
    protocol->setMutingSettings(protocol->settings()->mutingSettings());

    // Each region in the loop below raises the base by 150, so the first protection region starts
    // at 550 and the second at 700. Muting regions raise it too, although they take their distance
    // from their protection region.
    int base = 400;
    const QSharedPointer<AreaObject> reference = protocol->areaAt(0);
    RegionObject *centre = reference->regionObject(RegionType::ReferenceRegion, 0);
    fillRegion(centre, base);
    if (centre) {
        centre->setTolerance(100);
        centre->setResponseTime(1);
    }
    for (int row = 1; row < model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = protocol->areaAt(row);
        for (int kind :
             {RegionType::ProtectionRegion, RegionType::WarningRegion, RegionType::MutingRegion}) {
            for (int id = 0; id < area->regionCount(kind); ++id) {
                base += 150;
                RegionObject *region = area->regionObject(kind, id);
                // A muting region lies inside its protection region.
                const RegionObject *master
                    = kind == RegionType::MutingRegion
                          ? area->regionObject(RegionType::ProtectionRegion, id)
                          : nullptr;
                // Protection comes first in the list of kinds, so the master already has its
                // points here. If they run from 550 to 646 and maxDistance() gives 646, the muting
                // steps run from 446 to 542, nearer than the closest protection step. A spread in
                // fillRegion() much wider than 96 would break this.
                fillRegion(region, master ? master->maxDistance() - 200 : base);
                if (region && kind != RegionType::MutingRegion) {
                    // For example, the second warning region of area 2 gets an off delay of 3 and
                    // an on delay of 14.
                    region->setOffDelay(2 + id);
                    region->setOnDelay(12 + row);
                }
            }
        }
    }
}

SourceConfiguration::~SourceConfiguration()
{
    // The body runs before the members are destroyed, so owner, which the protocol was constructed
    // with, still exists here.
    delete protocol;
}

QVector<QSharedPointer<AreaObject>> SourceConfiguration::areas() const
{
    return protocol->collectAreas(AreaTableItem::RemoteAreaType);
}

QList<QByteArray> SourceConfiguration::writePayloads() const
{
    SafetyCatCommnadGenerator *generator = protocol->commandGenerator();
    // The areas are collected once, so that the parameter writes, the totals and the zone writes
    // all describe the same list.
    const auto configured = areas();
    QList<QByteArray> payloads;
    for (int type = 0; type < SafetyCommandGenerator::TotalCount; ++type)
        payloads << generator->parameterWriteCommand(SafetyCommandGenerator::SensorParamType(type),
                                                     settings(), configured, false);
    ConfigurationCommands commands(*generator);
    // The totals are set from the same areas before their commands are asked for; encode() keeps
    // this order too.
    commands.setTotals(configured);
    payloads << commands.areaCommands(configured);
    return payloads;
}

QList<QByteArray>
SourceConfiguration::encode(SafetyData::SafetySensorSettings *settings,
                            const QVector<QSharedPointer<AreaObject>> &areas) const
{
    // The generator is this object's own even when the settings and areas belong to another
    // configuration, so two encodings differ only through the data passed in. The final true asks
    // for the reply form, where writePayloads() passes false.
    SafetyCatCommnadGenerator *generator = protocol->commandGenerator();
    QList<QByteArray> encoded;
    for (int type = 0; type < SafetyCommandGenerator::TotalCount; ++type)
        encoded << generator->parameterWriteCommand(SafetyCommandGenerator::SensorParamType(type),
                                                    settings, areas, true);
    ConfigurationCommands commands(*generator);
    commands.setTotals(areas);
    encoded << commands.areaCommands(areas);
    return encoded;
}

QList<QByteArray> SourceConfiguration::encoded() const
{
    return encode(settings(), areas());
}
