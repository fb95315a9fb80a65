// What the window shows and writes of a scanner is what the scanner holds:
// the scanner's identity in the Confirm step's PDF, and a read or an opened
// project whose values the editor's pages must change named in one warning,
// with only those values written back by a transmit without edits.
#include "applicationidentity.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "connectionwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionreporttexts.h"
#include "functionreportwidget.h"
#include "functionselector.h"
#include "generalreportwidget.h"
#include "interlocksetting.h"
#include "mainwindow.h"
#include "mutingsetting.h"
#include "projectfilecommands.h"
#include "reporttableview.h"
#include "reportwidget.h"
#include "safetycommandgenerator.h"
#include "scriptedprompts.h"
#include "sensingsetting.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "settingalterations.h"
#include "settingscollectionmachine.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_editionpages.h"
#include "support_emulatorwindow.h"
#include "support_logintypist.h"
#include "support_pdftext.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SafetyData::SafetySensorSettings;

namespace {

// The setting data the emulated scanner holds whose writes differ, by the
// parameter each belongs to.
QList<int> changedParameters(const SourceConfiguration &source,
                             const QHash<QByteArray, QByteArray> &before,
                             const QHash<QByteArray, QByteArray> &after)
{
    QList<int> changed;
    const QList<QByteArray> writes = source.writePayloads();
    for (int type = 0; type < SafetyCommandGenerator::TotalCount; ++type) {
        const QByteArray subCode = writes.at(type).mid(2, 2);
        if (before.value(subCode) != after.value(subCode))
            changed << type;
    }
    return changed;
}

// The warning's line for protection 1 holding interlock and muting both.
const QString InterlockSwitchedOff = QStringLiteral(
    "Protection 1: interlock and muting cannot both be on; interlock was switched off.");

} // namespace

class ScannerTruthWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void confirmPdfCarriesTheScannerIdentity();
    void identityOnlyWithTheScannersConfiguration();
    void identityAfterTheLinkOpensAgain_data();
    void identityAfterTheLinkOpensAgain();
    void readNamesWhatThePagesChange();
    void readKeepsHiddenProtectionsAndEncoderValues();
    void openedProjectNamesWhatThePagesChange();
    void openedValueBeyondItsListIsNamedAndWritten_data();
    void openedValueBeyondItsListIsNamedAndWritten();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // A window that has read the emulated scanner and reached the Transmit
    // step; the read warnings it showed go to warnings.
    std::unique_ptr<MainWindow> readToTransmitStep(QList<PromptCall> &warnings);
    // A new window that has opened the project through File > Open; the
    // warnings it showed go to warnings.
    std::unique_ptr<MainWindow> openProject(const QString &path, QList<PromptCall> &warnings);
    // Transmits what the window holds, without an edit.
    static bool transmitUnedited(MainWindow &window, ScriptedPrompts &prompts);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SourceConfiguration> m_source;
    std::unique_ptr<SensorRig> m_rig;
};

std::unique_ptr<MainWindow> ScannerTruthWindowTest::makeWindow()
{
    auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    window->resize(1280, 900);
    return window;
}

std::unique_ptr<MainWindow> ScannerTruthWindowTest::readToTransmitStep(QList<PromptCall> &warnings)
{
    m_prompts->onPrompt = [&warnings](const PromptCall &call) {
        if (call.text == SettingAlterations::heading())
            warnings << call;
    };
    auto window = makeWindow();
    reachTransmitStep(*window, m_rig->emulator.serverPort(), *m_prompts, true);
    return window;
}

std::unique_ptr<MainWindow> ScannerTruthWindowTest::openProject(const QString &path,
                                                                QList<PromptCall> &warnings)
{
    m_prompts->onPrompt = [&warnings](const PromptCall &call) {
        if (call.kind == QLatin1String("message") && call.icon == QMessageBox::Warning)
            warnings << call;
    };
    auto window = makeWindow();
    window->show();
    m_prompts->fileNames << path;
    window->form()->action_Open->trigger();
    return window;
}

bool ScannerTruthWindowTest::transmitUnedited(MainWindow &window, ScriptedPrompts &prompts)
{
    SensorEditionWidget *edition = window.editionPage();
    prompts.answers << QMessageBox::Yes;
    QSignalSpy succeeded(edition, &SensorEditionWidget::transmissionSucceeded);
    edition->process()->transmitButton()->click();
    return SensorRig::waitFor([&succeeded] { return succeeded.count() == 1; },
                              TestProgram::ExchangeBoundMs);
}

void ScannerTruthWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
}

void ScannerTruthWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    // Only the two protections the areas use carry interlock and muting
    // values (the Function page shows no others), and encoder input is off
    // with its first values: the pages show this configuration as it is.
    m_source = std::make_unique<SourceConfiguration>();
    for (int n = 2; n < SafetySensorSettings::ProtectionCount; ++n) {
        m_source->settings()->interlockSetting(n)->init();
        m_source->settings()->mutingSetting(n)->init();
    }
    m_source->settings()->encoderInputSetting()->init();
    m_source->settings()->encoderInputSetting()->setEnabled(false);
    // Values the Function page's lists offer.
    SensingSetting *sensing = m_source->settings()->sensingSetting();
    sensing->setMinimumDetectionWidth(1);
    sensing->setAuxOutput1(0);
    sensing->setAuxOutput2(0);
    m_rig = std::make_unique<SensorRig>();
}

void ScannerTruthWindowTest::cleanup()
{
    m_prompts.reset();
    m_rig.reset();
    m_source.reset();
}

void ScannerTruthWindowTest::confirmPdfCarriesTheScannerIdentity()
{
    QVERIFY(loadScanner(*m_rig, *m_source));
    const auto window = makeWindow();
    reachTransmitStep(*window, m_rig->emulator.serverPort(), *m_prompts, true);
    QVERIFY(!QTest::currentTestFailed());

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("confirm.pdf"));
    m_prompts->fileNames << path;
    window->editionPage()->confirmPage()->findChild<QPushButton *>("outputPDF")->click();
    QCOMPARE(m_prompts->texts().last(),
             QStringLiteral("Report file %1 was saved.").arg(QDir::toNativeSeparators(path)));
    const QString text = pdfText(path);
    QVERIFY(!text.isEmpty());
    const QList<QByteArray> &version = m_rig->emulator.state().versionFields;
    for (const int field : {0, 1, 5}) {
        const QString value = QString::fromLatin1(version.at(field).trimmed());
        QVERIFY2(text.contains(value), qPrintable(value + " in " + text.left(800)));
    }
}

void ScannerTruthWindowTest::identityOnlyWithTheScannersConfiguration()
{
    // The identity of the emulated scanner, as its version reply gives it.
    const QList<QByteArray> &version = m_rig->emulator.state().versionFields;
    QStringList identity;
    for (const int field : {0, 1, 5})
        identity << QString::fromLatin1(version.at(field).trimmed());
    const QString serial = identity.last();
    const QStringList none{"--", "--", "--"};
    QVERIFY(loadScanner(*m_rig, *m_source));
    QTemporaryDir folder;
    const QString project = folder.filePath(QStringLiteral("held.kzp"));
    QVERIFY(writeEditionProject(project, m_source->settings(), m_source->areas()));

    const auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    GeneralReportWidget *confirm = edition->confirmPage()->generalReport();
    GeneralReportWidget *report = window->reportPage()->generalReport();
    const auto shown = [](GeneralReportWidget *general) {
        return QStringList{general->productName(), general->firmwareVersion(),
                           general->serialNumber()};
    };
    const auto readScanner = [&] {
        QSignalSpy read(window->collectionMachine(), &QStateMachine::finished);
        if (edition->isChanged())
            m_prompts->answers << QMessageBox::No;
        edition->process()->readButton()->click();
        return SensorRig::waitFor([&read] { return read.count() == 1; },
                                  TestProgram::ExchangeBoundMs)
               && SensorRig::waitFor([&window] { return window->progressBox().isHidden(); });
    };

    // Connected: the report page shows the scanner's configuration and
    // names it; the editor holds none of the scanner's yet.
    window->show();
    QVERIFY(connectWindow(*window, m_rig->emulator.serverPort()));
    QCOMPARE(shown(report), identity);
    logInBySelector(*window, *m_prompts);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(shown(confirm), none);

    // Read from the scanner: the Confirm step names it.
    QVERIFY(readScanner());
    QCOMPARE(shown(confirm), identity);

    // A project opened while connected is not the scanner's.
    if (edition->isChanged())
        m_prompts->answers << QMessageBox::No;
    m_prompts->fileNames << project;
    window->form()->action_Open->trigger();
    QCOMPARE(window->projectFiles()->currentProjectFile(), project);
    QCOMPARE(shown(confirm), none);
    QCOMPARE(shown(report), identity);

    // Read again, then the link ends: nothing names the scanner, and the
    // Confirm PDF of the configuration held names none.
    QVERIFY(readScanner());
    QCOMPARE(shown(confirm), identity);
    window->disconnectFromSensor();
    QVERIFY(SensorRig::waitFor([&window] { return !window->sensor().connection(); }));
    QCOMPARE(shown(confirm), none);
    QCOMPARE(shown(report), none);
    const QString path = folder.filePath(QStringLiteral("offline.pdf"));
    m_prompts->fileNames << path;
    edition->confirmPage()->findChild<QPushButton *>("outputPDF")->click();
    QCOMPARE(m_prompts->texts().last(),
             QStringLiteral("Report file %1 was saved.").arg(QDir::toNativeSeparators(path)));
    const QString text = pdfText(path);
    QVERIFY(!text.isEmpty());
    for (const QString &value : {serial, identity.at(1)})
        QVERIFY2(!text.contains(value), qPrintable(value + " in " + text.left(800)));
}

void ScannerTruthWindowTest::identityAfterTheLinkOpensAgain_data()
{
    QTest::addColumn<bool>("sameScanner");
    QTest::newRow("the same scanner") << true;
    QTest::newRow("another scanner") << false;
}

// The editor holds the configuration read from the scanner when the link
// drops inside Configuration and the window opens it again by itself. To
// the scanner of the same serial number, Confirm and its PDF name it again;
// another scanner (another serial number) is not the configuration's, and
// they name none while the status bar names the scanner connected.
void ScannerTruthWindowTest::identityAfterTheLinkOpensAgain()
{
    QFETCH(bool, sameScanner);
    QList<QByteArray> &version = m_rig->emulator.state().versionFields;
    QStringList identity;
    for (const int field : {0, 1, 5})
        identity << QString::fromLatin1(version.at(field).trimmed());
    const QString otherSerial = QStringLiteral("SN000777");
    QVERIFY(loadScanner(*m_rig, *m_source));
    const auto window = makeWindow();
    reachTransmitStep(*window, m_rig->emulator.serverPort(), *m_prompts, true);
    QVERIFY(!QTest::currentTestFailed());
    GeneralReportWidget *confirm = window->editionPage()->confirmPage()->generalReport();
    const auto shown = [confirm] {
        return QStringList{confirm->productName(), confirm->firmwareVersion(),
                           confirm->serialNumber()};
    };
    QCOMPARE(shown(), identity);

    if (!sameScanner)
        version[5] = otherSerial.toLatin1().rightJustified(16, ' ');
    const QString connectedSerial = sameScanner ? identity.last() : otherSerial;
    LoginTypist typist(window->passwordDialog(), QStringLiteral("00000000"));
    QSignalSpy lost(&window->connectionPanel(), &ConnectionWidget::connexionLost);
    m_rig->emulator.dropConnections();
    QVERIFY(SensorRig::waitFor([&lost] { return !lost.isEmpty(); }));
    QVERIFY(SensorRig::waitFor(
        [&] {
            return typist.isDone() && window->sensor().isSettingMode(0)
                   && !window->editionPage()->isEditionMachineRunning()
                   && window->sensorInfoLabel().text().contains(connectedSerial);
        },
        TestProgram::ExchangeBoundMs));
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    const QStringList none{"--", "--", "--"};
    QCOMPARE(shown(), sameScanner ? identity : none);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("again.pdf"));
    m_prompts->fileNames << path;
    window->editionPage()->confirmPage()->findChild<QPushButton *>("outputPDF")->click();
    QCOMPARE(m_prompts->texts().last(),
             QStringLiteral("Report file %1 was saved.").arg(QDir::toNativeSeparators(path)));
    const QString text = pdfText(path);
    QVERIFY(!text.isEmpty());
    for (const QString &value : {identity.at(1), identity.last(), otherSerial})
        QCOMPARE(text.contains(value), sameScanner && value != otherSerial);
}

void ScannerTruthWindowTest::readNamesWhatThePagesChange()
{
    // Protection 1 holds interlock and muting both: the Function page keeps
    // muting.
    m_source->settings()->interlockSetting(0)->setEnabled(true);
    m_source->settings()->mutingSetting(0)->setEnabled(true);
    QVERIFY(loadScanner(*m_rig, *m_source));
    const QHash<QByteArray, QByteArray> before = m_rig->emulator.state().image.settings;

    QList<PromptCall> warnings;
    const auto window = readToTransmitStep(warnings);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().icon, QMessageBox::Warning);
    QCOMPARE(warnings.first().informativeText, InterlockSwitchedOff);

    // The review shows the configuration as it will be written.
    SensorEditionWidget *edition = window->editionPage();
    FunctionReportWidget *report = edition->confirmPage()->functionReport();
    QCOMPARE(report->interlockTable(0)->value(0), FunctionReportTexts::enabledText(false));
    QCOMPARE(report->mutingTable(0)->value(0), FunctionReportTexts::enabledText(true));

    // Written without an edit: only the interlock records and the stamps
    // change on the scanner.
    QVERIFY(transmitUnedited(*window, *m_prompts));
    const QList<int> changed
        = changedParameters(*m_source, before, m_rig->emulator.state().image.settings);
    QCOMPARE(changed,
             (QList<int>{SafetyCommandGenerator::Interlock, SafetyCommandGenerator::ProjectInfo,
                         SafetyCommandGenerator::ConfigurationID}));
    QCOMPARE(warnings.size(), 1);
}

void ScannerTruthWindowTest::readKeepsHiddenProtectionsAndEncoderValues()
{
    // Interlock and muting on protection 1 leave the Function page the
    // areas' two protections: protections 3-5 are hidden with values of
    // their own (functions off). Encoder input is off with values of its
    // own. Neither is the pages' to change.
    m_source = std::make_unique<SourceConfiguration>();
    SafetySensorSettings *settings = m_source->settings();
    SensingSetting *sensing = settings->sensingSetting();
    sensing->setMinimumDetectionWidth(1);
    sensing->setAuxOutput1(0);
    sensing->setAuxOutput2(0);
    settings->interlockSetting(0)->setEnabled(true);
    settings->mutingSetting(0)->setEnabled(true);
    for (int n = 1; n < 5; ++n) {
        settings->interlockSetting(n)->setEnabled(false);
        settings->mutingSetting(n)->setEnabled(false);
    }
    QVERIFY(!settings->encoderInputSetting()->enabled());
    QVERIFY(settings->interlockSetting(3)->delay() != 0);
    QVERIFY(settings->mutingSetting(3)->inputTimeDifference() != 0);
    QVERIFY(settings->mutingSetting(4)->maximumOverridePeriod() != 0);
    QVERIFY(loadScanner(*m_rig, *m_source));
    const QHash<QByteArray, QByteArray> before = m_rig->emulator.state().image.settings;

    QList<PromptCall> warnings;
    const auto window = readToTransmitStep(warnings);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().informativeText, InterlockSwitchedOff);

    QVERIFY(transmitUnedited(*window, *m_prompts));
    const QHash<QByteArray, QByteArray> &after = m_rig->emulator.state().image.settings;
    QCOMPARE(changedParameters(*m_source, before, after),
             (QList<int>{SafetyCommandGenerator::Interlock, SafetyCommandGenerator::ProjectInfo,
                         SafetyCommandGenerator::ConfigurationID}));
    // Of the interlock records only protection 1's switch.
    const QByteArray interlockCode
        = m_source->writePayloads().at(SafetyCommandGenerator::Interlock).mid(2, 2);
    const QByteArray held = before.value(interlockCode);
    QVERIFY(held.startsWith("01"));
    QCOMPARE(after.value(interlockCode), "00" + held.mid(2));
}

void ScannerTruthWindowTest::openedProjectNamesWhatThePagesChange()
{
    m_source->settings()->interlockSetting(0)->setEnabled(true);
    m_source->settings()->mutingSetting(0)->setEnabled(true);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("both.kzp"));
    QVERIFY(writeEditionProject(path, m_source->settings(), m_source->areas()));

    QList<PromptCall> warnings;
    const auto window = openProject(path, warnings);
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().text, SettingAlterations::heading());
    QCOMPARE(warnings.first().informativeText, InterlockSwitchedOff);
    // The pages hold the configuration as it will be written or saved.
    QVERIFY(!window->editionPage()->functionPage()->isInterlockChecked());
    QVERIFY(window->editionPage()->functionPage()->isMutingChecked());

    // A project the pages take as it is opens without a word. The altered
    // one counts as changed: its changes are not saved.
    m_source->settings()->mutingSetting(0)->setEnabled(false);
    const QString plain = folder.filePath(QStringLiteral("plain.kzp"));
    QVERIFY(writeEditionProject(plain, m_source->settings(), m_source->areas()));
    m_prompts->answers << QMessageBox::No;
    m_prompts->fileNames << plain;
    window->form()->action_Open->trigger();
    QVERIFY2(window->editionPage()->functionPage()->isInterlockChecked(),
             qPrintable(m_prompts->texts().join('\n')));
    QVERIFY(!window->editionPage()->functionPage()->isMutingChecked());
    QCOMPARE(warnings.size(), 1);
}

void ScannerTruthWindowTest::openedValueBeyondItsListIsNamedAndWritten_data()
{
    // A value of a list whose rows the scanner knows by codes: the row the
    // scanner holds, the project's index beyond the list (no code stands
    // for it), the Function page's box of it (none for a protection the
    // pages hide) and the warning's line.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("beyond");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("parameter");

    QTest::newRow("area input delay")
        << "areaInputDelay" << 2 << 7 << "areaInputDelay"
        << "Area input delay: the value 7 is not in the list; it was changed to 0."
        << int(SafetyCommandGenerator::Sensing);
    QTest::newRow("interlock delay of protection 1")
        << "interlockDelay" << 3 << 9 << "delay1"
        << "Protection 1: interlock delay: the value 9 is not in the list; it was changed to 0."
        << int(SafetyCommandGenerator::Interlock);
    QTest::newRow("muting period of protection 4, which the pages hide")
        << "mutingPeriod" << 2 << -1 << QString()
        << "Protection 4: maximum muting period: the value -1 is not in the list; it was "
           "changed to 0."
        << int(SafetyCommandGenerator::Muting);
}

void ScannerTruthWindowTest::openedValueBeyondItsListIsNamedAndWritten()
{
    QFETCH(QString, value);
    QFETCH(int, held);
    QFETCH(int, beyond);
    QFETCH(QString, box);
    QFETCH(QString, line);
    QFETCH(int, parameter);
    SafetySensorSettings *settings = m_source->settings();
    const auto setValue = [settings, &value](int to) {
        if (value == QLatin1String("areaInputDelay"))
            settings->sensingSetting()->setAreaInputDelay(to);
        else if (value == QLatin1String("interlockDelay"))
            settings->interlockSetting(0)->setDelay(to);
        else
            settings->mutingSetting(3)->setMaximumMutingPeriod(to);
    };
    setValue(held);
    QVERIFY(loadScanner(*m_rig, *m_source));
    const QHash<QByteArray, QByteArray> before = m_rig->emulator.state().image.settings;
    setValue(beyond);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("beyond.kzp"));
    QVERIFY(writeEditionProject(path, settings, m_source->areas()));

    QList<PromptCall> warnings;
    const auto window = openProject(path, warnings);
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().text, SettingAlterations::heading());
    QCOMPARE(warnings.first().informativeText, line);
    // The page shows the first row, the one that is written.
    if (!box.isEmpty()) {
        const auto *shown = window->editionPage()->functionPage()->findChild<QComboBox *>(box);
        QVERIFY(shown);
        QCOMPARE(shown->currentIndex(), 0);
    }

    // Written without an edit: only the record named changes on the
    // scanner, with the stamps, and to the first row's code.
    reachTransmitStep(*window, m_rig->emulator.serverPort(), *m_prompts, false);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(transmitUnedited(*window, *m_prompts));
    const QHash<QByteArray, QByteArray> &after = m_rig->emulator.state().image.settings;
    QCOMPARE(changedParameters(*m_source, before, after),
             (QList<int>{parameter, SafetyCommandGenerator::ProjectInfo,
                         SafetyCommandGenerator::ConfigurationID}));
    setValue(0);
    const QByteArray payload = m_source->writePayloads().at(parameter);
    QCOMPARE(after.value(payload.mid(2, 2)), payload.mid(4));
    QCOMPARE(warnings.size(), 1);
}

ZW_TEST_MAIN(ScannerTruthWindowTest)
#include "tst_scannertruthwindow.moc"
