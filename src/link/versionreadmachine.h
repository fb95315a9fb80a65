#ifndef VERSIONREADMACHINE_H
#define VERSIONREADMACHINE_H

#include <QStateMachine>

class SafetyProtocol;

// Reads the scanner's firmware version after a connect: one request, then
// success, failure, or the verdict that the version type is not supported,
// as the protocol's signals decide.
class VersionReadMachine : public QStateMachine
{
    Q_OBJECT
    Q_PROPERTY(bool success READ success WRITE setSuccess)

public:
    explicit VersionReadMachine(QObject *parent = nullptr);

    bool success() const { return m_success; }

    virtual void setProtocol(SafetyProtocol *protocol) = 0;
    virtual SafetyProtocol *protocol() const = 0;
    virtual void unsetProtocol() = 0;
    virtual int versionType() const;

public slots:
    void setSuccess(bool success);

signals:
    void succeeded();
    void failed();
    void versionTypeInvalid();
    void cancelled();
    // Its request was given up: the read ends without a verdict.
    void withdrawn();

private:
    bool m_success = false;
};

#endif // VERSIONREADMACHINE_H
