/*
 * Runs OwnFile::renameToNew for each pairing of four file system behaviours with four things found
 * at the target name. A row builds its files, switches on the refusals through setRefusedCalls,
 * renames once, and checks both the returned errno value and what is left in the folder.
 */
#include "filebytes.h"
#include "ownfile.h"
#include "testprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// A rename to a name that must be free: never over anything of that name,
// also where the file system has neither the no-replace rename nor a second
// link (FAT, exFAT or NTFS through FUSE).
class OwnFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each row, failed ones included, so one row's refusals do not reach
    // the next.
    void cleanup() { OwnFile::setRefusedCalls(0, 0); }

    void renameToNew_data();
    void renameToNew();
};

void OwnFileTest::renameToNew_data()
{
    QTest::addColumn<int>("renameError");
    QTest::addColumn<int>("linkError");
    QTest::addColumn<QString>("atTarget");
    // The first number is the errno for the no-replace rename, the second the one for the link; 0
    // lets the call through.
    const QList<QPair<const char *, QPair<int, int>>> systems{
        {"any file system", {0, 0}},
        {"no no-replace rename", {EINVAL, 0}},
        {"no no-replace rename, no second link", {EINVAL, EPERM}},
        {"no no-replace rename call, links not supported", {ENOSYS, EOPNOTSUPP}},
    };
    for (const auto &system : systems)
        for (const char *atTarget : {"nothing", "file", "dangling link", "folder"})
            QTest::addRow("%s, %s at the name", system.first, atTarget)
                << system.second.first << system.second.second << QString::fromLatin1(atTarget);
}

void OwnFileTest::renameToNew()
{
    QFETCH(int, renameError);
    QFETCH(int, linkError);
    QFETCH(QString, atTarget);
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString to = dir.filePath(QStringLiteral("to"));
    QVERIFY(FileBytes::write(from, "moving"));
    if (atTarget == QLatin1String("file"))
        QVERIFY(FileBytes::write(to, "the user's"));
    else if (atTarget == QLatin1String("dangling link"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), to));
    else if (atTarget == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("to")));
    // Switched on after the setup, so the refusals are in force for the rename under test.
    OwnFile::setRefusedCalls(renameError, linkError);

    const int error = OwnFile::renameToNew(from, to);
    if (atTarget == QLatin1String("nothing")) {
        QCOMPARE(error, 0);
        QCOMPARE(FileBytes::read(to), QByteArray("moving"));
        QVERIFY(!QFileInfo::exists(from));
        return;
    }
    // Whatever holds the name stays as it is, and so does the file.
    QCOMPARE(error, EEXIST);
    QCOMPARE(FileBytes::read(from), QByteArray("moving"));
    // The target of the dangling link does not exist, so QFileInfo::exists would deny it; the link
    // itself is checked instead.
    if (atTarget == QLatin1String("file"))
        QCOMPARE(FileBytes::read(to), QByteArray("the user's"));
    else if (atTarget == QLatin1String("dangling link"))
        QVERIFY(QFileInfo(to).isSymLink());
    else
        QVERIFY(QFileInfo(to).isDir());
    // The exact list rules out leftover helper files. QDir::System is needed because QDir leaves
    // out dangling links without it.
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name),
             (QStringList{"from", "to"}));
}

ZW_TEST_GUILESS_MAIN(OwnFileTest)
#include "tst_ownfile.moc"
