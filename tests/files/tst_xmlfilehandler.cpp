/*
 * Runs XML documents through XmlFileHandler from memory and compares what it recorded with tables
 * of expected results. The first table covers whole documents: the return value of the handler's
 * parse, its fail errors and the order of its operations. The second covers the JSON object that a
 * single Area element turns into. Both tests go through the parse helper, which fills a Parsed,
 * and then read the errors and operations from its handler.
 */
#include "testprogram.h"
#include "xmlfilehandler.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QTest>

namespace {

// Adds only the root element. The caller supplies the Areas element itself, so a row can leave it
// out.
QByteArray areasDocument(const QByteArray &areas)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZonewrightForEtherCAT>" + areas
           + "</ZonewrightForEtherCAT>\n";
}

struct Parsed
{
    bool ok = false;
    XmlFileHandler handler;
};

// The buffer ends with this call, so the tests can read only what the handler has stored by then.
void parse(const QByteArray &bytes, Parsed *parsed)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    parsed->ok = parsed->handler.parse(&buffer);
}

// One letter per operation, in order: C for ClearAreas, A for any other kind. A clear followed by
// two areas gives "CAA".
QString kinds(const QVector<XmlFileHandler::Operation> &operations)
{
    QString text;
    for (const XmlFileHandler::Operation &operation : operations)
        text += operation.kind == XmlFileHandler::Operation::ClearAreas ? QLatin1Char('C')
                                                                        : QLatin1Char('A');
    return text;
}

} // namespace

class TestXmlFileHandler : public QObject
{
    Q_OBJECT

private slots:
    void documents_data();
    void documents();
    void areaMembers_data();
    void areaMembers();
};

void TestXmlFileHandler::documents_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<int>("failErrors");
    QTest::addColumn<QString>("operations");

    const QByteArray area = "<Area Type=\"NormalArea\" Id=\"1\"><Regions/></Area>";
    // Areas adds one clear, then each Area adds its own operation, even when two share an Id.
    QTest::newRow("areas") << areasDocument("<Areas>" + area + area + "</Areas>") << true << 0
                           << "CAA";
    // The result is still true and the operations are still recorded; only failErrors tells that
    // the root is wrong.
    QTest::newRow("wrong root") << QByteArray("<Other><Areas>" + area + "</Areas></Other>") << true
                                << int(UnsupportedFormat) << "CA";
    // What was complete before the break stays recorded; the unfinished second Area adds nothing.
    QTest::newRow("malformed tail after Areas") << QByteArray(
            "<?xml version=\"1.0\"?><ZonewrightForEtherCAT><Areas>" + area + "<Area Type=")
                                                << false << 0 << "CA";
    QTest::newRow("DOCTYPE refused")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE z [<!ENTITY a \"aaaa\">]>"
                          "<ZonewrightForEtherCAT><Areas>"
                          + area + "</Areas></ZonewrightForEtherCAT>")
            << true << int(UnsupportedFormat) << "";
    // The clear is recorded at the start of Areas, before the error; the Area it interrupts is
    // not.
    QTest::newRow("undeclared entity")
        << areasDocument("<Areas><Area Type=\"NormalArea\" Id=\"1\"><AreaComment>&x;</AreaComment>"
                         "</Area></Areas>")
        << false << 0 << "C";
    QTest::newRow("area of another type ignored")
        << areasDocument("<Areas><Area Type=\"Other\" Id=\"1\"/></Areas>") << true << 0 << "C";
    // The clear belongs to the Areas element, so an Area directly under the root is recorded
    // without one.
    QTest::newRow("no Areas element") << areasDocument(area) << true << 0 << "A";
    QTest::newRow("empty file") << QByteArray() << false << 0 << "";
    // 300 letters, replaced three at a time, make 100 nested start tags with no end tags.
    QTest::newRow("too deep") << areasDocument(QByteArray(100 * 3, 'x').replace("xxx", "<a>"))
                              << false << 0 << "";
}

void TestXmlFileHandler::documents()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wellFormed);
    QFETCH(int, failErrors);
    QFETCH(QString, operations);
    Parsed parsed;
    parse(bytes, &parsed);
    QCOMPARE(parsed.ok, wellFormed);
    QCOMPARE(int(parsed.handler.failErrors()), failErrors);
    QCOMPARE(kinds(parsed.handler.operations()), operations);
}

// QJsonObject keeps its keys sorted, so the expected JSON must list them alphabetically and
// without spaces.
void TestXmlFileHandler::areaMembers_data()
{
    QTest::addColumn<QByteArray>("area");
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("normal area")
            << QByteArray("<Area Type=\"NormalArea\" Id=\"3\"><AreaComment>Zone A</AreaComment>"
                          "<ScanSkipCount>2</ScanSkipCount><Regions>"
                          "<Region Type=\"Protection1\"><OnDelay>5</OnDelay><OffDelay>3</OffDelay>"
                          "<Points>10,20</Points><Vertices>0</Vertices></Region></Regions></Area>")
            << QByteArray("{\"AreaComment\":\"Zone A\",\"Id\":3,\"Regions\":[{\"OffDelay\":3,"
                          "\"OnDelay\":5,\"Points\":\"10,20\",\"Type\":\"Protection1\","
                          "\"Vertices\":\"0\"}],\"ScanSkipCount\":2,\"Type\":\"NormalArea\"}");
    // Tolerance falls back to 100, ResponseTime to 0, OnDelay to 9 and OffDelay to 2.
    QTest::newRow("empty elements take their defaults")
            << QByteArray(
                       "<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\">"
                       "<Tolerance/><ResponseTime></ResponseTime><Points/><Vertices/></Region>"
                       "<Region Type=\"Warning1\"><OnDelay/><OffDelay/></Region></Regions></Area>")
            << QByteArray("{\"Regions\":[{\"Points\":\"\",\"ResponseTime\":0,\"Tolerance\":100,"
                          "\"Type\":\"Reference\",\"Vertices\":\"\"},{\"OffDelay\":2,\"OnDelay\":9,"
                          "\"Type\":\"Warning1\"}],\"Type\":\"ReferenceArea\"}");
    QTest::newRow("Id that is not a number") << QByteArray("<Area Type=\"NormalArea\" Id=\"x\"/>")
                                             << QByteArray("{\"Id\":0,\"Type\":\"NormalArea\"}");
    // The number exceeds the 32-bit maximum of 2147483647 and becomes 0, neither wrapped nor
    // clipped.
    QTest::newRow("huge Id") << QByteArray("<Area Type=\"NormalArea\" Id=\"99999999999\"/>")
                             << QByteArray("{\"Id\":0,\"Type\":\"NormalArea\"}");
    QTest::newRow("reference area has no Id")
            << QByteArray("<Area Type=\"ReferenceArea\" Id=\"4\"/>")
            << QByteArray("{\"Type\":\"ReferenceArea\"}");
    // The entities must not split the comment or drop a part of it.
    QTest::newRow("escaped comment is one text") << QByteArray(
            "<Area Type=\"NormalArea\" Id=\"1\"><AreaComment>A&amp;B&lt;</AreaComment>"
            "</Area>") << QByteArray("{\"AreaComment\":\"A&B<\",\"Id\":1,\"Type\":\"NormalArea\"}");
    QTest::newRow("empty comment and skip count")
            << QByteArray(
                       "<Area Type=\"NormalArea\" Id=\"1\"><AreaComment/><ScanSkipCount/></Area>")
            << QByteArray("{\"AreaComment\":\"\",\"Id\":1,\"ScanSkipCount\":0,"
                          "\"Type\":\"NormalArea\"}");
}

void TestXmlFileHandler::areaMembers()
{
    QFETCH(QByteArray, area);
    QFETCH(QByteArray, json);
    Parsed parsed;
    parse(areasDocument("<Areas>" + area + "</Areas>"), &parsed);
    QVERIFY(parsed.ok);
    const QVector<XmlFileHandler::Operation> operations = parsed.handler.operations();
    // Operation 0 is the clear from Areas, so the area is at index 1. A wrong size ends the test
    // before at(1) is reached.
    QCOMPARE(operations.size(), 2);
    QCOMPARE(QJsonDocument(operations.at(1).area).toJson(QJsonDocument::Compact), json);
}

ZW_TEST_GUILESS_MAIN(TestXmlFileHandler)
#include "tst_xmlfilehandler.moc"
