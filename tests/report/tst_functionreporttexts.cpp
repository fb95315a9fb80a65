/*
 * Checks the functions that turn stored codes and values into report texts, one table row per
 * call. Each row keeps the call itself and the text expected of it, with the translated parts in
 * angle brackets. The test makes the call twice, first under a translator that adds those brackets
 * and then without it, so one expected string pins down the wording, the parts that are translated
 * and the context they are looked up in.
 */
#include "functionreporttexts.h"
#include "testprogram.h"

#include <QTranslator>
#include <QtTest>

#include <climits>
#include <functional>

using namespace FunctionReportTexts;

namespace {

// Wraps every text it translates in the report's context in brackets, so a
// test sees which parts went through translation.
class ContextMarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string means not found, so Qt goes on to the source text. A text looked up in
        // another context therefore stays without brackets and fails its row.
        if (qstrcmp(context, "FunctionReportWidget") != 0)
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
};

using Text = std::function<QString()>;

} // namespace

// Lets the callable travel through a QVariant, as addColumn and QFETCH need; it has to stand at
// global scope and before the first use.
Q_DECLARE_METATYPE(Text)

class TestFunctionReportTexts : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

void TestFunctionReportTexts::texts_data()
{
    QTest::addColumn<Text>("text");
    QTest::addColumn<QString>("expected");
    // Translated parts in brackets; what stands outside them is fixed.

    const auto row = [](const char *name, Text text, const char *expected) {
        // The call is stored, not its result: it has to run in texts(), once the translator is
        // installed.
        QTest::newRow(name) << text << QString::fromUtf8(expected);
    };
    // A negative code, as a hand-edited file may hold, is outside every
    // list: no text, never code 0's.
    row(
        "width -5", [] { return detectionWidthText(-5); }, "");
    row(
        "width min", [] { return detectionWidthText(INT_MIN); }, "");
    row(
        "width 0", [] { return detectionWidthText(0); },
        "30 [mm] (<Max protection distance>: 2.1 [m])");
    row(
        "width 1", [] { return detectionWidthText(1); },
        "50 [mm] (<Max protection distance>: 3.3 [m])");
    row(
        "width 2", [] { return detectionWidthText(2); },
        "70 [mm] (<Max protection distance>: 5.3 [m])");
    row(
        "width 3", [] { return detectionWidthText(3); },
        "150 [mm] (<Max protection distance>: 5.3 [m])");
    // Codes follow no order of size: 4 stands for 40 mm although 3 is 150 mm, so the list must not
    // be sorted by width.
    row(
        "width 4", [] { return detectionWidthText(4); },
        "40 [mm] (<Max protection distance>: 2.8 [m])");
    row(
        "width 5", [] { return detectionWidthText(5); }, "");
    row(
        "width huge", [] { return detectionWidthText(INT_MAX); }, "");
    row(
        "delay -1", [] { return areaInputDelayText(-1); }, "");
    // The number stays outside the translation, while the unit with its square brackets is one
    // translated text. From code 3 on the unit changes from milliseconds to seconds.
    row(
        "delay 0", [] { return areaInputDelayText(0); }, "30 <[ms]>");
    row(
        "delay 1", [] { return areaInputDelayText(1); }, "120 <[ms]>");
    row(
        "delay 2", [] { return areaInputDelayText(2); }, "270 <[ms]>");
    row(
        "delay 3", [] { return areaInputDelayText(3); }, "1 <[sec]>");
    row(
        "delay 4", [] { return areaInputDelayText(4); }, "2 <[sec]>");
    row(
        "delay 5", [] { return areaInputDelayText(5); }, "");
    row(
        "delay min", [] { return areaInputDelayText(INT_MIN); }, "");
    row(
        "enabled", [] { return enabledText(true); }, "<Enabled>");
    row(
        "disabled", [] { return enabledText(false); }, "<Disabled>");
    row(
        "upside down", [] { return orientationText(true); },
        "<Upside down configuration (Enabled)>");
    row(
        "normal", [] { return orientationText(false); }, "<Upside down configuration (Disabled)>");
    // Both flags and both lists are on for output 1 here, and the first pair wins. The expected
    // text has no angle brackets, so it must not go through translation.
    row(
        "aux interlock", [] { return auxiliaryOutputText(0, 1, true, {true}, true, {true}); },
        "Reset Request1");
    row(
        "aux interlock without hardware",
        [] {
            // Outputs count from 1, so output 2 reads the second entry of each list: false in the
            // first, true in the second, which leaves the second pair to give the text.
            return auxiliaryOutputText(0, 2, true, {true, false}, true, {false, true});
        },
        "Muting Output2");
    // Output 2 lies past the end of these one-entry lists and has to count as off.
    row(
        "aux list too short", [] { return auxiliaryOutputText(0, 2, true, {true}, true, {true}); },
        "<None>");
    row(
        "aux nothing on", [] { return auxiliaryOutputText(0, 1, false, {true}, false, {true}); },
        "<None>");
    row(
        "aux output 0", [] { return auxiliaryOutputText(0, 0, true, {true}, true, {true}); },
        "<None>");
    row(
        "aux 1", [] { return auxiliaryOutputText(1, 1, false, {}, false, {}); }, "<Error>");
    row(
        "aux 2", [] { return auxiliaryOutputText(2, 1, false, {}, false, {}); },
        "<Window contamination error>");
    row(
        "aux 3", [] { return auxiliaryOutputText(3, 2, false, {}, false, {}); },
        "<Window contamination warning>");
    row(
        "aux 4", [] { return auxiliaryOutputText(4, 2, false, {}, false, {}); },
        "<Synchronous signal>");
    row(
        "aux 5", [] { return auxiliaryOutputText(5, 1, false, {}, false, {}); }, "");
    // The first pair is on for output 1, so treating -1 as code 0 would give Reset Request1 in
    // place of the empty text.
    row(
        "aux -1", [] { return auxiliaryOutputText(-1, 1, true, {true}, false, {}); }, "");
    row(
        "udp off", [] { return udpModeText(false, 0); }, "<Deactivate>");
    row(
        "udp request", [] { return udpModeText(true, 0); }, "<On request>");
    row(
        "udp target", [] { return udpModeText(true, 7); }, "<Target mode>");
    row(
        "data 0", [] { return udpDataTypeText(0); }, "<Status only> (XR00)");
    row(
        "data 1", [] { return udpDataTypeText(1); }, "<Status> + <Distance> (AR02)");
    row(
        "data 2", [] { return udpDataTypeText(2); }, "<Status> + <Distance> + <Intensity> (AR04)");
    row(
        "data 3", [] { return udpDataTypeText(3); }, "<Status> + <Full step distance> (AR07)");
    // Unlike the width and delay lists, an unknown data type does not come out empty: -1 gets the
    // same text as 3.
    row(
        "data -1", [] { return udpDataTypeText(-1); }, "<Status> + <Full step distance> (AR07)");
    row(
        "hardware", [] { return signalSourceText(true); }, "<Use hardware IO>");
    row(
        "ethercat", [] { return signalSourceText(false); }, "<Use EtherCAT communication>");
    row(
        "restart 0", [] { return startRestartText(0); }, "<Manual> / <Auto>");
    row(
        "restart 1", [] { return startRestartText(1); }, "<Manual> / <Manual>");
    row(
        "restart 2", [] { return startRestartText(2); }, "<Auto> / <Auto>");
    row(
        "restart 3", [] { return startRestartText(3); }, "");
    // Here the square brackets are fixed and only the unit inside them is translated, the reverse
    // of the area delay. The seconds are the code plus one, so code 5 gives 6.
    row(
        "interlock delay 0", [] { return interlockDelayText(0); }, "1 [<sec>]");
    row(
        "interlock delay 5", [] { return interlockDelayText(5); }, "6 [<sec>]");
    row(
        "interlock delay 6", [] { return interlockDelayText(6); }, "");
    row(
        "sequence 1", [] { return mutingSequenceText(1); }, "<MUTING2 - MUTING1>");
    row(
        "sequence 0", [] { return mutingSequenceText(0); }, "<MUTING1 - MUTING2>");
    // Of the codes tried, 1 alone turns the order round; code 2 gets the text of 0 and not an
    // empty one.
    row(
        "sequence 2", [] { return mutingSequenceText(2); }, "<MUTING1 - MUTING2>");
    row(
        "interval 0", [] { return inputIntervalText(0); }, "1 <[sec]>");
    row(
        "interval 1", [] { return inputIntervalText(1); }, "3 <[sec]>");
    row(
        "interval 2", [] { return inputIntervalText(2); }, "5 <[sec]>");
    row(
        "interval 3", [] { return inputIntervalText(3); }, "10 <[sec]>");
    row(
        "interval 40", [] { return inputIntervalText(40); }, "");
    row(
        "interval -1", [] { return inputIntervalText(-1); }, "");
    row(
        "muting -3", [] { return mutingPeriodText(-3); }, "");
    row(
        "muting 0", [] { return mutingPeriodText(0); }, "1 <[min]>");
    row(
        "muting 1", [] { return mutingPeriodText(1); }, "6 <[min]>");
    row(
        "muting 2", [] { return mutingPeriodText(2); }, "12 <[min]>");
    row(
        "muting 3", [] { return mutingPeriodText(3); }, "<Unlimited>");
    row(
        "override 0", [] { return overridePeriodText(0); }, "1 <[min]>");
    row(
        "override 1", [] { return overridePeriodText(1); }, "6 <[min]>");
    row(
        "override 2", [] { return overridePeriodText(2); }, "12 <[min]>");
    row(
        "override 9", [] { return overridePeriodText(9); }, "");
    row(
        "override -2", [] { return overridePeriodText(-2); }, "");
    // Unknown scanner codes are kept above every list's index.
    row(
        "delay kept unknown", [] { return areaInputDelayText(0x10099); }, "");
    row(
        "interlock delay kept unknown", [] { return interlockDelayText(0x10063); }, "");
    row(
        "muting kept unknown", [] { return mutingPeriodText(0x10007); }, "");
    row(
        "tolerance", [] { return errorToleranceText(35); }, "35 [%]");
    row(
        "pulse", [] { return pulseText(50); }, "50 [<count>/cm]");
}

void TestFunctionReportTexts::texts()
{
    QFETCH(Text, text);
    QFETCH(QString, expected);

    // The marked text is fetched and the translator removed before the first comparison, because
    // QCOMPARE returns from the test when it fails and the second call below needs the plain
    // source texts.
    ContextMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString marked = text();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(marked, expected);

    // Without a translation the marks are all that differs.
    QString plain = expected;
    // All angle brackets go, so an expected text cannot hold one of its own as a fixed part.
    plain.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    QCOMPARE(text(), plain);
}

ZW_TEST_MAIN(TestFunctionReportTexts)
#include "tst_functionreporttexts.moc"
