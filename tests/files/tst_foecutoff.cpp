#include "foecutoffcase.h"
#include "foefilepair.h"
#include "testprogram.h"

#include <QTemporaryDir>
#include <QTest>

// The undoing of a cut-off FoE save in a folder where the user copied
// files since: what is theirs stays, what was set aside is never lost.
class FoeCutOffTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FoeFilePair::setStepHook({}); }

    void userFilesAfterCutOffSaveStay_data();
    void userFilesAfterCutOffSaveStay();
};

// A folder with or without a pair A, a save cut off at each step after
// its journal, and a pair B, or only one file of it, copied in since: the
// next open or save keeps every file of B byte for byte, puts each file of
// A back only where the save's own file or nothing stands, keeps the other
// files of A beside B's under free names, and tells exactly that.
void FoeCutOffTest::userFilesAfterCutOffSaveStay_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("withOldPair");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("nextIsSave");
    for (int step = FoeFilePair::SetOldBodyAside; step <= FoeFilePair::Commit; ++step)
        for (const bool withOldPair : {true, false})
            for (const char *copied : {"pair", "foe", "kzf"})
                for (const bool nextIsSave : {false, true})
                    QTest::addRow("%s, %s, %s copied in, then %s", StepNames[std::size_t(step)],
                                  withOldPair ? "old pair" : "no old pair", copied,
                                  nextIsSave ? "save" : "open")
                        << step << withOldPair << QString::fromLatin1(copied) << nextIsSave;
}

void FoeCutOffTest::userFilesAfterCutOffSaveStay()
{
    QFETCH(int, step);
    QFETCH(bool, withOldPair);
    QFETCH(QString, copied);
    QFETCH(bool, nextIsSave);
    QTemporaryDir dir;
    const FoeCutOffCase cut(dir.path(), FoeFilePair::Step(step), withOldPair, copied);
    QVERIFY(cut.setUp());

    FoeFilePair next(dir.path());
    undoCutOffSave(next, nextIsSave);
    if (QTest::currentTestFailed())
        return;
    for (std::size_t m = 0; m < cut.paths.size(); ++m)
        QCOMPARE(FileBytes::read(cut.paths[m]), cut.expected(m));
    for (const QString &copy : cut.copies())
        QCOMPARE(FileBytes::read(copy), FoeCutOffCase::OldBytes[copy.endsWith(".foe") ? 0 : 1]);
    QCOMPARE(next.keptFiles(), cut.kept());
    QCOMPARE(next.oldCopies(), cut.copies());
    QCOMPARE(next.presentFiles(), cut.present());
    QCOMPARE(next.changedFiles(), cut.changed());
    QCOMPARE(next.restoredMessage(), cut.message());
    QCOMPARE(entries(dir.path()), cut.entries(cut.present()));
}

ZW_TEST_GUILESS_MAIN(FoeCutOffTest)
#include "tst_foecutoff.moc"
