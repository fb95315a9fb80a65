#include "childprocess.h"
#include "filebytes.h"
#include "foecutoffcase.h"
#include "foefilepair.h"
#include "savefailure.h"
#include "savefile.h"
#include "specialfiles.h"
#include "testprogram.h"
#include "unprivileged.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const QByteArray OldBody("old body");
const QByteArray OldConfiguration("old configuration");
const QByteArray NewBody("new body, longer than the old one");
const QByteArray NewConfiguration("new configuration");
const QByteArray NewerBody("newer body");
const QByteArray NewerConfiguration("newer configuration");
const QByteArray UserBody("the user's own body file");

const QString JournalName = QStringLiteral(".foe_config.zwpair");

// The file a failure at a step names: the body's steps and the journal's
// name the body, the configuration's steps the configuration.
bool namesConfiguration(FoeFilePair::Step step)
{
    return step == FoeFilePair::WriteConfiguration || step == FoeFilePair::SetOldConfigurationAside
           || step == FoeFilePair::PutConfigurationIn;
}

// A folder with or without an old pair.
struct PairFolder
{
    explicit PairFolder(bool withOldPair)
    {
        if (withOldPair) {
            FileBytes::write(pair.bodyPath(), OldBody);
            FileBytes::write(pair.configurationPath(), OldConfiguration);
        }
        before = entries(dir.path());
    }
    QByteArray body() const { return FileBytes::read(pair.bodyPath()); }
    QByteArray configuration() const { return FileBytes::read(pair.configurationPath()); }

    QTemporaryDir dir;
    FoeFilePair pair{dir.path()};
    QStringList before;
};

} // namespace

// The FoE pair saved as one unit: a failure or a kill at any step of a save
// leaves both old files (or none, as before) or both new ones, never one of
// each; what is protected is refused before anything is written.
class FoeFilePairTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FoeFilePair::setStepHook({}); }

    void failureAtEachStep_data();
    void failureAtEachStep();
    void killAtEachStep_data();
    void killAtEachStep();
    void protectedTargetsAreRefused_data();
    void protectedTargetsAreRefused();
    void journalWithoutIdentitiesKeepsFiles();
    void journalWithoutIdentitiesPutsNothingOverAFile();
    void foreignJournalIsRefused_data();
    void foreignJournalIsRefused();
    void linksLeadToTheFinalFile();
    void linkLoopIsRefused();
    void permissions_data();
    void permissions();
};

void FoeFilePairTest::failureAtEachStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("withOldPair");
    for (int step = 0; step < FoeFilePair::StepCount; ++step) {
        QTest::addRow("%s, old pair", StepNames[step]) << step << true;
        QTest::addRow("%s, no old pair", StepNames[step]) << step << false;
    }
}

void FoeFilePairTest::failureAtEachStep()
{
    QFETCH(int, step);
    QFETCH(bool, withOldPair);
    PairFolder folder(withOldPair);
    FoeFilePair::setStepHook([step](FoeFilePair::Step at) { return at != step; });
    const bool saved = folder.pair.save(NewBody, NewConfiguration);

    if (step == FoeFilePair::DropOldCopies) {
        // After the commit the new pair stands; the old copies left over go
        // with the next open.
        QVERIFY(saved);
        QCOMPARE(folder.body(), NewBody);
        QCOMPARE(folder.configuration(), NewConfiguration);
        QVERIFY(folder.pair.failureMessage().isEmpty());
        FoeFilePair::setStepHook({});
        QVERIFY(!FoeFilePair(folder.dir.path()).recover());
        QCOMPARE(entries(folder.dir.path()), (QStringList{"foe_config.foe", "foe_config.kzf"}));
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(folder.body(), withOldPair ? OldBody : QByteArray("<missing>"));
    QCOMPARE(folder.configuration(), withOldPair ? OldConfiguration : QByteArray("<missing>"));
    // No temporary, journal or copy set aside is left.
    QCOMPARE(entries(folder.dir.path()), folder.before);
    const QString named = namesConfiguration(FoeFilePair::Step(step))
                              ? folder.pair.configurationPath()
                              : folder.pair.bodyPath();
    QCOMPARE(folder.pair.failedFile(), named);
    QCOMPARE(folder.pair.failureMessage(),
             named + QStringLiteral(" could not be saved: it cannot be written (")
                 + QString::fromLocal8Bit(std::strerror(EIO)) + QStringLiteral(")."));
}

// The save writes new content, or the old content again into the
// configuration ("kzf") or into both files ("both").
void FoeFilePairTest::killAtEachStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("withOldPair");
    QTest::addColumn<bool>("nextIsSave");
    QTest::addColumn<QString>("equal");
    for (int step = 0; step < FoeFilePair::StepCount; ++step) {
        for (const bool withOldPair : {true, false}) {
            const char *old = withOldPair ? "old pair" : "no old pair";
            QTest::addRow("%s, %s, then open", StepNames[step], old)
                << step << withOldPair << false << QString();
            QTest::addRow("%s, %s, then save", StepNames[step], old)
                << step << withOldPair << true << QString();
        }
        for (const char *equal : {"kzf", "both"}) {
            QTest::addRow("%s, old pair, %s equal, then open", StepNames[step], equal)
                << step << true << false << QString::fromLatin1(equal);
            QTest::addRow("%s, old pair, %s equal, then save", StepNames[step], equal)
                << step << true << true << QString::fromLatin1(equal);
        }
    }
}

void FoeFilePairTest::killAtEachStep()
{
    QFETCH(int, step);
    QFETCH(bool, withOldPair);
    QFETCH(bool, nextIsSave);
    QFETCH(QString, equal);
    PairFolder folder(withOldPair);
    const QByteArray newBody = equal == QLatin1String("both") ? OldBody : NewBody;
    const QByteArray newConfiguration = equal.isEmpty() ? NewConfiguration : OldConfiguration;
    QVERIFY(cutOffSave(folder.dir.path(), FoeFilePair::Step(step), newBody, newConfiguration));

    // Between the journal and the commit the old pair was put aside: the
    // next save or open puts it back and tells so.
    const bool journalled = step > FoeFilePair::WriteJournal && step <= FoeFilePair::Commit;
    const bool committed = step == FoeFilePair::DropOldCopies;
    FoeFilePair next(folder.dir.path());
    if (nextIsSave) {
        QVERIFY(next.save(NewerBody, NewerConfiguration));
        QCOMPARE(FileBytes::read(next.bodyPath()), NewerBody);
        QCOMPARE(FileBytes::read(next.configurationPath()), NewerConfiguration);
    } else {
        QCOMPARE(next.recover(), journalled);
        const QByteArray body = committed ? newBody : withOldPair ? OldBody : "<missing>";
        const QByteArray configuration = committed     ? newConfiguration
                                         : withOldPair ? OldConfiguration
                                                       : "<missing>";
        QCOMPARE(FileBytes::read(next.bodyPath()), body);
        QCOMPARE(FileBytes::read(next.configurationPath()), configuration);
    }
    QCOMPARE(next.restored(), journalled);
    QVERIFY(next.failureMessage().isEmpty());
    // Each sentence tells only what was done: a file is said to be put
    // back only when it was set aside, and a file of the save's removed
    // only where there was none before.
    if (journalled) {
        const FoeCutOffCase cut(folder.dir.path(), FoeFilePair::Step(step), withOldPair, QString(),
                                1, equal);
        QCOMPARE(next.restoredMessage(), cut.message());
        QCOMPARE(next.changedFiles(), cut.changed());
    }
    QVERIFY(next.mixedFiles().isEmpty());

    // Beside the pair only the killed save's temporaries may be left, and
    // the open or the save after a minute sweeps them.
    QStringList left = entries(folder.dir.path());
    left.removeAll(QStringLiteral("foe_config.foe"));
    left.removeAll(QStringLiteral("foe_config.kzf"));
    for (const QString &name : qAsConst(left)) {
        QVERIFY2(SaveFile::isOwnTemporary(next.bodyPath(), name)
                     || SaveFile::isOwnTemporary(next.configurationPath(), name),
                 qPrintable(name));
        QFile file(QDir(folder.dir.path()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-120),
                                 QFileDevice::FileModificationTime));
    }
    if (!nextIsSave) {
        FoeFilePair open(folder.dir.path());
        QVERIFY(!open.recover());
        QVERIFY(open.openFailureMessage().isEmpty());
        QStringList pairFiles;
        for (const QString &path : open.presentFiles())
            pairFiles.append(QFileInfo(path).fileName());
        QCOMPARE(entries(folder.dir.path()), pairFiles);
    }
    QVERIFY(FoeFilePair(folder.dir.path()).save(NewerBody, NewerConfiguration));
    QCOMPARE(entries(folder.dir.path()), (QStringList{"foe_config.foe", "foe_config.kzf"}));
}

void FoeFilePairTest::protectedTargetsAreRefused_data()
{
    QTest::addColumn<QString>("protectedName");
    QTest::addColumn<QString>("named");
    // The file a link of the pair leads to, the protected one; empty for
    // no link.
    QTest::addColumn<QString>("linkedTo");
    QTest::addColumn<QString>("reason");
    QTest::newRow("write-protected body")
        << "foe_config.foe"
        << "foe_config.foe" << QString() << "it is write-protected.";
    QTest::newRow("write-protected configuration")
        << "foe_config.kzf"
        << "foe_config.kzf" << QString() << "it is write-protected.";
    QTest::newRow("read-only folder")
        << ""
        << "foe_config.foe" << QString() << "its folder cannot be written.";
    // The message names the file of the pair and the file in the way.
    QTest::newRow("link to a write-protected body") << "store.foe"
                                                    << "foe_config.foe"
                                                    << "store.foe"
                                                    << "it is write-protected.";
    QTest::newRow("link to a write-protected configuration") << "store.kzf"
                                                             << "foe_config.kzf"
                                                             << "store.kzf"
                                                             << "it is write-protected.";
}

void FoeFilePairTest::protectedTargetsAreRefused()
{
    QFETCH(QString, protectedName);
    QFETCH(QString, named);
    QFETCH(QString, linkedTo);
    QFETCH(QString, reason);
    PairFolder folder(true);
    const QString path = folder.dir.path();
    if (!linkedTo.isEmpty()) {
        QVERIFY(QFile::rename(QDir(path).filePath(named), QDir(path).filePath(linkedTo)));
        QVERIFY(QFile::link(linkedTo, QDir(path).filePath(named)));
        folder.before = entries(path);
    }
    QVERIFY(giveToNobody(path));
    if (protectedName.isEmpty())
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser
                                                | QFile::ExeUser));
    else
        QVERIFY(QFile::setPermissions(QDir(path).filePath(protectedName),
                                      QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup
                                          | QFile::ReadOther));

    QByteArray message;
    const int exitCode = runInChild(
        [&] {
            if (!dropPrivileges())
                return QByteArray("<still privileged>");
            FoeFilePair pair(path);
            return pair.save(NewBody, NewConfiguration) ? QByteArray("<saved>")
                                                        : pair.failureMessage().toUtf8();
        },
        &message);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(exitCode, 0);
    const QString expected
        = linkedTo.isEmpty()
              ? QStringLiteral("%1 could not be saved: %2").arg(QDir(path).filePath(named), reason)
              : QStringLiteral("%1 could not be saved because of %2: %3")
                    .arg(QDir(path).filePath(named), QDir(path).filePath(linkedTo), reason);
    QCOMPARE(QString::fromUtf8(message), expected);
    QCOMPARE(folder.body(), OldBody);
    QCOMPARE(folder.configuration(), OldConfiguration);
    QCOMPARE(entries(path), folder.before);
}

// A journal written before it named the new files' identities: where there
// was no old file, no file is taken for the save's own.
void FoeFilePairTest::journalWithoutIdentitiesKeepsFiles()
{
    PairFolder folder(false);
    const QString journal = QDir(folder.dir.path()).filePath(JournalName);
    QVERIFY(FileBytes::write(journal, "foe=0\nfoe.new=\nkzf=0\nkzf.new=\n"));
    QVERIFY(FileBytes::write(folder.pair.bodyPath(), UserBody));
    QVERIFY(folder.pair.recover());
    QCOMPARE(folder.body(), UserBody);
    QCOMPARE(folder.pair.keptFiles(), QStringList{folder.pair.bodyPath()});
    QVERIFY(folder.pair.restoredMessage().endsWith(
        folder.pair.bodyPath()
        + QStringLiteral(" was kept as it is; which save wrote it cannot be told.")));
    QCOMPARE(entries(folder.dir.path()), QStringList{"foe_config.foe"});
}

// The same journal of an old pair set aside, and a body at its name that
// it cannot prove the save's: nothing at the names is removed or replaced,
// and the old pair is kept as a whole under one free number. (A file of the
// user's under the first free name is a row of the cut-off test.)
void FoeFilePairTest::journalWithoutIdentitiesPutsNothingOverAFile()
{
    PairFolder folder(false);
    const QDir dir(folder.dir.path());
    QVERIFY(FileBytes::write(dir.filePath(JournalName), "foe=1\nfoe.new=\nkzf=1\nkzf.new=\n"));
    QVERIFY(FileBytes::write(dir.filePath(QStringLiteral(".foe_config.foe.zwprevious")), OldBody));
    QVERIFY(FileBytes::write(dir.filePath(QStringLiteral(".foe_config.kzf.zwprevious")),
                             OldConfiguration));
    QVERIFY(FileBytes::write(folder.pair.bodyPath(), NewBody));
    QVERIFY(folder.pair.recover());
    const QString bodyCopy = dir.filePath(QStringLiteral("foe_config-previous.foe"));
    const QString configurationCopy = dir.filePath(QStringLiteral("foe_config-previous.kzf"));
    QCOMPARE(folder.body(), NewBody);
    QCOMPARE(FileBytes::read(bodyCopy), OldBody);
    QCOMPARE(FileBytes::read(configurationCopy), OldConfiguration);
    QCOMPARE(folder.configuration(), QByteArray("<missing>"));
    QCOMPARE(folder.pair.oldCopies(), (QStringList{bodyCopy, configurationCopy}));
    QCOMPARE(folder.pair.restoredMessage(),
             QStringLiteral("The last save of the FoE files in %1 was cut off.\nThe file that "
                            "was %2 before that save is now %3.\nThe file that was %4 before "
                            "that save is now %5.\n%2 was kept as it is; which save wrote it "
                            "cannot be told.")
                 .arg(dir.path(), folder.pair.bodyPath(), bodyCopy, folder.pair.configurationPath(),
                      configurationCopy));
    QCOMPARE(entries(dir.path()),
             (QStringList{"foe_config-previous.foe", "foe_config-previous.kzf", "foe_config.foe"}));
}

// Something that is no file under the journal's name is neither opened
// (a pipe would hold the open up for ever) nor followed nor replaced: the
// open and the save are refused, the pair stays as it is.
void FoeFilePairTest::foreignJournalIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("nextIsSave");
    for (const char *kind : SpecialFiles::kinds) {
        QTest::addRow("%s, open", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s, save", kind) << QString::fromLatin1(kind) << true;
    }
    QTest::newRow("link that leads nowhere, open") << "dangling link" << false;
    QTest::newRow("link that leads nowhere, save") << "dangling link" << true;
    QTest::newRow("link to a file, save") << "link" << true;
}

void FoeFilePairTest::foreignJournalIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, nextIsSave);
    PairFolder folder(true);
    const QDir dir(folder.dir.path());
    const QString journal = dir.filePath(JournalName);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    if (kind == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(elsewhere, journal));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(FileBytes::write(elsewhere, "foe=0\nkzf=0\n"));
        QVERIFY(QFile::link(elsewhere, journal));
    } else {
        QVERIFY(SpecialFiles::make(kind, journal));
    }
    const QStringList before = entries(dir.path());

    QByteArray message;
    const int exitCode = runInChild(
        [&] {
            // Whatever holds the process up ends it.
            ::alarm(20);
            FoeFilePair pair(dir.path());
            if (nextIsSave)
                return pair.save(NewBody, NewConfiguration) ? QByteArray("<done>")
                                                            : pair.failureMessage().toUtf8();
            return pair.recover() ? QByteArray("<done>") : pair.openFailureMessage().toUtf8();
        },
        &message);
    QCOMPARE(exitCode, 0);
    // What was being done, the file of the pair, and the journal in the way.
    QCOMPARE(QString::fromUtf8(message),
             QStringLiteral("%1 could not be %2 because of %3: it is not a regular file.")
                 .arg(folder.pair.bodyPath(), nextIsSave ? "saved" : "opened", journal));
    QCOMPARE(folder.body(), OldBody);
    QCOMPARE(folder.configuration(), OldConfiguration);
    QCOMPARE(entries(dir.path()), before);
    QVERIFY(QFileInfo(journal).isSymLink() || !QFileInfo(journal).isFile());
    if (kind == QLatin1String("link"))
        QCOMPARE(FileBytes::read(elsewhere), QByteArray("foe=0\nkzf=0\n"));
}

void FoeFilePairTest::linksLeadToTheFinalFile()
{
    PairFolder folder(false);
    const QDir dir(folder.dir.path());
    QVERIFY(dir.mkdir(QStringLiteral("store")));
    const QString finalBody = dir.filePath(QStringLiteral("store/body.foe"));
    QVERIFY(FileBytes::write(finalBody, OldBody));
    // foe_config.foe -> middle.foe -> store/body.foe
    QVERIFY(QFile::link(finalBody, dir.filePath(QStringLiteral("middle.foe"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("middle.foe")), folder.pair.bodyPath()));
    QVERIFY(FileBytes::write(folder.pair.configurationPath(), OldConfiguration));

    QVERIFY(folder.pair.save(NewBody, NewConfiguration));
    QVERIFY(QFileInfo(folder.pair.bodyPath()).isSymLink());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("middle.foe"))).isSymLink());
    QCOMPARE(FileBytes::read(finalBody), NewBody);
    QCOMPARE(FileBytes::read(folder.pair.configurationPath()), NewConfiguration);
    QCOMPARE(entries(dir.filePath(QStringLiteral("store"))), QStringList{"body.foe"});
    QCOMPARE(entries(dir.path()), (QStringList{"foe_config.foe", "foe_config.kzf", "middle.foe"}));
}

void FoeFilePairTest::linkLoopIsRefused()
{
    PairFolder folder(false);
    QVERIFY(FileBytes::write(folder.pair.bodyPath(), OldBody));
    const QString other = QDir(folder.dir.path()).filePath(QStringLiteral("other.kzf"));
    QVERIFY(QFile::link(other, folder.pair.configurationPath()));
    QVERIFY(QFile::link(folder.pair.configurationPath(), other));
    const QStringList before = entries(folder.dir.path());

    QVERIFY(!folder.pair.save(NewBody, NewConfiguration));
    QCOMPARE(folder.pair.failureMessage(),
             folder.pair.configurationPath()
                 + QStringLiteral(" could not be saved: it is a link that leads back to itself."));
    QCOMPARE(FileBytes::read(folder.pair.bodyPath()), OldBody);
    QCOMPARE(entries(folder.dir.path()), before);
}

void FoeFilePairTest::permissions_data()
{
    QTest::addColumn<bool>("withOldPair");
    QTest::addColumn<int>("oldBits");
    QTest::addColumn<int>("newBits");
    QTest::newRow("new files") << false << 0 << 0644;
    QTest::newRow("old files readable by the group only") << true << 0640 << 0640;
    QTest::newRow("old files readable by everyone") << true << 0664 << 0664;
}

void FoeFilePairTest::permissions()
{
    QFETCH(bool, withOldPair);
    QFETCH(int, oldBits);
    QFETCH(int, newBits);
    PairFolder folder(withOldPair);
    const auto bitsOf = [](const QString &path) {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0
                   ? int(status.st_mode & 0777)
                   : -1;
    };
    for (const QString &path : {folder.pair.bodyPath(), folder.pair.configurationPath()})
        if (withOldPair)
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(oldBits)), 0);
    QVERIFY(folder.pair.save(NewBody, NewConfiguration));
    QCOMPARE(bitsOf(folder.pair.bodyPath()), newBits);
    QCOMPARE(bitsOf(folder.pair.configurationPath()), newBits);
}

ZW_TEST_GUILESS_MAIN(FoeFilePairTest)
#include "tst_foefilepair.moc"
