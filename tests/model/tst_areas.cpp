/*
 * Tests how an area holds its regions, writes itself as text and reads that text back, keeps an
 * undo history and is drawn as a pixmap or a preview image. A test typically builds an area,
 * changes it through setters, setContent() or copy(), and then compares its text, the kinds and
 * ids of its regions in sequence order, its undo states or the signals it sent. Functions ending
 * in _data fill a table, and Qt Test runs the test of the same name once for each row.
 */
#include "areaobject.h"
#include "areapreview.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetyareaparams.h"
#include "support_regiongrids.h"
#include "support_signalrecorder.h"
#include "testprogram.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The text of an area with number 1 and no regions: key=value items, each closed by a bar, on one
// line. It is compared character by character, so the order of the items and the closing newline
// count.
const QString NewAreaHeader = QStringLiteral(
    "Area=1|Type=2|Enabled=0|Comment=|ScanSkipCount=0|Muting=0|TotalSteps=1440|"
    "StepsCount=1081|StepsFactor=1|MinRange=0|MaxRange=0|ProtectionCount=0|WarningCount=0|\n");

// Ends the items with a newline, which gives a header line with no region lines after it.
QString header(const QString &items)
{
    return items + QStringLiteral("\n");
}

// The kinds of an area's regions in sequence order.
QVector<int> kindsOf(const AreaObject &area)
{
    QVector<int> kinds;
    for (const auto &region : area)
        kinds.append(region->zoneType());
    return kinds;
}

// Ids count from 0 within each kind, so two protection regions, their two muting regions and a
// warning region give 0, 1, 0, 1, 0.
QVector<int> idsOf(const AreaObject &area)
{
    QVector<int> ids;
    for (const auto &region : area)
        ids.append(region->id());
    return ids;
}

// The position runs through the regions of all kinds, unlike an id, which counts within one kind.
// The cast gives null for an entry that is not a RegionObject, so callers have to name a position
// that holds one.
RegionObject *regionAtPosition(const AreaObject &area, int position)
{
    return qobject_cast<RegionObject *>(area.regionAt(position));
}

} // namespace

// Each test builds its own areas; the factory is the one member they share.
class TestAreas : public QObject
{
    Q_OBJECT

private:
    // Areas get the address of this factory, so it has to outlive them. It does as a member, since
    // the areas are local to the tests.
    RegionFactory m_factory;

    // An ordinary area with number id and count protection regions.
    std::unique_ptr<AreaObject> makeArea(int id, int protection = 0, int warning = 0)
    {
        // Building through the setters can itself leave undo states, so a test that counts them
        // takes a copy of the history first or calls resetHistory().
        auto area = std::make_unique<AreaObject>(nullptr, &m_factory);
        area->setId(id);
        area->setProtectionCount(protection);
        area->setWarningCount(warning);
        return area;
    }

private slots:
    // A count set in one call is one change: one notice, one undo step (or,
    // when muting regions come or go, a history that starts anew there).
    void regionCountIsOneChange_data()
    {
        // The count named from is set up before the test starts watching; the step to the count
        // named to is the change that is judged.
        QTest::addColumn<bool>("muting");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const int warning = RegionType::WarningRegion;
        const int protection = RegionType::ProtectionRegion;
        QTest::newRow("warning regions added") << false << warning << 0 << 44;
        QTest::newRow("warning regions up to the limit") << false << warning << 3 << 176;
        QTest::newRow("warning regions removed") << false << warning << 44 << 0;
        QTest::newRow("protection regions added") << false << protection << 1 << 11;
        QTest::newRow("protection regions removed") << false << protection << 11 << 2;
        QTest::newRow("protection regions with muting added") << true << protection << 1 << 11;
        // Going from 11 to 2 with muting on also takes nine muting regions away, and together that
        // still has to be one change.
        QTest::newRow("protection regions with muting removed") << true << protection << 11 << 2;
        // Muting is on, but the number of protection regions stays the same, so the history goes
        // on as it does without muting.
        QTest::newRow("warning regions beside muting") << true << warning << 0 << 11;
    }

    void regionCountIsOneChange()
    {
        QFETCH(bool, muting);
        QFETCH(int, kind);
        QFETCH(int, from);
        QFETCH(int, to);
        const auto type = RegionType::RegionTypeEnum(kind);
        // The area starts with one protection region, so with muting on there is a muting region
        // to count in the warning row as well.
        const auto area = makeArea(1, 1);
        area->setMutingEnabled(muting);
        area->setRegionsCount(type, from);
        // Taken after the starting count is set, so that undo can be checked against the state
        // right before the change.
        const QString before = area->content();
        const QStringList history = area->undoStates();
        QSignalSpy changed(area.get(), &AreaObject::areaChanged);

        // The call returns the resulting count. Adding 44 warning regions must give one
        // areaChanged, not 44.
        QCOMPARE(area->setRegionsCount(type, to), to);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(area->regionCount(type), to);
        // The counts kept while adding are the counts of the regions.
        QCOMPARE(area->protectionCount(), area->regionCount(RegionType::ProtectionRegion));
        QCOMPARE(area->warningCount(), area->regionCount(RegionType::WarningRegion));
        QCOMPARE(area->mutingCount(), area->regionCount(RegionType::MutingRegion));
        // Muting regions come or go here only when the protection count changes while muting is
        // on. The history then holds nothing but the new text, so undo is tried in the other rows
        // only.
        const bool followersChange = muting && kind == RegionType::ProtectionRegion;
        QCOMPARE(area->regionCount(RegionType::MutingRegion),
                 muting ? area->regionCount(RegionType::ProtectionRegion) : 0);
        if (followersChange) {
            QCOMPARE(area->undoStates(), QStringList{area->content()});
        } else {
            // Exactly one state is added, so a single undo has to bring back the earlier text.
            QCOMPARE(area->undoStates(), history + QStringList{area->content()});
            area->undo();
            QCOMPARE(area->content(), before);
        }
    }

    // Switching muting on for 11 protection regions creates 11 muting regions, each with the
    // protection region of the same id as its master. Both directions leave the current text as
    // the sole entry in the history.
    void mutingTurnedOnIsOneChange()
    {
        const auto area = makeArea(1, 11, 2);
        QSignalSpy changed(area.get(), &AreaObject::areaChanged);
        area->setMutingEnabled(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(area->regionCount(RegionType::MutingRegion), 11);
        for (int id = 0; id < 11; ++id)
            QCOMPARE(area->regionObject(RegionType::MutingRegion, id)->masterRegion(),
                     area->region(RegionType::ProtectionRegion, id));
        QCOMPARE(area->undoStates(), QStringList{area->content()});

        area->setMutingEnabled(false);
        // The spy is not cleared in between, so 2 means one notice for each direction.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(area->regionCount(RegionType::MutingRegion), 0);
        QCOMPARE(area->undoStates(), QStringList{area->content()});
    }

    void newAreaWritesTheHeaderAndReadsItBack()
    {
        AreaObject written(nullptr, &m_factory);
        written.setId(1);
        QCOMPARE(written.content(), NewAreaHeader);

        // The area starts with another number, two regions and a comment, so the checks show that
        // reading replaced or cleared them. The number stays 7, because the Area item is not taken
        // over from the text.
        const auto read = makeArea(7, 1, 1);
        read->setComment(QStringLiteral("old"));
        read->setContent(NewAreaHeader);
        QCOMPARE(read->id(), 7);
        QCOMPARE(read->areaType(), AreaObject::OrdinaryAreaType);
        QCOMPARE(read->isEnabled(), false);
        QCOMPARE(read->comment(), QString());
        QCOMPARE(read->regionCount(RegionType::ProtectionRegion), 0);
        QCOMPARE(read->regionCount(RegionType::WarningRegion), 0);
        // Apart from the number, the text comes back unchanged, which also covers items that are
        // not checked one by one, such as TotalSteps.
        QCOMPARE(read->content(), QString(NewAreaHeader).replace("Area=1", "Area=7"));
    }

    // qt_metacast() finds a base class by its name given as a string, and for the region sequence
    // it has to return the address of that base within the object.
    void metaObjectCastAnswersForTheRegionSequence()
    {
        AreaObject area(nullptr, &m_factory);
        // The implicit conversion adjusts the pointer to the base. Both sides are then compared as
        // plain addresses, so returning the address of the area itself would fail where the two
        // differ.
        AreaObject::RegionList *regions = &area;
        QCOMPARE(area.qt_metacast("QVector<QSharedPointer<AbstractRegionObject>>"),
                 static_cast<void *>(regions));
        QVERIFY(area.qt_metacast("UndoRedoSupport"));
        QVERIFY(area.qt_metacast("BatchUpdateSupport"));
    }

    // The column what picks the reader used in the test, and expected is the value it must give
    // after the items are read. Before that, the area has number 3, one protection region and the
    // comment "keep".
    void headerItemsAreReadAsIntegers_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QVariant>("expected");

        // 2.5 is not an integer, so the value as a whole becomes 0; it is not cut to 2.
        QTest::newRow("fractional range reads 0") << "MaxRange=2.5|"
                                                  << "maxRange" << QVariant(0.0);
        QTest::newRow("whole range") << "MaxRange=2500|"
                                     << "maxRange" << QVariant(2500.0);
        QTest::newRow("area number is never read") << "Area=9|"
                                                   << "id" << QVariant(3);
        QTest::newRow("comment without value clears") << "Comment=|"
                                                      << "comment" << QVariant(QString());
        QTest::newRow("comment") << "Comment=Dock2|"
                                 << "comment" << QVariant("Dock2");
        QTest::newRow("comment after second equals is dropped") << "Comment=a=b|"
                                                                << "comment" << QVariant("a");
        QTest::newRow("enabled 2 is off") << "Enabled=2|"
                                          << "enabled" << QVariant(false);
        QTest::newRow("enabled 1") << "Enabled=1|"
                                   << "enabled" << QVariant(true);
        // The comment still being "keep" shows that the unknown item changed nothing.
        QTest::newRow("unknown key ignored") << "Colour=red|"
                                             << "comment" << QVariant("keep");
        QTest::newRow("non-numeric value reads 0") << "ScanSkipCount=x|"
                                                   << "skip" << QVariant(0);
        QTest::newRow("scan skip") << "ScanSkipCount=3|"
                                   << "skip" << QVariant(3);
        QTest::newRow("steps factor") << "StepsFactor=2|"
                                      << "factor" << QVariant(2);
        // A refused factor leaves the 1 of a new area in place, whereas a scan skip count that is
        // not a number becomes 0.
        QTest::newRow("steps factor 0 is ignored") << "StepsFactor=0|"
                                                   << "factor" << QVariant(1);
        QTest::newRow("huge steps factor is ignored") << "StepsFactor=100000|"
                                                      << "factor" << QVariant(1);
        QTest::newRow("total steps") << "TotalSteps=720|"
                                     << "total" << QVariant(720.0);
        // Refused totals, whether 0 or far too large, leave the 1440 of a new area.
        QTest::newRow("total steps 0 is ignored") << "TotalSteps=0|"
                                                  << "total" << QVariant(1440.0);
        QTest::newRow("huge total steps are ignored") << "TotalSteps=2000000000|"
                                                      << "total" << QVariant(1440.0);
        // The area had one protection region, so the negative count has to remove it.
        QTest::newRow("negative count gives none") << "ProtectionCount=-4|"
                                                   << "protection" << QVariant(0);
        // A count that is too large is cut to MaxRegionsPerKind and not ignored, unlike the
        // oversized factor and total above.
        QTest::newRow("count is capped") << "WarningCount=100000|"
                                         << "warning" << QVariant(AreaObject::MaxRegionsPerKind);
        QTest::newRow("reference type") << "Type=1|"
                                        << "type" << QVariant(1);
    }

    void headerItemsAreReadAsIntegers()
    {
        QFETCH(QString, items);
        QFETCH(QString, what);
        QFETCH(QVariant, expected);

        const auto area = makeArea(3, 1);
        area->setComment(QStringLiteral("keep"));
        area->setContent(header(items));

        // The readers hold the area by reference and are called after setContent(), so they give
        // the values as they stand after reading.
        const QHash<QString, std::function<QVariant()>> readers{
            {"maxRange",
             [&] {
                 return QVariant(area->maxRange());
             }},
            {"id",
             [&] {
                 return QVariant(area->id());
             }},
            {"comment",
             [&] {
                 return QVariant(area->comment());
             }},
            {"enabled",
             [&] {
                 return QVariant(area->isEnabled());
             }},
            {"skip",
             [&] {
                 return QVariant(area->scanSkipCount());
             }},
            {"factor",
             [&] {
                 return QVariant(area->stepsFactor());
             }},
            {"total",
             [&] {
                 return QVariant(area->totalSteps());
             }},
            {"protection",
             [&] {
                 return QVariant(area->regionCount(RegionType::ProtectionRegion));
             }},
            {"warning",
             [&] {
                 return QVariant(area->regionCount(RegionType::WarningRegion));
             }},
            {"type",
             [&] {
                 return QVariant(int(area->areaType()));
             }},
        };
        // A name without a reader would yield an empty std::function, and calling that throws
        // std::bad_function_call. A new row with a new name therefore needs an entry in the table
        // above.
        QCOMPARE(readers.value(what)(), expected);
    }

    // 2.5 fits into six digits and is written as it stands; 1000000 would need seven and so is
    // written as 1e+06.
    void writerUsesSixSignificantDigits()
    {
        const auto area = makeArea(2);
        area->setMaxRange(2.5);
        area->setTotalSteps(1000000);
        QVERIFY(area->content().contains("MaxRange=2.5|"));
        QVERIFY(area->content().contains("TotalSteps=1e+06|"));
    }

    void mutingRegionsFollowTheirProtectionRegions()
    {
        const auto area = makeArea(1, 1);
        area->setContent(header("Muting=1|ProtectionCount=2|WarningCount=1|"));

        // The kinds stand in blocks, protection (3), then muting (19), then warning (4), and the
        // ids start again at 0 in each block.
        QCOMPARE(kindsOf(*area), (QVector<int>{3, 3, 19, 19, 4}));
        QCOMPARE(idsOf(*area), (QVector<int>{0, 1, 0, 1, 0}));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(area->regionObject(RegionType::MutingRegion, i)->masterRegion(),
                     area->region(RegionType::ProtectionRegion, i));
        }
        // Two protection regions take positions 0 and 1, so the muting block starts at 2 and the
        // warning block at 4.
        QCOMPARE(area->firstIndexOfType(RegionType::MutingRegion), 2);
        QCOMPARE(area->firstIndexOfType(RegionType::WarningRegion), 4);
        // Row 2 leads to position 4, the third entry when the muting regions are left out.
        QCOMPARE(area->rowToRegionIndex(2), 4);
    }

    void textCarriesItsOwnStructure()
    {
        const auto source = makeArea(4, 2, 1);
        source->setMutingEnabled(true);
        // Positions 0 and 1 are protection regions and 2 and 3 their muting regions, so position 4
        // below is the warning region.
        regionAtPosition(*source, 0)->setPoints(uniformGrid(1500));
        regionAtPosition(*source, 4)->setPoints(uniformGrid(2500));

        // The target has one region and muting off, so the text has to give it the other four.
        // Both areas have number 4, because the number is not read and the texts would differ in
        // it.
        const auto target = makeArea(4, 1);
        target->setContent(source->content());
        QCOMPARE(kindsOf(*target), kindsOf(*source));
        QCOMPARE(target->content(), source->content());
    }

    void fewerLinesLeaveLaterRegionsAlone()
    {
        const auto area = makeArea(1, 2);
        regionAtPosition(*area, 0)->setPoints(uniformGrid(1000));
        regionAtPosition(*area, 1)->setPoints(uniformGrid(2000));
        const QString second = regionAtPosition(*area, 1)->content();

        const auto other = makeArea(1, 2);
        regionAtPosition(*other, 0)->setPoints(uniformGrid(3000));
        const QString otherText = other->content();
        const QString headerLine = otherText.section('\n', 0, 0);
        const QString firstLine = otherText.section('\n', 1, 1);

        // The header still asks for two protection regions, but only the first has a line. It
        // takes the new distance of 3000, while the second keeps its text from before.
        area->setContent(headerLine + "\n" + firstLine);
        QCOMPARE(regionAtPosition(*area, 0)->maxDistance(), 3000);
        QCOMPARE(regionAtPosition(*area, 1)->content(), second);

        // Empty lines are skipped: the line moves up one region.
        area->setContent(headerLine + "\n\n\n" + firstLine);
        QCOMPARE(regionAtPosition(*area, 0)->maxDistance(), 3000);
    }

    void mutingOffRemovesHighestIdFirstAndOnRecreates()
    {
        const auto area = makeArea(1, 3);
        area->setMutingEnabled(true);
        QCOMPARE(area->regionCount(RegionType::MutingRegion), 3);

        QStringList destroyed;
        for (int id = 0; id < 3; ++id) {
            // The id is captured by value, because the loop variable is gone by the time the
            // regions are destroyed.
            connect(area->regionObject(RegionType::MutingRegion, id), &QObject::destroyed, this,
                    [&destroyed, id] { destroyed << QString::number(id); });
        }
        area->setMutingEnabled(false);
        // The list is complete as soon as the call returns, so nothing may keep a muting region
        // alive or put off its deletion. The order 2, 1, 0 means that removal runs from the end.
        QCOMPARE(destroyed, (QStringList{"2", "1", "0"}));
        QCOMPARE(kindsOf(*area), (QVector<int>{3, 3, 3}));

        // Gives the history a second state, so that the check after muting is turned on again can
        // tell that the history started anew.
        area->setComment("x");
        QVERIFY(area->undoStates().size() > 1);
        area->setMutingEnabled(true);
        QCOMPARE(kindsOf(*area), (QVector<int>{3, 3, 3, 19, 19, 19}));
        QCOMPARE(area->undoStates(), QStringList{area->content()});
    }

    void undoAndRedoRestoreAreaTexts()
    {
        const auto area = makeArea(1, 1);
        // Drops the steps left from building the area. Otherwise two undos would reach the start
        // text with older states still before it.
        area->resetHistory();
        const QString start = area->content();
        area->setComment("A");
        const QString withA = area->content();
        area->setWarningCount(1);
        const QString withWarning = area->content();

        area->undo();
        QCOMPARE(area->content(), withA);
        area->undo();
        QCOMPARE(area->content(), start);
        QVERIFY(!area->hasPreviousItem());
        // Two redos go through the comment to the warning region. The region itself has to exist
        // again, which is why it is counted as well as compared in the text.
        area->redo();
        area->redo();
        QCOMPARE(area->content(), withWarning);
        QCOMPARE(area->regionCount(RegionType::WarningRegion), 1);
    }

    void laserOffAreaRefusesUndo()
    {
        const auto area = makeArea(6, 1);
        area->setComment("A");
        area->setComment("B");
        // An area whose id equals this number is the one with the laser off. The two comments were
        // set before, yet no previous item is reported and undo() leaves "B" in place.
        area->setNoLaserAreaNumber(6);
        QVERIFY(area->isNoLaserArea());
        QVERIFY(!area->hasPreviousItem());
        area->undo();
        QCOMPARE(area->comment(), QString("B"));
    }

    void batchEmitsOneAreaChangedAndLosesInnerSignals()
    {
        const auto area = makeArea(2);
        QSignalSpy changed(area.get(), &AreaObject::areaChanged);
        QSignalSpy enabled(area.get(), &AreaObject::enabledChanged);
        area->setContent(header("Enabled=1|Comment=x|ScanSkipCount=2|MaxRange=100|"));
        // Four items change and areaChanged still comes once. enabledChanged is lost although
        // Enabled goes from 0 to 1, so listeners have to rely on areaChanged after a text is read.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(enabled.count(), 0);
        QVERIFY(!area->signalsBlocked());

        area->beginUpdate();
        // Signals are unblocked by hand in the middle of the batch, and ending the batch must not
        // leave them blocked.
        area->blockSignals(false);
        area->endUpdate();
        QVERIFY(!area->signalsBlocked());
    }

    void dragKeepsTheUndoHistory()
    {
        const auto area = makeArea(1, 1);
        area->resetHistory();
        // Acts as a drag in progress: while it is set, new points add no undo state, so the
        // history stays at one entry.
        area->regionAt(0)->setContinuousOperation(true);
        regionAtPosition(*area, 0)->setPoints(uniformGrid(1200));
        QCOMPARE(area->undoStates().size(), 1);
        area->regionAt(0)->setContinuousOperation(false);
        // Called once the drag is over, this records the result as one step, and the history grows
        // from 1 to 2.
        area->paramsChanged();
        QCOMPARE(area->undoStates().size(), 2);
    }

    void removingProtectionRegionRenumbersTheRest()
    {
        const auto area = makeArea(1, 2);
        area->setMutingEnabled(true);
        // Kept so that the checks can tell by address that the area still holds the same two
        // objects and did not make new ones.
        const auto second = area->region(RegionType::ProtectionRegion, 1);
        const auto secondMuting = area->region(RegionType::MutingRegion, 1);

        // The muting region of protection region 0 goes with it. Of the sequence 3, 3, 19, 19 the
        // pair with id 1 is left, and both move down to id 0 with their link intact.
        area->removeRegion(RegionType::ProtectionRegion, 0);

        QCOMPARE(kindsOf(*area), (QVector<int>{3, 19}));
        QCOMPARE(area->regionAt(0), second.data());
        QCOMPARE(second->id(), 0);
        // Labels count from 1 and ids from 0, so id 0 reads "Protection 1".
        QCOMPARE(qobject_cast<RegionObject *>(second.data())->label(), QString("Protection 1"));
        QCOMPARE(area->regionAt(1), secondMuting.data());
        QCOMPARE(secondMuting->id(), 0);
        QCOMPARE(qobject_cast<RegionObject *>(secondMuting.data())->masterRegion(), second);
        QCOMPARE(area->protectionCount(), 1);
        QCOMPARE(area->mutingCount(), 1);
    }

    void removingWarningRegionRenumbersTheRest()
    {
        const auto area = makeArea(1, 1, 2);
        // The second warning region moves up to position 1, right after the protection region, and
        // its id and label follow.
        area->removeRegion(RegionType::WarningRegion, 0);
        QCOMPARE(kindsOf(*area), (QVector<int>{3, 4}));
        QCOMPARE(idsOf(*area), (QVector<int>{0, 0}));
        QCOMPARE(regionAtPosition(*area, 1)->label(), QString("Warning 1"));
    }

    void addingProtectionReusesTheDisabledRegionInTheArea()
    {
        const auto area = makeArea(1, 2);
        area->setMutingEnabled(true);
        // Leave a disabled protection region where the next one goes.
        area->removeRegion(RegionType::MutingRegion, 1);
        const auto disabled = area->region(RegionType::ProtectionRegion, 1);
        qobject_cast<RegionObject *>(disabled.data())->setEnabled(false);
        // The flag was changed on the region itself, so the area has to count again. A disabled
        // region does not count, which turns 2 into 1.
        area->updateRegionCount(RegionType::ProtectionRegion);
        QCOMPARE(area->regionCount(RegionType::ProtectionRegion), 1);

        const auto added = area->addRegion(RegionType::ProtectionRegion);

        // The disabled region itself comes back, enabled, and it has a muting region again in
        // place of the one removed above.
        QCOMPARE(added, disabled);
        QVERIFY(added->isEnabled());
        QCOMPARE(kindsOf(*area), (QVector<int>{3, 3, 19, 19}));
        QCOMPARE(area->regionObject(RegionType::MutingRegion, 1)->masterRegion(), added);
    }

    void mutingRegionNeedsAMaster()
    {
        const auto area = makeArea(1, 1);
        area->setMutingEnabled(true);
        const int before = area->size();
        // A null master is refused without adding anything, so the size of the sequence stays the
        // same.
        area->addMutingRegion(QSharedPointer<AbstractRegionObject>());
        QCOMPARE(area->size(), before);
    }

    void clearLeavesOneProtectionRegion()
    {
        const auto area = makeArea(2, 3, 2);
        area->setComment("x");
        area->setScanSkipCount(2);
        area->clear();
        QCOMPARE(kindsOf(*area), (QVector<int>{3}));
        QCOMPARE(area->comment(), QString());
        QCOMPARE(area->scanSkipCount(), 0);

        // An area set up through setRegionCount() ends with one region of kind 2 instead of a
        // protection region.
        AreaObject reference(nullptr, &m_factory);
        reference.setRegionCount(1);
        reference.setWarningCount(1);
        reference.clear();
        QCOMPARE(kindsOf(reference), (QVector<int>{2}));
    }

    void referenceAreaEnablesOnlyReferenceRegions()
    {
        AreaObject area(nullptr, &m_factory);
        area.setRegionCount(1);
        area.setWarningCount(1);
        area.setAreaType(AreaObject::ReferenceAreaType);
        QCOMPARE(area.regionCount(RegionType::ReferenceRegion), 1);
        QCOMPARE(area.regionCount(RegionType::WarningRegion), 0);
        // With -1 the regions of both kinds are counted. The warning region is thus still in the
        // sequence although its own count is 0, and the header text gives that 0 as well.
        QCOMPARE(area.regionCount(-1), 2);
        QVERIFY(area.content().contains("WarningCount=0|"));
    }

    void regionParametersAreChosenByTheConditionScript_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("scanSkip");
        QTest::addColumn<QString>("parameter");

        // The script gets the area's scan skip count as its first argument. Its result picks an
        // entry of params in the model below: 0 leads to OnDelay and 1 to OffDelay.
        const QString bySkip = "function(skip, extra) { return skip > 0 ? 1 : 0; }";
        QTest::newRow("skip 0") << bySkip << 0 << "OnDelay";
        QTest::newRow("skip 2") << bySkip << 2 << "OffDelay";
        // The strict comparison holds only if the second argument arrives as the number 0;
        // undefined would select OnDelay.
        QTest::newRow("extra argument is 0")
            << "function(skip, extra) { return extra === 0 ? 1 : 0; }" << 0 << "OffDelay";
        // This text does not parse as a script, so 0 is used whatever the scan skip count is.
        QTest::newRow("failing script selects 0") << "function( {" << 3 << "OnDelay";
    }

    void regionParametersAreChosenByTheConditionScript()
    {
        QFETCH(QString, condition);
        QFETCH(int, scanSkip);
        QFETCH(QString, parameter);

        const QJsonObject model = QJsonDocument::fromJson(R"({
            "params": [
                {"id": 0, "model": [{"name": "OnDelay", "default_value": 0}]},
                {"id": 1, "model": [{"name": "OffDelay", "default_value": 0}]}
            ]})")
                                      .object();
        // The condition goes into a copy, so model itself stays without one for the check further
        // down.
        QJsonObject withCondition = model;
        withCondition.insert("condition", condition);

        const auto area = makeArea(1, 1);
        area->setScanSkipCount(scanSkip);
        const QJsonArray selected = area->selectRegionParams(withCondition);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).toObject().value("name").toString(), parameter);

        // Without a condition the selection is empty; it does not fall back to entry 0.
        QVERIFY(area->selectRegionParams(model).isEmpty());

        // Setting the model on the area makes the same selection and hands the result to its
        // region.
        area->setRegionParametersModel(withCondition);
        QCOMPARE(area->regionAt(0)->parametersModel(), selected);
    }

    void copyTakesRegionsAndHistory()
    {
        const auto source = makeArea(3, 2, 1);
        source->setLabel("Three");
        source->setComment("c3");
        regionAtPosition(*source, 1)->setPoints(uniformGrid(1700));
        const auto target = makeArea(5, 1);
        // Unlike reading a text, copying takes over the number too, so 5 becomes 3, and the label,
        // which the header does not contain, comes along.
        target->copy(source.get());
        QCOMPARE(target->id(), 3);
        QCOMPARE(target->label(), QString("Three"));
        QCOMPARE(target->size(), source->size());
        QCOMPARE(regionAtPosition(*target, 1)->maxDistance(), 1700);
        // Kinds, numbers and the area's own parameters follow: equal texts.
        QCOMPARE(kindsOf(*target), (QVector<int>{3, 3, 4}));
        QCOMPARE(target->content(), source->content());
        // Only the front of the target's history is compared, so further states after the copied
        // ones are allowed.
        QCOMPARE(target->undoStates().mid(0, source->undoStates().size()), source->undoStates());
    }

    // Linked muting regions take their protection region's shape; a copy
    // links them before it copies the points, so they keep the other's.
    void copyKeepsTheMutingRegionsPoints_data()
    {
        QTest::addColumn<int>("targetProtection");
        QTest::newRow("target without regions") << 0;
        QTest::newRow("target with fewer regions") << 1;
        QTest::newRow("target with as many regions") << 2;
    }

    void copyKeepsTheMutingRegionsPoints()
    {
        QFETCH(int, targetProtection);
        const auto source = makeArea(4, 2, 1);
        source->setMutingEnabled(true);
        const int muting = RegionType::MutingRegion;
        QCOMPARE(kindsOf(*source), (QVector<int>{3, 3, muting, muting, 4}));
        // The muting regions at positions 2 and 3 get 900 and 1000, while their protection regions
        // have 1500 and 1800. A shape taken over from the protection region would therefore show
        // in the distances.
        const QVector<int> distances{1500, 1800, 900, 1000, 2500};
        for (int position = 0; position < distances.size(); ++position)
            regionAtPosition(*source, position)->setPoints(uniformGrid(distances.at(position)));

        const auto target = makeArea(4, targetProtection);
        // With muting on, protection regions that the target already has come with linked muting
        // regions, so the copy meets existing links as well as new ones.
        target->setMutingEnabled(true);
        target->copy(source.get());
        QCOMPARE(kindsOf(*target), kindsOf(*source));
        for (int position = 0; position < distances.size(); ++position)
            QCOMPARE(regionAtPosition(*target, position)->maxDistance(), distances.at(position));
        QCOMPARE(target->content(), source->content());
    }

    void pixmapIsDrawnWithoutRegions()
    {
        AreaObject empty(nullptr, &m_factory);
        QCOMPARE(empty.pixmap().size(), QSize(501, 501));

        // Regions without a point give no scale: nothing is drawn for them.
        const auto flat = makeArea(1, 2);
        QCOMPARE(flat->pixmap().size(), QSize(501, 501));

        // Points at 2500 give this area the scale that the flat one lacks.
        const auto drawn = makeArea(1, 1);
        regionAtPosition(*drawn, 0)->setPoints(uniformGrid(2500));
        const QImage image = drawn->pixmap().toImage();
        QCOMPARE(image.size(), QSize(501, 501));
        // The region covers the ground about 1 m in front of the scanner (up).
        QVERIFY(image.pixelColor(260, 170) != QColor(Qt::white));
    }

    void badTextsAreHandled_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("only separators") << "\n\n|||\n";
        QTest::newRow("bare keys") << "Area|Type|Muting|ProtectionCount\n";
        QTest::newRow("region lines only") << "Type=3:Id=0:Points=|1,100\nType=19:Id=9\n";
        QTest::newRow("surplus lines") << "ProtectionCount=1|\nType=3\nType=4\nType=19\nType=2\n";
        QTest::newRow("odd region types")
            << "ProtectionCount=2|Muting=1|\nType=19\nType=4\nType=77\n";
        // The points range from letters and empty pairs to a negative and a very large number.
        QTest::newRow("garbage points")
            << "ProtectionCount=1|\nType=3:Points=|x,y|1|,|1,-5|1,1e9\n";
        // The header stands for the order 3, 3, 19, 19, and the region lines then name the kinds
        // the other way round.
        QTest::newRow("kinds swapped by region lines")
            << "Muting=1|ProtectionCount=2|\nType=19\nType=19\nType=3\nType=3\n";
        QTest::newRow("muting without protection")
            << "Muting=1|ProtectionCount=0|WarningCount=3|\n";
    }

    void badTextsAreHandled()
    {
        QFETCH(QString, text);
        // The area holds a region of each of the three kinds before reading, so a text that names
        // fewer has something to remove.
        const auto area = makeArea(1, 1, 1);
        area->setMutingEnabled(true);
        area->setContent(text);
        const QString once = area->content();
        // Whatever an odd text turned into, the area's own text for it has to be readable again.
        // The kept counts must then agree with the regions, and drawing has to come to an end.
        area->setContent(once);
        QCOMPARE(area->regionCount(RegionType::ProtectionRegion), area->protectionCount());
        QCOMPARE(area->regionCount(RegionType::WarningRegion), area->warningCount());
        area->pixmap();
    }

    void regionsSwappedByTextStillGoWithTheArea()
    {
        // A QPointer does not keep its object alive and turns null when the object is destroyed.
        // After the block it shows whether each region went with the area.
        QVector<QPointer<AbstractRegionObject>> regions;
        {
            const auto area = makeArea(1, 1);
            // The area has one protection region followed by its muting region, and the two lines
            // name the opposite kind for each.
            area->setContent("|Muting=1|\nType=19\nType=3");
            for (const auto &region : *area)
                regions.append(region.data());
            QCOMPARE(regions.size(), 2);
        }
        for (const auto &region : regions)
            QVERIFY(region.isNull());
    }

    // --- preview -----------------------------------------------------------

    void previewShowsTextPictures_data()
    {
        QTest::addColumn<bool>("withArea");
        QTest::addColumn<int>("noLaserNumber");
        QTest::addColumn<bool>("regionsDrawn");

        // The area has number 1, so a laser-off number of 1 matches it, while -1 leaves it an
        // ordinary area.
        QTest::newRow("no area") << false << -1 << false;
        QTest::newRow("laser off") << true << 1 << false;
        QTest::newRow("ordinary area") << true << -1 << true;
    }

    void previewShowsTextPictures()
    {
        QFETCH(bool, withArea);
        QFETCH(int, noLaserNumber);
        QFETCH(bool, regionsDrawn);

        // The preview takes the area as a QSharedPointer, so makeArea() with its unique_ptr does
        // not fit here. The pointer stays null in the row without an area.
        QSharedPointer<AreaObject> area;
        if (withArea) {
            area.reset(new AreaObject(nullptr, &m_factory));
            area->setId(1);
            area->setProtectionCount(1);
            auto *region = regionAtPosition(*area, 0);
            region->setMaxRange(4000);
            region->setPoints(uniformGrid(2000));
            area->setNoLaserAreaNumber(noLaserNumber);
        }
        AreaPreview preview(area);
        const QImage image = preview.paintToImage(QSize(100, 100));
        QCOMPARE(image.size(), QSize(100, 100));
        // Half the side is 4 m: the region reaches 25 px up from the centre.
        const QColor inside = image.pixelColor(55, 35);
        // The pixel lies 5 px right of the centre and 15 px above it, about 16 px away and so well
        // within the 25. A drawn region shows there with more red than green, which the text
        // pictures must not.
        QCOMPARE(inside.alpha() > 0 && inside.red() > inside.green(), regionsDrawn);
    }

    void previewWithoutRangeDrawsNoRegions()
    {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, &m_factory));
        area->setId(1);
        area->setProtectionCount(1);
        // The points are set but no maximum range is, so the pixel that the region colours in the
        // test above stays fully transparent.
        regionAtPosition(*area, 0)->setPoints(uniformGrid(2000));
        AreaPreview preview(area);
        const QImage image = preview.paintToImage(QSize(100, 100));
        QCOMPARE(image.pixelColor(55, 35).alpha(), 0);
        // The crosshair does not depend on the range.
        QVERIFY(image.pixelColor(50, 10).alpha() > 0);
    }

    void previewPaintsOnceForTheSameSize()
    {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, &m_factory));
        area->setId(1);
        AreaPreview preview(area);
        QSignalSpy dirty(&preview, &AreaPreview::isDirtyChanged);
        const QImage first = preview.paintToImage(QSize(60, 40));
        const QImage second = preview.paintToImage(QSize(60, 40));
        // Equal addresses mean that both images share one buffer, so the second call returned the
        // stored picture. While first is alive, its buffer cannot be reused for another image.
        QCOMPARE(second.constBits(), first.constBits());
        // The first painting clears the dirty flag and reports it; the second finds nothing to
        // clear.
        QCOMPARE(dirty.count(), 1);
        QVERIFY(!preview.isDirty());

        // A new condition alone does not lead to a new painting, so the same size still returns
        // the stored image. One more pixel of width does.
        preview.setDisabledCondition([](AreaObject *) { return true; });
        QCOMPARE(preview.paintToImage(QSize(60, 40)).constBits(), first.constBits());
        QVERIFY(preview.paintToImage(QSize(61, 40)).constBits() != first.constBits());
    }

    void previewWithoutDisabledConditionPaintsTheArea()
    {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, &m_factory));
        area->setId(1);
        AreaPreview preview(area);
        preview.setDisabledCondition([](AreaObject *) { return false; });
        // The deep copy keeps the comparison independent of the buffer held by the preview.
        const QImage shown = preview.paintToImage(QSize(60, 40)).copy();

        // An empty condition has to count as not disabled. Setting it leaves the stored image in
        // use, so the preview is marked dirty to force a new painting.
        preview.setDisabledCondition(AreaPreview::DisabledCondition());
        preview.setDirty(true);
        QCOMPARE(preview.paintToImage(QSize(60, 40)), shown);
    }

    void previewMarkingDirty()
    {
        QSharedPointer<AreaObject> area(new AreaObject(nullptr, &m_factory));
        AreaPreview preview(area);
        SignalRecorder recorder(&preview);

        // A preview that was never painted is dirty already, so the flag does not change and
        // previewChanged comes alone.
        preview.setDirty(true);
        QCOMPARE(recorder.names(), QStringList{"previewChanged"});

        // Painting clears the flag, so that the change to the area below has to set it again. The
        // record is emptied afterwards to leave out the signals of the painting.
        preview.paintToImage(QSize(10, 10));
        recorder.clear();
        area->setComment("x");
        QCOMPARE(recorder.names(), (QStringList{"isDirtyChanged", "previewChanged"}));

        recorder.clear();
        // The two calls together give a single previewChanged, and no isDirtyChanged, since the
        // preview is still dirty from the change to the area.
        preview.setRotationOffset(0);
        preview.setDisabledCondition([](AreaObject *) { return false; });
        QCOMPARE(recorder.names(), QStringList{"previewChanged"});
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
ZW_TEST_MAIN(TestAreas)
#include "tst_areas.moc"
