/*
 * Shows areas built in memory in an AreaView and checks its tool box pages, region editors, menus,
 * comment field and plot background, as well as what edits write back to the area. A typical test
 * builds an AreaFixture, hands its area to setArea() and compares the widgets with the area's own
 * regions. Pages run through the protection regions first and the warning regions after them; the
 * second index of editor() picks the region itself (0) or its muting region (1). Where visibility
 * or pixel sizes matter, the view is shown and pending events are handled before anything is
 * measured.
 */
#include "applicationresources.h"
#include "areaactionmenu.h"
#include "areaobject.h"
#include "areaview.h"
#include "controlstable.h"
#include "plotareaform.h"
#include "regionactionmenu.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "regionview.h"
#include "spinboxdelegate.h"
#include "support_areamodel.h"
#include "testprogram.h"
#include "vtoolbox.h"
#include "vtoolboxbutton.h"

#include <QAction>
#include <QGraphicsPathItem>
#include <QHeaderView>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionToolBox>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include <climits>

namespace {

// An enabled ordinary area of protections, warnings and (optionally)
// muting, its regions given the scanner's ranges.
struct AreaFixture
{
    // The factory stands before the area because its address goes into the area's constructor.
    // Members are destroyed in reverse order, so the factory is still there when the fixture lets
    // go of the area.
    RegionFactory factory;
    QSharedPointer<AreaObject> area;

    AreaFixture(int protections, int warnings, bool muting, int id = 1)
        : area(QSharedPointer<AreaObject>::create(nullptr, &factory))
    {
        area->setId(id);
        area->setMaxRange(20000);
        area->setEnabled(true);
        area->setProtectionCount(protections);
        area->setWarningCount(warnings);
        area->setMutingEnabled(muting);
        // Comes last, so that whatever the setters above marked as changed is cleared and a test
        // starts from an area without changes.
        area->setChangeState(false);
    }
};

// Gives an empty string when the page has no editor or the editor has no region, so a comparison
// with the expected content fails instead of following a null pointer.
QString pageRegionText(AreaView &view, int page)
{
    RegionView *editor = view.editor(page, 0);
    return editor && editor->region() ? editor->region()->content() : QString();
}

// Whether the widget lies whole inside the region panel's visible part.
bool wholeInPanel(AreaView &view, const QWidget *widget)
{
    auto *scroll = view.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // The widget's top left corner is mapped into the viewport, so the rectangle moves with the
    // scroll position. A part scrolled out above gives a negative y, and contains() then answers
    // false, as it does for a part cut off at another edge.
    const QRect shown(widget->mapTo(scroll->viewport(), QPoint(0, 0)), widget->size());
    return scroll->viewport()->rect().contains(shown);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test: it supplies the rows for the slot of the same name, which then runs once per row. The
// class has no fields, so the tests share no state through it.
class AreaViewTest : public QObject
{
    Q_OBJECT

private slots:
    void showsOnePagePerShownRegion();
    void removeButtonRemovesTheListEntryOfThePage();
    void pagesAreReusedAndSurplusRemoved();
    void showingAnAreaTwiceAnnouncesNoChange();
    void nullAreaRemovesPagesAndTheClipboardFollows();
    void commentKeepsWhatTheScannerTakes_data();
    void commentKeepsWhatTheScannerTakes();
    void longPastedCommentIsCut();
    void scanSkipReachesTheArea();
    void addActionsFollowTheBudget_data();
    void addActionsFollowTheBudget();
    void areaMenuGetsRestPlusTheAreasRegions();
    void addActionsAddRegions();
    void regionSelectedClampsToThePages_data();
    void regionSelectedClampsToThePages();
    void onlyTheCurrentEditorIsEnabled();
    void referenceAreaHidesItsSettings();
    void mutingButtonShowsTheMutingEditor();
    void backgroundAreaIsDrawnGrey();
    void backgroundSurvivesThePlotGoingFirst();
    void currentAreaIndexFollowsOrientation();
    void panelAtItsNarrowestShowsWholeValues_data();
    void panelAtItsNarrowestShowsWholeValues();
    void panelInAWindowOf800_data();
    void panelInAWindowOf800();
};

void AreaViewTest::showsOnePagePerShownRegion()
{
    AreaFixture fixture(2, 1, true);
    AreaView view;
    view.setArea(fixture.area);

    VToolBox *box = view.toolBox();
    // Two protections and one warning give three pages. The two muting regions get no page of
    // their own: they sit as the second editor on the page of their protection region.
    QCOMPARE(box->count(), 3);
    QCOMPARE(view.editor(0, 0)->region(),
             fixture.area->regionObject(RegionType::ProtectionRegion, 0));
    QCOMPARE(view.editor(1, 1)->region(), fixture.area->regionObject(RegionType::MutingRegion, 1));
    QCOMPARE(view.editor(2, 0)->region(), fixture.area->regionObject(RegionType::WarningRegion, 0));
    // A warning page has a second editor as well, but no region is bound to it.
    QVERIFY(!view.editor(2, 1)->region());
    // The muting region follows its protection region with its ranges.
    RegionObject *muting = fixture.area->regionObject(RegionType::MutingRegion, 0);
    // QCOMPARE needs the same type on both sides, hence the cast to the base class pointer.
    QCOMPARE(muting->masterRegion().data(),
             static_cast<AbstractRegionObject *>(
                 fixture.area->regionObject(RegionType::ProtectionRegion, 0)));
    QCOMPARE(muting->maxRange(),
             fixture.area->regionObject(RegionType::ProtectionRegion, 0)->maxRange());

    // A disabled region gets no page.
    fixture.area->regionObject(RegionType::WarningRegion, 0)->setEnabled(false);
    view.setArea(fixture.area);
    QCOMPARE(box->count(), 2);
}

void AreaViewTest::removeButtonRemovesTheListEntryOfThePage()
{
    AreaFixture fixture(2, 1, true);
    AreaView view;
    view.setArea(fixture.area);
    view.show();
    // isVisible() is false for a child of a hidden window, so without this wait the count of
    // remove buttons could be 0.
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    VToolBox *box = view.toolBox();
    // Collects the buttons anew at each call, because the set changes with the pages. The tool tip
    // tells the remove buttons from the other buttons in the box; it is compared with the
    // untranslated text, so no translator may be installed here.
    auto removeButtons = [&] {
        QList<QAbstractButton *> visible;
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
            if (button->toolTip() == QStringLiteral("Delete") && button->isVisible())
                visible.append(button);
        }
        return visible;
    };
    // Pages 1 and 2 can be removed, the first protection cannot.
    QCOMPARE(removeButtons().size(), 2);

    // Kept from before the click, to show afterwards that page 1 still holds the same region.
    const QString protection1
        = fixture.area->regionObject(RegionType::ProtectionRegion, 1)->content();
    QSignalSpy removed(box, &VToolBox::removeButtonClicked);
    // The remove button of the last page: list entry 4 (2 + 2 protections).
    QAbstractButton *last = removeButtons().constLast();
    last->click();
    QCOMPARE(removed.size(), 1);
    // The signal carries the page, 2, and not the list entry, 4. The counts and the text below
    // show that the warning region went and both protections stayed, which a mix-up of the two
    // numbers would break.
    QCOMPARE(removed.at(0).at(0).toInt(), 2);
    QCOMPARE(fixture.area->regionCount(RegionType::WarningRegion), 0);
    QCOMPARE(fixture.area->regionCount(RegionType::ProtectionRegion), 2);
    QCOMPARE(box->count(), 2);
    QCOMPARE(pageRegionText(view, 1), protection1);
}

void AreaViewTest::pagesAreReusedAndSurplusRemoved()
{
    // The big area takes 3 + 1 = 4 pages and the small one takes 1, so the switch must keep page 0
    // and drop pages 1 to 3.
    AreaFixture big(3, 1, false);
    AreaFixture small(1, 0, false, 2);
    AreaView view;
    view.setArea(big.area);
    // A QPointer becomes null when its object is deleted. That lets the checks below tell an
    // editor that is merely unbound from one that is gone, without touching freed memory.
    QPointer<RegionView> first = view.editor(0, 0);
    QPointer<QStackedWidget> lastStack = view.stack(3);
    QPointer<RegionView> lastEditor = view.editor(3, 0);

    view.setArea(small.area);
    QCOMPARE(view.toolBox()->count(), 1);
    QCOMPARE(view.editor(0, 0), first.data());
    QCOMPARE(first->region(), small.area->regionObject(RegionType::ProtectionRegion, 0));
    // The surplus page's editor is unbound at once and deleted later.
    QVERIFY(lastEditor);
    QVERIFY(!lastEditor->region());
    // Deferred deletion waits for an event that is not delivered here by itself, since no event
    // loop is running. Sending these events by hand makes the deletion happen at this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!lastStack);
}

void AreaViewTest::showingAnAreaTwiceAnnouncesNoChange()
{
    AreaFixture fixture(2, 1, true);
    AreaView view;
    view.setArea(fixture.area);
    // Attached after the first setArea(), so that the spy counts just what the two repeated calls
    // announce.
    QSignalSpy changed(fixture.area.data(), &AreaObject::areaChanged);
    const QString before = fixture.area->content();
    view.setArea(fixture.area);
    view.setArea(fixture.area);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(fixture.area->content(), before);
    QVERIFY(!fixture.area->hasChangedRegion());
}

void AreaViewTest::nullAreaRemovesPagesAndTheClipboardFollows()
{
    AreaFixture fixture(2, 0, false);
    AreaView view;
    view.setArea(fixture.area);
    // Makes the second region current, so that a view still holding on to the old area would have
    // something to cut below.
    view.regionSelected(1);
    const QString before = fixture.area->content();

    view.setArea(QSharedPointer<AreaObject>());
    QCOMPARE(view.toolBox()->count(), 0);
    // A cut from the plot no longer reaches the area that was shown.
    view.cutRegion();
    QCOMPARE(fixture.area->content(), before);
    QVERIFY(view.regionMenu()->buffer().isEmpty());
}

void AreaViewTest::commentKeepsWhatTheScannerTakes_data()
{
    // The column "cursor" is a position in the typed text and "keptCursor" the place it must move
    // to once the dropped characters to its left are gone. In "Zone 1, left!" the cursor stands at
    // 13, the end; the comma and the exclamation mark go, which leaves it at 11.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");
    QTest::addColumn<QString>("stored");
    QTest::newRow("space typed") << "ab c" << 3 << "ab c" << 3 << "ab c";
    // The field keeps the trailing space while the area stores the text without it. If the field
    // were trimmed too, the space would vanish before the next word could be typed.
    QTest::newRow("space at the end, before the next word")
        << "Dock " << 5 << "Dock " << 5 << "Dock";
    QTest::newRow("punctuation in the middle") << "a!b" << 2 << "ab" << 1 << "ab";
    QTest::newRow("accented letter") << QStringLiteral("ab\u00e9") << 3 << "ab" << 2 << "ab";
    QTest::newRow("pasted mixture")
        << "Zone 1, left!" << 13 << "Zone 1 left" << 11 << "Zone 1 left";
    // Of the blanks just the plain space is kept. Both the tab and the no-break space lie left of
    // the cursor, so it moves from 5 to 3.
    QTest::newRow("tab and no-break space")
        << QStringLiteral("a\tb\u00a0c") << 5 << "abc" << 3 << "abc";
    QTest::newRow("plain") << "Area7" << 5 << "Area7" << 5 << "Area7";
}

void AreaViewTest::commentKeepsWhatTheScannerTakes()
{
    QFETCH(QString, typed);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    QFETCH(QString, stored);
    AreaFixture fixture(1, 0, false);
    AreaView view;
    view.setArea(fixture.area);
    auto *comment = view.findChild<QLineEdit *>(QStringLiteral("comment"));
    comment->setText(typed);
    // Has to follow setText(), which puts the cursor at the end of the text.
    comment->setCursorPosition(cursor);
    // Called directly, so that the slot sees the field with the cursor placed above. It has to
    // correct the field, the stored comment and the cursor in this one call.
    view.areaSettingsCommentChanged(typed);
    QCOMPARE(comment->text(), kept);
    QCOMPARE(fixture.area->comment(), stored);
    QCOMPARE(comment->cursorPosition(), keptCursor);
}

void AreaViewTest::longPastedCommentIsCut()
{
    AreaFixture fixture(1, 0, false);
    AreaView view;
    view.setArea(fixture.area);
    auto *comment = view.findChild<QLineEdit *>(QStringLiteral("comment"));
    comment->setFocus();
    // No slot is called by hand here: the inserted text must reach the area through the line
    // edit's own signals. Of the 10002 characters at most 64 may remain, in the field and in the
    // area alike.
    comment->insert(QString(10000, QLatin1Char('x')) + QStringLiteral(" !"));
    QVERIFY(comment->text().size() <= 64);
    QVERIFY(fixture.area->comment().size() <= 64);
    QCOMPARE(fixture.area->comment(), comment->text());
}

void AreaViewTest::scanSkipReachesTheArea()
{
    AreaFixture fixture(1, 0, false);
    AreaView view;
    view.setArea(fixture.area);
    auto *spin = view.findChild<QSpinBox *>(QStringLiteral("scanSkipSpinBox"));
    spin->setValue(2);
    QCOMPARE(fixture.area->scanSkipCount(), 2);
    // A value of 7 arrives as 3, the upper bound, while the 2 above passes unchanged.
    spin->setValue(7);
    QCOMPARE(fixture.area->scanSkipCount(), 3);
}

void AreaViewTest::addActionsFollowTheBudget_data()
{
    // The column "rest" is the number given to setRestRegions(); "protection" and "warning" tell
    // whether the matching add action must be enabled.
    QTest::addColumn<int>("protections");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<int>("rest");
    QTest::addColumn<bool>("protection");
    QTest::addColumn<bool>("warning");
    // With muting a new protection region brings its muting region along and needs two free
    // regions, while a warning region needs one. One left therefore allows a warning but no
    // protection; the next row has two left and allows both.
    QTest::newRow("muting, one left") << 1 << 0 << true << 1 << false << true;
    QTest::newRow("muting, two left") << 1 << 0 << true << 2 << true << true;
    QTest::newRow("none left") << 1 << 0 << false << 0 << false << false;
    QTest::newRow("five left") << 1 << 1 << false << 5 << true << true;
    QTest::newRow("no muting, one left") << 1 << 0 << false << 1 << true << true;
    // Here 3 + 2 = 5 regions fill the area, so both actions stay off although nine regions are
    // left over. Both limits have to leave room.
    QTest::newRow("area full") << 3 << 2 << false << 9 << false << false;
    // With muting the muting regions do not count against the five.
    QTest::newRow("muting, four shown") << 3 << 1 << true << 9 << true << true;
}

void AreaViewTest::addActionsFollowTheBudget()
{
    QFETCH(int, protections);
    QFETCH(int, warnings);
    QFETCH(bool, muting);
    QFETCH(int, rest);
    QFETCH(bool, protection);
    QFETCH(bool, warning);
    AreaFixture fixture(protections, warnings, muting);
    AreaView view;
    view.setArea(fixture.area);
    view.setRestRegions(rest);
    QCOMPARE(view.protectionAction()->isEnabled(), protection);
    QCOMPARE(view.warningAction()->isEnabled(), warning);
    // Just the end of the label is compared, so the wording in front of the number is free to
    // change.
    QVERIFY(view.findChild<QLabel *>(QStringLiteral("regionCountUpper"))
                ->text()
                .endsWith(QStringLiteral(": %1").arg(rest)));
}

void AreaViewTest::areaMenuGetsRestPlusTheAreasRegions()
{
    AreaFixture fixture(2, 1, true);
    AreaModelFixture models;
    // Model, menu and view are declared in this order so that they are destroyed the other way
    // round, each before the object it was given.
    const auto model = models.makeModel(3, 1);
    AreaActionMenu menu;
    menu.setModel(model.get());
    AreaView view;
    view.setAreaActionModel(&menu);
    view.setRestRegions(3);
    view.setArea(fixture.area);
    // The area itself holds 2 protections, 2 muting regions and 1 warning, which makes the 5. The
    // rest was set before the area here and is changed after it below, so the sum must be right in
    // either order.
    QCOMPARE(model->restRegions(), 3 + 5);
    view.setRestRegions(1);
    QCOMPARE(model->restRegions(), 1 + 5);
}

void AreaViewTest::addActionsAddRegions()
{
    AreaFixture fixture(1, 0, false);
    AreaView view;
    view.setArea(fixture.area);
    // Nine left and an almost empty area keep both actions enabled, also after the first of them
    // has added its region.
    view.setRestRegions(9);
    view.protectionAction()->trigger();
    view.warningAction()->trigger();
    QCOMPARE(fixture.area->regionCount(RegionType::ProtectionRegion), 2);
    QCOMPARE(fixture.area->regionCount(RegionType::WarningRegion), 1);
    // The pages must have followed the two new regions without another setArea(): 2 protections
    // and 1 warning.
    QCOMPARE(view.toolBox()->count(), 3);
}

void AreaViewTest::regionSelectedClampsToThePages_data()
{
    // The fixture has 2 + 1 = 3 pages, 0 to 2. An index outside that range selects the last page,
    // and this holds for negative ones too: -5 gives 2 and not 0.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("page");
    QTest::newRow("inside") << 1 << 1;
    QTest::newRow("past the end") << 99 << 2;
    QTest::newRow("negative") << -5 << 2;
    QTest::newRow("largest int") << INT_MAX << 2;
}

void AreaViewTest::regionSelectedClampsToThePages()
{
    QFETCH(int, index);
    QFETCH(int, page);
    AreaFixture fixture(2, 1, false);
    AreaView view;
    view.setArea(fixture.area);
    view.regionSelected(index);
    QCOMPARE(view.toolBox()->currentIndex(), page);
    QVERIFY(view.editor(page, 0)->isEnabled());
}

void AreaViewTest::onlyTheCurrentEditorIsEnabled()
{
    AreaFixture fixture(2, 1, true);
    AreaView view;
    view.setArea(fixture.area);
    // Page 1 with inner index 1 is the muting region of the second protection. Of the six editors
    // checked below it must be the one enabled, which includes the unbound second editor of the
    // warning page.
    view.currentRegionChanged(1, 1);
    for (int page = 0; page < 3; ++page) {
        for (int j = 0; j < 2; ++j)
            QCOMPARE(view.editor(page, j)->isEnabled(), page == 1 && j == 1);
    }
    // Nothing has been cut or copied in this test, and changing the current region must not fill
    // the menu's buffer either.
    QCOMPARE(view.regionMenu()->bufferType(), -1);

    // A disabled area shows its regions but edits none.
    fixture.area->setEnabled(false);
    view.currentRegionChanged(1, 0);
    for (int page = 0; page < 3; ++page)
        QVERIFY(!view.editor(page, 0)->isEnabled());
}

void AreaViewTest::referenceAreaHidesItsSettings()
{
    AreaFixture fixture(0, 0, false, 0);
    // The fixture starts out as an ordinary area without regions. The type is switched first and
    // the single region is then made through setRegionCount().
    fixture.area->setAreaType(AreaObject::ReferenceAreaType);
    fixture.area->setRegionCount(1);
    AreaView view;
    // Shown before the checks, because isVisible() is false for every child of a hidden window and
    // the first check would then pass whatever the view did.
    view.show();
    view.setArea(fixture.area);
    QVERIFY(!view.findChild<QWidget *>(QStringLiteral("areaSettings"))->isVisible());
    AreaFixture ordinary(1, 0, false);
    view.setArea(ordinary.area);
    QVERIFY(view.findChild<QWidget *>(QStringLiteral("areaSettings"))->isVisible());
}

void AreaViewTest::mutingButtonShowsTheMutingEditor()
{
    AreaFixture fixture(2, 0, true);
    AreaView view;
    view.setArea(fixture.area);
    // Emits the tool box's signal in place of a mouse click. The argument is the page, and the
    // view must turn that page's stack to index 1, the muting editor, and enable it instead of the
    // protection editor.
    emit view.toolBox()->mutingButtonClicked(1);
    QCOMPARE(view.stack(1)->currentIndex(), 1);
    QVERIFY(view.editor(1, 1)->isEnabled());
    QVERIFY(!view.editor(1, 0)->isEnabled());
    // Out of range: nothing.
    emit view.toolBox()->mutingButtonClicked(7);
    QCOMPARE(view.toolBox()->count(), 2);
}

void AreaViewTest::backgroundAreaIsDrawnGrey()
{
    AreaFixture reference(0, 0, false, 0);
    reference.area->setAreaType(AreaObject::ReferenceAreaType);
    reference.area->setRegionCount(1);
    PlotAreaForm plot;
    AreaView view;
    view.setPlotter(&plot);
    view.setBackgroundArea(reference.area.data());
    QGraphicsPathItem *item = view.backgroundPathItem();
    QVERIFY(item);
    // An alpha of 100 out of 255 lets what lies behind the area show through.
    QCOMPARE(item->brush().color().alpha(), 100);
    QCOMPARE(item->pen().style(), Qt::NoPen);
    QCOMPARE(item->path(), reference.area->regionAt(0)->path());
    QVERIFY(item->parentItem()->isVisible());

    // Taking the background away hides the parent item and keeps the path item, so the pointer
    // taken above can still be used below.
    view.removeBackgroundArea();
    QVERIFY(!view.backgroundArea());
    QVERIFY(!item->parentItem()->isVisible());
    // A background area that goes away is forgotten.
    view.setBackgroundArea(reference.area.data());
    // The view was handed a raw pointer and so has no share in the area. Dropping the fixture's
    // reference destroys the area, and the view must notice this by itself.
    reference.area.reset();
    QVERIFY(!view.backgroundArea());
}

void AreaViewTest::backgroundSurvivesThePlotGoingFirst()
{
    AreaFixture fixture(1, 0, false);
    AreaView view;
    {
        // The plot lives in this inner block and is destroyed while the view still refers to it,
        // with a background and an area already set.
        PlotAreaForm plot;
        view.setPlotter(&plot);
        view.setBackgroundArea(fixture.area.data());
        view.setArea(fixture.area);
    }
    QVERIFY(!view.plotter());
    PlotAreaForm other;
    view.setPlotter(&other);
    // setBackgroundArea() was called for the first plot alone, so the view must have made the item
    // again for the new one.
    QVERIFY(view.backgroundPathItem());
}

void AreaViewTest::currentAreaIndexFollowsOrientation()
{
    QStandardItemModel model(3, 4);
    for (int row = 0; row < 3; ++row) {
        // Row 0 holds Qt::Vertical, which is 2, and the other rows hold 1, which is
        // Qt::Horizontal. Role 258 lies in the range from Qt::UserRole (256) on, so the standard
        // roles are not touched.
        for (int column = 0; column < 4; ++column)
            model.setData(model.index(row, column), row == 0 ? int(Qt::Vertical) : 1, 258);
    }
    QTableView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(0, 3));
    // In a vertical layout the area index is the row, so cell (0, 3) gives 0. Cell (2, 3) below is
    // horizontal and gives its column, 3.
    QCOMPARE(currentAreaIndex(&view), 0);
    view.setCurrentIndex(model.index(2, 3));
    QCOMPARE(currentAreaIndex(&view), 3);
}

void AreaViewTest::panelAtItsNarrowestShowsWholeValues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("polar");
    QTest::addColumn<double>("maxRange");
    // Two languages, two coordinate types and two ranges make eight rows. The row name contains
    // all three values, so a failure names its combination.
    for (const char *language : {"en", "ja"}) {
        for (const bool polar : {false, true}) {
            for (const double range : {20000.0, 0.0}) {
                QTest::addRow("%s %s range %g", language, polar ? "polar" : "XY", range)
                    << QString::fromLatin1(language) << polar << range;
            }
        }
    }
}

void AreaViewTest::panelAtItsNarrowestShowsWholeValues()
{
    QFETCH(QString, language);
    QFETCH(bool, polar);
    QFETCH(double, maxRange);
    // Has to run before load(), which reads from a resource path.
    initApplicationResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/") + language));
    // Installed before the view is built, so that its texts and the widths derived from them are
    // those of the tested language.
    QCoreApplication::installTranslator(&translator);

    // No range set leaves the protocol's coordinate limit as the bound.
    AreaFixture fixture(1, 0, false);
    fixture.area->setMaxRange(maxRange);
    AreaView view;
    view.show();
    view.setArea(fixture.area);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    RegionView *editor = view.editor(0, 0);
    QVERIFY(editor);
    // The first tab of "controls" holds the coordinates; inside it a second tab widget has the XY
    // table at index 0 and the polar table at index 1.
    QWidget *coordinates = editor->findChild<QTabWidget *>(QStringLiteral("controls"))->widget(0);
    auto *tables = coordinates->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    tables->setCurrentIndex(polar ? 1 : 0);
    auto *table = qobject_cast<ControlsTable *>(tables->currentWidget()->findChild<QTableView *>());
    QVERIFY(table);
    QCoreApplication::processEvents();
    // As narrow as its layout lets it be.
    view.resize(1, 600);
    // The new size reaches the nested layouts and the column widths only when the pending events
    // have been handled.
    QCoreApplication::processEvents();

    QVERIFY(table->isVisible());
    QVERIFY(wholeInPanel(view, table));
    // Cells and header can have different fonts, so each text is measured with the metrics of the
    // part that draws it.
    const QFontMetrics values = table->fontMetrics();
    const QFontMetrics headers = table->horizontalHeader()->fontMetrics();
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        const QString header = table->model()->headerData(column, Qt::Horizontal).toString();
        const QString widest = table->widestValue(column);
        QVERIFY(!widest.isEmpty());
        const int width = table->columnWidth(column);
        // The text's own advance is the least a column may have. The message gives column, width
        // and text, since a failure depends on the fonts of the machine.
        QVERIFY2(width >= values.horizontalAdvance(widest),
                 qPrintable(QStringLiteral("%1: %2 px for %3").arg(column).arg(width).arg(widest)));
        QVERIFY2(width >= headers.horizontalAdvance(header),
                 qPrintable(QStringLiteral("%1: %2 px for %3").arg(column).arg(width).arg(header)));
    }
    QCoreApplication::removeTranslator(&translator);
}

void AreaViewTest::panelInAWindowOf800_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ja") << QStringLiteral("ja");
}

// The panel of an area with a protection region (with muting) and a
// warning region at the height it has in a window of 1280 × 800 pixels:
// the region headers show their titles and the muting button's text whole,
// and the open region's point table has room for three points in sight.
void AreaViewTest::panelInAWindowOf800()
{
    QFETCH(QString, language);
    initApplicationResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/") + language));
    QCoreApplication::installTranslator(&translator);
    // A failed QVERIFY returns from the function at once. The guard takes the translator out on
    // that path as well, and as it is declared after the translator it runs before that one is
    // destroyed.
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    AreaFixture fixture(1, 1, true);
    AreaView view;
    view.show();
    view.setArea(fixture.area);
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCoreApplication::processEvents();
    view.resize(view.minimumSizeHint().width(), 585);
    QCoreApplication::processEvents();

    VToolBox *box = view.toolBox();
    QCOMPARE(box->count(), 2);
    const QList<VToolBoxButton *> buttons = box->findChildren<VToolBoxButton *>();
    int titles = 0;
    for (const VToolBoxButton *button : buttons) {
        // Hidden buttons and those without text have nothing that could be cut off. The count
        // after the loop makes sure that not everything was skipped.
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        QStyleOptionToolBox option = button->styleOption();
        option.rect = button->rect();
        const int icon = button->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, box);
        // The room for the text is the style's contents width less the icon and 13 pixels: with
        // 200 pixels of contents and a 16 pixel icon, 200 - 29 = 171 remain.
        const int room = button->style()
                             ->subElementRect(QStyle::SE_ToolBoxTabContents, &option, button)
                             .width()
                         - (icon + 13);
        QVERIFY2(room >= button->fontMetrics().horizontalAdvance(button->text()),
                 qPrintable(QStringLiteral("%1: %2 px").arg(button->text()).arg(room)));
        ++titles;
    }
    // Two titles and the muting button.
    QCOMPARE(titles, 3);

    box->setCurrentIndex(0);
    QCoreApplication::processEvents();
    // The XY table of the region's coordinates tab.
    QWidget *coordinates
        = view.editor(0, 0)->findChild<QTabWidget *>(QStringLiteral("controls"))->widget(0);
    // The search is for the base class, so the cast gives null if the first table found is not a
    // ControlsTable, which the check below reports.
    auto *table = qobject_cast<ControlsTable *>(
        coordinates->findChild<QTabWidget *>(QStringLiteral("tabWidget"))
            ->currentWidget()
            ->findChild<QTableView *>());
    QVERIFY(table);
    QVERIFY(table->isVisible());
    // visibleRegion() leaves out what the scroll area clips. Less the frame above and below and
    // the header, the height for rows remains: 120 pixels in sight with a frame of 1 and a header
    // of 24 leave 94, enough for three rows of 30.
    const int shown = table->visibleRegion().boundingRect().height() - 2 * table->frameWidth()
                      - table->horizontalHeader()->height();
    QVERIFY2(shown >= 3 * table->verticalHeader()->defaultSectionSize(),
             qPrintable(QStringLiteral("%1 px in sight, rows of %2 px")
                            .arg(shown)
                            .arg(table->verticalHeader()->defaultSectionSize())));
}

ZW_TEST_MAIN(AreaViewTest)
#include "tst_areaview.moc"
