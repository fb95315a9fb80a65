/*
 * Writes real PDF files and reads them back, so the tests judge what a reader of the report would
 * find. FullReport prepares settings, areas, pictures and logs, and a test changes the part it is
 * about before it calls generate(). The later tests go through PdfProjectManager instead and check
 * how it splits its pictures, reports file errors and leaves its own state alone. All files go to
 * one temporary folder, which initTestCase() checks before any test uses it.
 */
#include "areasequencesetting.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "mutingsetting.h"
#include "pdfprojectmanager.h"
#include "referencemonitorsetting.h"
#include "reporttexttables.h"
#include "safetycatprojectreport.h"
#include "safetysensorsettings.h"
#include "support_pdftools.h"
#include "testprogram.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The ellipse grows with the number, from a half width of 40 for 0 to 50 for 2, so the pictures
// differ. The size must not be empty, as a painter cannot draw on a null pixmap. On a tiny picture
// the ellipse is simply clipped.
QPixmap areaPicture(int number, const QSize &size = QSize(501, 501))
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setBrush(QColor(255, 0, 0, 150));
    painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), 40 + number * 5, 60);
    return picture;
}

// The values depend on the index, which keeps entries apart: 0 gives area 1, distance 800 and
// timestamp 0, while 1 gives area 2, distance 801 and timestamp 60. The area number starts again
// at 1 for index 4.
DetectionLogData detectionEntry(int i)
{
    DetectionLogData log;
    log.areaNumber = i % 4 + 1;
    log.ioFlags = {{0, i % 2 == 0}, {1, false}};
    log.minDistances = {{0, 800 + i}, {1, 30000}};
    log.steps = {{0, 100 + i}, {1, 540}};
    log.timestamp = 60 * i;
    log.readTime = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    return log;
}

// A report of a configuration that fills every section.
struct FullReport
{
    // The report is given the address of these settings. Members are destroyed in reverse order,
    // so declaring the settings first keeps them alive until the report is gone.
    SafetyData::SafetySensorSettings settings{nullptr};
    SafetyCatProjectReport report;

    explicit FullReport(int protections = 3)
    {
        ReportTextTables::applyTo(report);
        report.setProductName(QStringLiteral("QXR-50EC"));
        report.setLogo(QPixmap(QStringLiteral(":/logos/vorell_logo")));
        // Markup in the user name and a recognisable password: the tests look for the first as
        // literal text and make sure the second does not appear.
        settings.generalSetting()->setUserName(QStringLiteral("<b>x</b> & y"));
        settings.generalSetting()->setPassword(QStringLiteral("hidden99"));
        settings.interlockSetting(0)->setEnabled(true);
        settings.mutingSetting(1)->setEnabled(true);
        settings.referenceMonitorSetting()->setEnabled(true);
        settings.areaSequenceSetting()->setEnabled(true);
        AreaSequenceDestination rule;
        rule.setDestination({0, 1, 2});
        settings.areaSequenceSetting()->setDestination({rule});
        settings.encoderInputSetting()->setEnabled(true);
        // This is a copy, so the changes reach the settings only through the setPatterns() call
        // below.
        QVector<EncoderPatternSetting> patterns = settings.encoderInputSetting()->patterns();
        patterns.resize(2);
        patterns[0].setType(StaticInput);
        patterns[1].setType(EncoderInput);
        patterns[1].setSpeeds({EncoderSpeedArgs(-100, 0, 1), EncoderSpeedArgs(0, 100, 2)});
        settings.encoderInputSetting()->setPatterns(patterns);
        report.setSensorSettings(&settings);
        report.setProtectionCount(protections);

        ReportAreas areas;
        ReportArea reference;
        reference.addRegion(ReportArea::Reference, {0, 100, 1, 0, 0});
        // The first place in the list belongs to the reference area, so the area with number k
        // stands at index k.
        areas << QSharedPointer<const ReportArea>::create(reference);
        QVector<QPixmap> pictures;
        for (int k = 1; k <= 2; ++k) {
            ReportArea area;
            area.comment = QStringLiteral("Comment%1").arg(k);
            area.addRegion(ReportArea::Protection, {0, 0, 0, 1, 2});
            area.addRegion(ReportArea::Warning, {0, 0, 0, 3, 4});
            areas << QSharedPointer<const ReportArea>::create(area);
            pictures << areaPicture(k);
        }
        report.setReportAreas(areas);
        // The reference picture is handed over separately. The picture list starts with area 1 and
        // so has one entry less than the list of areas.
        report.setReferenceImage(areaPicture(0));
        report.setAreaImages(pictures);
        report.setRamErrorData(
            SafetyErrorData({{"65", "Window contamination", ""}}, "Power on 12"));
        report.setDetectionLogs({detectionEntry(0), detectionEntry(1)});
    }
};

// Gives a few report texts in Japanese or Chinese.
class CjkTranslator : public QTranslator
{
public:
    explicit CjkTranslator(const QString &title) : title_(title) {}
    bool isEmpty() const override { return false; }
    // Ignores the context and answers one source text. For the rest a null string lets Qt fall
    // back to the source text, so the report stays in English apart from its title.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(sourceText, "Settings Report") == 0 ? title_ : QString();
    }

private:
    QString title_;
};

} // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before the other tests and runs none of them if it fails, so they can use
    // the folder without checking it.
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void fullConfiguration();
    void projectDataOnly();
    void translatedTitle_data();
    void translatedTitle();
    void hostileTexts();
    void unusualShapes_data();
    void unusualShapes();
    void missingFolderFails();
    void managerHandsOverPictures_data();
    void managerHandsOverPictures();
    void managerSavesTwiceWithoutLeaks();
    void managerFailureKeepsExistingFile();
    void managerAreaSequenceTexts();

private:
    // Removed with its content when the test object is destroyed. Tests use different file names,
    // while the rows of one test overwrite the same file.
    QTemporaryDir dir_;
};

void TestReportPdf::fullConfiguration()
{
    FullReport full;
    const QString target = dir_.filePath("full.pdf");
    QVERIFY(full.report.generate(target));
    const PdfFacts facts = pdfFacts(target);
    QVERIFY(facts.valid);
    QVERIFY(facts.pages > 5);
    // A4 in points: 210 mm / 25.4 * 72 is about 595 and 297 mm gives about 842. The tolerance
    // leaves room for rounding.
    QVERIFY(qAbs(facts.pageSize.width() - 595) < 2);
    QVERIFY(qAbs(facts.pageSize.height() - 842) < 2);
    const QString text = pdfText(target);
    for (const char *expected :
         {"Settings Report", "1. General settings", "Protection 1", "Pattern 1", "Area 1",
          "4. Error logs", "5. Detection logs", "<b>x</b> & y", "Window contamination", "Comment2",
          "Reference area"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    QVERIFY(!text.contains("hidden99"));
}

// The same full data as above, so the two log sections are missing because of the flag and not for
// lack of entries.
void TestReportPdf::projectDataOnly()
{
    FullReport full;
    full.report.setProjectDataOnly(true);
    const QString target = dir_.filePath("project.pdf");
    QVERIFY(full.report.generate(target));
    const QString text = pdfText(target);
    QVERIFY(text.contains("Area 1"));
    QVERIFY(!text.contains("4. Error logs"));
    QVERIFY(!text.contains("5. Detection logs"));
}

// Titles outside the Latin script must come back from the PDF as the same characters, which a
// drawing of the glyphs alone would not give.
void TestReportPdf::translatedTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("ja") << QString::fromUtf8("設定レポート");
    QTest::newRow("zh") << QString::fromUtf8("设置报告");
}

void TestReportPdf::translatedTitle()
{
    QFETCH(QString, title);
    CjkTranslator translator(title);
    QCoreApplication::installTranslator(&translator);
    // Created while the translator is installed, so texts looked up during construction go through
    // it as well as those looked up in generate().
    FullReport full;
    full.report.setProjectDataOnly(true);
    const QString target = dir_.filePath("cjk.pdf");
    // The result is stored first, because a failing QVERIFY returns at once and would skip the
    // removal of the translator.
    const bool written = full.report.generate(target);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(written);
    QVERIFY(pdfText(target).contains(title));
}

// Puts markup, script, control characters and an overlong word into the free texts. The report
// must still be written and must show the markup as plain characters.
void TestReportPdf::hostileTexts()
{
    FullReport full;
    const QString script = QStringLiteral("<script>document.write('INJECTED')</script>");
    full.settings.generalSetting()->setProductID(script);
    full.settings.generalSetting()->setDate(QStringLiteral("<img src=\"file:///etc/hostname\">"));
    full.report.setProductName(QStringLiteral("\"><h1>Model</h1>&amp;\x01\x1f"));
    ReportAreas areas;
    // The null entry keeps the place of the reference area, so the area below still counts as area
    // 1.
    areas << nullptr; // no reference area at all
    ReportArea area;
    // 10000 letters without a space give the layout no place to break the line. The script, a
    // newline and control characters follow after it.
    area.comment = QString(10000, QLatin1Char('w')) + script + QStringLiteral("\n&\t\x07");
    areas << QSharedPointer<const ReportArea>::create(area);
    full.report.setReportAreas(areas);
    full.report.setRamErrorData(
        SafetyErrorData({{"<1>", "</table></body>", ""}}, "<i>caption</i>"));
    const QString target = dir_.filePath("hostile.pdf");
    QVERIFY(full.report.generate(target));
    const QString text = pdfText(target);
    QVERIFY(text.contains("<script>document.write('INJECTED')"));
    // Only the escaped source shows up, never what the script would write.
    QCOMPARE(text.count("INJECTED"), text.count("write('INJECTED')"));
    // One comes from the product ID and one from the area comment.
    QCOMPARE(text.count("INJECTED"), 2);
    QVERIFY(text.contains("</table></body>"));
    // The entity is still spelt out in the PDF, which shows that the product name was escaped and
    // not read as HTML.
    QVERIFY(text.contains("<h1>Model</h1>&amp;"));
}

void TestReportPdf::unusualShapes_data()
{
    QTest::addColumn<int>("protections");
    QTest::addColumn<bool>("emptyLogs");
    QTest::addColumn<QSize>("pictureSize");
    // Gives rows for 0, 4 and 8 protections: none, half and as many as the test enables interlocks
    // for.
    for (int n = 0; n <= 8; n += 4)
        QTest::addRow("protections %d", n) << n << false << QSize(100, 100);
    QTest::newRow("empty logs") << 3 << true << QSize(100, 100);
    QTest::newRow("large picture") << 3 << false << QSize(4000, 3000);
    QTest::newRow("empty picture") << 3 << false << QSize(0, 0);
}

void TestReportPdf::unusualShapes()
{
    QFETCH(int, protections);
    QFETCH(bool, emptyLogs);
    QFETCH(QSize, pictureSize);
    FullReport full(protections);
    // All eight are enabled whatever the row's protection count is, so the report also meets
    // settings beyond that count.
    for (int p = 0; p < 8; ++p)
        full.settings.interlockSetting(p)->setEnabled(true);
    if (emptyLogs) {
        full.report.setDetectionLogs({});
        full.report.setRamErrorData({});
        full.report.setFlashErrorData({});
        full.report.setReportAreas({});
    }
    // The empty size becomes a null pixmap, since areaPicture() could not paint on it. The list
    // still has one entry.
    full.report.setAreaImages({pictureSize.isEmpty() ? QPixmap() : areaPicture(1, pictureSize)});
    const QString target = dir_.filePath("shape.pdf");
    QVERIFY(full.report.generate(target));
    const QString text = pdfText(target);
    // This holds for the row without area data too, where the single entry in the picture list
    // remains.
    QVERIFY(text.contains("Area 1"));
    // Checks both directions: the notice appears when the logs were cleared and is absent when
    // there are entries.
    QCOMPARE(text.contains("No detection logs"), emptyLogs);
}

// generate() reports the failure and does not create the folder on its own.
void TestReportPdf::missingFolderFails()
{
    FullReport full;
    QVERIFY(!full.report.generate(dir_.filePath("absent/report.pdf")));
    QVERIFY(!QFileInfo::exists(dir_.filePath("absent")));
}

// With monitoring on, the first picture is the reference and the rest belong to areas, so 3
// pictures become 1 + 2. With monitoring off, all 3 are area pictures. An empty list gives no
// reference even with monitoring on.
void TestReportPdf::managerHandsOverPictures_data()
{
    QTest::addColumn<bool>("monitoring");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("reference");
    QTest::addColumn<int>("areaPictures");
    QTest::newRow("monitoring on") << true << 3 << true << 2;
    QTest::newRow("monitoring off") << false << 3 << false << 3;
    QTest::newRow("monitoring on, no pictures") << true << 0 << false << 0;
}

void TestReportPdf::managerHandsOverPictures()
{
    QFETCH(bool, monitoring);
    QFETCH(int, pictures);
    QFETCH(bool, reference);
    QFETCH(int, areaPictures);
    PdfProjectManager manager;
    manager.sensorSettings()->referenceMonitorSetting()->setEnabled(monitoring);
    QVector<QPixmap> list;
    // The widths are 10, 11 and 12, so a width of 10 identifies the first picture as the reference
    // below.
    for (int k = 0; k < pictures; ++k)
        list << areaPicture(k, QSize(10 + k, 10));
    manager.setAreaImages(list);
    // The second round shows that preparing a report takes nothing out of the manager: its own
    // list keeps its size and the split comes out the same again.
    for (int round = 0; round < 2; ++round) {
        SafetyCatProjectReport report;
        manager.prepareReport(report);
        QCOMPARE(!report.referenceImage().isNull(), reference);
        if (reference)
            QCOMPARE(report.referenceImage().width(), 10);
        QCOMPARE(report.areaImages().size(), areaPictures);
        QCOMPARE(manager.areaImages().size(), pictures);
    }
    QCOMPARE(manager.save(dir_.filePath("pictures.pdf"), false), ProjectManager::NoError);
}

void TestReportPdf::managerSavesTwiceWithoutLeaks()
{
    PdfProjectManager manager;
    QCOMPARE(manager.extension(), QString("pdf"));
    QCOMPARE(manager.description(), QString("Report File"));
    FullReport full;
    manager.setSensorSettings(&full.settings);
    manager.setProductName("QXR-50EC");
    manager.setAreaImages({areaPicture(0), areaPicture(1), areaPicture(2)});
    // Areas without data must not stop the save. "Area 2" is still expected in both files, since
    // the three pictures are split into the reference and two areas.
    manager.setAllAreas({nullptr, nullptr});
    // Counted before the first save, so an object that save() left behind as a child of the
    // manager would show up as a higher count.
    const int children = manager.children().size();
    QCOMPARE(manager.save(dir_.filePath("first.pdf"), false), ProjectManager::NoError);
    QCOMPARE(manager.save(dir_.filePath("second.pdf"), true), ProjectManager::NoError);
    QCOMPARE(manager.children().size(), children);
    QCOMPARE(manager.areaImages().size(), 3);
    for (const char *name : {"first.pdf", "second.pdf"}) {
        const QString text = pdfText(dir_.filePath(name));
        QVERIFY(text.contains("Area 2"));
        QVERIFY(text.contains("<b>x</b> & y"));
    }
}

void TestReportPdf::managerFailureKeepsExistingFile()
{
    const QString target = dir_.filePath("existing.pdf");
    {
        // The inner scope closes the file, so its content is on disk before the manager tries to
        // save.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("previous report");
    }
    PdfProjectManager manager;
    QCOMPARE(manager.save(dir_.filePath("absent/report.pdf"), false),
             ProjectManager::FileAccessError);
    // Here an existing file stands where a folder is needed. The error is the same as for a
    // missing folder, and the file must keep its old content.
    QCOMPARE(manager.save(dir_.filePath("existing.pdf/inside.pdf"), false),
             ProjectManager::FileAccessError);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("previous report"));
}

// Area numbers are stored from 0 and shown from 1, with neighbours joined into a range: 0, 1, 2, 5
// becomes "1-3, 6". A rule without destinations keeps its key and gets an empty text.
void TestReportPdf::managerAreaSequenceTexts()
{
    AreaSequenceSetting sequence;
    QVector<AreaSequenceDestination> rules(3);
    rules[0].setDestination({0, 1, 2, 5});
    rules[1].setDestination({3});
    sequence.setDestination(rules);
    const QHash<int, QString> texts = PdfProjectManager::areaSequenceTexts(&sequence);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(texts, (QHash<int, QString>{{0, "1-3, 6"}, {1, "4"}, {2, ""}}));
}

ZW_TEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
