/*
 * Declares two independent flags as Qt properties, each with a getter, a setter slot and a change
 * signal.
 */
#pragma once

#include <QObject>

// The scanner's 7-segment display.
class NanoSegDisplaySetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    // A record built without arguments holds the same values as one after init(). Unlike
    // MutingSetting it declares no copy constructor, so it cannot be copied and is passed by
    // pointer or reference.
    explicit NanoSegDisplaySetting(QObject *parent = nullptr, bool enabled = false,
                                   bool visible = false);

    bool enabled() const { return m_enabled; }
    bool visible() const { return m_visible; }

public slots:
    void init();
    void setEnabled(bool enabled);
    void setVisible(bool visible);

signals:
    void enabledChanged(bool enabled);
    void visibleChanged(bool visible);

private:
    bool m_enabled;
    bool m_visible;
};
