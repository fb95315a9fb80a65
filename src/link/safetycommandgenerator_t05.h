#ifndef SAFETYCOMMANDGENERATOR_T05_H
#define SAFETYCOMMANDGENERATOR_T05_H

#include "safetycommandgenerator.h"

#include <QHash>

#include <initializer_list>

// Generation t05: the conversion maps between the indexes the records keep
// and the codes the scanner expects, the zone totals, and the small pieces
// every setting and zone payload is assembled from.
class SafetyCommandGenerator_t05 : public SafetyCommandGenerator
{
    Q_OBJECT
public:
    explicit SafetyCommandGenerator_t05(QObject *parent = nullptr);

public slots:
    virtual QByteArray referenceZoneReadCommand(ReferenceAreaType variant) const;
    virtual QByteArray detectionLogClearCommand() const;
    virtual QByteArray detectionLogReadCommand(DetectionLogType type) const;

    // Numbers of protection and warning regions of the configuration being
    // transferred; the caller sets both before the first zone write.
    virtual void setTotalProtectionCount(int count);
    virtual void setTotalWarningCount(int count);

    virtual int inputDelayCode(int value, Direction direction) const;
    virtual int interlockDelayCode(int value, Direction direction) const;
    virtual int mutingInputTimeCode(int value, Direction direction) const;
    virtual int mutingPeriodCode(int value, Direction direction) const;
    virtual int overridePeriodCode(int value, Direction direction) const;

    virtual QByteArray warningCommand(bool read) const;
    virtual QByteArray mutingCommand(bool read) const;
    virtual QByteArray protectionCommand(bool read) const;
    virtual QByteArray referenceCommand(bool read) const;

    virtual QByteArray twoDigitHex(int value) const;
    virtual QByteArray sensingSubCode() const;
    virtual QByteArray zoneReadSuffix(int extra) const;
    virtual QByteArray settingCommand(bool replyForm) const;
    virtual QByteArray replySuffix(bool replyForm) const;

    virtual int totalProtectionCount() const;
    virtual int totalWarningCount() const;

private:
    struct CodeMap
    {
        QHash<int, int> codes;
        int fallback = 0;
    };

    static CodeMap makeMap(std::initializer_list<int> codes, int fallback);
    static int convert(const CodeMap &map, int value, Direction direction);

    CodeMap m_inputDelay;
    CodeMap m_interlockDelay;
    CodeMap m_mutingInputTime;
    CodeMap m_mutingPeriod;
    CodeMap m_overridePeriod;
    int m_totalProtectionCount = 0;
    int m_totalWarningCount = 0;
};

#endif // SAFETYCOMMANDGENERATOR_T05_H
