/*
 * Pins down the helpers that scripts and editors rely on: running JavaScript function texts
 * through the shared FunctionExecutionSupport, turning JSON values into variants, and formatting
 * or checking numbers, addresses and ranges. The script tests all use the object from
 * globalFunctionExecutionSupport(), so globals set by one script remain for later ones. Critical
 * messages are collected by a CriticalCapture that has to exist before the script runs. Most other
 * tests are tables of inputs and exact results, with the edge cases as rows of their own.
 */
#include "functionexecutionsupport.h"
#include "support_messagecapture.h"
#include "testprogram.h"
#include "valuehelpers.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that does not parse gives an empty array without an error, so a typing mistake in a literal
// looks like an expected empty result.
QJsonArray jsonArray(const char *text)
{
    return QJsonDocument::fromJson(text).array();
}

} // namespace

class TestScriptHelpers : public QObject
{
    Q_OBJECT

private slots:
    void consoleLogWritesOneCritical();
    void argumentsReachTheScript_data();
    void argumentsReachTheScript();
    void textIsTheLastArgument();
    void failingScriptReturnsItsError_data();
    void failingScriptReturnsItsError();
    void globalsOutliveOneScript();
    void jsonValueToVariantConverts_data();
    void jsonValueToVariantConverts();
    void jsonDefaultValueConverts_data();
    void jsonDefaultValueConverts();
    void hexTexts();
    void maxRangeForModelCodes_data();
    void maxRangeForModelCodes();
    void translucentColours();
    void filterByModelFindsFirstWellFormed();
    void numbersToRangeText_data();
    void numbersToRangeText();
    void normalizeIPv4Text_data();
    void normalizeIPv4Text();
    void roundToMultiple_data();
    void roundToMultiple();
    void isWithinIncludesBothBounds_data();
    void isWithinIncludesBothBounds();
    void flagAtOutsideTheListIsFalse_data();
    void flagAtOutsideTheListIsFalse();
    void useTypeTexts();
};

void TestScriptHelpers::consoleLogWritesOneCritical()
{
    // The capture comes first so that it sees the message. The whole text is compared, including
    // the two spaces and the quotes around hi.
    CriticalCapture capture;
    globalFunctionExecutionSupport()->executeFunctionWithValue(
            "function(v) { console.log(\"hi\"); }", QVariant(), QString());
    QCOMPARE(capture.messages(), QStringList{"jsConsole:  \"hi\""});
}

void TestScriptHelpers::argumentsReachTheScript_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    // Text with a lower-case 0x that fits an int arrives as a number: 0x1F is 1 * 16 + 15 = 31.
    // Other text stays a string, among it 0x1FFFFFFFF, which needs 33 bits. A bool arrives as 1
    // and an invalid variant as 0.
    QTest::newRow("0x10") << QVariant("0x10") << "number 16";
    QTest::newRow("0x1F") << QVariant("0x1F") << "number 31";
    QTest::newRow("decimal text stays text") << QVariant("16") << "string 16";
    QTest::newRow("bad hex stays text") << QVariant("0xZZ") << "string 0xZZ";
    QTest::newRow("upper-case prefix stays text") << QVariant("0X10") << "string 0X10";
    QTest::newRow("hex beyond int stays text") << QVariant("0x1FFFFFFFF") << "string 0x1FFFFFFFF";
    QTest::newRow("true") << QVariant(true) << "number 1";
    QTest::newRow("invalid") << QVariant() << "number 0";
    QTest::newRow("double") << QVariant(2.5) << "number 2.5";
    QTest::newRow("int") << QVariant(-7) << "number -7";
}

void TestScriptHelpers::argumentsReachTheScript()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    // The script reports the type along with the value, because 16 and "16" would otherwise print
    // alike.
    const QJSValue result = globalFunctionExecutionSupport()->executeFunction(
            "function(v) { return typeof v + ' ' + v; }", value, {}, QString());
    QCOMPARE(result.toString(), expected);
}

void TestScriptHelpers::textIsTheLastArgument()
{
    FunctionExecutionSupport *support = globalFunctionExecutionSupport();
    // The function declares no parameters and reads arguments instead, so the result shows how
    // many values were passed as well as their types. arguments is not a real array, hence the
    // call through Array.prototype.slice.
    const QString source = "function() { return Array.prototype.slice.call(arguments)"
                           ".map(function(a) { return typeof a + ':' + a; }).join(','); }";
    // Entries of the list are converted like the first value: "0x2" becomes 2 and true becomes 1.
    // The empty text at the end adds no fourth argument.
    QCOMPARE(support->executeFunction(source, 1.5, {"0x2", true}, QString()).toString(),
             QString("number:1.5,number:2,number:1"));
    // The closing text is passed on as it stands, so the same "0x2" that became a number in the
    // list stays a string here.
    QCOMPARE(support->executeFunction(source, 1.5, {}, "0x2").toString(),
             QString("number:1.5,string:0x2"));
    QCOMPARE(support->executeFunctionWithValue(source, "a", "b").toString(),
             QString("string:a,string:b"));
}

void TestScriptHelpers::failingScriptReturnsItsError_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("error");

    // Just the start of the error text is given, since the rest of a syntax error's wording
    // belongs to the script engine. The row with missingName depends on no script having defined
    // that global in the shared engine.
    QTest::newRow("throws") << "function() { throw new TypeError('bad'); }"
                            << "TypeError: bad";
    QTest::newRow("does not compile") << "function( {"
                                      << "SyntaxError";
    QTest::newRow("unknown name") << "function() { return missingName + 1; }"
                                  << "ReferenceError";
}

void TestScriptHelpers::failingScriptReturnsItsError()
{
    QFETCH(QString, source);
    QFETCH(QString, error);
    CriticalCapture capture;
    const QJSValue result
            = globalFunctionExecutionSupport()->executeFunctionWithValue(source, 1, QString());
    QVERIFY(result.isError());
    QVERIFY2(result.toString().startsWith(error), qPrintable(result.toString()));
    // One failure writes one critical message, which is the returned error's text in quotes; a
    // second report of the same error would fail here.
    QCOMPARE(capture.messages().size(), 1);
    QCOMPARE(capture.messages().first(), '"' + result.toString() + '"');
}

void TestScriptHelpers::globalsOutliveOneScript()
{
    FunctionExecutionSupport *support = globalFunctionExecutionSupport();
    // An assignment without var creates a global. The second script can read 21 * 2 = 42 only if
    // both calls run in the same engine.
    support->executeFunctionWithValue("function(v) { sharedLimit = v * 2; }", 21, QString());
    QCOMPARE(support->executeFunctionWithValue("function() { return sharedLimit; }", QVariant(),
                                               QString())
                     .toInt(),
             42);
}

void TestScriptHelpers::jsonValueToVariantConverts_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QVariant>("expected");

    // Hex text alone is converted here: 0x1A is 1 * 16 + 10 = 26. Decimal and octal-looking text
    // stays text, unlike in jsonDefaultValue() below.
    QTest::newRow("hex") << QJsonValue("0x1A") << QVariant(26);
    QTest::newRow("decimal text") << QJsonValue("12") << QVariant("12");
    QTest::newRow("octal-looking text") << QJsonValue("010") << QVariant("010");
    QTest::newRow("bad hex") << QJsonValue("0xG") << QVariant("0xG");
    QTest::newRow("number") << QJsonValue(2.5) << QVariant(2.5);
    QTest::newRow("bool") << QJsonValue(true) << QVariant(true);
}

void TestScriptHelpers::jsonValueToVariantConverts()
{
    QFETCH(QJsonValue, value);
    QFETCH(QVariant, expected);
    const QVariant result = jsonValueToVariant(value);
    QCOMPARE(result, expected);
    // Comparing variants may convert between types, so 26 and "26" can count as equal; the type is
    // therefore checked separately.
    QCOMPARE(result.userType(), expected.userType());
}

void TestScriptHelpers::jsonDefaultValueConverts_data()
{
    QTest::addColumn<QJsonObject>("descriptor");
    QTest::addColumn<QVariant>("expected");

    // Wraps a value as a descriptor whose default_value it is. The first row is built by hand
    // because it must lack that key.
    const auto with = [](const QJsonValue &value) { return QJsonObject{{"default_value", value}}; };
    QTest::newRow("missing") << QJsonObject{{"name", "x"}} << QVariant();
    QTest::newRow("hex") << with("0x1A") << QVariant(26);
    QTest::newRow("decimal") << with("12") << QVariant(12);
    // The base follows from the prefix as in C: 010 is octal and gives 8, while 08 has a digit
    // that octal lacks and stays text.
    QTest::newRow("octal") << with("010") << QVariant(8);
    QTest::newRow("not octal") << with("08") << QVariant("08");
    QTest::newRow("fraction text") << with("1.5") << QVariant("1.5");
    QTest::newRow("letters") << with("abc") << QVariant("abc");
    QTest::newRow("number") << with(2.5) << QVariant(2.5);
}

void TestScriptHelpers::jsonDefaultValueConverts()
{
    QFETCH(QJsonObject, descriptor);
    QFETCH(QVariant, expected);
    const QVariant result = jsonDefaultValue(descriptor);
    QCOMPARE(result, expected);
    QCOMPARE(result.userType(), expected.userType());
    // Editors that need a default take the integer 0 for a missing one.
    const QVariant orZero = jsonDefaultValueOrZero(descriptor);
    // A valid default must come back unchanged from jsonDefaultValueOrZero(); an absent one
    // becomes the int 0, not an empty text or a double.
    const QVariant expectedOrZero = expected.isValid() ? expected : QVariant(0);
    QCOMPARE(orZero, expectedOrZero);
    QCOMPARE(orZero.userType(), expectedOrZero.userType());
}

void TestScriptHelpers::hexTexts()
{
    // The second argument is a minimum width: 255 is FF and gets two zeros in front. A negative
    // number is written as its 32-bit pattern, so -1 takes eight digits although four were asked
    // for.
    QCOMPARE(toHexString(255, 4), QString("0x00FF"));
    QCOMPARE(toHexString(0x12345, 2), QString("0x12345")); // never cut
    QCOMPARE(toHexString(-1, 4), QString("0xFFFFFFFF"));
    // A lower-case 0x anywhere in the text, here at its end, keeps a second one from being added.
    // The upper-case 0X does not count as a prefix.
    QCOMPARE(ensureHexPrefix("AB0x"), QString("AB0x"));
    QCOMPARE(ensureHexPrefix("AB"), QString("0xAB"));
    QCOMPARE(ensureHexPrefix("0XAB"), QString("0x0XAB"));
}

void TestScriptHelpers::maxRangeForModelCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("range");
    // The code -1 gets the same range as 0.
    QTest::newRow("-1") << -1 << 2100;
    QTest::newRow("0") << 0 << 2100;
    QTest::newRow("1") << 1 << 3300;
    QTest::newRow("2") << 2 << 5300;
    QTest::newRow("3") << 3 << 5300;
    QTest::newRow("4") << 4 << 2800;
    QTest::newRow("5") << 5 << 5300;
}

void TestScriptHelpers::maxRangeForModelCodes()
{
    QFETCH(int, code);
    QFETCH(int, range);
    QCOMPARE(maxRangeForModel(code), range);
}

void TestScriptHelpers::translucentColours()
{
    // The fourth number is the alpha value, 150 out of 255, the same for all four colours.
    QCOMPARE(translucentRed(), QColor(255, 0, 0, 150));
    QCOMPARE(translucentYellow(), QColor(255, 255, 0, 150));
    QCOMPARE(translucentPink(), QColor(255, 170, 255, 150));
    QCOMPARE(translucentGreen(), QColor(170, 255, 127, 150));
}

void TestScriptHelpers::filterByModelFindsFirstWellFormed()
{
    // Entries that are no object, have the id as text, or lack an array under model are passed
    // over, so id 2 finds [10, 11] at its third numeric match and does not go on to [99]. An empty
    // model for id 3 cannot be told from the unknown id 4: both give an empty array.
    const QJsonArray entries = jsonArray(R"([
        5, "x", {"id": "2", "model": [1]}, {"id": 2, "model": "no"}, {"id": 2},
        {"id": 2, "model": [10, 11]}, {"id": 2, "model": [99]}, {"id": 3, "model": []}
    ])");
    QCOMPARE(filterByModel(entries, 2), jsonArray("[10, 11]"));
    QCOMPARE(filterByModel(entries, 3), QJsonArray());
    QCOMPARE(filterByModel(entries, 4), QJsonArray());
    QCOMPARE(filterByModel(QJsonArray(), 2), QJsonArray());
}

void TestScriptHelpers::numbersToRangeText_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("text");

    // The offset is added to each number before printing: 0, 1, 2, 4, 6, 7 with offset 1 become 1,
    // 2, 3, 5, 7, 8. Only neighbours rising by one are joined, so 5, 4 stays two entries.
    QTest::newRow("mixed") << QList<int>{0, 1, 2, 4, 6, 7} << 1 << "1-3, 5, 7-8";
    QTest::newRow("single") << QList<int>{3} << 1 << "4";
    QTest::newRow("descending") << QList<int>{5, 4} << 1 << "6, 5";
    QTest::newRow("pair") << QList<int>{1, 2} << 0 << "1-2";
    QTest::newRow("gaps") << QList<int>{0, 2, 4} << 0 << "0, 2, 4";
    QTest::newRow("empty") << QList<int>{} << 1 << "";
    // INT_MIN follows INT_MAX here and must not be joined to it; testing for previous + 1 in int
    // would overflow at this point.
    QTest::newRow("int limits") << QList<int>{INT_MAX, INT_MIN, INT_MIN + 1} << 0
                                << QString("%1, %2-%3").arg(INT_MAX).arg(INT_MIN).arg(INT_MIN + 1);
}

void TestScriptHelpers::numbersToRangeText()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, offset);
    QFETCH(QString, text);
    // The leading :: is needed because the test method has the same name and would hide the
    // helper.
    QCOMPARE(::numbersToRangeText(numbers, offset), text);
}

void TestScriptHelpers::normalizeIPv4Text_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("accepted");

    // Leading zeros are stripped and empty parts dropped, so 1..2.3.4 still has its four parts.
    // Five parts pass but three do not, values are not limited to 255, and a refused text stays as
    // it was.
    QTest::newRow("leading zeros") << "010.001.002.003"
                                   << "10.1.2.3" << true;
    QTest::newRow("empty part") << "1..2.3.4"
                                << "1.2.3.4" << true;
    QTest::newRow("zeros") << "192.168.000.010"
                           << "192.168.0.10" << true;
    QTest::newRow("any address") << "0.0.0.0"
                                 << "0.0.0.0" << false;
    QTest::newRow("letter") << "10.0.0.a"
                            << "10.0.0.a" << false;
    QTest::newRow("three parts") << "1.2.3"
                                 << "1.2.3" << false;
    QTest::newRow("no range check") << "300.1.1.1"
                                    << "300.1.1.1" << true;
    QTest::newRow("five parts") << "1.2.3.4.5"
                                << "1.2.3.4.5" << true;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestScriptHelpers::normalizeIPv4Text()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, accepted);
    QString text = input;
    // The helper rewrites its argument in place, so it gets a copy and the result is read back
    // from that copy.
    QCOMPARE(::normalizeIPv4Text(text), accepted);
    QCOMPARE(text, output);
}

void TestScriptHelpers::roundToMultiple_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");

    QTest::newRow("down") << 10.1 << 0.25 << 10.0;
    // 10.125 / 0.25 is 40.5, which rounds away from zero to 41 and gives 10.25; the negative row
    // mirrors this. These values are exact in binary, so the halves really are halves.
    QTest::newRow("half up") << 10.125 << 0.25 << 10.25;
    QTest::newRow("negative half") << -10.125 << 0.25 << -10.25;
    QTest::newRow("small half") << 0.125 << 0.25 << 0.25;
    QTest::newRow("small") << 0.1 << 0.25 << 0.0;
    // With a step of zero there is nothing to divide by, and the value comes back unchanged.
    QTest::newRow("zero step keeps the value") << 3.3 << 0.0 << 3.3;
}

void TestScriptHelpers::roundToMultiple()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(double, expected);
    QCOMPARE(::roundToMultiple(value, step), expected);
}

void TestScriptHelpers::isWithinIncludesBothBounds_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("expected");

    // The bounds -10 and 9 of the encoder's speed check.
    QTest::newRow("lower bound") << qint64(-10) << true;
    QTest::newRow("upper bound") << qint64(9) << true;
    QTest::newRow("below") << qint64(-11) << false;
    QTest::newRow("above") << qint64(10) << false;
    // The low 32 bits of this value are 5, which lies inside the bounds. Narrowing it to int
    // before comparing would wrongly accept it.
    QTest::newRow("beyond 32 bits") << (qint64(1) << 32) + 5 << false;
}

void TestScriptHelpers::isWithinIncludesBothBounds()
{
    QFETCH(qint64, value);
    QFETCH(bool, expected);
    QCOMPARE(isWithin(value, -10, 9), expected);
}

void TestScriptHelpers::flagAtOutsideTheListIsFalse_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("expected");

    QTest::newRow("set") << 0 << true;
    QTest::newRow("clear") << 1 << false;
    QTest::newRow("last, set") << 2 << true;
    QTest::newRow("past the end") << 3 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestScriptHelpers::flagAtOutsideTheListIsFalse()
{
    QFETCH(int, index);
    QFETCH(bool, expected);
    QCOMPARE(flagAt({true, false, true}, index), expected);
    // With an empty list even index 0 is outside, so the answer is false in each row.
    QVERIFY(!flagAt({}, index));
}

void TestScriptHelpers::useTypeTexts()
{
    QCOMPARE(useTypeText(NotUsed), QString("Not Used"));
    QCOMPARE(useTypeText(StaticInput), QString("Static input"));
    QCOMPARE(useTypeText(EncoderInput), QString("Encoder input"));
    // A number without a text of its own gives an empty string.
    QCOMPARE(useTypeText(static_cast<UseType>(3)), QString());
}

ZW_TEST_GUILESS_MAIN(TestScriptHelpers)
#include "tst_scripthelpers.moc"
