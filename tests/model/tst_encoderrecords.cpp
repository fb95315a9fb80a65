/*
 * Exercises the stored values and change signals of EncoderInputSetting and EncoderPatternSetting
 * through their setters, getters and Qt properties. The tests build their own objects, most of
 * them calling init() first, and attach a SignalRecorder or QSignalSpy only once the starting
 * state is in place, so that just the step under test is recorded. Single-entry setters run from a
 * table: a row prepares a setting, acts on it and names the property to compare. The other tests
 * pin down which setters emit, in what order, and what a copy keeps.
 */
#include "encoderinputsetting.h"
#include "support_signalrecorder.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using EncoderAction = std::function<void(EncoderInputSetting &)>;
// QTest table columns travel as QVariant, so the function type has to be a known metatype before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(EncoderAction)

namespace {

// The value arrives as a QVariant, so a list passed in is appended as one nested element:
// repeated(8, repeated(128, 32767)) gives 8 lists of 128, not 1024 flat numbers.
QVariantList repeated(int count, const QVariant &value)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(value);
    return list;
}

// Wraps each number in a QVariant, so that the result compares equal to a property flattened to a
// plain variant list.
QVariantList ints(std::initializer_list<int> values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}

} // namespace

// QTest runs the private slots as tests, except that entrySetters_data only supplies the rows for
// entrySetters. No state is kept in the class, so the tests don't depend on each other.
class TestEncoderRecords : public QObject
{
    Q_OBJECT

private slots:
    void initRestoresDefaults();
    void outOfRangeReads();
    void entrySetters_data();
    void entrySetters();
    void patternCountDividesAreas();
    void patternCountBelowOneBlockIsIgnored();
    void wholeValueSettersEmitOnlyOnChange();
    void bandSettersAlwaysEmit();
    void bandListsReadInBandOrder();
    void speedArgsSizeIsSilent();
    void copyHoldsEveryValue();
    void useTypeListIteratesInVariant();
};

// A new setting has no patterns until init() fills in 32. Values are changed beforehand so that a
// default seen afterwards must come from init().
void TestEncoderRecords::initRestoresDefaults()
{
    EncoderInputSetting setting;
    QVERIFY(setting.patterns().isEmpty());
    setting.setStaticArea({1, 2});
    setting.setEncoderPulse({9});
    // 44 differs from the 176 that goes with 32 patterns, so a reset of this value would show up
    // below.
    setting.setDevidedCount(44);
    // Attached after the setters above, so any name recorded here could only come from init().
    SignalRecorder recorder(&setting);
    setting.init();

    QVERIFY(recorder.names().isEmpty());
    QCOMPARE(setting.patterns().size(), 32);
    for (const EncoderPatternSetting &pattern : setting.patterns()) {
        QCOMPARE(pattern.type(), NotUsed);
        QCOMPARE(pattern.speeds(), QVector<EncoderSpeedArgs>{EncoderSpeedArgs(-2000, 2000, 0)});
    }
    QCOMPARE(setting.encoderPulse(), (QList<int>{50, 50}));
    QVERIFY(setting.staticArea().isEmpty());
    QVERIFY(setting.speedLow().isEmpty());
    QCOMPARE(setting.patternCount(), 32);
    QCOMPARE(setting.devidedCount(), 44); // init leaves the divided count alone
    QCOMPARE(setting.maxErrorTolerance(), 45);
    QCOMPARE(setting.minSpeedLow(), -2000);
    QCOMPARE(setting.maxSpeedHigh(), 2000);
}

// A read outside the stored list returns a fallback that depends on the field. After init() the
// pulse list holds two entries and the area and speed lists are empty, so even index 0 falls back
// for those.
void TestEncoderRecords::outOfRangeReads()
{
    EncoderInputSetting setting;
    setting.init();
    QCOMPARE(setting.encoderPulseAt(2), 50);
    QCOMPARE(setting.encoderPulseAt(-1), 50);
    QCOMPARE(setting.staticAreaAt(0), 255);
    QCOMPARE(setting.speedLowAt(0, 0), 32767);
    QCOMPARE(setting.speedHighAt(3, 1), 32767);
    QCOMPARE(setting.speedMonitorCheckedAt(0), false);
    QCOMPARE(setting.useTypeAt(1), NotUsed);
    // This fallback is -2000, while the entry setter fills absent encoder-2 minimums with 32767.
    // An untouched entry therefore reads differently once the list has been built.
    QCOMPARE(setting.encoder2SpeedMinAt(0), -2000);
    QCOMPARE(setting.encoder2SpeedMaxAt(0), 2000);
    QCOMPARE(setting.independentCheckAt(0), false);
    QVERIFY(setting.speedLowOf(0).isEmpty());

    // One pattern with two areas: the first index picks the pattern, the second the area within
    // it.
    setting.setSpeedLow({{1, 2}});
    QCOMPARE(setting.speedLowAt(0, 1), 2);
    QCOMPARE(setting.speedLowAt(0, 2), 32767); // area beyond the pattern's list
    QCOMPARE(setting.speedLowAt(-1, 0), 32767);
    QCOMPARE(setting.speedLowOf(0), (QList<qint32>{1, 2}));
}

// Each row streams its values in column order: prepare, action, property, expected. The rows cover
// three cases for an entry setter: an index inside the list changes that entry, a valid index
// beyond it rebuilds the list first, and an invalid index leaves the list as it was.
void TestEncoderRecords::entrySetters_data()
{
    QTest::addColumn<EncoderAction>("prepare");
    QTest::addColumn<EncoderAction>("action");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    // Leaves the setting as init() made it, with pulses 50 and 50 and the other lists used here
    // empty.
    const EncoderAction nothing = [](EncoderInputSetting &) {
    };
    const EncoderAction threeAreas = [](EncoderInputSetting &s) {
        s.setStaticArea({1, 2, 3});
    };
    const EncoderAction noPulses = [](EncoderInputSetting &s) {
        s.setEncoderPulse(QList<int>{});
    };

    QTest::newRow("pulse 1 on the defaults")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setEncoderPulse(1, 60); })
        << "encoderPulse" << QVariant(ints({50, 60}));
    // The empty list is first rebuilt as 50, 50, then entry 0 becomes 7.
    QTest::newRow("pulse 0 on an empty list")
        << noPulses << EncoderAction([](EncoderInputSetting &s) { s.setEncoderPulse(0, 7); })
        << "encoderPulse" << QVariant(ints({7, 50}));
    // An invalid index doesn't trigger the rebuild either: the list stays empty instead of
    // becoming 50, 50.
    QTest::newRow("pulse 2 is ignored")
        << noPulses << EncoderAction([](EncoderInputSetting &s) { s.setEncoderPulse(2, 7); })
        << "encoderPulse" << QVariant(QVariantList());
    QTest::newRow("pulse -1 is ignored")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setEncoderPulse(-1, 7); })
        << "encoderPulse" << QVariant(ints({50, 50}));
    // Index 5 lies beyond the three entries, so the whole list is replaced by eight times 255
    // before the 7 is written. The old 1, 2, 3 are lost, not padded.
    QTest::newRow("static area rebuilds a short list")
        << threeAreas << EncoderAction([](EncoderInputSetting &s) { s.setStaticArea(5, 7); })
        << "staticArea" << QVariant(ints({255, 255, 255, 255, 255, 7, 255, 255}));
    // Index 2 is the last stored entry, so nothing is rebuilt and the list keeps its length of
    // three.
    QTest::newRow("static area inside the list")
        << threeAreas << EncoderAction([](EncoderInputSetting &s) { s.setStaticArea(2, 7); })
        << "staticArea" << QVariant(ints({1, 2, 7}));
    QTest::newRow("static area pattern 8 is ignored")
        << threeAreas << EncoderAction([](EncoderInputSetting &s) { s.setStaticArea(8, 7); })
        << "staticArea" << QVariant(ints({1, 2, 3}));
    QTest::newRow("speed monitor rebuilds with false")
        << nothing
        << EncoderAction([](EncoderInputSetting &s) { s.setSpeedMonitorChecked(1, true); })
        << "speedMonitorChecked"
        << QVariant(QVariantList{false, true, false, false, false, false, false, false});
    // In plain form NotUsed is 0 and EncoderInput is 2.
    QTest::newRow("use type rebuilds with not used")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setUseType(7, EncoderInput); })
        << "useType" << QVariant(ints({0, 0, 0, 0, 0, 0, 0, 2}));
    QTest::newRow("encoder-2 minimum rebuilds with 32767")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setEncoder2SpeedMin(0, -100); })
        << "encoder2SpeedMin"
        << QVariant(ints({-100, 32767, 32767, 32767, 32767, 32767, 32767, 32767}));
    QTest::newRow("encoder-2 maximum rebuilds with 32767")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setEncoder2SpeedMax(3, 100); })
        << "encoder2SpeedMax"
        << QVariant(ints({32767, 32767, 32767, 100, 32767, 32767, 32767, 32767}));
    QTest::newRow("independent check stores non-zero as true")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setIndependentCheck(2, 5); })
        << "independentCheck"
        << QVariant(QVariantList{false, false, true, false, false, false, false, false});

    // Expected value shared by the next two rows: 8 patterns of 128 areas, all 32767 except
    // pattern 1, area 5.
    QVariantList speeds = repeated(8, repeated(128, 32767));
    // toList() returns a copy, so the changed inner list has to be put back into the outer one.
    QVariantList second = speeds.at(1).toList();
    second[5] = 100;
    speeds[1] = second;
    QTest::newRow("speed entry rebuilds 8 lists of 128")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setSpeedLow(1, 5, 100); })
        << "speedLow" << QVariant(speeds);
    // Pattern 1 exists but has only one area, so area 5 is out of its reach. All the lists are
    // rebuilt, including pattern 0, whose 1 is lost; the result equals that of the row before.
    QTest::newRow("speed entry beyond a pattern's list rebuilds")
        << EncoderAction([](EncoderInputSetting &s) {
               s.setSpeedHigh({{1}, {2}});
           })
        << EncoderAction([](EncoderInputSetting &s) { s.setSpeedHigh(1, 5, 100); }) << "speedHigh"
        << QVariant(speeds);
    QTest::newRow("speed entry inside the lists") << EncoderAction([](EncoderInputSetting &s) {
        s.setSpeedHigh({{1}, {2}});
    }) << EncoderAction([](EncoderInputSetting &s) { s.setSpeedHigh(1, 0, 9); })
                                                  << "speedHigh"
                                                  << QVariant(QVariantList{ints({1}), ints({9})});
    // Valid areas run from 0 to 127, matching the 128 entries of a rebuilt list.
    QTest::newRow("speed entry area 128 is ignored")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setSpeedLow(1, 128, 100); })
        << "speedLow" << QVariant(QVariantList());
    QTest::newRow("speed entry pattern -1 is ignored")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setSpeedLow(-1, 0, 100); })
        << "speedLow" << QVariant(QVariantList());

    QVariantList replaced = repeated(8, repeated(128, 32767));
    replaced[1] = ints({3, 4, 5});
    // The prepare step writes one entry and so builds the full 8 by 128 lists. The list setter
    // then swaps in 3, 4, 5 for pattern 1, which shrinks from 128 entries to 3 while the others
    // keep theirs.
    QTest::newRow("speed list replaces one pattern") << EncoderAction([](EncoderInputSetting &s) {
        s.setSpeedLow(0, 0, 1);
    }) << EncoderAction([](EncoderInputSetting &s) {
        s.setSpeedLow(1, {3, 4, 5});
    }) << "speedLow" << QVariant([&] {
        // Adds the trace of the prepare step, the 1 at pattern 0, area 0, to a copy of the
        // expected lists.
        QVariantList expected = replaced;
        QVariantList first = expected.at(0).toList();
        first[0] = 1;
        expected[0] = first;
        return expected;
    }());
    // Setting a whole list for one pattern extends the outer list to eight with empty lists,
    // unlike the single-entry setter, which fills in 128 times 32767.
    QVariantList sparse = repeated(8, QVariantList());
    sparse[1] = ints({3, 4, 5});
    QTest::newRow("speed list on empty lists")
        << nothing << EncoderAction([](EncoderInputSetting &s) {
               s.setSpeedHigh(1, {3, 4, 5});
           })
        << "speedHigh" << QVariant(sparse);
    QTest::newRow("encoder areas on empty lists")
        << nothing << EncoderAction([](EncoderInputSetting &s) {
               s.setEncoderAreas(1, {3, 4, 5});
           })
        << "encoderAreas" << QVariant(sparse);
    QTest::newRow("encoder areas pattern 8 is ignored")
        << nothing << EncoderAction([](EncoderInputSetting &s) { s.setEncoderAreas(8, {3}); })
        << "encoderAreas" << QVariant(QVariantList());
}

void TestEncoderRecords::entrySetters()
{
    QFETCH(EncoderAction, prepare);
    QFETCH(EncoderAction, action);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    EncoderInputSetting setting;
    setting.init();
    // Runs before the recorder exists, because the whole-value setters used in some rows emit
    // signals of their own.
    prepare(setting);
    SignalRecorder recorder(&setting);
    action(setting);

    // Reads by property name through the meta-object, so one comparison serves all the rows
    // whatever the list type.
    QCOMPARE(plainVariant(setting.property(property.toLatin1().constData())), expected);
    // Entry setters stay silent even when they change or rebuild a list. Code that needs to hear
    // of such a change can't rely on the property's signal.
    QVERIFY2(recorder.names().isEmpty(), qPrintable(recorder.names().join(QLatin1Char(','))));
}

// The expected counts follow whole blocks of 32 patterns: 176 / (count / 32) in integer division.
// So 64 gives 176 / 2 = 88, and 140 gives 140 / 32 = 4 blocks and 176 / 4 = 44.
void TestEncoderRecords::patternCountDividesAreas()
{
    EncoderInputSetting setting;
    setting.init();
    SignalRecorder recorder(&setting);
    // The recorder is read for names and their order; the spy supplies the emitted value.
    // takeFirst() removes each emission, so the next check sees the following one.
    QSignalSpy divided(&setting, &EncoderInputSetting::devidedCountChanged);

    setting.setPatternCount(64);
    QCOMPARE(recorder.names(), (QStringList{"devidedCountChanged", "patternCountChanged"}));
    QCOMPARE(divided.takeFirst().at(0).toInt(), 88);
    QCOMPARE(setting.patterns().size(), 32); // the pattern vector is separate data

    recorder.clear();
    setting.setPatternCount(64);
    QVERIFY(recorder.names().isEmpty());

    setting.setPatternCount(32);
    QCOMPARE(recorder.names(), (QStringList{"devidedCountChanged", "patternCountChanged"}));
    QCOMPARE(divided.takeFirst().at(0).toInt(), 176);

    recorder.clear();
    setting.setPatternCount(140);
    QCOMPARE(setting.devidedCount(), 44);
    setting.setPatternCount(150); // same division: only the count changes
    // The recorder was not cleared between the two calls: 140 accounts for the first two names,
    // 150 for the last.
    QCOMPARE(recorder.names(),
             (QStringList{"devidedCountChanged", "patternCountChanged", "patternCountChanged"}));
}

void TestEncoderRecords::patternCountBelowOneBlockIsIgnored()
{
    EncoderInputSetting setting;
    setting.init();
    SignalRecorder recorder(&setting);
    // 16 / 32 is 0 blocks, which would leave nothing to divide by, and -32 is negative. Both
    // counts then keep their previous values and no signal is sent.
    for (int count : {16, 0, -32}) {
        setting.setPatternCount(count);
        QCOMPARE(setting.patternCount(), 32);
        QCOMPARE(setting.devidedCount(), 176);
    }
    QVERIFY(recorder.names().isEmpty());
}

void TestEncoderRecords::wholeValueSettersEmitOnlyOnChange()
{
    EncoderInputSetting setting;
    setting.init();
    SignalRecorder recorder(&setting);

    setting.setPatterns(setting.patterns());
    // Default-constructed patterns equal those init() creates, so this separate vector counts as
    // no change: the setter compares contents.
    QVector<EncoderPatternSetting> equal(32);
    setting.setPatterns(equal);
    setting.setEncoderPulse(QList<int>{50, 50});
    setting.setMinSpeedLow(-2000);
    QVERIFY(recorder.names().isEmpty());

    // A difference in the last of the 32 patterns is enough to make the vectors unequal.
    equal[31].setStaticArea(3);
    setting.setPatterns(equal);
    setting.setSpeedLow(QList<QList<qint32>>{{1}});
    // Repeats the stored value and stays silent, so three calls yield two speedLowChanged.
    setting.setSpeedLow(QList<QList<qint32>>{{1}});
    setting.setSpeedLow(QList<QList<qint32>>{{2}});
    setting.setMinSpeedLow(-100);
    QCOMPARE(recorder.names(), (QStringList{"patternsChanged", "speedLowChanged", "speedLowChanged",
                                            "minSpeedLowChanged"}));
    QCOMPARE(setting.patterns().at(31).staticArea(), 3);
}

// Each band setter writes one column of the band list and makes the list as long as its argument.
// Existing bands keep their other columns, and added ones take the defaults -2000, 2000 and area
// 0.
void TestEncoderRecords::bandSettersAlwaysEmit()
{
    EncoderPatternSetting pattern;
    QSignalSpy spy(&pattern, &EncoderPatternSetting::speedsChanged);

    pattern.setLowSpeeds({10, 20, 30});
    const QVector<EncoderSpeedArgs> expected{EncoderSpeedArgs(10, 2000, 0),
                                             EncoderSpeedArgs(20, 2000, 0),
                                             EncoderSpeedArgs(30, 2000, 0)};
    QCOMPARE(pattern.speeds(), expected);
    // The same values again still emit, hence two signals for two calls.
    pattern.setLowSpeeds({10, 20, 30});
    QCOMPARE(spy.count(), 2);

    // One area cuts the three bands down to one, which keeps its low speed of 10.
    pattern.setSelectAreas({4});
    QCOMPARE(pattern.speeds(), QVector<EncoderSpeedArgs>{EncoderSpeedArgs(10, 2000, 4)});
    // Growing back to two bands doesn't bring back the 20 dropped above: the second band starts
    // from the default low of -2000.
    pattern.setHighSpeeds({100, 200});
    QCOMPARE(pattern.speeds(), (QVector<EncoderSpeedArgs>{EncoderSpeedArgs(10, 100, 4),
                                                          EncoderSpeedArgs(-2000, 200, 0)}));
    QCOMPARE(spy.count(), 4);

    // Unlike the band setters, setSpeeds compares first, so the count stays at four.
    pattern.setSpeeds(pattern.speeds());
    QCOMPARE(spy.count(), 4);
}

void TestEncoderRecords::bandListsReadInBandOrder()
{
    EncoderPatternSetting pattern;
    pattern.setSpeeds({EncoderSpeedArgs(-2000, -11, 3), EncoderSpeedArgs(-10, 40, 0),
                       EncoderSpeedArgs(41, 2000, 7)});
    QCOMPARE(pattern.lowSpeeds(), (QList<qint32>{-2000, -10, 41}));
    QCOMPARE(pattern.highSpeeds(), (QList<qint32>{-11, 40, 2000}));
    QCOMPARE(pattern.selectAreas(), (QList<int>{3, 0, 7}));

    // What the lists give back, the setters take unchanged.
    EncoderPatternSetting copy;
    // Grows the single default band to three; the next two calls then fill in the remaining
    // columns.
    copy.setLowSpeeds(pattern.lowSpeeds());
    copy.setHighSpeeds(pattern.highSpeeds());
    copy.setSelectAreas(pattern.selectAreas());
    QCOMPARE(copy.speeds(), pattern.speeds());

    pattern.setSpeeds({});
    QVERIFY(pattern.lowSpeeds().isEmpty());
    QVERIFY(pattern.selectAreas().isEmpty());
}

void TestEncoderRecords::speedArgsSizeIsSilent()
{
    EncoderPatternSetting pattern;
    SignalRecorder recorder(&pattern);
    // Resizing changes the band list without speedsChanged, and a size of 0 is accepted and
    // empties it.
    pattern.setSpeedArgsSize(3);
    QCOMPARE(pattern.speeds().size(), 3);
    pattern.setSpeedArgsSize(0);
    QVERIFY(pattern.speeds().isEmpty());
    QVERIFY(recorder.names().isEmpty());

    pattern.setDivisorCount(4);
    pattern.setType(StaticInput);
    pattern.init();
    QCOMPARE(pattern.divisorCount(), 4); // init leaves the divisor alone
    QCOMPARE(pattern.type(), NotUsed);
    // The list was emptied above, so the single band is one that init() put back.
    QCOMPARE(pattern.speeds().size(), 1);
}

void TestEncoderRecords::copyHoldsEveryValue()
{
    // Declared before the source so that it is destroyed after it. In the reverse order the parent
    // would try to delete an object on the stack.
    QObject parent;
    EncoderInputSetting source(&parent);
    source.init();
    // A distinct, non-default value for each of the 25 properties.
    EncoderPatternSetting pattern;
    pattern.setLowSpeeds({5, 6});
    // Keyed by property name. Lists are wrapped in their exact C++ type so that setProperty can
    // store them without a conversion.
    const QVariantMap values{
        {"enabled", true},
        {"staticArea", QVariant::fromValue(QList<int>{1})},
        {"staticSpeedLow", QVariant::fromValue(QList<qint32>{2})},
        {"staticSpeedHigh", QVariant::fromValue(QList<qint32>{3})},
        {"encoderPulse", QVariant::fromValue(QList<int>{4, 5})},
        {"speedLow", QVariant::fromValue(QList<QList<qint32>>{{6}})},
        {"speedHigh", QVariant::fromValue(QList<QList<qint32>>{{7}})},
        {"encoderAreas", QVariant::fromValue(QList<QList<int>>{{8}})},
        {"errorTolerance", 9},
        {"speedMonitorChecked", QVariant::fromValue(QList<bool>{true})},
        {"useType", QVariant::fromValue(QList<UseType>{StaticInput})},
        {"minSpeedLow", -10},
        {"maxSpeedHigh", 11},
        {"maxErrorTolerance", 80},
        {"minSpeedLowEnabled", true},
        {"maxSpeedHighEnabled", true},
        {"maxActiveAreas", 2},
        {"inputEEnabled", true},
        {"encoder2SpeedMin", QVariant::fromValue(QList<qint32>{-12})},
        {"encoder2SpeedMax", QVariant::fromValue(QList<qint32>{13})},
        {"independentCheck", QVariant::fromValue(QList<bool>{true})},
        {"hardwareInputUsed", true},
        {"patternCount", 96},
        {"devidedCount", 12},
        {"patterns", QVariant::fromValue(QVector<EncoderPatternSetting>{pattern})},
    };
    const QMetaObject *meta = source.metaObject();
    // Starting at the offset leaves out the properties inherited from QObject. A property added to
    // the class without a value in this table fails here rather than going untested.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), values.size());
    // In property order, so the pattern count is set before the divided count.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const char *name = meta->property(i).name();
        // Setting 96 patterns also recomputes the divided count, to 176 / 3 = 58, so the 12 would
        // be lost if it were set first.
        QVERIFY2(source.setProperty(name, values.value(QString::fromLatin1(name))), name);
    }

    const EncoderInputSetting copy(source);
    // The copy takes the values but not the place in the object tree, so its owner must manage its
    // lifetime.
    QCOMPARE(copy.parent(), nullptr);
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const char *name = meta->property(i).name();
        // Patterns are compared below with their own equality operator instead of as plain
        // variants.
        if (QByteArray(name) == "patterns")
            continue;
        QCOMPARE(plainVariant(copy.property(name)),
                 plainVariant(values.value(QString::fromLatin1(name))));
    }
    QCOMPARE(copy.patterns(), QVector<EncoderPatternSetting>{pattern});
    QCOMPARE(copy.patternCount(), 96);
    QCOMPARE(copy.devidedCount(), 12);
}

void TestEncoderRecords::useTypeListIteratesInVariant()
{
    EncoderInputSetting setting;
    const QVariant value = QVariant::fromValue(QList<UseType>{StaticInput, EncoderInput});
    // The list type must be convertible to QVariantList for generic code to walk through its
    // entries without knowing UseType.
    QVERIFY(value.canConvert<QVariantList>());
    QCOMPARE(plainVariant(value), QVariant(ints({1, 2})));
    // Looking up by name finds only types registered at run time under that exact spelling;
    // otherwise the result is UnknownType.
    QVERIFY(QMetaType::type("UseType") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<UseType>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("EncoderInputSetting") != QMetaType::UnknownType);
}

ZW_TEST_GUILESS_MAIN(TestEncoderRecords)
#include "tst_encoderrecords.moc"
