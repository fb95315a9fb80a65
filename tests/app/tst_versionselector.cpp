/*
 * Feeds JSON models to a VersionSelectionWidget and checks what it reports through versionType(),
 * versionSelectionChanged and its child widgets. Each test builds its own selector, so the tests
 * share no widget state; the default QLocale, which one test changes, is global to the process.
 * Where a QSignalSpy is created matters: before setModel() it also records the model's default
 * selection, after it only later changes.
 */
#include "testprogram.h"
#include "versionselectionwidget.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Malformed JSON gives a null document and so an empty object, which makes a typo in a literal
// look like the empty model.
QJsonObject versionModel(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The default value 3 sits in row 1, so a mix-up of row index and version value shows up as a
// wrong number.
const char twoVersions[] = R"({"widget_type": "combobox", "default_version": 3,
    "versions": [{"value": 0, "title": {"en": "Zero", "ja": "Rei"}, "model": []},
                 {"value": 3, "title": {"en": "Three", "ja": "San"}, "model": []}]})";

// Flattens the recorded signals, oldest first, into their first arguments, so a test can compare a
// whole sequence at once.
QList<int> emitted(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

} // namespace

class TestVersionSelector : public QObject
{
    Q_OBJECT

private slots:
    void noEditorBeforeAModel();
    // QtTest pairs this with the slot of the same name without _data and runs that slot once per
    // row.
    void incompleteModelsAreIgnored_data();
    void incompleteModelsAreIgnored();
    void modelBuildsTheEditor();
    void noVersionsSelectsNone();
    void selectionSignalsEveryChange();
    void secondModelReplacesTheEditor();
    void languageChangeRetitles();
    void metaTypeIsRegistered();
};

void TestVersionSelector::noEditorBeforeAModel()
{
    VersionSelectionWidget selector;
    QSignalSpy spy(&selector, &VersionSelectionWidget::versionSelectionChanged);
    QCOMPARE(selector.versionType(), -1);
    // Without a model there is nothing to select from, so the call must neither change the type
    // nor signal.
    selector.setVersionSelection(3);
    QCOMPARE(selector.versionType(), -1);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!selector.layout());
}

void TestVersionSelector::incompleteModelsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("no default_version")
        << QByteArray(R"({"widget_type": "combobox", "versions": [{"value": 0}]})");
    QTest::newRow("no versions") << QByteArray(
        R"({"widget_type": "combobox", "default_version": 0})");
    QTest::newRow("no widget_type")
        << QByteArray(R"({"versions": [{"value": 0}], "default_version": 0})");
    QTest::newRow("widget_type in other case") << QByteArray(
        R"({"widget_type": "ComboBox", "versions": [{"value": 0}], "default_version": 0})");
    QTest::newRow("unknown widget_type") << QByteArray(
        R"({"widget_type": "list", "versions": [{"value": 0}], "default_version": 0})");
    QTest::newRow("empty") << QByteArray("{}");
}

void TestVersionSelector::incompleteModelsAreIgnored()
{
    QFETCH(QByteArray, json);

    VersionSelectionWidget selector;
    QSignalSpy spy(&selector, &VersionSelectionWidget::versionSelectionChanged);
    selector.setModel(versionModel(json));
    QCOMPARE(selector.versionType(), -1);
    QCOMPARE(spy.count(), 0);
    // Searching for QWidget rather than QComboBox catches a leftover child of any widget class.
    QVERIFY(!selector.findChild<QWidget *>());

    // A complete model before an incomplete one stays.
    selector.setModel(versionModel(twoVersions));
    // Several rows carry default_version 0, so a partly applied model would move the type away
    // from 3.
    selector.setModel(versionModel(json));
    QCOMPARE(selector.versionType(), 3);
    QCOMPARE(selector.findChildren<QComboBox *>().size(), 1);
}

void TestVersionSelector::modelBuildsTheEditor()
{
    VersionSelectionWidget selector;
    QSignalSpy spy(&selector, &VersionSelectionWidget::versionSelectionChanged);
    selector.setModel(versionModel(twoVersions));

    QCOMPARE(selector.versionType(), 3);
    // The number of signals is left open, only the last value counts; constLast() needs a list
    // that isn't empty.
    QVERIFY(!spy.isEmpty());
    QCOMPARE(emitted(spy).constLast(), 3);

    auto *row = qobject_cast<QHBoxLayout *>(selector.layout());
    QVERIFY(row);
    QCOMPARE(row->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(row->spacing(), 5);
    auto *combo = selector.findChild<QComboBox *>();
    QVERIFY(combo);
    QCOMPARE(row->indexOf(combo), 0);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("Three"));
}

void TestVersionSelector::noVersionsSelectsNone()
{
    // An editor without rows has no value: that is no version, not version 0.
    VersionSelectionWidget selector;
    QSignalSpy spy(&selector, &VersionSelectionWidget::versionSelectionChanged);
    // An empty versions array still counts as a complete model, unlike a missing one, so the
    // editor is built.
    selector.setModel(
        versionModel(R"({"widget_type": "combobox", "versions": [], "default_version": 0})"));
    QVERIFY(selector.findChild<QComboBox *>());
    QCOMPARE(selector.versionType(), -1);
    // No signal at all passes too, but one that is sent must carry -1.
    for (const int type : emitted(spy))
        QCOMPARE(type, -1);
}

void TestVersionSelector::selectionSignalsEveryChange()
{
    VersionSelectionWidget selector;
    selector.setModel(versionModel(twoVersions));
    QSignalSpy spy(&selector, &VersionSelectionWidget::versionSelectionChanged);

    selector.setVersionSelection(0);
    // Repeating the current value must stay silent, hence a single 0 in the list below.
    selector.setVersionSelection(0);
    QCOMPARE(emitted(spy), QList<int>{0});
    QCOMPARE(selector.versionType(), 0);

    // A choice in the editor itself.
    auto *combo = selector.findChild<QComboBox *>();
    combo->setCurrentIndex(1);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments. Row 1
    // holds value 3, so 3 follows the earlier 0.
    QCOMPARE(emitted(spy), (QList<int>{0, 3}));
    QCOMPARE(selector.versionType(), 3);
}

void TestVersionSelector::secondModelReplacesTheEditor()
{
    VersionSelectionWidget selector;
    selector.setModel(versionModel(twoVersions));
    QSignalSpy spy(&selector, &VersionSelectionWidget::versionSelectionChanged);
    selector.setModel(versionModel(R"({"widget_type": "combobox", "default_version": 7,
        "versions": [{"value": 5, "title": "Five"}, {"value": 7, "title": "Seven"},
                     {"value": 9, "title": "Nine"}]})"));
    // Objects released with deleteLater() live until their deferred delete event is handled, and
    // no event loop runs here. Forcing delivery keeps an old combo box out of the count below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(selector.versionType(), 7);
    QCOMPARE(emitted(spy).constLast(), 7);
    const QList<QComboBox *> combos = selector.findChildren<QComboBox *>();
    QCOMPARE(combos.size(), 1);
    QCOMPARE(combos.constFirst()->count(), 3);
    QCOMPARE(selector.layout()->count(), 1);

    // The old editor no longer speaks for the selector.
    spy.clear();
    // Value 9 exists only in the second model, and exactly one signal is expected.
    selector.setVersionSelection(9);
    QCOMPARE(emitted(spy), QList<int>{9});
}

void TestVersionSelector::languageChangeRetitles()
{
    // A default-constructed QLocale takes on the current default, which is kept here to be put
    // back at the end.
    const QLocale previous;
    VersionSelectionWidget selector;
    selector.setModel(versionModel(twoVersions));
    auto *combo = selector.findChild<QComboBox *>();

    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    // Changing the default locale sends no event by itself, so the test delivers one. sendEvent()
    // is synchronous and leaves ownership with the caller, so the same stack object can be sent
    // twice.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&selector, &change);
    QCOMPARE(combo->currentText(), QStringLiteral("San"));
    QCOMPARE(selector.versionType(), 3);

    // The C locale matches neither "en" nor "ja", and the expected title is then empty rather than
    // one from another language.
    QLocale::setDefault(QLocale::c());
    QCoreApplication::sendEvent(&selector, &change);
    QCOMPARE(combo->currentText(), QString());

    QLocale::setDefault(previous);
}

void TestVersionSelector::metaTypeIsRegistered()
{
    VersionSelectionWidget selector;
    // The name must resolve to the id of int itself, as an alias; an unregistered name would give
    // UnknownType.
    QCOMPARE(QMetaType::type("VersionType"), int(QMetaType::Int));
    // A queued connection carries the type by its name.
    QSignalSpy spy(&selector, &VersionSelectionWidget::versionSelectionChanged);
    // Starts at -2 because -1 already means no version, so an undelivered signal can't be mistaken
    // for a real value.
    int received = -2;
    connect(
        &selector, &VersionSelectionWidget::versionSelectionChanged, this,
        [&received](VersionType type) { received = type; }, Qt::QueuedConnection);
    selector.setModel(versionModel(twoVersions));
    // The queued lambda runs only once events are processed, after setModel() has returned.
    // QTRY_COMPARE processes events while it retries, where a plain QCOMPARE would still see -2.
    QTRY_COMPARE(received, 3);
}

ZW_TEST_MAIN(TestVersionSelector)
#include "tst_versionselector.moc"
