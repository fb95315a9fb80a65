/*
 * Fills a settings set with known values through its typed setters and reads such a set back by
 * name. A path such as "udp.portNumber" is split at the dot: recordOf finds the object and Qt's
 * property system gives the value. Expected lists built with flags and numbers pass through the
 * same listValue conversion as the lists that valueOf reads, so both sides of a comparison have
 * one form. No state is kept here; the functions work on the settings passed in and delete
 * nothing.
 */
#include "support_settings.h"

using SafetyData::SafetySensorSettings;

namespace SettingsFixtures {

// A record of a settings set by name: "general", "sensing", "display", "udp",
// "reference", "auxiliary", "encoder", "sequence", "interlockN", "mutingN".
QObject *recordOf(SafetySensorSettings *settings, const QString &name)
{
    if (name == QLatin1String("general"))
        return settings->generalSetting();
    if (name == QLatin1String("sensing"))
        return settings->sensingSetting();
    if (name == QLatin1String("display"))
        return settings->nanoSegDisplaySetting();
    if (name == QLatin1String("udp"))
        return settings->udpCommunicationSetting();
    if (name == QLatin1String("reference"))
        return settings->referenceMonitorSetting();
    if (name == QLatin1String("auxiliary"))
        return settings->auxiliarySetting();
    if (name == QLatin1String("encoder"))
        return settings->encoderInputSetting();
    if (name == QLatin1String("sequence"))
        return settings->areaSequenceSetting();
    // The channel number starts after the nine letters of the prefix, so "interlock3" asks for
    // channel 3. A rest that is no number converts to 0, so a bare "interlock" asks for channel 0.
    // Muting names work alike with six letters.
    if (name.startsWith(QLatin1String("interlock")))
        return settings->interlockSetting(name.mid(9).toInt());
    if (name.startsWith(QLatin1String("muting")))
        return settings->mutingSetting(name.mid(6).toInt());
    // An unknown name ends up as an invalid variant in valueOf.
    return nullptr;
}

// The value of "record.property", as a variant.
QVariant valueOf(SafetySensorSettings *settings, const QString &path)
{
    // Reading the parts with value() gives an empty string for a missing one, so a path without a
    // dot yields an invalid variant instead of an index out of range.
    const QStringList parts = path.split(QLatin1Char('.'));
    QObject *record = recordOf(settings, parts.value(0));
    // The Latin-1 copy lives until the end of this statement, which keeps the name pointer valid
    // during the property call. An unknown property gives an invalid variant, so a misspelled path
    // shows up as a failed comparison.
    const QVariant value
            = record ? record->property(parts.value(1).toLatin1().constData()) : QVariant();
    // The type must match exactly; a value of another type is returned as the property gives it.
    if (value.userType() == qMetaTypeId<QList<bool>>())
        return listValue(value.value<QList<bool>>());
    if (value.userType() == qMetaTypeId<QList<int>>())
        return listValue(value.value<QList<int>>());
    return value;
}

EncoderSpeedArgs band(qint32 low, qint32 high, int area)
{
    return EncoderSpeedArgs(low, high, area);
}

// Builds an expected value for list properties such as "sensing.interlockHardwareInputUsed".
QVariant flags(std::initializer_list<bool> values)
{
    return listValue(QList<bool>(values));
}

QVariant numbers(std::initializer_list<int> values)
{
    return listValue(QList<int>(values));
}

// Every value the file carries, changed from its default.
void fillNonDefault(SafetySensorSettings *settings)
{
    GeneralSetting *general = settings->generalSetting();
    general->setSensorModel(QStringLiteral("QXR-50EC"));
    general->setUserName(QStringLiteral("Line 4 cell"));
    general->setAppVersion(QStringLiteral("Ver_1.0.0:Rev_7"));
    general->setProductID(QStringLiteral("PX-17"));
    general->setDate(QStringLiteral("2026/01/02"));
    general->setSlaveAddress(77);
    general->setConfigurationID(QStringLiteral("A1B2C3D4"));
    general->setConfigurationIDNotFull(QStringLiteral("A1B2"));
    general->setPassword(QStringLiteral("p=ss0rd"));

    SensingSetting *sensing = settings->sensingSetting();
    sensing->setMinimumDetectionWidth(3);
    sensing->setActiveAreas(9);
    sensing->setAreaInputDelay(120);
    sensing->setNFilter(4);
    sensing->setAuxOutput1(5);
    sensing->setAuxOutput2(6);
    // The two lists are mirror images, so an exchange of the two properties shows up.
    sensing->setInterlockHardwareInputUsed({true, false});
    sensing->setMutingHardwareInputUsed({false, true});

    settings->nanoSegDisplaySetting()->setEnabled(true);
    UdpCommunicationSetting *udp = settings->udpCommunicationSetting();
    udp->setEnabled(true);
    udp->setCommunicationMode(UdpCommunicationSetting::TargetMode);
    udp->setCommunicationData(UdpCommunicationSetting::StatusDistanceFull_AR07);
    udp->setPortNumber(20000);
    udp->setIpAddress(QStringLiteral("10.1.2.3"));
    udp->setSubnetMask(QStringLiteral("255.255.0.0"));
    udp->setGateway(QStringLiteral("10.1.0.1"));
    udp->setInterval(30);
    settings->referenceMonitorSetting()->setEnabled(true);

    // Interlocks are enabled on even channels and mutings on odd ones. Channel 3, for example, has
    // its interlock off with mode 2 and delay 13, and its muting on with sequence 4 and the times
    // 23, 33 and 43. Adding the index makes neighbouring channels differ, so a shifted channel is
    // noticed.
    for (int i = 0; i < 5; ++i) {
        InterlockSetting *interlock = settings->interlockSetting(i);
        interlock->setEnabled(i % 2 == 0);
        interlock->setStartRestartMode(1 + i % 2);
        interlock->setDelay(10 + i);
        MutingSetting *muting = settings->mutingSetting(i);
        muting->setEnabled(i % 2 == 1);
        muting->setInputSequence(1 + i);
        muting->setInputTimeDifference(20 + i);
        muting->setMaximumMutingPeriod(30 + i);
        muting->setMaximumOverridePeriod(40 + i);
    }

    EncoderInputSetting *encoder = settings->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(true);
    encoder->setEncoderPulse(QList<int>{64, 72});
    encoder->setErrorTolerance(30);
    QVector<EncoderPatternSetting> patterns;
    // With k from 0 to 2, k % 3 gives three different types. Pattern 2 has static area 4, the
    // ranges -102 to 102 and -202 to 202, and bands that lead to areas 2 and 3.
    for (int k = 0; k < 3; ++k) {
        EncoderPatternSetting pattern;
        pattern.setType(UseType(k % 3));
        pattern.setStaticArea(k + 2);
        pattern.setCheckSpeed(false);
        pattern.setCheckIndepend(true);
        pattern.setFromSpeed1(-100 - k);
        pattern.setToSpeed1(100 + k);
        pattern.setFromSpeed2(-200 - k);
        pattern.setToSpeed2(200 + k);
        pattern.setSpeeds({EncoderSpeedArgs(-50, 0, k), EncoderSpeedArgs(0, 50, k + 1)});
        patterns.append(pattern);
    }
    encoder->setPatterns(patterns);

    AreaSequenceSetting *sequence = settings->areaSequenceSetting();
    sequence->setEnabled(true);
    QVector<AreaSequenceDestination> destinations;
    // The numbers 1, 2 and 5 leave a gap, and the lists hold two, no and one entry, so the empty
    // list is covered too.
    destinations.append(AreaSequenceDestination(nullptr, 1, {2, 3}, false));
    destinations.append(AreaSequenceDestination(nullptr, 2, {}, false));
    destinations.append(AreaSequenceDestination(nullptr, 5, {1}, false));
    sequence->setDestination(destinations);
}

// Paths in the form that valueOf takes, so a test can loop over them to compare two sets. The
// sequence record is asked for "isEnabled", where the others use "enabled".
QStringList writtenPaths()
{
    return {
            "general.sensorModel",
            "general.userName",
            "general.appVersion",
            "general.productID",
            "general.date",
            "general.slaveAddress",
            "general.configurationID",
            "general.configurationIDNotFull",
            "general.password",
            "sensing.minimumDetectionWidth",
            "sensing.activeAreas",
            "sensing.areaInputDelay",
            "sensing.nFilter",
            "sensing.auxOutput1",
            "sensing.auxOutput2",
            "sensing.interlockHardwareInputUsed",
            "sensing.mutingHardwareInputUsed",
            "display.enabled",
            "udp.enabled",
            "udp.communicationMode",
            "udp.communicationData",
            "udp.portNumber",
            "udp.ipAddress",
            "udp.subnetMask",
            "udp.gateway",
            "udp.interval",
            "reference.enabled",
            "encoder.enabled",
            "encoder.hardwareInputUsed",
            "encoder.encoderPulse",
            "encoder.errorTolerance",
            "sequence.isEnabled",
    };
}

// Keeps order and length. An empty list becomes a valid variant holding an empty list, which
// differs from the invalid variant of an unknown path.
QVariant listValue(const QList<bool> &list)
{
    QVariantList values;
    for (const bool value : list)
        values.append(value);
    return values;
}

QVariant listValue(const QList<int> &list)
{
    QVariantList values;
    for (const int value : list)
        values.append(value);
    return values;
}

} // namespace SettingsFixtures
