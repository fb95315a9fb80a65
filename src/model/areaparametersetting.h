/*
 * Offers the area parameters in two ways: as whole-list Qt properties with change signals, and
 * through accessors that take one area number. The lists are held by value and nothing ties their
 * lengths together or to the maximum protection count. Code that walks over areas therefore has to
 * size each list separately.
 */
#pragma once

#include "responsetimesetting.h"

#include <QObject>
#include <QStringList>
#include <QVector>

// Per-area parameters that travel with the settings: comment, response-time
// on- and off-delays and scan-skip count, each list indexed by area number
// and as long as what was last stored. Reads outside a list give neutral
// values (empty text, (0, 0), 0).
class AreaParameterSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(QVector<ResponseTimeSetting> responseOnDelays READ responseOnDelays WRITE
                   setResponseOnDelays NOTIFY responseOnDelaysChanged)
    Q_PROPERTY(QVector<ResponseTimeSetting> responseOffDelays READ responseOffDelays WRITE
                   setResponseOffDelays NOTIFY responseOffDelaysChanged)
    Q_PROPERTY(QVector<int> scanSkipCount READ scanSkipCount WRITE setScanSkipCount NOTIFY
                   scanSkipCountChanged)
    Q_PROPERTY(bool scanSkipCountVisible READ scanSkipCountVisible WRITE setScanSkipCountVisible
                   NOTIFY scanSkipCountVisibleChanged)
    Q_PROPERTY(int maxProtectionCount READ maxProtectionCount WRITE setMaxProtectionCount NOTIFY
                   maxProtectionCountChanged)

public:
    // Used by both the constructor default and init(), so a new object and a reset one start with
    // the same count.
    enum { InitialMaxProtectionCount = 1 };

    // With all defaults the object equals what init() leaves: empty lists, a hidden scan-skip
    // count and a maximum of 1.
    explicit AreaParameterSetting(
        QObject *parent = nullptr, const QStringList &comments = QStringList(),
        const QVector<ResponseTimeSetting> &responseOnDelays = QVector<ResponseTimeSetting>(),
        const QVector<ResponseTimeSetting> &responseOffDelays = QVector<ResponseTimeSetting>(),
        const QVector<int> &scanSkipCount = QVector<int>(), bool scanSkipCountVisible = false,
        int maxProtectionCount = InitialMaxProtectionCount);

    // The list getters return copies. Qt containers share their data until written, so this is
    // cheap, and editing the result does not change this object.
    QStringList comments() const { return m_comments; }
    QVector<ResponseTimeSetting> responseOnDelays() const { return m_responseOnDelays; }
    QVector<ResponseTimeSetting> responseOffDelays() const { return m_responseOffDelays; }
    QVector<int> scanSkipCount() const { return m_scanSkipCount; }
    bool scanSkipCountVisible() const { return m_scanSkipCountVisible; }
    int maxProtectionCount() const { return m_maxProtectionCount; }

    // This is the length of the stored list, not the number of texts filled in: setComments(7,
    // text) on an empty list makes it 8.
    int commentCount() const { return m_comments.size(); }
    // Tells a stored 0 from a missing entry, which scanSkipCountAt() alone cannot do.
    int scanSkipCountSize() const { return m_scanSkipCount.size(); }

    QString comment(int areaId) const;
    ResponseTimeSetting responseOnDelay(int areaId) const;
    ResponseTimeSetting responseOffDelay(int areaId) const;
    // which: 0 the single, 1 the dual response time; anything else gives 0.
    int responseOnDelayValue(int areaId, const int &which) const;
    // Uses the same meaning of which as the on-delay variant, but looks in the off-delay list,
    // which may have a different length.
    int responseOffDelayValue(int areaId, const int &which) const;
    int scanSkipCountAt(int areaId) const;

public slots:
    void init();
    // The name is overloaded, so a connect() by member pointer has to pick the version, for
    // example with qOverload.
    void setComments(const QStringList &comments);
    // Grows the list with empty texts up to id; no signal. A negative id is
    // ignored.
    void setComments(int id, const QString &comment);
    void setResponseOnDelays(const QVector<ResponseTimeSetting> &value);
    void setResponseOffDelays(const QVector<ResponseTimeSetting> &responseOffDelay);
    // Changes an existing entry only; no signal.
    void setScanSkipCount(int areaId, int count);
    // Replaces the list together with its length. The version for one area can only reach areas
    // that the list stored here covers.
    void setScanSkipCount(const QVector<int> &count);
    void setScanSkipCountVisible(bool scanSkipCountVisible);
    void setMaxProtectionCount(int maxProtectionCount);

signals:
    // These are the NOTIFY signals of the properties. Neither init() nor the setters for a single
    // area emit them.
    void commentsChanged(const QStringList &comments);
    void responseOnDelaysChanged(const QVector<ResponseTimeSetting> &responseOnDelays);
    void responseOffDelaysChanged(const QVector<ResponseTimeSetting> &responseOffDelays);
    void scanSkipCountChanged(const QVector<int> &scanSkipCount);
    void scanSkipCountVisibleChanged(bool scanSkipCountVisible);
    void maxProtectionCountChanged(int maxProtectionCount);

private:
    QStringList m_comments;
    QVector<ResponseTimeSetting> m_responseOnDelays;
    QVector<ResponseTimeSetting> m_responseOffDelays;
    QVector<int> m_scanSkipCount;
    // This and the count below have no initialiser here, so the constructor has to set both.
    bool m_scanSkipCountVisible;
    int m_maxProtectionCount;
};
