/*
 * Checks the tables and the HTML body that SafetyCatProjectReport makes from sensor settings,
 * areas, error data and detection logs. In the data-driven tests a _data slot stores a function
 * under the row's name through addSetup and puts that name in the data; the test slot looks the
 * function up, runs it on a fresh Fixture and compares the result. lines() flattens a table to
 * text so that expectations can be written as string lists. The report reads the fixture's own
 * settings object, so a setup may change settings after the report was given them, provided that
 * happens before the table is built.
 */
#include "areaobject.h"
#include "areaparametersetting.h"
#include "areasequencesetting.h"
#include "createpdf.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "referencemonitorsetting.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "reporttexttables.h"
#include "safetycatprojectreport.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "testprogram.h"
#include "udpcommunicationsetting.h"

#include <QtTest>
#include <functional>

namespace {

// A table as lines: "# " marks a header row, "[open]"/"[close]" the group marks.
QStringList lines(const ReportRows &rows)
{
    QStringList out;
    for (const ReportRow &row : rows) {
        // An empty cell still gets its separator, so a row without a value reads "Tolerance | " in
        // the expectations.
        QString line = row.cells.values().join(QStringLiteral(" | "));
        if (row.header)
            line.prepend(QStringLiteral("# "));
        if (row.kind == ReportRow::OpensGroup)
            line += QStringLiteral(" [open]");
        if (row.kind == ReportRow::ClosesGroup)
            line += QStringLiteral(" [close]");
        out << line;
    }
    return out;
}

// Returns the second cell of the first row with that label. The "<no row>" text tells a missing
// row from one whose value is empty, as several tests expect "".
QString valueOf(const ReportRows &rows, const QString &label)
{
    for (const ReportRow &row : rows)
        if (row.cells.value(0) == label)
            return row.cells.value(1);
    return QStringLiteral("<no row>");
}

struct Fixture
{
    // Declared before the report, which is given its address, so the settings are destroyed after
    // it.
    SafetyData::SafetySensorSettings settings{nullptr};
    SafetyCatProjectReport report;

    Fixture()
    {
        ReportTextTables::applyTo(report);
        report.setSensorSettings(&settings);
    }
    // Protections are counted from 0 here, so {2} switches on what the tables call Protection 3.
    void enableInterlocks(const QList<int> &protections)
    {
        for (int p : protections)
            settings.interlockSetting(p)->setEnabled(true);
    }
    void enableMutings(const QList<int> &protections)
    {
        for (int p : protections)
            settings.mutingSetting(p)->setEnabled(true);
    }
    EncoderInputSetting *encoder() { return settings.encoderInputSetting(); }
    // Builds the document and reads back the HTML body that CreatePDF gathered, so the text can be
    // searched without printing it.
    QString document()
    {
        CreatePDF pdf(QStringLiteral("unused.pdf"));
        report.writeDocument(pdf);
        return pdf.body();
    }
};

using Setup = std::function<void(Fixture &)>;

ReportArea areaWith(const QString &comment, int protections, int warnings)
{
    ReportArea area;
    area.comment = comment;
    area.scanSkipCount = 2;
    // Region values are id, tolerance, response time, on delay and off delay. Protection j gets on
    // delay j and off delay j + 1, so neighbouring rows print different times.
    for (int j = 0; j < protections; ++j)
        area.addRegion(ReportArea::Protection, {j, 0, 0, j, j + 1});
    // An on delay of 99 tests the upper end of the printed times, while the off delay stays 0.
    for (int j = 0; j < warnings; ++j)
        area.addRegion(ReportArea::Warning, {j, 0, 0, 99, 0});
    return area;
}

// Entry 0 of the list is the reference area, so area 1 of the report is entry 1. Callers put an
// empty ReportArea first for that reason.
ReportAreas areasOf(const QVector<ReportArea> &areas)
{
    ReportAreas shared;
    for (const ReportArea &area : areas)
        shared << QSharedPointer<const ReportArea>::create(area);
    return shared;
}

// The arguments describe protection 1. Protection 2 is fixed: off, distance 20000, step 20001.
// That pair lies on both sides of a limit, as the distance is printed and the step becomes dashes.
DetectionLogData detection(int area, bool on, int distance, int step)
{
    DetectionLogData log;
    log.areaNumber = area;
    log.ioFlags = {{0, on}, {1, false}};
    log.minDistances = {{0, distance}, {1, 20000}};
    log.steps = {{0, step}, {1, 20001}};
    // Seconds between the event and the read time: 08:30:00 less 3600 seconds prints as 07:30:00.
    log.timestamp = 3600;
    log.readTime = QDateTime(QDate(2026, 12, 14), QTime(8, 30, 0));
    return log;
}

} // namespace

class TestReportBuilders : public QObject
{
    Q_OBJECT

private slots:
    void productInformation_data();
    void productInformation();
    void productInformationOrder();
    void protectionTables_data();
    void protectionTables();
    void areaSequence_data();
    void areaSequence();
    void encoderAndPatterns_data();
    void encoderAndPatterns();
    void areas_data();
    void areas();
    void logs_data();
    void logs();
    void sixthProtectionHasNoName();
    void regionObjectsAreTaken();
    void document_data();
    void document();

private:
    // The test data carry just a name, and the function is found here. A name may recur, as
    // "unused pattern" does in two data slots: insert() replaces the older entry, and Qt Test runs
    // a slot's rows directly after its own data slot.
    QHash<QString, Setup> setups_;
    void addSetup(const char *name, Setup setup) { setups_.insert(name, setup); }
};

void TestReportBuilders::productInformation_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");

    // Registers the setup and the data row under one name, so the lookup in the test slot cannot
    // miss.
    auto row = [this](const char *name, Setup setup, const QString &label, const QString &value) {
        addSetup(name, setup);
        QTest::newRow(name) << name << label << value;
    };
    row(
        "slave 0", [](Fixture &f) { f.settings.generalSetting()->setSlaveAddress(0); },
        "FSoE slave address", "0x0000");
    // 26 is 1A in hex and is padded to four digits. The next row shows that four is a minimum:
    // 0x12345 keeps its five.
    row(
        "slave 26", [](Fixture &f) { f.settings.generalSetting()->setSlaveAddress(26); },
        "FSoE slave address", "0x001A");
    row(
        "wide slave address is not cut",
        [](Fixture &f) { f.settings.generalSetting()->setSlaveAddress(0x12345); },
        "FSoE slave address", "0x12345");
    // Target mode is set but the link is off, and being off decides the text.
    row(
        "udp off whatever the mode",
        [](Fixture &f) {
            f.settings.udpCommunicationSetting()->setEnabled(false);
            f.settings.udpCommunicationSetting()->setCommunicationMode(
                UdpCommunicationSetting::TargetMode);
        },
        "Communication mode", "Deactivate");
    row(
        "udp off still lists its port",
        [](Fixture &f) {
            f.settings.udpCommunicationSetting()->setEnabled(false);
            f.settings.udpCommunicationSetting()->setPortNumber(4711);
        },
        "Port number", "4711");
    // No mode is set here, so the row also pins the default mode.
    row(
        "udp on request",
        [](Fixture &f) { f.settings.udpCommunicationSetting()->setEnabled(true); },
        "Communication mode", "On request");
    row(
        "udp target",
        [](Fixture &f) {
            f.settings.udpCommunicationSetting()->setEnabled(true);
            f.settings.udpCommunicationSetting()->setCommunicationMode(
                UdpCommunicationSetting::TargetMode);
        },
        "Communication mode", "Target mode");
    row(
        "data type 2",
        [](Fixture &f) {
            f.settings.udpCommunicationSetting()->setCommunicationData(
                static_cast<UdpCommunicationSetting::CommunicationDataType>(2));
        },
        "Data type", "Status + Distance + Intensity (AR04)");
    // A value outside the table of names must give an empty cell, not an access beyond the table.
    row(
        "data type out of range",
        [](Fixture &f) {
            f.settings.udpCommunicationSetting()->setCommunicationData(
                static_cast<UdpCommunicationSetting::CommunicationDataType>(-1));
        },
        "Data type", "");
    // Width code 9 has no text and gives an empty cell. Code 4 in the next row stands for 40 mm
    // and names its largest protection distance as well.
    row(
        "unknown width code",
        [](Fixture &f) { f.settings.sensingSetting()->setMinimumDetectionWidth(9); },
        "Min detection width", "");
    row(
        "width 40", [](Fixture &f) { f.settings.sensingSetting()->setMinimumDetectionWidth(4); },
        "Min detection width", "40 [mm] (Max protection distance: 2.8 [m])");
    row(
        "upside down display",
        [](Fixture &f) { f.settings.nanoSegDisplaySetting()->setEnabled(true); }, "LCD",
        "Upside down configuration (Enabled)");
    row(
        "reference monitor",
        [](Fixture &f) { f.settings.referenceMonitorSetting()->setEnabled(true); },
        "Reference monitor", "Enabled");
    // Both functions are on for protection 1, but only muting has its hardware flag set, so muting
    // names the output.
    row(
        "interlock without hardware, muting with it",
        [](Fixture &f) {
            f.enableInterlocks({0});
            f.enableMutings({0});
            f.settings.sensingSetting()->setInterlockHardwareInputUsed({false, false});
            f.settings.sensingSetting()->setMutingHardwareInputUsed({true, false});
        },
        "Auxiliary output 1", "Muting Output1");
    // With both flags set the reset request wins over muting. Each list has one entry, so this
    // also covers short lists.
    row(
        "interlock comes first",
        [](Fixture &f) {
            f.enableInterlocks({0});
            f.enableMutings({0});
            f.settings.sensingSetting()->setInterlockHardwareInputUsed({true});
            f.settings.sensingSetting()->setMutingHardwareInputUsed({true});
        },
        "Auxiliary output 1", "Reset Request1");
    // The second flag belongs to protection 2 and names the second output.
    row(
        "second output reset request",
        [](Fixture &f) {
            f.enableInterlocks({1});
            f.settings.sensingSetting()->setInterlockHardwareInputUsed({false, true});
        },
        "Auxiliary output 2", "Reset Request2");
    // Output function 1 was chosen explicitly, and its text is kept although the reset request for
    // the same output is wired.
    row(
        "a chosen function stays with the reset request wired",
        [](Fixture &f) {
            f.enableInterlocks({0});
            f.settings.sensingSetting()->setInterlockHardwareInputUsed({true, false});
            f.settings.sensingSetting()->setAuxOutput1(1);
        },
        "Auxiliary output 1", "Error");
    // The lists have no entries to look up, even for protections that are on. Function 2, as
    // configured, then names the first output.
    row(
        "empty flag lists use the configured outputs",
        [](Fixture &f) {
            f.enableInterlocks({0, 1});
            f.enableMutings({0, 1});
            f.settings.sensingSetting()->setInterlockHardwareInputUsed({});
            f.settings.sensingSetting()->setMutingHardwareInputUsed({});
            f.settings.sensingSetting()->setAuxOutput1(2);
            f.settings.sensingSetting()->setAuxOutput2(3);
        },
        "Auxiliary output 1", "Window contamination error");
    row(
        "configured second output",
        [](Fixture &f) { f.settings.sensingSetting()->setAuxOutput2(3); }, "Auxiliary output 2",
        "Window contamination warning");
    row(
        "output in a gap has no text",
        [](Fixture &f) { f.settings.sensingSetting()->setAuxOutput1(7); }, "Auxiliary output 1",
        "");
}

void TestReportBuilders::productInformation()
{
    QFETCH(QString, setup);
    QFETCH(QString, label);
    QFETCH(QString, value);
    Fixture f;
    // The name must be registered. For an unknown one value() returns an empty function, and
    // calling that throws std::bad_function_call.
    setups_.value(setup)(f);
    QCOMPARE(valueOf(f.report.productInformationTable(), label), value);
}

void TestReportBuilders::productInformationOrder()
{
    Fixture f;
    // Set so that the last check can make sure the password does not appear in the table.
    f.settings.generalSetting()->setPassword("secret12");
    QStringList labels;
    for (const ReportRow &row : f.report.productInformationTable())
        labels << (row.header ? "# " : "") + row.cells.value(0);
    // The complete list is compared, so a row that is added, dropped or moved fails the test.
    QCOMPARE(labels, QStringList({"# Product information",
                                  "Product identity",
                                  "User name",
                                  "Date",
                                  "FSoE slave address",
                                  "Configuration ID (Complete settings)",
                                  "Configuration ID (Without IP configuration and Date)",
                                  "# Sensor information",
                                  "Product name",
                                  "Firmware version",
                                  "Serial number",
                                  "# Sensing settings",
                                  "Min detection width",
                                  "Active areas",
                                  "Area input delay",
                                  "LCD",
                                  "Auxiliary output 1",
                                  "Auxiliary output 2",
                                  "Reference monitor",
                                  "# UDP settings",
                                  "Communication mode",
                                  "IP address",
                                  "Port number",
                                  "Cycle",
                                  "Data type"}));
    QVERIFY(!lines(f.report.productInformationTable()).join("\n").contains("secret12"));
}

// The muting column chooses between the muting and the interlock tables, and second is the
// expected answer to whether there is a second table. An empty table0 means it is not compared; an
// empty table1 means it must have no rows.
void TestReportBuilders::protectionTables_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QStringList>("table0");
    QTest::addColumn<QStringList>("table1");

    // With nothing switched on the five protections stay together in the first table, so no second
    // one is needed.
    const QStringList disabled5{"# Interlock settings", "# Protection 1",    "Status | Disabled",
                                "# Protection 2",       "Status | Disabled", "# Protection 3",
                                "Status | Disabled",    "# Protection 4",    "Status | Disabled",
                                "# Protection 5",       "Status | Disabled"};
    auto row = [this](const char *name, Setup setup, bool muting, bool second,
                      const QStringList &t0, const QStringList &t1) {
        addSetup(name, setup);
        QTest::newRow(name) << name << muting << second << t0 << t1;
    };
    // One enabled protection out of five splits the list after the fourth. The stored delay counts
    // from 0, so 5 prints as 6 seconds. No signal row is expected for protection 3; in these
    // tables it appears for protections 1 and 2.
    row("five protections, third interlock on",
        [](Fixture &f) {
            f.report.setProtectionCount(5);
            f.enableInterlocks({2});
            f.settings.interlockSetting(2)->setStartRestartMode(1);
            f.settings.interlockSetting(2)->setDelay(5);
        },
        false, true,
        {"# Interlock settings", "# Protection 1", "Status | Disabled", "# Protection 2",
         "Status | Disabled", "# Protection 3", "Status | Enabled",
         "Start / restart | Manual / Manual", "Delay | 6 [sec]", "# Protection 4",
         "Status | Disabled"},
        {"# Protection 5", "Status | Disabled"});
    // Four protections with one enabled already count as having a second table, although that
    // table has no rows.
    row("four protections leave the second table empty",
        [](Fixture &f) {
            f.report.setProtectionCount(4);
            f.enableInterlocks({3});
        },
        false, true,
        {"# Interlock settings", "# Protection 1", "Status | Disabled", "# Protection 2",
         "Status | Disabled", "# Protection 3", "Status | Disabled", "# Protection 4",
         "Status | Enabled", "Start / restart | Manual / Auto", "Delay | 1 [sec]"},
        {});
    row("five protections, none on", [](Fixture &f) { f.report.setProtectionCount(5); }, false,
        false, disabled5, {});
    // The flag list ends after protection 1. Protection 2 lies beyond it and is read as not wired,
    // hence EtherCAT.
    row("signal beyond a short flag list",
        [](Fixture &f) {
            f.report.setProtectionCount(5);
            f.enableInterlocks({1});
            f.settings.sensingSetting()->setInterlockHardwareInputUsed({true});
        },
        false, true,
        {"# Interlock settings", "# Protection 1", "Status | Disabled", "# Protection 2",
         "Status | Enabled", "Reset/RES_REQ signal | Use EtherCAT communication",
         "Start / restart | Manual / Auto", "Delay | 1 [sec]", "# Protection 3",
         "Status | Disabled", "# Protection 4", "Status | Disabled"},
        {"# Protection 5", "Status | Disabled"});
    // Two protections are too few for a split, so the details stay in the first table.
    row("fewer than four protections with one on use one detailed table",
        [](Fixture &f) {
            f.report.setProtectionCount(2);
            f.enableInterlocks({0});
            f.settings.sensingSetting()->setInterlockHardwareInputUsed({true});
        },
        false, false,
        {"# Interlock settings", "# Protection 1", "Status | Enabled",
         "Reset/RES_REQ signal | Use hardware IO", "Start / restart | Manual / Auto",
         "Delay | 1 [sec]", "# Protection 2", "Status | Disabled"},
        {});
    row("no protections", [](Fixture &f) { f.report.setProtectionCount(0); }, false, false,
        {"# Interlock settings"}, {});
    // A count of 12 is cut to 8, so the second table ends with Protection 8. The first table is
    // left empty here because it is not compared.
    row("count above eight reads eight",
        [](Fixture &f) {
            f.report.setProtectionCount(12);
            f.enableInterlocks({7});
        },
        false, true, {},
        {"# Protection 5", "Status | Disabled", "# Protection 6", "Status | Disabled",
         "# Protection 7", "Status | Disabled", "# Protection 8", "Status | Enabled",
         "Start / restart | Manual / Auto", "Delay | 1 [sec]"});
    // Flags {true, false} send protection 1 to hardware and protection 2 to EtherCAT. Sequence 1
    // swaps the two inputs, and period 3 prints as Unlimited instead of a number of minutes.
    row("muting on two protections",
        [](Fixture &f) {
            f.report.setProtectionCount(5);
            f.enableMutings({0, 1});
            f.settings.mutingSetting(1)->setInputSequence(1);
            f.settings.mutingSetting(1)->setMaximumMutingPeriod(3);
            f.settings.sensingSetting()->setMutingHardwareInputUsed({true, false});
        },
        true, true,
        {"# Muting settings", "# Protection 1", "Status | Enabled",
         "MUTING/OVERRIDE signal | Use hardware IO", "Muting input sequence | MUTING1 - MUTING2",
         "Time interval between inputs | 1 [sec]", "Maximum muting period | 1 [min]",
         "Maximum override period | 1 [min]", "# Protection 2", "Status | Enabled",
         "MUTING/OVERRIDE signal | Use EtherCAT communication",
         "Muting input sequence | MUTING2 - MUTING1", "Time interval between inputs | 1 [sec]",
         "Maximum muting period | Unlimited", "Maximum override period | 1 [min]", "# Protection 3",
         "Status | Disabled", "# Protection 4", "Status | Disabled"},
        {"# Protection 5", "Status | Disabled"});
    // The interlock is on but no muting is, so the muting table shows both protections as
    // disabled.
    row("muting compact form",
        [](Fixture &f) {
            f.report.setProtectionCount(2);
            f.enableInterlocks({0});
        },
        true, false,
        {"# Muting settings", "# Protection 1", "Status | Disabled", "# Protection 2",
         "Status | Disabled"},
        {});
}

void TestReportBuilders::protectionTables()
{
    QFETCH(QString, setup);
    QFETCH(bool, muting);
    QFETCH(bool, second);
    QFETCH(QStringList, table0);
    QFETCH(QStringList, table1);
    Fixture f;
    setups_.value(setup)(f);
    const SafetyCatProjectReport &r = f.report;
    QCOMPARE(muting ? r.hasSecondMutingTable() : r.hasSecondInterlockTable(), second);
    // Skipped when the row gives no expectation for the first table; the second is compared in
    // each row.
    if (!table0.isEmpty())
        QCOMPARE(lines(muting ? r.mutingTable(0) : r.interlockTable(0)), table0);
    QCOMPARE(lines(muting ? r.mutingTable(1) : r.interlockTable(1)), table1);
}

void TestReportBuilders::areaSequence_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QList<QVector<int>>>("rules");
    QTest::addColumn<QStringList>("table");

    // A rule is present but must not be listed while the sequence is switched off.
    QTest::newRow("disabled") << false << QList<QVector<int>>{{1}}
                              << QStringList{"# Area sequence settings", "Status | Disabled"};
    // Areas are stored from 0 and printed from 1. {0, 1, 2, 5} becomes "1-3, 6", and two
    // neighbours already form a range: {3, 4, 7} becomes "4-5, 8". A rule without targets keeps
    // its row with an empty cell.
    QTest::newRow("ranges") << true << QList<QVector<int>>{{0, 1, 2, 5}, {3}, {}, {3, 4, 7}}
                            << QStringList{"# Area sequence settings", "Status | Enabled",
                                           "# From areas | To areas",  "From\nArea 1 | 1-3, 6",
                                           "From\nArea 2 | 4",         "From\nArea 3 | ",
                                           "From\nArea 4 | 4-5, 8"};
}

void TestReportBuilders::areaSequence()
{
    QFETCH(bool, enabled);
    QFETCH(QList<QVector<int>>, rules);
    QFETCH(QStringList, table);
    Fixture f;
    QVector<AreaSequenceDestination> destinations;
    // Position in the list is the source area: the first rule belongs to area 1.
    for (const QVector<int> &rule : rules) {
        AreaSequenceDestination destination;
        destination.setDestination(rule);
        destinations << destination;
    }
    f.settings.areaSequenceSetting()->setDestination(destinations);
    f.settings.areaSequenceSetting()->setEnabled(enabled);
    QCOMPARE(lines(f.report.areaSequenceTable()), table);
}

// An empty encoder list means the encoder table is not compared. The pattern list is compared in
// each row, so an empty one stands for a table without rows.
void TestReportBuilders::encoderAndPatterns_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("encoder");
    QTest::addColumn<QStringList>("pattern");

    auto row = [this](const char *name, Setup setup, const QStringList &encoder,
                      const QStringList &pattern) {
        addSetup(name, setup);
        QTest::newRow(name) << name << encoder << pattern;
    };
    auto patternOf = [](Fixture &f, UseType type, bool speed, bool independent) {
        // This is a copy, so the changes take effect only once setPatterns() puts it back. Pattern
        // 0 is the one the test prints.
        QVector<EncoderPatternSetting> patterns = f.encoder()->patterns();
        patterns[0].setType(type);
        // Stored from 0, so it prints as Area 5.
        patterns[0].setStaticArea(4);
        patterns[0].setCheckSpeed(speed);
        patterns[0].setCheckIndepend(independent);
        patterns[0].setFromSpeed1(-100);
        patterns[0].setToSpeed1(200);
        patterns[0].setFromSpeed2(-30);
        patterns[0].setToSpeed2(40);
        f.encoder()->setPatterns(patterns);
    };
    row("disabled", [](Fixture &f) { f.encoder()->setEnabled(false); },
        {"# Encoder input settings", "Status | Disabled"}, {});
    // The helper is captured by value because the setup runs after this data slot has returned; a
    // reference to the local would be dangling by then.
    row("through EtherCAT",
        [patternOf](Fixture &f) {
            f.encoder()->setEnabled(true);
            f.encoder()->setHardwareInputUsed(false);
            f.encoder()->setErrorTolerance(45);
            patternOf(f, StaticInput, false, false);
        },
        {"# Encoder input settings", "Status | Enabled", "ENC signal | Use EtherCAT communication",
         "Error tolerance | 45 [%]"},
        {"Select area | Area 5", "Velocity monitoring | Disabled"});
    // With hardware input two pulse rows are added, which the EtherCAT case does not have. Without
    // the independent check one pair of velocities serves both encoders, and the second pair is
    // not shown.
    row("hardware with pulses",
        [patternOf](Fixture &f) {
            f.encoder()->setEnabled(true);
            f.encoder()->setHardwareInputUsed(true);
            f.encoder()->setErrorTolerance(10);
            f.encoder()->setEncoderPulse(QList<int>{60, 70});
            patternOf(f, StaticInput, true, false);
        },
        {"# Encoder input settings", "Status | Enabled", "ENC signal | Use hardware IO",
         "Error tolerance | 10 [%]", "Encoder1 pulse | 60 [count/cm]",
         "Encoder2 pulse | 70 [count/cm]"},
        {"Select area | Area 5", "Velocity monitoring | Enabled",
         "Encoder1,2 From velocity | -100 [cm/sec]", "Encoder1,2 To velocity | 200 [cm/sec]",
         "Independent check | Disabled"});
    // With the independent check on, the labels change from "Encoder1,2" to one pair for each
    // encoder, and the second pair of speeds appears.
    row("independent check", [patternOf](Fixture &f) { patternOf(f, StaticInput, true, true); }, {},
        {"Select area | Area 5", "Velocity monitoring | Enabled",
         "Encoder1 From velocity | -100 [cm/sec]", "Encoder1 To velocity | 200 [cm/sec]",
         "Independent check | Enabled", "Encoder2 From velocity | -30 [cm/sec]",
         "Encoder2 To velocity | 40 [cm/sec]"});
    row("encoder pattern without bands",
        [patternOf](Fixture &f) {
            patternOf(f, EncoderInput, false, false);
            QVector<EncoderPatternSetting> patterns = f.encoder()->patterns();
            // Removes the speed bands, leaving the table's header row on its own.
            patterns[0].setSpeeds({});
            f.encoder()->setPatterns(patterns);
        },
        {}, {"# From velocity [cm/sec] | To velocity [cm/sec] | Select area"});
    row("encoder pattern with bands",
        [patternOf](Fixture &f) {
            patternOf(f, EncoderInput, false, false);
            QVector<EncoderPatternSetting> patterns = f.encoder()->patterns();
            // A band is from, to and area, the area again counted from 0: area 7 prints as Area 8.
            patterns[0].setSpeeds({EncoderSpeedArgs(-50, 0, 0), EncoderSpeedArgs(0, 120, 7)});
            f.encoder()->setPatterns(patterns);
        },
        {},
        {"# From velocity [cm/sec] | To velocity [cm/sec] | Select area", "-50 | 0 | Area 1",
         "0 | 120 | Area 8"});
    row("areas with comments, as the area pickers name them",
        [patternOf](Fixture &f) {
            patternOf(f, EncoderInput, false, false);
            QVector<EncoderPatternSetting> patterns = f.encoder()->patterns();
            patterns[0].setSpeeds({EncoderSpeedArgs(-50, 0, 0), EncoderSpeedArgs(0, 120, 7)});
            f.encoder()->setPatterns(patterns);
            // The "%1" in the comment must come out as typed; text building that runs arg() over
            // it again would replace it. Area 8 has no comment in the list and stays a bare name.
            f.settings.areaParameterSetting()->setComments({"Dock %1", "Gate"});
        },
        {},
        {"# From velocity [cm/sec] | To velocity [cm/sec] | Select area",
         "-50 | 0 | Area 1 - Dock %1", "0 | 120 | Area 8"});
    row("static area with a comment",
        [patternOf](Fixture &f) {
            patternOf(f, StaticInput, false, false);
            // Comments are indexed by area from 0, so the fifth one belongs to stored area 4,
            // printed as Area 5.
            f.settings.areaParameterSetting()->setComments({"", "", "", "", "West"});
        },
        {}, {"Select area | Area 5 - West", "Velocity monitoring | Disabled"});
    // The scanner's set holds no comments; the areas read with it do, and
    // name the areas they were given for.
    row("areas given name theirs",
        [patternOf](Fixture &f) {
            patternOf(f, EncoderInput, false, false);
            QVector<EncoderPatternSetting> patterns = f.encoder()->patterns();
            patterns[0].setSpeeds({EncoderSpeedArgs(-50, 0, 0), EncoderSpeedArgs(0, 120, 1),
                                   EncoderSpeedArgs(120, 200, 2)});
            f.encoder()->setPatterns(patterns);
            f.settings.areaParameterSetting()->setComments({"Dock", "Gate", "West"});
            // Area 1 takes "Quay" from the given areas instead of "Dock". Area 2 is given with an
            // empty comment, which also counts, so "Gate" does not appear. Area 3 is not among the
            // given ones and falls back to "West" from the settings.
            f.report.setReportAreas(
                areasOf({ReportArea(), areaWith("Quay", 1, 0), areaWith(QString(), 1, 0)}));
        },
        {},
        {"# From velocity [cm/sec] | To velocity [cm/sec] | Select area", "-50 | 0 | Area 1 - Quay",
         "0 | 120 | Area 2", "120 | 200 | Area 3 - West"});
    // An unused pattern gives no rows, even with both checks switched on.
    row("unused pattern", [patternOf](Fixture &f) { patternOf(f, NotUsed, true, true); }, {}, {});
}

void TestReportBuilders::encoderAndPatterns()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, encoder);
    QFETCH(QStringList, pattern);
    Fixture f;
    setups_.value(setup)(f);
    if (!encoder.isEmpty())
        QCOMPARE(lines(f.report.encoderInputTable(f.encoder())), encoder);
    // value(0) gives a default pattern if the list is empty instead of reading past its end.
    QCOMPARE(lines(f.report.patternSpeedTable(f.encoder()->patterns().value(0))), pattern);
}

// A picture of -1 selects the reference area's table. Other values count area pictures from 0, so
// picture 0 is Area 1 and is taken from entry 1 of the area list.
void TestReportBuilders::areas_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QStringList>("table");

    auto row = [this](const char *name, Setup setup, int picture, const QStringList &table) {
        addSetup(name, setup);
        QTest::newRow(name) << name << picture << table;
    };
    const QString c32(32, QLatin1Char('a'));
    row("reference off", [](Fixture &) {}, -1, {});
    // The monitor is on but the area has no reference region, so the header stands alone.
    row("reference without region",
        [](Fixture &f) {
            f.settings.referenceMonitorSetting()->setEnabled(true);
            f.report.setReportAreas(areasOf({ReportArea()}));
        },
        -1, {"# Reference area"});
    row("reference region",
        [](Fixture &f) {
            f.settings.referenceMonitorSetting()->setEnabled(true);
            ReportArea reference;
            // Id 0, tolerance 150 and response time 1, which prints as the off response time.
            reference.addRegion(ReportArea::Reference, {0, 150, 1, 0, 0});
            f.report.setReportAreas(areasOf({reference}));
        },
        -1, {"# Reference area", "Tolerance | 150 [mm]", "Response time | Off response time"});
    // A reference region exists, so its rows are printed, but the values are looked up under id 0.
    // Id 3 is not found and the cells stay empty.
    row("reference region under another id",
        [](Fixture &f) {
            f.settings.referenceMonitorSetting()->setEnabled(true);
            ReportArea reference;
            reference.addRegion(ReportArea::Reference, {3, 150, 0, 0, 0});
            f.report.setReportAreas(areasOf({reference}));
        },
        -1, {"# Reference area", "Tolerance | ", "Response time | "});
    // The list holds the reference area alone; the table of an area beyond it still shows its
    // header.
    row("picture beyond the list",
        [](Fixture &f) { f.report.setReportAreas(areasOf({ReportArea()})); }, 0, {"# Area 1"});
    // Null entries are allowed in the list and are treated like missing areas.
    row("area missing",
        [](Fixture &f) {
            f.report.setReportAreas({nullptr, nullptr});
        },
        0, {"# Area 1"});
    // A delay d prints as 20 + 30 * d ms. Protection 2 has delays 1 and 2, which gives 50 and 80;
    // the warning's on delay of 99 gives 20 + 2970 = 2990.
    row("regions",
        [](Fixture &f) {
            f.report.setReportAreas(areasOf({ReportArea(), areaWith("left", 2, 1)}));
        },
        0,
        {"# Area 1", "Area comment | left", "Scan skip count | 2",
         "Protection 1 Response time | On: 20 [ms], Off: 50 [ms]",
         "Protection 2 Response time | On: 50 [ms], Off: 80 [ms]",
         "Warning 1 Response time | On: 2990 [ms], Off: 20 [ms]"});
    // Two regions make two rows, but each row looks for its own id. Ids 0 and 5 are present, so
    // the row for id 1 has no value.
    row("missing protection region keeps its row",
        [](Fixture &f) {
            ReportArea area = areaWith("x", 0, 0);
            area.addRegion(ReportArea::Protection, {0, 0, 0, 0, 0});
            area.addRegion(ReportArea::Protection, {5, 0, 0, 0, 0});
            f.report.setReportAreas(areasOf({ReportArea(), area}));
        },
        0,
        {"# Area 1", "Area comment | x", "Scan skip count | 2",
         "Protection 1 Response time | On: 20 [ms], Off: 20 [ms]",
         "Protection 2 Response time | "});
    row("comment of 32",
        [c32](Fixture &f) {
            f.report.setReportAreas(areasOf({ReportArea(), areaWith(c32, 0, 0)}));
        },
        0, {"# Area 1", "Area comment | " + c32, "Scan skip count | 2"});
    // Lines are cut after 32 characters, so the 33rd goes on a line of its own. Exactly 32, as in
    // the row before, gets no break.
    row("comment of 33",
        [c32](Fixture &f) {
            f.report.setReportAreas(areasOf({ReportArea(), areaWith(c32 + "b", 0, 0)}));
        },
        0, {"# Area 1", "Area comment | " + c32 + "\nb", "Scan skip count | 2"});
    // The line feed at index 3 becomes a space before the text is cut: 3 letters, a space and 28
    // letters fill the first line of 32, and the other 32 follow. The comment cannot add line
    // breaks of its own.
    row("comment of 64 and control characters",
        [c32](Fixture &f) {
            QString comment = c32 + c32;
            comment[3] = QLatin1Char('\n');
            f.report.setReportAreas(areasOf({ReportArea(), areaWith(comment, 0, 0)}));
        },
        0,
        {"# Area 1", "Area comment | aaa" + QString(28, 'a').prepend(' ') + "\n" + c32,
         "Scan skip count | 2"});
}

void TestReportBuilders::areas()
{
    QFETCH(QString, setup);
    QFETCH(int, picture);
    QFETCH(QStringList, table);
    Fixture f;
    setups_.value(setup)(f);
    QCOMPARE(lines(picture < 0 ? f.report.referenceAreaTable() : f.report.areaTable(picture)),
             table);
}

// The table column says which table the test slot builds; for detection logs the entry's index
// follows the word, as in "detection2".
void TestReportBuilders::logs_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("rows");

    auto row = [this](const char *name, Setup setup, const QString &table, const QString &caption,
                      const QStringList &rows) {
        addSetup(name, setup);
        QTest::newRow(name) << name << table << caption << rows;
    };
    const SafetyErrorData twoErrors({{"65", "Window error", "12:00"}, {"70", "<Motor> & co", ""}},
                                    "power on 3");
    row("no errors", [](Fixture &) {}, "errors", "", {});
    // A single entry with number 0 and no text means no error. The caption stays empty even though
    // a text was supplied.
    row("one error without details",
        [](Fixture &f) {
            f.report.setRamErrorData(SafetyErrorData({{"0", "", ""}}, "text"));
        },
        "errors", "", {"# Details", "No Errors"});
    // The table keeps the characters < and & as they are, so expectations here use the raw text.
    row("two errors", [twoErrors](Fixture &f) { f.report.setRamErrorData(twoErrors); }, "errors",
        "power on 3", {"# No. | Details", "65 | Window error", "70 | <Motor> & co"});
    // These data are separate from the ones above and feed the table of errors before power on.
    row("errors before power on without details",
        [](Fixture &f) {
            f.report.setFlashErrorData(SafetyErrorData({{"0", "", ""}}, "text"));
        },
        "before", "", {"# Details", "No Errors"});
    row("errors before power on",
        [twoErrors](Fixture &f) { f.report.setFlashErrorData(twoErrors); }, "before", "",
        {"# No. | Details", "65 | Window error", "70 | <Motor> & co"});
    row("no detection logs", [](Fixture &) {}, "none", "",
        {"# Details", "No detection logs [close]"});
    // The step of 20001 prints as dashes, while the distance of 20000 is still shown. The open and
    // close marks enclose the rows from the IO header to the last step.
    row("detection entry",
        [](Fixture &f) {
            f.report.setProtectionCount(2);
            f.report.setDetectionLogs({detection(3, false, 1500, 400)});
        },
        "detection0", "Update time: 2026/12/14 08:30:00",
        {"# Log1", "Timestamp | 2026/12/14 07:30:00", "# IO [open]", "Area | 3",
         "Protection 1 | OFF", "Protection 2 | OFF", "# Min distance", "Protection 1 | 1500 [mm]",
         "Protection 2 | 20000 [mm]", "# Step", "Protection 1 | 400", "Protection 2 | -- [close]"});
    // While the output is on, distance and step are dashes; a step of 5 would otherwise be
    // printed. A protection count of 1 leaves out the log's second protection.
    row("output on shows dashes",
        [](Fixture &f) {
            f.report.setProtectionCount(1);
            f.report.setDetectionLogs({detection(1, true, 20001, 5)});
        },
        "detection0", "Update time: 2026/12/14 08:30:00",
        {"# Log1", "Timestamp | 2026/12/14 07:30:00", "# IO [open]", "Area | 1",
         "Protection 1 | ON", "# Min distance", "Protection 1 | -- [mm]", "# Step",
         "Protection 1 | -- [close]"});
    // The third entry was read a day later, and its timestamp moves with it, but the caption keeps
    // the first entry's read time. A protection count of 0 leaves the section headers without rows
    // beneath them.
    row("every entry has the first entry's caption",
        [](Fixture &f) {
            DetectionLogData later = detection(2, false, 1, 1);
            later.readTime = later.readTime.addDays(1);
            f.report.setProtectionCount(0);
            f.report.setDetectionLogs(
                {detection(1, false, 1, 1), detection(1, false, 1, 1), later});
        },
        "detection2", "Update time: 2026/12/14 08:30:00",
        {"# Log3", "Timestamp | 2026/12/15 07:30:00", "# IO [open]", "Area | 2", "# Min distance",
         "# Step"});
    // An index past the end gives no rows, while the caption, which depends on the first entry,
    // stays.
    row("entry beyond the list",
        [](Fixture &f) { f.report.setDetectionLogs({detection(1, false, 1, 1)}); }, "detection1",
        "Update time: 2026/12/14 08:30:00", {});
}

void TestReportBuilders::logs()
{
    QFETCH(QString, setup);
    QFETCH(QString, table);
    QFETCH(QString, caption);
    QFETCH(QStringList, rows);
    Fixture f;
    setups_.value(setup)(f);
    ReportRows actual;
    // Stays empty for the "before" and "none" tables, so those rows must give an empty caption.
    QString actualCaption;
    if (table == "errors") {
        actual = f.report.errorLogTable();
        actualCaption = f.report.errorLogCaption();
    } else if (table == "before") {
        actual = f.report.errorsBeforePowerOnTable();
    } else if (table == "none") {
        actual = f.report.noDetectionLogsTable();
    } else {
        // "detection" has nine letters, so mid(9) leaves the index: "detection2" gives 2.
        actual = f.report.detectionLogTable(table.mid(9).toInt());
        actualCaption = f.report.detectionLogCaption();
    }
    QCOMPARE(actualCaption, caption);
    QCOMPARE(lines(actual), rows);
}

void TestReportBuilders::sixthProtectionHasNoName()
{
    Fixture f;
    // One more than the five protections that have names. The log holds entries for the first two
    // only, so the sixth shows OFF, 0 mm and step 0.
    f.report.setProtectionCount(6);
    f.report.setDetectionLogs({detection(1, false, 1, 1)});
    const QStringList rows = lines(f.report.detectionLogTable(0));
    // Picks the rows whose label is empty, one from each of the three sections.
    QCOMPARE(rows.filter(QRegularExpression("^ \\| ")),
             QStringList({" | OFF", " | 0 [mm]", " | 0 [close]"}));
    QVERIFY(rows.contains("Protection 5 | OFF"));
}

void TestReportBuilders::regionObjectsAreTaken()
{
    RegionObject warning;
    warning.setZoneType(RegionType::WarningRegion);
    warning.setId(1);
    warning.setTolerance(70);
    warning.setResponseTime(1);
    ReportArea area;
    area.addRegion(warning);
    QCOMPARE(area.regionCount(ReportArea::Warning), 1);
    QCOMPARE(area.regionCount(ReportArea::Protection), 0);
    // Regions are found by id and not by position: the one warning has id 1, so id 0 finds nothing
    // although a region exists.
    QVERIFY(!area.region(ReportArea::Warning, 0));
    const ReportRegion *taken = area.region(ReportArea::Warning, 1);
    QVERIFY(taken);
    QCOMPARE(taken->tolerance, 70);
    QCOMPARE(taken->responseTime, 1);
    QCOMPARE(taken->onDelay, warning.onDelay());

    // A whole area, as the report's owners hand it over.
    RegionFactory factory;
    // The area is given the factory's address; the factory is declared first and so outlives it.
    QSharedPointer<AreaObject> dock(new AreaObject(nullptr, &factory));
    dock->setComment("Dock");
    dock->setScanSkipCount(3);
    dock->setProtectionCount(2);
    dock->setWarningCount(1);
    dock->regionObject(ReportArea::Protection, 1)->setTolerance(40);
    const ReportArea shown = ReportArea::fromArea(*dock);
    QCOMPARE(shown.comment, QString("Dock"));
    QCOMPARE(shown.scanSkipCount, 3);
    QCOMPARE(shown.regionCount(ReportArea::Protection), 2);
    QCOMPARE(shown.regionCount(ReportArea::Warning), 1);
    QCOMPARE(shown.region(ReportArea::Protection, 1)->tolerance, 40);

    Fixture f;
    // Null entries surround the area. Area 1 is read from entry 1, and Area 2 meets a null entry
    // and shows just its header.
    f.report.setAllAreas({nullptr, dock, nullptr});
    const QStringList rows = lines(f.report.areaTable(0));
    QCOMPARE(rows.mid(0, 3),
             QStringList({"# Area 1", "Area comment | Dock", "Scan skip count | 3"}));
    // Two protections and one warning make three response time rows.
    QCOMPARE(rows.filter("Response time").size(), 3);
    QCOMPARE(lines(f.report.areaTable(1)), QStringList{"# Area 2"});
}

// Lists pieces of HTML that must or must not occur in the body. The longer ones span several tags
// and so also fix the order in which parts are written.
void TestReportBuilders::document_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    auto row = [this](const char *name, Setup setup, const QStringList &present,
                      const QStringList &absent) {
        addSetup(name, setup);
        QTest::newRow(name) << name << present << absent;
    };
    const QPixmap picture(20, 10);
    // Project data only means that the error and detection sections are left out.
    row("project data only", [](Fixture &f) { f.report.setProjectDataOnly(true); },
        {"id=\"general\"", "id=\"interlock\"", "id=\"encoderInput\""},
        {"id=\"error\"", "id=\"detection\""});
    // The areas heading comes with the area pictures, so without pictures it is missing too.
    row("logs by default", [](Fixture &) {},
        {"id=\"error\"", "id=\"detection\"", "No detection logs"}, {"id=\"areas\""});
    // The heading stands before the first table of the section. With the reference monitor off
    // that is Area 1, and no reference picture is used.
    row("area pictures without reference table",
        [picture](Fixture &f) {
            f.report.setAreaImages({picture, picture});
        },
        {"<h3><a name=\"areas\" id=\"areas\">3. Areas</a><br></br></h3><table border=\"1\" "
         "class=\"main\"><tr><th width=\"100%\" colspan=\"2\" bgcolor=\"#cccccc\">Area 1</th>",
         "area://area2.png"},
        {"area://reference.png"});
    // With the monitor on, the reference table comes first and takes the heading over. One image
    // still gives Area 1 its own picture.
    row("reference table holds the heading",
        [picture](Fixture &f) {
            f.settings.referenceMonitorSetting()->setEnabled(true);
            f.report.setAreaImages({picture});
        },
        {"<h3><a name=\"areas\" id=\"areas\">3. Areas</a><br></br></h3><table border=\"1\" "
         "class=\"main\"><tr><th width=\"100%\" colspan=\"2\" bgcolor=\"#cccccc\">Reference "
         "area</th>",
         "area://reference.png", "area://area1.png"},
        {});
    // A disabled encoder keeps its own table but leaves out the patterns.
    row("encoder disabled", [](Fixture &f) { f.encoder()->setEnabled(false); },
        {"Encoder input settings"}, {"Pattern 1"});
    // Unused patterns are still listed, up to number 32, each with its type but without area or
    // velocity rows.
    row("unused pattern", [](Fixture &f) { f.encoder()->setEnabled(true); },
        {"Pattern 1</th></tr><tr><td width=\"50%\" >Type</td><td width=\"50%\" >Not Used</td>",
         "Pattern 32"},
        {"Select area", "Velocity monitoring"});
    row("flash error without details",
        [](Fixture &f) {
            f.report.setFlashErrorData(SafetyErrorData({{"0", "", ""}}, "x"));
        },
        {"4-2. Errors before power on</span></div><table border=\"2\" class=\"main\"><tr "
         "bgcolor=\"#cccccc\"><td align=\"center\">Details</td></tr><tr><td width=\"100%\" "
         "align=\"center\">No Errors</td></tr></table>"},
        {});
    // Five protections with one enabled split the interlock table. The second part follows a page
    // break and repeats the logo above it.
    row("second interlock table after a page break",
        [](Fixture &f) {
            f.report.setProtectionCount(5);
            f.enableInterlocks({0});
        },
        {"</table><p class=\"printLayout\" /><div align=\"right\"><img src=\"sensor://logo.png\" "
         "class=\"logo\" left=\"0\" width=\"200\"></div><table border=\"1\" "
         "class=\"main\"><tr><th width=\"100%\" colspan=\"2\" "
         "bgcolor=\"#cccccc\">Protection 5</th>"},
        {});
    // User and product names are plain text, so their markup characters must be written as
    // entities or they would become part of the page.
    row("escaped texts",
        [](Fixture &f) {
            f.settings.generalSetting()->setUserName("<b>x</b> & y");
            f.report.setProductName("<i>QXR</i>");
        },
        {"&lt;b&gt;x&lt;/b&gt; &amp; y", "&lt;i&gt;QXR&lt;/i&gt;"}, {"<b>x</b>", "<i>QXR"});
}

void TestReportBuilders::document()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    Fixture f;
    setups_.value(setup)(f);
    const QString body = f.document();
    for (const QString &text : present)
        QVERIFY2(body.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!body.contains(text), qPrintable(text));
    // The areas heading can be written by the reference table or by the first area, but not by
    // both. The interlock anchor occurs once even when that table is split in two.
    QVERIFY(body.count("id=\"areas\"") <= 1);
    QCOMPARE(body.count("id=\"interlock\""), 1);
}

ZW_TEST_MAIN(TestReportBuilders)
#include "tst_reportbuilders.moc"
