// The Function page's frame: navigation, the rules by which the functions
// exclude and enable one another, highlights, the change flag, the UDP
// address check and bad input, with the real sub-pages.
#include "areasequencesettingwidget.h"
#include "encoderinputsettingwidget.h"
#include "encoderspeedtable.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "interlocksettingwidget.h"
#include "mutingsettingwidget.h"
#include "pagepanesplitter.h"
#include "pinassignview.h"
#include "safetysensorsettings.h"
#include "sensingsettingwidget.h"
#include "support_descriptors.h"
#include "support_functionroad.h"
#include "testprogram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitterHandle>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

using Settings = SafetyData::SafetySensorSettings;
using Protection = FunctionSelector::ProtectionType;

// The tests compare style sheets by string equality, so these two texts must match the page's own
// character for character. A highlight style with anything added counts as foreign, which
// clearHighlightsLeavesForeignStyles depends on.
const QString Highlight = QStringLiteral("QCheckBox{background-color: yellow;}");
const QString Plain = QStringLiteral("QCheckBox{background-color: none;}");

// Indexes into the form's stackedWidget, numbered from 0 in this order, so inserting a page there
// means changing this list too. QCOMPARE wants both sides of one type, hence the int() casts where
// shownPage is compared with these names.
enum Page { SelectPage, InterlockPage, MutingPage, AreaSequencePage, EncoderInputPage };

// Reads the inner stack with the setting pages. The outer displayStackedWidget, which
// setDetailedFunction switches between 0 and 1, is checked separately.
int shownPage(const FunctionSelector &page)
{
    return page.form()->stackedWidget->currentIndex();
}

// Loads encoder patterns: one static pattern per entry of staticAreas (an
// unused one for 255), then one encoder pattern whose bands use bandAreas.
void loadPatterns(FunctionSelector &page, const QList<int> &staticAreas,
                  const QList<int> &bandAreas = {})
{
    // The record lives only until this helper returns, while the tests go on using the page. They
    // rely on the page being done with the pointer when setEncoderInputSetting returns.
    EncoderInputSetting record;
    QVector<EncoderPatternSetting> patterns;
    for (int area : staticAreas) {
        EncoderPatternSetting pattern;
        // For 255 the pattern stays as constructed but is still appended, so the later patterns
        // keep their positions in the list.
        if (area != 255) {
            pattern.setType(StaticInput);
            pattern.setStaticArea(area);
        }
        patterns.append(pattern);
    }
    // Without band areas no encoder pattern is added at all. This test also keeps the division
    // below from dividing by zero.
    if (!bandAreas.isEmpty()) {
        EncoderPatternSetting pattern;
        pattern.setType(EncoderInput);
        QVector<EncoderSpeedArgs> bands;
        // The bands share the range from -500 to 500, in whole numbers. Two areas give a width of
        // 500 and the bands -500..0 and 0..500; three give 333 and the bands -500..-167, -167..166
        // and 166..499, so the last one ends a little short of 500.
        const int width = 1000 / bandAreas.size();
        for (int i = 0; i < bandAreas.size(); ++i)
            bands.append(
                EncoderSpeedArgs(-500 + i * width, -500 + (i + 1) * width, bandAreas.at(i)));
        pattern.setSpeeds(bands);
        patterns.append(pattern);
    }
    record.setPatterns(patterns);
    page.setEncoderInputSetting(&record);
}

// Collects the first argument of each recorded emission in order, so comparing the result with a
// list checks the number of emissions as well as their values. The spied signal must have at least
// one argument.
QList<bool> boolArguments(const QSignalSpy &spy)
{
    QList<bool> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toBool());
    return values;
}

using PageCall = std::function<void(FunctionSelector &)>;

// The room the Function page has in the window at 1280 by 800 pixels.
const QSize PageAt1280x800(1270, 640);

// Shows the page in that room with a pattern of speed bands loaded, the
// encoder page open or not.
void showWithBands(FunctionSelector &page, bool encoderPage)
{
    // Areas and patterns come before the encoder box because switching encoder input on takes the
    // used areas from the patterns already loaded. The size is set before showing, so the first
    // layout is already made for the room under test.
    page.setAreaCount(4);
    loadPatterns(page, {}, {1, 2});
    page.setEncoderInputChecked(encoderPage);
    page.resize(PageAt1280x800);
    page.show();
}

// The pin table shows both its columns whole, without a scroll bar.
bool pinTableWhole(const PinAssignView &table)
{
    // The right edge of column 1 in viewport coordinates. A hidden scroll bar alone would not
    // prove that the column fits, so the edge is compared with the viewport's width too.
    const int right = table.columnViewportPosition(1) + table.columnWidth(1);
    return table.isVisible() && !table.horizontalScrollBar()->isVisible()
           && right <= table.viewport()->width();
}

// Drags the splitter's divider by dx pixels with the left button.
void dragDivider(QSplitter &splitter, int dx)
{
    // Handle 1 is the divider between the first and the second widget; a splitter's handle 0 is
    // always hidden. The events go straight to the handle with sendEvent, so each is handled
    // before the next one is built and the real mouse pointer plays no part.
    QSplitterHandle *handle = splitter.handle(1);
    const QPoint start = handle->rect().center();
    const QPoint end = start + QPoint(dx, 0);
    QMouseEvent press(QEvent::MouseButtonPress, start, handle->mapToGlobal(start), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &press);
    // A move event names no button of its own but lists the left one as held down, which is what
    // makes the handle treat it as a drag. The release below is the reverse: it names the left
    // button and lists none as still held.
    QMouseEvent move(QEvent::MouseMove, end, handle->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, end, handle->mapToGlobal(end), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &release);
}

} // namespace

// Lets a PageCall be stored in a QVariant, which addColumn and QFETCH in flagComesBeforeMapRefresh
// need. The macro specializes a Qt template, so it has to stand outside the anonymous namespace
// and before the first use of the type.
Q_DECLARE_METATYPE(PageCall)

class FunctionPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the tests. A slot ending in _data fills the table for the
    // test of the same name, which then runs once per row; the two names must stay in step or the
    // rows are lost.
    void initTestCase();
    void constructedState();
    void areaCountOneEndsAreaSequence();
    void areaCountKeepsEncoderDecision();
    void encoderInputTakesUsedAreas_data();
    void encoderInputTakesUsedAreas();
    void mutingOnSwitchesEncoderOff();
    void mutingOffFreesEncoderInput();
    void detailedFunctionKeepsOpenPage();
    void patternChangeHighlightsAreaSequence();
    void countsAndTheChangeFlag();
    void languageWithoutRegion_data();
    void languageWithoutRegion();
    void loadWithMutingAndEncoderEndsWithBothOff();
    void encoderOffFromItsOpenPage();
    void clearHighlightsLeavesForeignStyles();
    void interlockOnlyOnProtection3();
    void auxiliaryFlagsOfDescriptorSlots();
    void udpAddress_data();
    void udpAddress();
    void badProtectionTypes_data();
    void badProtectionTypes();
    void badInputChangesNothingElse();
    void badCountsAreSurvived_data();
    void badCountsAreSurvived();
    void badDescriptorsAreSkipped();
    void flagComesBeforeMapRefresh_data();
    void flagComesBeforeMapRefresh();
    void mutingOverEncoderOrder();
    void loadOrderOfProtections();
    void mapSetWrittenInItsOrder();
    void encoderPageScrollsToEveryControl_data();
    void encoderPageScrollsToEveryControl();
    void dividerPlacedForThePage_data();
    void dividerPlacedForThePage();
    void dividerCanBeDragged_data();
    void dividerCanBeDragged();
};

void FunctionPageTest::initTestCase()
{
    // For the spies on signals that carry a protection.
    qRegisterMetaType<Protection>();
}

void FunctionPageTest::constructedState()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    // Index 1 is the detailed display, the same one setDetailedFunction(true) selects, so a new
    // page starts there with no call needed.
    QCOMPARE(form.displayStackedWidget->currentIndex(), 1);
    QCOMPARE(shownPage(page), int(SelectPage));
    QCOMPARE(form.label->text(), QStringLiteral("Select Setting"));
    QCOMPARE(form.tabWidget->currentIndex(), 0);
    QCOMPARE(form.tabWidget_2->currentIndex(), 0);
    for (QToolButton *button : {form.interlockButton, form.mutingButton, form.areaSequenceButton,
                                form.encoderInputButton}) {
        QVERIFY(!button->isEnabled());
        QVERIFY(!button->isChecked());
        QCOMPARE(button->text(), QStringLiteral("Setting"));
    }
    QVERIFY(form.sensing->isEnabled());
    QVERIFY(!page.isChanged());
    QVERIFY(page.mapSettings());
    // The page is the parent and so deletes the set with itself. A pointer from mapSettings() must
    // not be used after the page is gone.
    QCOMPARE(page.mapSettings()->parent(), &page);
}

void FunctionPageTest::areaCountOneEndsAreaSequence()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    // Starts with several areas because the area sequence box is enabled only above one area.
    page.setAreaCount(3);
    page.setAreaSequenceChecked(true);
    QVERIFY(form.areaSequenceButton->isChecked());
    // Built after the setup so that it records only what setAreaCount(1) causes. The list {false}
    // below therefore means exactly one emission, not just a last value of false.
    QSignalSpy sequence(&page, &FunctionSelector::selectorAreaSequenceEnabled);

    page.setAreaCount(1);

    QVERIFY(!form.areaSequenceCheck->isChecked());
    QVERIFY(!form.areaSequenceCheck->isEnabled());
    QCOMPARE(form.areaSequenceCheck->styleSheet(), Plain);
    QVERIFY(!form.areaSequenceButton->isChecked());
    QVERIFY(!form.areaSequenceButton->isEnabled());
    QCOMPARE(boolArguments(sequence), QList<bool>{false});
    // The new count has to reach both sub-pages as well, not only the box on the list of
    // functions.
    QCOMPARE(form.encoderInput->activeAreaCount(), 1);
    QCOMPARE(form.areaSequence->activeAreaCount(), 1);
    QCOMPARE(shownPage(page), int(SelectPage));
}

void FunctionPageTest::areaCountKeepsEncoderDecision()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    page.setAreaCount(4);
    // Only one area is in use, so encoder input leaves nothing to put in sequence and disables the
    // box, although four areas are set.
    loadPatterns(page, {2});
    page.setEncoderInputChecked(true);
    QVERIFY(!form.areaSequenceCheck->isEnabled());

    // First the same count again, then a new one. Both are above 1, which would enable the box by
    // the count alone; the encoder's decision has to win over that rule.
    page.setAreaCount(4);
    page.setAreaCount(5);

    QVERIFY(!form.areaSequenceCheck->isEnabled());
    QVERIFY(!form.areaSequenceCheck->isChecked());
}

void FunctionPageTest::encoderInputTakesUsedAreas_data()
{
    // The expected list holds each used area once, in ascending order. The sequence stays
    // available only when that list has at least two entries.
    QTest::addColumn<QList<int>>("staticAreas");
    QTest::addColumn<QList<int>>("bandAreas");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<bool>("sequenceEnabled");
    // Traced: 255 marks a pattern without an area and drops out, the second 3 is a duplicate, and
    // sorting 3, 1 gives 1, 3. Two areas remain, so the sequence stays on.
    QTest::newRow("3, 1, 3 and no area")
        << QList<int>{3, 1, 3, 255} << QList<int>{} << QList<int>{1, 3} << true;
    // One distinct area is not enough for a sequence, so the box is both unchecked and disabled
    // even though it was on before.
    QTest::newRow("only area 2") << QList<int>{2} << QList<int>{} << QList<int>{2} << false;
    // The areas come from the speed bands of a single encoder pattern: 2, 0, 2 becomes 0, 2. Area
    // 0 counts as a used area like any other and must not be taken for "none".
    QTest::newRow("bands only") << QList<int>{} << QList<int>{2, 0, 2} << QList<int>{0, 2} << true;
}

void FunctionPageTest::encoderInputTakesUsedAreas()
{
    QFETCH(QList<int>, staticAreas);
    QFETCH(QList<int>, bandAreas);
    QFETCH(QList<int>, expected);
    QFETCH(bool, sequenceEnabled);
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    page.setAreaCount(4);
    // The sequence is switched on first, so the row shows whether encoder input leaves it on or
    // takes it away; starting from off, a wrongly cleared box would go unnoticed.
    page.setAreaSequenceChecked(true);
    loadPatterns(page, staticAreas, bandAreas);
    QSignalSpy encoder(&page, &FunctionSelector::selectorEncInputEnabled);

    page.setEncoderInputChecked(true);

    QCOMPARE(form.areaSequence->staticAreas(), expected);
    QCOMPARE(form.areaSequenceCheck->isEnabled(), sequenceEnabled);
    QCOMPARE(form.areaSequenceCheck->isChecked(), sequenceEnabled);
    // Switching encoder input on also opens its page and checks its button, with no click needed.
    QCOMPARE(shownPage(page), int(EncoderInputPage));
    QVERIFY(form.encoderInputButton->isChecked());
    QCOMPARE(boolArguments(encoder), QList<bool>{true});
}

void FunctionPageTest::mutingOnSwitchesEncoderOff()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    page.setAreaCount(4);
    loadPatterns(page, {1, 2});
    page.setEncoderInputChecked(true);
    // Both spies start once encoder input is on, so the lists below hold only the reaction to
    // muting: one "off" for the encoder and one "on" for muting.
    QSignalSpy encoder(&page, &FunctionSelector::selectorEncInputEnabled);
    QSignalSpy muting(&page, &FunctionSelector::selectorMutingEnabled);

    page.setMutingChecked(true);

    QCOMPARE(boolArguments(encoder), QList<bool>{false});
    QCOMPARE(boolArguments(muting), QList<bool>{true});
    QVERIFY(!form.encoderInputCheck->isChecked());
    // Unchecking is not enough: the box is disabled too, so encoder input cannot be switched on
    // while muting is active.
    QVERIFY(!form.encoderInputCheck->isEnabled());
    QVERIFY(form.sensing->isMutingChecked());
    QCOMPARE(shownPage(page), int(MutingPage));
    QVERIFY(form.mutingButton->isChecked());
}

void FunctionPageTest::mutingOffFreesEncoderInput()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    page.setMutingChecked(true);
    // Both on, as a damaged set can leave them; the encoder box is set
    // behind the rules' back.
    {
        // With signals blocked, the page's reactions to the box do not run. setChecked works on a
        // disabled box as well, which matters because muting has just disabled it. The braces end
        // the blocking before muting is switched off.
        const QSignalBlocker blocker(form.encoderInputCheck);
        form.encoderInputCheck->setChecked(true);
    }
    page.setMutingChecked(false);
    QVERIFY(form.encoderInputCheck->isEnabled());
    // Muting going off has to clear the leftover check mark as well as free the box; otherwise
    // encoder input would appear as on without ever having been switched on by the rules.
    QVERIFY(!form.encoderInputCheck->isChecked());
}

void FunctionPageTest::detailedFunctionKeepsOpenPage()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    page.setAreaCount(4);
    loadPatterns(page, {1});
    page.setEncoderInputChecked(true);
    // Leaves the detailed display and comes back below. The encoder page has to be open again
    // afterwards, since encoder input is still on.
    page.setDetailedFunction(false);
    QCOMPARE(form.displayStackedWidget->currentIndex(), 0);

    page.setDetailedFunction(true);
    QCOMPARE(form.displayStackedWidget->currentIndex(), 1);
    QCOMPARE(shownPage(page), int(EncoderInputPage));

    page.setEncoderInputChecked(false);
    // Opens the muting page directly although muting is off. The next setDetailedFunction(true)
    // must not keep a page whose function is not on and goes back to the selection page.
    form.stackedWidget->setCurrentIndex(MutingPage);
    page.setDetailedFunction(true);
    QCOMPARE(shownPage(page), int(SelectPage));
}

void FunctionPageTest::patternChangeHighlightsAreaSequence()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    page.setAreaCount(4);
    loadPatterns(page, {1, 2});
    page.setEncoderInputChecked(true);
    page.setAreaSequenceChecked(true);
    // Opening the encoder page unchecks the sequence button, so the sequence page is not in view.
    // The highlight is there to point the user to that page, and a later click on its button takes
    // it away.
    form.encoderInputButton->click();
    QVERIFY(!form.areaSequenceButton->isChecked());
    QCOMPARE(form.areaSequenceCheck->styleSheet(), Plain);

    // The same used areas again: no highlight.
    loadPatterns(page, {2, 1});
    // The patterns now name 2 before 1, but the used areas come out as 1, 2 both times. The
    // comparison is between sets of areas, not between patterns.
    page.updateEncoderSequence();
    QCOMPARE(form.areaSequenceCheck->styleSheet(), Plain);

    page.setChangeState(false);
    loadPatterns(page, {1, 3});
    // Area 3 has taken the place of area 2, so the used areas go from 1, 2 to 1, 3. That is the
    // same number of areas, so comparing counts alone would miss the change.
    page.updateEncoderSequence();
    QCOMPARE(form.areaSequenceCheck->styleSheet(), Highlight);
    QCOMPARE(form.areaSequence->staticAreas(), (QList<int>{1, 3}));

    form.areaSequenceButton->click();
    QCOMPARE(shownPage(page), int(AreaSequencePage));
    QCOMPARE(form.areaSequenceCheck->styleSheet(), Plain);
}

void FunctionPageTest::countsAndTheChangeFlag()
{
    FunctionSelector page;
    QSignalSpy maps(&page, &FunctionSelector::pinAssignChanged);
    // A new warning count refreshes the maps once but is no edit, so the change flag stays down.
    // The calls up to the next blank line must not raise it either.
    page.setWarningCount(3);
    QVERIFY(!page.isChanged());
    QCOMPARE(maps.count(), 1);
    QCOMPARE(page.warningCount(), 3);
    page.updateEncoderSequence();
    QVERIFY(!page.isChanged());
    page.setMinDetectWidth(2);
    page.setUpsideDownConfig(true);
    QVERIFY(!page.isChanged());

    // Unlike the calls above, this one counts as an edit. The new count must also arrive at both
    // sub-pages, which keep their own.
    page.setProtectionCount(3);
    QVERIFY(page.isChanged());
    QCOMPARE(page.form()->interlock->protectionCount(), 3);
    QCOMPARE(page.form()->muting->protectionCount(), 3);

    // The relays of the Sensing page set it too.
    page.setChangeState(false);
    QSignalSpy delay(&page, &FunctionSelector::selectorAreaInpDelayChanged);
    page.setAreaInputDelay(1);
    QCOMPARE(delay.count(), 1);
    QVERIFY(page.isChanged());
}

void FunctionPageTest::languageWithoutRegion_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // The region is cut off, so only "ja" is passed on. The C locale has no language to name and
    // gives an empty string.
    QTest::newRow("ja_JP") << QStringLiteral("ja_JP") << QStringLiteral("ja");
    QTest::newRow("C") << QStringLiteral("C") << QString();
}

void FunctionPageTest::languageWithoutRegion()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    FunctionSelector page;
    QSignalSpy relabel(page.form()->sensing, &SensingSettingWidget::languageChanged);
    QSignalSpy maps(&page, &FunctionSelector::pinAssignChanged);
    // A QLocale built without arguments is a copy of the current default, so it can be put back
    // later.
    const QLocale previous;
    switchLanguage(page, locale);
    // The default locale is restored before the first check. A failing check returns from the test
    // at once and would otherwise leave the changed locale to the tests that follow.
    QLocale::setDefault(previous);
    QVERIFY(!relabel.isEmpty());
    // The sensing page may be told the language more than once, so only the last value counts. The
    // maps, in contrast, must be refreshed exactly once.
    QCOMPARE(relabel.last().at(0).toString(), language);
    QCOMPARE(maps.count(), 1);
    QCOMPARE(page.form()->label->text(), QStringLiteral("Select Setting"));
}

void FunctionPageTest::loadWithMutingAndEncoderEndsWithBothOff()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    Settings loaded;
    loaded.sensingSetting()->setActiveAreas(4);
    // The loaded set breaks the rule that muting and encoder input exclude each other, which the
    // page itself would not let a user do.
    loaded.mutingSetting(0)->setEnabled(true);
    loaded.encoderInputSetting()->setEnabled(true);
    QSignalSpy encoder(&page, &FunctionSelector::selectorEncInputEnabled);
    QSignalSpy muting(&page, &FunctionSelector::selectorMutingEnabled);
    // The expected warning has to be announced before the load, word for word. Qt Test also fails
    // the test if the message never comes, so this line checks that the warning is given.
    QTest::ignoreMessage(QtWarningMsg,
                         "Encoder input and muting exclude each other: muting was switched off, "
                         "and encoder input with it");

    loadIntoPage(page, loaded, 1);

    QVERIFY(!form.encoderInputCheck->isChecked());
    QVERIFY(!form.sensing->isMutingChecked());
    QVERIFY(!page.isEncoderInputChecked());
    QVERIFY(!page.isMutingChecked());
    QVERIFY(shownPage(page) != EncoderInputPage);
    QVERIFY(!encoder.isEmpty());
    // Loading may switch the functions on before the rules switch them off, so only the last
    // emission is fixed. It is what listeners are left with and has to agree with the boxes.
    QCOMPARE(encoder.last().at(0).toBool(), false);
    QCOMPARE(muting.last().at(0).toBool(), false);
    QVERIFY(!form.encoderInputButton->isChecked());
}

void FunctionPageTest::encoderOffFromItsOpenPage()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    page.setAreaCount(4);
    loadPatterns(page, {1, 2});
    page.setEncoderInputChecked(true);
    // Switching encoder input on has already checked this button. A click on the checked button of
    // an exclusive group leaves it checked, so the page must stay open.
    form.encoderInputButton->click();
    QVERIFY(form.encoderInputButton->isChecked());
    QCOMPARE(shownPage(page), int(EncoderInputPage));

    // Clicks the box itself, as a user would, so the whole chain of signals runs instead of the
    // page's setter.
    form.encoderInputCheck->click();

    QVERIFY(!form.encoderInputCheck->isChecked());
    // Qt refuses to uncheck the checked button of an exclusive group as long as the group is
    // exclusive. Getting to "none checked" therefore needs special handling, and the end of this
    // test makes sure that the group works normally afterwards.
    QVERIFY(!form.encoderInputButton->isChecked());
    QVERIFY(!form.encoderInputButton->isEnabled());
    QCOMPARE(shownPage(page), int(SelectPage));
    QCOMPARE(form.label->text(), QStringLiteral("Select Setting"));
    // The group stays exclusive.
    page.setAreaSequenceChecked(true);
    // The interlock page opens last, so its button takes over and the sequence button must come up
    // by itself.
    page.setInterlockChecked(true);
    QVERIFY(form.interlockButton->isChecked());
    QVERIFY(!form.areaSequenceButton->isChecked());
}

void FunctionPageTest::clearHighlightsLeavesForeignStyles()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    // Contains the highlight's yellow but is not the same text. A search for the colour instead of
    // a comparison of the whole string would wrongly reset this box.
    const QString foreign = QStringLiteral("QCheckBox{background-color: yellow; color: red;}");
    form.areaSequenceCheck->setStyleSheet(foreign);
    form.encoderInputCheck->setStyleSheet(Highlight);
    form.mutingLabel->setStyleSheet(Highlight);
    form.interlockLabel->setStyleSheet(QString());

    page.clearHighlights();

    QCOMPARE(form.areaSequenceCheck->styleSheet(), foreign);
    QCOMPARE(form.encoderInputCheck->styleSheet(), Plain);
    QCOMPARE(form.mutingLabel->styleSheet(), Plain);
    // A label without any style sheet keeps it empty. Only the exact highlight text is replaced by
    // the plain one.
    QCOMPARE(form.interlockLabel->styleSheet(), QString());
}

void FunctionPageTest::interlockOnlyOnProtection3()
{
    FunctionSelector page;
    Settings loaded;
    // Protection(2) is the third protection, as the numbering starts at 0. The signals spied on
    // below belong to the first and the second.
    loaded.interlockSetting(2)->setEnabled(true);
    QSignalSpy first(&page, &FunctionSelector::selectorInterlock1Enabled);
    QSignalSpy second(&page, &FunctionSelector::selectorInterlock2Enabled);

    loadIntoPage(page, loaded, 3);

    QVERIFY(page.isInterlockChecked());
    // Each of the two signals comes exactly once, with false. The page's interlock box is on
    // nevertheless, because one protection with interlock is enough for it.
    QCOMPARE(boolArguments(first), QList<bool>{false});
    QCOMPARE(boolArguments(second), QList<bool>{false});
    QVERIFY(!page.isInterlockEnabled(Protection(0)));
    QVERIFY(!page.isInterlockEnabled(Protection(1)));
    QVERIFY(page.isInterlockEnabled(Protection(2)));
    QVERIFY(page.isChanged());
    QVERIFY(page.form()->interlockButton->isChecked());
    // The maps' set follows the page.
    QVERIFY(page.mapSettings()->interlockSetting(2)->enabled());
    QVERIFY(!page.mapSettings()->interlockSetting(0)->enabled());
}

void FunctionPageTest::auxiliaryFlagsOfDescriptorSlots()
{
    // The test descriptor's condition chooses the items by interlock +
    // 2 * muting: value 5 exists only with the interlock items.
    FunctionSelector page;
    // Two protections, so the lists of hardware inputs given further down need two entries.
    page.setProtectionCount(2);
    page.setInterlockChecked(true);
    page.setInterlockChecked(Protection(0), true);
    page.initAuxOutput1Model(testDescriptor(QStringLiteral("aux_output")));
    // With interlock on and muting off the condition gives 1 + 2 * 0 = 1, the case whose items
    // include 5.
    page.setAuxiliaryOutput1(5);
    QCOMPARE(page.auxiliaryOutput1(), 5);

    // The reaction looks at the hardware input, which is off: the items
    // without 5 show it as no row and keep it as it came.
    page.updateAuxiliaryOutput1();
    page.setAuxiliaryOutput1(5);
    QWidget *row = page.findChild<QWidget *>(QStringLiteral("auxOutput1Widget"));
    QVERIFY(row);
    const auto *box = row->findChild<QComboBox *>();
    QVERIFY(box);
    // No row is selected because 5 is not among the items, yet the getter below still returns 5. A
    // value the box cannot show must not be lost when the settings are read back from the page.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(page.auxiliaryOutput1(), 5);

    // Switches on the hardware input of the first protection only. The condition becomes 1 again,
    // 5 is back among the items, and the same combo box can show it as a row.
    page.setInterlockHWChecked({true, false});
    page.setAuxiliaryOutput1(5);
    QVERIFY(box->currentIndex() >= 0);
    QCOMPARE(page.auxiliaryOutput1(), 5);
}

void FunctionPageTest::udpAddress_data()
{
    // As the row names tell, mode 0 is deactivated, 1 is on request and 2 uses a target. Only mode
    // 2 checks the text; the others accept anything and leave it as it is.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("after");
    const QString long1k(1024, QLatin1Char('7'));
    // Well formed, with four parts in range, and still refused as a target. In mode 0, further
    // down, the same text is accepted.
    QTest::newRow("target 0.0.0.0") << 2 << "0.0.0.0" << false << "0.0.0.0";
    // The parts are read as decimal numbers and written back without leading zeros: 001 becomes 1
    // and 010 becomes 10, not 8 as it would if read as octal.
    QTest::newRow("target leading zeros") << 2 << "192.168.001.010" << true << "192.168.1.10";
    QTest::newRow("target three parts") << 2 << "192.168.0" << false << "192.168.0";
    QTest::newRow("on request, any text") << 1 << "192.168.0" << true << "192.168.0";
    QTest::newRow("deactivated, 0.0.0.0") << 0 << "0.0.0.0" << true << "0.0.0.0";
    // Four parts, but 300 is above 255, the largest value a part can have. A refused text is left
    // as typed, so the user can correct it.
    QTest::newRow("target 300.1.1.1") << 2 << "300.1.1.1" << false << "300.1.1.1";
    QTest::newRow("target five parts") << 2 << "1.2.3.4.5" << false << "1.2.3.4.5";
    QTest::newRow("target negative part") << 2 << "-1.2.3.4" << false << "-1.2.3.4";
    QTest::newRow("target empty") << 2 << "" << false << "";
    QTest::newRow("target 1.2.3") << 2 << "1.2.3" << false << "1.2.3";
    QTest::newRow("target letters") << 2 << "a.b.c.d" << false << "a.b.c.d";
    // A text of 1024 digits without a dot: long input has to be refused like any other wrong text,
    // neither cut short nor changed.
    QTest::newRow("target 1 kB") << 2 << long1k << false << long1k;
    QTest::newRow("on request 1 kB") << 1 << long1k << true << long1k;
    QTest::newRow("target empty parts") << 2 << "10..0.0.1" << true << "10.0.0.1";
}

void FunctionPageTest::udpAddress()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, after);
    FunctionSelector page;
    page.setCommunicationMode(mode);
    page.setUdpIpAddress(text);
    // The setters above can raise the flag themselves. Clearing it here, and building the spy
    // afterwards, leaves only the effect of the check to be seen.
    page.setChangeState(false);
    QSignalSpy address(&page, &FunctionSelector::udpIpAddressChanged);

    // The check has a side effect: it writes the cleaned-up address back into the field. It
    // therefore has to run before the text, the flag and the signal count are looked at.
    QCOMPARE(page.isUdpAddressValid(), valid);
    QCOMPARE(page.udpIpAddress(), after);
    QCOMPARE(page.udpModeId(), mode);
    // Writing a new text back counts as an edit.
    QCOMPARE(page.isChanged(), after != text);
    QCOMPARE(address.count(), after != text ? 1 : 0);
}

void FunctionPageTest::badProtectionTypes_data()
{
    QTest::addColumn<int>("type");
    // The valid protections are 0 to 4. The rows take the value below the range, the first one
    // above it and one further away.
    QTest::newRow("-1") << -1;
    QTest::newRow("5") << 5;
    QTest::newRow("8") << 8;
}

void FunctionPageTest::badProtectionTypes()
{
    QFETCH(int, type);
    const auto bad = Protection(type);
    FunctionSelector page;
    // Loads the start and restart descriptor, so the interlock calls below run on a page with its
    // model in place and not on an empty one.
    feedDescriptors(page,
                    QJsonArray{QJsonObject{
                        {"name", "interlock"},
                        {"items", QJsonArray{testDescriptor(QStringLiteral("start_restart"))}}}});
    // Puts all five valid protections to use, so that a bad call that wrongly lands on one of them
    // shows up in the comparison at the end.
    page.setProtectionCount(5);
    // A picture of the page's values before the bad calls. The second one, taken after them, has
    // to be equal, so none of the setters may have written anywhere.
    Settings before;
    collectFromPage(page, before);

    page.setInterlockChecked(bad, false);
    page.setStartRestartMode(bad, 2);
    page.setInterlockDelay(bad, 3);
    page.setEachMutingChecked(bad, false);
    page.setMutingInputSequence(bad, 1);
    page.setMutingInputInterval(bad, 1);
    page.setMaximumMutingPeriod(bad, 1);
    page.setMaximumOverridePeriod(bad, 1);

    // For a protection that does not exist, the getters answer with 0 or false and do not read
    // past the range.
    QCOMPARE(page.interlockStartRestartMode(bad), 0);
    QCOMPARE(page.interlockDelay(bad), 0);
    QVERIFY(!page.isInterlockEnabled(bad));
    QVERIFY(!page.isMutingEnabled(bad));
    QCOMPARE(page.mutingInputSequence(bad), 0);
    QCOMPARE(page.mutingInputInterval(bad), 0);
    QCOMPARE(page.maximumMutingPeriod(bad), 0);
    QCOMPARE(page.maximumOverridePeriod(bad), 0);
    Settings after;
    collectFromPage(page, after);
    QCOMPARE(pageFieldDifferences(before, after), QStringList());
}

void FunctionPageTest::badInputChangesNothingElse()
{
    FunctionSelector page;
    page.setProtectionCount(2);
    // The starting lists are chosen so that the bad ones below would show if they were applied
    // even in part: {false} would change the first interlock entry and {true} the first muting
    // entry.
    page.setInterlockHWChecked({true, true});
    page.setMutingHWChecked({false, true});
    Settings before;
    collectFromPage(page, before);

    page.setEncoderInputSetting(nullptr);
    // With two protections a list of one entry has the wrong length, and so has the empty list
    // further down. Such a list is dropped as a whole, not used for the entries it does have.
    page.setInterlockHWChecked({false});
    page.setMutingHWChecked({true});
    page.setInterlockHWChecked({});

    Settings after;
    collectFromPage(page, after);
    QCOMPARE(pageFieldDifferences(before, after), QStringList());
    QCOMPARE(page.interlockHardwareInputs(), (QList<bool>{true, true}));
    QCOMPARE(page.mutingHardwareInputs(), (QList<bool>{false, true}));
}

void FunctionPageTest::badCountsAreSurvived_data()
{
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("protections");
    // Zero, negative and far too large counts. The muting function is on in all rows, so the
    // muting page also gets them while in use.
    QTest::newRow("0 areas, 0 protections") << 0 << 0;
    QTest::newRow("-1 areas, 8 protections") << -1 << 8;
    QTest::newRow("1000 areas, 8 protections") << 1000 << 8;
}

void FunctionPageTest::badCountsAreSurvived()
{
    QFETCH(int, areas);
    QFETCH(int, protections);
    FunctionSelector page;
    page.setMutingChecked(true);
    page.setAreaCount(areas);
    page.setProtectionCount(protections);
    QVERIFY(page.isMutingChecked());
    // The number of protections is held between 1 and 5, so the row with 0 must end at 1 or more
    // and the rows with 8 at 5 or less.
    QVERIFY(page.form()->interlock->protectionCount() >= 1);
    QVERIFY(page.form()->interlock->protectionCount() <= 5);
    // The area count follows its own rule even for odd values: 1000 enables the sequence box,
    // while 0 and -1 leave it disabled.
    QCOMPARE(page.form()->areaSequenceCheck->isEnabled(), areas > 1);
    QCOMPARE(page.isAreaSequenceComplete(), page.form()->areaSequence->isAreaSequenceComplete());
}

void FunctionPageTest::badDescriptorsAreSkipped()
{
    FunctionSelector page;
    // Each element is wrong in its own way: a number, a bare string and an array instead of an
    // object, then two objects whose name is not a string.
    const QJsonArray damaged{1, QStringLiteral("start_restart"), QJsonArray{},
                             QJsonObject{{"name", 5}}, QJsonObject{{"name", QJsonArray{}}}};
    page.initInterlockModel(damaged);
    page.updateInterlock1Model(damaged);
    page.updateInterlock2Model(damaged);
    page.initEncoderInputModel(damaged);
    // No restart manager may come out of such input, for any of the five protections.
    for (int type = 0; type < 5; ++type)
        QVERIFY(!page.form()->interlock->restartManager(Protection(type)));

    // A well-named element among them still counts.
    QJsonArray mixed = damaged;
    QJsonObject restart = testDescriptor(QStringLiteral("start_restart"));
    // Spaces around the name and capital letters do not matter: this text is still recognized as
    // start_restart.
    restart.insert(QStringLiteral("name"), QStringLiteral("  Start_Restart "));
    // Appended after the damaged elements, so the page has to skip those and go on; stopping at
    // the first bad one would never reach it.
    mixed.append(restart);
    page.initInterlockModel(mixed);
    QVERIFY(page.form()->interlock->restartManager(Protection(4)));
}

void FunctionPageTest::flagComesBeforeMapRefresh_data()
{
    // Each row holds a call to run on a page whose change flag has been cleared, so one test body
    // covers all the ways of triggering a refresh.
    QTest::addColumn<PageCall>("call");
    QTest::newRow("changeInterlock1Enabled")
        << PageCall([](FunctionSelector &page) { page.changeInterlock1Enabled(true); });
    // Passes false on a page where muting was never switched on. The flag has to rise for this
    // call as well, not only when something goes on.
    QTest::newRow("changeMuting2Enabled")
        << PageCall([](FunctionSelector &page) { page.changeMuting2Enabled(false); });
    QTest::newRow("setInterlockChecked")
        << PageCall([](FunctionSelector &page) { page.setInterlockChecked(true); });
    QTest::newRow("setInterlockChecked for a protection")
        << PageCall([](FunctionSelector &page) { page.setInterlockChecked(Protection(2), true); });
    QTest::newRow("setMutingChecked")
        << PageCall([](FunctionSelector &page) { page.setMutingChecked(true); });
    QTest::newRow("setEachMutingChecked")
        << PageCall([](FunctionSelector &page) { page.setEachMutingChecked(Protection(1), true); });
    QTest::newRow("setProtectionCount")
        << PageCall([](FunctionSelector &page) { page.setProtectionCount(4); });
    QTest::newRow("reference monitor box")
        << PageCall([](FunctionSelector &page) { page.setReferenceMonitorChecked(true); });
    // The sequence box needs more than one area, which takes a step of its own. The flag is
    // cleared again after it, so the flag seen at the end comes from the box.
    QTest::newRow("area sequence box") << PageCall([](FunctionSelector &page) {
        page.setAreaCount(3);
        page.setChangeState(false);
        page.setAreaSequenceChecked(true);
    });
}

void FunctionPageTest::flagComesBeforeMapRefresh()
{
    QFETCH(PageCall, call);
    FunctionSelector page;
    page.setProtectionCount(3);
    page.setChangeState(false);
    QList<bool> flagAtRefresh;
    // Notes the flag at the moment of each refresh. A check after the call alone could not tell
    // whether the flag was raised before the refresh or only after it.
    connect(&page, &FunctionSelector::pinAssignChanged, &page,
            [&page, &flagAtRefresh] { flagAtRefresh.append(page.isChanged()); });

    call(page);

    QVERIFY(!flagAtRefresh.isEmpty());
    // The first refresh is the one that counts: a listener that asks isChanged() while the maps
    // are being redrawn must already get true.
    QVERIFY(flagAtRefresh.first());
    QVERIFY(page.isChanged());
}

void FunctionPageTest::mutingOverEncoderOrder()
{
    FunctionSelector page;
    page.setAreaCount(4);
    loadPatterns(page, {1, 2});
    page.setEncoderInputChecked(true);
    // Three signals write into one list, because separate spies would give the counts but not the
    // order between the signals. The arg() calls print bool values as 0 or 1.
    QStringList events;
    connect(&page, &FunctionSelector::selectorEncInputEnabled, &page,
            [&events](bool on) { events << QStringLiteral("encoder %1").arg(on); });
    connect(&page, &FunctionSelector::selectorMutingEnabled, &page,
            [&events](bool on) { events << QStringLiteral("muting %1").arg(on); });
    connect(page.form()->muting, &MutingSettingWidget::mutingEnabled, &page,
            [&events](Protection type, bool on) {
                events << QStringLiteral("muting page %1 %2").arg(type).arg(on);
            });

    page.setMutingChecked(true);

    // The nested encoder reaction ends before the muting page is switched.
    QCOMPARE(events.first(), QStringLiteral("encoder 0"));
    QCOMPARE(events.last(), QStringLiteral("muting 1"));
    // The encoder is reported off exactly once, ahead of everything from the muting page, and the
    // page's own muting signal closes the sequence. Listeners thus never hear that muting is on
    // while encoder input still counts as on.
    QCOMPARE(events.filter(QStringLiteral("encoder")).size(), 1);
}

void FunctionPageTest::loadOrderOfProtections()
{
    FunctionSelector page;
    Settings loaded;
    loaded.interlockSetting(0)->setEnabled(true);
    loaded.interlockSetting(1)->setEnabled(true);
    QStringList events;
    connect(&page, &FunctionSelector::selectorInterlock1Enabled, &page,
            [&events](bool on) { events << QStringLiteral("interlock1 %1").arg(on); });
    connect(&page, &FunctionSelector::selectorInterlock2Enabled, &page,
            [&events](bool on) { events << QStringLiteral("interlock2 %1").arg(on); });
    // The spy is only valid because initTestCase registered the protection type this signal
    // carries; the check below makes a missing registration visible.
    QSignalSpy restart(&page, &FunctionSelector::selectorInterlockRestartChanged);

    QSignalSpy delay(page.form()->interlock, &InterlockSettingWidget::delayChanged);
    QVERIFY(restart.isValid());

    // Loading sets the protections from the last to the first, which is why interlock2 comes
    // before interlock1 in the expected list.
    loadIntoPage(page, loaded, 2);
    page.form()->interlock->setDelay(Protection(0), 3);

    // The spy was there during the load too, so this single emission stands for both steps
    // together. The restart signal, in the same way, must not come at all.
    QCOMPARE(delay.count(), 1);
    QCOMPARE(events, (QStringList{"interlock2 1", "interlock1 1"}));
    QVERIFY(page.isInterlockEnabled(Protection(0)));
    QVERIFY(page.isInterlockEnabled(Protection(1)));
    QCOMPARE(restart.count(), 0);
}

void FunctionPageTest::mapSetWrittenInItsOrder()
{
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    {
        // The widgets change without telling the page.
        const QSignalBlocker sensing(form.sensing);
        const QSignalBlocker interlock(form.interlock);
        const QSignalBlocker muting(form.muting);
        const QSignalBlocker encoder(form.encoderInput);
        const QSignalBlocker encoderBox(form.encoderInputCheck);
        form.sensing->setReferenceMonitorChecked(true);
        form.interlock->setHWInputCheck(Protection(0), true);
        form.muting->setHWInputCheck(Protection(1), true);
        form.sensing->setMutingChecked(true, false);
        form.encoderInputCheck->setChecked(true);
        form.encoderInput->setHWInputChecked(true);
    }
    Settings *maps = page.mapSettings();
    QStringList writes;
    // Builds a slot for each setting that notes its name. The name is copied into the inner lambda
    // because the argument is gone by the time the signal comes; the list is shared by reference.
    const auto note = [&writes](const QString &name) {
        return [&writes, name] {
            writes << name;
        };
    };
    connect(maps->referenceMonitorSetting(), &ReferenceMonitorSetting::enabledChanged, &page,
            note(QStringLiteral("reference")));
    connect(maps->sensingSetting(), &SensingSetting::interlockHardwareInputUsedChanged, &page,
            note(QStringLiteral("interlock inputs")));
    connect(maps->sensingSetting(), &SensingSetting::mutingHardwareInputUsedChanged, &page,
            note(QStringLiteral("muting inputs")));
    connect(maps->mutingSetting(0), &MutingSetting::enabledChanged, &page,
            note(QStringLiteral("muting 1")));
    connect(maps->encoderInputSetting(), &EncoderInputSetting::enabledChanged, &page,
            note(QStringLiteral("encoder")));
    connect(maps->encoderInputSetting(), &EncoderInputSetting::hardwareInputUsedChanged, &page,
            note(QStringLiteral("encoder input")));

    // This one signal makes the page carry all the waiting widget states over to the map set. A
    // setting reports a change only if its value differs, so each one had to be changed above to
    // leave a trace in the list.
    emit page.pinAssignChanged();

    QCOMPARE(writes, (QStringList{"reference", "interlock inputs", "muting inputs", "muting 1",
                                  "encoder", "encoder input"}));
    QVERIFY(maps->mutingSetting(0)->enabled());
    // The second protection has its muting hardware input set, but that alone does not switch
    // muting on for it. The input itself is still carried over, as the next check shows.
    QVERIFY(!maps->mutingSetting(1)->enabled());
    QCOMPARE(maps->sensingSetting()->mutingHardwareInputUsed(), (QList<bool>{false, true}));
}

void FunctionPageTest::encoderPageScrollsToEveryControl_data()
{
    // The button names are object names looked up with findChild. "areaColumn" is no widget; the
    // test handles it separately as the last column of the speed table.
    QTest::addColumn<QString>("name");
    QTest::newRow("area column") << "areaColumn";
    QTest::newRow("copy button") << "copyButton";
    QTest::newRow("paste button") << "pasteButton";
}

// The encoder page of a pattern with speed bands, in the room the Detailed
// Function step has on a 1280 by 800 screen beside the bit maps: the step's
// scroll bar brings every control whole into view, and moving it right
// moves the page left.
void FunctionPageTest::encoderPageScrollsToEveryControl()
{
    QFETCH(QString, name);
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    showWithBands(page, true);
    // Positions and visible regions mean something only once the window is really shown and laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(shownPage(page), int(EncoderInputPage));

    auto *table = form.encoderInput->findChild<EncoderSpeedTable *>();
    QVERIFY(table && table->isVisible());
    QWidget *target = table;
    QRect rect;
    if (name == QLatin1String("areaColumn")) {
        // The area column is the last one of the table. Its place is taken from the header in
        // viewport coordinates, and a height of 1 is enough because only the sideways position
        // matters.
        const int last = table->model()->columnCount() - 1;
        rect = QRect(table->horizontalHeader()->sectionViewportPosition(last), 0,
                     table->horizontalHeader()->sectionSize(last), 1);
        target = table->viewport();
        // The table is as wide as its columns: only the step scrolls.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    } else {
        target = form.encoderInput->findChild<QWidget *>(name);
        QVERIFY(target && target->isVisible());
        rect = target->rect();
    }
    QWidget *viewport = form.displayScrollArea->viewport();
    QScrollBar *bar = form.displayScrollArea->horizontalScrollBar();
    bar->setValue(bar->minimum());
    // The position with the bar at its left end, kept for the comparison at the end of the test.
    const int leftAtStart = target->mapTo(viewport, rect.topLeft()).x();

    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    // Moves the control's rectangle into the coordinates of the scrolled viewport. It has to lie
    // inside it completely; the message otherwise gives the left and right edges and the
    // viewport's width.
    const QRect shown(target->mapTo(viewport, rect.topLeft()), rect.size());
    QVERIFY2(viewport->rect().contains(shown), qPrintable(QString("%1 at %2..%3 in %4")
                                                              .arg(name)
                                                              .arg(shown.left())
                                                              .arg(shown.right())
                                                              .arg(viewport->width())));
    // Nothing between the page and the step's viewport cuts it off.
    QVERIFY(target->visibleRegion().boundingRect().contains(rect.intersected(target->rect())));
    // Equal positions are allowed, because a page that already fits leaves the bar no range to
    // move in.
    QVERIFY(shown.left() <= leftAtStart);
}

void FunctionPageTest::dividerPlacedForThePage_data()
{
    QTest::addColumn<bool>("encoderPage");
    QTest::newRow("function list") << false;
    QTest::newRow("encoder page") << true;
}

// Until the user drags it, the divider gives the pane the width its bit maps
// prefer where the page shown keeps the room it needs without scrolling
// sideways; a page that needs more (the encoder's at 1280 by 800) takes
// width from the pane down to the pin table's, never below: the pin table
// stays whole, both tab bars in view.
void FunctionPageTest::dividerPlacedForThePage()
{
    QFETCH(bool, encoderPage);
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    showWithBands(page, encoderPage);
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(shownPage(page), int(encoderPage ? EncoderInputPage : SelectPage));

    const QList<int> sizes = form.splitter->sizes();
    // The pane's narrowest and its preferred width. If the two were equal, the divider would have
    // nothing to decide and the test would prove nothing, which the check below rules out.
    const int paneLeast = form.tabWidget->minimumSizeHint().width();
    const int panePreferred = form.tabWidget->sizeHint().width();
    QVERIFY(paneLeast < panePreferred);
    const int room = sizes.at(0) + sizes.at(1);
    // The pane's width for the page shown.
    const auto expectedPane = [&] {
        // The page gets what it wants and the pane the rest, within its limits. With made-up
        // widths, a room of 1200 and a pane between 300 and 450: a page wanting 600 leaves 600,
        // cut to 450; one wanting 800 leaves 400; one wanting 1000 leaves 200, raised to 300.
        return qBound(paneLeast, room - form.splitter->pageWidthWanted(), panePreferred);
    };
    // The list of functions needs so little room that the pane gets its full preferred width.
    if (!encoderPage)
        QCOMPARE(expectedPane(), panePreferred);
    QCOMPARE(sizes.at(1), expectedPane());
    // The page scrolls sideways only where even the pin table's width
    // leaves it too little room.
    QCOMPARE(form.displayScrollArea->horizontalScrollBar()->maximum() > 0,
             room - paneLeast < form.splitter->pageWidthWanted());

    // Brings the tab with the pin table to the front, since pinTableWhole demands a visible table.
    // The events are processed so that the layout has settled before measuring.
    form.tabWidget->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QVERIFY(pinTableWhole(*form.pinAssignTable));
    const QRect pageRect = page.rect();
    // A tab bar whose page is not shown has no place to check. The visible ones must lie
    // completely inside the page.
    for (const QTabBar *bar : {form.tabWidget->tabBar(), form.tabWidget_2->tabBar()}) {
        if (bar->isVisible())
            QVERIFY(pageRect.contains(QRect(bar->mapTo(&page, QPoint(0, 0)), bar->size())));
    }

    // Opening the encoder page later places the divider the same way.
    if (!encoderPage) {
        page.setEncoderInputChecked(true);
        QCoreApplication::processEvents();
        QCOMPARE(shownPage(page), int(EncoderInputPage));
        // Makes sure that the encoder page really takes width from the pane here, so the divider
        // has to move for the next comparison to hold.
        QVERIFY(expectedPane() < panePreferred);
        QCOMPARE(form.splitter->sizes().at(1), expectedPane());
    }
}

void FunctionPageTest::dividerCanBeDragged_data()
{
    QTest::addColumn<int>("dx");
    // A positive distance moves the divider to the right, which widens the page and narrows the
    // pane. The distance of 2000 is larger than the whole page, so those rows are certain to run
    // into a minimum width.
    QTest::newRow("toward the pane") << 150;
    QTest::newRow("toward the page") << -150;
    QTest::newRow("far toward the pane") << 2000;
    QTest::newRow("far toward the page") << -2000;
}

// The divider between the page and the info pane follows the mouse, each
// side kept at its minimum: the pane never narrower than its pin table.
// Where the user left it, it stays when the window is resized.
void FunctionPageTest::dividerCanBeDragged()
{
    QFETCH(int, dx);
    FunctionSelector page;
    Ui::FunctionSelector &form = *page.form();
    page.resize(PageAt1280x800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    PagePaneSplitter &splitter = *form.splitter;
    const QList<int> before = splitter.sizes();
    const int room = before.at(0) + before.at(1);
    // Nothing has been dragged yet: placing the divider for the first layout must not count as the
    // user's choice.
    QVERIFY(!splitter.dividerDragged());

    dragDivider(splitter, dx);
    const QList<int> after = splitter.sizes();
    QVERIFY(splitter.dividerDragged());
    // Dragging only moves width from one side to the other; none is gained or lost.
    QCOMPARE(after.at(0) + after.at(1), room);
    const int paneLeast = form.tabWidget->minimumSizeHint().width();
    const int pageLeast = form.displayScrollArea->minimumSizeHint().width();
    // The new page width follows the mouse up to the limits. With made-up widths, a page of 800 in
    // a room of 1200 and a least pane of 300: a drag of 150 would give 950, held at 900, while one
    // of -150 gives 650 if the page's minimum allows it.
    const int expected = qBound(pageLeast, before.at(0) + dx, room - paneLeast);
    QCOMPARE(after.at(0), expected);
    // The divider has to have moved. If it had started at its limit, the comparison above would
    // also hold for a drag that did nothing.
    QVERIFY(after.at(0) != before.at(0));

    form.tabWidget->setCurrentIndex(0);
    QCoreApplication::processEvents();
    QVERIFY(pinTableWhole(*form.pinAssignTable));

    // Neither a new size nor another page moves it back.
    page.resize(PageAt1280x800 + QSize(0, 40));
    // The window grew in height only, so both widths can still be compared with the earlier ones
    // exactly. Opening the encoder page is the harder case, because it moves a divider the user
    // has not touched, as dividerPlacedForThePage shows.
    page.setAreaCount(4);
    loadPatterns(page, {}, {1, 2});
    page.setEncoderInputChecked(true);
    QCoreApplication::processEvents();
    QCOMPARE(shownPage(page), int(EncoderInputPage));
    QCOMPARE(splitter.sizes(), after);
}

// The test class is defined in this source file, so the moc output has to be included below it;
// without that its meta-object code would be missing and the test slots could not be found.
ZW_TEST_MAIN(FunctionPageTest)
#include "tst_functionpage.moc"
