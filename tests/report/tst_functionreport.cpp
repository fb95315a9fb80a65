/*
 * Checks the report page that shows a sensor's function settings as tables of keys and values.
 * Settings records go in through the page's setters, often from the shared fixtureSet(), and the
 * tests read the tables back with tableKeys() and tableValues(). Stored values are mostly codes
 * and zero-based indexes, so much of the work is comparing them with the texts shown. Further
 * tests cover rows that come and go, pattern blocks that follow a model, and rebuilding on a
 * language change, even once the records are gone.
 */
#include "areasequencesetting.h"
#include "encoderinputsetting.h"
#include "encoderpatternmodel.h"
#include "functionreportwidget.h"
#include "interlocksetting.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "patternreportstacked.h"
#include "referencemonitorsetting.h"
#include "reporttableview.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "support_reporttexts.h"
#include "testprogram.h"
#include "udpcommunicationsetting.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using SafetyData::SafetySensorSettings;

namespace {

// Marks every text it translates, so a test sees what went through it.
class MarkingTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call the translator empty, and
    // installTranslator() reports failure for an empty one.
    bool isEmpty() const override { return false; }
    // One mark is added per pass, so a text built from nested translations shows how many were
    // involved: "##" means two passes met at that spot.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("#") + QString::fromUtf8(sourceText);
    }
};

// A host's settings set with interlock 1, muting 1 and an area sequence on.
std::unique_ptr<SafetySensorSettings> fixtureSet()
{
    // The caller owns the set and must keep it alive while using the record pointers taken from
    // it.
    auto set = std::make_unique<SafetySensorSettings>();
    // These are codes, not measures: width code 2 is shown as 70 [mm] and delay code 3 as 1 [sec],
    // as hostValues() expects.
    set->sensingSetting()->setMinimumDetectionWidth(2);
    set->sensingSetting()->setAreaInputDelay(3);
    set->sensingSetting()->setAuxOutput1(0);
    set->sensingSetting()->setAuxOutput2(4);
    // The first flag belongs to protection 1. It decides the signal row of that interlock's table
    // and also which texts the auxiliary outputs offer.
    set->sensingSetting()->setInterlockHardwareInputUsed({true, false});
    set->sensingSetting()->setMutingHardwareInputUsed({true, true});
    set->interlockSettings().at(0)->setEnabled(true);
    set->interlockSettings().at(0)->setDelay(2);
    set->mutingSettings().at(0)->setEnabled(true);
    set->nanoSegDisplaySetting()->setEnabled(true);
    set->udpCommunicationSetting()->setEnabled(true);
    set->udpCommunicationSetting()->setIpAddress(QStringLiteral("10.1.2.3"));
    set->referenceMonitorSetting()->setEnabled(true);
    set->areaSequenceSetting()->setEnabled(true);
    // Areas are stored from zero and shown from one: source 0 with {1, 2, 3} stands for area 1
    // leading to areas 2-4.
    set->areaSequenceSetting()->setDestination(
        {AreaSequenceDestination(nullptr, 0, {1, 2, 3}), AreaSequenceDestination(nullptr, 2, {0})});
    EncoderInputSetting *encoder = set->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(true);
    // Two patterns of different types, so a copy can be checked for both;
    // patternCopySignalsOnlyChanges() also relies on there being fewer than the three rows of its
    // model.
    QVector<EncoderPatternSetting> patterns(2);
    patterns[0].setType(StaticInput);
    patterns[0].setStaticArea(1);
    patterns[1].setType(EncoderInput);
    patterns[1].setSpeedArgsSize(2);
    encoder->setPatterns(patterns);
    return set;
}

// Takes direct children only, because the interlock and muting sections hold further group boxes,
// one per protection. Object names are used since titles change with the language.
QStringList sectionNames(const FunctionReportWidget &page)
{
    QStringList names;
    for (const QGroupBox *group :
         page.widget()->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
        names << group->objectName();
    return names;
}

} // namespace

// QtTest runs the private slots in order, and a slot ending in _data supplies the rows for the
// slot of the same name. The body runs once per row with a page of its own, so earlier rows leave
// nothing behind.
class TestFunctionReport : public QObject
{
    Q_OBJECT

private slots:
    void freshPage();
    void hostValues();
    void sensingCodes_data();
    void sensingCodes();
    void interlockGrowth_data();
    void interlockGrowth();
    void mutingGrowth_data();
    void mutingGrowth();
    void encoderRows();
    void areaSequence_data();
    void areaSequence();
    void protectionCount_data();
    void protectionCount();
    void sensorSettingsKeepActiveAreas();
    void patternPages();
    void patternCopySignalsOnlyChanges();
    void fixedFragmentsStayUntranslated();
    void languageChangeAfterHostSetDestroyed();
    void picture();
};

void TestFunctionReport::freshPage()
{
    FunctionReportWidget page;
    // The order counts too: it is the order in which the sections were added to the page.
    QCOMPARE(sectionNames(page), (QStringList{"Sensing", "udp", "reference", "interlock", "muting",
                                              "areasequence", "encoderinput"}));
    QCOMPARE(tableKeys(*page.sensingTable()),
             (QStringList{"Min detection width", "Active areas", "Area input delay", "LCD",
                          "Auxiliary output 1", "Auxiliary output 2"}));
    // No setter has been called, so these are the page's own defaults.
    // languageChangeAfterHostSetDestroyed() expects most of them again once the records are gone.
    QCOMPARE(tableValues(*page.sensingTable()),
             (QStringList{"30 [mm] (Max protection distance: 2.1 [m])", "1", "30 [ms]",
                          "Upside down configuration (Disabled)", "None", "None"}));
    QCOMPARE(tableValues(*page.udpTable()),
             (QStringList{"Deactivate", "192.168.0.10", "10940", "0", "Status only (XR00)"}));
    QCOMPARE(tableValues(*page.referenceTable()), QStringList{"Disabled"});
    for (int index = 0; index < FunctionReportWidget::ProtectionCount; ++index) {
        QCOMPARE(tableKeys(*page.interlockTable(index)), QStringList{"Status"});
        QCOMPARE(tableValues(*page.mutingTable(index)), QStringList{"Disabled"});
    }
    // An index outside 0 to 4 gives a null pointer rather than the nearest table, so callers have
    // to check it.
    QVERIFY(!page.interlockTable(-1));
    QVERIFY(!page.interlockTable(5));
    QVERIFY(!page.mutingTable(5));
    QCOMPARE(tableKeys(*page.encoderTable()), QStringList{"Status"});
}

void TestFunctionReport::hostValues()
{
    const auto set = fixtureSet();
    FunctionReportWidget page;
    page.setSensorSettings(set.get());
    // The fifth value comes from auxiliary code 0, which means "Reset Request1" here because
    // interlock 1 is on and uses its hardware input. The sixth comes from code 4.
    QCOMPARE(tableValues(*page.sensingTable()),
             (QStringList{"70 [mm] (Max protection distance: 5.3 [m])", "1", "1 [sec]",
                          "Upside down configuration (Enabled)", "Reset Request1",
                          "Synchronous signal"}));
    QCOMPARE(tableValues(*page.udpTable()).mid(0, 2), (QStringList{"On request", "10.1.2.3"}));
    QCOMPARE(tableValues(*page.referenceTable()), QStringList{"Enabled"});
    // Delay code 2 is shown as 3 [sec]; interlockGrowth() shows that code 0 gives 1 [sec].
    QCOMPARE(tableValues(*page.interlockTable(0)),
             (QStringList{"Enabled", "Use hardware IO", "Manual / Auto", "3 [sec]"}));

    // Without the interlock's hardware input the muting output takes code 0.
    set->sensingSetting()->setInterlockHardwareInputUsed({false, false});
    page.setSensing(set->sensingSetting(), set->interlockSettings(), set->mutingSettings());
    // The same auxiliary code 0 now has another text. The code is a position in a list that
    // depends on the interlock and muting settings, which is why setSensing() takes all three
    // together.
    QCOMPARE(page.sensingTable()->value(4), QStringLiteral("Muting Output1"));
    QCOMPARE(page.interlockTable(0)->value(1), QStringLiteral("Use EtherCAT communication"));
}

void TestFunctionReport::sensingCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("aux");
    // A negative code (a hand-edited file) is outside every list: no text,
    // never code 0's.
    QTest::newRow("negative") << -1 << ""
                              << ""
                              << "";
    // The highest code here that still has a text in all three lists; 5 is the first one past
    // them.
    QTest::newRow("four") << 4 << "40 [mm] (Max protection distance: 2.8 [m])"
                          << "2 [sec]"
                          << "Synchronous signal";
    // Codes no list offers show no text, as the printed report.
    QTest::newRow("five") << 5 << ""
                          << ""
                          << "";
    // Adding one to the largest int would overflow, so a bounds check or conversion must not
    // depend on such a step.
    QTest::newRow("huge") << std::numeric_limits<int>::max() << ""
                          << ""
                          << "";
}

void TestFunctionReport::sensingCodes()
{
    QFETCH(int, code);
    QFETCH(QString, width);
    QFETCH(QString, delay);
    QFETCH(QString, aux);
    SensingSetting sensing;
    sensing.setMinimumDetectionWidth(code);
    sensing.setAreaInputDelay(code);
    sensing.setAuxOutput1(code);
    FunctionReportWidget page;
    // Empty interlock and muting lists are valid input. The code read from row 4 is then resolved
    // without any interlock or muting output on offer.
    page.setSensing(&sensing, {}, {});
    QCOMPARE(page.sensingTable()->value(0), width);
    QCOMPARE(page.sensingTable()->value(2), delay);
    QCOMPARE(page.sensingTable()->value(4), aux);
}

void TestFunctionReport::interlockGrowth_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("keys");
    // Protections 1 and 2 have a row for the reset signal, while the tables from protection 3 on
    // go without it.
    QTest::newRow("protection 1") << 0
                                  << QStringList{"Status", "Reset/RES_REQ signal",
                                                 "Start / restart", "Delay"};
    QTest::newRow("protection 2") << 1
                                  << QStringList{"Status", "Reset/RES_REQ signal",
                                                 "Start / restart", "Delay"};
    QTest::newRow("protection 3") << 2 << QStringList{"Status", "Start / restart", "Delay"};
    QTest::newRow("protection 5") << 4 << QStringList{"Status", "Start / restart", "Delay"};
}

void TestFunctionReport::interlockGrowth()
{
    QFETCH(int, index);
    QFETCH(QStringList, keys);
    const auto set = fixtureSet();
    InterlockSetting *record = set->interlockSettings().at(index);
    FunctionReportWidget page;
    // Fetched once and used through all three steps, so the page has to change the rows of this
    // table and not replace the table.
    ReportTableView *table = page.interlockTable(index);

    record->setEnabled(true);
    record->setStartRestartMode(2);
    page.setSensing(set->sensingSetting(), set->interlockSettings(), set->mutingSettings());
    QCOMPARE(tableKeys(*table), keys);
    // Counting from the end works for both layouts: the start mode is row 2 of four or row 1 of
    // three.
    QCOMPARE(table->value(keys.size() - 2), QStringLiteral("Auto / Auto"));

    // Switching off must remove the detail rows, and switching on again must bring them back once,
    // in the same order and with the new values. A single step would not reveal leftover or
    // doubled rows.
    record->setEnabled(false);
    page.setSensing(set->sensingSetting(), set->interlockSettings(), set->mutingSettings());
    QCOMPARE(tableKeys(*table), QStringList{"Status"});
    QCOMPARE(tableValues(*table), QStringList{"Disabled"});

    record->setEnabled(true);
    record->setStartRestartMode(1);
    // The lowest delay code stands for one second, not for no delay.
    record->setDelay(0);
    page.setSensing(set->sensingSetting(), set->interlockSettings(), set->mutingSettings());
    QCOMPARE(tableKeys(*table), keys);
    QCOMPARE(table->value(keys.size() - 2), QStringLiteral("Manual / Manual"));
    QCOMPARE(table->value(keys.size() - 1), QStringLiteral("1 [sec]"));
}

void TestFunctionReport::mutingGrowth_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("keys");
    // Common to both layouts; protection 1 has one signal row more in front of it.
    const QStringList tail{"Muting input sequence", "Time interval between inputs",
                           "Maximum muting period", "Maximum override period"};
    QTest::newRow("protection 1") << 0 << (QStringList{"Status", "MUTING/OVERRIDE signal"} + tail);
    QTest::newRow("protection 3") << 2 << (QStringList{"Status"} + tail);
}

void TestFunctionReport::mutingGrowth()
{
    QFETCH(int, index);
    QFETCH(QStringList, keys);
    const auto set = fixtureSet();
    MutingSetting *record = set->mutingSettings().at(index);
    // The fixture switches on muting 1 only, so the row for protection 3 needs this.
    record->setEnabled(true);
    record->setInputSequence(1);
    record->setMaximumMutingPeriod(3);
    FunctionReportWidget page;
    page.setSensing(set->sensingSetting(), set->interlockSettings(), set->mutingSettings());
    ReportTableView *table = page.mutingTable(index);
    QCOMPARE(tableKeys(*table), keys);
    // The tail starts four rows from the end, at row 2 of six or row 1 of five. Three of its
    // values are compared: sequence code 1, the interval left at its default, and period code 3,
    // which means "Unlimited".
    QCOMPARE(tableValues(*table).mid(keys.size() - 4, 3),
             (QStringList{"MUTING2 - MUTING1", "1 [sec]", "Unlimited"}));
    record->setEnabled(false);
    page.setSensing(set->sensingSetting(), set->interlockSettings(), set->mutingSettings());
    QCOMPARE(tableValues(*table), QStringList{"Disabled"});
}

void TestFunctionReport::encoderRows()
{
    const QStringList five{"Status", "ENC signal", "Error tolerance", "Encoder1 pulse",
                           "Encoder2 pulse"};
    EncoderInputSetting encoder;
    FunctionReportWidget page;
    ReportTableView *table = page.encoderTable();
    struct Step
    {
        bool enabled;
        bool hardware;
        QStringList keys;
    };
    // One encoder and one page serve all steps, so each step is a change from the one before: 5,
    // 3, 5, 1, 3 and 1 rows. In the fourth, the hardware input is still set, but a disabled
    // encoder shows its status alone.
    const QList<Step> steps{{true, true, five},
                            {true, false, five.mid(0, 3)},
                            {true, true, five},
                            {false, true, five.mid(0, 1)},
                            {true, false, five.mid(0, 3)},
                            {false, false, five.mid(0, 1)}};
    for (const Step &step : steps) {
        encoder.setEnabled(step.enabled);
        encoder.setHardwareInputUsed(step.hardware);
        encoder.setErrorTolerance(12);
        // The index counts from zero, so 80 goes to Encoder2 while Encoder1 keeps its default of
        // 50.
        encoder.setEncoderPulse(1, 80);
        page.setEncoder(&encoder);
        QCOMPARE(tableKeys(*table), step.keys);
        QCOMPARE(table->value(0),
                 step.enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
        if (step.keys.size() == 5)
            QCOMPARE(tableValues(*table).mid(1),
                     (QStringList{"Use hardware IO", "12 [%]", "50 [count/cm]", "80 [count/cm]"}));
    }
}

void TestFunctionReport::areaSequence_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QVector<AreaSequenceDestination>>("entries");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");
    // An entry is present, yet a disabled sequence must show neither it nor the heading row.
    QTest::newRow("off") << false
                         << QVector<AreaSequenceDestination>{AreaSequenceDestination(nullptr, 1)}
                         << QStringList{"Status"} << QStringList{"Disabled"};
    // Enabled without entries still gives a second row, with both key and value blank; the "To
    // areas" heading appears once there is an entry.
    QTest::newRow("no entries") << true << QVector<AreaSequenceDestination>{}
                                << QStringList{"Status", ""} << QStringList{"Enabled", ""};
    // Each index is raised by one and neighbours that follow on are joined: {1, 2, 3, 5} gives 2,
    // 3, 4, 6 and so "2-4, 6". The stored order is kept, so {7, 3, 4} gives "8, 4-5" and not a
    // sorted list. An entry without targets keeps its row with an empty value.
    QTest::newRow("three entries")
        << true
        << QVector<AreaSequenceDestination>{AreaSequenceDestination(nullptr, 0, {1, 2, 3, 5}),
                                            AreaSequenceDestination(nullptr, 4, {}),
                                            AreaSequenceDestination(nullptr, 99, {7, 3, 4})}
        << QStringList{"Status", "", "From area 1", "From area 5", "From area 100"}
        << QStringList{"Enabled", "To areas", "2-4, 6", "", "8, 4-5"};
}

void TestFunctionReport::areaSequence()
{
    QFETCH(bool, enabled);
    QFETCH(QVector<AreaSequenceDestination>, entries);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    AreaSequenceSetting sequence;
    sequence.setEnabled(true);
    // Four entries make a table of six rows first. The data rows need five, two or one, so the
    // second call has to take rows away.
    sequence.setDestination(
        {AreaSequenceDestination(nullptr, 3, {1}), AreaSequenceDestination(nullptr, 4, {1}),
         AreaSequenceDestination(nullptr, 5, {1}), AreaSequenceDestination(nullptr, 6, {1})});
    FunctionReportWidget page;
    page.setAreaSequence(&sequence);
    sequence.setEnabled(enabled);
    sequence.setDestination(entries);
    page.setAreaSequence(&sequence);
    QCOMPARE(tableKeys(*page.areaSequenceTable()), keys);
    QCOMPARE(tableValues(*page.areaSequenceTable()), values);
}

// The count is limited to the range 0 to 5: -1 shows no protection and 8 shows five.
void TestFunctionReport::protectionCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("shown");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("more") << 8 << 5;
}

void TestFunctionReport::protectionCount()
{
    QFETCH(int, count);
    QFETCH(int, shown);
    FunctionReportWidget page;
    // isVisible() is true only when the parents are shown too; on a hidden page the boxes would
    // all count as invisible.
    page.show();
    // Starting from two makes the rows for three and more show boxes that were hidden, and the
    // rows below it hide boxes that were shown.
    page.setProtectionCount(2);
    page.setProtectionCount(count);
    for (const char *section : {"interlock", "muting"}) {
        const auto *group = page.widget()->findChild<QGroupBox *>(section);
        QVERIFY(group);
        const QList<QGroupBox *> boxes
            = group->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
        // Surplus boxes are hidden and not deleted, so five are found whatever the count.
        QCOMPARE(boxes.size(), 5);
        for (int index = 0; index < boxes.size(); ++index) {
            QCOMPARE(boxes.at(index)->title(), QStringLiteral("Protection %1").arg(index + 1));
            QCOMPARE(boxes.at(index)->isVisible(), index < shown);
        }
    }
}

// The number of active areas comes from setAreaCount() and not from the settings set, so a later
// setSensorSettings() must leave it alone.
void TestFunctionReport::sensorSettingsKeepActiveAreas()
{
    const auto set = fixtureSet();
    FunctionReportWidget page;
    page.setAreaCount(7);
    page.setSensorSettings(set.get());
    QCOMPARE(page.sensingTable()->value(1), QStringLiteral("7"));
}

void TestFunctionReport::patternPages()
{
    FunctionReportWidget page;
    EncoderPatternModel model;
    model.insertRows(0, 3);
    page.setPatternModel(&model);
    // Setting the same model a second time must not add a second group of blocks.
    page.setPatternModel(&model);
    auto *patterns = page.widget()->findChild<QGroupBox *>(QStringLiteral("patterns"));
    QVERIFY(patterns);
    QCOMPARE(patterns->children().size(), 4); // the layout and three blocks
    for (int id = 0; id < 3; ++id) {
        auto *block
            = patterns->findChild<PatternReportStacked *>(QStringLiteral("pattern%1").arg(id));
        QVERIFY(block);
        QCOMPARE(block->pattern(), model.patternAt(id));
    }

    // Shown again, the blocks show their patterns as they are; the patterns
    // are left alone.
    model.patternAt(1)->setType(StaticInput);
    QSignalSpy untouched(model.patternAt(1).data(), &EncoderPatternSetting::typeChanged);
    auto *second = patterns->findChild<PatternReportStacked *>(QStringLiteral("pattern1"));
    // Changes the block alone, so that it disagrees with its pattern. resetPattern1() then has to
    // bring the block back to the pattern, not the other way round.
    second->setType(NotUsed);
    page.resetPattern1();
    QCOMPARE(second->currentWidget()->objectName(), QStringLiteral("static"));
    QCOMPARE(untouched.count(), 0);
    QCOMPARE(model.patternAt(1)->type(), StaticInput);

    // Rows that come and go bring and take their blocks, each bound to its
    // row's pattern.
    model.insertRows(3, 2);
    model.patternAt(4)->setType(EncoderInput);
    // Five rows existed, 0 to 4. Removing the first four leaves the old row 4 as row 0, and its
    // encoder type, set just above, identifies it in the checks below.
    model.removeRows(0, 4);
    // The blocks of removed rows go with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<PatternReportStacked *> blocks
        = patterns->findChildren<PatternReportStacked *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks.first()->objectName(), QStringLiteral("pattern0"));
    QCOMPARE(blocks.first()->pattern(), model.patternAt(0));
    QCOMPARE(blocks.first()->currentWidget()->objectName(), QStringLiteral("encoder"));
}

void TestFunctionReport::patternCopySignalsOnlyChanges()
{
    const auto set = fixtureSet();
    FunctionReportWidget page;
    EncoderPatternModel model;
    model.insertRows(0, 3);
    // Set before the spies exist. The value must come through the copy unchanged and without a
    // signal.
    model.patternAt(0)->setDivisorCount(3);
    page.setPatternModel(&model);
    // The spies watch this very object, so the copy has to write into the existing pattern instead
    // of putting a new one in its place.
    EncoderPatternSetting *first = model.patternAt(0).data();
    QSignalSpy type(first, &EncoderPatternSetting::typeChanged);
    QSignalSpy area(first, &EncoderPatternSetting::staticAreaChanged);
    QSignalSpy speed1(first, &EncoderPatternSetting::fromSpeed1Changed);
    QSignalSpy divisor(first, &EncoderPatternSetting::divisorCountChanged);

    page.setEncoder(set->encoderInputSetting());
    QCOMPARE(first->type(), StaticInput);
    QCOMPARE(first->staticArea(), 1);
    QCOMPARE(model.patternAt(1)->type(), EncoderInput);
    QCOMPARE(model.patternAt(1)->speeds().size(), 2);
    // The model holds the set's patterns and no more: no block shows a
    // pattern the set does not have.
    QCOMPARE(model.rowCount(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(page.widget()->findChildren<PatternReportStacked *>().size(), 2);
    QCOMPARE(first->divisorCount(), 3);
    // Type and static area differ from the fresh pattern and signal once each; the values that
    // stay the same signal nothing.
    QCOMPARE(type.count(), 1);
    QCOMPARE(area.count(), 1);
    QCOMPARE(speed1.count(), 0);
    QCOMPARE(divisor.count(), 0);

    // Copying equal values again, or rebuilding the texts, must not signal, or listeners would see
    // edits that nobody made.
    page.setEncoder(set->encoderInputSetting());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(type.count(), 1);
    QCOMPARE(area.count(), 1);
}

void TestFunctionReport::fixedFragmentsStayUntranslated()
{
    const auto set = fixtureSet();
    set->interlockSettings().at(0)->setStartRestartMode(0);
    FunctionReportWidget page;
    page.setSensorSettings(set.get());
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    // Sent directly, so the page rebuilds its texts at once, while the translator is still
    // installed.
    QCoreApplication::sendEvent(&page, &change);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(tableKeys(*page.sensingTable()),
             (QStringList{"#Min detection width", "#Active areas", "#Area input delay", "LCD",
                          "#Auxiliary output 1", "#Auxiliary output 2"}));
    // In the first value one mark comes from the form with the brackets, one from the form with
    // the colon and one from the phrase itself. "LCD" among the keys and "Reset Request1" here
    // carry no mark, so they bypass translation.
    QCOMPARE(tableValues(*page.sensingTable()),
             // The remark's brackets and the colon are the language's own (each
             // form marked once), the width and the distance stay as they are.
             (QStringList{"#70 [mm] (##Max protection distance: 5.3 [m])", "1", "1 #[sec]",
                          "#Upside down configuration (Enabled)", "Reset Request1",
                          "#Synchronous signal"}));
    QCOMPARE(tableKeys(*page.interlockTable(0)),
             (QStringList{"#Status", "#Reset/RES_REQ signal", "#Start / restart", "#Delay"}));
    // The interlock delay has its mark inside the brackets, the area input delay has it outside:
    // "sec" and "[sec]" are separate source texts, and a translation needs both.
    QCOMPARE(tableValues(*page.interlockTable(0)),
             (QStringList{"#Enabled", "#Use hardware IO", "#Manual / #Auto", "3 [#sec]"}));
    QCOMPARE(tableKeys(*page.encoderTable()),
             (QStringList{"#Status", "ENC #signal", "#Error tolerance", "#Encoder1 #pulse",
                          "#Encoder2 #pulse"}));
    // The reply's code stands in the language's brackets, as the width's remark.
    QCOMPARE(page.udpTable()->value(4), QStringLiteral("##Status only (XR00)"));
    const auto *interlock = page.widget()->findChild<QGroupBox *>(QStringLiteral("interlock"));
    QCOMPARE(interlock->title(), QStringLiteral("#Interlock settings"));
    QCOMPARE(interlock->findChildren<QGroupBox *>().first()->title(),
             QStringLiteral("#Protection 1"));
}

void TestFunctionReport::languageChangeAfterHostSetDestroyed()
{
    auto set = fixtureSet();
    FunctionReportWidget page;
    page.setSensorSettings(set.get());
    QCOMPARE(page.udpTable()->value(1), QStringLiteral("10.1.2.3"));
    QCOMPARE(page.interlockTable(0)->rowCount(), 4);
    // Destroys the records while the page still shows their values. The rebuild that follows must
    // notice they are gone and not read through old pointers.
    set.reset();

    QSignalSpy rebuilt(&page, &FunctionReportWidget::languageChanged);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(rebuilt.count(), 1);
    // The sensing values are the defaults again, except that the display row stays "Enabled" as
    // the destroyed set had it.
    QCOMPARE(tableValues(*page.sensingTable()),
             (QStringList{"30 [mm] (Max protection distance: 2.1 [m])", "1", "30 [ms]",
                          "Upside down configuration (Enabled)", "None", "None"}));
    QCOMPARE(page.udpTable()->value(1), QStringLiteral("192.168.0.10"));
    QCOMPARE(tableValues(*page.interlockTable(0)), QStringList{"Disabled"});
    QCOMPARE(tableValues(*page.referenceTable()), QStringList{"Disabled"});
    QCOMPARE(tableValues(*page.areaSequenceTable()), QStringList{"Disabled"});
}

void TestFunctionReport::picture()
{
    const auto set = fixtureSet();
    FunctionReportWidget page;
    EncoderPatternModel model;
    model.insertRows(0, 2);
    // The model comes before the settings so that setSensorSettings() has patterns to fill from
    // the fixture's encoder record.
    page.setPatternModel(&model);
    page.setSensorSettings(set.get());
    page.setAreaCount(4);
    page.setProtectionCount(2);
    page.resize(640, 2400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("report-function.png"));
    // Checked in memory: copies of this program run side by side write the
    // same file.
    const QPixmap picture = page.widget()->grab();
    QVERIFY(picture.save(path));
    // A low picture would mean that the sections had not been laid out, even if saving succeeded.
    QVERIFY(picture.height() > 1000);
}

ZW_TEST_MAIN(TestFunctionReport)
#include "tst_functionreport.moc"
