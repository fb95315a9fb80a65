/*
 * Keeps per-area lists plus two single values, and answers reads by area number with a neutral
 * value wherever a list has no entry. Setters that replace a whole value hand the member, the new
 * value and its signal to changeSetting. The setters for one area and init() write the members
 * directly and emit nothing. The lists grow and shrink independently, so an area can have a
 * comment but no delay.
 */
#include "areaparametersetting.h"

#include "settingchange.h"

namespace {

// The range check comes first because QVector::at() must not be called outside the vector. With
// two entries, area 2 gives a default ResponseTimeSetting.
ResponseTimeSetting delayAt(const QVector<ResponseTimeSetting> &delays, int areaId)
{
    if (areaId < 0 || areaId >= delays.size())
        return ResponseTimeSetting();
    return delays.at(areaId);
}

// A result of 0 is ambiguous: it can be a stored time, an area outside the list or an unknown
// which.
int delayValueAt(const QVector<ResponseTimeSetting> &delays, int areaId, int which)
{
    if (areaId < 0 || areaId >= delays.size())
        return 0;
    switch (which) {
    case 0:
        return delays.at(areaId).singleResponseTime();
    case 1:
        return delays.at(areaId).dualResponseTime();
    default:
        return 0;
    }
}

} // namespace

AreaParameterSetting::AreaParameterSetting(QObject *parent, const QStringList &comments,
                                           const QVector<ResponseTimeSetting> &responseOnDelays,
                                           const QVector<ResponseTimeSetting> &responseOffDelays,
                                           const QVector<int> &scanSkipCount,
                                           bool scanSkipCountVisible, int maxProtectionCount)
    : QObject(parent), m_comments(comments), m_responseOnDelays(responseOnDelays),
      m_responseOffDelays(responseOffDelays), m_scanSkipCount(scanSkipCount),
      m_scanSkipCountVisible(scanSkipCountVisible), m_maxProtectionCount(maxProtectionCount)
{
    // A function-local static runs its initialiser once, at the first construction, so later
    // objects skip the registration. The names let the types travel through queued connections,
    // and the comparators let QVariant compare them by value.
    static const bool registered = [] {
        qRegisterMetaType<ResponseTimeSetting>("ResponseTimeSetting");
        qRegisterMetaType<QVector<ResponseTimeSetting>>("QVector<ResponseTimeSetting>");
        QMetaType::registerEqualsComparator<ResponseTimeSetting>();
        QMetaType::registerEqualsComparator<QVector<ResponseTimeSetting>>();
        return true;
    }();
    Q_UNUSED(registered)
}

QString AreaParameterSetting::comment(int areaId) const
{
    // value() does its own range check and gives an empty string for a negative or too large
    // number.
    return m_comments.value(areaId);
}

ResponseTimeSetting AreaParameterSetting::responseOnDelay(int areaId) const
{
    return delayAt(m_responseOnDelays, areaId);
}

ResponseTimeSetting AreaParameterSetting::responseOffDelay(int areaId) const
{
    return delayAt(m_responseOffDelays, areaId);
}

int AreaParameterSetting::responseOnDelayValue(int areaId, const int &which) const
{
    return delayValueAt(m_responseOnDelays, areaId, which);
}

int AreaParameterSetting::responseOffDelayValue(int areaId, const int &which) const
{
    return delayValueAt(m_responseOffDelays, areaId, which);
}

int AreaParameterSetting::scanSkipCountAt(int areaId) const
{
    return m_scanSkipCount.value(areaId);
}

void AreaParameterSetting::init()
{
    // Members are reset without their signals, so listeners keep showing the old values until they
    // read again.
    m_comments.clear();
    m_responseOnDelays.clear();
    m_responseOffDelays.clear();
    m_scanSkipCount.clear();
    m_scanSkipCountVisible = false;
    m_maxProtectionCount = InitialMaxProtectionCount;
}

void AreaParameterSetting::setComments(const QStringList &comments)
{
    changeSetting(this, m_comments, comments, &AreaParameterSetting::commentsChanged);
}

void AreaParameterSetting::setComments(int id, const QString &comment)
{
    if (id < 0)
        return;
    // With two comments and id 4, three empty texts are appended. The size becomes 5 and index 4
    // is valid for the assignment below.
    while (m_comments.size() <= id)
        m_comments.append(QString());
    m_comments[id] = comment;
}

void AreaParameterSetting::setResponseOnDelays(const QVector<ResponseTimeSetting> &value)
{
    changeSetting(this, m_responseOnDelays, value, &AreaParameterSetting::responseOnDelaysChanged);
}

void AreaParameterSetting::setResponseOffDelays(
    const QVector<ResponseTimeSetting> &responseOffDelay)
{
    changeSetting(this, m_responseOffDelays, responseOffDelay,
                  &AreaParameterSetting::responseOffDelaysChanged);
}

void AreaParameterSetting::setScanSkipCount(int areaId, int count)
{
    // Unlike the comment list, this one is not grown: with four entries, area 4 is ignored.
    if (areaId < 0 || areaId >= m_scanSkipCount.size())
        return;
    m_scanSkipCount[areaId] = count;
}

void AreaParameterSetting::setScanSkipCount(const QVector<int> &count)
{
    changeSetting(this, m_scanSkipCount, count, &AreaParameterSetting::scanSkipCountChanged);
}

void AreaParameterSetting::setScanSkipCountVisible(bool scanSkipCountVisible)
{
    changeSetting(this, m_scanSkipCountVisible, scanSkipCountVisible,
                  &AreaParameterSetting::scanSkipCountVisibleChanged);
}

void AreaParameterSetting::setMaxProtectionCount(int maxProtectionCount)
{
    changeSetting(this, m_maxProtectionCount, maxProtectionCount,
                  &AreaParameterSetting::maxProtectionCountChanged);
}
