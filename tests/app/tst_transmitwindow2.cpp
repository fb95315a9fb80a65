// The checks before the editor's steps and before the window's save, run
// through the main window's editor page; and the scanner's defaults put
// back through the window, in and out of its setting mode.
#include "applicationidentity.h"
#include "areaobject.h"
#include "areasequencesetting.h"
#include "arrowprocesswidget.h"
#include "defaultconfiguration.h"
#include "encoderinputsetting.h"
#include "encoderpatternsetting.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionselector.h"
#include "mainwindow.h"
#include "mutingsetting.h"
#include "safetycommandgenerator.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensingsetting.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_editionpages.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_rowwindow.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SafetyData::SafetySensorSettings;
using AreaList = QVector<QSharedPointer<AreaObject>>;
using Speeds = QVector<EncoderSpeedArgs>;

Q_DECLARE_METATYPE(Speeds)

namespace {

// Encoder patterns: the first of use type encoder input with speeds, the
// second too when more speeds are given, the rest not used.
QVector<EncoderPatternSetting> encoderPatterns(const Speeds &first, const Speeds &second)
{
    QVector<EncoderPatternSetting> patterns(32);
    patterns[0].setType(EncoderInput);
    patterns[0].setSpeeds(first);
    if (!second.isEmpty()) {
        patterns[1].setType(EncoderInput);
        patterns[1].setSpeeds(second);
    }
    return patterns;
}

// Encoder input on its own: it excludes muting, and the area sequence is
// left out so that the encoder checks are the ones that speak.
void encoderOnly(SafetySensorSettings &settings)
{
    for (MutingSetting *muting : settings.mutingSettings())
        muting->setEnabled(false);
    settings.areaSequenceSetting()->setEnabled(false);
    settings.encoderInputSetting()->setEnabled(true);
}

// The texts of the message boxes shown.
QStringList messageTexts(const ScriptedPrompts &prompts)
{
    QStringList texts;
    for (const PromptCall &call : prompts.calls) {
        if (call.kind == QStringLiteral("message"))
            texts.append(call.text);
    }
    return texts;
}

} // namespace

class TransmitWindowChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void checksBeforeTheSteps_data();
    void checksBeforeTheSteps();
    void saveExplainsTheFirstFaultOfItsOrder();
    void newProjectIsNoEdit();
    void defaultRestore_data();
    void defaultRestore();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Opens a walkable project on the window's editor page; false when the
    // editor page did not open.
    bool openProject(MainWindow &window);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<QTemporaryDir> m_folder;
    RowWindow m_rowWindow;
    SourceConfiguration m_source;
};

std::unique_ptr<MainWindow> TransmitWindowChecksTest::makeWindow()
{
    return makeEmulatorWindow(emulatorWindowEnvironment(QStringLiteral(ZW_SEALED_PROFILES),
                                                        &m_desktop, &m_watcher, m_prompts.get()));
}

bool TransmitWindowChecksTest::openProject(MainWindow &window)
{
    const QString path = m_folder->filePath(QStringLiteral("fixture.kzp"));
    if (!writeEditionProject(path, m_source.settings(), m_source.areas()))
        return false;
    window.show();
    m_prompts->fileNames << path;
    window.form()->action_Open->trigger();
    m_prompts->calls.clear();
    return window.form()->stackedMode->currentIndex() == 1;
}

void TransmitWindowChecksTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void TransmitWindowChecksTest::cleanupTestCase()
{
    m_rowWindow.drop();
}

void TransmitWindowChecksTest::init()
{
    m_rowWindow.dropUnlessSameFunction();
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_folder = std::make_unique<QTemporaryDir>();
}

void TransmitWindowChecksTest::cleanup()
{
    m_prompts.reset();
    m_folder.reset();
}

// A table of address fields and encoder patterns on the editor's pages, and
// the step that the checks stop or let through.
void TransmitWindowChecksTest::checksBeforeTheSteps_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<Speeds>("first");
    QTest::addColumn<Speeds>("second");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    const Speeds clean{EncoderSpeedArgs(-500, 100, 1), EncoderSpeedArgs(100, 900, 2)};
    const QString good = QStringLiteral("172.16.0.9");
    QTest::newRow("udp off, 0.0.0.0") << 0 << "0.0.0.0" << clean << Speeds() << ""
                                      << "0.0.0.0";
    QTest::newRow("target, leading zeros") << 2 << "192.168.000.010" << clean << Speeds() << ""
                                           << "192.168.0.10";
    QTest::newRow("target, three parts")
        << 2 << "192.168..10" << clean << Speeds() << CheckTexts::InvalidUdp << "192.168..10";
    // No address: five parts are refused in Target mode.
    QTest::newRow("target, five parts")
        << 2 << "1.2.3.4.5" << clean << Speeds() << CheckTexts::InvalidUdp << "1.2.3.4.5";
    QTest::newRow("velocity in -10 to 9 before the last row")
        << 2 << good << Speeds{EncoderSpeedArgs(-50, 5, 1), EncoderSpeedArgs(5, 100, 2)} << Speeds()
        << CheckTexts::VelocityBand10 << good;
    QTest::newRow("last velocity in -9 to 9") << 2 << good << Speeds{EncoderSpeedArgs(-100, 8, 1)}
                                              << Speeds() << CheckTexts::VelocityBand9 << good;
    // A later clean pattern does not hide an earlier forbidden band.
    QTest::newRow("-9 to 9, then a clean pattern")
        << 2 << good << Speeds{EncoderSpeedArgs(-100, 8, 1)} << clean << CheckTexts::VelocityBand9
        << good;
    QTest::newRow("clean") << 2 << good << clean << Speeds() << "" << good;
}

void TransmitWindowChecksTest::checksBeforeTheSteps()
{
    QFETCH(int, mode);
    QFETCH(QString, address);
    QFETCH(Speeds, first);
    QFETCH(Speeds, second);
    QFETCH(QString, text);
    QFETCH(QString, field);

    SafetySensorSettings settings(*m_source.settings());
    settings.encoderInputSetting()->setPatterns(encoderPatterns(first, second));
    encoderOnly(settings);
    // One window for every row, the project opened at the first; each row
    // starts again from the General step.
    MainWindow &window = m_rowWindow.window(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, nullptr));
    if (window.form()->stackedMode->currentIndex() != 1)
        QVERIFY(openProject(window));
    SensorEditionWidget *edition = window.editionPage();
    edition->process()->generalButton()->click();
    edition->applySensorSettings(&settings);
    FunctionSelector *function = edition->functionPage();
    function->setCommunicationMode(mode);
    auto *addressField = function->findChild<QLineEdit *>("ipaddress");
    QVERIFY(addressField);
    // What a project may hold: the field's validator stops typing only.
    function->setUdpIpAddress(address);

    // The UDP lines stop the Area step, the encoder lines the Confirm step.
    const bool udpRow = text == CheckTexts::InvalidUdp;
    ArrowProcessWidget *bar = edition->process();
    QList<std::pair<QPushButton *, int>> steps{{bar->functionButton(), 1},
                                               {bar->areaButton(), 2},
                                               {bar->detailedButton(), 1},
                                               {bar->confirmButton(), 3}};
    QPushButton *stopped = nullptr;
    for (const auto &[button, page] : steps) {
        button->click();
        if (!button->isChecked() || edition->stack()->currentIndex() != page) {
            stopped = button;
            break;
        }
    }
    QCOMPARE(m_prompts->texts(), text.isEmpty() ? QStringList() : QStringList{text});
    if (!text.isEmpty()) {
        const PromptCall &box = m_prompts->calls.first();
        QCOMPARE(box.kind, QStringLiteral("message"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.defaultButton, QMessageBox::NoButton);
    }
    QPushButton *expected = text.isEmpty() ? nullptr
                            : udpRow       ? bar->areaButton()
                                           : bar->confirmButton();
    QCOMPARE(stopped, expected);
    if (udpRow)
        QVERIFY(bar->isFunctionChecked());
    else if (!text.isEmpty())
        QVERIFY(bar->isDetailedChecked());
    QCOMPARE(addressField->text(), field);
}

// Two faults whose order differs between the Confirm step and the save:
// the save explains only the velocity, its first, and saves nothing.
void TransmitWindowChecksTest::saveExplainsTheFirstFaultOfItsOrder()
{
    SafetySensorSettings settings(*m_source.settings());
    settings.encoderInputSetting()->setPatterns(
        encoderPatterns({EncoderSpeedArgs(-100, 5, 1), EncoderSpeedArgs(20, 100, 1)}, {}));
    encoderOnly(settings);
    const auto window = makeWindow();
    QVERIFY(openProject(*window));
    SensorEditionWidget *edition = window->editionPage();
    edition->applySensorSettings(&settings);

    const QString saved = m_folder->filePath(QStringLiteral("saved.kzp"));
    m_prompts->fileNames << saved;
    window->form()->actionSave_As->trigger();
    QCOMPARE(messageTexts(*m_prompts), QStringList{CheckTexts::VelocityBand10});
    QVERIFY(!QFile::exists(saved));

    // The Confirm step's own order explains the duplicate first.
    m_prompts->calls.clear();
    m_prompts->fileNames.clear();
    ArrowProcessWidget *bar = edition->process();
    for (QPushButton *button :
         {bar->functionButton(), bar->areaButton(), bar->detailedButton(), bar->confirmButton()})
        button->click();
    QCOMPARE(m_prompts->texts(), QStringList{CheckTexts::DuplicateArea});
}

// A new project holds the defaults and no edit: leaving it, reading or
// opening asks nothing, also once the pages it spread to are built.
void TransmitWindowChecksTest::newProjectIsNoEdit()
{
    const auto window = makeWindow();
    window->show();
    window->form()->action_New->trigger();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    SensorEditionWidget *edition = window->editionPage();
    QVERIFY(!edition->isChanged());
    edition->process()->functionButton()->click();
    QVERIFY(edition->isStepPageBuilt(SensorEditionWidget::FunctionPage));
    QVERIFY(!edition->isChanged());
    window->form()->action_New->trigger();
    QVERIFY(!edition->isChanged());
    // Nothing asked, also by what the action queued.
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('\n')));
}

void TransmitWindowChecksTest::defaultRestore_data()
{
    QTest::addColumn<bool>("login");

    QTest::newRow("in setting mode, measuring") << true;
    QTest::newRow("outside setting mode") << false;
}

// The scanner's defaults put back through the window: the default command
// goes only after the last measurement request was answered, a late answer
// to a copy sent again is dropped, and a read then shows the defaults;
// outside the setting mode nothing is sent.
void TransmitWindowChecksTest::defaultRestore()
{
    QFETCH(bool, login);

    SourceConfiguration source;
    SensorRig rig;
    QVERIFY(rig.connectLoaded(source));
    rig.connection.close();
    QVERIFY(SensorRig::waitFor([&rig] { return rig.emulator.clientCount() == 0; }));
    rig.emulator.state().settingMode = false;
    // Measurement replies come late, so that one is still due when the
    // defaults are asked for.
    QVERIFY(rig.emulator.addFaultRule(QStringLiteral("AR:delay=40*always")));
    // The order of requests and replies on the wire.
    QStringList wire;
    connect(&rig.emulator, &ScannerEmulator::requestReceived, this,
            [&wire](const QByteArray &payload) { wire << "request " + payload.left(4); });
    connect(&rig.emulator, &ScannerEmulator::bytesSent, this, [&wire](const QByteArray &bytes) {
        if (bytes.contains("AR00"))
            wire << QStringLiteral("reply AR00");
    });

    const auto window = makeWindow();
    // A reply late on a loaded machine brings a resend, counted once.
    rig.countTimeoutsOf(window->sensor());
    window->show();
    // When the window took in a measurement answer after the measurement
    // was paused: its last one.
    connect(&window->sensor(), &SafetySensor::measurementStopped, this,
            [&wire] { wire << QStringLiteral("measurement stopped"); });
    QVERIFY(connectAndReadForMonitoring(*window, rig, source.areas().at(1)->comment()));
    SensorEditionWidget *edition = window->editionPage();
    QSignalSpy finished(edition, &SensorEditionWidget::defaultMachineFinished);

    if (login) {
        const LoginTypist typist(window->passwordDialog(), QStringLiteral("00000000"));
        m_prompts->answers << QMessageBox::No;
        QSignalSpy entered(edition, &SensorEditionWidget::editionModeMachineFinished);
        window->switchToEditionMode();
        // The edition procedure's own end, however it ends: under load the
        // pause, the dialog and the login take seconds.
        QVERIFY(SensorRig::waitFor([&entered] { return entered.count() == 1; },
                                   TestProgram::ExchangeBoundMs));
        QVERIFY(SensorRig::waitFor([&window, edition] {
            return !edition->isEditionMachineRunning() && window->sensor().isSettingMode(0);
        }));
        // The Area step runs live scans.
        ArrowProcessWidget *bar = edition->process();
        bar->functionButton()->click();
        bar->areaButton()->click();
        QVERIFY(bar->isAreaChecked());
        QVERIFY(SensorRig::waitFor([&rig] { return rig.requests("AR00").size() > 2; }));
    } else {
        QVERIFY(!window->sensor().isSettingMode(0));
    }

    rig.emulator.clearRequestLog();
    m_prompts->calls.clear();
    m_prompts->answers << QMessageBox::Yes;
    // In setting mode through the menu; outside it the menu item is off and
    // the window's handler refuses by itself.
    QCOMPARE(window->form()->actionInitialization->isEnabled(), login);
    wire << QStringLiteral("restore asked");
    if (login)
        window->form()->actionInitialization->trigger();
    else
        window->defaultSensorClicked();
    QVERIFY(SensorRig::waitFor([&finished] { return finished.count() == 1; }));
    QCOMPARE(finished.first().first().toBool(), login);
    QVERIFY(SensorRig::waitFor([this] { return m_prompts->calls.size() == 2; }));
    QCOMPARE(m_prompts->texts().at(1),
             login ? QStringLiteral("Sensor is initialized.")
                   : QStringLiteral("Sensor initialization process failed."));
    if (!login) {
        QVERIFY(!rig.requests().contains("DS00"));
        QCOMPARE(rig.emulator.state().defaultRestoreCount, 0);
        return;
    }
    QCOMPARE(rig.distinctRequests("DS"), QList<QByteArray>{"DS00"});
    const int restore = wire.indexOf(QStringLiteral("request DS00"));
    QVERIFY(restore > 0);
    // The default command went out once the window had taken in the answer
    // to its last measurement request, and no measurement was asked for
    // after it.
    const int lastMeasurement = wire.lastIndexOf(QStringLiteral("request AR00"));
    QVERIFY(lastMeasurement >= 0);
    QVERIFY2(lastMeasurement < restore, qPrintable(wire.join('\n')));
    const int asked = wire.indexOf(QStringLiteral("restore asked"));
    QVERIFY2(wire.mid(asked, restore - asked).contains(QStringLiteral("measurement stopped")),
             qPrintable(wire.join('\n')));
    // A measurement answer after it can only be the late answer to a copy
    // sent again after its time-out: it was not taken for the default
    // command's (sent once above, and the restore reported done).

    // A read shows the scanner's defaults.
    QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().isConnected(); }));
    rig.emulator.clearFaultRules();
    QVERIFY(connectAndReadForMonitoring(*window, rig, QStringLiteral("Default area")));
    QSignalSpy loaded(edition, &SensorEditionWidget::editionReadSettingFinished);
    const LoginTypist typist(window->passwordDialog(), QStringLiteral("00000000"));
    m_prompts->answers << QMessageBox::Yes;
    // Edits still kept are asked about before the read replaces them.
    if (edition->isChanged())
        m_prompts->answers << QMessageBox::No;
    window->switchToEditionMode();
    QVERIFY(SensorRig::waitFor([&loaded] { return loaded.count() == 1; },
                               TestProgram::ExchangeBoundMs));
    const AreaList areas = edition->localAreas();
    QVERIFY(areas.size() > 1);
    QCOMPARE(areas.at(1)->comment(), QStringLiteral("Default area"));
    // The UDP, interlock and area sequence parameters read are the scanner's
    // factory ones.
    const QList<QByteArray> shown = source.encode(edition->sensorSettings(), areas);
    for (const int parameter :
         {int(SafetyCommandGenerator::Udp), int(SafetyCommandGenerator::Interlock),
          int(SafetyCommandGenerator::AreaSequence)}) {
        const QByteArray subCode = shown.at(parameter).mid(2, 2);
        QCOMPARE(shown.at(parameter).mid(6), DefaultConfiguration::settingData(subCode));
    }
}

ZW_TEST_MAIN(TransmitWindowChecksTest)
#include "tst_transmitwindow2.moc"
