// A configuration written to the emulated scanner through the main window:
// the typed login, the scanner's configuration on the pages, edits, the
// checks before the steps, the review, the verified write through to the
// restart and the read back of what was written; the review left short
// asking first.
#include "applicationidentity.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areatableview.h"
#include "areaview.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "encoderinputsettingwidget.h"
#include "encoderpatternmodel.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "interlocksetting.h"
#include "mainwindow.h"
#include "mutingsetting.h"
#include "progressstate.h"
#include "safetycommandgenerator.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensingsetting.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "sensortransmitwidget.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_editionpages.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "testprogram.h"
#include "transmitwidget.h"
#include "udpcommunicationsetting.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using SafetyData::SafetySensorSettings;
using AreaList = QVector<QSharedPointer<AreaObject>>;

namespace {

const QString Password = QStringLiteral("00000000");
const QString Continue = QStringLiteral("Do you want to continue?");
// Every message the program writes while it lives, of every kind, still
// shown as before.
class CapturedMessages
{
public:
    CapturedMessages() { previous() = qInstallMessageHandler(&CapturedMessages::keep); }
    ~CapturedMessages() { qInstallMessageHandler(previous()); }
    CapturedMessages(const CapturedMessages &) = delete;
    CapturedMessages &operator=(const CapturedMessages &) = delete;

    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }

private:
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    // Kept, and passed on to the handler before.
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        lines().append(message);
        if (previous())
            previous()(type, context, message);
    }
};

// The encoded configuration without what every collection stamps anew.
QList<QByteArray> unstampedWrites(const SourceConfiguration &source, SafetySensorSettings *settings,
                                  const AreaList &areas)
{
    QList<QByteArray> payloads = source.encode(settings, areas);
    payloads[SafetyCommandGenerator::ProjectInfo].clear();
    payloads[SafetyCommandGenerator::ConfigurationID].clear();
    return payloads;
}

// The write requests of a log, each with the read that verified it: a
// parameter write "SWnn..." followed by "SRnn", a reference zone write
// "RWnn..." by "RRnn", any other zone write "XWnnnn..." by "XRnnnn". Empty when a write is not
// followed by its read.
QList<QByteArray> verifiedWrites(const QList<QByteArray> &log, QStringList *unverified)
{
    QList<QByteArray> writes;
    for (int i = 0; i < log.size(); ++i) {
        const QByteArray &request = log.at(i);
        if (request.size() < 4 || request.at(1) != 'W' || request.startsWith("FS")
            || request.startsWith("FE"))
            continue;
        const int idLength = request.startsWith("SW") || request.startsWith("RW") ? 2 : 4;
        QByteArray read = request.left(2 + idLength);
        read[1] = 'R';
        if (i + 1 < log.size() && log.at(i + 1) == read)
            writes.append(request);
        else
            unverified->append(QString::fromLatin1(request.left(8)));
    }
    return writes;
}

// The encoder patterns the Function page holds.
QVector<EncoderPatternSetting> patternsOf(const FunctionSelector &page)
{
    QVector<EncoderPatternSetting> patterns;
    const EncoderPatternModel *model = page.form()->encoderInput->patternModel();
    for (int row = 0; row < model->rowCount(); ++row)
        patterns.append(*model->patternAt(row));
    return patterns;
}

} // namespace

class TransmitWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writeThroughTheWindowAndReadBack();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Switches to edition mode answering the read question with Yes and
    // logs in through the window's password dialog; false when the login
    // did not end in setting mode with the pages loaded.
    bool enterEditionAndLogin(MainWindow &window);
    // Walks Confirm's general, function and area pages; with everyArea
    // every area of the strip is shown.
    void walkConfirm(SensorEditionWidget &edition, bool everyArea);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

std::unique_ptr<MainWindow> TransmitWindowTest::makeWindow()
{
    return makeEmulatorWindow(emulatorWindowEnvironment(QStringLiteral(ZW_SEALED_PROFILES),
                                                        &m_desktop, &m_watcher, m_prompts.get()));
}

bool TransmitWindowTest::enterEditionAndLogin(MainWindow &window)
{
    const LoginTypist typist(window.passwordDialog(), Password);
    SensorEditionWidget *edition = window.editionPage();
    QSignalSpy loaded(edition, &SensorEditionWidget::editionReadSettingFinished);
    QSignalSpy entered(edition, &SensorEditionWidget::editionModeMachineFinished);
    m_prompts->answers << QMessageBox::Yes;
    window.switchToEditionMode();
    // The edition procedure's own end, however it ends: under load the
    // pause, the dialog, the login and the read take seconds.
    if (!SensorRig::waitFor([&entered] { return entered.count() == 1; },
                            TestProgram::ExchangeBoundMs))
        return false;
    return SensorRig::waitFor([&] {
        return loaded.count() == 1 && !edition->isEditionMachineRunning()
               && window.sensor().isSettingMode(0)
               && window.form()->stackedMode->currentIndex() == 1;
    });
}

void TransmitWindowTest::walkConfirm(SensorEditionWidget &edition, bool everyArea)
{
    ConfirmWidget *confirm = edition.confirmPage();
    confirm->findChild<QToolButton *>("function")->click();
    confirm->findChild<QToolButton *>("areaConfig")->click();
    QCOMPARE(confirm->currentPage(), int(ConfirmWidget::AreaPage));
    QToolButton *next = confirm->areaReport()->nextButton();
    for (int shown = 1; everyArea && next->isEnabled() && shown < 10; ++shown)
        next->click();
    QCOMPARE(confirm->allAreasShown(), everyArea);
}

void TransmitWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void TransmitWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void TransmitWindowTest::cleanup()
{
    m_prompts.reset();
}

void TransmitWindowTest::writeThroughTheWindowAndReadBack()
{
    CapturedMessages messages;
    // The emulated scanner holds the source configuration, out of its
    // setting mode.
    SourceConfiguration source;
    // Only the two protections the areas use carry interlock and muting:
    // the pages keep the records of the others hidden as they came.
    for (int n = 2; n < SafetySensorSettings::ProtectionCount; ++n) {
        source.settings()->interlockSetting(n)->setEnabled(false);
        source.settings()->mutingSetting(n)->setEnabled(false);
    }
    SensorRig rig;
    QVERIFY(rig.connectLoaded(source));
    rig.connection.close();
    QVERIFY(SensorRig::waitFor([&rig] { return rig.emulator.clientCount() == 0; }));
    rig.emulator.state().settingMode = false;

    const auto window = makeWindow();
    // A reply late on a loaded machine brings a resend, counted once.
    rig.countTimeoutsOf(window->sensor());
    window->resize(1280, 900);
    window->show();
    QVERIFY(connectAndReadForMonitoring(*window, rig, source.areas().at(1)->comment()));
    SensorEditionWidget *edition = window->editionPage();
    edition->transmitPage()->sensorPage()->setRestartInterval(2);

    // Edition mode, the read question answered Yes, the login typed.
    rig.emulator.clearRequestLog();
    QVERIFY(enterEditionAndLogin(*window));
    QVERIFY(m_prompts->texts().contains(
        QStringLiteral("The application is transitioning to setting mode.")));
    // The typed password, in every copy of the login (a copy that timed out
    // under load is sent again).
    const QList<QByteArray> logins = rig.requests("SM");
    QVERIFY(!logins.isEmpty());
    for (const QByteArray &login : logins)
        QCOMPARE(login, "SM" + Password.toLatin1());
    QVERIFY(rig.emulator.state().settingMode);

    // The pages show the scanner's configuration: what they hold when the
    // scanner's configuration is handed to them directly.
    SensorEditionWidget direct;
    direct.setSensor(&window->sensor());
    direct.setSensorSettingsModel(*edition->settingsDescriptors());
    direct.setRegionParametersModel(edition->areaTableModel()->regionParametersModel());
    direct.setAllAreas(source.areas());
    direct.applySensorSettings(source.settings());
    // The source lays its reference area out for more region slots than
    // the window's profile has: the reference region in use stays the one.
    const QList<QByteArray> handed
        = unstampedWrites(source, direct.sensorSettings(), direct.localAreas());
    QCOMPARE(unstampedWrites(source, edition->sensorSettings(), edition->localAreas()), handed);

    // Edits: the first area's comment and the area input delay.
    ArrowProcessWidget *bar = edition->process();
    QVERIFY(clickSteps(*edition, *m_prompts, {{bar->functionButton(), 1}}));
    auto *delay = edition->functionPage()->findChild<QComboBox *>("areaInputDelay");
    QVERIFY(delay);
    QCOMPARE(delay->currentIndex(), source.settings()->sensingSetting()->areaInputDelay());
    const int editedDelay = (delay->currentIndex() + 1) % delay->count();
    delay->setCurrentIndex(editedDelay);

    // A Target-mode address that is none (the field's validator lets only
    // the address form be typed) stops the Area step.
    auto *address = edition->functionPage()->findChild<QLineEdit *>("ipaddress");
    QVERIFY(address);
    const QString goodAddress = address->text();
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("0.0.0.0"));
    QCOMPARE(address->text(), QStringLiteral("0.0.0.0"));
    m_prompts->calls.clear();
    bar->areaButton()->click();
    QCOMPARE(m_prompts->texts(), QStringList{CheckTexts::InvalidUdp});
    QCOMPARE(m_prompts->calls.first().icon, QMessageBox::Warning);
    QVERIFY(bar->isFunctionChecked());
    QCOMPARE(edition->stack()->currentIndex(), 1);
    address->selectAll();
    QTest::keyClicks(address, goodAddress);
    m_prompts->calls.clear();
    QVERIFY(clickSteps(*edition, *m_prompts, {{bar->areaButton(), 2}}));

    AreaEditionWidget *areaPage = edition->areaPage();
    areaPage->areaSelector()->setCurrentSelectedIndex(1);
    auto *comment = areaPage->regionPanel()->findChild<QLineEdit *>("comment");
    QVERIFY(comment);
    QCOMPARE(comment->text(), source.areas().at(1)->comment());
    const QString editedComment = QStringLiteral("EditedInTheWindow");
    comment->selectAll();
    QTest::keyClicks(comment, editedComment);
    QCOMPARE(edition->localAreas().at(1)->comment(), editedComment);

    // The review shows the Function page's encoder patterns and leaves them
    // as they are. With encoder input off the page's patterns are not in use
    // (the page refits them to the areas shown); the ones the set writes are
    // those read, and the review leaves them as they are.
    const bool encoderOn = edition->functionPage()->isEncoderInputChecked();
    const QVector<EncoderPatternSetting> patterns = patternsOf(*edition->functionPage());
    const QVector<EncoderPatternSetting> writtenPatterns
        = edition->heldSettings()->encoderInputSetting()->patterns();
    QVERIFY(
        clickSteps(*edition, *m_prompts, {{bar->detailedButton(), 1}, {bar->confirmButton(), 3}}));
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('\n')));
    if (encoderOn)
        QCOMPARE(patternsOf(*edition->functionPage()), patterns);
    QCOMPARE(edition->heldSettings()->encoderInputSetting()->patterns(), writtenPatterns);

    // The review left short: Transmit asks with the prefixed question, and
    // No runs the Confirm step again with the last button disabled.
    walkConfirm(*edition, false);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(bar->transmitButton()->isEnabled());
    rig.emulator.clearRequestLog();
    m_prompts->answers << QMessageBox::No;
    bar->transmitButton()->click();
    QCOMPARE(m_prompts->calls.size(), 1);
    const PromptCall asked = m_prompts->calls.first();
    QCOMPARE(asked.kind, QStringLiteral("question"));
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.text, TransmitQuestion);
    QCOMPARE(asked.informativeText,
             QStringLiteral("Verification is not complete for all areas.\n") + Continue);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(asked.defaultButton, QMessageBox::No);
    QVERIFY(bar->isConfirmChecked());
    QCOMPARE(edition->stack()->currentIndex(), 3);
    QCOMPARE(edition->confirmPage()->currentPage(), int(ConfirmWidget::GeneralPage));
    QVERIFY(!bar->transmitButton()->isEnabled());
    QVERIFY(rig.emulator.requestLog().isEmpty());

    // Every area reviewed: Transmit, Yes, and the write through to the
    // restart wait.
    walkConfirm(*edition, true);
    QVERIFY(!QTest::currentTestFailed());
    const QList<QByteArray> written
        = unstampedWrites(source, edition->sensorSettings(), edition->localAreas());
    m_prompts->calls.clear();
    m_prompts->answers << QMessageBox::Yes;
    QSignalSpy waiting(edition, &SensorEditionWidget::sensorWaitingStarted);
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    QSignalSpy failed(edition, &SensorEditionWidget::transmissionFailed);
    QVector<int> rowsAtTheEnd;
    bool grabbed = false;
    m_prompts->onPrompt = [&](const PromptCall &call) {
        if (call.text != QStringLiteral("Transmission succeeded."))
            return;
        SensorTransmitWidget *page = edition->transmitPage()->sensorPage();
        for (StateType step : page->rowSteps())
            rowsAtTheEnd.append(page->rowOf(step)->currentIndex());
        grabbed = edition->transmitPage()->grab().save(QCoreApplication::applicationDirPath()
                                                       + "/wizard-window-transmit-done.png");
    };
    bar->transmitButton()->click();
    QVERIFY(SensorRig::waitFor([&succeeded] { return succeeded.count() == 1; },
                               TestProgram::ExchangeBoundMs));
    m_prompts->onPrompt = nullptr;

    QCOMPARE(m_prompts->texts(), (QStringList{TransmitQuestion, "Transmission succeeded."}));
    QCOMPARE(m_prompts->calls.first().informativeText, Continue);
    QCOMPARE(waiting.count(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(grabbed);
    QVERIFY(!rowsAtTheEnd.isEmpty());
    QCOMPARE(rowsAtTheEnd, QVector<int>(rowsAtTheEnd.size(), ProgressState::Success));
    QVERIFY(
        SensorRig::waitFor([&window] { return window->form()->stackedMode->currentIndex() == 0; }));

    // What the scanner saw: the flash-write start, every parameter and zone
    // write with its verifying read, the flash-write end and its confirm;
    // a request sent again after a late reply counts once.
    const QList<QByteArray> log = rig.distinctRequests();
    QVERIFY(!log.isEmpty());
    QCOMPARE(log.first(), QByteArray("FS00"));
    QCOMPARE(rig.distinctRequests("FE"), (QList<QByteArray>{"FE00", "FE01"}));
    QVERIFY(log.indexOf("FE00") > log.lastIndexOf("FS00"));
    QStringList unverified;
    const QList<QByteArray> writes = verifiedWrites(log, &unverified);
    QVERIFY2(unverified.isEmpty(), qPrintable(unverified.join(' ')));
    QCOMPARE(rig.distinctRequests("SW").size(), 32);
    // Every zone of the configuration as it was encoded before the write.
    const auto isZone = [](const QByteArray &payload) {
        return payload.size() > 2 && payload.at(1) == 'W'
               && QByteArray("RPWM").contains(payload.at(0));
    };
    QList<QByteArray> zoneWrites;
    for (const QByteArray &request : writes) {
        if (isZone(request))
            zoneWrites.append(request);
    }
    QList<QByteArray> zones;
    for (const QByteArray &payload : written) {
        if (isZone(payload))
            zones.append(payload);
    }
    QVERIFY(!zones.isEmpty());
    // The write goes kind by kind.
    std::sort(zoneWrites.begin(), zoneWrites.end());
    std::sort(zones.begin(), zones.end());
    QCOMPARE(zoneWrites, zones);
    QCOMPARE(writes.size(), 32 + zones.size());
    QVERIFY(rig.emulator.protocolFaults().isEmpty());

    // Read back through the window: the configuration as written, the
    // edits in it.
    QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().isConnected(); }));
    m_prompts->calls.clear();
    QVERIFY(connectAndReadForMonitoring(*window, rig, editedComment));
    QVERIFY(enterEditionAndLogin(*window));
    QCOMPARE(edition->localAreas().at(1)->comment(), editedComment);
    QCOMPARE(edition->sensorSettings()->sensingSetting()->areaInputDelay(), editedDelay);
    QCOMPARE(unstampedWrites(source, edition->sensorSettings(), edition->localAreas()), written);

    // The password never reached a message.
    for (const QString &line : CapturedMessages::lines())
        QVERIFY2(!line.contains(Password), qPrintable(line));
    for (const PromptCall &call : qAsConst(m_prompts->calls))
        QVERIFY(!call.text.contains(Password) && !call.informativeText.contains(Password));
}

ZW_TEST_MAIN(TransmitWindowTest)
#include "tst_transmitwindow.moc"
