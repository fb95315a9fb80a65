#ifndef SENSORWAITHOLD_H
#define SENSORWAITHOLD_H

#include <QObject>
#include <QString>

#include <array>

// The requests to the scanner that the user waits for without a progress
// box of their own (the identification after a connect, the login, a new
// password, the log reads and clears): while one is unanswered the
// application's input is held (InputHold), and the hold says what it waits
// for. Each request is opened when sent and closed by its answer; every one
// is closed when the link ends or the scanner gives no usable answer.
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
    };
    Q_ENUM(Wait)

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

private:
    static constexpr int WaitKinds = LogClear + 1;

    void update();
    static QString textOf(Wait wait);

    std::array<int, WaitKinds> m_open{};
    Wait m_newest = Identification;
};

#endif // SENSORWAITHOLD_H
