#include "fileareamanager.h"
#include "filecontentcheck.h"
#include "filesizelimit.h"
#include "filetransmitwidget.h"
#include "foedevicetext.h"
#include "foefilepair.h"
#include "logmessagemodel.h"
#include "logmessagewidget.h"
#include "logrecorderwidget.h"
#include "operationprogress.h"
#include "pdffilewriter.h"
#include "plotareaform.h"
#include "projectfilecommands.h"
#include "safetylogdata.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_projecthost.h"
#include "testprogram.h"
#include "transferimageformat.h"
#include "transferxorbyte.h"
#include "transmitwidget.h"
#include "windowsettings.h"
#include "wireconnectiondialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

// Every save path of the application meets what a user's files and folders
// can be: protected by their modes, reached through links, on a full disk.
// Write protection binds only a user without special rights: a test program
// run as root runs each case again in a child process that takes the
// identity of nobody first (and, where it may, gives that child a small
// disk of its own, a tmpfs, to fill).

namespace {

// Set in a child process: the folder it works in.
const char *const NobodyFolderVariable = "ZW_SAVE_FAILURES_AS_NOBODY";
constexpr uid_t NobodyId = 65534;
// The child's own disk, filled for the full-disk case.
const char *const SmallDiskOptions = "size=1m,mode=0777";

enum class SavePath {
    Project,
    Template,
    Xml,
    Pdf,
    Screenshot,
    MessageLog,
    // Settings.ini, written at quit.
    SettingsIni,
    // The FoE page's two files, saved as one unit.
    FoePair,
    // A measurement log the recorder records into.
    LogRecording,
};
enum class Case {
    WriteProtected,
    ReadOnlyFolder,
    LinkChain,
    // A link to a write-protected file.
    LinkToProtected,
    LinkLoop,
    DiskFull,
    NameTooLong,
    // A step of the FoE pair's save fails (its step hook).
    FailedStep,
    // The disk has a little room left, less than the file needs.
    NearlyFullDisk,
    // Under the recording's partial file name ("<target>.part"): a link
    // that leads to a file of the user's that does not exist yet, a pipe.
    DanglingLinkAsPartial,
    PipeAsPartial,
};

} // namespace

Q_DECLARE_METATYPE(SavePath)
Q_DECLARE_METATYPE(Case)

namespace {

QString suffixOf(SavePath path)
{
    switch (path) {
    case SavePath::Project:
        return QStringLiteral("kzp");
    case SavePath::Template:
        return QStringLiteral("tpl");
    case SavePath::Xml:
        return QStringLiteral("xml");
    case SavePath::Pdf:
        return QStringLiteral("pdf");
    case SavePath::Screenshot:
        return QStringLiteral("png");
    case SavePath::MessageLog:
        return QStringLiteral("txt");
    case SavePath::SettingsIni:
        return QStringLiteral("ini");
    case SavePath::LogRecording:
        return QStringLiteral("dsx");
    case SavePath::FoePair:
        break;
    }
    return QString();
}

// The names of the files a save writes: chosen by the user, or fixed.
QStringList fileNamesOf(SavePath path)
{
    switch (path) {
    case SavePath::SettingsIni:
        return {QStringLiteral("Settings.ini")};
    case SavePath::FoePair:
        return {QStringLiteral("foe_config.foe"), QStringLiteral("foe_config.kzf")};
    default:
        return {QStringLiteral("saved.") + suffixOf(path)};
    }
}

// What the Settings.ini save writes as the current folder.
const QString SavedCurrentPath = QStringLiteral("/the/saved/folder");
// The device the FoE page's save lists.
const QList<QPair<QString, QString>> FoeDevices{{"V1234567", "12345678"}};

// Whether a progress box is on the screen.
bool progressShown()
{
    const QWidgetList windows = QApplication::allWidgets();
    for (const QWidget *widget : windows)
        if (qobject_cast<const OperationProgress *>(widget) && widget->isVisible())
            return true;
    return false;
}

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Fills the disk of folder up to its last byte, or but room bytes (a spare
// file of that size made first is removed after); false when it did not
// fill.
bool fillDisk(const QString &folder, int room = 0)
{
    const QString spare = QDir(folder).filePath(QStringLiteral("spare"));
    if (room > 0 && !writeFile(spare, QByteArray(room, 's')))
        return false;
    QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    for (int i = 0; i < 4096; ++i) {
        if (filler.write(block) != block.size())
            break;
    }
    // What is left is smaller than a block: taken a byte at a time.
    for (int i = 0; i < 4096; ++i) {
        if (filler.write("f", 1) != 1)
            return room == 0 || QFile::remove(spare);
    }
    return false;
}

// Whether the file is whole: it opens as what its kind is.
bool isWhole(SavePath path, const QString &fileName)
{
    switch (path) {
    case SavePath::Project:
    case SavePath::Template: {
        FileAreaManager files;
        ProjectUnsupportErrors unsupported;
        return files.openFile(fileName, &unsupported);
    }
    case SavePath::Xml: {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd())
            reader.readNext();
        return !reader.hasError();
    }
    case SavePath::Pdf:
        return PdfFileWriter::isCompletePdf(fileName);
    case SavePath::Screenshot:
        return !QImage(fileName, "PNG").isNull();
    case SavePath::MessageLog:
        return contentsOf(fileName).endsWith("saved line\n");
    case SavePath::SettingsIni:
        return settingsFromText(contentsOf(fileName)).value(SettingsKeys::currentPath())
               == SavedCurrentPath;
    case SavePath::LogRecording:
        return !FileContentCheck::measurementLog(fileName, true).isFailure();
    case SavePath::FoePair:
        // The configuration opens as a project, the body lists the device.
        if (QFileInfo(fileName).suffix() != QLatin1String("foe"))
            return isWhole(SavePath::Project, fileName);
        return TransferImageFormat::read(contentsOf(fileName), TransferXorByte::current())
                   .devices.size()
               == FoeDevices.size();
    }
    return false;
}

// A live scan as the monitor page hands it to the recorder.
SafetyLogData scanOf(int index)
{
    MeasurementResponse response;
    response.ranges.fill(1000 + index, 100);
    SafetyData::SafetyOperatingStatus status;
    status.ossdStatus.append(false);
    return SafetyLogData(response, status);
}

// Saves through the path's own command, as the user does it; the message
// the user is shown (empty after a save). Each command is answered the
// file name (for the FoE page the folder) target by the prompts;
// Settings.ini is where the configuration folder puts it.
QString saveBy(SavePath path, const QString &target)
{
    ScriptedPrompts prompts;
    prompts.fileNames << target;
    QString failure;
    switch (path) {
    case SavePath::Project: {
        FileAreaManager dispatcher;
        FakeProjectHost host;
        ProjectFileCommands commands(&dispatcher, &host, &host.document);
        host.document.contentInFile(target);
        // The box stands alone: the progress box was hidden before it.
        bool progressHidden = false;
        prompts.onPrompt = [&](const PromptCall &) {
            progressHidden = host.log.contains(QStringLiteral("hideOperationProgress"));
        };
        if (!commands.saveProject()) {
            failure = prompts.texts().value(0);
            if (!progressHidden)
                failure += QStringLiteral(" (with the progress box behind it)");
        }
        break;
    }
    case SavePath::Template:
    case SavePath::Xml: {
        FileAreaManager dispatcher;
        FakeProjectHost host;
        dispatcher.setAreaModel(&host.edition.model());
        const bool saved = path == SavePath::Xml ? dispatcher.exportFile(target, false)
                                                 : dispatcher.saveFile(target, false);
        if (!saved)
            failure = dispatcher.saveFailure().message(target);
        break;
    }
    case SavePath::Pdf: {
        WireConnectionDialog dialog;
        dialog.findChild<QPushButton *>(QStringLiteral("printButton"))->click();
        failure = prompts.texts().value(1);
        break;
    }
    case SavePath::Screenshot: {
        PlotAreaForm panel;
        panel.resize(300, 200);
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel))
            return QStringLiteral("the canvas was not shown");
        panel.screenshotButtonClicked();
        failure = prompts.texts().value(1);
        break;
    }
    case SavePath::MessageLog: {
        LogMessageWidget panel;
        panel.onInformation(QStringLiteral("Test"), QStringLiteral("saved line"));
        panel.save();
        const QString last
            = panel.model()->index(panel.model()->rowCount() - 1, 0).data().toString();
        const QString marker = QCoreApplication::applicationName() + QStringLiteral(": ");
        if (last.contains(QStringLiteral("Error")) && last.contains(marker))
            failure = last.mid(last.indexOf(marker) + marker.size());
        break;
    }
    case SavePath::SettingsIni: {
        // As the window's settings are saved at quit.
        WindowSettings settings;
        settings.currentPath = SavedCurrentPath;
        SaveFailure reason;
        if (!writeWindowSettings(settings, &reason))
            failure = reason.message(settingsFilePath());
        break;
    }
    case SavePath::LogRecording: {
        // As the user records: the file dialog answered, a few scans, stop.
        const QString current = QDir::currentPath();
        SafetySensor sensor;
        LogRecorderWidget recorder;
        recorder.setSensor(&sensor);
        recorder.recordStartPressed();
        if (recorder.isRecording()) {
            for (int i = 0; i < 3; ++i)
                recorder.addData(scanOf(i));
            recorder.recordStopPressed();
            if (!recorder.lastFileSaved())
                failure = QStringLiteral("the recording was not committed");
        }
        QDir::setCurrent(current);
        for (const PromptCall &call : qAsConst(prompts.calls))
            if (call.kind == QLatin1String("message"))
                failure += call.text;
        break;
    }
    case SavePath::FoePair: {
        SensorRig rig;
        SourceConfiguration source;
        TransmitWidget page;
        page.setSensor(&rig.sensor);
        page.preparePage(TransmitWidget::FilePage, source.settings(), source.protocol->areaModel());
        FileTransmitWidget &foe = *page.filePage();
        QApplication::clipboard()->setText(FoeDeviceText::clipboardText(FoeDevices));
        foe.pasteFromClipBoard();
        bool progressBehind = false;
        prompts.onPrompt = [&](const PromptCall &) {
            progressBehind = progressBehind || progressShown();
        };
        // The user agrees to replace the files already in the folder.
        prompts.answers = {QMessageBox::Yes};
        foe.saveSDCardInfo();
        const QString last = prompts.texts().value(prompts.calls.size() - 1);
        if (last != QStringLiteral("Transmission succeeded."))
            failure = last;
        if (progressBehind)
            failure += QStringLiteral(" (with the progress box behind it)");
        break;
    }
    }
    return failure;
}

// Makes this process nobody for good; in a child process only.
bool becomeNobody()
{
    return ::setgroups(0, nullptr) == 0 && ::setresgid(NobodyId, NobodyId, NobodyId) == 0
           && ::setresuid(NobodyId, NobodyId, NobodyId) == 0 && ::geteuid() == NobodyId;
}

// In a child process run as root: a small disk of its own on folder, seen
// by this process only. False where mounting is not allowed.
bool mountSmallDisk(const QString &folder)
{
    const QByteArray where = QFile::encodeName(folder);
    return ::unshare(CLONE_NEWNS) == 0
           && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
           && ::mount("tmpfs", where.constData(), "tmpfs", 0, SmallDiskOptions) == 0;
}

} // namespace

class TestSaveFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveFailures_data();
    void saveFailures();

private:
    // Runs the row in a child process as nobody; the child's output.
    bool runAsNobody(const QString &tag, QString *output);

    QString m_folder;
    bool m_smallDisk = false;
    std::unique_ptr<QTemporaryDir> m_own;
};

void TestSaveFailures::initTestCase()
{
    m_folder = qEnvironmentVariable(NobodyFolderVariable);
    if (m_folder.isEmpty()) {
        m_own = std::make_unique<QTemporaryDir>();
        QVERIFY(m_own->isValid());
        m_folder = m_own->path();
        return;
    }
    // The child: a disk of its own where it may, then nobody.
    m_smallDisk = mountSmallDisk(m_folder);
    QVERIFY(becomeNobody());
    qInfo("Running as uid %u; a full disk is %s.", unsigned(::geteuid()),
          m_smallDisk ? "a full tmpfs of its own" : "the file size limit");
}

void TestSaveFailures::saveFailures_data()
{
    QTest::addColumn<SavePath>("path");
    QTest::addColumn<Case>("failure");
    // Which of the path's files the case acts on, or the message names.
    QTest::addColumn<int>("member");
    // The FoE pair's step that fails, for FailedStep.
    QTest::addColumn<int>("step");
    // The reason the message names; empty where the save succeeds.
    QTest::addColumn<QString>("reason");
    const QList<QPair<const char *, SavePath>> paths{
        {"project", SavePath::Project},
        {"template", SavePath::Template},
        {"XML", SavePath::Xml},
        {"PDF", SavePath::Pdf},
        {"screenshot", SavePath::Screenshot},
        {"message log", SavePath::MessageLog},
        {"Settings.ini", SavePath::SettingsIni},
        {"FoE pair", SavePath::FoePair},
        {"log recording", SavePath::LogRecording},
    };
    const QList<std::tuple<const char *, Case, QString>> cases{
        {"write-protected target", Case::WriteProtected, "it is write-protected."},
        {"read-only folder", Case::ReadOnlyFolder, "its folder cannot be written."},
        {"a chain of three links", Case::LinkChain, QString()},
        {"a link to a write-protected file", Case::LinkToProtected, "it is write-protected."},
        {"a link loop", Case::LinkLoop, "it is a link that leads back to itself."},
        {"full disk", Case::DiskFull, "the disk is full."},
        {"name too long", Case::NameTooLong, "its name is too long."},
    };
    for (const auto &path : paths) {
        const QStringList names = fileNamesOf(path.second);
        for (const auto &saveCase : cases) {
            const Case failure = std::get<1>(saveCase);
            // A fixed name is never too long.
            if (failure == Case::NameTooLong && path.second >= SavePath::SettingsIni)
                continue;
            // Each file of a pair is protected or linked in turn.
            const bool eachFile
                = names.size() > 1
                  && (failure == Case::WriteProtected || failure == Case::LinkChain
                      || failure == Case::LinkToProtected || failure == Case::LinkLoop);
            for (int member = 0; member < (eachFile ? names.size() : 1); ++member) {
                const QByteArray tag
                    = eachFile ? QStringLiteral("%1, %2 (%3)")
                                     .arg(QLatin1String(path.first),
                                          QLatin1String(std::get<0>(saveCase)), names.at(member))
                                     .toUtf8()
                               : QByteArray(path.first) + ", " + std::get<0>(saveCase);
                QTest::newRow(tag.constData())
                    << path.second << failure << member << -1 << std::get<2>(saveCase);
            }
        }
    }
    // What only the recorder meets: a disk with less room than the log's
    // header, and its partial file's name taken by something no file.
    const QList<std::tuple<const char *, Case, QString>> recorderCases{
        {"nearly full disk", Case::NearlyFullDisk, "the disk is full."},
        {"a dangling link named as its partial file", Case::DanglingLinkAsPartial,
         "it is not a regular file."},
        {"a pipe named as its partial file", Case::PipeAsPartial, "it is not a regular file."},
    };
    for (const auto &recorderCase : recorderCases)
        QTest::addRow("log recording, %s", std::get<0>(recorderCase))
            << SavePath::LogRecording << std::get<1>(recorderCase) << 0 << -1
            << std::get<2>(recorderCase);
    // The FoE pair's renames: the old files set aside, the new ones put in.
    const QString ioError = QStringLiteral("it cannot be written (%1).")
                                .arg(QString::fromLocal8Bit(std::strerror(EIO)));
    const QList<std::tuple<const char *, FoeFilePair::Step, int>> renames{
        {"setting the old body aside", FoeFilePair::SetOldBodyAside, 0},
        {"setting the old configuration aside", FoeFilePair::SetOldConfigurationAside, 1},
        {"putting the new body in", FoeFilePair::PutBodyIn, 0},
        {"putting the new configuration in", FoeFilePair::PutConfigurationIn, 1},
    };
    for (const auto &rename : renames)
        QTest::addRow("FoE pair, failure at %s", std::get<0>(rename))
            << SavePath::FoePair << Case::FailedStep << std::get<2>(rename)
            << int(std::get<1>(rename)) << ioError;
}

bool TestSaveFailures::runAsNobody(const QString &tag, QString *output)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(NobodyFolderVariable), m_folder);
    // Nobody's home and runtime folders are in the folder it may write.
    environment.insert(QStringLiteral("HOME"), m_folder);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder);
    // A process that changed its identity may not trace itself, as the
    // leak check would.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS"))
                           + QStringLiteral(":detect_leaks=0"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                TestProgram::restartArguments() << QStringLiteral("saveFailures:") + tag);
    const bool finished = child.waitForFinished(120000);
    *output = QString::fromLocal8Bit(child.readAll());
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
           && output->contains(
               QStringLiteral("PASS   : TestSaveFailures::saveFailures(%1)").arg(tag));
}

void TestSaveFailures::saveFailures()
{
    QFETCH(SavePath, path);
    QFETCH(Case, failure);
    QFETCH(int, member);
    QFETCH(int, step);
    QFETCH(QString, reason);

    if (::geteuid() == 0) {
        // Root writes what it likes: the case runs as nobody.
        QVERIFY(QFile::setPermissions(m_folder, QFileDevice::Permissions(0x7777)));
        QString output;
        QVERIFY2(runAsNobody(QString::fromUtf8(QTest::currentDataTag()), &output),
                 qPrintable(output));
        return;
    }

    QTemporaryDir dir(QDir(m_folder).filePath(QStringLiteral("case-XXXXXX")));
    QVERIFY(dir.isValid());
    QString folder = dir.path();
    if (failure == Case::ReadOnlyFolder) {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("locked")));
        folder = dir.filePath(QStringLiteral("locked"));
    }
    if (path == SavePath::SettingsIni) {
        // The configuration folder is the case's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
        folder = QFileInfo(settingsFilePath()).absolutePath();
        QVERIFY(QDir().mkpath(folder));
    }
    // The files as the user names them, and the files that hold what the
    // user had (the last of a chain of links): each must stay or be
    // replaced whole.
    QStringList named;
    for (const QString &name : fileNamesOf(path))
        named << QDir(folder).filePath(name);
    if (failure == Case::NameTooLong) {
        // The name fits the folder, the save's hidden temporary name does not.
        named[0] = QDir(folder).filePath(QString(250, QLatin1Char('n')) + QLatin1Char('.')
                                         + suffixOf(path));
    }
    QStringList kept = named;
    QStringList links;
    std::unique_ptr<FileSizeLimit> limit;
    const auto previousOf = [](const QString &file) {
        return "the user's previous " + QFileInfo(file).fileName().toUtf8();
    };
    for (const QString &file : named)
        if (failure != Case::NameTooLong)
            QVERIFY(writeFile(file, previousOf(file)));

    const QString acted = named.at(member);
    // The file the message names, the one acted on, and the file in the
    // way where that is another: the file a link leads to, the
    // recording's partial file.
    const QString messageNames = acted;
    QString inTheWay;
    const QString suffix = QLatin1Char('.') + QFileInfo(acted).suffix();
    const QString b = QDir(folder).filePath(QStringLiteral("b") + suffix);
    switch (failure) {
    case Case::WriteProtected:
        QVERIFY(
            QFile::setPermissions(acted, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case Case::ReadOnlyFolder:
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        break;
    case Case::LinkChain:
        // a -> b -> c: c is the file, a and b stay links.
        kept[member] = QDir(folder).filePath(QStringLiteral("c") + suffix);
        QVERIFY(QFile::rename(acted, kept.at(member)));
        QVERIFY(QFile::link(QStringLiteral("c") + suffix, b));
        QVERIFY(QFile::link(b, acted));
        links << acted << b;
        break;
    case Case::LinkToProtected:
        // a -> c, c write-protected: c stays as it was, a a link.
        kept[member] = QDir(folder).filePath(QStringLiteral("c") + suffix);
        inTheWay = kept.at(member);
        QVERIFY(QFile::rename(acted, kept.at(member)));
        QVERIFY(QFile::setPermissions(kept.at(member),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::link(QStringLiteral("c") + suffix, acted));
        links << acted;
        break;
    case Case::LinkLoop:
        QVERIFY(QFile::remove(acted));
        QVERIFY(QFile::link(b, acted));
        QVERIFY(QFile::link(acted, b));
        links << acted << b;
        break;
    case Case::DiskFull:
        if (m_smallDisk) {
            QVERIFY(fillDisk(folder));
        } else {
            // No disk of its own to fill: the process's file size limit
            // ends every write past the previous files' size the same way.
            limit = std::make_unique<FileSizeLimit>(previousOf(acted).size());
            QVERIFY(limit->isSet());
        }
        break;
    case Case::NearlyFullDisk:
        if (m_smallDisk) {
            QVERIFY(fillDisk(folder, 4096));
        } else {
            limit = std::make_unique<FileSizeLimit>(4096);
            QVERIFY(limit->isSet());
        }
        break;
    case Case::DanglingLinkAsPartial:
        // It leads to a file the user has not made yet: the recording
        // must not make it.
        inTheWay = acted + QStringLiteral(".part");
        kept << QDir(folder).filePath(QStringLiteral("elsewhere.dsx"));
        QVERIFY(QFile::link(QStringLiteral("elsewhere.dsx"), inTheWay));
        links << inTheWay;
        break;
    case Case::PipeAsPartial:
        inTheWay = acted + QStringLiteral(".part");
        QVERIFY(::mkfifo(QFile::encodeName(inTheWay).constData(), 0600) == 0);
        break;
    case Case::NameTooLong:
        break;
    case Case::FailedStep:
        FoeFilePair::setStepHook([step](FoeFilePair::Step at) { return at != step; });
        break;
    }
    const QStringList linkTargets = [&] {
        QStringList list;
        for (const QString &link : links)
            list << QFileInfo(link).symLinkTarget();
        return list;
    }();
    QList<QByteArray> before;
    QList<QFileDevice::Permissions> modesBefore;
    for (const QString &file : kept) {
        before << contentsOf(file);
        modesBefore << QFileInfo(file).permissions();
    }
    const QStringList entriesBefore = entriesOf(folder);

    const QString message = saveBy(path, path == SavePath::FoePair ? folder : named.at(0));
    limit.reset();
    FoeFilePair::setStepHook({});

    if (reason.isEmpty()) {
        QCOMPARE(message, QString());
        for (int i = 0; i < kept.size(); ++i) {
            QVERIFY2(isWhole(path, kept.at(i)), qPrintable(kept.at(i) + " was not replaced whole"));
            QVERIFY(contentsOf(kept.at(i)) != before.at(i));
        }
    } else {
        const QString expected = inTheWay.isEmpty()
                                     ? QStringLiteral("%1 could not be saved: %2")
                                           .arg(QDir::toNativeSeparators(messageNames), reason)
                                     : QStringLiteral("%1 could not be saved because of %2: %3")
                                           .arg(QDir::toNativeSeparators(messageNames),
                                                QDir::toNativeSeparators(inTheWay), reason);
        if (path == SavePath::LogRecording
            && (failure == Case::DiskFull || failure == Case::NearlyFullDisk)) {
            // The recorder refuses to start on a disk without room for its
            // header and one scan, naming the room needed and the room free.
            const QRegularExpression refusal(
                QStringLiteral("^Recording into %1 was not started: it needs .+ of room on the "
                               "disk, and .+ are free\\.$")
                    .arg(QRegularExpression::escape(QDir::toNativeSeparators(messageNames))));
            QVERIFY2(refusal.match(message).hasMatch(), qPrintable(message));
        } else {
            QCOMPARE(message, expected);
        }
        for (int i = 0; i < kept.size(); ++i) {
            QCOMPARE(contentsOf(kept.at(i)), before.at(i));
            QCOMPARE(QFileInfo(kept.at(i)).permissions(), modesBefore.at(i));
        }
    }
    // Every link stays the link it was; nothing else is left in the folder.
    for (int i = 0; i < links.size(); ++i) {
        QVERIFY2(QFileInfo(links.at(i)).isSymLink(), qPrintable(links.at(i)));
        QCOMPARE(QFileInfo(links.at(i)).symLinkTarget(), linkTargets.at(i));
    }
    QCOMPARE(entriesOf(folder), entriesBefore);

    if (failure == Case::ReadOnlyFolder)
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

ZW_TEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
