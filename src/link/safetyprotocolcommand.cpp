/*
 * Judges the replies whose layout is handled in the base class and builds the fixed request
 * payloads. A check tests the length and status of reply.data, then emits a typed signal with what
 * it cut out, or errorDetected; its return value tells whether the awaiting command is finished.
 * Most checks are thin calls into a few shared helpers that differ in where the status sits:
 * behind a two-character sub-code, or at the very end. No state is kept between replies.
 */
#include "safetyprotocolcommand.h"

#include "safetyprotocolformat.h"

#include <QVector>

namespace {

// Statuses are compared as two-character text, never as numbers.
const QByteArray successStatus("00");
const QByteArray flashIncompleteStatus("66");
const QByteArray flashUpdateIncompleteStatus("67");
const QByteArray refusedStatus("60");
const QByteArray versionTypeInvalidStatus("90");

// Version replies of these lengths carry the version fields.
constexpr int versionReplyMin = 111;
// Both bounds are inclusive and count the whole data, sub-code and status included.
constexpr int versionReplyMax = 119;

// The scanner reads exactly eight bytes. A character whose UTF-8 bytes would
// run past them ends the field there, so the field never grows past the
// eight bytes the command has (nor past the eight a trace hides).
QByteArray passwordField(const QString &password)
{
    constexpr int FieldLength = 8;
    QByteArray field;
    // Whole code points are walked, so a surrogate pair is encoded as one character and not as two
    // broken halves.
    const QVector<uint> codePoints = password.toUcs4();
    for (const uint codePoint : codePoints) {
        const QByteArray bytes = QString::fromUcs4(&codePoint, 1).toUtf8();
        // Stops instead of skipping, so no later, shorter character slips in. Seven ASCII letters
        // and a two-byte character would need 9 bytes: the field keeps the seven and gets one "0".
        if (field.size() + bytes.size() > FieldLength)
            break;
        field += bytes;
    }
    return field.leftJustified(FieldLength, '0');
}

} // namespace

SafetyProtocolCommand::SafetyProtocolCommand(QObject *parent) : QObject(parent)
{
    // Queued connections look argument types up by name, so the registered text must match the
    // spelling in the signal declarations.
    qRegisterMetaType<ReceivedEventArgs>("ReceivedEventArgs");
    qRegisterMetaType<ZoneDataArgs>("ZoneDataArgs");
    qRegisterMetaType<SafetyProtocolCommand::SendData>("SafetyProtocolCommand::SendData");
    qRegisterMetaType<SafetyProtocolCommand::CommandErrorType>(
        "SafetyProtocolCommand::CommandErrorType");
    qRegisterMetaType<SafetyProtocolCommand::ConfirmStatus>("SafetyProtocolCommand::ConfirmStatus");
    // These two are aliases of int; registering them makes the alias names known as well.
    qRegisterMetaType<FromAreaType>("FromAreaType");
    qRegisterMetaType<EncoderParameterType>("EncoderParameterType");
}

bool SafetyProtocolCommand::checkStatus(const QByteArray &status, bool strict)
{
    if (status == successStatus || status == flashUpdateIncompleteStatus
        || status == flashIncompleteStatus)
        return true;
    // Status "90", for example, passes here when lenient and is rejected when strict.
    if (!strict && status != refusedStatus)
        return true;
    emit error(QStringLiteral("status error"), QString::fromLatin1(status));
    return false;
}

QString SafetyProtocolCommand::statusText(int index)
{
    // Takes the enum's index, not the code: 2 gives "60". The success status has no index.
    switch (index) {
    case FlashIncompleteStatus:
        return QString::fromLatin1(flashIncompleteStatus);
    case FlashUpdateIncompleteStatus:
        return QString::fromLatin1(flashUpdateIncompleteStatus);
    case RefusedStatus:
        return QString::fromLatin1(refusedStatus);
    case VersionTypeInvalidStatus:
        return QString::fromLatin1(versionTypeInvalidStatus);
    default:
        return QString();
    }
}

bool SafetyProtocolCommand::checkLength(const ReceivedEventArgs &reply, int length)
{
    if (reply.data.size() == length)
        return true;
    // The status is left empty because its position cannot be relied on in a reply of the wrong
    // length.
    emit errorDetected(CommandLengthError, reply, QByteArray());
    return false;
}

bool SafetyProtocolCommand::checkReplyStatus(const ReceivedEventArgs &reply,
                                             const QByteArray &status, bool strict)
{
    if (checkStatus(status, strict))
        return true;
    // checkStatus has already emitted error(), so a rejected reply raises two signals, this one
    // second.
    emit errorDetected(StatusError, reply, status);
    return false;
}

void SafetyProtocolCommand::reportUnknownSubHeader(const ReceivedEventArgs &reply,
                                                   const QByteArray &status)
{
    emit errorDetected(UnknownSubHeader, reply, status);
}

bool SafetyProtocolCommand::checkSimpleReply(const ReceivedEventArgs &reply, int length,
                                             DoneSignal done)
{
    // Length comes first: a reply of the wrong size raises just the length error, and its status
    // is not judged.
    if (!checkLength(reply, length) || !checkReplyStatus(reply, trailingStatus(reply), true))
        return false;
    (this->*done)();
    return true;
}

bool SafetyProtocolCommand::checkLeadingStatusRead(const ReceivedEventArgs &reply, int length,
                                                   QByteArray &payload)
{
    // mid() clamps, so a short reply merely gives a shorter status here; the length check below
    // then rejects it.
    const QByteArray status = leadingStatus(reply);
    if (!checkLength(reply, length) || !checkReplyStatus(reply, status, true))
        return false;
    // Tested after the status, so a refused reply is reported as a status error whatever its
    // sub-code.
    if (reply.data.left(2) != "00") {
        reportUnknownSubHeader(reply, status);
        return false;
    }
    // Characters 0-1 are the sub-code and 2-3 the status. On failure the caller's payload stays
    // untouched.
    payload = reply.data.mid(4);
    return true;
}

bool SafetyProtocolCommand::checkNormalMode(const ReceivedEventArgs &reply)
{
    return checkSimpleReply(reply, 4, &SafetyProtocolCommand::normalModeCommandDone);
}

bool SafetyProtocolCommand::checkSettingMode(const ReceivedEventArgs &reply)
{
    if (!checkLength(reply, 10))
        return false;
    // Calls checkStatus directly, so a refusal raises error() but not errorDetected. Of the
    // accepted statuses, "66" emits true; "67" and "00" emit false.
    const QByteArray status = trailingStatus(reply);
    // A refused setting mode is an answer, not a fault: it is not sent again.
    if (checkStatus(status, false))
        emit settingModeCommandDone(status == flashIncompleteStatus);
    else
        emit settingModeCommandFailed();
    return true;
}

bool SafetyProtocolCommand::checkRefusableReply(const ReceivedEventArgs &reply, int length,
                                                DoneSignal done, DoneSignal refused)
{
    if (checkSimpleReply(reply, length, done))
        return true;
    // The length is tested again because a reply of another size may also happen to end in "60".
    // The refused signal follows the error signals already sent.
    if (reply.data.size() == length && trailingStatus(reply) == refusedStatus)
        (this->*refused)();
    return false;
}

bool SafetyProtocolCommand::checkPasswordChange(const ReceivedEventArgs &reply)
{
    return checkRefusableReply(reply, 12, &SafetyProtocolCommand::passwordChangeCommandDone,
                               &SafetyProtocolCommand::passwordChangeCommandRefused);
}

bool SafetyProtocolCommand::checkDefaultSensor(const ReceivedEventArgs &reply)
{
    return checkRefusableReply(reply, 4, &SafetyProtocolCommand::defaultSensorCommandDone,
                               &SafetyProtocolCommand::defaultSensorCommandRefused);
}

bool SafetyProtocolCommand::checkFlashStart(const ReceivedEventArgs &reply)
{
    return checkSimpleReply(reply, 4, &SafetyProtocolCommand::flashStartCommandDone);
}

bool SafetyProtocolCommand::checkFlashEnd(const ReceivedEventArgs &reply)
{
    const QByteArray status = trailingStatus(reply);
    if (!checkLength(reply, 4) || !checkReplyStatus(reply, status, true))
        return false;
    const int value = SafetyProtocolFormat::hexField(reply.data, 2, false);
    // The range check precedes the cast, so listeners receive only declared ConfirmStatus values.
    if (value >= EndWriting && value <= DiscardWriting)
        emit flashEndCommandDone(static_cast<ConfirmStatus>(value));
    else
        reportUnknownSubHeader(reply, status);
    // The scanner answered the end of the transfer; an echo it should not
    // have sent is reported but does not repeat the command.
    return true;
}

bool SafetyProtocolCommand::checkErrorClear(const ReceivedEventArgs &reply)
{
    return checkSimpleReply(reply, 4, &SafetyProtocolCommand::errorClearCommandDone);
}

bool SafetyProtocolCommand::checkErrorLogRead(const ReceivedEventArgs &reply)
{
    const QByteArray status = leadingStatus(reply);
    // Status is judged before length here, since the expected length depends on the sub-code.
    if (!checkReplyStatus(reply, status, true))
        return false;
    const QByteArray subCode = reply.data.left(2);
    if (subCode == "01") {
        // 516 is 2 for the sub-code, 2 for the status and 512 of log data; the other log has 4 +
        // 1024 = 1028.
        if (!checkLength(reply, 516))
            return false;
        emit error01ReadCommandDone(reply.data.mid(4, 512));
        return true;
    }
    if (subCode == "02") {
        if (!checkLength(reply, 1028))
            return false;
        emit error02ReadCommandDone(reply.data.mid(4, 1024));
        return true;
    }
    reportUnknownSubHeader(reply, status);
    return false;
}

bool SafetyProtocolCommand::checkCrcCalculation(const ReceivedEventArgs &reply)
{
    return checkSimpleReply(reply, 4, &SafetyProtocolCommand::crcCalculationCommandDone);
}

bool SafetyProtocolCommand::checkVersionRead(const ReceivedEventArgs &reply)
{
    const int length = reply.data.size();
    const QByteArray status = leadingStatus(reply);
    if (length < versionReplyMin || length > versionReplyMax) {
        // Status "90" is looked for only outside the version lengths. It counts as an answer, so
        // the read is not repeated; within those lengths the strict check rejects it.
        if (length >= 4 && status == versionTypeInvalidStatus) {
            emit versionTypeInvalid();
            return true;
        }
        emit errorDetected(CommandLengthError, reply, QByteArray());
        return false;
    }
    if (!checkReplyStatus(reply, status, true))
        return false;
    // Both statuses pass the strict check, so the version is still delivered; the warning goes out
    // before it.
    if (status == flashIncompleteStatus || status == flashUpdateIncompleteStatus)
        emit flashUpdateIncompleted();
    // Leaves 107 to 115 characters to split at commas. Empty fields are kept, and the number of
    // fields is not checked here.
    emit versionReadCommandDone(reply.data.mid(4).split(','));
    return true;
}

QByteArray SafetyProtocolCommand::makeSettingModeCommand(const QString &password)
{
    // The payload always has ten bytes: two for the header and eight for the password field.
    return QByteArrayLiteral("SM") + passwordField(password);
}

QByteArray SafetyProtocolCommand::makePasswordChangeCommand(const QString &password)
{
    return QByteArrayLiteral("UW00") + passwordField(password);
}

QByteArray SafetyProtocolCommand::makeDefaultSensorCommand()
{
    return QByteArrayLiteral("DS00");
}

QByteArray SafetyProtocolCommand::makeVersionReadCommand()
{
    return QByteArrayLiteral("VR00");
}

QByteArray SafetyProtocolCommand::makeFlashWriteStartCommand()
{
    return QByteArrayLiteral("FS00");
}

QByteArray SafetyProtocolCommand::makeFlashWriteEndCommand(ConfirmStatus status)
{
    // right(2) caps the value at two characters, so the payload never exceeds four.
    return QByteArrayLiteral("FE") + SafetyProtocolFormat::toHexText(status, 2).right(2);
}

QByteArray SafetyProtocolCommand::makeSensorDataReadCommand()
{
    return QByteArrayLiteral("AR00");
}
