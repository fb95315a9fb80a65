/*
 * Drives the encoder input page as a whole: pulse counts, error tolerance, the 32 patterns in its
 * list model and the editor that shows the selected one. A test typically loads patterns with
 * setEncoderPatternSetting(), changes a setting or the selection, and compares the stored
 * patterns, the editor and the signals. The pulse counts set the speed limit, and both that limit
 * and the active area count are pushed into stored patterns, whether shown or not. Tests that load
 * patterns set the area count first. Selecting a pattern must only show it, so a pull returns what
 * was loaded.
 */
#include "encoderinputsettingwidget.h"
#include "encoderpatternmodel.h"
#include "encoderpatternstackedwidget.h"
#include "encoderpatterntable.h"
#include "encoderspeedtable.h"
#include "support_encoderbands.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

using Patterns = QVector<EncoderPatternSetting>;
using Errors = EncoderInputSettingWidget::SpeedRangeErrors;

QString labelText(EncoderInputSettingWidget &page, const char *name)
{
    return page.findChild<QLabel *>(QLatin1String(name))->text();
}

// Callers ask isHidden() and not isVisible(), since most pages here are never shown and
// isVisible() would then be false for every child.
QWidget *child(EncoderInputSettingWidget &page, const char *name)
{
    return page.findChild<QWidget *>(QLatin1String(name));
}

// Sets the speeds of encoder 1 only; those of encoder 2 keep their defaults unless the test
// changes them.
EncoderPatternSetting staticPattern(qint32 from1, qint32 to1, int area = 0)
{
    EncoderPatternSetting pattern;
    pattern.setType(StaticInput);
    pattern.setFromSpeed1(from1);
    pattern.setToSpeed1(to1);
    pattern.setStaticArea(area);
    return pattern;
}

// The divisor count follows the number of bands, so an empty list gives 0, which badLoads uses on
// purpose.
EncoderPatternSetting encoderPattern(const QVector<EncoderSpeedArgs> &bands)
{
    EncoderPatternSetting pattern;
    pattern.setType(EncoderInput);
    pattern.setSpeeds(bands);
    pattern.setDivisorCount(bands.size());
    return pattern;
}

// The bands form a chain without gap or overlap: each starts one above the end of the one before,
// from -2000 to 2000. The third argument is the area id, counted from 0.
const QVector<EncoderSpeedArgs> threeBands{
    EncoderSpeedArgs(-2000, -11, 0), EncoderSpeedArgs(-10, 40, 1), EncoderSpeedArgs(41, 2000, 2)};

// A page with ten areas holding a static pattern and an encoder pattern.
void loadTwo(EncoderInputSettingWidget &page)
{
    page.setActiveAreaCount(10);
    page.setEncoderPatternSetting({staticPattern(-500, 700, 3), encoderPattern(threeBands)});
}

} // namespace

class TestEncoderInputPage : public QObject
{
    Q_OBJECT

private slots:
    void freshPage();
    void pulseLabels_data();
    void pulseLabels();
    void pulseChangeOrder();
    void hardwareUntickResetsPulses();
    void encoderPulses_data();
    void encoderPulses();
    void errorToleranceClamps();
    void limitReachesEveryPattern();
    void limitLeavesRoomForLaterBands();
    void speedRangeErrors_data();
    void speedRangeErrors();
    void duplicateAreas_data();
    void duplicateAreas();
    void activeAreaCount();
    void loadAndPullRoundTrip();
    void loadLeavesLaterRows();
    void selectingDoesNotChangePatterns();
    void useTypeChoice();
    void badLoads();
    void areaLists();
    void descriptorsReachTheEditor();
    void screenshot();
};

void TestEncoderInputPage::freshPage()
{
    EncoderInputSettingWidget page;
    QCOMPARE(page.patternModel()->rowCount(), 32);
    QCOMPARE(page.currentPattern(), 0);
    QCOMPARE(page.encoderPulses(), (QList<int>{50, 50}));
    QCOMPARE(page.errorTolerance(), 0);
    QVERIFY(!page.isHardwareInputChecked());
    QVERIFY(child(page, "encoderPulsesLayout")->isHidden());
    QVERIFY(child(page, "patternCountWidget")->isHidden());
    QVERIFY(child(page, "encoderPulseWarn")->isHidden());
    QCOMPARE(page.patternEditor()->divisorMaximum(), 176);
    QCOMPARE(page.minSpeed(), -2000);
    QCOMPARE(page.maxSpeed(), 2000);

    const Patterns pulled = page.encoderPatternSettings();
    QCOMPARE(pulled.size(), 32);
    // A pull returns all 32 rows, and a row nobody loaded equals a default-built setting with one
    // band.
    for (const EncoderPatternSetting &pattern : pulled) {
        QCOMPARE(pattern, EncoderPatternSetting());
        QCOMPARE(pattern.divisorCount(), 1);
    }
    QVERIFY(!page.hasEncoderInputPattern());
    QVERIFY(!page.hasDuplicateArea());
    QCOMPARE(page.speedRangeErrors(), Errors());
}

void TestEncoderInputPage::pulseLabels_data()
{
    QTest::addColumn<int>("pulse1");
    QTest::addColumn<int>("pulse2");
    QTest::addColumn<int>("limit");

    // The limit is 100000 divided by the larger pulse count, in whole numbers. 1000 gives 100 in
    // either position, 300 gives 333 with the rest cut off, and 120 with 200 gives 500.
    QTest::newRow("50 and 50") << 50 << 50 << 2000;
    QTest::newRow("1000 and 50") << 1000 << 50 << 100;
    QTest::newRow("50 and 1000") << 50 << 1000 << 100;
    QTest::newRow("300") << 300 << 50 << 333;
    QTest::newRow("120 and 200") << 120 << 200 << 500;
}

void TestEncoderInputPage::pulseLabels()
{
    QFETCH(int, pulse1);
    QFETCH(int, pulse2);
    QFETCH(int, limit);

    EncoderInputSettingWidget page;
    page.setHWInputChecked(true);
    page.setEncoderPulses({pulse1, pulse2});
    QCOMPARE(labelText(page, "minSpeedValue"), QString::number(-limit));
    QCOMPARE(labelText(page, "maxSpeedValue"), QString::number(limit));
    QCOMPARE(page.minSpeed(), -limit);
    QCOMPARE(page.maxSpeed(), limit);
    QCOMPARE(page.patternEditor()->maxSpeed(), limit);
    QCOMPARE(page.patternEditor()->minSpeed(), -limit);
}

void TestEncoderInputPage::pulseChangeOrder()
{
    EncoderInputSettingWidget page;
    QStringList order;
    connect(&page, &EncoderInputSettingWidget::encoderSpeedsTextChanged, this,
            [&] { order << "text"; });
    connect(&page, &EncoderInputSettingWidget::actualMinSpeedChanged, this,
            [&](int value) { order << QStringLiteral("min %1").arg(value); });
    connect(&page, &EncoderInputSettingWidget::actualMaxSpeedChanged, this,
            [&](int value) { order << QStringLiteral("max %1").arg(value); });
    connect(&page, &EncoderInputSettingWidget::actualPulse1Changed, this,
            [&](int value) { order << QStringLiteral("pulse1 %1").arg(value); });
    // 100000 / 400 makes the new limit 250. The recorded order is part of the contract: the
    // labels' text signal first, then minimum and maximum, and pulse 1 last, so a listener to the
    // pulse can already rely on the new limits.
    page.setEncoderPulses({400, 50});
    QCOMPARE(order, (QStringList{"text", "min -250", "max 250", "pulse1 400"}));
}

void TestEncoderInputPage::hardwareUntickResetsPulses()
{
    EncoderInputSettingWidget page;
    QSignalSpy hardware(&page, &EncoderInputSettingWidget::hardwareInputChanged);
    page.setHWInputChecked(true);
    page.setEncoderPulses({120, 200});
    QVERIFY(!child(page, "encoderPulsesLayout")->isHidden());
    QCOMPARE(labelText(page, "maxSpeedValue"), QStringLiteral("500"));

    // Unticking hides the pulse fields and also sets both counts back to 50, which returns the
    // limit to 2000.
    page.setHWInputChecked(false);
    QCOMPARE(page.encoderPulses(), (QList<int>{50, 50}));
    QVERIFY(child(page, "encoderPulsesLayout")->isHidden());
    QCOMPARE(labelText(page, "minSpeedValue"), QStringLiteral("-2000"));
    QCOMPARE(labelText(page, "maxSpeedValue"), QStringLiteral("2000"));
    QCOMPARE(page.maxSpeed(), 2000);

    // Ticking again shows the fields but does not bring back 120 and 200. The three signals are
    // for on, off and on.
    page.setHWInputChecked(true);
    QVERIFY(!child(page, "encoderPulsesLayout")->isHidden());
    QCOMPARE(page.encoderPulses(), (QList<int>{50, 50}));
    QCOMPARE(hardware.count(), 3);
    QCOMPARE(hardware.last().at(0).toBool(), true);
}

void TestEncoderInputPage::encoderPulses_data()
{
    QTest::addColumn<QList<int>>("pulses");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("none") << QList<int>{} << QList<int>{50, 50};
    QTest::newRow("one") << QList<int>{120} << QList<int>{120, 50};
    QTest::newRow("two") << QList<int>{120, 700} << QList<int>{120, 700};
    QTest::newRow("three") << QList<int>{120, 700, 9} << QList<int>{120, 700};
    // Values outside the range go to the nearer end: 0 becomes 50 and 5000 becomes 1000.
    QTest::newRow("outside the range") << QList<int>{0, 5000} << QList<int>{50, 1000};
    QTest::newRow("negative") << QList<int>{-1} << QList<int>{50, 50};
}

void TestEncoderInputPage::encoderPulses()
{
    QFETCH(QList<int>, pulses);
    QFETCH(QList<int>, expected);

    EncoderInputSettingWidget page;
    // Starts from 300 in both fields, so a missing entry that kept its old value would show up: an
    // empty list has to give 50 and 50.
    page.setEncoderPulses({300, 300});
    page.setEncoderPulses(pulses);
    QCOMPARE(page.encoderPulses(), expected);
    QCOMPARE(page.maxSpeed(), 100000 / qMax(expected.at(0), expected.at(1)));
}

void TestEncoderInputPage::errorToleranceClamps()
{
    EncoderInputSettingWidget page;
    QSignalSpy tolerance(&page, &EncoderInputSettingWidget::actualErrToleranceChanged);
    // Starting from 0, the value is cut to 80 and then raised from -4 to 0. Both are real changes,
    // so there are two signals.
    page.setErrorTolerance(500);
    QCOMPARE(page.errorTolerance(), 80);
    page.setErrorTolerance(-4);
    QCOMPARE(page.errorTolerance(), 0);
    QCOMPARE(tolerance.count(), 2);
}

void TestEncoderInputPage::limitReachesEveryPattern()
{
    EncoderInputSettingWidget page;
    page.setActiveAreaCount(10);
    // A pattern that is not in use still holds bands, and these have to follow the limit too, or
    // they would be out of range once its type changes.
    EncoderPatternSetting notUsed;
    notUsed.setSpeeds({EncoderSpeedArgs(-2000, 0, 0), EncoderSpeedArgs(1, 2000, 1)});
    const Patterns patterns{
        encoderPattern({EncoderSpeedArgs(-2000, 0, 0), EncoderSpeedArgs(1, 2000, 1)}),
        staticPattern(-2000, 2000), notUsed,
        encoderPattern({EncoderSpeedArgs(-2000, 0, 0), EncoderSpeedArgs(1, 2000, 1)})};
    page.setEncoderPatternSetting(patterns);
    page.setHWInputChecked(true);
    page.setEncoderPulses({1000, 50});

    const QVector<EncoderSpeedArgs> limited{EncoderSpeedArgs(-100, 0, 0),
                                            EncoderSpeedArgs(1, 100, 1)};
    // 100000 / 1000 gives a limit of 100. Rows 2 and 3 are not the ones shown, so the change has
    // to reach the stored patterns and not just the editor.
    for (int row : {0, 2, 3})
        QCOMPARE(page.patternModel()->patternAt(row)->speeds(), limited);
    // The single speeds are cut whatever the type: row 0 is an encoder pattern, row 1 a static
    // one, and row 5 was not loaded at all. Those of encoder 2 follow as well.
    for (int row : {0, 1, 5}) {
        const auto pattern = page.patternModel()->patternAt(row);
        QCOMPARE(pattern->fromSpeed1(), -100);
        QCOMPARE(pattern->toSpeed1(), 100);
        QCOMPARE(pattern->fromSpeed2(), -100);
        QCOMPARE(pattern->toSpeed2(), 100);
    }
    QCOMPARE(bandsOf(*page.patternEditor()->speedTable()), (Bands{{-100, 0, 0}, {1, 100, 1}}));

    // Wider limits do not widen the bands.
    page.setEncoderPulses({50, 50});
    QCOMPARE(page.patternModel()->patternAt(3)->speeds(), limited);
}

void TestEncoderInputPage::limitLeavesRoomForLaterBands()
{
    EncoderInputSettingWidget page;
    page.setActiveAreaCount(10);
    // Cutting each end to 100 on its own would make all three bands end at 100. Every band needs
    // at least one speed, so the last ends at 100, the one before at 99 and the first at 98, and
    // the later bands shrink to 99 and 100 alone.
    page.setEncoderPatternSetting(
        {encoderPattern({EncoderSpeedArgs(-2000, 200, 0), EncoderSpeedArgs(201, 300, 1),
                         EncoderSpeedArgs(301, 2000, 2)})});
    page.setHWInputChecked(true);
    page.setEncoderPulses({1000, 1000});
    QCOMPARE(page.patternModel()->patternAt(0)->highSpeeds(), (QList<qint32>{98, 99, 100}));
    QCOMPARE(page.patternModel()->patternAt(0)->lowSpeeds(), (QList<qint32>{-100, 99, 100}));
    QCOMPARE(chainFault(*page.patternEditor()->speedTable()), QString());
}

void TestEncoderInputPage::speedRangeErrors_data()
{
    QTest::addColumn<Patterns>("patterns");
    QTest::addColumn<int>("flags");

    const int none = 0;
    const int nine = EncoderInputSettingWidget::FromMinus9ToPlus9Error;
    const int ten = EncoderInputSettingWidget::FromMinus10ToPlus9Error;
    const EncoderPatternSetting nineBand = encoderPattern({EncoderSpeedArgs(5, 2000, 0)});
    const EncoderPatternSetting clean
        = encoderPattern({EncoderSpeedArgs(-2000, -11, 0), EncoderSpeedArgs(-10, 2000, 1)});

    // A pattern with one band is judged by its outer ends and gives the nine flag; the cases with
    // inner ends or static input give the ten flag.
    QTest::newRow("single band from 5") << Patterns{nineBand} << nine;
    QTest::newRow("single band to 9")
        << Patterns{encoderPattern({EncoderSpeedArgs(-2000, 9, 0)})} << nine;
    // -11 is the last inner end allowed on the negative side. Moving the border up by one, to -10,
    // raises the flag.
    QTest::newRow("inner end -11") << Patterns{clean} << none;
    QTest::newRow("inner end -10") << Patterns{encoderPattern(
        {EncoderSpeedArgs(-2000, -10, 0), EncoderSpeedArgs(-9, 2000, 1)})}
                                   << ten;
    QTest::newRow("static from -10") << Patterns{staticPattern(-10, 2000)} << ten;
    QTest::newRow("static from -11") << Patterns{staticPattern(-11, 2000)} << none;
    // On the positive side 9 still raises the flag and 10 does not.
    QTest::newRow("static to 9") << Patterns{staticPattern(-2000, 9)} << ten;
    QTest::newRow("static to 10") << Patterns{staticPattern(-2000, 10)} << none;
    EncoderPatternSetting second = staticPattern(-2000, 2000);
    // Encoder 2 starts at 0, inside the forbidden range, but its speeds count only once the
    // independent check is set.
    second.setFromSpeed2(0);
    QTest::newRow("encoder 2 unchecked") << Patterns{second} << none;
    second.setCheckIndepend(true);
    QTest::newRow("encoder 2 checked") << Patterns{second} << ten;
    QTest::newRow("nine, then clean ones") << Patterns{nineBand, clean, clean} << nine;
    // A static pattern from 0 would give the ten flag on its own. After a nine error only nine is
    // reported, and in the reverse order only ten: the first error found decides, and later
    // patterns neither add to it nor clear it.
    QTest::newRow("nine, then a static") << Patterns{nineBand, staticPattern(0, 2000)} << nine;
    QTest::newRow("static, then nine") << Patterns{staticPattern(0, 2000), nineBand} << ten;
    // Both speeds are 0 and would raise an error in a static pattern; the type alone keeps this
    // one out.
    EncoderPatternSetting notUsed = staticPattern(0, 0);
    notUsed.setType(NotUsed);
    QTest::newRow("not used ignored") << Patterns{notUsed} << none;
}

void TestEncoderInputPage::speedRangeErrors()
{
    QFETCH(Patterns, patterns);
    QFETCH(int, flags);

    EncoderInputSettingWidget page;
    page.setActiveAreaCount(10);
    page.setEncoderPatternSetting(patterns);
    QCOMPARE(int(page.speedRangeErrors()), flags);
    // Showing the patterns changed nothing the check reads.
    QCOMPARE(page.encoderPatternSettings().mid(0, patterns.size()), patterns);
}

void TestEncoderInputPage::duplicateAreas_data()
{
    QTest::addColumn<Patterns>("patterns");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<bool>("encoder");

    // Area 1 appears in the first and third band of the same pattern. Only such a repeat counts as
    // a duplicate.
    QTest::newRow("areas 1, 2, 1 in one pattern")
        << Patterns{encoderPattern({EncoderSpeedArgs(-2000, -11, 1), EncoderSpeedArgs(-10, 20, 2),
                                    EncoderSpeedArgs(21, 2000, 1)})}
        << true << true;
    QTest::newRow("area 1 once in two patterns")
        << Patterns{encoderPattern({EncoderSpeedArgs(-2000, 2000, 1)}),
                    encoderPattern({EncoderSpeedArgs(-2000, 2000, 1)})}
        << false << true;
    // Sharing an area between patterns is allowed, also between a static and an encoder pattern.
    QTest::newRow("static area repeated")
        << Patterns{staticPattern(-2000, 2000, 1),
                    encoderPattern({EncoderSpeedArgs(-2000, 2000, 1)})}
        << false << true;
    QTest::newRow("static only") << Patterns{staticPattern(-2000, 2000, 1)} << false << false;
}

void TestEncoderInputPage::duplicateAreas()
{
    QFETCH(Patterns, patterns);
    QFETCH(bool, duplicate);
    QFETCH(bool, encoder);

    EncoderInputSettingWidget page;
    page.setActiveAreaCount(10);
    page.setEncoderPatternSetting(patterns);
    QCOMPARE(page.hasDuplicateArea(), duplicate);
    QCOMPARE(page.hasEncoderInputPattern(), encoder);
}

void TestEncoderInputPage::activeAreaCount()
{
    EncoderInputSettingWidget page;
    page.setActiveAreaCount(10);
    page.setEncoderPatternSetting(
        {encoderPattern({EncoderSpeedArgs(-2000, -11, 3), EncoderSpeedArgs(-10, 20, 4),
                         EncoderSpeedArgs(21, 2000, 1)}),
         staticPattern(-2000, 2000, 5), staticPattern(-2000, 2000, 1)});
    QSignalSpy count(&page, &EncoderInputSettingWidget::activeAreaCountChanged);

    // Three areas leave ids 0 to 2 valid. Choices of 3, 4 and 5 fall back to 0 while area 1 stays,
    // both in the stored patterns and in the speed table on screen.
    page.setActiveAreaCount(3);
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.at(0).at(0).toInt(), 3);
    QCOMPARE(page.patternModel()->patternAt(0)->selectAreas(), (QList<int>{0, 0, 1}));
    QCOMPARE(page.patternModel()->patternAt(1)->staticArea(), 0);
    QCOMPARE(page.patternModel()->patternAt(2)->staticArea(), 1);
    QCOMPARE(page.patternEditor()->areaCount(), 3);
    QCOMPARE(page.patternEditor()->speedTable()->selectAreas(), (QList<int>{0, 0, 1}));

    // The static pattern shown keeps its area when the count changes.
    page.patternTable()->setCurrentSelectedIndex(2);
    page.setActiveAreaCount(4);
    QCOMPARE(page.patternModel()->patternAt(2)->staticArea(), 1);

    count.clear();
    // Setting the same count again must not send the signal.
    page.setActiveAreaCount(4);
    QVERIFY(count.isEmpty());
}

void TestEncoderInputPage::loadAndPullRoundTrip()
{
    EncoderInputSettingWidget page;
    QAbstractItemModelTester tester(page.patternModel(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    EncoderPatternSetting independent = staticPattern(-500, 700, 3);
    independent.setCheckIndepend(true);
    independent.setCheckSpeed(true);
    independent.setFromSpeed2(-300);
    independent.setToSpeed2(900);
    Patterns patterns{independent, encoderPattern(threeBands)};
    // Filled up to 32 because a pull returns every row; a shorter list could not compare equal.
    for (int i = patterns.size(); i < 32; ++i)
        patterns << EncoderPatternSetting();
    page.setActiveAreaCount(10);
    page.setEncoderPatternSetting(patterns);
    QCOMPARE(page.encoderPatternSettings(), patterns);

    // The list shows what was loaded.
    QCOMPARE(page.patternModel()->index(0, 0).data().toString(),
             QStringLiteral("Pattern 1\nStatic input"));
    QCOMPARE(page.patternModel()->index(1, 0).data().toString(),
             QStringLiteral("Pattern 2\nEncoder input"));
    QCOMPARE(page.patternModel()->index(2, 0).data().toString(),
             QStringLiteral("Pattern 3\nNot Used"));

    // Pulling again after a second load gives the same.
    page.setEncoderPatternSetting(page.encoderPatternSettings());
    QCOMPARE(page.encoderPatternSettings(), patterns);
}

void TestEncoderInputPage::loadLeavesLaterRows()
{
    EncoderInputSettingWidget page;
    page.setActiveAreaCount(10);
    page.setEncoderPatternSetting({staticPattern(-2000, 2000), staticPattern(-2000, 2000),
                                   staticPattern(-2000, 2000), staticPattern(-2000, 2000),
                                   staticPattern(-2000, 2000), staticPattern(-2000, 2000)});
    page.patternTable()->setCurrentSelectedIndex(0);

    EncoderPatternSetting first = encoderPattern(threeBands);
    first.setDivisorCount(1); // a load counts the bands itself
    // Four entries replace rows 0 to 3 only. Rows 4 and 5 keep the static patterns from the load
    // of six, so a shorter load does not clear the rest.
    page.setEncoderPatternSetting(
        {first, EncoderPatternSetting(), EncoderPatternSetting(), EncoderPatternSetting()});
    for (int row = 0; row < 4; ++row)
        QVERIFY(page.patternModel()->patternAt(row)->type() != StaticInput);
    QCOMPARE(page.patternModel()->patternAt(0)->divisorCount(), 3);
    QCOMPARE(page.patternModel()->patternAt(1)->divisorCount(), 1);
    QCOMPARE(page.patternModel()->patternAt(4)->type(), StaticInput);
    QCOMPARE(page.patternModel()->patternAt(5)->type(), StaticInput);
    QCOMPARE(page.currentPattern(), 0);
    // Compares the pointers: the editor works on the model's own pattern and not on a copy. Row 0
    // was already selected, so the load itself has to refresh the editor from static to encoder
    // input.
    QCOMPARE(page.patternEditor()->pattern(), page.patternModel()->patternAt(0));
    QCOMPARE(page.patternEditor()->currentIndex(), int(EncoderInput));
    QCOMPARE(page.patternEditor()->speedTable()->toSpeeds(), (QList<qint32>{-11, 40, 2000}));
}

void TestEncoderInputPage::selectingDoesNotChangePatterns()
{
    EncoderInputSettingWidget page;
    loadTwo(page);
    const Patterns loaded = page.encoderPatternSettings();
    // The path covers an encoder pattern, a static one, unused rows and the last row, 31, with
    // returns to rows seen before. Filling the editor's fields must not write back into the row
    // just left or the one just entered.
    for (int row : {1, 0, 5, 1, 31, 0})
        page.patternTable()->setCurrentSelectedIndex(row);
    QCOMPARE(page.encoderPatternSettings(), loaded);
}

void TestEncoderInputPage::useTypeChoice()
{
    EncoderInputSettingWidget page;
    page.setActiveAreaCount(10);
    page.patternTable()->setCurrentSelectedIndex(4);
    QSignalSpy useType(&page, &EncoderInputSettingWidget::useTypeChanged);
    auto *combo = page.findChild<QComboBox *>(QStringLiteral("useType"));
    // The combo index equals the pattern type. The choice goes to the selected row 4 and from
    // there to the editor page, the list text and hasEncoderInputPattern().
    combo->setCurrentIndex(EncoderInput);
    QCOMPARE(useType.count(), 1);
    QCOMPARE(page.patternModel()->patternAt(4)->type(), EncoderInput);
    QCOMPARE(page.patternEditor()->currentIndex(), int(EncoderInput));
    QCOMPARE(page.patternModel()->index(4, 0).data().toString(),
             QStringLiteral("Pattern 5\nEncoder input"));
    QVERIFY(page.hasEncoderInputPattern());

    // Selecting another row shows its use.
    page.patternTable()->setCurrentSelectedIndex(3);
    // Moving the combo to the type of row 3 must not be taken as a choice for row 4, which stays
    // an encoder pattern.
    QCOMPARE(combo->currentIndex(), int(NotUsed));
    QCOMPARE(page.patternModel()->patternAt(4)->type(), EncoderInput);
}

void TestEncoderInputPage::badLoads()
{
    EncoderInputSettingWidget page;
    page.setActiveAreaCount(10);
    EncoderPatternSetting empty = encoderPattern({});
    // 200 bands are more than the editor's maximum of 176. The load still stores the count of 200,
    // just as it stores 0 for the empty pattern.
    QVector<EncoderSpeedArgs> many;
    for (int i = 0; i < 200; ++i)
        many << EncoderSpeedArgs(i, i, 1);
    EncoderPatternSetting farArea = staticPattern(-2000, 2000, 200);
    EncoderPatternSetting unset = staticPattern(32767, 32767);
    Patterns patterns{empty, encoderPattern(many), farArea, unset};
    // Brings the list to 44 patterns; the 12 beyond the 32 rows are dropped.
    for (int i = 0; i < 40; ++i)
        patterns << encoderPattern(threeBands);
    page.setEncoderPatternSetting(patterns);
    QCOMPARE(page.patternModel()->rowCount(), 32);
    QCOMPARE(page.patternModel()->patternAt(0)->divisorCount(), 0);
    QCOMPARE(page.patternModel()->patternAt(1)->divisorCount(), 200);

    // Shows the four odd patterns one after the other. Whatever was loaded, the speed table has to
    // display a chain of bands without a fault.
    for (int row = 0; row < 4; ++row) {
        page.patternTable()->setCurrentSelectedIndex(row);
        QCOMPARE(chainFault(*page.patternEditor()->speedTable()), QString());
    }
    page.setActiveAreaCount(5);
    QCOMPARE(page.patternModel()->patternAt(2)->staticArea(), 0);
    // One entry sets pulse 1 to 1000 and pulse 2 to 50, so the limit is 100. Both ends of the last
    // pattern lay above it, at 32767, and come down to 100.
    page.setEncoderPulses({1000});
    QCOMPARE(page.patternModel()->patternAt(3)->toSpeed1(), 100);
    QCOMPARE(page.patternModel()->patternAt(3)->fromSpeed1(), 100);
}

void TestEncoderInputPage::areaLists()
{
    EncoderInputSettingWidget page;
    loadTwo(page);
    const QList<int> statics = page.staticAreas();
    QCOMPARE(statics.size(), 32);
    QCOMPARE(statics.at(0), 3);
    // The list has one entry per pattern, and 255 stands where a pattern has no static area: row 1
    // is an encoder pattern and row 2 is unused.
    QCOMPARE(statics.at(1), 255);
    QCOMPARE(statics.at(2), 255);
    const QList<QList<int>> encoders = page.encoderAreas();
    QCOMPARE(encoders.size(), 32);
    QCOMPARE(encoders.at(1), (QList<int>{0, 1, 2}));
    // A pattern without encoder input gives the default list of 176 entries, all 255, and not an
    // empty one.
    QCOMPARE(encoders.at(0), EncoderPatternStackedWidget::defaultAreas());
    QCOMPARE(encoders.at(0).size(), 176);
    QVERIFY(std::all_of(encoders.at(0).cbegin(), encoders.at(0).cend(),
                        [](int area) { return area == 255; }));
}

void TestEncoderInputPage::descriptorsReachTheEditor()
{
    EncoderInputSettingWidget page;
    // The second name has to be recognised despite its capitals and the spaces around it, and the
    // unrelated first entry must not get in its way.
    page.setEncoderInputDescriptors(
        QJsonArray{QJsonObject{{"name", "other"}, {"widget_type", "checkbox"}},
                   QJsonObject{{"name", " Independent_Check "},
                               {"widget_type", "checkbox"},
                               {"title", "Independent"}}});
    QVERIFY(page.patternEditor()->independentManager());
    // findChildren searches nested widgets too, so a check box added anywhere inside the editor
    // changes this number.
    QCOMPARE(page.patternEditor()->findChildren<QCheckBox *>().size(), 2);
}

void TestEncoderInputPage::screenshot()
{
    EncoderInputSettingWidget page;
    loadTwo(page);
    page.setComments({QStringLiteral("Dock"), QStringLiteral("Aisle"), QStringLiteral("Gate")});
    page.patternTable()->setCurrentSelectedIndex(1);
    page.resize(900, 640);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.patternEditor()->currentIndex(), int(EncoderInput));
    // The image goes beside the test binary and replaces one from an earlier run.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("encoder-input.png"));
    QVERIFY(page.grab().save(path));
}

ZW_TEST_MAIN(TestEncoderInputPage)
#include "tst_encoderinputpage.moc"
