/*
 * Checks that saving a file replaces the old content completely or not at all, and that leftovers
 * of broken saves are cleared away without touching the user's files. The tests work in temporary
 * folders of their own, where small helpers create files, set back their modification times and
 * list what is there. To get a save that dies midway, the program starts itself again with an
 * environment variable set; the child sees the variable before its first test and becomes that
 * save.
 */
#include "filesizelimit.h"
#include "savefile.h"
#include "testprogram.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>

namespace {

// A child process of this test program saves into the file named by this
// variable and is killed between the temporary file and its rename.
const char *const KilledSaveVariable = "ZW_KILLED_SAVE";

// Runs in the child process and never returns. The expected end is the signal raised in the hook;
// the exit codes 3, 4 and 5 stand for a failed open, a commit that came back, and a temporary file
// without a name.
void runKilledSave(const QString &fileName)
{
    // Must be installed before commit() is called, as the hook runs inside it, when the content is
    // written but the target is still the old file.
    SaveFile::setBeforeRenameHook([](SaveFile &file) {
        // Where the file system has unnamed temporary files (O_TMPFILE), a
        // killed save leaves nothing; elsewhere (FAT, SMB) the temporary
        // file has its name from the start. Asking for the name gives it one.
        if (file.temporaryName().isEmpty())
            std::_Exit(5);
        // SIGKILL can't be caught, so no destructor or cleanup gets to remove the temporary file,
        // as in a real crash.
        std::raise(SIGKILL);
    });
    SaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        std::_Exit(3);
    file.write("never committed");
    file.commit();
    std::_Exit(4);
}

// Does a whole save and reports whether each step worked. A short write ends the chain before
// commit(), so the target keeps its old content.
bool save(const QString &fileName, const QByteArray &content)
{
    SaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
           && file.commit();
}

// Returns nothing for a missing or unreadable file as well as for an empty one. The tests
// therefore compare with texts that aren't empty.
QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets the modification time back by the given number of seconds, so tests of old files need not
// wait. The file is opened for reading and writing because write-only would cut it to zero length.
bool age(const QString &fileName, int seconds)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                               QFileDevice::FileModificationTime);
}

bool makeFile(const QString &fileName, const QByteArray &content, int ageSeconds)
{
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
    }
    // The block above has closed the file, so its content is on record before the time is set; a
    // later flush would make the file look new again.
    return age(fileName, ageSeconds);
}

// Lists names in sorted order. Hidden is needed for the temporary files, which begin with a dot,
// and System for links whose target can't be reached, as in a loop.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Runs this test program again as a save that is killed before its rename.
bool killedSave(const QString &target)
{
    QProcess child;
    // Starts from a copy of this process's environment, so the child finds its libraries and
    // settings as usual and differs by one variable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(KilledSaveVariable), target);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), TestProgram::restartArguments());
    // Only death by a signal counts as success. An exit with code 3, 4 or 5 is a normal exit and
    // yields false, as does a child still running after 60 seconds.
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::CrashExit;
}

// In seconds, 172800.
const int TwoDays = 2 * 86400;

} // namespace

// The tests share nothing but the helpers above; the folders they use vanish with their
// QTemporaryDir.
class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the first test. In the child the variable holds a target, and the
    // call does not return, so none of the tests run there; in a normal run the variable is unset
    // and nothing happens.
    void initTestCase()
    {
        const QString target = qEnvironmentVariable(KilledSaveVariable);
        if (!target.isEmpty())
            runKilledSave(target);
    }

    void userFilesSurviveSaves_data()
    {
        QTest::addColumn<bool>("killedFirst");
        QTest::newRow("a save") << false;
        QTest::newRow("a save killed before its rename, then a save") << true;
    }

    // Files beside the target whose names look like a save's temporary
    // file, a backup or anything else are the user's: whatever their age,
    // no save touches them. Only the helper's own old temporaries go.
    void userFilesSurviveSaves()
    {
        QFETCH(bool, killedFirst);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("p.kzp"));
        QVERIFY(makeFile(target, "previous", TwoDays));
        const QStringList userNames{"p.kzp.backup", "p.kzp.old123", "p.kzp.bak", "p.kzp.ABCDEF"};
        for (const QString &name : userNames)
            QVERIFY(makeFile(dir.filePath(name), "the user's " + name.toUtf8(), TwoDays));
        // A temporary file of the helper's own: a dot, the target's name, the mark and six letters
        // or digits. It is missing from the expected files in both rows.
        QVERIFY(
            makeFile(dir.filePath(QStringLiteral(".p.kzp.zwsave-Old123")), "left behind", TwoDays));

        if (killedFirst) {
            QVERIFY(killedSave(target));
            // The killed save had removed the old temporary; the kill left
            // its own temporary file and the previous file.
            QStringList left = filesIn(dir.path());
            // The new temporary file has a random name, so the known names are taken out and what
            // remains must be that one file.
            for (const QString &name : userNames + QStringList{"p.kzp"})
                QVERIFY(left.removeOne(name));
            QCOMPARE(left.size(), 1);
            QVERIFY2(SaveFile::isOwnTemporary(target, left.first()), qPrintable(left.first()));
            QCOMPARE(contentsOf(dir.filePath(left.first())), QByteArray("never committed"));
            QCOMPARE(contentsOf(target), QByteArray("previous"));
            // A temporary file this young would pass for a save still under way. At 90 seconds the
            // next save takes it for abandoned and removes it.
            QVERIFY(age(dir.filePath(left.first()), 90));
        }

        QVERIFY(save(target, "next"));
        QCOMPARE(contentsOf(target), QByteArray("next"));
        QStringList expected = userNames + QStringList{"p.kzp"};
        // filesIn() returns sorted names, so the expected list has to be sorted before the two are
        // compared.
        expected.sort();
        QCOMPARE(filesIn(dir.path()), expected);
        for (const QString &name : userNames)
            QCOMPARE(contentsOf(dir.filePath(name)), "the user's " + name.toUtf8());
    }

    // A file is swept when its name is a dot, at least one character, the mark and exactly six
    // letters or digits, and when it is old enough: 120 seconds are, 20 are not. The rows break
    // one of these conditions at a time, or vary the name in front of the mark, which need not be
    // the target's.
    void onlyOwnStaleTemporariesGo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        QTest::newRow("own, left by a killed save") << ".proj.kzp.zwsave-Ab3xYz" << 120 << true;
        QTest::newRow("own, digits only, a day old") << ".proj.kzp.zwsave-123456" << 86400 << true;
        QTest::newRow("own, a save still under way") << ".proj.kzp.zwsave-Ab3xYz" << 20 << false;
        QTest::newRow("six letters after the name") << "proj.kzp.Ab3xYz" << 86400 << false;
        QTest::newRow("a backup") << "proj.kzp.backup" << 86400 << false;
        QTest::newRow("not hidden") << "proj.kzp.zwsave-Ab3xYz" << 120 << false;
        QTest::newRow("seven characters") << ".proj.kzp.zwsave-Ab3xYz7" << 120 << false;
        QTest::newRow("not a letter or digit") << ".proj.kzp.zwsave-Ab-xYz" << 120 << false;
        // A killed save of any file in the folder left these: the next
        // save into the folder sweeps them.
        QTest::newRow("another target's") << ".other.kzp.zwsave-Ab3xYz" << 120 << true;
        QTest::newRow("another case") << ".PROJ.kzp.zwsave-Ab3xYz" << 120 << true;
        QTest::newRow("a prefix of the target") << ".proj.kz.zwsave-Ab3xYz" << 120 << true;
        QTest::newRow("another target's, under way") << ".other.kzp.zwsave-Ab3xYz" << 20 << false;
        // Here ".zwsave-" follows the first dot directly, so there is no file name between them
        // and the file is left alone.
        QTest::newRow("only the mark after the dot") << "..zwsave-Ab3xYz" << 120 << false;
    }

    void onlyOwnStaleTemporariesGo()
    {
        QFETCH(QString, name);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("proj.kzp"));
        QVERIFY(save(target, "previous"));
        const QString other = dir.filePath(name);
        // Created after the first save, so only the second one can have removed it.
        QVERIFY(makeFile(other, "someone's", ageSeconds));
        QVERIFY(save(target, "next"));
        QCOMPARE(QFile::exists(other), !removed);
        if (!removed)
            QCOMPARE(contentsOf(other), QByteArray("someone's"));
        QCOMPARE(contentsOf(target), QByteArray("next"));
    }

    void failedSaveKeepsThePreviousFile_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("the last flush fails") << false;
        QTest::newRow("the save is cancelled") << true;
    }

    // Lets a save fail in two ways and expects the same outcome from both: commit() returns false,
    // the reason is reported, the old content stands and no temporary file is left.
    void failedSaveKeepsThePreviousFile()
    {
        QFETCH(bool, cancelled);
        QTemporaryDir dir;
        const QString fileName = dir.filePath(QStringLiteral("kept.txt"));
        QVERIFY(save(fileName, "previous"));

        // Starts as true, so the check at the end can pass only through the result of commit().
        bool committed = true;
        {
            SaveFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Set after the open and far below the 100 bytes written in the other branch.
            FileSizeLimit limit(16);
            QVERIFY(limit.isSet());
            if (cancelled) {
                // One byte is well within the limit of 16, so the failure can come from the
                // cancelling alone.
                QCOMPARE(file.write("x"), qint64(1));
                file.cancelWriting();
            } else {
                // The body fits the file's buffer: the write reports success
                // and only the flush inside the commit meets the limit.
                QCOMPARE(file.write(QByteArray(100, 'x')), qint64(100));
            }
            committed = file.commit();
            QVERIFY(!file.errorString().isEmpty());
            QCOMPARE(file.failure().reason(),
                     cancelled ? SaveFailure::Cancelled : SaveFailure::DiskFull);
            QCOMPARE(file.failure().message(fileName),
                     fileName
                         + (cancelled
                                ? QStringLiteral(" could not be saved: the save was cancelled.")
                                : QStringLiteral(" could not be saved: the disk is full.")));
        }
        QVERIFY(!committed);
        QCOMPARE(contentsOf(fileName), QByteArray("previous"));
        // The single name shows that the failed commit also removed its temporary file.
        QCOMPARE(filesIn(dir.path()), QStringList{"kept.txt"});
    }

    // Covers saves that never reach a successful commit: one not opened, one opened and dropped,
    // and one opened in a mode that is refused.
    void uncommittedSaveLeavesNothing()
    {
        QTemporaryDir dir;
        const QString fileName = dir.filePath(QStringLiteral("never.txt"));
        {
            SaveFile unopened(fileName);
            QVERIFY(!unopened.commit());
        }
        {
            SaveFile abandoned(fileName);
            QVERIFY(abandoned.open(QIODevice::WriteOnly));
            // Asking for the name gives the temporary file one where it had none, so there is a
            // real file for the destructor to remove.
            QVERIFY(QFile::exists(abandoned.temporaryName()));
            abandoned.write("half");
        }
        QCOMPARE(filesIn(dir.path()), QStringList());
        SaveFile readable(fileName);
        // A save can't read back the old content, so a mode that includes reading is turned down.
        QVERIFY(!readable.open(QIODevice::ReadWrite));
    }

    void saveThroughLinksKeepsThem_data()
    {
        // Each link by its name and what it points to, the first saved to;
        // the last link points to real.kzp.
        QTest::addColumn<QStringList>("links");
        QTest::newRow("one link") << QStringList{"link.kzp"};
        QTest::newRow("a chain of three") << QStringList{"a.kzp", "b.kzp", "c.kzp"};
        QTest::newRow("into another folder") << QStringList{"a.kzp", "sub/b.kzp"};
    }

    // Links the user made stay links: the file at the end of the chain is
    // saved.
    void saveThroughLinksKeepsThem()
    {
        QFETCH(QStringList, links);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QString real = dir.filePath(QStringLiteral("real.kzp"));
        QVERIFY(save(real, "previous"));
        // Links each name to the next and the last one to the real file: for a, b and c this makes
        // a to b, b to c, and c to real.kzp. Links are created before the file they point to
        // exists, which symbolic links allow.
        for (int i = 0; i < links.size(); ++i) {
            const QString next = i + 1 < links.size() ? dir.filePath(links.at(i + 1)) : real;
            QVERIFY(QFile::link(next, dir.filePath(links.at(i))));
        }
        {
            SaveFile file(dir.filePath(links.first()));
            // The chain is already followed when the object is built, before anything is opened.
            QCOMPARE(file.fileName(), real);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("next"), qint64(4));
            QVERIFY(file.commit());
        }
        // A rename onto the link itself would have put a plain file in its place.
        for (const QString &link : links)
            QVERIFY2(QFileInfo(dir.filePath(link)).isSymLink(), qPrintable(link));
        QCOMPARE(contentsOf(real), QByteArray("next"));
    }

    // Two links that point to each other have no file at their end. Opening must fail with that
    // reason and leave both links as they were.
    void linkLoopIsNamed()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.kzp"));
        const QString b = dir.filePath(QStringLiteral("b.kzp"));
        QVERIFY(QFile::link(b, a));
        QVERIFY(QFile::link(a, b));
        SaveFile file(a);
        QVERIFY(!file.open(QIODevice::WriteOnly));
        QCOMPARE(file.failure().reason(), SaveFailure::LinkLoop);
        // The same verdict has to come from the check that works without opening, here asked about
        // the other link.
        QCOMPARE(SaveFile::checkTarget(b).reason(), SaveFailure::LinkLoop);
        QVERIFY(QFileInfo(a).isSymLink() && QFileInfo(b).isSymLink());
        // The parentheses keep the preprocessor from splitting the macro's argument at the comma
        // inside the braces.
        QCOMPARE(filesIn(dir.path()), (QStringList{"a.kzp", "b.kzp"}));
    }

    // The sweep of a folder goes after old temporary files of saves only:
    // never a link or a folder of such a name, nor what a link points to.
    void folderSweepTakesOnlyFiles()
    {
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral(".x.kzp.zwsave-Abc123"));
        const QString kept = dir.filePath(QStringLiteral("kept.kzp"));
        const QString link = dir.filePath(QStringLiteral(".y.kzp.zwsave-Abc123"));
        const QString folder = dir.filePath(QStringLiteral(".z.kzp.zwsave-Abc123"));
        QVERIFY(makeFile(old, "left behind", 120));
        QVERIFY(makeFile(kept, "the user's", TwoDays));
        // The link has the name of a temporary file, and the file it points to is two days old, so
        // its age would be no reason to spare it.
        QVERIFY(QFile::link(kept, link));
        QVERIFY(QDir(dir.path()).mkdir(QFileInfo(folder).fileName()));
        // The result counts the removed files: the one plain file, not the link or the folder.
        QCOMPARE(SaveFile::removeStaleTemporariesIn(dir.path()), 1);
        QVERIFY(!QFile::exists(old));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(contentsOf(kept), QByteArray("the user's"));
    }

    // A save ends with a new file taking the place of the old one, so the permissions have to be
    // carried over, or a private file would become readable to others.
    void savedFileKeepsItsPermissions()
    {
        QTemporaryDir dir;
        const QString fileName = dir.filePath(QStringLiteral("private.kzp"));
        QVERIFY(save(fileName, "previous"));
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
        QVERIFY(QFile::setPermissions(fileName, owner | QFile::ReadUser | QFile::WriteUser));
        QVERIFY(save(fileName, "next"));
        // The mask keeps the owner's bits and the read bit for others. The result equals the
        // owner's bits only if that last bit is off; group bits are ignored.
        QCOMPARE(QFileInfo(fileName).permissions() & (owner | QFile::ReadOther), owner);
        const QString fresh = dir.filePath(QStringLiteral("fresh.kzp"));
        QVERIFY(save(fresh, "new"));
        // A new target has no permissions to take over and must come out readable to others, not
        // private.
        QVERIFY(QFileInfo(fresh).permissions().testFlag(QFile::ReadOther));
    }
};

ZW_TEST_GUILESS_MAIN(TestSaveFile)
#include "tst_savefile.moc"
