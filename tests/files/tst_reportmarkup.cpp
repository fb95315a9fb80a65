/*
 * Compares the HTML that CreatePDF collects in body() with exact strings, so a change in tags,
 * attribute order or even a space shows up. Most cases are pairs of an action and its expected
 * markup: fragment_data() registers them and fragment() runs each on a new document. The data
 * function has to run first, as it fills the actions the test looks up by name. The other tests
 * cover the title page, the table of images that the markup refers to, and the scaling of those
 * images.
 */
#include "createpdf.h"
#include "testprogram.h"

#include <QCoreApplication>
#include <QDate>
#include <QtTest>
#include <functional>

namespace {

// Builds a row with its cells at positions 0, 1, 2 and so on, in list order. An empty list gives a
// row without cells, which the error table case uses.
ReportRow row(const QStringList &cells, bool header = false, int kind = ReportRow::NoGroup)
{
    ReportRow r;
    for (int k = 0; k < cells.size(); ++k)
        r.cells.insert(k, cells.at(k));
    r.header = header;
    r.kind = kind;
    return r;
}

// The image address in this markup is also a key in the result of registerImages(), and the two
// have to stay equal for the picture to be found.
const QString logo = QStringLiteral(
        "<div align=\"right\"><img src=\"sensor://logo.png\" class=\"logo\" left=\"0\" "
        "width=\"200\"></div>");
// Built from logo while the program starts. Constants of one file are initialised from top to
// bottom, so logo has to stay above this line.
const QString pageBreak = QStringLiteral("<p class=\"printLayout\" />") + logo;

using Action = std::function<void(CreatePDF &)>;

} // namespace

class TestReportMarkup : public QObject
{
    Q_OBJECT

private slots:
    void fragment_data();
    void fragment();
    void titlePage_data();
    void titlePage();
    void imageTableFollowsPictures();
    void scaleImageHalvesAndRounds();

private:
    // Filled by fragment_data() and read by fragment() on the same test object. The test row
    // carries just the name, which keeps function objects out of QTest's data table.
    QHash<QString, Action> actions_;
};

void TestReportMarkup::fragment_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");

    actions_.clear();
    // One name serves as the row title and as the key of the action, so names must be unique. A
    // second action under the same name would replace the first, and both rows would then run it.
    auto add = [this](const char *name, Action action, const QString &expected) {
        actions_.insert(QString::fromLatin1(name), action);
        QTest::newRow(name) << QString::fromLatin1(name) << expected;
    };

    add(
            "page break", [](CreatePDF &d) { d.pageBreak(); }, pageBreak);
    add(
            "heading", [](CreatePDF &d) { d.writeHeading("general", "1. General settings"); },
            "<h3><a name=\"general\" id=\"general\">1. General settings</a><br></br></h3>");
    // A null anchor still writes the name and id attributes, with empty values. The error log
    // section below uses this form for its notes.
    add(
            "caption heading", [](CreatePDF &d) { d.writeHeading(QString(), "note"); },
            "<h3><a name=\"\" id=\"\">note</a><br></br></h3>");
    add(
            "subsection caption", [](CreatePDF &d) { d.writeSubsectionCaption("4-1. Errors"); },
            "<div align=\"left\"><span class=\"section\"><br></br>&nbsp;&nbsp;4-1. "
            "Errors</span></div>");
    // The width is 100 divided by the number of cells, cut to a whole number: three cells give 33
    // each. The attributes follow the width after a space, so an empty string leaves that space in
    // front of the closing bracket.
    add(
            "plain row of three",
            [](CreatePDF &d) {
                d.writeRow({"a", "b", "c"}, QString());
            },
            "<tr><td width=\"33%\" >a</td><td width=\"33%\" >b</td><td width=\"33%\" >c</td></tr>");
    add(
            "plain row with attributes",
            [](CreatePDF &d) { d.writeRow({"a"}, "align=\"center\""); },
            "<tr><td width=\"100%\" align=\"center\">a</td></tr>");
    // As many header cells as columns: each becomes a grey td with its share of the width. A
    // single header cell, as in the next case, becomes a th across the whole table.
    add(
            "header row of two",
            [](CreatePDF &d) {
                d.writeTable({row({"From areas", "To areas"}, true)}, 2);
            },
            "<table border=\"1\" class=\"main\"><tr><td width=\"50%\" bgcolor=\"#cccccc\">From "
            "areas</td><td width=\"50%\" bgcolor=\"#cccccc\">To areas</td></tr></table>");
    // The same two-column table shows both forms: the lone header cell gets colspan 2, and the row
    // with two cells is split 50 to 50.
    add(
            "title row and label row",
            [](CreatePDF &d) {
                d.writeTable({row({"Encoder input settings"}, true), row({"Status", "Disabled"})},
                             2);
            },
            "<table border=\"1\" class=\"main\"><tr><th width=\"100%\" colspan=\"2\" "
            "bgcolor=\"#cccccc\">Encoder input settings</th></tr><tr><td width=\"50%\" "
            ">Status</td><td width=\"50%\" >Disabled</td></tr></table>");
    // The count is raised from 0 to 1, so colspan stays valid and no width is divided by zero.
    add(
            "column count below one counts as one",
            [](CreatePDF &d) { d.writeTable({row({"T"}, true)}, 0); },
            "<table border=\"1\" class=\"main\"><tr><th width=\"100%\" colspan=\"1\" "
            "bgcolor=\"#cccccc\">T</th></tr></table>");
    // The row that opens the group starts a nested table in a cell across all 3 columns, and the
    // rows after it go into that table. Their width follows from their own cells, so two cells get
    // 50% each although the outer table has 3 columns. No row closes the group here, so the end of
    // the table closes the nested one as well.
    add(
            "group mode in a general table",
            [](CreatePDF &d) {
                d.writeTable({row({"IO"}, true, ReportRow::OpensGroup), row({"H1", "H2"}, true),
                              row({"x", "y"})},
                             3);
            },
            "<table border=\"1\" class=\"main\"><tr><td colspan=\"3\"><table border=\"1\" "
            "class=\"main\"><tr><th colspan=\"3\" bgcolor=\"#cccccc\">IO</th></tr><tr><td "
            "width=\"50%\" bgcolor=\"#cccccc\">H1</td><td width=\"50%\" "
            "bgcolor=\"#cccccc\">H2</td><tr><td width=\"50%\" >x</td><td width=\"50%\" "
            ">y</td></tr></table></td></tr></table>");
    // writeGroupedTable() takes no column count. It works with two columns, which is where both
    // colspan values of 2 come from, and its outer border is 2 instead of 1.
    add(
            "grouped table keeps group mode to the end",
            [](CreatePDF &d) {
                d.writeGroupedTable({row({"Log1"}, true), row({"IO"}, true, ReportRow::OpensGroup),
                                     row({"Area", "1"}),
                                     row({"Step", "5"}, false, ReportRow::ClosesGroup)});
            },
            "<table border=\"2\" class=\"main\"><tr><th width=\"100%\" colspan=\"2\" "
            "bgcolor=\"#cccccc\">Log1</th></tr><tr><td colspan=\"2\"><table border=\"1\" "
            "class=\"main\"><tr><th colspan=\"2\" bgcolor=\"#cccccc\">IO</th></tr><tr><td "
            "width=\"50%\" >Area</td><td width=\"50%\" >1</td></tr><tr><td width=\"50%\" "
            ">Step</td><td width=\"50%\" >5</td></tr></table></td></table></td></tr></table>");
    // The kind given to the second row leaves no trace in the markup: this table writes no groups
    // and centres its cells.
    add(
            "centred table",
            [](CreatePDF &d) {
                d.writeCenteredTable(
                        {row({"Details"}, true), row({"No detection logs"}, false, 2)});
            },
            "<table border=\"2\" class=\"main\"><tr bgcolor=\"#cccccc\"><td "
            "align=\"center\">Details</td></tr><tr><td width=\"100%\" align=\"center\">No "
            "detection "
            "logs</td></tr></table>");
    // Four cells go in and three come out, as the header has room for the number and two more
    // columns. The widths are 10 + 45 + 45 = 100.
    add(
            "error header of three",
            [](CreatePDF &d) {
                d.writeErrorRows({row({"No.", "Details", "Time", "extra"}, true)});
            },
            "<tr bgcolor=\"#cccccc\"><td width=\"10%\">No.</td><td width=\"45%\" "
            "align=\"center\">Details</td><td width=\"45%\" align=\"center\">Time</td></tr>");
    // With one column less, the second takes the whole remainder: 10 + 90 = 100.
    add(
            "error header of two",
            [](CreatePDF &d) {
                d.writeErrorRows({row({"No.", "Details"}, true)});
            },
            "<tr bgcolor=\"#cccccc\"><td width=\"10%\">No.</td><td width=\"90%\" "
            "align=\"center\">Details</td></tr>");
    // A lone header cell has no width, a lone cell in a normal row gets 100%, and a row without
    // cells writes nothing, not even an empty tr.
    add(
            "error rows of one and none",
            [](CreatePDF &d) {
                d.writeErrorRows({row({"Details"}, true), row({"No Errors"}), row({})});
            },
            "<tr bgcolor=\"#cccccc\"><td align=\"center\">Details</td></tr><tr><td width=\"100%\" "
            "align=\"center\">No Errors</td></tr>");
    // Four pairs of sample and label, each 5% + 20%, fill the width. Muting is the one sample that
    // is a picture instead of a coloured div, so its address must be among the registered images.
    add(
            "legend", [](CreatePDF &d) { d.writeLegend(); },
            "<br></br><table border=1 class=\"legend\"><tr>"
            "<td width=\"5%\"><div style=\"background-color: #ff0000; opacity:0.6;\" width=\"50\" "
            "height=\"10\"></div></td><td width=\"20%\" align=\"center\">Protection</td>"
            "<td width=\"5%\"><img src=\"area://muting-legend.png\" width=\"50\" "
            "height=\"10\"></td><td width=\"20%\" align=\"center\">Muting </td>"
            "<td width=\"5%\"><div style=\"background-color: #ffff00; opacity:0.6;\" width=\"50\" "
            "height=\"10\"></div></td><td width=\"20%\" align=\"center\">Warning</td>"
            "<td width=\"5%\"><div style=\"background-color: #aaff7f; opacity:0.6;\" width=\"50\" "
            "height=\"10\"></div></td><td width=\"20%\" align=\"center\">Reference area</td>"
            "</tr></table>");
    // The tag is left open and the caller has to close it. Unlike in writeRow(), empty attributes
    // leave no space behind the tag name.
    add(
            "open table",
            [](CreatePDF &d) {
                d.openTable(QString());
                d.openTable("border=\"1\"");
            },
            "<table><table border=\"1\">");
    // Cells are taken as plain text, so angle brackets, ampersands and quotes are turned into
    // entities and cannot open a tag in the report.
    add(
            "escaped cells",
            [](CreatePDF &d) {
                d.writeRow({"<b>x</b> & \"y\"", "<script>alert(1)</script>"}, QString());
            },
            "<tr><td width=\"50%\" >&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;</td><td width=\"50%\" "
            ">&lt;script&gt;alert(1)&lt;/script&gt;</td></tr>");
    // The anchor is escaped as well, since a quote in it would end the attribute. Text that
    // already looks like an entity is escaped once more, so "&amp;" is shown with exactly those
    // characters.
    add(
            "escaped heading and caption",
            [](CreatePDF &d) {
                d.writeHeading("a\"b", "<img src=x>");
                d.writeSubsectionCaption("&amp;");
            },
            "<h3><a name=\"a&quot;b\" id=\"a&quot;b\">&lt;img src=x&gt;</a><br></br></h3>"
            "<div align=\"left\"><span "
            "class=\"section\"><br></br>&nbsp;&nbsp;&amp;amp;</span></div>");
    // The newline has to become a br tag after escaping. In the other order the new tag would be
    // escaped too and would appear as text.
    add(
            "line break after escaping",
            [](CreatePDF &d) {
                d.writeRow({"From\nArea 1", "a<\nb"}, QString());
            },
            "<tr><td width=\"50%\" >From<br>Area 1</td><td width=\"50%\" >a&lt;<br>b</td></tr>");
    // A section is a page break, a heading with the given number, and the table. The two leading
    // spaces of the heading are entities, so HTML does not collapse them.
    add(
            "section with rows",
            [](CreatePDF &d) {
                d.writeInterlockSection({row({"Interlock settings"}, true)}, "2-1");
            },
            pageBreak
                    + "<h3><a name=\"interlock\" id=\"interlock\">&nbsp;&nbsp;2-1. "
                      "Interlock</a><br></br></h3>"
                      "<table border=\"1\" class=\"main\"><tr><th width=\"100%\" colspan=\"2\" "
                      "bgcolor=\"#cccccc\">Interlock settings</th></tr></table>");
    // The check for rows comes before the page break, so an empty section leaves no blank page and
    // no lone heading. The areas section drops its picture and the first detection log its caption
    // too.
    add(
            "sections without rows write nothing",
            [](CreatePDF &d) {
                d.writeGeneralSection({}, "1");
                d.writeInterlockSection({}, "2-1");
                d.writeMutingSection({}, "2-2");
                d.writeAreaSequenceSection({}, "2-3");
                d.appendContinuationTable({});
                d.writeAreasSection({}, QPixmap(), "3");
                d.writeDetectionLogSection(0, {}, "caption");
                d.writeNoDetectionLogs({});
            },
            QString());
    // This section takes no rows, so there is nothing that could suppress its page break and
    // heading.
    add(
            "encoder input heading is always written",
            [](CreatePDF &d) { d.writeEncoderInputSection("2-4"); },
            pageBreak
                    + "<h3><a name=\"encoderInput\" id=\"encoderInput\">&nbsp;&nbsp;2-4. Encoder "
                      "input</a><br></br></h3>");
    // Pictures are numbered from 1 in the order they are added, and a null pixmap takes a number
    // too. After two of them the markup points to area2.png. The expected text stops at the
    // opening legend tag, which makes fragment() compare the beginning alone.
    add(
            "area picture refers to the last added",
            [](CreatePDF &d) {
                d.addImage(QPixmap(), true);
                d.addImage(QPixmap(), true);
                d.writeAreaImage(true);
            },
            pageBreak + pageBreak
                    + "<br><br><div align=\"center\"><img src=\"area://area2.png\" left=\"625\" "
                      "width=\"450\"></div>"
                    + "<br></br><table border=1 class=\"legend\">");
    // The reference picture has a fixed address outside the numbering, so it does not shift the
    // numbers of the other areas. The img tag is written even for a null pixmap.
    add(
            "areas section with the reference picture",
            [](CreatePDF &d) {
                d.writeAreasSection({row({"Reference area"}, true)}, QPixmap(), "3");
            },
            pageBreak
                    + "<h3><a name=\"areas\" id=\"areas\">3. Areas</a><br></br></h3>"
                      "<table border=\"1\" class=\"main\"><tr><th width=\"100%\" colspan=\"2\" "
                      "bgcolor=\"#cccccc\">Reference area</th></tr></table><br><br><div "
                      "align=\"center\"><img src=\"area://reference.png\" left=\"625\" "
                      "width=\"450\"></div><br></br><table border=1 class=\"legend\">");
    // The first list holds the errors from power on, the second those before it. An empty list
    // still writes its table tags, and the caption, escaped like other text, stands above the
    // first table alone.
    add(
            "error log section",
            [](CreatePDF &d) { d.writeErrorLogSection({}, {row({"Details"}, true)}, "<caption>"); },
            pageBreak
                    + "<h3><a name=\"error\" id=\"error\">4. Error logs</a><br></br></h3>"
                      "<h3><a name=\"\" id=\"\">Recent error is shown at the end of the "
                      "list.</a><br></br></h3>"
                      "<div align=\"left\"><span class=\"section\"><br></br>&nbsp;&nbsp;4-1. "
                      "Errors from "
                      "power on</span></div>"
                      "<h3><a name=\"\" id=\"\">&lt;caption&gt;</a><br></br></h3>"
                      "<table border=\"2\" class=\"main\"></table>"
                      "<div align=\"left\"><span class=\"section\"><br></br>&nbsp;&nbsp;4-2. "
                      "Errors "
                      "before power on</span></div>"
                      "<table border=\"2\" class=\"main\"><tr bgcolor=\"#cccccc\"><td "
                      "align=\"center\">Details</td></tr></table>");
    // Index 0 writes the heading and the caption. A later index starts a new page with its table
    // and leaves the caption out although it is passed again, so the anchor "detection" occurs
    // once.
    add(
            "two detection log entries",
            [](CreatePDF &d) {
                d.writeDetectionLogSection(0, {row({"Log1"}, true)}, "Update time: x");
                d.writeDetectionLogSection(1, {row({"Log2"}, true)}, "Update time: x");
            },
            pageBreak
                    + "<h3><a name=\"detection\" id=\"detection\">5. Detection "
                      "logs</a><br></br></h3>"
                      "<h3><a name=\"\" id=\"\">Update time: x</a><br></br></h3>"
                      "<table border=\"2\" class=\"main\"><tr><th width=\"100%\" colspan=\"2\" "
                      "bgcolor=\"#cccccc\">Log1</th></tr></table>"
                    + pageBreak
                    + "<table border=\"2\" class=\"main\"><tr><th width=\"100%\" colspan=\"2\" "
                      "bgcolor=\"#cccccc\">Log2</th></tr></table>");
    // Uses the same heading and anchor as the first log entry, so links to the section work in
    // both cases. The rows go into a centred table.
    add(
            "no detection logs",
            [](CreatePDF &d) { d.writeNoDetectionLogs({row({"Details"}, true)}); },
            pageBreak
                    + "<h3><a name=\"detection\" id=\"detection\">5. Detection "
                      "logs</a><br></br></h3>"
                      "<table border=\"2\" class=\"main\"><tr bgcolor=\"#cccccc\"><td "
                      "align=\"center\">Details</td></tr></table>");
}

void TestReportMarkup::fragment()
{
    QFETCH(QString, action);
    QFETCH(QString, expected);
    CreatePDF document(QStringLiteral("unused.pdf"));
    // An unknown name would give an empty std::function, and calling that throws. Rows therefore
    // have to be added through the add helper, which stores the action along with the row.
    actions_.value(action)(document);
    // An expected text that ends in the opening legend tag is compared as a beginning. The content
    // of the legend is checked in full by the "legend" case, whose text ends in a closing tag.
    if (expected.endsWith(QLatin1String("class=\"legend\">")))
        QVERIFY2(document.body().startsWith(expected), qPrintable(document.body()));
    else
        QCOMPARE(document.body(), expected);
}

void TestReportMarkup::titlePage_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("modelLine");
    QTest::addColumn<QString>("kind");

    QTest::newRow("standard") << "QXR-50EC"
                              << "QXR-50EC"
                              << "Safety Sensor";
    // The kind is found although the model is in lower case, and the model line keeps the spelling
    // it was given.
    QTest::newRow("OEM in lower case") << "tk9-r50p"
                                       << "tk9-r50p"
                                       << "Safety Laser Scanner";
    // An entity in the model name is escaped again like any other text. A model that matches
    // nothing special gets the same kind as the first row.
    QTest::newRow("escaped model") << "<i>M&amp;</i>"
                                   << "&lt;i&gt;M&amp;amp;&lt;/i&gt;"
                                   << "Safety Sensor";
}

void TestReportMarkup::titlePage()
{
    QFETCH(QString, model);
    QFETCH(QString, modelLine);
    QFETCH(QString, kind);

    CreatePDF document(QStringLiteral("unused.pdf"));
    document.setModel(model);
    document.writeTitlePage();
    // The page starts with the logo alone, without the page break that precedes it elsewhere.
    // Date, application name and version are read at run time on both sides, so the test depends
    // neither on the day nor on the version it is built with.
    const QString expected
            = logo + "<div align=\"left\"><big>Date: "
              + QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))
              + "</big></div><div align=\"center\"><span class=\"top\"><br><br></br></br>"
              + modelLine + "</span></div><div align=\"center\"><span class=\"top\">" + kind
              + "</span></div><div align=\"center\"><span class=\"top\">Settings "
                "Report</span></div>"
                "<br><br></br></br><div align=\"center\"><big>"
              + QCoreApplication::applicationName() + " Version "
              + QCoreApplication::applicationVersion() + "</big></div>";
    QCOMPARE(document.body(), expected);
}

// The keys of this table must equal the addresses in the markup, otherwise a picture would be
// missing from the page.
void TestReportMarkup::imageTableFollowsPictures()
{
    CreatePDF document(QStringLiteral("unused.pdf"));
    QPixmap picture(40, 20);
    picture.fill(Qt::red);
    document.addImage(picture, true);
    const QHash<QString, QImage> images = document.registerImages();
    // The logo, the legend sample, the reference picture and the one area picture.
    QCOMPARE(images.size(), 4);
    QVERIFY(images.contains("sensor://logo.png"));
    // The legend's muting sample, drawn as the pictures draw muting.
    QCOMPARE(images.value("area://muting-legend.png").size(), QSize(50, 10));
    // No reference picture was given, so a lookup yields a null image.
    QVERIFY(images.value("area://reference.png").isNull());
    // Area pictures are stored at half size: 40 x 20 becomes 20 x 10.
    QCOMPARE(images.value("area://area1.png").size(), QSize(20, 10));
}

void TestReportMarkup::scaleImageHalvesAndRounds()
{
    // Odd sizes show the rounding: 101 * 0.5 = 50.5 becomes 51 and 51 * 0.5 = 25.5 becomes 26.
    // Cutting off would give 50 x 25. A null image stays null instead of being scaled.
    QImage image(101, 51, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QCOMPARE(CreatePDF::scaleImage(image, 0.5).size(), QSize(51, 26));
    QVERIFY(CreatePDF::scaleImage(QImage(), 0.5).isNull());
}

ZW_TEST_MAIN(TestReportMarkup)
#include "tst_reportmarkup.moc"
