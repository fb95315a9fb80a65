/*
 * Takes the scanner's replies apart by fixed character positions and hands accepted data on
 * through signals of the base class. Setting replies enter at checkSettingRead or
 * checkSettingWrite, which turn the two-character sub-code into a number and pass the reply to the
 * check for that setting. Zone reads and area writes enter through one method per region type;
 * each supplies its layout and its signal to a shared checker, which tests length and status
 * before it cuts out fields. The lengths and offsets below are therefore the contract with the
 * scanner: head, status, leading block and points have to add up exactly. No reply data is kept
 * here between calls.
 */
#include "safetycatprotocolcommand.h"

#include "safetyprotocolformat.h"

namespace {

// Sub-codes of the setting parameters.
enum SettingCode : int {
    // The comments take the six codes 0x08 to 0x0D, and the encoder settings the 17 codes 0x19 to
    // 0x29. The dispatchers subtract the first code of a range to get an index, so both ranges
    // must stay contiguous.
    SensingCode = 0x00,
    AreaCountCode = 0x01,
    UdpCode = 0x02,
    SlaveAddressCode = 0x03,
    InterlockCode = 0x04,
    MutingCode = 0x06,
    ProjectInfoCode = 0x07,
    FirstCommentCode = 0x08,
    LastCommentCode = 0x0D,
    AreaSequenceCode = 0x10,
    ConfigurationIdCode = 0x18,
    EncoderBasicCode = 0x19,
    LastEncoderSpeedCode = 0x29,
};

// Data lengths of the setting parameters, without sub-code and status.
constexpr int sensingLength = 22;
constexpr int areaCountLength = 1056;
constexpr int udpLength = 45;
constexpr int slaveAddressLength = 4;
constexpr int interlockLength = 64;
constexpr int mutingLength = 128;
constexpr int projectInfoLength = 384;
// 4096 characters shared by 32 areas leave 128 characters for each area's comment.
constexpr int commentLength = 4096;
constexpr int areaSequenceLength = 3522;
constexpr int encoderBasicLength = 528;
constexpr int encoderSpeedLength = 2816;
// Sub-code and status ahead of a setting read's data.
constexpr int readHeadLength = 4;
// Each comment block holds the comments of 32 areas.
constexpr int commentsPerBlock = 32;

// The point data of a zone: four characters per scan step (1081 steps).
constexpr int pointLength = 1081 * 4;
// Zone writes: "0", area number, "0", then the area's leading block.
constexpr int zoneWriteHeadLength = 12;
// The "0", the two-character area number and the second "0" take positions 0 to 3. The remaining 8
// characters of the 12-character head are the leading block.
constexpr int zoneAreaDataStart = 4;
// Reference zone writes: the part, and for the centre its leading block.
constexpr int referenceCentreHeadLength = 8;
// The centre's head is 2 characters of part and 6 of leading block. The other parts have no
// leading block, so their points follow the part directly.
constexpr int referenceHeadLength = 2;
constexpr int referenceAreaDataStart = 2;
// Zone reads: echo, status, leading block, points.
constexpr int zoneReadPointStart = 14;
// 2 characters of part, 2 of status and 6 of leading block make 10; without the leading block the
// points start at 4.
constexpr int referenceCentrePointStart = 10;
constexpr int referencePointStart = 4;

// These numbers go out in ZoneDataArgs::regionType, so receivers of the zone signals depend on
// them. The warning value also selects the position of the area count in checkZoneData.
constexpr int referenceRegionType = 2;
constexpr int protectionRegionType = 3;
constexpr int warningRegionType = 4;
constexpr int mutingRegionType = 19;
constexpr int referencePartCount = 3;

} // namespace

SafetyCatProtocolCommand::SafetyCatProtocolCommand(QObject *parent)
    : SafetyProtocolCommand_t05_Ver2_4_X(parent)
{}

namespace {

using Check = bool (SafetyCatProtocolCommand::*)(const ReceivedEventArgs &);

// The read and write checks of the settings that have one sub-code each.
struct SettingChecks
{
    // The key of the lookup. Each code may appear once, since the search stops at the first match.
    int code;
    Check read;
    Check write;
};

// Finds the pair of checks for a sub-code, or returns null when the table has none, which includes
// the -1 of an unreadable sub-code. Comment and encoder settings are left out because their read
// checks need a further argument; the dispatchers test those ranges after a null result. The table
// is static, so the returned pointer stays valid.
const SettingChecks *settingChecks(int code)
{
    // The checks are virtual, and a call through a pointer to a virtual member still reaches the
    // override of a derived class.
    static const SettingChecks table[] = {
        {SensingCode, &SafetyCatProtocolCommand::checkSensingRead,
         &SafetyCatProtocolCommand::checkSensingWrite},
        {AreaCountCode, &SafetyCatProtocolCommand::checkAreaCountRead,
         &SafetyCatProtocolCommand::checkAreaCountWrite},
        {UdpCode, &SafetyCatProtocolCommand::checkUdpRead,
         &SafetyCatProtocolCommand::checkUdpWrite},
        {SlaveAddressCode, &SafetyCatProtocolCommand::checkSlaveAddressRead,
         &SafetyCatProtocolCommand::checkSlaveAddressWrite},
        {InterlockCode, &SafetyCatProtocolCommand::checkInterlockRead,
         &SafetyCatProtocolCommand::checkInterlockWrite},
        {MutingCode, &SafetyCatProtocolCommand::checkMutingRead,
         &SafetyCatProtocolCommand::checkMutingWrite},
        {ProjectInfoCode, &SafetyCatProtocolCommand::checkProjectInfoRead,
         &SafetyCatProtocolCommand::checkProjectInfoWrite},
        {AreaSequenceCode, &SafetyCatProtocolCommand::checkAreaSequenceRead,
         &SafetyCatProtocolCommand::checkAreaSequenceWrite},
        {ConfigurationIdCode, &SafetyCatProtocolCommand::checkConfigurationIdRead,
         &SafetyCatProtocolCommand::checkConfigurationIdWrite},
    };
    for (const SettingChecks &checks : table) {
        if (checks.code == code)
            return &checks;
    }
    return nullptr;
}

} // namespace

int SafetyCatProtocolCommand::subCodeNumber(const QByteArray &subCode)
{
    // The number is turned back into text and compared, so input that hexField reads loosely is
    // still refused. "0A" gives 10 and prints as "0A" again, while "0a" does not match its
    // upper-case form. A reply shorter than two characters fails on its size.
    const int number = SafetyProtocolFormat::hexField(subCode);
    if (subCode.size() != 2 || SafetyProtocolFormat::toHexText(number, 2) != subCode)
        return -1;
    return number;
}

bool SafetyCatProtocolCommand::checkSettingRead(const ReceivedEventArgs &reply)
{
    // In a read reply the status stands right behind the sub-code, ahead of the data. It can be
    // judged before the setting is known, and a reply with a refused status reaches none of the
    // checks below.
    const QByteArray status = leadingStatus(reply);
    if (!checkReplyStatus(reply, status, true))
        return false;

    const int code = subCodeNumber(reply.data.left(2));
    if (const SettingChecks *checks = settingChecks(code))
        return (this->*checks->read)(reply);
    // Turns the block into its first area: code 0x08 gives 0, 0x0A gives (10 - 8) * 32 = 64, and
    // 0x0D gives 160.
    if (code >= FirstCommentCode && code <= LastCommentCode)
        return checkCommentRead(reply, (code - FirstCommentCode) * commentsPerBlock);
    // Code 0x19 becomes index 0, the basic parameters; 0x1A to 0x29 become 1 to 16, the speed
    // parameters.
    if (code >= EncoderBasicCode && code <= LastEncoderSpeedCode)
        return checkEncoderRead(reply, code - EncoderBasicCode);
    // The status was accepted but no check knows the code, so the reply is reported and counts as
    // failed.
    reportUnknownSubHeader(reply, status);
    return false;
}

bool SafetyCatProtocolCommand::checkSettingWrite(const ReceivedEventArgs &reply)
{
    // Unlike checkSettingRead, this does not judge the status before dispatching: in a write reply
    // it comes after the echoed data, whose length depends on the setting.
    const int code = subCodeNumber(reply.data.left(2));
    if (const SettingChecks *checks = settingChecks(code))
        return (this->*checks->write)(reply);
    // No first area is passed on here, because the write check treats all comment blocks alike.
    if (code >= FirstCommentCode && code <= LastCommentCode)
        return checkCommentWrite(reply);
    if (code >= EncoderBasicCode && code <= LastEncoderSpeedCode)
        return checkEncoderWrite(reply, code - EncoderBasicCode);
    reportUnknownSubHeader(reply, trailingStatus(reply));
    return false;
}

// Setting reads: the status was checked by checkSettingRead.

bool SafetyCatProtocolCommand::checkSensingRead(const ReceivedEventArgs &reply)
{
    // The expected length covers the whole reply, here 4 + 22 = 26 characters. The signal is
    // emitted from the callback, so checkReadLength decides whether it goes out. The other setting
    // reads work the same way.
    return checkReadLength(reply, readHeadLength + sensingLength, [this](const QByteArray &data) {
        emit geneSettingReadCommandDone(data);
    });
}

bool SafetyCatProtocolCommand::checkAreaCountRead(const ReceivedEventArgs &reply)
{
    return checkReadLength(reply, readHeadLength + areaCountLength,
                           [this](const QByteArray &data) { emit areaCountReadCommandDone(data); });
}

bool SafetyCatProtocolCommand::checkUdpRead(const ReceivedEventArgs &reply)
{
    return checkReadLength(reply, readHeadLength + udpLength,
                           [this](const QByteArray &data) { emit udpReadCommandDone(data); });
}

bool SafetyCatProtocolCommand::checkSlaveAddressRead(const ReceivedEventArgs &reply)
{
    return checkReadLength(reply, readHeadLength + slaveAddressLength,
                           [this](const QByteArray &data) { emit slaveAddressCommandDone(data); });
}

bool SafetyCatProtocolCommand::checkInterlockRead(const ReceivedEventArgs &reply)
{
    return checkReadLength(reply, readHeadLength + interlockLength,
                           [this](const QByteArray &data) { emit interlockReadCommandDone(data); });
}

bool SafetyCatProtocolCommand::checkMutingRead(const ReceivedEventArgs &reply)
{
    return checkReadLength(reply, readHeadLength + mutingLength,
                           [this](const QByteArray &data) { emit mutingReadCommandDone(data); });
}

bool SafetyCatProtocolCommand::checkProjectInfoRead(const ReceivedEventArgs &reply)
{
    return checkReadLength(
        reply, readHeadLength + projectInfoLength,
        [this](const QByteArray &data) { emit projInfoReadCommandDone(data, 0); });
}

bool SafetyCatProtocolCommand::checkCommentRead(const ReceivedEventArgs &reply,
                                                FromAreaType firstArea)
{
    // firstArea is captured by value and travels with the signal, since the data itself is passed
    // on without its sub-code and receivers need it to place the 32 comments.
    return checkReadLength(reply, readHeadLength + commentLength,
                           [this, firstArea](const QByteArray &data) {
                               emit commentReadCommandDone(data, firstArea);
                           });
}

bool SafetyCatProtocolCommand::checkAreaSequenceRead(const ReceivedEventArgs &reply)
{
    return checkReadLength(reply, readHeadLength + areaSequenceLength,
                           [this](const QByteArray &data) { emit areaSeqReadCommandDone(data); });
}

bool SafetyCatProtocolCommand::checkEncoderRead(const ReceivedEventArgs &reply,
                                                EncoderParameterType index)
{
    // Index 0 has its own layout and all speed indexes share another, so the whole reply is 532 or
    // 2820 characters long.
    const int length = index == 0 ? encoderBasicLength : encoderSpeedLength;
    return checkReadLength(reply, readHeadLength + length, [this, index](const QByteArray &data) {
        emit encoderReadCommandDone(data, index);
    });
}

// Setting writes: the scanner echoes sub-code and data, then its status.

bool SafetyCatProtocolCommand::checkSensingWrite(const ReceivedEventArgs &reply)
{
    // The length given here counts the data alone, without the head that the read checks add. The
    // setting write checks defined below all report through this same signal.
    return checkSettingEcho(reply, sensingLength, &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkAreaCountWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, areaCountLength,
                            &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkUdpWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, udpLength, &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkSlaveAddressWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, slaveAddressLength,
                            &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkInterlockWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, interlockLength,
                            &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkMutingWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, mutingLength, &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkProjectInfoWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, projectInfoLength,
                            &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkCommentWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, commentLength, &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkAreaSequenceWrite(const ReceivedEventArgs &reply)
{
    return checkSettingEcho(reply, areaSequenceLength,
                            &SafetyProtocolCommand::settingWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkEncoderWrite(const ReceivedEventArgs &reply,
                                                 EncoderParameterType index)
{
    // Must choose the length by the same rule as checkEncoderRead, as both directions carry the
    // same data block.
    return checkSettingEcho(reply, index == 0 ? encoderBasicLength : encoderSpeedLength,
                            &SafetyProtocolCommand::settingWriteCommandDone);
}

// Measurement replies.

bool SafetyCatProtocolCommand::checkSensorDataRead(const ReceivedEventArgs &reply)
{
    QByteArray measurement;
    // The measurement is filled in by the helper and emitted only after the helper has accepted
    // the reply.
    if (!checkLeadingStatusRead(reply, 4387, measurement))
        return false;
    emit sensorDataReadCommandDone(measurement);
    return true;
}

// Area writes.

bool SafetyCatProtocolCommand::checkAreaWriteEcho(const ReceivedEventArgs &reply, SendData &out,
                                                  int headLength, int dataLength, int areaDataStart)
{
    // The sum covers head, points and 2 characters of status: 12 + 4324 + 2 = 4338 for a zone,
    // 4334 for the reference centre and 4328 for the other reference parts. Checking it first
    // keeps the cuts below inside the reply.
    if (!checkLength(reply, headLength + dataLength + 2))
        return false;
    const QByteArray status = trailingStatus(reply);
    const QByteArray echo = reply.data.left(reply.data.size() - 2);
    if (!checkReplyStatus(reply, status, true))
        return false;
    // The fields overlap on purpose of layout: subHeader holds the whole head and data the points,
    // while areaData may begin inside the head. For a zone it starts at 4 and holds the
    // 8-character leading block plus the points, 4332 characters; for an outer reference part it
    // equals data.
    out.subHeader = echo.left(headLength);
    out.option = QByteArray();
    out.data = echo.mid(headLength);
    out.areaData = echo.mid(areaDataStart);
    return true;
}

bool SafetyCatProtocolCommand::checkAreaWrite(const ReceivedEventArgs &reply, int headLength,
                                              int areaDataStart, WriteDoneSignal done)
{
    SendData echo;
    if (!checkAreaWriteEcho(reply, echo, headLength, pointLength, areaDataStart)) {
        // A wrong length and a refused status both end in this signal, so a failed area write is
        // announced in either case.
        emit areaWriteCommanderrorDetected();
        return false;
    }
    (this->*done)(echo);
    return true;
}

bool SafetyCatProtocolCommand::checkProtectionAreaWrite(const ReceivedEventArgs &reply)
{
    // The protection, warning and muting writes share one layout and differ only in the signal
    // that carries the echo.
    return checkAreaWrite(reply, zoneWriteHeadLength, zoneAreaDataStart,
                          &SafetyProtocolCommand::protAreaWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkWarningAreaWrite(const ReceivedEventArgs &reply)
{
    return checkAreaWrite(reply, zoneWriteHeadLength, zoneAreaDataStart,
                          &SafetyProtocolCommand::warnAreaWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkMutingAreaWrite(const ReceivedEventArgs &reply)
{
    return checkAreaWrite(reply, zoneWriteHeadLength, zoneAreaDataStart,
                          &SafetyProtocolCommand::mutAreaWriteCommandDone);
}

bool SafetyCatProtocolCommand::checkReferenceAreaWrite(const ReceivedEventArgs &reply)
{
    // Part "00" is the centre, whose head is 6 characters longer. The area data starts at 2 for
    // every part, so for the centre it includes that leading block.
    const int headLength
        = reply.data.startsWith("00") ? referenceCentreHeadLength : referenceHeadLength;
    return checkAreaWrite(reply, headLength, referenceAreaDataStart,
                          &SafetyProtocolCommand::refAreaWriteCommandDone);
}

// Zone reads.

bool SafetyCatProtocolCommand::checkZoneData(const ReceivedEventArgs &reply, ZoneDataArgs &out)
{
    // The order matters: the length is tested first, so the status at positions 4 and 5, behind
    // the four-character echo, is known to exist when it is read.
    if (!checkLength(reply, zoneReadPointStart + pointLength)
        || !checkReplyStatus(reply, reply.data.mid(4, 2), true))
        return false;
    // The echo holds the area number in its second and third characters, in hexadecimal: "01F0"
    // gives 31.
    out.areaNumber = SafetyProtocolFormat::hexField(reply.data.mid(1, 2));
    // The leading block starts at 6. A warning zone has its area count in the second pair of
    // characters, the other zones in the first.
    const int countAt = out.regionType == warningRegionType ? 8 : 6;
    out.areaCount = SafetyProtocolFormat::hexField(reply.data.mid(countAt, 2));
    out.header = reply.data.mid(6, 8);
    out.points = reply.data.mid(zoneReadPointStart);
    // The body is leading block and points together, 4332 characters, for receivers that want the
    // data undivided; header and points are its two pieces.
    out.body = reply.data.mid(6);
    return true;
}

bool SafetyCatProtocolCommand::checkZoneRead(const ReceivedEventArgs &reply, int regionType,
                                             void (SafetyProtocolCommand::*done)(ZoneDataArgs))
{
    ZoneDataArgs zone;
    // Has to be set before checkZoneData runs, which reads it to locate the area count.
    zone.regionType = regionType;
    if (!checkZoneData(reply, zone))
        return false;
    // A member-signal pointer is called directly; emitting it is the call.
    (this->*done)(zone);
    return true;
}

bool SafetyCatProtocolCommand::checkProtectionZoneRead(const ReceivedEventArgs &reply)
{
    return checkZoneRead(reply, protectionRegionType,
                         &SafetyProtocolCommand::protectionZoneReadDone);
}

bool SafetyCatProtocolCommand::checkWarningZoneRead(const ReceivedEventArgs &reply)
{
    return checkZoneRead(reply, warningRegionType, &SafetyProtocolCommand::warningZoneReadDone);
}

bool SafetyCatProtocolCommand::checkMutingZoneRead(const ReceivedEventArgs &reply)
{
    return checkZoneRead(reply, mutingRegionType, &SafetyProtocolCommand::mutingZoneReadDone);
}

bool SafetyCatProtocolCommand::checkReferenceZoneData(const ReceivedEventArgs &reply,
                                                      ZoneDataArgs &out)
{
    // The part is read ahead of the length check because the expected length depends on it: 10 +
    // 4324 = 4334 characters for the centre, 4 + 4324 = 4328 for the others.
    const int part = SafetyProtocolFormat::hexField(reply.data.left(2));
    const int pointStart = part == 0 ? referenceCentrePointStart : referencePointStart;
    if (!checkLength(reply, pointStart + pointLength)
        || !checkReplyStatus(reply, leadingStatus(reply), true))
        return false;
    // For the reference zone the area number carries the part, so receivers can tell the replies
    // apart.
    out.areaNumber = part;
    out.header = reply.data.mid(4, 6);
    out.points = reply.data.mid(pointStart);
    out.body = reply.data.mid(4);
    return true;
}

bool SafetyCatProtocolCommand::checkReferenceZoneRead(const ReceivedEventArgs &reply)
{
    ZoneDataArgs zone;
    // checkReferenceZoneData fills in neither the region type nor the count, so both are set here.
    // The count is the fixed number of parts and is not taken from the reply.
    zone.regionType = referenceRegionType;
    zone.areaCount = referencePartCount;
    if (!checkReferenceZoneData(reply, zone))
        return false;
    emit referenceZoneReadDone(zone);
    return true;
}
