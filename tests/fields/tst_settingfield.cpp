/*
 * Builds setting rows from small JSON blocks and checks how they react to edits, button clicks,
 * language changes and wheel turns. Much of it turns on three values: the local value in the
 * editor, the remote value and the default. A local value that differs from the remote one makes
 * the row dirty, which shows in its background and its reset button, while the default button
 * depends on the default value. Most rows are built on the stack under one shared parent widget,
 * and cleanup() runs after each test to restore the default locale and finish pending deletions.
 */
#include "settingfield.h"
#include "support_json.h"
#include "testprogram.h"
#include "widgetmanager.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSequentialAnimationGroup>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The title has a text per language and the explanation is one plain string, which the language
// test relies on. The range of 0 to 100 leaves room for the values 30, 40 and 50 that the tests
// set.
const QByteArray SpinBlock = R"({"name": "Delay", "widget_type": "spinbox",
    "title": {"en": "Delay", "ja": "Chien"}, "explanation": "ms",
    "default_value": "010", "values": {"min": 0, "max": 100}})";

// Finds the button by its object name. An unknown name gives null, and the tests use the result
// without a check, so the name must exist.
QToolButton *button(const SettingField &row, const char *name)
{
    return row.findChild<QToolButton *>(name);
}

// A clean row needs both: no colour set, and no filling of the background by Qt.
bool isTransparent(const SettingField &row)
{
    return row.backgroundColor() == QColor(Qt::transparent) && !row.autoFillBackground();
}

} // namespace

class TestSettingField : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void cleanAfterConstruction();
    void userChangeMakesRowDirty();
    void cleanKeepsDefaultButton();
    void transparentDirtyColor();
    void widgetTypes_data();
    void widgetTypes();
    void visibility_data();
    void visibility();
    void valuesMissingLeaveRowUnconfigured_data();
    void valuesMissingLeaveRowUnconfigured();
    void languageChange_data();
    void languageChange();
    void markupShowsLiterally();
    void wheelScrollsThePage();
    void minMaxBoxesTakeTheWheel();
    void highlightRunsAndGoes();

private:
    QWidget m_parent;
};

void TestSettingField::cleanup()
{
    // Rows on the stack have already left the parent, so this takes those still alive on the heap.
    // The search stops at direct children, because a row nested in another would be deleted with
    // it and then a second time.
    qDeleteAll(m_parent.findChildren<SettingField *>(QString(), Qt::FindDirectChildrenOnly));
    // The default locale belongs to the whole process, so a language test would otherwise change
    // the titles that later tests expect.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Objects handed to deleteLater() go now rather than in the middle of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSettingField::cleanAfterConstruction()
{
    SettingField row(&m_parent, jsonObject(SpinBlock), nullptr);
    QVERIFY(row.isValid());
    QCOMPARE(row.localValue(), QVariant(8)); // "010" is octal for the row
    QVERIFY(isTransparent(row));
    // Local, remote and default value are all 8 at this point, so there is nothing to reset and
    // nothing to restore.
    QVERIFY(!button(row, "reset_button")->isEnabled());
    QVERIFY(!button(row, "default_button")->isEnabled());
    QCOMPARE(row.findChild<QLabel *>("title_label")->text(), QString("Delay"));
    QCOMPARE(row.findChild<QLabel *>("explanation_label")->text(), QString("ms"));
    QCOMPARE(row.findChild<QLabel *>("title_label")->buddy(), row.manager()->widget());
    QCOMPARE(button(row, "reset_button")->toolTip(), QString("Reset"));
    QCOMPARE(button(row, "default_button")->toolTip(), QString("Default"));
    QCOMPARE(button(row, "default_button")->iconSize(), QSize(16, 16));
    QVERIFY(!button(row, "default_button")->icon().isNull());
    QVERIFY(!button(row, "reset_button")->icon().isNull());
}

void TestSettingField::userChangeMakesRowDirty()
{
    SettingField row(&m_parent, jsonObject(SpinBlock), nullptr);
    // The change is made in the editor, as a user would make it, so the way from the widget
    // through the manager to the row is tested too.
    auto *spin = qobject_cast<QSpinBox *>(row.manager()->widget());
    QSignalSpy local(&row, &SettingField::localValueChanged);
    spin->setValue(30);
    QCOMPARE(local.count(), 1);
    // Yellow is the dirty colour of a row for which none was set.
    QCOMPARE(row.backgroundColor(), QColor(Qt::yellow));
    QVERIFY(row.autoFillBackground());
    QVERIFY(button(row, "reset_button")->isEnabled());
    QVERIFY(button(row, "default_button")->isEnabled());

    // Reset goes back to the remote value. That is 8, the same as the default, so both buttons end
    // up disabled.
    button(row, "reset_button")->click();
    QCOMPARE(row.localValue(), QVariant(8));
    QVERIFY(isTransparent(row));
    QVERIFY(!button(row, "reset_button")->isEnabled());
    QVERIFY(!button(row, "default_button")->isEnabled());
}

void TestSettingField::cleanKeepsDefaultButton()
{
    SettingField row(&m_parent, jsonObject(SpinBlock), nullptr);
    QSignalSpy remote(&row, &SettingField::remoteValueChanged);
    row.setLocalValue(40);
    QCOMPARE(row.backgroundColor(), QColor(Qt::yellow));
    // Takes the local value over as the remote one: 40 becomes the value that reset would return
    // to, and it is reported once.
    row.clean();
    QCOMPARE(remote.count(), 1);
    QCOMPARE(remote.at(0).at(0), QVariant(40));
    QVERIFY(isTransparent(row));
    QVERIFY(!button(row, "reset_button")->isEnabled());
    // The default is still 8 while the row holds 40.
    QVERIFY(button(row, "default_button")->isEnabled());
    // Going back to 8 moves the row away from the remote value of 40, so it is dirty again.
    button(row, "default_button")->click();
    QCOMPARE(row.localValue(), QVariant(8));
    QCOMPARE(row.backgroundColor(), QColor(Qt::yellow));
}

void TestSettingField::transparentDirtyColor()
{
    SettingField row(&m_parent, jsonObject(SpinBlock), nullptr);
    QSignalSpy colour(&row, &SettingField::dirtyColorChanged);
    row.setDirtyColor(Qt::transparent);
    // Setting the same colour again must not send the signal a second time.
    row.setDirtyColor(Qt::transparent);
    QCOMPARE(colour.count(), 1);
    row.setLocalValue(50);
    // With this colour a dirty row looks like a clean one, so the reset button is what tells them
    // apart.
    QVERIFY(isTransparent(row));
    QVERIFY(button(row, "reset_button")->isEnabled());
}

void TestSettingField::widgetTypes_data()
{
    // Holds the JSON text of the value with its quotes, so that a row can also pass something
    // other than a string.
    QTest::addColumn<QByteArray>("type");
    // An empty name means that no manager is expected for the type.
    QTest::addColumn<QString>("manager");

    QTest::newRow("combobox") << QByteArray("\"combobox\"") << "ComboBoxManager";
    // The spellings in these rows show that upper and lower case make no difference to the type.
    QTest::newRow("ComboBox") << QByteArray("\"ComboBox\"") << "ComboBoxManager";
    QTest::newRow("CHECKBOX") << QByteArray("\"CHECKBOX\"") << "CheckBoxManager";
    QTest::newRow("MinMaxSpinBox") << QByteArray("\"MinMaxSpinBox\"") << "MinMaxSpinBox";
    QTest::newRow("unknown") << QByteArray("\"dial\"") << "";
    QTest::newRow("not a string") << QByteArray("3") << "";
}

void TestSettingField::widgetTypes()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, manager);
    SettingField row(
        &m_parent, jsonObject("{\"name\": \"n\", \"title\": \"T\", \"widget_type\": " + type + "}"),
        nullptr);
    QCOMPARE(row.isValid(), !manager.isEmpty());
    if (manager.isEmpty()) {
        // A row of unknown type still exists and shows its title, but has no editor and no valid
        // value. The test must return here, as the line after the block uses the manager.
        QVERIFY(!row.manager());
        QVERIFY(!row.localValue().isValid());
        QCOMPARE(row.findChild<QLabel *>("title_label")->text(), QString("T"));
        return;
    }
    // The meta-object names the class of the actual object, although the pointer is to the base
    // class.
    QCOMPARE(QString(row.manager()->metaObject()->className()), manager);
}

void TestSettingField::visibility_data()
{
    // The piece starts with its own comma because it is put after the last member of the block. An
    // empty one leaves the block as it is.
    QTest::addColumn<QByteArray>("visible");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("absent") << QByteArray() << false;
    QTest::newRow("true") << QByteArray(", \"visible\": true") << false;
    QTest::newRow("false") << QByteArray(", \"visible\": false") << true;
    // A string or a number does not count as true, whatever it says: a row is shown for a JSON
    // true or when the member is absent.
    QTest::newRow("a string") << QByteArray(", \"visible\": \"true\"") << true;
    QTest::newRow("a number") << QByteArray(", \"visible\": 1") << true;
}

void TestSettingField::visibility()
{
    QFETCH(QByteArray, visible);
    QFETCH(bool, hidden);
    SettingField row(&m_parent,
                     jsonObject("{\"name\": \"n\", \"widget_type\": \"checkbox\"" + visible + "}"),
                     nullptr);
    // The parent window is not shown, so isVisible() would be false in every case. isHidden()
    // tells whether the row itself was hidden.
    QCOMPARE(row.isHidden(), hidden);
}

void TestSettingField::valuesMissingLeaveRowUnconfigured_data()
{
    QTest::addColumn<QByteArray>("values");

    QTest::newRow("absent") << QByteArray();
    QTest::newRow("a number") << QByteArray(", \"values\": 7");
    QTest::newRow("a string") << QByteArray(", \"values\": \"{}\"");
}

void TestSettingField::valuesMissingLeaveRowUnconfigured()
{
    QFETCH(QByteArray, values);
    SettingField row(
        &m_parent,
        jsonObject(R"({"name": "n", "widget_type": "spinbox", "default_value": 5)" + values + "}"),
        nullptr);
    auto *spin = qobject_cast<QSpinBox *>(row.manager()->widget());
    // A spin box starts with a maximum of 99, so 0 shows that the range was set even though the
    // block gave none.
    QCOMPARE(spin->maximum(), 0);
    QVERIFY(!row.manager()->remoteValue().isValid());
    // The block does have a default of 5, but without usable values it is not taken over.
    QVERIFY(!row.manager()->defaultValue().isValid());
    QVERIFY(!row.autoFillBackground());
    QCOMPARE(row.localValue(), QVariant(0));
    QVERIFY(button(row, "reset_button")->isEnabled()); // not yet updated
    // The editor holds 0, so a remote value of 0 makes the two equal and the row clean.
    row.setRemoteValue(0);
    QVERIFY(isTransparent(row));
    QVERIFY(!button(row, "reset_button")->isEnabled());
}

void TestSettingField::languageChange_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");

    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << "ja"
                           << "Chien";
    // The titles have no Chinese text, and the label is left empty instead of showing the English
    // one.
    QTest::newRow("zh_CN: no fallback") << QLocale(QLocale::Chinese, QLocale::China) << "zh"
                                        << "";
    QTest::newRow("C") << QLocale::c() << ""
                       << "";
}

void TestSettingField::languageChange()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    QFETCH(QString, title);
    SettingField row(&m_parent, jsonObject(SpinBlock), nullptr);
    QSignalSpy languages(&row, &SettingField::languageChanged);
    QSignalSpy managerLanguages(row.manager(), &WidgetManager::languageChanged);
    // The locale has to change before the event is sent, because the row works out its language
    // while it handles the event.
    QLocale::setDefault(locale);
    QEvent change(QEvent::LanguageChange);
    // sendEvent() returns after the row has handled the event, so the checks need no event loop.
    QCoreApplication::sendEvent(&row, &change);
    QCOMPARE(languages.count(), 1);
    QCOMPARE(languages.at(0).at(0).toString(), language);
    QCOMPARE(managerLanguages.count(), 1);
    QCOMPARE(row.findChild<QLabel *>("title_label")->text(), title);
    // A plain string is used for every language.
    QCOMPARE(row.findChild<QLabel *>("explanation_label")->text(), QString("ms"));

    row.setLanguage("en");
    QCOMPARE(row.findChild<QLabel *>("title_label")->text(), QString("Delay"));
}

void TestSettingField::markupShowsLiterally()
{
    SettingField row(&m_parent, jsonObject(R"({"name": "n", "widget_type": "checkbox",
                                    "title": "<b>Bold</b>", "explanation": "<img src=x>"})"),
                     nullptr);
    // In its usual automatic mode a label would take these texts for markup and show bold text or
    // an image.
    QCOMPARE(row.findChild<QLabel *>("title_label")->textFormat(), Qt::PlainText);
    QCOMPARE(row.findChild<QLabel *>("explanation_label")->textFormat(), Qt::PlainText);
    QCOMPARE(row.findChild<QLabel *>("title_label")->text(), QString("<b>Bold</b>"));
}

void TestSettingField::wheelScrollsThePage()
{
    QScrollArea area;
    // The scroll area takes over the page with setWidget(), and the page owns its row, so
    // everything goes with the area at the end.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *row = new SettingField(page, jsonObject(R"({"name": "n", "widget_type": "combobox",
        "values": [{"value": 1, "title": "a"}, {"value": 2, "title": "b"},
                   {"value": 3, "title": "c"}], "default_value": 2})"),
                                 nullptr);
    layout->addWidget(row);
    // Makes the page far taller than the area's 200 pixels, as there would otherwise be nothing to
    // scroll.
    layout->addSpacing(3000);
    area.setWidget(page);
    area.resize(300, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    auto *combo = qobject_cast<QComboBox *>(row->manager()->widget());
    // The default of 2 picks the middle entry, so the box could move either way if it took the
    // wheel turn.
    QCOMPARE(combo->currentIndex(), 1);
    const int scrolled = area.verticalScrollBar()->value();
    const QPoint centre = combo->rect().center();
    QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Only a wheel turn from the window system travels up to the parents.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent() would clear the spontaneous mark again, so the event is handed to notify()
    // directly.
    qApp->notify(combo, &wheel);
    QCOMPARE(combo->currentIndex(), 1);
    QVERIFY(area.verticalScrollBar()->value() > scrolled);
}

void TestSettingField::minMaxBoxesTakeTheWheel()
{
    SettingField row(&m_parent, jsonObject(R"({"name": "n", "widget_type": "minmaxspinbox",
        "values": [{"max": 50}, {"max": 50}], "default_value": [10, 20]})"),
                     nullptr);
    // value(0) gives null instead of failing when there is no spin box, which the next line then
    // reports.
    auto *minimum = row.manager()->widget()->findChildren<QSpinBox *>().value(0);
    QVERIFY(minimum);
    const QPoint centre = minimum->rect().center();
    QWheelEvent wheel(centre, minimum->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(minimum, &wheel);
    // One notch of 120 upwards is one step, from 10 to 11. Unlike the combo box, these boxes keep
    // the wheel.
    QCOMPARE(minimum->value(), 11);
}

void TestSettingField::highlightRunsAndGoes()
{
    SettingField row(&m_parent, jsonObject(SpinBlock), nullptr);
    const QColor start = row.backgroundColor();
    QSignalSpy colours(&row, &SettingField::backgroundColorChanged);
    row.highlight(Qt::red, 300);
    auto *group = row.findChild<QSequentialAnimationGroup *>();
    QVERIFY(group);
    QCOMPARE(group->animationCount(), 2);
    // Two animations of 300 ms each, run one after the other.
    QCOMPARE(group->duration(), 600);
    // The group deletes itself when it has finished, and its end is the sign that the highlight is
    // over.
    QSignalSpy gone(group, &QObject::destroyed);
    QVERIFY(gone.wait(TestProgram::WaitBoundMs));
    QVERIFY(!row.findChild<QSequentialAnimationGroup *>());
    bool reachedRed = false;
    // The number of colours in between depends on timing, so red is looked for among all of them
    // and not at a fixed place.
    for (const QList<QVariant> &emitted : qAsConst(colours))
        reachedRed = reachedRed || emitted.at(0).value<QColor>() == QColor(Qt::red);
    QVERIFY(reachedRed);
    QCOMPARE(row.backgroundColor(), start);
}

ZW_TEST_MAIN(TestSettingField)
#include "tst_settingfield.moc"
