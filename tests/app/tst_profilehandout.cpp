/*
 * Checks the functions that turn profile JSON into text, a settings model and a window title, with
 * Qt Test data tables supplying most inputs. JSON literals go through a small parse helper and
 * then into the functions under test, and results are compared as strings or compact JSON. The
 * tests share no state, so they can run in any order. Much of the weight lies on odd input: wrong
 * types, absent keys, repeated entries and values that match nothing.
 */
#include "profilehandout.h"
#include "testprogram.h"

#include "lnxinformation.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Malformed text gives an empty object instead of an error, so a typo in a literal below shows up
// as an unexpected test result, not as a parse failure.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// What the main window takes from a sensor profile: the information values,
// the setting descriptors of the chosen version, and its title.
class ProfileHandoutTest : public QObject
{
    Q_OBJECT

private slots:
    void informationEntryText_data();
    void informationEntryText();
    void informationEntriesAreStored();
    void settingsModelOfTheVersion_data();
    void settingsModelOfTheVersion();
    void titleNamesTheProduct_data();
    void titleNamesTheProduct();
};

void ProfileHandoutTest::informationEntryText_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("integer") << QJsonValue(1081) << "1081";
    QTest::newRow("negative") << QJsonValue(-45) << "-45";
    QTest::newRow("integral double") << QJsonValue(270.0) << "270";
    // A fraction is not rounded or cut to 2: a number that is not whole becomes "0", while 270.0
    // counts as whole.
    QTest::newRow("fraction") << QJsonValue(2.5) << "0";
    QTest::newRow("string") << QJsonValue(QStringLiteral("0x3FF")) << "0x3FF";
    QTest::newRow("empty string") << QJsonValue(QString()) << "";
    // From here on the values are neither numbers nor strings, and the expected text is empty.
    QTest::newRow("bool") << QJsonValue(true) << "";
    QTest::newRow("null") << QJsonValue() << "";
    QTest::newRow("array") << QJsonValue(QJsonArray{1, 2}) << "";
    QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}}) << "";
}

void ProfileHandoutTest::informationEntryText()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, text);
    // The leading :: is needed because the test slot has the same name and would otherwise hide
    // the function under test.
    QCOMPARE(::informationEntryText(value), text);
}

void ProfileHandoutTest::informationEntriesAreStored()
{
    const QJsonArray entries = parse(R"({"information": [
        {"name": "total_steps", "value": 1081},
        {"name": "product", "value": "QXR-50EC"},
        {"name": "no_value"},
        {"value": 7},
        "text",
        {"name": "total_steps", "value": 1000},
        {"name": "flag", "value": false}
    ]})")
                                   .value("information")
                                   .toArray();
    LnxInformation information;
    storeInformationEntries(information, entries);

    // A repeated name replaces the value it stored first.
    QCOMPARE(information.getValue(QStringLiteral("total_steps")), QStringLiteral("1000"));
    QCOMPARE(information.getValue(QStringLiteral("product")), QStringLiteral("QXR-50EC"));
    // The "unset" fallback tells a stored empty text from an absent key: false is stored as "",
    // while the entry without a value is not stored at all.
    QCOMPARE(information.getValue(QStringLiteral("flag"), QStringLiteral("unset")), QString(""));
    QCOMPARE(information.getValue(QStringLiteral("no_value"), QStringLiteral("unset")),
             QStringLiteral("unset"));
    QVERIFY(!information.getKeys().contains(QStringLiteral("no_value")));
}

// An empty model column means that no version is found. A version found with an empty model is
// written as "[]", so the two outcomes stay apart.
void ProfileHandoutTest::settingsModelOfTheVersion_data()
{
    QTest::addColumn<QByteArray>("profile");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("model");

    const QByteArray two = R"({"settings": {"versions": [
        {"value": 0, "model": [{"id": "zero"}]},
        {"value": 1, "model": [{"id": "one"}]},
        {"value": 1, "model": [{"id": "later one"}]}
    ]}})";
    QTest::newRow("first version") << two << 0 << QByteArray(R"([{"id":"zero"}])");
    QTest::newRow("first match wins") << two << 1 << QByteArray(R"([{"id":"one"}])");
    QTest::newRow("no match") << two << 5 << QByteArray();
    QTest::newRow("no selection") << two << -1 << QByteArray();
    QTest::newRow("text value") << QByteArray(
        R"({"settings": {"versions": [{"value": "2", "model": [1]}]}})")
                                << 2 << QByteArray("[1]");
    // Text that is not a number must not turn into -1, the number used for no selection, and so
    // match it.
    QTest::newRow("damaged value never matches none")
        << QByteArray(R"({"settings": {"versions": [{"value": "x", "model": [1]}]}})") << -1
        << QByteArray();
    // An absent value must not be read as 0, or this version would answer for type 0.
    QTest::newRow("no value") << QByteArray(R"({"settings": {"versions": [{"model": [1]}]}})") << 0
                              << QByteArray();
    QTest::newRow("no versions") << QByteArray(R"({"settings": {}})") << 0 << QByteArray();
    QTest::newRow("no settings") << QByteArray(R"({"product": "QXR-50EC"})") << 0 << QByteArray();
    QTest::newRow("versions not a list")
        << QByteArray(R"({"settings": {"versions": 3}})") << 0 << QByteArray();
    QTest::newRow("match without model")
        << QByteArray(R"({"settings": {"versions": [{"value": 0}]}})") << 0 << QByteArray("[]");
}

void ProfileHandoutTest::settingsModelOfTheVersion()
{
    QFETCH(QByteArray, profile);
    QFETCH(int, type);
    QFETCH(QByteArray, model);

    const std::optional<QJsonArray> found = settingsModelFor(parse(profile), type);
    QCOMPARE(found.has_value(), !model.isEmpty());
    // The optional is only read when it holds a model; for the rows without a match the comparison
    // above is the whole test.
    if (found)
        QCOMPARE(QJsonDocument(*found).toJson(QJsonDocument::Compact), model);
}

void ProfileHandoutTest::titleNamesTheProduct_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("title");

    QTest::newRow("product") << "qxr-50ec"
                             << "Zonewright 2.4.4 -* (QXR-50EC)";
    QTest::newRow("no profile") << "Not set"
                                << "Zonewright 2.4.4 -* (NOT SET)";
    // The product goes in as plain text. If a later replacement scanned it again, the %1 inside
    // would be taken for a placeholder.
    QTest::newRow("percent signs stay") << "a%1b"
                                        << "Zonewright 2.4.4 -* (A%1B)";
}

void ProfileHandoutTest::titleNamesTheProduct()
{
    QFETCH(QString, product);
    QFETCH(QString, title);
    QCOMPARE(windowTitleTemplate(QStringLiteral("Zonewright"), QStringLiteral("2.4.4"), product),
             title);
}

ZW_TEST_MAIN(ProfileHandoutTest)
#include "tst_profilehandout.moc"
