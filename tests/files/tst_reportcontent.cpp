/*
 * Checks the report's text tables: which text a key yields, how many entries a table holds, which
 * keys are absent and which part of a text passes through the translator. Each data function names
 * a table by a string, textTable() turns that name into a hash from key to text, and the test
 * function compares one lookup with the row. The tests run the same lookups with and without a
 * translator installed, so a table has to take its texts at the moment it is asked for. A table
 * kept from an earlier call would fail the translation rows.
 */
#include "reporttexttables.h"
#include "testprogram.h"

#include <QTranslator>
#include <QtTest>

namespace {

// Marks every text of one context, so a test sees exactly what went through
// the translator.
class MarkingTranslator : public QTranslator
{
public:
    // The pointer is stored and the characters are not copied, so the context string has to
    // outlive the translator. A string literal does.
    explicit MarkingTranslator(const char *context) : context_(context) {}
    // No translation file is loaded, so the base class would report itself as empty. Returning
    // false makes Qt count this as a translator with content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        // A null QString tells Qt that this translator has nothing for the text, and the source
        // text is used in the end. A text looked up in another context therefore comes out without
        // marks.
        if (qstrcmp(context, context_) != 0)
            return QString();
        // arg() fills the marker of the "<%1>" pattern and does not scan the inserted text again.
        // A place marker inside the source text stays in place between the marks, and the caller
        // can still fill it.
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }

private:
    const char *context_;
};

// Gives the test rows one way to reach tables of different shapes. An unknown name ends in an
// empty hash, so a misspelt table shows up as an empty text or a size of 0.
QHash<int, QString> textTable(const QString &name)
{
    if (name == "inputDelay")
        return ReportTextTables::inputDelayTexts();
    if (name == "operationMode")
        return ReportTextTables::operationModeTexts();
    if (name == "inputInterval")
        return ReportTextTables::inputIntervalTexts();
    if (name == "interlockDelay")
        return ReportTextTables::interlockDelayTexts();
    if (name == "startRestart")
        return ReportTextTables::startRestartTexts();
    if (name == "mutingPeriod")
        return ReportTextTables::mutingPeriodTexts();
    if (name == "overridePeriod")
        return ReportTextTables::overridePeriodTexts();
    if (name == "detectionWidth")
        return ReportTextTables::detectionWidthTexts();
    if (name == "auxiliaryOutput")
        return ReportTextTables::auxiliaryOutputTexts();
    // The names count the sequence pairs from 1, the lookup counts from 0. value() gives an empty
    // hash for a pair that is not there.
    if (name == "mutingSequence1")
        return ReportTextTables::mutingSequenceTexts().value(0);
    if (name == "mutingSequence2")
        return ReportTextTables::mutingSequenceTexts().value(1);
    if (name == "useType")
        return ReportTextTables::useTypeTexts();
    if (name == "delay")
        return ReportTextTables::delayTexts();
    if (name == "masterSlave")
        return ReportTextTables::masterSlaveTexts();
    // The source table is keyed by bool. Its two texts are copied to keys 0 and 1 to fit the int
    // column of the test data. A missing text would appear here as an empty string, as both keys
    // are always set.
    if (name == "signalSource")
        return {{0, ReportTextTables::signalSourceTexts().value(false)},
                {1, ReportTextTables::signalSourceTexts().value(true)}};
    if (name == "enabled")
        return {{0, ReportTextTables::enabledTexts().value(false)},
                {1, ReportTextTables::enabledTexts().value(true)}};
    if (name == "orientation")
        return {{0, ReportTextTables::orientationTexts().value(false)},
                {1, ReportTextTables::orientationTexts().value(true)}};
    return {};
}

} // namespace

// Because Q_OBJECT stands in a .cpp file, the .moc include at the end is needed for the class to
// link. QtTest runs the private slots as tests and takes the rows of a test from the slot of the
// same name ending in _data.
class TestReportContent : public QObject
{
    Q_OBJECT

private slots:
    void textTableEntry_data();
    void textTableEntry();
    void textTableSize_data();
    void textTableSize();
    void auxiliaryOutputHasNoGapKeys();
    void onlyWordsAreTranslated_data();
    void onlyWordsAreTranslated();
};

void TestReportContent::textTableEntry_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("signal source false") << "signalSource" << 0 << "Use EtherCAT communication";
    QTest::newRow("signal source true") << "signalSource" << 1 << "Use hardware IO";
    QTest::newRow("input delay 0") << "inputDelay" << 0 << "30 [ms]";
    QTest::newRow("input delay 2") << "inputDelay" << 2 << "270 [ms]";
    QTest::newRow("input delay 4") << "inputDelay" << 4 << "2 [sec]";
    QTest::newRow("operation mode 0") << "operationMode" << 0 << "Protection 1 + Warning 1, 2";
    QTest::newRow("operation mode 1") << "operationMode" << 1 << "Protection 1, 2";
    QTest::newRow("input interval 3") << "inputInterval" << 3 << "10 [sec]";
    QTest::newRow("interlock delay 0") << "interlockDelay" << 0 << "1 [sec]";
    QTest::newRow("interlock delay 5") << "interlockDelay" << 5 << "6 [sec]";
    QTest::newRow("start restart 0") << "startRestart" << 0 << "Manual / Auto";
    QTest::newRow("start restart 2") << "startRestart" << 2 << "Auto / Auto";
    QTest::newRow("muting period 2") << "mutingPeriod" << 2 << "12 [min]";
    QTest::newRow("muting period 3") << "mutingPeriod" << 3 << "Unlimited";
    QTest::newRow("override period 0") << "overridePeriod" << 0 << "1 [min]";
    // Key 3 lies past the end of this table. value() then gives a null string, which QCOMPARE
    // treats as equal to "".
    QTest::newRow("override period 3") << "overridePeriod" << 3 << "";
    QTest::newRow("width 30") << "detectionWidth" << 0
                              << "30 [mm] (Max protection distance: 2.1 [m])";
    QTest::newRow("width 150") << "detectionWidth" << 3
                               << "150 [mm] (Max protection distance: 5.3 [m])";
    // Keys do not follow the size of the width: key 3 is 150 mm and key 4 is 40 mm. Sorting the
    // texts by width would break the meaning of the keys.
    QTest::newRow("width 40 is key 4")
        << "detectionWidth" << 4 << "40 [mm] (Max protection distance: 2.8 [m])";
    QTest::newRow("aux none") << "auxiliaryOutput" << 0 << "None";
    QTest::newRow("aux synchronous") << "auxiliaryOutput" << 4 << "Synchronous signal";
    QTest::newRow("aux reset 1") << "auxiliaryOutput" << 16 << "Reset Request1";
    QTest::newRow("aux reset 2") << "auxiliaryOutput" << 17 << "Reset Request2";
    QTest::newRow("aux muting 1") << "auxiliaryOutput" << 32 << "Muting Output1";
    QTest::newRow("aux muting 2") << "auxiliaryOutput" << 33 << "Muting Output2";
    QTest::newRow("sequence pair 1") << "mutingSequence1" << 1 << "MUTING2 - MUTING1";
    QTest::newRow("sequence pair 2") << "mutingSequence2" << 0 << "MUTING3 - MUTING4";
    QTest::newRow("enabled") << "enabled" << 1 << "Enabled";
    QTest::newRow("disabled") << "enabled" << 0 << "Disabled";
    QTest::newRow("upside down") << "orientation" << 1 << "Upside down configuration (Enabled)";
    QTest::newRow("normal") << "orientation" << 0 << "Upside down configuration (Disabled)";
    QTest::newRow("use type 2") << "useType" << 2 << "Encoder input";
    QTest::newRow("delay 0") << "delay" << 0 << "20 [ms]";
    QTest::newRow("delay 1") << "delay" << 1 << "50 [ms]";
    // The delays rise by 30 ms from 20 ms, so key 99 gives 20 + 99 * 30 = 2990.
    QTest::newRow("delay 99") << "delay" << 99 << "2990 [ms]";
    QTest::newRow("master") << "masterSlave" << 0 << "Master";
    QTest::newRow("slave 3") << "masterSlave" << 3 << "Slave 3";
}

void TestReportContent::textTableEntry()
{
    QFETCH(QString, table);
    QFETCH(int, key);
    QFETCH(QString, text);
    QCOMPARE(textTable(table).value(key), text);
}

void TestReportContent::textTableSize_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("size");
    QTest::newRow("input delay") << "inputDelay" << 5;
    QTest::newRow("interlock delay") << "interlockDelay" << 6;
    QTest::newRow("override period") << "overridePeriod" << 3;
    QTest::newRow("detection width") << "detectionWidth" << 5;
    // Nine entries fit keys 0 to 4 together with 16, 17, 32 and 33.
    QTest::newRow("auxiliary output") << "auxiliaryOutput" << 9;
    // Keys 0 to 99, which makes the "delay 99" row above the last entry.
    QTest::newRow("delay") << "delay" << 100;
    QTest::newRow("master slave") << "masterSlave" << 4;
}

void TestReportContent::textTableSize()
{
    QFETCH(QString, table);
    QFETCH(int, size);
    QCOMPARE(textTable(table).size(), size);
}

// Uses contains() instead of value(), because an entry with an empty text would otherwise look the
// same as a missing one.
void TestReportContent::auxiliaryOutputHasNoGapKeys()
{
    const QHash<int, QString> texts = ReportTextTables::auxiliaryOutputTexts();
    for (int key = 5; key <= 31; ++key) {
        if (key == 16 || key == 17)
            continue;
        QVERIFY2(!texts.contains(key), qPrintable(QString::number(key)));
    }
}

void TestReportContent::onlyWordsAreTranslated_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // The name of the signal comes out without marks even though the translator is installed,
    // while a plain word from the same table, in the next row, is marked.
    QTest::newRow("signal names stay") << "auxiliaryOutput" << 16 << "Reset Request1";
    QTest::newRow("aux words") << "auxiliaryOutput" << 1 << "<Error>";
    // The number stays outside the marks and the unit goes through the translator alone, so one
    // translated unit can serve several numbers.
    QTest::newRow("number and unit") << "inputDelay" << 0 << "30 <[ms]>";
    QTest::newRow("seconds") << "interlockDelay" << 2 << "3 <[sec]>";
    QTest::newRow("width prefix stays")
        << "detectionWidth" << 4 << "40 [mm] (<Max protection distance>: 2.8 [m])";
    // Here the number is inside the marks: the whole pattern is translated first and the value is
    // put in afterwards. For key 2 that is 20 + 2 * 30 = 80.
    QTest::newRow("delay pattern") << "delay" << 2 << "<80 [ms]>";
    QTest::newRow("slave pattern") << "masterSlave" << 2 << "<Slave 2>";
}

void TestReportContent::onlyWordsAreTranslated()
{
    QFETCH(QString, table);
    QFETCH(int, key);
    QFETCH(QString, text);
    // The context has to equal the one under which the tables look up their texts. With another
    // context nothing would be marked.
    MarkingTranslator translator("ProjectManager");
    // The table must be fetched between install and remove. Removing comes before the comparison
    // because QCOMPARE leaves the function at once when it fails.
    QCoreApplication::installTranslator(&translator);
    const QString actual = textTable(table).value(key);
    QCoreApplication::removeTranslator(&translator);
    // Place markers survive the translation and are filled in afterwards.
    QCOMPARE(actual, text);
}

ZW_TEST_MAIN(TestReportContent)
#include "tst_reportcontent.moc"
