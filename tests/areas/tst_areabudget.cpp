/*
 * Checks the region budget's two calculations on plain numbers and a single area, without a page
 * or a table model. One works out how many areas may be active from the regions each one holds;
 * the other cuts an area to what one area may hold and returns the regions left. Each test reads
 * its rows from the _data function of the same name, so the column names in the two must agree.
 */
#include "areabudget.h"
#include "areaobject.h"
#include "regionfactory.h"
#include "testprogram.h"

#include <QtTest>

class AreaBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void activeAreaLimit_data();
    void activeAreaLimit();
    void trimAreaCutsToOneAreasRegions_data();
    void trimAreaCutsToOneAreasRegions();
};

void AreaBudgetTest::activeAreaLimit_data()
{
    QTest::addColumn<QVector<int>>("counts");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("update");
    QTest::addColumn<int>("newValue");
    QTest::addColumn<int>("newMaximum");
    QTest::addColumn<bool>("overflow");

    // Areas without regions would count below zero: the budget still holds.
    QTest::newRow("no regions, muting off")
        << QVector<int>(10, 0) << false << 176 << 10 << 10 << true << 10 << 176 << false;
    // The two areas hold 5 of the 176 regions, so 171 remain. One region per area is not counted,
    // so each remaining region allows one more area: 2 + 171 = 173.
    QTest::newRow("muting off, one free area per free region")
        << QVector<int>{3, 2} << false << 171 << 2 << 2 << true << 2 << 173 << false;
    // 35 areas of 6 regions use 175 (one each not counted); area 36 runs over.
    QTest::newRow("overflow at r gives r")
        << QVector<int>(36, 6) << false << 0 << 30 << 40 << false << 30 << 36 << true;
    // Muting on: 16 areas use exactly 176, area 17 runs over.
    QTest::newRow("overflow after exactly the budget gives r - 1")
        << (QVector<int>(16, 11) << 2) << true << 0 << 17 << 17 << false << 16 << 16 << true;
    // 15 areas of 11 regions use 165 and the 16th brings 177, so the budget ends inside area 16
    // and the maximum is 16. The value 10 lies below that and stays.
    QTest::newRow("muting, overflow inside r gives r")
        << (QVector<int>(15, 11) << 12) << true << 0 << 10 << 20 << false << 10 << 16 << true;
    // With muting a further area takes two regions: 172 / 2 = 86 more areas beside the 2 active
    // ones give 88.
    QTest::newRow("muting grows by half the remaining regions")
        << QVector<int>{2, 2} << true << 172 << 2 << 2 << true << 2 << 88 << false;
    QTest::newRow("muting lowers the value when the budget shrank")
        << QVector<int>(87, 2) << true << 10 << 87 << 87 << true << 84 << 84 << false;
    // The input of the growing row above, except that update is off: the maximum stays at 2
    // instead of 88.
    QTest::newRow("muting without update keeps the bound")
        << QVector<int>{2, 2} << true << 172 << 2 << 2 << false << 2 << 2 << false;
}

void AreaBudgetTest::activeAreaLimit()
{
    QFETCH(QVector<int>, counts);
    QFETCH(bool, muting);
    QFETCH(int, remaining);
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(bool, update);
    QFETCH(int, newValue);
    QFETCH(int, newMaximum);
    QFETCH(bool, overflow);
    const AreaBudget::ActiveAreaLimit limit
        = AreaBudget::activeAreaLimit(counts, muting, remaining, value, maximum, update);
    QCOMPARE(limit.value, newValue);
    QCOMPARE(limit.maximum, newMaximum);
    QCOMPARE(limit.overflow, overflow);
    QVERIFY(limit.maximum <= AreaBudget::TotalRegions);
}

void AreaBudgetTest::trimAreaCutsToOneAreasRegions_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("keptProtections");
    QTest::addColumn<int>("keptWarnings");
    QTest::addColumn<int>("total");
    // An area keeps at most 5 protections and 4 warnings.
    QTest::newRow("seven protections") << 7 << 0 << false << 5 << 0 << 5;
    // 5 protections, their 5 muting regions and 1 warning make 11.
    QTest::newRow("seven protections with muting") << 7 << 1 << true << 5 << 1 << 11;
    QTest::newRow("six warnings") << 1 << 6 << false << 1 << 4 << 5;
    QTest::newRow("within limits") << 2 << 2 << true << 2 << 2 << 6;
}

void AreaBudgetTest::trimAreaCutsToOneAreasRegions()
{
    QFETCH(int, protections);
    QFETCH(int, warnings);
    QFETCH(bool, muting);
    QFETCH(int, keptProtections);
    QFETCH(int, keptWarnings);
    QFETCH(int, total);
    RegionFactory factory;
    AreaObject area(nullptr, &factory);
    area.setId(1);
    area.setEnabled(true);
    area.setProtectionCount(protections);
    area.setWarningCount(warnings);
    area.setMutingEnabled(muting);
    // trimArea changes the area itself, so the counts below are read after it.
    QCOMPARE(AreaBudget::trimArea(area, muting), total);
    QCOMPARE(area.regionCount(RegionType::ProtectionRegion), keptProtections);
    QCOMPARE(area.regionCount(RegionType::WarningRegion), keptWarnings);
    // Muting regions go with the protections: cutting 7 protections to 5 leaves 5 muting regions
    // as well.
    if (muting)
        QCOMPARE(area.regionCount(RegionType::MutingRegion), keptProtections);
}

ZW_TEST_MAIN(AreaBudgetTest)
#include "tst_areabudget.moc"
