/*
 * Tests the managers that tie an editor widget (combo box, spin box, slider, check box or a pair
 * of spin boxes) to a local, a remote and a default value. A test makes a manager through the
 * factory or directly, configures it from JSON with initialize(), then changes values by setters
 * or through the editor as a user would. Signal spies count the reports, and are mostly attached
 * after initialize() because that call reports too. All managers share one parent widget, which is
 * emptied after each test.
 */
#include "checkboxmanager.h"
#include "comboboxmanager.h"
#include "comboboxmodel.h"
#include "externalvaluesource.h"
#include "minmaxspinbox.h"
#include "slidermanager.h"
#include "spinboxmanager.h"
#include "support_json.h"
#include "testprogram.h"
#include "widgetmanagerfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// Accepts a dependency object exactly when its "ok" is true.
class FakeValueSource : public ExternalValueSource
{
public:
    bool isDependencyMet(const QJsonObject &dependency) const override
    {
        ++asked;
        return dependency.value("ok").toBool();
    }
    mutable int asked = 0;
};

template<typename Manager>
Manager *managerOf(WidgetManager *manager)
{
    return qobject_cast<Manager *>(manager);
}

QSpinBox *spinBoxOf(WidgetManager *manager)
{
    return qobject_cast<QSpinBox *>(manager->widget());
}

QComboBox *comboBoxOf(WidgetManager *manager)
{
    return qobject_cast<QComboBox *>(manager->widget());
}

// Gives JSON array text with the values 0, 10, 20 and so on; row 1 is {"value": 10, "title":
// "v10"}. A value is ten times its row, so a test can tell a value from a row number.
QByteArray numberedItems(int count)
{
    QByteArray items = "[";
    for (int i = 0; i < count; ++i)
        items += (i ? "," : "") + QByteArray("{\"value\": ") + QByteArray::number(i * 10)
                 + ", \"title\": \"v" + QByteArray::number(i * 10) + "\"}";
    return items + "]";
}

} // namespace

class TestWidgetManagers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void factory_data();
    void factory();
    void equalValuesEmitNothing_data();
    void equalValuesEmitNothing();
    void minMaxAlwaysEmits();
    void checkBoxValues();
    void checkBoxEmitsBooleanThenInteger();
    void numberConfiguration_data();
    void numberConfiguration();
    void reInitializeKeepsUserValue();
    void sliderToolTipFollowsUser();
    void comboUnknownValue_data();
    void comboUnknownValue();
    void comboReselection_data();
    void comboReselection();
    void comboObjectFormAndTexts();
    void comboMinimumWidthLastWins();
    void comboLanguageKeepsValue();
    void externalSourceFiltersItems_data();
    void externalSourceFiltersItems();
    void minMaxPair();
    void minMaxRemoteText_data();
    void minMaxRemoteText();
    void managerSchedulesEditorDeletion();

private:
    // Parent of the managers and of those editors that take one. It outlives the single tests, so
    // cleanup() has to empty it between them.
    QWidget m_parent;
};

void TestWidgetManagers::cleanup()
{
    // Managers made with new are still children here, while those on a test's stack are gone
    // already. They are deleted before the flush, because a manager only schedules the deletion of
    // its editor and the flush carries it out.
    qDeleteAll(m_parent.findChildren<WidgetManager *>(QString(), Qt::FindDirectChildrenOnly));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An empty className means that the factory must give nullptr. Type names match exactly, so
// "ComboBox" is as unknown as "lineedit". The editors of the check box and of the pair come
// without a parent.
void TestWidgetManagers::factory_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("editorHasParent");

    QTest::newRow("combobox") << "combobox"
                              << "ComboBoxManager" << true;
    QTest::newRow("spinbox") << "spinbox"
                             << "SpinBoxManager" << true;
    QTest::newRow("slider") << "slider"
                            << "SliderManager" << true;
    QTest::newRow("checkbox") << "checkbox"
                              << "CheckBoxManager" << false;
    QTest::newRow("minmaxspinbox") << "minmaxspinbox"
                                   << "MinMaxSpinBox" << false;
    QTest::newRow("ComboBox: exact only") << "ComboBox"
                                          << "" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("unknown") << "lineedit"
                             << "" << false;
}

void TestWidgetManagers::factory()
{
    QFETCH(QString, type);
    QFETCH(QString, className);
    QFETCH(bool, editorHasParent);
    WidgetManager *manager = createWidgetManager(type, &m_parent, nullptr);
    if (className.isEmpty()) {
        QVERIFY(!manager);
        return;
    }
    QVERIFY(manager);
    QCOMPARE(QString(manager->metaObject()->className()), className);
    QCOMPARE(manager->parent(), &m_parent);
    QVERIFY(manager->widget());
    QCOMPARE(manager->widget()->parentWidget() == &m_parent, editorHasParent);
    QVERIFY(!manager->remoteValue().isValid());
    QVERIFY(!manager->defaultValue().isValid());
    // An editor without a parent is not deleted along with m_parent, so the test deletes it.
    if (!editorHasParent)
        delete manager->widget();
}

void TestWidgetManagers::equalValuesEmitNothing_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("check box, 1 equals true") << "checkbox" << QByteArray("[]") << QVariant(true);
    QTest::newRow("spin box") << "spinbox" << QByteArray(R"({"max": 9})") << QVariant(4);
    QTest::newRow("slider") << "slider" << QByteArray(R"({"max": 9})") << QVariant(4);
    QTest::newRow("combo box") << "combobox" << numberedItems(3) << QVariant(10);
}

// After initialize() the local, remote and default values are all equal, so setting the same value
// again, like reset(), setDefault() and clean(), has nothing to change and must stay silent.
void TestWidgetManagers::equalValuesEmitNothing()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, values);
    QFETCH(QVariant, value);
    WidgetManager *manager = createWidgetManager(type, &m_parent, nullptr);
    const QJsonValue config = jsonValue(values);
    if (config.isArray())
        manager->initialize(config.toArray(), value);
    else
        manager->initialize(config.toObject(), value);
    QCOMPARE(manager->localValue(), value);

    QSignalSpy local(manager, &WidgetManager::localValueChanged);
    QSignalSpy remote(manager, &WidgetManager::remoteValueChanged);
    QSignalSpy defaults(manager, &WidgetManager::defaultValueChanged);
    manager->setLocalValue(value);
    manager->setRemoteValue(value);
    manager->setDefaultValue(value);
    manager->reset();
    manager->setDefault();
    manager->clean();
    QCOMPARE(local.count() + remote.count() + defaults.count(), 0);
    QVERIFY(!manager->isModified());

    // A real change is reported once, by the setter that made it.
    manager->setRemoteValue(QVariant());
    manager->setDefaultValue(QVariant());
    QCOMPARE(remote.count(), 1);
    QCOMPARE(defaults.count(), 1);
    QVERIFY(manager->isModified());
    if (!manager->widget()->parent())
        delete manager->widget();
}

// The pair is the exception to the rule that equal values are silent: setLocalValue() with two
// elements reports even when nothing changed. A list of one element is ignored without a signal.
void TestWidgetManagers::minMaxAlwaysEmits()
{
    MinMaxSpinBox pair(&m_parent, nullptr);
    pair.initialize(jsonArray(R"([{"max": 100}, {"max": 100}])"), QVariantList{10, 20});
    QSignalSpy local(&pair, &WidgetManager::localValueChanged);
    pair.setLocalValue(QVariantList{10, 20});
    QCOMPARE(local.count(), 1);
    QCOMPARE(local.at(0).at(0), QVariant(QVariantList{10, 20}));
    pair.setLocalValue(QVariantList{10});
    QCOMPARE(local.count(), 1);
}

// The two sides judge numbers differently: a local value of 2 checks the box and reads back as 1,
// while a remote value of 2 has the text "Unchecked". As a remote value the text "1" counts as
// checked, but "yes" does not.
void TestWidgetManagers::checkBoxValues()
{
    CheckBoxManager manager(&m_parent, nullptr);
    manager.initialize(QJsonArray(), 0);
    QCOMPARE(manager.localValue(), QVariant(0));
    manager.setLocalValue(2);
    auto *box = qobject_cast<QCheckBox *>(manager.widget());
    QVERIFY(box->isChecked());
    QCOMPARE(manager.localValue(), QVariant(1));
    QCOMPARE(manager.localText(), QString("Checked"));
    QCOMPARE(box->font().weight(), 50);

    const QList<QPair<QVariant, QString>> remotes{
        {2, "Unchecked"},          {1, "Checked"},   {true, "Checked"},   {0, "Unchecked"},
        {QVariant(), "Unchecked"}, {"1", "Checked"}, {"yes", "Unchecked"}};
    for (const auto &remote : remotes) {
        manager.setRemoteValue(remote.first);
        QCOMPARE(manager.remoteText(), remote.second);
    }
    manager.setText("Enable");
    QCOMPARE(box->text(), QString("Enable"));
}

// One setLocalValue(1) sends two signals, first true as a bool and then 1 as an int. A receiver
// gets both, in this order, whereas a click sends the bool alone.
void TestWidgetManagers::checkBoxEmitsBooleanThenInteger()
{
    CheckBoxManager manager(&m_parent, nullptr);
    manager.initialize(QJsonObject(), 0);
    QSignalSpy local(&manager, &WidgetManager::localValueChanged);
    manager.setLocalValue(1);
    QCOMPARE(local.count(), 2);
    // The type is checked apart from the value, since QVariant(true) and QVariant(1) compare
    // equal.
    QCOMPARE(local.at(0).at(0).userType(), int(QMetaType::Bool));
    QCOMPARE(local.at(0).at(0), QVariant(true));
    QCOMPARE(local.at(1).at(0).userType(), int(QMetaType::Int));
    QCOMPARE(local.at(1).at(0), QVariant(1));

    // The user's click reports the boolean only.
    local.clear();
    qobject_cast<QCheckBox *>(manager.widget())->click();
    QCOMPARE(local.count(), 1);
    QCOMPARE(local.at(0).at(0), QVariant(false));
}

// Each row gives the editor type, its JSON and the default, then the minimum, maximum, step and
// shown value expected. Where the JSON has no step, 1 is expected.
void TestWidgetManagers::numberConfiguration_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("values");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("shown");

    QTest::newRow("object form") << "spinbox" << QByteArray(R"({"min": 5, "max": 50, "step": 5})")
                                 << 10 << 5 << 50 << 5 << 10;
    QTest::newRow("array form") << "spinbox"
                                << QByteArray(R"([{"step": 2}, {"min": -10}, {"max": 10}])") << 3
                                << -10 << 10 << 2 << 3;
    // Within one array element max goes before min, so the maximum becomes 50 and the minimum
    // stays 0.
    QTest::newRow("array element with min and max sets only max")
        << "spinbox" << QByteArray(R"([{"min": 5, "max": 50}])") << 10 << 0 << 50 << 1 << 10;
    // The editor can show no more than 50, but the remote and default values keep the 80 they were
    // given.
    QTest::newRow("default clamped into range")
        << "spinbox" << QByteArray(R"({"min": 5, "max": 50})") << 80 << 5 << 50 << 1 << 50;
    // "5" is a string and true is a boolean, neither of them a JSON number, so minimum and step
    // become 0 instead of 5 and 1.
    QTest::newRow("wrong types count as 0")
        << "spinbox" << QByteArray(R"({"min": "5", "max": 50, "step": true})") << 7 << 0 << 50 << 0
        << 7;
    QTest::newRow("slider, object form")
        << "slider" << QByteArray(R"({"min": 1, "max": 8})") << 4 << 1 << 8 << 1 << 4;
    // The bare 3 is not an object and is skipped. The range becomes 2 to 8, which lifts the
    // default 0 to 2 in the editor.
    QTest::newRow("slider, array form")
        << "slider" << QByteArray(R"([{"max": 8}, 3, {"min": 2}])") << 0 << 2 << 8 << 1 << 2;
}

void TestWidgetManagers::numberConfiguration()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, values);
    QFETCH(int, defaultValue);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, step);
    QFETCH(int, shown);
    WidgetManager *manager = createWidgetManager(type, &m_parent, nullptr);
    // Attached before initialize(), to show that configuring reports a single change that carries
    // the final, clamped value and nothing from the steps in between.
    QSignalSpy local(manager, &WidgetManager::localValueChanged);
    const QJsonValue config = jsonValue(values);
    if (config.isArray())
        manager->initialize(config.toArray(), defaultValue);
    else
        manager->initialize(config.toObject(), defaultValue);
    QCOMPARE(local.count(), 1);
    QCOMPARE(local.at(0).at(0), QVariant(shown));
    QCOMPARE(manager->localValue(), QVariant(shown));
    QCOMPARE(manager->remoteValue(), QVariant(defaultValue));
    QCOMPARE(manager->defaultValue(), QVariant(defaultValue));
    // Spin box and slider have no common base class with these getters, but both have properties
    // of these names, so one check serves both.
    QCOMPARE(manager->widget()->property("minimum").toInt(), minimum);
    QCOMPARE(manager->widget()->property("maximum").toInt(), maximum);
    QCOMPARE(manager->widget()->property("singleStep").toInt(), step);
}

// A second initialize() leaves what the user entered: 20 stays although the default is 10. A
// negative value is not kept in this way, so -3 gives way to the new default 4.
void TestWidgetManagers::reInitializeKeepsUserValue()
{
    SpinBoxManager manager(&m_parent, nullptr);
    const QJsonObject config = jsonObject(R"({"min": 5, "max": 50})");
    manager.initialize(config, 10);
    spinBoxOf(&manager)->setValue(20); // as the user would
    manager.initialize(config, 10);
    QCOMPARE(manager.localValue(), QVariant(20));

    // A configured box showing a negative value takes the default.
    SpinBoxManager negative(&m_parent, nullptr);
    negative.initialize(jsonObject(R"({"min": -10, "max": 10})"), 0);
    spinBoxOf(&negative)->setValue(-3);
    negative.initialize(jsonObject(R"({"min": -10, "max": 10})"), 4);
    QCOMPARE(negative.localValue(), QVariant(4));

    // reInitialize: the remote value becomes the default, the user's value
    // stays, and setDefault brings the remote value back.
    manager.setRemoteValue(30);
    // Default is now 10, remote 30 and local 42: three different numbers, so the checks below show
    // which value went where.
    spinBoxOf(&manager)->setValue(42);
    manager.reInitialize();
    QCOMPARE(manager.defaultValue(), QVariant(30));
    QCOMPARE(manager.remoteValue(), QVariant(30));
    QCOMPARE(manager.localValue(), QVariant(42));
    manager.setDefault();
    QCOMPARE(manager.localValue(), QVariant(30));
    QVERIFY(!manager.isModified());
}

void TestWidgetManagers::sliderToolTipFollowsUser()
{
    SliderManager manager(&m_parent, nullptr);
    auto *slider = qobject_cast<QSlider *>(manager.widget());
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
    manager.initialize(jsonObject(R"({"max": 10})"), 3);
    QCOMPARE(slider->toolTip(), QString());
    QSignalSpy local(&manager, &WidgetManager::localValueChanged);
    // triggerAction() works like a key press and emits actionTriggered, which setValue() does not.
    // It takes the slider from 3 to 4, and the tool tip follows. The later setLocalValue(9) moves
    // the slider but leaves the tool tip at 4.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(slider->toolTip(), QString("4"));
    QCOMPARE(local.count(), 1);
    QCOMPARE(local.at(0).at(0), QVariant(4));
    manager.setLocalValue(9);
    QCOMPARE(slider->value(), 9);
    QCOMPARE(slider->toolTip(), QString("4"));
    QCOMPARE(local.count(), 2);
}

// JSON numbers are doubles, so the value of a row is expected as 10.0, while a value that no row
// carries comes back just as it was set.
void TestWidgetManagers::comboUnknownValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("local");

    // A value that no row carries shows no row and is kept as it came.
    QTest::newRow("known") << QVariant(10) << 1 << QVariant(10.0);
    QTest::newRow("above all") << QVariant(99) << -1 << QVariant(99);
    QTest::newRow("below all") << QVariant(-5) << -1 << QVariant(-5);
    QTest::newRow("between") << QVariant(15) << -1 << QVariant(15);
    QTest::newRow("text") << QVariant("much") << -1 << QVariant("much");
    // An invalid value is the exception: it selects row 0 and reads back as that row's value.
    QTest::newRow("invalid") << QVariant() << 0 << QVariant(0.0);
}

// Starts on row 2 (value 20), so that every table row is a real change. It must be reported
// exactly once, even when the box ends up showing no row.
void TestWidgetManagers::comboUnknownValue()
{
    QFETCH(QVariant, value);
    QFETCH(int, row);
    QFETCH(QVariant, local);
    ComboBoxManager manager(&m_parent, nullptr);
    manager.initialize(jsonArray(numberedItems(3)), 20);
    QComboBox *box = comboBoxOf(&manager);
    QCOMPARE(box->currentIndex(), 2);
    QSignalSpy changed(&manager, &WidgetManager::localValueChanged);
    manager.setLocalValue(value);
    QCOMPARE(box->currentIndex(), row);
    QCOMPARE(manager.localValue(), local);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0), local);
    QCOMPARE(manager.localText(), row < 0 ? QString() : box->itemText(row));

    // The same value again changes nothing; a new language and a refill
    // with the same items keep it; the user's choice of a row replaces it.
    manager.setLocalValue(value);
    manager.setLanguage(QStringLiteral("ja"));
    manager.initialize(jsonArray(numberedItems(3)), 20);
    QCOMPARE(box->currentIndex(), row);
    QCOMPARE(manager.localValue(), local);
    // For the "known" row the box is already on row 1 and this changes nothing, so last() still
    // holds an earlier 10.0. In the other rows it is a new report.
    box->setCurrentIndex(1);
    QCOMPARE(manager.localValue(), QVariant(10.0));
    QCOMPARE(changed.last().at(0), QVariant(10.0));
}

// After a refill the row is chosen in this order: an item that carries the extra value, also as
// text such as "0x7" for 7; the extra value taken as a row number, but at most the last row; the
// row selected before; the row of the default value. A previousRow of -1 means that the box was
// not filled before.
void TestWidgetManagers::comboReselection_data()
{
    QTest::addColumn<QByteArray>("items");
    QTest::addColumn<QVariant>("extra");
    QTest::addColumn<int>("previousRow");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<int>("row");

    const QByteArray ten = numberedItems(10); // values 0, 10, ..., 90
    QTest::newRow("extra value carried by an item")
        << QByteArray(R"([{"value": 3, "title": "a"}, {"value": 7, "title": "b"}])") << QVariant(7)
        << -1 << QVariant() << 1;
    QTest::newRow("extra value carried as text")
        << QByteArray(R"([{"value": 3, "title": "a"}, {"value": "0x7", "title": "b"}])")
        << QVariant(7) << -1 << QVariant() << 1;
    // Row 7 carries the value 70, so here 7 is a row number. It also goes ahead of the previous
    // row 2.
    QTest::newRow("no item carries it: taken as a row")
        << ten << QVariant(7) << 2 << QVariant() << 7;
    QTest::newRow("no item carries it, too few rows: last row")
        << numberedItems(3) << QVariant(7) << 0 << QVariant() << 2;
    QTest::newRow("no extra: previous row") << ten << QVariant() << 4 << QVariant(30) << 4;
    QTest::newRow("no extra, no previous row: default row")
        << ten << QVariant() << -1 << QVariant(30) << 3;
    QTest::newRow("extra not a number: previous row")
        << ten << QVariant("x") << 5 << QVariant() << 5;
}

void TestWidgetManagers::comboReselection()
{
    QFETCH(QByteArray, items);
    QFETCH(QVariant, extra);
    QFETCH(int, previousRow);
    QFETCH(QVariant, defaultValue);
    QFETCH(int, row);
    ComboBoxManager manager(&m_parent, nullptr);
    if (previousRow >= 0) {
        manager.initialize(jsonArray(numberedItems(10)), QVariant());
        comboBoxOf(&manager)->setCurrentIndex(previousRow);
    }
    manager.setExtraValue(extra);
    QSignalSpy local(&manager, &WidgetManager::localValueChanged);
    manager.initialize(jsonArray(items), defaultValue);
    QCOMPARE(comboBoxOf(&manager)->currentIndex(), row);
    // Refilling a combo box can move its current index more than once. At most one signal may get
    // out, and it must carry the value that is selected in the end.
    QVERIFY(local.count() <= 1);
    if (!local.isEmpty())
        QCOMPARE(local.at(0).at(0), manager.localValue());
}

// The object form generates its rows by counting: four of them with the values 0, 5, 10 and 15,
// each put into the title for "${value}". The default 10 becomes the remote value but does not
// select its row, so the local and remote texts differ.
void TestWidgetManagers::comboObjectFormAndTexts()
{
    ComboBoxManager manager(&m_parent, nullptr);
    manager.initialize(jsonObject(R"({"items_count": 4, "multiple": 5, "use": "value",
                                      "title": "${value} mm", "minimum_width": 300})"),
                       10);
    // The object form selects row 0 (no default row) and reads no width.
    QCOMPARE(comboBoxOf(&manager)->currentIndex(), 0);
    QVERIFY(comboBoxOf(&manager)->minimumWidth() != 300);
    QCOMPARE(manager.itemCount(), 4);
    QCOMPARE(manager.localText(), QString("0 mm"));
    QCOMPARE(manager.remoteText(), QString("10 mm"));
    manager.setRemoteValue(11);
    QCOMPARE(manager.remoteText(), QString());
    QCOMPARE(manager.extraText(), QString());
    QCOMPARE(comboBoxOf(&manager)->font().weight(), 50);
}

// The source rejects the second item, which is therefore not offered, yet its width of 180 is
// still used. The bare 7 is not an object and adds no row.
void TestWidgetManagers::comboMinimumWidthLastWins()
{
    FakeValueSource source;
    ComboBoxManager manager(&m_parent, &source);
    manager.initialize(jsonArray(R"([{"value": 1, "title": "a", "minimum_width": 120},
                                      {"value": 2, "title": "b", "minimum_width": 180,
                                       "dependency": {"ok": false}},
                                      7])"),
                       1);
    QCOMPARE(comboBoxOf(&manager)->minimumWidth(), 180);
    QCOMPARE(manager.itemCount(), 1);
}

// A row exists only in the languages its title has. The rows are first 1, 10, 11 and 12. In "ja"
// the three generated rows drop out and the value 2 comes in, which leaves two rows.
void TestWidgetManagers::comboLanguageKeepsValue()
{
    ComboBoxManager manager(&m_parent, nullptr);
    manager.initialize(jsonArray(R"([{"value": 1, "title": {"en": "One", "ja": "Ichi"}},
                                      {"items_count": 3, "offset": 10, "multiple": 1,
                                       "use": "value", "title": {"en": "T${value}"}},
                                      {"value": 2, "title": {"ja": "Ni"}}])"),
                       11);
    QCOMPARE(manager.itemCount(), 4);
    QCOMPARE(manager.localValue(), QVariant(11));
    QSignalSpy local(&manager, &WidgetManager::localValueChanged);
    QSignalSpy resets(manager.model(), &QAbstractItemModel::modelReset);

    manager.setLanguage("ja"); // two rows: the current row 2 is gone
    QCOMPARE(resets.count(), 1);
    QCOMPARE(manager.itemCount(), 2);
    // The selected row is gone, so the selection has to change, and this is reported once with the
    // value that holds afterwards.
    QCOMPARE(local.count(), 1);
    QCOMPARE(local.at(0).at(0), manager.localValue());

    manager.setLanguage("en");
    comboBoxOf(&manager)->setCurrentIndex(1); // value 10, text "T10"
    local.clear();
    manager.setLanguage("ja"); // row 1 still exists
    // The row number is what is kept here. As row 1 exists in both languages, the local value
    // stays 10 and nothing is reported.
    QCOMPARE(comboBoxOf(&manager)->currentIndex(), 1);
    QCOMPARE(manager.localValue(), QVariant(10));
    QCOMPARE(local.count(), 0);
}

// An object is put to the source. In an array every object must be met, and other elements are
// ignored. The boolean false hides the item, while true, 0 and null all leave it on offer.
void TestWidgetManagers::externalSourceFiltersItems_data()
{
    QTest::addColumn<QByteArray>("dependency");
    QTest::addColumn<bool>("offered");

    QTest::newRow("object met") << QByteArray(R"({"ok": true})") << true;
    QTest::newRow("object not met") << QByteArray(R"({"ok": false})") << false;
    QTest::newRow("array with one rejected element")
        << QByteArray(R"([{"ok": true}, 5, {"ok": false}])") << false;
    QTest::newRow("array, all met, others ignored") << QByteArray(R"([{"ok": true}, "x"])") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("a number") << QByteArray("0") << true;
    QTest::newRow("null") << QByteArray("null") << true;
}

// The dependency text is pasted into the items as it stands, so each table row must hold valid
// JSON. Item 1 has no dependency and is always offered, which makes the count 1 or 2.
void TestWidgetManagers::externalSourceFiltersItems()
{
    QFETCH(QByteArray, dependency);
    QFETCH(bool, offered);
    const QByteArray items = R"([{"value": 1, "title": "always"},
                                 {"value": 2, "title": "maybe", "dependency": )"
                             + dependency + "}]";
    FakeValueSource source;
    ComboBoxManager filtered(&m_parent, &source);
    filtered.initialize(jsonArray(items), 1);
    QCOMPARE(filtered.itemCount(), offered ? 2 : 1);
    QCOMPARE(filtered.model()->indexOfValue(2) >= 0, offered);

    // Without a source every item is offered.
    ComboBoxManager unfiltered(&m_parent, nullptr);
    unfiltered.initialize(jsonArray(items), 1);
    QCOMPARE(unfiltered.itemCount(), 2);
}

// When the user edits one box past the other, the other moves along: raising the minimum to 80
// takes the maximum from 60 to 80, and lowering the maximum to 30 takes the minimum down too. Each
// edit is one signal, although both boxes change. setLocalValue() does not adjust anything and
// keeps 70 and 40 as given.
void TestWidgetManagers::minMaxPair()
{
    MinMaxSpinBox pair(&m_parent, nullptr);
    // The container has no parent, so the test owns it. Being declared after the manager, it is
    // destroyed before it.
    std::unique_ptr<QWidget> container(pair.widget());
    pair.initialize(jsonArray(R"([{"min": 0, "max": 100}, [{"max": 200}, {"min": 10}]])"),
                    QVariantList{20, 60});
    QCOMPARE(pair.localValue(), QVariant(QVariantList{20, 60}));
    QCOMPARE(pair.maximumBox()->minimum(), 10);
    QCOMPARE(pair.maximumBox()->maximum(), 200);
    QCOMPARE(pair.localText(), QString("20 - 60"));

    QSignalSpy local(&pair, &WidgetManager::localValueChanged);
    pair.minimumBox()->setValue(80); // the user raises the minimum above the maximum
    QCOMPARE(pair.localValue(), QVariant(QVariantList{80, 80}));
    pair.maximumBox()->setValue(30); // and lowers the maximum below it
    QCOMPARE(pair.localValue(), QVariant(QVariantList{30, 30}));
    QCOMPARE(local.count(), 2);

    pair.setLocalValue(QVariantList{70, 40}); // code may cross them
    QCOMPARE(pair.localValue(), QVariant(QVariantList{70, 40}));

    // Without two configurations and two defaults nothing is configured.
    MinMaxSpinBox unconfigured(&m_parent, nullptr);
    std::unique_ptr<QWidget> other(unconfigured.widget());
    // The default 5 is a single number and not a pair, so the two configurations are left aside as
    // well: the maximum is 0, not 100.
    unconfigured.initialize(jsonArray(R"([{"max": 100}, {"max": 100}])"), 5);
    QCOMPARE(unconfigured.minimumBox()->maximum(), 0);
    QCOMPARE(unconfigured.localValue(), QVariant(QVariantList{0, 0}));
}

// A text needs a list of at least two elements, of which the first two are shown and a third is
// ignored. The string "3,9" is not split, while a string list counts as a list.
void TestWidgetManagers::minMaxRemoteText_data()
{
    QTest::addColumn<QVariant>("remote");
    QTest::addColumn<QString>("text");

    QTest::newRow("two") << QVariant(QVariantList{3, 9}) << "3 - 9";
    QTest::newRow("three") << QVariant(QVariantList{3, 9, 12}) << "3 - 9";
    QTest::newRow("one") << QVariant(QVariantList{3}) << "";
    QTest::newRow("number") << QVariant(4) << "";
    QTest::newRow("text") << QVariant("3,9") << "";
    QTest::newRow("string list") << QVariant(QStringList{"1", "2"}) << "1 - 2";
    QTest::newRow("invalid") << QVariant() << "";
}

void TestWidgetManagers::minMaxRemoteText()
{
    QFETCH(QVariant, remote);
    QFETCH(QString, text);
    MinMaxSpinBox pair(&m_parent, nullptr);
    std::unique_ptr<QWidget> container(pair.widget());
    pair.setRemoteValue(remote);
    QCOMPARE(pair.remoteText(), text);
}

// The editor's parent is the shared widget and not the manager, so the manager has to see to its
// deletion. The editor is still there right after the manager is gone, and QPointer turns null
// once the deferred deletion is delivered.
void TestWidgetManagers::managerSchedulesEditorDeletion()
{
    auto *manager = new SpinBoxManager(&m_parent, nullptr);
    QPointer<QWidget> editor = manager->widget();
    delete manager;
    QVERIFY(editor);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!editor);
}

// The test class is defined in a .cpp file, so its generated meta-object code has to be included
// after the class, as below.
ZW_TEST_MAIN(TestWidgetManagers)
#include "tst_widgetmanagers.moc"
