/*
 * Runs the interlock and muting pages through the same checks, since both must follow one set of
 * rules for showing, switching and resetting protections. makeHarness() picks an adapter by the
 * "kind" column, and the adapter maps shared calls to the page's own methods and logs its signals
 * as short strings. A test sets up a page, clears the log, acts, and compares the log with an
 * exact list, so the order of signals is part of what is fixed. The start/restart editors exist
 * only on the interlock page and are tested on it directly. Protections are numbered from 0 in
 * calls and from 1 in titles and object names.
 */
#include "interlocksettingwidget.h"
#include "mutingsettingwidget.h"
#include "support_descriptors.h"
#include "testprogram.h"
#include "widgetmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

using SettingsProtection = SafetyData::SafetySensorSettings::ProtectionType;

// No range check happens here, because the tests also use it to hand the pages numbers such as -1
// or 8.
SettingsProtection protection(int type)
{
    return static_cast<SettingsProtection>(type);
}

// Marks the texts of the two pages and of their base as "[text]", to show
// which pieces of a title went through translation.
class BracketTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself as empty, and installing an empty one
    // sends no language change event. This one makes its texts in code, so it has to say
    // otherwise.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QByteArray name(context);
        // A null string means "no translation here", so texts of other contexts fall through to
        // the next translator or to the source text.
        if (name != "InterlockSettingWidget" && name != "MutingSettingWidget"
            && name != "ProtectionGroupsPage")
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// One of the two protection pages behind the same operations, with every
// signal recorded in order: "e<type>:<on>" for a switched function,
// "<combo><type>:<index>" for a combo and "h<type>:<on>" for hardware input.
class PageHarness
{
public:
    // Tests own a harness through a pointer to this base, so deleting it needs a virtual
    // destructor to reach the page inside.
    virtual ~PageHarness() = default;
    virtual QWidget &page() = 0;
    virtual QString function() const = 0;
    virtual void setCount(int count) = 0;
    virtual int count() const = 0;
    virtual void setChecked(int type, bool checked) = 0;
    virtual bool isEnabled(int type) const = 0;
    virtual void setHardwareInput(int type, bool checked) = 0;
    virtual bool isHardwareInput(int type) const = 0;
    virtual QList<QComboBox *> combos(int type) const = 0;
    virtual QString groupName(int type) const = 0;
    // The log names of the combos' signals, in the order of combos().
    virtual QStringList comboSignals() const = 0;

    // Looks the group up by object name and returns null when the page has no group of that name,
    // so callers stay within the five protections.
    QGroupBox *group(int type) { return page().findChild<QGroupBox *>(groupName(type)); }
    // Lives in the base and so outlasts the page, which is a member of the derived class. A signal
    // sent while the page is being destroyed still finds a valid log.
    QStringList log;

protected:
    // Logs every emission of a page's (protection, value) signal under name.
    template<typename Page, typename Value>
    void recordSignal(Page *page, void (Page::*signal)(SettingsProtection, Value), const char *name)
    {
        // The signal is passed as a member pointer, so one template serves bool and index values
        // alike. Hardware input switched on for type 1 is logged as "h1:1".
        QObject::connect(page, signal, [this, name](SettingsProtection type, Value value) {
            log << QStringLiteral("%1%2:%3")
                       .arg(QLatin1String(name))
                       .arg(static_cast<int>(type))
                       .arg(static_cast<int>(value));
        });
    }
};

class InterlockHarness : public PageHarness
{
public:
    InterlockHarness()
    {
        using W = InterlockSettingWidget;
        // Connecting in the constructor means that the first change a test makes is already
        // logged. The letters have to match those of comboSignals() and of the expected lists.
        recordSignal(&m_page, &W::interlockEnabled, "e");
        recordSignal(&m_page, &W::delayChanged, "d");
        recordSignal(&m_page, &W::hardwareInputChanged, "h");
    }
    QWidget &page() override { return m_page; }
    InterlockSettingWidget &interlock() { return m_page; }
    QString function() const override { return QStringLiteral("Interlock"); }
    void setCount(int count) override { m_page.setProtectionCount(count); }
    int count() const override { return m_page.protectionCount(); }
    void setChecked(int type, bool checked) override
    {
        m_page.setChecked(protection(type), checked);
    }
    bool isEnabled(int type) const override { return m_page.isInterlockEnabled(protection(type)); }
    void setHardwareInput(int type, bool checked) override
    {
        m_page.setHWInputCheck(protection(type), checked);
    }
    bool isHardwareInput(int type) const override
    {
        return m_page.isHardwareInputChecked(protection(type));
    }
    QList<QComboBox *> combos(int type) const override
    {
        // The page returns null for an unknown protection. An empty list takes its place so that
        // loops over the combos simply do nothing.
        QComboBox *delay = m_page.delayComboBox(protection(type));
        return delay ? QList<QComboBox *>{delay} : QList<QComboBox *>{};
    }
    QString groupName(int type) const override
    {
        return QStringLiteral("groupInterlock%1").arg(type + 1);
    }
    QStringList comboSignals() const override { return {QStringLiteral("d")}; }

private:
    InterlockSettingWidget m_page;
};

class MutingHarness : public PageHarness
{
public:
    MutingHarness()
    {
        using W = MutingSettingWidget;
        recordSignal(&m_page, &W::mutingEnabled, "e");
        recordSignal(&m_page, &W::inputSequenceChanged, "s");
        recordSignal(&m_page, &W::inputIntervalChanged, "t");
        recordSignal(&m_page, &W::mutingPeriodChanged, "m");
        recordSignal(&m_page, &W::overridePeriodChanged, "o");
        recordSignal(&m_page, &W::hardwareInputChanged, "h");
    }
    QWidget &page() override { return m_page; }
    QString function() const override { return QStringLiteral("Muting"); }
    void setCount(int count) override { m_page.setProtectionCount(count); }
    int count() const override { return m_page.protectionCount(); }
    void setChecked(int type, bool checked) override
    {
        m_page.setChecked(protection(type), checked);
    }
    bool isEnabled(int type) const override { return m_page.isChecked(protection(type)); }
    void setHardwareInput(int type, bool checked) override
    {
        m_page.setHWInputCheck(protection(type), checked);
    }
    bool isHardwareInput(int type) const override
    {
        return m_page.isHWInputChecked(protection(type));
    }
    QList<QComboBox *> combos(int type) const override
    {
        const SettingsProtection t = protection(type);
        QList<QComboBox *> boxes{m_page.inputSequenceBox(t), m_page.inputIntervalBox(t),
                                 m_page.mutingPeriodBox(t), m_page.overridePeriodBox(t)};
        // For an unknown protection all four getters give null, and removing these leaves an empty
        // list, just as on the interlock page.
        boxes.removeAll(nullptr);
        return boxes;
    }
    QString groupName(int type) const override
    {
        return QStringLiteral("groupMuting%1").arg(type + 1);
    }
    QStringList comboSignals() const override
    {
        // Same order as the boxes in combos(): the shrink test pairs box k with name k, so a
        // change to one list must be made in the other.
        return {QStringLiteral("s"), QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("o")};
    }

private:
    MutingSettingWidget m_page;
};

std::unique_ptr<PageHarness> makeHarness(const QString &kind)
{
    // Any kind other than "interlock" yields the muting page, so a new kind needs its own branch
    // here.
    if (kind == QLatin1String("interlock"))
        return std::make_unique<InterlockHarness>();
    return std::make_unique<MutingHarness>();
}

QString title(const PageHarness &harness, int type, bool enabled)
{
    // Type 0 on the interlock page, enabled, gives "Protection 1 - Interlock settings (Enabled)".
    return QStringLiteral("Protection %1 - %2 settings (%3)")
        .arg(type + 1)
        .arg(harness.function(), enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
}

// Sets every combo of the protection to its last item.
void moveCombos(PageHarness &harness, int type)
{
    // A combo signals only a real change of index, and those signals land in the log. Callers
    // clear it afterwards when they compare what follows.
    for (QComboBox *box : harness.combos(type))
        box->setCurrentIndex(box->count() - 1);
}

} // namespace

// The paired "_data" slots that call pages() run their test once for each page. counts() builds
// its own table because it needs more columns, and the start/restart tests use no rows.
class TestProtectionPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void initialState_data() { pages(); }
    void initialState();
    void growingToThree_data() { pages(); }
    void growingToThree();
    void shrinkingResetsHiddenGroups_data() { pages(); }
    void shrinkingResetsHiddenGroups();
    void keepOne_data() { pages(); }
    void keepOne();
    void lastCheckedProtectionThree_data() { pages(); }
    void lastCheckedProtectionThree();
    void titlesFromTranslatedPieces_data() { pages(); }
    void titlesFromTranslatedPieces();
    void hardwareInputs_data() { pages(); }
    void hardwareInputs();
    void counts_data();
    void counts();
    void protectionsOutOfRange_data() { pages(); }
    void protectionsOutOfRange();
    void languageSwitchKeepsIndexes_data() { pages(); }
    void languageSwitchKeepsIndexes();
    void startRestartEditors();
    void startRestartWithoutEditorKind();
    void evidence();

private:
    void pages();
};

void TestProtectionPages::initTestCase()
{
    // QSignalSpy can store a signal argument only if its type is known to the meta-object system,
    // and restartChanged carries this enum.
    qRegisterMetaType<SettingsProtection>();
}

void TestProtectionPages::pages()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("interlock") << "interlock";
    QTest::newRow("muting") << "muting";
}

void TestProtectionPages::initialState()
{
    QFETCH(QString, kind);
    auto harness = makeHarness(kind);
    // isVisible() is false for a child until its window is shown, so the visibility checks depend
    // on this call.
    harness->page().show();
    QCOMPARE(harness->count(), 1);
    QVERIFY(harness->group(0)->isVisible());
    // With a single protection there is nothing to choose, so its group has no check box and
    // counts as enabled.
    QVERIFY(!harness->group(0)->isCheckable());
    QCOMPARE(harness->group(0)->title(), title(*harness, 0, true));
    QVERIFY(harness->isEnabled(0));
    for (int type = 1; type < 5; ++type) {
        QVERIFY(!harness->group(type)->isVisible());
        QVERIFY(!harness->isEnabled(type));
    }
    QVERIFY(harness->log.isEmpty());
}

void TestProtectionPages::growingToThree()
{
    QFETCH(QString, kind);
    auto harness = makeHarness(kind);
    harness->page().show();
    harness->setCount(3);
    // New protections are switched on from the highest down. Protection 1 was on already and sends
    // nothing.
    QCOMPARE(harness->log, (QStringList{"e2:1", "e1:1"}));
    for (int type = 0; type < 3; ++type) {
        QVERIFY(harness->group(type)->isVisible());
        QVERIFY(harness->group(type)->isCheckable());
        QVERIFY(harness->group(type)->isChecked());
        QVERIFY(harness->isEnabled(type));
        QCOMPARE(harness->group(type)->title(), title(*harness, type, true));
    }
    QVERIFY(!harness->group(3)->isVisible());
    QCOMPARE(harness->count(), 3);
}

void TestProtectionPages::shrinkingResetsHiddenGroups()
{
    QFETCH(QString, kind);
    auto harness = makeHarness(kind);
    harness->page().show();
    harness->setCount(3);
    // The combos leave index 0 first; otherwise a reset would change nothing and could not be
    // seen.
    moveCombos(*harness, 1);
    moveCombos(*harness, 2);
    moveCombos(*harness, 0);
    harness->log.clear();

    harness->setCount(1);

    // Protection 2 goes while protection 3 is still on; protection 3 is then
    // the last one, and protection 1 is enabled instead.
    const QStringList enabled{"e1:0", "e0:1", "e2:0"};
    // Combo resets are logged between the switches and differ between the pages, so only the "e"
    // entries are compared in order. "e0:1" is sent even though protection 1 was on already.
    QStringList switched;
    for (const QString &entry : qAsConst(harness->log)) {
        if (entry.startsWith(QLatin1Char('e')))
            switched << entry;
    }
    QCOMPARE(switched, enabled);
    for (int type : {1, 2}) {
        QVERIFY(!harness->group(type)->isVisible());
        QVERIFY(!harness->group(type)->isChecked());
        QVERIFY(!harness->isEnabled(type));
        const QList<QComboBox *> boxes = harness->combos(type);
        for (int k = 0; k < boxes.size(); ++k) {
            QCOMPARE(boxes[k]->currentIndex(), 0);
            // Each reset combo reported index 0.
            QVERIFY(harness->log.contains(
                QStringLiteral("%1%2:0").arg(harness->comboSignals().at(k)).arg(type)));
        }
    }
    QVERIFY(!harness->group(0)->isCheckable());
    QVERIFY(harness->isEnabled(0));
    QCOMPARE(harness->group(0)->title(), title(*harness, 0, true));
    // Protection 1 stays in use, so its combos must keep their last index while those of the
    // hidden groups go back to 0.
    for (QComboBox *box : harness->combos(0))
        QCOMPARE(box->currentIndex(), box->count() - 1);
    QCOMPARE(harness->count(), 1);
}

void TestProtectionPages::keepOne()
{
    QFETCH(QString, kind);
    auto harness = makeHarness(kind);
    harness->setCount(2);
    harness->setChecked(1, false);
    QCOMPARE(harness->log, (QStringList{"e1:1", "e1:0"}));
    harness->log.clear();

    // Protection 1 is now the only one on. Switching it off first turns on protection 2 and then
    // lets it go, so a listener following the signals never sees all protections off.
    harness->setChecked(0, false);

    QCOMPARE(harness->log, (QStringList{"e1:1", "e0:0"}));
    QVERIFY(harness->group(1)->isChecked());
    QVERIFY(!harness->group(0)->isChecked());
    QCOMPARE(harness->group(1)->title(), title(*harness, 1, true));
    QCOMPARE(harness->group(0)->title(), title(*harness, 0, false));
}

void TestProtectionPages::lastCheckedProtectionThree()
{
    QFETCH(QString, kind);
    auto harness = makeHarness(kind);
    harness->setCount(3);
    harness->setChecked(0, false);
    harness->setChecked(1, false);
    harness->log.clear();
    // When the last one on is not protection 1, the page falls back to protection 1 and leaves
    // protection 2 off.
    harness->setChecked(2, false);
    QCOMPARE(harness->log, (QStringList{"e0:1", "e2:0"}));
    QVERIFY(harness->isEnabled(0));
    QVERIFY(!harness->isEnabled(1));
    QVERIFY(!harness->isEnabled(2));
}

void TestProtectionPages::titlesFromTranslatedPieces()
{
    QFETCH(QString, kind);
    auto harness = makeHarness(kind);
    harness->setCount(2);
    BracketTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The switch makes the page build a new title while the translator is installed. The brackets
    // stay after its removal because no events are processed before the comparison.
    harness->setChecked(1, false);
    QCoreApplication::removeTranslator(&translator);
    // The number and the dash stand outside the brackets: they are put in by code, and the three
    // words or phrases around them are looked up separately.
    QCOMPARE(
        harness->group(1)->title(),
        QStringLiteral("[Protection] 2 - [%1 settings][ (Disabled)]").arg(harness->function()));
}

void TestProtectionPages::hardwareInputs()
{
    QFETCH(QString, kind);
    auto harness = makeHarness(kind);
    harness->setCount(5);
    harness->log.clear();
    // Only the first two protections have a hardware input. Types 2 to 4 exist and are shown here
    // but lack one, while -1 and 7 are no protections at all; all of these are ignored without a
    // signal.
    for (int type : {2, 3, 4, -1, 7}) {
        harness->setHardwareInput(type, true);
        QVERIFY(!harness->isHardwareInput(type));
    }
    QVERIFY(harness->log.isEmpty());
    harness->setHardwareInput(1, true);
    QVERIFY(harness->isHardwareInput(1));
    QVERIFY(!harness->isHardwareInput(0));
    QCOMPARE(harness->log, QStringList{"h1:1"});
}

void TestProtectionPages::counts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("held");
    QTest::addColumn<QStringList>("emitted");
    // Growing from 1 to 5 switches on types 4, 3, 2 and 1 in that order.
    const QStringList five{"e4:1", "e3:1", "e2:1", "e1:1"};
    for (const char *kind : {"interlock", "muting"}) {
        const QString name = QString::fromLatin1(kind);
        // The count is held between 1 and 5. Both 0 and -3 become 1, which is already the state at
        // the start, so no signal follows; 6, 8 and 1000 all behave like 5.
        QTest::addRow("%s 0", kind) << name << 0 << 1 << QStringList{};
        QTest::addRow("%s -3", kind) << name << -3 << 1 << QStringList{};
        QTest::addRow("%s 6", kind) << name << 6 << 5 << five;
        QTest::addRow("%s 8", kind) << name << 8 << 5 << five;
        QTest::addRow("%s 1000", kind) << name << 1000 << 5 << five;
    }
}

void TestProtectionPages::counts()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(int, held);
    QFETCH(QStringList, emitted);
    auto harness = makeHarness(kind);
    harness->page().show();
    harness->setCount(count);
    QCOMPARE(harness->count(), held);
    QCOMPARE(harness->log, emitted);
    for (int type = 0; type < 5; ++type)
        QCOMPARE(harness->group(type)->isVisible(), type < held);
}

void TestProtectionPages::protectionsOutOfRange()
{
    QFETCH(QString, kind);
    auto harness = makeHarness(kind);
    harness->setCount(2);
    // Moves combos off index 0 so that a stray reset during the calls below would send a signal
    // and show up in the log.
    moveCombos(*harness, 1);
    harness->log.clear();
    // Covers a number below the range, the first one above it and one further out. Setters must do
    // nothing and getters must answer false or empty.
    for (int type : {-1, 5, 8}) {
        harness->setChecked(type, false);
        harness->setHardwareInput(type, true);
        QVERIFY(!harness->isEnabled(type));
        QVERIFY(!harness->isHardwareInput(type));
        QVERIFY(harness->combos(type).isEmpty());
    }
    QVERIFY(harness->log.isEmpty());
    QVERIFY(harness->isEnabled(0));
    QVERIFY(harness->isEnabled(1));
}

void TestProtectionPages::languageSwitchKeepsIndexes()
{
    QFETCH(QString, kind);
    auto harness = makeHarness(kind);
    harness->setCount(3);
    moveCombos(*harness, 0);
    moveCombos(*harness, 2);
    QList<QComboBox *> boxes = harness->combos(1);
    // Gives one box an index of 1, so the comparison covers a choice other than the first entry,
    // and the unchecked group shows that disabled settings are kept too.
    boxes.first()->setCurrentIndex(1);
    harness->setChecked(1, false);
    QList<int> before;
    // All five protections are read, hidden ones included, because their combos have to survive
    // the language change as well.
    for (int type = 0; type < 5; ++type) {
        for (QComboBox *box : harness->combos(type))
            before << box->currentIndex();
    }
    harness->log.clear();

    switchLanguage(harness->page(), QStringLiteral("ja_JP"));

    QList<int> after;
    for (int type = 0; type < 5; ++type) {
        for (QComboBox *box : harness->combos(type)) {
            after << box->currentIndex();
            // Guards against a list that came back empty or with a single entry after the switch.
            QVERIFY(box->count() > 1);
        }
    }
    QCOMPARE(after, before);
    // Refilling a combo can move its index for a moment. None of that may reach listeners, who
    // would take it for a choice made by the user.
    QVERIFY(harness->log.isEmpty());
    QCOMPARE(harness->group(0)->title(), title(*harness, 0, true));
    QCOMPARE(harness->group(1)->title(), title(*harness, 1, false));
    QCOMPARE(harness->group(3)->title(), title(*harness, 3, false));
    // The default locale belongs to the whole process, so it is set back for the tests that run
    // later.
    QLocale::setDefault(QLocale::c());
}

void TestProtectionPages::startRestartEditors()
{
    InterlockSettingWidget page;
    QSignalSpy restartSpy(&page, &InterlockSettingWidget::restartChanged);
    page.initStartRestartModel(testDescriptor(QStringLiteral("start_restart")));
    // Editors exist for all five protections from the start, even though only one is shown, and
    // each begins at mode 1.
    for (int type = 0; type < 5; ++type) {
        WidgetManager *manager = page.restartManager(protection(type));
        QVERIFY(manager);
        QCOMPARE(manager->localValue().toInt(), 1);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("restartLabel%1").arg(type + 1))->text(),
                 QStringLiteral("Start/Restart"));
    }
    QVERIFY(!page.restartManager(protection(5)));

    page.setProtectionCount(3);
    // Drops whatever the growth to three may have sent, so that the count below belongs to
    // setStartRestartMode() alone.
    restartSpy.clear();
    page.setStartRestartMode(protection(2), 2);
    QCOMPARE(restartSpy.count(), 1);
    QCOMPARE(restartSpy.at(0).at(0).value<SettingsProtection>(), protection(2));
    QCOMPARE(restartSpy.at(0).at(1).toInt(), 2);

    // A refill keeps the chosen mode.
    page.updateStartRestartModel(protection(2), testDescriptor(QStringLiteral("start_restart")));
    QCOMPARE(page.restartManager(protection(2))->localValue().toInt(), 2);

    page.setProtectionCount(2);
    // Hiding protection 3 sets its mode to 0, not back to the 1 it began with.
    QCOMPARE(page.restartManager(protection(2))->localValue().toInt(), 0);

    QSignalSpy languageSpy(&page, &InterlockSettingWidget::languageChanged);
    restartSpy.clear();
    switchLanguage(page, QStringLiteral("ja_JP"));
    QCOMPARE(languageSpy.count(), 1);
    // The signal carries only the language part: "ja_JP" arrives as "ja".
    QCOMPARE(languageSpy.at(0).at(0).toString(), QStringLiteral("ja"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("restartLabel1"))->text(),
             QStringLiteral("Kidou"));
    // As with the combos, a new language changes the label but neither reports nor alters the
    // chosen mode.
    QCOMPARE(restartSpy.count(), 0);
    QCOMPARE(page.restartManager(protection(0))->localValue().toInt(), 1);
    QLocale::setDefault(QLocale::c());
}

void TestProtectionPages::startRestartWithoutEditorKind()
{
    InterlockSettingWidget page;
    QJsonObject descriptor = testDescriptor(QStringLiteral("start_restart"));
    // Replaces the editor kind with one for which no editor is built. The page then holds no
    // managers, and every later call has to cope with that.
    descriptor.insert(QStringLiteral("widget_type"), QStringLiteral("wheel"));
    QSignalSpy restartSpy(&page, &InterlockSettingWidget::restartChanged);
    page.initStartRestartModel(descriptor);
    page.updateStartRestartModel(protection(0), descriptor);
    page.setStartRestartMode(protection(0), 2);
    // Growing and shrinking also run the code that enables and resets protections, this time with
    // no editor to reset.
    page.setProtectionCount(3);
    page.setProtectionCount(1);
    for (int type = 0; type < 5; ++type)
        QVERIFY(!page.restartManager(protection(type)));
    QCOMPARE(restartSpy.count(), 0);
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("restartLabel1"))->text().isEmpty());
}

void TestProtectionPages::evidence()
{
    InterlockSettingWidget page;
    page.initStartRestartModel(testDescriptor(QStringLiteral("start_restart")));
    page.setProtectionCount(3);
    // One protection is switched off so that the picture shows both an enabled and a disabled
    // group.
    page.setChecked(protection(1), false);
    page.resize(1000, 420);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(saveEvidence(page, QStringLiteral("functions-interlock.png")));
}

ZW_TEST_MAIN(TestProtectionPages)
#include "tst_protectionpages.moc"
