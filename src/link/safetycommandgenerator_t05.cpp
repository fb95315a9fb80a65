#include "safetycommandgenerator_t05.h"

#include "payloadfields.h"

SafetyCommandGenerator_t05::SafetyCommandGenerator_t05(QObject *parent)
    : SafetyCommandGenerator(parent)
    , m_inputDelay(makeMap({1, 4, 9, 34, 67}, 1))
    , m_interlockDelay(makeMap({34, 67, 100, 134, 167, 200}, 34))
    , m_mutingInputTime(makeMap({34, 100, 167, 334}, 34))
    , m_mutingPeriod(makeMap({2000, 12000, 24000, 0}, 2000))
    , m_overridePeriod(makeMap({2000, 12000, 24000}, 2000))
{
}

SafetyCommandGenerator_t05::CodeMap
SafetyCommandGenerator_t05::makeMap(std::initializer_list<int> codes, int fallback)
{
    CodeMap map;
    map.fallback = fallback;
    int index = 0;
    for (const int code : codes)
        map.codes.insert(index++, code);
    return map;
}

int SafetyCommandGenerator_t05::convert(const CodeMap &map, int value, Direction direction)
{
    switch (direction) {
    case Application_To_Sensor:
        return map.codes.value(value, map.fallback);
    case Sensor_To_Application:
        // The codes of a map are unique, so the first match is the only one.
        for (auto it = map.codes.cbegin(); it != map.codes.cend(); ++it) {
            if (it.value() == value)
                return it.key();
        }
        return 0;
    }
    return 0;
}

QByteArray SafetyCommandGenerator_t05::referenceZoneReadCommand(ReferenceAreaType variant) const
{
    return referenceCommand(true) + twoDigitHex(variant);
}

QByteArray SafetyCommandGenerator_t05::detectionLogClearCommand() const
{
    return QByteArrayLiteral("DC00");
}

QByteArray SafetyCommandGenerator_t05::detectionLogReadCommand(DetectionLogType type) const
{
    return type == DetectionLog ? QByteArrayLiteral("DL00") : QByteArray();
}

void SafetyCommandGenerator_t05::setTotalProtectionCount(int count)
{
    m_totalProtectionCount = count;
}

void SafetyCommandGenerator_t05::setTotalWarningCount(int count)
{
    m_totalWarningCount = count;
}

int SafetyCommandGenerator_t05::inputDelayCode(int value, Direction direction) const
{
    return convert(m_inputDelay, value, direction);
}

int SafetyCommandGenerator_t05::interlockDelayCode(int value, Direction direction) const
{
    return convert(m_interlockDelay, value, direction);
}

int SafetyCommandGenerator_t05::mutingInputTimeCode(int value, Direction direction) const
{
    return convert(m_mutingInputTime, value, direction);
}

int SafetyCommandGenerator_t05::mutingPeriodCode(int value, Direction direction) const
{
    return convert(m_mutingPeriod, value, direction);
}

int SafetyCommandGenerator_t05::overridePeriodCode(int value, Direction direction) const
{
    return convert(m_overridePeriod, value, direction);
}

QByteArray SafetyCommandGenerator_t05::warningCommand(bool read) const
{
    return read ? QByteArrayLiteral("WR") : QByteArrayLiteral("WW");
}

QByteArray SafetyCommandGenerator_t05::mutingCommand(bool read) const
{
    return read ? QByteArrayLiteral("MR") : QByteArrayLiteral("MW");
}

QByteArray SafetyCommandGenerator_t05::protectionCommand(bool read) const
{
    return read ? QByteArrayLiteral("PR") : QByteArrayLiteral("PW");
}

QByteArray SafetyCommandGenerator_t05::referenceCommand(bool read) const
{
    return read ? QByteArrayLiteral("RR") : QByteArrayLiteral("RW");
}

QByteArray SafetyCommandGenerator_t05::twoDigitHex(int value) const
{
    return PayloadFields::hex(value, 2);
}

QByteArray SafetyCommandGenerator_t05::sensingSubCode() const
{
    return QByteArrayLiteral("00");
}

QByteArray SafetyCommandGenerator_t05::zoneReadSuffix(int extra) const
{
    Q_UNUSED(extra)
    return QByteArray();
}

QByteArray SafetyCommandGenerator_t05::settingCommand(bool replyForm) const
{
    return replyForm ? QByteArrayLiteral("SR") : QByteArrayLiteral("SW");
}

QByteArray SafetyCommandGenerator_t05::replySuffix(bool replyForm) const
{
    return replyForm ? QByteArrayLiteral("00") : QByteArray();
}

int SafetyCommandGenerator_t05::totalProtectionCount() const
{
    return m_totalProtectionCount;
}

int SafetyCommandGenerator_t05::totalWarningCount() const
{
    return m_totalWarningCount;
}
