/*
 * Drives ProjectFileCommands through saving, opening, templates, FoE folders, the command line and
 * drops, and checks the files written, the steps the host logged and the boxes shown. A Rig joins
 * the commands to a dispatcher and a fake host, while ScriptedPrompts hands out the file names and
 * answers queued beforehand and records the boxes as calls. Names and answers therefore have to be
 * queued before the command runs; a file dialog with no name queued counts as cancelled. The tests
 * share one temporary folder with the project alpha.kzp in it, made in initTestCase, and the
 * process's current folder, which the commands change.
 */
#include "applicationresources.h"
#include "areaobject.h"
#include "childprocess.h"
#include "commandlineswitches.h"
#include "crctrailer.h"
#include "fileareamanager.h"
#include "filesizelimit.h"
#include "foecutoffcase.h"
#include "foefilepair.h"
#include "linescrambler.h"
#include "lnxinformation.h"
#include "projectfilecommands.h"
#include "scriptedprompts.h"
#include "support_projecthost.h"
#include "testprogram.h"
#include "unkeptcontent.h"

#include <QAction>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using SafetyData::SafetySensorSettings;

namespace {

// The window's parts the commands work with.
struct Rig
{
    // The commands keep pointers to the dispatcher, the host and its document, so those members
    // have to be declared before commands: they are then built first and destroyed last. The
    // application folder is the folder that is current when the Rig is made.
    Rig() : commands(&dispatcher, &host, &host.document) { commands.setApplicationFolder(folder); }
    // For the template tests, which need an application folder of their own to resolve template
    // paths against.
    explicit Rig(const QString &applicationFolder) : commands(&dispatcher, &host, &host.document)
    {
        folder = applicationFolder;
        commands.setApplicationFolder(folder);
    }

    QString folder = QDir::currentPath();
    FileAreaManager dispatcher;
    FakeProjectHost host;
    ProjectFileCommands commands;

    // The window holds what was opened from path, nothing unsaved; the
    // steps taken so far are forgotten.
    void holdFile(const QString &path)
    {
        // Clearing the log here lets a test compare the whole log of the command it runs next.
        host.document.contentInFile(path);
        host.log.clear();
    }
};

// The user name and area 1 comment of a configuration file; empty when it
// does not open.
QStringList readConfiguration(const QString &path)
{
    // A Rig of its own keeps the reading apart from the window under test. What was saved as a
    // local area is read back as the remote one, since opening a file fills the remote areas.
    Rig rig;
    ProjectUnsupportErrors flags;
    // Callers take value(0) of the result, which is an empty string for this empty list, so a file
    // that does not open ends in a failed comparison and not in a crash.
    if (!rig.commands.openQXR05Project(path, &flags))
        return {};
    return {rig.host.appliedUserName(), rig.host.edition.model().remoteArea(1)->comment()};
}

QByteArray contents(const QString &path)
{
    // A missing file and an empty one both give an empty array. A test that has to tell them apart
    // looks at the folder as well.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // WriteOnly cuts an existing file to nothing first, so the bytes given are the whole content
    // afterwards.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// A project as a newer version writes it: this version's project with the
// newer version recorded, a key added to [Sensing] and a section of its own,
// its check sum right.
bool writeNewerProject(const QString &path)
{
    // Starts from a project this version wrote, so that the lines added below are the only thing
    // unknown in it.
    if (!writeConfiguration(path, QStringLiteral("Future"), QStringLiteral("Future area")))
        return false;
    const LineScrambler scrambler;
    QByteArray rewritten;
    // The file is scrambled line by line, so it can be split at the line feeds and each piece
    // turned back into text by itself.
    for (const QByteArray &encoded : contents(path).split('\n')) {
        const QString line = QString::fromLatin1(scrambler.unscrambleBytes(encoded));
        // The old check sum follows this line and no longer fits the changed bytes; both are made
        // anew after the loop.
        if (line == QLatin1String("[CRC]"))
            break;
        // One line in, one or more lines out: the version line is replaced, the key goes in right
        // behind the [Sensing] header, and the new section goes in front of [Areas], where it ends
        // the section before it. Other lines pass unchanged.
        QStringList lines{line};
        if (line.startsWith(QLatin1String("Application Version=")))
            lines = QStringList{QStringLiteral("Application Version=Ver_9.0.0")};
        else if (line == QLatin1String("[Sensing]"))
            lines << QStringLiteral("FutureKey=7");
        else if (line == QLatin1String("[Areas]"))
            lines = QStringList{QStringLiteral("[FutureSection]"), QStringLiteral("Speed=3"), line};
        for (const QString &text : qAsConst(lines))
            rewritten += scrambler.encodeLine(text, true) + '\n';
    }
    // The check sum covers the [CRC] line and its line feed too, so that line has to be added
    // before the sum is taken. The sum itself is appended unscrambled and without a line feed.
    rewritten += scrambler.encodeLine(QStringLiteral("[CRC]"), true) + '\n';
    rewritten += CrcTrailer::checksum(rewritten);
    writeBytes(path, rewritten);
    return true;
}

} // namespace

// One slot per rule of the commands, with a _data slot where the rule has several cases. Apart
// from the shared folder and project, a test builds its own Rig and prompts, so what one window
// did is not carried into the next test.
class TestProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void saveWritesTheEditionPage();
    void saveDialogSpeaksTheLanguage_data();
    void saveDialogSpeaksTheLanguage();
    void saveName_data();
    void saveName();
    void typedNameMissingTheSuffixAsksBeforeReplacing_data();
    void typedNameMissingTheSuffixAsksBeforeReplacing();
    void cancelledSaveChangesNothing();
    void saveAsCancelledKeepsThePreviousFile();
    void saveInMonitoringWritesTheMonitorPage_data();
    void saveInMonitoringWritesTheMonitorPage();
    void failedSaveKeepsFileNameAndChanges_data();
    void failedSaveKeepsFileNameAndChanges();
    void quitAfterAFailedSaveDoesNotGoOn();
    void saveQuestion_data();
    void saveQuestion();
    void saveQuestionWithAGivenSaver_data();
    void saveQuestionWithAGivenSaver();
    void editsGoneWhileTheQuestionIsOpen();

    void openLoadsIntoTheEditionPage();
    void failedOpenChangesNothing_data();
    void failedOpenChangesNothing();
    void openOfAnotherKindOpensNothing();
    void menuOpenDuringWelcomeOpenReportsCancel();
    void welcomeOpenOfALog_data();
    void welcomeOpenOfALog();
    void welcomeCommandsAskFirst_data();
    void welcomeCommandsAskFirst();
    void newConfiguration();

    void templatePaths_data();
    void templatePaths();
    void templateOpens();

    void foeSettings_data();
    void foeSettings();
    void foeOpenPutsBackACutOffSave_data();
    void foeOpenPutsBackACutOffSave();
    void foeOpenRefusesAKnownMixedPair();
    void foeFolderCancelled();

    void newerProjectIsToldOnOpen();
    void saveAsksBeforeDroppingWhatIsUnknown_data();
    void saveAsksBeforeDroppingWhatIsUnknown();

    void commandLine_data();
    void commandLine();

    void relativeCommandLinePaths_data();
    void relativeCommandLinePaths();
    void dropAccepts_data();
    void dropAccepts();
    void dropOpensTheFirstProjectFile();
    void dropAsksFirst();

    void unsupportedSettingsText_data();
    void unsupportedSettingsText();
    void fileErrors_data();
    void fileErrors();
    void sensorInformationForFiles();
    void checkLeavesNothingBehind();

private:
    // Names a file in the shared folder. Files written there stay for the tests that follow, so a
    // test that depends on one being absent has to remove it or use a folder of its own.
    QString path(const QString &name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    // The project alpha.kzp with user name "Alpha" and area comment "Alpha area". Other tests open
    // it and compare against those texts, so a test must not save over it.
    QString m_project;
};

void TestProjectFiles::initTestCase()
{
    QVERIFY(m_folder.isValid());
    initApplicationResources();
    // The window titles and the boxes' titles compared below begin with this name.
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright"));
    m_project = path(QStringLiteral("alpha.kzp"));
    QVERIFY(writeConfiguration(m_project, QStringLiteral("Alpha"), QStringLiteral("Alpha area")));
    // Reading the project back proves the two helpers the other tests lean on. A failure here
    // stops the run, as Qt Test runs no test after a failed initTestCase.
    QCOMPARE(readConfiguration(m_project), (QStringList{"Alpha", "Alpha area"}));
}

// Runs before each test and each data row. Saving and opening move the current folder to that of
// the file, and the save dialog proposes a name in the current folder, so it has to be put back.
void TestProjectFiles::init()
{
    QDir::setCurrent(m_folder.path());
}

// Saves twice through the menu's command: first under a name that the dialog asks for, then to the
// same file without a dialog.
void TestProjectFiles::saveWritesTheEditionPage()
{
    QTemporaryDir target;
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.changed = true;
    rig.host.measuring = true;
    rig.host.editionSettings.generalSetting()->setUserName(QStringLiteral("Edited"));
    // Edits are made on the local area. They reach the file because the save synchronizes the
    // areas first, as the log below shows.
    rig.host.edition.model().localArea(1)->setComment(QStringLiteral("Edited area"));
    // Typed without a suffix: the file written is saved.kzp, and that full name is what the window
    // then holds.
    prompts.fileNames << target.filePath(QStringLiteral("saved"));
    rig.commands.saveTriggered();

    const QString saved = target.filePath(QStringLiteral("saved.kzp"));
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).title, QStringLiteral("Save project file"));
    // The proposal is built from the current folder, which init() has set to the shared one.
    QCOMPARE(prompts.calls.at(0).directory, m_folder.path() + QStringLiteral("/Project file.kzp"));
    QCOMPARE(prompts.calls.at(0).filter, QStringLiteral("Project File (*.kzp)"));
    QCOMPARE(prompts.calls.at(0).defaultSuffix, QStringLiteral("kzp"));
    QCOMPARE(readConfiguration(saved), (QStringList{"Edited", "Edited area"}));
    QCOMPARE(rig.commands.currentProjectFile(), saved);
    QCOMPARE(rig.host.window.windowFilePath(), saved);
    QCOMPARE(rig.host.title, QStringLiteral("Zonewright - saved.kzp"));
    QVERIFY(!rig.host.changed);
    // The current folder follows the file saved, so the next dialog starts there.
    QCOMPARE(QDir::currentPath(), QFileInfo(saved).absolutePath());
    // The order matters. The checks come before anything else, the measurement is paused before
    // the progress box appears, and the areas are synchronized before the file is written. The box
    // goes before the change state is reset, and the measurement starts again at the very end.
    QCOMPARE(
        rig.host.log,
        (QStringList{"checks", "pauseMeasurement", "progress Saving the settings to file... 1 0",
                     "synchronizeAreaEdition", "updateFileSensorInformation",
                     "hideOperationProgress", "resetEditionChangeState", "startMeasurement"}));

    // Save writes to the same file without asking.
    rig.host.editionSettings.generalSetting()->setUserName(QStringLiteral("Again"));
    // The number of calls staying at 1 shows that the file name of the first save was kept.
    rig.commands.saveTriggered();
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(readConfiguration(saved).value(0), QStringLiteral("Again"));
}

// The proposed file name and the filter's description are translated; the suffix kzp stays the
// same in each language, so the files do too.
void TestProjectFiles::saveDialogSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::newRow("en") << "en"
                        << "Project file.kzp"
                        << "Project File (*.kzp)";
    QTest::newRow("ja") << "ja"
                        << "プロジェクトファイル.kzp"
                        << "プロジェクトファイル (*.kzp)";
    QTest::newRow("zh") << "zh"
                        << "项目文件.kzp"
                        << "项目文件 (*.kzp)";
}

// The dialog proposes the file's name and its kind in the language
// installed, as the report's dialog does.
void TestProjectFiles::saveDialogSpeaksTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QTranslator language;
    QVERIFY(language.load(code, QStringLiteral(":/translations")));
    QVERIFY(QCoreApplication::installTranslator(&language));
    Rig rig;
    ScriptedPrompts prompts;
    // No file name is queued, so the dialog is cancelled once it has been recorded.
    rig.commands.saveTriggered();
    // The prompts have been recorded by now, and the translator comes out before the comparisons,
    // which need no translation.
    QCoreApplication::removeTranslator(&language);

    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).directory, m_folder.filePath(name));
    QCOMPARE(prompts.calls.at(0).filter, filter);
    QCOMPARE(prompts.calls.at(0).defaultSuffix, QStringLiteral("kzp"));
    // Cancelled: nothing written.
    QVERIFY(!QFileInfo::exists(m_folder.filePath(name)));
    QVERIFY(rig.commands.currentProjectFile().isEmpty());
}

// The suffix is added unless the name already ends in it, whatever its case: "P.KZP" stays, while
// "p.txt" becomes "p.txt.kzp" and does not lose its own ending. The last row holds signs that
// would change if the name were treated as a URL, where "%41" would turn into "A" and "#" or "?"
// would end the path.
void TestProjectFiles::saveName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "p"
                               << "p.kzp";
    QTest::newRow("capitals stay") << "P.KZP"
                                   << "P.KZP";
    QTest::newRow("other suffix") << "p.txt"
                                  << "p.txt.kzp";
    QTest::newRow("signs and blanks") << "a #1 %41 ?.kzp"
                                      << "a #1 %41 ?.kzp";
}

void TestProjectFiles::saveName()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir target;
    Rig rig;
    ScriptedPrompts prompts;
    prompts.fileNames << target.filePath(typed);
    QVERIFY(rig.commands.saveProject());
    // The listing includes hidden files, so a temporary file left beside the project would fail
    // the test as well.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    QCOMPARE(rig.commands.currentProjectFile(), target.filePath(written));
}

// "No" has to leave the old file, the unsaved state and the empty file name as they were.
void TestProjectFiles::typedNameMissingTheSuffixAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

// The dialog was given "a.txt", a name no file has, so it had no reason to ask about replacing.
// The file really written is "a.txt.kzp", which exists, so the commands have to ask themselves
// once the suffix is added.
void TestProjectFiles::typedNameMissingTheSuffixAsksBeforeReplacing()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QTemporaryDir target;
    const QString existing = target.filePath(QStringLiteral("a.txt.kzp"));
    QVERIFY(writeConfiguration(existing, QStringLiteral("Old"), QString()));
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.changed = true;
    rig.host.editionSettings.generalSetting()->setUserName(QStringLiteral("New"));
    prompts.fileNames << target.filePath(QStringLiteral("a.txt"));
    prompts.answers << QMessageBox::StandardButton(answer);
    QCOMPARE(rig.commands.saveProject(), replaced);
    // The file dialog is the first call, the question the second.
    QCOMPARE(prompts.calls.size(), 2);
    QCOMPARE(prompts.calls.at(1).kind, QStringLiteral("question"));
    QCOMPARE(prompts.calls.at(1).text, QStringLiteral("a.txt.kzp already exists."));
    QCOMPARE(prompts.calls.at(1).informativeText, QStringLiteral("Do you want to replace it?"));
    QCOMPARE(readConfiguration(existing).value(0),
             replaced ? QStringLiteral("New") : QStringLiteral("Old"));
    QCOMPARE(rig.host.changed, !replaced);
    QCOMPARE(rig.commands.currentProjectFile(), replaced ? existing : QString());
    // The name as typed gets no file in either case.
    QVERIFY(!QFileInfo::exists(target.filePath(QStringLiteral("a.txt"))));
}

// With no name queued the dialog is cancelled, and saveProject() answers false.
void TestProjectFiles::cancelledSaveChangesNothing()
{
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.changed = true;
    rig.host.measuring = true;
    const QStringList before = QDir(m_folder.path()).entryList(QDir::Files);
    QVERIFY(!rig.commands.saveProject());
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files), before);
    QVERIFY(rig.host.changed);
    QVERIFY(rig.host.measuring);
    // The measurement is paused for the dialog and started again although nothing was saved.
    // "checks" is missing because this test calls saveProject() directly; it appears in the log of
    // saveTriggered().
    QCOMPARE(rig.host.log, (QStringList{"pauseMeasurement", "startMeasurement"}));
}

// Covers three rules: a cancelled Save As does not let go of the file the window holds, the action
// is off while the dialog is up, and the host decides whether it comes on again.
void TestProjectFiles::saveAsCancelledKeepsThePreviousFile()
{
    QTemporaryDir target;
    const QString previous = target.filePath(QStringLiteral("previous.kzp"));
    QVERIFY(writeConfiguration(previous, QStringLiteral("Old"), QString()));
    Rig rig;
    QAction saveAs;
    // The actions are given in the order New, Open, Save As; those left null are not watched here.
    rig.commands.setActions(nullptr, nullptr, &saveAs);
    rig.host.saveAs = &saveAs;
    rig.holdFile(previous);
    ScriptedPrompts prompts;
    // Runs while the dialog is up. The disabled action keeps a second Save As from being started
    // on top of the first.
    prompts.onPrompt = [&saveAs](const PromptCall &) {
        QVERIFY(!saveAs.isEnabled());
    };
    rig.commands.saveAsTriggered();
    QCOMPARE(prompts.calls.size(), 1);
    QVERIFY(saveAs.isEnabled());
    QCOMPARE(rig.commands.currentProjectFile(), previous);
    QCOMPARE(rig.host.window.windowFilePath(), previous);

    // Save still writes to it.
    rig.host.editionSettings.generalSetting()->setUserName(QStringLiteral("New"));
    rig.commands.saveTriggered();
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(readConfiguration(previous).value(0), QStringLiteral("New"));

    // Save As ends as the File menu allows, not simply on.
    rig.host.saveAllowed = false;
    rig.commands.saveAsTriggered();
    QCOMPARE(prompts.calls.size(), 2);
    QVERIFY(!saveAs.isEnabled());
}

void TestProjectFiles::saveInMonitoringWritesTheMonitorPage_data()
{
    // Whether a scanner is connected; the user name written; whether the
    // edits kept on the edition page are still unsaved afterwards.
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("stillChanged");
    QTest::newRow("connected: the scanner's settings to a name asked for, the edits still unsaved")
        << true << "Monitor" << true;
    QTest::newRow("no scanner: the kept edits into the window's file")
        << false << "Edited" << false;
}

// With a scanner connected, Save writes the monitor page's settings, which are not the window's
// project: they go to a name asked for, and the project's file, title and unsaved edits stay.
// Without one, Save writes the edits kept on the edition page into the window's own file.
void TestProjectFiles::saveInMonitoringWritesTheMonitorPage()
{
    QFETCH(bool, connected);
    QFETCH(QString, written);
    QFETCH(bool, stillChanged);
    QTemporaryDir target;
    ScriptedPrompts prompts;
    Rig rig;
    rig.host.configurationSelected = false;
    rig.host.monitorSelected = true;
    rig.host.scannerConnected = connected;
    // On the monitor page, with edits kept on the edition page.
    rig.host.page = 2;
    rig.host.changed = true;
    rig.host.editionSettings.generalSetting()->setUserName(QStringLiteral("Edited"));
    rig.host.monitorSettings.generalSetting()->setUserName(QStringLiteral("Monitor"));
    // The local and the remote area get different comments so that the file read back shows which
    // of them was written: the one that came from the scanner.
    rig.host.monitor.model().localArea(1)->setComment(QStringLiteral("local copy"));
    rig.host.monitor.model().remoteArea(1)->setComment(QStringLiteral("from the scanner"));
    const QString windowFile = target.filePath(QStringLiteral("window.kzp"));
    QVERIFY(writeConfiguration(windowFile, QStringLiteral("Window"), QString()));
    // Compared byte for byte later, since reading the configuration back would not show a rewrite
    // with the same content.
    const QByteArray windowBytes = contents(windowFile);
    rig.holdFile(windowFile);
    // Raised again because holdFile() stands for a window with nothing unsaved.
    rig.host.changed = true;
    const QString named = target.filePath(QStringLiteral("monitor.kzp"));
    // Queued in both rows. Without a scanner it must stay unused, and the count of calls below
    // shows that no dialog took it.
    prompts.fileNames << named;
    // A failure prints the texts of the boxes shown, which name the reason.
    QVERIFY2(rig.commands.saveProject(), qPrintable(prompts.texts().join('\n')));
    // Only the scanner's settings go to a name the user gives; the window's
    // file and title stay, and it is written only with the edits.
    QCOMPARE(prompts.calls.size(), connected ? 1 : 0);
    const QStringList read = readConfiguration(connected ? named : windowFile);
    QCOMPARE(read.value(0), written);
    if (connected) {
        QCOMPARE(read.value(1), QStringLiteral("from the scanner"));
        QCOMPARE(contents(windowFile), windowBytes);
    }
    QCOMPARE(rig.commands.currentProjectFile(), windowFile);
    QCOMPARE(rig.host.title, QStringLiteral("Zonewright - window.kzp"));
    QCOMPARE(rig.host.changed, stillChanged);
}

void TestProjectFiles::failedSaveKeepsFileNameAndChanges_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("full disk over an existing file") << true;
    QTest::newRow("missing folder") << false;
}

// Both failures come while the file is being written: one by a limit on the file size that stands
// in for a full disk, the other by a folder that does not exist. Either way the old content, the
// file name, the title and the unsaved state have to survive.
void TestProjectFiles::failedSaveKeepsFileNameAndChanges()
{
    QFETCH(bool, existing);
    QTemporaryDir target;
    const QString file = existing ? target.filePath(QStringLiteral("kept.kzp"))
                                  : target.filePath(QStringLiteral("missing/new.kzp"));
    if (existing)
        QVERIFY(writeConfiguration(file, QStringLiteral("Old"), QStringLiteral("Old area")));
    // Empty for the missing folder, where no file is expected afterwards either.
    const QByteArray before = contents(file);
    Rig rig;
    ScriptedPrompts prompts;
    // With a file held, Save goes straight to it; otherwise the dialog has to supply the name in
    // the missing folder.
    if (existing)
        rig.holdFile(file);
    else
        prompts.fileNames << file;
    rig.host.changed = true;
    const QString title = rig.host.title;
    // Points in three areas make the project larger, so that it does not fit into the 2048 bytes
    // allowed below.
    for (int row = 1; row < 4; ++row)
        AreaModelStandIn::fillWithPoints(rig.host.edition.model().localArea(row).data(), row);
    // What the window had done when the last box came up.
    QStringList stepsAtBox;
    // Overwritten at each box, so what remains is the log as it stood when the last one, the error
    // message, appeared.
    prompts.onPrompt = [&](const PromptCall &) {
        stepsAtBox = rig.host.log;
    };
    {
        // The block ends the limit before the checks run. RLIM_INFINITY leaves the size free in
        // the other row, where the missing folder alone makes the save fail.
        FileSizeLimit limit(existing ? 2048 : RLIM_INFINITY);
        QVERIFY(limit.isSet());
        QVERIFY(!rig.commands.saveProject());
    }
    QCOMPARE(prompts.texts().last(),
             QStringLiteral("%1 could not be saved: %2")
                 .arg(file, existing ? QStringLiteral("the disk is full.")
                                     : QStringLiteral("its folder does not exist.")));
    QCOMPARE(prompts.calls.last().icon, QMessageBox::Warning);
    // The progress box was hidden before the message came.
    QCOMPARE(stepsAtBox.filter(QStringLiteral("progress ")).size(), 1);
    QCOMPARE(stepsAtBox.last(), QStringLiteral("hideOperationProgress"));
    QVERIFY(rig.host.changed);
    QCOMPARE(contents(file), before);
    QCOMPARE(rig.commands.currentProjectFile(), existing ? file : QString());
    QCOMPARE(rig.host.title, title);
    // Hidden files are listed too, so a partly written temporary file left behind after the
    // failure would show up here.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden),
             existing ? QStringList{"kept.kzp"} : QStringList{});
}

// The user answers "Yes", but the save fails because the folder is missing. askToSaveChanges() has
// to return false then, since a caller that went on to quit would lose the edits.
void TestProjectFiles::quitAfterAFailedSaveDoesNotGoOn()
{
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.changed = true;
    prompts.answers << QMessageBox::Yes;
    prompts.fileNames << path(QStringLiteral("missing/quit.kzp"));
    QVERIFY(!rig.commands.askToSaveChanges(QStringLiteral("The application is quitting.")));
    QVERIFY(rig.host.changed);
}

// goesOn is what askToSaveChanges() returns: true when the caller may proceed. In the two rows
// without a question, Cancel is queued on purpose, since a box that appeared after all would turn
// the result to false. A closed box counts like Cancel, and "Yes" goes on only if the checks pass
// and the file is written.
void TestProjectFiles::saveQuestion_data()
{
    QTest::addColumn<bool>("editionActive");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::newRow("not editing") << false << true << false << int(QMessageBox::Cancel) << true
                                 << false << false;
    QTest::newRow("no changes") << true << false << false << int(QMessageBox::Cancel) << true
                                << false << false;
    QTest::newRow("yes") << true << true << false << int(QMessageBox::Yes) << true << true << true;
    QTest::newRow("yes, udp check fails")
        << true << true << true << int(QMessageBox::Yes) << false << true << false;
    QTest::newRow("no") << true << true << false << int(QMessageBox::No) << true << true << false;
    QTest::newRow("cancel") << true << true << false << int(QMessageBox::Cancel) << false << true
                            << false;
    QTest::newRow("closed") << true << true << false << int(QMessageBox::Escape) << false << true
                            << false;
}

void TestProjectFiles::saveQuestion()
{
    QFETCH(bool, editionActive);
    QFETCH(bool, changed);
    QFETCH(bool, rejected);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QTemporaryDir target;
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.changed = changed;
    rig.host.rejected = rejected;
    prompts.answers << QMessageBox::StandardButton(answer);
    // Queued in each row, but used only after a "Yes" whose checks pass.
    prompts.fileNames << target.filePath(QStringLiteral("asked.kzp"));
    QCOMPARE(rig.commands.askToSaveChanges(QStringLiteral("The application is quitting."),
                                           QStringLiteral("Do you want to save your changes?"),
                                           editionActive),
             goesOn);
    QCOMPARE(!prompts.calls.isEmpty(), asked);
    if (asked) {
        const PromptCall &question = prompts.calls.at(0);
        QCOMPARE(question.kind, QStringLiteral("question"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.title, QStringLiteral("Zonewright"));
        QCOMPARE(question.text, QStringLiteral("The application is quitting."));
        QCOMPARE(question.informativeText, QStringLiteral("Do you want to save your changes?"));
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Cancel as the default means that a hasty Enter neither drops the edits nor overwrites a
        // file.
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);
    }
    // A rejected check shows only its own warning: no dialog follows.
    QCOMPARE(prompts.calls.size(),
             asked && answer == QMessageBox::Yes && !rejected ? 2 : int(asked));
    QCOMPARE(QFileInfo::exists(target.filePath(QStringLiteral("asked.kzp"))), saved);
}

void TestProjectFiles::saveQuestionWithAGivenSaver_data()
{
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("saved") << false << true << true;
    QTest::newRow("not saved") << false << false << false;
    QTest::newRow("check fails") << true << true << false;
}

// A caller can pass its own way of saving. Its return value then decides whether the caller goes
// on, while the question and the checks before it stay the same.
void TestProjectFiles::saveQuestionWithAGivenSaver()
{
    QFETCH(bool, rejected);
    QFETCH(bool, saved);
    QFETCH(bool, goesOn);
    QTemporaryDir target;
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.changed = true;
    rig.host.rejected = rejected;
    prompts.answers << QMessageBox::Yes;
    // A file name ready in case the project's own Save were used instead.
    prompts.fileNames << target.filePath(QStringLiteral("own.kzp"));
    int saves = 0;
    // The saver counts its calls and reports the outcome of the row, so a saver that was skipped
    // can be told from one that failed.
    QCOMPARE(rig.commands.askToSaveChanges(QStringLiteral("text"), QStringLiteral("informative"),
                                           true,
                                           [&] {
                                               ++saves;
                                               return saved;
                                           }),
             goesOn);
    // The checks come first; the given saver replaces the project's Save.
    QCOMPARE(saves, rejected ? 0 : 1);
    QVERIFY(rig.host.log.contains(QStringLiteral("checks")));
    // The question is the one box shown: neither the file dialog nor a message of the project's
    // own Save follows, even when the saver reports failure.
    QCOMPARE(prompts.calls.size(), 1);
    QVERIFY(!QFileInfo::exists(target.filePath(QStringLiteral("own.kzp"))));
}

// "Yes" was meant for edits that no longer exist when the box closes. Saving would write something
// else than the user agreed to, so nothing is checked or written, and the result is false, which
// keeps the caller from going on as if the edits had been saved.
void TestProjectFiles::editsGoneWhileTheQuestionIsOpen()
{
    QTemporaryDir target;
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.changed = true;
    // The edits go while the box is open (the page was reset or went away).
    prompts.onPrompt = [&rig](const PromptCall &) {
        rig.host.changed = false;
    };
    prompts.answers << QMessageBox::Yes;
    prompts.fileNames << target.filePath(QStringLiteral("asked.kzp"));
    QVERIFY(!rig.commands.askToSaveChanges(QStringLiteral("The application is quitting."),
                                           QStringLiteral("Do you want to save your changes?"),
                                           true));
    QCOMPARE(prompts.calls.size(), 1);
    QVERIFY(!rig.host.log.contains(QStringLiteral("checks")));
    QVERIFY(!QFileInfo::exists(target.filePath(QStringLiteral("asked.kzp"))));
}

// The menu's Open from the dialog to the loaded page. The action is off while a message is up and
// on again at the end.
void TestProjectFiles::openLoadsIntoTheEditionPage()
{
    Rig rig;
    QAction open;
    rig.commands.setActions(nullptr, &open, nullptr);
    ScriptedPrompts prompts;
    prompts.onPrompt = [&open](const PromptCall &call) {
        if (call.kind == QLatin1String("message"))
            QVERIFY(!open.isEnabled());
    };
    // A folder other than the project's makes two things visible: the dialog starts in the current
    // folder, and the current folder moves to that of the file once it is open.
    QDir::setCurrent(QDir::tempPath());
    rig.host.measuring = true;
    prompts.fileNames << m_project;
    // This signal tells of a cancelled opening, so a successful one must not send it.
    QSignalSpy cancelled(&rig.commands, &ProjectFileCommands::projectFileCancelled);
    rig.commands.openTriggered();

    QCOMPARE(prompts.calls.at(0).title, QStringLiteral("Open project file"));
    QCOMPARE(prompts.calls.at(0).directory, QDir::tempPath());
    QCOMPARE(prompts.calls.at(0).filter, QStringLiteral("Project File (*.kzp)"));
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(rig.host.appliedUserName(), QStringLiteral("Alpha"));
    QCOMPARE(rig.host.edition.model().remoteArea(1)->comment(), QStringLiteral("Alpha area"));
    QVERIFY(rig.host.appliedAreaCount > 1);
    QCOMPARE(rig.commands.currentProjectFile(), m_project);
    QCOMPARE(rig.host.title, QStringLiteral("Zonewright - alpha.kzp"));
    QCOMPARE(rig.host.welcomeProjectType, 2);
    QCOMPARE(rig.host.page, 1);
    QCOMPARE(QDir::currentPath(), m_folder.path());
    QVERIFY(open.isEnabled());
    QCOMPARE(cancelled.count(), 0);
    // The measurement is paused first and started last. The old areas are cleared before the
    // settings and areas of the file go in, and the change state is reset after the page is
    // filled, since loading must not count as an edit. The warning about alterations waits until
    // the progress box is hidden.
    QCOMPARE(rig.host.log,
             (QStringList{"pauseMeasurement", "progress Retrieving the settings from file... 1 1",
                          "clearEditionAreas", "applyEditionSensorSettings", "setEditionAllAreas",
                          "applyEditionSensorSettings", "applyVersionType", "showEditionPage",
                          "hideOperationProgress", "resetEditionChangeState",
                          "warnEditionAlterations", "startMeasurement"}));
}

// A size other than zero stretches the file after it is written, so the large file needs no 65 MB
// array in memory. The reason is the part of the message after "could not be opened: ".
void TestProjectFiles::failedOpenChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");
    QByteArray good = contents(path(QStringLiteral("alpha.kzp")));
    QByteArray flipped = good;
    const int middle = good.size() / 2;
    // Flips one bit in the middle. The message has to name that very offset: in a file of 3000
    // bytes, byte 1500, written with the locale's digit grouping.
    flipped[middle] = char(flipped.at(middle) ^ 0x20);
    const QString notProject = QStringLiteral("it is not a project file of this application.");
    QTest::newRow("one byte changed")
        << flipped << qint64(0)
        << QStringLiteral("it is damaged at byte %1.").arg(QLocale().toString(middle));
    // left(middle) keeps the bytes 0 to middle - 1, so the number named equals the length of what
    // is left.
    QTest::newRow("cut short")
        << good.left(middle) << qint64(0)
        << QStringLiteral("it is cut short after byte %1.").arg(QLocale().toString(middle));
    QTest::newRow("empty") << QByteArray() << qint64(0) << "it is empty.";
    QTest::newRow("foreign") << QByteArray("%PDF-1.4 not a project\n") << qint64(0) << notProject;
    QTest::newRow("binary") << QByteArray(4096, '\0') << qint64(0) << notProject;
    // 65 * 1024 * 1024 is 68157440 bytes, one megabyte over the limit of 64 MB that the message
    // names.
    QTest::newRow("huge") << QByteArray() << qint64(65 * 1024 * 1024)
                          << "it is too large (over 64 MB).";
}

// Whatever is wrong with the file, the window has to look as it did before: its unsaved edit, the
// areas read earlier, the file name, the title and the page.
void TestProjectFiles::failedOpenChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    QTemporaryDir target;
    const QString bad = target.filePath(QStringLiteral("bad #1.kzp"));
    writeBytes(bad, bytes);
    if (size)
        QVERIFY(QFile(bad).resize(size));

    Rig rig;
    ScriptedPrompts prompts;
    // One text on the local side and one on the remote side, because opening a file fills the
    // remote areas and a half-done load would show there first.
    rig.host.edition.model().localArea(1)->setComment(QStringLiteral("unsaved edit"));
    rig.host.edition.model().remoteArea(2)->setComment(QStringLiteral("read before"));
    rig.holdFile(m_project);
    rig.host.changed = true;
    rig.host.page = 1;
    const QStringList before = rig.host.edition.remoteTexts();
    // The window has unsaved edits; "No" answers the question about saving them, so the open goes
    // on to the bad file.
    prompts.answers << QMessageBox::No;
    prompts.fileNames << bad;
    rig.commands.openTriggered();

    QCOMPARE(prompts.texts().last(),
             QDir::toNativeSeparators(bad) + QStringLiteral(" could not be opened: ") + reason);
    QCOMPARE(rig.host.edition.model().localArea(1)->comment(), QStringLiteral("unsaved edit"));
    QCOMPARE(rig.host.edition.remoteTexts(), before);
    QVERIFY(!rig.host.applied);
    QVERIFY(rig.host.changed);
    QCOMPARE(rig.commands.currentProjectFile(), m_project);
    QCOMPARE(rig.host.title, QStringLiteral("Zonewright - alpha.kzp"));
    QCOMPARE(rig.host.welcomeProjectType, 0);
    QCOMPARE(rig.host.page, 1);
    // The areas are cleared only after the file has been read and found good. Clearing them
    // earlier would lose the edits to a file that then does not load.
    QVERIFY(!rig.host.log.contains(QStringLiteral("clearEditionAreas")));
    QVERIFY(!rig.host.log.contains(QStringLiteral("resetEditionChangeState")));
}

// A file of another kind and a missing file, one after the other through the same command.
void TestProjectFiles::openOfAnotherKindOpensNothing()
{
    const QString text = path(QStringLiteral("notes.txt"));
    writeBytes(text, "text");
    Rig rig;
    ScriptedPrompts prompts;
    prompts.fileNames << text << path(QStringLiteral("gone.kzp"));
    rig.commands.openTriggered();
    rig.commands.openTriggered();
    // Each named with the reason.
    QCOMPARE(prompts.texts().mid(1, 1),
             QStringList{text
                         + " could not be opened: it is not a project file of this "
                           "application."});
    QCOMPARE(prompts.texts().mid(3),
             QStringList{path("gone.kzp") + " could not be opened: it does not exist."});
    QVERIFY(!rig.host.applied);
    QCOMPARE(rig.host.page, 0);
}

void TestProjectFiles::menuOpenDuringWelcomeOpenReportsCancel()
{
    Rig rig;
    ScriptedPrompts prompts;
    QSignalSpy cancelled(&rig.commands, &ProjectFileCommands::projectFileCancelled);
    // Lets the inner Open start once, however many boxes the hook sees.
    bool nested = false;
    // The menu's Open runs while the welcome page's dialog is up.
    prompts.onPrompt = [&](const PromptCall &call) {
        if (call.title == QLatin1String("Open project file or measurement file") && !nested) {
            nested = true;
            QVERIFY(rig.commands.isOpeningFromWelcome());
            rig.commands.openTriggered();
        }
    };
    rig.commands.welcomeOpenTriggered();
    // Both dialogs close without a file, yet the signal comes a single time, with true as its
    // argument.
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(cancelled.at(0).at(0).toBool(), true);
    // The mark for an opening from the welcome page has to be gone afterwards, even though another
    // Open ran in between.
    QVERIFY(!rig.commands.isOpeningFromWelcome());
}

// The suffix counts whatever its case, and a recording that was not finished, with ".part" behind
// its suffix, is taken as a log too.
void TestProjectFiles::welcomeOpenOfALog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readable");
    QTest::newRow("opens") << "scan.DSX" << true;
    QTest::newRow("monitor page refuses") << "scan.DSX" << false;
    QTest::newRow("partial recording") << "scan.dsx.part" << true;
}

void TestProjectFiles::welcomeOpenOfALog()
{
    QFETCH(QString, name);
    QFETCH(bool, readable);
    const QString log = path(name);
    // The content plays no part: the fake host decides by measurementReadable whether the log
    // opens.
    writeBytes(log, "log");
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.measurementReadable = readable;
    prompts.fileNames << log;
    rig.commands.welcomeOpenTriggered();
    QCOMPARE(prompts.calls.at(0).filter,
             QStringLiteral("Project File (*.kzp);;Log File (*.dsx *.dsx.part)"));
    QCOMPARE(rig.host.log.value(0), QStringLiteral("openMeasurementFile ") + name);
    QCOMPARE(rig.host.page, readable ? 2 : 0);
    // The file dialog is the single call. When the monitor page refuses the log, the commands add
    // no message of their own.
    QCOMPARE(prompts.calls.size(), 1);
}

void TestProjectFiles::welcomeCommandsAskFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::newRow("new") << "new"
                         << "The application is initializing settings.";
    QTest::newRow("open") << "open"
                          << "The application is opening file.";
    QTest::newRow("template") << "template"
                              << "The application is initializing settings.";
    QTest::newRow("menu new on the welcome page") << "menu"
                                                  << "The application is initializing settings.";
}

// Runs the same command twice on one window. Cancel has to stop it before its first step; "No"
// lets it through, and the edits are given up.
void TestProjectFiles::welcomeCommandsAskFirst()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QTemporaryDir application;
    QVERIFY(writeConfiguration(application.filePath(QStringLiteral("t.tpl")), "T", "T"));
    Rig rig(application.path());
    ScriptedPrompts prompts;
    rig.holdFile(m_project);
    rig.host.changed = true;
    // Page 0 is the welcome page; the edition page is 1 and the monitor page 2.
    rig.host.page = 0;
    const auto run = [&] {
        if (command == QLatin1String("new"))
            rig.commands.welcomeNewTriggered();
        else if (command == QLatin1String("open"))
            rig.commands.welcomeOpenTriggered();
        else if (command == QLatin1String("template"))
            rig.commands.welcomeTemplateOpenTriggered({{"path", "t.tpl"}});
        else
            rig.commands.newTriggered();
    };
    prompts.answers << QMessageBox::Cancel;
    run();
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).text, text);
    // An empty log means that the command had not begun: no progress box, no cleared areas, no
    // pause.
    QVERIFY(rig.host.log.isEmpty());
    QVERIFY(rig.host.changed);
    QCOMPARE(rig.commands.currentProjectFile(), m_project);

    // "No" lets the command run.
    prompts.answers << QMessageBox::No;
    // Needed by the "open" row, whose dialog asks for a file after the question; the other
    // commands show no file dialog.
    prompts.fileNames << m_project;
    run();
    QVERIFY(!rig.host.log.isEmpty());
    QVERIFY(!rig.host.changed);
    QCOMPARE(rig.host.page, 1);
}

// Nothing is unsaved, so New runs without a question.
void TestProjectFiles::newConfiguration()
{
    Rig rig;
    QAction newAction;
    rig.commands.setActions(&newAction, nullptr, nullptr);
    rig.holdFile(m_project);
    ScriptedPrompts prompts;
    rig.commands.newTriggered();
    QVERIFY(prompts.calls.isEmpty());
    QVERIFY(newAction.isEnabled());
    // The new project belongs to no file, so the next Save asks for a name and does not write over
    // the project held before.
    QCOMPARE(rig.commands.currentProjectFile(), QString());
    // The project type is set and the page shown before the areas are cleared and the settings
    // initialized. The change state is reset last, as the steps before it would otherwise leave a
    // new project marked as edited.
    QCOMPARE(rig.host.log,
             (QStringList{"progress Initializing sensor settings... 1 1", "setProjectType 2",
                          "switchToEditionForNewProject", "showEditionPage", "clearEditionAreas",
                          "initializeEditionSettings", "hideOperationProgress",
                          "resetEditionChangeState"}));
}

// "@" stands for the application folder and "#" for the folder above it, both known only at run
// time. What counts is where a path ends up: ".." is allowed as long as the result stays inside,
// and a link is judged by its target. The last row shows that the path is not required to be a
// regular file.
void TestProjectFiles::templatePaths_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("inside");
    QTest::newRow("relative") << "templates/a.tpl" << true;
    QTest::newRow("relative through ..") << "templates/../templates/a.tpl" << true;
    QTest::newRow("absolute inside") << "@/templates/a.tpl" << true;
    QTest::newRow("parent") << "../x.tpl" << false;
    QTest::newRow("absolute outside") << "#/x.tpl" << false;
    QTest::newRow("link leading out") << "templates/out.tpl" << false;
    QTest::newRow("missing") << "templates/none.tpl" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("folder") << "templates" << true;
}

void TestProjectFiles::templatePaths()
{
    QFETCH(QString, given);
    QFETCH(bool, inside);
    QTemporaryDir root;
    const QString application = root.filePath(QStringLiteral("app"));
    QDir().mkpath(application + QStringLiteral("/templates"));
    writeBytes(application + QStringLiteral("/templates/a.tpl"), "t");
    writeBytes(root.filePath(QStringLiteral("x.tpl")), "x");
    // The link lies inside the templates folder while its target is outside, so a comparison of
    // the path's text alone would let it through.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("x.tpl")),
                        application + QStringLiteral("/templates/out.tpl")));
    given.replace(QLatin1Char('@'), application).replace(QLatin1Char('#'), root.path());
    const QString resolved = ProjectFileCommands::templatePath(application, {{"path", given}});
    QCOMPARE(!resolved.isEmpty(), inside);
    // Compared with the canonical folder, since the temporary folder can itself be reached through
    // a link and the resolved path would then start differently. The slash at the end keeps a
    // neighbour such as "app2" from counting as inside "app".
    if (inside)
        QVERIFY(resolved.startsWith(QDir(application).canonicalPath() + QLatin1Char('/')));
    // A path that is not a string and a missing path both give an empty result, as a path outside
    // does.
    QCOMPARE(ProjectFileCommands::templatePath(application, {{"path", 42}}), QString());
    QCOMPARE(ProjectFileCommands::templatePath(application, {}), QString());
}

// Tries two paths that lead out of the application folder, then a template inside it that is
// loaded as a new project.
void TestProjectFiles::templateOpens()
{
    QTemporaryDir application;
    QDir(application.path()).mkdir(QStringLiteral("templates"));
    QVERIFY(writeConfiguration(application.filePath(QStringLiteral("templates/conveyor.tpl")),
                               QStringLiteral("Conveyor"), QStringLiteral("Belt")));
    // A valid configuration, so its place is the one reason for not opening it.
    QVERIFY(writeConfiguration(path(QStringLiteral("outside.tpl")), QStringLiteral("Outside"),
                               QString()));
    Rig rig(application.path());
    ScriptedPrompts prompts;
    rig.holdFile(m_project);

    // Outside the program's folder: a missing file.
    rig.commands.welcomeTemplateOpenTriggered(
        {{"path", "../" + QFileInfo(path("outside.tpl")).fileName()}});
    rig.commands.welcomeTemplateOpenTriggered({{"path", path("outside.tpl")}});
    QVERIFY(!rig.host.applied);
    QCOMPARE(rig.host.page, 0);
    QCOMPARE(rig.commands.currentProjectFile(), m_project);

    // Drops what the two refused attempts logged, so that the first and last entries below belong
    // to the real one.
    rig.host.log.clear();
    rig.commands.welcomeTemplateOpenTriggered(
        {{"path", "templates/conveyor.tpl"}, {"offDelay", 7}});
    QCOMPARE(rig.host.appliedUserName(), QStringLiteral("Conveyor"));
    QCOMPARE(rig.host.edition.model().remoteArea(1)->comment(), QStringLiteral("Belt"));
    // A template serves as a starting point and does not become the window's file; otherwise the
    // next Save would overwrite it.
    QCOMPARE(rig.commands.currentProjectFile(), QString());
    QCOMPARE(rig.host.projectType, 2);
    // The request gave offDelay alone. It arrives as 7, and the delay that was left out arrives as
    // -1.
    QCOMPARE(rig.host.onDelay, -1);
    QCOMPARE(rig.host.offDelay, 7);
    QCOMPARE(rig.host.date, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    QCOMPARE(rig.host.page, 1);
    QVERIFY(prompts.calls.isEmpty());
    QCOMPARE(rig.host.log.first(), QStringLiteral("progress Initializing sensor settings... 1 1"));
    QCOMPARE(rig.host.log.last(), QStringLiteral("clearOncePerLoginFlags"));
    QVERIFY(!rig.commands.isOpeningFromWelcome());
}

void TestProjectFiles::foeSettings_data()
{
    QTest::addColumn<bool>("deviceFile");
    QTest::addColumn<bool>("deviceReadable");
    // A pipe under the name of the journal the pair's saves keep.
    QTest::addColumn<bool>("pipeAsJournal");
    QTest::addColumn<QString>("message");
    QTest::newRow("both files") << true << true << false << "";
    QTest::newRow("no device file")
        << false << true << false << "@/foe_config.foe could not be opened: it does not exist.";
    QTest::newRow("unreadable device file")
        << true << false << false << "@/foe_config.foe could not be opened: it cannot be read.";
    // The open is told, naming the pair's file and the journal in the way.
    QTest::newRow("a pipe as the journal")
        << true << true << true
        << "@/foe_config.foe could not be opened because of @/.foe_config.zwpair: it is not a "
           "regular file.";
}

// Opens a folder with a pair of files, foe_config.kzf for the settings and foe_config.foe for the
// device. Both have to be usable before anything is loaded; a fault in one leaves the window as it
// was.
void TestProjectFiles::foeSettings()
{
    QFETCH(bool, deviceFile);
    QFETCH(bool, deviceReadable);
    QFETCH(bool, pipeAsJournal);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // A named pipe exists but is no regular file, and opening one for reading can wait for a
    // writer. The open therefore has to notice its kind and report it.
    if (pipeAsJournal)
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral(".foe_config.zwpair")))
                              .constData(),
                          0600),
                 0);
    QVERIFY(writeConfiguration(folder.filePath(QStringLiteral("foe_config.kzf")),
                               QStringLiteral("Fieldbus"), QStringLiteral("FoE area")));
    // The content does not matter, as the fake host decides by sdCardReadable whether the device
    // file can be read.
    if (deviceFile)
        writeBytes(folder.filePath(QStringLiteral("foe_config.foe")), "device");
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.sdCardReadable = deviceReadable;
    rig.holdFile(m_project);
    rig.host.edition.model().localArea(1)->setComment(QStringLiteral("unsaved"));
    prompts.fileNames << folder.path();
    rig.commands.openFoeSettings();
    QCOMPARE(prompts.calls.at(0).kind, QStringLiteral("folder"));
    QCOMPARE(prompts.calls.at(0).title, QStringLiteral("Select folder"));
    // The device file is tried when it exists, readable or not. With a pipe in the journal's place
    // the open stops before that.
    QCOMPARE(rig.host.log.contains(QStringLiteral("loadSdCardInfo foe_config.foe")),
             deviceFile && !pipeAsJournal);
    if (message.isEmpty()) {
        QCOMPARE(rig.host.appliedUserName(), QStringLiteral("Fieldbus"));
        QCOMPARE(rig.host.edition.model().remoteArea(1)->comment(), QStringLiteral("FoE area"));
        QCOMPARE(rig.commands.currentProjectFile(), QString());
        QCOMPARE(rig.host.page, 1);
        QCOMPARE(prompts.calls.size(), 1);
        // No file holds what the FoE files brought: Save asks for a name,
        // and the project opened before stays as it was.
        const QByteArray project = contents(m_project);
        // No second name is queued, so this save is cancelled. What counts is that a dialog came
        // up at all, where a project file still held would have been written without asking.
        QVERIFY(!rig.commands.saveProject());
        QCOMPARE(prompts.calls.size(), 2);
        QCOMPARE(prompts.calls.at(1).kind, QStringLiteral("save"));
        QCOMPARE(contents(m_project), project);
    } else {
        QVERIFY(!rig.host.applied);
        QCOMPARE(rig.host.edition.model().localArea(1)->comment(), QStringLiteral("unsaved"));
        QVERIFY(!rig.host.log.contains(QStringLiteral("clearEditionAreas")));
        QCOMPARE(rig.commands.currentProjectFile(), m_project);
        QCOMPARE(prompts.texts().last(), message.replace('@', folder.path()));
        // The edition type is put back as the last step of a refused open, as it is when the
        // folder dialog is cancelled.
        QCOMPARE(rig.host.log.last(), QStringLiteral("restoreEditionType"));
        // The progress box is gone before the message.
        QVERIFY(rig.host.log.lastIndexOf(QStringLiteral("hideOperationProgress"))
                >= rig.host.log.lastIndexOf(QRegularExpression(QStringLiteral("^progress "))));
        QCOMPARE(rig.host.page, 0);
    }
}

// A save killed after the new body went in and before the new
// configuration did, or before anything was set aside; the save wrote a
// new configuration or the old one again (the same project saved twice).
void TestProjectFiles::foeOpenPutsBackACutOffSave_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("sameConfiguration");
    QTest::addColumn<QString>("told");
    const QString restored = QStringLiteral("\nBoth files were restored to what they were before "
                                            "that save.");
    QTest::newRow("new configuration, cut before it went in")
        << int(FoeFilePair::PutConfigurationIn) << false << restored;
    QTest::newRow("same configuration, cut before it went in")
        << int(FoeFilePair::PutConfigurationIn) << true << restored;
    QTest::newRow("same configuration, cut before anything was set aside")
        << int(FoeFilePair::SetOldBodyAside) << true
        << QStringLiteral("\nIt had not changed the FoE files yet.");
}

// Leaves the folder as a save stopped at the given step would, then opens it. The open has to
// bring back the old pair first, tell the user, and load the old settings.
void TestProjectFiles::foeOpenPutsBackACutOffSave()
{
    QFETCH(int, step);
    QFETCH(bool, sameConfiguration);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("foe_config.kzf"));
    const QString device = folder.filePath(QStringLiteral("foe_config.foe"));
    QVERIFY(writeConfiguration(configuration, QStringLiteral("Fieldbus"), QStringLiteral("Old")));
    writeBytes(device, "device");
    // Kept to compare byte for byte after the open, and used as the new configuration in the rows
    // where the same project is saved twice.
    const QByteArray oldConfiguration = contents(configuration);
    QVERIFY(cutOffSave(folder.path(), FoeFilePair::Step(step), "new device",
                       sameConfiguration ? oldConfiguration : QByteArray("new configuration")));
    // At this step the new device body is already in place while the configuration is still the
    // old one, so the two files do not belong together. In the row that stops earlier the old body
    // is still there.
    if (step == FoeFilePair::PutConfigurationIn)
        QCOMPARE(contents(device), QByteArray("new device"));

    Rig rig;
    ScriptedPrompts prompts;
    prompts.fileNames << folder.path();
    rig.commands.openFoeSettings();
    // Text 0 belongs to the folder dialog; the message about the cut-off save comes next.
    QCOMPARE(prompts.texts().value(1),
             QStringLiteral("The last save of the FoE files in %1 was cut off.").arg(folder.path())
                 + told);
    QCOMPARE(contents(device), QByteArray("device"));
    QCOMPARE(contents(configuration), oldConfiguration);
    QCOMPARE(rig.host.appliedUserName(), QStringLiteral("Fieldbus"));
    QCOMPARE(rig.host.page, 1);
}

// A save cut off after its commit step began, a body of the user's copied
// in since, and an undoing that cannot move a file (as on a card that
// fails): the names hold the user's body and the save's own configuration,
// which the journal proves. The open says so, naming both files, and loads
// nothing.
void TestProjectFiles::foeOpenRefusesAKnownMixedPair()
{
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("foe_config.kzf"));
    const QString device = folder.filePath(QStringLiteral("foe_config.foe"));
    QVERIFY(writeConfiguration(configuration, QStringLiteral("Fieldbus"), QStringLiteral("Old")));
    writeBytes(device, "device");
    QByteArray saved;
    // The configuration is made as a file because the helper writes to a path, then read into
    // memory and removed, so that the folder holds nothing but the pair when the save is cut off.
    QVERIFY(writeConfiguration(folder.filePath(QStringLiteral("saved.kzf")),
                               QStringLiteral("Saved"), QStringLiteral("New")));
    saved = contents(folder.filePath(QStringLiteral("saved.kzf")));
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("saved.kzf"))));
    QVERIFY(cutOffSave(folder.path(), FoeFilePair::Commit, "new device", saved));
    // Replaces the body the save had put in, so that the device file no longer belongs to the
    // configuration beside it.
    writeBytes(device, "the user's device");
    // Returning false for UndoMove makes the moves of the undoing fail, while the other steps go
    // through.
    FoeFilePair::setStepHook([](FoeFilePair::Step step) { return step != FoeFilePair::UndoMove; });

    Rig rig;
    ScriptedPrompts prompts;
    prompts.fileNames << folder.path();
    rig.commands.openFoeSettings();
    // The hook belongs to the class and not to one object, so it is taken out right after the
    // open, before a failed comparison can leave it in place for later tests.
    FoeFilePair::setStepHook({});
    const QString told = prompts.texts().value(1);
    QVERIFY2(told.startsWith(
                 QStringLiteral("%1 and %2 come from two different saves, so neither was loaded.\n"
                                "The last save of the FoE files in %3 was cut off.")
                     .arg(device, configuration, folder.path())),
             qPrintable(told));
    QVERIFY(!rig.host.log.contains(QStringLiteral("loadSdCardInfo foe_config.foe")));
    QVERIFY(rig.host.appliedUserName() != QStringLiteral("Saved"));
    QCOMPARE(rig.host.log.last(), QStringLiteral("restoreEditionType"));
    // Neither file is touched by the refusal: the user's body and the configuration from the save
    // both stay for the user to sort out.
    QCOMPARE(contents(device), QByteArray("the user's device"));
    QCOMPARE(contents(configuration), saved);
}

// Cancelling comes before the first real step, so the log holds nothing but the return to the
// previous edition type: no pause, no progress box, no cleared areas.
void TestProjectFiles::foeFolderCancelled()
{
    Rig rig;
    ScriptedPrompts prompts;
    rig.commands.openFoeSettings();
    QCOMPARE(rig.host.log, QStringList{"restoreEditionType"});
    QCOMPARE(prompts.calls.size(), 1);
}

// A newer project loads as far as it is understood, and the user is told once what will be lost on
// saving. The version is shown without the "Ver_" it carries in the file, and the unknown key and
// section are listed in the order they have there.
void TestProjectFiles::newerProjectIsToldOnOpen()
{
    const QString future = path(QStringLiteral("future.kzp"));
    QVERIFY(writeNewerProject(future));
    Rig rig;
    ScriptedPrompts prompts;
    QVERIFY(rig.commands.openProjectFile(future));
    QCOMPARE(rig.host.appliedUserName(), QStringLiteral("Future"));
    QCOMPARE(prompts.texts(),
             QStringList{
                 future
                 + QStringLiteral(" was written by a newer version of this application (9.0.0).\n"
                                  "This version does not know the following and will not keep it "
                                  "when the project is saved:\n"
                                  "  - [Sensing] FutureKey\n"
                                  "  - [FutureSection]")});
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Warning);
    QVERIFY(rig.host.log.indexOf(QStringLiteral("hideOperationProgress")) >= 0);

    // A project of this version opens without a word.
    Rig plain;
    ScriptedPrompts quiet;
    QVERIFY(plain.commands.openProjectFile(m_project));
    QCOMPARE(quiet.calls.size(), 0);
}

void TestProjectFiles::saveAsksBeforeDroppingWhatIsUnknown_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::addColumn<bool>("yes");
    QTest::newRow("save, yes") << false << true;
    QTest::newRow("save, no") << false << false;
    QTest::newRow("save as, yes") << true << true;
    QTest::newRow("save as, no") << true << false;
}

// "No" has to leave both files and the unsaved state untouched. "Yes" writes the project without
// the unknown parts, to its own file or to the new name.
void TestProjectFiles::saveAsksBeforeDroppingWhatIsUnknown()
{
    QFETCH(bool, saveAs);
    QFETCH(bool, yes);
    const QMessageBox::StandardButton answer = yes ? QMessageBox::Yes : QMessageBox::No;
    const QString future = path(QStringLiteral("future-save.kzp"));
    QVERIFY(writeNewerProject(future));
    const QByteArray before = contents(future);
    const QString copy = path(QStringLiteral("future-copy.kzp"));
    // The rows share one folder, and "save as, yes" leaves this file behind; the "no" rows check
    // that it does not exist.
    QFile::remove(copy);
    Rig rig;
    ScriptedPrompts prompts;
    QVERIFY(rig.commands.openProjectFile(future));
    rig.host.changed = true;
    // Opening has already shown its warning about the newer version. It is forgotten here so that
    // call 0 is the question of the save.
    prompts.calls.clear();
    prompts.answers << answer;
    // Used by Save As after a "Yes". Save knows its file and leaves the name unused.
    prompts.fileNames << copy;
    if (saveAs)
        rig.commands.saveAsTriggered();
    else
        rig.commands.saveTriggered();

    QCOMPARE(prompts.calls.at(0).kind, QStringLiteral("question"));
    QCOMPARE(prompts.calls.at(0).text,
             QStringLiteral("Saving the project leaves out what this version does not know of ")
                 + future + QStringLiteral(":\n  - [Sensing] FutureKey\n  - [FutureSection]"));
    QCOMPARE(prompts.calls.at(0).informativeText, QStringLiteral("Save anyway?"));
    // "No" is the default because "Yes" cannot be undone: the unknown content is gone from the
    // file.
    QCOMPARE(prompts.calls.at(0).defaultButton, QMessageBox::No);
    const QString target = saveAs ? copy : future;
    if (answer == QMessageBox::No) {
        // Nothing is written and nothing is asked further.
        QCOMPARE(prompts.calls.size(), 1);
        QCOMPARE(contents(future), before);
        QVERIFY(!QFile::exists(copy));
        QVERIFY(rig.host.changed);
        QCOMPARE(rig.commands.currentProjectFile(), future);
        return;
    }
    QVERIFY(!rig.host.changed);
    QCOMPARE(rig.commands.currentProjectFile(), target);
    QCOMPARE(readConfiguration(target).value(0),
             rig.host.editionSettings.generalSetting()->userName());
    // The bytes have to differ, since the version line, the added key and the added section are no
    // longer the newer version's.
    QVERIFY(!contents(target).isEmpty() && contents(target) != before);
    QVERIFY(UnkeptContent::ofFile(target, QStringLiteral("1.0.0")).entries().isEmpty());
    // Once saved, what was unknown is gone: the next save asks nothing.
    prompts.calls.clear();
    rig.host.changed = true;
    rig.commands.saveTriggered();
    QCOMPARE(prompts.calls.size(), 0);
    QVERIFY(!rig.host.changed);
}

// Page 0 means that nothing was opened, 1 that a project went to the edition page, 2 that a log
// went to the monitor page. The file is looked for in the first argument after the program's name,
// so a switch there opens nothing even with a project behind it. No argument and an empty one stay
// without a message.
void TestProjectFiles::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("message");
    QTest::newRow("project") << QStringList{"zonewright", "alpha.kzp"} << true << 1 << "";
    QTest::newRow("log") << QStringList{"zonewright", "scan.DSX"} << true << 2 << "";
    QTest::newRow("with -d") << QStringList{"zonewright", "-d", "alpha.kzp"} << false << 0 << "";
    QTest::newRow("no file") << QStringList{"zonewright"} << false << 0 << "";
    QTest::newRow("other kind")
        << QStringList{"zonewright", "notes.txt"} << false << 0
        << "@ could not be opened: it is neither a project file nor a measurement file of this "
           "application.";
    QTest::newRow("damaged project")
        << QStringList{"zonewright", "damaged.kzp"} << false << 0
        << "@ could not be opened: it is not a project file of this application.";
    QTest::newRow("missing project") << QStringList{"zonewright", "/nowhere/a.kzp"} << false << 0
                                     << "/nowhere/a.kzp could not be opened: it does not exist.";
    QTest::newRow("empty argument") << QStringList{"zonewright", ""} << false << 0 << "";
}

void TestProjectFiles::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, opened);
    QFETCH(int, page);
    QFETCH(QString, message);
    writeBytes(path(QStringLiteral("scan.DSX")), "log");
    // Plain text where a project file is scrambled, so it is not recognized as a project.
    writeBytes(path(QStringLiteral("damaged.kzp")), "[General]\n");
    writeBytes(path(QStringLiteral("notes.txt")), "notes\n");
    // Turns the names of the table into paths in the shared folder, which is known only at run
    // time. Paths that begin with a slash, such as the missing project's, stay as they are, and so
    // do switches and the empty argument.
    for (QString &argument : arguments)
        if (argument.endsWith(QLatin1String(".kzp")) || argument.endsWith(QLatin1String(".DSX"))
            || argument.endsWith(QLatin1String(".txt")))
            if (!argument.startsWith(QLatin1Char('/')))
                argument = path(argument);
    // "@" stands for the file given.
    message.replace(QLatin1Char('@'), arguments.value(1));
    // With the current folder elsewhere, the file has to be found by its full path, and the check
    // at the end shows that opening the project moves the current folder to it.
    QDir::setCurrent(QDir::tempPath());
    Rig rig;
    ScriptedPrompts prompts;
    QCOMPARE(rig.commands.openCommandLineFile(arguments), opened);
    QCOMPARE(rig.host.page, page);
    QCOMPARE(prompts.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (page == 1) {
        QCOMPARE(rig.commands.currentProjectFile(), arguments.at(1));
        QCOMPARE(rig.host.title, QStringLiteral("Zonewright - alpha.kzp"));
        QCOMPARE(rig.host.appliedUserName(), QStringLiteral("Alpha"));
        QCOMPARE(QDir::currentPath(), m_folder.path());
    } else {
        QVERIFY(!rig.host.applied);
        QCOMPARE(rig.commands.currentProjectFile(), QString());
    }
}

void TestProjectFiles::relativeCommandLinePaths_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<int>("page");
    QTest::newRow("project in folders") << "rel/dir/p.kzp" << 1;
    QTest::newRow("log beside") << "rel.dsx" << 2;
    QTest::newRow("project up and down") << "rel/../rel/dir/p.kzp" << 1;
}

// A path typed relative to the folder the program was started in has to keep its meaning when that
// folder changes before the file is opened.
void TestProjectFiles::relativeCommandLinePaths()
{
    QFETCH(QString, relative);
    QFETCH(int, page);
    QTemporaryDir start;
    QVERIFY(QDir(start.path()).mkpath(QStringLiteral("rel/dir")));
    QVERIFY(QFile::copy(m_project, start.filePath(QStringLiteral("rel/dir/p.kzp"))));
    writeBytes(start.filePath(QStringLiteral("rel.dsx")), "log");
    QDir::setCurrent(start.path());
    // The arguments are made absolute while the start folder is still current. Done after the
    // change below, "rel.dsx" would be looked for in the temporary folder.
    const QStringList arguments
        = absoluteFileArguments({QStringLiteral("zonewright"), relative}, QDir::currentPath());
    // Something changes the current folder before the file is opened, as
    // restoring the stored settings does.
    QDir::setCurrent(QDir::tempPath());
    Rig rig;
    ScriptedPrompts prompts;
    QVERIFY(rig.commands.openCommandLineFile(arguments));
    QCOMPARE(rig.host.page, page);
    QVERIFY(prompts.calls.isEmpty());
    // "rel/../rel/dir/p.kzp" comes out as "rel/dir/p.kzp" in the start folder, so the path the
    // window holds has no ".." left in it.
    const QString expected = QDir::cleanPath(start.filePath(relative));
    if (page == 1)
        QCOMPARE(rig.commands.currentProjectFile(), expected);
    else
        QCOMPARE(rig.host.measurementPath, expected);
}

// One local project file among the URLs is enough, whatever the case of its suffix and wherever it
// stands in the list. A remote project does not count, and neither does a log.
void TestProjectFiles::dropAccepts_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("project") << QList<QUrl>{QUrl::fromLocalFile("/a/b #1.KZP")} << true;
    QTest::newRow("text then project")
        << QList<QUrl>{QUrl::fromLocalFile("/a/n.txt"), QUrl::fromLocalFile("/a/p.kzp")} << true;
    QTest::newRow("remote project") << QList<QUrl>{QUrl("https://example.invalid/p.kzp")} << false;
    QTest::newRow("log") << QList<QUrl>{QUrl::fromLocalFile("/a/s.dsx")} << false;
    QTest::newRow("none") << QList<QUrl>{} << false;
}

void TestProjectFiles::dropAccepts()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, accepted);
    QCOMPARE(ProjectFileCommands::acceptsDrop(urls), accepted);
}

// Four URLs are dropped: a remote project and a text file, which are passed over, then two local
// projects, of which the first is opened and the second left alone.
void TestProjectFiles::dropOpensTheFirstProjectFile()
{
    QTemporaryDir textFolder;
    QTemporaryDir laterFolder;
    writeBytes(textFolder.filePath(QStringLiteral("n.txt")), "text");
    QVERIFY(writeConfiguration(laterFolder.filePath(QStringLiteral("later.kzp")), "Later", ""));
    Rig rig;
    ScriptedPrompts prompts;
    QStringList folders;
    rig.host.changed = true;
    prompts.answers << QMessageBox::No;
    // Notes the current folder at the moment of the question, which shows how far the search
    // through the URLs had come.
    prompts.onPrompt = [&folders](const PromptCall &) {
        folders << QDir::currentPath();
    };
    QDir::setCurrent(QDir::tempPath());
    const bool found = rig.commands.dropUrls(
        {QUrl("https://example.invalid/remote.kzp"),
         QUrl::fromLocalFile(textFolder.filePath(QStringLiteral("n.txt"))),
         QUrl::fromLocalFile(m_project),
         QUrl::fromLocalFile(laterFolder.filePath(QStringLiteral("later.kzp")))});
    QVERIFY(found);
    // The question comes when the project file is reached.
    QCOMPARE(folders, QStringList{m_folder.path()});
    QCOMPARE(rig.host.appliedUserName(), QStringLiteral("Alpha"));
    QCOMPARE(rig.commands.currentProjectFile(), m_project);
    QCOMPARE(QDir::currentPath(), m_folder.path());
    // Opened as by File > Open: the title names the file.
    QCOMPARE(rig.host.title, QStringLiteral("Zonewright - alpha.kzp"));
    QCOMPARE(rig.host.welcomeProjectType, 2);
    // Unlike the menu's Open, a drop does not pause the measurement; it switches to the edition
    // page by the same step as a new project.
    QVERIFY(!rig.host.log.contains(QStringLiteral("pauseMeasurement")));
    QVERIFY(rig.host.log.contains(QStringLiteral("switchToEditionForNewProject")));
}

void TestProjectFiles::dropAsksFirst()
{
    Rig rig;
    ScriptedPrompts prompts;
    rig.host.changed = true;
    prompts.answers << QMessageBox::Cancel;
    // The result says that a project file was among the URLs, not that it was opened: it is true
    // although the question was cancelled.
    QVERIFY(rig.commands.dropUrls({QUrl::fromLocalFile(m_project)}));
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).text, QStringLiteral("The application is opening file."));
    QVERIFY(rig.host.log.isEmpty());
    QVERIFY(rig.host.changed);
    QVERIFY(!rig.host.applied);
}

// The flags are bits, and each one set adds a line: 0x0401 has bits 0 and 10 set, 0x8010 has bits
// 4 and 15, and both give two lines. No flag gives an empty text without the heading.
void TestProjectFiles::unsupportedSettingsText_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none") << 0 << QStringList{};
    QTest::newRow("0x0401") << 0x0401
                            << QStringList{"  - Ethernet information is reset to default.",
                                           "  - Scan skip count function is disabled."};
    QTest::newRow("0x8010") << 0x8010
                            << QStringList{"  - Minimum detection width is modified to 70mm.",
                                           "  - Operation mode is modified to Protection 1 + "
                                           "Warning 1, 2 and encoder input function is disabled."};
}

void TestProjectFiles::unsupportedSettingsText()
{
    QFETCH(int, flags);
    QFETCH(QStringList, lines);
    const QString text
        = ProjectFileCommands::unsupportedSettingsText(ProjectUnsupportErrors(flags));
    if (lines.isEmpty()) {
        QCOMPARE(text, QString());
    } else {
        QCOMPARE(text, QStringLiteral("The file does not support the current setting.\n")
                           + lines.join(QLatin1Char('\n')));
    }
    Rig rig;
    ScriptedPrompts prompts;
    rig.commands.warnUnsupportedCurrentSettings(ProjectUnsupportErrors(flags));
    // Without a line to show, the warning must not appear as an empty box.
    QCOMPARE(prompts.calls.size(), lines.isEmpty() ? 0 : 1);

    // Every flag has its line, in the window's order.
    const QStringList all
        = ProjectFileCommands::unsupportedSettingsText(ProjectUnsupportErrors(0xffff))
              .split(QLatin1Char('\n'));
    // The heading and one line for each of the 16 bits of 0xffff. The line about the scan skip
    // count stands at 12, so the lines do not simply follow the numbers of the bits.
    QCOMPARE(all.size(), 17);
    QCOMPARE(all.at(1), QStringLiteral("  - Ethernet information is reset to default."));
    QCOMPARE(all.at(12), QStringLiteral("  - Scan skip count function is disabled."));
}

// The types 1 to 6 have texts of their own; a number outside them, here 9, gets the general one.
void TestProjectFiles::fileErrors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "An error occurred when writing to the file.";
    QTest::newRow("2") << 2 << "An error occurred when reading from the file.";
    QTest::newRow("3") << 3 << "CRC error occurred.";
    QTest::newRow("4") << 4 << "The file could not be found.";
    QTest::newRow("5") << 5 << "The file could not be accessed.";
    QTest::newRow("6") << 6 << "The file could not be opened.";
    QTest::newRow("other") << 9 << "The exceptional error occurred.";
}

void TestProjectFiles::fileErrors()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    Rig rig;
    ScriptedPrompts prompts;
    rig.commands.onProFileErrorDetected(FileErrorResponse(QString(), type));
    QCOMPARE(prompts.texts(), QStringList{text});
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Warning);
    QCOMPARE(prompts.calls.at(0).title, QStringLiteral("Zonewright"));
}

// The details of a connected scanner are copied to the dispatcher's managers, so that a saved file
// can name the device it came from.
void TestProjectFiles::sensorInformationForFiles()
{
    Rig rig;
    LnxInformation information;
    information.setProductName(QStringLiteral("QXR-50EC"));
    information.setValue(QStringLiteral("serial_number"), QStringLiteral("SN-0042"));
    information.setValue(QStringLiteral("firmware_version"), QStringLiteral("2.4.1"));
    information.setValue(QStringLiteral("num_steps"), QStringLiteral("1081"));
    information.setValue(QStringLiteral("range_resolution"), QStringLiteral("1"));
    information.setValue(QStringLiteral("max_range"), QStringLiteral("30000"));
    rig.commands.updateFileSensorInformation(&information);
    // Goes through the managers one by one, since a file can be written by any of them.
    for (ProjectManager *manager : rig.dispatcher.managers()) {
        QCOMPARE(manager->productName(), QStringLiteral("QXR-50EC"));
        QCOMPARE(manager->serialNumber(), QStringLiteral("SN-0042"));
        QCOMPARE(manager->firmwareVersion(), QStringLiteral("2.4.1"));
        QCOMPARE(manager->totalSteps(), 1081);
        // Compared with what the information object itself reports and not with the 30000 put in,
        // as the manager has to take over that value as a whole number.
        QCOMPARE(manager->maxRange(), int(information.maxRange()));
    }
    // Null stands for no information. The details set before have to stay, or a save without a
    // scanner would wipe them.
    rig.commands.updateFileSensorInformation(nullptr);
    QCOMPARE(rig.dispatcher.managers().first()->productName(), QStringLiteral("QXR-50EC"));
}

// Opening a file works on the dispatcher's managers: a settings object is added and the area model
// exchanged. After a failure both have to be back as they were.
void TestProjectFiles::checkLeavesNothingBehind()
{
    Rig rig;
    AreaModelStandIn other;
    // A model other than the edition page's, so that a pointer left exchanged after the failed
    // open can be noticed.
    rig.dispatcher.setAreaModel(&other.model());
    // findChildren() searches the whole tree below the dispatcher, so a set left behind under one
    // of the managers is counted too.
    const auto settingsSets = [&rig] {
        return rig.dispatcher.findChildren<SafetySensorSettings *>().size();
    };
    const int before = settingsSets();
    ProjectUnsupportErrors flags;
    // Plain text with a proper section and key, which is still no project file, so the open has to
    // fail.
    writeBytes(path(QStringLiteral("broken.kzp")), "[General]\nUser Name=x\n");
    QVERIFY(!rig.commands.openQXR05Project(path(QStringLiteral("broken.kzp")), &flags));
    QCOMPARE(settingsSets(), before);
    QCOMPARE(rig.dispatcher.managers().first()->areaModel(), &other.model());
    QVERIFY(rig.commands.openQXR05Project(m_project, &flags));
    // The set the edition page got stays with its manager.
    QCOMPARE(settingsSets(), before + 1);
    QVERIFY(rig.host.applied);
    // After a success the manager works on the edition page's model, and the one set before is not
    // put back.
    QCOMPARE(rig.dispatcher.managers().first()->areaModel(), &rig.host.edition.model());
}

ZW_TEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
