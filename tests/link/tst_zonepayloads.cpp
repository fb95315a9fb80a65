// The zone payloads, checked against layouts written out by hand.

#include "regionfactory.h"
#include "regionobject.h"
#include "safetycatcommnadgenerator.h"
#include "testprogram.h"

#include <QtTest>

using Gen = SafetyCommandGenerator;
using Region = QSharedPointer<RegionObject>;

namespace {
// Builds the long runs of equal fields: a full grid is 1081 fields of four hexadecimal digits,
// 4324 characters.
QByteArray fieldTimes(const char *field, int count)
{
    return QByteArray(field).repeated(count);
}

// A region as the factory makes it (protection and warning regions carry
// region parameters, without a model: both delays read 0).
Region makeRegion(RegionType::RegionTypeEnum type, bool enabled = true)
{
    RegionFactory factory;
    // The shared pointer keeps the region alive after the local factory is gone.
    Region region(factory.createRegion(0, type));
    region->setEnabled(enabled);
    return region;
}

// Sets the distance and control flag of the first steps of the grid.
void setLeadingPoints(RegionObject &region, const QList<QPair<int, bool>> &steps)
{
    // Works on a copy and hands the whole grid back, so the change goes through setPoints() like
    // any other. There must be no more steps than points, since the index is not checked; points
    // after the given steps keep their values.
    QVector<RegionPoint> points = region.points();
    for (int i = 0; i < steps.size(); ++i) {
        points[i].distance = steps.at(i).first;
        points[i].control = steps.at(i).second;
    }
    region.setPoints(points);
}
} // namespace

// Each test builds a region, has the generator turn it into a payload and compares the text with
// one written out by hand. Protection, warning and muting writes share one head of 14 characters:
// two letters, the zone number in three hexadecimal digits, a 0, then two digits each for the
// protection count, the warning count and the two delays. The points follow, if the region has any
// to send.
class TestZonePayloads : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void zoneReadCommand_data();
    void zoneReadCommand();
    void protectionZone();
    void disabledOrOtherKindCarriesNoPoints();
    void regionWithoutParametersSendsFFDelays();
    void pointFields_data();
    void pointFields();
    void referenceZone_data();
    void referenceZone();
    void disabledReferenceZone();
    void referenceValuesThatDoNotFitGiveNoPayload_data();
    void referenceValuesThatDoNotFitGiveNoPayload();
    void mutingZoneCarriesItsOwnSteps_data();
    void mutingZoneCarriesItsOwnSteps();
    void mutingZoneWithoutMaster();
    void noRegionGivesNoPayload();

private:
    // Shared by all tests, so counts set in one test would carry over if init() did not set them
    // again.
    SafetyCatCommnadGenerator generator;
};

// QTest calls this before each test function and each data row. The counts 3 and 2 are the 03 and
// 02 in the expected heads.
void TestZonePayloads::init()
{
    generator.setTotalProtectionCount(3);
    generator.setTotalWarningCount(2);
}

void TestZonePayloads::zoneReadCommand_data()
{
    QTest::addColumn<int>("number");
    // An int, not the enum, so that a row can also hold a value the generator does not handle.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("protection 0") << 0 << int(RegionType::ProtectionRegion) << QByteArray("PR0000");
    QTest::newRow("protection 1") << 1 << int(RegionType::ProtectionRegion) << QByteArray("PR0010");
    // 175 is AF in hexadecimal, padded to three digits and followed by a 0: PR, 0AF, 0.
    QTest::newRow("protection 175")
        << 175 << int(RegionType::ProtectionRegion) << QByteArray("PR0AF0");
    QTest::newRow("warning 5") << 5 << int(RegionType::WarningRegion) << QByteArray("WR0050");
    QTest::newRow("muting 3") << 3 << int(RegionType::MutingRegion) << QByteArray("MR0030");
    // For a reference zone the number picks the variant, as in the RW00 to RW02 writes, and takes
    // two digits instead of three.
    QTest::newRow("reference max") << 2 << int(RegionType::ReferenceRegion) << QByteArray("RR02");
    // Kinds without a read command give an empty payload.
    QTest::newRow("polygon") << 1 << 1 << QByteArray();
    QTest::newRow("unknown") << 1 << 7 << QByteArray();
}

void TestZonePayloads::zoneReadCommand()
{
    QFETCH(int, number);
    QFETCH(int, type);
    QFETCH(QByteArray, payload);
    // The last argument, 9, turns up in none of the expected payloads.
    QCOMPARE(generator.zoneReadCommand(number, static_cast<RegionType::RegionTypeEnum>(type), 9),
             payload);
}

void TestZonePayloads::protectionZone()
{
    const Region region = makeRegion(RegionType::ProtectionRegion);
    region->setMaxRange(10000);
    // The top bit of a field is the control flag and the lower 15 bits are the distance. 1500 is
    // 05DC, and with the flag 8000 + 05DC = 85DC. 40000 is brought down to the range of 10000,
    // which is 2710. Three given fields and 1078 empty ones make 1081.
    setLeadingPoints(*region, {{1500, true}, {1500, false}, {40000, false}});
    const QByteArray points = "85DC"
                              "05DC"
                              "2710"
                              + fieldTimes("0000", 1078);

    const QByteArray request = generator.zoneWriteCommand(5, region.data(), false);
    QCOMPARE(request, "PW005003020000" + points);
    // 14 characters of head and 1081 fields of 4 characters each.
    QCOMPARE(request.size(), 14 + 4324);
    // With true as the last argument the letters change from PW to PR and an extra 00 comes in
    // after the zone number; the rest is the same.
    QCOMPARE(generator.protectionZoneWriteCommand(region.data(), 5, true), "PR00500"
                                                                           "003020000"
                                                                               + points);
}

void TestZonePayloads::disabledOrOtherKindCarriesNoPoints()
{
    const Region region = makeRegion(RegionType::ProtectionRegion, false);
    setLeadingPoints(*region, {{1500, true}});
    // A disabled region still gets its head, so the zone is written, but without points.
    QCOMPARE(generator.zoneWriteCommand(5, region.data(), false), QByteArray("PW005003020000"));

    const Region warning = makeRegion(RegionType::WarningRegion);
    // The command called decides the letters, but points of another kind of region are not sent: a
    // warning region passed to the protection command gives a bare head.
    QCOMPARE(generator.protectionZoneWriteCommand(warning.data(), 0, false),
             QByteArray("PW000003020000"));
    // zoneWriteCommand() goes by the region's own type, so the same region now gives WW and its
    // full grid, empty as it is.
    QCOMPARE(generator.zoneWriteCommand(1, warning.data(), false),
             "WW001003020000" + fieldTimes("0000", 1081));

    const Region reference = makeRegion(RegionType::ReferenceRegion);
    // A reference zone needs a variant, which this call cannot carry, so there is no payload.
    QCOMPARE(generator.zoneWriteCommand(1, reference.data(), false), QByteArray());
}

void TestZonePayloads::regionWithoutParametersSendsFFDelays()
{
    RegionObject region;
    region.setZoneType(RegionType::ProtectionRegion);
    // Counts keep only their last two hexadecimal digits: 300 is 12C and gives 2C, -1 gives FF.
    // The remaining FFFF are the two delays of a region that has no parameters, unlike the 0000 of
    // the factory's regions.
    generator.setTotalProtectionCount(300);
    generator.setTotalWarningCount(-1);
    QCOMPARE(generator.protectionZoneWriteCommand(&region, 0, false), QByteArray("PW00002CFFFFFF"));
}

void TestZonePayloads::pointFields_data()
{
    QTest::addColumn<double>("maxRange");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("control");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("1500 with control") << 10000.0 << 1500 << true << QByteArray("85DC");
    QTest::newRow("1500") << 10000.0 << 1500 << false << QByteArray("05DC");
    // The limit is the smaller of the range and 7FFF, the most that 15 bits hold. Without a limit,
    // 40000 (9C40) would spill into the control bit.
    QTest::newRow("40000 in range 10000") << 10000.0 << 40000 << false << QByteArray("2710");
    // The range loses its fraction before it is used: 1000.9 becomes 1000, which is 03E8.
    QTest::newRow("range truncated") << 1000.9 << 1500 << false << QByteArray("03E8");
    // A range of 0 or below sets no limit of its own, so only the 15 bits do. With the control
    // flag 7FFF becomes FFFF.
    QTest::newRow("40000 without range") << 0.0 << 40000 << false << QByteArray("7FFF");
    QTest::newRow("40000 with control, no range") << 0.0 << 40000 << true << QByteArray("FFFF");
    QTest::newRow("1500 without range") << 0.0 << 1500 << false << QByteArray("05DC");
    QTest::newRow("negative range is no range") << -5.0 << 40000 << false << QByteArray("7FFF");
    // The 15 bits win over a larger range: 50000 would let 40000 through.
    QTest::newRow("range above 15 bits") << 50000.0 << 40000 << false << QByteArray("7FFF");
}

void TestZonePayloads::pointFields()
{
    QFETCH(double, maxRange);
    QFETCH(int, distance);
    QFETCH(bool, control);
    QFETCH(QByteArray, field);
    const Region region = makeRegion(RegionType::WarningRegion);
    setLeadingPoints(*region, {{distance, control}});
    // The region would bring its own points within range; here the range is
    // set behind its back so that the payload's own limit shows.
    region->blockSignals(true);
    region->setMaxRange(maxRange);
    region->blockSignals(false);
    // Makes sure the region still holds the full distance. Had it already cut the point itself,
    // the field would look right even if the payload set no limit.
    QCOMPARE(region->points().at(0).distance, distance);
    const QByteArray points = generator.warningPointData(region.data());
    QCOMPARE(points.size(), 4324);
    QCOMPARE(points.left(4), field);
}

void TestZonePayloads::referenceZone_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<double>("maxRange");
    QTest::addColumn<QByteArray>("request");
    // Steps: 50, 1000, 0, 1000 with the control flag.
    QTest::newRow("center") << int(Gen::Center) << 0.0
                            << "RW00"
                               "0064"
                               "01"
                               "0032"
                               "03E8"
                               "0000"
                               "83E8"
                                   + fieldTimes("0000", 1077);
    // Min takes the tolerance of 100 from each distance: 50 stops at 0, and 1000 becomes 900,
    // which is 0384. The control flag stays, giving 8384. Neither tolerance nor response time is
    // written, as only Center carries them: 0064 and 01.
    QTest::newRow("min") << int(Gen::Min) << 0.0
                         << "RW01"
                            "0000"
                            "0384"
                            "0000"
                            "8384"
                                + fieldTimes("0000", 1077);
    // Max adds the tolerance: 50 becomes 150 (0096) and 1000 becomes 1100 (044C). A step of 0
    // stays 0 instead of becoming 100, so an empty step does not turn into a distance.
    QTest::newRow("max") << int(Gen::Max) << 0.0
                         << "RW02"
                            "0096"
                            "044C"
                            "0000"
                            "844C"
                                + fieldTimes("0000", 1077);
    // The range is applied after the tolerance is added: 1100 is cut to 1050, which is 041A, while
    // 150 stays as it is.
    QTest::newRow("max within range") << int(Gen::Max) << 1050.0
                                      << "RW02"
                                         "0096"
                                         "041A"
                                         "0000"
                                         "841A"
                                             + fieldTimes("0000", 1077);
}

void TestZonePayloads::referenceZone()
{
    QFETCH(int, variant);
    QFETCH(double, maxRange);
    QFETCH(QByteArray, request);
    const Region region = makeRegion(RegionType::ReferenceRegion);
    region->setTolerance(100);
    region->setResponseTime(1);
    region->setMaxRange(maxRange);
    setLeadingPoints(*region, {{50, false}, {1000, false}, {0, false}, {1000, true}});
    const auto type = static_cast<Gen::ReferenceAreaType>(variant);
    QCOMPARE(generator.referenceZoneWriteCommand(region.data(), type, false), request);
    // Rebuilt from the write request: RR, the two variant digits, an inserted 00, then everything
    // from the fifth character on.
    QCOMPARE(generator.referenceZoneWriteCommand(region.data(), type, true),
             "RR" + request.mid(2, 2) + "00" + request.mid(4));
}

void TestZonePayloads::disabledReferenceZone()
{
    const Region region = makeRegion(RegionType::ReferenceRegion, false);
    setLeadingPoints(*region, {{1000, true}});
    // Disabled, even the Center variant stops after its two digits: tolerance and response time
    // are left out along with the points.
    QCOMPARE(generator.referenceZoneWriteCommand(region.data(), Gen::Center, false),
             QByteArray("RW00"));
    QCOMPARE(generator.referenceZoneWriteCommand(region.data(), Gen::Min, false),
             QByteArray("RW01"));
    QCOMPARE(generator.referenceZoneWriteCommand(region.data(), Gen::Max, false),
             QByteArray("RW02"));
    QCOMPARE(generator.referenceZoneWriteCommand(region.data(), Gen::Max, true),
             QByteArray("RR0200"));
}

void TestZonePayloads::referenceValuesThatDoNotFitGiveNoPayload_data()
{
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("responseTime");
    // The head of the Center write; empty: no payload at all.
    QTest::addColumn<QByteArray>("head");
    // 10000 is 2710 in four digits, then 01 for the response time in two.
    QTest::newRow("10000 mm") << 10000 << 1 << QByteArray("RW00271001");
    QTest::newRow("65535 mm, the most 4 digits hold") << 65535 << 0 << QByteArray("RW00FFFF00");
    // Never its last four digits, 4464.
    QTest::newRow("70000 mm") << 70000 << 0 << QByteArray();
    QTest::newRow("negative tolerance") << -1 << 0 << QByteArray();
    // 256 is 100 in hexadecimal, three digits where only two fit, so the whole payload is given
    // up.
    QTest::newRow("response time 256") << 100 << 256 << QByteArray();
}

void TestZonePayloads::referenceValuesThatDoNotFitGiveNoPayload()
{
    QFETCH(int, tolerance);
    QFETCH(int, responseTime);
    QFETCH(QByteArray, head);
    const Region region = makeRegion(RegionType::ReferenceRegion);
    region->setTolerance(tolerance);
    region->setResponseTime(responseTime);
    const QByteArray payload
        = generator.referenceZoneWriteCommand(region.data(), Gen::Center, false);
    // An empty head needs its own check: the first 0 characters of any payload are empty, so the
    // prefix comparison would pass for every result.
    if (head.isEmpty())
        QCOMPARE(payload, QByteArray());
    else
        QCOMPARE(payload.left(head.size()), head);
    // The other variants carry no tolerance and are written as before.
    QVERIFY(generator.referenceZoneWriteCommand(region.data(), Gen::Min, false).startsWith("RW01"));
}

void TestZonePayloads::mutingZoneCarriesItsOwnSteps_data()
{
    using Steps = QList<QPair<int, bool>>;
    // The master holds outlines that would show up in the payload if the generator took distances
    // or flags from it.
    QTest::addColumn<Steps>("master");
    QTest::addColumn<Steps>("own");
    QTest::addColumn<QByteArray>("points");

    // Steps without a distance of their own stay empty where the master
    // has one: an empty muting region is written empty.
    QTest::newRow("empty beside the master's outline")
        << Steps{{2000, true}, {1500, false}, {900, true}} << Steps{{0, false}, {0, false}}
        << QByteArray("0000"
                      "0000"
                      "0000");
    // The control flag is sent even without a distance, as 8000. 700 with the flag is 82BC, and
    // 650 without it is 028A; the master's 2000 and 900 appear nowhere.
    QTest::newRow("own steps and flags, not the master's")
        << Steps{{2000, true}, {0, false}, {900, false}}
        << Steps{{0, false}, {0, true}, {700, true}, {650, false}}
        << QByteArray("0000"
                      "8000"
                      "82BC"
                      "028A");
    // The master's grid plays no part, whatever its length.
    QTest::newRow("shorter master") << Steps{{500, true}} << Steps{{0, false}, {400, false}}
                                    << QByteArray("0000"
                                                  "0190"
                                                  "0000");
}

void TestZonePayloads::mutingZoneCarriesItsOwnSteps()
{
    using Steps = QList<QPair<int, bool>>;
    QFETCH(Steps, master);
    QFETCH(Steps, own);
    QFETCH(QByteArray, points);
    const Region protection = makeRegion(RegionType::ProtectionRegion);
    setLeadingPoints(*protection, master);
    const Region muting = makeRegion(RegionType::MutingRegion);
    muting->setMasterRegion(protection);
    QVector<RegionPoint> grid = muting->points();
    // Empties the grid but keeps the angles. This comes after the master is set, so the steps
    // given next start from nothing whatever that call did to the points.
    for (RegionPoint &point : grid)
        point = RegionPoint(false, 0, point.angle);
    muting->setPoints(grid);
    setLeadingPoints(*muting, own);
    // Only the shorter-master row has a single step. Its master is cut down to one point, with its
    // signals held back so that nothing connected to it reacts to the short grid.
    if (master.size() == 1) {
        const QSignalBlocker blocker(protection.data());
        protection->setPoints(protection->points().mid(0, 1));
    }
    // Kept for the last check: building a payload must leave the region's points unchanged.
    const QVector<RegionPoint> before = muting->points();

    // Fills up to 1081 fields: 12 characters of points are 3 fields and leave 1078, 16 characters
    // are 4 and leave 1077.
    const QByteArray tail = fieldTimes("0000", 1081 - points.size() / 4);
    QCOMPARE(generator.zoneWriteCommand(2, muting.data(), false), "MW002003020000" + points + tail);
    QCOMPARE(generator.mutingZoneWriteCommand(muting.data(), 2, true), "MR00200"
                                                                       "003020000"
                                                                           + points + tail);
    QCOMPARE(muting->points(), before);
}

void TestZonePayloads::mutingZoneWithoutMaster()
{
    const Region muting = makeRegion(RegionType::MutingRegion);
    setLeadingPoints(*muting, {{700, false}});
    // Although enabled and with a step of 700, a muting region without a master sends the head
    // only. The master is thus required for the points to be sent, even though its grid is not
    // used.
    QCOMPARE(generator.zoneWriteCommand(0, muting.data(), false), QByteArray("MW000003020000"));
}

void TestZonePayloads::noRegionGivesNoPayload()
{
    // A missing region gives an empty payload, not a bare head as a disabled one does. QByteArray
    // compares null and empty as equal, so either would pass.
    QCOMPARE(generator.zoneWriteCommand(0, nullptr, false), QByteArray());
    QCOMPARE(generator.protectionZoneWriteCommand(nullptr, 0, false), QByteArray());
    QCOMPARE(generator.warningZoneWriteCommand(nullptr, 0, true), QByteArray());
    QCOMPARE(generator.mutingZoneWriteCommand(nullptr, 0, false), QByteArray());
    QCOMPARE(generator.referenceZoneWriteCommand(nullptr, Gen::Center, false), QByteArray());
    QCOMPARE(generator.protectionPointData(nullptr), QByteArray());
    QCOMPARE(generator.referencePointData(nullptr, Gen::Min), QByteArray());
}

ZW_TEST_GUILESS_MAIN(TestZonePayloads)
#include "tst_zonepayloads.moc"
