/*
 * Checks two sources of sensor data: LnxInformation, an ordered store of key and value texts with
 * typed getters, and SensorErrorCatalogue, a table from error code to message. The getter tests
 * fill a store through storeOf() and call one getter by name through callGetter(), which returns
 * text, so getters of different types share one table of rows. The catalogue tests compare
 * details() with a second copy of the table in manualRows(), at the first and last code of each
 * row and at the gaps. A change to a message or a range therefore has to be made in both places.
 */
#include "lnxinformation.h"
#include "sensorerrorcatalogue.h"
#include "support_translator.h"
#include "testprogram.h"

#include <QCoreApplication>
#include <QTest>

namespace {

using Pairs = QList<QPair<QString, QString>>;

// Fills the store in the order of the pairs, which matters because a lookup takes the first key
// that matches. The pairs go through setValue(), so a repeated key replaces the earlier value
// instead of adding a second entry. The parent owns the returned store.
LnxInformation *storeOf(const Pairs &pairs, QObject *parent)
{
    auto *store = new LnxInformation(parent);
    for (const auto &pair : pairs)
        store->setValue(pair.first, pair.second);
    return store;
}

// Calls a getter by its name through the meta-object system, as the pages'
// scripts do, and gives its result as text.
QString callGetter(LnxInformation *store, const QByteArray &getter)
{
    const QMetaObject *meta = store->metaObject();
    // indexOfMethod() wants the full signature, so "maxRange" is looked up as "maxRange()". It
    // finds only methods without parameters that the meta-object knows, meaning slots, signals and
    // invokable methods.
    const int index = meta->indexOfMethod(getter + "()");
    if (index < 0)
        return QStringLiteral("<no getter>");
    const QMetaMethod method = meta->method(index);
    // Creates a default value of the getter's own return type, which gives invoke() a place of the
    // right type to write into. The type name passed below has to match the method's, or the call
    // is refused.
    QVariant result(QMetaType::type(method.typeName()), nullptr);
    QGenericReturnArgument ret(method.typeName(), result.data());
    // A direct connection runs the getter at once in this thread. A queued call could not hand
    // back a return value.
    if (!method.invoke(store, Qt::DirectConnection, ret))
        return QStringLiteral("<not invoked>");
    // The conversion makes the results comparable as text: a number 300 becomes "300" and a bool
    // becomes "true" or "false".
    return result.toString();
}

// One message for a run of codes, with both ends included: {65, 68} stands for 65, 66, 67 and 68,
// and {69, 69} for a single code.
struct CatalogueRow
{
    int first;
    int last;
    QString text;
};

// Puts the cause on the first line and the remedy on the second. The row for 206 has no remedy and
// so does not use this function.
QString joined(const char *cause, const char *remedy)
{
    return QString::fromLatin1(cause) + QLatin1Char('\n') + QString::fromLatin1(remedy);
}

// The catalogue as the scanner's manual lists it.
QVector<CatalogueRow> manualRows()
{
    const QString internal = joined("Internal system error.", "Manufacturer intervention needed.");
    const QString communication
        = joined("Communication error.", "Check the connection line with the master controller.");
    // Rows must stay in ascending order without overlap, because catalogueCodes_data() finds gaps
    // by comparing each row with the next. Codes 100, 125, 128 and 176 are left out on purpose.
    // Adding or removing codes also changes the total checked in catalogueHoldsNothingElse().
    return {
        {65, 68, internal},
        {69, 69, joined("Sensor configuration is incomplete.", "Reconfigure the sensor.")},
        {70, 84, internal},
        {85, 86,
         joined("Input area is out of range.",
                "Check the active area count settings or the area input signals.")},
        {87, 87,
         joined("Normal and inverted area input signals mismatch.",
                "Check the area input signals.")},
        {88, 88, internal},
        {89, 89,
         joined("Area is not accessible with the current area sequence settings.",
                "Check the area sequence settings.")},
        {90, 90, internal},
        {91, 91,
         joined("Encoder velocity exceeds maximum supported velocity.",
                "Check the encoder ratings.")},
        {92, 92,
         joined("Encoders disparity exceeds the time limit.",
                "Check the encoder and the settings.")},
        {93, 93,
         joined("Area is not set for current encoder velocity.",
                "Configure an area for this velocity.")},
        {94, 94,
         joined("Selected static input is marked as un-used.", "Check the encoder settings.")},
        {95, 95,
         joined("Encoder velocity exceeds the maximum defined velocity.",
                "Check the encoder settings.")},
        {96, 99, joined("Motor is unstable.", "Check the environment noise level and mounting.")},
        {101, 107, joined("Laser error.", "Manufacturer intervention needed.")},
        {108, 111, internal},
        {112, 112,
         joined("Interfering signals are detected.",
                "Check the environment and remove the interference source.")},
        {113, 113, internal},
        {114, 114,
         joined("Operating temperature error.", "Check the operating temperature range.")},
        {115, 115, internal},
        {116, 121,
         joined("Voltage and current supply error.", "Check the power supply ratings.")},
        {122, 124, internal},
        {126, 126, joined("Sensor reset input error.", "Check the reset input signal.")},
        {127, 127, joined("Communication reset input error.", "Check the reset input signal.")},
        {129, 131, internal},
        {132, 133,
         joined("Object is in close range or contamination on the optical window is present.",
                "Remove the object or clean the optical window.")},
        {134, 134, joined("Mutual interference error.", "Change the mounting alignment.")},
        {135, 165, internal},
        {166, 168, communication},
        {169, 169, joined("Reset Input activation exceeds the limit.", "Check the controller.")},
        {170, 170,
         joined("Distance to the reference object has changed.",
                "Check for sensor's displacement and the absence of reference object.")},
        {171, 173, communication},
        {174, 175, internal},
        {177, 192, joined("Optical window is contaminated.", "Clean the optical window.")},
        {193, 193,
         joined("Optical window is removed or contaminated.", "Replace or clean the window.")},
        {194, 205, internal},
        {206, 206, QStringLiteral("Optical window calibration is incomplete after replacement.")},
        {207, 207, joined("Device is in factory default state.", "Configure the device.")},
        {208, 210, internal},
        {211, 230, joined("Error related to the device configuration.", "Reconfigure the device.")},
        {231, 239, internal},
    };
}

} // namespace

// The first group of slots tests the store and the second the catalogue. The two share no state,
// and each test builds its own store or table.
class SensorInformationStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void getters_data();
    void getters();
    void lookupMatchesPrefixFirstPairWins();
    void setValueKeepsPositionOrAppends();
    void getKeysDropsFirstStatusOnly_data();
    void getKeysDropsFirstStatusOnly();

    void catalogueCodes_data();
    void catalogueCodes();
    void catalogueHoldsNothingElse();
    void catalogueCallsAreIndependent();
    void catalogueTranslatedWhenBuilt();
};

void SensorInformationStoreTest::getters_data()
{
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QByteArray>("getter");
    QTest::addColumn<QString>("expected");

    const Pairs empty;
    // What each getter returns when its key is not stored. rangeResolution falls back to 1, not 0,
    // so ranges without a resolution keep their value. stepsCount gives 1 because it counts both
    // ends: 0 - 0 + 1.
    const QList<QPair<QByteArray, QString>> defaults{
        {"productName", "Not set"},
        {"serialNumber", "Not set"},
        {"companyCode", "Not set"},
        {"firmwareVersion", "Not set"},
        {"frontStep", "0"},
        {"totalSteps", "0"},
        {"firstStep", "0"},
        {"lastStep", "0"},
        {"stepsCount", "1"},
        {"fieldOfView", "0"},
        {"maxRange", "0"},
        {"minRange", "0"},
        {"areaMaxRange", "0"},
        {"maxAreas", "0"},
        {"maxRegions", "0"},
        {"rangeResolution", "1"},
        {"errDistThreshold", "10000"},
        {"errDistLimit", "1048575"},
        {"supportsDetached", "false"},
        {"sensorState", "unknown_state"},
        {"sensorStatus", "unknown_status"},
        {"sdCardState", ""},
        {"sdCardStatus", ""},
    };
    for (const auto &entry : defaults)
        QTest::addRow("empty %s", entry.first.constData()) << empty << entry.first << entry.second;

    // Ranges are multiplied by the resolution: 30 * 10 = 300, 2 * 10 = 20 and 8 * 10 = 80.
    // "area_max_range" contains "max_range" but does not begin with it, so a lookup by prefix
    // keeps the two apart.
    const Pairs ranges{{"max_range", "30"},
                       {"min_range", "2"},
                       {"area_max_range", "8"},
                       {"range_resolution", "10"}};
    QTest::newRow("max range scaled") << ranges << QByteArray("maxRange") << "300";
    QTest::newRow("min range scaled") << ranges << QByteArray("minRange") << "20";
    QTest::newRow("area range scaled") << ranges << QByteArray("areaMaxRange") << "80";
    // A text that is not fully a number counts as 0; the leading 3 is not used.
    QTest::newRow("range not decimal")
        << Pairs{{"max_range", "3x"}, {"range_resolution", "10"}} << QByteArray("maxRange") << "0";
    // The fallback of 1 is for a missing resolution only. One that is present but unreadable makes
    // the whole range 0.
    QTest::newRow("resolution not decimal")
        << Pairs{{"max_range", "30"}, {"range_resolution", "ten"}} << QByteArray("maxRange") << "0";

    // This value is read in base 16 even without a prefix, so "100" is 256 and "0x4000" is 16384.
    QTest::newRow("limit hexadecimal")
        << Pairs{{"error_dist_limit", "100"}} << QByteArray("errDistLimit") << "256";
    QTest::newRow("limit with prefix")
        << Pairs{{"error_dist_limit", "0x4000"}} << QByteArray("errDistLimit") << "16384";
    // Unlike the decimal getters, an unreadable or empty limit gives the default 1048575 and not
    // 0.
    QTest::newRow("limit not hexadecimal")
        << Pairs{{"error_dist_limit", "zz"}} << QByteArray("errDistLimit") << "1048575";
    QTest::newRow("limit empty") << Pairs{{"error_dist_limit", ""}} << QByteArray("errDistLimit")
                                 << "1048575";
    QTest::newRow("threshold decimal")
        << Pairs{{"error_dist_threshold", "250"}} << QByteArray("errDistThreshold") << "250";
    // "A0" would be 160 in base 16. The expected 0 shows that the threshold, unlike the limit, is
    // read as decimal.
    QTest::newRow("threshold not decimal")
        << Pairs{{"error_dist_threshold", "A0"}} << QByteArray("errDistThreshold") << "0";

    const Pairs steps{{"first_step", "0"},
                      {"last_step", "1080"},
                      {"front_step", "540"},
                      {"num_steps", "1440"},
                      {"field_of_view", "270"}};
    // Both end steps count: 1080 - 0 + 1 = 1081. The count comes from first_step and last_step,
    // not from num_steps, which is 1440 here.
    QTest::newRow("steps count") << steps << QByteArray("stepsCount") << "1081";
    QTest::newRow("front step") << steps << QByteArray("frontStep") << "540";
    QTest::newRow("total steps") << steps << QByteArray("totalSteps") << "1440";
    QTest::newRow("field of view") << steps << QByteArray("fieldOfView") << "270";
    QTest::newRow("steps not decimal")
        << Pairs{{"num_steps", "many"}} << QByteArray("totalSteps") << "0";

    QTest::newRow("detached 1") << Pairs{{"supports_detached", "1"}}
                                << QByteArray("supportsDetached") << "true";
    // Being other than zero is not enough: "1" reads as true, "2" as false.
    QTest::newRow("detached 2") << Pairs{{"supports_detached", "2"}}
                                << QByteArray("supportsDetached") << "false";
    QTest::newRow("product") << Pairs{{"product_name", "QXR-50EC"}} << QByteArray("productName")
                             << "QXR-50EC";
    // The key differs from the getter's name: sensorState() reads "current_state".
    QTest::newRow("state") << Pairs{{"current_state", "running"}} << QByteArray("sensorState")
                           << "running";
    QTest::newRow("sd card") << Pairs{{"sdcard_status", "present"}} << QByteArray("sdCardStatus")
                             << "present";
}

void SensorInformationStoreTest::getters()
{
    // The alias Pairs is needed here, because the comma inside the full type would split the
    // macro's arguments.
    QFETCH(Pairs, pairs);
    QFETCH(QByteArray, getter);
    QFETCH(QString, expected);

    // Deletes the store when the test ends, also when a failed QCOMPARE returns early.
    QObject owner;
    LnxInformation *store = storeOf(pairs, &owner);
    QCOMPARE(callGetter(store, getter), expected);
}

void SensorInformationStoreTest::lookupMatchesPrefixFirstPairWins()
{
    LnxInformation store;
    store.setValue(QStringLiteral("range_resolution"), QStringLiteral("1"));
    // Stored ahead of "max_range" on purpose. A lookup for "max_range" accepts any key that begins
    // with it, so this entry wins and the 30 below is never reached.
    store.setValue(QStringLiteral("max_range_extended"), QStringLiteral("60"));
    store.setValue(QStringLiteral("max_range"), QStringLiteral("30"));
    store.setValue(QStringLiteral("Max_range"), QStringLiteral("90"));

    // 60 from the extended key times a resolution of 1. With an exact match it would be 30.
    QCOMPARE(store.maxRange(), 60L);
    QCOMPARE(store.getValue(QStringLiteral("max_")), QStringLiteral("60"));
    // Matching is case sensitive: "Max" passes over both lower-case keys and finds "Max_range".
    QCOMPARE(store.getValue(QStringLiteral("Max")), QStringLiteral("90"));
    // The second argument is returned when no key matches. Without it the result is an empty
    // string.
    QCOMPARE(store.getValue(QStringLiteral("min"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(store.getValue(QStringLiteral("missing")), QString());
}

void SensorInformationStoreTest::setValueKeepsPositionOrAppends()
{
    LnxInformation store;
    store.setValue(QStringLiteral("a"), QStringLiteral("1"));
    store.setValue(QStringLiteral("ab"), QStringLiteral("2"));
    store.setValue(QStringLiteral("c"), QStringLiteral("3"));

    // "a" is a prefix of "ab" but setValue wants the exact key.
    store.setValue(QStringLiteral("ab"), QStringLiteral("20"));
    // Both keys exist by now, so these calls must replace values in place. The key list below
    // would show a moved or doubled entry.
    store.setValue(QStringLiteral("a"), QStringLiteral("10"));
    // The setter stores under "product_name". That key is new here, so it goes to the end of the
    // list.
    store.setProductName(QStringLiteral("QXR"));

    QCOMPARE(store.getKeys(), QStringList({"a", "ab", "c", "product_name"}));
    QCOMPARE(store.getValue(QStringLiteral("a")), QStringLiteral("10"));
    QCOMPARE(store.getValue(QStringLiteral("ab")), QStringLiteral("20"));
    QCOMPARE(store.productName(), QStringLiteral("QXR"));
}

void SensorInformationStoreTest::getKeysDropsFirstStatusOnly_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("expected");

    // Only the first "status" is dropped; the later one stays, and so does the order of the rest.
    QTest::newRow("second and fourth") << QStringList{"model", "status", "serial", "status"}
                                       << QStringList{"model", "serial", "status"};
    QTest::newRow("none") << QStringList{"model", "serial"} << QStringList{"model", "serial"};
    // The key is compared as a whole here, unlike in getValue(), so "status_text" is kept.
    QTest::newRow("prefix only") << QStringList{"status_text", "model"}
                                 << QStringList{"status_text", "model"};
}

void SensorInformationStoreTest::getKeysDropsFirstStatusOnly()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, expected);

    LnxInformation store;
    // appendValue() is needed because setValue() would replace the first "status" and the list
    // would never hold two.
    for (const QString &key : keys)
        store.appendValue(key, QStringLiteral("v"));
    QCOMPARE(store.getKeys(), expected);
}

void SensorInformationStoreTest::catalogueCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    const QVector<CatalogueRow> rows = manualRows();
    for (int i = 0; i < rows.size(); ++i) {
        const CatalogueRow &row = rows.at(i);
        // A row with a single code gives two test rows for that code; the words "first" and "last"
        // keep their names apart.
        QTest::addRow("%d first", row.first) << row.first << row.text;
        QTest::addRow("%d last", row.last) << row.last << row.text;
        // The code after a row is either the next row's first code or a gap.
        const int next = row.last + 1;
        // Adds a row that expects no message when nothing follows directly. After 96 to 99 comes
        // 101, so 100 is tested as a gap; after 65 to 68 comes 69, so nothing is added. The last
        // row ends at 239, which makes 240 a gap.
        if (i + 1 == rows.size() || rows.at(i + 1).first != next)
            QTest::addRow("%d gap", next) << next << QString();
    }
    // Codes below the first entry at 65, zero and negative ones included, must give no message.
    QTest::newRow("64 below") << 64 << QString();
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("5 unshifted") << 5 << QString();
}

void SensorInformationStoreTest::catalogueCodes()
{
    QFETCH(int, code);
    QFETCH(QString, expected);

    // value() returns an empty string for an unknown code, so this cannot tell a missing entry
    // from an empty one. catalogueHoldsNothingElse() checks that with contains().
    QCOMPARE(SensorErrorCatalogue::details().value(code), expected);
}

void SensorInformationStoreTest::catalogueHoldsNothingElse()
{
    const QHash<int, QString> table = SensorErrorCatalogue::details();
    // 65 to 239 is 175 codes; less the four gaps 100, 125, 128 and 176 that leaves 171. Together
    // with the boundary rows, the total catches entries lost or added inside a range.
    QCOMPARE(table.size(), 171);
    for (int code : {100, 125, 128, 176, 240})
        QVERIFY2(!table.contains(code), qPrintable(QString::number(code)));
    QCOMPARE(table.value(65),
             QStringLiteral("Internal system error.\nManufacturer intervention needed."));
    // A message without a remedy must not end in an empty second line.
    QVERIFY(!table.value(206).contains(QLatin1Char('\n')));
}

void SensorInformationStoreTest::catalogueCallsAreIndependent()
{
    // Changes, removes and adds an entry in one returned table. The next call must show none of
    // it, so callers may edit their copy freely.
    QHash<int, QString> first = SensorErrorCatalogue::details();
    first[69] = QStringLiteral("changed");
    first.remove(65);
    first.insert(100, QStringLiteral("added"));

    const QHash<int, QString> second = SensorErrorCatalogue::details();
    QCOMPARE(second.value(69),
             QStringLiteral("Sensor configuration is incomplete.\nReconfigure the sensor."));
    QVERIFY(second.contains(65));
    QVERIFY(!second.contains(100));
}

void SensorInformationStoreTest::catalogueTranslatedWhenBuilt()
{
    // Built before the translator is installed, to compare with the table built while it is
    // active.
    const QHash<int, QString> before = SensorErrorCatalogue::details();
    MarkingTranslator translator({QStringLiteral("SafetySensor")});
    QCoreApplication::installTranslator(&translator);
    const QHash<int, QString> after = SensorErrorCatalogue::details();
    // Removed before the comparisons, which is possible because the tables hold finished strings
    // and need no further translation.
    QCoreApplication::removeTranslator(&translator);

    // The mark on both lines shows that cause and remedy are translated separately and joined
    // afterwards. A caller has to fetch the table again after a language change to get the new
    // texts.
    QCOMPARE(after.value(69), QStringLiteral("[xx] Sensor configuration is incomplete.\n"
                                             "[xx] Reconfigure the sensor."));
    QCOMPARE(after.value(206), QStringLiteral("[xx] Optical window calibration is incomplete "
                                              "after replacement."));
    // A table built earlier keeps its language.
    QVERIFY(!before.value(69).startsWith(QStringLiteral("[xx]")));
}

// Nothing tested here is a widget, so this runs without a GUI, unlike the dialog test.
ZW_TEST_GUILESS_MAIN(SensorInformationStoreTest)
#include "tst_sensorinformationstore.moc"
