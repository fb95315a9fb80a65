/*
 * Holds the settings of one encoder pattern as a QObject that can be copied, assigned and compared
 * by value. The speed bands live in a single vector of EncoderSpeedArgs; the lists of low speeds,
 * high speeds and areas are columns read from that vector and written back into it. Writing a
 * column therefore also decides how many bands there are. Setters may emit signals, whereas
 * copying, assigning and init() stay silent.
 */
#include "encoderpatternsetting.h"

#include "storeifchanged.h"

EncoderPatternSetting::EncoderPatternSetting() : QObject(nullptr)
{
    // Runs once, at the first default construction, and covers the vector type as well, because
    // patterns are also passed around as a QVector.
    static const bool registered = [] {
        registerUseTypeMetaTypes();
        qRegisterMetaType<EncoderPatternSetting>("EncoderPatternSetting");
        qRegisterMetaType<QVector<EncoderPatternSetting>>("QVector<EncoderPatternSetting>");
        return true;
    }();
    Q_UNUSED(registered)
}

// The copy gets no parent and no connections, only the values.
EncoderPatternSetting::EncoderPatternSetting(const EncoderPatternSetting &other) : QObject(nullptr)
{
    copyValues(other);
}

EncoderPatternSetting &EncoderPatternSetting::operator=(const EncoderPatternSetting &other)
{
    if (this != &other)
        copyValues(other);
    return *this;
}

// Writes the members directly, so assigning over an object that is being watched emits nothing. A
// new field must be added here and in operator==, or copies would lose it and changes to it would
// go unnoticed.
void EncoderPatternSetting::copyValues(const EncoderPatternSetting &other)
{
    m_type = other.m_type;
    m_staticArea = other.m_staticArea;
    m_checkSpeed = other.m_checkSpeed;
    m_checkIndepend = other.m_checkIndepend;
    m_fromSpeed1 = other.m_fromSpeed1;
    m_toSpeed1 = other.m_toSpeed1;
    m_fromSpeed2 = other.m_fromSpeed2;
    m_toSpeed2 = other.m_toSpeed2;
    m_divisorCount = other.m_divisorCount;
    m_speeds = other.m_speeds;
}

bool EncoderPatternSetting::operator==(const EncoderPatternSetting &other) const
{
    return m_type == other.m_type && m_staticArea == other.m_staticArea
           && m_checkSpeed == other.m_checkSpeed && m_checkIndepend == other.m_checkIndepend
           && m_fromSpeed1 == other.m_fromSpeed1 && m_toSpeed1 == other.m_toSpeed1
           && m_fromSpeed2 == other.m_fromSpeed2 && m_toSpeed2 == other.m_toSpeed2
           && m_divisorCount == other.m_divisorCount && m_speeds == other.m_speeds;
}

void EncoderPatternSetting::init()
{
    m_type = NotUsed;
    m_staticArea = 0;
    m_checkSpeed = true;
    m_checkIndepend = false;
    m_fromSpeed1 = -2000;
    m_toSpeed1 = 2000;
    m_fromSpeed2 = -2000;
    m_toSpeed2 = 2000;
    // Starts with one default band, not with an empty vector.
    m_speeds = {EncoderSpeedArgs()};
}

void EncoderPatternSetting::setType(UseType type)
{
    if (storeIfChanged(m_type, type))
        emit typeChanged(type);
}

void EncoderPatternSetting::setStaticArea(int staticArea)
{
    if (storeIfChanged(m_staticArea, staticArea))
        emit staticAreaChanged(staticArea);
}

void EncoderPatternSetting::setCheckSpeed(bool checkSpeed)
{
    if (storeIfChanged(m_checkSpeed, checkSpeed))
        emit checkSpeedChanged(checkSpeed);
}

void EncoderPatternSetting::setCheckIndepend(bool checkIndepend)
{
    if (storeIfChanged(m_checkIndepend, checkIndepend))
        emit checkIndependChanged(checkIndepend);
}

void EncoderPatternSetting::setFromSpeed1(qint32 fromSpeed1)
{
    if (storeIfChanged(m_fromSpeed1, fromSpeed1))
        emit fromSpeed1Changed(fromSpeed1);
}

void EncoderPatternSetting::setToSpeed1(qint32 toSpeed1)
{
    if (storeIfChanged(m_toSpeed1, toSpeed1))
        emit toSpeed1Changed(toSpeed1);
}

void EncoderPatternSetting::setFromSpeed2(qint32 fromSpeed2)
{
    if (storeIfChanged(m_fromSpeed2, fromSpeed2))
        emit fromSpeed2Changed(fromSpeed2);
}

void EncoderPatternSetting::setToSpeed2(qint32 toSpeed2)
{
    if (storeIfChanged(m_toSpeed2, toSpeed2))
        emit toSpeed2Changed(toSpeed2);
}

void EncoderPatternSetting::setDivisorCount(int divisorCount)
{
    if (storeIfChanged(m_divisorCount, divisorCount))
        emit divisorCountChanged(divisorCount);
}

// Writes one column of the band table, chosen by the member pointer. The length of values becomes
// the number of bands: with 3 bands and 2 low speeds, the third band is dropped along with its
// high speed and area. Extra values add default bands first.
template<typename T>
void EncoderPatternSetting::setBandMember(const QList<T> &values, T EncoderSpeedArgs::*member)
{
    setSpeedArgsSize(values.size());
    for (int i = 0; i < values.size(); ++i)
        m_speeds[i].*member = values.at(i);
    // The pages rely on hearing about every band edit, changed or not.
    emit speedsChanged(m_speeds);
}

// Reads one column in band order, so entry i of each of the three lists belongs to the same band.
template<typename T>
QList<T> EncoderPatternSetting::bandMember(T EncoderSpeedArgs::*member) const
{
    QList<T> values;
    values.reserve(m_speeds.size());
    for (const EncoderSpeedArgs &band : m_speeds)
        values.append(band.*member);
    return values;
}

QList<qint32> EncoderPatternSetting::lowSpeeds() const
{
    return bandMember(&EncoderSpeedArgs::lowSpeed);
}

QList<qint32> EncoderPatternSetting::highSpeeds() const
{
    return bandMember(&EncoderSpeedArgs::highSpeed);
}

QList<int> EncoderPatternSetting::selectAreas() const
{
    return bandMember(&EncoderSpeedArgs::selectArea);
}

void EncoderPatternSetting::setLowSpeeds(QList<qint32> speeds)
{
    setBandMember(speeds, &EncoderSpeedArgs::lowSpeed);
}

void EncoderPatternSetting::setHighSpeeds(QList<qint32> speeds)
{
    setBandMember(speeds, &EncoderSpeedArgs::highSpeed);
}

void EncoderPatternSetting::setSelectAreas(QList<int> areas)
{
    setBandMember(areas, &EncoderSpeedArgs::selectArea);
}

// Replaces whole bands and, unlike the column setters, emits only when storeIfChanged() returns
// true.
void EncoderPatternSetting::setSpeeds(QVector<EncoderSpeedArgs> speeds)
{
    if (storeIfChanged(m_speeds, speeds))
        emit speedsChanged(m_speeds);
}

// Cuts or extends at the end, so the remaining bands keep their values and positions. It emits
// nothing itself; setBandMember() does that once the values are in place.
void EncoderPatternSetting::setSpeedArgsSize(int size)
{
    // A negative size is treated as 0 and empties the vector.
    const int wanted = qMax(0, size);
    if (m_speeds.size() > wanted)
        m_speeds.resize(wanted);
    while (m_speeds.size() < wanted)
        m_speeds.append(EncoderSpeedArgs());
}
