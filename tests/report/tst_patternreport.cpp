/*
 * Checks the report pages for the three uses of a pattern (not used, static, encoder) and the
 * block that stacks them and shows one. A change to the bound EncoderPatternSetting reaches the
 * block by signal, goes on to the page concerned and its table, and ends in the block's maximum
 * height, which has to match the shown page. The tests drive either a page directly or the pattern
 * behind a block, then read back rows, titles and heights. Most heights follow from rows of 26
 * plus 36 for the box around them.
 */
#include "abstractpatternreportwidget.h"
#include "encoderpatternreportwidget.h"
#include "notusedpatternreportwidget.h"
#include "patternreportfactory.h"
#include "patternreportstacked.h"
#include "regionname.h"
#include "reporttablemodel.h"
#include "reporttablespeedmodel.h"
#include "reporttablespeedview.h"
#include "reporttableview.h"
#include "staticpatternreportwidget.h"
#include "support_reporttexts.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

using Pattern = QSharedPointer<EncoderPatternSetting>;

// Gives null for a page without such a table, so it suits pages known to have one.
ReportTableView *firstTable(QWidget *page)
{
    return page->findChild<ReportTableView *>();
}

// Asking the block for the page is enough to have it made, so this also works while another page
// is shown.
StaticPatternReportWidget *staticPage(PatternReportStacked &block)
{
    return qobject_cast<StaticPatternReportWidget *>(block.page(StaticInput));
}

// The static page after turning velocity monitoring and the independent
// check to the given states, starting from the given ones.
struct LayoutCase
{
    // The rows in staticLayouts_data() fill these by position: the two starting states first, then
    // the two target states, so the order must not change.
    bool fromMonitoring;
    bool fromIndependent;
    bool monitoring;
    bool independent;
};

} // namespace

// Needed for the test data column, and has to stand outside the unnamed namespace although the
// type lives inside it.
Q_DECLARE_METATYPE(LayoutCase)

class TestPatternReport : public QObject
{
    Q_OBJECT

private slots:
    void newBlockShowsNotUsed();
    void idTitlesEveryPage();
    void pageHeights();
    void setTypeShowsPageAndHeight_data();
    void setTypeShowsPageAndHeight();
    void staticLayouts_data();
    void staticLayouts();
    void staticValues();
    void encoderSpeedsOnlyOnChange();
    void blockFollowsPattern();
    void blockShowsGivenPatternAtOnce_data();
    void blockShowsGivenPatternAtOnce();
    void blockIsAsHighAsItsShownPage();
    void areasNamedWithTheirComments();
    void otherPatternIsLetGo();
    void factory_data();
    void factory();
    void languageChangeRewritesRows();
};

void TestPatternReport::newBlockShowsNotUsed()
{
    PatternReportStacked block;
    QCOMPARE(block.currentWidget()->objectName(), QStringLiteral("notused"));
    QCOMPARE(tableKeys(*firstTable(block.currentWidget())), QStringList{"Type"});
    QCOMPARE(tableValues(*firstTable(block.currentWidget())), QStringList{"Not Used"});
    QCOMPARE(block.page(NotUsed)->title(), QString());
    // One row of 26 plus 36. The title is still empty because no id has been given.
    QCOMPARE(block.maximumHeight(), 62);
    QVERIFY(!block.pattern());
    // The other uses' pages are made when first needed, numbered and bound
    // to the block's pattern.
    QCOMPARE(block.count(), 1);
    // Id and pattern are set while the static page does not exist yet. The type is then changed on
    // the pattern, not on the block, so the page made in answer has to pick up both by itself.
    Pattern pattern = Pattern::create();
    block.setId(2);
    block.setPattern(pattern);
    pattern->setType(StaticInput);
    // Just the static page was added; the encoder page is still not made.
    QCOMPARE(block.count(), 2);
    QCOMPARE(block.currentWidget(), block.page(StaticInput));
    QCOMPARE(block.page(StaticInput)->title(), QStringLiteral("Pattern 2"));
    QCOMPARE(block.page(StaticInput)->pattern(), pattern);
    QCOMPARE(block.maximumHeight(), 192);
}

void TestPatternReport::idTitlesEveryPage()
{
    PatternReportStacked block;
    block.setId(3);
    // The pages for static and encoder input are first asked for here, after setId(), and still
    // have to carry the number.
    for (int type : {NotUsed, StaticInput, EncoderInput}) {
        QCOMPARE(block.page(type)->title(), QStringLiteral("Pattern 3"));
        QCOMPARE(block.page(type)->id(), 3);
    }
    // Setting the same id again must do nothing; if it rewrote the title, the text put in here
    // would be lost.
    block.page(StaticInput)->setTitle(QStringLiteral("kept"));
    block.setId(3);
    QCOMPARE(block.page(StaticInput)->title(), QStringLiteral("kept"));
}

void TestPatternReport::pageHeights()
{
    NotUsedPatternReportWidget notUsed;
    QCOMPARE(notUsed.reportHeight(), 62);
    StaticPatternReportWidget staticInput;
    QCOMPARE(staticInput.reportHeight(), 192);
    QCOMPARE(staticInput.maximumHeight(), 192);
    QCOMPARE(staticInput.tableRowCount(), 6);
    QCOMPARE(staticInput.tableFirstRowHeight(), 26);
    staticInput.setVelocityMonitoring(false);
    // Without monitoring the two speed rows go: 4 * 26 + 36 = 140. With monitoring and the
    // independent check there are eight rows, 8 * 26 + 36 = 244.
    QCOMPARE(staticInput.reportHeight(), 140);
    staticInput.setVelocityMonitoring(true);
    staticInput.setIndependentCheck(true);
    QCOMPARE(staticInput.reportHeight(), 244);
    EncoderPatternReportWidget encoder;
    // The speed table has one row more than it has bands, and the page adds 26 + 36 + 9 to it. The
    // single default band gives 2 * 26 + 71 = 123, two bands give 3 * 26 + 71 = 149.
    QCOMPARE(encoder.reportHeight(), 123);
    QCOMPARE(encoder.tableRowCount(), 2);
    encoder.setEncoderSpeeds({EncoderSpeedArgs(-2000, 10, 0), EncoderSpeedArgs(11, 2000, 1)});
    QCOMPARE(encoder.reportHeight(), 149);
    // Reports no rows although its height of 62 includes one, so the height cannot be worked out
    // from this count.
    QCOMPARE(notUsed.tableRowCount(), 0);
}

void TestPatternReport::setTypeShowsPageAndHeight_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("height");

    QTest::newRow("static") << int(StaticInput) << "static" << 192;
    QTest::newRow("encoder") << int(EncoderInput) << "encoder" << 123;
    QTest::newRow("not used") << int(NotUsed) << "notused" << 62;
    // Codes outside the three uses end on the static page, which the test shows beforehand.
    QTest::newRow("7") << 7 << "static" << 192;
    QTest::newRow("-1") << -1 << "static" << 192;
}

void TestPatternReport::setTypeShowsPageAndHeight()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(int, height);

    PatternReportStacked block;
    // A new block already shows the not used page, so starting from static makes that case a real
    // change of page.
    block.setType(StaticInput);
    block.setType(UseType(type));
    QCOMPARE(block.currentWidget()->objectName(), page);
    QCOMPARE(block.maximumHeight(), height);
}

void TestPatternReport::staticLayouts_data()
{
    QTest::addColumn<LayoutCase>("steps");
    QTest::addColumn<QStringList>("keys");

    const QString type = QStringLiteral("Type");
    const QString area = QStringLiteral("Select area");
    const QString monitoring = QStringLiteral("Velocity monitoring");
    const QString independent = QStringLiteral("Independent check");
    const QStringList four{type, area, monitoring, independent};
    // Without the independent check one pair of speeds stands for both encoders, and the keys say
    // so. With it the first pair is renamed to Encoder1 and the second pair is added after the
    // check, which keeps its place at row 5.
    const QStringList six{
        type, area, monitoring, "Encoder1,2 From velocity", "Encoder1,2 To velocity", independent};
    const QStringList eight{type,
                            area,
                            monitoring,
                            "Encoder1 From velocity",
                            "Encoder1 To velocity",
                            independent,
                            "Encoder2 From velocity",
                            "Encoder2 To velocity"};
    QTest::newRow("8 to 4") << LayoutCase{true, true, false, true} << four;
    // The independent check is already on but adds no rows while monitoring is off, so turning
    // monitoring on goes from four rows to eight in one step.
    QTest::newRow("4 to 8") << LayoutCase{false, true, true, true} << eight;
    QTest::newRow("4 to 6") << LayoutCase{false, false, true, false} << six;
    QTest::newRow("6 to 8") << LayoutCase{true, false, true, true} << eight;
    QTest::newRow("8 to 6") << LayoutCase{true, true, true, false} << six;
    QTest::newRow("6 to 4") << LayoutCase{true, false, false, false} << four;
    // The check alone changes its own value and leaves four rows.
    QTest::newRow("4, independent on") << LayoutCase{false, false, false, true} << four;
}

void TestPatternReport::staticLayouts()
{
    QFETCH(LayoutCase, steps);
    QFETCH(QStringList, keys);

    StaticPatternReportWidget page;
    // All four speeds are set before the layout changes, so they have to survive rows being
    // removed and put back.
    page.setFrom1Speed(-300);
    page.setTo1Speed(400);
    page.setFrom2Speed(-50);
    page.setTo2Speed(60);
    page.setVelocityMonitoring(steps.fromMonitoring);
    page.setIndependentCheck(steps.fromIndependent);

    // One of these two calls may repeat the starting state; the rows must come out right all the
    // same.
    page.setVelocityMonitoring(steps.monitoring);
    page.setIndependentCheck(steps.independent);
    QCOMPARE(tableKeys(*page.table()), keys);
    QCOMPARE(page.reportHeight(), keys.size() * 26 + 36);
    const QStringList shown = tableValues(*page.table());
    const QString checkText
        = steps.independent ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    QCOMPARE(shown.at(2),
             steps.monitoring ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
    // Looked up by key because the check is at row 3 in the four-row layout and at row 5 in the
    // longer ones.
    QCOMPARE(shown.at(keys.indexOf(QStringLiteral("Independent check"))), checkText);
    if (keys.size() >= 6) {
        QCOMPARE(shown.at(3), QStringLiteral("-300 [cm/sec]"));
        QCOMPARE(shown.at(4), QStringLiteral("400 [cm/sec]"));
    }
    // Encoder 2 has rows of its own in the eight-row layout alone; with six rows its stored speeds
    // are not shown.
    if (keys.size() == 8) {
        QCOMPARE(shown.at(6), QStringLiteral("-50 [cm/sec]"));
        QCOMPARE(shown.at(7), QStringLiteral("60 [cm/sec]"));
    }
}

void TestPatternReport::staticValues()
{
    StaticPatternReportWidget page;
    // Monitoring is on and the check off in a new page, with the full speed range and no area
    // until one is set.
    QCOMPARE(tableValues(*page.table()),
             (QStringList{"Static input", "", "Enabled", "-2000 [cm/sec]", "2000 [cm/sec]",
                          "Disabled"}));
    // Areas are stored from 0 and shown from 1, so 175 reads Area 176. Index 0 has to show as well
    // and must not be taken for no area.
    page.setStaticArea(0);
    QCOMPARE(page.table()->value(1), QStringLiteral("Area 1"));
    page.setStaticArea(175);
    QCOMPARE(page.table()->value(1), QStringLiteral("Area 176"));

    // Encoder 2 is stored while it is not shown, and shown when it counts.
    page.setFrom2Speed(std::numeric_limits<qint32>::min());
    QCOMPARE(page.table()->rowCount(), 6);
    page.setIndependentCheck(true);
    QCOMPARE(page.table()->value(6), QStringLiteral("-2147483648 [cm/sec]"));

    // Without monitoring a speed changes no row.
    page.setVelocityMonitoring(false);
    // With four rows, row 3 is the independent check and there is no row 4, so a speed written to
    // its usual row would go to the wrong place. The value is kept and appears once monitoring is
    // back.
    const QStringList before = tableValues(*page.table());
    page.setTo1Speed(std::numeric_limits<qint32>::max());
    QCOMPARE(tableValues(*page.table()), before);
    page.setVelocityMonitoring(true);
    QCOMPARE(page.table()->value(4), QStringLiteral("2147483647 [cm/sec]"));
}

void TestPatternReport::encoderSpeedsOnlyOnChange()
{
    EncoderPatternReportWidget page;
    QSignalSpy reset(page.speedTable()->speedModel(), &QAbstractItemModel::modelReset);
    // This is the band a new page already has, so the model must not be reset.
    page.setEncoderSpeeds({EncoderSpeedArgs(-2000, 2000, 0)});
    QVERIFY(reset.isEmpty());
    const QVector<EncoderSpeedArgs> bands{EncoderSpeedArgs(-2000, -11, 0),
                                          EncoderSpeedArgs(-10, 2000, 4)};
    page.setEncoderSpeeds(bands);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(page.speedTable()->speedModel()->speedArgs(), bands);
    // The same bands again: the count stays at one reset.
    page.setEncoderSpeeds(bands);
    QCOMPARE(reset.count(), 1);
    // An empty list leaves the one row that is no band, and the height shrinks with it to 97.
    page.setEncoderSpeeds({});
    QCOMPARE(page.speedTable()->speedModel()->rowCount(), 1);
    QCOMPARE(page.reportHeight(), 26 + 26 + 36 + 9);
}

void TestPatternReport::blockFollowsPattern()
{
    PatternReportStacked block;
    Pattern pattern = Pattern::create();
    block.setPattern(pattern);
    QCOMPARE(block.pattern(), pattern);
    // Asking for each page in turn makes it, and each has to be bound to the same pattern.
    for (int type : {NotUsed, StaticInput, EncoderInput})
        QCOMPARE(block.page(type)->pattern(), pattern);

    pattern->setType(StaticInput);
    QCOMPARE(block.currentWidget()->objectName(), QStringLiteral("static"));
    QCOMPARE(block.maximumHeight(), 192);
    pattern->setStaticArea(4);
    pattern->setCheckIndepend(true);
    // The independent check adds two rows, and the block follows from 192 to 244 without being
    // told by the test.
    QCOMPARE(block.maximumHeight(), 244);
    pattern->setFromSpeed2(-70);
    pattern->setToSpeed2(80);
    pattern->setToSpeed1(500);
    // Area index 4 reads Area 5. The first speed was never set, so it still shows -2000.
    QCOMPARE(tableValues(*staticPage(block)->table()),
             (QStringList{"Static input", "Area 5", "Enabled", "-2000 [cm/sec]", "500 [cm/sec]",
                          "Enabled", "-70 [cm/sec]", "80 [cm/sec]"}));
    pattern->setCheckSpeed(false);
    QCOMPARE(block.maximumHeight(), 140);

    pattern->setType(EncoderInput);
    // Two bands raise the encoder page from 123 to 149, and the block with it.
    pattern->setSpeeds({EncoderSpeedArgs(-2000, 10, 0), EncoderSpeedArgs(11, 2000, 2)});
    QCOMPARE(block.currentWidget()->objectName(), QStringLiteral("encoder"));
    QCOMPARE(block.maximumHeight(), 149);
    auto *encoder = qobject_cast<EncoderPatternReportWidget *>(block.page(EncoderInput));
    QCOMPARE(encoder->speeds(), pattern->speeds());

    // The band count alone is not followed.
    const int height = block.maximumHeight();
    pattern->setDivisorCount(5);
    QCOMPARE(block.maximumHeight(), height);
}

void TestPatternReport::blockShowsGivenPatternAtOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("static, first area")
        << int(StaticInput) << "static"
        << QStringList{"Static input",   RegionName::area(1), "Enabled",
                       "-2000 [cm/sec]", "2000 [cm/sec]",     "Disabled"};
    // The values are compared for static input alone. The encoder row is checked by its bands
    // instead, and the last row by page name and height.
    QTest::newRow("encoder bands") << int(EncoderInput) << "encoder" << QStringList{};
    QTest::newRow("not used") << int(NotUsed) << "notused" << QStringList{};
}

void TestPatternReport::blockShowsGivenPatternAtOnce()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    QFETCH(QStringList, values);

    // A pattern filled before the block knew it, with values that are the
    // defaults (no change to announce when it is copied again).
    const QVector<EncoderSpeedArgs> bands{EncoderSpeedArgs(-2000, 2000, 0)};
    // The second pass hands over a pattern the block already has. setPattern() must copy its
    // contents again and not stop because the pointer is the same.
    for (bool again : {false, true}) {
        PatternReportStacked block;
        Pattern pattern = Pattern::create();
        if (again) {
            // Known to the block, then changed without a word.
            block.setPattern(pattern);
            // Puts the block on a page other than the expected one, so that staying where it is
            // cannot pass.
            block.setType(type == NotUsed ? StaticInput : NotUsed);
        }
        {
            // Holds back the pattern's signals until the closing brace, so the block cannot learn
            // of these values before setPattern() reads them.
            const QSignalBlocker silent(pattern.data());
            pattern->setType(UseType(type));
            pattern->setStaticArea(0);
            pattern->setSpeeds(bands);
        }
        block.setPattern(pattern);
        QCOMPARE(block.currentWidget()->objectName(), page);
        const auto *shown = qobject_cast<AbstractPatternReportWidget *>(block.currentWidget());
        // Compared with the page's own height, which covers all three uses without naming numbers.
        QCOMPARE(block.maximumHeight(), shown->reportHeight());
        if (type == StaticInput)
            QCOMPARE(tableValues(*staticPage(block)->table()), values);
        if (type == EncoderInput) {
            auto *encoder = qobject_cast<EncoderPatternReportWidget *>(block.currentWidget());
            QCOMPARE(encoder->speedTable()->speedModel()->speedArgs(), bands);
        }
    }
}

void TestPatternReport::blockIsAsHighAsItsShownPage()
{
    PatternReportStacked block;
    Pattern pattern = Pattern::create();
    block.setPattern(pattern);
    QCOMPARE(block.currentWidget()->objectName(), QStringLiteral("notused"));
    // A value of another use leaves the block as high as the page it shows:
    // no band of a hidden page's height below it.
    pattern->setCheckSpeed(false);
    QCOMPARE(block.currentWidget()->objectName(), QStringLiteral("notused"));
    QCOMPARE(block.maximumHeight(), 62);
    pattern->setType(StaticInput);
    // The page is made after monitoring was switched off and opens with four rows, so the earlier
    // change was not lost.
    QCOMPARE(staticPage(block)->table()->rowCount(), 4);
    QCOMPARE(block.maximumHeight(), 140);
    // The shown page's tables changing their height take the block along,
    // whatever changed them.
    staticPage(block)->table()->append(QStringLiteral("extra"));
    QCOMPARE(block.maximumHeight(), 140 + 26);
    pattern->setCheckSpeed(true);
    // Back to exactly six rows: laying the table out anew also drops the extra row appended above.
    QCOMPARE(block.maximumHeight(), 192);
}

void TestPatternReport::areasNamedWithTheirComments()
{
    // Told before the encoder page exists: the page made later shows them too.
    PatternReportStacked block;
    // Comments go by area index, the first one to Area 1. The second holds a literal %1, which has
    // to come through unchanged and must not be filled in as a placeholder.
    block.setAreaComments({QStringLiteral("Dock"), QStringLiteral("Gate %1")});
    Pattern pattern = Pattern::create();
    block.setPattern(pattern);
    pattern->setType(StaticInput);
    pattern->setStaticArea(1);
    QCOMPARE(staticPage(block)->table()->value(1), QStringLiteral("Area 2 - Gate %1"));

    pattern->setType(EncoderInput);
    pattern->setSpeeds({EncoderSpeedArgs(-2000, 10, 0), EncoderSpeedArgs(11, 2000, 2)});
    auto *encoder = qobject_cast<EncoderPatternReportWidget *>(block.currentWidget());
    QVERIFY(encoder);
    const ReportTableSpeedModel *bands = encoder->speedTable()->speedModel();
    // Row 1 is the first band, and its area index 0 reads Area 1. The text is trimmed so that
    // spaces around it do not count.
    QCOMPARE(bands->index(1, 2).data().toString().trimmed(), QStringLiteral("Area 1 - Dock"));
    // An area without a comment keeps its name alone.
    QCOMPARE(bands->index(2, 2).data().toString().trimmed(), QStringLiteral("Area 3"));

    // A comment changed later is shown at once.
    block.setAreaComments({QStringLiteral("West")});
    QCOMPARE(bands->index(1, 2).data().toString().trimmed(), QStringLiteral("Area 1 - West"));
    // The new list has one entry, so Area 2 loses its comment and goes back to the bare name.
    QCOMPARE(staticPage(block)->table()->value(1), QStringLiteral("Area 2"));
}

void TestPatternReport::otherPatternIsLetGo()
{
    PatternReportStacked block;
    Pattern first = Pattern::create();
    Pattern second = Pattern::create();
    block.setPattern(first);
    block.setPattern(second);
    // Changes to the replaced pattern must no longer arrive. If they did, the encoder page would
    // show and the static page would name Area 10 for index 9.
    first->setType(EncoderInput);
    first->setStaticArea(9);
    QCOMPARE(block.currentWidget()->objectName(), QStringLiteral("notused"));
    QCOMPARE(staticPage(block)->table()->value(1), QString());
    second->setType(StaticInput);
    QCOMPARE(block.currentWidget()->objectName(), QStringLiteral("static"));

    // A null pattern unbinds the block but leaves the last page in place; the second pattern's
    // change to encoder input is then ignored.
    block.setPattern(Pattern());
    QVERIFY(!block.pattern());
    second->setType(EncoderInput);
    QCOMPARE(block.currentWidget()->objectName(), QStringLiteral("static"));

    // By name, as a host queues it.
    QVERIFY(QMetaObject::invokeMethod(
        &block, "setPattern", QArgument<Pattern>("QSharedPointer<EncoderPatternSetting>", first)));
    // Calls by name compare type names as text, so the pattern argument above spells out the full
    // type and not the alias Pattern.
    QVERIFY(QMetaObject::invokeMethod(&block, "setType", Q_ARG(UseType, EncoderInput)));
    QCOMPARE(block.pattern(), first);
    QCOMPARE(block.currentWidget()->objectName(), QStringLiteral("encoder"));
}

void TestPatternReport::factory_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "notused";
    QTest::newRow("1") << 1 << "static";
    QTest::newRow("2") << 2 << "encoder";
    // Codes outside 0 to 2 make no page; the empty name stands for the null pointer in factory().
    QTest::newRow("3") << 3 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestPatternReport::factory()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QWidget parent;
    // The factory is a temporary and gone after this line, while the page belongs to its parent
    // and is deleted with it.
    AbstractPatternReportWidget *page = PatternReportFactory().create(type, &parent);
    QCOMPARE(page ? page->objectName() : QString(), name);
    if (page)
        QCOMPARE(page->parent(), &parent);
}

void TestPatternReport::languageChangeRewritesRows()
{
    StaticPatternReportWidget page;
    page.setId(2);
    page.setStaticArea(1);
    page.setIndependentCheck(true);
    // Spoils one row and the title on purpose, so the checks below can pass only if both are
    // written again from the stored speeds, area and id.
    page.table()->update(3, QStringLiteral("stale"), QStringLiteral("stale"));
    page.setTitle(QString());
    QSignalSpy language(&page, &AbstractPatternReportWidget::languageChanged);
    // Sent straight to the page, so it is handled before the call returns and needs neither a
    // translator nor a run of the event loop.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(language.count(), 1);
    QCOMPARE(page.title(), QStringLiteral("Pattern 2"));
    // With the independent check on, the key has to be the one of the eight-row layout, Encoder1
    // and not Encoder1,2.
    QCOMPARE(page.table()->tableModel()->key(3), QStringLiteral("Encoder1 From velocity"));
    QCOMPARE(page.table()->value(3), QStringLiteral("-2000 [cm/sec]"));
    QCOMPARE(page.table()->value(1), QStringLiteral("Area 2"));
}

ZW_TEST_MAIN(TestPatternReport)
#include "tst_patternreport.moc"
