/*
 * Checks a combo box model filled from a JSON array, in which an entry gives a value and a title
 * or generates several numbered items. The tests load entries with setItems, choose a language
 * with setLanguage and read the rows back through item roles. A title is plain text or an object
 * with one text per language, so the number of rows can depend on the language. If that number
 * changes, the model must reset; if it stays, one dataChanged signal covers all rows.
 */
#include "comboboxmodel.h"
#include "support_json.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QStringList texts(const ComboBoxModel &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.data(model.index(row), Qt::DisplayRole).toString());
    return list;
}

// UserRole gives an item's value and DisplayRole its title. This helper and texts() walk the same
// rows, so equal positions in the two lists belong to the same item.
QVariantList values(const ComboBoxModel &model)
{
    QVariantList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.data(model.index(row), Qt::UserRole));
    return list;
}

const QByteArray TwoLanguages = R"([{"value": 1, "title": {"en": "One", "ja": "Ichi"}},
                                    {"value": 2, "title": {"en": "Two", "ja": "Ni"}}])";

} // namespace

class TestComboBoxModel : public QObject
{
    Q_OBJECT

private slots:
    void languages_data();
    void languages();
    void itemValues_data();
    void itemValues();
    void repeatedValues_data();
    void repeatedValues();
    void roles();
    void refillSignals_data();
    void refillSignals();
    void languageSwitchSignals_data();
    void languageSwitchSignals();
    void maximumValue_data();
    void maximumValue();
    void fields();
};

void TestComboBoxModel::languages_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("en") << TwoLanguages << "en" << QStringList{"One", "Two"};
    QTest::newRow("ja") << TwoLanguages << "ja" << QStringList{"Ichi", "Ni"};
    // Without a list of its own and without plain titles, a language shows no rows; it does not
    // fall back to English.
    QTest::newRow("zh: no list, no plain list") << TwoLanguages << "zh" << QStringList();
    const QByteArray mixed = R"([{"value": 1, "title": "Plain"},
                                 {"value": 2, "title": {"ja": "Ni"}}])";
    // No title names "en" here, so the plain titles are used.
    QTest::newRow("plain texts where a language has none") << mixed << "en" << QStringList{"Plain"};
    // One title in "ja" is enough to hide the plain ones: the two kinds are not merged, and
    // "Plain" is missing.
    QTest::newRow("a language with its own list") << mixed << "ja" << QStringList{"Ni"};
}

void TestComboBoxModel::languages()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, language);
    QFETCH(QStringList, rows);
    ComboBoxModel model;
    QCOMPARE(model.language(), QString("en"));
    // Loaded while the language is still "en", so the model has to keep the texts of other
    // languages for the later switch.
    model.setItems(jsonArray(entries));
    model.setLanguage(language);
    QCOMPARE(texts(model), rows);
    QCOMPARE(model.rowCount(), rows.size());
}

void TestComboBoxModel::itemValues_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("expected");

    // Text is read as an integer with the prefixes of C: 0x for base 16, a leading 0 for base 8.
    // "08" is no octal number and therefore stays text.
    QTest::newRow("0x10") << QByteArray(R"("0x10")") << QVariant(16);
    QTest::newRow("010 octal") << QByteArray(R"("010")") << QVariant(8);
    QTest::newRow("08 stays text") << QByteArray(R"("08")") << QVariant("08");
    QTest::newRow("decimal text") << QByteArray(R"("-12")") << QVariant(-12);
    // JSON numbers arrive as doubles, unlike the integers made from text.
    QTest::newRow("number") << QByteArray("7") << QVariant(7.0);
    QTest::newRow("boolean") << QByteArray("false") << QVariant(false);
    QTest::newRow("null") << QByteArray("null") << QVariant();
}

void TestComboBoxModel::itemValues()
{
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    ComboBoxModel model;
    model.setItems(jsonArray("[{\"value\": " + value + ", \"title\": \"t\"}]"));
    QCOMPARE(model.value(0), expected);
    // Variants of different number types can compare equal, so the type is checked apart to tell 7
    // from 7.0.
    QCOMPARE(model.value(0).userType(), expected.userType());
}

void TestComboBoxModel::repeatedValues_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariantList>("rowValues");
    QTest::addColumn<QStringList>("rows");

    // The repeat of 3 keeps the earlier place in the list and changes only the text, so the order
    // stays 3, 5.
    QTest::newRow("second object title replaces the first")
        << QByteArray(
               R"([{"value": 3, "title": {"en": "Three"}}, {"value": 5, "title": {"en": "Five"}},
                          {"value": 3, "title": {"en": "Drei"}}])")
        << "en" << QVariantList{3.0, 5.0} << QStringList{"Drei", "Five"};
    // The generator makes the values 0 and 1 with the texts "gen 1" and "gen 2", as ${index}
    // counts from 1. The entry with value 1 then replaces "gen 2", although one value is an
    // integer and the other a double.
    QTest::newRow("number equal to a generated value")
        << QByteArray(R"([{"items_count": 2, "title": "gen ${index}"},
                          {"value": 1, "title": "one"}])")
        << "en" << QVariantList{0, 1} << QStringList{"gen 1", "one"};
    // Equal texts as values give two rows, unlike equal numbers.
    QTest::newRow("string values are never repeats")
        << QByteArray(R"([{"value": "a", "title": "A"}, {"value": "a", "title": "A again"}])")
        << "en" << QVariantList{"a", "a"} << QStringList{"A", "A again"};
    const QByteArray repeatNamingJa
        = R"([{"value": 1, "title": {"en": "One", "ja": "Ichi"}}, {"value": 2, "title": {"en": "Two"}},
              {"value": 2, "title": {"en": "Deux", "ja": "Ni"}}])";
    // The first entry with value 2 has no "ja" text, so there is nothing for "Ni" to replace, and
    // no row is added for it either.
    QTest::newRow("language without text at the earlier place drops it")
        << repeatNamingJa << "ja" << QVariantList{1.0} << QStringList{"Ichi"};
    // The same entries seen in "en": the earlier place has "Two", which becomes "Deux".
    QTest::newRow("the other language of that repeat is replaced")
        << repeatNamingJa << "en" << QVariantList{1.0, 2.0} << QStringList{"One", "Deux"};
    QTest::newRow("repeat with a plain title replaces the plain text")
        << QByteArray(R"([{"value": 1, "title": "One"}, {"value": 2, "title": "Two"},
                          {"value": 1, "title": "Uno"}])")
        << "en" << QVariantList{1.0, 2.0} << QStringList{"Uno", "Two"};
}

void TestComboBoxModel::repeatedValues()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, language);
    QFETCH(QVariantList, rowValues);
    QFETCH(QStringList, rows);
    ComboBoxModel model;
    model.setItems(jsonArray(entries));
    model.setLanguage(language);
    QCOMPARE(values(model), rowValues);
    QCOMPARE(texts(model), rows);
}

void TestComboBoxModel::roles()
{
    ComboBoxModel model;
    model.setItems(jsonArray(R"([{"value": 4, "title": "Four"}])"));
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole), QVariant("Four"));
    QCOMPARE(model.data(model.index(0), Qt::UserRole), QVariant(4.0));
    // Roles other than the two above give an invalid variant, as do rows past the end and the
    // invalid index.
    QVERIFY(!model.data(model.index(0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(1), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(!model.value(-1).isValid());
    QVERIFY(!model.value(1).isValid());
    // The integer 4 finds the stored double 4.0.
    QCOMPARE(model.indexOfValue(4), 0);
    QCOMPARE(model.indexOfValue(5), -1);
}

void TestComboBoxModel::refillSignals_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("rows");

    const QByteArray three = R"([{"value": 1, "title": "a"}, {"value": 2, "title": "b"},
                                 {"value": 3, "title": "c"}])";
    QTest::newRow("same number of rows: data changed")
        << three << QByteArray(R"([{"value": 7, "title": "x"}, {"value": 8, "title": "y"},
                          {"value": 9, "title": "z"}])")
        << false << 3;
    QTest::newRow("fewer rows: reset")
        << three << QByteArray(R"([{"value": 7, "title": "x"}])") << true << 1;
    // The rows produced decide, not the array elements: one generator of three items matches three
    // single entries.
    QTest::newRow("one generator element, three rows: data changed")
        << three << QByteArray(R"([{"items_count": 3, "title": "g${index}"}])") << false << 3;
    // Three elements again, but the generator alone gives five rows, and the empty object and the
    // bare number give none.
    QTest::newRow("three elements, a generator of five: reset")
        << three << QByteArray(R"([{"items_count": 5, "title": "g"}, {}, 12])") << true << 5;
    QTest::newRow("skipped entries change the rows: reset")
        << three << QByteArray(R"([{"value": 1, "title": "a"}, {}, "text"])") << true << 1;
    // All three entries share the value 1 and fold into a single row, so 3 rows become 1.
    QTest::newRow("duplicates shrink the rows: reset")
        << three << QByteArray(R"([{"value": 1, "title": "a"}, {"value": 1, "title": "b"},
                          {"value": 1, "title": "c"}])")
        << true << 1;
}

void TestComboBoxModel::refillSignals()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, reset);
    QFETCH(int, rows);
    ComboBoxModel model;
    model.setItems(jsonArray(before));
    // The spies are attached after the first fill, so they record the second one alone.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setItems(jsonArray(after));
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(resets.count(), reset ? 1 : 0);
    QCOMPARE(changes.count(), reset ? 0 : 1);
    // The single signal has to span row 0 to the last row; a narrower range would leave old texts
    // in the views.
    if (!reset) {
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changes.at(0).at(1).toModelIndex().row(), rows - 1);
    }
}

void TestComboBoxModel::languageSwitchSignals_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("rows");

    QTest::newRow("same rows") << TwoLanguages << "ja" << false << 2;
    QTest::newRow("no list") << TwoLanguages << "zh" << true << 0;
    // In "en" there are 4 generated rows and "Off", 5 in all; "zh" has only "Guan".
    QTest::newRow("generator, then a language with fewer rows")
        << QByteArray(R"([{"items_count": 4, "title": {"en": "Area ${index}"}},
                          {"value": 9, "title": {"en": "Off", "zh": "Guan"}}])")
        << "zh" << true << 1;
}

void TestComboBoxModel::languageSwitchSignals()
{
    QFETCH(QByteArray, entries);
    QFETCH(QString, language);
    QFETCH(bool, reset);
    QFETCH(int, rows);
    ComboBoxModel model;
    model.setItems(jsonArray(entries));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setLanguage(language);
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(resets.count(), reset ? 1 : 0);
    QCOMPARE(changes.count(), reset ? 0 : 1);
    // Choosing the current language again must stay silent, so the total remains at the one signal
    // of the first switch.
    model.setLanguage(language);
    QCOMPARE(resets.count() + changes.count(), 1);
}

void TestComboBoxModel::maximumValue_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<int>("maximum");

    // The entries have no titles, so the maximum rests on the values alone.
    QTest::newRow("5, 20, 7") << QByteArray(R"([{"value": 5}, {"value": 20}, {"value": 7}])") << 20;
    QTest::newRow("none") << QByteArray("[]") << 0;
    // The search must not start from 0, or -2 could not win. Zero is the answer only for an empty
    // list or when a value counts as 0.
    QTest::newRow("all negative") << QByteArray(R"([{"value": -5}, {"value": -2}])") << -2;
    // "abc" counts as 0 and so beats -3.
    QTest::newRow("texts count as 0") << QByteArray(R"([{"value": "abc"}, {"value": -3}])") << 0;
}

void TestComboBoxModel::maximumValue()
{
    QFETCH(QByteArray, entries);
    QFETCH(int, maximum);
    ComboBoxModel model;
    model.setItems(jsonArray(entries));
    QCOMPARE(model.maximumValue(), maximum);
}

void TestComboBoxModel::fields()
{
    ComboBoxModel model;
    // The generated item in the middle takes a row but no place among the fields, so the number
    // passed to field() is not a row number.
    model.setItems(jsonArray(R"([{"value": 1, "title": "a", "field": "Low"},
                                  {"items_count": 1, "title": "g"},
                                  {"value": 2, "title": "b", "field": "High"}])"));
    QCOMPARE(model.field(0), QString("Low"));
    // Generated items carry no field, so later fields move up.
    QCOMPARE(model.field(1), QString("High"));
    // Three rows but only two fields, so 2 is already out of range and gives an empty string, as
    // -1 does.
    QCOMPARE(model.field(2), QString());
    QCOMPARE(model.field(-1), QString());
}

ZW_TEST_MAIN(TestComboBoxModel)
#include "tst_comboboxmodel.moc"
