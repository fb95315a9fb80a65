// Every code of the default profile's lists, and of the pages' fixed lists,
// against the text that the function report, the PDF report, the area
// report, the monitor's function tree and the pages give the same code, so
// that a profile and a report can never name one code differently.
#include "areareportcontent.h"
#include "functionreporttexts.h"
#include "functiontexts.h"
#include "interlocksettingwidget.h"
#include "mutingsettingwidget.h"
#include "reporttexttables.h"
#include "sensingsettingwidget.h"
#include "settingsexchange.h"
#include "testprogram.h"
#include "valuehelpers.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

// The same text however a read-out frames it: units without brackets,
// blanks around slashes and doubled blanks dropped.
QString plain(QString text)
{
    // The blanks are tidied last because a dropped bracket can leave one at the edge. "Output 1 /
    // [ms]" becomes "Output 1/ms", so two texts that differ in such framing compare equal.
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    text.replace(QRegularExpression(QStringLiteral("\\s*/\\s*")), QStringLiteral("/"));
    return text.simplified();
}

// The width part of a detection-width text, "30 [mm]" of
// "30 [mm] (Max protection distance: 2.1 [m])".
QString widthPart(const QString &text)
{
    // A text without the opening bracket comes back whole, since section() then finds a single
    // field. The distance cut off here is compared by detectionWidthDistances instead.
    return text.section(QStringLiteral(" ("), 0, 0);
}

// The distance in metres that a text names after its last ": ".
double metres(const QString &text)
{
    // A colon, a blank and the number have to stand before the unit, so the "30 [mm]" at the front
    // is passed over. The brackets are optional: ": 2.1 [m]" and ": 2.1 m" both give 2.1.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral(": ([0-9.]+) \\[?m\\]?")).match(text);
    // No distance is negative, so -1 marks a text that names none.
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// Reads and parses the profile anew at each call, so the lookups share no state. A missing file
// gives an empty object, and so does broken JSON, whose null document holds no object;
// initTestCase is where either shows up.
QJsonObject profileObject()
{
    QFile file(QFINDTESTDATA("../../plugins/qxr-50ec.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The first entry of that name wins. A name that is not there gives an empty object, from which
// further value() calls yield empty objects and arrays, so a chained lookup ends in an empty list
// and the count in addList reports it.
QJsonObject named(const QJsonArray &entries, const QString &name)
{
    for (const QJsonValue &entry : entries) {
        if (entry.toObject().value(QStringLiteral("name")).toString() == name)
            return entry.toObject();
    }
    return QJsonObject();
}

// Goes from the first version of the settings to the block and then to the item inside it.
// Versions after the first are not looked at.
QJsonObject settingDescriptor(const QString &block, const QString &name)
{
    const QJsonObject settings = profileObject().value(QStringLiteral("settings")).toObject();
    const QJsonArray versions = settings.value(QStringLiteral("versions")).toArray();
    const QJsonArray model = versions.first().toObject().value(QStringLiteral("model")).toArray();
    return named(named(model, block).value(QStringLiteral("items")).toArray(), name);
}

// Region parameters have no block level: the name is looked up directly in the model of the first
// entry of params.
QJsonObject regionDescriptor(const QString &name)
{
    const QJsonObject regions
        = profileObject().value(QStringLiteral("region_parameters")).toObject();
    const QJsonArray params = regions.value(QStringLiteral("params")).toArray();
    return named(params.first().toObject().value(QStringLiteral("model")).toArray(), name);
}

// The English title of an item: a plain text or the "en" entry.
QString title(const QJsonObject &item)
{
    const QJsonValue value = item.value(QStringLiteral("title"));
    return value.isObject() ? value.toObject().value(QStringLiteral("en")).toString()
                            : value.toString();
}

// Code → title of a list.
QMap<int, QString> titles(const QJsonArray &items)
{
    // Keyed by code, so a code listed twice leaves one entry and the list comes out shorter than
    // the count addList expects. An item without a whole-number value goes in under -1.
    QMap<int, QString> map;
    for (const QJsonValue &item : items)
        map.insert(item.toObject().value(QStringLiteral("value")).toInt(-1),
                   title(item.toObject()));
    return map;
}

// The row number serves as the code. A box that findChild did not find is null; the loop then does
// not start, and the empty map fails the count in addList.
QMap<int, QString> comboTitles(const QComboBox *box)
{
    QMap<int, QString> map;
    for (int row = 0; box && row < box->count(); ++row)
        map.insert(row, box->itemText(row));
    return map;
}

// The list of an auxiliary output chosen by its condition: 0 neither, 1
// interlock, 2 muting.
QJsonArray auxiliaryList(int output, int id)
{
    // The descriptor's values are alternatives, an id with a list of its own under "model". An
    // entry without an id reads as -1 and so matches none of the ids 0 to 2 asked for.
    const QJsonObject descriptor = settingDescriptor(
        QStringLiteral("sensing"), QStringLiteral("auxiliary_output%1").arg(output));
    for (const QJsonValue &entry : descriptor.value(QStringLiteral("values")).toArray()) {
        if (entry.toObject().value(QStringLiteral("id")).toInt(-1) == id)
            return entry.toObject().value(QStringLiteral("model")).toArray();
    }
    return QJsonArray();
}

} // namespace

// Two data-driven tests: one compares the lists' texts code by code, the other the distances that
// belong to the detection widths. The lists come from the profile or from the pages' combo boxes,
// the texts to match from the functions and tables of the read-outs.
class TestProfileTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsMatchTheReadOuts_data();
    void listsMatchTheReadOuts();
    void detectionWidthDistances_data();
    void detectionWidthDistances();

private:
    // Code → the texts that the other read-outs give the code of a list.
    using ReadOuts = std::function<QStringList(int code)>;
    void addList(const char *name, const QMap<int, QString> &list, int expectedCount,
                 const ReadOuts &readOuts);
};

void TestProfileTexts::initTestCase()
{
    // Without this a missing profile would show up as a string of wrong list counts that hide the
    // cause.
    QVERIFY(!profileObject().isEmpty());
}

void TestProfileTexts::addList(const char *name, const QMap<int, QString> &list, int expectedCount,
                               const ReadOuts &readOuts)
{
    // QCOMPARE returns from this function alone, so a list of the wrong length adds no rows and
    // the caller goes on with the next. The count also catches an empty list, which would
    // otherwise add no rows and go unnoticed.
    QCOMPARE(list.size(), expectedCount);
    // The read-outs are called here, while the table is built; the test itself handles plain
    // strings.
    for (auto it = list.cbegin(); it != list.cend(); ++it)
        QTest::addRow("%s code %d", name, it.key()) << it.value() << readOuts(it.key());
}

void TestProfileTexts::listsMatchTheReadOuts_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("readOuts");

    addList("minimum detection width",
            titles(settingDescriptor(QStringLiteral("sensing"),
                                     QStringLiteral("minimum_detection_width"))
                       .value(QStringLiteral("values"))
                       .toArray()),
            5, [](int code) {
                // Two of the read-outs append the protection distance to the width, so it is cut
                // off before the comparison.
                return QStringList{minimumDetectionWidthText(code),
                                   widthPart(FunctionReportTexts::detectionWidthText(code)),
                                   widthPart(ReportTextTables::detectionWidthTexts().value(code))};
            });
    for (const char *name : {"OnDelay", "OffDelay"}) {
        addList(
            name,
            titles(regionDescriptor(QLatin1String(name)).value(QStringLiteral("values")).toArray()),
            100, [](int code) {
                // delayTime() gives the time without its unit, which is added so that the three
                // texts have one form.
                return QStringList{responseTimeText(code),
                                   ReportTextTables::delayTexts().value(code),
                                   QStringLiteral("%1 ms").arg(AreaReportContent::delayTime(code))};
            });
    }
    for (int output = 1; output <= 2; ++output) {
        for (int id = 0; id <= 2; ++id) {
            const bool interlock = id == 1;
            const bool muting = id == 2;
            // Held in a variable so that the characters constData() points to last through the
            // call of addList.
            const QByteArray name
                = QStringLiteral("auxiliary output %1 list %2").arg(output).arg(id).toLatin1();
            addList(name.constData(), titles(auxiliaryList(output, id)), 5, [=](int code) {
                // The list is chosen with the output's protection on and
                // its signal wired to hardware input, as the report
                // names it.
                const QList<bool> wired{true, true};
                const int index = output - 1;
                // Code 0 reads differently per list, so the PDF table keeps it under keys of its
                // own: 16 and 17 for the interlock lists of outputs 1 and 2, 32 and 33 for the
                // muting lists. Output 2 with interlock and code 0 gives 16 + 1 = 17, while code 3
                // is key 3 whatever the list.
                const int pdfKey = code != 0   ? code
                                   : interlock ? 16 + index
                                   : muting    ? 32 + index
                                               : 0;
                return QStringList{FunctionReportTexts::auxiliaryOutputText(code, output, interlock,
                                                                            wired, muting, wired),
                                   auxiliaryOutputText(code, output, {interlock, muting}),
                                   ReportTextTables::auxiliaryOutputTexts().value(pdfKey)};
            });
        }
    }
    addList("start / restart",
            titles(settingDescriptor(QStringLiteral("interlock"), QStringLiteral("start_restart"))
                       .value(QStringLiteral("values"))
                       .toArray()),
            3, [](int code) {
                return QStringList{FunctionReportTexts::startRestartText(code),
                                   ReportTextTables::startRestartTexts().value(code)};
            });

    // The pages' own lists, whose rows are the codes.
    SensingSettingWidget sensing;
    addList("area input delay", comboTitles(sensing.findChild<QComboBox *>("areaInputDelay")), 5,
            [](int code) {
                return QStringList{areaInputDelayText(code),
                                   FunctionReportTexts::areaInputDelayText(code),
                                   ReportTextTables::inputDelayTexts().value(code)};
            });
    InterlockSettingWidget interlock;
    addList("interlock delay", comboTitles(interlock.findChild<QComboBox *>("delay1")), 6,
            [](int code) {
                return QStringList{FunctionReportTexts::interlockDelayText(code),
                                   ReportTextTables::interlockDelayTexts().value(code)};
            });
    MutingSettingWidget muting;
    addList("muting input interval", comboTitles(muting.findChild<QComboBox *>("inputInterval1")),
            4, [](int code) {
                return QStringList{FunctionReportTexts::inputIntervalText(code),
                                   ReportTextTables::inputIntervalTexts().value(code)};
            });
    addList("maximum muting period", comboTitles(muting.findChild<QComboBox *>("mutingPeriod1")), 4,
            [](int code) {
                return QStringList{FunctionReportTexts::mutingPeriodText(code),
                                   ReportTextTables::mutingPeriodTexts().value(code)};
            });
    addList("maximum override period",
            comboTitles(muting.findChild<QComboBox *>("overridePeriod1")), 3, [](int code) {
                return QStringList{FunctionReportTexts::overridePeriodText(code),
                                   ReportTextTables::overridePeriodTexts().value(code)};
            });
}

void TestProfileTexts::listsMatchTheReadOuts()
{
    QFETCH(QString, title);
    QFETCH(QStringList, readOuts);
    // An empty title would match empty read-outs, so a code without a text has to fail before the
    // comparison.
    QVERIFY(!title.isEmpty());
    for (const QString &text : readOuts)
        QCOMPARE(plain(text), plain(title));
}

void TestProfileTexts::detectionWidthDistances_data()
{
    QTest::addColumn<int>("code");
    // The codes 0 to 4 are those of the five widths counted in the data of the other test.
    for (int code = 0; code <= 4; ++code)
        QTest::addRow("code %d", code) << code;
}

// The maximum protection distance of a width: the Sensing page's label, the
// Area page's protection range, the detection-log plot and both reports.
void TestProfileTexts::detectionWidthDistances()
{
    QFETCH(int, code);
    const double reported = metres(FunctionReportTexts::detectionWidthText(code));
    // Two texts without a distance would both give -1 and compare equal, so the value the others
    // are held against has to be a real distance first.
    QVERIFY(reported > 0);
    QCOMPARE(metres(ReportTextTables::detectionWidthTexts().value(code)), reported);
    SensingSettingWidget page;
    page.setActualMinDetectWidth(code);
    const QLabel *label = page.findChild<QLabel *>(QStringLiteral("maxProtectDist"));
    QVERIFY(label);
    QCOMPARE(metres(label->text()), reported);
    // The texts give metres, these two functions millimetres: 2.1 m has to match 2100. Rounding
    // removes the binary remainder of a product such as 2.1 * 1000.
    QCOMPARE(qRound(SettingsExchange::protectionRange(code)), qRound(reported * 1000));
    QCOMPARE(maxRangeForModel(code), qRound(reported * 1000));
}

ZW_TEST_MAIN(TestProfileTexts)
#include "tst_profiletexts.moc"
