#include "fileareamanager.h"
#include "filesizelimit.h"
#include "logmessagemodel.h"
#include "logmessagewidget.h"
#include "pdffilewriter.h"
#include "plotareaform.h"
#include "projectfilecommands.h"
#include "scriptedprompts.h"
#include "support_projecthost.h"
#include "testprogram.h"
#include "wireconnectiondialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cerrno>
#include <grp.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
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

enum class SavePath { Project, Template, Xml, Pdf, Screenshot, MessageLog };
enum class Case { WriteProtected, ReadOnlyFolder, LinkChain, LinkLoop, DiskFull, NameTooLong };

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
    }
    return QString();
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

// Fills the disk of folder up to its last byte; false when it did not fill.
bool fillDisk(const QString &folder)
{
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
            return true;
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
    }
    return false;
}

// Saves through the path's own command, as the user does it; the message
// the user is shown (empty after a save). Each command is answered the
// file name target by the prompts.
QString saveBy(SavePath path, const QString &target)
{
    ScriptedPrompts prompts;
    prompts.fileNames << target;
    QString failure;
    switch (path) {
    case SavePath::Project: {
        FileAreaManager dispatcher;
        FakeProjectHost host;
        ProjectFileCommands commands(&dispatcher, &host);
        commands.setCurrentProjectFile(target);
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
    // The reason the message names; empty where the save succeeds.
    QTest::addColumn<QString>("reason");
    const QList<QPair<const char *, SavePath>> paths{
        {"project", SavePath::Project},
        {"template", SavePath::Template},
        {"XML", SavePath::Xml},
        {"PDF", SavePath::Pdf},
        {"screenshot", SavePath::Screenshot},
        {"message log", SavePath::MessageLog},
    };
    const QList<std::tuple<const char *, Case, QString>> cases{
        {"write-protected target", Case::WriteProtected, "it is write-protected."},
        {"read-only folder", Case::ReadOnlyFolder, "its folder cannot be written."},
        {"a chain of three links", Case::LinkChain, QString()},
        {"a link loop", Case::LinkLoop, "it is a link that leads back to itself."},
        {"full disk", Case::DiskFull, "the disk is full."},
        {"name too long", Case::NameTooLong, "its name is too long."},
    };
    for (const auto &path : paths)
        for (const auto &saveCase : cases)
            QTest::addRow("%s, %s", path.first, std::get<0>(saveCase))
                << path.second << std::get<1>(saveCase) << std::get<2>(saveCase);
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
    const QString suffix = suffixOf(path);
    const QByteArray previous = "the user's previous file";
    QString target = dir.filePath(QStringLiteral("saved.") + suffix);
    QString kept = target; // the file that must stay or be replaced
    QStringList links;
    std::unique_ptr<FileSizeLimit> limit;

    switch (failure) {
    case Case::WriteProtected:
        QVERIFY(writeFile(target, previous));
        QVERIFY(
            QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case Case::ReadOnlyFolder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        target = kept = dir.filePath(QStringLiteral("locked/saved.") + suffix);
        QVERIFY(writeFile(target, previous));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                      QFile::ReadOwner | QFile::ExeOwner));
        break;
    case Case::LinkChain:
        // a -> b -> c: c is the file, a and b stay links.
        kept = dir.filePath(QStringLiteral("c.") + suffix);
        QVERIFY(writeFile(kept, previous));
        QVERIFY(QFile::link(QStringLiteral("c.") + suffix, dir.filePath("b." + suffix)));
        QVERIFY(QFile::link(dir.filePath("b." + suffix), dir.filePath("a." + suffix)));
        target = dir.filePath(QStringLiteral("a.") + suffix);
        links << target << dir.filePath("b." + suffix);
        break;
    case Case::LinkLoop:
        QVERIFY(QFile::link(dir.filePath("b." + suffix), dir.filePath("a." + suffix)));
        QVERIFY(QFile::link(dir.filePath("a." + suffix), dir.filePath("b." + suffix)));
        target = kept = dir.filePath(QStringLiteral("a.") + suffix);
        links << target << dir.filePath("b." + suffix);
        break;
    case Case::DiskFull:
        QVERIFY(writeFile(target, previous));
        if (m_smallDisk) {
            QVERIFY(fillDisk(dir.path()));
        } else {
            // No disk of its own to fill: the process's file size limit
            // ends every write past the previous file's size the same way.
            limit = std::make_unique<FileSizeLimit>(previous.size());
            QVERIFY(limit->isSet());
        }
        break;
    case Case::NameTooLong:
        // The name fits the folder, the save's hidden temporary name does not.
        target = kept = dir.filePath(QString(250, QLatin1Char('n')) + QLatin1Char('.') + suffix);
        break;
    }
    const QStringList linkTargets = [&] {
        QStringList list;
        for (const QString &link : links)
            list << QFileInfo(link).symLinkTarget();
        return list;
    }();
    const QByteArray before = contentsOf(kept);
    const QStringList entriesBefore = entriesOf(QFileInfo(kept).absolutePath());
    const QFileDevice::Permissions modeBefore = QFileInfo(kept).permissions();

    const QString message = saveBy(path, target);
    limit.reset();

    if (reason.isEmpty()) {
        QCOMPARE(message, QString());
        QVERIFY2(isWhole(path, kept), "the file was not replaced whole");
        QVERIFY(contentsOf(kept) != before);
    } else {
        QCOMPARE(message, QStringLiteral("%1 could not be saved: %2")
                              .arg(QDir::toNativeSeparators(target), reason));
        QCOMPARE(contentsOf(kept), before);
        QCOMPARE(QFileInfo(kept).permissions(), modeBefore);
    }
    // Every link stays the link it was; nothing else is left in the folder.
    for (int i = 0; i < links.size(); ++i) {
        QVERIFY2(QFileInfo(links.at(i)).isSymLink(), qPrintable(links.at(i)));
        QCOMPARE(QFileInfo(links.at(i)).symLinkTarget(), linkTargets.at(i));
    }
    QCOMPARE(entriesOf(QFileInfo(kept).absolutePath()), entriesBefore);

    if (failure == Case::ReadOnlyFolder)
        QVERIFY(QFile::setPermissions(QFileInfo(kept).absolutePath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

ZW_TEST_MAIN(TestSaveFailures)
#include "tst_savefailures.moc"
