#include "childprocess.h"
#include "foecutoffcase.h"
#include "foefilepair.h"
#include "ownfile.h"
#include "testprogram.h"
#include "unprivileged.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <unistd.h>

namespace {

// The journal as an earlier version wrote it: which old files existed and
// the temporaries' names, nothing that proves a file.
bool makeJournalEarlier(const QString &folder)
{
    const QString journal = QDir(folder).filePath(QStringLiteral(".foe_config.zwpair"));
    QByteArray earlier;
    for (const QByteArray &line : FileBytes::read(journal).split('\n'))
        if (QRegularExpression(QStringLiteral("^(foe|kzf)(\\.new)?=")).match(line).hasMatch())
            earlier += line + '\n';
    return FileBytes::write(journal, earlier);
}

// Every file of the folder copied away and back: new inodes and times, as a
// card taken out and put back shows them under another device number.
bool attachAgain(const QString &folder)
{
    for (const QString &name : entries(folder)) {
        const QString path = QDir(folder).filePath(name);
        const QByteArray bytes = FileBytes::read(path);
        if (!QFile::remove(path) || !FileBytes::write(path, bytes))
            return false;
    }
    return true;
}

// Which pair a content is of: A (old), S (the cut-off save), B (the
// user's).
QChar origin(const QByteArray &bytes)
{
    for (std::size_t m = 0; m < 2; ++m) {
        if (bytes == FoeCutOffCase::OldBytes[m])
            return QLatin1Char('A');
        if (bytes == FoeCutOffCase::SaveBytes[m])
            return QLatin1Char('S');
        if (bytes == FoeCutOffCase::UserBytes[m])
            return QLatin1Char('B');
    }
    return QLatin1Char('?');
}

std::size_t memberOf(const QString &path)
{
    return path.endsWith(QLatin1String(".foe")) ? 0 : 1;
}

// The faults of a box against the folder: every sentence must hold.
QStringList untrueSentences(const QString &message, const QString &folder,
                            const std::array<QByteArray, 2> &before)
{
    QStringList faults;
    const auto holds = [](const QString &path, const QByteArray &bytes) {
        return FileBytes::read(path) == bytes;
    };
    const QStringList lines = message.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QRegularExpressionMatch match;
        const auto is = [&](const char *pattern) {
            match = QRegularExpression(QString::fromLatin1(pattern)).match(line);
            return match.hasMatch();
        };
        bool ok = true;
        if (is("^The last save of the FoE files in (.+) was cut off\\.$")) {
            ok = match.captured(1) == folder;
        } else if (is("^Both files were restored to what they were before that save\\.$")) {
            ok = holds(QDir(folder).filePath("foe_config.foe"), FoeCutOffCase::OldBytes[0])
                 && holds(QDir(folder).filePath("foe_config.kzf"), FoeCutOffCase::OldBytes[1]);
        } else if (is("^(.+) was restored to what it was before that save\\.$")) {
            ok = holds(match.captured(1), FoeCutOffCase::OldBytes[memberOf(match.captured(1))]);
        } else if (is("^The file that was (.+) before that save is now (.+)\\.$")) {
            ok = holds(match.captured(2), FoeCutOffCase::OldBytes[memberOf(match.captured(1))]);
        } else if (is("^(.+) had been written by that save and was removed\\.$")) {
            ok = !QFileInfo::exists(match.captured(1));
        } else if (is("^(.+) was not written by that save and was kept as it is\\.$")) {
            ok = holds(match.captured(1), FoeCutOffCase::UserBytes[memberOf(match.captured(1))]);
        } else if (is("^(.+) was kept as it is; which save wrote it cannot be told\\.$")) {
            ok = QFileInfo(match.captured(1)).isFile();
        } else if (is("^It had not changed the FoE files yet\\.$")) {
            ok = FileBytes::read(QDir(folder).filePath("foe_config.foe")) == before[0]
                 && FileBytes::read(QDir(folder).filePath("foe_config.kzf")) == before[1]
                 && !entries(folder).join(QLatin1Char('|')).contains(".zwprevious");
        } else {
            ok = false;
        }
        if (!ok)
            faults << line;
    }
    return faults;
}

} // namespace

// The undoing of a cut-off FoE save in a folder where the user copied
// files since: what is theirs stays, the old pair is never split or lost,
// and the box says only what is true.
class FoeCutOffTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        FoeFilePair::setStepHook({});
        OwnFile::setRefusedCalls(0, 0);
    }

    void userFilesAfterCutOffSaveStay_data();
    void userFilesAfterCutOffSaveStay();
};

// A folder with or without a pair A, a save cut off at each step after its
// journal, and nothing, a pair B or only one file of it copied in since;
// then the next open or save, with:
// - "current": the journal as this version writes it;
// - "earlier journal": one of an earlier version, which proves no file;
// - "attached again": every file copied away and back (new inode, time and
//   device number, as a card put back gets), the journal as written;
// - "undoing cut off": the first undoing ends after its first move, the
//   next finishes it;
// - "own previous": the user's own "foe_config-previous.foe" (no .kzf) is
//   there from the start;
// - "read-only": the folder is made read-only after the copy; the undoing
//   cannot write;
// - "calls refused": the file system refuses the no-replace rename and the
//   second link (as FAT through FUSE does); then a save and an open follow.
// The save writes new content into both files, or the old content again
// into the configuration ("kzf equal") or into both ("both equal").
void FoeCutOffTest::userFilesAfterCutOffSaveStay_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("withOldPair");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("nextIsSave");
    QTest::addColumn<QString>("equal");
    const auto add = [](int step, bool withOldPair, const char *copied, const char *variant,
                        bool nextIsSave, const char *equal = "") {
        const QByteArray equalName = *equal ? QByteArray(", ") + equal + " equal" : QByteArray();
        QTest::addRow("%s, %s, %s copied in, %s, then %s%s", StepNames[std::size_t(step)],
                      withOldPair ? "old pair" : "no old pair", copied, variant,
                      nextIsSave ? "save" : "open", equalName.constData())
            << step << withOldPair << QString::fromLatin1(copied) << QString::fromLatin1(variant)
            << nextIsSave << QString::fromLatin1(equal);
    };
    for (int step = FoeFilePair::SetOldBodyAside; step <= FoeFilePair::Commit; ++step)
        for (const char *equal : {"", "kzf", "both"})
            for (const bool withOldPair : {true, false}) {
                // Only a save over an old pair writes its content again.
                if (*equal && !withOldPair)
                    continue;
                for (const char *copied : {"nothing", "pair", "foe", "kzf"}) {
                    add(step, withOldPair, copied, "current", false, equal);
                    add(step, withOldPair, copied, "current", true, equal);
                    // An earlier version's journal proves no content.
                    if (!*equal)
                        add(step, withOldPair, copied, "earlier journal", false, equal);
                    add(step, withOldPair, copied, "attached again", false, equal);
                    add(step, withOldPair, copied, "calls refused", false, equal);
                    const FoeCutOffCase cut(QStringLiteral("/x"), FoeFilePair::Step(step),
                                            withOldPair, QString::fromLatin1(copied), 1,
                                            QString::fromLatin1(equal));
                    if (cut.changed())
                        add(step, withOldPair, copied, "undoing cut off", false, equal);
                }
            }
    for (const char *copied : {"foe", "kzf", "pair"})
        for (const int step :
             {FoeFilePair::SetOldConfigurationAside, FoeFilePair::PutBodyIn, FoeFilePair::Commit})
            for (const bool nextIsSave : {false, true})
                add(step, true, copied, "own previous", nextIsSave);
    for (const char *copied : {"nothing", "foe", "kzf"})
        for (const int step : {FoeFilePair::SetOldConfigurationAside,
                               FoeFilePair::PutConfigurationIn, FoeFilePair::Commit})
            for (const bool nextIsSave : {false, true})
                add(step, true, copied, "read-only", nextIsSave);
}

void FoeCutOffTest::userFilesAfterCutOffSaveStay()
{
    QFETCH(int, step);
    QFETCH(bool, withOldPair);
    QFETCH(QString, copied);
    QFETCH(QString, variant);
    QFETCH(bool, nextIsSave);
    QFETCH(QString, equal);
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString ownPrevious = QDir(folder).filePath(QStringLiteral("foe_config-previous.foe"));
    const QByteArray ownPreviousBytes("the user's own previous body");
    if (variant == QLatin1String("own previous"))
        QVERIFY(FileBytes::write(ownPrevious, ownPreviousBytes));
    const FoeCutOffCase cut(folder, FoeFilePair::Step(step), withOldPair, copied,
                            variant == QLatin1String("own previous") ? 2 : 1, equal);
    const bool refused = variant == QLatin1String("calls refused");
    if (refused)
        OwnFile::setRefusedCalls(EINVAL, EPERM);
    QVERIFY(cut.setUp());
    if (variant == QLatin1String("earlier journal"))
        QVERIFY(makeJournalEarlier(folder));
    if (variant == QLatin1String("attached again"))
        QVERIFY(attachAgain(folder));
    if (variant == QLatin1String("undoing cut off")) {
        // The first undoing ends before its second move (before its first
        // where it has one only): its plan is in the journal.
        int moves = 0;
        for (std::size_t m = 0; m < 2; ++m)
            moves += int(cut.putBack(m)) + int(cut.keptOld(m)) + int(cut.removed(m));
        const int endAt = qMin(moves, 2);
        constexpr int EndedInUndoing = 43;
        const int exitCode = runInChild([folder, endAt] {
            int made = 0;
            FoeFilePair::setStepHook([&made, endAt](FoeFilePair::Step now) {
                if (now == FoeFilePair::UndoMove && ++made == endAt)
                    ::_exit(EndedInUndoing);
                return true;
            });
            FoeFilePair(folder).recover();
            return QByteArray();
        });
        QCOMPARE(exitCode, EndedInUndoing);
    }
    // What the names hold before the undoing.
    std::array<QByteArray, 2> before;
    for (std::size_t m = 0; m < 2; ++m)
        before[m] = FileBytes::read(cut.paths[m]);
    const QStringList namesBefore = entries(folder);

    if (variant == QLatin1String("read-only")) {
        QVERIFY(giveToNobody(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser
                                                  | QFile::ExeUser));
        QByteArray told;
        const int exitCode = runInChild(
            [&] {
                if (!dropPrivileges())
                    return QByteArray("<still privileged>");
                FoeFilePair pair(folder);
                const bool done
                    = nextIsSave ? pair.save("newer body", "newer configuration") : pair.recover();
                if (done)
                    return QByteArray("<done>");
                return (pair.mixedFiles().join(QLatin1Char('|')) + QLatin1Char('\n')
                        + pair.restoredMessage())
                    .toUtf8();
            },
            &told);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(exitCode, 0);
        // Nothing changed; the box tells of the cut-off save and where
        // each old file is (its hidden name); the open refuses a pair that
        // the journal proves mixed.
        QCOMPARE(entries(folder), namesBefore);
        for (std::size_t m = 0; m < 2; ++m)
            QCOMPARE(FileBytes::read(cut.paths[m]), before[m]);
        QString message = QString::fromUtf8(told);
        const QString mixed = message.section(QLatin1Char('\n'), 0, 0);
        message = message.section(QLatin1Char('\n'), 1);
        const bool knownMixed = before[0] != "<missing>" && before[1] != "<missing>"
                                && origin(before[0]) != origin(before[1]);
        QCOMPARE(mixed, knownMixed ? cut.paths[0] + QLatin1Char('|') + cut.paths[1] : QString());
        QVERIFY2(
            message.startsWith(
                QStringLiteral("The last save of the FoE files in %1 was cut off.").arg(folder)),
            qPrintable(message));
        for (std::size_t m = 0; m < 2; ++m)
            if (cut.setAside(m))
                QVERIFY2(message.contains(
                             QStringLiteral("The file that was %1 before that save is now %2.")
                                 .arg(cut.paths[m],
                                      QDir(folder).filePath(QLatin1Char('.')
                                                            + QFileInfo(cut.paths[m]).fileName()
                                                            + QStringLiteral(".zwprevious")))),
                         qPrintable(message));
        QVERIFY2(untrueSentences(message, folder, before).isEmpty(),
                 qPrintable(untrueSentences(message, folder, before).join(" | ")));
        return;
    }

    FoeFilePair next(folder);
    undoCutOffSave(next, nextIsSave);
    if (QTest::currentTestFailed())
        return;
    // No file of the user's changed.
    for (std::size_t m = 0; m < 2; ++m)
        if (cut.isCopied(m))
            QCOMPARE(FileBytes::read(cut.paths[m]), FoeCutOffCase::UserBytes[m]);
    if (variant == QLatin1String("own previous"))
        QCOMPARE(FileBytes::read(ownPrevious), ownPreviousBytes);
    // Every sentence is true of the folder.
    const QStringList untrue = untrueSentences(next.restoredMessage(), folder, before);
    QVERIFY2(untrue.isEmpty(), qPrintable(untrue.join(QStringLiteral(" | "))));
    QVERIFY(next.mixedFiles().isEmpty());

    if (variant == QLatin1String("earlier journal")) {
        // Nothing at the names removed or replaced; the old pair back only
        // where both names were free, else under one free number.
        const bool bothFree = before[0] == "<missing>" && before[1] == "<missing>";
        for (std::size_t m = 0; m < 2; ++m) {
            const QString copy = QDir(folder).filePath(QStringLiteral("foe_config-previous.")
                                                       + FoeCutOffCase::Extensions[m]);
            if (bothFree) {
                QCOMPARE(FileBytes::read(cut.paths[m]),
                         withOldPair ? FoeCutOffCase::OldBytes[m] : QByteArray("<missing>"));
            } else {
                QCOMPARE(FileBytes::read(cut.paths[m]), before[m]);
                QCOMPARE(FileBytes::read(copy),
                         cut.setAside(m) ? FoeCutOffCase::OldBytes[m] : QByteArray("<missing>"));
            }
        }
        QVERIFY(!next.restoredMessage().contains(QStringLiteral("not written by that save")));
        QVERIFY(!next.restoredMessage().contains(QStringLiteral("had been written by that save")));
        return;
    }
    // Never one file of one save and one of another at the names.
    const QByteArray body = FileBytes::read(cut.paths[0]);
    const QByteArray configuration = FileBytes::read(cut.paths[1]);
    if (body != "<missing>" && configuration != "<missing>")
        QCOMPARE(origin(body), origin(configuration));
    for (std::size_t m = 0; m < cut.paths.size(); ++m)
        QCOMPARE(FileBytes::read(cut.paths[m]), cut.expected(m));
    for (const QString &copy : cut.copies())
        QCOMPARE(FileBytes::read(copy), FoeCutOffCase::OldBytes[memberOf(copy)]);
    QCOMPARE(next.keptFiles(), cut.kept());
    QCOMPARE(next.oldCopies(), cut.copies());
    QCOMPARE(next.presentFiles(), cut.present());
    QCOMPARE(next.changedFiles(), cut.changed());
    QCOMPARE(next.restoredMessage(), cut.message());
    QStringList expectedEntries = cut.entries(cut.present());
    if (variant == QLatin1String("own previous"))
        expectedEntries = (expectedEntries << QStringLiteral("foe_config-previous.foe"));
    expectedEntries.sort();
    QCOMPARE(entries(folder), expectedEntries);

    if (refused) {
        // The folder can be saved to and opened again.
        FoeFilePair::setStepHook({});
        FoeFilePair again(folder);
        QVERIFY2(again.save("newer body", "newer configuration"),
                 qPrintable(again.failureMessage()));
        QVERIFY(!again.restored());
        QCOMPARE(FileBytes::read(cut.paths[0]), QByteArray("newer body"));
        QCOMPARE(FileBytes::read(cut.paths[1]), QByteArray("newer configuration"));
        FoeFilePair open(folder);
        QVERIFY(!open.recover());
        QVERIFY2(open.openFailureMessage().isEmpty(), qPrintable(open.openFailureMessage()));
        QVERIFY(open.mixedFiles().isEmpty());
        QStringList saved = expectedEntries + QStringList{"foe_config.foe", "foe_config.kzf"};
        saved.removeDuplicates();
        saved.sort();
        QCOMPARE(entries(folder), saved);
    }
}

ZW_TEST_GUILESS_MAIN(FoeCutOffTest)
#include "tst_foecutoff.moc"
