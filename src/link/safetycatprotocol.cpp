/*
 * Queues the reads of a scanner's settings and zones, stores the decoded replies, and builds
 * configuration payloads and transfer images. Payloads come from the command generator; each
 * read-reply slot records the raw reply as read-back data before a decoder fills the settings set
 * or the area copies, and most slots then emit a signal. Zone reads depend on the settings
 * replies: the area count, region counts, reference monitor flag and muting records decide which
 * zones readAllZones requests. Zone replies are matched to regions by running counters, so they
 * have to be handled in the order they were requested.
 */
#include "safetycatprotocol.h"

#include "areaobject.h"
#include "areasettingreplydecoder.h"
#include "encoderreplydecoder.h"
#include "measurementreplydecoder.h"
#include "regionobject.h"
#include "safetycatcommnadgenerator.h"
#include "settingreplydecoder.h"
#include "transferimageformat.h"
#include "transferxorbyte.h"
#include "zonereplydecoder.h"

using SafetyData::SafetyOperatingStatus;
using SafetyData::SafetySensorSettings;

namespace {

using Generator = SafetyCommandGenerator;
// The kind of area copies that collectAreas returns for the local ones.
constexpr int LocalAreas = 1;

} // namespace

SafetyCatProtocol::SafetyCatProtocol(QObject *parent) : SafetyProtocol_t05_Ver2_4_X(parent) {}

// Empty payloads are skipped, which lets callers pass on whatever the generator returns for a
// value it has no command for. An empty list, or one with only empty payloads, queues nothing and
// gives true.
bool SafetyCatProtocol::queueAll(const QList<QByteArray> &payloads)
{
    bool result = true;
    bool first = true;
    for (const QByteArray &payload : payloads) {
        if (payload.isEmpty())
            continue;
        const bool sent = queueRequest(payload);
        // Only the first request actually sent decides the result. With an empty payload followed
        // by A and B, the result is that of A; a false from B does not reach the caller.
        if (first)
            result = sent;
        first = false;
    }
    return result;
}

// --- reading the settings ------------------------------------------------

bool SafetyCatProtocol::readAllSettings()
{
    // Returns false before anything is queued when there is no generator. All payloads are built
    // first and queued afterwards, in enum order from Sensing, because later reply handlers use
    // what the sensing reply sets.
    const SafetyCatCommnadGenerator *generator = commandGenerator();
    if (!generator)
        return false;
    QList<QByteArray> reads;
    for (int type = Generator::Sensing; type < Generator::TotalCount; ++type)
        reads.append(generator->parameterReadCommand(Generator::SensorParamType(type)));
    return queueAll(reads);
}

// Without a generator this slot keeps only the raw reply: the model, the area limit and the flag
// stay as they were and no signal goes out. The signals come last, so a receiver already sees the
// new area count and limits.
void SafetyCatProtocol::onSensingReadCommandReady(const QByteArray &data)
{
    setReadBackData(data);
    const SafetyCatCommnadGenerator *generator = commandGenerator();
    if (!generator)
        return;
    SafetySensorSettings *set = settings();
    SettingReplyDecoder(*generator)
        .decodeSensing(data, set->sensingSetting(), set->laserOffModeSetting(),
                       set->nanoSegDisplaySetting(), set->referenceMonitorSetting());
    const int activeAreas = set->sensingSetting()->activeAreas();
    if (AreaTableModel *model = areaModel()) {
        // Row 0 is the reference row, so the model needs one row more than there are active areas:
        // 8 active areas give rows 0 to 8.
        model->setItemCount(activeAreas + 1);
        model->setMutingEnabled(false);
    }
    startZonesAfresh();
    // The area limit is what onRespTimeReadCommandDone passes to its decoder, and the flag on the
    // next line decides whether readAllZones asks for the reference variants.
    setAreaLimit(activeAreas);
    setReferenceMonitorFlag(set->referenceMonitorSetting()->enabled());
    emit referenceMonitorReady(set->referenceMonitorSetting());
    emit sensingSettingReady(set->sensingSetting());
    emit laserOffModeReady(set->laserOffModeSetting());
    emit nanoSegDisplayReady(set->nanoSegDisplaySetting());
}

void SafetyCatProtocol::onAreaCountReadCommandReady(const QByteArray &data)
{
    setReadBackData(data);
    const auto counts = AreaSettingReplyDecoder::decodeAreaCounts(data);
    // Areas are numbered from 1 while the decoded list starts at 0, hence the area - 1 below. The
    // loop ends at the shorter of the two: with 3 decoded entries and an areaCount() of 3, areas 1
    // and 2 are updated and the third entry is ignored.
    for (int area = 1; area <= counts.size() && area < areaCount(); ++area) {
        const QSharedPointer<AreaObject> copy = areaAt(area);
        if (!copy)
            continue;
        const AreaSettingReplyDecoder::AreaCounts &values = counts.at(area - 1);
        // A copy that already has the three counts is left alone, so reading the same values again
        // opens no update on it.
        if (copy->protectionCount() == values.protectionCount
            && copy->warningCount() == values.warningCount
            && copy->scanSkipCount() == values.scanSkipCount)
            continue;
        // The three counts are one change of the area: one text, one undo step.
        copy->beginUpdate();
        copy->setProtectionCount(values.protectionCount);
        copy->setWarningCount(values.warningCount);
        copy->setScanSkipCount(values.scanSkipCount);
        copy->endUpdate();
    }
    startZonesAfresh();
}

void SafetyCatProtocol::onUdpReadCommandReady(const QByteArray &data)
{
    setReadBackData(data);
    if (const SafetyCatCommnadGenerator *generator = commandGenerator())
        SettingReplyDecoder(*generator).decodeUdp(data, settings()->udpCommunicationSetting());
    emit UdpCommunicationReady(settings()->udpCommunicationSetting());
}

// Emits no signal of its own. The address goes into the general setting, which the project info
// and configuration id slots also fill and then announce.
void SafetyCatProtocol::onSlaveAddressCommandReady(const QByteArray &data)
{
    setReadBackData(data);
    if (const SafetyCatCommnadGenerator *generator = commandGenerator())
        SettingReplyDecoder(*generator).decodeSlaveAddress(data, settings()->generalSetting());
}

void SafetyCatProtocol::onInterlockReadCommandReady(const QByteArray &data)
{
    setReadBackData(data);
    if (const SafetyCatCommnadGenerator *generator = commandGenerator())
        SettingReplyDecoder(*generator).decodeInterlock(data, settings());
    emit interlockReady(settings()->interlockSettings());
}

void SafetyCatProtocol::onMutingReadCommandReady(const QByteArray &data)
{
    setReadBackData(data);
    if (const SafetyCatCommnadGenerator *generator = commandGenerator())
        SettingReplyDecoder(*generator).decodeMuting(data, settings());
    // Handing the records to the engine is what makes anyMutingEnabled see them, so this reply has
    // to be handled before readAllZones decides on the muting zones.
    setMutingSettings(settings()->mutingSettings());
    emit mutingReady(settings()->mutingSettings());
}

void SafetyCatProtocol::onProjInfoReadCommandReady(const QByteArray &data, FromAreaType type)
{
    Q_UNUSED(type)
    setReadBackData(data);
    if (const SafetyCatCommnadGenerator *generator = commandGenerator())
        SettingReplyDecoder(*generator).decodeProjectInfo(data, settings()->generalSetting());
    emit generalSettingReady(settings()->generalSetting());
}

void SafetyCatProtocol::onCommentReadCommandReady(const QByteArray &data, FromAreaType type)
{
    setReadBackData(data);
    const QStringList comments = AreaSettingReplyDecoder::decodeComments(data, type, areaCount());
    for (int i = 0; i < comments.size(); ++i) {
        // The type serves as the number of areas before this block. With a type of 32, the first
        // comment goes to area 33 and the next to area 34. A missing copy is skipped without
        // shifting the comments after it.
        if (const QSharedPointer<AreaObject> copy = areaAt(type + 1 + i))
            copy->setComment(comments.at(i));
    }
}

void SafetyCatProtocol::onAreaSeqReadCommandReady(const QByteArray &data)
{
    setReadBackData(data);
    AreaSettingReplyDecoder::decodeAreaSequence(data, settings()->areaSequenceSetting());
    emit areaSequenceReady(settings()->areaSequenceSetting(), 0);
}

void SafetyCatProtocol::onConfigurationIdReadCommandReady(const QByteArray &data)
{
    setReadBackData(data);
    if (const SafetyCatCommnadGenerator *generator = commandGenerator())
        SettingReplyDecoder(*generator).decodeConfigurationId(data, settings()->generalSetting());
    emit configurationIdReady(settings()->generalSetting());
}

void SafetyCatProtocol::onEncoderReadCommandReady(const QByteArray &data, EncoderParameterType type)
{
    setReadBackData(data);
    EncoderInputSetting *encoder = settings()->encoderInputSetting();
    // Type 0 is the basic block and has its own layout; it returns without a signal. The other
    // types are speed groups, which need the generator for their pattern offset.
    if (type == 0) {
        EncoderReplyDecoder::decodeBasic(data, encoder);
        return;
    }
    const SafetyCatCommnadGenerator *generator = commandGenerator();
    if (generator)
        EncoderReplyDecoder::decodeSpeedGroup(data, type, generator->encoderPatternOffset(type),
                                              encoder);
    // The encoder setting is announced once, with the last group, rather than after each part. The
    // earlier groups must have been handled by then for the receiver to get the complete set.
    if (type == EncoderReplyDecoder::LastGroup)
        emit encoderInputReady(encoder);
}

void SafetyCatProtocol::onRespTimeReadCommandDone(const QByteArray &data)
{
    setReadBackData(data);
    // The area limit comes from the sensing reply, so that reply has to be handled before this
    // one.
    AreaSettingReplyDecoder::decodeResponseTimes(data, areaLimit(),
                                                 settings()->areaParameterSetting());
    emit responseTimeReady(settings()->areaParameterSetting());
}

// --- reading the zones ----------------------------------------------------

bool SafetyCatProtocol::anyMutingEnabled() const
{
    // A null record counts as disabled, and an empty list gives false.
    const QList<MutingSetting *> records = mutingSettings();
    return std::any_of(records.cbegin(), records.cend(),
                       [](const MutingSetting *record) { return record && record->enabled(); });
}

QVector<int> SafetyCatProtocol::zoneRegionCounts(int kind) const
{
    // The vector keeps an entry for every row, so an index into it is also the area number. Areas
    // not in use stay at 0 instead of being left out, which would shift the areas behind them.
    QVector<int> counts(qMax(areaCount(), 0), 0);
    for (int row = 1; row < counts.size(); ++row) {
        const QSharedPointer<AreaObject> copy = areaAt(row);
        if (ConfigurationCommands::isInUse(copy.data()))
            counts[row] = copy->regionCount(kind);
    }
    return counts;
}

bool SafetyCatProtocol::readAllZones()
{
    const SafetyCatCommnadGenerator *generator = commandGenerator();
    if (!generator)
        return false;
    QList<QByteArray> reads;
    // The flag was set by the last sensing reply. Center, Min and Max are requested in this order
    // because onReferenceZoneReadDone reports completion when Max arrives.
    if (referenceMonitorFlag()) {
        for (const auto variant : {Generator::Center, Generator::Min, Generator::Max})
            reads.append(generator->referenceZoneReadCommand(variant));
    }
    // Numbers the zones of one kind through all areas, starting again at 0 for each call. Counts
    // of 0, 2, 0, 1 give zones 0 and 1 to area 1 and zone 2 to area 3. The two kinds are separate
    // parameters because muting zones are counted by the protection regions.
    const auto readZones = [&](int countedKind, RegionType::RegionTypeEnum kind) {
        int zone = 0;
        for (const int count : zoneRegionCounts(countedKind)) {
            for (int region = 0; region < count; ++region)
                reads.append(generator->zoneReadCommand(zone++, kind, 1));
        }
    };
    readZones(RegionType::ProtectionRegion, RegionType::ProtectionRegion);
    readZones(RegionType::WarningRegion, RegionType::WarningRegion);
    // One muting zone per protection region.
    if (anyMutingEnabled())
        readZones(RegionType::ProtectionRegion, RegionType::MutingRegion);
    return queueAll(reads);
}

// The target comes from the counter and the current region counts, not from the number in the
// reply, which is only tested for 0. With counts of 0, 2, 1, the third zone belongs to region 0 of
// area 2. A skipped or repeated reply would therefore move the following zones to other regions.
void SafetyCatProtocol::placeZone(const ZoneDataArgs &args, int kind, int &zoneIndex)
{
    setReadBackData(args.body);
    if (args.areaNumber == 0)
        zoneIndex = 0;
    const ZoneReplyDecoder::Place place
        = ZoneReplyDecoder::locate(zoneRegionCounts(kind), zoneIndex);
    // The counter advances only when a place was found, even if that area has no copy to decode
    // into. A zone without a place changes no region but is still announced below.
    if (place.area >= 0) {
        if (const QSharedPointer<AreaObject> copy = areaAt(place.area))
            ZoneReplyDecoder::decodeInto(copy->regionObject(kind, place.region), args);
        ++zoneIndex;
    }
    emit zoneReadReady(args);
}

void SafetyCatProtocol::startZonesAfresh()
{
    m_protectionZoneIndex = 0;
    m_warningZoneIndex = 0;
    m_mutingZoneIndex = 0;
}

void SafetyCatProtocol::onProtectionZoneReadDone(const ZoneDataArgs &args)
{
    placeZone(args, RegionType::ProtectionRegion, m_protectionZoneIndex);
}

void SafetyCatProtocol::onWarningZoneReadDone(const ZoneDataArgs &args)
{
    placeZone(args, RegionType::WarningRegion, m_warningZoneIndex);
}

void SafetyCatProtocol::onMutingZoneReadDone(const ZoneDataArgs &args)
{
    placeZone(args, RegionType::MutingRegion, m_mutingZoneIndex);
}

void SafetyCatProtocol::onReferenceZoneReadDone(const ZoneDataArgs &args)
{
    setReadBackData(args.body);
    // For reference zones this number holds the variant. Only Center is decoded into the reference
    // region of row 0; Min and Max are recorded as read-back data and passed on.
    if (args.areaNumber == Generator::Center) {
        if (const QSharedPointer<AreaObject> reference = areaAt(0))
            ZoneReplyDecoder::decodeInto(reference->regionObject(RegionType::ReferenceRegion, 0),
                                         args);
    }
    // Max is the last variant requested, so it marks the end of the reference read. The completion
    // signal goes out before zoneReadReady for the same zone.
    if (args.areaNumber == Generator::Max)
        emit referenceAreaReadCompleted();
    emit zoneReadReady(args);
}

// --- measurement ----------------------------------------------------------

SafetyOperatingStatus SafetyCatProtocol::decodeOperatingStatus(const QByteArray &body)
{
    return MeasurementReplyDecoder::decodeOperatingStatus(body);
}

MeasurementResponse SafetyCatProtocol::decodeRanges(const QByteArray &body) const
{
    return MeasurementReplyDecoder::decodeRanges(body, errDistLimit(), errDistThreshold());
}

void SafetyCatProtocol::fetchSensorReadData(const QByteArray &data)
{
    const SafetyOperatingStatus status = decodeOperatingStatus(data);
    // Status and ranges are decoded from the same body and sent in one signal, so a receiver gets
    // the status that belongs to these ranges.
    emit sensorDataReady(decodeRanges(data), status);
}

void SafetyCatProtocol::fetchPatternNumber(QByteArray &data, SafetyOperatingStatus &operatingStatus)
{
    MeasurementReplyDecoder::readPatternNumber(data, operatingStatus);
}

// --- configuration images -------------------------------------------------

QByteArray SafetyCatProtocol::buildParameterCommands(const ListCallback &callback,
                                                     SafetySensorSettings *settings,
                                                     const ConfigurationCommands::Areas &areas)
{
    SafetyCatCommnadGenerator *generator = commandGenerator();
    // An empty result can mean a missing generator or callback, or a callback that itself returned
    // nothing; the caller cannot tell these apart.
    if (!generator || !callback)
        return QByteArray();
    return callback(ConfigurationCommands(*generator).parameterCommands(settings, areas));
}

QByteArray SafetyCatProtocol::buildAreaCommands(const ListCallback &callback,
                                                SafetySensorSettings *settings,
                                                const ConfigurationCommands::Areas &areas)
{
    // The area payloads depend on the areas alone. The settings parameter is accepted but has no
    // effect on the result.
    Q_UNUSED(settings)
    SafetyCatCommnadGenerator *generator = commandGenerator();
    if (!generator || !callback)
        return QByteArray();
    return callback(ConfigurationCommands(*generator).areaCommands(areas));
}

QByteArray SafetyCatProtocol::buildTransferImage(const ListCallback &commandCallback,
                                                 const ListCallback &deviceCallback, bool flag)
{
    // The flag does not change the image. The areas are the local copies, not the scanner copies
    // that the read slots fill.
    Q_UNUSED(flag)
    return buildTransferImage(commandCallback, deviceCallback, settings(), collectAreas(LocalAreas),
                              sdCardInfo());
}

QByteArray SafetyCatProtocol::buildTransferImage(const ListCallback &commandCallback,
                                                 const ListCallback &deviceCallback,
                                                 SafetyData::SafetySensorSettings *settings,
                                                 const ConfigurationCommands::Areas &areas,
                                                 const QList<QByteArray> &devices)
{
    SafetyCatCommnadGenerator *generator = commandGenerator();
    // All four are checked before either callback runs, so a call that fails here has no side
    // effects through them.
    if (!generator || !settings || !commandCallback || !deviceCallback)
        return QByteArray();
    const QList<QByteArray> commands
        = ConfigurationCommands(*generator).transferCommands(settings, areas, makeVersionCommand());
    // C++ does not fix the order in which the two callbacks run here, so neither may rely on the
    // other having been called. The byte is taken at the time of the call, as it is in
    // loadSdCardData.
    return TransferImageFormat::seal(deviceCallback(devices), commandCallback(commands),
                                     TransferXorByte::current());
}

QByteArray SafetyCatProtocol::makeVersionCommand() const
{
    // The padding is ten '0' characters, not zero bytes, which makes the command 15 characters
    // long.
    return QByteArrayLiteral("VX100") + QByteArray(10, '0');
}

SDCardSettings SafetyCatProtocol::loadSdCardData(const QByteArray &image)
{
    return TransferImageFormat::read(image, TransferXorByte::current());
}

// --- write confirmations --------------------------------------------------

void SafetyCatProtocol::confirmZoneWrite(const SafetyProtocolCommand::SendData &data)
{
    // The written data is stored before the signal, so a receiver can already use it. The signal
    // is the same for warning, protection and muting zones and carries -1 in place of an area; a
    // zone block of "01F0" yields "1F", zone 31.
    setWrittenData(data.areaData);
    // Characters 1 and 2 of the zone block carry the zone number.
    emit warningRegionWrote(-1, hexValue(data.subHeader.mid(1, 2)));
}

void SafetyCatProtocol::onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    confirmZoneWrite(data);
}

void SafetyCatProtocol::onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    confirmZoneWrite(data);
}

void SafetyCatProtocol::onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    confirmZoneWrite(data);
}
