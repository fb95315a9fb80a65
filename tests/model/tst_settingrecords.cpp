/*
 * Holds the setting records, QObject classes that are also copied and compared like values, to a
 * common set of rules. A record is made by name through makeRecord(), and the data tables then
 * drive it through Qt's meta-object system: defaults, silent resets by init(), setters that signal
 * on a change alone, and the names and order of signals and slots. propertyTable_data() feeds two
 * of these tests. The remaining tests cover what the tables cannot express, such as copying,
 * assignment, per-area access, the area table and its signals, and delivery through queued
 * connections.
 */
#include "areaparametersetting.h"
#include "areasequencesetting.h"
#include "auxiliarysetting.h"
#include "datetext.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "ipaddresssetting.h"
#include "laseroffmodesetting.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "referencemonitorsetting.h"
#include "responsetimesetting.h"
#include "sensingsetting.h"
#include "support_recordcompare.h"
#include "testprogram.h"
#include "udpcommunicationsetting.h"

#include <QDate>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSequentialIterable>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using RecordCompare::sameProperties;
using RecordCompare::sameValue;
using RT = ResponseTimeSetting;

// Creates a record without a parent, so the caller owns it. An unknown name gives nullptr. A new
// kind of record needs a branch here and an entry in recordNames, besides rows in
// propertyTable_data() and methodOrder_data().
QObject *makeRecord(const QString &name)
{
    if (name == "IPAddressSetting")
        return new IPAddressSetting;
    if (name == "GeneralSetting")
        return new GeneralSetting;
    if (name == "UdpCommunicationSetting")
        return new UdpCommunicationSetting;
    if (name == "SensingSetting")
        return new SensingSetting;
    if (name == "InterlockSetting")
        return new InterlockSetting;
    if (name == "ReferenceMonitorSetting")
        return new ReferenceMonitorSetting;
    if (name == "MutingSetting")
        return new MutingSetting;
    if (name == "AuxiliarySetting")
        return new AuxiliarySetting;
    if (name == "NanoSegDisplaySetting")
        return new NanoSegDisplaySetting;
    if (name == "LaserOffModeSetting")
        return new LaserOffModeSetting;
    if (name == "ResponseTimeSetting")
        return new ResponseTimeSetting;
    if (name == "AreaParameterSetting")
        return new AreaParameterSetting;
    if (name == "AreaSequenceDestination")
        return new AreaSequenceDestination;
    if (name == "AreaSequenceSetting")
        return new AreaSequenceSetting;
    return nullptr;
}

// Drives the tests that go through the records by name. The spelling must match makeRecord() and
// the class name itself, because everyPropertyFollowsTheConventions() compares it with
// className().
const QStringList recordNames
        = {"IPAddressSetting",        "GeneralSetting",      "UdpCommunicationSetting",
           "SensingSetting",          "InterlockSetting",    "ReferenceMonitorSetting",
           "MutingSetting",           "AuxiliarySetting",    "NanoSegDisplaySetting",
           "LaserOffModeSetting",     "ResponseTimeSetting", "AreaParameterSetting",
           "AreaSequenceDestination", "AreaSequenceSetting"};

// A copy that shares no data with the original, so that equality has to be
// decided by content.
QVariant deepCopy(const QVariant &value)
{
    // The copies are built element by element because Qt's strings and containers share their data
    // when copied whole; such a copy would not show whether a setter compares content.
    switch (value.userType()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        // This constructor copies the characters. A null string may come back as an empty one,
        // which Qt's string comparison treats as equal.
        return QString(text.constData(), text.size());
    }
    case QMetaType::QStringList: {
        QStringList copy;
        for (const QString &text : value.toStringList())
            copy.append(QString(text.constData(), text.size()));
        return copy;
    }
    default:
        break;
    }
    // The ids of these container types are assigned at run time, so they cannot be case labels in
    // the switch above.
    if (value.userType() == qMetaTypeId<QList<bool>>()) {
        QList<bool> copy;
        for (bool flag : value.value<QList<bool>>())
            copy.append(flag);
        return QVariant::fromValue(copy);
    }
    if (value.userType() == qMetaTypeId<QVector<int>>()) {
        QVector<int> copy;
        for (int number : value.value<QVector<int>>())
            copy.append(number);
        return QVariant::fromValue(copy);
    }
    if (value.userType() == qMetaTypeId<QVector<RT>>()) {
        QVector<RT> copy;
        // A pair is rebuilt from its two numbers, which leaves out the parent and any other
        // QObject state.
        for (const RT &pair : value.value<QVector<RT>>())
            copy.append(RT(pair.singleResponseTime(), pair.dualResponseTime()));
        return QVariant::fromValue(copy);
    }
    // Numbers, flags and enum values have no shared storage, so the variant itself will do.
    return value;
}

// Takes the date read before and after the action under test, so a run that passes midnight in
// between still succeeds.
bool isToday(const QVariant &value, const QString &before, const QString &after)
{
    return value.toString() == before || value.toString() == after;
}

// Changes the first character alone: nFilter becomes NFilter and productID becomes ProductID, as
// in the setters' names.
QByteArray capitalized(const QByteArray &name)
{
    return name.left(1).toUpper() + name.mid(1);
}

// Keeps the declared type in the variant. An enum value given to QVariant directly could be stored
// as a plain int and would then not match the property's own type.
template<typename T>
QVariant variantOf(const T &value)
{
    return QVariant::fromValue(value);
}

// An invalid variant in the afterInit column, marking a record that has no init().
const QVariant noInit;

} // namespace

// Carries value records through typed queued signals.
class SettingRelay : public QObject
{
    Q_OBJECT
signals:
    // The records are passed by reference. A direct connection would hand the slot the original
    // object, whereas a queued one has to copy it, which is the case tested here.
    void generalSent(const GeneralSetting &value);
    void interlockSent(const InterlockSetting &value);
    void mutingSent(const MutingSetting &value);
    void responseTimeSent(const ResponseTimeSetting &value);
    void destinationSent(const AreaSequenceDestination &value);
    void sequenceSent(const AreaSequenceSetting &value);
};

class TestSettingRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Has no test of its own name. The two tests below call it from their own _data slots, because
    // Qt Test finds the rows for a test by that suffix.
    void propertyTable_data();
    void defaultsAfterConstructionAndInit_data() { propertyTable_data(); }
    void defaultsAfterConstructionAndInit();
    void settersEmitOnlyOnChange_data() { propertyTable_data(); }
    void settersEmitOnlyOnChange();
    void everyPropertyFollowsTheConventions_data();
    void everyPropertyFollowsTheConventions();
    void methodOrder_data();
    void methodOrder();
    void metaTypeAliases_data();
    void metaTypeAliases();

    void communicationModeIndex_data();
    void communicationModeIndex();
    void ipAddressInitialTexts();

    void generalSettingValueSemantics();
    void generalSettingShownDate_data();
    void generalSettingShownDate();
    void generalSettingEqualityCoversEveryValue_data();
    void generalSettingEqualityCoversEveryValue();
    void responseTimeValueSemantics();

    void areaParameterCommentsGrowSilently();
    void areaParameterScanSkipCountNeverGrows_data();
    void areaParameterScanSkipCountNeverGrows();
    void areaParameterNeutralReads_data();
    void areaParameterNeutralReads();

    void areaSequenceNewTable();
    void areaSequenceSetAreaCount_data();
    void areaSequenceSetAreaCount();
    void areaSequenceInitEmitsOnlyForChangedTable();
    void areaSequenceSetDestination();
    void areaSequenceCopy();

    void valuesTravelAsIndependentCopies();
    void responseTimeVectorIsSequential();
};

void TestSettingRecords::initTestCase()
{
    // The constructors register the meta-type names that signals, spies and
    // queued connections use.
    for (const QString &name : recordNames)
        delete makeRecord(name);
}

// record, property, value after construction, value after the other value was
// written and init() ran (invalid: the record has no init()), and another
// value. Rows are in property order.
void TestSettingRecords::propertyTable_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("constructed");
    QTest::addColumn<QVariant>("afterInit");
    // Must differ from the constructed value; otherwise the setter would rightly stay silent and
    // settersEmitOnlyOnChange() would count no signal.
    QTest::addColumn<QVariant>("other");
    // Set for a value that is the current date. The two columns of fixed values are then ignored,
    // since the right answer depends on the clock.
    QTest::addColumn<bool>("today");

    // Names the row after record and property, such as "GeneralSetting.date", so that a failure
    // points to the property.
    auto row = [](const char *record, const char *property, const QVariant &constructed,
                  const QVariant &afterInit, const QVariant &other, bool today = false) {
        QTest::addRow("%s.%s", record, property) << QString(record) << QByteArray(property)
                                                 << constructed << afterInit << other << today;
    };
    // A variant holding an empty QString is valid and differs from QVariant(), which stands for
    // "no value" in these tables.
    const QVariant empty = QString();
    const QVariant noFlags = variantOf(QList<bool>{false, false});

    row("IPAddressSetting", "ipAddress", "192.168.0.10", "192.168.0.10", "10.0.0.5");
    row("IPAddressSetting", "subnetMask", "255.255.255.0", "255.255.255.0", "255.0.0.0");
    row("IPAddressSetting", "defaultGateway", "192.168.0.1", "192.168.0.1", "10.0.0.1");

    row("GeneralSetting", "sensorModel", empty, empty, "QXR-50EC");
    row("GeneralSetting", "serialNumber", "--", "--", "A123");
    row("GeneralSetting", "firmwareVersion", empty, empty, "2.4.0");
    row("GeneralSetting", "appVersion", empty, empty, "1.0.0");
    row("GeneralSetting", "productID", "Undefined", "Undefined", "P-1");
    row("GeneralSetting", "userName", "Undefined", "Undefined", "operator");
    // Both value columns are invalid here, just as for a record without init(). The today flag is
    // what keeps the two cases apart.
    row("GeneralSetting", "date", QVariant(), QVariant(), "2000/01/01", true);
    row("GeneralSetting", "password", empty, empty, "secret");
    row("GeneralSetting", "configurationID", empty, empty, "0A1B");
    row("GeneralSetting", "configurationIDNotFull", empty, empty, "0A");
    row("GeneralSetting", "slaveAddress", 1, 1, 7);

    // Enum properties are listed with their enum type, so a property that turned into a plain int
    // would be noticed by its type.
    const QVariant onRequest = variantOf(UdpCommunicationSetting::OnRequestMode);
    const QVariant statusOnly = variantOf(UdpCommunicationSetting::StatusOnly_XR00);
    row("UdpCommunicationSetting", "enabled", false, false, true);
    row("UdpCommunicationSetting", "communicationMode", onRequest, onRequest,
        variantOf(UdpCommunicationSetting::TargetMode));
    row("UdpCommunicationSetting", "communicationData", statusOnly, statusOnly,
        variantOf(UdpCommunicationSetting::StatusDistanceIntensity_AR04));
    row("UdpCommunicationSetting", "portNumber", 10940, 10940, 10941);
    row("UdpCommunicationSetting", "ipAddress", "192.168.0.10", "192.168.0.10", "192.168.0.20");
    row("UdpCommunicationSetting", "subnetMask", "0.0.0.0", "0.0.0.0", "255.255.255.0");
    row("UdpCommunicationSetting", "gateway", "0.0.0.0", "0.0.0.0", "192.168.0.1");
    row("UdpCommunicationSetting", "interval", 0, 0, 30);

    const QVariant normal = variantOf(SensingSetting::Normal);
    row("SensingSetting", "minimumDetectionWidth", 0, 0, 3);
    row("SensingSetting", "activeAreas", 1, 1, 16);
    row("SensingSetting", "areaInputDelay", 0, 0, 2);
    row("SensingSetting", "nFilter", 0, 0, 1);
    row("SensingSetting", "angleOffset", 0, 0, -5);
    row("SensingSetting", "sensorType", normal, normal, variantOf(SensingSetting::Small));
    row("SensingSetting", "maxMinimumDetectionWidth", 0, 0, 4);
    row("SensingSetting", "maxActiveAreas", 0, 0, 32);
    row("SensingSetting", "auxOutput1", 0, 0, 1);
    row("SensingSetting", "auxOutput2", 0, 0, 2);
    // These lists hold two flags, and the other value differs in one of them, so a comparison by
    // length would miss the change.
    row("SensingSetting", "mutingHardwareInputUsed", noFlags, noFlags,
        variantOf(QList<bool>{true, false}));
    row("SensingSetting", "interlockHardwareInputUsed", noFlags, noFlags,
        variantOf(QList<bool>{false, true}));

    row("InterlockSetting", "enabled", false, false, true);
    row("InterlockSetting", "startRestartMode", 0, 0, 2);
    row("InterlockSetting", "delay", 0, 0, 3);
    row("InterlockSetting", "visible", false, false, true);
    row("InterlockSetting", "communicationError", false, false, true);
    row("InterlockSetting", "commErrRestartMode", 0, 0, 1);

    const QVariant oneSecond = variantOf(ReferenceMonitorSetting::OneSecond);
    row("ReferenceMonitorSetting", "enabled", false, false, true);
    row("ReferenceMonitorSetting", "tolerance", 100, 100, 150);
    row("ReferenceMonitorSetting", "responseTime", oneSecond, oneSecond,
        variantOf(ReferenceMonitorSetting::ActiveResponseTime));
    row("ReferenceMonitorSetting", "responseTimeVisible", false, false, true);

    row("MutingSetting", "enabled", false, false, true);
    row("MutingSetting", "inputSequence", 0, 0, 1);
    row("MutingSetting", "inputTimeDifference", 0, 0, 500);
    row("MutingSetting", "maximumMutingPeriod", 0, 0, 60);
    row("MutingSetting", "maximumOverridePeriod", 0, 0, 30);
    row("MutingSetting", "visible", false, false, true);

    row("AuxiliarySetting", "warning1Enabled", false, false, true);
    row("AuxiliarySetting", "warning2Enabled", false, false, true);
    row("AuxiliarySetting", "errorEnabled", false, false, true);
    row("AuxiliarySetting", "mutingEnabled", false, false, true);
    row("AuxiliarySetting", "dualProtectionEnabled", false, false, true);
    row("AuxiliarySetting", "dualProtectionVisible", true, true, false);

    row("NanoSegDisplaySetting", "enabled", false, false, true);
    row("NanoSegDisplaySetting", "visible", false, false, true);

    row("LaserOffModeSetting", "enabled", false, false, true);
    // The one row where a fresh record and a reset one have different values of their own: -1
    // after construction, 0 after init().
    row("LaserOffModeSetting", "areaNumber", -1, 0, 5);
    row("LaserOffModeSetting", "visible", false, false, true);

    // The pair has no init(), so its rows end after the check of the constructed value.
    row("ResponseTimeSetting", "singleResponseTime", 0, noInit, 9);
    row("ResponseTimeSetting", "dualResponseTime", 0, noInit, 2);

    const QVariant noDelays = variantOf(QVector<RT>());
    // The blank entry between the two texts has to survive the round trip through the property.
    row("AreaParameterSetting", "comments", QStringList(), QStringList(),
        QStringList{"entry", "", "exit"});
    row("AreaParameterSetting", "responseOnDelays", noDelays, noDelays,
        variantOf(QVector<RT>{RT(9, 2), RT(3, 4)}));
    row("AreaParameterSetting", "responseOffDelays", noDelays, noDelays,
        variantOf(QVector<RT>{RT(2, 2)}));
    row("AreaParameterSetting", "scanSkipCount", variantOf(QVector<int>()),
        variantOf(QVector<int>()), variantOf(QVector<int>{0, 2, 5}));
    row("AreaParameterSetting", "scanSkipCountVisible", false, false, true);
    row("AreaParameterSetting", "maxProtectionCount", 1, 1, 4);

    row("AreaSequenceDestination", "areaId", 0, noInit, 5);
    row("AreaSequenceDestination", "destination", variantOf(QVector<int>()), noInit,
        variantOf(QVector<int>{1, 3}));
    row("AreaSequenceDestination", "allAssigned", false, noInit, true);

    // init() leaves visible as it was.
    row("AreaSequenceSetting", "isEnabled", false, false, true);
    // The test writes true before it calls init(), so true is what must be found afterwards,
    // although a new record starts with false.
    row("AreaSequenceSetting", "visible", false, true, true);
}

// Goes through two stages: the value straight after construction, then the value after another one
// was written and init() ran. The second stage also requires that init() sends no signal.
void TestSettingRecords::defaultsAfterConstructionAndInit()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, constructed);
    QFETCH(QVariant, afterInit);
    QFETCH(QVariant, other);
    QFETCH(bool, today);

    // The date is read on both sides of the construction because the record reads the clock
    // somewhere in between.
    const QString before = GeneralSetting::currentDateText();
    std::unique_ptr<QObject> object(makeRecord(record));
    const QString after = GeneralSetting::currentDateText();
    const QVariant value = object->property(property);
    if (today)
        QVERIFY2(isToday(value, before, after), qPrintable(value.toString()));
    else
        QVERIFY2(sameValue(value, constructed), qPrintable(value.toString()));

    // An invalid afterInit means that init() must not exist, and there is nothing more to test.
    // The date row also has an invalid value there, so it is let through by its flag.
    if (!afterInit.isValid() && !today) {
        QCOMPARE(object->metaObject()->indexOfSlot("init()"), -1);
        return;
    }

    // Give init() something to undo, then watch every signal of the record.
    QVERIFY(object->setProperty(property, other));
    // The spies are set up after the write above, so its signal is not counted. QSignalSpy cannot
    // be copied or moved, hence the pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = object->metaObject();
    // Starting at methodOffset() leaves out what QObject declares, such as destroyed().
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(object.get(), meta->method(i)));
    }
    // With no spies the loop over them would check nothing and still pass.
    QVERIFY(!spies.empty());

    const QString beforeInit = GeneralSetting::currentDateText();
    // Calls by name, as the test knows the record just as a QObject. The call fails if init() is
    // no slot. Object and caller share a thread, so it has finished when this line returns.
    QVERIFY(QMetaObject::invokeMethod(object.get(), "init"));
    const QString afterInitDate = GeneralSetting::currentDateText();

    // AreaSequenceSetting::init() does signal when its area table has changed. That does not
    // happen here, since its rows write isEnabled and visible and leave the table at its default.
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    const QVariant reset = object->property(property);
    if (today)
        QVERIFY2(isToday(reset, beforeInit, afterInitDate), qPrintable(reset.toString()));
    else
        QVERIFY2(sameValue(reset, afterInit), qPrintable(reset.toString()));
}

// Writes three times: an equal value, a different one and that one again. Exactly one signal may
// come of it, from the second write.
void TestSettingRecords::settersEmitOnlyOnChange()
{
    QFETCH(QString, record);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, other);

    std::unique_ptr<QObject> object(makeRecord(record));
    const QMetaObject *meta = object->metaObject();
    // The notify signal is looked up from the property, so the test does not rely on the naming
    // rules that are checked elsewhere.
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(property));
    QSignalSpy spy(object.get(), metaProperty.notifySignal());
    QVERIFY(spy.isValid());

    // An equal value held in separate storage: compared by content.
    QVERIFY(object->setProperty(property, deepCopy(object->property(property))));
    QCOMPARE(spy.count(), 0);

    QVERIFY(object->setProperty(property, other));
    QCOMPARE(spy.count(), 1);
    // The signal has to carry the new value, and the getter has to return the same one.
    QVERIFY(sameValue(spy.at(0).at(0), other));
    QVERIFY(sameValue(object->property(property), other));

    // The second copy has storage of its own as well, so a setter that compared addresses would
    // emit again.
    QVERIFY(object->setProperty(property, deepCopy(other)));
    QCOMPARE(spy.count(), 1);
}

void TestSettingRecords::everyPropertyFollowsTheConventions_data()
{
    QTest::addColumn<QString>("record");
    for (const QString &name : recordNames)
        QTest::newRow(qPrintable(name)) << name;
}

// Other layers connect by signature strings and write through the property
// system, so the names must hold; every property must also be in the table of
// defaults above.
void TestSettingRecords::everyPropertyFollowsTheConventions()
{
    QFETCH(QString, record);

    std::unique_ptr<QObject> object(makeRecord(record));
    QVERIFY(object);
    const QMetaObject *meta = object->metaObject();
    QCOMPARE(QString(meta->className()), record);
    // Without properties of its own the record would pass the loop below unchecked.
    QVERIFY(meta->propertyCount() > meta->propertyOffset());

    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QByteArray name = property.name();
        // The one exception to the naming rule: the property isEnabled goes with enabledChanged
        // and setEnabled, without the "is".
        const bool isEnabledFlag = name == "isEnabled";
        const QByteArray stem = isEnabledFlag ? QByteArray("enabled") : name;
        QVERIFY2(property.isReadable() && property.isWritable(), name);
        QVERIFY2(property.hasNotifySignal(), name);
        QCOMPARE(property.notifySignal().name(), stem + "Changed");
        QCOMPARE(property.notifySignal().parameterCount(), 1);
        // For serialNumber of type QString this asks for setSerialNumber(QString), next to the
        // signal serialNumberChanged with one parameter.
        const QByteArray setter
                = "set" + capitalized(stem) + "(" + QByteArray(property.typeName()) + ")";
        // Normalizing removes const references and spare blanks, giving the form in which the
        // meta-object stores signatures.
        QVERIFY2(meta->indexOfSlot(QMetaObject::normalizedSignature(setter)) >= 0, setter);
    }
}

// Lists the names in order of declaration. The order matters because the meta-object numbers
// methods that way; adding, renaming or moving a signal or slot needs the same change here.
void TestSettingRecords::methodOrder_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("signalNames");
    QTest::addColumn<QStringList>("slotNames");

    QTest::newRow("IPAddressSetting")
            << "IPAddressSetting"
            << QStringList{"ipAddressChanged", "subnetMaskChanged", "defaultGatewayChanged"}
            << QStringList{"init", "setIpAddress", "setSubnetMask", "setDefaultGateway"};
    QTest::newRow("GeneralSetting") << "GeneralSetting"
                                    << QStringList{"sensorModelChanged",
                                                   "serialNumberChanged",
                                                   "firmwareVersionChanged",
                                                   "appVersionChanged",
                                                   "productIDChanged",
                                                   "userNameChanged",
                                                   "dateChanged",
                                                   "passwordChanged",
                                                   "configurationIDChanged",
                                                   "configurationIDNotFullChanged",
                                                   "slaveAddressChanged"}
                                    << QStringList{"init",
                                                   "setSensorModel",
                                                   "setSerialNumber",
                                                   "setFirmwareVersion",
                                                   "setAppVersion",
                                                   "setProductID",
                                                   "setUserName",
                                                   "setDate",
                                                   "setPassword",
                                                   "setConfigurationID",
                                                   "setConfigurationIDNotFull",
                                                   "setSlaveAddress"};
    QTest::newRow("UdpCommunicationSetting")
            << "UdpCommunicationSetting"
            << QStringList{"enabledChanged",           "communicationModeChanged",
                           "communicationDataChanged", "portNumberChanged",
                           "ipAddressChanged",         "subnetMaskChanged",
                           "gatewayChanged",           "intervalChanged"}
            << QStringList{"init",
                           "setEnabled",
                           "setCommunicationMode",
                           "setCommunicationData",
                           "setPortNumber",
                           "setIpAddress",
                           "setSubnetMask",
                           "setGateway",
                           "setInterval"};
    // Signals and slots do not run in parallel here: activeAreasChanged comes before
    // areaInputDelayChanged, but setAreaInputDelay comes before setActiveAreas.
    QTest::newRow("SensingSetting") << "SensingSetting"
                                    << QStringList{"minimumDetectionWidthChanged",
                                                   "activeAreasChanged",
                                                   "areaInputDelayChanged",
                                                   "nFilterChanged",
                                                   "angleOffsetChanged",
                                                   "sensorTypeChanged",
                                                   "maxMinimumDetectionWidthChanged",
                                                   "maxActiveAreasChanged",
                                                   "auxOutput1Changed",
                                                   "auxOutput2Changed",
                                                   "mutingHardwareInputUsedChanged",
                                                   "interlockHardwareInputUsedChanged"}
                                    << QStringList{"init",
                                                   "setMinimumDetectionWidth",
                                                   "setAreaInputDelay",
                                                   "setActiveAreas",
                                                   "setNFilter",
                                                   "setAngleOffset",
                                                   "setSensorType",
                                                   "setMaxMinimumDetectionWidth",
                                                   "setMaxActiveAreas",
                                                   "setAuxOutput1",
                                                   "setAuxOutput2",
                                                   "setMutingHardwareInputUsed",
                                                   "setInterlockHardwareInputUsed"};
    QTest::newRow("InterlockSetting")
            << "InterlockSetting" << QStringList{"enabledChanged",
                                                 "startRestartModeChanged",
                                                 "delayChanged",
                                                 "visibleChanged",
                                                 "communicationErrorChanged",
                                                 "commErrRestartModeChanged"}
            << QStringList{"init",
                           "setEnabled",
                           "setStartRestartMode",
                           "setDelay",
                           "setVisible",
                           "setCommunicationError",
                           "setCommErrRestartMode"};
    QTest::newRow("ReferenceMonitorSetting")
            << "ReferenceMonitorSetting"
            << QStringList{"enabledChanged", "toleranceChanged", "responseTimeChanged",
                           "responseTimeVisibleChanged"}
            << QStringList{"init", "setEnabled", "setTolerance", "setResponseTime",
                           "setResponseTimeVisible"};
    QTest::newRow("MutingSetting") << "MutingSetting"
                                   << QStringList{"enabledChanged",
                                                  "inputSequenceChanged",
                                                  "inputTimeDifferenceChanged",
                                                  "maximumMutingPeriodChanged",
                                                  "maximumOverridePeriodChanged",
                                                  "visibleChanged"}
                                   << QStringList{"init",
                                                  "setEnabled",
                                                  "setInputSequence",
                                                  "setInputTimeDifference",
                                                  "setMaximumMutingPeriod",
                                                  "setMaximumOverridePeriod",
                                                  "setVisible"};
    QTest::newRow("AuxiliarySetting")
            << "AuxiliarySetting"
            << QStringList{"warning1EnabledChanged",       "warning2EnabledChanged",
                           "errorEnabledChanged",          "mutingEnabledChanged",
                           "dualProtectionEnabledChanged", "dualProtectionVisibleChanged"}
            << QStringList{"init",
                           "setWarning1Enabled",
                           "setWarning2Enabled",
                           "setErrorEnabled",
                           "setMutingEnabled",
                           "setDualProtectionEnabled",
                           "setDualProtectionVisible"};
    QTest::newRow("NanoSegDisplaySetting")
            << "NanoSegDisplaySetting" << QStringList{"enabledChanged", "visibleChanged"}
            << QStringList{"init", "setEnabled", "setVisible"};
    QTest::newRow("LaserOffModeSetting")
            << "LaserOffModeSetting"
            << QStringList{"enabledChanged", "areaNumberChanged", "visibleChanged"}
            << QStringList{"init", "setEnabled", "setAreaNumber", "setVisible"};
    // There is no init among the slots, in line with the rows marked noInit in the table of
    // defaults.
    QTest::newRow("ResponseTimeSetting")
            << "ResponseTimeSetting"
            << QStringList{"singleResponseTimeChanged", "dualResponseTimeChanged"}
            << QStringList{"setSingleResponseTime", "setDualResponseTime"};
    // setComments and setScanSkipCount appear twice because both are overloaded: one form takes
    // the whole list, the other an area number and a single value.
    QTest::newRow("AreaParameterSetting")
            << "AreaParameterSetting" << QStringList{"commentsChanged",
                                                     "responseOnDelaysChanged",
                                                     "responseOffDelaysChanged",
                                                     "scanSkipCountChanged",
                                                     "scanSkipCountVisibleChanged",
                                                     "maxProtectionCountChanged"}
            << QStringList{"init",
                           "setComments",
                           "setComments",
                           "setResponseOnDelays",
                           "setResponseOffDelays",
                           "setScanSkipCount",
                           "setScanSkipCount",
                           "setScanSkipCountVisible",
                           "setMaxProtectionCount"};
    // Here destinationChanged comes first and areaIdChanged last, whereas the table of defaults
    // begins with areaId.
    QTest::newRow("AreaSequenceDestination")
            << "AreaSequenceDestination"
            << QStringList{"destinationChanged", "allAssignedChanged", "areaIdChanged"}
            << QStringList{"setDestination", "setAllAssigned", "setAreaId"};
    // setAreaCount has no signal of its own; a change of the area count shows through
    // destinationChanged.
    QTest::newRow("AreaSequenceSetting")
            << "AreaSequenceSetting"
            << QStringList{"enabledChanged", "destinationChanged", "visibleChanged"}
            << QStringList{"init", "setEnabled", "setDestination", "setVisible", "setAreaCount"};
}

void TestSettingRecords::methodOrder()
{
    QFETCH(QString, record);
    QFETCH(QStringList, signalNames);
    QFETCH(QStringList, slotNames);

    std::unique_ptr<QObject> object(makeRecord(record));
    const QMetaObject *meta = object->metaObject();
    const QStringList declaredSignals = RecordCompare::declaredMethods(*meta, QMetaMethod::Signal);
    const QStringList declaredSlots = RecordCompare::declaredMethods(*meta, QMetaMethod::Slot);
    // The whole lists are compared, so an extra method fails just like an absent one, and the
    // order counts.
    QCOMPARE(declaredSignals, signalNames);
    QCOMPARE(declaredSlots, slotNames);
}

void TestSettingRecords::metaTypeAliases_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("typeId");

    // The enum names are given without their class, the way signal signatures inside the class
    // spell them. They must lead to the same type id as the qualified enum, or a connection by
    // signature would not find the type.
    QTest::newRow("CommunicationModeType")
            << QByteArray("CommunicationModeType")
            << qMetaTypeId<UdpCommunicationSetting::CommunicationModeType>();
    QTest::newRow("CommunicationDataType")
            << QByteArray("CommunicationDataType")
            << qMetaTypeId<UdpCommunicationSetting::CommunicationDataType>();
    QTest::newRow("SensorType") << QByteArray("SensorType")
                                << qMetaTypeId<SensingSetting::SensorType>();
    QTest::newRow("ResponseTimeType") << QByteArray("ResponseTimeType")
                                      << qMetaTypeId<ReferenceMonitorSetting::ResponseTimeType>();
    QTest::newRow("GeneralSetting")
            << QByteArray("GeneralSetting") << qMetaTypeId<GeneralSetting>();
    QTest::newRow("InterlockSetting")
            << QByteArray("InterlockSetting") << qMetaTypeId<InterlockSetting>();
    QTest::newRow("MutingSetting") << QByteArray("MutingSetting") << qMetaTypeId<MutingSetting>();
    QTest::newRow("AreaSequenceDestination")
            << QByteArray("AreaSequenceDestination") << qMetaTypeId<AreaSequenceDestination>();
    QTest::newRow("QVector<AreaSequenceDestination>")
            << QByteArray("QVector<AreaSequenceDestination>")
            << qMetaTypeId<QVector<AreaSequenceDestination>>();
    QTest::newRow("AreaSequenceSetting")
            << QByteArray("AreaSequenceSetting") << qMetaTypeId<AreaSequenceSetting>();
    QTest::newRow("QVector<ResponseTimeSetting>")
            << QByteArray("QVector<ResponseTimeSetting>") << qMetaTypeId<QVector<RT>>();
}

void TestSettingRecords::metaTypeAliases()
{
    QFETCH(QByteArray, name);
    QFETCH(int, typeId);
    // The name lookup works because initTestCase() has already built one of each record. An
    // unregistered name gives the unknown type, which matches none of the ids.
    QCOMPARE(QMetaType::type(name), typeId);
}

void TestSettingRecords::communicationModeIndex_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("index");

    // Index 0 stands for disabled, whatever the stored mode; on request is 1 and target is 2 once
    // the setting is enabled.
    QTest::newRow("disabled target") << false << int(UdpCommunicationSetting::TargetMode) << 0;
    QTest::newRow("disabled on request")
            << false << int(UdpCommunicationSetting::OnRequestMode) << 0;
    QTest::newRow("enabled on request") << true << int(UdpCommunicationSetting::OnRequestMode) << 1;
    QTest::newRow("enabled target") << true << int(UdpCommunicationSetting::TargetMode) << 2;
    // A mode outside the known ones also falls back to 0, even though the setting is enabled.
    QTest::newRow("enabled unknown mode") << true << 7 << 0;
}

void TestSettingRecords::communicationModeIndex()
{
    QFETCH(bool, enabled);
    QFETCH(int, mode);
    QFETCH(int, index);

    // The cast lets a row carry a number that the enum has no name for.
    UdpCommunicationSetting udp(nullptr, enabled,
                                static_cast<UdpCommunicationSetting::CommunicationModeType>(mode));
    QCOMPARE(udp.communicationModeIndex(), index);
}

void TestSettingRecords::generalSettingShownDate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // Readable dates are shown with slashes, whatever separators they were stored with and with
    // outer blanks removed.
    QTest::newRow("slashes") << "2026/12/14"
                             << "2026/12/14";
    QTest::newRow("ISO, as a scanner may hold it") << "2026-12-14"
                                                   << "2026/12/14";
    QTest::newRow("dots") << "2026.01.05"
                          << "2026/01/05";
    QTest::newRow("digits only") << "20260105"
                                 << "2026/01/05";
    QTest::newRow("padded") << " 2026-12-14 "
                            << "2026/12/14";
    // February has no day 30, so this text is not a date. It is shown as stored, not moved to a
    // day in March.
    QTest::newRow("no such day") << "2026-02-30"
                                 << "2026-02-30";
    QTest::newRow("free text") << "unknown"
                               << "unknown";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSettingRecords::generalSettingShownDate()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    QCOMPARE(shownDate(stored), shown);
}

void TestSettingRecords::ipAddressInitialTexts()
{
    // Two of the three texts are given, so the gateway takes its default.
    IPAddressSetting ip(nullptr, "10.1.1.1", "255.0.0.0");
    QCOMPARE(ip.defaultGateway(), QString("192.168.0.1"));
    ip.setDefaultGateway("10.1.1.254");
    ip.init();
    QCOMPARE(ip.ipAddress(), IPAddressSetting::initialIpAddress());
    QCOMPARE(ip.subnetMask(), IPAddressSetting::initialSubnetMask());
    QCOMPARE(ip.defaultGateway(), IPAddressSetting::initialDefaultGateway());
}

void TestSettingRecords::generalSettingValueSemantics()
{
    // Declared before the records that have it as parent, so it is destroyed after them. The other
    // way round it would delete its children, which live on the stack.
    QObject owner;
    GeneralSetting original(&owner, "QXR-50EC", "S1", "2.4.0", "1.0.0", "P", "U", "2024/01/02",
                            "secret", "ID", "I", 3);
    // Copying takes over the values but not the parent; a copy that joined the owner would be
    // deleted along with it.
    GeneralSetting other(original);
    QVERIFY(other == original);
    QCOMPARE(other.parent(), nullptr);

    other.setSlaveAddress(4);
    QVERIFY(other != original);
    // Both operators are checked, as != could have been written apart from == and disagree with
    // it.
    QVERIFY(!(other == original));

    // Assignment takes the slave address from 4 back to 3 and yet must not signal, unlike the
    // setter.
    QSignalSpy spy(&other, &GeneralSetting::slaveAddressChanged);
    other = original;
    QVERIFY(other == original);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(other.parent(), nullptr);

    // Assigning a record to itself must leave its values and its parent as they were.
    GeneralSetting &self = original;
    original = self;
    QCOMPARE(original.password(), QString("secret"));
    QCOMPARE(original.slaveAddress(), 3);
    QCOMPARE(original.parent(), &owner);
}

void TestSettingRecords::generalSettingEqualityCoversEveryValue_data()
{
    QTest::addColumn<QByteArray>("property");
    const QMetaObject &meta = GeneralSetting::staticMetaObject;
    // The rows come from the class itself, so a property added later is tested without a change
    // here. propertyOffset() leaves out objectName, which belongs to QObject.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        QTest::newRow(meta.property(i).name()) << QByteArray(meta.property(i).name());
}

void TestSettingRecords::generalSettingEqualityCoversEveryValue()
{
    QFETCH(QByteArray, property);
    const GeneralSetting original;
    GeneralSetting changed(original);
    const QVariant value = original.property(property);
    // An int property gets its value plus one and the others, which are texts, get "changed".
    // Writing that text to an int property would fail.
    const QVariant different = value.userType() == QMetaType::Int ? QVariant(value.toInt() + 1)
                                                                  : QVariant("changed");
    QVERIFY(changed.setProperty(property, different));
    // Fails for a property that the comparison operator leaves out.
    QVERIFY(changed != original);
}

void TestSettingRecords::responseTimeValueSemantics()
{
    QObject owner;
    const RT pair(9, 2, &owner);
    QCOMPARE(pair.parent(), &owner);
    RT copy(pair);
    // The copy has no parent although the original belongs to owner.
    QCOMPARE(copy.parent(), nullptr);
    QVERIFY(copy == pair);

    QSignalSpy spy(&copy, &RT::singleResponseTimeChanged);
    RT assigned;
    assigned = pair;
    QVERIFY(assigned == pair);
    copy.setDualResponseTime(3);
    QVERIFY(copy != pair);
    copy = pair;
    QVERIFY(copy == pair);
    QCOMPARE(spy.count(), 0);

    // Self-assignment has to keep both numbers of the pair.
    RT &self = copy;
    copy = self;
    QCOMPARE(copy.singleResponseTime(), 9);
    QCOMPARE(copy.dualResponseTime(), 2);
}

// Writing a comment beyond the end lengthens the list, and the per-area setter sends no signal,
// unlike the setter for the whole list.
void TestSettingRecords::areaParameterCommentsGrowSilently()
{
    AreaParameterSetting parameters;
    QSignalSpy spy(&parameters, &AreaParameterSetting::commentsChanged);

    // Area 3 needs four entries, so the three before it are filled with empty texts.
    parameters.setComments(3, "x");
    QCOMPARE(parameters.comments(), (QStringList{"", "", "", "x"}));
    QCOMPARE(parameters.commentCount(), 4);

    parameters.setComments(1, "y");
    QCOMPARE(parameters.comments(), (QStringList{"", "y", "", "x"}));

    // A negative area is ignored: nothing is added, and the count stays at 4.
    parameters.setComments(-1, "ignored");
    QCOMPARE(parameters.commentCount(), 4);
    QCOMPARE(spy.count(), 0);
}

void TestSettingRecords::areaParameterScanSkipCountNeverGrows_data()
{
    QTest::addColumn<int>("areaId");
    QTest::addColumn<QVector<int>>("expected");

    // Starting from 1, 2, 3, writing 9 to area 1 gives 1, 9, 3. Area 3 equals the length of the
    // list and is thus the first one outside; the write is dropped there, whereas a comment would
    // have lengthened the list.
    QTest::newRow("inside") << 1 << QVector<int>{1, 9, 3};
    QTest::newRow("last") << 2 << QVector<int>{1, 2, 9};
    QTest::newRow("just beyond") << 3 << QVector<int>{1, 2, 3};
    QTest::newRow("far beyond") << 5 << QVector<int>{1, 2, 3};
    QTest::newRow("negative") << -1 << QVector<int>{1, 2, 3};
}

void TestSettingRecords::areaParameterScanSkipCountNeverGrows()
{
    QFETCH(int, areaId);
    QFETCH(QVector<int>, expected);

    AreaParameterSetting parameters;
    parameters.setScanSkipCount(QVector<int>{1, 2, 3});
    // Attached after the whole list was set, because that write does signal.
    QSignalSpy spy(&parameters, &AreaParameterSetting::scanSkipCountChanged);
    parameters.setScanSkipCount(areaId, 9);
    QCOMPARE(parameters.scanSkipCount(), expected);
    QCOMPARE(parameters.scanSkipCountSize(), 3);
    QCOMPARE(spy.count(), 0);
}

void TestSettingRecords::areaParameterNeutralReads_data()
{
    QTest::addColumn<int>("areaId");
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("onValue");
    QTest::addColumn<int>("offValue");
    QTest::addColumn<int>("onSingle");
    QTest::addColumn<int>("onDual");
    QTest::addColumn<int>("skip");

    // The selector picks one number of a pair: 0 the single time and 1 the dual time. With the
    // pairs (5, 6) and (7, 8), selector 0 reads 5 and 7, and selector 1 reads 6 and 8.
    QTest::newRow("area 0 single") << 0 << 0 << "a" << 5 << 7 << 5 << 6 << 4;
    QTest::newRow("area 0 dual") << 0 << 1 << "a" << 6 << 8 << 5 << 6 << 4;
    // A selector other than 0 and 1 reads as 0. The last three columns stay the same because those
    // getters take no selector.
    QTest::newRow("area 0 other selector") << 0 << 2 << "a" << 0 << 0 << 5 << 6 << 4;
    QTest::newRow("area 0 negative selector") << 0 << -1 << "a" << 0 << 0 << 5 << 6 << 4;
    // The record holds a single area, so area 1 is already outside. Reads there give an empty text
    // or zeros and no failure.
    QTest::newRow("beyond the vectors") << 1 << 1 << "" << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("negative area") << -1 << 0 << "" << 0 << 0 << 0 << 0 << 0;
}

void TestSettingRecords::areaParameterNeutralReads()
{
    QFETCH(int, areaId);
    QFETCH(int, which);
    QFETCH(QString, comment);
    QFETCH(int, onValue);
    QFETCH(int, offValue);
    QFETCH(int, onSingle);
    QFETCH(int, onDual);
    QFETCH(int, skip);

    const AreaParameterSetting parameters(nullptr, {"a"}, {RT(5, 6)}, {RT(7, 8)}, {4});
    QCOMPARE(parameters.comment(areaId), comment);
    QCOMPARE(parameters.responseOnDelayValue(areaId, which), onValue);
    QCOMPARE(parameters.responseOffDelayValue(areaId, which), offValue);
    const RT on = parameters.responseOnDelay(areaId);
    QCOMPARE(on.singleResponseTime(), onSingle);
    QCOMPARE(on.dualResponseTime(), onDual);
    // The pair is returned as a value, so it must not belong to the record it came from.
    QCOMPARE(on.parent(), nullptr);
    QCOMPARE(parameters.scanSkipCountAt(areaId), skip);
}

void TestSettingRecords::areaSequenceNewTable()
{
    const AreaSequenceSetting sequence;
    const QVector<AreaSequenceDestination> table = sequence.destination();
    // A new record starts with 176 areas and one row for each. The row's position and its areaId
    // agree, and no destinations are assigned.
    QCOMPARE(table.size(), 176);
    QCOMPARE(sequence.areaCount(), 176);
    for (int n = 0; n < table.size(); ++n) {
        QCOMPARE(table.at(n).areaId(), n);
        QVERIFY(table.at(n).destination().isEmpty());
        QVERIFY(!table.at(n).allAssigned());
    }
    QVERIFY(!sequence.isEnabled());
    QVERIFY(!sequence.visible());
}

void TestSettingRecords::areaSequenceSetAreaCount_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("emitted");

    // Setting a count rebuilds the table with default rows, even if the count stays the same. A
    // signal follows only if the table then differs from the one before, so an untouched table of
    // 176 rows gives none and an edited one gives one.
    QTest::newRow("same count on default table") << false << 176 << 176 << 0;
    QTest::newRow("same count on edited table") << true << 176 << 176 << 1;
    QTest::newRow("fewer areas") << false << 32 << 32 << 1;
    QTest::newRow("fewer areas on edited table") << true << 32 << 32 << 1;
    QTest::newRow("more areas") << false << 200 << 200 << 1;
    QTest::newRow("zero") << false << 0 << 0 << 1;
    // A negative count is treated as zero and leaves an empty table.
    QTest::newRow("negative") << true << -4 << 0 << 1;
}

void TestSettingRecords::areaSequenceSetAreaCount()
{
    QFETCH(bool, edited);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, emitted);

    AreaSequenceSetting sequence;
    if (edited) {
        // This is a copy of the table, so the edits take effect only when it is handed back
        // through setDestination().
        QVector<AreaSequenceDestination> table = sequence.destination();
        table[3].setDestination({1, 2});
        table[5].setAllAssigned(true);
        sequence.setDestination(table);
    }
    // Attached after the edits, whose own signal must not be counted.
    QSignalSpy spy(&sequence, &AreaSequenceSetting::destinationChanged);
    sequence.setAreaCount(count);

    QCOMPARE(spy.count(), emitted);
    const QVector<AreaSequenceDestination> table = sequence.destination();
    QCOMPARE(table.size(), rows);
    // Also covers rows 3 and 5, which were edited above and must be back at their defaults.
    for (int n = 0; n < rows; ++n)
        QVERIFY(table.at(n) == AreaSequenceDestination(nullptr, n));
    // Listeners get the finished table along with the signal, so it has to equal what the getter
    // returns.
    if (emitted)
        QVERIFY(spy.at(0).at(0).value<QVector<AreaSequenceDestination>>() == table);
}

void TestSettingRecords::areaSequenceInitEmitsOnlyForChangedTable()
{
    AreaSequenceSetting sequence(nullptr, true);
    sequence.setVisible(true);
    QSignalSpy destinationSpy(&sequence, &AreaSequenceSetting::destinationChanged);
    QSignalSpy enabledSpy(&sequence, &AreaSequenceSetting::enabledChanged);

    // Switches enabled from true to false without enabledChanged, and leaves visible alone. The
    // table is still the default one, so it gives no signal either.
    sequence.init();
    QCOMPARE(destinationSpy.count(), 0);
    QCOMPARE(enabledSpy.count(), 0);
    QVERIFY(!sequence.isEnabled());
    QVERIFY(sequence.visible());

    // Taken while the record still has 176 rows. Afterwards the area count is 12 but the table has
    // 176 rows, with an edit in row 0, and init() has to put both right.
    QVector<AreaSequenceDestination> table = sequence.destination();
    table[0].setDestination({4});
    // Must come before setDestination(), because setting the count rebuilds the table and would
    // throw the edit away.
    sequence.setAreaCount(12);
    sequence.setDestination(table);
    // Drops the signals of the two calls above, so that the next one counted comes from init().
    destinationSpy.clear();

    sequence.init();
    QCOMPARE(destinationSpy.count(), 1);
    QCOMPARE(sequence.areaCount(), 176);
    const auto announced = destinationSpy.at(0).at(0).value<QVector<AreaSequenceDestination>>();
    QCOMPARE(announced.size(), 176);
    // Compared with the table of a fresh record, which shows that the edit in row 0 is gone.
    QVERIFY(announced == AreaSequenceSetting().destination());
}

void TestSettingRecords::areaSequenceSetDestination()
{
    AreaSequenceSetting sequence;
    QSignalSpy spy(&sequence, &AreaSequenceSetting::destinationChanged);

    // Built row by row, so it shares no storage with the record's own table and must be recognized
    // as equal by content.
    QVector<AreaSequenceDestination> equal;
    for (int n = 0; n < 176; ++n)
        equal.append(AreaSequenceDestination(nullptr, n));
    sequence.setDestination(equal);
    QCOMPARE(spy.count(), 0);

    const QVector<AreaSequenceDestination> shorter{AreaSequenceDestination(nullptr, 0, {1, 2}),
                                                   AreaSequenceDestination(nullptr, 1, {}, true)};
    sequence.setDestination(shorter);
    QCOMPARE(spy.count(), 1);
    QVERIFY(sequence.destination() == shorter);
    // setDestination() replaces the rows alone: the table now has two of them, but the area count
    // is still 176.
    QCOMPARE(sequence.areaCount(), 176);

    QVector<AreaSequenceDestination> flagChanged = shorter;
    // The rows differ in this one flag, so the comparison of rows has to include it for the second
    // signal to come.
    flagChanged[1].setAllAssigned(false);
    sequence.setDestination(flagChanged);
    QCOMPARE(spy.count(), 2);
}

void TestSettingRecords::areaSequenceCopy()
{
    QObject owner;
    AreaSequenceSetting sequence(&owner, true);
    sequence.setVisible(true);
    sequence.setAreaCount(40);
    QVector<AreaSequenceDestination> table = sequence.destination();
    table[7] = AreaSequenceDestination(nullptr, 7, {1, 2, 3}, true);
    // Leaves 39 rows for an area count of 40. A copy that derived one number from the other would
    // get one of them wrong.
    table.removeLast();
    sequence.setDestination(table);

    const AreaSequenceSetting copy(sequence);
    QCOMPARE(copy.parent(), nullptr);
    QVERIFY(copy.isEnabled());
    QVERIFY(copy.visible());
    QCOMPARE(copy.areaCount(), 40);
    QVERIFY(copy.destination() == table);
    QCOMPARE(copy.destination().size(), 39);
}

namespace {

// Sends a record through a queued signal and a variant, changes the original in the meantime and
// checks that both still hold the old values. A failed check returns from this function alone, so
// the caller goes on to its next record; the name tells which one failed.
template<typename T, typename Mutate>
void checkTravelsAsCopy(T &original, void (SettingRelay::*signal)(const T &), Mutate mutate,
                        const char *name)
{
    // Both copies are made before the change: the snapshot is what to expect, the variant is one
    // of the two things under test.
    const T snapshot(original);
    const QVariant variant = QVariant::fromValue(original);

    SettingRelay relay;
    QVariant received;
    // Queued although sender and receiver share a thread: the arguments are copied at the emit,
    // and the lambda runs later from the event loop. The copy needs the type to be registered.
    QObject::connect(
            &relay, signal, &relay,
            [&received](const T &value) { received = QVariant::fromValue(value); },
            Qt::QueuedConnection);
    emit(relay.*signal)(original);
    mutate(original);
    // Nothing may have arrived yet; otherwise the call was direct and the change came too late to
    // prove anything.
    QVERIFY2(!received.isValid(), name);
    // Makes sure that the change really altered the record, as the comparisons below would pass
    // without it too.
    QVERIFY2(!sameProperties(original, snapshot), name);

    // Delivers the queued call.
    QCoreApplication::processEvents();
    QVERIFY2(received.isValid(), name);
    QCOMPARE(received.userType(), qMetaTypeId<T>());
    // The cast is valid because the type id was compared just above, and a mismatch would already
    // have returned.
    const T *delivered = static_cast<const T *>(received.constData());
    QVERIFY2(sameProperties(*delivered, snapshot), name);
    QCOMPARE(delivered->parent(), nullptr);

    // The variant has to be independent as well, with a copy that has neither the later change nor
    // the parent.
    const T *stored = static_cast<const T *>(variant.constData());
    QVERIFY2(sameProperties(*stored, snapshot), name);
    QCOMPARE(stored->parent(), nullptr);
}

} // namespace

void TestSettingRecords::valuesTravelAsIndependentCopies()
{
    // Parent of all the records below. With originals that have a parent, the check for none on
    // the copies has something to find. It is declared first so that it outlives them.
    QObject owner;

    GeneralSetting general(&owner);
    general.setPassword("secret");
    checkTravelsAsCopy(
            general, &SettingRelay::generalSent, [](GeneralSetting &v) { v.setPassword("other"); },
            "general");

    InterlockSetting interlock(&owner, true, 2, 3);
    checkTravelsAsCopy(
            interlock, &SettingRelay::interlockSent, [](InterlockSetting &v) { v.setDelay(5); },
            "interlock");

    MutingSetting muting(&owner, true, 1, 500);
    checkTravelsAsCopy(
            muting, &SettingRelay::mutingSent, [](MutingSetting &v) { v.setMaximumMutingPeriod(9); },
            "muting");

    RT pair(9, 2, &owner);
    checkTravelsAsCopy(
            pair, &SettingRelay::responseTimeSent, [](RT &v) { v.setSingleResponseTime(1); },
            "response time");

    AreaSequenceDestination row(&owner, 3, {1, 2});
    checkTravelsAsCopy(
            row, &SettingRelay::destinationSent,
            [](AreaSequenceDestination &v) { v.setDestination({4}); }, "row");

    AreaSequenceSetting sequence(&owner, true);
    // Kept from before the helper runs, as the reference for the last check of this test.
    const QVector<AreaSequenceDestination> table = sequence.destination();
    checkTravelsAsCopy(
            sequence, &SettingRelay::sequenceSent,
            [](AreaSequenceSetting &v) { v.setEnabled(false); }, "sequence");
    QVariant stored = QVariant::fromValue(sequence);
    // Rebuilds the original's table with two rows after the variant was made; the stored record
    // must still have the full table. The change inside the helper concerned the enabled flag
    // alone.
    sequence.setAreaCount(2);
    QVERIFY(stored.value<AreaSequenceSetting>().destination() == table);
}

void TestSettingRecords::responseTimeVectorIsSequential()
{
    const QVariant vector = QVariant::fromValue(QVector<RT>{RT(9, 2), RT(3, 4)});
    // Lets generic code walk through the pairs without knowing their C++ type.
    QVERIFY(vector.canConvert<QVariantList>());
    const QSequentialIterable iterable = vector.value<QSequentialIterable>();
    QCOMPARE(iterable.size(), 2);
    // The elements come out as variants and are turned back into pairs; the second one is (3, 4),
    // so its dual time is 4.
    QCOMPARE(iterable.at(1).value<RT>().dualResponseTime(), 4);

    // Equality through variants compares the pairs, not the storage.
    QVERIFY(vector == QVariant::fromValue(QVector<RT>{RT(9, 2), RT(3, 4)}));
    // The last number is the sole difference. Together with the check above, this shows that the
    // pairs' own comparison is used for the vectors inside the variants.
    QVERIFY(vector != QVariant::fromValue(QVector<RT>{RT(9, 2), RT(3, 5)}));
}

ZW_TEST_GUILESS_MAIN(TestSettingRecords)

#include "tst_settingrecords.moc"
