#ifndef SINGLECOMMANDMACHINE_H
#define SINGLECOMMANDMACHINE_H

#include "abortablemachine.h"
#include <QByteArray>
#include <QPointer>

class QFinalState;
class QState;
#include "safetyprotocol.h"

// One verified write: sends a write payload, then the read payload of the
// same item, and compares what the scanner echoed for the write with what
// it sent back for the read, byte for byte. Each step waits for the
// protocol's allCommandsReceived, so nothing else may be queued on the
// protocol while it runs; a link failure reported by the protocol ends it.
//
// The error path emits singleCommandCancelled before finished.
class SingleCommandMachine : public AbortableMachine
{
    Q_OBJECT

public:
    explicit SingleCommandMachine(QObject *parent = nullptr);

    void setWriteCommand(const QByteArray &command) { m_writeCommand = command; }
    void setReadCommand(const QByteArray &command) { m_readCommand = command; }
    QByteArray writeCommand() const { return m_writeCommand; }
    QByteArray readCommand() const { return m_readCommand; }

    // Builds the states on protocol (null is ignored); a protocol bound
    // before is disconnected from this machine first.
    void buildGraph(SafetyProtocol *protocol);
    SafetyProtocol *protocol() const { return m_protocol; }

    // True only once End was reached; false from every start on.
    bool success() const { return m_success; }

signals:
    void succeeded();
    void singleCommandCancelled();
    void singleCommandReady();
    void verifySucceeded();
    void jumpToErrorState();

public slots:
    void enterStartState();
    void enterWritingState();
    void enterReadingState();
    void enterVerifyingState();
    void enterEndState();
    void enterErrorState();

private:
    bool sendOrFail(const QByteArray &payload, const char *failure);

    QPointer<SafetyProtocol> m_protocol;
    QByteArray m_writeCommand;
    QByteArray m_readCommand;
    bool m_success = false;
};

#endif // SINGLECOMMANDMACHINE_H
