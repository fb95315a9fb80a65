/*
 * Turns a list of short words into calls on the records of a settings set. Each word is tried
 * against the branches in turn and the first match acts, so the order of the tests matters. The
 * words are applied in list order to the same set, which is not reset first.
 */
#include "support_settingsfixture.h"

#include "safetysensorsettings.h"

#include <QtTest>

namespace {

// Any character but '1' counts as false: "10" gives true, false, and an empty string gives an
// empty list.
QList<bool> bits(const QString &digits)
{
    QList<bool> list;
    for (QChar digit : digits)
        list.append(digit == QLatin1Char('1'));
    return list;
}

} // namespace

void applyFeatures(SafetyData::SafetySensorSettings &settings, const QStringList &features)
{
    SensingSetting *sensing = settings.sensingSetting();
    for (const QString &feature : features) {
        const QString value = feature.section(QLatin1Char('='), 1);
        // The "Hw=" words are tested before the plain "muting" and "interlock" prefixes, which
        // would match them too and read "Hw=10" as a record number.
        if (feature.startsWith(QLatin1String("mutingHw=")))
            sensing->setMutingHardwareInputUsed(bits(value));
        else if (feature.startsWith(QLatin1String("interlockHw=")))
            sensing->setInterlockHardwareInputUsed(bits(value));
        else if (feature.startsWith(QLatin1String("aux1=")))
            sensing->setAuxOutput1(value.toInt());
        else if (feature.startsWith(QLatin1String("aux2=")))
            sensing->setAuxOutput2(value.toInt());
        else if (feature == QLatin1String("encoder"))
            settings.encoderInputSetting()->setEnabled(true);
        else if (feature == QLatin1String("encoderHw"))
            settings.encoderInputSetting()->setHardwareInputUsed(true);
        else if (feature == QLatin1String("noMutingRecords"))
            settings.setMutingSettings({});
        else if (feature.startsWith(QLatin1String("muting")))
            settings.mutingSetting(feature.mid(6).toInt() - 1)->setEnabled(true);
        else if (feature.startsWith(QLatin1String("interlock")))
            settings.interlockSetting(feature.mid(9).toInt() - 1)->setEnabled(true);
        else
            QTest::qFail(qPrintable(QStringLiteral("unknown fixture word ") + feature), __FILE__,
                         __LINE__);
    }
}
