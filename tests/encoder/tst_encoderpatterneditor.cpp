/*
 * Drives the encoder pattern editor without showing it and checks that the widget, its speed table
 * and the bound pattern stay in step. Each test builds its own editor, and most then bind a shared
 * pattern with setPattern, so an edit in the widget can be read back from the same pattern object.
 * Input goes in through child widgets found by object name or through the editor's own methods;
 * results are read from the widgets, the table, the pattern and signal spies. Area count and
 * divisor maximum are set before the pattern, because together they limit how many bands fit.
 */
#include "encoderpatternstackedwidget.h"
#include "encoderspeedtable.h"
#include "scriptedprompts.h"
#include "selectareacombobox.h"
#include "support_encoderbands.h"
#include "testprogram.h"
#include "widgetmanager.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

using Pattern = QSharedPointer<EncoderPatternSetting>;

// Looks the spin box up by object name, so the names used here must match those in the editor
// exactly. findChild returns null for an unknown name, and callers dereference the result
// directly.
QSpinBox *box(EncoderPatternStackedWidget &editor, const char *name)
{
    return editor.findChild<QSpinBox *>(QLatin1String(name));
}

// Describes a check box editor for the independent check. "visible" is false on purpose:
// descriptorKeepsLocalValue relies on the key being present, not on its value.
QJsonObject independentDescriptor()
{
    return QJsonObject{{"name", "independent_check"},
                       {"widget_type", "CheckBox"},
                       {"title", QJsonObject{{"en", "Independent check"}}},
                       {"visible", false}};
}

// An editor with ten areas, as the page sets it up.
void prepare(EncoderPatternStackedWidget &editor, int areas = 10)
{
    // The smaller of the two numbers limits the band count, so with ten areas and a maximum of 176
    // ten bands fit.
    editor.selectAreaCountChanged(areas);
    editor.setDivisorMaximum(176);
}

// With no bands given, the speeds and divisor count of a newly created pattern stay as they are.
Pattern makePattern(UseType type, int staticArea, const QVector<EncoderSpeedArgs> &bands = {})
{
    Pattern pattern = Pattern::create();
    pattern->setType(type);
    pattern->setStaticArea(staticArea);
    if (!bands.isEmpty()) {
        pattern->setSpeeds(bands);
        // The count is stored apart from the bands and has to be set along with them for the two
        // to agree.
        pattern->setDivisorCount(bands.size());
    }
    return pattern;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The class has no fields, so nothing carries over from one test to the
// next through it.
class TestEncoderPatternEditor : public QObject
{
    Q_OBJECT

private slots:
    void staticVelocityColour_data();
    void staticVelocityColour();
    void staticPairsKeepOrder();
    void monitoringOffAndOn();
    void independentCheckShowsEncoder2();
    void descriptorKeepsLocalValue();
    void areaCountLimitsBands();
    void maxSpeedPullsBandsDown();
    void minSpeedRaisesBands();
    void shownPatternDoesNotChange_data();
    void shownPatternDoesNotChange();
    void staticAreaWrittenForStaticOnly_data();
    void staticAreaWrittenForStaticOnly();
    void changeToStaticTakesShownArea();
    void editsReachThePattern();
    void paste_data();
    void paste();
    void copyPutsBandsOnClipboard();
    void languageChangeKeepsBandCount();
};

// The rows sit on both sides of each edge: -10 and 9 are the outermost red values, while -11 and
// 10 are already outside. The red range is therefore not symmetric about zero.
void TestEncoderPatternEditor::staticVelocityColour_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("red");

    QTest::newRow("-11") << -11 << false;
    QTest::newRow("-10") << -10 << true;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("9") << 9 << true;
    QTest::newRow("10") << 10 << false;
}

void TestEncoderPatternEditor::staticVelocityColour()
{
    QFETCH(int, value);
    QFETCH(bool, red);

    EncoderPatternStackedWidget editor;
    // Style sheets are compared as text, so a change in spacing or punctuation in the editor fails
    // the test as well.
    const QString expected
        = red ? QStringLiteral("QSpinBox{color: red;}") : QStringLiteral("QSpinBox{color: none;}");
    for (const char *name :
         {"staticSpeedLower", "staticSpeedUpper", "staticSpeedLower_2", "staticSpeedUpper_2"}) {
        QSpinBox *spin = box(editor, name);
        // Start away from the value so that setting it is a change.
        spin->setValue(value == 0 ? 100 : 0);
        spin->setValue(value);
        // Confirms that the box took the value. The boxes of a pair limit each other, and a
        // clamped number would make the colour check below apply to a different speed.
        QCOMPARE(spin->value(), value);
        QCOMPARE(spin->styleSheet(), expected);
    }
}

// The value of each box in a pair is a limit for the other: the upper value is the maximum of the
// lower box, and the lower value is the minimum of the upper box.
void TestEncoderPatternEditor::staticPairsKeepOrder()
{
    EncoderPatternStackedWidget editor;
    Pattern pattern = makePattern(StaticInput, 0);
    editor.setPattern(pattern);
    QSignalSpy upper(&editor, &EncoderPatternStackedWidget::staticUppderSpeedChanged);

    box(editor, "staticSpeedUpper")->setValue(300);
    QCOMPARE(box(editor, "staticSpeedLower")->maximum(), 300);
    // 500 is beyond the maximum of 300 just set by the upper box, so the spin box clamps it to
    // 300. Both ends then meet at 300, and the pattern gets the clamped number.
    box(editor, "staticSpeedLower")->setValue(500);
    QCOMPARE(box(editor, "staticSpeedLower")->value(), 300);
    QCOMPARE(box(editor, "staticSpeedUpper")->minimum(), 300);
    QCOMPARE(pattern->fromSpeed1(), 300);
    QCOMPARE(pattern->toSpeed1(), 300);

    // A lower limit above the upper box moves it, and that is announced.
    upper.clear();
    // Both boxes hold 300 here, so a floor of 400 has to lift the upper one by itself, with no
    // edit by the user.
    editor.updateMinSpeed(400);
    QCOMPARE(box(editor, "staticSpeedUpper")->value(), 400);
    QVERIFY(!upper.isEmpty());
    QCOMPARE(upper.last().at(0).value<qint32>(), 400);
    QCOMPARE(pattern->toSpeed1(), 400);
}

// Switching speed monitoring off also clears the independent check, in the widget and in the
// pattern. Switching it on again announces the static speeds before the two check states.
void TestEncoderPatternEditor::monitoringOffAndOn()
{
    EncoderPatternStackedWidget editor;
    // The descriptor comes first because it creates the editor for the independent check; without
    // one the check cannot be turned on.
    editor.setIndependentCheckDescriptor(independentDescriptor());
    QVERIFY(editor.independentManager());
    Pattern pattern = makePattern(StaticInput, 0);
    pattern->setCheckIndepend(true);
    editor.setPattern(pattern);
    QVERIFY(editor.independentChecked());
    auto *warning = editor.findChild<QLabel *>(QStringLiteral("velocityWarn"));
    auto *check = editor.findChild<QCheckBox *>(QStringLiteral("speedMonitorCheck"));

    check->setChecked(false);
    // The window is not shown, so isVisible would be false for any child. isHidden tells whether
    // the label itself was hidden explicitly.
    QVERIFY(!warning->isHidden());
    QVERIFY(!editor.independentManager()->widget()->isEnabled());
    QVERIFY(!editor.independentChecked());
    QVERIFY(!pattern->checkIndepend());
    QVERIFY(!pattern->checkSpeed());

    QStringList order;
    // Builds a slot that appends a fixed name. It takes no arguments, so it can be connected to
    // signals with different parameters. The connections are made after monitoring was switched
    // off, so just the switching on is recorded.
    const auto note = [&order](const char *name) {
        return [&order, name] {
            order << name;
        };
    };
    connect(&editor, &EncoderPatternStackedWidget::staticLowerSpeedChanged, this, note("lower"));
    connect(&editor, &EncoderPatternStackedWidget::staticUppderSpeedChanged, this, note("upper"));
    connect(&editor, &EncoderPatternStackedWidget::encoder2StaticLowerSpeedChanged, this,
            note("lower2"));
    connect(&editor, &EncoderPatternStackedWidget::encoder2StaticUppderSpeedChanged, this,
            note("upper2"));
    connect(&editor, &EncoderPatternStackedWidget::speedMonitorChecked, this, note("monitor"));
    connect(&editor, &EncoderPatternStackedWidget::independentCheckChanged, this,
            note("independent"));
    check->setChecked(true);
    // Comparing the whole list checks the order and also that each signal came exactly once. A
    // receiver has all four speed limits before it hears that monitoring is on.
    QCOMPARE(order, (QStringList{"lower", "upper", "lower2", "upper2", "monitor", "independent"}));
    QVERIFY(warning->isHidden());
    QVERIFY(editor.independentManager()->widget()->isEnabled());
    QVERIFY(pattern->checkSpeed());
}

// While the check is off, one range serves both encoders and the label reads "Encoder1,2". Turning
// it on narrows the label to "Encoder1" and reveals the second range.
void TestEncoderPatternEditor::independentCheckShowsEncoder2()
{
    EncoderPatternStackedWidget editor;
    auto *encoder1 = editor.findChild<QLabel *>(QStringLiteral("encoder1Label"));
    auto *range2 = editor.findChild<QWidget *>(QStringLiteral("independentSpeedLimitWidget"));
    editor.setIndependentChecked(true); // no editor yet: nothing
    QVERIFY(!editor.independentChecked());
    QCOMPARE(encoder1->text(), QStringLiteral("Encoder1,2"));

    editor.setIndependentCheckDescriptor(independentDescriptor());
    QSignalSpy changed(&editor, &EncoderPatternStackedWidget::independentCheckChanged);
    editor.setIndependentChecked(true);
    QCOMPARE(encoder1->text(), QStringLiteral("Encoder1"));
    QVERIFY(!range2->isHidden());
    QVERIFY(!changed.isEmpty());
    // Reads the last emission, so the test accepts more than one signal as long as the final state
    // is right.
    QCOMPARE(changed.last().at(0).toBool(), true);
    editor.setIndependentChecked(false);
    QCOMPARE(encoder1->text(), QStringLiteral("Encoder1,2"));
    QVERIFY(range2->isHidden());
}

// Applying a new descriptor updates visibility and default value but leaves the current check
// state alone.
void TestEncoderPatternEditor::descriptorKeepsLocalValue()
{
    EncoderPatternStackedWidget editor;
    auto *holder = editor.findChild<QWidget *>(QStringLiteral("independentCheckWidget"));
    QJsonObject descriptor = independentDescriptor();
    descriptor.insert("default_value", 1);
    editor.setIndependentCheckDescriptor(descriptor);
    // "visible" counts by its presence, whatever it says.
    QVERIFY(!holder->isHidden());
    QCOMPARE(editor.independentManager()->defaultValue().toInt(), 1);
    editor.setIndependentChecked(true);

    descriptor.remove("visible");
    descriptor.remove("default_value");
    // Without "visible" the holder is hidden, and without "default_value" the default falls from 1
    // to 0. The check set above must survive, although the new default would be unchecked.
    editor.applyIndependentCheckDescriptor(descriptor);
    QVERIFY(holder->isHidden());
    QCOMPARE(editor.independentManager()->defaultValue().toInt(), 0);
    QVERIFY(editor.independentChecked());

    EncoderPatternStackedWidget unknown;
    // A widget type that is not recognised yields no manager, and setting the check then has no
    // effect, just as with no descriptor.
    descriptor.insert("widget_type", "dial");
    unknown.setIndependentCheckDescriptor(descriptor);
    QVERIFY(!unknown.independentManager());
    unknown.setIndependentChecked(true);
    QVERIFY(!unknown.independentChecked());
}

// The band count maximum follows the smaller of area count and divisor maximum, but does not drop
// below 1, even with zero areas.
void TestEncoderPatternEditor::areaCountLimitsBands()
{
    EncoderPatternStackedWidget editor;
    QSpinBox *count = box(editor, "speedDivisorSpinBox");
    QCOMPARE(count->maximum(), 1);
    editor.selectAreaCountChanged(5);
    editor.setDivisorMaximum(176);
    QCOMPARE(count->maximum(), 5);
    // The arguments are lower speed, upper speed and area, with areas counted from zero.
    Pattern pattern = makePattern(EncoderInput, 0,
                                  {EncoderSpeedArgs(-2000, 10, 3), EncoderSpeedArgs(11, 20, 4),
                                   EncoderSpeedArgs(21, 2000, 1)});
    editor.setPattern(pattern);
    QCOMPARE(editor.speedTable()->selectAreas(), (QList<int>{3, 4, 1}));

    QSignalSpy areas(&editor, &EncoderPatternStackedWidget::encoderSelectAreaChanged);
    editor.selectAreaCountChanged(3);
    // Three areas leave the indices 0 to 2. Areas 3 and 4 no longer exist and fall back to 0,
    // while area 1 is kept.
    QCOMPARE(editor.speedTable()->selectAreas(), (QList<int>{0, 0, 1}));
    QCOMPARE(pattern->selectAreas(), (QList<int>{0, 0, 1}));
    QCOMPARE(count->maximum(), 3);
    QCOMPARE(areas.last().at(0).value<QList<int>>(), (QList<int>{0, 0, 1}));

    // Now the divisor maximum is the smaller limit: min(3, 2) = 2, so the table also loses its
    // third row.
    editor.setDivisorMaximum(2);
    QCOMPARE(count->maximum(), 2);
    QCOMPARE(editor.speedTable()->speedModel()->rowCount(), 2);
    editor.selectAreaCountChanged(0);
    QCOMPARE(count->maximum(), 1);
}

void TestEncoderPatternEditor::maxSpeedPullsBandsDown()
{
    EncoderPatternStackedWidget editor;
    prepare(editor);
    Pattern pattern = makePattern(EncoderInput, 0,
                                  {EncoderSpeedArgs(-2000, 10, 0), EncoderSpeedArgs(11, 11, 1),
                                   EncoderSpeedArgs(12, 2000, 2)});
    editor.setPattern(pattern);
    // Just the last band reaches past 100, so its upper end moves from 2000 to 100 and the other
    // bands stay untouched.
    editor.updateMaxSpeed(100);
    QCOMPARE(bandsOf(*editor.speedTable()), (Bands{{-2000, 10, 0}, {11, 11, 1}, {12, 100, 2}}));
    QCOMPARE(pattern->highSpeeds(), (QList<qint32>{10, 11, 100}));
    QCOMPARE(box(editor, "staticSpeedUpper")->maximum(), 100);
    QCOMPARE(box(editor, "staticSpeedUpper_2")->maximum(), 100);

    // Bands above the limit leave 1 cm/s for every later band.
    editor.updateMaxSpeed(2000);
    // The last band ends at 2000, which is why the limit was raised again first.
    setBands(*editor.speedTable(), {{-2000, 500, 0}, {501, 600, 1}, {601, 2000, 2}});
    editor.updateMaxSpeed(100);
    // Two bands follow the first, so it may end at 100 - 2 = 98. The next takes 99 alone and the
    // last takes 100 alone, keeping the chain free of gaps and overlaps.
    QCOMPARE(bandsOf(*editor.speedTable()), (Bands{{-2000, 98, 0}, {99, 99, 1}, {100, 100, 2}}));
    QCOMPARE(chainFault(*editor.speedTable()), QString());
}

void TestEncoderPatternEditor::minSpeedRaisesBands()
{
    EncoderPatternStackedWidget editor;
    prepare(editor);
    Pattern pattern = makePattern(
        EncoderInput, 0, {EncoderSpeedArgs(-2000, -500, 0), EncoderSpeedArgs(-499, 2000, 1)});
    editor.setPattern(pattern);
    // The first band lies wholly below the new floor and shrinks to the single speed -100. The
    // second must then start at -99 instead of -499, and its upper end stays at 2000.
    editor.updateMinSpeed(-100);
    QCOMPARE(bandsOf(*editor.speedTable()), (Bands{{-100, -100, 0}, {-99, 2000, 1}}));
    QCOMPARE(pattern->lowSpeeds(), (QList<qint32>{-100, -99}));
    QCOMPARE(box(editor, "staticSpeedLower")->minimum(), -100);
}

// Rows range from a newly created pattern to ones the editor cannot show in full. Loading a
// pattern must not write shortened or clamped values back into it.
void TestEncoderPatternEditor::shownPatternDoesNotChange_data()
{
    QTest::addColumn<Pattern>("pattern");

    QTest::newRow("initial") << Pattern::create();
    Pattern staticPattern = makePattern(StaticInput, 4);
    staticPattern->setFromSpeed1(-500);
    staticPattern->setToSpeed1(-300);
    staticPattern->setCheckSpeed(false);
    staticPattern->setFromSpeed2(100);
    staticPattern->setToSpeed2(150);
    QTest::newRow("static") << staticPattern;
    QTest::newRow("encoder, three bands")
        << makePattern(EncoderInput, 0,
                       {EncoderSpeedArgs(-1500, -11, 2), EncoderSpeedArgs(-10, 40, 5),
                        EncoderSpeedArgs(41, 1800, 9)});
    // Combines an area outside the ten available, extreme static speeds and an empty band list
    // with a count of 0.
    Pattern outside = makePattern(NotUsed, 255);
    outside->setToSpeed1(32767);
    outside->setFromSpeed2(5000);
    outside->setDivisorCount(0);
    outside->setSpeeds({});
    QTest::newRow("not used, values outside") << outside;
    // 200 bands exceed the ten that fit in the table. Their areas, i % 10, stay within 0 to 9, so
    // the number of bands is what goes beyond the limits, along with the static area of 200.
    QVector<EncoderSpeedArgs> many;
    for (int i = 0; i < 200; ++i)
        many << EncoderSpeedArgs(i, i, i % 10);
    QTest::newRow("more bands than areas") << makePattern(EncoderInput, 200, many);
}

void TestEncoderPatternEditor::shownPatternDoesNotChange()
{
    QFETCH(Pattern, pattern);

    EncoderPatternStackedWidget editor;
    prepare(editor);
    // The editor comes from another pattern with narrow static ranges.
    Pattern before = makePattern(StaticInput, 7);
    // With the boxes at 1000 and 1001, setting the upper one to -300 while the old lower value
    // still limits it would stop at 1000. Loading the static row therefore shows whether the old
    // limits get in the way.
    before->setFromSpeed1(1000);
    before->setToSpeed1(1001);
    before->setFromSpeed2(1000);
    before->setToSpeed2(1001);
    editor.setPattern(before);
    const EncoderPatternSetting beforeStored(*before);

    // The row holds a shared pointer, so the editor works on this very object. A copy by value is
    // needed to have something to compare with afterwards.
    const EncoderPatternSetting stored(*pattern);
    editor.setPattern(pattern);
    QCOMPARE(*pattern, stored);
    QCOMPARE(editor.pattern(), pattern);
    if (pattern->type() == StaticInput)
        QCOMPARE(box(editor, "staticSpeedLower")->value(), stored.fromSpeed1());
    // A longer list cannot appear in full in a table limited to ten bands, so the shown speeds are
    // compared for short lists alone.
    if (pattern->type() == EncoderInput && stored.speeds().size() <= 10)
        QCOMPARE(editor.speedTable()->fromSpeeds(), stored.lowSpeeds());
    QCOMPARE(*before, beforeStored); // the pattern left keeps its values too
}

// "shown" is the combo box index and "kept" is what the pattern holds after loading. An area
// outside 0 to 9 is shown as 0, but that 0 replaces the stored number for the static type alone.
void TestEncoderPatternEditor::staticAreaWrittenForStaticOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("kept");

    QTest::newRow("not used, no area") << int(NotUsed) << 255 << 0 << 255;
    QTest::newRow("encoder, area 4") << int(EncoderInput) << 4 << 4 << 4;
    QTest::newRow("static, no area") << int(StaticInput) << 255 << 0 << 0;
    QTest::newRow("static, area 200 of 10") << int(StaticInput) << 200 << 0 << 0;
    QTest::newRow("static, area 6") << int(StaticInput) << 6 << 6 << 6;
}

void TestEncoderPatternEditor::staticAreaWrittenForStaticOnly()
{
    QFETCH(int, type);
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, kept);

    EncoderPatternStackedWidget editor;
    prepare(editor);
    Pattern pattern = makePattern(UseType(type), stored);
    editor.setPattern(pattern);
    QCOMPARE(editor.findChild<SelectAreaComboBox *>()->currentIndex(), shown);
    QCOMPARE(pattern->staticArea(), kept);
}

void TestEncoderPatternEditor::changeToStaticTakesShownArea()
{
    EncoderPatternStackedWidget editor;
    prepare(editor);
    Pattern pattern = makePattern(NotUsed, 255);
    editor.setPattern(pattern);
    QCOMPARE(pattern->staticArea(), 255);
    // Changing the type on the bound pattern is enough: the editor reacts and writes the area it
    // shows, 0, over the 255.
    pattern->setType(StaticInput);
    QCOMPARE(pattern->staticArea(), 0);

    // A pattern let go is no longer written.
    Pattern other = makePattern(EncoderInput, 3);
    editor.setPattern(other);
    pattern->setType(NotUsed);
    pattern->setStaticArea(255);
    // The editor now shows area 3 of the other pattern. If it still listened to the old one, this
    // change to static would overwrite the 255.
    pattern->setType(StaticInput);
    QCOMPARE(pattern->staticArea(), 255);
}

void TestEncoderPatternEditor::editsReachThePattern()
{
    EncoderPatternStackedWidget editor;
    prepare(editor);
    Pattern pattern = makePattern(EncoderInput, 0);
    editor.setPattern(pattern);
    QSignalSpy speeds(&editor, &EncoderPatternStackedWidget::encoderSpeedChanged);
    QSignalSpy lower(&editor, &EncoderPatternStackedWidget::speedLowerChanged);

    box(editor, "speedDivisorSpinBox")->setValue(3);
    QCOMPARE(pattern->divisorCount(), 3);
    // The three bands start at -2000, 11 and 12, so the middle one covers the single speed 11
    // before the edit below.
    QCOMPARE(lower.last().at(0).value<QList<qint32>>(), (QList<qint32>{-2000, 11, 12}));
    QCOMPARE(pattern->speeds().size(), 3);
    // Row 1, column 1 is the upper speed of the second band. Raising it to 70 pushes the start of
    // the third band from 12 to 71.
    editor.speedTable()->speedModel()->setData(editor.speedTable()->speedModel()->index(1, 1), 70);
    QCOMPARE(pattern->lowSpeeds(), (QList<qint32>{-2000, 11, 71}));
    QCOMPARE(pattern->highSpeeds(), (QList<qint32>{10, 70, 2000}));
    QVERIFY(!speeds.isEmpty());

    Pattern staticPattern = makePattern(StaticInput, 0);
    editor.setPattern(staticPattern);
    // Created after setPattern, so signals sent while loading do not count towards the single one
    // expected.
    QSignalSpy area(&editor, &EncoderPatternStackedWidget::staticAreaChanged);
    editor.findChild<QComboBox *>(QStringLiteral("selectAreaCombo"))->setCurrentIndex(5);
    QCOMPARE(staticPattern->staticArea(), 5);
    QCOMPARE(area.count(), 1);
    QCOMPARE(area.at(0).at(0).toInt(), 5);

    // Fewer areas keep an area that still exists.
    editor.selectAreaCountChanged(8);
    QCOMPARE(staticPattern->staticArea(), 5);
}

// Each usable line is lower speed, upper speed and area, with areas counted from one on the
// clipboard and from zero in the table. Row "three lines" thus turns areas 3, 2, 1 into 2, 1, 0.
void TestEncoderPatternEditor::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("message");
    QTest::addColumn<Bands>("expected");

    const Bands two{{-2000, 10, 0}, {11, 2000, 1}};
    // Too many records reject the whole paste: the first five are not taken, and the two existing
    // bands remain.
    QTest::newRow("seven lines, five allowed")
        << QStringLiteral("1,2,1\n3,4,1\n5,6,1\n7,8,1\n9,10,1\n11,12,1\n13,14,1") << true << two;
    QTest::newRow("three lines") << QStringLiteral("-2000,-100,3\n-99,50,2\n51,2000,1\n") << false
                                 << Bands{{-2000, -100, 2}, {-99, 50, 1}, {51, 2000, 0}};
    QTest::newRow("empty clipboard") << QString() << false << two;
    // Lines without three numbers are skipped. When none is left, the bands stay as they were and
    // no message appears.
    QTest::newRow("no usable line") << QStringLiteral("velocity\n1,2\n\n") << false << two;
    QTest::newRow("usable lines among others")
        << QStringLiteral("from;to\n-2000,0,1\nnote\n1,2000,2") << false
        << Bands{{-2000, 0, 0}, {1, 2000, 1}};
    QString huge;
    // Gives 100000 usable lines, far beyond the five allowed. arg replaces both %1 marks with the
    // same number, so each band covers one speed.
    for (int i = 0; i < 100000; ++i)
        huge += QStringLiteral("%1,%1,1\n").arg(i % 10000);
    QTest::newRow("one megabyte") << huge << true << two;
}

void TestEncoderPatternEditor::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, message);
    QFETCH(Bands, expected);

    // Records the message box raised by the paste, so that its icon, title and text can be checked
    // below.
    ScriptedPrompts prompts;
    EncoderPatternStackedWidget editor;
    prepare(editor, 5);
    Pattern pattern = makePattern(EncoderInput, 0,
                                  {EncoderSpeedArgs(-2000, 10, 0), EncoderSpeedArgs(11, 2000, 1)});
    editor.setPattern(pattern);
    QApplication::clipboard()->setText(clipboard);

    editor.pasteFromClipBoard();
    QCOMPARE(prompts.calls.size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Critical);
        QCOMPARE(prompts.calls.at(0).title, QApplication::applicationName());
        QCOMPARE(prompts.calls.at(0).text,
                 QStringLiteral("The clipboard has records exceeding the list capability"));
    }
    QCOMPARE(bandsOf(*editor.speedTable()), expected);
    // The pattern must match the table in count and bands, whether the paste was taken or refused.
    QCOMPARE(pattern->divisorCount(), expected.size());
    QCOMPARE(pattern->speeds().size(), expected.size());
}

void TestEncoderPatternEditor::copyPutsBandsOnClipboard()
{
    EncoderPatternStackedWidget editor;
    prepare(editor);
    editor.setPattern(makePattern(EncoderInput, 0,
                                  {EncoderSpeedArgs(-2000, 10, 0), EncoderSpeedArgs(11, 2000, 2)}));
    editor.copyToClipboard();
    // Copied fields are separated by tabs, each record ends with a newline, and areas are written
    // counted from one: 0 and 2 become 1 and 3.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("-2000\t10\t1\n11\t2000\t3\n"));
}

// Translating the texts again must not reset the band count or write anything into the pattern.
// The encoder label must also keep the wording for an independent check that is off.
void TestEncoderPatternEditor::languageChangeKeepsBandCount()
{
    EncoderPatternStackedWidget editor;
    prepare(editor);
    editor.setIndependentCheckDescriptor(independentDescriptor());
    Pattern pattern = makePattern(EncoderInput, 0,
                                  {EncoderSpeedArgs(-2000, 10, 0), EncoderSpeedArgs(11, 20, 1),
                                   EncoderSpeedArgs(21, 2000, 2)});
    editor.setPattern(pattern);
    const EncoderPatternSetting stored(*pattern);
    QSignalSpy language(&editor, &EncoderPatternStackedWidget::languageChanged);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the results can be checked at once
    // without running the event loop.
    QApplication::sendEvent(&editor, &change);
    QCOMPARE(language.count(), 1);
    QCOMPARE(box(editor, "speedDivisorSpinBox")->value(), 3);
    QCOMPARE(*pattern, stored);
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("encoder1Label"))->text(),
             QStringLiteral("Encoder1,2"));
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class definition.
ZW_TEST_MAIN(TestEncoderPatternEditor)
#include "tst_encoderpatterneditor.moc"
