/*
 * Declares the reference monitoring record: a switch, a tolerance, a response time choice and the
 * visibility of that choice, all as notifying properties. The enums come first because the
 * properties, the constructor's defaults and the signals use them.
 */
#pragma once

#include <QObject>

// Monitoring of the reference area.
class ReferenceMonitorSetting : public QObject
{
    Q_OBJECT
public:
    // An unscoped enum used as a named constant; it converts to int by itself, so it can serve as
    // the default of the tolerance argument.
    enum ReferenceMonitor_Default_Value : int { INITIAL_REF_MONI_TOLERANCE = 100 };
    Q_ENUM(ReferenceMonitor_Default_Value)
    enum ResponseTimeType : int { OneSecond = 0, ActiveResponseTime = 1 };
    // Puts the enum's names into the meta-object, so the property can be read and written by name
    // as well as by its number, 0 or 1.
    Q_ENUM(ResponseTimeType)

private:
    // The private section does not hide the properties: Qt's meta-object system ignores C++ access
    // for them.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int tolerance READ tolerance WRITE setTolerance NOTIFY toleranceChanged)
    Q_PROPERTY(ResponseTimeType responseTime READ responseTime WRITE setResponseTime NOTIFY
                   responseTimeChanged)
    Q_PROPERTY(bool responseTimeVisible READ responseTimeVisible WRITE setResponseTimeVisible NOTIFY
                   responseTimeVisibleChanged)

public:
    // These defaults repeat what init() assigns, so a fresh record and a reset one are equal;
    // change both together.
    explicit ReferenceMonitorSetting(QObject *parent = nullptr, bool enabled = false,
                                     int tolerance = INITIAL_REF_MONI_TOLERANCE,
                                     ResponseTimeType responseTime = OneSecond,
                                     bool responseTimeVisible = false);

    bool enabled() const { return m_enabled; }
    int tolerance() const { return m_tolerance; }
    ResponseTimeType responseTime() const { return m_responseTime; }
    bool responseTimeVisible() const { return m_responseTimeVisible; }

public slots:
    // Emits no signal, unlike a change made through the property setters is meant to.
    void init();
    void setEnabled(bool enabled);
    void setTolerance(int tolerance);
    void setResponseTime(ResponseTimeType responseTime);
    void setResponseTimeVisible(bool responseTimeVisible);

signals:
    void enabledChanged(bool enabled);
    void toleranceChanged(int tolerance);
    void responseTimeChanged(ResponseTimeType responseTime);
    void responseTimeVisibleChanged(bool responseTimeVisible);

private:
    bool m_enabled;
    int m_tolerance;
    ResponseTimeType m_responseTime;
    bool m_responseTimeVisible;
};
