/*
 * Checks how a sensor settings set owns, replaces, shares, resets and announces its record
 * objects. A table of the eleven single-record members lets one test body drive the slots, getters
 * and signals of them all by name through the meta-object system, while the interlock and muting
 * lists get tests of their own that run once per kind. Signal spies count what a call emits, and
 * guarded pointers show whether a record was deleted. The ownership rule behind the checks is that
 * a set deletes the records it created, as their QObject parent, while setters and copies merely
 * pass pointers around.
 */
#include "safetysensorsettings.h"
#include "support_recordcompare.h"
#include "testprogram.h"

#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using SafetyData::SafetySensorSettings;

namespace {

// The eleven single-record members: the slot that replaces one, its
// getter, and a fresh record of its class reset to its defaults.
struct RecordMember
{
    // Serves three ends: the slot to look up, the source of the signal's name in signalFor(), and
    // the name of the test row.
    const char *slot;
    // Must be spelled as moc normalizes it, without a space before the asterisk, since it becomes
    // part of the signatures looked up by string.
    const char *typeName;
    // Returns the base class pointer, so records of eleven unrelated classes can go through the
    // same checks.
    std::function<QObject *(const SafetySensorSettings &)> get;
    // The result has no parent, so the caller must own it: one test wraps it in a unique_ptr,
    // another gives it a parent.
    std::function<QObject *()> make;
};

// Builds the factory for one record class. The returned function creates a new object per call and
// runs init() on it before handing it out, so a test can compare against the state init() defines.
template<typename Record>
std::function<QObject *()> maker()
{
    return [] {
        auto *record = new Record;
        record->init();
        return record;
    };
}

// Hands out the one shared table. Tests refer to its rows by index, so the order must stay the
// same between a data function and the test that fetches the index.
const std::vector<RecordMember> &recordMembers()
{
    using S = SafetySensorSettings;
    // Built on the first call and kept until the program ends, which keeps references to its rows
    // valid in the tests.
    static const std::vector<RecordMember> members = {
            {"setAreaParameterSetting", "AreaParameterSetting*",
             [](const S &s) { return s.areaParameterSetting(); }, maker<AreaParameterSetting>()},
            {"setGeneralSetting", "GeneralSetting*", [](const S &s) { return s.generalSetting(); },
             maker<GeneralSetting>()},
            {"setSensingSetting", "SensingSetting*", [](const S &s) { return s.sensingSetting(); },
             maker<SensingSetting>()},
            {"setReferenceMonitorSetting", "ReferenceMonitorSetting*",
             [](const S &s) { return s.referenceMonitorSetting(); },
             maker<ReferenceMonitorSetting>()},
            {"setAuxiliarySetting", "AuxiliarySetting*",
             [](const S &s) { return s.auxiliarySetting(); }, maker<AuxiliarySetting>()},
            {"setEncoderInputSetting", "EncoderInputSetting*",
             [](const S &s) { return s.encoderInputSetting(); }, maker<EncoderInputSetting>()},
            {"setAreaSequenceSetting", "AreaSequenceSetting*",
             [](const S &s) { return s.areaSequenceSetting(); }, maker<AreaSequenceSetting>()},
            {"setIpAddressSetting", "IPAddressSetting*",
             [](const S &s) { return s.ipAddressSetting(); }, maker<IPAddressSetting>()},
            {"setNanoSegDisplaySetting", "NanoSegDisplaySetting*",
             [](const S &s) { return s.nanoSegDisplaySetting(); }, maker<NanoSegDisplaySetting>()},
            {"setLaserOffModeSetting", "LaserOffModeSetting*",
             [](const S &s) { return s.laserOffModeSetting(); }, maker<LaserOffModeSetting>()},
            {"setUdpCommunicationSetting", "UdpCommunicationSetting*",
             [](const S &s) { return s.udpCommunicationSetting(); },
             maker<UdpCommunicationSetting>()},
    };
    return members;
}

// Calls a set's slot that takes one record pointer.
void invokeRecordSlot(SafetySensorSettings &set, const RecordMember &member, QObject *record)
{
    // For the second row this gives "setGeneralSetting(GeneralSetting*)", the form indexOfSlot()
    // expects.
    const QByteArray signature = QByteArray(member.slot) + "(" + member.typeName + ")";
    const int index = set.metaObject()->indexOfSlot(signature);
    // A failed check in this helper records the failure but returns from the helper alone; the
    // calling test goes on with its next line.
    QVERIFY2(index >= 0, signature);
    // Single inheritance from QObject: the record pointer has the QObject's
    // address.
    QVERIFY(set.metaObject()->method(index).invoke(&set, Qt::DirectConnection,
                                                   QGenericArgument(member.typeName, &record)));
}

// Derives a change signal's name from its setter's name, which must begin with a three-letter
// prefix. "setIpAddressSetting" loses "set", gets a small first letter and the ending, and becomes
// "ipAddressSettingChanged".
QByteArray signalFor(const char *slot)
{
    const QByteArray name(slot + 3);
    return name.left(1).toLower() + name.mid(1) + "Changed";
}

// Watches the signals the set's own class declares, to prove that a call emitted nothing, or
// nothing besides the expected signal. Spies count from their creation on, so a test must finish
// its preparations before it calls this.
std::vector<std::unique_ptr<QSignalSpy>> spyOnAllSignals(const SafetySensorSettings &set)
{
    // Held by pointer because a QSignalSpy is a QObject and can be neither copied nor moved into a
    // vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = set.metaObject();
    // Starting at methodOffset() leaves out the signals inherited from QObject, such as
    // destroyed().
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(&set, meta->method(i)));
    }
    return spies;
}

// Adds up the emissions of all spies, so a single number tells whether the set was silent.
int totalCount(const std::vector<std::unique_ptr<QSignalSpy>> &spies)
{
    int count = 0;
    for (const auto &spy : spies)
        count += spy->count();
    return count;
}

} // namespace

// Carries a settings set through a typed queued signal.
class SetRelay : public QObject
{
    Q_OBJECT
signals:
    // Declared with a const reference, yet a queued connection has to store a copy until delivery,
    // so the argument type must be copyable and known to the meta-type system.
    void sent(const SafetyData::SafetySensorSettings &settings);
};

// Qt Test runs these slots in the order of their declaration and feeds a slot from the one of the
// same name ending in _data. The tests build their own sets and share no state apart from the
// constant member table.
class TestSafetySensorSettings : public QObject
{
    Q_OBJECT

private slots:
    void newSetHoldsEveryRecordAtItsDefaults();
    void recordsAreCreatedInOrder();
    void recordSetterEmitsOnlyForAnotherPointer_data();
    void recordSetterEmitsOnlyForAnotherPointer();
    void listSetterComparesEntryByEntry_data();
    void listSetterComparesEntryByEntry();
    void entrySetter_data();
    void entrySetter();
    void entryGetterOutsideTheList_data();
    void entryGetterOutsideTheList();
    void copySharesTheRecords();
    void travelsThroughVariantsAndQueuedSignals();
    void initResetsWhatIsPresentSilently();
    void methodOrder();
};

// Compares a newly built set with freshly made records: eight per channel list, one per row of the
// member table. Where a comparison by properties can't decide, for dates and encoder patterns,
// separate checks follow.
void TestSafetySensorSettings::newSetHoldsEveryRecordAtItsDefaults()
{
    // The date default depends on the day of the call. Reading it before and after the
    // construction keeps the test valid when midnight falls in between: the record must then match
    // one of the two.
    const QString before = GeneralSetting::currentDateText();
    const SafetySensorSettings set;
    const QString after = GeneralSetting::currentDateText();

    QCOMPARE(set.interlockSettingCount(), 8);
    QCOMPARE(set.mutingSettingCount(), 8);
    const InterlockSetting defaultInterlock;
    const MutingSetting defaultMuting;
    for (int channel = 0; channel < 8; ++channel) {
        QVERIFY(set.interlockSetting(channel));
        QVERIFY(set.mutingSetting(channel));
        // The parent decides who deletes the record, so a record without the set as its parent
        // would outlive it.
        QCOMPARE(set.interlockSetting(channel)->parent(), &set);
        QCOMPARE(set.mutingSetting(channel)->parent(), &set);
        QVERIFY(RecordCompare::sameProperties(*set.interlockSetting(channel), defaultInterlock));
        QVERIFY(RecordCompare::sameProperties(*set.mutingSetting(channel), defaultMuting));
    }
    const QList<InterlockSetting *> interlocks = set.interlockSettings();
    const QList<MutingSetting *> mutings = set.mutingSettings();
    // Equal property values would not reveal one record used for two channels. Putting the
    // pointers into a QSet does, as a repeated one would leave fewer than 8.
    QCOMPARE(QSet<InterlockSetting *>(interlocks.begin(), interlocks.end()).size(), 8);
    QCOMPARE(QSet<MutingSetting *>(mutings.begin(), mutings.end()).size(), 8);

    for (const RecordMember &member : recordMembers()) {
        QObject *record = member.get(set);
        QVERIFY2(record, member.slot);
        QCOMPARE(record->parent(), &set);
        // The factory's result has no parent, so the smart pointer deletes it at the end of this
        // round.
        std::unique_ptr<QObject> reference(member.make());
        // Dates are checked below; pattern rows compare with their own
        // equality, which variants do not know.
        QVERIFY2(RecordCompare::sameProperties(*record, *reference, {"date", "patterns"}),
                 member.slot);
    }
    // Fills in for the "patterns" property left out above, using the list's own comparison.
    EncoderInputSetting encoderDefaults;
    encoderDefaults.init();
    QCOMPARE(set.encoderInputSetting()->patterns().size(), 32);
    QVERIFY(set.encoderInputSetting()->patterns() == encoderDefaults.patterns());
    const QString date = set.generalSetting()->date();
    QVERIFY2(date == before || date == after, qPrintable(date));
    // The references above come from the same init() functions, so a changed default would alter
    // both sides and go unnoticed. These literal numbers pin the defaults themselves.
    QCOMPARE(set.encoderInputSetting()->devidedCount(), 176);
    QCOMPARE(set.encoderInputSetting()->patternCount(), 32);
    QCOMPARE(set.areaSequenceSetting()->destination().size(), 176);
    QCOMPARE(set.laserOffModeSetting()->areaNumber(), 0);
}

// Pins the order of construction. QObject appends a child to its parent's list when the child is
// given that parent, so reading the children from front to back gives the order in which the
// records were made.
void TestSafetySensorSettings::recordsAreCreatedInOrder()
{
    const SafetySensorSettings set;
    QStringList created;
    for (const QObject *child : set.children())
        created.append(child->metaObject()->className());

    // Expects 27 names: a muting and an interlock record for each of 8 channels, which makes 16,
    // then the 11 single records.
    QStringList expected;
    for (int channel = 0; channel < 8; ++channel)
        expected << "MutingSetting"
                 << "InterlockSetting";
    expected << "GeneralSetting"
             << "SensingSetting"
             << "AuxiliarySetting"
             << "IPAddressSetting"
             << "AreaSequenceSetting"
             << "EncoderInputSetting"
             << "LaserOffModeSetting"
             << "AreaParameterSetting"
             << "NanoSegDisplaySetting"
             << "ReferenceMonitorSetting"
             << "UdpCommunicationSetting";
    QCOMPARE(created, expected);
    // Channel n has its muting record at child 2n and its interlock record at 2n + 1, so child 15
    // is the interlock record of channel 7. The names alone would not show that the channels
    // ascend.
    QCOMPARE(set.children().at(0), set.mutingSetting(0));
    QCOMPARE(set.children().at(15), set.interlockSetting(7));
}

// Passes the table index rather than the row itself, because a column's type must be one the
// meta-type system knows.
void TestSafetySensorSettings::recordSetterEmitsOnlyForAnotherPointer_data()
{
    QTest::addColumn<int>("member");
    for (int i = 0; i < int(recordMembers().size()); ++i)
        QTest::newRow(recordMembers().at(i).slot) << i;
}

// Takes one member through four calls of its setter: the same pointer, another one, that one
// again, and null. A signal may follow only when the stored pointer changes, and neither the old
// nor the new record may change owner.
void TestSafetySensorSettings::recordSetterEmitsOnlyForAnotherPointer()
{
    QFETCH(int, member);
    const RecordMember &m = recordMembers().at(member);

    // Declared before the set and so destroyed after it: the replacement, its child, is still
    // alive when the set goes away.
    QObject otherOwner;
    SafetySensorSettings set;
    const QMetaObject *meta = set.metaObject();
    // The change signal takes the record pointer as its argument, so the lookup needs the type, as
    // in "generalSettingChanged(GeneralSetting*)".
    const int signalIndex = meta->indexOfSignal(signalFor(m.slot) + "(" + m.typeName + ")");
    QVERIFY(signalIndex >= 0);
    QSignalSpy spy(&set, meta->method(signalIndex));
    // This group contains a second spy on the member's own signal, which is why a total of 1
    // further down means that signal and no other.
    auto others = spyOnAllSignals(set);

    // Turns null by itself if the set deletes the record it gives up, which makes the check after
    // the replacement possible.
    QPointer<QObject> old = m.get(set);
    invokeRecordSlot(set, m, old);
    QCOMPARE(totalCount(others), 0);

    QObject *replacement = m.make();
    replacement->setParent(&otherOwner);
    invokeRecordSlot(set, m, replacement);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QObject *>(), replacement);
    QCOMPARE(totalCount(others), 1);
    QCOMPARE(m.get(set), replacement);
    // The setter stores the pointer without adopting the record. Taking it over would make the set
    // delete something that another object owns.
    QCOMPARE(replacement->parent(), &otherOwner);
    // The replaced record is not deleted either: it stays a child of the set and goes with it, so
    // pointers to it held elsewhere remain usable until then.
    QVERIFY(old);
    QCOMPARE(old->parent(), &set);

    invokeRecordSlot(set, m, replacement);
    QCOMPARE(spy.count(), 1);

    // Null is a legal value and counts as a change like any other pointer.
    invokeRecordSlot(set, m, nullptr);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(m.get(set), nullptr);
    set.init(); // a missing record is skipped, not recreated
    QCOMPARE(m.get(set), nullptr);
}

void TestSafetySensorSettings::listSetterComparesEntryByEntry_data()
{
    QTest::addColumn<bool>("interlock");
    QTest::newRow("interlock") << true;
    QTest::newRow("muting") << false;
}

// Runs the same steps on the interlock or the muting list. The setter has to compare the pointers
// in the list, position by position: an equal list is silent, while a shorter or reordered one is
// announced.
void TestSafetySensorSettings::listSetterComparesEntryByEntry()
{
    QFETCH(bool, interlock);

    SafetySensorSettings set;
    QSignalSpy interlockSpy(&set, &SafetySensorSettings::interlockSettingsChanged);
    QSignalSpy mutingSpy(&set, &SafetySensorSettings::mutingSettingsChanged);
    QSignalSpy &spy = interlock ? interlockSpy : mutingSpy;
    // The spy of the list that is not being set must stay at zero throughout.
    QSignalSpy &quiet = interlock ? mutingSpy : interlockSpy;

    // Equal entry by entry, held in a list of its own.
    QList<QObject *> same;
    // The cast on one branch gives both branches of the conditional a common type; the two record
    // classes have none otherwise.
    for (int channel = 0; channel < 8; ++channel)
        same.append(interlock ? static_cast<QObject *>(set.interlockSetting(channel))
                              : set.mutingSetting(channel));
    // Turns the untyped list back into the type the setter takes. The static casts are valid
    // because the entries were read from the list of the same kind.
    auto store = [&](const QList<QObject *> &entries) {
        if (interlock) {
            QList<InterlockSetting *> list;
            for (QObject *entry : entries)
                list.append(static_cast<InterlockSetting *>(entry));
            set.setInterlockSettings(list);
        } else {
            QList<MutingSetting *> list;
            for (QObject *entry : entries)
                list.append(static_cast<MutingSetting *>(entry));
            set.setMutingSettings(list);
        }
    };
    store(same);
    QCOMPARE(spy.count(), 0);

    const QList<QObject *> three = same.mid(0, 3);
    // Entry 5 is not among the first three, so the next call removes it from the list.
    QPointer<QObject> dropped = same.at(5);
    store(three);
    QCOMPARE(spy.count(), 1);
    // Reading the argument as a list of variants gives one form for both kinds, whose pointer
    // types differ.
    QCOMPARE(spy.at(0).at(0).value<QVariantList>().size(), 3);
    const int count = interlock ? set.interlockSettingCount() : set.mutingSettingCount();
    QCOMPARE(count, 3);
    QObject *fifth
            = interlock ? static_cast<QObject *>(set.interlockSetting(5)) : set.mutingSetting(5);
    // With three entries left, channel 5 is past the end, and the getter answers with null instead
    // of reading there.
    QCOMPARE(fifth, nullptr);
    // Leaving the list does not delete a record; it is still a child of the set.
    QVERIFY(dropped);

    QList<QObject *> reordered = three;
    // The same three pointers in another order are a change, since the position in the list is the
    // channel.
    std::swap(reordered[0], reordered[1]);
    store(reordered);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(quiet.count(), 0);
}

// Fixes the rules for storing one entry. A type within the list replaces that entry and leaves the
// size. A type from 0 to 7 beyond the list's end makes it a list of 8 in which the other entries
// are null, including those that were there before. Any other type changes nothing, however long
// the list is.
void TestSafetySensorSettings::entrySetter_data()
{
    QTest::addColumn<bool>("interlock");
    QTest::addColumn<int>("listSize");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("expectedSize");
    QTest::addColumn<bool>("othersKept");

    for (bool interlock : {true, false}) {
        const char *kind = interlock ? "interlock" : "muting";
        QTest::addRow("%s: channel 5 of 8", kind) << interlock << 8 << 5 << 8 << true;
        // Channel 5 does not fit a list of 3, so the result has 8 entries, with the new record at
        // 5 and null at the other seven; the three old pointers are gone.
        QTest::addRow("%s: channel 5 of 3", kind) << interlock << 3 << 5 << 8 << false;
        QTest::addRow("%s: channel 2 of 3", kind) << interlock << 3 << 2 << 3 << true;
        QTest::addRow("%s: channel 0 of none", kind) << interlock << 0 << 0 << 8 << false;
        QTest::addRow("%s: type 8", kind) << interlock << 8 << 8 << 8 << true;
        QTest::addRow("%s: type 8 on a short list", kind) << interlock << 3 << 8 << 3 << true;
        QTest::addRow("%s: type -1", kind) << interlock << 8 << -1 << 8 << true;
    }
}

// Shortens both lists to the row's size, stores one record and compares the list with its state
// before. Both lists are shortened so that the one not addressed can be checked for being
// untouched.
void TestSafetySensorSettings::entrySetter()
{
    QFETCH(bool, interlock);
    QFETCH(int, listSize);
    QFETCH(int, type);
    QFETCH(int, expectedSize);
    QFETCH(bool, othersKept);

    SafetySensorSettings set;
    set.setInterlockSettings(set.interlockSettings().mid(0, listSize));
    set.setMutingSettings(set.mutingSettings().mid(0, listSize));
    const QList<InterlockSetting *> interlocksBefore = set.interlockSettings();
    const QList<MutingSetting *> mutingsBefore = set.mutingSettings();
    // Comes after the two list setters, whose signals would otherwise be counted.
    auto spies = spyOnAllSignals(set);

    // Both records live on the stack without a parent, which works because the set stores the
    // pointer and doesn't take ownership.
    InterlockSetting newInterlock;
    MutingSetting newMuting;
    // The cast lets the raw numbers 8 and -1 reach the setter as well.
    const auto protection = static_cast<SafetySensorSettings::ProtectionType>(type);
    if (interlock)
        set.setInterlockSetting(protection, &newInterlock);
    else
        set.setMutingSetting(protection, &newMuting);

    // Unlike the list setters, the entry setters emit nothing, even when the list grows.
    QCOMPARE(totalCount(spies), 0);
    const bool inRange = type >= 0 && type < 8;
    QList<QObject *> entries;
    QList<QObject *> before;
    if (interlock) {
        QCOMPARE(set.mutingSettings(), mutingsBefore);
        for (auto *entry : set.interlockSettings())
            entries.append(entry);
        for (auto *entry : interlocksBefore)
            before.append(entry);
    } else {
        QCOMPARE(set.interlockSettings(), interlocksBefore);
        for (auto *entry : set.mutingSettings())
            entries.append(entry);
        for (auto *entry : mutingsBefore)
            before.append(entry);
    }
    QCOMPARE(entries.size(), expectedSize);
    QObject *stored = interlock ? static_cast<QObject *>(&newInterlock) : &newMuting;
    // For channel 5 of 3, position 5 must hold the new record and the seven others null. For type
    // 8 no position takes the first branch, so the whole list must equal the earlier one.
    for (int n = 0; n < entries.size(); ++n) {
        if (inRange && n == type)
            QCOMPARE(entries.at(n), stored);
        else if (othersKept)
            QCOMPARE(entries.at(n), before.at(n));
        else
            QCOMPARE(entries.at(n), nullptr);
    }
    QCOMPARE(newInterlock.parent(), nullptr);
    QCOMPARE(newMuting.parent(), nullptr);
    // The dropped records are still the set's children.
    QCOMPARE(set.findChildren<InterlockSetting *>(QString(), Qt::FindDirectChildrenOnly).size(), 8);
    // Still 8 although the list may now hold fewer of them: the new record has no parent and so
    // isn't counted.
    QCOMPARE(set.findChildren<MutingSetting *>(QString(), Qt::FindDirectChildrenOnly).size(), 8);
}

void TestSafetySensorSettings::entryGetterOutsideTheList_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("present");
    QTest::newRow("first") << 0 << true;
    QTest::newRow("last") << 7 << true;
    QTest::newRow("8") << 8 << false;
    QTest::newRow("-1") << -1 << false;
}

// Asks for the first and last channel and for the numbers just outside. Outside the list the
// getters return null, so callers must check the result before they use it.
void TestSafetySensorSettings::entryGetterOutsideTheList()
{
    QFETCH(int, type);
    QFETCH(bool, present);
    const SafetySensorSettings set;
    QCOMPARE(set.interlockSetting(type) != nullptr, present);
    QCOMPARE(set.mutingSetting(type) != nullptr, present);
    // Repeats the question with the enum type, which must give the same answer as the plain
    // number.
    QCOMPARE(set.interlockSetting(static_cast<SafetySensorSettings::ProtectionType>(type))
                     != nullptr,
             present);
}

// Shows what copying a set means: the copy gets the same record pointers but no children and no
// parent. Its source stays the owner, so the pointers in a copy are valid only as long as the
// source lives.
void TestSafetySensorSettings::copySharesTheRecords()
{
    QObject owner;
    QPointer<GeneralSetting> general;
    QPointer<InterlockSetting> interlock;
    {
        auto *source = new SafetySensorSettings(&owner);
        general = source->generalSetting();
        interlock = source->interlockSetting(3);
        {
            // Lives in an inner block so that its destruction can be checked while the source
            // still exists.
            SafetySensorSettings copy(*source);
            QCOMPARE(copy.parent(), nullptr);
            QVERIFY(copy.children().isEmpty());
            QCOMPARE(copy.interlockSettings(), source->interlockSettings());
            QCOMPARE(copy.mutingSettings(), source->mutingSettings());
            for (const RecordMember &member : recordMembers())
                QCOMPARE(member.get(copy), member.get(*source));

            // A write through the copy shows up in the source, as both point to the same record.
            copy.generalSetting()->setSlaveAddress(9);
            copy.interlockSetting(3)->setEnabled(true);
            QCOMPARE(source->generalSetting()->slaveAddress(), 9);
            QVERIFY(source->interlockSetting(3)->enabled());

            // Replacing a pointer in the copy leaves the source alone.
            copy.setGeneralSetting(nullptr);
            QCOMPARE(source->generalSetting(), general.data());
        }
        // Destroying the copy must not have deleted the shared records, or the source would be
        // left with dangling pointers.
        QVERIFY(general);
        QVERIFY(interlock);
        delete source;
    }
    // The records were children of the source and were deleted with it.
    QVERIFY(!general);
    QVERIFY(!interlock);
}

// Sends a set through a QVariant and through a queued signal. Both make copies, which have no
// parent and point to the records of the original, so the original has to stay alive while they
// are in use.
void TestSafetySensorSettings::travelsThroughVariantsAndQueuedSignals()
{
    // The name with its namespace has to lead to the same type id as the C++ type, or a lookup by
    // name would miss it.
    QCOMPARE(QMetaType::type("SafetyData::SafetySensorSettings"),
             qMetaTypeId<SafetySensorSettings>());

    SafetySensorSettings set;
    const QVariant variant = QVariant::fromValue(set);
    // Looks at the object inside the variant directly; value() would return a further copy and the
    // checks would be about that one.
    const auto *held = static_cast<const SafetySensorSettings *>(variant.constData());
    QCOMPARE(held->generalSetting(), set.generalSetting());
    QCOMPARE(held->mutingSettings(), set.mutingSettings());
    QCOMPARE(held->parent(), nullptr);

    // A queued signal carries a copy made by the copy constructor: the same
    // records, no parent.
    SetRelay relay;
    QObject context;
    // Starts out invalid, so it also tells whether the receiver has run.
    QVariant received;
    QObject::connect(
            &relay, &SetRelay::sent, &context,
            [&received](const SafetySensorSettings &value) {
                received = QVariant::fromValue(value);
            },
            Qt::QueuedConnection);
    // Only posts an event to the context object. The lambda runs when processEvents() delivers it,
    // hence the check for an invalid variant in between.
    emit relay.sent(set);
    QVERIFY(!received.isValid());
    QCoreApplication::processEvents();
    QVERIFY(received.isValid());
    const auto *delivered = static_cast<const SafetySensorSettings *>(received.constData());
    QCOMPARE(delivered->parent(), nullptr);
    QCOMPARE(delivered->encoderInputSetting(), set.encoderInputSetting());
    QCOMPARE(delivered->interlockSettings(), set.interlockSettings());
}

// Puts non-default values into listed, dropped and missing records, calls init() and checks that
// it resets the records the set points to at that moment, skips null, keeps the list lengths and
// emits nothing.
void TestSafetySensorSettings::initResetsWhatIsPresentSilently()
{
    SafetySensorSettings set;
    InterlockSetting *first = set.interlockSetting(0);
    InterlockSetting *third = set.interlockSetting(2);
    MutingSetting *muting = set.mutingSetting(1);
    first->setEnabled(true);
    third->setDelay(4);
    muting->setInputSequence(2);
    set.interlockSetting(5)->setEnabled(true); // dropped below, so never reset
    // Cuts the list to three with a gap, so init() meets a null entry in the middle and must still
    // reach the one after it.
    set.setInterlockSettings({first, nullptr, third});
    set.setMutingSettings({nullptr, muting});
    set.setSensingSetting(nullptr);
    set.generalSetting()->setUserName("operator");
    set.areaSequenceSetting()->setEnabled(true);
    set.udpCommunicationSetting()->setPortNumber(1);

    // Placed after the setters above, which emit; from here on only init() can raise a count.
    auto spies = spyOnAllSignals(set);
    set.init();
    QCOMPARE(totalCount(spies), 0);

    QVERIFY(!first->enabled());
    QCOMPARE(third->delay(), 0);
    QCOMPARE(muting->inputSequence(), 0);
    QCOMPARE(set.generalSetting()->userName(), QString("Undefined"));
    QVERIFY(!set.areaSequenceSetting()->isEnabled());
    // The port was set to 1 above, so this shows a default that is not zero being put back.
    QCOMPARE(set.udpCommunicationSetting()->portNumber(), 10940);
    const auto children = set.findChildren<InterlockSetting *>();
    // Children are listed in the order of creation, so index 5 is the record of channel 5. It is
    // still enabled: init() goes through the list, not through the children.
    QVERIFY(children.at(5)->enabled());
    // The length stays 3; init() does not fill the list up to eight again.
    QCOMPARE(set.interlockSettingCount(), 3);
}

// Pins the names and the order of the declared signals and slots. The meta-object numbers methods
// in the order of declaration, so adding, renaming or moving one makes this test fail until its
// lists are adapted.
void TestSafetySensorSettings::methodOrder()
{
    const QStringList expectedSignals
            = {"areaParameterSettingChanged",    "generalSettingChanged",
               "sensingSettingChanged",          "interlockSettingsChanged",
               "referenceMonitorSettingChanged", "mutingSettingsChanged",
               "auxiliarySettingChanged",        "encoderInputSettingChanged",
               "areaSequenceSettingChanged",     "ipAddressSettingChanged",
               "nanoSegDisplaySettingChanged",   "laserOffModeSettingChanged",
               "udpCommunicationSettingChanged"};
    // These are init(), eleven record setters, and for each of the two lists one setter for the
    // whole and one for an entry. The entry setters have no signal of their own in the list above.
    const QStringList expectedSlots = {"init",
                                       "setAreaParameterSetting",
                                       "setGeneralSetting",
                                       "setSensingSetting",
                                       "setInterlockSettings",
                                       "setInterlockSetting",
                                       "setReferenceMonitorSetting",
                                       "setMutingSettings",
                                       "setMutingSetting",
                                       "setAuxiliarySetting",
                                       "setEncoderInputSetting",
                                       "setAreaSequenceSetting",
                                       "setIpAddressSetting",
                                       "setNanoSegDisplaySetting",
                                       "setLaserOffModeSetting",
                                       "setUdpCommunicationSetting"};

    const QMetaObject &meta = SafetySensorSettings::staticMetaObject;
    const QStringList declaredSignals = RecordCompare::declaredMethods(meta, QMetaMethod::Signal);
    const QStringList declaredSlots = RecordCompare::declaredMethods(meta, QMetaMethod::Slot);
    QCOMPARE(declaredSignals, expectedSignals);
    QCOMPARE(declaredSlots, expectedSlots);
    // The offset counts the inherited properties, so equal numbers mean that the class declares
    // none itself.
    QCOMPARE(meta.propertyCount(), meta.propertyOffset());
}

ZW_TEST_GUILESS_MAIN(TestSafetySensorSettings)

#include "tst_safetysensorsettings.moc"
