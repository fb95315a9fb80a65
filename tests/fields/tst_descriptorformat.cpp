/*
 * Runs small JSON fragments through the readers of the descriptor format and compares the results
 * with expected values. Texts are picked by language, default values go through three conversions
 * that differ in which strings become numbers, and generator blocks expand into lists of items.
 * ComboBoxModel and RegionParams get the same generator and must produce the same values and the
 * same number of warnings. The tables carry the JSON as raw bytes, which the tests splice into a
 * surrounding object or array where a reader needs one. Each test builds its own models, so no
 * state passes between them.
 */
#include "comboboxmodel.h"
#include "descriptorkeys.h"
#include "regionparams.h"
#include "support_json.h"
#include "support_messagecount.h"
#include "testprogram.h"
#include "valuehelpers.h"

#include <QtTest>

namespace {

// Walks the rows, so it misses values that have no row; largestGenerator() has such values and
// asks value() for them directly.
QVariantList comboValues(const ComboBoxModel &model)
{
    QVariantList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.value(row));
    return values;
}

// Reads through data() with its default display role, the way a view gets its texts.
QStringList comboTexts(const ComboBoxModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.data(model.index(row)).toString());
    return texts;
}

} // namespace

class TestDescriptorFormat : public QObject
{
    Q_OBJECT

private slots:
    void localizedText_data();
    void localizedText();
    void defaultValueConversions_data();
    void defaultValueConversions();
    void generatorsAgree_data();
    void generatorsAgree();
    void largestGenerator();
    void itemsAndGeneratorInArrayOrder();
};

void TestDescriptorFormat::localizedText_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");

    // The "ja" entry is a number, so the rows can tell a key of the wrong type from a missing key.
    const QByteArray perLanguage = R"({"title": {"en": "Delay", "ja": 5}})";
    QTest::newRow("object, own language") << perLanguage << "en"
                                          << "Delay";
    QTest::newRow("object, no entry: no fallback") << perLanguage << "zh"
                                                   << "";
    QTest::newRow("object, entry not a string") << perLanguage << "ja"
                                                << "";
    QTest::newRow("plain string, any language") << QByteArray(R"({"title": "Delay"})") << "ja"
                                                << "Delay";
    QTest::newRow("absent") << QByteArray(R"({"name": "x"})") << "en"
                            << "";
    QTest::newRow("number") << QByteArray(R"({"title": 12})") << "en"
                            << "";
    QTest::newRow("empty language, object") << perLanguage << ""
                                            << "";
}

void TestDescriptorFormat::localizedText()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, language);
    QFETCH(QString, text);
    // QCOMPARE takes a null and an empty QString as equal, so the rows do not fix which of the two
    // comes back.
    QCOMPARE(localizedJsonText(jsonObject(block), "title", language), text);
}

void TestDescriptorFormat::defaultValueConversions_data()
{
    // The setting row reads "default_value" with C-style bases, the value
    // record with a case-sensitive "0x" only (element by element), and a
    // combo item's "value" with C-style bases again.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QVariant>("row");
    QTest::addColumn<QVariant>("record");
    QTest::addColumn<QVariant>("comboItem");

    QTest::newRow("0x1A") << QByteArray(R"("0x1A")") << QVariant(26) << QVariant(26)
                          << QVariant(26);
    // A leading 0 means octal in C-style bases, so "010" is 8; the record knows only the "0x"
    // prefix and keeps the text.
    QTest::newRow("010") << QByteArray(R"("010")") << QVariant(8) << QVariant("010") << QVariant(8);
    // 8 is no octal digit, so the C-style reading fails and the text is kept.
    QTest::newRow("08") << QByteArray(R"("08")") << QVariant("08") << QVariant("08")
                        << QVariant("08");
    QTest::newRow("text 1.5") << QByteArray(R"("1.5")") << QVariant("1.5") << QVariant("1.5")
                              << QVariant("1.5");
    QTest::newRow("0X10, capital X")
        << QByteArray(R"("0X10")") << QVariant(16) << QVariant("0X10") << QVariant(16);
    QTest::newRow("2.5") << QByteArray("2.5") << QVariant(2.5) << QVariant(2.5) << QVariant(2.5);
    QTest::newRow("true") << QByteArray("true") << QVariant(true) << QVariant(true)
                          << QVariant(true);
    // The row and the combo item leave a list's elements alone. The record converts each one:
    // "0x10" becomes 16, while "7" has no prefix and stays text.
    QTest::newRow("list") << QByteArray(R"(["0x10", "7"])") << QVariant(QVariantList{"0x10", "7"})
                          << QVariant(QVariantList{16, "7"}) << QVariant(QVariantList{"0x10", "7"});
}

void TestDescriptorFormat::defaultValueConversions()
{
    QFETCH(QByteArray, json);
    QFETCH(QVariant, row);
    QFETCH(QVariant, record);
    QFETCH(QVariant, comboItem);

    // The bytes go in as they are, so a table row that means a string has to bring its own JSON
    // quotes.
    const QJsonObject block = jsonObject("{\"default_value\": " + json + "}");
    const QVariant rowValue = jsonDefaultValue(block);
    const QVariant recordValue = jsonValueToVariantElementwise(block.value("default_value"));
    ComboBoxModel model;
    model.setItems(jsonArray("[{\"value\": " + json + ", \"title\": \"t\"}]"));
    const QVariant comboValue = model.value(0);

    QCOMPARE(rowValue, row);
    QCOMPARE(recordValue, record);
    QCOMPARE(comboValue, comboItem);
    // Integers must stay integers, texts texts: equality alone would let a
    // "26" pass for 26.
    QCOMPARE(rowValue.userType(), row.userType());
    // For the list row this sees only that both are lists, so the type of the first element is
    // checked separately below.
    QCOMPARE(recordValue.userType(), record.userType());
    QCOMPARE(comboValue.userType(), comboItem.userType());
    if (record.userType() == QMetaType::QVariantList)
        QCOMPARE(recordValue.toList().at(0).userType(), int(QMetaType::Int));
}

void TestDescriptorFormat::generatorsAgree_data()
{
    QTest::addColumn<QByteArray>("generator");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QStringList>("titles");
    // Warnings expected from one reader; generatorsAgree() expects twice as many once both have
    // run.
    QTest::addColumn<int>("warnings");

    const QByteArray titled = R"("title": "No. ${index}: ${value} ms")";
    // Value i is offset + i * multiple: 5, 15, 25. The title's ${index} is the index plus 1, so
    // index 0 reads "No. 1".
    QTest::newRow("5/15/25 by value")
        << QByteArray(R"({"items_count": 3, "index_offset": 0, "multiple": 10, "offset": 5,
                          "use": "value", )"
                      + titled + "}")
        << QVariantList{5, 15, 25} << QStringList{"No. 1: 5 ms", "No. 2: 15 ms", "No. 3: 25 ms"}
        << 0;
    // Without "use" an item's value is its index, yet ${value} in the title is still the computed
    // 5, 15, 25.
    QTest::newRow("5/15/25 without use: indexes, same titles")
        << QByteArray(R"({"items_count": 3, "multiple": 10, "offset": 5, )" + titled + "}")
        << QVariantList{0, 1, 2} << QStringList{"No. 1: 5 ms", "No. 2: 15 ms", "No. 3: 25 ms"} << 0;
    QTest::newRow("use trimmed, any case")
        << QByteArray(R"({"items_count": 2, "multiple": 10, "offset": 5, "use": " INDEX ", )"
                      + titled + "}")
        << QVariantList{0, 1} << QStringList{"No. 1: 5 ms", "No. 2: 15 ms"} << 0;
    // With value_offset present, offset is ignored: 100 + 0 * 2 and 100 + 1 * 2, not 5 and 7.
    QTest::newRow("value_offset replaces offset")
        << QByteArray(R"({"items_count": 2, "multiple": 2, "offset": 5, "value_offset": 100,
                          "use": "value", )"
                      + titled + "}")
        << QVariantList{100, 102} << QStringList{"No. 1: 100 ms", "No. 2: 102 ms"} << 0;
    // The indexes are 0, 2, 4; the title adds 1 after the multiplication, giving 1, 3, 5.
    QTest::newRow("index step 2") << QByteArray(
        R"({"items_count": 3, "index_multiple": 2, "title": "${index}"})")
                                  << QVariantList{0, 2, 4} << QStringList{"1", "3", "5"} << 0;
    QTest::newRow("no count") << QByteArray(R"({"multiple": 2, "title": "x"})") << QVariantList()
                              << QStringList() << 0;
    // A count given as a string is not converted; like a missing count it yields an empty list
    // without a warning.
    QTest::newRow("count of the wrong type") << QByteArray(R"({"items_count": "3", "title": "x"})")
                                             << QVariantList() << QStringList() << 0;
    QTest::newRow("oversized count") << QByteArray(R"({"items_count": 2000000000, "title": "x"})")
                                     << QVariantList() << QStringList() << 1;
    // The third value, 2 * 2000000000, is past 2147483647. The first two would fit, but the whole
    // generator is dropped with a single warning.
    QTest::newRow("value beyond int")
        << QByteArray(R"({"items_count": 3, "multiple": 2000000000, "use": "value",
                          "title": "x"})")
        << QVariantList() << QStringList() << 1;
    QTest::newRow("computed value beyond int while the index is the value")
        << QByteArray(R"({"items_count": 3, "multiple": 2000000000, "title": "x"})")
        << QVariantList() << QStringList() << 1;
    // The first index still fits in an int; the second would be 2147483648.
    QTest::newRow("index beyond int")
        << QByteArray(R"({"items_count": 3, "index_offset": 2147483647, "title": "x"})")
        << QVariantList() << QStringList() << 1;
}

void TestDescriptorFormat::generatorsAgree()
{
    QFETCH(QByteArray, generator);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, titles);
    QFETCH(int, warnings);

    ComboBoxModel model;
    RegionParams params;
    // Has to exist before the first setItems() to see its warnings. It keeps counting across both
    // readers, hence 2 * warnings after the second.
    const MessageCount warned(QtWarningMsg);
    model.setItems(jsonObject(generator));
    QCOMPARE(warned.count(), warnings);
    params.setModel(jsonArray("[{\"name\": \"P\", \"values\": " + generator + "}]"));
    QCOMPARE(warned.count(), 2 * warnings);

    QCOMPARE(comboValues(model), values);
    QCOMPARE(comboTexts(model), titles);
    QCOMPARE(params.allowedValues("P"), values);
}

void TestDescriptorFormat::largestGenerator()
{
    // There is no "use", so the values are the indexes, from -65536 + 0 up to -65536 + 65535 = -1.
    const QByteArray generator = R"({"items_count": 65536, "index_offset": -65536})";
    ComboBoxModel model;
    RegionParams params;
    model.setItems(jsonObject(generator));
    params.setModel(jsonArray("[{\"name\": \"P\", \"values\": " + generator + "}]"));
    const QVariantList regionValues = params.allowedValues("P");
    // A failed QCOMPARE returns from the test, so constFirst() and constLast() are not reached
    // with an empty list.
    QCOMPARE(regionValues.size(), 65536);
    QCOMPARE(regionValues.constFirst(), QVariant(-65536));
    QCOMPARE(regionValues.constLast(), QVariant(-1));
    // Without titles there are no rows, but every value is there.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.value(0), QVariant(-65536));
    QCOMPARE(model.value(65535), QVariant(-1));
}

// A generator between plain items expands in its own place: 0 * 1 + 1 and 1 * 1 + 1 land between
// 100 and the converted "0x20", which is 32.
void TestDescriptorFormat::itemsAndGeneratorInArrayOrder()
{
    ComboBoxModel model;
    model.setItems(jsonArray(R"([{"value": 100, "title": "first"},
                                  {"items_count": 2, "offset": 1, "multiple": 1, "use": "value",
                                   "title": "gen ${value}"},
                                  {"value": "0x20", "title": "last"}])"));
    // The outer parentheses keep the preprocessor from splitting the braced list at its commas
    // into more macro arguments.
    QCOMPARE(comboValues(model), (QVariantList{100, 1, 2, 32}));
    QCOMPARE(comboTexts(model), (QStringList{"first", "gen 1", "gen 2", "last"}));
}

ZW_TEST_MAIN(TestDescriptorFormat)
#include "tst_descriptorformat.moc"
