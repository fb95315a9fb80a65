/*
 * Builds forms from JSON arrays of setting blocks and checks the rows, groups and records that
 * result, and the script rules that connect the rows. A helper holds a container with its host
 * widget and layout, finds rows by name and notes the order of change signals, while two small
 * functions put the JSON together. setModel() builds the rows and also applies the rules, so tests
 * that count messages or signals clear them, or begin counting, after the build. Message boxes are
 * caught by an object renewed for each test. The script engine is shared by the process, so its
 * time limit is put back afterwards.
 */
#include "functionexecutionsupport.h"
#include "scriptedprompts.h"
#include "settingfield.h"
#include "settingscontainerwidget.h"
#include "support_json.h"
#include "support_messagecount.h"
#include "testprogram.h"
#include "widgetmanager.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

using Record = SettingsContainerWidget::ParameterRecord;

// A container building into the layout of a host widget, as the region
// parameters view uses it.
struct Form
{
    // Must stay before the container. Members are destroyed in reverse order, so the container
    // leaves its parent first; a host destroyed earlier would try to delete a child that is a
    // member here.
    QWidget host;
    QVBoxLayout *layout = new QVBoxLayout(&host);
    SettingsContainerWidget container{&host};
    QStringList changed;

    Form()
    {
        // Has to come before any setModel(), as a container without a layout builds no rows.
        container.setContainerLayout(layout);
        // Notes the names in the order the signals arrive, which is how the tests see the order in
        // which rules run.
        QObject::connect(
            &container, &SettingsContainerWidget::settingFieldChanged,
            [this](const Record &record) { changed.append(QString::fromLatin1(record.name)); });
    }

    SettingField *row(const QString &name) const
    {
        // The records are kept in a local variable so that both iterators and the comparison with
        // cend() belong to the same vector.
        const QVector<Record> records = container.parameterRecords();
        const auto found
            = SettingsContainerWidget::findParameterRecord(records.cbegin(), records.cend(), name);
        // Null for an unknown name, which also serves to tell that a row was not built.
        return found == records.cend() ? nullptr : found->field;
    }

    Record record(const QString &name) const
    {
        const QVector<Record> records = container.parameterRecords();
        const auto found
            = SettingsContainerWidget::findParameterRecord(records.cbegin(), records.cend(), name);
        // This is a copy made at the time of the call: later changes to the container's records do
        // not show in it, though its pointers lead to the live row and group. An unknown name
        // gives a default-constructed record.
        return found == records.cend() ? Record() : *found;
    }

    QStringList names() const
    {
        QStringList list;
        const QVector<Record> records = container.parameterRecords();
        for (const Record &record : records)
            list.append(QString::fromLatin1(record.name));
        return list;
    }

    // As the user would type it.
    void type(const QString &name, int value) const
    {
        // Goes through the editor and not through the row's own setter. The row must exist and
        // have a spin box, and a value equal to the present one causes no change signal.
        qobject_cast<QSpinBox *>(row(name)->manager()->widget())->setValue(value);
    }
};

// Builds one block. The rules are a complete JSON array, and the extra text is one or more members
// without a leading comma. The range of -1000 to 1000 is wide so that results of rules, also
// negative ones, are not cut off.
QByteArray spin(const QByteArray &name, const QByteArray &rules = QByteArray(),
                const QByteArray &extra = QByteArray())
{
    QByteArray block = "{\"name\": \"" + name
                       + "\", \"widget_type\": \"spinbox\", \"values\": {\"min\": -1000, \"max\": "
                         "1000}, \"default_value\": 1";
    if (!rules.isEmpty())
        block += ", \"onValueChanged\": " + rules;
    // Extra members come last, so a member given twice takes the later value: "C" in the fixture
    // replaces the default of 1 this way.
    if (!extra.isEmpty())
        block += ", " + extra;
    return block + "}";
}

// The names to depend on are passed as JSON text, either a quoted name or an array. The source is
// put between double quotes as it is, so it must use single quotes and contain no backslash.
QByteArray rule(const QByteArray &dependsOn, const QByteArray &action, const QByteArray &source)
{
    return "{\"dependsOn\": " + dependsOn + ", \"" + action + "\": \"" + source + "\"}";
}

} // namespace

class TestSettingsContainer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fixtureRecords();
    void ruleChainCascadesDepthFirst();
    void equalArrayRebuildsNothing();
    void emptyArrayRemovesEverything();
    void rejectedBlocks_data();
    void rejectedBlocks();
    void groupNames();
    void groupItemsObjectIsOneRow();
    void visibility_data();
    void visibility();
    void missingDependencyShiftsArguments();
    void ownChangeDoesNotTriggerOwnRule();
    void showMessage_data();
    void showMessage();
    void cyclicRulesEndWithOneWarning();
    void failingRulesChangeNothing();
    void endlessRuleIsInterrupted();
    void valueWritten();
    void groupTitlesFollowLanguage();
    void withoutLayout();
    void deepNesting();
    void demoPicture();

private:
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

void TestSettingsContainer::init()
{
    // Rules that show a message are given the language as well, so the expected texts with "en"
    // depend on this locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Must be in place before a form is built, since a bad block or a rule can open a message box
    // during setModel().
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void TestSettingsContainer::cleanup()
{
    m_prompts.reset();
    // The endless-rule test lowers this limit on the shared object, and later tests would inherit
    // it.
    globalFunctionExecutionSupport()->setTimeLimit(FunctionExecutionSupport::DefaultTimeLimit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A row, a number to be skipped, and a group with "B", a block without a name, and "C". "B" is
// twice "A" and "C" is one more than "B", so an "A" of 1 leads to 2 and 3.
const QByteArray Fixture
    = "[" + spin("A")
      + ", 12, {\"title\": {\"en\": \"Group\", \"ja\": \"G\"}, "
        "\"items\": ["
      + spin("B", "[" + rule("\"A\"", "setValue", "function(b, a) { return a * 2; }") + "]",
             "\"writeBefore\": [\"A\", 3], \"readBefore\": \"A\"")
      + ", {\"widget_type\": \"spinbox\"}, "
      + spin("C", "[" + rule("[\"B\"]", "setValue", "function(c, b) { return b + 1; }") + "]",
             "\"default_value\": [\"0x10\", \"010\"]")
      + "]}]";

void TestSettingsContainer::fixtureRecords()
{
    Form form;
    QSignalSpy added(&form.container, &SettingsContainerWidget::settingFieldAdded);
    form.container.setModel(jsonArray(Fixture));
    QCOMPARE(form.names(), (QStringList{"A", "B", "C"}));
    QCOMPARE(added.count(), 3);
    // The one message is for the block without a name. The number 12 is passed over silently.
    QCOMPARE(m_prompts->texts(), QStringList{"Invalid setting block found."});
    QCOMPARE(m_prompts->calls.at(0).icon, QMessageBox::Critical);

    const Record a = form.record("A");
    const Record b = form.record("B");
    const Record c = form.record("C");
    QVERIFY(!a.group);
    QVERIFY(b.group);
    QCOMPARE(b.group, c.group);
    // Row "A" takes number 0 and the skipped 12 takes none, so the group gets 1.
    QCOMPARE(b.group->objectName(), QString("GroupBox_1"));
    QCOMPARE(b.group->title(), QString("Group"));
    QCOMPARE(b.field->parentWidget(), b.group);
    QCOMPARE(a.value, QVariant(1));
    // The 3 in the list is not a name and is left out.
    QCOMPARE(b.writeBefore, QStringList{"A"});
    // A single string is accepted as a list of one.
    QCOMPARE(b.readBefore, QStringList{"A"});
    // Within this list "0x10" is turned into 16, while "010" stays a text.
    QCOMPARE(c.value, QVariant(QVariantList{16, "010"}));
    QCOMPARE(b.onValueChanged.size(), 1);
    QVERIFY(a.visible && b.visible && c.visible);

    // setModel applied the rules once per record, in record order.
    QCOMPARE(b.field->localValue(), QVariant(2));
    QCOMPARE(c.field->localValue(), QVariant(3));
}

void TestSettingsContainer::ruleChainCascadesDepthFirst()
{
    Form form;
    form.container.setModel(jsonArray(Fixture));
    // Building has already sent change signals, and only those that follow from typing are of
    // interest.
    form.changed.clear();
    form.type("A", 5);
    QCOMPARE(form.row("B")->localValue(), QVariant(10));
    QCOMPARE(form.row("C")->localValue(), QVariant(11));
    // A change first runs the rules of the rows that depend on it and is reported afterwards. "A"
    // sets "B", which sets "C", so the deepest change is reported first: 11, then 10, then 5.
    QCOMPARE(form.changed, (QStringList{"C", "B", "A"}));
}

void TestSettingsContainer::equalArrayRebuildsNothing()
{
    Form form;
    form.container.setModel(jsonArray(Fixture));
    const SettingField *before = form.row("B");
    // Hides the row behind the container's back; the record still says visible.
    form.row("C")->setVisible(false);
    QSignalSpy added(&form.container, &SettingsContainerWidget::settingFieldAdded);
    form.changed.clear();
    form.container.setModel(jsonArray(Fixture));
    // An equal array keeps the rows, so pointers to them stay valid.
    QCOMPARE(added.count(), 0);
    QCOMPARE(form.row("B"), before);
    // The records are still gone through once more. The rules give the values already there, so
    // nothing cascades and the names come in record order.
    QCOMPARE(form.changed, (QStringList{"A", "B", "C"}));
    QVERIFY(!form.row("C")->isHidden()); // its record says visible
}

void TestSettingsContainer::emptyArrayRemovesEverything()
{
    Form form;
    form.container.setModel(jsonArray(Fixture));
    // A guarded pointer turns null when the row is destroyed. The check below runs without an
    // event loop in between, so the rows must be gone when setModel() returns.
    QPointer<SettingField> row = form.row("B");
    form.container.setModel(QJsonArray());
    QVERIFY(form.container.parameterRecords().isEmpty());
    QCOMPARE(form.layout->count(), 0);
    QVERIFY(!row);
    QVERIFY(form.host.findChildren<QGroupBox *>().isEmpty());
}

void TestSettingsContainer::rejectedBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("message");

    QTest::newRow("no name") << QByteArray(R"({"widget_type": "spinbox"})")
                             << "Invalid setting block found.";
    QTest::newRow("no widget type")
        << QByteArray(R"({"name": "Speed"})") << "Invalid setting block name[\"Speed\"]";
    QTest::newRow("unsupported") << QByteArray(R"({"name": "Speed", "widget_type": "dial"})")
                                 << "Unsupported widget_type[\"dial\"] for setting[\"Speed\"]";
    // A type that is present but not a string is reported as an unsupported empty type, unlike a
    // missing one, which makes the whole block invalid.
    QTest::newRow("type not a string") << QByteArray(R"({"name": "Speed", "widget_type": 4})")
                                       << "Unsupported widget_type[\"\"] for setting[\"Speed\"]";
    QTest::newRow("empty object") << QByteArray("{}") << "Invalid setting block found.";
    // The text is put into the array as it stands, so one row of the table can hold several items.
    QTest::newRow("non-objects skipped silently") << QByteArray(R"(5, "text", [1, 2], null)") << "";
}

void TestSettingsContainer::rejectedBlocks()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, message);
    Form form;
    // The good block after the bad one shows that building goes on.
    form.container.setModel(jsonArray("[" + block + ", " + spin("Kept") + "]"));
    QCOMPARE(form.names(), QStringList{"Kept"});
    // A rejected block must not leave an empty item in the layout either.
    QCOMPARE(form.layout->count(), 1);
    QCOMPARE(m_prompts->texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestSettingsContainer::groupNames()
{
    Form form;
    form.container.setModel(jsonArray("[{\"items\": [" + spin("A") + "]}, " + spin("B")
                                      + ", {\"items\": [], \"title\": \"Second\"}]"));
    const QList<QGroupBox *> boxes = form.host.findChildren<QGroupBox *>();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0)->objectName(), QString("GroupBox_0"));
    // Rows and groups share one count: "B" stands between the two groups and takes number 1. The
    // second group has no rows but still gets its box.
    QCOMPARE(boxes.at(1)->objectName(), QString("GroupBox_2"));
    QCOMPARE(boxes.at(1)->title(), QString("Second"));
}

void TestSettingsContainer::groupItemsObjectIsOneRow()
{
    Form form;
    // A single object in place of the list is taken as a list of one. It is a setting row, so the
    // "items" inside it builds nothing.
    form.container.setModel(jsonArray(R"([{"items": {"name": "Inner", "widget_type": "checkbox",
                                                      "items": [{"name": "Deeper"}]}},
                                          {"items": 7}])"));
    QCOMPARE(form.names(), QStringList{"Inner"});
    QVERIFY(form.record("Inner").group);
    // The group whose items are a number still gets a box, without rows.
    QCOMPARE(form.host.findChildren<QGroupBox *>().size(), 2);
}

void TestSettingsContainer::visibility_data()
{
    QTest::addColumn<QByteArray>("visible");
    QTest::addColumn<bool>("shown");

    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("a string") << QByteArray("\"yes\"") << false;
    QTest::newRow("true") << QByteArray("true") << true;
}

void TestSettingsContainer::visibility()
{
    QFETCH(QByteArray, visible);
    QFETCH(bool, shown);
    Form form;
    form.container.setModel(jsonArray("[" + spin("A", "", "\"visible\": " + visible) + "]"));
    // The record and the row must agree, because the container uses the record to show or hide the
    // row again later.
    QCOMPARE(form.record("A").visible, shown);
    QCOMPARE(form.row("A")->isHidden(), !shown);
}

void TestSettingsContainer::missingDependencyShiftsArguments()
{
    Form form;
    // Returns its arguments as one text, which makes their number and order visible.
    const QByteArray source = "function() { return Array.prototype.join.call(arguments, ','); }";
    form.container.setModel(
        jsonArray("[" + spin("A", "[" + rule("[\"B\", \"X\", \"C\"]", "showMessage", source) + "]")
                  + ", " + spin("B") + ", " + spin("C") + "]"));
    form.type("A", 7);
    form.type("B", 2);
    // The arguments are the row's own value, the values it depends on and the language. No row "X"
    // exists, so it is dropped without a gap: 7 for "A", 2 for "B", 1 for "C", then "en". A rule
    // may not count on fixed positions when a name can be missing.
    QCOMPARE(m_prompts->texts().constLast(), QString("7,2,1,en"));
    QCOMPARE(m_prompts->calls.constLast().icon, QMessageBox::Information);
}

void TestSettingsContainer::ownChangeDoesNotTriggerOwnRule()
{
    Form form;
    form.container.setModel(jsonArray(
        "[" + spin("A", "[" + rule("[\"A\"]", "setValue", "function(a) { return a + 100; }") + "]")
        + "]"));
    form.type("A", 5);
    // The rule names its own row, yet typing 5 does not run it, or the value would be 105.
    QCOMPARE(form.row("A")->localValue(), QVariant(5));
}

void TestSettingsContainer::showMessage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QStringList>("shown");

    const QByteArray count = "function() { return 'args ' + arguments.length; }";
    // Three arguments: the value of "B", the value of "A" and the language. The C locale has no
    // language, so the next row expects two.
    QTest::newRow("language appended")
        << QLocale(QLocale::Japanese, QLocale::Japan) << count << QStringList{"args 3"};
    QTest::newRow("C locale: no language") << QLocale::c() << count << QStringList{"args 2"};
    // A rule can return an empty text to say that there is nothing to show.
    QTest::newRow("empty text shows nothing")
        << QLocale(QLocale::English, QLocale::UnitedStates)
        << QByteArray("function() { return ''; }") << QStringList();
    QTest::newRow("markup stays text")
        << QLocale(QLocale::English, QLocale::UnitedStates)
        << QByteArray("function() { return '<b>x</b>'; }") << QStringList{"<b>x</b>"};
}

void TestSettingsContainer::showMessage()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, source);
    QFETCH(QStringList, shown);
    QLocale::setDefault(locale);
    Form form;
    form.container.setModel(jsonArray("[" + spin("A") + ", "
                                      + spin("B", "[" + rule("\"A\"", "showMessage", source) + "]")
                                      + "]"));
    // The rule already ran during the build, and its message must not be counted.
    m_prompts->calls.clear();
    form.type("A", 3);
    QCOMPARE(m_prompts->texts(), shown);
}

void TestSettingsContainer::cyclicRulesEndWithOneWarning()
{
    Form form;
    {
        // Applying the rules while building runs into the cycle too.
        const MessageCount warnings(QtWarningMsg);
        form.container.setModel(jsonArray(
            "["
            + spin("A", "[" + rule("\"B\"", "setValue", "function(a, b) { return b + 1; }") + "]")
            + ", "
            + spin("B", "[" + rule("\"A\"", "setValue", "function(b, a) { return a + 1; }") + "]")
            + "]"));
        // However many levels the cycle went through, the dropped change is reported once.
        QCOMPARE(warnings.count(), 1);
    }
    const QList<int> starts{100, -500};
    // The second start shows that the depth count begins anew with each typed change.
    for (int i = 0; i < starts.size(); ++i) {
        const MessageCount warnings(QtWarningMsg);
        form.type("A", starts.at(i));
        QCOMPARE(warnings.count(), 1);
        QVERIFY(warnings.last().endsWith("value changes dropped for: A"));
        // One value per level; the change beyond the limit was dropped.
        const int a = form.row("A")->localValue().toInt();
        const int b = form.row("B")->localValue().toInt();
        QCOMPARE(b - a, 1);
        // Typing is the first level and each further level adds 1. With a limit of 4 and a start
        // of 100, "A" gets 100, "B" 101, "A" 102 and "B" 103, which is 100 + 4 - 1. The last value
        // lands on "B" only with an even limit, so an odd one would need other checks here.
        QCOMPARE(b, starts.at(i) + SettingsContainerWidget::MaxRuleDepth - 1);
    }
}

void TestSettingsContainer::failingRulesChangeNothing()
{
    Form form;
    const QByteArray throwing = "function() { throw new Error('broken rule'); }";
    // Three rules throw and the fourth does not parse. They also run during the build, before the
    // messages below are expected.
    form.container.setModel(
        jsonArray("[" + spin("A") + ", "
                  + spin("B", "[" + rule("\"A\"", "setEnabled", throwing) + ", "
                                  + rule("\"A\"", "setVisible", throwing) + ", "
                                  + rule("\"A\"", "setValue", throwing) + ", "
                                  + rule("\"A\"", "setValue", "function( {") + "]")
                  + "]"));
    // The row is disabled and set to 42 so that a failed rule taken for true, or for an empty
    // value, would show.
    form.row("B")->setEnabled(false);
    form.row("B")->setLocalValue(42);
    // Each call covers one message, hence three for the three throwing rules. They must come
    // before the change, and a message that does not arrive fails the test.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(".*broken rule.*"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(".*SyntaxError.*"));
    form.type("A", 9);
    QVERIFY(!form.row("B")->isEnabled());
    QVERIFY(!form.row("B")->isHidden());
    // The record has to stay visible too, or the row would vanish the next time the record is
    // applied.
    QVERIFY(form.record("B").visible);
    QCOMPARE(form.row("B")->localValue(), QVariant(42));
}

void TestSettingsContainer::endlessRuleIsInterrupted()
{
    // A short limit, since the endless rule uses it up both in the build and after typing.
    globalFunctionExecutionSupport()->setTimeLimit(100);
    Form form;
    form.container.setModel(jsonArray(
        "[" + spin("A") + ", "
        + spin("B", "[" + rule("\"A\"", "setValue", "function() { while (true) {} }") + "]") + ", "
        + spin("C", "[" + rule("\"A\"", "setValue", "function(c, a) { return a + 1; }") + "]")
        + "]"));
    QCOMPARE(form.row("B")->localValue(), QVariant(1)); // interrupted while built
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(".*interrupted after 100 ms.*"));
    form.type("A", 6);
    QCOMPARE(form.row("B")->localValue(), QVariant(1));
    // The rule after the interrupted one still runs: 6 + 1.
    QCOMPARE(form.row("C")->localValue(), QVariant(7));
    // The engine must be usable again after an interruption, also for a direct call: 5 * 3.
    QCOMPARE(globalFunctionExecutionSupport()
                 ->executeFunctionWithValue("function(v) { return v * 3; }", 5, QString())
                 .toInt(),
             15);
}

void TestSettingsContainer::valueWritten()
{
    Form form;
    // These rules run when a value has been written, not when the row is edited. Each is given the
    // written value.
    form.container.setModel(jsonArray(
        "[" + spin("A", "", R"("onValueWritten": {"setEnabled": "function(v) { return v > 10; }",
                                 "setValue": "function(v) { return v * 2; }",
                                 "showMessage": "function(v, lang) { return v + ' ' + lang; }",
                                 "readValue": ["B"]})")
        + "]"));
    const Record a = form.record("A");
    form.container.onValueWritten(a, 3);
    QVERIFY(a.field->isEnabled()); // false never disables
    // The written 3 is doubled in the row, while the message below still shows the 3 that was
    // written.
    QCOMPARE(a.field->localValue(), QVariant(6));
    QCOMPARE(m_prompts->texts(), QStringList{"3 en"});
    a.field->setEnabled(false);
    form.container.onValueWritten(a, 3);
    // 3 is not above 10, and a false result leaves the row as it was, here disabled.
    QVERIFY(!a.field->isEnabled());
    form.container.onValueWritten(a, 30);
    // 30 is above 10, so this time the row is enabled.
    QVERIFY(a.field->isEnabled());
    QCOMPARE(a.field->localValue(), QVariant(60));

    // A record of rows that were rebuilt is ignored.
    form.container.setModel(QJsonArray());
    form.container.onValueWritten(a, 30);
    // One message for each of the three earlier calls and none for the last.
    QCOMPARE(m_prompts->calls.size(), 3);
}

void TestSettingsContainer::groupTitlesFollowLanguage()
{
    Form form;
    form.container.setModel(jsonArray(Fixture));
    QGroupBox *box = form.record("B").group;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    QEvent change(QEvent::LanguageChange);
    // The event goes to the container and not to the group box, so it is the container that passes
    // the new title on.
    QCoreApplication::sendEvent(&form.container, &change);
    QCOMPARE(form.container.language(), QString("ja"));
    QCOMPARE(box->title(), QString("G"));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    QCoreApplication::sendEvent(&form.container, &change);
    // There is no Chinese title, and the box does not keep the previous one.
    QCOMPARE(box->title(), QString());
}

void TestSettingsContainer::withoutLayout()
{
    SettingsContainerWidget container;
    // Must be announced before the call that causes it.
    QTest::ignoreMessage(QtWarningMsg, "Settings container without a layout: no rows built");
    container.setModel(jsonArray(Fixture));
    QVERIFY(container.parameterRecords().isEmpty());
    QVERIFY(container.findChildren<SettingField *>().isEmpty());
}

void TestSettingsContainer::deepNesting()
{
    QByteArray nested = spin("Deep");
    // Each turn wraps the block in one more group. The 40 levels must stay above MaxGroupDepth, or
    // the limit would not be reached.
    for (int i = 0; i < 40; ++i)
        nested = "{\"items\": [" + nested + "]}";
    Form form;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Setting groups nested deeper.*"));
    form.container.setModel(jsonArray("[" + nested + ", " + spin("Top") + "]"));
    // "Deep" lies below the limit and is dropped, while the row after the nested groups is still
    // built.
    QCOMPARE(form.names(), QStringList{"Top"});
    // The groups down to the limit keep their boxes although no row is left in them.
    QCOMPARE(form.host.findChildren<QGroupBox *>().size(), SettingsContainerWidget::MaxGroupDepth);
}

void TestSettingsContainer::demoPicture()
{
    Form form;
    form.container.setModel(jsonArray(
        R"([{"name": "Speed", "widget_type": "spinbox", "title": "Speed", "explanation": "mm/s",
             "values": {"max": 2000}, "default_value": 1600},
            {"title": "Outputs", "items": [
              {"name": "Mode", "widget_type": "combobox", "title": "Mode",
               "values": [{"value": 0, "title": "Off"}, {"value": 1, "title": "On"}]},
              {"name": "Restart", "widget_type": "checkbox", "title": "Restart"}]}])"));
    // Differs from the default of 1600, so the row is dirty and should be yellow in the picture.
    form.row("Speed")->setLocalValue(1200);
    form.host.resize(420, 220);
    form.host.show();
    // The picture is taken after the window is on screen, when the layout has given the rows their
    // final places.
    QVERIFY(QTest::qWaitForWindowExposed(&form.host));
    const QImage picture = form.host.grab().toImage();
    const SettingField *speed = form.row("Speed");
    // One pixel in from the left edge at half height, to meet the background of the row and not a
    // widget on it. The point is in host coordinates, which match the picture's pixels at a device
    // pixel ratio of 1.
    const QPoint inside = speed->mapTo(&form.host, QPoint(1, speed->height() / 2));
    QCOMPARE(QColor(picture.pixel(inside)), QColor(Qt::yellow));
    const QString path = QCoreApplication::applicationDirPath() + "/settings_container.png";
    // Written beside the test program, replacing the picture of an earlier run.
    QVERIFY(picture.save(path));
}

ZW_TEST_MAIN(TestSettingsContainer)
#include "tst_settingscontainer.moc"
