// A configuration spread over the editor's pages and collected again without
// an edit: what the Function page shows is stable from one round to the
// next, the records it does not edit come back as they were handed in, and
// a configuration the page cannot show as it came is reported as altered,
// so that the editor counts it as changed until it was saved or written.
#include "areaeditionwidget.h"
#include "confirmwidget.h"
#include "functionselector.h"
#include "generalsettingwidget.h"
#include "safetysensorsettings.h"
#include "sensoreditionwidget.h"
#include "settingsexchange.h"
#include "testprogram.h"
#include "uneditedrecords.h"

#include <QtTest>

namespace {

using Settings = SafetyData::SafetySensorSettings;

// The switches of a set: per protection the interlock and the muting flag,
// then encoder input, area sequence and reference monitoring.
QString switches(const Settings &settings)
{
    QString interlock;
    QString muting;
    for (int channel = 0; channel < Settings::ProtectionCount; ++channel) {
        interlock
            += settings.interlockSetting(channel)->enabled() ? QLatin1Char('1') : QLatin1Char('0');
        muting += settings.mutingSetting(channel)->enabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return QStringLiteral("interlock %1 muting %2 encoder %3 sequence %4 reference %5")
        .arg(interlock, muting)
        .arg(int(settings.encoderInputSetting()->enabled()))
        .arg(int(settings.areaSequenceSetting()->isEnabled()))
        .arg(int(settings.referenceMonitorSetting()->enabled()));
}

// The flags of the protections the pages do not edit.
QString uneditedSwitches(const Settings &settings)
{
    QString unedited;
    for (int channel = UneditedRecords::EditedChannels; channel < Settings::ProtectionCount;
         ++channel) {
        unedited += QString::number(int(settings.interlockSetting(channel)->enabled()));
        unedited += QString::number(int(settings.mutingSetting(channel)->enabled()));
    }
    return unedited;
}

// Protections given as the digits 1 to 8.
void enable(Settings &settings, const QString &interlock, const QString &muting)
{
    for (const QChar digit : interlock)
        settings.interlockSetting(digit.digitValue() - 1)->setEnabled(true);
    for (const QChar digit : muting)
        settings.mutingSetting(digit.digitValue() - 1)->setEnabled(true);
}

// A set of two areas holding the switches of another.
void copySwitches(const Settings &from, Settings &to)
{
    to.sensingSetting()->setActiveAreas(2);
    for (int channel = 0; channel < Settings::ProtectionCount; ++channel) {
        to.interlockSetting(channel)->setEnabled(from.interlockSetting(channel)->enabled());
        to.mutingSetting(channel)->setEnabled(from.mutingSetting(channel)->enabled());
    }
    to.encoderInputSetting()->setEnabled(from.encoderInputSetting()->enabled());
    to.areaSequenceSetting()->setEnabled(from.areaSequenceSetting()->isEnabled());
    to.referenceMonitorSetting()->setEnabled(from.referenceMonitorSetting()->enabled());
}

struct Editor
{
    Editor() : exchange({&general, &function, &area, nullptr}, &own) {}

    GeneralSettingWidget general;
    FunctionSelector function;
    AreaEditionWidget area;
    Settings own;
    SettingsExchange exchange;
};

} // namespace

class ExchangeStabilityTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void alteredLoadCountsAsChanged_data();
    void alteredLoadCountsAsChanged();
};

void ExchangeStabilityTest::roundTrip_data()
{
    QTest::addColumn<QString>("interlock");
    QTest::addColumn<QString>("muting");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<bool>("altered");
    QTest::newRow("muting and encoder input both on")
        << QString() << QStringLiteral("1") << true << true;
    QTest::newRow("interlock, muting and encoder input on")
        << QStringLiteral("1357") << QStringLiteral("13") << true << true;
    QTest::newRow("interlock and muting on protection 1")
        << QStringLiteral("1") << QStringLiteral("1") << false << true;
    QTest::newRow("interlock only on protections 6 to 8")
        << QStringLiteral("678") << QString() << false << false;
    QTest::newRow("muting only on protections 6 to 8")
        << QString() << QStringLiteral("678") << false << false;
    QTest::newRow("muting on 1, interlock on 6 to 8")
        << QStringLiteral("678") << QStringLiteral("1") << false << false;
    QTest::newRow("interlock on 1 and 3 with encoder input")
        << QStringLiteral("13") << QString() << true << false;
    QTest::newRow("muting on 2") << QString() << QStringLiteral("2") << false << false;
}

void ExchangeStabilityTest::roundTrip()
{
    QFETCH(QString, interlock);
    QFETCH(QString, muting);
    QFETCH(bool, encoder);
    QFETCH(bool, altered);
    Settings handed;
    handed.sensingSetting()->setActiveAreas(2);
    enable(handed, interlock, muting);
    handed.encoderInputSetting()->setEnabled(encoder);

    Editor editor;
    editor.exchange.apply(&handed);
    QCOMPARE(editor.exchange.appliedSetAltered(), altered);
    Settings shown;
    copySwitches(*editor.exchange.collect(), shown);
    // The protections the page does not edit come back as they were.
    QCOMPARE(uneditedSwitches(shown), uneditedSwitches(handed));
    if (!altered)
        QCOMPARE(switches(shown), switches(handed));

    // What the page shows it takes as it is, and gives back the same.
    editor.exchange.apply(&shown);
    QVERIFY(!editor.exchange.appliedSetAltered());
    QCOMPARE(switches(*editor.exchange.collect()), switches(shown));
}

void ExchangeStabilityTest::alteredLoadCountsAsChanged_data()
{
    QTest::addColumn<QString>("muting");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<bool>("changed");
    QTest::newRow("muting and encoder input both on") << QStringLiteral("1") << true << true;
    QTest::newRow("muting only") << QStringLiteral("1") << false << false;
}

// As the window does after a read or an open: spread, then reset the change
// state; a load the pages altered still counts as changed until the
// configuration was collected and the change state reset after its save.
void ExchangeStabilityTest::alteredLoadCountsAsChanged()
{
    QFETCH(QString, muting);
    QFETCH(bool, encoder);
    QFETCH(bool, changed);
    Settings handed;
    handed.sensingSetting()->setActiveAreas(2);
    enable(handed, QString(), muting);
    handed.encoderInputSetting()->setEnabled(encoder);

    SensorEditionWidget page;
    page.functionPage();
    page.applySensorSettings(&handed);
    page.resetChangeState();
    QCOMPARE(page.isChanged(), changed);
    // A reset with nothing collected keeps the mark.
    page.resetChangeState();
    QCOMPARE(page.isChanged(), changed);
    page.sensorSettings();
    page.resetChangeState();
    QVERIFY(!page.isChanged());

    // A Function page built after the load marks it the same way.
    SensorEditionWidget late;
    late.applySensorSettings(&handed);
    late.resetChangeState();
    late.functionPage();
    QCOMPARE(late.isChanged(), changed);
}

ZW_TEST_MAIN(ExchangeStabilityTest)
#include "tst_exchangestability.moc"
