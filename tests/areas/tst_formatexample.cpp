/*
 * Takes the XML example out of the format document of a language, writes it to a temporary file
 * and imports that file through the Area page's menu with prepared answers to the prompts. The
 * same text is also read by a small reader of its own, so the imported areas are compared with a
 * result the importer had no part in. Lists written short are filled before either side sees them,
 * which keeps the point indexes of both sides equal.
 */
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areaselectoractionmenu.h"
#include "areatablemodel.h"
#include "regionobject.h"
#include "regionpoint.h"
#include "regiontype.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "support_scanner.h"
#include "testprogram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The first ```xml block of a Markdown document.
QString xmlExample(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty string as a document without a block; the
    // test's check for an empty text stops on both.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    // The lazy group ends at the first closing fence, and the dot has to match line breaks because
    // the block spans several lines.
    static const QRegularExpression block(QStringLiteral("```xml\\n(.*?)```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = block.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The example with each Points run written short ("1200,1200,...,1200", the
// values left out being the one before "...", as the document says) given
// whole: one value for each of the 1081 points a region has.
QString filledPoints(const QString &xml)
{
    constexpr int pointCount = 1081;
    static const QRegularExpression points(QStringLiteral("<Points>([^<]*)</Points>"));
    QString filled;
    int from = 0;
    for (auto it = points.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The parts are not trimmed, so "..." is found only when it stands between its commas
        // without spaces.
        QStringList values = match.captured(1).split(QLatin1Char(','));
        const int gap = values.indexOf(QStringLiteral("..."));
        // The index is -1 without a gap, and a gap at 0 would have no value before it to repeat.
        if (gap > 0) {
            values.removeAt(gap);
            // Copies go in at the gap, so the values after it stay at the end.
            // "1200,1200,...,1200" has its gap at 2; three values remain and 1078 copies bring
            // them to 1081.
            while (values.size() < pointCount)
                values.insert(gap, values.at(gap - 1));
        }
        // Only the captured numbers are replaced; the tags around them are copied as part of the
        // text between two captures.
        filled += xml.mid(from, match.capturedStart(1) - from) + values.join(QLatin1Char(','));
        from = match.capturedEnd(1);
    }
    return filled + xml.mid(from);
}

// One region as the example file gives it.
struct ExpectedRegion
{
    // These defaults remain when the Type attribute does not fit the pattern, and the test rejects
    // such a region.
    int kind = RegionType::UnknownRegion;
    int id = -1;
    QVector<int> distances;
    // Indexes of the points that are controls, whereas distances holds one value for each point.
    QVector<int> vertices;
};

struct ExpectedArea
{
    int id = 0;
    QString comment;
    int scanSkipCount = 0;
    QVector<ExpectedRegion> regions;
};

QVector<int> numbers(const QString &text)
{
    QVector<int> values;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << part.trimmed().toInt();
    return values;
}

// Reads what the example asks for, straight from its elements.
QVector<ExpectedArea> expectedAreas(const QString &xml)
{
    QVector<ExpectedArea> areas;
    QXmlStreamReader reader(xml);
    // readNextStartElement() also returns false at an end element, so only atEnd() ends the loop;
    // it is true after a parse error as well.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("Area")) {
            ExpectedArea area;
            area.id = reader.attributes().value(QLatin1String("Id")).toInt();
            // Nested elements fill the last entry, so an Area must open before its Region, and a
            // Region before its Points and Vertices.
            areas << area;
        } else if (name == QLatin1String("AreaComment")) {
            areas.last().comment = reader.readElementText();
        } else if (name == QLatin1String("ScanSkipCount")) {
            areas.last().scanSkipCount = reader.readElementText().toInt();
        } else if (name == QLatin1String("Region")) {
            const QString type = reader.attributes().value(QLatin1String("Type")).toString();
            static const QRegularExpression pattern(QStringLiteral("^(Protection|Warning)(\\d+)$"));
            const QRegularExpressionMatch match = pattern.match(type);
            ExpectedRegion region;
            if (match.hasMatch()) {
                region.kind = match.captured(1) == QLatin1String("Protection")
                                  ? RegionType::ProtectionRegion
                                  : RegionType::WarningRegion;
                // The file counts regions from 1 and the ids start at 0: "Warning2" becomes id 1.
                region.id = match.captured(2).toInt() - 1;
            }
            areas.last().regions << region;
        } else if (name == QLatin1String("Points")) {
            areas.last().regions.last().distances = numbers(reader.readElementText());
        } else if (name == QLatin1String("Vertices")) {
            areas.last().regions.last().vertices = numbers(reader.readElementText());
        }
    }
    return areas;
}

} // namespace

// The example of the XML format document, in every language, imports through
// the Area page's exchange menu into the areas it describes.
class FormatExampleTest : public QObject
{
    Q_OBJECT

private slots:
    void exampleImports_data();
    void exampleImports();
};

void FormatExampleTest::exampleImports_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "ja", "zh"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void FormatExampleTest::exampleImports()
{
    QFETCH(QString, language);
    const QString english
        = xmlExample(QStringLiteral(ZW_DOCS_SOURCES "/xml-format/en/xml-format.md"));
    const QString xml
        = xmlExample(QStringLiteral(ZW_DOCS_SOURCES "/xml-format/%1/xml-format.md").arg(language));
    QVERIFY(!xml.isEmpty());
    // The translations show the very file the English document shows.
    QCOMPARE(xml, english);
    const QString whole = filledPoints(xml);
    const QVector<ExpectedArea> expected = expectedAreas(whole);
    QVERIFY(!expected.isEmpty());

    // Put back after the import, so that later rows and the removal of the temporary directory do
    // not depend on where the import leaves it.
    const QString startDirectory = QDir::currentPath();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("example.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(whole.toUtf8()) > 0);
    file.close();

    ScriptedPrompts prompts;
    SafetySensor sensor;
    describeScanner(sensor, 4, 90);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    page.setActiveArea(3);
    page.enterAreaEdition();
    prompts.fileNames << path;
    page.exchangeMenu()->action(AreaSelectorActionMenu::ImportAction)->trigger();
    QDir::setCurrent(startDirectory);

    // One box: the success, with no warning about adapted values before it.
    QList<PromptCall> boxes;
    for (const PromptCall &call : prompts.calls) {
        if (call.kind == QLatin1String("message"))
            boxes << call;
    }
    // Checked before first() is used, which needs a list that is not empty.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Information);
    QVERIFY(boxes.first().text.startsWith(QStringLiteral("XML file is imported successfully.")));

    AreaTableModel &model = *page.areaTableModel();
    for (const ExpectedArea &area : expected) {
        // Looked up by the Id from the file, not through the active area set above.
        const QSharedPointer<AreaObject> imported = model.localArea(area.id);
        QVERIFY(imported);
        QCOMPARE(imported->comment(), area.comment);
        QCOMPARE(imported->scanSkipCount(), area.scanSkipCount);
        for (const ExpectedRegion &region : area.regions) {
            QVERIFY(region.kind != RegionType::UnknownRegion);
            const RegionObject *target = imported->regionObject(region.kind, region.id);
            QVERIFY(target);
            const QVector<RegionPoint> points = target->points();
            QVERIFY(points.size() >= region.distances.size());
            for (int i = 0; i < points.size(); ++i) {
                // Points past the end of the list are expected to be 0.
                const int distance = i < region.distances.size() ? region.distances.at(i) : 0;
                QCOMPARE(points.at(i).distance, distance);
                // Both ways are checked: with the vertices 0 and 1080, each point between them
                // must not be a control.
                QCOMPARE(points.at(i).control, region.vertices.contains(i));
            }
        }
    }
}

ZW_TEST_MAIN(FormatExampleTest)
#include "tst_formatexample.moc"
