#include "childprocess.h"
#include "filebytes.h"
#include "foecutoffcase.h"
#include "foefilepair.h"
#include "ownfile.h"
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

#include <algorithm>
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

// Which save's file stands at each name of the pair, "old" or "new" (an
// old pair saved over with NewBody and NewConfiguration), or what else is
// there; "old|old" or "new|new" for a whole pair.
QString pairAt(const FoeFilePair &pair)
{
    const auto which = [](const QString &path, const QByteArray &old, const QByteArray &saved) {
        if (!QFileInfo(path).isFile())
            return QStringLiteral("<no file>");
        const QByteArray bytes = FileBytes::read(path);
        return bytes == old     ? QStringLiteral("old")
               : bytes == saved ? QStringLiteral("new")
                                : QStringLiteral("<%1>").arg(QString::fromUtf8(bytes));
    };
    return which(pair.bodyPath(), OldBody, NewBody) + QLatin1Char('|')
           + which(pair.configurationPath(), OldConfiguration, NewConfiguration);
}

// Each name holds a whole file, of either save.
bool eachNameHoldsAFile(const FoeFilePair &pair)
{
    const QStringList held = pairAt(pair).split(QLatin1Char('|'));
    return std::all_of(held.cbegin(), held.cend(), [](const QString &file) {
        return file == QLatin1String("old") || file == QLatin1String("new");
    });
}

// Every file of the folder, hidden ones included, copied into another, as
// a user copies a folder.
bool copyFolder(const QString &from, const QString &to)
{
    for (const QString &name : entries(from))
        if (!QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name)))
            return false;
    return true;
}

} // namespace

// The FoE pair saved as one unit: a failure or a kill at any step of a save
// leaves both old files (or none, as before) or both new ones, never one of
// each; what is protected is refused before anything is written.
class FoeFilePairTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        FoeFilePair::setStepHook({});
        OwnFile::setRefusedCalls(0, 0);
    }

    void failureAtEachStep_data();
    void failureAtEachStep();
    void killAtEachStep_data();
    void killAtEachStep();
    void namesHoldAFileAfterEachStep_data();
    void namesHoldAFileAfterEachStep();
    void namesHoldAFileThroughoutASave_data();
    void namesHoldAFileThroughoutASave();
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

// A save over an old pair whose process ends after each step (before the
// next), or after the last; on a file system that renames without
// replacing and links files, and on one that does neither ("calls
// refused", as a FAT card through FUSE).
void FoeFilePairTest::namesHoldAFileAfterEachStep_data()
{
    QTest::addColumn<int>("endsAt");
    QTest::addColumn<bool>("refused");
    for (const bool refused : {false, true}) {
        const char *system = refused ? ", calls refused" : "";
        for (int step = 0; step < FoeFilePair::StepCount; ++step)
            QTest::addRow("ended before %s%s", StepNames[step], system) << step << refused;
        QTest::addRow("ended after %s%s", StepNames[FoeFilePair::StepCount - 1], system)
            << int(FoeFilePair::StepCount) << refused;
    }
}

// Both names hold a whole file, the old or the new one, whenever the save
// ends, and so do they in a copy of the folder taken then (hidden files
// too); the next open of either leaves one whole pair, the old one until
// the commit, and each name holds a file while it undoes the save.
void FoeFilePairTest::namesHoldAFileAfterEachStep()
{
    QFETCH(int, endsAt);
    QFETCH(bool, refused);
    if (refused)
        OwnFile::setRefusedCalls(EINVAL, EPERM);
    PairFolder folder(true);
    if (endsAt < FoeFilePair::StepCount) {
        QVERIFY(
            cutOffSave(folder.dir.path(), FoeFilePair::Step(endsAt), NewBody, NewConfiguration));
    } else {
        QByteArray failure;
        const int exitCode = runInChild(
            [&folder] {
                FoeFilePair pair(folder.dir.path());
                return pair.save(NewBody, NewConfiguration) ? QByteArray()
                                                            : pair.failureMessage().toUtf8();
            },
            &failure);
        QCOMPARE(exitCode, 0);
        QCOMPARE(failure, QByteArray());
    }
    QVERIFY2(eachNameHoldsAFile(folder.pair), qPrintable(pairAt(folder.pair)));
    QTemporaryDir copied;
    QVERIFY(copyFolder(folder.dir.path(), copied.path()));

    const QString whole
        = endsAt > FoeFilePair::Commit ? QStringLiteral("new|new") : QStringLiteral("old|old");
    for (const QString &path : {folder.dir.path(), copied.path()}) {
        FoeFilePair next(path);
        QStringList held;
        FoeFilePair::setStepHook([&next, &held](FoeFilePair::Step step) {
            if (step == FoeFilePair::UndoMove)
                held.append(pairAt(next));
            return true;
        });
        QCOMPARE(next.recover(),
                 endsAt > FoeFilePair::WriteJournal && endsAt <= FoeFilePair::Commit);
        FoeFilePair::setStepHook({});
        QVERIFY2(next.openFailureMessage().isEmpty(), qPrintable(next.openFailureMessage()));
        QVERIFY(next.mixedFiles().isEmpty());
        QCOMPARE(pairAt(next), whole);
        for (const QString &at : qAsConst(held))
            QVERIFY2(!at.contains(QLatin1String("<no file>")), qPrintable(at));
        // Nothing of the save is left beside the pair but the temporaries
        // of a save ended before its journal, which go once stale.
        QStringList left = entries(path);
        left.removeAll(QStringLiteral("foe_config.foe"));
        left.removeAll(QStringLiteral("foe_config.kzf"));
        for (const QString &name : qAsConst(left))
            QVERIFY2(endsAt <= FoeFilePair::WriteJournal
                         && (SaveFile::isOwnTemporary(next.bodyPath(), name)
                             || SaveFile::isOwnTemporary(next.configurationPath(), name)),
                     qPrintable(name));
    }
}

void FoeFilePairTest::namesHoldAFileThroughoutASave_data()
{
    QTest::addColumn<int>("failsAt");
    QTest::addColumn<bool>("refused");
    for (const bool refused : {false, true}) {
        const char *system = refused ? ", calls refused" : "";
        QTest::addRow("saved%s", system) << -1 << refused;
        for (int step = 0; step < FoeFilePair::StepCount; ++step)
            QTest::addRow("failed at %s%s", StepNames[step], system) << step << refused;
    }
}

// Seen before every step of a save over an old pair and every move of the
// undoing that follows a failure: both names hold a whole file, the old or
// the new one; after the save both hold the new pair, after the failure
// (before the commit) the old one.
void FoeFilePairTest::namesHoldAFileThroughoutASave()
{
    QFETCH(int, failsAt);
    QFETCH(bool, refused);
    if (refused)
        OwnFile::setRefusedCalls(EINVAL, EPERM);
    PairFolder folder(true);
    // "<step>: <pair>" before each step and undoing move.
    QStringList seen;
    QStringList steps;
    FoeFilePair::setStepHook([&](FoeFilePair::Step step) {
        const QString name
            = QString::fromLatin1(step == FoeFilePair::UndoMove ? "undo move" : StepNames[step]);
        if (step != FoeFilePair::UndoMove)
            steps.append(name);
        seen.append(name + QStringLiteral(": ") + pairAt(folder.pair));
        return step != failsAt;
    });
    const bool saved = folder.pair.save(NewBody, NewConfiguration);
    FoeFilePair::setStepHook({});
    QCOMPARE(saved, failsAt < 0 || failsAt == FoeFilePair::DropOldCopies);
    // The save went through every step up to the failure.
    QStringList expectedSteps;
    for (int step = 0; step < (failsAt < 0 ? int(FoeFilePair::StepCount) : failsAt + 1); ++step)
        expectedSteps.append(QString::fromLatin1(StepNames[step]));
    QCOMPARE(steps, expectedSteps);
    QVERIFY2(std::all_of(seen.cbegin(), seen.cend(),
                         [](const QString &at) { return !at.contains(QLatin1Char('<')); }),
             qPrintable(seen.join(QLatin1String("; "))));
    QCOMPARE(pairAt(folder.pair), saved ? QStringLiteral("new|new") : QStringLiteral("old|old"));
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
