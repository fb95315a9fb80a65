#ifndef SENSORWAITHOLD_H
#define SENSORWAITHOLD_H

#include <QList>
#include <QObject>
#include <QString>

#include <array>

// The requests to the scanner that the user waits for without a progress
// box of their own (the identification after a connect, the login, a new
// password, the log reads and clears, the return to normal operation):
// while one is unanswered the application's input is held (InputHold), and
// the hold says what it waits for. Each request is opened when sent and
// closed by its answer; every one is closed when the link ends or the
// scanner gives no usable answer. While only waits that may be given up are
// open, the hold admits its ways out (the user's Disconnect and close).
class SensorWaitHold : public QObject
{
    Q_OBJECT

public:
    enum Wait : int {
        Identification,
        Login,
        PasswordChange,
        LogRead,
        LogClear,
        // Not given up: it is what a Disconnect sends.
        NormalMode,
    };
    Q_ENUM(Wait)
    // The kinds the user may give up by disconnecting.
    static const QList<Wait> &mayBeGivenUp();

    explicit SensorWaitHold(QObject *parent = nullptr);
    ~SensorWaitHold() override;

    // One more request of the kind waits for its answer.
    void open(Wait wait);
    // One request of the kind was answered (nothing when none waits).
    void close(Wait wait);
    // Every request of the kind ends at once: given up.
    void end(Wait wait);
    // Every kind ends at once: the link went, or its requests were given up.
    void closeAll();

    bool isOpen(Wait wait) const;
    bool isHolding() const;
    // What the newest open kind waits for, in the user's language.
    QString waitText() const;
    // Whether the user may give up every open wait.
    bool admitsWaysOut() const;
    // What the user is told of a wait given up by closing the connection.
    static QString givenUpText(Wait wait);

private:
    static constexpr int WaitKinds = NormalMode + 1;

    void update();
    static QString textOf(Wait wait);

    std::array<int, WaitKinds> m_open{};
    Wait m_newest = Identification;
};

#endif // SENSORWAITHOLD_H
