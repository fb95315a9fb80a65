#include "areaobject.h"
#include "regionobject.h"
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

QByteArray document(const QByteArray &areas)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZonewrightForEtherCAT><Areas>" + areas
           + "</Areas></ZonewrightForEtherCAT>\n";
}

QByteArray numberedArea(int id, const QByteArray &inner)
{
    return "<Area Type=\"NormalArea\" Id=\"" + QByteArray::number(id) + "\">" + inner + "</Area>";
}

QByteArray region(const QByteArray &type, const QByteArray &points,
                  const QByteArray &vertices = QByteArray())
{
    return "<Region Type=\"" + type + "\"><OnDelay>9</OnDelay><OffDelay>2</OffDelay><Points>"
           + points + "</Points><Vertices>" + vertices + "</Vertices></Region>";
}

QStringList elementTexts(const QDomDocument &dom, const QString &name)
{
    QStringList texts;
    const QDomNodeList nodes = dom.elementsByTagName(name);
    for (int i = 0; i < nodes.size(); ++i)
        texts.append(nodes.at(i).toElement().text());
    return texts;
}

QStringList attributes(const QDomDocument &dom, const QString &element, const QString &name)
{
    QStringList values;
    const QDomNodeList nodes = dom.elementsByTagName(element);
    for (int i = 0; i < nodes.size(); ++i)
        values.append(nodes.at(i).toElement().attribute(name));
    return values;
}

QVector<int> distancesOf(const RegionObject *region)
{
    QVector<int> distances;
    for (const RegionPoint &point : region->points())
        distances.append(point.distance);
    return distances;
}

} // namespace

class TestXmlAreas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void exportThenImportGivesEqualTexts();
    void exportsOnlyWhatTravels();
    void exportOfReferenceAreaOnly();
    void importAdapts_data();
    void importAdapts();
    void importPoints();
    void importResponseTimes_data();
    void importResponseTimes();
    void failedImportsLeaveAreas_data();
    void failedImportsLeaveAreas();
    void regionLimitHolds();
    void missingFile();
    void exportIntoMissingFolder();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QByteArray exported(AreaModelFixture &fixture);
    ProjectManager::OperationError import(AreaModelFixture &fixture, const QByteArray &bytes,
                                          ImportFailErrors *failed = nullptr,
                                          AreaUnsupportErrors *adapted = nullptr);
    QTemporaryDir m_dir;
};

QByteArray TestXmlAreas::exported(AreaModelFixture &fixture)
{
    XmlProjectManager manager;
    manager.setAreaModel(&fixture.model());
    const QString fileName = path(QStringLiteral("export.xml"));
    if (manager.save(fileName, false) != ProjectManager::NoError)
        return QByteArray();
    return FileFixtures::readAll(fileName);
}

ProjectManager::OperationError TestXmlAreas::import(AreaModelFixture &fixture,
                                                    const QByteArray &bytes,
                                                    ImportFailErrors *failed,
                                                    AreaUnsupportErrors *adapted)
{
    const QString fileName = path(QStringLiteral("import.xml"));
    FileFixtures::writeAll(fileName, bytes);
    XmlProjectManager manager;
    manager.setAreaModel(&fixture.model());
    QObject::connect(&manager, &ProjectManager::xmlFileImportErrors,
                     [failed](ImportFailErrors errors) {
                         if (failed)
                             *failed = errors;
                     });
    QObject::connect(&manager, &ProjectManager::currentAreasUnsupported,
                     [adapted](AreaUnsupportErrors errors) {
                         if (adapted)
                             *adapted = errors;
                     });
    return manager.load(fileName, nullptr);
}

void TestXmlAreas::exportThenImportGivesEqualTexts()
{
    AreaModelFixture fixture(4);
    fixture.fillReference(1);
    fixture.fill(1, 2, 1, true, 3);
    fixture.fill(2, 1, 2, false, 5);
    fixture.fill(3, 1, 0, false, 7);
    const QStringList before = fixture.localTexts();
    const QByteArray bytes = exported(fixture);
    QVERIFY(!bytes.isEmpty());

    // Change every area, then bring the file back.
    for (int row = 1; row < 4; ++row) {
        fixture.local(row)->setComment(QStringLiteral("changed"));
        fixture.fill(row, 1, 1, row == 1, 40 + row);
    }
    fixture.fillReference(50);
    QVERIFY(fixture.localTexts() != before);

    XmlProjectManager manager;
    manager.setAreaModel(&fixture.model());
    QVector<QSharedPointer<AreaObject>> areas;
    int areaSignals = 0;
    connect(&manager, &ProjectManager::allAreasChanged,
            [&](const QVector<QSharedPointer<AreaObject>> &imported) {
                areas = imported;
                ++areaSignals;
            });
    QSignalSpy adapted(&manager, &ProjectManager::currentAreasUnsupported);
    const QString fileName = path(QStringLiteral("again.xml"));
    QVERIFY(FileFixtures::writeAll(fileName, bytes));
    QCOMPARE(manager.load(fileName, nullptr), ProjectManager::NoError);
    QCOMPARE(fixture.localTexts(), before);
    QCOMPARE(areaSignals, 1);
    QCOMPARE(adapted.count(), 0);
    QCOMPARE(areas.size(), 4);
    QCOMPARE(areas.at(2), fixture.local(2));
}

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
    for (RegionPoint &point : points)
        point.control = false;
    points[7].control = true;
    first->setPoints(points);

    QDomDocument dom;
    QVERIFY(dom.setContent(exported(fixture)));
    QCOMPARE(dom.documentElement().tagName(), QStringLiteral("ZonewrightForEtherCAT"));
    QCOMPARE(attributes(dom, QStringLiteral("Area"), QStringLiteral("Id")),
             QStringList({"", "1", "3"}));
    QCOMPARE(attributes(dom, QStringLiteral("Region"), QStringLiteral("Type")),
             QStringList({"Reference", "Protection1", "Protection1"}));
    QCOMPARE(elementTexts(dom, QStringLiteral("Vertices")).at(1), QStringLiteral("7"));
    QCOMPARE(elementTexts(dom, QStringLiteral("AreaComment")), QStringList({"Area1", "Area3"}));
    QCOMPARE(elementTexts(dom, QStringLiteral("Points")).at(1).split(QLatin1Char(',')).size(),
             1081);
}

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

void TestXmlAreas::importAdapts_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<int>("adapted");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("scanSkipCount");
    QTest::addColumn<int>("protectionCount");

    QTest::newRow("comment characters removed")
            << numberedArea(1, "<AreaComment>Zone A-1!</AreaComment>")
            << int(CommentCharactersRemoved) << "ZoneA1" << 0 << 1;
    QTest::newRow("comment cut to 64")
            << numberedArea(1, "<AreaComment>" + QByteArray(70, 'k') + "</AreaComment>")
            << int(CommentCharactersRemoved) << QString(64, QLatin1Char('k')) << 0 << 1;
    QTest::newRow("scan skip count 4 becomes 0")
            << numberedArea(1, "<ScanSkipCount>4</ScanSkipCount>") << int(ScanSkipCountReset) << ""
            << 0 << 1;
    QTest::newRow("scan skip count 3 stays")
            << numberedArea(1, "<ScanSkipCount>3</ScanSkipCount>") << 0 << "" << 3 << 1;
    QTest::newRow("Protection3 raises the protection count") << numberedArea(
            1, "<Regions>" + region("Protection1", "100") + region("Protection2", "100")
                       + region("Protection3", "100") + "</Regions>")
                                                             << 0 << "" << 0 << 3;
    QTest::newRow("Protection1 never picks Protection10")
            << numberedArea(1, "<Regions>" + region("Protection10", "100") + "</Regions>") << 0
            << "" << 0 << 1;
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

    AreaModelFixture fixture(2);
    fixture.fill(1, 1, 0, false, 2);
    AreaUnsupportErrors got;
    QCOMPARE(import(fixture, document(area), nullptr, &got), ProjectManager::NoError);
    QCOMPARE(int(got), adapted);
    QCOMPARE(fixture.local(1)->comment(), comment);
    QCOMPARE(fixture.local(1)->scanSkipCount(), scanSkipCount);
    QCOMPARE(fixture.local(1)->regionCount(RegionType::ProtectionRegion), protectionCount);
}

void TestXmlAreas::importPoints()
{
    AreaModelFixture fixture(2);
    fixture.fill(1, 1, 0, false, 2);
    QByteArray points = "50,-5,x,99999";
    for (int i = 4; i < 1100; ++i)
        points += "," + QByteArray::number(i);
    QCOMPARE(import(fixture, document(numberedArea(
                                     1, "<Regions>" + region("Protection1", points, "0,3,1080,1090")
                                                + "</Regions>"))),
             ProjectManager::NoError);
    const RegionObject *target = fixture.local(1)->regionObject(RegionType::ProtectionRegion, 0);
    const QVector<int> distances = distancesOf(target);
    QCOMPARE(distances.size(), 1081);
    QCOMPARE(distances.mid(0, 4), QVector<int>({50, 0, 0, int(AreaModelFixture::maxRange)}));
    QCOMPARE(distances.last(), 1080);
    QVERIFY(target->points().at(0).control);
    QVERIFY(target->points().at(3).control);
    QVERIFY(!target->points().at(4).control);
    QVERIFY(target->points().at(1080).control);
}

void TestXmlAreas::importResponseTimes_data()
{
    QTest::addColumn<QByteArray>("onDelay");
    QTest::addColumn<QByteArray>("offDelay");
    QTest::addColumn<int>("adapted");
    QTest::addColumn<int>("storedOn");
    QTest::addColumn<int>("storedOff");

    QTest::newRow("supported") << QByteArray("100") << QByteArray("300") << 0 << 100 << 300;
    QTest::newRow("off delay snapped")
            << QByteArray("200") << QByteArray("250") << int(ResponseTimeAdjusted) << 200 << 200;
    QTest::newRow("empty elements take 9 and 2")
            << QByteArray() << QByteArray() << int(ResponseTimeAdjusted) << 0 << 0;
}

void TestXmlAreas::importResponseTimes()
{
    QFETCH(QByteArray, onDelay);
    QFETCH(QByteArray, offDelay);
    QFETCH(int, adapted);
    QFETCH(int, storedOn);
    QFETCH(int, storedOff);

    // Delays of 0, 100, 200 and 300 are supported.
    const QJsonObject delays = QJsonDocument::fromJson(R"({
            "condition": "function(skip, extra) { return 0; }",
            "params": [{"id": 0, "model": [
            {"name": "OnDelay", "default_value": 0,
             "values": {"items_count": 4, "multiple": 100, "use": "value"}},
            {"name": "OffDelay", "default_value": 0,
             "values": {"items_count": 4, "multiple": 100, "use": "value"}}]}]})")
                                       .object();
    AreaModelFixture fixture(2);
    fixture.model().setRegionParametersModel(delays);
    fixture.fill(1, 1, 0, false, 2);
    const QByteArray regionXml = "<Region Type=\"Protection1\"><OnDelay>" + onDelay
                                 + "</OnDelay><OffDelay>" + offDelay
                                 + "</OffDelay><Points>100</Points><Vertices>0</Vertices></Region>";
    AreaUnsupportErrors got;
    QCOMPARE(import(fixture, document(numberedArea(1, "<Regions>" + regionXml + "</Regions>")),
                    nullptr, &got),
             ProjectManager::NoError);
    QCOMPARE(int(got), adapted);
    const RegionObject *target = fixture.local(1)->regionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(target->onDelay(), storedOn);
    QCOMPARE(target->offDelay(), storedOff);

    // The delays travel out again.
    QDomDocument dom;
    QVERIFY(dom.setContent(exported(fixture)));
    QCOMPARE(elementTexts(dom, QStringLiteral("OnDelay")), QStringList{QString::number(storedOn)});
    QCOMPARE(elementTexts(dom, QStringLiteral("OffDelay")),
             QStringList{QString::number(storedOff)});
}

void TestXmlAreas::failedImportsLeaveAreas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("failed");

    const QByteArray good
            = numberedArea(1, "<AreaComment>New</AreaComment><Regions>"
                                      + region("Protection1", "100,200") + "</Regions>");
    QTest::newRow("wrong root") << QByteArray("<?xml version=\"1.0\"?><Other><Areas>" + good
                                              + "</Areas></Other>")
                                << 3 << int(ProjectManager::ImportFailError)
                                << int(UnsupportedFormat);
    QTest::newRow("malformed tail after Areas")
            << QByteArray("<?xml version=\"1.0\"?><ZonewrightForEtherCAT><Areas>" + good
                          + "<Area Type=\"NormalArea\" Id=\"2\"><AreaComment>x")
            << 3 << int(ProjectManager::CorruptedContentError) << 0;
    QTest::newRow("DOCTYPE") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE ZonewrightForEtherCAT>"
                                           "<ZonewrightForEtherCAT><Areas>"
                                           + good + "</Areas></ZonewrightForEtherCAT>")
                             << 3 << int(ProjectManager::ImportFailError) << int(UnsupportedFormat);
    QTest::newRow("Id 0") << document(good + numberedArea(0, "")) << 3
                          << int(ProjectManager::ImportFailError) << int(InvalidActiveAreaCount);
    QTest::newRow("Id beyond the rows")
            << document(good + numberedArea(3, "")) << 3 << int(ProjectManager::ImportFailError)
            << int(InvalidActiveAreaCount);
    QByteArray six;
    for (int i = 1; i <= 6; ++i)
        six += region("Protection" + QByteArray::number(i), "100");
    QTest::newRow("six regions without muting")
            << document(good + numberedArea(2, "<Regions>" + six + "</Regions>")) << 3
            << int(ProjectManager::ImportFailError) << int(InvalidAreaConfiguration);
    QTest::newRow("muting region of an area without muting")
            << document(good + numberedArea(2, "<Regions>" + region("Muting1", "5") + "</Regions>"))
            << 3 << int(ProjectManager::ImportFailError) << int(InvalidAreaConfiguration);
    // 35 areas with 5 regions and one with 2: 177 regions, one too many.
    QByteArray many;
    for (int id = 1; id <= 36; ++id) {
        QByteArray regions;
        for (int i = 1; i <= (id <= 35 ? 5 : 2); ++i)
            regions += region("Protection" + QByteArray::number(i), "100");
        many += numberedArea(id, "<Regions>" + regions + "</Regions>");
    }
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
    for (int row = 1; row < rows; ++row)
        fixture.fill(row, 1, 0, false, row);
    const QStringList before = fixture.localTexts();

    ImportFailErrors got;
    QCOMPARE(int(import(fixture, bytes, &got)), result);
    QCOMPARE(int(got), failed);
    QCOMPARE(fixture.localTexts(), before);
}

void TestXmlAreas::regionLimitHolds()
{
    // 35 areas with 5 regions and one with 1: exactly 176.
    QByteArray areas;
    for (int id = 1; id <= 36; ++id) {
        QByteArray regions;
        for (int i = 1; i <= (id <= 35 ? 5 : 1); ++i)
            regions += region("Protection" + QByteArray::number(i), "100");
        areas += numberedArea(id, "<Regions>" + regions + "</Regions>");
    }
    AreaModelFixture fixture(37);
    QCOMPARE(import(fixture, document(areas)), ProjectManager::NoError);
    QCOMPARE(fixture.local(35)->regionCount(RegionType::ProtectionRegion), 5);
}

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
