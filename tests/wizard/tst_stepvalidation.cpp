/*
 * Checks which warning box StepValidation shows for a given fault, how far it works through the
 * list of checks of each caller, and what the UDP check leaves in the Function page's address
 * field. In the first two tests a row's fault words go through applyFaults() into FakeVerdicts,
 * StepValidation asks that object its questions, and ScriptedPrompts records the boxes for
 * comparison. The last test puts FunctionPageVerdicts over a FunctionSelector in place of the
 * fake. These objects are built anew for each data row, so no row inherits a verdict, a count or a
 * recorded box.
 */
#include "functionpageverdicts.h"
#include "functionselector.h"
#include "scriptedprompts.h"
#include "stepvalidation.h"
#include "stepverdicts.h"
#include "testprogram.h"

#include <QtTest>

using Errors = EncoderInputSettingWidget::SpeedRangeErrors;

namespace {

// Verdicts as a test sets them; counts the UDP questions so that a test can
// see which checks were asked.
class FakeVerdicts : public StepVerdicts
{
public:
    // The defaults describe a setup without a fault: what must be valid is valid, and the sequence
    // and encoder settings are switched off. applyFaults() overwrites all of these fields except
    // udpAsked.
    bool udpValid = true;
    bool areasComplete = true;
    // A switch, not a fault: incomplete rows may warn only while this is true. encoderChecked
    // plays the same part for the velocity, duplicate and pattern verdicts.
    bool sequenceChecked = false;
    bool sequenceComplete = true;
    bool encoderChecked = false;
    Errors speedErrors;
    bool duplicateArea = false;
    bool encoderPattern = true;
    int udpAsked = 0;

    // Not const, unlike the other questions, so the override can count its calls in a plain
    // member.
    bool isUdpSettingValid() override
    {
        ++udpAsked;
        return udpValid;
    }
    bool isAreaConfigurationComplete() const override { return areasComplete; }
    bool isAreaSequenceChecked() const override { return sequenceChecked; }
    bool isAreaSequenceComplete() const override { return sequenceComplete; }
    bool isEncoderInputChecked() const override { return encoderChecked; }
    Errors speedRangeErrors() const override { return speedErrors; }
    bool hasDuplicateEncoderArea() const override { return duplicateArea; }
    bool hasEncoderPattern() const override { return encoderPattern; }
};

// The expected texts are written out here and not fetched from StepValidation, so a changed word,
// line break or indent there fails the comparison.
const QString udpText
    = QStringLiteral("UDP setting is invalid.\n"
                     "UDP setting should be properly configured before proceeding to next step.\n"
                     "Hints:\n"
                     "  - Each field should not contain \"0.0.0.0\".\n"
                     "  - IP address and default gateway should be distinct.\n"
                     "  - IP address and default gateway should be in the same local network.");
const QString areaText = QStringLiteral(
    "Area configuration is incomplete.\n"
    "All areas should be properly configured before proceeding to next step.\n"
    "Hints:\n"
    "  - All active protection areas should be properly configured.\n"
    "  - Reference area should have at least 1 section with 0.75deg or 2 sections with 0.25deg "
    "each.\n"
    "  - Sections of Protection should be at least 1.75deg.\n"
    "  - Sections of Warning should be at least 1.75deg or none.");
const QString sequenceText
    = QStringLiteral("Area sequence setting is incomplete.\n"
                     "Area sequence must be configured with at least one checkmark in each row.\n"
                     "Please check the configuration.");
// Differs from band9Text only in the lower bound of the range, so a mix-up of the two bands shows
// up in the text and nowhere else.
const QString band10Text
    = QStringLiteral("Encoder input setting is incomplete.\n"
                     "Select velocity value outside of range from -10 to 9 [cm/sec].\n"
                     "Please check the configuration.");
const QString band9Text
    = QStringLiteral("Encoder input setting is incomplete.\n"
                     "Select velocity value outside of range from -9 to 9 [cm/sec].\n"
                     "Please check the configuration.");
const QString duplicateText
    = QStringLiteral("Encoder input setting is incomplete.\n"
                     "Please assign area so that no area is used more than once.\n"
                     "Please check the configuration.");
const QString missingText
    = QStringLiteral("Encoder input setting is incomplete.\n"
                     "Encoder input must be configured with at least one encoder input pattern.\n"
                     "Please check the configuration.");

// The two bands are flags that can be set together: band9 alone expects the -9 text, while band9
// with band10 expects the -10 text, the wider range.
const Errors band9 = EncoderInputSettingWidget::FromMinus9ToPlus9Error;
const Errors band10 = EncoderInputSettingWidget::FromMinus10ToPlus9Error;

} // namespace

// The Check columns below travel through QVariant, which needs the enum known to the meta-type
// system. The macro has to stand outside any namespace and before the first addColumn() or QFETCH
// that uses the type.
Q_DECLARE_METATYPE(StepValidation::Check)

class TestStepValidation : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The name set here is the box title that singleCheck() expects.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Zonewright")); }

    void singleCheck_data();
    void singleCheck();
    void orders_data();
    void orders();
    void udpOnFunctionPage_data();
    void udpOnFunctionPage();
};

// One check against one fault: whether it warns, and with which text, in a
// warning box with OK only and no default button.
void TestStepValidation::singleCheck_data()
{
    QTest::addColumn<StepValidation::Check>("check");
    QTest::addColumn<QString>("fault");
    // An empty text is how a row says that the check must stay silent; there is no separate column
    // for it.
    QTest::addColumn<QString>("text");

    QTest::newRow("udp invalid") << StepValidation::UdpSetting << "udp" << udpText;
    QTest::newRow("udp valid") << StepValidation::UdpSetting << "" << QString();
    QTest::newRow("area invalid") << StepValidation::AreaConfiguration << "areas" << areaText;
    QTest::newRow("area valid") << StepValidation::AreaConfiguration << "" << QString();
    // Two words are needed for this fault: "sequence" makes the rows incomplete and "sequenceOn"
    // switches the setting on. The next row drops the switch and expects silence for the same
    // incomplete rows.
    QTest::newRow("sequence incomplete")
        << StepValidation::AreaSequence << "sequence,sequenceOn" << sequenceText;
    QTest::newRow("sequence off, empty rows")
        << StepValidation::AreaSequence << "sequence" << QString();
    QTest::newRow("velocity band -10 to 9")
        << StepValidation::EncoderVelocity << "encoderOn,band10" << band10Text;
    QTest::newRow("velocity both bands")
        << StepValidation::EncoderVelocity << "encoderOn,band10,band9" << band10Text;
    QTest::newRow("velocity band -9 to 9")
        << StepValidation::EncoderVelocity << "encoderOn,band9" << band9Text;
    QTest::newRow("velocity clean") << StepValidation::EncoderVelocity << "encoderOn" << QString();
    // The speed error is set but the encoder input is off, so it must not be reported. The two
    // other encoder checks have a row of this kind as well.
    QTest::newRow("velocity, encoder off")
        << StepValidation::EncoderVelocity << "band10" << QString();
    QTest::newRow("duplicate area")
        << StepValidation::DuplicateEncoderArea << "encoderOn,duplicate" << duplicateText;
    QTest::newRow("duplicate area, encoder off")
        << StepValidation::DuplicateEncoderArea << "duplicate" << QString();
    QTest::newRow("missing pattern")
        << StepValidation::MissingEncoderPattern << "encoderOn,noPattern" << missingText;
    QTest::newRow("missing pattern, encoder off")
        << StepValidation::MissingEncoderPattern << "noPattern" << QString();
}

// Sets the verdicts that are not named too: a missing word means valid, complete or off.
// "encoderOn,band9", for instance, gives encoderChecked true and speedErrors equal to band9, with
// the rest free of faults. An unknown word is ignored without notice, so a misspelt fault in a
// data row simply sets no fault.
static void applyFaults(FakeVerdicts &verdicts, const QString &faults)
{
    // The words are compared as whole list items. A substring search in the raw text would find
    // "sequence" inside "sequenceOn" and mark the rows incomplete when just the switch was meant.
    const QStringList list = faults.split(QLatin1Char(','), Qt::SkipEmptyParts);
    verdicts.udpValid = !list.contains(QLatin1String("udp"));
    verdicts.areasComplete = !list.contains(QLatin1String("areas"));
    verdicts.sequenceChecked = list.contains(QLatin1String("sequenceOn"));
    verdicts.sequenceComplete = !list.contains(QLatin1String("sequence"));
    verdicts.encoderChecked = list.contains(QLatin1String("encoderOn"));
    // Emptied first because the bands are ORed in one by one; an earlier value would otherwise
    // survive.
    verdicts.speedErrors = {};
    if (list.contains(QLatin1String("band9")))
        verdicts.speedErrors |= band9;
    if (list.contains(QLatin1String("band10")))
        verdicts.speedErrors |= band10;
    verdicts.duplicateArea = list.contains(QLatin1String("duplicate"));
    verdicts.encoderPattern = !list.contains(QLatin1String("noPattern"));
}

void TestStepValidation::singleCheck()
{
    QFETCH(StepValidation::Check, check);
    QFETCH(QString, fault);
    QFETCH(QString, text);

    FakeVerdicts verdicts;
    applyFaults(verdicts, fault);
    ScriptedPrompts prompts;
    StepValidation validation(verdicts);

    // warn() returns true exactly when it has something to explain, so its result has to agree
    // with the text column.
    QCOMPARE(validation.warn(check), !text.isEmpty());
    if (text.isEmpty()) {
        QVERIFY(prompts.calls.isEmpty());
        return;
    }
    // QCOMPARE leaves the function when it fails, so first() below is not reached with an empty
    // list.
    QCOMPARE(prompts.calls.size(), 1);
    const PromptCall &call = prompts.calls.first();
    QCOMPARE(call.kind, QStringLiteral("message"));
    QCOMPARE(call.icon, QMessageBox::Warning);
    QCOMPARE(call.title, QStringLiteral("Zonewright"));
    QCOMPARE(call.text, text);
    // The expected side is wrapped as StandardButtons because QCOMPARE wants the same type on both
    // sides.
    QCOMPARE(call.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(call.defaultButton, QMessageBox::NoButton);
}

// Each caller's order: with several faults only the first of its order is
// explained, and the checks after it are not asked.
void TestStepValidation::orders_data()
{
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("fault");
    // NoCheck stands for a list that ran through without a failure; such rows have an empty text.
    QTest::addColumn<StepValidation::Check>("failed");
    QTest::addColumn<QString>("text");

    // Holds a fault for each kind of check, with both switches on, so whichever check came first
    // would fail. Rows using it expect the UDP text and thereby pin that check to the front.
    const QString all
        = QStringLiteral("udp,areas,sequence,sequenceOn,encoderOn,band10,duplicate,noPattern");
    QTest::newRow("area step, all faults")
        << "area" << all << StepValidation::UdpSetting << udpText;
    QTest::newRow("area step ignores areas") << "area"
                                             << "areas" << StepValidation::NoCheck << QString();
    QTest::newRow("detailed step, areas")
        << "detailed"
        << "areas,sequence,sequenceOn" << StepValidation::AreaConfiguration << areaText;
    // The sequence is incomplete and the encoder pattern is missing, yet nothing is reported: the
    // list for this step does not reach the function settings.
    QTest::newRow("detailed step ignores functions")
        << "detailed"
        << "sequence,sequenceOn,encoderOn,noPattern" << StepValidation::NoCheck << QString();
    QTest::newRow("confirm step, areas before functions")
        << "confirm"
        << "areas,sequence,sequenceOn" << StepValidation::AreaConfiguration << areaText;
    QTest::newRow("confirm step, sequence before encoder")
        << "confirm"
        << "sequence,sequenceOn,encoderOn,duplicate" << StepValidation::AreaSequence
        << sequenceText;
    // This row and the next two peel off one encoder fault at a time. With duplicate, noPattern
    // and band9 the duplicate wins, without the duplicate the missing pattern wins, and band9 is
    // explained when it is alone.
    QTest::newRow("confirm step, duplicate before missing and velocity")
        << "confirm"
        << "encoderOn,duplicate,noPattern,band9" << StepValidation::DuplicateEncoderArea
        << duplicateText;
    QTest::newRow("confirm step, missing before velocity")
        << "confirm"
        << "encoderOn,noPattern,band9" << StepValidation::MissingEncoderPattern << missingText;
    QTest::newRow("confirm step, velocity last")
        << "confirm"
        << "encoderOn,band9" << StepValidation::EncoderVelocity << band9Text;
    QTest::newRow("save, no area check") << "save"
                                         << "areas" << StepValidation::NoCheck << QString();
    // Saving ranks the encoder faults differently from the Confirm step: here velocity comes
    // before duplicate. The row also carries "areas", which this caller's list passes over.
    QTest::newRow("save, velocity before duplicate")
        << "save"
        << "areas,encoderOn,band10,duplicate" << StepValidation::EncoderVelocity << band10Text;
    QTest::newRow("save, duplicate before missing")
        << "save"
        << "encoderOn,duplicate,noPattern" << StepValidation::DuplicateEncoderArea << duplicateText;
    QTest::newRow("save, udp first") << "save" << all << StepValidation::UdpSetting << udpText;
}

void TestStepValidation::orders()
{
    QFETCH(QString, caller);
    QFETCH(QString, fault);
    QFETCH(StepValidation::Check, failed);
    QFETCH(QString, text);

    // Maps the row's caller word to the list under test. value() hands back an empty list for a
    // word that is not in the table, so a new caller needs an entry here as well as its rows.
    const QHash<QString, QVector<StepValidation::Check>> orders{
        {QStringLiteral("area"), StepValidation::checksBeforeAreaStep()},
        {QStringLiteral("detailed"), StepValidation::checksBeforeDetailedStep()},
        {QStringLiteral("confirm"), StepValidation::checksBeforeConfirmStep()},
        {QStringLiteral("save"), StepValidation::checksBeforeSave()},
    };
    FakeVerdicts verdicts;
    applyFaults(verdicts, fault);
    ScriptedPrompts prompts;
    StepValidation validation(verdicts);

    QCOMPARE(validation.firstFailure(orders.value(caller)), failed);
    // Compares the whole list of recorded texts, so a second box after the first failure would
    // fail the row too.
    QCOMPARE(prompts.texts(), text.isEmpty() ? QStringList() : QStringList{text});
    // The UDP question belongs to each of the four lists and is asked once, also when it passes
    // and a later check is the one that fails.
    QCOMPARE(verdicts.udpAsked, 1);
}

// The UDP check against the Function page itself: the field is normalised
// whenever every part converts; Target mode refuses what is no address.
void TestStepValidation::udpOnFunctionPage_data()
{
    // The mode is passed to the page as a plain number. The rows use 0, where UDP is off, and 2,
    // the Target mode.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<QString>("field");

    QTest::newRow("udp off, 0.0.0.0") << 0 << "0.0.0.0" << false << "0.0.0.0";
    // The parts are read as decimal numbers: "000" becomes 0 and "010" becomes 10, not the octal
    // 8, so the field ends as 192.168.0.10.
    QTest::newRow("target, leading zeros") << 2 << "192.168.000.010" << false << "192.168.0.10";
    // The empty third part does not convert, so the field has to stay as typed, without a 0 filled
    // in.
    QTest::newRow("target, three parts") << 2 << "192.168..10" << true << "192.168..10";
    QTest::newRow("target, five parts") << 2 << "1.2.3.4.5" << true << "1.2.3.4.5";
    QTest::newRow("target, part above 255") << 2 << "300.1.1.1" << true << "300.1.1.1";
    QTest::newRow("target, 0.0.0.0") << 2 << "0.0.0.0" << true << "0.0.0.0";
}

void TestStepValidation::udpOnFunctionPage()
{
    QFETCH(int, mode);
    QFETCH(QString, address);
    QFETCH(bool, warns);
    QFETCH(QString, field);

    FunctionSelector page;
    page.setCommunicationMode(mode);
    page.setUdpIpAddress(address);
    // Holds a pointer to the page, so the page is declared first and is destroyed after it.
    FunctionPageVerdicts verdicts(&page, {});
    ScriptedPrompts prompts;
    StepValidation validation(verdicts);

    QCOMPARE(validation.warnInvalidUdpSetting(), warns);
    QCOMPARE(prompts.texts(), warns ? QStringList{udpText} : QStringList());
    // Read after the check on purpose: a rewrite of the field by the check itself is part of what
    // is tested.
    QCOMPARE(page.udpIpAddress(), field);
}

// The Q_OBJECT class is defined in this source file, so the generated moc code is included here,
// below the definition it depends on.
ZW_TEST_MAIN(TestStepValidation)
#include "tst_stepvalidation.moc"
