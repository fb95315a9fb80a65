/*
 * Tests the two-column tree that FunctionModel builds from a SafetySensorSettings set and an
 * AreaTableModel, and the FunctionItem nodes such a tree is made of. A typical test fills an
 * AreaFixture and the settings, hands both to the model, picks an area and compares the rows as
 * text. The order matters: giving the model a settings set builds the tree and drops the current
 * area, so setArea comes after setSensorSettings. An area index counts from the second table row,
 * so area 0 shows row 1. The model, its tester and the settings are new for each test, while one
 * area table is shared by tests that just read it.
 */
#include "areaobject.h"
#include "areatablemodel.h"
#include "functionitem.h"
#include "functionmodel.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetysensorsettings.h"
#include "support_markingtranslator.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <limits>
#include <memory>

using SafetyData::SafetySensorSettings;

namespace {

// A delay parameter that takes the step counts 0 to 19.
QJsonArray delaysModel()
{
    // Both parameters start at step 0, and 20 items make 19 the highest step, the value the shared
    // area uses as its upper end.
    return QJsonDocument::fromJson(R"([
        {"name": "OnDelay", "default_value": 0, "values": {"items_count": 20}},
        {"name": "OffDelay", "default_value": 0, "values": {"items_count": 20}}
    ])")
        .array();
}

// Delays of one region in steps, not milliseconds. The model shows step n as 20 + 30 * n ms, so
// {1, 3} reads "50 ms" for on and "110 ms" for off.
struct RegionDelays
{
    int on;
    int off;
};

// An area table whose scanner copies hold the given protection and warning
// regions; row 0 is an ordinary area too unless marked.
class AreaFixture
{
public:
    // The table gets its region factory before any rows or regions are asked for. The factory is
    // passed by address and stays a member of this fixture.
    AreaFixture() : model(std::make_unique<AreaTableModel>())
    {
        model->setRegionFactory(&factory);
        model->setRegionCount(16);
        model->setMaxUndoSize(0);
    }

    // Area indexes start at row 1, so n rows give the function model the area indexes 0 to n - 2.
    void setRows(int rows) { model->setItemCount(rows); }

    // Gives a row's scanner copy as many regions of one kind as there are delay pairs; the pair at
    // position i goes to the region with id i. Calls for different kinds on the same row add up,
    // as responseTimes() does with protections and a warning.
    void setRegions(int row, int kind, const QVector<RegionDelays> &delays)
    {
        const QSharedPointer<AreaObject> area = model->remoteArea(row);
        // One batch: the area tells its change once, at the end.
        model->beginUpdate();
        // A kind other than ProtectionRegion is handled as a warning, so callers pass one of these
        // two.
        if (kind == RegionType::ProtectionRegion)
            area->setProtectionCount(delays.size());
        else
            area->setWarningCount(delays.size());
        // The count was set above, so a region is expected for each id from 0 up.
        for (int id = 0; id < delays.size(); ++id) {
            RegionObject *region = area->regionObject(kind, id);
            QVERIFY(region);
            // The parameters come first because the setters below return whether the step was
            // taken, and the steps on offer are described by this model.
            region->setParametersModel(delaysModel());
            QVERIFY(region->setOnDelay(delays.at(id).on));
            QVERIFY(region->setOffDelay(delays.at(id).off));
        }
        model->endUpdate();
    }

    // Declared before the table so that it is destroyed after it: members go in reverse order, and
    // the table holds the factory's address.
    RegionFactory factory;
    std::unique_ptr<AreaTableModel> model;
};

// Finds a direct child by the text shown in column 0. The first match wins, and an invalid index
// means there is none. The text is the displayed one, so with a translator installed the
// untranslated names no longer match.
QModelIndex childNamed(const QAbstractItemModel &model, const QModelIndex &parent,
                       const QString &name)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (index.data().toString() == name)
            return index;
    }
    return QModelIndex();
}

// The row at a path of names such as "Sensing/Active areas".
QModelIndex rowAt(const QAbstractItemModel &model, const QString &path)
{
    // An invalid index is the root, so the first name is looked up among the top rows. For
    // "Sensing/Active areas" the second lookup runs below "Sensing"; a name that is not found ends
    // the walk with an invalid index.
    QModelIndex index;
    for (const QString &name : path.split('/')) {
        index = childNamed(model, index, name);
        if (!index.isValid())
            return index;
    }
    return index;
}

// Returns the value cell beside the name at a path. A missing row gives a valid text naming the
// path, so a test that expects an invalid value fails on a wrong path instead of passing by
// mistake.
QVariant valueAt(const QAbstractItemModel &model, const QString &path)
{
    const QModelIndex name = rowAt(model, path);
    return name.isValid() ? name.siblingAtColumn(1).data() : QVariant("<no row " + path + ">");
}

// Lists one level in row order, without descending. An invalid parent means the root, so a path
// that rowAt() cannot find would list the top rows.
QStringList childNames(const QAbstractItemModel &model, const QModelIndex &parent)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row)
        names.append(model.index(row, 0, parent).data().toString());
    return names;
}

// Every row below a parent as "name=value", children indented by a dot.
QStringList rowsBelow(const QAbstractItemModel &model, const QModelIndex &parent,
                      const QString &indent = QString())
{
    // Each row is followed at once by its own children, so the list shows order and nesting
    // together. An invalid value and an empty text both print as nothing after "=", which is why
    // some tests also check isValid().
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        rows.append(indent + index.data().toString() + "="
                    + index.siblingAtColumn(1).data().toString());
        // One more dot for each level: a delay row below "Protection 1" prints as ".On:=50 ms"
        // when the listing starts at "Response time", and with two dots when it starts at the
        // root.
        rows += rowsBelow(model, index, indent + ".");
    }
    return rows;
}

// Turns the short record names of values_data() into the objects of the set. An unknown name gives
// null, which values() catches before it sets a property.
QObject *recordOf(SafetySensorSettings &settings, const QString &name)
{
    if (name == "sensing")
        return settings.sensingSetting();
    if (name == "display")
        return settings.nanoSegDisplaySetting();
    if (name == "reference")
        return settings.referenceMonitorSetting();
    if (name == "sequence")
        return settings.areaSequenceSetting();
    if (name == "encoder")
        return settings.encoderInputSetting();
    return nullptr;
}

} // namespace

// Qt Test runs initTestCase() and cleanupTestCase() once around the whole run, and init() and
// cleanup() around each test function and each of its data rows. A function ending in _data
// supplies the rows for the test of the same name.
class TestFunctionModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startsEmpty();
    void settingsRows();
    void values_data();
    void values();
    void auxiliaryOutputWiring_data();
    void auxiliaryOutputWiring();
    void protectionRowsFollowScannerAreas();
    void protectionBeyondTheRecords();
    void responseTimes();
    void responseTimeTexts_data();
    void responseTimeTexts();
    void areaIndexOutsideTheModel_data();
    void areaIndexOutsideTheModel();
    void missingRegionKeepsNumbers();
    void updateReadsRowZeroBeforeAnyArea();
    void areaModelDestroyedWhileHeld();
    void clearLeavesGivenSetAlone();
    void givenSetDestroyed();
    void missingRecordsShowNoValue();
    void headers_data();
    void headers();
    void onlyTheFirstColumnHasChildren();
    void translatedFragments();

    void itemRemovalOrder();
    void itemNameAndValue();
    void itemRows();

private:
    // Areas are costly to build: tests that only read them share these.
    std::unique_ptr<AreaFixture> m_sharedAreas;
    // The model under test. It holds the tables and settings it is given without owning them:
    // tests destroy either one while the model lives on.
    std::unique_ptr<FunctionModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::unique_ptr<SafetySensorSettings> m_settings;
};

// Row 1 of the shared table gets six protections, which the model shows as area 0. Tests that use
// this table must leave it unchanged, since later ones read it too.
void TestFunctionModel::initTestCase()
{
    m_sharedAreas = std::make_unique<AreaFixture>();
    m_sharedAreas->setRows(3);
    m_sharedAreas->setRegions(1, RegionType::ProtectionRegion,
                              {{0, 0}, {1, 1}, {3, 3}, {9, 9}, {19, 19}, {0, 0}});
    // The sixth region loses its parameters, so its delay reads -1. It serves as the case of a
    // region without a response time.
    RegionObject *bare
        = m_sharedAreas->model->remoteArea(1)->regionObject(RegionType::ProtectionRegion, 5);
    QVERIFY(bare);
    bare->setParametersManager(nullptr);
    QCOMPARE(bare->onDelay(), -1);
}

void TestFunctionModel::cleanupTestCase()
{
    m_sharedAreas.reset();
}

// The tester is attached while the model is still empty, so it follows the model's changes from
// the first tree on. In QtTest mode a broken model rule counts as a failure of the running test.
void TestFunctionModel::init()
{
    m_model = std::make_unique<FunctionModel>();
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_settings = std::make_unique<SafetySensorSettings>();
}

// Taken down in order of use: the tester before the model it watches, and the model before the
// settings it may still hold.
void TestFunctionModel::cleanup()
{
    m_tester.reset();
    m_model.reset();
    m_settings.reset();
}

// A model that was given nothing has its columns and a settings set of its own, but no rows, and
// -1 stands for "no area".
void TestFunctionModel::startsEmpty()
{
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(m_model->columnCount(), 2);
    QVERIFY(m_model->sensorSettings());
    QCOMPARE(m_model->currentArea(), -1);
    QSignalSpy updates(m_model.get(), &FunctionModel::responseTimeUpdated);
    // Nothing to refresh yet: no signal.
    m_model->setArea(0);
    QCOMPARE(updates.count(), 0);
}

// Fixes the full tree for default settings. The two protections of row 1 give two rows each under
// "Interlock" and "Muting", and "Response time" has no children because no area is chosen yet.
void TestFunctionModel::settingsRows()
{
    AreaFixture areas;
    areas.setRows(2);
    areas.setRegions(1, RegionType::ProtectionRegion, {{0, 0}, {0, 0}});
    m_model->setAreaModel(areas.model.get());
    m_model->setSensorSettings(m_settings.get());

    const QStringList expected{
        "Sensing=",
        ".Min detection width=30 [mm]",
        ".Active areas=1",
        ".Area input delay=30 [ms]",
        "LCD=",
        ".Upside down configuration=Disabled",
        "Auxiliary outputs=",
        ".Auxiliary output 1=None",
        ".Auxiliary output 2=None",
        "Interlock=",
        ".Protection 1=Disabled",
        ".Protection 2=Disabled",
        "Reference monitor=Disabled",
        "Muting=",
        ".Protection 1=Disabled",
        ".Protection 2=Disabled",
        "Area sequence=Disabled",
        "Encoder input=Disabled",
        "Response time=",
    };
    QCOMPARE(rowsBelow(*m_model, QModelIndex()), expected);
    // The count is handed out as a number, not as text, and a heading has no value at all rather
    // than an empty one. The listing above cannot tell these apart.
    QCOMPARE(valueAt(*m_model, "Sensing/Active areas").userType(), int(QMetaType::Int));
    QVERIFY(!valueAt(*m_model, "Sensing").isValid());
}

// Each row names a record for recordOf(), a property of it, the value to store and the tree path
// that must show the expected text. Codes outside a list must give an empty text.
void TestFunctionModel::values_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("expected");

    const QString width = "Sensing/Min detection width";
    // The codes do not follow the widths: 4 means 40 mm although 3 already means 150 mm, so the
    // text cannot be worked out from the code.
    const QList<QPair<int, QString>> widths{{0, "30 [mm]"},
                                            {1, "50 [mm]"},
                                            {2, "70 [mm]"},
                                            {3, "150 [mm]"},
                                            {4, "40 [mm]"},
                                            // Negative: outside the list,
                                            // never code 0's text.
                                            {-1, ""},
                                            {5, ""},
                                            {7, ""},
                                            {std::numeric_limits<int>::min(), ""},
                                            {std::numeric_limits<int>::max(), ""}};
    for (const auto &entry : widths)
        QTest::addRow("width %d", entry.first)
            << "sensing"
            << "minimumDetectionWidth" << QVariant(entry.first) << width << QVariant(entry.second);

    const QString delay = "Sensing/Area input delay";
    // The unit changes within the list: codes 0 to 2 are shown in milliseconds, 3 and 4 in
    // seconds. 5 is the first code past the end.
    const QList<QPair<int, QString>> delays{
        {0, "30 [ms]"}, {1, "120 [ms]"}, {2, "270 [ms]"},
        {3, "1 [sec]"}, {4, "2 [sec]"},  {5, ""},
        {9, ""},        {-1, ""},        {std::numeric_limits<int>::min(), ""}};
    for (const auto &entry : delays)
        QTest::addRow("delay %d", entry.first)
            << "sensing"
            << "areaInputDelay" << QVariant(entry.first) << delay << QVariant(entry.second);

    // Code 0 is left out because its text depends on the interlock and muting wiring, which
    // auxiliaryOutputWiring() covers.
    const QList<QPair<int, QString>> outputs{{1, "Error"},
                                             {2, "Window contamination error"},
                                             {3, "Window contamination warning"},
                                             {4, "Synchronous signal"},
                                             {5, ""},
                                             {-1, ""}};
    for (const auto &entry : outputs) {
        // Both outputs run through the same codes, each with its own property and path, so a model
        // that read one output's property for the other would be caught.
        QTest::addRow("output1 %d", entry.first)
            << "sensing"
            << "auxOutput1" << QVariant(entry.first) << "Auxiliary outputs/Auxiliary output 1"
            << QVariant(entry.second);
        QTest::addRow("output2 %d", entry.first)
            << "sensing"
            << "auxOutput2" << QVariant(entry.first) << "Auxiliary outputs/Auxiliary output 2"
            << QVariant(entry.second);
    }

    QTest::newRow("active areas") << "sensing"
                                  << "activeAreas" << QVariant(4) << "Sensing/Active areas"
                                  << QVariant(4);
    QTest::newRow("upside down") << "display"
                                 << "enabled" << QVariant(true) << "LCD/Upside down configuration"
                                 << QVariant("Enabled");
    QTest::newRow("reference monitor")
        << "reference"
        << "enabled" << QVariant(true) << "Reference monitor" << QVariant("Enabled");
    QTest::newRow("area sequence")
        << "sequence"
        << "isEnabled" << QVariant(true) << "Area sequence" << QVariant("Enabled");
    QTest::newRow("encoder input")
        << "encoder"
        << "enabled" << QVariant(true) << "Encoder input" << QVariant("Enabled");
}

// The setting is stored before the model gets the set, because setSensorSettings() builds the rows
// from the values found at that moment.
void TestFunctionModel::values()
{
    QFETCH(QString, record);
    QFETCH(QString, property);
    QFETCH(QVariant, setting);
    QFETCH(QString, path);
    QFETCH(QVariant, expected);

    QObject *target = recordOf(*m_settings, record);
    QVERIFY(target);
    // setProperty() returns false for a name the class does not declare, so a misspelt property in
    // the data fails here.
    QVERIFY(target->setProperty(property.toLatin1().constData(), setting));
    // Reading the value back proves that the record keeps even codes such as -1 or the largest
    // int. An empty text is then the model's answer and not the result of a corrected setting.
    QCOMPARE(target->property(property.toLatin1().constData()), setting);
    m_model->setSensorSettings(m_settings.get());
    QCOMPARE(valueAt(*m_model, path), expected);
}

// Position 0 of an input list belongs to output 1 and position 1 to output 2. An output shows a
// reset request if its interlock is enabled and its input is marked, otherwise a muting output
// under the same two conditions for muting, otherwise "None".
void TestFunctionModel::auxiliaryOutputWiring_data()
{
    QTest::addColumn<int>("output");
    QTest::addColumn<bool>("interlock");
    QTest::addColumn<QList<bool>>("interlockInputs");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<QList<bool>>("mutingInputs");
    QTest::addColumn<QString>("expected");

    using Inputs = QList<bool>;
    QTest::newRow("reset request wins over muting")
        << 1 << true << Inputs{true, false} << true << Inputs{true, false} << "Reset Request1";
    QTest::newRow("muting output")
        << 1 << false << Inputs{true, false} << true << Inputs{true, false} << "Muting Output1";
    QTest::newRow("no interlock inputs, no muting")
        << 1 << true << Inputs{} << false << Inputs{true} << "None";
    // Both functions are enabled, but {false, true} marks position 1 while output 1 looks at
    // position 0.
    QTest::newRow("input of the other output")
        << 1 << true << Inputs{false, true} << true << Inputs{false, true} << "None";
    QTest::newRow("output 2 reset request")
        << 2 << true << Inputs{false, true} << false << Inputs{} << "Reset Request2";
    QTest::newRow("output 2 muting output")
        << 2 << false << Inputs{true, true} << true << Inputs{false, true} << "Muting Output2";
    // Lists with one entry have no position 1, so output 2 must treat its input as unused and not
    // read past the end.
    QTest::newRow("output 2 with one input each")
        << 2 << true << Inputs{true} << true << Inputs{true} << "None";
}

// Both outputs are set to code 0, the one for which the wiring decides the text. The data's output
// number counts from 1 and the setting records from 0, hence output - 1.
void TestFunctionModel::auxiliaryOutputWiring()
{
    QFETCH(int, output);
    QFETCH(bool, interlock);
    QFETCH(QList<bool>, interlockInputs);
    QFETCH(bool, muting);
    QFETCH(QList<bool>, mutingInputs);
    QFETCH(QString, expected);

    SensingSetting *sensing = m_settings->sensingSetting();
    sensing->setAuxOutput1(0);
    sensing->setAuxOutput2(0);
    sensing->setInterlockHardwareInputUsed(interlockInputs);
    sensing->setMutingHardwareInputUsed(mutingInputs);
    m_settings->interlockSetting(output - 1)->setEnabled(interlock);
    m_settings->mutingSetting(output - 1)->setEnabled(muting);
    m_model->setSensorSettings(m_settings.get());
    QCOMPARE(valueAt(*m_model, QString("Auxiliary outputs/Auxiliary output %1").arg(output)),
             QVariant(expected));
}

// The number of protection rows is the largest count among the scanner areas: rows 1 to 3 hold 2,
// 3 and 1, so three rows appear. The local copy with 6 must not raise it.
void TestFunctionModel::protectionRowsFollowScannerAreas()
{
    AreaFixture areas;
    areas.setRows(4);
    areas.setRegions(1, RegionType::ProtectionRegion, {{0, 0}, {0, 0}});
    areas.setRegions(2, RegionType::ProtectionRegion, {{0, 0}, {0, 0}, {0, 0}});
    areas.setRegions(3, RegionType::ProtectionRegion, {{0, 0}});
    // Local copies do not count.
    areas.model->localArea(3)->setProtectionCount(6);
    // Record indexes start at 0 and the shown names at 1: interlock record 1 appears as
    // "Protection 2" and muting record 2 as "Protection 3".
    m_settings->interlockSetting(1)->setEnabled(true);
    m_settings->mutingSetting(2)->setEnabled(true);

    m_model->setSensorSettings(m_settings.get());
    QCOMPARE(m_model->rowCount(rowAt(*m_model, "Interlock")), 0);
    QCOMPARE(m_model->rowCount(rowAt(*m_model, "Muting")), 0);

    // The settings were given first this time, so updateModel() is called to rebuild the tree with
    // the area table in place.
    m_model->setAreaModel(areas.model.get());
    m_model->updateModel();
    QCOMPARE(m_model->maxProtectionCount(), 3);
    const QStringList names{"Protection 1", "Protection 2", "Protection 3"};
    QCOMPARE(childNames(*m_model, rowAt(*m_model, "Interlock")), names);
    QCOMPARE(childNames(*m_model, rowAt(*m_model, "Muting")), names);
    QCOMPARE(valueAt(*m_model, "Interlock/Protection 2"), QVariant("Enabled"));
    QCOMPARE(valueAt(*m_model, "Interlock/Protection 3"), QVariant("Disabled"));
    QCOMPARE(valueAt(*m_model, "Muting/Protection 3"), QVariant("Enabled"));
    QCOMPARE(valueAt(*m_model, "Muting/Protection 1"), QVariant("Disabled"));
}

// Ten regions against eight records: the rows follow the regions, so 9 and 10 exist, but their
// values stay invalid instead of reading "Disabled".
void TestFunctionModel::protectionBeyondTheRecords()
{
    AreaFixture areas;
    areas.setRows(2);
    areas.setRegions(1, RegionType::ProtectionRegion, QVector<RegionDelays>(10, {0, 0}));
    m_model->setAreaModel(areas.model.get());
    m_model->setSensorSettings(m_settings.get());
    QCOMPARE(m_model->rowCount(rowAt(*m_model, "Interlock")), 10);
    // The set holds eight records: the protections beyond show no value.
    QCOMPARE(valueAt(*m_model, "Interlock/Protection 8"), QVariant("Disabled"));
    QVERIFY(!valueAt(*m_model, "Interlock/Protection 9").isValid());
    QVERIFY(!valueAt(*m_model, "Muting/Protection 10").isValid());
}

// Follows the response times through choosing, repeating and changing an area, and through a new
// settings set. The signal spy starts after the area table is set and counts on to the end, so
// each count includes the earlier ones.
void TestFunctionModel::responseTimes()
{
    AreaFixture areas;
    areas.setRows(3);
    areas.setRegions(1, RegionType::ProtectionRegion, {{1, 3}, {0, 9}});
    areas.setRegions(1, RegionType::WarningRegion, {{2, 2}});
    areas.setRegions(2, RegionType::ProtectionRegion, {{4, 5}});
    m_model->setAreaModel(areas.model.get());
    QSignalSpy updates(m_model.get(), &FunctionModel::responseTimeUpdated);
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);

    m_model->setSensorSettings(m_settings.get());
    // Building the tree leaves the response times empty and sends no signal; that takes a chosen
    // area.
    QCOMPARE(m_model->rowCount(rowAt(*m_model, "Response time")), 0);
    QCOMPARE(updates.count(), 0);

    m_model->setArea(0);
    QCOMPARE(updates.count(), 1);
    // Protections come before warnings, and each kind is numbered from 1. The steps {0, 9} become
    // 20 + 0 = 20 ms and 20 + 270 = 290 ms.
    const QStringList area0{"Protection 1=", ".On:=50 ms", ".Off:=110 ms",
                            "Protection 2=", ".On:=20 ms", ".Off:=290 ms",
                            "Warning 1=",    ".On:=80 ms", ".Off:=80 ms"};
    QCOMPARE(rowsBelow(*m_model, rowAt(*m_model, "Response time")), area0);

    // The same index again: no work, no signal.
    resets.clear();
    m_model->setArea(0);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(resets.count(), 0);

    // Area 1 is row 2 with the steps {4, 5}: 20 + 120 = 140 ms and 20 + 150 = 170 ms. Its single
    // region replaces the three of the former area.
    m_model->setArea(1);
    QCOMPARE(updates.count(), 2);
    QCOMPARE(rowsBelow(*m_model, rowAt(*m_model, "Response time")),
             (QStringList{"Protection 1=", ".On:=140 ms", ".Off:=170 ms"}));

    // A new settings set starts again from "no area".
    m_model->setSensorSettings(m_settings.get());
    QCOMPARE(m_model->currentArea(), -1);
    QCOMPARE(m_model->rowCount(rowAt(*m_model, "Response time")), 0);
    // Area 1 was also the last one chosen, yet the rows are filled and the signal is sent, because
    // the new set has put the index back to -1. Otherwise this would count as the same index
    // again.
    m_model->setArea(1);
    QCOMPARE(updates.count(), 3);
    QCOMPARE(m_model->rowCount(rowAt(*m_model, "Response time")), 1);
}

void TestFunctionModel::responseTimeTexts_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("expected");

    // Regions 1 to 5 of the shared area carry the delays 0, 1, 3, 9 and 19.
    QTest::newRow("0") << "Protection 1"
                       << "20 ms";
    QTest::newRow("1") << "Protection 2"
                       << "50 ms";
    QTest::newRow("3") << "Protection 3"
                       << "110 ms";
    QTest::newRow("9") << "Protection 4"
                       << "290 ms";
    QTest::newRow("19") << "Protection 5"
                        << "590 ms";
    // This region reports -1 as its delay. Put through the same sum it would read 20 - 30 = -10
    // ms, so it has to be recognised and shown as empty.
    QTest::newRow("no parameters") << "Protection 6"
                                   << "";
}

// On and off delays are equal in each shared region, so one expected text serves for both rows.
void TestFunctionModel::responseTimeTexts()
{
    QFETCH(QString, region);
    QFETCH(QString, expected);

    m_model->setAreaModel(m_sharedAreas->model.get());
    m_model->setSensorSettings(m_settings.get());
    m_model->setArea(0);
    QCOMPARE(valueAt(*m_model, "Response time/" + region + "/On:"), QVariant(expected));
    QCOMPARE(valueAt(*m_model, "Response time/" + region + "/Off:"), QVariant(expected));
}

// Indexes for which no table row exists. -1 is not among them because it is the "no area" value.
void TestFunctionModel::areaIndexOutsideTheModel_data()
{
    QTest::addColumn<int>("area");

    // The shared model has three rows: area 2 would read row 3.
    QTest::newRow("one past the end") << 2;
    QTest::newRow("far past the end") << 1000;
    // The row is the index plus one, a sum that does not fit into an int here, so the range has to
    // be checked before adding.
    QTest::newRow("largest int") << std::numeric_limits<int>::max();
    QTest::newRow("-2") << -2;
    QTest::newRow("lowest int") << std::numeric_limits<int>::min();
}

// An index without a row is still remembered and announced once, but the tree keeps the times of
// the area shown before, with no model reset.
void TestFunctionModel::areaIndexOutsideTheModel()
{
    QFETCH(int, area);

    m_model->setAreaModel(m_sharedAreas->model.get());
    m_model->setSensorSettings(m_settings.get());
    m_model->setArea(0);
    const QStringList before = rowsBelow(*m_model, QModelIndex());

    QSignalSpy updates(m_model.get(), &FunctionModel::responseTimeUpdated);
    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->setArea(area);
    QCOMPARE(m_model->currentArea(), area);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(rowsBelow(*m_model, QModelIndex()), before);
}

// A region is looked up by its id, and the shown number is that id plus one. A gap is skipped and
// the regions after it keep their numbers.
void TestFunctionModel::missingRegionKeepsNumbers()
{
    AreaFixture areas;
    areas.setRows(2);
    areas.setRegions(1, RegionType::ProtectionRegion, {{0, 0}, {1, 1}, {2, 2}});
    // Ids 0, 7 and 2: the count stays 3, id 1 has no region.
    areas.model->remoteArea(1)->regionObject(RegionType::ProtectionRegion, 1)->setId(7);
    QCOMPARE(areas.model->remoteArea(1)->regionCount(RegionType::ProtectionRegion), 3);
    m_model->setAreaModel(areas.model.get());
    m_model->setSensorSettings(m_settings.get());
    m_model->setArea(0);
    // Ids 0 to 2 are asked for because the count is 3. Id 1 is missing, and the region now
    // carrying id 7 does not appear as "Protection 8".
    QCOMPARE(childNames(*m_model, rowAt(*m_model, "Response time")),
             (QStringList{"Protection 1", "Protection 3"}));
    QCOMPARE(valueAt(*m_model, "Response time/Protection 3/On:"), QVariant("80 ms"));
}

// With the current area still -1, updateModel() reads row -1 + 1 = 0. Row 0 holds a warning and
// row 1 a protection, so the result shows which row was read.
void TestFunctionModel::updateReadsRowZeroBeforeAnyArea()
{
    AreaFixture areas;
    areas.setRows(2);
    areas.setRegions(0, RegionType::WarningRegion, {{5, 6}});
    areas.setRegions(1, RegionType::ProtectionRegion, {{1, 1}});
    m_model->setAreaModel(areas.model.get());
    m_model->setSensorSettings(m_settings.get());
    QSignalSpy updates(m_model.get(), &FunctionModel::responseTimeUpdated);
    m_model->updateModel();
    QCOMPARE(updates.count(), 1);
    QCOMPARE(rowsBelow(*m_model, rowAt(*m_model, "Response time")),
             (QStringList{"Warning 1=", ".On:=170 ms", ".Off:=200 ms"}));
}

// The area table may be destroyed while the model holds it. The rows already shown stay until the
// next rebuild, which then finds no areas.
void TestFunctionModel::areaModelDestroyedWhileHeld()
{
    AreaFixture areas;
    areas.setRows(3);
    areas.setRegions(1, RegionType::ProtectionRegion, {{1, 3}, {1, 3}});
    m_model->setAreaModel(areas.model.get());
    m_model->setSensorSettings(m_settings.get());
    m_model->setArea(0);
    const QStringList before = rowsBelow(*m_model, rowAt(*m_model, "Response time"));
    // Two protections with three rows each: the name, the on time and the off time.
    QCOMPARE(before.size(), 6);

    areas.model.reset();
    QVERIFY(!m_model->areaModel());
    QSignalSpy updates(m_model.get(), &FunctionModel::responseTimeUpdated);
    // Choosing another area still sends the signal, but with no table to read from the old times
    // remain.
    m_model->setArea(1);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(rowsBelow(*m_model, rowAt(*m_model, "Response time")), before);

    // The rebuild counts protections anew. Without a table that gives 0, so both the protection
    // rows and the response times disappear.
    m_model->updateModel();
    QCOMPARE(m_model->maxProtectionCount(), 0);
    QCOMPARE(m_model->rowCount(rowAt(*m_model, "Interlock")), 0);
    QCOMPARE(m_model->rowCount(rowAt(*m_model, "Response time")), 0);
}

// clear() must detach from the given set, not reset it: the set belongs to the caller, so values
// other than the defaults are stored first and compared afterwards.
void TestFunctionModel::clearLeavesGivenSetAlone()
{
    AreaFixture areas;
    areas.setRows(2);
    areas.setRegions(1, RegionType::ProtectionRegion, {{1, 3}});
    m_settings->sensingSetting()->setMinimumDetectionWidth(3);
    m_settings->sensingSetting()->setActiveAreas(5);
    m_settings->interlockSetting(0)->setEnabled(true);
    m_settings->encoderInputSetting()->setEnabled(true);
    m_model->setAreaModel(areas.model.get());
    m_model->setSensorSettings(m_settings.get());
    m_model->setArea(0);

    QSignalSpy resets(m_model.get(), &QAbstractItemModel::modelReset);
    m_model->clear();
    // Emptying the tree and changing over to the model's own set reach the views as a single
    // reset.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(m_model->rowCount(), 0);
    // The given set keeps its values.
    QCOMPARE(m_settings->sensingSetting()->minimumDetectionWidth(), 3);
    QCOMPARE(m_settings->sensingSetting()->activeAreas(), 5);
    QVERIFY(m_settings->interlockSetting(0)->enabled());
    QVERIFY(m_settings->encoderInputSetting()->enabled());
    // The model is back on its own set, at its defaults.
    SafetySensorSettings *own = m_model->sensorSettings();
    QVERIFY(own != m_settings.get());
    QCOMPARE(own->sensingSetting()->activeAreas(), 1);
    for (int channel = 0; channel < SafetySensorSettings::ProtectionCount; ++channel) {
        QVERIFY(!own->interlockSetting(channel)->enabled());
        QVERIFY(!own->mutingSetting(channel)->enabled());
    }

    // An empty tree refreshes nothing.
    QSignalSpy updates(m_model.get(), &FunctionModel::responseTimeUpdated);
    // With no tree there is no "Response time" row to fill, so choosing an area sends no signal
    // and adds no rows.
    m_model->setArea(1);
    QCOMPARE(updates.count(), 0);
    QCOMPARE(m_model->rowCount(), 0);
    // A rebuild brings the tree back, now from the model's own set: 1 active area, not the 5 of
    // the given one.
    m_model->updateModel();
    QCOMPARE(valueAt(*m_model, "Sensing/Active areas"), QVariant(1));
}

// The model notices when the given set is destroyed and falls back to its own, so sensorSettings()
// does not return null. The rebuild then shows the default of 1 in place of 6.
void TestFunctionModel::givenSetDestroyed()
{
    m_settings->sensingSetting()->setActiveAreas(6);
    m_model->setSensorSettings(m_settings.get());
    QCOMPARE(valueAt(*m_model, "Sensing/Active areas"), QVariant(6));
    m_settings.reset();
    QVERIFY(m_model->sensorSettings());
    m_model->updateModel();
    QCOMPARE(valueAt(*m_model, "Sensing/Active areas"), QVariant(1));

    // A null set means the model's own set as well.
    m_model->setSensorSettings(nullptr);
    QVERIFY(m_model->sensorSettings());
    QCOMPARE(valueAt(*m_model, "Sensing/Min detection width"), QVariant("30 [mm]"));
}

// Missing records leave the shape of the tree alone: each row stays and just its value goes. The
// single protection row comes from the area table, not from the empty record lists.
void TestFunctionModel::missingRecordsShowNoValue()
{
    AreaFixture areas;
    areas.setRows(2);
    areas.setRegions(1, RegionType::ProtectionRegion, {{0, 0}});
    m_settings->setSensingSetting(nullptr);
    m_settings->setNanoSegDisplaySetting(nullptr);
    m_settings->setReferenceMonitorSetting(nullptr);
    m_settings->setAreaSequenceSetting(nullptr);
    m_settings->setEncoderInputSetting(nullptr);
    m_settings->setInterlockSettings({});
    m_settings->setMutingSettings({});
    m_model->setAreaModel(areas.model.get());
    m_model->setSensorSettings(m_settings.get());
    const QStringList expected{
        "Sensing=",
        ".Min detection width=",
        ".Active areas=",
        ".Area input delay=",
        "LCD=",
        ".Upside down configuration=",
        "Auxiliary outputs=",
        ".Auxiliary output 1=",
        ".Auxiliary output 2=",
        "Interlock=",
        ".Protection 1=",
        "Reference monitor=",
        "Muting=",
        ".Protection 1=",
        "Area sequence=",
        "Encoder input=",
        "Response time=",
    };
    QCOMPARE(rowsBelow(*m_model, QModelIndex()), expected);
    // Invalid, not an empty text or 0; the listing above would print an empty text the same way.
    QVERIFY(!valueAt(*m_model, "Sensing/Active areas").isValid());
}

// Orientation and role travel as plain ints, and headers() casts the orientation back. Sections
// outside 0 and 1, the vertical header and other roles give an invalid value.
void TestFunctionModel::headers_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("name") << 0 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant("Name");
    QTest::newRow("value") << 1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant("Value");
    QTest::newRow("section 2") << 2 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("section -1") << -1 << int(Qt::Horizontal) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("vertical") << 0 << int(Qt::Vertical) << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("tool tip") << 0 << int(Qt::Horizontal) << int(Qt::ToolTipRole) << QVariant();
}

void TestFunctionModel::headers()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    QCOMPARE(m_model->headerData(section, Qt::Orientation(orientation), role), expected);
}

// In a Qt tree model the children hang below column 0, so the value cell beside "Sensing" must
// report no rows and give no child indexes.
void TestFunctionModel::onlyTheFirstColumnHasChildren()
{
    m_model->setSensorSettings(m_settings.get());
    const QModelIndex sensing = rowAt(*m_model, "Sensing");
    QCOMPARE(m_model->rowCount(sensing), 3);
    const QModelIndex sensingValue = sensing.siblingAtColumn(1);
    QCOMPARE(m_model->rowCount(sensingValue), 0);
    QVERIFY(!m_model->index(0, 0, sensingValue).isValid());
    // "Sensing" has the rows 0 to 2 and the columns 0 and 1; each index here is one step outside.
    QVERIFY(!m_model->index(3, 0, sensing).isValid());
    QVERIFY(!m_model->index(0, 2, sensing).isValid());
    QVERIFY(!m_model->index(-1, 0).isValid());

    const QModelIndex width = m_model->index(0, 1, sensing);
    // A cell in column 1 still has the column 0 cell of its heading as parent. Returning the value
    // cell would break the way back up the tree.
    QCOMPARE(width.parent(), sensing);
    // No editable flag: the tree is for reading, and the edit role gives no value either.
    QCOMPARE(m_model->flags(width), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(!m_model->data(width, Qt::EditRole).isValid());
    QVERIFY(!m_model->data(width, Qt::DecorationRole).isValid());
}

// The translators put angle brackets around the texts they are asked for, so the expected list
// shows which pieces go through translation. In "<On>:" the colon stays outside, and of the units
// "[sec]" is translated but "[mm]" is not.
void TestFunctionModel::translatedFragments()
{
    AreaFixture areas;
    areas.setRows(2);
    areas.setRegions(1, RegionType::ProtectionRegion, {{1, 3}});
    m_settings->sensingSetting()->setAreaInputDelay(3);
    m_settings->sensingSetting()->setAuxOutput2(2);
    m_settings->interlockSetting(0)->setEnabled(true);
    // With interlock record 0 enabled and position 0 marked, output 1 shows its reset request, a
    // text that is left untranslated.
    m_settings->sensingSetting()->setInterlockHardwareInputUsed({true, false});
    m_model->setAreaModel(areas.model.get());
    m_model->setSensorSettings(m_settings.get());

    MarkingTranslator translator("FunctionModel");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Region names are translated whole, number included, as on every page.
    MarkingTranslator regionNames("RegionName");
    QVERIFY(QCoreApplication::installTranslator(&regionNames));
    // The items store their names as text, so the tree built before the translators were installed
    // has to be built again. The current area is still -1 here; setArea(0) then fills in the times
    // of row 1.
    m_model->updateModel();
    m_model->setArea(0);
    const QStringList expected{
        "<Sensing>=",
        ".<Min detection width>=30 [mm]",
        ".<Active areas>=1",
        ".<Area input delay>=1 <[sec]>",
        "LCD=",
        ".<Upside down configuration>=<Disabled>",
        "<Auxiliary outputs>=",
        ".<Auxiliary output 1>=Reset Request1",
        ".<Auxiliary output 2>=<Window contamination error>",
        "<Interlock>=",
        ".<Protection 1>=<Enabled>",
        "<Reference monitor>=<Disabled>",
        "<Muting>=",
        ".<Protection 1>=<Disabled>",
        "<Area sequence>=<Disabled>",
        "<Encoder input>=<Disabled>",
        "<Response time>=",
        ".<Protection 1>=",
        "..<On>:=50 ms",
        "..<Off>:=110 ms",
    };
    QCOMPARE(rowsBelow(*m_model, QModelIndex()), expected);
    QCOMPARE(m_model->headerData(1, Qt::Horizontal), QVariant("<Value>"));
    // The other tests look up rows by their untranslated names, so neither translator may stay
    // installed after this one.
    QVERIFY(QCoreApplication::removeTranslator(&regionNames));
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

// Removing a child has a fixed order: the announcement while the child is still listed, the
// removal, the notice with the lower count, then the deletion. A model needs this to announce a
// removal before the rows are gone.
void TestFunctionModel::itemRemovalOrder()
{
    FunctionItem parent;
    // QPointer turns null when its object is deleted, which shows at the end that the parent
    // really deleted its children.
    QPointer<FunctionItem> first = new FunctionItem(&parent, "first");
    QPointer<FunctionItem> second = new FunctionItem(&parent, "second");
    parent.addChild(first);
    parent.addChild(nullptr);
    parent.addChild(second);
    // The null child was ignored and takes up no row.
    QCOMPARE(parent.childCount(), 2);

    QStringList log;
    connect(&parent, &FunctionItem::aboutToRemoveChild, this, [&](FunctionItem *item, int index) {
        log << QString("about %1 of %2, %3 children")
                   .arg(index)
                   .arg(item == &parent ? "parent" : "other")
                   .arg(item->childCount());
    });
    connect(&parent, &FunctionItem::childRemoved, this, [&](FunctionItem *item) {
        log << QString("removed from %1, %2 children")
                   .arg(item == &parent ? "parent" : "other")
                   .arg(item->childCount());
    });
    // The name is copied into the lambda because destroyed() is sent from the QObject destructor,
    // when the FunctionItem part no longer exists and name() could not be called.
    for (FunctionItem *child : {first.data(), second.data()})
        connect(child, &QObject::destroyed, this,
                [&, name = child->name()] { log << "destroyed " + name; });

    // An item that is not a child and a null pointer must be refused without a signal, since there
    // is no row to announce.
    FunctionItem stranger;
    parent.removeChild(&stranger);
    parent.removeChild(nullptr);
    QVERIFY(log.isEmpty());

    // Children go from the last to the first, so the index announced stays right for those that
    // remain: 1 with two children, then 0 with one.
    parent.clearChildren();
    QCOMPARE(log, (QStringList{"about 1 of parent, 2 children", "removed from parent, 1 children",
                               "destroyed second", "about 0 of parent, 1 children",
                               "removed from parent, 0 children", "destroyed first"}));
    QVERIFY(!first);
    QVERIFY(!second);
    QVERIFY(!parent.hasChildren());
}

// Setting an equal name or value is silent. A new name sends nameChanged and then changed, while a
// new value sends just valueChanged, so the two must be listened to separately.
void TestFunctionModel::itemNameAndValue()
{
    FunctionItem item(nullptr, "name", 5);
    QStringList log;
    connect(&item, &FunctionItem::nameChanged, this, [&](QString name) { log << "name " + name; });
    connect(&item, &FunctionItem::changed, this, [&](FunctionItem *changed) {
        log << (changed == &item ? "changed" : "changed other");
    });
    connect(&item, &FunctionItem::valueChanged, this,
            [&](QVariant value) { log << "value " + value.toString(); });

    item.setName("name");
    item.setValue(5);
    QVERIFY(log.isEmpty());
    item.setName("other");
    item.setValue("text");
    QCOMPARE(log, (QStringList{"name other", "changed", "value text"}));

    // Column 0 is the name and column 1 the value, for display alone. An item made without a value
    // gives an invalid one.
    QCOMPARE(item.data(0, Qt::DisplayRole), QVariant("other"));
    QCOMPARE(item.data(1, Qt::DisplayRole), QVariant("text"));
    QVERIFY(!item.data(2, Qt::DisplayRole).isValid());
    QVERIFY(!item.data(0, Qt::EditRole).isValid());
    QVERIFY(!FunctionItem().data(1, Qt::DisplayRole).isValid());
}

// Passing a parent to the constructor does not list the item there; addChild() does that. An item
// without a parent counts as row 0.
void TestFunctionModel::itemRows()
{
    FunctionItem root;
    auto *a = new FunctionItem(&root, "a");
    auto *b = new FunctionItem(&root, "b");
    root.addChild(a);
    root.addChild(b);
    QCOMPARE(root.row(), 0);
    QCOMPARE(a->row(), 0);
    QCOMPARE(b->row(), 1);
    QCOMPARE(root.child(1), b);
    // Claims a parent item that does not list it.
    FunctionItem orphan(&root, "orphan");
    // -1 and not 0, so that an unlisted item cannot be mistaken for the first child.
    QCOMPARE(orphan.row(), -1);
}

ZW_TEST_MAIN(TestFunctionModel)
#include "tst_functionmodel.moc"
