#ifndef SUPPORT_PROTOCOLHARNESS_H
#define SUPPORT_PROTOCOLHARNESS_H

#include "emulatormarker.h"
#include "safetycatprotocol.h"
#include "safetycatprotocolcommand.h"
#include "scanneremulator.h"
#include "testprogram.h"
#include "vethernetconnection.h"

#include <QObject>
#include <QStringList>

#include <functional>

// The protocol as the sensor object builds it: a SafetyCatProtocol and a
// SafetyCatProtocolCommand with one owner, the dispatcher set, the
// generator created, and, once connect() ran, a TCP connection to an
// emulated scanner lent to it. Every warning of the protocol is recorded.
// Replies are awaited for ReplyTimeoutMs, under a third of the real second,
// unless another time-out is given; a test of the real interval sets it back.
// Under load a reply can come later than ReplyTimeoutMs and the protocol
// sends the request again: a test that is not about time-outs gives
// TestProgram::WaitBoundMs, so that what it counts is what was meant.
class ProtocolHarness
{
public:
    static constexpr int ReplyTimeoutMs = 300;

    explicit ProtocolHarness(int replyTimeoutMs = ReplyTimeoutMs);
    ~ProtocolHarness();

    // Starts the emulator, opens the connection and lends it.
    bool connect();
    // From the emulator's receipt of its request number `request` (1 for the
    // first) on, replies are awaited for TestProgram::WaitBoundMs: the
    // requests before it can time out with the short time-out, the rest are
    // never sent again however late their replies come.
    void awaitPatientlyFromRequest(int request);
    // Until the emulator has logged a second request, the reply timer runs
    // timeoutMs from the moment every byte the emulator sent has reached the
    // protocol, and the shared bound before: a reply the protocol cannot
    // take ends in its time-out only once it is in, however long the test
    // was kept from running between the send and the reply.
    void timeOutOnceRepliesAreIn(int timeoutMs = ReplyTimeoutMs);
    // From the protocol's time-out number `timeouts` (1 for the first) on,
    // replies are awaited for TestProgram::WaitBoundMs: the resend it sets
    // off and every request after it are never timed out, so a test that
    // makes that many time-outs cannot count one more while it runs late.
    void awaitPatientlyAfterTimeouts(int timeouts);

    // Processes events until the condition holds or timeoutMs passed.
    static bool waitFor(const std::function<bool()> &condition,
                        int timeoutMs = TestProgram::WaitBoundMs);
    // The frame of a payload, as the scanner sends it.
    static QByteArray frame(const QByteArray &payload);
    // Runs the calls queued so far, writes EmulatorMarker::payload() straight
    // onto the link, past the protocol, and waits until the emulator logged
    // it: whatever the protocol wrote before has reached the emulator by
    // then. The protocol drops the marker's reply; its warning is kept out
    // of warnings and messages.
    bool passMarker();
    // Passes the marker, then waits until every reply the emulator sent or
    // was to send has reached the protocol and been handled.
    bool passMarkerBothWays();

    ScannerEmulator emulator;
    VEthernetConnection connection;
    QObject owner;
    SafetyCatProtocol *protocol;
    SafetyCatProtocolCommand *command;
    QStringList warnings;
    // Every byte the connection received.
    QByteArray received;
    // Every info, warning and error message text and every errorDetected
    // data, as they left the protocol.
    QStringList messages;

private:
    EmulatorMarker m_marker{emulator, connection};
};

#endif // SUPPORT_PROTOCOLHARNESS_H
