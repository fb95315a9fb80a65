#include "aboutdialog.h"
#include "applicationidentity.h"
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "arrowprocesswidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "fileareamanager.h"
#include "generalsettingwidget.h"
#include "logplayerwidget.h"
#include "mainwindow.h"
#include "measurementmanager.h"
#include "monitortoolbox.h"
#include "operationprogress.h"
#include "safetylogdata.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "settingsfile.h"
#include "specialfiles.h"
#include "support_nomodelwarning.h"
#include "support_projecthost.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "wireconnectiondialog.h"

#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using SafetyData::SafetySensorSettings;

namespace {

// Dereferences the page's model without a check, so it must only be used on a window whose edition
// page has one.
AreaTableModel &editionModel(MainWindow &window)
{
    return *window.editionPage()->areaTableModel();
}

} // namespace

// The project files, help, about and wiring commands as the window runs
// them: its actions, its welcome page's signals, drops and its command line,
// with the page stand-ins, the real dispatcher and scripted prompts.
class MainWindowFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the tests; if a check in it fails, the tests are not run, so
    // they may rely on its fixtures being there.
    void initTestCase();
    // Runs before a test function and again before each further data row, so rows do not see one
    // another's prompts or settings.
    void init();
    void cleanup();

    void openActionLoadsIntoTheEditionPage();
    void corruptedOpenChangesNothing();
    void saveActionWritesAndClearsTheChangedState();
    void failedSaveKeepsTheChanges();
    void quitAfterAFailedSaveDoesNotGoOn();
    // QtTest pairs a slot ending in _data with the slot of the same name and runs the latter once
    // per row; renaming one without the other breaks the pair.
    void foeSettingsWithoutAScanner_data();
    void foeSettingsWithoutAScanner();
    void commandLine_data();
    void commandLine();
    void dropOpensAProject();
    void dropUnderAProgressBoxOpensNothing_data();
    void dropUnderAProgressBoxOpensNothing();
    void unopenableFileIsNamedWithItsReason_data();
    void unopenableFileIsNamedWithItsReason();
    void partialRecordingOpensForReplay_data();
    void partialRecordingOpensForReplay();
    void welcomeNewAsksFirst();
    void welcomeTemplateOpensFromTheProgramFolder();
    void welcomeTemplateRefusesASpecialFile_data();
    void welcomeTemplateRefusesASpecialFile();
    void helpActionsOpenDocuments();
    void aboutAndWiringActionsShowTheirDialogs();
    void keysReachTheClickedFieldAfterAFileCommand_data();
    void keysReachTheClickedFieldAfterAFileCommand();

private:
    // The first argument stands for the program's own name, as in argv, so files and options start
    // at the second.
    std::unique_ptr<MainWindow> makeWindow(const QStringList &arguments = {"zonewright"});
    // Fixtures of files the window cannot open, in a folder of their own.
    void writeUnopenableFiles();
    // Gives the full path of a fixture; the file need not exist, which the rows named gone.* make
    // use of.
    QString unopenable(const QString &name) const { return m_unopenable.filePath(name); }
    // The tests expect index 0 while nothing has been opened, 1 after a project or a new
    // configuration, and 2 after a recording was opened for replay.
    int page(MainWindow &window) const { return window.form()->stackedMode->currentIndex(); }

    // Serves as the program folder and the current directory. It lives as long as the test object,
    // so whatever one test writes here is still there for the next.
    QTemporaryDir m_folder;
    // Stays empty, so a window finds no scanner profile; that is the cause of the start warning
    // makeWindow takes out of the record.
    QTemporaryDir m_emptyPlugins;
    QTemporaryDir m_unopenable;
    // The file name holds a space on purpose of the routes it travels: command line, drop and
    // dialog must pass it on as one name.
    QString m_project;
    // Windows hold a pointer to this object, so init assigns a new value to it in place and its
    // address stays the same.
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    // Replaced for each run, which drops left-over answers, file names and recorded calls.
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

// Builds the window, takes the warning about missing profiles out of the recorded prompts and
// gives the edition page its areas. Prompts raised by a file on the command line stay in the
// record, so a test finds them there from index 0.
std::unique_ptr<MainWindow> MainWindowFilesTest::makeWindow(const QStringList &arguments)
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = m_emptyPlugins.path();
    environment.desktop = &m_desktop;
    environment.deviceWatcher = &m_watcher;
    // An empty list of ports keeps the serial ports of the machine running the test out of the
    // result.
    environment.portListing = [] {
        return SerialPortPairs();
    };
    environment.prompts = m_prompts.get();
    // A fixed locale keeps the expected English texts independent of the machine's language.
    environment.systemLocale = QStringLiteral("C");
    environment.arguments = arguments;
    // Templates and help documents are looked up from here, so a test can add or remove them in
    // m_folder.
    environment.applicationFolder = m_folder.path();
    // Taken before the constructor runs, because the warning is raised during construction and is
    // searched for from this index on.
    const int shownBefore = m_prompts->calls.size();
    auto window = std::make_unique<MainWindow>(nullptr, nullptr, environment);
    // qFail is called directly because QFAIL contains a plain return, which does not compile in a
    // function returning a pointer. The failure is recorded and the window is still handed back.
    if (!takeNoModelWarning(*m_prompts, shownBefore))
        QTest::qFail("no warning of the missing profiles at start", __FILE__, __LINE__);
    // Three areas behind the reference area, as a new configuration has.
    window->editionPage()->setEditActiveAreaCount(3);
    // Done after construction, so a file opened from the command line is already in the pages by
    // now; commandLine relies on its values surviving these last two calls.
    window->modeSelector()->setConfigurationChecked(true, true);
    return window;
}

// Sets the application's identity first, then writes the project, then the broken files, which are
// made from the bytes of that project.
void MainWindowFilesTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QVERIFY(m_folder.isValid() && m_emptyPlugins.isValid());
    m_project = m_folder.filePath(QStringLiteral("alpha project.kzp"));
    QVERIFY(writeConfiguration(m_project, QStringLiteral("Alpha"), QStringLiteral("Alpha area")));
    // A QVERIFY failing in there returns only from the helper, yet it counts as a failure of
    // initTestCase and so stops the tests.
    writeUnopenableFiles();
}

// Makes one fixture per reason for which a file can be turned down. The names and sizes are tied
// to the rows of unopenableFileIsNamedWithItsReason_data; change both together.
void MainWindowFilesTest::writeUnopenableFiles()
{
    QVERIFY(m_unopenable.isValid());
    // Returns a result instead of checking inside, since a QVERIFY in a lambda would only leave
    // the lambda. An empty array gives 0 == 0 and so counts as written.
    const auto write = [this](const QString &name, const QByteArray &bytes) {
        QFile file(unopenable(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QByteArray random;
    // Looks random but is the same in each run: the bytes begin 3, 154, 49. As 151 is odd, 256
    // steps pass through all byte values once, and 4096 bytes repeat that 16 times.
    for (int i = 0; i < 4096; ++i)
        random += char((i * 151 + 3) % 256);
    QFile source(m_project);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray project = source.readAll();
    // Both the changed byte at 120 and the cut at 301 must lie well inside the file, or those
    // fixtures would not show what their rows expect.
    QVERIFY(project.size() > 400);
    QByteArray damaged = project;
    // Writing over a line end would join two lines and damage the file in another way than by one
    // wrong character.
    QVERIFY(damaged.at(120) != '\n');
    // Offsets count from 0, so this is the 121st byte, and the message is expected to say "damaged
    // at byte 120".
    damaged[120] = 'X';

    QVERIFY(QDir(m_unopenable.path()).mkdir(QStringLiteral("folder.kzp")));
    // Each kind is made under each suffix, giving names such as pipe.dsx or socket.kzp; the data
    // rows build their names by the same rule.
    for (const QString suffix : {"kzp", "dsx", "kzf", "xml"}) {
        for (const char *kind : SpecialFiles::kinds) {
            const QString name = QLatin1String(kind) + QLatin1Char('.') + suffix;
            QVERIFY2(SpecialFiles::make(QLatin1String(kind), unopenable(name)), qPrintable(name));
        }
    }
    QVERIFY(write(QStringLiteral("empty.kzp"), QByteArray()));
    QVERIFY(write(QStringLiteral("random.kzp"), random));
    QVERIFY(write(QStringLiteral("damaged.kzp"), damaged));
    // Keeps the bytes 0 to 300, 301 in number, which matches the expected "cut short after byte
    // 301".
    QVERIFY(write(QStringLiteral("cut.kzp"), project.left(301)));
    QVERIFY(write(QStringLiteral("notes.txt"), "Belt 3: check the muting lamp.\n"));
    QVERIFY(write(QStringLiteral("random.dsx"), random));
    // Sparse: larger than any project file may be, without the bytes.
    QFile large(unopenable(QStringLiteral("large.kzp")));
    // 64 * 1024 * 1024 + 1 is 67108865 bytes, one more than the limit named in the message, so the
    // row tests the edge itself.
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(64 * 1024 * 1024 + 1));
}

// Settings saved by an earlier window would otherwise shape the next one, and files opened earlier
// would still be counted by m_desktop.
void MainWindowFilesTest::init()
{
    QFile::remove(settingsFilePath());
    m_desktop = FakeDesktopIntegration();
    m_prompts = std::make_unique<ScriptedPrompts>();
    // Relative paths then start in the program folder, whatever directory the test program was
    // started from.
    QDir::setCurrent(m_folder.path());
}

// Runs after the test function has returned and its windows are destroyed; freeing the prompts any
// earlier would leave a window with a dangling pointer.
void MainWindowFilesTest::cleanup()
{
    m_prompts.reset();
}

// The file name is queued before the trigger because the open dialog is answered from the script
// while trigger() is still running.
void MainWindowFilesTest::openActionLoadsIntoTheEditionPage()
{
    auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    m_prompts->fileNames << m_project;
    window->form()->action_Open->trigger();

    // The start warning is already out of the record, so the first call is the file dialog.
    QCOMPARE(m_prompts->calls.at(0).title, QStringLiteral("Open project file"));
    // Without a scanner profile the Function page has no width and no
    // auxiliary output editors: the file's values are kept, and nothing is
    // named as changed.
    QCOMPARE(m_prompts->calls.size(), 1);
    // Freshly made settings give the values to compare with, so the test needs no numbers of its
    // own.
    const SafetySensorSettings defaults;
    const SensingSetting *held = edition->heldSettings()->sensingSetting();
    QCOMPARE(held->minimumDetectionWidth(), defaults.sensingSetting()->minimumDetectionWidth());
    QCOMPARE(held->auxOutput1(), defaults.sensingSetting()->auxOutput1());
    QCOMPARE(held->auxOutput2(), defaults.sensingSetting()->auxOutput2());
    // The pages show the file's settings and areas, with nothing changed.
    QCOMPARE(edition->generalPage()->userName(), QStringLiteral("Alpha"));
    // An opened file must show on both sides of the page: in the model's remote area and in the
    // page's local areas.
    QCOMPARE(editionModel(*window).remoteArea(1)->comment(), QStringLiteral("Alpha area"));
    QCOMPARE(edition->localAreas().value(1)->comment(), QStringLiteral("Alpha area"));
    QVERIFY(!edition->isChanged());
    QCOMPARE(window->projectFiles()->currentProjectFile(), m_project);
    QVERIFY(window->windowTitle().contains(QStringLiteral("alpha project.kzp")));
    QCOMPARE(window->document()->title(), window->windowTitle());
    QCOMPARE(page(*window), 1);
    QVERIFY(window->modeSelector()->isConfigurationChecked());
    // The welcome page keeps the type of project in use; it is NoProject as long as nothing has
    // been opened.
    QCOMPARE(window->welcomePage()->projectType(), WelcomeWindowWidget::SensorProject);
    QVERIFY(window->form()->action_Open->isEnabled());
    // The box shown during the load must be gone, as a box still up would hold back later drops.
    QVERIFY(!window->progressBox().isVisible());
}

// Gives the page unsaved edits first, so that a failed open can be seen to leave both the values
// and the changed state alone.
void MainWindowFilesTest::corruptedOpenChangesNothing()
{
    const QString bad = m_folder.filePath(QStringLiteral("bad.kzp"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nUser Name=broken\n");
    // Closing writes out the buffered text, so the window reads the whole file and not an empty
    // one.
    file.close();

    auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    // A successful open ends on page 1, so starting on page 2 makes a page switch by the failed
    // open visible.
    window->form()->stackedMode->setCurrentIndex(2);
    editionModel(*window).localArea(1)->setComment(QStringLiteral("kept"));
    edition->generalPage()->setUserName(QStringLiteral("kept"));
    // The edits make the window ask before it opens another file; No goes on without saving them,
    // and only then is the bad file read.
    m_prompts->answers << QMessageBox::No;
    m_prompts->fileNames << bad;
    const QString title = window->windowTitle();
    window->form()->action_Open->trigger();

    // The question about the unsaved edits was recorded before this message, hence last().
    QCOMPARE(m_prompts->texts().last(),
             QDir::toNativeSeparators(bad)
                 + QStringLiteral(
                     " could not be opened: it is not a project file of this application."));
    // Nothing reached the pages: no settings spread, areas and changes kept.
    QCOMPARE(edition->generalPage()->userName(), QStringLiteral("kept"));
    // Four areas are the reference area and the three that makeWindow asked for.
    QCOMPARE(edition->localAreas().size(), 4);
    QCOMPARE(edition->localAreas().value(1)->comment(), QStringLiteral("kept"));
    QVERIFY(edition->isChanged());
    QCOMPARE(window->projectFiles()->currentProjectFile(), QString());
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(page(*window), 2);
}

// Saves from one window and reads the file back in another, so the check covers what was written
// and not what the first window still holds.
void MainWindowFilesTest::saveActionWritesAndClearsTheChangedState()
{
    QTemporaryDir target;
    auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    editionModel(*window).localArea(1)->setComment(QStringLiteral("Saved area"));
    edition->generalPage()->setUserName(QStringLiteral("Saver"));
    edition->generalPage()->setChangeState(true);
    // Given without a suffix; the window is expected to add .kzp, as the path checked next shows.
    m_prompts->fileNames << target.filePath(QStringLiteral("saved"));
    window->form()->action_Save->trigger();

    const QString saved = target.filePath(QStringLiteral("saved.kzp"));
    QVERIFY(QFileInfo(saved).isFile());
    QCOMPARE(window->projectFiles()->currentProjectFile(), saved);
    QCOMPARE(window->windowFilePath(), saved);
    QVERIFY(window->windowTitle().contains(QStringLiteral("saved.kzp")));
    QVERIFY(!edition->isChanged());

    // The file opens back with the settings and the area as they were edited.
    auto other = makeWindow();
    // Both windows share m_prompts, so this name answers the dialog of the second window.
    m_prompts->fileNames << saved;
    other->form()->action_Open->trigger();
    // The comment was set on the local area and comes back on the remote area, the side an opened
    // file is read into.
    QCOMPARE(editionModel(*other).remoteArea(1)->comment(), QStringLiteral("Saved area"));
    QCOMPARE(other->editionPage()->generalPage()->userName(), QStringLiteral("Saver"));
}

// The folder "missing" is not created by the tests, so the save has nowhere to write. The window
// must stay as before: changes still marked, no current file, same title.
void MainWindowFilesTest::failedSaveKeepsTheChanges()
{
    auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    m_prompts->fileNames << m_folder.filePath(QStringLiteral("missing/new.kzp"));
    const QString title = window->windowTitle();
    edition->generalPage()->setChangeState(true);
    window->form()->action_Save->trigger();
    QCOMPARE(m_prompts->texts().last(),
             QStringLiteral("%1 could not be saved: its folder does not exist.")
                 .arg(m_folder.filePath(QStringLiteral("missing/new.kzp"))));
    QVERIFY(edition->isChanged());
    QCOMPARE(window->projectFiles()->currentProjectFile(), QString());
    QCOMPARE(window->windowTitle(), title);
}

// Answering Yes leads from the question to the save and its file dialog. When that save fails the
// close must be given up, or the edits would be lost with the window.
void MainWindowFilesTest::quitAfterAFailedSaveDoesNotGoOn()
{
    auto window = makeWindow();
    // The window has to be visible first, or its still being visible after close() would be no
    // evidence.
    window->show();
    window->editionPage()->generalPage()->setChangeState(true);
    m_prompts->answers << QMessageBox::Yes;
    m_prompts->fileNames << m_folder.filePath(QStringLiteral("missing/quit.kzp"));
    // QWidget::close() returns false when the close event was ignored, which is how a stopped quit
    // shows.
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(m_prompts->calls.at(0).kind, QStringLiteral("question"));
    QCOMPARE(m_prompts->calls.at(0).text, QStringLiteral("The application is quitting."));
    QCOMPARE(m_prompts->texts().last(),
             QStringLiteral("%1 could not be saved: its folder does not exist.")
                 .arg(m_folder.filePath(QStringLiteral("missing/quit.kzp"))));
    QVERIFY(window->editionPage()->isChanged());
}

// An empty device value means that no device file is written at all, which gives the first row its
// "does not exist".
void MainWindowFilesTest::foeSettingsWithoutAScanner_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no device file") << QByteArray() << "it does not exist.";
    QTest::newRow("damaged device file")
        << QByteArray("not a device list\n") << "it cannot be read.";
}

// The settings file in the folder is good in both rows, so a refusal comes from the device file
// alone. Nothing of the good half may reach the pages either.
void MainWindowFilesTest::foeSettingsWithoutAScanner()
{
    QFETCH(QByteArray, device);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(writeConfiguration(folder.filePath(QStringLiteral("foe_config.kzf")),
                               QStringLiteral("Fieldbus"), QStringLiteral("FoE area")));
    if (!device.isEmpty()) {
        QFile file(folder.filePath(QStringLiteral("foe_config.foe")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(device);
    }
    auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    editionModel(*window).localArea(1)->setComment(QStringLiteral("unsaved"));
    edition->generalPage()->setUserName(QStringLiteral("unsaved"));
    // Comes after the edits: with changes pending a question would come first, and the first
    // recorded call would not be the folder dialog.
    edition->resetChangeState();
    // The step bar is switched off by hand here, so finding it enabled at the end shows that the
    // failed read switched it on again.
    edition->setProcessEnabled(false);
    // This time the script answers a folder dialog, so a folder and not a file is queued.
    m_prompts->fileNames << folder.path();
    // Read settings while no scanner is connected: the FoE files of a folder.
    emit edition->readFromSensorTriggered();
    QCOMPARE(m_prompts->calls.at(0).kind, QStringLiteral("folder"));
    const QString devicePath = folder.filePath(QStringLiteral("foe_config.foe"));
    QCOMPARE(m_prompts->texts().last(),
             devicePath + QStringLiteral(" could not be opened: ") + reason);
    // Areas and settings untouched; the step bar back as it was.
    QCOMPARE(edition->localAreas().size(), 4);
    QCOMPARE(edition->generalPage()->userName(), QStringLiteral("unsaved"));
    QVERIFY(edition->process()->isEnabled());
    QCOMPARE(editionModel(*window).localArea(1)->comment(), QStringLiteral("unsaved"));
}

void MainWindowFilesTest::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opened");
    // The @ stands for the path of the project, which the test puts in just before it makes the
    // window.
    QTest::newRow("project") << QStringList{"zonewright", "@"} << true;
    // With an option in front the project is not opened, and no message about it is expected
    // either.
    QTest::newRow("-d and project") << QStringList{"zonewright", "-d", "@"} << false;
    QTest::newRow("nothing") << QStringList{"zonewright"} << false;
}

void MainWindowFilesTest::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, opened);
    // Replaces the mark within each argument. The path stays one list entry, so its space does not
    // split it.
    arguments.replaceInStrings(QStringLiteral("@"), m_project);
    // The pages' answers are set after construction: the open reaches the
    // edition page without an area model of its own.
    auto window = makeWindow(arguments);
    QCOMPARE(window->projectFiles()->currentProjectFile(), opened ? m_project : QString());
    // The comparison yields a bool that must equal "opened", so one line covers both the rows that
    // load the file and those that must not.
    QCOMPARE(window->editionPage()->generalPage()->userName() == QLatin1String("Alpha"), opened);
    QCOMPARE(window->windowTitle().contains(QStringLiteral("alpha project.kzp")), opened);
    if (opened)
        QCOMPARE(page(*window), 1);
    // Holds for each row: a project that opens without trouble needs no prompt, and neither does
    // one that is passed over.
    QVERIFY(m_prompts->calls.isEmpty());
}

// The list of dropped addresses starts with a remote one; the window must pass over it and open
// the local file behind it.
void MainWindowFilesTest::dropOpensAProject()
{
    auto window = makeWindow();
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://example.invalid/remote.kzp")),
                  QUrl::fromLocalFile(m_project)});
    // Drag and drop comes in two events: the entering drag is accepted or refused first, then the
    // drop opens the file. Both are sent, as a window system would do.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the result can be read straight away
    // without an event loop.
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(window->projectFiles()->currentProjectFile(), m_project);
    QCOMPARE(editionModel(*window).remoteArea(1)->comment(), QStringLiteral("Alpha area"));
    QCOMPARE(page(*window), 1);

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("notes.txt")))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Set to ignored before sending, so that the event can only come back accepted if a handler
    // accepted it.
    refused.ignore();
    QApplication::sendEvent(window.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

void MainWindowFilesTest::dropUnderAProgressBoxOpensNothing_data()
{
    QTest::addColumn<bool>("throughTheApplication");
    QTest::newRow("sent through the application") << true;
    // As if nothing on the way held it back.
    QTest::newRow("handed to the window itself") << false;
}

// While a progress box is up, a project dropped on the window opens
// nothing; once the box has gone the same drop opens it.
void MainWindowFilesTest::dropUnderAProgressBoxOpensNothing()
{
    QFETCH(bool, throughTheApplication);
    auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_project)});
    // Sends one full drag and drop and tells whether either half was accepted. The events are made
    // anew in each call, so the second drop does not start with the flags of the first.
    const auto drop = [&] {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        for (QEvent *event : {static_cast<QEvent *>(&enter), static_cast<QEvent *>(&drop)}) {
            if (throughTheApplication)
                QApplication::sendEvent(window.get(), event);
            else
                static_cast<QObject *>(window.get())->event(event);
        }
        // Joined by "or", so that a false result means both the drag and the drop were refused.
        return enter.isAccepted() || drop.isAccepted();
    };
    window->progressBox().show();
    QVERIFY(!drop());
    QVERIFY(window->projectFiles()->currentProjectFile().isEmpty());
    QVERIFY(m_prompts->calls.isEmpty());

    // The same drop must now succeed; without this half the test would also pass if drops never
    // worked at all.
    window->progressBox().hide();
    QVERIFY(drop());
    QCOMPARE(window->projectFiles()->currentProjectFile(), m_project);
}

// The expected reason depends on the route as well as on the file: Open takes projects only, so
// notes.txt is "not a project file" there, while the command line and the welcome page also take
// recordings and say "neither".
void MainWindowFilesTest::unopenableFileIsNamedWithItsReason_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    const QString neither = QStringLiteral(
        "it is neither a project file nor a measurement file of this application.");
    const QString notProject = QStringLiteral("it is not a project file of this application.");
    const QString notLog = QStringLiteral("it is not a measurement file of this application.");
    QTest::newRow("command line, missing project") << "command line"
                                                   << "gone.kzp"
                                                   << "it does not exist.";
    QTest::newRow("command line, folder") << "command line"
                                          << "folder.kzp"
                                          << "it is a folder.";
    // A pipe, a device and a socket under any name of the application's
    // files: refused before they are opened, never waited on.
    const QString special = QStringLiteral("it is not a regular file.");
    for (const char *kind : SpecialFiles::kinds) {
        for (const QString suffix : {"kzp", "dsx", "kzf", "xml"}) {
            const QString name = QLatin1String(kind) + QLatin1Char('.') + suffix;
            // newRow copies the name it is given, so the temporary string behind qPrintable may
            // end with the statement.
            QTest::newRow(qPrintable(QStringLiteral("command line, ") + name))
                << "command line" << name << special;
        }
    }
    QTest::newRow("welcome Open, pipe.dsx") << "welcome Open"
                                            << "pipe.dsx" << special;
    QTest::newRow("welcome Open, socket.kzp") << "welcome Open"
                                              << "socket.kzp" << special;
    QTest::newRow("Open, zero.kzp") << "Open"
                                    << "zero.kzp" << special;
    QTest::newRow("drop, pipe.kzp") << "drop"
                                    << "pipe.kzp" << special;
    // An empty file gets a reason of its own and is not reported as a foreign file, as random
    // bytes are.
    QTest::newRow("command line, empty") << "command line"
                                         << "empty.kzp"
                                         << "it is empty.";
    QTest::newRow("command line, random bytes") << "command line"
                                                << "random.kzp" << notProject;
    QTest::newRow("command line, 64 MB and a byte") << "command line"
                                                    << "large.kzp"
                                                    << "it is too large (over 64 MB).";
    QTest::newRow("command line, damaged") << "command line"
                                           << "damaged.kzp"
                                           << "it is damaged at byte 120.";
    QTest::newRow("command line, cut short") << "command line"
                                             << "cut.kzp"
                                             << "it is cut short after byte 301.";
    QTest::newRow("command line, text file") << "command line"
                                             << "notes.txt" << neither;
    // For a missing file the absence is reported even when its suffix would not be accepted;
    // notes.txt, which exists, gets the "neither" text.
    QTest::newRow("command line, missing text file") << "command line"
                                                     << "gone.txt"
                                                     << "it does not exist.";
    // The suffix decides what the file is measured against: the same random bytes are "not a
    // project file" as .kzp and "not a measurement file" as .dsx.
    QTest::newRow("command line, random log") << "command line"
                                              << "random.dsx" << notLog;
    QTest::newRow("command line, missing partial recording") << "command line"
                                                             << "gone.dsx.part"
                                                             << "it does not exist.";
    QTest::newRow("Open, text file") << "Open"
                                     << "notes.txt" << notProject;
    QTest::newRow("Open, damaged") << "Open"
                                   << "damaged.kzp"
                                   << "it is damaged at byte 120.";
    QTest::newRow("Open, missing") << "Open"
                                   << "gone.kzp"
                                   << "it does not exist.";
    QTest::newRow("welcome Open, folder") << "welcome Open"
                                          << "folder.kzp"
                                          << "it is a folder.";
    QTest::newRow("welcome Open, random log") << "welcome Open"
                                              << "random.dsx" << notLog;
    QTest::newRow("welcome Open, text file") << "welcome Open"
                                             << "notes.txt" << neither;
    QTest::newRow("drop, empty") << "drop"
                                 << "empty.kzp"
                                 << "it is empty.";
}

// One message names the file and why it cannot be opened, whatever the way
// it was given; nothing of the window changes.
void MainWindowFilesTest::unopenableFileIsNamedWithItsReason()
{
    QFETCH(QString, route);
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = unopenable(name);
    const QString message
        = QStringLiteral("%1 could not be opened: %2").arg(QDir::toNativeSeparators(path), reason);

    std::unique_ptr<MainWindow> window;
    if (route == QLatin1String("command line")) {
        // The file is refused while the window is being made, so the message is in the record by
        // the time makeWindow returns. There is no earlier title to compare with on this route.
        window = makeWindow({"zonewright", path});
        QCOMPARE(page(*window), 0);
    } else {
        window = makeWindow();
        const QString title = window->windowTitle();
        if (route == QLatin1String("drop")) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(window.get(), &enter);
            // The drag is accepted even for an empty file or a pipe; the refusal, with its reason,
            // comes at the drop.
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.get(), &drop);
        } else {
            m_prompts->fileNames << path;
            if (route == QLatin1String("Open"))
                window->form()->action_Open->trigger();
            else
                window->welcomeOpenTriggered();
            // Takes the file dialog out of the record, so that on each route the message is the
            // only entry left for the checks below.
            QCOMPARE(m_prompts->calls.takeFirst().kind, QStringLiteral("open"));
        }
        QCOMPARE(page(*window), 0);
        QCOMPARE(window->windowTitle(), title);
    }
    // Comparing the whole list also catches a second message about the same file.
    QCOMPARE(m_prompts->texts(), QStringList{message});
    QCOMPARE(m_prompts->calls.at(0).icon, QMessageBox::Warning);
    QCOMPARE(window->projectFiles()->currentProjectFile(), QString());
    QCOMPARE(window->welcomePage()->projectType(), WelcomeWindowWidget::NoProject);
}

void MainWindowFilesTest::partialRecordingOpensForReplay_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("command line") << "command line";
    QTest::newRow("welcome Open") << "welcome Open";
}

// A recording cut off before its end stays as a partial file; given by
// name it opens for replay as a log does.
void MainWindowFilesTest::partialRecordingOpensForReplay()
{
    QFETCH(QString, route);
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("run.dsx"));
    {
        // The block ends the recorder's life before the file is renamed, so nothing holds the log
        // open any more.
        MeasurementManager recorder;
        QVERIFY(recorder.startRecording(log, true));
        SafetyLogData scan;
        // One scan of 1081 distances, each 1500.
        scan.response.ranges = QVector<int>(1081, 1500);
        scan.response.logTime = QStringLiteral("2026/12/15 20:00:00.000");
        // writeRecord returns the number of records so far: 1 here and 2 for the scan stamped 30
        // milliseconds later.
        QCOMPARE(recorder.writeRecord(scan), 1);
        scan.response.logTime = QStringLiteral("2026/12/15 20:00:00.030");
        QCOMPARE(recorder.writeRecord(scan), 2);
        QVERIFY(recorder.close(MeasurementManager::RecordFile));
    }
    // Written in capitals, while another row uses .part: the ending must be recognised in either
    // case.
    const QString partial = log + QStringLiteral(".PART");
    QVERIFY(QFile::rename(log, partial));

    std::unique_ptr<MainWindow> window;
    if (route == QLatin1String("command line")) {
        window = makeWindow({"zonewright", partial});
    } else {
        window = makeWindow();
        m_prompts->fileNames << partial;
        window->welcomeOpenTriggered();
        QCOMPARE(m_prompts->calls.takeFirst().kind, QStringLiteral("open"));
    }
    // Should a message have come up, its text is printed with the failure, which tells why the
    // recording was turned down.
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('|')));
    QCOMPARE(page(*window), 2);
    QCOMPARE(window->monitorPage()->toolBox()->logPlayer()->openFileName(), partial);
}

// Presses New twice on the same edits. Cancel must leave everything in place, the changed mark
// included, so that the second press asks again; No then drops the edits.
void MainWindowFilesTest::welcomeNewAsksFirst()
{
    auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    // Makes the project the current file without loading its contents through a dialog, so the
    // test can see whether New lets go of it.
    window->document()->contentInFile(m_project);
    edition->generalPage()->setUserName(QStringLiteral("Edited"));
    // Answers are used in the order they were queued: Cancel for the first press, No for the
    // second.
    m_prompts->answers << QMessageBox::Cancel << QMessageBox::No;
    emit window->welcomePage()->newButtonClicked();
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(edition->localAreas().size(), 4);
    QCOMPARE(edition->generalPage()->userName(), QStringLiteral("Edited"));
    QVERIFY(edition->isChanged());
    QCOMPARE(window->projectFiles()->currentProjectFile(), m_project);

    emit window->welcomePage()->newButtonClicked();
    QCOMPARE(m_prompts->calls.size(), 2);
    // A new configuration: defaults on the pages, unchanged.
    const SafetySensorSettings defaults;
    QCOMPARE(edition->generalPage()->userName(), defaults.generalSetting()->userName());
    QVERIFY(!edition->isChanged());
    // A new configuration has no file behind it, so the path of the old project must be gone.
    QCOMPARE(window->projectFiles()->currentProjectFile(), QString());
    QCOMPARE(page(*window), 1);
    QVERIFY(window->form()->action_New->isEnabled());
}

void MainWindowFilesTest::welcomeTemplateOpensFromTheProgramFolder()
{
    QDir(m_folder.path()).mkpath(QStringLiteral("templates"));
    QVERIFY(writeConfiguration(m_folder.filePath(QStringLiteral("templates/belt.tpl")),
                               QStringLiteral("Belt"), QStringLiteral("Belt area")));
    auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    edition->generalPage()->setUserName(QStringLiteral("before"));
    edition->resetChangeState();
    // A path leading out of the program folder is turned down without a message, as the empty
    // record at the end shows, and the page keeps its name.
    emit window->welcomePage()->templateFileOpened({{"path", "../outside.tpl"}});
    QCOMPARE(edition->generalPage()->userName(), QStringLiteral("before"));
    // The entry may carry more than the path; the extra onDelay value must not keep the template
    // from opening.
    emit window->welcomePage()->templateFileOpened(
        {{"path", "templates/belt.tpl"}, {"onDelay", 3}});
    QCOMPARE(editionModel(*window).remoteArea(1)->comment(), QStringLiteral("Belt area"));
    QCOMPARE(edition->generalPage()->userName(), QStringLiteral("Belt"));
    // A template fills the pages but does not become the current project file, unlike a project
    // opened by name.
    QCOMPARE(window->projectFiles()->currentProjectFile(), QString());
    QVERIFY(m_prompts->calls.isEmpty());
}

void MainWindowFilesTest::welcomeTemplateRefusesASpecialFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("named");
    QTest::newRow("pipe") << "pipe" << true;
    QTest::newRow("socket") << "socket" << true;
    // A link to a device leads out of the program folder: such a template
    // is not taken, as any other from outside.
    QTest::newRow("link to a device") << "zero" << false;
}

// A pipe or socket under a template's name is named as not a regular file,
// never opened; the pages keep what they had.
void MainWindowFilesTest::welcomeTemplateRefusesASpecialFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, named);
    QDir(m_folder.path()).mkpath(QStringLiteral("templates"));
    const QString name = QStringLiteral("templates/%1.tpl").arg(kind);
    const QString path = m_folder.filePath(name);
    // The templates folder is shared and outlives a single row, so the name is freed before the
    // special file is made.
    QFile::remove(path);
    QVERIFY(SpecialFiles::make(kind, path));
    auto window = makeWindow();
    SensorEditionWidget *edition = window->editionPage();
    edition->generalPage()->setUserName(QStringLiteral("before"));
    // Clears the mark left by setUserName, so no question comes first and the check for "not
    // changed" at the end has a meaning.
    edition->resetChangeState();
    emit window->welcomePage()->templateFileOpened({{"path", name}});
    const QString message = QStringLiteral("%1 could not be opened: it is not a regular file.")
                                .arg(QDir::toNativeSeparators(path));
    // An empty list is expected for the link, so this line also proves that no other prompt came
    // up.
    QCOMPARE(m_prompts->texts(), named ? QStringList{message} : QStringList());
    QCOMPARE(edition->generalPage()->userName(), QStringLiteral("before"));
    QVERIFY(!edition->isChanged());
}

// Follows a document through three outcomes: a program opens it, the opener ends with an error,
// and the file is not there. The order matters because the number of prompts and of opened files
// is counted across all three.
void MainWindowFilesTest::helpActionsOpenDocuments()
{
    QFile manual(m_folder.filePath(QStringLiteral("QXR_EC_Manual_K2738815_A_en.pdf")));
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.close();
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("format")));
    QFile format(m_folder.filePath(QStringLiteral("format/XMLFileFormat_en.pdf")));
    QVERIFY(format.open(QIODevice::WriteOnly));
    format.close();
    auto window = makeWindow();
    // The checked language picks the document, here the names that end in _en.
    window->form()->actionEnglish->setChecked(true);
    window->form()->actionJapanese->setChecked(false);
    window->form()->actionChinese->setChecked(false);
    window->form()->actionManual->trigger();
    window->form()->actionXML_file_format->trigger();
    QCOMPARE(m_desktop.openedFiles, (QStringList{manual.fileName(), format.fileName()}));
    // The result of an opener arrives after the trigger, so the test ends it by hand; with 0 no
    // message may follow.
    m_desktop.finishOpeners(0);
    QVERIFY(m_prompts->calls.isEmpty());

    // The desktop's opener finds no program for the manual (xdg-open ends
    // with 3): the window says so, naming the file and its folder.
    window->form()->actionManual->trigger();
    m_desktop.finishOpeners(3);
    const QString folder = QDir::toNativeSeparators(m_folder.path());
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls.last().icon, QMessageBox::Critical);
    QCOMPARE(m_prompts->calls.last().informativeText,
             QStringLiteral("No program could open QXR_EC_Manual_K2738815_A_en.pdf in the folder "
                            "%1.")
                 .arg(folder));
    // A document gone from the program folder is named with its folder.
    QVERIFY(format.remove());
    window->form()->actionXML_file_format->trigger();
    QCOMPARE(m_prompts->calls.size(), 2);
    QCOMPARE(m_prompts->calls.last().text, QStringLiteral("XML file format could not be opened."));
    QCOMPARE(m_prompts->calls.last().informativeText,
             QStringLiteral("No file named XMLFileFormat_en.pdf is in the folder %1.")
                 .arg(QDir::toNativeSeparators(m_folder.filePath(QStringLiteral("format")))));
    // Two documents at first and the manual once more make three: the missing format document was
    // not passed to the desktop.
    QCOMPARE(m_desktop.openedFiles.size(), 3);
}

void MainWindowFilesTest::aboutAndWiringActionsShowTheirDialogs()
{
    auto window = makeWindow();
    window->show();
    window->form()->action_About->trigger();
    QVERIFY(window->aboutDialog().isVisible());
    // Only the end of the label is compared, so the lines in front of it are not covered by this
    // test.
    QVERIFY(
        window->aboutDialog().aboutLabel()->text().endsWith(QStringLiteral("Date: 2021-06-03\n")));
    window->form()->actionWireConnection->trigger();
    QVERIFY(window->wireConnectionDialog().isVisible());
    QCOMPARE(window->wireConnectionDialog().table()->rowCount(), 12);
    QCOMPARE(window->wireConnectionDialog().parentWidget(), window.get());
}

// The key is stored as an int and turned back into a Qt::Key by the test; the second column picks
// which result is checked.
void MainWindowFilesTest::keysReachTheClickedFieldAfterAFileCommand_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("done");
    QTest::newRow("Ctrl+S with a file") << int(Qt::Key_S) << "saved";
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "opened";
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << "new";
}

// Keys and clicks as the window system delivers them (keys to its focus
// window): after a file command that showed the progress box, the field the
// user clicks receives every key typed, and the window's shortcuts work.
void MainWindowFilesTest::keysReachTheClickedFieldAfterAFileCommand()
{
    QFETCH(int, key);
    QFETCH(QString, done);
    QTemporaryDir folder;
    const QString held = folder.filePath(QStringLiteral("held.kzp"));
    // Works on a copy, because Ctrl+S writes over the open file and m_project is shared with the
    // other tests.
    QVERIFY(QFile::copy(m_project, held));
    auto window = makeWindow({"zonewright", held});
    window->show();
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Focus arrives with the event loop, so this waits for it. Until then focusWindow() may be
    // null, and the key clicks below need a window.
    QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
    const QByteArray before = [&held] {
        QFile file(held);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Only Ctrl+O uses this name. Ctrl+S already has a file and must not ask for one, which the
    // unchanged number of calls proves.
    m_prompts->fileNames << m_project;
    const int shown = m_prompts->calls.size();
    GeneralSettingWidget *general = window->editionPage()->generalPage();
    if (done == QLatin1String("saved"))
        general->setUserName(QStringLiteral("Edited"));

    // Sent to the window that has the focus and not to a widget, so the shortcut is found the way
    // it is for a real key press.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key), Qt::ControlModifier);

    // What the key asked for was done, with the box shown and gone.
    const QString current = window->projectFiles()->currentProjectFile();
    if (done == QLatin1String("saved")) {
        QCOMPARE(m_prompts->calls.size(), shown);
        QCOMPARE(current, held);
        QFile file(held);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() != before);
    } else if (done == QLatin1String("opened")) {
        QCOMPARE(current, m_project);
    } else {
        QCOMPARE(current, QString());
    }
    QVERIFY(window->progressBox().isHidden());
    auto *field = general->findChild<QLineEdit *>(QStringLiteral("productId"));
    QVERIFY(field && field->isVisible());
    // The click goes to the window and not to the field, so the field's centre is first mapped to
    // window coordinates.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      field->mapTo(window.get(), field->rect().center()));
    for (const char c : QByteArrayLiteral("typed"))
        QTest::keyClick(QGuiApplication::focusWindow(), c);
    QCOMPARE(QGuiApplication::focusWindow(), window->windowHandle());
    QCOMPARE(QApplication::focusWidget(), field);
    // Looks for the letters within the text, since the field may already hold a value from the
    // opened project.
    QVERIFY2(field->text().contains(QStringLiteral("typed")), qPrintable(field->text()));
}

ZW_TEST_MAIN(MainWindowFilesTest)
#include "tst_mainwindowfiles.moc"
