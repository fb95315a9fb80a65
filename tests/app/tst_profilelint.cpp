// Checks the sensor profiles that come with the application (and the
// minimal profile of the shell's tests) against what their readers need.
// Both are read in their sealed form through the real loader.
#include "areaobject.h"
#include "configcipher.h"
#include "configsealer.h"
#include "configurationcipherkey.h"
#include "configurationloader.h"
#include "functionexecutionsupport.h"
#include "lnxinformation.h"
#include "regionfactory.h"
#include "regionparams.h"
#include "scriptedprompts.h"
#include "sensorprofilemodel.h"
#include "settingfield.h"
#include "settingscontainerwidget.h"
#include "testprogram.h"
#include "versionselectionwidget.h"
#include "widgetmanager.h"
#include "widgetmanagerfactory.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

namespace {

const QStringList languages{QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("zh")};
// Key of the text that belongs to no language. Combo box titles given as objects must have it
// beside the three languages, while row captions must not.
const QString noLanguage = QStringLiteral("--NO--");
// Keys that would make an object read as a generator of items; settingsBlocks() checks that
// start_restart has none of them.
const QStringList generatorKeys{
    QStringLiteral("items_count"), QStringLiteral("index_offset"), QStringLiteral("index_multiple"),
    QStringLiteral("offset"),      QStringLiteral("value_offset"), QStringLiteral("multiple"),
    QStringLiteral("use")};

// Numeric text such as "5" fails because it is not a JSON number. 2.0 passes, while 2.5 fails
// since its floor is 2.
bool isWholeNumber(const QJsonValue &value)
{
    return value.isDouble() && std::floor(value.toDouble()) == value.toDouble();
}

// Returns the first entry with this name. An absent name gives an empty object, so callers notice
// it only when they check a key or a list inside the result.
QJsonObject block(const QJsonArray &model, const QString &name)
{
    for (const QJsonValue &entry : model) {
        if (entry.toObject().value(QStringLiteral("name")).toString() == name)
            return entry.toObject();
    }
    return QJsonObject();
}

QJsonObject item(const QJsonObject &block, const QString &name)
{
    // The parameter hides the function of the same name, hence the :: here. Groups and their items
    // are both arrays of named objects, so one search serves both.
    return ::block(block.value(QStringLiteral("items")).toArray(), name);
}

// The information entries as the shell stores them: whole numbers as
// decimal text (a fraction as "0"), strings as they are.
void fillInformation(LnxInformation &information, const QJsonObject &profile)
{
    information.setProductName(profile.value(QStringLiteral("product")).toString());
    for (const QJsonValue &entry : profile.value(QStringLiteral("information")).toArray()) {
        const QJsonObject object = entry.toObject();
        // Entries lacking either key are left out entirely, whereas a value of another type, such
        // as a bool, is still stored with empty text.
        if (!object.contains(QStringLiteral("name")) || !object.contains(QStringLiteral("value")))
            continue;
        const QJsonValue value = object.value(QStringLiteral("value"));
        QString text;
        if (value.isDouble())
            text = isWholeNumber(value) ? QString::number(qint64(value.toDouble()))
                                        : QStringLiteral("0");
        else if (value.isString())
            text = value.toString();
        information.setValue(object.value(QStringLiteral("name")).toString(), text);
    }
}

// Every combo box list of a profile with where it sits, so a failure names it.
struct ComboList
{
    QString place;
    QJsonArray items;
    // Kept as raw JSON so that an absent or textual default can be told from a number; converting
    // it here would turn both into 0.
    QJsonValue defaultValue;
};

// Collects lists from three places: the region parameter models, the list of versions itself, and
// the items in the groups of every version. The version list is added without looking at its
// widget type.
QVector<ComboList> comboLists(const QJsonObject &profile)
{
    QVector<ComboList> lists;
    const auto addDescriptor = [&lists](const QJsonObject &descriptor, const QString &place) {
        if (descriptor.value(QStringLiteral("widget_type")).toString() != QLatin1String("combobox"))
            return;
        const QJsonArray values = descriptor.value(QStringLiteral("values")).toArray();
        const QJsonValue defaultValue = descriptor.value(QStringLiteral("default_value"));
        // With a condition, the values may be alternatives of the form id plus model instead of
        // plain rows. Each alternative then becomes a list of its own, so ids 0 and 1 of an output
        // give "<name> id 0" and "<name> id 1". They share the descriptor's default, which
        // therefore has to exist in each of them.
        if (descriptor.contains(QStringLiteral("condition"))
            && !values.first().toObject().contains(QStringLiteral("value"))) {
            for (const QJsonValue &entry : values)
                lists.append(
                    {place + QStringLiteral(" id ")
                         + QString::number(entry.toObject().value(QStringLiteral("id")).toInt()),
                     entry.toObject().value(QStringLiteral("model")).toArray(), defaultValue});
            return;
        }
        lists.append({place, values, defaultValue});
    };
    const QJsonObject regions = profile.value(QStringLiteral("region_parameters")).toObject();
    for (const QJsonValue &entry : regions.value(QStringLiteral("params")).toArray()) {
        for (const QJsonValue &descriptor :
             entry.toObject().value(QStringLiteral("model")).toArray())
            addDescriptor(descriptor.toObject(),
                          descriptor.toObject().value(QStringLiteral("name")).toString());
    }
    const QJsonObject settings = profile.value(QStringLiteral("settings")).toObject();
    // The versions have the same value and title rows as a combo box, with default_version as the
    // default, so they go through the same checks.
    lists.append({QStringLiteral("versions"), settings.value(QStringLiteral("versions")).toArray(),
                  settings.value(QStringLiteral("default_version"))});
    for (const QJsonValue &version : settings.value(QStringLiteral("versions")).toArray()) {
        for (const QJsonValue &group :
             version.toObject().value(QStringLiteral("model")).toArray()) {
            for (const QJsonValue &descriptor :
                 group.toObject().value(QStringLiteral("items")).toArray())
                addDescriptor(descriptor.toObject(),
                              descriptor.toObject().value(QStringLiteral("name")).toString());
        }
    }
    return lists;
}

// Finds the model of version 0. The comparison is typed, so a version whose value is the text "0"
// does not match. An absent version and a version without a model both give an empty array.
QJsonArray settingsModel(const QJsonObject &profile)
{
    const QJsonObject settings = profile.value(QStringLiteral("settings")).toObject();
    for (const QJsonValue &version : settings.value(QStringLiteral("versions")).toArray()) {
        if (version.toObject().value(QStringLiteral("value")) == QJsonValue(0))
            return version.toObject().value(QStringLiteral("model")).toArray();
    }
    return QJsonArray();
}

} // namespace

// Most tests run once per profile: their _data slots all call profiles(), which Qt Test runs
// before the test itself. The profiles are loaded once in initTestCase() and then only read, so no
// test depends on another. onePerProduct() and damagedCopyIsSkipped() work on directories through
// SensorProfileModel instead.
class TestProfileLint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sealedMatchesSource_data() { profiles(); }
    void sealedMatchesSource();
    void onePerProduct();
    void damagedCopyIsSkipped_data();
    void damagedCopyIsSkipped();
    void topLevel_data() { profiles(); }
    void topLevel();
    void information_data() { profiles(); }
    void information();
    void regionParameters_data() { profiles(); }
    void regionParameters();
    void regionParametersAsRows_data() { profiles(); }
    void regionParametersAsRows();
    void settingsBlocks_data() { profiles(); }
    void settingsBlocks();
    void auxiliaryConditions_data() { profiles(); }
    void auxiliaryConditions();
    void comboListsAreWellFormed_data() { profiles(); }
    void comboListsAreWellFormed();
    void managersInitialise_data() { profiles(); }
    void managersInitialise();
    void versionSelector_data() { profiles(); }
    void versionSelector();

private:
    void profiles();
    // Usable only in tests whose data comes from profiles(), because it fetches the "sealed"
    // column of the current row.
    QJsonObject loaded() const;

    // Loaded profiles by the path of their sealed file, the same text as in the "sealed" column.
    QHash<QString, QJsonObject> m_loaded;
};

// Builds the rows shared by the per-profile tests. "installed" is true only for the default model
// and switches on checks of exact figures, such as 176 areas, that the minimal profile need not
// meet.
void TestProfileLint::profiles()
{
    QTest::addColumn<QString>("sealed");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("installed");

    QTest::newRow("default model") << QStringLiteral(ZW_SEALED_PROFILES "/qxr-50ec.set")
                                   << QStringLiteral(ZW_PROFILE_SOURCES "/qxr-50ec.json") << true;
    QTest::newRow("minimal") << QStringLiteral(ZW_SEALED_TEST_DATA "/minimal_profile.set")
                             << QStringLiteral(ZW_TEST_DATA "/minimal_profile.json") << false;
}

void TestProfileLint::initTestCase()
{
    // These paths must stay equal to the "sealed" column in profiles(). A profile added there but
    // not here would reach the tests as an empty object.
    for (const QString &path : {QStringLiteral(ZW_SEALED_PROFILES "/qxr-50ec.set"),
                                QStringLiteral(ZW_SEALED_TEST_DATA "/minimal_profile.set")})
        m_loaded.insert(path, loadConfiguration(path));
}

QJsonObject TestProfileLint::loaded() const
{
    QFETCH(QString, sealed);
    // A path that was not loaded yields an empty object instead of an error; sealedMatchesSource()
    // checks for that explicitly.
    return m_loaded.value(sealed);
}

void TestProfileLint::sealedMatchesSource()
{
    QFETCH(QString, source);

    QFile file(source);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The loader would cut or expand these even inside strings.
    QVERIFY(!text.contains("//"));
    QVERIFY(!text.contains("include("));
    QJsonParseError error{};
    // The source is parsed directly, without the loader, so that the comparison below has an
    // independent side.
    const QJsonObject plain = QJsonDocument::fromJson(text, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Without this check, a failed load and a source without content would compare as equal.
    QVERIFY(!loaded().isEmpty());
    // Objects are compared by keys and values, so differences in layout or key order between the
    // two forms do not matter.
    QCOMPARE(loaded(), plain);
}

void TestProfileLint::onePerProduct()
{
    const SensorProfileModel model(QStringLiteral("244"), QStringLiteral(ZW_SEALED_PROFILES));
    QVERIFY(model.rowCount() >= 1);
    QSet<QString> products;
    for (const QJsonObject &profile : model.profiles()) {
        const QString product = profile.value(QStringLiteral("product")).toString();
        QVERIFY2(!products.contains(product), qPrintable(product));
        products.insert(product);
    }
    // Looking at the file name as well shows which file supplied the product, not just that some
    // profile matched.
    const QJsonObject found = model.findProfile(QStringLiteral("QXR-50EC"), true);
    QCOMPARE(found.value(QStringLiteral("filename")).toString(), QStringLiteral("qxr-50ec.set"));
    // The application's revision may use it: no yellow row.
    QCOMPARE(model.data(model.index(0, 0), Qt::BackgroundRole), QVariant());
}

// The intact row is the control: it shows that copying the file does not itself make the model
// skip it, so the other rows fail to load because of their damage.
void TestProfileLint::damagedCopyIsSkipped_data()
{
    QTest::addColumn<QString>("damage");

    QTest::newRow("intact") << QString();
    QTest::newRow("one byte changed") << QStringLiteral("flip");
    QTest::newRow("truncated") << QStringLiteral("truncate");
    QTest::newRow("wrong key") << QStringLiteral("key");
}

void TestProfileLint::damagedCopyIsSkipped()
{
    QFETCH(QString, damage);

    QFile sealed(QStringLiteral(ZW_SEALED_PROFILES "/qxr-50ec.set"));
    QVERIFY(sealed.open(QIODevice::ReadOnly));
    QByteArray bytes = sealed.readAll();
    if (damage == QLatin1String("flip")) {
        // Flips a single bit in the middle of the file, for example 0x41 to 0x45. XOR with a
        // non-zero mask changes the byte whatever its value was.
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x04);
    } else if (damage == QLatin1String("truncate")) {
        // Cuts off the last third: of 900 bytes, 600 remain.
        bytes.chop(bytes.size() / 3);
    } else if (damage == QLatin1String("key")) {
        // Undoes the sealing in reverse, uncompressing first and decrypting second, to get the
        // text that is then sealed again under another key.
        const QByteArray text
            = ConfigCipher(ConfigurationCipherKey::builtIn()).decrypt(qUncompress(bytes));
        // If decryption gave nothing, the row would seal an empty text and could pass for a reason
        // that has nothing to do with the key.
        QVERIFY(!text.isEmpty());
        // The new key differs from the built-in one in one bit. The content is unchanged and the
        // sealing is regular, so the key is what the loader has to notice.
        bytes = ConfigSealer(ConfigurationCipherKey::builtIn() ^ Q_UINT64_C(0x0100), 3).seal(text);
    }

    // The directory is deleted with this object, so it has to live until the model has been
    // queried.
    QTemporaryDir dir;
    QFile copy(dir.filePath(QStringLiteral("qxr-50ec.set")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(bytes), qint64(bytes.size()));
    // Closing writes out what is still buffered; otherwise the model could read an incomplete file
    // and even the intact row might fail.
    copy.close();
    const SensorProfileModel model(QStringLiteral("244"), dir.path());
    // A damaged file is expected to leave no row at all, and the search by product then returns an
    // empty object.
    QCOMPARE(model.rowCount(), damage.isEmpty() ? 1 : 0);
    QCOMPARE(model.findProfile(QStringLiteral("QXR-50EC"), true).isEmpty(), !damage.isEmpty());
}

// Comparing with QJsonValue checks the type along with the value, so an order given as the text
// "1" fails although it looks the same.
void TestProfileLint::topLevel()
{
    QFETCH(bool, installed);
    const QJsonObject profile = loaded();

    if (installed)
        QCOMPARE(profile.value(QStringLiteral("product")), QJsonValue(QStringLiteral("QXR-50EC")));
    QVERIFY(profile.value(QStringLiteral("product")).isString());
    QCOMPARE(profile.value(QStringLiteral("order")), QJsonValue(1));
    QVERIFY(!profile.value(QStringLiteral("title")).toString().isEmpty());
    QVERIFY(profile.value(QStringLiteral("version")).isString());
    // The same number as the revision "244" given to SensorProfileModel in onePerProduct(), where
    // the row must not be marked.
    QCOMPARE(profile.value(QStringLiteral("min_revision")), QJsonValue(244));
    QCOMPARE(profile.value(QStringLiteral("supported")), QJsonValue(true));
    QCOMPARE(profile.value(QStringLiteral("has_pnp")), QJsonValue(false));
    QVERIFY(profile.value(QStringLiteral("information")).isArray());
    QVERIFY(profile.value(QStringLiteral("region_parameters")).isObject());
    QVERIFY(profile.value(QStringLiteral("settings")).isObject());
}

void TestProfileLint::information()
{
    QFETCH(bool, installed);
    const QJsonObject profile = loaded();

    QStringList names;
    for (const QJsonValue &entry : profile.value(QStringLiteral("information")).toArray()) {
        const QJsonObject object = entry.toObject();
        const QString name = object.value(QStringLiteral("name")).toString();
        QVERIFY2(!name.isEmpty(), "an entry without a name");
        const QJsonValue value = object.value(QStringLiteral("value"));
        // The one entry that must be text: a number here would fail, whereas for the other entries
        // text would fail.
        if (name == QLatin1String("error_dist_limit"))
            QVERIFY2(value.isString(), "the limit is read back as hexadecimal text");
        else
            QVERIFY2(isWholeNumber(value), qPrintable(name));
        names.append(name);
    }
    QVERIFY(!names.contains(QStringLiteral("product_name")));
    QVERIFY(!names.contains(QStringLiteral("status")));
    for (const QString &name : names) {
        // An entry is told from itself by address, not by text. A name listed twice therefore
        // fails too, since equal names start with each other.
        for (const QString &other : names) {
            // Lookups take the first key that starts with the name asked for.
            QVERIFY2(&name == &other || !other.startsWith(name), qPrintable(name + " / " + other));
        }
    }

    // From here the entries are judged by what the getters make of them, so a misspelt entry name
    // shows up as a wrong figure.
    LnxInformation information;
    fillInformation(information, profile);
    QCOMPARE(information.productName(), profile.value(QStringLiteral("product")).toString());
    // The step figures have to agree with each other: steps 0 to 1080 are 1081 steps, 540 is their
    // middle, and 1080 of 1440 steps cover 270 of 360 degrees.
    QCOMPARE(information.frontStep(), 540);
    QCOMPARE(information.totalSteps(), 1440);
    QCOMPARE(information.firstStep(), 0);
    QCOMPARE(information.lastStep(), 1080);
    QCOMPARE(information.stepsCount(), 1081);
    QCOMPARE(information.fieldOfView(), 270);
    QCOMPARE(information.rangeResolution(), 1);
    QCOMPARE(information.minRange(), 0L);
    QCOMPARE(information.maxRange(), 20000L);
    QCOMPARE(information.areaMaxRange(), information.maxRange());
    QVERIFY(information.areaMaxRange() >= 5300);
    QCOMPARE(information.maxRegions(), 1);
    QCOMPARE(information.errDistThreshold(), 1081);
    QCOMPARE(information.errDistLimit(), 0xFFF0L);
    if (installed)
        QCOMPARE(information.maxAreas(), 176);
    else
        QVERIFY(information.maxAreas() > 0);
}

void TestProfileLint::regionParameters()
{
    const QJsonObject regions = loaded().value(QStringLiteral("region_parameters")).toObject();
    // QJsonObject returns its keys sorted, so the order here is fixed. Comparing the full list
    // also rules out additional keys.
    QCOMPARE(regions.keys(), (QStringList{"condition", "params"}));

    // The area is given a pointer to the factory, so the factory is declared first and destroyed
    // last.
    RegionFactory factory;
    AreaObject area(nullptr, &factory);
    // The condition may choose another model for each skip count, but every choice has to offer
    // the same two delays in this order.
    for (int skip = 0; skip <= 3; ++skip) {
        area.setScanSkipCount(skip);
        const QJsonArray model = area.selectRegionParams(regions);
        QCOMPARE(model.size(), 2);
        QCOMPARE(model.at(0).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("OnDelay"));
        QCOMPARE(model.at(1).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("OffDelay"));
    }

    // The loop left the skip count at 3, so this is the model for that setting; the checks below
    // cover its lists.
    const QJsonArray model = area.selectRegionParams(regions);
    RegionParams params(nullptr);
    params.setModel(model);
    // These are codes, not times: by the titles checked below, 9 stands for 290 ms and 2 for 80
    // ms.
    QCOMPARE(params.value(QStringLiteral("OnDelay")), QVariant(9));
    QCOMPARE(params.value(QStringLiteral("OffDelay")), QVariant(2));
    for (const QJsonValue &entry : model) {
        const QJsonObject descriptor = entry.toObject();
        QVERIFY2(!descriptor.contains(QStringLiteral("items")), "no group blocks");
        const QString name = descriptor.value(QStringLiteral("name")).toString();
        const QJsonArray values = descriptor.value(QStringLiteral("values")).toArray();
        QVERIFY(values.size() >= 3);
        // Codes 0, 1, 2 ... in order, each titled with its time.
        for (int code = 0; code < values.size(); ++code) {
            const QJsonObject value = values.at(code).toObject();
            QCOMPARE(value.value(QStringLiteral("value")), QJsonValue(code));
            // One text for every language.
            QCOMPARE(value.value(QStringLiteral("title")).toString(),
                     QStringLiteral("%1 ms").arg(30 * code + 20));
        }
        // Tries both ends of the range and one code beyond. With 16 values, 0 and 15 are accepted
        // and 16 is refused. The final comparison shows that the refused call left 15 in place.
        const int last = values.size() - 1;
        QVERIFY(params.setValue(name, 0));
        QVERIFY(params.setValue(name, last));
        QVERIFY(!params.setValue(name, last + 1));
        QCOMPARE(params.value(name), QVariant(last));
    }
}

void TestProfileLint::regionParametersAsRows()
{
    const QJsonObject regions = loaded().value(QStringLiteral("region_parameters")).toObject();
    RegionFactory factory;
    AreaObject area(nullptr, &factory);
    // Set up before the container gets its model, so that prompts raised while the rows are built
    // are recorded and can be printed on failure.
    ScriptedPrompts prompts;
    SettingsContainerWidget container;
    // The layout is created with the container as its parent, which therefore deletes it.
    container.setContainerLayout(new QVBoxLayout(&container));
    container.setModel(area.selectRegionParams(regions));
    // One record and one field for each of the two delays; a parameter that produced no row would
    // make the counts differ.
    QCOMPARE(container.parameterRecords().size(), 2);
    QCOMPARE(container.findChildren<SettingField *>().size(), 2);
    QVERIFY2(prompts.calls.isEmpty(), qPrintable(prompts.texts().join(QLatin1Char('\n'))));
}

void TestProfileLint::settingsBlocks()
{
    QFETCH(bool, installed);
    const QJsonObject settings = loaded().value(QStringLiteral("settings")).toObject();
    QCOMPARE(settings.value(QStringLiteral("widget_type")), QJsonValue(QStringLiteral("combobox")));
    QCOMPARE(settings.value(QStringLiteral("default_version")), QJsonValue(0));
    // Version 0 is also the default version checked above, so the groups examined below are those
    // of the default selection.
    const QJsonArray model = settingsModel(loaded());
    QVERIFY2(!model.isEmpty(), "version 0 with its model");

    QStringList names;
    for (const QJsonValue &entry : model)
        names.append(entry.toObject().value(QStringLiteral("name")).toString());
    // Only these groups are required; a profile may have others, and their order is free.
    for (const QString &name :
         {QStringLiteral("sensing"), QStringLiteral("encoder_input"), QStringLiteral("interlock")})
        QVERIFY2(names.contains(name), qPrintable(name));

    // A group or item that is absent comes back as an empty object, so the check for a non-empty
    // list below also catches a misspelt name.
    const QJsonObject sensing = block(model, QStringLiteral("sensing"));
    const QJsonObject width = item(sensing, QStringLiteral("minimum_detection_width"));
    const QJsonArray widths = width.value(QStringLiteral("values")).toArray();
    QVERIFY(!widths.isEmpty());
    // Codes must equal their positions: five widths have the values 0 to 4, without gaps or
    // reordering.
    for (int code = 0; code < widths.size(); ++code)
        QCOMPARE(widths.at(code).toObject().value(QStringLiteral("value")), QJsonValue(code));
    if (installed)
        QCOMPARE(widths.size(), 5);
    for (const QString &name :
         {QStringLiteral("auxiliary_output1"), QStringLiteral("auxiliary_output2")}) {
        const QJsonObject output = item(sensing, name);
        // Without both keys the page hides the whole group.
        QVERIFY2(output.value(QStringLiteral("condition")).isString(), qPrintable(name));
        QVERIFY2(output.value(QStringLiteral("values")).isArray(), qPrintable(name));
    }

    const QJsonObject encoder = block(model, QStringLiteral("encoder_input"));
    const QJsonObject independent = item(encoder, QStringLiteral("independent_check"));
    QCOMPARE(independent.value(QStringLiteral("widget_type")),
             QJsonValue(QStringLiteral("checkbox")));
    QVERIFY2(independent.contains(QStringLiteral("visible")), "shown only with \"visible\"");
    QVERIFY(!item(encoder, QStringLiteral("input_e_enable")).isEmpty());

    // If the group or the item is absent, this is an empty object. The check for the values array
    // has to stay, because the checks for unwanted keys would all pass on an empty object.
    const QJsonObject restart
        = item(block(model, QStringLiteral("interlock")), QStringLiteral("start_restart"));
    QVERIFY(restart.value(QStringLiteral("values")).isArray());
    // The whole object is given to the editor first: it must not read as an
    // item or a generator.
    QVERIFY(!restart.contains(QStringLiteral("value")));
    for (const QString &key : generatorKeys)
        QVERIFY2(!restart.contains(key), qPrintable(key));
    const QJsonArray codes = restart.value(QStringLiteral("values")).toArray();
    for (int code = 0; code < codes.size(); ++code)
        QCOMPARE(codes.at(code).toObject().value(QStringLiteral("value")), QJsonValue(code));
    if (installed)
        QCOMPARE(codes.size(), 3);
}

// Runs the condition script of both outputs with the four combinations of interlock and muting,
// and requires that each result names an alternative with rows to show.
void TestProfileLint::auxiliaryConditions()
{
    const QJsonObject sensing = block(settingsModel(loaded()), QStringLiteral("sensing"));
    for (const QString &name :
         {QStringLiteral("auxiliary_output1"), QStringLiteral("auxiliary_output2")}) {
        const QJsonObject output = item(sensing, name);
        QSet<int> ids;
        // Alternatives with an empty model are left out of the set, so a condition that selects
        // one fails just like a condition that returns an unknown id.
        for (const QJsonValue &entry : output.value(QStringLiteral("values")).toArray()) {
            if (!entry.toObject().value(QStringLiteral("model")).toArray().isEmpty())
                ids.insert(entry.toObject().value(QStringLiteral("id")).toInt());
        }
        for (const int interlock : {0, 1}) {
            for (const int muting : {0, 1}) {
                const QJSValue result = globalFunctionExecutionSupport()->executeFunction(
                    output.value(QStringLiteral("condition")).toString(), interlock, {muting},
                    QString());
                // This has to come before toInt(): an error object converts to 0, which would look
                // like a valid choice if an alternative has id 0.
                QVERIFY2(!result.isError(), qPrintable(result.toString()));
                QVERIFY2(ids.contains(result.toInt()),
                         qPrintable(
                             QStringLiteral("%1 for %2, %3").arg(name).arg(interlock).arg(muting)));
            }
        }
    }
}

void TestProfileLint::comboListsAreWellFormed()
{
    for (const ComboList &list : comboLists(loaded())) {
        // The bytes need a variable of their own. The pointer below refers into them and would
        // dangle if taken from a temporary.
        const QByteArray placeText = list.place.toUtf8();
        const char *place = placeText.constData();
        QVERIFY2(!list.items.isEmpty(), place);
        QVERIFY2(isWholeNumber(list.defaultValue), place);
        QSet<int> values;
        // Counts titles given as objects per language. After the loop it must be none or all of
        // them: in a list of three rows, 0 and 3 pass while 1 and 2 fail.
        int objectTitles = 0;
        for (const QJsonValue &entry : list.items) {
            const QJsonObject object = entry.toObject();
            const QJsonValue value = object.value(QStringLiteral("value"));
            // Checked before the conversion, because toInt() turns text and fractions into 0, and
            // they would then pass as code 0.
            QVERIFY2(isWholeNumber(value), place);
            QVERIFY2(!values.contains(value.toInt()), place);
            values.insert(value.toInt());
            const QJsonValue title = object.value(QStringLiteral("title"));
            if (title.isObject()) {
                ++objectTitles;
                for (const QString &language : languages + QStringList{noLanguage})
                    QVERIFY2(!title.toObject().value(language).toString().isEmpty(),
                             qPrintable(list.place + " " + language));
            } else {
                QVERIFY2(title.isString() && !title.toString().isEmpty(), place);
            }
        }
        QVERIFY2(objectTitles == 0 || objectTitles == list.items.size(), place);
        // A default outside the list would leave the combo box without a row to select.
        QVERIFY2(values.contains(list.defaultValue.toInt()), place);

        // The editor shows every row in each language and in the C locale.
        QWidget parent;
        // The parent widget is created anew for each list, so what the manager adds to it is gone
        // before the next list is tried.
        WidgetManager *combo = createWidgetManager(QStringLiteral("combobox"), &parent, nullptr);
        combo->initialize(list.items, list.defaultValue.toVariant());
        for (const QString &language : languages + QStringList{QString()}) {
            combo->setLanguage(language);
            // Switching the language must not drop rows, for instance those without a text in that
            // language.
            QVERIFY2(combo->itemCount() == list.items.size(),
                     qPrintable(list.place + QStringLiteral(" in \"") + language + '"'));
        }
        // Read after the language changes on purpose: the default has to be selected still, even
        // if the rows were rebuilt in between.
        QCOMPARE(combo->localValue().toInt(), list.defaultValue.toInt());
    }
}

void TestProfileLint::managersInitialise()
{
    const QJsonArray model = settingsModel(loaded());
    QWidget parent;
    QVector<QJsonObject> descriptors;
    // Flattens the items of all groups into one list, since the checks below do not depend on the
    // group.
    for (const QJsonValue &entry : model) {
        for (const QJsonValue &descriptor :
             entry.toObject().value(QStringLiteral("items")).toArray())
            descriptors.append(descriptor.toObject());
    }
    // settingsBlocks() asks for six items by name: the detection width, two auxiliary outputs, two
    // encoder items and the restart setting. Fewer than that means the groups were not read as
    // expected.
    QVERIFY(descriptors.size() >= 6);
    for (const QJsonObject &descriptor : qAsConst(descriptors)) {
        const QString name = descriptor.value(QStringLiteral("name")).toString();
        QVERIFY2(descriptor.contains(QStringLiteral("default_value")), qPrintable(name));
        // The key is optional, but if present it must be a real boolean; 0, 1 or "true" as text
        // would fail.
        if (descriptor.contains(QStringLiteral("visible")))
            QVERIFY2(descriptor.value(QStringLiteral("visible")).isBool(), qPrintable(name));
        // Row captions have no fallback text.
        QVERIFY2(!descriptor.value(QStringLiteral("title")).toObject().contains(noLanguage),
                 qPrintable(name));

        WidgetManager *manager = createWidgetManager(
            descriptor.value(QStringLiteral("widget_type")).toString(), &parent, nullptr);
        // Catches a widget type that the factory does not know before the pointer is used.
        QVERIFY2(manager, qPrintable(name));
        QJsonArray values = descriptor.value(QStringLiteral("values")).toArray();
        // With a condition, the values are alternatives and not rows, so the model of the first
        // one stands in for the list that the condition would select.
        if (descriptor.contains(QStringLiteral("condition")))
            values = values.first().toObject().value(QStringLiteral("model")).toArray();
        const QVariant defaultValue = descriptor.value(QStringLiteral("default_value")).toVariant();
        // Initialised twice, in the order an editor receives its data: first the whole descriptor,
        // then the values. The first call must not spoil the second, and a descriptor without
        // values passes an empty array that must leave the default in place.
        manager->initialize(descriptor, defaultValue);
        manager->initialize(values, defaultValue);
        QCOMPARE(manager->localValue().toInt(), defaultValue.toInt());
        if (descriptor.value(QStringLiteral("widget_type")).toString()
            == QLatin1String("combobox")) {
            // The row count is compared for combo boxes alone, in the three languages and with an
            // empty language name.
            for (const QString &language : languages + QStringList{QString()}) {
                manager->setLanguage(language);
                QVERIFY2(manager->itemCount() == values.size(),
                         qPrintable(name + QStringLiteral(" in \"") + language + '"'));
            }
        }
    }
}

void TestProfileLint::versionSelector()
{
    VersionSelectionWidget selector;
    // The widget gets the whole settings object, not just the version list, and is expected to
    // start on default_version without further calls.
    selector.setModel(loaded().value(QStringLiteral("settings")).toObject());
    QCOMPARE(selector.versionType(), 0);
    auto *combo = selector.findChild<QComboBox *>();
    // findChild() returns null if there is no combo box, so this must come before the count is
    // read.
    QVERIFY(combo);
    // Both profiles offer exactly one version; adding another to either means changing this
    // number.
    QCOMPARE(combo->count(), 1);
}

// The class is declared in a source file, so the moc output is included after it; without that the
// Q_OBJECT members would have no definitions.
ZW_TEST_MAIN(TestProfileLint)
#include "tst_profilelint.moc"
