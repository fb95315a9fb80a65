#ifndef VERSIONREADMACHINE_T05_VER2_1_PLUS_H
#define VERSIONREADMACHINE_T05_VER2_1_PLUS_H

#include "versionreadmachine.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

class QFinalState;
class QState;

// The version read of firmware 2.1 and later: queues "VR10" and waits.
//
//   VR21Plus transmit --versionReadDone--> End (succeeded)
//                     --versionTypeInvalid / cancelled--> VersionInvalid
//                     --retryCountError / behavingStrangeError--> Error (failed)
//                     --withdrawn--> Withdrawn (the queues left as they are)
class VersionReadMachine_t05_Ver2_1_plus : public VersionReadMachine
{
    Q_OBJECT

public:
    static constexpr char VersionRequest[] = "VR10";

    explicit VersionReadMachine_t05_Ver2_1_plus(QObject *parent = nullptr);

    void setProtocol(SafetyProtocol *protocol) override;
    SafetyProtocol *protocol() const override;
    void unsetProtocol() override;

    // The fields of the last version reply.
    QList<QByteArray> version() const { return m_version; }
    void clearVersion() { m_version.clear(); }

public slots:
    void enterVR21PlusTransmitState();
    void enterEndState();
    void enterErrorState();
    void enterVersionInvalidState();

private:
    void buildStates(SafetyProtocol *protocol);

    QPointer<SafetyProtocol> m_protocol;
    QList<QByteArray> m_version;
    QState *m_transmitState = nullptr;
};

#endif // VERSIONREADMACHINE_T05_VER2_1_PLUS_H
