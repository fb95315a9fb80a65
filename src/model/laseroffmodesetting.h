#pragma once

#include <QObject>

// Laser-off mode and the area it applies to. A record built without an area
// number holds -1 until its first init().
class LaserOffModeSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int areaNumber READ areaNumber WRITE setAreaNumber NOTIFY areaNumberChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit LaserOffModeSetting(QObject *parent = nullptr, bool enabled = false,
                                 int areaNumber = -1, bool visible = false);

    bool enabled() const { return m_enabled; }
    int areaNumber() const { return m_areaNumber; }
    bool visible() const { return m_visible; }

public slots:
    void init();
    void setEnabled(bool enabled);
    void setAreaNumber(int areaNumber);
    void setVisible(bool visible);

signals:
    void enabledChanged(bool enabled);
    void areaNumberChanged(int areaNumber);
    void visibleChanged(bool visible);

private:
    bool m_enabled;
    int m_areaNumber;
    bool m_visible;
};
