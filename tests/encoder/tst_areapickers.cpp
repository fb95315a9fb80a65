/*
 * Tests a combo box of tickable areas, a combo box that picks one area by index and shows
 * comments, and the delegate that turns mouse and key events into ticks. The helpers read and tick
 * items through the combo's model, so most tests need no window; one shows the popup and clicks in
 * it. In the tickable list row 0 is a header, so areas start at row 1, and an area with id n is
 * labelled "Area n+1". Signal spies check what each change reports.
 */
#include "checkboxdelegate.h"
#include "selectareacombobox.h"
#include "testprogram.h"
#include "vcheckcombobox.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

QStringList itemTexts(const QComboBox &combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// Counts from zero: range(3) gives 0, 1, 2. Used as area numbers, id n then sits at row n + 1,
// below the header.
QVector<int> range(int count)
{
    QVector<int> ids;
    for (int id = 0; id < count; ++id)
        ids << id;
    return ids;
}

// The cast gives null for any other model class, and the callers use the result unchecked, so they
// depend on the combo keeping a QStandardItemModel.
QStandardItemModel *modelOf(const VCheckComboBox &combo)
{
    return qobject_cast<QStandardItemModel *>(combo.model());
}

// Starts at row 1 because the header is disabled too and would add one to the count.
int disabledAreaItems(const VCheckComboBox &combo)
{
    int disabled = 0;
    for (int row = 1; row < combo.count(); ++row)
        disabled += modelOf(combo)->item(row)->isEnabled() ? 0 : 1;
    return disabled;
}

// A failed QVERIFY returns from this helper only; the test is marked as failed, but the caller's
// next statements still run.
void tick(VCheckComboBox &combo, int row, Qt::CheckState state = Qt::Checked)
{
    QVERIFY(combo.model()->setData(combo.model()->index(row, 0), state, Qt::CheckStateRole));
}

// Finds the inner combo by its object name, so renaming that object makes this return null.
QComboBox *innerCombo(SelectAreaComboBox &box)
{
    return box.findChild<QComboBox *>(QStringLiteral("selectAreaCombo"));
}

} // namespace

// Qt Test runs the private slots in the order declared here and feeds a slot from the one with the
// same name plus _data. As the class with Q_OBJECT lives in a source file, the moc output is
// included at the end.
class TestAreaPickers : public QObject
{
    Q_OBJECT

private slots:
    void areaItems();
    void headerStaysCurrent();
    void checkedAreasExcept_data();
    void checkedAreasExcept();
    void tickLimit_data();
    void tickLimit();
    void untickingTenthEnablesAll();
    void manyAreasOffered();
    void delegateEvents_data();
    void delegateEvents();
    void clickInShownPopup();
    void itemsWithComments();
    void currentIndexAndToolTip();
    void equalCommentsKeepItems();
    void updateCommentsKeepsCurrentSilently();
    void languageChangeKeepsItems();
};

void TestAreaPickers::areaItems()
{
    VCheckComboBox combo;
    QCOMPARE(itemTexts(combo), QStringList{"--Select area--"});

    combo.setAreaNumbers({0, 2, 5});
    QCOMPARE(itemTexts(combo), (QStringList{"--Select area--", "Area 1", "Area 3", "Area 6"}));
    const QStandardItem *header = modelOf(combo)->item(0);
    QVERIFY(!header->isEnabled());
    QVERIFY(!header->isSelectable());
    QVERIFY(!header->isCheckable());
    QCOMPARE(header->data(Qt::UserRole).toInt(), -1);
    for (int row = 1; row < combo.count(); ++row) {
        const QStandardItem *item = modelOf(combo)->item(row);
        QVERIFY(item->isEnabled());
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isSelectable());
        QCOMPARE(item->checkState(), Qt::Unchecked);
    }
    // The user role holds the zero-based id, not the label's number: row 2 reads "Area 3" and
    // carries 2.
    QCOMPARE(modelOf(combo)->item(2)->data(Qt::UserRole).toInt(), 2);

    combo.setDestinationArgs({5});
    QCOMPARE(combo.checkedAreas(), QVector<int>{5});
    QCOMPARE(modelOf(combo)->item(3)->checkState(), Qt::Checked);
    // Ids 7 and -1 are not on offer and are ignored. Area 5 stays ticked from the call before, so
    // this call adds ticks to those already there.
    combo.setDestinationArgs({0, 7, -1});
    QCOMPARE(combo.checkedAreas(), (QVector<int>{0, 5}));

    // A new list of areas replaces the items and drops their ticks.
    combo.setAreaNumbers({4});
    QCOMPARE(itemTexts(combo), (QStringList{"--Select area--", "Area 5"}));
    QVERIFY(combo.checkedAreas().isEmpty());
}

void TestAreaPickers::headerStaysCurrent()
{
    VCheckComboBox combo;
    combo.setAreaNumbers({0, 1, 2});
    // Choosing a row does not stick: the index is back at the header, so the closed combo keeps
    // showing its text.
    combo.setCurrentIndex(2);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentText(), QStringLiteral("--Select area--"));
}

void TestAreaPickers::checkedAreasExcept_data()
{
    QTest::addColumn<QVector<int>>("ticked");
    QTest::addColumn<int>("except");
    QTest::addColumn<QVector<int>>("expected");

    // The list offers 4, 1, 3, 2: results come in list order.
    QTest::newRow("ticked id left out") << QVector<int>{1, 3, 4} << 3 << QVector<int>{4, 1};
    QTest::newRow("unticked id") << QVector<int>{1, 4} << 2 << QVector<int>{4, 1};
    QTest::newRow("nothing ticked") << QVector<int>{} << 1 << QVector<int>{};
}

void TestAreaPickers::checkedAreasExcept()
{
    QFETCH(QVector<int>, ticked);
    QFETCH(int, except);
    QFETCH(QVector<int>, expected);

    VCheckComboBox combo;
    combo.setAreaNumbers({4, 1, 3, 2});
    combo.setDestinationArgs(ticked);
    QCOMPARE(combo.checkedAreasExcept(except), expected);
}

void TestAreaPickers::tickLimit_data()
{
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("disabled");

    // The last column counts the unticked areas that get disabled at ten ticks: 15 - 10 = 5 and 11
    // - 10 = 1. With 10 areas none is left to disable, and nine ticks disable nothing.
    QTest::newRow("10 areas, 9 ticks") << 10 << 9 << 0;
    QTest::newRow("10 areas, 10 ticks") << 10 << 10 << 0;
    QTest::newRow("11 areas, 9 ticks") << 11 << 9 << 0;
    QTest::newRow("11 areas, 10 ticks") << 11 << 10 << 1;
    QTest::newRow("15 areas, 9 ticks") << 15 << 9 << 0;
    QTest::newRow("15 areas, 10 ticks") << 15 << 10 << 5;
}

void TestAreaPickers::tickLimit()
{
    QFETCH(int, areas);
    QFETCH(int, ticks);
    QFETCH(int, disabled);

    VCheckComboBox combo;
    combo.setAreaNumbers(range(areas));
    // Created after the areas are set, so it counts the ticks alone, one signal for each.
    QSignalSpy changed(&combo, &VCheckComboBox::currentCheckStatesChanged);
    for (int row = 1; row <= ticks; ++row)
        tick(combo, row);
    QCOMPARE(changed.count(), ticks);
    QCOMPARE(disabledAreaItems(combo), disabled);
    // Ticked rows have to stay enabled at the limit, or the user could not untick one to choose
    // another.
    for (int row = 1; row <= ticks; ++row)
        QVERIFY(modelOf(combo)->item(row)->isEnabled());
}

void TestAreaPickers::untickingTenthEnablesAll()
{
    VCheckComboBox combo;
    combo.setAreaNumbers(range(15));
    for (int row = 1; row <= 10; ++row)
        tick(combo, row);
    QCOMPARE(disabledAreaItems(combo), 5);
    // Row 4 holds id 3. Unticking it leaves nine ticks, which enables the five disabled rows
    // again.
    tick(combo, 4, Qt::Unchecked);
    QCOMPARE(disabledAreaItems(combo), 0);
    QCOMPARE(combo.checkedAreas().size(), 9);
}

void TestAreaPickers::manyAreasOffered()
{
    VCheckComboBox combo;
    combo.setAreaNumbers(range(200));
    QCOMPARE(combo.count(), 201);
    combo.setDestinationArgs({198, 3, 500, -2});
    QCOMPARE(combo.checkedAreas(), (QVector<int>{3, 198}));
    // The limit of ten applies to ticking by hand, not to ticks set by this call: all 200 areas
    // end up ticked and none is disabled.
    combo.setDestinationArgs(range(200));
    QCOMPARE(combo.checkedAreas().size(), 200);
    QCOMPARE(disabledAreaItems(combo), 0);
}

// The detail column is a mouse button for mouse events and a key code for key events. Consumed is
// the return value expected of editorEvent; toggled says whether the check state changes.
void TestAreaPickers::delegateEvents_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<int>("detail");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("consumed");
    QTest::addColumn<bool>("toggled");

    const int press = QEvent::MouseButtonPress;
    const int release = QEvent::MouseButtonRelease;
    const int doubleClick = QEvent::MouseButtonDblClick;
    const int key = QEvent::KeyPress;
    // Press and double click are consumed without a toggle and the release does the toggling, so
    // one click changes the state once.
    QTest::newRow("left press consumed") << press << int(Qt::LeftButton) << true << true << false;
    QTest::newRow("double click consumed")
        << doubleClick << int(Qt::LeftButton) << true << true << false;
    QTest::newRow("left release toggles") << release << int(Qt::LeftButton) << true << true << true;
    QTest::newRow("right release refused")
        << release << int(Qt::RightButton) << true << false << false;
    QTest::newRow("right press refused") << press << int(Qt::RightButton) << true << false << false;
    QTest::newRow("space toggles") << key << int(Qt::Key_Space) << true << true << true;
    QTest::newRow("select toggles") << key << int(Qt::Key_Select) << true << true << true;
    QTest::newRow("other key refused") << key << int(Qt::Key_A) << true << false << false;
    QTest::newRow("disabled item") << release << int(Qt::LeftButton) << false << false << false;
}

void TestAreaPickers::delegateEvents()
{
    QFETCH(int, eventType);
    QFETCH(int, detail);
    QFETCH(bool, enabled);
    QFETCH(bool, consumed);
    QFETCH(bool, toggled);

    // Each data row runs from all three check states, with a fresh model and item each time.
    for (const Qt::CheckState start : {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked}) {
        QStandardItemModel model;
        auto *item = new QStandardItem(QStringLiteral("Area 1"));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(start);
        // Must follow setFlags, which would otherwise enable the item again in the disabled case.
        item->setEnabled(enabled);
        model.appendRow(item);
        CheckBoxDelegate checkBoxes;
        // editorEvent is public in QAbstractItemDelegate, so the call through this reference
        // compiles whatever access the derived class gives it.
        QAbstractItemDelegate &delegate = checkBoxes;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 100, 20);
        option.state = QStyle::State_Enabled;

        std::unique_ptr<QEvent> event;
        if (eventType == QEvent::KeyPress) {
            event = std::make_unique<QKeyEvent>(QEvent::KeyPress, detail, Qt::NoModifier);
        } else {
            // The point lies inside the 100 by 20 item but far from its left end, so the toggle
            // may not depend on hitting the check box itself.
            event = std::make_unique<QMouseEvent>(QEvent::Type(eventType), QPointF(90, 10),
                                                  Qt::MouseButton(detail), Qt::MouseButton(detail),
                                                  Qt::NoModifier);
        }
        QCOMPARE(delegate.editorEvent(event.get(), &model, option, model.index(0, 0)), consumed);
        // A partially checked item becomes checked, like an unchecked one; only a checked item
        // becomes unchecked.
        const Qt::CheckState flipped = start == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        QCOMPARE(item->checkState(), toggled ? flipped : start);
    }
}

void TestAreaPickers::clickInShownPopup()
{
    QWidget window;
    auto *combo = new VCheckComboBox(&window);
    combo->setAreaNumbers({0, 1, 2, 3});
    window.show();
    // The popup's item positions and the clicks need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());

    // Row 2 is the area with id 1, hence the expected list of one.
    const QModelIndex second = combo->model()->index(2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    QCOMPARE(combo->checkedAreas(), QVector<int>{1});
    // The popup stays open after a click, so several areas can be ticked in one go.
    QVERIFY(list->isVisible());

    const QModelIndex header = combo->model()->index(0, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(header).center());
    // An invalid variant means the header has no check state at all, so the click did not give it
    // a check box.
    QVERIFY(!header.data(Qt::CheckStateRole).isValid());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(second).center());
    QVERIFY(combo->checkedAreas().isEmpty());
    combo->hidePopup();
}

void TestAreaPickers::itemsWithComments()
{
    SelectAreaComboBox box;
    QSignalSpy changed(&box, &SelectAreaComboBox::currentIndexChanged);
    // The comment with %1 and %2 must appear as typed, which would fail if the label were built by
    // filling placeholders in text that already contains it. The fourth area has no comment and
    // gets the bare label.
    box.setComments({"", "Dock", "%1 and %2"});
    box.setItemCount(4);
    QCOMPARE(itemTexts(*innerCombo(box)),
             (QStringList{"Area 1", "Area 2 - Dock", "Area 3 - %1 and %2", "Area 4"}));
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(box.comment(1), QStringLiteral("Dock"));
    // Indexes past the list or below zero give an empty comment.
    QCOMPARE(box.comment(3), QString());
    QCOMPARE(box.comment(-1), QString());
}

void TestAreaPickers::currentIndexAndToolTip()
{
    SelectAreaComboBox box;
    box.setComments({"Gate", "", "Dock"});
    box.setItemCount(3);
    QSignalSpy changed(&box, &SelectAreaComboBox::currentIndexChanged);

    box.setCurrentIndex(2);
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(innerCombo(box)->toolTip(), QStringLiteral("Dock"));
    // A negative index selects the first area, and the signal carries the corrected 0 rather than
    // -4.
    box.setCurrentIndex(-4);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(innerCombo(box)->toolTip(), QStringLiteral("Gate"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toInt(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), 0);

    // Clears the selection behind the box's back; the box still reports index 0 and not -1.
    innerCombo(box)->setCurrentIndex(-1);
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(changed.last().at(0).toInt(), 0);
}

void TestAreaPickers::equalCommentsKeepItems()
{
    SelectAreaComboBox box;
    box.setComments({"A", "B"});
    box.setItemCount(2);
    // The text is changed directly in the inner combo as a probe: it survives only while the items
    // are not rewritten. Equal comments leave it alone, while one changed comment renews both
    // labels.
    innerCombo(box)->setItemText(0, QStringLiteral("marker"));
    box.setComments({"A", "B"});
    QCOMPARE(innerCombo(box)->itemText(0), QStringLiteral("marker"));
    box.setComments({"A", "C"});
    QCOMPARE(itemTexts(*innerCombo(box)), (QStringList{"Area 1 - A", "Area 2 - C"}));
}

void TestAreaPickers::updateCommentsKeepsCurrentSilently()
{
    SelectAreaComboBox box;
    box.setItemCount(4);
    box.setCurrentIndex(2);
    // Both spies start after the index is set, so they stay at zero only if the new comments move
    // neither the outer nor the inner index, not even for a moment.
    QSignalSpy changed(&box, &SelectAreaComboBox::currentIndexChanged);
    QSignalSpy innerChanged(innerCombo(box), qOverload<int>(&QComboBox::currentIndexChanged));

    box.updateComments({"", "", "Dock", ""});
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(itemTexts(*innerCombo(box)),
             (QStringList{"Area 1", "Area 2", "Area 3 - Dock", "Area 4"}));
    QCOMPARE(innerCombo(box)->toolTip(), QStringLiteral("Dock"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(innerChanged.count(), 0);
}

void TestAreaPickers::languageChangeKeepsItems()
{
    SelectAreaComboBox box;
    box.setComments({"", "Dock"});
    box.setItemCount(3);
    box.setCurrentIndex(1);
    QSignalSpy changed(&box, &SelectAreaComboBox::currentIndexChanged);
    const QStringList before = itemTexts(*innerCombo(box));

    QEvent languageChange(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so the results can be checked at once.
    QCoreApplication::sendEvent(&box, &languageChange);
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(itemTexts(*innerCombo(box)), before);
    QCOMPARE(innerCombo(box)->toolTip(), QStringLiteral("Dock"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(changed.count(), 0);
}

ZW_TEST_MAIN(TestAreaPickers)
#include "tst_areapickers.moc"
