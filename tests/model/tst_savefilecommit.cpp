/*
 * Exercises openSaveFile() and commitSaveFile() on real files, with a new temporary directory per
 * test, and checks what a save leaves behind when it succeeds, fails or is killed. For the killed
 * case the test program starts itself again with an environment variable set; the child finds the
 * variable in initTestCase(), which Qt Test runs first, and dies inside its commit. The parent
 * then examines the directory, backdates the leftover file and saves again, because a fresh
 * leftover counts as a save still under way.
 */
#include "filesizelimit.h"
#include "savefilecommit.h"
#include "testprogram.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A child process of this test program saves into the file named by this
// variable and is killed between the temporary file and its rename.
const char *const KilledSaveVariable = "ZW_KILLED_SAVE";

// Runs in the child and does not return: the hook kills the process, or _Exit() ends it with 3
// (open failed) or 4 (the commit came back). Both codes are normal exits, so the parent's check
// for CrashExit fails on them.
void runKilledSave(const QString &fileName)
{
    setBeforeCommitHook([fileName](QSaveFile &file) {
        // Where the file system has unnamed temporary files (O_TMPFILE), a
        // killed save leaves nothing; elsewhere (FAT, SMB) its temporary
        // file keeps its name. The name is given here as it would be there.
        const QByteArray descriptor = "/proc/self/fd/" + QByteArray::number(file.handle());
        // The suffix is a dot and six letters or digits: "proj.kzp" gives "proj.kzp.k1LL3d", 15
        // characters, the length the parent checks. The entry under /proc/self/fd is a symbolic
        // link, so linkat() has to follow it to reach the open file.
        const QByteArray named = QFile::encodeName(fileName + QStringLiteral(".k1LL3d"));
        ::linkat(AT_FDCWD, descriptor.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW);
        // SIGKILL cannot be caught, so no destructor gets to remove the temporary file.
        std::raise(SIGKILL);
    });
    QSaveFile file(fileName);
    if (!openSaveFile(file))
        std::_Exit(3);
    file.write("never committed");
    commitSaveFile(file);
    std::_Exit(4);
}

// The chain stops at the first failure: after a failed open or a short write there is no commit,
// and the QSaveFile destructor discards the temporary file, leaving the target as it was.
bool save(const QString &fileName, const QByteArray &content)
{
    QSaveFile file(fileName);
    return openSaveFile(file) && file.write(content) == content.size() && commitSaveFile(file);
}

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ReadWrite keeps the content, where WriteOnly alone would truncate it. Setting the time needs an
// open file.
bool age(const QString &fileName, int seconds)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadWrite)
           && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                               QFileDevice::FileModificationTime);
}

} // namespace

class TestSaveFileCommit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString target = qEnvironmentVariable(KilledSaveVariable);
        if (!target.isEmpty())
            runKilledSave(target);
    }

    void staleTemporariesGoBeforeASave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        // A leftover is the full target name, a dot and exactly six letters or digits, and it must
        // be old enough. The rows put the age limit above 20 seconds and no higher than 120; the
        // killed save below narrows that to 90.
        QTest::newRow("left by a killed save") << "proj.kzp.Ab3xYz" << 120 << true;
        QTest::newRow("digits only, a day old") << "proj.kzp.123456" << 86400 << true;
        QTest::newRow("a save still under way") << "proj.kzp.Ab3xYz" << 20 << false;
        QTest::newRow("five characters") << "proj.kzp.notes" << 120 << false;
        QTest::newRow("seven characters") << "proj.kzp.Ab3xYz7" << 120 << false;
        QTest::newRow("not a letter or digit") << "proj.kzp.Ab-xYz" << 120 << false;
        QTest::newRow("another target's") << "other.kzp.Ab3xYz" << 120 << false;
        QTest::newRow("another case") << "PROJ.kzp.Ab3xYz" << 120 << false;
        QTest::newRow("a prefix of the target") << "proj.kz.Ab3xYz" << 120 << false;
    }

    void staleTemporariesGoBeforeASave()
    {
        QFETCH(QString, name);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("proj.kzp"));
        QVERIFY(save(target, "previous"));
        const QString other = dir.filePath(name);
        {
            // The block closes the file before age() runs; a later flush would set the
            // modification time back to now.
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("someone's");
        }
        QVERIFY(age(other, ageSeconds));
        QVERIFY(save(target, "next"));
        QCOMPARE(QFile::exists(other), !removed);
        if (!removed)
            QCOMPARE(contentsOf(other), QByteArray("someone's"));
        QCOMPARE(contentsOf(target), QByteArray("next"));
    }

    void killedSaveLeavesNothingAfterTheNextSave()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("proj.kzp"));
        QVERIFY(save(target, "previous"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(KilledSaveVariable), target);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), TestProgram::restartArguments());
        QVERIFY(child.waitForFinished(60000));
        // A process ended by a signal reports CrashExit.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // The kill left the temporary file; the previous file stays.
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(left.removeOne(QStringLiteral("proj.kzp")));
        QVERIFY(!left.isEmpty());
        for (const QString &name : qAsConst(left)) {
            QVERIFY2(name.startsWith(QLatin1String("proj.kzp.")) && name.size() == 15,
                     qPrintable(name));
            QCOMPARE(contentsOf(dir.filePath(name)), QByteArray("never committed"));
            // The child died a moment ago, so without backdating the next save would leave its
            // file alone.
            QVERIFY(age(dir.filePath(name), 90));
        }
        QCOMPARE(contentsOf(target), QByteArray("previous"));

        QVERIFY(save(target, "next"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"proj.kzp"});
        QCOMPARE(contentsOf(target), QByteArray("next"));
    }

    void failedLastFlushKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        const QString fileName = dir.filePath(QStringLiteral("kept.txt"));
        {
            QSaveFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("previous");
            QVERIFY(commitSaveFile(file));
        }

        // Starts as true, so the check below passes only if the commit itself reported the
        // failure.
        bool committed = true;
        {
            QSaveFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            FileSizeLimit limit(16);
            QVERIFY(limit.isSet());
            // The body fits the file's buffer: the write reports success and
            // only the flush inside the commit meets the limit.
            QCOMPARE(file.write(QByteArray(100, 'x')), qint64(100));
            committed = commitSaveFile(file);
        }
        QVERIFY(!committed);

        QFile kept(fileName);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("previous"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.txt"});
    }

    void unopenedFileIsNotCommitted()
    {
        QTemporaryDir dir;
        QSaveFile file(dir.filePath(QStringLiteral("never.txt")));
        QVERIFY(!commitSaveFile(file));
        QVERIFY(!QFile::exists(file.fileName()));
    }
};

ZW_TEST_GUILESS_MAIN(TestSaveFileCommit)
#include "tst_savefilecommit.moc"
