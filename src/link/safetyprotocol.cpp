/*
 * Runs the request and reply exchange with the scanner, one request in flight at a time. Payloads
 * wait unframed in m_sendQueue; sendNextCommand moves the first to m_awaitingQueue and starts the
 * reply timer, and handleFrame matches what comes back against it, lets the command object check
 * it and then settles or requeues it. Time-outs and rejected replies put the payload back at the
 * front until the retry limit clears both queues. A connected link and a command object have to be
 * set before a request can be sent and its reply accepted. Decoded results leave as signals.
 */
#include "safetyprotocol.h"

#include "logreplydecoder.h"
#include "measurementmetatypes.h"
#include "replyechomatcher.h"
#include "replylogcleaner.h"
#include "settingreplydecoder.h"
#include "tracetextmasker.h"
#include "transferxorbyte.h"
#include "vconnection.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

// Compared byte for byte with queue entries, so a measurement request is recognised only if it was
// queued as exactly this payload.
const QByteArray SensorDataRequest = SafetyProtocolCommand::makeSensorDataReadCommand();
// A request's command letters; its data (a password among them) follows.
constexpr int CommandLetters = 2;

} // namespace

SafetyProtocol::SafetyProtocol(QObject *parent)
    : QObject(parent), m_settings(new SafetyData::SafetySensorSettings(this)),
      m_areaModel(new AreaTableModel(this))
{
    registerMeasurementMetaTypes();
    m_areaModel->setRegionFactory(&m_regionFactory);
    // The scanner's copies are read and written, never edited by hand:
    // pages take them as text, so they keep no undo history (a history would
    // write out every area on every change a reply makes).
    m_areaModel->setMaxUndoSize(0);
    ErrorLogData::registerMetaType();
    DetectionLogData::registerMetaTypes();
    // The timer repeats until it is stopped, so a path that ends a wait has to stop it:
    // sendNextCommand sends nothing while it is active.
    m_replyTimer.setInterval(ReplyTimeoutMs);
    m_replyTimer.setSingleShot(false);
    connect(&m_replyTimer, &QTimer::timeout, this, &SafetyProtocol::onTimeout,
            Qt::UniqueConnection);
}

// m_areaModel may by now point to a model handed in through setAreaModel, so the models to delete
// are found by parentage and not through that pointer.
SafetyProtocol::~SafetyProtocol()
{
    // The own area model goes while the region factory it uses still exists.
    qDeleteAll(findChildren<AreaTableModel *>(QString(), Qt::FindDirectChildrenOnly));
}

int SafetyProtocol::versionType() const
{
    // No firmware generation: the layers that are one say which.
    return -1;
}

void SafetyProtocol::setRegionParametersModel(const QJsonObject &model)
{
    if (m_areaModel)
        m_areaModel->setRegionParametersModel(model);
}

// Replaces the link. The old one is dropped first together with the queues and counters, so
// nothing queued for it reaches the new one. With a null connection the protocol stays without a
// link and sendNextCommand returns false.
void SafetyProtocol::setConnection(VConnection *connection)
{
    unsetConnection();
    if (connection) {
        m_connection = connection;
        connect(connection, &VConnection::dataReceived, this, &SafetyProtocol::ondataRecived,
                Qt::UniqueConnection);
        connect(connection, &VConnection::disconnected, this, &SafetyProtocol::ondisconnected,
                Qt::UniqueConnection);
        connect(connection, &VConnection::connected, this, &SafetyProtocol::onConnected,
                Qt::UniqueConnection);
        connect(connection, &VConnection::info, this, &SafetyProtocol::relayInfo);
        connect(connection, &VConnection::warning, this, &SafetyProtocol::relayWarning);
        connect(connection, &VConnection::error, this, &SafetyProtocol::relayError);
    }
    // unsetConnection has cut the timer off from this object, so the time-out must be connected
    // again or a missing reply would go unnoticed.
    connect(&m_replyTimer, &QTimer::timeout, this, &SafetyProtocol::onTimeout,
            Qt::UniqueConnection);
}

void SafetyProtocol::unsetConnection()
{
    clearQueues();
    if (m_connection) {
        m_connection->disconnect(this);
        m_connection = nullptr;
    }
    m_replyTimer.disconnect(this);
    forgetLateAnswers();
    m_receptionFailures = 0;
    m_timeoutFailures = 0;
    m_replyTimer.stop();
}

void SafetyProtocol::setReplyTimeout(int milliseconds)
{
    // Zero or a negative time becomes 1 ms, since a QTimer with interval 0 fires on each pass of
    // the event loop.
    m_replyTimer.setInterval(qMax(1, milliseconds));
}

void SafetyProtocol::setCommand(SafetyProtocolCommand *command)
{
    wireCommand(command);
}

void SafetyProtocol::wireCommand(SafetyProtocolCommand *command)
{
    // Cutting the old object off also covers setting the same command twice; without it each
    // signal would arrive twice.
    if (m_command)
        m_command->disconnect(this);
    m_command = command;
    // Without a command object handleFrame accepts no reply, and one that gets as far as the check
    // counts as a reception failure.
    if (!command)
        return;
    using Command = SafetyProtocolCommand;
    connect(command, &Command::error, this, &SafetyProtocol::relayError);
    connect(command, &Command::normalModeCommandDone, this, &SafetyProtocol::normalModeShifted);
    connect(command, &Command::settingModeCommandDone, this, &SafetyProtocol::settingModeShifted);
    connect(command, &Command::settingModeCommandFailed, this, &SafetyProtocol::settingModeFailed);
    connect(command, &Command::passwordChangeCommandDone, this,
            &SafetyProtocol::onPasswordChangeCommandDone);
    connect(command, &Command::passwordChangeCommandRefused, this,
            &SafetyProtocol::passwordChangeRefused);
    connect(command, &Command::defaultSensorCommandDone, this,
            &SafetyProtocol::onDefaultSensorCommandDone);
    connect(command, &Command::defaultSensorCommandRefused, this,
            &SafetyProtocol::defaultParamSetRefused);
    connect(command, &Command::versionReadCommandDone, this, &SafetyProtocol::versionReadDone);
    connect(command, &Command::versionTypeInvalid, this, &SafetyProtocol::versionTypeInvalid);
    connect(command, &Command::flashStartCommandDone, this,
            &SafetyProtocol::onFlashStartCommandDone);
    connect(command, &Command::flashEndCommandDone, this, &SafetyProtocol::onFlashEndCommandDone);
    connect(command, &Command::errorClearCommandDone, this, &SafetyProtocol::errorLogClearDone);
    connect(command, &Command::error01ReadCommandDone, this,
            &SafetyProtocol::onError01ReadCommandDone);
    connect(command, &Command::detectionLogClearCommandDone, this,
            &SafetyProtocol::detectionLogClearDone);
    connect(command, &Command::detectionLogReadCommandDone, this,
            &SafetyProtocol::fetchDetectionLogData);
    // Through the virtual operation, so the built layer's decoder runs.
    connect(command, &Command::sensorDataReadCommandDone, this,
            [this](const QByteArray &data) { fetchSensorReadData(data); });
    connect(command, &Command::flashUpdateIncompleted, this,
            &SafetyProtocol::flashUpdateIncompleted);
    connect(command, &Command::crcCalculationCommandDone, this, &SafetyProtocol::crcClaculated);
}

// Counts a bad reply and, below the limit, puts the awaited payload back at the front of the send
// queue. It sends nothing itself: ondataRecived calls sendNextCommand after its last frame, and
// that holds the payload back while the reply timer still runs.
void SafetyProtocol::retry()
{
    if (countFailure(m_receptionFailures, tr("Reception failed count %1")))
        return;
    requeueAwaited();
}

void SafetyProtocol::abort()
{
    m_receiveBuffer.clear();
    clearQueues();
    // A timer left running would count a time-out against nothing.
    m_replyTimer.stop();
    emit behavingStrangeError();
}

void SafetyProtocol::startReplyLog()
{
    m_replyLogActive = true;
    clearReplyLog();
}

// The bytes collected so far stay available to replyLogCopy until the log is cleared or started
// again.
void SafetyProtocol::stopReplyLog()
{
    m_replyLogActive = false;
}

void SafetyProtocol::clearReplyLog()
{
    m_replyLog.clear();
}

QByteArray SafetyProtocol::replyLogCopy() const
{
    return ReplyLogCleaner::cleanedCopy(m_replyLog);
}

QByteArray SafetyProtocol::replyLogCopyForCrc() const
{
    return removeCrcExcludedFields(replyLogCopy());
}

QByteArray SafetyProtocol::removeCrcExcludedFields(const QByteArray &frames)
{
    return ReplyLogCleaner::removeCrcExcludedFields(frames);
}

// Sends at once only if the queue was empty; otherwise the payload waits its turn behind the
// others, which go out one by one as replies are settled.
void SafetyProtocol::enqueueCommand(const QByteArray &payload)
{
    const bool wasEmpty = m_sendQueue.isEmpty();
    m_sendQueue.append(payload);
    if (wasEmpty)
        sendNextCommand();
}

// False only if the queue was empty and no link is connected, and even then the payload stays
// queued. Behind other payloads the result is true without a look at the link.
bool SafetyProtocol::queueRequest(const QByteArray &payload)
{
    const bool wasEmpty = m_sendQueue.isEmpty();
    m_sendQueue.append(payload);
    return wasEmpty ? sendNextCommand() : true;
}

// False means that no link is connected; true can also mean that nothing was sent because the
// queue is empty or a reply is still due. allCommandsSent reports an empty send queue, while the
// last request may still await its reply.
bool SafetyProtocol::sendNextCommand()
{
    if (!m_connection || !m_connection->isConnected())
        return false;
    if (m_sendQueue.isEmpty()) {
        emit allCommandsSent();
        return true;
    }
    // The running timer blocks as well: after a frame the codec rejected, the awaited payload is
    // already back in the queue but is resent only once the timer has fired.
    if (!m_awaitingQueue.isEmpty() || m_replyTimer.isActive())
        return true;
    const QByteArray payload = m_sendQueue.takeFirst();
    m_connection->send(wrapPayload(payload));
    // The bare payload is kept, not the frame, because matching, withdrawing and retrying all work
    // on payloads. The count below lets handleFrame notice that a handler has sent something.
    m_awaitingQueue.append(payload);
    ++m_sentCount;
    m_replyTimer.start();
    emit requestSent(payload.left(CommandLetters));
    return true;
}

bool SafetyProtocol::requestSettingMode(const QString &password)
{
    return queueRequest(SafetyProtocolCommand::makeSettingModeCommand(password));
}

bool SafetyProtocol::requestPasswordChange(const QString &password)
{
    return queueRequest(SafetyProtocolCommand::makePasswordChangeCommand(password));
}

bool SafetyProtocol::requestDefaultSettings()
{
    return queueRequest(SafetyProtocolCommand::makeDefaultSensorCommand());
}

bool SafetyProtocol::requestFlashWriteStart()
{
    return queueRequest(SafetyProtocolCommand::makeFlashWriteStartCommand());
}

bool SafetyProtocol::requestFlashWriteEnd(SafetyProtocolCommand::ConfirmStatus status)
{
    return queueRequest(SafetyProtocolCommand::makeFlashWriteEndCommand(status));
}

bool SafetyProtocol::requestSensorData()
{
    // In the handler of a measurement reply the answered request is still first in the awaiting
    // queue and would hold the new one back until the handler returns.
    settleAnsweredMeasurement();
    // An older measurement request still waiting is superseded by this one;
    // everything else queued keeps its place.
    m_sendQueue.removeAll(SensorDataRequest);
    return queueRequest(SensorDataRequest);
}

// Takes the answered measurement request off the awaiting queue from within its own reply handler.
// m_answerSettled then keeps handleFrame from settling again, as the first awaited entry may by
// then be the next request. Returns false and changes nothing if no answer is in hand or another
// payload is awaited.
bool SafetyProtocol::settleAnsweredMeasurement()
{
    if (!m_answerInHand || m_awaitingQueue.isEmpty()
        || m_awaitingQueue.first() != SensorDataRequest)
        return false;
    m_awaitingQueue.removeFirst();
    m_answerInHand = false;
    m_answerSettled = true;
    return true;
}

QByteArray SafetyProtocol::wrapPayload(const QByteArray &payload)
{
    return m_format.wrap(payload);
}

QByteArray SafetyProtocol::wrapPayloads(const QList<QByteArray> &payloads)
{
    QByteArray frames;
    for (const QByteArray &payload : payloads)
        frames += wrapPayload(payload);
    return frames;
}

bool SafetyProtocol::queuesEmpty() const
{
    return m_sendQueue.isEmpty() && m_awaitingQueue.isEmpty();
}

void SafetyProtocol::clearQueues()
{
    m_sendQueue.clear();
    m_awaitingQueue.clear();
}

// The replaced model is not deleted; the one made in the constructor stays a child of this object
// until the destructor.
void SafetyProtocol::setAreaModel(AreaTableModel *model)
{
    if (model != m_areaModel)
        m_areaModel = model;
}

int SafetyProtocol::areaCount() const
{
    return m_areaModel ? m_areaModel->rowCount() : 0;
}

QSharedPointer<AreaObject> SafetyProtocol::areaAt(int index) const
{
    return m_areaModel ? m_areaModel->remoteArea(index) : QSharedPointer<AreaObject>();
}

// Any kind other than RemoteAreaType gives the local copies. The list follows the rows of the
// model, so an index in it is the row number; without a model it is empty.
QVector<QSharedPointer<AreaObject>> SafetyProtocol::collectAreas(int kind) const
{
    QVector<QSharedPointer<AreaObject>> areas;
    if (!m_areaModel)
        return areas;
    const bool scannerCopies = kind == AreaTableItem::RemoteAreaType;
    for (int row = 0; row < m_areaModel->rowCount(); ++row)
        areas.append(scannerCopies ? m_areaModel->remoteArea(row) : m_areaModel->localArea(row));
    return areas;
}

// Touches only payloads not yet sent and returns how many were removed; the awaited one is left to
// withdrawCommands.
int SafetyProtocol::dropQueuedCommands(const std::function<bool(const QByteArray &)> &match)
{
    const int before = m_sendQueue.size();
    m_sendQueue.erase(std::remove_if(m_sendQueue.begin(), m_sendQueue.end(), match),
                      m_sendQueue.end());
    return before - m_sendQueue.size();
}

// Also takes back a request already on the wire. Its answer cannot be stopped, so it is booked in
// m_lateAnswers, where takeLateAnswer finds it when it arrives.
int SafetyProtocol::withdrawCommands(const std::function<bool(const QByteArray &)> &match)
{
    int withdrawn = dropQueuedCommands(match);
    if (m_awaitingQueue.isEmpty() || !match(m_awaitingQueue.first()))
        return withdrawn;
    const QByteArray payload = m_awaitingQueue.takeFirst();
    ++withdrawn;
    // Every copy on the wire may still be answered; a reply that echoes
    // part of its request is told apart by its echo already.
    const int copies = 1 + (payload == m_timedOutPayload ? m_timedOutCopies : 0);
    const QByteArray header = payload.left(CommandLetters);
    // After two time-outs of this payload copies is 1 + 2 = 3, so up to three later replies with
    // this header can be dropped.
    if (ReplyEchoMatcher::echoLength(header) == 0)
        m_lateAnswers[header] += copies;
    if (payload == m_timedOutPayload) {
        m_timedOutPayload.clear();
        m_timedOutCopies = 0;
    }
    // The failures counted were that payload's.
    m_replyTimer.stop();
    m_receptionFailures = 0;
    m_timeoutFailures = 0;
    // Checked here because sendNextCommand would emit allCommandsSent for an empty queue.
    if (!m_sendQueue.isEmpty())
        sendNextCommand();
    return withdrawn;
}

int SafetyProtocol::pendingCommandCount(const std::function<bool(const QByteArray &)> &match) const
{
    return static_cast<int>(
        std::count_if(m_sendQueue.cbegin(), m_sendQueue.cend(), match)
        + std::count_if(m_awaitingQueue.cbegin(), m_awaitingQueue.cend(), match));
}

// A chunk may hold part of a frame or several frames. The loop hands on the complete ones, and a
// remainder waits in m_receiveBuffer for the next chunk. Sending follows the loop, so a payload
// requeued by one frame goes out after the others are handled.
void SafetyProtocol::ondataRecived(const QByteArray &bytes)
{
    m_receiveBuffer.append(bytes);
    if (m_replyLogActive)
        m_replyLog += bytes;
    for (;;) {
        const QByteArray content = m_format.extractFrame(m_receiveBuffer, true);
        if (content.isEmpty())
            break;
        handleFrame(content);
    }
    sendNextCommand();
}

void SafetyProtocol::handleFrame(const QByteArray &content)
{
    const ReceivedEventArgs reply(m_format.parse(content));
    if (reply.header.isEmpty()) {
        // Rejected by the codec; the reply timer keeps running.
        retry();
        return;
    }

    // With nothing awaited, value(0) gives an empty payload, so an unrequested reply can be
    // matched without reading past the end of the list.
    const ReplyEchoMatcher::Match match
        = ReplyEchoMatcher::match(m_awaitingQueue.value(0), reply.header, reply.data);
    // takeLateAnswer is asked only about replies that do not answer the awaited request, because
    // each hit uses up one booked answer. The return below leaves the timer running, so the
    // awaited request is still timed.
    if (match == ReplyEchoMatcher::Stale
        || (match != ReplyEchoMatcher::Answers && takeLateAnswer(reply.header))) {
        // A late copy of an answer already taken: handing it on would
        // settle the wrong payload or land its data in the wrong place.
        emit warning(
            tr("Connection"),
            tr("Unexpected reply %1")
                .arg(QString::fromLatin1(ReplyEchoMatcher::echoText(reply.header, reply.data))));
        return;
    }

    m_replyTimer.stop();
    m_timeoutFailures = 0;
    // Both values are taken before checkReply, whose handlers may change the queues or send a new
    // request.
    const QByteArray answered = m_awaitingQueue.value(0);
    const quint64 sentBefore = m_sentCount;
    // Frames taken in a nested event loop of a handler keep their own marks.
    const QScopedValueRollback<bool> inHand(m_answerInHand, match == ReplyEchoMatcher::Answers);
    const QScopedValueRollback<bool> settled(m_answerSettled, false);
    const bool accepted = m_command && m_command->checkReply(reply);
    const bool settledByHandler = m_answerSettled;
    // Cleared before the signals further down, so that a measurement requested from one of their
    // handlers does not settle a request as if its answer were still in hand.
    m_answerInHand = false;
    if (!accepted) {
        // Bytes behind the rejected reply are discarded with it. The timer is already stopped, so
        // below the retry limit ondataRecived resends the payload right after this.
        m_receiveBuffer.clear();
        retry();
        return;
    }

    m_receptionFailures = 0;
    // The copies of this payload that timed out may still be answered.
    if (match == ReplyEchoMatcher::Answers) {
        // If two copies timed out and the third is answered, m_timedOutCopies is 2 and two more
        // replies with this header are booked as late.
        if (answered == m_timedOutPayload && ReplyEchoMatcher::echoLength(reply.header) == 0)
            m_lateAnswers[reply.header] += m_timedOutCopies;
        m_timedOutPayload.clear();
        m_timedOutCopies = 0;
    }
    // A handler may have cleared the queues, sent anew or settled this reply
    // itself (the next measurement request); only the payload this reply was
    // matched against is settled here.
    if (!settledByHandler && !m_awaitingQueue.isEmpty() && m_sentCount == sentBefore) {
        // An accepted reply that does not answer the awaited request leaves that one open. Its
        // timer has been stopped, so it has to be queued again or it would wait forever.
        if (match == ReplyEchoMatcher::Answers)
            m_awaitingQueue.removeFirst();
        else
            requeueAwaited();
    }
    if (queuesEmpty())
        emit allCommandsReceived();
}

void SafetyProtocol::onTimeout()
{
    // Stopped first, since sendNextCommand sends nothing while the timer is active.
    m_replyTimer.stop();
    if (countFailure(m_timeoutFailures, tr("Timeout failed count %1"))) {
        sendNextCommand();
        return;
    }
    if (!m_awaitingQueue.isEmpty()) {
        // The count belongs to one payload: when a different one times out it restarts at 0 and
        // becomes 1 below.
        if (m_awaitingQueue.first() != m_timedOutPayload) {
            m_timedOutPayload = m_awaitingQueue.first();
            m_timedOutCopies = 0;
        }
        ++m_timedOutCopies;
    }
    requeueAwaited();
    // A link that can no longer send (a peer that closed the socket is not
    // reported) must still end in a give-up: the wait goes on being timed.
    if (!sendNextCommand() && !m_sendQueue.isEmpty())
        m_replyTimer.start();
}

void SafetyProtocol::giveUp()
{
    m_replyTimer.stop();
    m_receptionFailures = 0;
    m_timeoutFailures = 0;
    clearQueues();
    // Stored before the signal, so the reason is in place when handlers of retryCountError run;
    // the queues are empty by then too.
    m_lastGiveUp = GiveUp::LinkGone;
    emit retryCountError();
}

// Returns true once the limit is reached. With m_maxRetryCount at 3, the first two failures raise
// the counter to 1 and 2, each with a warning; the third finds 2 < 2 false, resets the counter,
// clears the queues and gives up. The argument has to be one of the two member counters, because
// its address decides the stored reason.
bool SafetyProtocol::countFailure(int &counter, const QString &message)
{
    if (counter < m_maxRetryCount - 1) {
        ++counter;
        emit warning(tr("Connection"), message.arg(counter));
        return false;
    }
    counter = 0;
    clearQueues();
    m_lastGiveUp = &counter == &m_timeoutFailures ? GiveUp::NoAnswer : GiveUp::BadReplies;
    emit retryCountError();
    return true;
}

bool SafetyProtocol::takeLateAnswer(const QByteArray &header)
{
    const auto due = m_lateAnswers.find(header);
    if (due == m_lateAnswers.end())
        return false;
    // An entry left behind at 0 would be found again, drop to -1 and swallow a reply that is not
    // late.
    if (--due.value() == 0)
        m_lateAnswers.erase(due);
    return true;
}

void SafetyProtocol::forgetLateAnswers()
{
    m_timedOutPayload.clear();
    m_timedOutCopies = 0;
    m_lateAnswers.clear();
}

// Goes to the front, so a retry keeps the order in which requests were queued.
void SafetyProtocol::requeueAwaited()
{
    if (!m_awaitingQueue.isEmpty())
        m_sendQueue.prepend(m_awaitingQueue.takeFirst());
}

void SafetyProtocol::onConnected()
{
    m_sendQueue.clear();
    m_flashState = 0;
    // Half a frame left from the previous link would otherwise be joined to the first bytes of the
    // new one.
    m_receiveBuffer.clear();
    m_receptionFailures = 0;
    m_timeoutFailures = 0;
    forgetLateAnswers();
}

void SafetyProtocol::ondisconnected()
{
    m_receptionFailures = 0;
    m_timeoutFailures = 0;
    forgetLateAnswers();
    m_sendQueue.clear();
    m_replyTimer.stop();
}

void SafetyProtocol::onPasswordChangeCommandDone()
{
    emit passwordChangeDone();
}

void SafetyProtocol::onDefaultSensorCommandDone()
{
    emit defaultParamSetDone();
}

void SafetyProtocol::onFlashStartCommandDone()
{
    m_flashState = 1;
    emit flashWriteStarted();
}

void SafetyProtocol::onFlashEndCommandDone(SafetyProtocolCommand::ConfirmStatus status)
{
    // After any other status m_flashState keeps its value; the signal is emitted in both cases.
    if (status == SafetyProtocolCommand::DiscardWriting)
        m_flashState = 4;
    emit flashWriteEnded(status);
}

void SafetyProtocol::fetchSensorReadData(const QByteArray &data)
{
    // The measurement layout belongs to the measurement decoder of the
    // generation layers.
    Q_UNUSED(data)
}

void SafetyProtocol::onError01ReadCommandDone(const QByteArray &data)
{
    emit errorLogReady(LogReplyDecoder::decodeErrorLog01(data));
}

void SafetyProtocol::onError02ReadCommandDone(const QByteArray &data)
{
    // The clock is read when the reply is handled, not when the request was sent; the detection
    // log below does the same.
    emit errorLogReady(LogReplyDecoder::decodeErrorLog02(data, QDateTime::currentDateTime()));
}

void SafetyProtocol::fetchDetectionLogData(const QByteArray &receiveData)
{
    emit detectionLogReady(LogReplyDecoder::decodeDetectionLog(receiveData, m_timestampMultiple,
                                                               QDateTime::currentDateTime()));
}

// The message passes through the masker before it leaves as a signal, as in the two relays below;
// the header goes on unchanged.
void SafetyProtocol::relayInfo(const QString &header, const QString &message)
{
    emit info(header, TraceTextMasker::mask(message));
}

void SafetyProtocol::relayWarning(const QString &header, const QString &message)
{
    emit warning(header, TraceTextMasker::mask(message));
}

void SafetyProtocol::relayError(const QString &header, const QString &message)
{
    emit error(header, TraceTextMasker::mask(message));
}

// Cuts up to count bytes off the front of text and returns them. A short text gives what is left:
// 4 bytes from "AB1" return "AB1" and leave text empty, so a caller that needs the full width has
// to check the size.
QByteArray SafetyProtocol::takeFront(int count, QByteArray &text)
{
    const QByteArray front = text.left(count);
    text.remove(0, front.size());
    return front;
}

int SafetyProtocol::hexValue(const QByteArray &text, int count, bool fromRight)
{
    return SafetyProtocolFormat::hexField(text, count, fromRight);
}

qint64 SafetyProtocol::hexValue64(const QByteArray &text)
{
    return SafetyProtocolFormat::hexToLongLong(text);
}

qint16 SafetyProtocol::hexValue16(const QByteArray &text)
{
    return SafetyProtocolFormat::hexToShort(text);
}

QByteArray SafetyProtocol::xorBytes(const QByteArray &bytes)
{
    // The byte is fetched on each call, so a change of the current value applies from the next
    // call on.
    return TransferXorByte::apply(bytes, TransferXorByte::current());
}

int SafetyProtocol::startRestartMode(int restartType, int value)
{
    return SettingReplyDecoder::startRestartMode(restartType, value);
}
