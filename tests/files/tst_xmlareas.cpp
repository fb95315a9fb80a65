/*
 * Checks that areas survive the way out to an XML file and back, and that an import either takes a
 * file as a whole or leaves the model as it was. Small builders compose XML text from regions,
 * areas and a document. TestXmlAreas::exported and import run it through XmlProjectManager on the
 * model of an AreaModelFixture. Row 0 of that model is the reference area and the later rows are
 * the numbered areas. Most tests compare the fixture's localTexts() from before and after, and the
 * lines an import gives to explain what it changed or refused.
 */
#include "areaobject.h"
#include "regionobject.h"
#include "safetycatcommnadgenerator.h"
#include "support_areamodel.h"
#include "support_files.h"
#include "testprogram.h"
#include "xmlprojectmanager.h"

#include <QDomDocument>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Puts the areas into the root element the import expects. Rows that test another root or a broken
// file build their text by hand.
QByteArray document(const QByteArray &areas)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZonewrightForEtherCAT><Areas>" + areas
           + "</Areas></ZonewrightForEtherCAT>\n";
}

// The id is also the row the area goes to in the model, so ids start at 1.
QByteArray numberedArea(int id, const QByteArray &inner)
{
    return "<Area Type=\"NormalArea\" Id=\"" + QByteArray::number(id) + "\">" + inner + "</Area>";
}

// The Points text of a whole region: the given values, then fill up to
// count points.
QByteArray pointList(const QList<QByteArray> &first = {}, int count = 1081,
                     const QByteArray &fill = "1000")
{
    // Values beyond count are cut off first, then the list is filled up: pointList({"100", "200"})
    // gives 100, 200 and 1079 times 1000. With a smaller or larger count it makes the lists that
    // an import must refuse.
    QList<QByteArray> values = first.mid(0, count);
    while (values.size() < count)
        values.append(fill);
    return values.join(',');
}

// Writes fixed delays of 9 and 2, so it suits tests that do not look at delays. Tests that do, or
// that need a reference region, write their own elements.
QByteArray region(const QByteArray &type, const QByteArray &points,
                  const QByteArray &vertices = QByteArray())
{
    return "<Region Type=\"" + type + "\"><OnDelay>9</OnDelay><OffDelay>2</OffDelay><Points>"
           + points + "</Points><Vertices>" + vertices + "</Vertices></Region>";
}

// Collects the texts in document order over all areas. An area without the element adds nothing,
// so an index counts elements and not areas.
QStringList elementTexts(const QDomDocument &dom, const QString &name)
{
    QStringList texts;
    const QDomNodeList nodes = dom.elementsByTagName(name);
    for (int i = 0; i < nodes.size(); ++i)
        texts.append(nodes.at(i).toElement().text());
    return texts;
}

// An element without the attribute gives an empty string and keeps its place, which is how the
// reference area appears among the ids.
QStringList attributes(const QDomDocument &dom, const QString &element, const QString &name)
{
    QStringList values;
    const QDomNodeList nodes = dom.elementsByTagName(element);
    for (int i = 0; i < nodes.size(); ++i)
        values.append(nodes.at(i).toElement().attribute(name));
    return values;
}

// Region parameters whose on and off delays offer the four values 0,
// step, 2 step and 3 step.
QJsonObject offeredDelays(int step)
{
    // With step 100 the four values are 0, 100, 200 and 300. The same list serves the on delay and
    // the off delay.
    const QByteArray values
        = R"({"items_count": 4, "multiple": )" + QByteArray::number(step) + R"(, "use": "value"})";
    const QByteArray model = R"({"condition": "function(skip, extra) { return 0; }",
            "params": [{"id": 0, "model": [{"name": "OnDelay", "default_value": 0, "values": )"
                             + values + R"(}, {"name": "OffDelay", "default_value": 0, "values": )"
                             + values + "}]}]}";
    return QJsonDocument::fromJson(model).object();
}

// Reduces a region to its distances so that a whole list can be compared at once.
QVector<int> distancesOf(const RegionObject *region)
{
    QVector<int> distances;
    for (const RegionPoint &point : region->points())
        distances.append(point.distance);
    return distances;
}

// A region drawn anew: every point cleared.
void clearPoints(RegionObject *region)
{
    // This is a copy: clearing its points changes nothing in the region until setPoints hands the
    // list back.
    QVector<RegionPoint> points = region->points();
    for (RegionPoint &point : points)
        point.clear();
    region->setPoints(points);
}

// The point at a grid step and distance, as the canvas places it.
QPointF stepPoint(const RegionObject *region, int step, int distance)
{
    // Takes the angle from the region's own grid, so the resulting point lies exactly on that step
    // and not between two.
    return RegionPoint(false, distance, region->points().at(step).angle).point;
}

// Everything a region holds and shows, one line per property, so that a
// comparison names what differs.
QStringList regionState(RegionObject *region)
{
    QStringList controls;
    QStringList distances;
    const QVector<RegionPoint> points = region->points();
    // Vertices are noted by index and distances for every point, so a moved vertex and a changed
    // distance show up in different lines.
    for (int i = 0; i < points.size(); ++i) {
        distances.append(QString::number(points.at(i).distance));
        if (points.at(i).control)
            controls.append(QString::number(i));
    }
    // The outline is taken apart into type and coordinates of each element, because a text of it
    // shows where two paths differ.
    const QPainterPath outline = region->zonePath();
    QStringList path;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element element = outline.elementAt(i);
        path.append(
            QStringLiteral("%1:%2,%3").arg(int(element.type)).arg(element.x).arg(element.y));
    }
    // A region without a geometry is given as 0 here, so its missing type is not followed. The
    // order of the lines is fixed, as roundTripKeepsRegions compares them by index.
    return {QStringLiteral("zone type %1").arg(int(region->zoneType())),
            QStringLiteral("geometry %1")
                .arg(region->regionType() ? region->regionType()->typeId() : 0),
            QStringLiteral("enabled %1").arg(region->isEnabled()),
            QStringLiteral("controls ") + controls.join(QLatin1Char(',')),
            QStringLiteral("distances ") + distances.join(QLatin1Char(',')),
            QStringLiteral("tolerance %1 response time %2")
                .arg(region->tolerance())
                .arg(region->responseTime()),
            QStringLiteral("delays %1 %2").arg(region->onDelay()).arg(region->offDelay()),
            QStringLiteral("path ") + path.join(QLatin1Char(' ')),
            QStringLiteral("text ") + region->content()};
}

} // namespace

class TestXmlAreas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void exportThenImportGivesEqualTexts();
    void roundTripKeepsRegions_data();
    void roundTripKeepsRegions();
    void exportsOnlyWhatTravels();
    void exportOfReferenceAreaOnly();
    void importAdapts_data();
    void importAdapts();
    void importPoints();
    void importRefusesPointsNotWhole_data();
    void importRefusesPointsNotWhole();
    void importResponseTimes_data();
    void importResponseTimes();
    void failedImportsLeaveAreas_data();
    void failedImportsLeaveAreas();
    void importNamesWhatItChangesOrLeaves_data();
    void importNamesWhatItChangesOrLeaves();
    void regionLimitHolds();
    void missingFile();
    void exportIntoMissingFolder();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QByteArray exported(AreaModelFixture &fixture);
    // Writes the bytes to a file and loads it into the fixture's model. The three pointers may be
    // null; those given receive what the signals of the load carried.
    ProjectManager::OperationError import(AreaModelFixture &fixture, const QByteArray &bytes,
                                          ImportFailErrors *failed = nullptr,
                                          AreaUnsupportErrors *adapted = nullptr,
                                          QStringList *lines = nullptr);
    QTemporaryDir m_dir;
};

// An empty array means that the save failed; a caller that parses the result then fails at
// setContent.
QByteArray TestXmlAreas::exported(AreaModelFixture &fixture)
{
    XmlProjectManager manager;
    // The manager works directly on the fixture's model, so an export shows its current state and
    // an import changes it.
    manager.setAreaModel(&fixture.model());
    const QString fileName = path(QStringLiteral("export.xml"));
    if (manager.save(fileName, false) != ProjectManager::NoError)
        return QByteArray();
    return FileFixtures::readAll(fileName);
}

// The failure signal and the adaptation signal both fill lines, so a caller reads the explanation
// from one place and tells the cases apart by the result. If no signal comes, the outputs keep
// what the caller put in; a newly made flags value holds no flag, so it then reads as 0.
ProjectManager::OperationError
TestXmlAreas::import(AreaModelFixture &fixture, const QByteArray &bytes, ImportFailErrors *failed,
                     AreaUnsupportErrors *adapted, QStringList *lines)
{
    const QString fileName = path(QStringLiteral("import.xml"));
    FileFixtures::writeAll(fileName, bytes);
    XmlProjectManager manager;
    manager.setAreaModel(&fixture.model());
    QObject::connect(&manager, &ProjectManager::xmlFileImportErrors,
                     [failed, lines](ImportFailErrors errors, const QStringList &notImported) {
                         if (failed)
                             *failed = errors;
                         if (lines)
                             *lines = notImported;
                     });
    QObject::connect(&manager, &ProjectManager::currentAreasUnsupported,
                     [adapted, lines](AreaUnsupportErrors errors, const QStringList &changed) {
                         if (adapted)
                             *adapted = errors;
                         if (lines)
                             *lines = changed;
                     });
    // The lambdas run while load is still working, because a connection to a plain function object
    // is a direct call. The outputs are therefore filled when this returns.
    return manager.load(fileName, nullptr);
}

// The texts of all areas are noted, each area is changed, and the exported file must bring the
// first texts back. It also pins down the signals of a clean import: one for the areas, none for
// changes or failures.
void TestXmlAreas::exportThenImportGivesEqualTexts()
{
    // Delays of 0, 1, 2 and 3 are offered.
    const QJsonObject delays = offeredDelays(1);
    AreaModelFixture fixture(4);
    fixture.model().setRegionParametersModel(delays);
    fixture.fillReference(1);
    fixture.fill(1, 2, 1, true, 3);
    fixture.fill(2, 1, 2, false, 5);
    fixture.fill(3, 1, 0, false, 7);
    // As a scanner gives them: a comment with a space, and delays on the
    // reference region that the file does not carry.
    fixture.local(2)->setComment(QStringLiteral("Default area"));
    RegionObject *reference = fixture.local(0)->regionObject(RegionType::ReferenceRegion, 0);
    // The setters refuse a value that is not offered, hence the checks: 1 and 3 are among the four
    // values.
    QVERIFY(reference->setOnDelay(1));
    QVERIFY(reference->setOffDelay(3));
    // Gives the second protection region a delay of its own, so that mixing up the two regions
    // would show in the texts.
    fixture.local(1)->regionObject(RegionType::ProtectionRegion, 1)->setOffDelay(2);
    const QStringList before = fixture.localTexts();
    const QByteArray bytes = exported(fixture);
    QVERIFY(!bytes.isEmpty());

    // Change every area, then bring the file back.
    for (int row = 1; row < 4; ++row) {
        fixture.local(row)->setComment(QStringLiteral("changed"));
        // Numbers of regions and values both change, so the import has to restore the structure of
        // the areas and not merely their distances.
        fixture.fill(row, 1, 1, row == 1, 40 + row);
    }
    fixture.fillReference(50);
    // Without this check an import that did nothing would pass.
    QVERIFY(fixture.localTexts() != before);

    XmlProjectManager manager;
    manager.setAreaModel(&fixture.model());
    // The signal is caught by a lambda instead of a spy so that the list of areas can be kept and
    // looked into after the load.
    QVector<QSharedPointer<AreaObject>> areas;
    int areaSignals = 0;
    connect(&manager, &ProjectManager::allAreasChanged,
            [&](const QVector<QSharedPointer<AreaObject>> &imported) {
                areas = imported;
                ++areaSignals;
            });
    QSignalSpy adapted(&manager, &ProjectManager::currentAreasUnsupported);
    QSignalSpy failed(&manager, &ProjectManager::xmlFileImportErrors);
    const QString fileName = path(QStringLiteral("again.xml"));
    QVERIFY(FileFixtures::writeAll(fileName, bytes));
    QCOMPARE(manager.load(fileName, nullptr), ProjectManager::NoError);
    QCOMPARE(fixture.localTexts(), before);
    QCOMPARE(areaSignals, 1);
    QCOMPARE(adapted.count(), 0);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(areas.size(), 4);
    // The areas handed out by the signal are the ones in the model, not copies: the shared
    // pointers themselves are compared.
    QCOMPARE(areas.at(2), fixture.local(2));
}

// Four kinds with four shapes make 16 rows, named like "muting, two lines".
void TestXmlAreas::roundTripKeepsRegions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shape");

    const QList<QPair<const char *, RegionType::RegionTypeEnum>> kinds{
        {"reference", RegionType::ReferenceRegion},
        {"protection", RegionType::ProtectionRegion},
        {"warning", RegionType::WarningRegion},
        {"muting", RegionType::MutingRegion}};
    // A vertex every fifth point over the whole field; a short straight
    // line of two vertices (a stretch of wall); two lines apart; a square.
    const QStringList shapes{"whole field", "short line", "two lines", "square"};
    for (const auto &kind : kinds) {
        for (const QString &shape : shapes) {
            QTest::addRow("%s, %s", kind.first, qPrintable(shape)) << int(kind.second) << shape;
        }
    }
}

// Draws one shape into one region, exports it, draws something else over it and imports the file.
// The region must then match its former state in every line of regionState(), outline included.
void TestXmlAreas::roundTripKeepsRegions()
{
    QFETCH(int, kind);
    QFETCH(QString, shape);

    const QJsonObject delays = offeredDelays(1);
    AreaModelFixture fixture(2);
    fixture.model().setRegionParametersModel(delays);
    fixture.fillReference(3);
    fixture.fill(1, 1, 1, true, 5);
    const bool reference = kind == RegionType::ReferenceRegion;
    // The reference region belongs to row 0; the other kinds are taken from area 1.
    RegionObject *region
        = fixture.local(reference ? 0 : 1)->regionObject(RegionType::RegionTypeEnum(kind), 0);
    QVERIFY(region);
    // A reference region has a tolerance and a response time where protection and warning regions
    // have delays. A muting region gets neither here.
    if (reference) {
        region->setTolerance(150);
        region->setResponseTime(1);
    } else if (kind != RegionType::MutingRegion) {
        QVERIFY(region->setOnDelay(2));
        QVERIFY(region->setOffDelay(3));
    }
    if (shape == QLatin1String("whole field") && kind == RegionType::MutingRegion) {
        // A muting contour lies within its protection region.
        QVector<RegionPoint> points
            = fixture.local(1)->regionObject(RegionType::ProtectionRegion, 0)->points();
        // Each point is pulled in to two thirds of the protection distance at the same angle, so
        // 3000 becomes 2000 and the contour stays inside. Indexes 0, 5, 10 and so on become
        // vertices.
        for (int i = 0; i < points.size(); ++i) {
            points[i].setPolar(points.at(i).distance * 2 / 3, points.at(i).angle);
            points[i].control = i % 5 == 0;
        }
        region->setPoints(points);
    } else if (shape == QLatin1String("whole field")) {
        AreaModelFixture::setPoints(region, 11);
    } else {
        // The earlier contour has to go first, or its vertices would remain beside those of the
        // drawn shape.
        clearPoints(region);
        if (shape == QLatin1String("short line")) {
            region->addLine(QLineF(stepPoint(region, 115, 3000), stepPoint(region, 130, 3100)));
        } else if (shape == QLatin1String("two lines")) {
            // Steps 200 to 260 and 700 to 760 leave a wide stretch without vertices between the
            // lines, and an import must not join them differently.
            region->addLine(QLineF(stepPoint(region, 200, 2000), stepPoint(region, 260, 2500)));
            region->addLine(QLineF(stepPoint(region, 700, 1500), stepPoint(region, 760, 1500)));
        } else {
            region->addSquare(QPolygonF({QPointF(-800, -1200), QPointF(800, -1200),
                                         QPointF(800, -2400), QPointF(-800, -2400)}));
        }
    }
    // Makes sure that the drawing took effect, since an empty region would come through the round
    // trip trivially.
    QVERIFY(region->controlCount() >= 2);
    const QStringList before = regionState(region);
    const QStringList texts = fixture.localTexts();
    const QByteArray bytes = exported(fixture);
    QVERIFY(!bytes.isEmpty());

    // Something else drawn in its place, then the file brought back.
    AreaModelFixture::setPoints(region, 29);
    QVERIFY(regionState(region) != before);
    ImportFailErrors failed;
    AreaUnsupportErrors adapted;
    QStringList lines;
    // A clean round trip gives no error, no adaptation and no line of explanation, even though
    // delays, tolerance and response time were set.
    QCOMPARE(import(fixture, bytes, &failed, &adapted, &lines), ProjectManager::NoError);
    QCOMPARE(int(failed), 0);
    QCOMPARE(int(adapted), 0);
    QCOMPARE(lines, QStringList());
    // The import may give the area new region objects.
    region = fixture.local(reference ? 0 : 1)->regionObject(RegionType::RegionTypeEnum(kind), 0);
    QVERIFY(region);
    const QStringList after = regionState(region);
    // Compared one by one, so a failure shows the single property that changed and not two long
    // lists.
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i), before.at(i));
    QCOMPARE(fixture.localTexts(), texts);
}

// Disabled areas and disabled regions stay out of the file. Area 2 is switched off as a whole, and
// area 3 loses its second protection region.
void TestXmlAreas::exportsOnlyWhatTravels()
{
    AreaModelFixture fixture(4);
    fixture.fill(1, 1, 0, false, 3);
    fixture.fill(2, 1, 0, false, 4);
    fixture.fill(3, 2, 0, false, 5);
    fixture.local(2)->setEnabled(false);
    auto *second = fixture.local(3)->regionObject(RegionType::ProtectionRegion, 1);
    QVERIFY(second);
    second->setEnabled(false);
    // A vertex at position 7 of Protection1 of area 1.
    auto *first = fixture.local(1)->regionObject(RegionType::ProtectionRegion, 0);
    QVector<RegionPoint> points = first->points();
    // The vertices of the fixture are cleared so that position 7 is the only one that can appear
    // in the file.
    for (RegionPoint &point : points)
        point.control = false;
    points[7].control = true;
    first->setPoints(points);

    QDomDocument dom;
    QVERIFY(dom.setContent(exported(fixture)));
    QCOMPARE(dom.documentElement().tagName(), QStringLiteral("ZonewrightForEtherCAT"));
    // The empty entry is the reference area, which has no Id. Area 2 is left out and area 3 keeps
    // its number, so ids in a file may have gaps.
    QCOMPARE(attributes(dom, QStringLiteral("Area"), QStringLiteral("Id")),
             QStringList({"", "1", "3"}));
    QCOMPARE(attributes(dom, QStringLiteral("Region"), QStringLiteral("Type")),
             QStringList({"Reference", "Protection1", "Protection1"}));
    // Index 0 belongs to the reference region, so index 1 is Protection1 of area 1. Vertices are
    // written as positions in the list of points.
    QCOMPARE(elementTexts(dom, QStringLiteral("Vertices")).at(1), QStringLiteral("7"));
    QCOMPARE(elementTexts(dom, QStringLiteral("AreaComment")), QStringList({"Area1", "Area3"}));
    // Each of the 1081 points is written, not only the vertices; an import refuses a list of
    // another length.
    QCOMPARE(elementTexts(dom, QStringLiteral("Points")).at(1).split(QLatin1Char(',')).size(),
             1081);
}

// The reference area is written even when every numbered area is disabled. It carries neither a
// comment nor a scan skip count.
void TestXmlAreas::exportOfReferenceAreaOnly()
{
    AreaModelFixture fixture(3);
    fixture.local(1)->setEnabled(false);
    fixture.local(2)->setEnabled(false);
    QDomDocument dom;
    QVERIFY(dom.setContent(exported(fixture)));
    QCOMPARE(attributes(dom, QStringLiteral("Area"), QStringLiteral("Type")),
             QStringList{"ReferenceArea"});
    QVERIFY(elementTexts(dom, QStringLiteral("AreaComment")).isEmpty());
    QVERIFY(elementTexts(dom, QStringLiteral("ScanSkipCount")).isEmpty());
}

// These files are accepted. Where a value does not fit, the import changes it and raises a flag in
// place of failing; a 0 in the adapted column means that the file was taken as it stands.
void TestXmlAreas::importAdapts_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<int>("adapted");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("scanSkipCount");
    QTest::addColumn<int>("protectionCount");

    // The hyphen and the exclamation mark are not allowed in a comment and disappear, while the
    // space stays: "Zone A-1!" becomes "Zone A1".
    QTest::newRow("comment characters removed")
        << numberedArea(1, "<AreaComment>Zone A-1!</AreaComment>") << int(CommentCharactersRemoved)
        << "Zone A1" << 0 << 1;
    // Cutting 70 characters to 64 raises the same flag as removing characters, so the flag alone
    // does not tell the two apart.
    QTest::newRow("comment cut to 64")
        << numberedArea(1, "<AreaComment>" + QByteArray(70, 'k') + "</AreaComment>")
        << int(CommentCharactersRemoved) << QString(64, QLatin1Char('k')) << 0 << 1;
    // A count that is too large goes back to 0 and is not lowered to 3, the value that the next
    // row shows to be accepted.
    QTest::newRow("scan skip count 4 becomes 0")
        << numberedArea(1, "<ScanSkipCount>4</ScanSkipCount>") << int(ScanSkipCountReset) << "" << 0
        << 1;
    QTest::newRow("scan skip count 3 stays")
        << numberedArea(1, "<ScanSkipCount>3</ScanSkipCount>") << 0 << "" << 3 << 1;
    // The area starts with one protection region. The file brings three, and the area grows to
    // match without any flag.
    QTest::newRow("Protection3 raises the protection count") << numberedArea(
        1, "<Regions>" + region("Protection1", pointList()) + region("Protection2", pointList())
               + region("Protection3", pointList()) + "</Regions>")
                                                             << 0 << "" << 0 << 3;
    // An area of an unknown type is skipped, not refused: the import succeeds and its comment is
    // not taken over, although the Id would fit area 1.
    QTest::newRow("area of another type ignored")
        << QByteArray("<Area Type=\"Other\" Id=\"1\"><AreaComment>x</AreaComment></Area>") << 0
        << "" << 0 << 1;
}

void TestXmlAreas::importAdapts()
{
    QFETCH(QByteArray, area);
    QFETCH(int, adapted);
    QFETCH(QString, comment);
    QFETCH(int, scanSkipCount);
    QFETCH(int, protectionCount);

    // Two rows, the reference area and area 1, are enough, as each row of data addresses area 1.
    AreaModelFixture fixture(2);
    fixture.fill(1, 1, 0, false, 2);
    AreaUnsupportErrors got;
    QCOMPARE(import(fixture, document(area), nullptr, &got), ProjectManager::NoError);
    QCOMPARE(int(got), adapted);
    QCOMPARE(fixture.local(1)->comment(), comment);
    QCOMPARE(fixture.local(1)->scanSkipCount(), scanSkipCount);
    QCOMPARE(fixture.local(1)->regionCount(RegionType::ProtectionRegion), protectionCount);
}

// Covers the spellings of a point value that are accepted, next to importRefusesPointsNotWhole
// with those that are not.
void TestXmlAreas::importPoints()
{
    // Spaces and line breaks around a value are the file's layout; a sign
    // and leading zeros are still the number. A vertex number beyond the
    // points marks nothing.
    AreaModelFixture fixture(2);
    // The model keeps its own protection range here, and 30000 is accepted; the test of refused
    // points sets 5300.
    fixture.fill(1, 1, 0, false, 2);
    QList<QByteArray> values{" 50", "0 ", "\n30000\t", "+7", "0042"};
    // From index 5 on each value equals its index, so a list shifted by one place would be noticed
    // at index 5 and at the end.
    for (int i = values.size(); i < 1081; ++i)
        values.append(QByteArray::number(i));
    ImportFailErrors failed;
    QStringList lines;
    // The vertex list holds blanks as well. Positions run from 0 to 1080, so 1080 is the last
    // point and 1090 is passed over without an error.
    QCOMPARE(import(fixture,
                    document(numberedArea(
                        1, "<Regions>" + region("Protection1", values.join(','), " 0,3 ,1080,1090")
                               + "</Regions>")),
                    &failed, nullptr, &lines),
             ProjectManager::NoError);
    QCOMPARE(int(failed), 0);
    QCOMPARE(lines, QStringList());
    const RegionObject *target = fixture.local(1)->regionObject(RegionType::ProtectionRegion, 0);
    const QVector<int> distances = distancesOf(target);
    QCOMPARE(distances.size(), 1081);
    QCOMPARE(distances.mid(0, 6), QVector<int>({50, 0, 30000, 7, 42, 5}));
    QCOMPARE(distances.last(), 1080);
    QVERIFY(target->points().at(0).control);
    QVERIFY(target->points().at(3).control);
    // A neighbour of vertex 3 must stay unmarked, which rules out that all points came in as
    // vertices.
    QVERIFY(!target->points().at(4).control);
    QVERIFY(target->points().at(1080).control);
}

// A region is taken only with exactly 1081 whole numbers within its range. Each row breaks one of
// these rules and gives the exact line that names the place, counted from 0.
void TestXmlAreas::importRefusesPointsNotWhole_data()
{
    QTest::addColumn<QByteArray>("areas");
    // The one line the failed import gives.
    QTest::addColumn<QString>("line");

    const auto protection = [](const QByteArray &points) {
        return numberedArea(1, "<Regions>" + region("Protection1", points) + "</Regions>");
    };
    // Replaces one value and leaves the count at 1081, so that the row tests the value and does
    // not fail on the length.
    const auto withValue = [](int point, const QByteArray &value) {
        QList<QByteArray> values = pointList().split(',');
        values[point] = value;
        return values.join(',');
    };
    const QString head = QStringLiteral("Area 1, Protection 1: ");

    // An empty list counts as 0 points, not as one point without a value.
    QTest::newRow("0 points") << protection(QByteArray())
                              << head + "has 0 points where 1081 are expected; not imported.";
    QTest::newRow("1 point") << protection("2500")
                             << head + "has 1 point where 1081 are expected; not imported.";
    QTest::newRow("100 points") << protection(pointList({}, 100))
                                << head + "has 100 points where 1081 are expected; not imported.";
    QTest::newRow("1,080 points") << protection(
        pointList({}, 1080)) << head + "has 1080 points where 1081 are expected; not imported.";
    QTest::newRow("1,082 points") << protection(
        pointList({}, 1082)) << head + "has 1082 points where 1081 are expected; not imported.";
    // The last comma opens another, empty value. This makes 1082, and the count is reported before
    // any single value.
    QTest::newRow("a comma after the last point")
        << protection(pointList() + ",")
        << head + "has 1082 points where 1081 are expected; not imported.";

    // The protection range is 5300 mm.
    const QString outside = head + "point 7 is %1, outside 0 to 5300 mm; not imported.";
    const QString notNumber = head + "point 7 is \"%1\", not a whole number; not imported.";
    QTest::newRow("-1") << protection(withValue(7, "-1")) << outside.arg("-1");
    QTest::newRow("-500") << protection(withValue(7, "-500")) << outside.arg("-500");
    QTest::newRow("99999") << protection(withValue(7, "99999")) << outside.arg("99999");
    QTest::newRow("5301") << protection(withValue(7, "5301")) << outside.arg("5301");
    // Too large for an integer type, but still a whole number, so it is reported as out of range
    // with its digits intact and not as text.
    QTest::newRow("beyond any integer")
        << protection(withValue(7, "99999999999999999999")) << outside.arg("99999999999999999999");
    QTest::newRow("1e9") << protection(withValue(7, "1e9")) << notNumber.arg("1e9");
    QTest::newRow("NaN") << protection(withValue(7, "NaN")) << notNumber.arg("NaN");
    QTest::newRow("abc") << protection(withValue(7, "abc")) << notNumber.arg("abc");
    QTest::newRow("decimal point") << protection(withValue(7, "2500.5")) << notNumber.arg("2500.5");
    // A decimal point is refused by its form, even where the value after it is zero.
    QTest::newRow("whole number with a decimal point")
        << protection(withValue(7, "2500.0")) << notNumber.arg("2500.0");
    // Blanks around a value are dropped, but one inside it is not closed up to 2500.
    QTest::newRow("space inside") << protection(withValue(7, "25 00")) << notNumber.arg("25 00");
    // 40 characters are shortened to 32 and three dots, which keeps the message short whatever the
    // file holds.
    QTest::newRow("long text cut in the message")
        << protection(withValue(7, QByteArray(40, 'x')))
        << notNumber.arg(QString(32, QLatin1Char('x')) + "...");
    // The commas on both sides remain, so the count is right and the missing value itself is
    // named. One made of blanks counts as missing too.
    QTest::newRow("empty") << protection(withValue(7, QByteArray()))
                           << head + "point 7 has no value; not imported.";
    QTest::newRow("only spaces") << protection(withValue(7, " \t "))
                                 << head + "point 7 has no value; not imported.";
    // The issue's file: three faults, the first one named.
    QList<QByteArray> three = pointList().split(',');
    three[3] = "99999";
    three[5] = "abc";
    three[9] = "-500";
    QTest::newRow("99999, abc and -500")
        << protection(three.join(','))
        << head + "point 3 is 99999, outside 0 to 5300 mm; not imported.";

    // 30000 mm is the limit of a warning region, whatever the protection range of 5300. The bad
    // value sits at 1080, so the last point is checked as well.
    QTest::newRow("warning region, its own range")
        << numberedArea(1, "<Regions>" + region("Protection1", pointList())
                               + region("Warning1", withValue(1080, "30001")) + "</Regions>")
        << QStringLiteral("Area 1, Warning 1: point 1080 is 30001, outside 0 to 30000 mm; not "
                          "imported.");
    // The reference area has no number, so the message names it in words. Point 0 shows that the
    // check begins with the first value.
    QTest::newRow("reference region")
        << QByteArray("<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\">"
                      "<Tolerance>100</Tolerance><ResponseTime>0</ResponseTime><Points>"
                      + withValue(0, "x") + "</Points><Vertices/></Region></Regions></Area>")
        << QStringLiteral("Reference area, Reference: point 0 is \"x\", not a whole number; not "
                          "imported.");
}

// The file must be refused with a single line and the areas left as they were.
void TestXmlAreas::importRefusesPointsNotWhole()
{
    QFETCH(QByteArray, areas);
    QFETCH(QString, line);

    AreaModelFixture fixture(2);
    // Sets the limit that the messages quote. It has to be in place before the import, which
    // checks against the model.
    fixture.model().setProtectionRange(5300);
    fixture.fillReference(1);
    fixture.fill(1, 1, 1, false, 2);
    const QStringList before = fixture.localTexts();

    ImportFailErrors failed;
    QStringList lines;
    QCOMPARE(import(fixture, document(areas), &failed, nullptr, &lines),
             ProjectManager::ImportFailError);
    QCOMPARE(int(failed), int(InvalidAreaConfiguration));
    // One line only, even for the row with three bad values: the check of a region stops at the
    // first.
    QCOMPARE(lines, QStringList{line});
    QCOMPARE(fixture.localTexts(), before);
}

// Delays that are not offered are moved to the nearest one offered, and each change gives a line
// with the new value.
void TestXmlAreas::importResponseTimes_data()
{
    QTest::addColumn<QByteArray>("onDelay");
    QTest::addColumn<QByteArray>("offDelay");
    // A delay changed is named in ms with its code, and never as a
    // response time.
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<int>("storedOn");
    QTest::addColumn<int>("storedOff");

    QTest::newRow("supported") << QByteArray("100") << QByteArray("300") << QStringList() << 100
                               << 300;
    // 250 lies midway between 200 and 300, and the smaller one is taken. In the messages the time
    // is 20 ms plus 30 ms for each unit of the code: 200 gives 20 + 6000 = 6020 ms.
    QTest::newRow("off delay snapped")
        << QByteArray("200") << QByteArray("250")
        << QStringList{"Area 1, Protection 1: OFF delay code 250 is not offered; set to 6020 ms "
                       "(code 200)."}
        << 200 << 200;
    // An element that is present but empty counts as 9 or 2 and is then fitted like any other
    // value: both are nearest to 0. An element that is absent altogether makes the import fail, as
    // importNamesWhatItChangesOrLeaves shows.
    QTest::newRow("empty elements take 9 and 2")
        << QByteArray() << QByteArray()
        << QStringList{"Area 1, Protection 1: ON delay code 9 is not offered; set to 20 ms (code "
                       "0).",
                       "Area 1, Protection 1: OFF delay code 2 is not offered; set to 20 ms (code "
                       "0)."}
        << 0 << 0;
}

// Checks the delays twice, in the model after the import and in the file of a new export.
void TestXmlAreas::importResponseTimes()
{
    QFETCH(QByteArray, onDelay);
    QFETCH(QByteArray, offDelay);
    QFETCH(QStringList, changed);
    QFETCH(int, storedOn);
    QFETCH(int, storedOff);

    // Delays of 0, 100, 200 and 300 are supported.
    const QJsonObject delays = offeredDelays(100);
    AreaModelFixture fixture(2);
    fixture.model().setRegionParametersModel(delays);
    fixture.fill(1, 1, 0, false, 2);
    const QByteArray regionXml = "<Region Type=\"Protection1\"><OnDelay>" + onDelay
                                 + "</OnDelay><OffDelay>" + offDelay + "</OffDelay><Points>"
                                 + pointList() + "</Points><Vertices>0</Vertices></Region>";
    AreaUnsupportErrors got;
    QStringList lines;
    QCOMPARE(import(fixture, document(numberedArea(1, "<Regions>" + regionXml + "</Regions>")),
                    nullptr, &got, &lines),
             ProjectManager::NoError);
    // A moved delay raises no flag. The lines are the only notice of it, so a caller that looks at
    // the flags alone would miss the change.
    QCOMPARE(int(got), 0);
    QCOMPARE(lines, changed);
    const RegionObject *target = fixture.local(1)->regionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(target->onDelay(), storedOn);
    QCOMPARE(target->offDelay(), storedOff);

    // The delays travel out again.
    QDomDocument dom;
    // The stored values are exported, not those of the imported file: after 250 the new file holds
    // 200.
    QVERIFY(dom.setContent(exported(fixture)));
    QCOMPARE(elementTexts(dom, QStringLiteral("OnDelay")), QStringList{QString::number(storedOn)});
    QCOMPARE(elementTexts(dom, QStringLiteral("OffDelay")),
             QStringList{QString::number(storedOff)});
}

// Each file has something that stops the import, and the model must stay as it was. Most rows put
// a good area before the bad part, so that taking areas over one by one would be noticed.
void TestXmlAreas::failedImportsLeaveAreas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("failed");

    // A complete area with a new comment and new points. Had it been applied before the error was
    // found, the texts of area 1 would differ.
    const QByteArray good
        = numberedArea(1, "<AreaComment>New</AreaComment><Regions>"
                              + region("Protection1", pointList({"100", "200"})) + "</Regions>");
    QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?><Other><Areas>" + good
                                              + "</Areas></Other>")
                                << 3 << int(ProjectManager::ImportFailError)
                                << int(UnsupportedFormat);
    // The file breaks off inside area 2. That is a reading error and not a refused configuration,
    // so the result differs and no failure flag is set.
    QTest::newRow("malformed tail after Areas")
        << QByteArray("<?xml version=\"1.0\"?><ZonewrightForEtherCAT><Areas>" + good
                      + "<Area Type=\"NormalArea\" Id=\"2\"><AreaComment>x")
        << 3 << int(ProjectManager::CorruptedContentError) << 0;
    // Root and areas are the right ones; the document type declaration alone makes the file
    // unsupported.
    QTest::newRow("DOCTYPE") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE ZonewrightForEtherCAT>"
                                           "<ZonewrightForEtherCAT><Areas>"
                                           + good + "</Areas></ZonewrightForEtherCAT>")
                             << 3 << int(ProjectManager::ImportFailError) << int(UnsupportedFormat);
    // 0 is the row of the reference area and is not open to a numbered area.
    QTest::newRow("Id 0") << document(good + numberedArea(0, "")) << 3
                          << int(ProjectManager::ImportFailError) << int(InvalidActiveAreaCount);
    // With 3 rows the numbered areas are 1 and 2, so 3 is the first id without a place.
    QTest::newRow("Id beyond the rows")
        << document(good + numberedArea(3, "")) << 3 << int(ProjectManager::ImportFailError)
        << int(InvalidActiveAreaCount);
    // One more region than the five an area without muting can take, as regionLimitHolds shows.
    QByteArray six;
    for (int i = 1; i <= 6; ++i)
        six += region("Protection" + QByteArray::number(i), pointList());
    QTest::newRow("six regions without muting")
        << document(good + numberedArea(2, "<Regions>" + six + "</Regions>")) << 3
        << int(ProjectManager::ImportFailError) << int(InvalidAreaConfiguration);
    QTest::newRow("muting region of an area without muting")
        << document(good
                    + numberedArea(2, "<Regions>" + region("Muting1", pointList()) + "</Regions>"))
        << 3 << int(ProjectManager::ImportFailError) << int(InvalidAreaConfiguration);
    // 35 areas with 5 regions and one with 2: 177 regions, one too many.
    QByteArray many;
    // 35 × 5 + 2 = 177 regions. Each area by itself is allowed, so the import has to count over
    // the whole file.
    for (int id = 1; id <= 36; ++id) {
        QByteArray regions;
        for (int i = 1; i <= (id <= 35 ? 5 : 2); ++i)
            regions += region("Protection" + QByteArray::number(i), pointList());
        many += numberedArea(id, "<Regions>" + regions + "</Regions>");
    }
    // Needs 37 rows, the reference area and 36 numbered ones, or the ids would be refused before
    // the regions are counted.
    QTest::newRow("177 regions") << document(many) << 37 << int(ProjectManager::ImportFailError)
                                 << int(InvalidAreaConfiguration);
}

void TestXmlAreas::failedImportsLeaveAreas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rows);
    QFETCH(int, result);
    QFETCH(int, failed);

    AreaModelFixture fixture(rows);
    fixture.fillReference(1);
    // Each area gets a different fill value, so areas written into the wrong row would change the
    // texts.
    for (int row = 1; row < rows; ++row)
        fixture.fill(row, 1, 0, false, row);
    const QStringList before = fixture.localTexts();

    ImportFailErrors got;
    QCOMPARE(int(import(fixture, bytes, &got)), result);
    // got holds no flag unless the failure signal came, which is what the row with the broken tail
    // expects.
    QCOMPARE(int(got), failed);
    QCOMPARE(fixture.localTexts(), before);
}

// Holds refused and adapted files in one table. An empty last column marks a refused one, and its
// row, kind and index are then unused placeholders of 0.
void TestXmlAreas::importNamesWhatItChangesOrLeaves_data()
{
    QTest::addColumn<QByteArray>("areas");
    // ImportFailErrors on a failed import, AreaUnsupportErrors on a good one.
    QTest::addColumn<int>("flags");
    // The lines naming each region not taken, or each value changed.
    QTest::addColumn<QStringList>("lines");
    // The written zone of a good import: the row, kind and index of the
    // region, and the head of its write up to the delays or the reference
    // values.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("written");

    // Takes the delay elements as text, so a row can leave one out or give it a bad value while
    // points and vertices stay valid.
    const auto delayed = [](const QByteArray &type, const QByteArray &values) {
        return "<Region Type=\"" + type + "\">" + values + "<Points>" + pointList({"1500", "2500"})
               + "</Points><Vertices>0,1</Vertices></Region>";
    };
    const auto delays = [](const QByteArray &on, const QByteArray &off) {
        return "<OnDelay>" + on + "</OnDelay><OffDelay>" + off + "</OffDelay>";
    };
    // The reference area has no Id and its points begin with 900, which tells them apart from the
    // 2500 that the other regions have at index 1.
    const auto reference = [](const QByteArray &values) {
        return QByteArray("<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\">")
               + values + "<Points>" + pointList({"900", "900"})
               + "</Points><Vertices>1</Vertices></Region></Regions></Area>";
    };
    const auto referenceValues = [](const QByteArray &tolerance, const QByteArray &time) {
        return "<Tolerance>" + tolerance + "</Tolerance><ResponseTime>" + time + "</ResponseTime>";
    };
    const auto regions = [](int id, const QByteArray &inner) {
        return numberedArea(id, "<Regions>" + inner + "</Regions>");
    };
    // Each refused row ends in the same flag, so only the lines tell the reasons apart.
    const int fail = int(InvalidAreaConfiguration);
    const int protection = RegionType::ProtectionRegion;
    const int ref = RegionType::ReferenceRegion;

    QTest::newRow("missing OffDelay")
        << regions(3, delayed("Protection1", delays("10", "20"))
                          + delayed("Protection2", "<OnDelay>10</OnDelay>"))
        << fail << QStringList{"Area 3, Protection 2: no OffDelay; not imported."} << 0 << 0 << 0
        << QByteArray();
    // Each missing element gets its own line, so the user learns of both at once. For the values
    // of the points only the first is named.
    QTest::newRow("missing both delays")
        << regions(1, delayed("Warning1", QByteArray())) << fail
        << QStringList{"Area 1, Warning 1: no OnDelay; not imported.",
                       "Area 1, Warning 1: no OffDelay; not imported."}
        << 0 << 0 << 0 << QByteArray();
    QTest::newRow("missing Tolerance")
        << reference("<ResponseTime>1</ResponseTime>") << fail
        << QStringList{"Reference area, Reference: no Tolerance; not imported."} << 0 << 0 << 0
        << QByteArray();
    // Text in a delay refuses the region, whereas a number that is not offered is merely moved, as
    // in the rows further down.
    QTest::newRow("delay not a number")
        << regions(1, delayed("Protection1", delays("fast", "20"))) << fail
        << QStringList{"Area 1, Protection 1: OnDelay is not a number; not imported."} << 0 << 0
        << 0 << QByteArray();
    // Numbers of a kind must run from 1 without a gap, counted for each kind by itself.
    // Protection1 is present here, so just Protection3 and Warning2 are named.
    QTest::newRow("numbering gap")
        << regions(3, delayed("Protection1", delays("0", "0"))
                          + delayed("Protection3", delays("0", "0"))
                          + delayed("Warning2", delays("0", "0")))
        << fail
        << QStringList{"Area 3, Protection 3: Protection 2 is missing; not imported.",
                       "Area 3, Warning 2: Warning 1 is missing; not imported."}
        << 0 << 0 << 0 << QByteArray();
    // Protection10 is never taken for Protection1.
    QTest::newRow("Protection10 alone")
        << regions(1, delayed("Protection10", delays("0", "0"))) << fail
        << QStringList{"Area 1, Protection 10: Protection 1 is missing; not imported."} << 0 << 0
        << 0 << QByteArray();
    // The two differ in their delays, and neither is preferred: a repeated region refuses the
    // file.
    QTest::newRow("region given twice")
        << regions(1, delayed("Protection1", delays("0", "0"))
                          + delayed("Protection1", delays("10", "10")))
        << fail << QStringList{"Area 1, Protection 1: given more than once; not imported."} << 0
        << 0 << 0 << QByteArray();
    QTest::newRow("type of no kind")
        << regions(1, delayed("Zone1", delays("0", "0"))) << fail
        << QStringList{"Area 1: region type \"Zone1\" is not one this area takes; not imported."}
        << 0 << 0 << 0 << QByteArray();
    // Muting1 is a valid type, but area 1 has no muting here. The message therefore differs from
    // the one for a type of no kind.
    QTest::newRow("muting region the area lacks")
        << regions(1, "<Region Type=\"Muting1\"><Points>" + pointList()
                          + "</Points><Vertices/></Region>")
        << fail << QStringList{"Area 1, Muting 1: the area has no such region; not imported."} << 0
        << 0 << 0 << QByteArray();

    // Tolerance field 4 digits, response-time index 2: 10000 is 2710.
    QTest::newRow("tolerance 70000")
        << reference(referenceValues("70000", "0")) << 0
        << QStringList{"Reference area, Reference: Tolerance 70000 is outside 100 to 10000; set "
                       "to 10000."}
        << 0 << ref << 0 << QByteArray("RW00271000");
    // 50 is raised to 100, which is 0064 in hexadecimal, followed by the response time 01.
    QTest::newRow("tolerance 50")
        << reference(referenceValues("50", "1")) << 0
        << QStringList{"Reference area, Reference: Tolerance 50 is outside 100 to 10000; set to "
                       "100."}
        << 0 << ref << 0 << QByteArray("RW00006401");
    // 2500 is in range and stays, written as 09C4, while the response time 5 is lowered to 1.
    QTest::newRow("response time 5")
        << reference(referenceValues("2500", "5")) << 0
        << QStringList{"Reference area, Reference: Response time 5 is outside 0 to 1; set to 1."}
        << 0 << ref << 0 << QByteArray("RW0009C401");
    // The upper limits 10000 and 1 belong to the range, so nothing is changed and no line is
    // given.
    QTest::newRow("tolerance and response time in range")
        << reference(referenceValues("10000", "1")) << 0 << QStringList() << 0 << ref << 0
        << QByteArray("RW00271001");
    // Offered delays 0, 10, 20 and 30; the write gives the off delay, then
    // the on delay, two digits each.
    QTest::newRow("delays between offered values, the tie to the smaller")
        << regions(1, delayed("Protection1", delays("16", "25"))) << 0
        << QStringList{"Area 1, Protection 1: ON delay code 16 is not offered; set to 620 ms (code "
                       "20).",
                       "Area 1, Protection 1: OFF delay code 25 is not offered; set to 620 ms "
                       "(code "
                       "20)."}
        << 1 << protection << 0 << QByteArray("PW000000001414");
    // Negative codes are numbers and so are not refused; the nearest offered value is 0 for both.
    QTest::newRow("delays below every offered value")
        << regions(1, delayed("Protection1", delays("-5", "-1"))) << 0
        << QStringList{"Area 1, Protection 1: ON delay code -5 is not offered; set to 20 ms (code "
                       "0).",
                       "Area 1, Protection 1: OFF delay code -1 is not offered; set to 20 ms (code "
                       "0)."}
        << 1 << protection << 0 << QByteArray("PW000000000000");
    // 99 is lowered to the largest value, 30, or 1E in hexadecimal. The off delay 10 is offered
    // and stays as 0A without a line of its own.
    QTest::newRow("delay above every offered value")
        << regions(1, delayed("Protection1", delays("99", "10"))) << 0
        << QStringList{"Area 1, Protection 1: ON delay code 99 is not offered; set to 920 ms (code "
                       "30)."}
        << 1 << protection << 0 << QByteArray("PW000000000A1E");
}

// Follows an adapted value from the file through the model to the command text, so that the
// message, the stored value and the written one cannot drift apart.
void TestXmlAreas::importNamesWhatItChangesOrLeaves()
{
    QFETCH(QByteArray, areas);
    QFETCH(int, flags);
    QFETCH(QStringList, lines);
    QFETCH(int, row);
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(QByteArray, written);

    // Delays of 0, 10, 20 and 30 are offered.
    const QJsonObject offered = offeredDelays(10);
    AreaModelFixture fixture(4);
    fixture.model().setRegionParametersModel(offered);
    fixture.fillReference(1);
    fixture.fill(1, 1, 0, false, 2);
    // Area 2 gets a warning region and area 3 a second protection region; areas with different
    // regions must all be left alone by a refused file.
    fixture.fill(2, 1, 1, false, 3);
    fixture.fill(3, 2, 1, false, 4);
    const QStringList before = fixture.localTexts();

    ImportFailErrors failed;
    AreaUnsupportErrors adapted;
    QStringList got;
    const ProjectManager::OperationError result
        = import(fixture, document(areas), &failed, &adapted, &got);
    // Compared before the result, so a failure shows first what the import said about the file.
    QCOMPARE(got, lines);
    // For a refused file the flags are failure flags and the test ends here, as there is no new
    // value to write.
    if (written.isEmpty()) {
        QCOMPARE(result, ProjectManager::ImportFailError);
        // The same column is compared with the failure flags here and with the adaptation flags
        // below.
        QCOMPARE(int(failed), flags);
        QCOMPARE(fixture.localTexts(), before);
        return;
    }
    QCOMPARE(result, ProjectManager::NoError);
    QCOMPARE(int(adapted), flags);
    // What the model holds is what goes to the scanner.
    RegionObject *target
        = fixture.local(row)->regionObject(RegionType::RegionTypeEnum(kind), index);
    QVERIFY(target);
    SafetyCatCommnadGenerator generator;
    // The reference region goes out by a command of its own, with tolerance and response time in
    // place of the two delays.
    const QByteArray payload
        = kind == RegionType::ReferenceRegion
              ? generator.referenceZoneWriteCommand(target, SafetyCommandGenerator::Center, false)
              : generator.zoneWriteCommand(0, target, false);
    // Only the head is compared, as the points follow it. For delays 16 and 25 both values become
    // 20, which is 14 in hexadecimal, so the head ends in 1414.
    QCOMPARE(payload.left(written.size()), written);
    // The imported points came with the values.
    QCOMPARE(target->points().at(1).distance, kind == RegionType::ReferenceRegion ? 900 : 2500);
}

// The counterpart of the 177 regions that are refused: 35 × 5 + 1 = 176 still passes, which fixes
// the limit from both sides.
void TestXmlAreas::regionLimitHolds()
{
    // 35 areas with 5 regions and one with 1: exactly 176.
    QByteArray areas;
    for (int id = 1; id <= 36; ++id) {
        QByteArray regions;
        for (int i = 1; i <= (id <= 35 ? 5 : 1); ++i)
            regions += region("Protection" + QByteArray::number(i), pointList());
        areas += numberedArea(id, "<Regions>" + regions + "</Regions>");
    }
    // The reference area and 36 numbered areas, so that every id has a row.
    AreaModelFixture fixture(37);
    QCOMPARE(import(fixture, document(areas)), ProjectManager::NoError);
    // Area 35 is the last with five regions; finding them there shows that the import went through
    // to the end of the file.
    QCOMPARE(fixture.local(35)->regionCount(RegionType::ProtectionRegion), 5);
}

// A file that does not exist has a result of its own, apart from content that cannot be read.
// Description and extension do not depend on a file, so they are checked after the failed load.
void TestXmlAreas::missingFile()
{
    AreaModelFixture fixture(2);
    XmlProjectManager manager;
    manager.setAreaModel(&fixture.model());
    QCOMPARE(manager.load(path(QStringLiteral("none.xml")), nullptr),
             ProjectManager::FileNotFoundError);
    QCOMPARE(manager.description(), QStringLiteral("XML File"));
    QCOMPARE(manager.extension(), QStringLiteral("xml"));
}

// The folders "no" and "such" do not exist, and the export reports that it cannot write instead of
// creating them.
void TestXmlAreas::exportIntoMissingFolder()
{
    AreaModelFixture fixture(2);
    XmlProjectManager manager;
    manager.setAreaModel(&fixture.model());
    QCOMPARE(manager.save(path(QStringLiteral("no/such/a.xml")), false),
             ProjectManager::FileAccessError);
}

ZW_TEST_MAIN(TestXmlAreas)
#include "tst_xmlareas.moc"
