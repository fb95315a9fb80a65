#pragma once

#include <QMetaType>
#include <QObject>

// Start and restart interlock of one protection channel. Lists of these
// records travel by value between the file managers and the pages: a copy
// carries the six values and no parent.
class InterlockSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int startRestartMode READ startRestartMode WRITE setStartRestartMode NOTIFY
                   startRestartModeChanged)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool communicationError READ communicationError WRITE setCommunicationError NOTIFY
                   communicationErrorChanged)
    Q_PROPERTY(int commErrRestartMode READ commErrRestartMode WRITE setCommErrRestartMode NOTIFY
                   commErrRestartModeChanged)

public:
    // Start/restart mode codes; the record carries them as plain ints because
    // decoders and files hand over the integer code.
    enum SRMode : int { SRMode0 = 0, SRMode1 = 1, SRMode2 = 2 };
    Q_ENUM(SRMode)

    explicit InterlockSetting(QObject *parent = nullptr, bool enabled = false,
                              int startRestartMode = SRMode0, int delay = 0, bool visible = false,
                              bool communicationError = false, int commErrRestartMode = 0);
    InterlockSetting(const InterlockSetting &other);

    bool enabled() const { return m_enabled; }
    int startRestartMode() const { return m_startRestartMode; }
    int delay() const { return m_delay; }
    bool visible() const { return m_visible; }
    bool communicationError() const { return m_communicationError; }
    int commErrRestartMode() const { return m_commErrRestartMode; }

public slots:
    void init();
    void setEnabled(bool enabled);
    void setStartRestartMode(int startRestartMode);
    void setDelay(int delay);
    void setVisible(bool visible);
    void setCommunicationError(bool communicationError);
    void setCommErrRestartMode(int commErrRestartMode);

signals:
    void enabledChanged(bool enabled);
    void startRestartModeChanged(int startRestartMode);
    void delayChanged(int delay);
    void visibleChanged(bool visible);
    void communicationErrorChanged(bool communicationError);
    void commErrRestartModeChanged(int commErrRestartMode);

private:
    bool m_enabled;
    int m_startRestartMode;
    int m_delay;
    bool m_visible;
    bool m_communicationError;
    int m_commErrRestartMode;
};

Q_DECLARE_METATYPE(InterlockSetting)
