/*
 * Checks how a parameter set built from a JSON descriptor stores, snaps, converts, reads back and
 * announces its values. Each test makes its own RegionParams, gives it a model and then changes
 * values by name, by text entries or through the field another parameter points to. Models come
 * from a named array in the fixture file or from JSON text put together in the test. The results
 * are judged by the return values, the stored variants and the signals recorded after the setup.
 * The tests share nothing but the fixture file, so they don't depend on each other's order.
 */
#include "regionparams.h"
#include "support_signalrecorder.h"
#include "testprogram.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An unreadable file, broken JSON or an unknown name gives an empty array and no error. A test on
// such a model would fail later in a confusing place, which is why initTestCase() looks at one
// model first.
QJsonArray fixtureModel(const char *name)
{
    QFile file(QStringLiteral(ZW_TEST_DATA "/region_parameters.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String(name)).toArray();
}

// The text must hold a whole JSON array. A syntax error yields an empty array, so a typo in a test
// row looks like a model without parameters.
QJsonArray modelOf(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// Wraps each int in a QVariant, the shape allowedValues() returns, so that one QCOMPARE covers
// length, order and values.
QVariantList numbers(std::initializer_list<int> values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data, once per row. Since Q_OBJECT stands in a source file, the .moc include has to follow the
// class at the end.
class TestRegionParams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void snapsDownToAllowedValue_data();
    void snapsDownToAllowedValue();
    void generatedValues_data();
    void generatedValues();
    void descriptorBuildsItems();
    void unknownNameIsAccepted();
    void contentEntries_data();
    void contentEntries();
    void hysteresisPercentFallback();
    void resetUsesChangedDefault();
    void listValues();
    void equalModelChangesNothing();
    void newModelKeepsSharedValues();
    void copyAcceptsLaterChanges();
    void fieldNamesOfLaterGroups();
    void oneSignalPerBatch();
    void setsOfOneDescriptorStayApart();
};

// Qt Test calls this before the other slots and skips them if it fails, so a missing fixture file
// is reported once, here.
void TestRegionParams::initTestCase()
{
    QVERIFY(!fixtureModel("delays").isEmpty());
}

// An invalid start leaves the parameter at the model's default. The accepted column is the return
// value of setValue(), which is false whenever the request was not taken as it is, even if the
// stored value changed.
void TestRegionParams::snapsDownToAllowedValue_data()
{
    QTest::addColumn<QVariant>("start");
    QTest::addColumn<QVariant>("request");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("accepted");

    // 250 lies between 200 and 300: the lower one is stored, yet the call returns false.
    QTest::newRow("250") << QVariant() << QVariant(250) << 200 << false;
    QTest::newRow("300") << QVariant() << QVariant(300) << 300 << true;
    QTest::newRow("300.0") << QVariant() << QVariant(300.0) << 300 << true;
    QTest::newRow("50") << QVariant(200) << QVariant(50) << 0 << false;
    QTest::newRow("above all") << QVariant() << QVariant(1000) << 300 << false;
    // Nothing allowed lies below -5, so there is no value to go down to and the old 100 stays. The
    // row for 50 differs: 0 lies below it and replaces 200.
    QTest::newRow("below all") << QVariant(100) << QVariant(-5) << 100 << false;
    QTest::newRow("not a number") << QVariant(200) << QVariant("soon") << 200 << false;
    QTest::newRow("equal") << QVariant(200) << QVariant(200) << 200 << true;
}

void TestRegionParams::snapsDownToAllowedValue()
{
    QFETCH(QVariant, start);
    QFETCH(QVariant, request);
    QFETCH(int, stored);
    QFETCH(bool, accepted);

    RegionParams params;
    params.setModel(fixtureModel("delays"));
    QCOMPARE(params.allowedValues("OnDelay"), numbers({0, 100, 200, 300}));
    if (start.isValid())
        QVERIFY(params.setValue("OnDelay", start));
    QCOMPARE(params.setValue("OnDelay", request), accepted);
    QCOMPARE(params.value("OnDelay"), QVariant(stored));
    // QVariant can compare 300 and 300.0 as equal, so the type gets its own check: a double
    // request must be stored as an int.
    QCOMPARE(params.value("OnDelay").userType(), int(QMetaType::Int));
}

// A generator yields items_count entries. Without "use", or with "index", they are the plain
// indexes and the multiple and offset have no effect; otherwise each is offset + multiple * index.
void TestRegionParams::generatedValues_data()
{
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QVariantList>("allowed");

    QTest::newRow("indexes without use")
            << QByteArray(R"({"items_count": 4, "multiple": 100})") << numbers({0, 1, 2, 3});
    QTest::newRow("use index, any case")
            << QByteArray(R"({"items_count": 3, "use": " Index ", "offset": 7})")
            << numbers({0, 1, 2});
    // With both offsets present value_offset wins: 10 + 2 * 0, 10 + 2 * 1 and 10 + 2 * 2 give 10,
    // 12, 14.
    QTest::newRow("value_offset beats offset") << QByteArray(
            R"({"items_count": 3, "multiple": 2, "offset": 5, "value_offset": 10, "use": "value"})")
                                               << numbers({10, 12, 14});
    QTest::newRow("offset") << QByteArray(
            R"({"items_count": 2, "multiple": 2, "offset": 5, "use": "v"})")
                            << numbers({5, 7});
    // The index itself can be stepped first: 1 + 2 * i gives 1, 3, 5, and the multiple of 10 turns
    // these into 10, 30, 50.
    QTest::newRow("index step") << QByteArray(
            R"({"items_count": 3, "index_offset": 1, "index_multiple": 2, "multiple": 10, "use": "value"})")
                                << numbers({10, 30, 50});
    QTest::newRow("single value") << QByteArray(R"({"value": "0x10"})") << numbers({16});
    // Inside an array a generator is not spread out: it becomes one allowed entry that is itself a
    // list. The empty object adds nothing.
    QTest::newRow("generator in an array is one entry")
            << QByteArray(R"([{"value": 9}, {"items_count": 2}, {}])")
            << QVariantList{9, QVariant(numbers({0, 1}))};
    QTest::newRow("huge count is malformed")
            << QByteArray(R"({"items_count": 2000000000})") << QVariantList();
    // The values would be 0, 2000000000 and 4000000000. The last does not fit an int, and this
    // drops the whole list, not just that entry.
    QTest::newRow("values beyond int are malformed")
            << QByteArray(R"({"items_count": 3, "multiple": 2000000000, "use": "value"})")
            << QVariantList();
}

void TestRegionParams::generatedValues()
{
    QFETCH(QByteArray, values);
    QFETCH(QVariantList, allowed);
    RegionParams params;
    params.setModel(modelOf("[{\"name\": \"P\", \"values\": " + values + "}]"));
    QCOMPARE(params.allowedValues("P"), allowed);
    // The starting 0 is not snapped to the allowed list: it also holds for the row that allows 10,
    // 12 and 14.
    QCOMPARE(params.value("P"), QVariant(0)); // no default_value: the integer 0
}

void TestRegionParams::descriptorBuildsItems()
{
    RegionParams params;
    params.setModel(fixtureModel("groups"));
    QCOMPARE(params.parameterNames(),
             (QStringList{"Speed", "Mode", "ModeDetail", "ModeExtra", "Pair", "Mask", "Loose"}));
    QCOMPARE(params.value("Mask"), QVariant(15));
    QCOMPARE(params.allowedValues("Mask"), numbers({15, 240}));
    QCOMPARE(params.fieldName("Mode"), QString("ModeDetail"));
    QVERIFY(params.allowedValues("Loose").isEmpty());
    QVERIFY(params.isDefault());
    // 0xF0 is 240, an allowed value, and a descriptor may write numbers this way, but setValue()
    // refuses the text form.
    QVERIFY(!params.setValue("Mask", "0xF0")); // texts are not parsed here
    QVERIFY(params.setValue("Mask", 240));
    QVERIFY(!params.isDefault());
}

// An unknown name returns true although nothing is stored, created or signalled. Callers can't use
// the result to find out whether a parameter exists.
void TestRegionParams::unknownNameIsAccepted()
{
    RegionParams params;
    params.setModel(fixtureModel("delays"));
    QSignalSpy changed(&params, &RegionParams::parametersChanged);
    QVERIFY(params.setValue("Nothing", 5));
    QVERIFY(!params.value("Nothing").isValid());
    QVERIFY(!params.parameterNames().contains("Nothing"));
    QCOMPARE(changed.count(), 0);
}

void TestRegionParams::contentEntries_data()
{
    QTest::addColumn<QStringList>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("old hysteresis 6.25")
            << QStringList{" Hysteresis = 6.25 "} << "Hysteresis" << QVariant(128);
    // Entries apply in order, so the leading 128 makes sure that the 64 was written by the second
    // entry and is not a value left from before.
    QTest::newRow("old hysteresis 3.125")
            << QStringList{"Hysteresis=128", "Hysteresis=3.125"} << "Hysteresis" << QVariant(64);
    QTest::newRow("old hysteresis 3.17")
            << QStringList{"Hysteresis=128", "Hysteresis=3.17"} << "Hysteresis" << QVariant(64);
    QTest::newRow("three parts are ignored")
            << QStringList{"OnDelay=200=300"} << "OnDelay" << QVariant(0);
    QTest::newRow("snapped") << QStringList{"OnDelay = 250"} << "OnDelay" << QVariant(200);
    // Text input differs from setValue() here: an entry that is no number overwrites the 300 with
    // 0, while setValue() with "soon" keeps the old value.
    QTest::newRow("no number reads as 0")
            << QStringList{"OnDelay=300", "OnDelay=x"} << "OnDelay" << QVariant(0);
    QTest::newRow("fraction is no integer")
            << QStringList{"OnDelay=300", "OnDelay=2.5"} << "OnDelay" << QVariant(0);
    QTest::newRow("empty value is ignored")
            << QStringList{"OnDelay=", "=5"} << "OnDelay" << QVariant(0);
    QTest::newRow("unknown name") << QStringList{"Other=1"} << "Other" << QVariant();
}

void TestRegionParams::contentEntries()
{
    QFETCH(QStringList, content);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    RegionParams params;
    params.setModel(fixtureModel("hysteresis"));
    params.setParametersContent(content);
    QCOMPARE(params.value(name), value);
}

void TestRegionParams::hysteresisPercentFallback()
{
    RegionParams params;
    params.setModel(fixtureModel("percent"));
    QCOMPARE(params.fieldName("HysteresisType"), QString("HysteresisMm"));
    // This model has no parameter called Hysteresis. The old entry is redirected: the type turns
    // to "%", and 10 goes to the field that this type names, while HysteresisMm keeps its 64.
    params.setParametersContent({"Hysteresis=10"});
    QCOMPARE(params.value("HysteresisType"), QVariant("%"));
    QCOMPARE(params.fieldName("HysteresisType"), QString("HysteresisPercent"));
    QCOMPARE(params.value("HysteresisPercent"), QVariant(10));
    QCOMPARE(params.parametersContent(),
             (QStringList{"HysteresisType=%", "HysteresisMm=64", "HysteresisPercent=10"}));

    // Writes to the field the current type points to, which is HysteresisPercent since the
    // fallback above.
    params.setValueForField("HysteresisType", 12);
    QCOMPARE(params.value("HysteresisPercent"), QVariant(12));
}

void TestRegionParams::resetUsesChangedDefault()
{
    RegionParams params;
    params.setModel(fixtureModel("delays"));
    QVERIFY(params.setValue("OffDelay", 100));
    // 500 is not among the allowed values of OnDelay. A default is taken as given, and reset()
    // later stores it without snapping.
    params.setDefaultValue("OnDelay", 500);
    params.setDefaultValue("Missing", 1);
    QVERIFY(!params.isDefault());
    params.reset();
    QCOMPARE(params.value("OnDelay"), QVariant(500));
    QCOMPARE(params.value("OffDelay"), QVariant(0));
    QVERIFY(params.isDefault());
    QVERIFY(!params.defaultValue("Missing").isValid());
}

void TestRegionParams::listValues()
{
    RegionParams params;
    params.setModel(fixtureModel("groups"));
    QCOMPARE(params.value("Pair"), QVariant(numbers({1, 2})));
    QVERIFY(params.parametersContent().contains("Pair=1,2"));

    // A list has to match an allowed entry as a whole. There is no snapping for lists, so three
    // numbers leave the pair 1,2 as it was.
    params.setParametersContent({"Pair=1,2,3"});
    QCOMPARE(params.value("Pair"), QVariant(numbers({1, 2})));
    QVERIFY(!params.setValue("Pair", QVariant()));

    params.setParametersContent({"Pair=3,4"});
    QCOMPARE(params.value("Pair"), QVariant(numbers({3, 4})));
}

void TestRegionParams::equalModelChangesNothing()
{
    RegionParams params;
    params.setModel(fixtureModel("delays"));
    params.setValue("OnDelay", 300);
    SignalRecorder recorder(&params);
    // The fixture is read anew here, so the set has to compare the contents of the models to see
    // that nothing changed.
    params.setModel(fixtureModel("delays"));
    QVERIFY(recorder.names().isEmpty());
    QCOMPARE(params.value("OnDelay"), QVariant(300));
}

void TestRegionParams::newModelKeepsSharedValues()
{
    RegionParams params;
    params.setModel(fixtureModel("delays"));
    params.setValue("OnDelay", 300);
    params.setValue("OffDelay", 200);
    SignalRecorder recorder(&params);
    QSignalSpy modelSpy(&params, &RegionParams::modelChanged);

    params.setModel(fixtureModel("hysteresis"));
    // The order matters to listeners: parametersChanged comes both before and after modelChanged.
    // OnDelay, known to both models, keeps its 300, while OffDelay disappears with the old model.
    QCOMPARE(recorder.names(),
             (QStringList{"parametersChanged", "modelChanged", "parametersChanged"}));
    QCOMPARE(modelSpy.takeFirst().at(0).toJsonArray(), fixtureModel("hysteresis"));
    QCOMPARE(params.value("OnDelay"), QVariant(300));
    QVERIFY(!params.value("OffDelay").isValid());
    QCOMPARE(params.model(), fixtureModel("hysteresis"));
}

void TestRegionParams::copyAcceptsLaterChanges()
{
    RegionParams source;
    source.setModel(fixtureModel("delays"));
    source.setValue("OnDelay", 200);
    RegionParams copy;
    QSignalSpy changed(&copy, &RegionParams::parametersChanged);
    copy.copy(source);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(copy.parametersContent(), source.parametersContent());
    QCOMPARE(copy.model(), source.model());
    QVERIFY(copy.setValue("OnDelay", 300));
    QCOMPARE(copy.value("OnDelay"), QVariant(300));
    QCOMPARE(source.value("OnDelay"), QVariant(200));
}

void TestRegionParams::fieldNamesOfLaterGroups()
{
    RegionParams params;
    params.setModel(fixtureModel("groups"));
    QVERIFY(params.setValue("Mode", 2));
    QCOMPARE(params.fieldName("Mode"), QString("ModeExtra"));
    // The value is set first and picks the field: Mode becomes 1, which names ModeDetail, and the
    // 2 goes there. Had the field been looked up before, ModeExtra would have received it.
    params.setValueWithField("Mode", 1, 2);
    QCOMPARE(params.fieldName("Mode"), QString("ModeDetail"));
    QCOMPARE(params.value("ModeDetail"), QVariant(2));
    QCOMPARE(params.value("ModeExtra"), QVariant(0));
}

void TestRegionParams::oneSignalPerBatch()
{
    RegionParams params;
    params.setModel(fixtureModel("groups"));
    QSignalSpy changed(&params, &RegionParams::parametersChanged);
    // Changes between beginUpdate() and endUpdate() are gathered into one signal, sent by the end
    // of the batch. The later single change signals at once, which shows that the batch is really
    // closed.
    params.beginUpdate();
    params.setValue("Speed", 2);
    params.setValueWithField("Mode", 2, 1);
    params.endUpdate();
    QCOMPARE(changed.count(), 1);
    params.setValue("Speed", 1);
    QCOMPARE(changed.count(), 2);
}

// Many regions take the same descriptor, read once for all of them: what one
// set changes (values, defaults, field names) reaches no other set, and a
// descriptor taken again after others gives its own items.
void TestRegionParams::setsOfOneDescriptorStayApart()
{
    RegionParams first;
    first.setModel(fixtureModel("groups"));
    QVERIFY(first.setValue("Mode", 2));
    first.setDefaultValue("Speed", 2);
    first.reset();

    RegionParams second;
    // Two other models come first, so that the groups descriptor is taken up again by a set that
    // has held different items in between.
    second.setModel(fixtureModel("delays"));
    second.setModel(fixtureModel("hysteresis"));
    second.setModel(fixtureModel("groups"));
    QCOMPARE(second.parameterNames(),
             (QStringList{"Speed", "Mode", "ModeDetail", "ModeExtra", "Pair", "Mask", "Loose"}));
    QVERIFY(second.isDefault());
    QCOMPARE(second.value("Mode"), QVariant(1));
    QCOMPARE(second.fieldName("Mode"), QString("ModeDetail"));
    QCOMPARE(second.defaultValue("Speed"), QVariant(1));
    QCOMPARE(second.allowedValues("Mask"), numbers({15, 240}));

    QCOMPARE(first.value("Speed"), QVariant(2));
    QCOMPARE(first.fieldName("Mode"), QString("ModeExtra"));
    QVERIFY(second.setValue("Mask", 240));
    QCOMPARE(first.value("Mask"), QVariant(15));

    // The same descriptor parsed again from its text is the same descriptor.
    RegionParams third;
    third.setModel(QJsonDocument::fromJson(QJsonDocument(fixtureModel("groups")).toJson()).array());
    QVERIFY(third.isDefault());
    QCOMPARE(third.value("Mask"), QVariant(15));
    QCOMPARE(third.parameterNames(), second.parameterNames());
}

ZW_TEST_GUILESS_MAIN(TestRegionParams)
#include "tst_regionparams.moc"
