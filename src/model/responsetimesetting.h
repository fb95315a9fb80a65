#pragma once

#include <QMetaType>
#include <QObject>
#include <QVector>

// One response-time pair: the time for single protection and the time for
// dual protection. Used as a value inside vectors; copies have no parent.
class ResponseTimeSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int singleResponseTime READ singleResponseTime WRITE setSingleResponseTime NOTIFY
                   singleResponseTimeChanged)
    Q_PROPERTY(int dualResponseTime READ dualResponseTime WRITE setDualResponseTime NOTIFY
                   dualResponseTimeChanged)

public:
    // On- and off-delay that the command payloads use for an area without a
    // stored pair; the record itself never applies them.
    enum ResponseTime_Default_Value : int { DEFAULT_AREA_RESPONSE_ON = 9, DEFAULT_AREA_RESPONSE_OFF = 2 };
    Q_ENUM(ResponseTime_Default_Value)

    explicit ResponseTimeSetting(int singleResponseTime = 0, int dualResponseTime = 0,
                                 QObject *parent = nullptr);
    ResponseTimeSetting(const ResponseTimeSetting &other);
    ResponseTimeSetting &operator=(const ResponseTimeSetting &other);

    bool operator==(const ResponseTimeSetting &other) const;
    bool operator!=(const ResponseTimeSetting &other) const { return !(*this == other); }

    int singleResponseTime() const { return m_singleResponseTime; }
    int dualResponseTime() const { return m_dualResponseTime; }

public slots:
    void setSingleResponseTime(int singleResponseTime);
    void setDualResponseTime(int dualResponseTime);

signals:
    void singleResponseTimeChanged(int singleResponseTime);
    void dualResponseTimeChanged(int dualResponseTime);

private:
    int m_singleResponseTime;
    int m_dualResponseTime;
};

Q_DECLARE_METATYPE(ResponseTimeSetting)
