/*
 * Tests which actions AreaActionMenu offers and what they do to an AreaTableModel, and how
 * RegionActionMenu copies, cuts and pastes a single region. An area menu is given a model,
 * initialized and set to a current row; the enabled actions then follow from that row, the copy
 * buffer, the laser-off area, the areas that differ from their default and the menu's own enabled
 * state. Several tests switch the actions off directly, so that an action found enabled later
 * shows that the menu has evaluated them again. The region tests compare the areas as text before
 * and after.
 */
#include "areaactionmenu.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "regionactionmenu.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "support_areamodel.h"
#include "testprogram.h"

#include <QAction>
#include <QLineF>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Action = AreaActionMenu::AreaAction;

// In the order of the menu, without the separator. The expected lists in the tests depend on this
// order.
const QVector<Action> allActions{AreaActionMenu::UndoAction,     AreaActionMenu::RedoAction,
                                 AreaActionMenu::CopyAction,     AreaActionMenu::CutAction,
                                 AreaActionMenu::PasteAction,    AreaActionMenu::DeleteAction,
                                 AreaActionMenu::DeleteAllAction};

// Lists the texts in the order of allActions, whatever the order in which they were enabled, so
// the expected lists can be written in menu order.
QStringList enabledActions(const AreaActionMenu &menu)
{
    QStringList names;
    for (Action key : allActions) {
        if (menu.action(key)->isEnabled())
            names << menu.action(key)->text();
    }
    return names;
}

// Acts on the actions themselves and not through the menu's setEnabled, so the menu's own state
// stays as it was and the next evaluation can turn them on again.
void disableAll(const AreaActionMenu &menu)
{
    for (Action key : allActions)
        menu.action(key)->setEnabled(false);
}

// Ids count from 0 within a type, so the second warning region of an area has id 1.
RegionObject *region(const QSharedPointer<AreaObject> &area, RegionType::RegionTypeEnum type,
                     int id)
{
    return area->regionObject(type, id);
}

} // namespace

class TestAreaMenus : public QObject
{
    Q_OBJECT

private:
    AreaModelFixture m_fixture;

    // The caller owns the model and the menus get a plain pointer to it, so each test declares the
    // model before the menu and the menu goes first.
    std::unique_ptr<AreaTableModel> makeModel(int rows)
    {
        auto model = m_fixture.makeModel(rows, 4);
        model->setRestRegions(10);
        return model;
    }

private slots:
    void actionsInMenuOrder();
    void actionsStartDisabled();
    void languageChangeSetsTextsAgain();
    void actionStates_data();
    void actionStates();
    void enabledTwiceEvaluatesOnce();
    void updateActionsForRowRange_data();
    void updateActionsForRowRange();
    void actionsRunOnCurrentRow();
    void replacedModelIsLeftAlone();
    void regionPaste_data();
    void regionPaste();
    void regionCutResetsPoints();
};

// The separator is noted in the texts alone, which is why there are eight texts but seven tips and
// seven shortcuts.
void TestAreaMenus::actionsInMenuOrder()
{
    AreaActionMenu menu;
    QStringList texts;
    QStringList tips;
    QStringList shortcuts;
    for (QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            texts << "|";
            continue;
        }
        texts << action->text();
        tips << action->toolTip();
        // The portable form is the same on each platform and in each language, so it can be
        // compared with fixed text.
        shortcuts << action->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(texts,
             (QStringList{"Undo", "Redo", "Copy", "Cut", "Paste", "|", "Delete", "Delete All"}));
    QCOMPARE(tips, (QStringList{"Undo changes", "Redo changes", "Copy the current Area",
                                "Cut the current Area", "Paste into the current Area",
                                "Delete the current Area", "Delete All Areas"}));
    QCOMPARE(shortcuts,
             (QStringList{"Ctrl+Z", "Ctrl+Y", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Del", "Ctrl+Del"}));
    // As children of the menu the actions are deleted together with it.
    for (Action key : allActions)
        QCOMPARE(menu.action(key)->parent(), &menu);
    // A value that belongs to none of the seven actions gives a null pointer.
    QVERIFY(!menu.action(Action(7)));
}

// A model and setEnabled(true) are not enough: the actions stay off until initialize has run.
// After it Delete All alone is on, because area 2 is changed and no current row has been set.
void TestAreaMenus::actionsStartDisabled()
{
    const auto model = makeModel(6);
    model->localArea(2)->setComment("changed");
    AreaActionMenu menu;
    menu.setModel(model.get());
    menu.setEnabled(true);
    QCOMPARE(enabledActions(menu), QStringList());
    menu.initialize();
    QCOMPARE(enabledActions(menu), QStringList{"Delete All"});
    // Only the first initialize evaluates.
    disableAll(menu);
    menu.initialize();
    QCOMPARE(enabledActions(menu), QStringList());
}

// The texts are spoiled first so that setting them again can be seen. The event is delivered
// before sendEvent returns, so the check can follow at once.
void TestAreaMenus::languageChangeSetsTextsAgain()
{
    AreaActionMenu menu;
    QAction *paste = menu.action(AreaActionMenu::PasteAction);
    paste->setText("stale");
    paste->setToolTip("stale");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&menu, &change);
    QCOMPARE(paste->text(), QString("Paste"));
    QCOMPARE(paste->toolTip(), QString("Paste into the current Area"));
}

// The first row meets all the conditions; the others take away one or more of them and list what
// is left.
void TestAreaMenus::actionStates_data()
{
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("laserOff");
    QTest::addColumn<bool>("buffer");
    QTest::addColumn<bool>("currentChanged");
    QTest::addColumn<bool>("otherChanged");
    QTest::addColumn<bool>("menuEnabled");
    QTest::addColumn<QStringList>("enabled");

    const QStringList all{"Undo", "Redo", "Copy", "Cut", "Paste", "Delete", "Delete All"};
    QTest::newRow("editable") << 3 << false << true << true << true << true << all;
    // With the laser-off area as the current row, the actions on that row are all off. Delete All
    // does not depend on the row and stays on.
    QTest::newRow("laser-off row")
        << 3 << true << true << true << true << true << QStringList{"Delete All"};
    // An empty copy buffer takes away Paste and nothing else.
    QTest::newRow("empty buffer") << 3 << false << false << true << true << true
                                  << QStringList{"Undo", "Redo",   "Copy",
                                                 "Cut",  "Delete", "Delete All"};
    // Delete needs a current area that differs from its default; Delete All is content with a
    // change in another one.
    QTest::newRow("default row") << 3 << false << true << false << true << true
                                 << QStringList{"Undo", "Redo",  "Copy",
                                                "Cut",  "Paste", "Delete All"};
    // Undo, Redo, Copy and Cut are offered even for an area at its default.
    QTest::newRow("all default") << 3 << false << false << false << false << true
                                 << QStringList{"Undo", "Redo", "Copy", "Cut"};
    QTest::newRow("menu disabled") << 3 << false << true << true << true << false << QStringList();
    QTest::newRow("no current row")
        << -1 << false << true << true << true << true << QStringList{"Delete All"};
    // The model has the rows 0 to 5, so 6 is the first row past the end and counts like no row at
    // all.
    QTest::newRow("row past the end")
        << 6 << false << true << true << true << true << QStringList{"Delete All"};
}

void TestAreaMenus::actionStates()
{
    QFETCH(int, currentRow);
    QFETCH(bool, laserOff);
    QFETCH(bool, buffer);
    QFETCH(bool, currentChanged);
    QFETCH(bool, otherChanged);
    QFETCH(bool, menuEnabled);
    QFETCH(QStringList, enabled);

    const auto model = makeModel(6);
    if (otherChanged)
        model->localArea(2)->setComment("other");
    if (buffer) {
        // Area 4 is put back to its default after the copy; otherwise it would count as a changed
        // area and keep Delete All on in rows that expect it off.
        model->localArea(4)->setComment("copied");
        model->copyArea(4);
        model->deleteLocalArea(4);
        QVERIFY(!model->isCopyBufferEmpty());
    }
    if (currentChanged)
        model->localArea(3)->setComment("current");
    // Area 3 is the current row of each data row that sets this.
    if (laserOff)
        model->setNoLaserAreaNumber(3);
    AreaActionMenu menu;
    menu.setModel(model.get());
    menu.setEnabled(menuEnabled);
    menu.initialize();
    menu.setCurrentIndex(currentRow);
    QCOMPARE(enabledActions(menu), enabled);
    // Undo and redo do not look at the history, and the widget stays enabled.
    QVERIFY(!model->canUndo(3) || !model->canRedo(3));
    // Asks the widget itself. With the menu disabled its actions are off, yet the widget has to
    // stay enabled.
    QVERIFY(menu.QWidget::isEnabled());
}

// setEnabled evaluates the actions when the state changes and leaves them alone when it is given
// the state it already has.
void TestAreaMenus::enabledTwiceEvaluatesOnce()
{
    const auto model = makeModel(6);
    model->localArea(2)->setComment("changed");
    AreaActionMenu menu;
    menu.setModel(model.get());
    menu.initialize();
    menu.setCurrentIndex(3);
    // Undo, Redo, Copy, Cut and Delete All: the buffer is empty and area 3 is at its default, so
    // Paste and Delete are missing. No call to setEnabled was needed, so the menu starts out
    // enabled.
    QCOMPARE(enabledActions(menu).size(), 5);
    menu.setEnabled(false);
    QCOMPARE(enabledActions(menu), QStringList());
    QVERIFY(menu.QWidget::isEnabled());
    // Switched on by hand as a probe: it would be off again if the second setEnabled(false)
    // evaluated the actions.
    menu.action(AreaActionMenu::CopyAction)->setEnabled(true);
    menu.setEnabled(false);
    QCOMPARE(enabledActions(menu), QStringList{"Copy"});
    menu.setEnabled(true);
    QCOMPARE(enabledActions(menu), (QStringList{"Undo", "Redo", "Copy", "Cut", "Delete All"}));
}

// The actions are evaluated when the current row lies between top and bottom, both included.
void TestAreaMenus::updateActionsForRowRange_data()
{
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("evaluated");

    QTest::newRow("current 4 in 3-5") << 4 << 3 << 5 << true;
    QTest::newRow("current 3 at the top") << 3 << 3 << 5 << true;
    QTest::newRow("current 5 at the bottom") << 5 << 3 << 5 << true;
    QTest::newRow("current 6 outside") << 6 << 3 << 5 << false;
    QTest::newRow("current 2 outside") << 2 << 3 << 5 << false;
    // The ends are not swapped: 4 lies between 3 and 5, but a range from 5 to 3 holds no row.
    QTest::newRow("reversed range") << 4 << 5 << 3 << false;
    // Row -1 gives an invalid index, and one invalid end is enough for the notice to be ignored.
    QTest::newRow("invalid top") << 4 << -1 << 5 << false;
    QTest::newRow("invalid bottom") << 4 << 3 << -1 << false;
}

// Copy serves as the probe because it is on for each current row used here. Switching it off by
// hand and finding it on again shows that the range was accepted.
void TestAreaMenus::updateActionsForRowRange()
{
    QFETCH(int, currentRow);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(bool, evaluated);

    const auto model = makeModel(8);
    AreaActionMenu menu;
    menu.setModel(model.get());
    menu.initialize();
    menu.setCurrentIndex(currentRow);
    QVERIFY(menu.action(AreaActionMenu::CopyAction)->isEnabled());
    disableAll(menu);
    menu.updateActions(model->index(top, 0), model->index(bottom, 0));
    QCOMPARE(menu.action(AreaActionMenu::CopyAction)->isEnabled(), evaluated);
    // The model's own notice takes the same way.
    disableAll(menu);
    // The signal is connected through setModel, so no call to the menu is made here.
    emit model->actionStateChanged(model->index(top, 0), model->index(bottom, 0));
    QCOMPARE(menu.action(AreaActionMenu::CopyAction)->isEnabled(), evaluated);
}

// Runs through the actions on one model, each step building on the state the one before it left.
void TestAreaMenus::actionsRunOnCurrentRow()
{
    const auto model = makeModel(6);
    AreaActionMenu menu;
    menu.setModel(model.get());
    menu.initialize();
    menu.setCurrentIndex(2);
    model->localArea(2)->setComment("two");
    // The comment was set after the current row, so Delete must have followed the change in the
    // model without a new setCurrentIndex.
    QVERIFY(menu.action(AreaActionMenu::DeleteAction)->isEnabled());

    menu.action(AreaActionMenu::CopyAction)->trigger();
    QVERIFY(model->copyBuffer().contains("Comment=two"));
    // The copy itself has to enable Paste, since the buffer was empty until then.
    QVERIFY(menu.action(AreaActionMenu::PasteAction)->isEnabled());

    // Paste goes to the row that is current now, not to the one that was copied.
    menu.setCurrentIndex(4);
    menu.action(AreaActionMenu::PasteAction)->trigger();
    QCOMPARE(model->localArea(4)->comment(), QString("two"));

    menu.action(AreaActionMenu::DeleteAction)->trigger();
    QVERIFY(model->isAreaDefault(4));
    // The area is back at its default, so there is nothing left to delete.
    QVERIFY(!menu.action(AreaActionMenu::DeleteAction)->isEnabled());

    // Area 2 still holds "two", as copying does not change the source; the cut puts it back to its
    // default.
    menu.setCurrentIndex(2);
    menu.action(AreaActionMenu::CutAction)->trigger();
    QVERIFY(model->isAreaDefault(2));
    // Changes two areas, neither of them the current row, so Delete All has to reach beyond that
    // row.
    model->localArea(5)->setComment("five");
    model->localArea(1)->setComment("one");
    menu.action(AreaActionMenu::DeleteAllAction)->trigger();
    QVERIFY(model->areAllAreasDefault());
    QVERIFY(!menu.action(AreaActionMenu::DeleteAllAction)->isEnabled());

    // The menu hands the number on to its model.
    menu.setRestRegions(3);
    QCOMPARE(model->restRegions(), 3);
}

// After a second setModel the menu must no longer listen to the first model.
void TestAreaMenus::replacedModelIsLeftAlone()
{
    const auto first = makeModel(6);
    const auto second = makeModel(6);
    AreaActionMenu menu;
    menu.setModel(first.get());
    menu.setModel(second.get());
    menu.initialize();
    menu.setCurrentIndex(3);
    disableAll(menu);
    // Rows 0 to 5 include the current row 3, so the actions would come on again if the first model
    // were still connected.
    emit first->actionStateChanged(first->index(0, 0), first->index(5, 0));
    QCOMPARE(enabledActions(menu), QStringList());
    menu.action(AreaActionMenu::UndoAction)->trigger();
    first->localArea(3)->setComment("first");
    menu.action(AreaActionMenu::DeleteAllAction)->trigger();
    QCOMPARE(first->localArea(3)->comment(), QString("first"));
}

// The region copied is warning region 0 of area 1. A paste needs a target of the same type that
// exists and lies in an enabled area.
void TestAreaMenus::regionPaste_data()
{
    QTest::addColumn<int>("targetRow");
    QTest::addColumn<int>("targetType");
    QTest::addColumn<int>("targetId");
    QTest::addColumn<bool>("targetEnabled");
    QTest::addColumn<bool>("pasted");

    const int warning = RegionType::WarningRegion;
    const int protection = RegionType::ProtectionRegion;
    QTest::newRow("protection current") << 1 << protection << 0 << true << false;
    // The id may differ from the one copied, also within the same area.
    QTest::newRow("other warning, same area") << 1 << warning << 1 << true << true;
    QTest::newRow("warning of another area") << 2 << warning << 0 << true << true;
    QTest::newRow("warning of a disabled area") << 2 << warning << 0 << false << false;
    // Each area has two warning regions with the ids 0 and 1, so there is no region 3.
    QTest::newRow("missing region") << 2 << warning << 3 << true << false;
}

// Copies a region, moves the menu to the target, pastes, and checks that no other area has
// changed.
void TestAreaMenus::regionPaste()
{
    QFETCH(int, targetRow);
    QFETCH(int, targetType);
    QFETCH(int, targetId);
    QFETCH(bool, targetEnabled);
    QFETCH(bool, pasted);

    const auto model = makeModel(4);
    for (int row = 1; row < 4; ++row)
        model->localArea(row)->setWarningCount(2);
    const auto source = model->localArea(1);
    RegionObject *copied = region(source, RegionType::WarningRegion, 0);
    QVERIFY(copied);
    // The line gives the source a shape of its own; without it a paste between untouched regions
    // could not be seen.
    copied->addLine(QLineF(1500, -800, 1500, 800));
    model->setEnabled(targetRow, targetEnabled);

    RegionActionMenu menu;
    menu.setArea(source);
    menu.setRegionType(RegionType::WarningRegion);
    menu.setRegionId(0);
    menu.copyRegion();
    QCOMPARE(menu.buffer(), copied->content());
    QCOMPARE(menu.bufferType(), int(RegionType::WarningRegion));

    const auto target = model->localArea(targetRow);
    // Taken after the line and the enabled state are set, so a difference found later comes from
    // the paste.
    const QStringList before = [&] {
        QStringList texts;
        for (int row = 0; row < 4; ++row)
            texts << model->localAreaContent(row);
        return texts;
    }();
    menu.setArea(target);
    menu.setRegionType(targetType);
    menu.setRegionId(targetId);
    menu.pasteRegion();

    for (int row = 0; row < 4; ++row) {
        // When no paste is expected this covers all four areas, the target included.
        if (row != targetRow || !pasted)
            QCOMPARE(model->localAreaContent(row), before.at(row));
    }
    if (pasted) {
        RegionObject *changed = region(target, RegionType::RegionTypeEnum(targetType), targetId);
        // The points come from the source, but the target keeps its id: pasted from region 0 into
        // region 1, it is still 1.
        QCOMPARE(changed->points(), copied->points());
        QCOMPARE(changed->id(), targetId);
        QCOMPARE(changed->zoneType(), RegionType::WarningRegion);
    }
}

// A cut puts the text of the region into the buffer and resets the region; pasting it back has to
// restore the same text.
void TestAreaMenus::regionCutResetsPoints()
{
    const auto model = makeModel(3);
    const auto area = model->localArea(1);
    RegionObject *protection = region(area, RegionType::ProtectionRegion, 0);
    QVERIFY(protection);
    const QString empty = protection->content();
    protection->addLine(QLineF(1500, -800, 1500, 800));
    const QString drawn = protection->content();
    QVERIFY(drawn != empty);

    RegionActionMenu menu;
    menu.setRegionType(RegionType::ProtectionRegion);
    menu.setRegionId(0);
    // No area has been set yet, so the cut has no region to work on and the buffer stays empty.
    menu.cutRegion();
    QVERIFY(menu.buffer().isEmpty());
    menu.setArea(area);
    menu.cutRegion();
    QCOMPARE(menu.buffer(), drawn);
    QCOMPARE(protection->content(), empty);
    menu.pasteRegion();
    QCOMPARE(protection->content(), drawn);
}

ZW_TEST_MAIN(TestAreaMenus)
#include "tst_areamenus.moc"
