/*
 * Fills a settings object with neutral values so that a report page has something complete to
 * draw. The entry point first resets the object and then overwrites chosen parts, fetching each
 * section from that object and changing it in place. The encoder and area parameters hold long
 * lists, so two local helpers build them at the sizes the header gives. What is not set here keeps
 * the state the reset left.
 */
#include "reportplaceholdersettings.h"

#include "areaparametersetting.h"
#include "auxiliarysetting.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "ipaddresssetting.h"
#include "mutingsetting.h"
#include "referencemonitorsetting.h"
#include "responsetimesetting.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"

#include <QDate>
#include <QVector>

namespace {

constexpr qint32 LowVelocity = -2000;
constexpr qint32 HighVelocity = 2000;
constexpr qint32 UnusedVelocity = 32767;
constexpr int PulseCount = 50;
constexpr int InterlockRecords = 2;

// Goes through QVector because its constructor takes a count and a value; filled<int>(3, 0) gives
// the list 0, 0, 0.
template<typename T>
QList<T> filled(int count, const T &value)
{
    return QVector<T>(count, value).toList();
}

void applyEncoder(EncoderInputSetting *encoder)
{
    using namespace ReportPlaceholderSettings;
    encoder->setEnabled(false);
    encoder->setEncoderPulse(QList<int>{PulseCount, PulseCount});
    encoder->setErrorTolerance(0);
    // Both lists start with 128 unused entries and then get one real band at index 0, from -2000
    // to 2000, so entries 1 to 127 hold 32767 on both sides.
    QList<qint32> lows = filled<qint32>(VelocityEntries, UnusedVelocity);
    QList<qint32> highs = filled<qint32>(VelocityEntries, UnusedVelocity);
    lows[0] = LowVelocity;
    highs[0] = HighVelocity;
    encoder->setUseType(filled<UseType>(PatternCount, NotUsed));
    encoder->setStaticArea(filled<int>(PatternCount, 0));
    encoder->setSpeedMonitorChecked(filled<bool>(PatternCount, true));
    encoder->setStaticSpeedLow(filled<qint32>(PatternCount, LowVelocity));
    encoder->setStaticSpeedHigh(filled<qint32>(PatternCount, HighVelocity));
    // Eight empty lists, one per pattern. The type has to be spelled out, as the braces give the
    // template nothing to deduce it from.
    encoder->setEncoderAreas(filled<QList<int>>(PatternCount, {}));
    // The patterns share the same band: the outer list is 8 long and its inner lists 128.
    encoder->setSpeedLow(filled<QList<qint32>>(PatternCount, lows));
    encoder->setSpeedHigh(filled<QList<qint32>>(PatternCount, highs));
}

void applyAreaParameters(AreaParameterSetting *areas)
{
    using namespace ReportPlaceholderSettings;
    areas->setComments(QStringList(filled<QString>(AreaRows, QString())));
    const ResponseTimeSetting on(ResponseTimeSetting::DEFAULT_AREA_RESPONSE_ON,
                                 ResponseTimeSetting::DEFAULT_AREA_RESPONSE_ON);
    const ResponseTimeSetting off(ResponseTimeSetting::DEFAULT_AREA_RESPONSE_OFF,
                                  ResponseTimeSetting::DEFAULT_AREA_RESPONSE_OFF);
    areas->setResponseOnDelays(QVector<ResponseTimeSetting>(AreaRows, on));
    areas->setResponseOffDelays(QVector<ResponseTimeSetting>(AreaRows, off));
    areas->setScanSkipCount(QVector<int>(AreaRows, 0));
}

} // namespace

void ReportPlaceholderSettings::apply(SafetyData::SafetySensorSettings *settings)
{
    // The reset comes first, since the values below are meant to stand on top of it.
    settings->init();
    GeneralSetting *general = settings->generalSetting();
    // Capital MM is the month in Qt's date formats; lower-case mm stands for minutes.
    general->setDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    general->setProductID(GeneralSetting::initialName());
    general->setUserName(GeneralSetting::initialName());

    SensingSetting *sensing = settings->sensingSetting();
    sensing->setMinimumDetectionWidth(0);
    sensing->setAreaInputDelay(0);

    IPAddressSetting *ip = settings->ipAddressSetting();
    ip->setIpAddress(IPAddressSetting::initialIpAddress());
    ip->setSubnetMask(IPAddressSetting::initialSubnetMask());
    ip->setDefaultGateway(IPAddressSetting::initialDefaultGateway());

    AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    auxiliary->setWarning1Enabled(true);
    auxiliary->setWarning2Enabled(true);
    auxiliary->setDualProtectionEnabled(false);

    const QList<InterlockSetting *> interlocks = settings->interlockSettings();
    // Bounded by the constant and by the list, so a shorter list is not read past its end. Records
    // from the third on keep what the reset gave them.
    for (int i = 0; i < InterlockRecords && i < interlocks.size(); ++i) {
        interlocks.at(i)->setEnabled(false);
        interlocks.at(i)->setStartRestartMode(0);
        interlocks.at(i)->setDelay(0);
    }

    ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    reference->setEnabled(false);
    reference->setTolerance(100);
    reference->setResponseTime(ReferenceMonitorSetting::OneSecond);

    const QList<MutingSetting *> mutings = settings->mutingSettings();
    // The limit is the one used for the interlocks, so a change of InterlockRecords affects both
    // loops.
    for (int i = 0; i < InterlockRecords && i < mutings.size(); ++i) {
        MutingSetting *muting = mutings.at(i);
        muting->setEnabled(false);
        muting->setInputSequence(0);
        muting->setInputTimeDifference(0);
        muting->setMaximumMutingPeriod(0);
        muting->setMaximumOverridePeriod(0);
    }

    applyEncoder(settings->encoderInputSetting());
    applyAreaParameters(settings->areaParameterSetting());
}
