/*
 * Feeds hand-built replies to SafetyCatProtocolCommand::checkReply and compares its verdict, the
 * signals it emits, their order and their arguments with fixed expectations. The large table
 * behind checkReply covers which reply gives which signals; the smaller tests after it look into
 * the values those signals carry. SignalLog supplies the order and arguments where the signal
 * differs from row to row, and a plain QSignalSpy does so where it is known beforehand. Each test
 * function builds its own checker, so no row depends on an earlier one. The last tests call static
 * functions that build requests, give status texts and count scan steps, and need no checker.
 */
#include "safetycatprotocolcommand.h"
#include "safetyprotocolformat.h"
#include "testprogram.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <memory>

namespace {

// Characters whose positions can be told apart: "0123456789ABCDEF..." cut
// to count characters.
QByteArray filler(int count)
{
    static const char digits[] = "0123456789ABCDEF";
    // The bytes start out unset, so the loop has to write every one of them. A count of 0 gives an
    // empty array. The pattern starts again every 16 characters, so equally long cuts match when
    // their starts differ by a multiple of 16.
    QByteArray text(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        text[i] = digits[i % 16];
    return text;
}

// Records the order in which the checker's signals are emitted and keeps a
// spy per signal for their arguments.
class SignalLog : public QObject
{
    Q_OBJECT

public:
    // The source must outlive its use here; the tests declare the checker before the log, so the
    // log is destroyed first. Create the log before calling checkReply, as earlier signals are not
    // recorded.
    explicit SignalLog(SafetyProtocolCommand *source)
    {
        // metaObject() is virtual, so signals of the concrete class are found as well as those of
        // SafetyProtocolCommand.
        const QMetaObject *meta = source->metaObject();
        // The slot is looked up by its text signature, so renaming record() or giving it
        // parameters means changing this string too. Having no parameters, it can be connected to
        // a signal with any argument list.
        const QMetaMethod record
            = staticMetaObject.method(staticMetaObject.indexOfSlot("record()"));
        // Starting after QObject's own methods leaves out destroyed() and objectNameChanged(),
        // which say nothing about a reply. Everything declared in the classes below QObject is
        // covered, so a signal added there is recorded without a change here.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            connect(source, method, this, record);
            // The key is the bare name without parameter types. Signals that share a name would
            // share one entry, and the spy made last would replace the earlier one.
            spies[method.name()] = std::make_unique<QSignalSpy>(source, method);
        }
    }

    // Names in the order of emission, one entry per emission, so a signal sent twice appears
    // twice.
    QStringList names;
    // The spies are held by pointer because a QSignalSpy is a QObject and cannot be copied.
    std::map<QByteArray, std::unique_ptr<QSignalSpy>> spies;

    // Gives the arguments of the latest emission, or an empty list if the signal was never
    // emitted. Callers that index into the result should first have checked that the signal came.
    QList<QVariant> last(const char *signal) const
    {
        // at() throws std::out_of_range for a name the source does not declare, so a misspelt
        // signal name ends the test instead of passing as "not emitted".
        const QSignalSpy &spy = *spies.at(signal);
        return spy.isEmpty() ? QList<QVariant>() : spy.last();
    }

private slots:
    void record()
    {
        // sender() and senderSignalIndex() are valid just while a slot runs through a direct
        // connection. That holds here because log and checker live in the same thread; calling
        // record() by hand would dereference a null sender.
        names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }
};

// Marks rows whose fault arguments are not examined. It must stay different from each
// CommandErrorType value the table uses, or those rows would skip their checks.
constexpr int noFault = -2;

struct Reply
{
    QByteArray header;
    QByteArray data;
};

// Setting parameters by sub-code: data length without sub-code and status,
// and the signal of a good read.
struct Setting
{
    const char *subCode;
    // A read reply is sub-code, status, data and a write echo is sub-code, data, status, so both
    // are four characters longer than this: sub-code "00" with 22 characters makes replies of 26.
    int dataLength;
    const char *readSignal;
};

// Drives both the SR and the SW rows. The gaps matter too: "05", "0E", "0F", "11" and "17" are
// expected to be unknown further down, so a sub-code added here must be taken out of that list.
const Setting settings[] = {
    {"00", 22, "geneSettingReadCommandDone"}, {"01", 1056, "areaCountReadCommandDone"},
    {"02", 45, "udpReadCommandDone"},         {"03", 4, "slaveAddressCommandDone"},
    {"04", 64, "interlockReadCommandDone"},   {"06", 128, "mutingReadCommandDone"},
    {"07", 384, "projInfoReadCommandDone"},   {"08", 4096, "commentReadCommandDone"},
    {"09", 4096, "commentReadCommandDone"},   {"0A", 4096, "commentReadCommandDone"},
    {"0B", 4096, "commentReadCommandDone"},   {"0C", 4096, "commentReadCommandDone"},
    {"0D", 4096, "commentReadCommandDone"},   {"10", 3522, "areaSeqReadCommandDone"},
    {"18", 16, "configIdReadCommandDone"},    {"19", 528, "encoderReadCommandDone"},
};

// The sixteen sub-codes 1A to 29, kept apart from the table because they share one length, 2816,
// and because readPayloadsAndTypes_data numbers them in this order.
QList<QByteArray> encoderSpeedCodes()
{
    QList<QByteArray> codes;
    for (int code = 0x1A; code <= 0x29; ++code)
        codes << SafetyProtocolFormat::toHexText(code, 2);
    return codes;
}

// Characters of point data in the area rows, for writes, reads and reference zones alike. The
// checks on exact reply length rest on it.
const int pointLength = 4324;

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot with the suffix _data is not
// a test itself: it fills the table for the slot of the same name, which then runs once per row.
class TestReplyChecker : public QObject
{
    Q_OBJECT

private slots:
    void checkReply_data();
    void checkReply();

    void settingModeReportsFlashState_data();
    void settingModeReportsFlashState();
    void flashEndCarriesTheEchoedStatus_data();
    void flashEndCarriesTheEchoedStatus();
    void versionReplyIsSplitAtCommas();
    void readPayloadsAndTypes_data();
    void readPayloadsAndTypes();
    void settingWriteEcho();
    void responseTimeWriteEcho();
    void areaWriteEcho_data();
    void areaWriteEcho();
    void zoneRead_data();
    void zoneRead();
    void referenceZoneRead_data();
    void referenceZoneRead();
    void errorLogPayloads();

    void requestBuilders_data();
    void requestBuilders();
    void statusText();
    void scanStepCount();
};

// Each row is a header, the data after it, the expected return value and the exact list of
// signals. The last two columns describe the arguments of errorDetected and keep their defaults
// where that signal is not expected.
void TestReplyChecker::checkReply_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("good");
    QTest::addColumn<QStringList>("signalNames");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QByteArray>("faultStatus");

    // The two basic failure patterns. A bad status emits error and then errorDetected, while a
    // wrong length, an unknown sub-code or an unknown header emits errorDetected alone. Rows
    // append command-specific signals, which must come after these.
    const QStringList statusFault{"error", "errorDetected"};
    const QStringList lengthFault{"errorDetected"};
    const int statusError = SafetyProtocolCommand::StatusError;
    const int lengthError = SafetyProtocolCommand::CommandLengthError;
    const int unknownSub = SafetyProtocolCommand::UnknownSubHeader;
    const int unknownCommand = SafetyProtocolCommand::UnknownCommand;

    auto row = [](const QByteArray &name, const QByteArray &header, const QByteArray &data,
                  bool good, const QStringList &names, int fault = noFault,
                  const QByteArray &status = QByteArray()) {
        // newRow copies the name, so names put together in temporaries are fine. The values must
        // be streamed in the order of the addColumn calls and with the same types.
        QTest::newRow(name.constData()) << header << data << good << names << fault << status;
    };

    // Replies of four characters: echo, status.
    const struct
    {
        const char *header;
        const char *done;
    } shortReplies[] = {
        {"NM", "normalModeCommandDone"},        {"DS", "defaultSensorCommandDone"},
        {"FS", "flashStartCommandDone"},        {"EC", "errorClearCommandDone"},
        {"DC", "detectionLogClearCommandDone"}, {"CC", "crcCalculationCommandDone"},
    };
    for (const auto &reply : shortReplies) {
        const QByteArray h(reply.header);
        // Statuses 00, 66 and 67 all count as good here, with the same signal; an unfinished flash
        // does not make the command fail.
        row(h + " good", h, "0000", true, {reply.done});
        row(h + " flash incomplete passes", h, "0066", true, {reply.done});
        row(h + " flash update incomplete passes", h, "0067", true, {reply.done});
        // A refused restore of the default settings is told as such.
        const QStringList refusal
            = h == "DS" ? QStringList{"defaultSensorCommandRefused"} : QStringList();
        row(h + " refused", h, "0060", false, statusFault + refusal, statusError, "60");
        row(h + " unlisted status", h, "0099", false, statusFault, statusError, "99");
        // One character too few or too many is a length fault, and no status is reported with it:
        // the expected fault status stays empty.
        row(h + " three characters", h, "000", false, lengthFault, lengthError);
        row(h + " five characters", h, "00000", false, lengthFault, lengthError);
    }

    // Twelve characters: "00", the eight password characters, then the status at the end.
    row("UW good", "UW", "00ABCDEFGH00", true, {"passwordChangeCommandDone"});
    // A refused new password is told as such, and still sent again as after
    // any bad reply; another status or a cut reply tells nothing of it.
    row("UW refused", "UW", "00ABCDEFGH60", false,
        statusFault + QStringList{"passwordChangeCommandRefused"}, statusError, "60");
    row("UW unlisted status", "UW", "00ABCDEFGH99", false, statusFault, statusError, "99");
    row("UW short", "UW", "00ABCDEFG00", false, lengthFault, lengthError);
    // The length is judged before the status. These eleven characters end in "60", yet neither
    // error nor passwordChangeCommandRefused may follow.
    row("UW short, refused", "UW", "00ABCDEFG60", false, lengthFault, lengthError);

    // The setting-mode reply is judged leniently, and a refusal is an answer.
    row("SM good", "SM", "ABCDEFGH00", true, {"settingModeCommandDone"});
    row("SM unlisted status", "SM", "ABCDEFGH99", true, {"settingModeCommandDone"});
    // The one refusal that returns true: error is followed by settingModeCommandFailed, and
    // errorDetected must not come. No fault status is given, so checkReply() just asks for a text
    // that is not empty.
    row("SM refused", "SM", "ABCDEFGH60", true, {"error", "settingModeCommandFailed"});
    row("SM short", "SM", "ABCDEFG00", false, lengthFault, lengthError);

    row("FE confirm", "FE", "0100", true, {"flashEndCommandDone"});
    // An unknown echo value is reported through errorDetected, but the reply still returns true
    // and flashEndCommandDone is not emitted. This is the row where a fault and a good verdict go
    // together.
    row("FE unknown value is still good", "FE", "0300", true, {"errorDetected"}, unknownSub, "00");
    row("FE not hexadecimal reads as end", "FE", "ZZ00", true, {"flashEndCommandDone"});
    row("FE refused", "FE", "0160", false, statusFault, statusError, "60");
    row("FE long", "FE", "010000", false, lengthFault, lengthError);

    row("ER 01", "ER", "0100" + filler(512), true, {"error01ReadCommandDone"});
    row("ER 02", "ER", "0200" + filler(1024), true, {"error02ReadCommandDone"});
    // The sub-code picks the length: 01 calls for 512 characters and 02 for 1024, so a length that
    // suits the other sub-code is a fault.
    row("ER 01 of the 02 length", "ER", "0100" + filler(1024), false, lengthFault, lengthError);
    row("ER unknown sub-code", "ER", "0300" + filler(512), false, lengthFault, unknownSub, "00");
    // Both the sub-code 03 and the status 60 are bad. The status wins, so error comes and the
    // fault is a status error, not an unknown sub-code.
    row("ER status before sub-code", "ER", "0360" + filler(512), false, statusFault, statusError,
        "60");

    row("DL good", "DL", "0000" + filler(2280), true, {"detectionLogReadCommandDone"});
    row("DL unknown sub-code", "DL", "0100" + filler(2280), false, lengthFault, unknownSub, "00");
    row("DL short", "DL", "0000" + filler(2279), false, lengthFault, lengthError);
    row("DL refused", "DL", "0060" + filler(2280), false, statusFault, statusError, "60");

    row("AR good", "AR", "0000" + filler(4383), true, {"sensorDataReadCommandDone"});
    row("AR flash incomplete", "AR", "0066" + filler(4383), true, {"sensorDataReadCommandDone"});
    row("AR unknown sub-code", "AR", "0100" + filler(4383), false, lengthFault, unknownSub, "00");
    row("AR short", "AR", "0000" + filler(4382), false, lengthFault, lengthError);
    row("AR refused", "AR", "0060" + filler(4383), false, statusFault, statusError, "60");

    // Version replies may vary in length: 4 + 107 = 111 up to 4 + 115 = 119 characters pass, while
    // 110 and 120 are length faults.
    row("VR 111", "VR", "1000" + filler(107), true, {"versionReadCommandDone"});
    row("VR 119", "VR", "1000" + filler(115), true, {"versionReadCommandDone"});
    // 66 and 67 both give flashUpdateIncompleted, and it has to come before
    // versionReadCommandDone.
    row("VR flash update incomplete", "VR", "1067" + filler(107), true,
        {"flashUpdateIncompleted", "versionReadCommandDone"});
    row("VR flash incomplete", "VR", "1066" + filler(107), true,
        {"flashUpdateIncompleted", "versionReadCommandDone"});
    row("VR refused", "VR", "1060" + filler(107), false, statusFault, statusError, "60");
    row("VR 90 in range is a status fault", "VR", "1090" + filler(107), false, statusFault,
        statusError, "90");
    // Status 90 means something else outside the range of 111 to 119 characters: the reply then
    // counts as good and emits versionTypeInvalid alone. At 120 characters a status of 00 is a
    // length fault instead, and three characters are too few to hold a status.
    row("VR 120 with 90", "VR", "1090" + filler(116), true, {"versionTypeInvalid"});
    row("VR 4 with 90", "VR", "1090", true, {"versionTypeInvalid"});
    row("VR 120", "VR", "1000" + filler(116), false, lengthFault, lengthError);
    row("VR 110", "VR", "1000" + filler(106), false, lengthFault, lengthError);
    row("VR 3", "VR", "109", false, lengthFault, lengthError);

    row("OR good", "OR", "0000" + filler(1024), true, {"respTimeReadCommandDone"});
    row("OR short", "OR", "0000" + filler(1023), false, lengthFault, lengthError);
    row("OR refused", "OR", "0060" + filler(1024), false, statusFault, statusError, "60");

    const QStringList settingWriteFault{"settingWriteCommanderrorDetected"};
    row("OW good", "OW", "00" + filler(1024) + "00", true, {"respTimeWriteCommandDone"});
    row("OW refused", "OW", "00" + filler(1024) + "60", false, statusFault + settingWriteFault,
        statusError, "60");
    // Failed writes add settingWriteCommanderrorDetected after the general signals, for wrong
    // lengths as well as for bad statuses. Failed reads do not.
    row("OW short", "OW", "00" + filler(1023) + "00", false, lengthFault + settingWriteFault,
        lengthError);

    // Setting reads and writes, every sub-code.
    for (const Setting &setting : settings) {
        const QByteArray code(setting.subCode);
        const QByteArray read = code + "00" + filler(setting.dataLength);
        row("SR " + code, "SR", read, true, {setting.readSignal});
        row("SR " + code + " long", "SR", read + "0", false, lengthFault, lengthError);
        row("SR " + code + " refused", "SR", code + "60" + filler(setting.dataLength), false,
            statusFault, statusError, "60");

        // The status of a write echo stands at the end, behind the data. Taking the SR order here
        // would shift the data by two characters.
        const QByteArray write = code + filler(setting.dataLength) + "00";
        row("SW " + code, "SW", write, true, {"settingWriteCommandDone"});
        row("SW " + code + " short", "SW", code + filler(setting.dataLength - 1) + "00", false,
            lengthFault + settingWriteFault, lengthError);
        row("SW " + code + " refused", "SW", code + filler(setting.dataLength) + "60", false,
            statusFault + settingWriteFault, statusError, "60");
    }
    for (const QByteArray &code : encoderSpeedCodes()) {
        row("SR " + code, "SR", code + "00" + filler(2816), true, {"encoderReadCommandDone"});
        // The length belongs to the sub-code even where the signal is shared: 528 characters suit
        // "19" but not "1A" to "29", although all of them emit encoderReadCommandDone.
        row("SR " + code + " of the basic length", "SR", code + "00" + filler(528), false,
            lengthFault, lengthError);
        row("SW " + code, "SW", code + filler(2816) + "00", true, {"settingWriteCommandDone"});
    }
    // Gaps in the table, a code past its end, and texts that are no sub-code. "0a" is among them
    // because the comparison is case-sensitive, so it does not match "0A".
    for (const char *code : {"05", "0E", "0F", "11", "17", "2A", "FF", "0a", "zz"}) {
        const QByteArray c(code);
        row("SR unknown " + c, "SR", c + "00" + filler(22), false, lengthFault, unknownSub, "00");
        // For an unknown sub-code, SW passes on the closing two characters as the status. "42" is
        // no good status, yet the fault is the unknown sub-code and error is not emitted.
        // Settings-specific error signals are not expected either.
        row("SW unknown " + c, "SW", c + filler(22) + "42", false, lengthFault, unknownSub, "42");
    }
    row("SR status before sub-code", "SR", "0560" + filler(22), false, statusFault, statusError,
        "60");

    // Area writes and zone reads.
    const QStringList areaWriteFault{"areaWriteCommanderrorDetected"};
    // A four-character area number, eight more characters and the points: 4 + 8 + 4324 = 4336, and
    // 4338 with the status each row appends.
    const QByteArray zoneWrite = "0010" + filler(8) + filler(pointLength);
    const struct
    {
        const char *write;
        const char *writeDone;
        const char *read;
        const char *readDone;
    } zones[] = {
        {"PW", "protAreaWriteCommandDone", "PR", "protectionZoneReadDone"},
        {"WW", "warnAreaWriteCommandDone", "WR", "warningZoneReadDone"},
        {"MW", "mutAreaWriteCommandDone", "MR", "mutingZoneReadDone"},
    };
    for (const auto &zone : zones) {
        const QByteArray w(zone.write);
        row(w + " good", w, zoneWrite + "00", true, {zone.writeDone});
        row(w + " refused", w, zoneWrite + "60", false, statusFault + areaWriteFault, statusError,
            "60");
        // Dropping the first character shortens the echo by one and leaves the status at the end
        // good, so the length alone is at fault.
        row(w + " short", w, zoneWrite.mid(1) + "00", false, lengthFault + areaWriteFault,
            lengthError);

        const QByteArray r(zone.read);
        // The status follows the area number, at positions 4 and 5, which is why the refused copy
        // below replaces two characters from 4. The QByteArray in the middle is needed because two
        // string literals cannot be added.
        const QByteArray read
            = "0030" + QByteArray("00") + "20" + "10" + "0000" + filler(pointLength);
        row(r + " good", r, read, true, {zone.readDone});
        QByteArray refused = read;
        refused.replace(4, 2, "60");
        row(r + " refused", r, refused, false, statusFault, statusError, "60");
        row(r + " long", r, read + "0", false, lengthFault, lengthError);
    }
    // Sub-code 00 carries six characters before the points, while 01 and 02 go straight to the
    // points. The rows that swap these lengths show that the sub-code decides which one is valid.
    row("RW centre", "RW", "00" + filler(6) + filler(pointLength) + "00", true,
        {"refAreaWriteCommandDone"});
    row("RW minimum", "RW", "01" + filler(pointLength) + "00", true, {"refAreaWriteCommandDone"});
    row("RW centre of the short length", "RW", "00" + filler(pointLength) + "00", false,
        lengthFault + areaWriteFault, lengthError);
    row("RW maximum of the centre length", "RW", "02" + filler(6) + filler(pointLength) + "00",
        false, lengthFault + areaWriteFault, lengthError);
    row("RW refused", "RW", "01" + filler(pointLength) + "60", false, statusFault + areaWriteFault,
        statusError, "60");

    // Same lengths as for RW, but with the status right after the sub-code instead of at the end.
    row("RR centre", "RR", "0000" + filler(6) + filler(pointLength), true,
        {"referenceZoneReadDone"});
    row("RR maximum", "RR", "0200" + filler(pointLength), true, {"referenceZoneReadDone"});
    row("RR centre of the short length", "RR", "0000" + filler(pointLength), false, lengthFault,
        lengthError);
    row("RR refused", "RR", "0160" + filler(pointLength), false, statusFault, statusError, "60");

    // Headers nobody answers to.
    for (const char *header : {"XX", "VX", "SX", "nm", ""})
        row("unknown header " + QByteArray(header), header, "0000", false, lengthFault,
            unknownCommand);
}

void TestReplyChecker::checkReply()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, data);
    QFETCH(bool, good);
    QFETCH(QStringList, signalNames);
    QFETCH(int, fault);
    QFETCH(QByteArray, faultStatus);

    SafetyCatProtocolCommand checker;
    SignalLog log(&checker);
    QCOMPARE(checker.checkReply(ReceivedEventArgs(header, data)), good);
    // The whole list is compared, so an extra, missing or misplaced signal fails the row. A failed
    // QCOMPARE leaves the function, which also keeps the code below from indexing the arguments of
    // a signal that never came.
    QCOMPARE(log.names, signalNames);

    if (fault != noFault) {
        const QList<QVariant> args = log.last("errorDetected");
        QCOMPARE(args.at(0).value<SafetyProtocolCommand::CommandErrorType>(),
                 SafetyProtocolCommand::CommandErrorType(fault));
        // The fault has to carry the reply exactly as it was received, status and sub-code
        // included.
        const auto reply = args.at(1).value<ReceivedEventArgs>();
        QCOMPARE(reply.header, header);
        QCOMPARE(reply.data, data);
        QCOMPARE(args.at(2).toByteArray(), faultStatus);
    }
    // Kept apart from the fault check because a refused setting mode emits error without
    // errorDetected.
    if (log.names.contains("error")) {
        const QList<QVariant> args = log.last("error");
        QCOMPARE(args.at(0).toString(), QStringLiteral("status error"));
        QVERIFY(!args.at(1).toString().isEmpty());
        if (!faultStatus.isEmpty())
            QCOMPARE(args.at(1).toString(), QString::fromLatin1(faultStatus));
    }
}

void TestReplyChecker::settingModeReportsFlashState_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("flashIncompleted");

    // All four statuses give a good reply, but just 66 sets the flag; 67 does not, although other
    // commands treat the two alike.
    QTest::newRow("00") << QByteArray("00") << false;
    QTest::newRow("66") << QByteArray("66") << true;
    QTest::newRow("67") << QByteArray("67") << false;
    QTest::newRow("99") << QByteArray("99") << false;
}

void TestReplyChecker::settingModeReportsFlashState()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, flashIncompleted);

    SafetyCatProtocolCommand checker;
    QSignalSpy done(&checker, &SafetyProtocolCommand::settingModeCommandDone);
    QVERIFY(checker.checkReply({"SM", "00000000" + status}));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).toBool(), flashIncompleted);
}

void TestReplyChecker::flashEndCarriesTheEchoedStatus_data()
{
    QTest::addColumn<QByteArray>("echo");
    QTest::addColumn<int>("status");

    QTest::newRow("end") << QByteArray("00") << int(SafetyProtocolCommand::EndWriting);
    QTest::newRow("confirm") << QByteArray("01") << int(SafetyProtocolCommand::ConfirmWriting);
    QTest::newRow("discard") << QByteArray("02") << int(SafetyProtocolCommand::DiscardWriting);
}

void TestReplyChecker::flashEndCarriesTheEchoedStatus()
{
    // The signal's argument must come from the echoed value and not from the status behind it,
    // which is 00 in all three rows.
    QFETCH(QByteArray, echo);
    QFETCH(int, status);

    SafetyCatProtocolCommand checker;
    QSignalSpy done(&checker, &SafetyProtocolCommand::flashEndCommandDone);
    QVERIFY(checker.checkReply({"FE", echo + "00"}));
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(0).value<SafetyProtocolCommand::ConfirmStatus>(),
             SafetyProtocolCommand::ConfirmStatus(status));
}

void TestReplyChecker::versionReplyIsSplitAtCommas()
{
    // The fields so far take 21 characters, so 111 - 4 - 21 = 86 fill characters bring the reply
    // to its shortest valid length. They form the last field, which is why the expectation cuts at
    // 21.
    QByteArray fields = "QXR-50EC,2.4.1,,0012,";
    fields += QByteArray(111 - 4 - fields.size(), 'x');
    SafetyCatProtocolCommand checker;
    QSignalSpy done(&checker, &SafetyProtocolCommand::versionReadCommandDone);
    QVERIFY(checker.checkReply({"VR", "1000" + fields}));
    QCOMPARE(done.count(), 1);
    // The empty text between two neighbouring commas must survive as a field of its own, or the
    // later fields would move up.
    QCOMPARE(done.first().at(0).value<QByteArrayList>(),
             (QByteArrayList{"QXR-50EC", "2.4.1", "", "0012", fields.mid(21)}));
}

void TestReplyChecker::readPayloadsAndTypes_data()
{
    QTest::addColumn<QByteArray>("subCode");
    QTest::addColumn<int>("dataLength");
    QTest::addColumn<QByteArray>("signal");
    // Expected second argument of the signal. -1 stands for a signal that carries the payload and
    // nothing else.
    QTest::addColumn<int>("type");

    QTest::newRow("project information")
        << QByteArray("07") << 384 << QByteArray("projInfoReadCommandDone") << 0;
    // Six sub-codes share one signal, and the number passed with it tells them apart: it rises by
    // 32 per sub-code, so "08" gives 0, "0A" gives 64 and "0D" gives 160.
    const int firstAreas[] = {0, 32, 64, 96, 128, 160};
    for (int i = 0; i < 6; ++i) {
        const QByteArray code = SafetyProtocolFormat::toHexText(0x08 + i, 2);
        QTest::newRow(("comments " + code).constData())
            << code << 4096 << QByteArray("commentReadCommandDone") << firstAreas[i];
    }
    QTest::newRow("encoder basic")
        << QByteArray("19") << 528 << QByteArray("encoderReadCommandDone") << 0;
    // "19" has type 0 and the speed codes continue from 1, so "1A" gives 1 and "29" gives 16. The
    // order of encoderSpeedCodes() matters for this.
    int type = 1;
    for (const QByteArray &code : encoderSpeedCodes())
        QTest::newRow(("encoder " + code).constData())
            << code << 2816 << QByteArray("encoderReadCommandDone") << type++;
    QTest::newRow("sensing") << QByteArray("00") << 22 << QByteArray("geneSettingReadCommandDone")
                             << -1;
    QTest::newRow("configuration id")
        << QByteArray("18") << 16 << QByteArray("configIdReadCommandDone") << -1;
}

void TestReplyChecker::readPayloadsAndTypes()
{
    QFETCH(QByteArray, subCode);
    QFETCH(int, dataLength);
    QFETCH(QByteArray, signal);
    QFETCH(int, type);

    SafetyCatProtocolCommand checker;
    SignalLog log(&checker);
    const QByteArray payload = filler(dataLength);
    QVERIFY(checker.checkReply({"SR", subCode + "00" + payload}));
    const QList<QVariant> args = log.last(signal.constData());
    QCOMPARE(args.at(0).toByteArray(), payload);
    if (type >= 0)
        QCOMPARE(args.at(1).toInt(), type);
    else
        QCOMPARE(args.size(), 1);
}

void TestReplyChecker::settingWriteEcho()
{
    SafetyCatProtocolCommand checker;
    QSignalSpy done(&checker, &SafetyProtocolCommand::settingWriteCommandDone);
    const QByteArray echoed = filler(384);
    QVERIFY(checker.checkReply({"SW", "07" + echoed + "00"}));
    QCOMPARE(done.count(), 1);
    const auto sent = done.first().at(0).value<SafetyProtocolCommand::SendData>();
    // The echo has no source for command, option and areaData here, so they must stay empty;
    // sub-code and data are cut out without the status.
    QCOMPARE(sent.command, QByteArray());
    QCOMPARE(sent.subHeader, QByteArray("07"));
    QCOMPARE(sent.option, QByteArray());
    QCOMPARE(sent.data, echoed);
    QCOMPARE(sent.areaData, QByteArray());
}

void TestReplyChecker::responseTimeWriteEcho()
{
    SafetyCatProtocolCommand checker;
    QSignalSpy done(&checker, &SafetyProtocolCommand::respTimeWriteCommandDone);
    const QByteArray echoed = filler(1024);
    // The sub-code "05" is passed on as it came, while the SW command rejects it as unknown. The
    // status 67 counts as good here too.
    QVERIFY(checker.checkReply({"OW", "05" + echoed + "67"}));
    const auto sent = done.first().at(0).value<SafetyProtocolCommand::SendData>();
    QCOMPARE(sent.subHeader, QByteArray("05"));
    QCOMPARE(sent.data, echoed);
}

void TestReplyChecker::areaWriteEcho_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("head");
    // Where areaData begins in the echo: after the four-character area number for zones, and after
    // the two-character sub-code for the reference.
    QTest::addColumn<int>("areaDataStart");

    QTest::newRow("protection") << QByteArray("PW") << "0030" + filler(8) << 4;
    QTest::newRow("warning") << QByteArray("WW") << "0010" + filler(8) << 4;
    QTest::newRow("muting") << QByteArray("MW") << "0020" + filler(8) << 4;
    QTest::newRow("reference centre") << QByteArray("RW") << "00" + filler(6) << 2;
    QTest::newRow("reference minimum") << QByteArray("RW") << QByteArray("01") << 2;
}

void TestReplyChecker::areaWriteEcho()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, head);
    QFETCH(int, areaDataStart);

    SafetyCatProtocolCommand checker;
    SignalLog log(&checker);
    const QByteArray points = filler(pointLength);
    QVERIFY(checker.checkReply({header, head + points + "00"}));
    QCOMPARE(log.names.size(), 1);
    const auto sent = log.last(log.names.first().toLatin1().constData())
                          .at(0)
                          .value<SafetyProtocolCommand::SendData>();
    // Everything before the points lands in subHeader, twelve characters for a zone such as "0030"
    // plus eight. areaData overlaps it: it starts inside the head and runs to the end of the
    // points, without the status.
    QCOMPARE(sent.subHeader, head);
    QCOMPARE(sent.option, QByteArray());
    QCOMPARE(sent.data, points);
    QCOMPARE(sent.areaData, (head + points).mid(areaDataStart));
}

void TestReplyChecker::zoneRead_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("regionType");
    QTest::addColumn<int>("areaCount");

    // The leading block after the status is "2A", "1F", then four more.
    QTest::newRow("protection") << QByteArray("PR") << 3 << 0x2A;
    QTest::newRow("warning") << QByteArray("WR") << 4 << 0x1F;
    QTest::newRow("muting") << QByteArray("MR") << 19 << 0x2A;
}

void TestReplyChecker::zoneRead()
{
    QFETCH(QByteArray, header);
    QFETCH(int, regionType);
    QFETCH(int, areaCount);

    SafetyCatProtocolCommand checker;
    SignalLog log(&checker);
    const QByteArray block = "2A1F0000";
    const QByteArray points = filler(pointLength);
    QVERIFY(checker.checkReply({header, "01B0" + QByteArray("00") + block + points}));
    QCOMPARE(log.names.size(), 1);
    const auto zone
        = log.last(log.names.first().toLatin1().constData()).at(0).value<ZoneDataArgs>();
    // The area number "01B0" must be read as 0x1B, or 27: its last digit does not count towards
    // the number.
    QCOMPARE(zone.areaNumber, 0x1B);
    QCOMPARE(zone.regionType, regionType);
    QCOMPARE(zone.areaCount, areaCount);
    QCOMPARE(zone.header, block);
    QCOMPARE(zone.points, points);
    // body joins header and points without a gap, leaving out the area number and the status.
    QCOMPARE(zone.body, block + points);
}

void TestReplyChecker::referenceZoneRead_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("part");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("pointStart");

    const QByteArray points = filler(pointLength);
    // With a centre reply the six characters after the status are the header and the points start
    // at 4 + 6 = 10.
    QTest::newRow("centre") << "0000ABCDEF" + points << 0 << QByteArray("ABCDEF") << 10;
    // Without a leading block the header is still filled, with the first six characters of the
    // points. The points nevertheless start at 4, so both overlap and nothing is cut from the
    // points.
    QTest::newRow("minimum") << "0100" + points << 1 << points.left(6) << 4;
    QTest::newRow("maximum") << "0267" + points << 2 << points.left(6) << 4;
}

void TestReplyChecker::referenceZoneRead()
{
    QFETCH(QByteArray, data);
    QFETCH(int, part);
    QFETCH(QByteArray, header);
    QFETCH(int, pointStart);

    SafetyCatProtocolCommand checker;
    QSignalSpy done(&checker, &SafetyProtocolCommand::referenceZoneReadDone);
    QVERIFY(checker.checkReply({"RR", data}));
    QCOMPARE(done.count(), 1);
    const auto zone = done.first().at(0).value<ZoneDataArgs>();
    QCOMPARE(zone.areaNumber, part);
    QCOMPARE(zone.regionType, 2);
    // Region type and count are the same for all three parts; the part itself is told by
    // areaNumber, 0 to 2.
    QCOMPARE(zone.areaCount, 3);
    QCOMPARE(zone.header, header);
    QCOMPARE(zone.points, data.mid(pointStart));
    QCOMPARE(zone.body, data.mid(4));
}

void TestReplyChecker::errorLogPayloads()
{
    SafetyCatProtocolCommand checker;
    QSignalSpy first(&checker, &SafetyProtocolCommand::error01ReadCommandDone);
    QSignalSpy second(&checker, &SafetyProtocolCommand::error02ReadCommandDone);
    // Both replies go to the same checker, so the first must not disturb the second.
    QVERIFY(checker.checkReply({"ER", "0100" + filler(512)}));
    QVERIFY(checker.checkReply({"ER", "0200" + filler(1024)}));
    QCOMPARE(first.first().at(0).toByteArray(), filler(512));
    QCOMPARE(second.first().at(0).toByteArray(), filler(1024));
}

void TestReplyChecker::requestBuilders_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("expected");

    using Command = SafetyProtocolCommand;
    // A password always fills eight bytes: a shorter one is padded with "0" at the end, a longer
    // one is cut, and an empty one becomes eight zeros.
    QTest::newRow("setting mode, short password")
        << Command::makeSettingModeCommand("abc") << QByteArray("SMabc00000");
    QTest::newRow("setting mode, long password")
        << Command::makeSettingModeCommand("0123456789") << QByteArray("SM01234567");
    QTest::newRow("setting mode, empty password")
        << Command::makeSettingModeCommand(QString()) << QByteArray("SM00000000");
    QTest::newRow("password change")
        << Command::makePasswordChangeCommand("abc") << QByteArray("UW00abc00000");
    QTest::newRow("password change, eight characters")
        << Command::makePasswordChangeCommand("pa55word") << QByteArray("UW00pa55word");
    // One character of two bytes leaves room for six zeros, as bytes are counted and not
    // characters. The literal is split because a hexadecimal escape would otherwise swallow the
    // digits after it.
    QTest::newRow("password is UTF-8")
        << Command::makeSettingModeCommand(QString::fromUtf8("\xC3\xA9"))
        << QByteArray("SM\xC3\xA9"
                      "000000");
    // Four characters of two bytes each use up all eight bytes, so "abcd" is dropped.
    QTest::newRow("multi-byte password keeps eight bytes")
        << Command::makePasswordChangeCommand(QString::fromUtf8("\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4"
                                                                "abcd"))
        << QByteArray("UW00\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4");
    // Seven bytes are taken and the next character needs two. It is left out whole instead of
    // being cut in half, and a "0" fills the eighth byte.
    QTest::newRow("character past the eighth byte is left out")
        << Command::makeSettingModeCommand(QString::fromUtf8("abcdefg\xC3\xA9"))
        << QByteArray("SMabcdefg0");
    QTest::newRow("default settings") << Command::makeDefaultSensorCommand() << QByteArray("DS00");
    QTest::newRow("version") << Command::makeVersionReadCommand() << QByteArray("VR00");
    QTest::newRow("flash start") << Command::makeFlashWriteStartCommand() << QByteArray("FS00");
    QTest::newRow("flash end") << Command::makeFlashWriteEndCommand(Command::EndWriting)
                               << QByteArray("FE00");
    QTest::newRow("flash confirm")
        << Command::makeFlashWriteEndCommand(Command::ConfirmWriting) << QByteArray("FE01");
    QTest::newRow("flash discard")
        << Command::makeFlashWriteEndCommand(Command::DiscardWriting) << QByteArray("FE02");
    QTest::newRow("measurement") << Command::makeSensorDataReadCommand() << QByteArray("AR00");
}

void TestReplyChecker::requestBuilders()
{
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, expected);
    QCOMPARE(payload, expected);
}

void TestReplyChecker::statusText()
{
    QCOMPARE(SafetyProtocolCommand::statusText(SafetyProtocolCommand::FlashIncompleteStatus),
             QStringLiteral("66"));
    QCOMPARE(SafetyProtocolCommand::statusText(SafetyProtocolCommand::FlashUpdateIncompleteStatus),
             QStringLiteral("67"));
    QCOMPARE(SafetyProtocolCommand::statusText(SafetyProtocolCommand::RefusedStatus),
             QStringLiteral("60"));
    QCOMPARE(SafetyProtocolCommand::statusText(SafetyProtocolCommand::VersionTypeInvalidStatus),
             QStringLiteral("90"));
    // Values without a status text give an empty string, negative ones included.
    QCOMPARE(SafetyProtocolCommand::statusText(4), QString());
    QCOMPARE(SafetyProtocolCommand::statusText(-1), QString());
}

void TestReplyChecker::scanStepCount()
{
    // From 0 to 2 the expected counts follow 1080 / 2^n + 1: 1081, 541, 271. Arguments outside
    // that range give 0, so callers must not divide by the result unchecked.
    QCOMPARE(SafetyProtocolCommand_t05_Ver2_4_X::scanStepCount(0), 1081);
    QCOMPARE(SafetyProtocolCommand_t05_Ver2_4_X::scanStepCount(1), 541);
    QCOMPARE(SafetyProtocolCommand_t05_Ver2_4_X::scanStepCount(2), 271);
    QCOMPARE(SafetyProtocolCommand_t05_Ver2_4_X::scanStepCount(3), 0);
    QCOMPARE(SafetyProtocolCommand_t05_Ver2_4_X::scanStepCount(-1), 0);
}

// The generated moc file is included at the end because the classes with Q_OBJECT are defined in
// this source file, and its code needs their full definitions.
ZW_TEST_GUILESS_MAIN(TestReplyChecker)
#include "tst_replychecker.moc"
