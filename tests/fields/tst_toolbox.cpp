/*
 * Drives a tool box widget through its public calls and by clicking its header buttons, and checks
 * which signals come out, in which order and with which arguments. Each test builds its own box. A
 * log object, connected at the point where recording should begin, turns signals into strings that
 * are compared with an expected list. A page's header buttons are found by page index and by their
 * place among the box's children. Deletions that Qt defers are flushed after each test.
 */
#include "testprogram.h"
#include "vtoolbox.h"
#include "vtoolboxbutton.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionToolBox>
#include <QtTest>

namespace {

// The tool box's signals as text, in the order they came.
class SignalLog : public QObject
{
public:
    explicit SignalLog(VToolBox *box)
    {
        connect(box, &VToolBox::currentClicked, this, [this](int index, int buttonId) {
            entries.append(QStringLiteral("currentClicked(%1,%2)").arg(index).arg(buttonId));
        });
        connect(box, &VToolBox::currentChanged, this, [this](int index) {
            entries.append(QStringLiteral("currentChanged(%1)").arg(index));
        });
        connect(box, &VToolBox::itemToggled, this, [this](int index, bool value) {
            entries.append(QStringLiteral("itemToggled(%1,%2)").arg(index).arg(value));
        });
        connect(box, &VToolBox::mutingButtonClicked, this, [this](int index) {
            entries.append(QStringLiteral("mutingButtonClicked(%1)").arg(index));
        });
        connect(box, &VToolBox::removeButtonClicked, this, [this](int index) {
            entries.append(QStringLiteral("removeButtonClicked(%1)").arg(index));
        });
    }
    QStringList entries;
};

// One plain colour all over lets a test tell which icon a button shows by reading a single pixel.
QIcon filledIcon(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The header button of a kind: 0 title, 1 muting, 2 remove, 3 visibility.
VToolBoxButton *headerButton(const VToolBox &box, int page, int kind)
{
    int found = -1;
    // Counts from -1, so that 0 after the loop means exactly one match. With two matching titles
    // it is 1, and the search gives nullptr rather than a guess.
    int titles = -1;
    const QList<VToolBoxButton *> buttons
        = box.findChildren<VToolBoxButton *>(QString(), Qt::FindDirectChildrenOnly);
    // Buttons are made four at a time, title first; order them by page.
    for (int i = 0; i < buttons.size(); ++i) {
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // every button of a box that is not shown, and most tests do not show theirs.
        if (buttons.at(i)->objectName() == "qt_toolbox_toolboxbutton"
            && buttons.at(i)->index() == page && !buttons.at(i)->isHidden()) {
            found = i;
            ++titles;
        }
    }
    // The kind is an offset from the title: with page 1's title at position 4, its remove button
    // (kind 2) is at 6. QList::value() gives nullptr when the offset runs past the end.
    return found < 0 || titles != 0 ? nullptr : buttons.value(found + kind);
}

} // namespace

// QtTest runs the private slots as tests in the order they are declared. A slot ending in _data
// fills the table of the test it is named after, and cleanup() runs after each test and each table
// row.
class TestToolBox : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void firstPageBecomesCurrent();
    void insertBeforeCurrent();
    void currentPageClickedAgain();
    void mutingClickMarksOneClick();
    void removeButtonRemovesFirst();
    void removingPages_data();
    void removingPages();
    void destroyedWidgetDropsPage();
    void newPageHeader();
    void headerTextsWholeAtNarrowest_data();
    void headerTextsWholeAtNarrowest();
    void refreshWithoutPages();
    void minimumHeight();
    void headerColoursBelowCurrent();
    void tabPositions_data();
    void tabPositions();
    void setCurrentWidgetUnknown();
};

void TestToolBox::cleanup()
{
    // Objects given to deleteLater() go away only when their event is delivered. Delivering it
    // here keeps one test's leftovers out of the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An index of -1 or past the end appends: 5 with one page present gives 1. The first page becomes
// current by itself, and the change is reported before the click. A null widget is refused with -1
// and leaves the count alone.
void TestToolBox::firstPageBecomesCurrent()
{
    VToolBox box;
    SignalLog log(&box);
    QCOMPARE(box.insertItem(-1, new QLabel("a"), QIcon(), "A"), 0);
    QCOMPARE(log.entries, (QStringList{"currentChanged(0)", "currentClicked(0,0)"}));
    QCOMPARE(box.currentIndex(), 0);
    QCOMPARE(box.insertItem(5, new QLabel("b"), QIcon(), "B"), 1);
    QCOMPARE(box.insertItem(0, nullptr, QIcon(), "C"), -1);
    QCOMPARE(box.count(), 2);
}

// The signals carry the page's index, not its widget: inserting at 0 moves the current page from 2
// to 3 and is reported as a change, although the same widget stays current.
void TestToolBox::insertBeforeCurrent()
{
    VToolBox box;
    for (int i = 0; i < 3; ++i)
        box.insertItem(-1, new QLabel, QIcon(), QString::number(i));
    box.setCurrentIndex(2);
    QWidget *current = box.widget(2);
    SignalLog log(&box);
    QCOMPARE(box.insertItem(0, new QLabel, QIcon(), "new"), 0);
    QCOMPARE(log.entries, (QStringList{"currentChanged(3)", "currentClicked(3,0)"}));
    QCOMPARE(box.currentIndex(), 3);
    QCOMPARE(box.widget(3), current);
    log.entries.clear();
    box.insertItem(4, new QLabel, QIcon(), "after"); // behind the current page
    QVERIFY(log.entries.isEmpty());
}

// Choosing the page that is already current reports a click without a change, and index 7 with two
// pages reports nothing. Switching to another page gives both signals.
void TestToolBox::currentPageClickedAgain()
{
    VToolBox box;
    box.insertItem(-1, new QLabel, QIcon(), "A");
    box.insertItem(-1, new QLabel, QIcon(), "B");
    SignalLog log(&box);
    box.setCurrentIndex(0);
    box.setCurrentIndex(7);
    QCOMPARE(log.entries, QStringList{"currentClicked(0,0)"});
    headerButton(box, 1, 0)->click();
    QCOMPARE(log.entries.mid(1), (QStringList{"currentChanged(1)", "currentClicked(1,0)"}));
}

// The second argument of currentClicked is 1 when the page is chosen during a click on its muting
// button. That mark must be used up by the one click, so the plain setCurrentIndex() afterwards
// reports 0 again.
void TestToolBox::mutingClickMarksOneClick()
{
    VToolBox box;
    box.insertItem(-1, new QLabel, QIcon(), "A");
    box.insertItem(-1, new QLabel, QIcon(), "B");
    SignalLog log(&box);
    // Slots run in the order they were connected. With the log connected first,
    // mutingButtonClicked is written down before setCurrentIndex() sends the two signals nested
    // inside it.
    connect(&box, &VToolBox::mutingButtonClicked, &box, &VToolBox::setCurrentIndex);
    headerButton(box, 1, 1)->click();
    QCOMPARE(log.entries,
             (QStringList{"mutingButtonClicked(1)", "currentChanged(1)", "currentClicked(1,1)"}));
    log.entries.clear();
    box.setCurrentIndex(1);
    QCOMPARE(log.entries, QStringList{"currentClicked(1,0)"});
}

// The page is taken out before removeButtonClicked is sent: the slot already sees one page left
// and no index for the widget, while the argument still names the old index 1. The page widget is
// not deleted but stays a hidden child of the box.
void TestToolBox::removeButtonRemovesFirst()
{
    VToolBox box;
    auto *first = new QLabel("first");
    QPointer<QLabel> second = new QLabel("second");
    box.insertItem(-1, first, QIcon(), "A");
    box.insertItem(-1, second, QIcon(), "B");
    QPointer<VToolBoxButton> remove = headerButton(box, 1, 2);
    // Start values that differ from the expected 1 and -1, so that a slot that is never called
    // makes the comparisons fail.
    int countSeen = -1;
    int indexSeen = 0;
    connect(&box, &VToolBox::removeButtonClicked, &box, [&](int index) {
        countSeen = box.count();
        indexSeen = box.indexOf(second);
        QCOMPARE(index, 1);
    });
    remove->click();
    QCOMPARE(countSeen, 1);
    QCOMPARE(indexSeen, -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!remove);
    QVERIFY(second);
    QCOMPARE(second->parentWidget(), &box);
    QVERIFY(second->isHidden());
    QCOMPARE(box.widget(0), first);
}

// Each row gives the number of pages, the current page and the index to remove, then the signals
// and the current index expected afterwards. A current index of -1 means that no page is left.
void TestToolBox::removingPages_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("signalsSeen");
    QTest::addColumn<int>("currentAfter");

    QTest::newRow("the last page") << 1 << 0 << 0 << QStringList{"currentChanged(-1)"} << -1;
    QTest::newRow("the current of several")
        << 3 << 1 << 1 << QStringList{"currentChanged(0)", "currentClicked(0,0)"} << 0;
    // The current page only moves down from 2 to 1. Unlike the shift caused by an insertion, this
    // one is silent.
    QTest::newRow("another page") << 3 << 2 << 0 << QStringList() << 1;
    QTest::newRow("out of range") << 2 << 0 << 2 << QStringList() << 0;
}

void TestToolBox::removingPages()
{
    QFETCH(int, pages);
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(QStringList, signalsSeen);
    QFETCH(int, currentAfter);
    VToolBox box;
    for (int i = 0; i < pages; ++i)
        box.insertItem(-1, new QLabel, QIcon(), QString::number(i));
    box.setCurrentIndex(current);
    SignalLog log(&box);
    box.removeItem(removed);
    QCOMPARE(log.entries, signalsSeen);
    QCOMPARE(box.currentIndex(), currentAfter);
}

// Deleting a page widget directly must drop its page at once, without removeItem(). The current
// page goes from 1 to 0 with the same signals as an ordinary removal.
void TestToolBox::destroyedWidgetDropsPage()
{
    VToolBox box;
    auto *doomed = new QLabel;
    box.insertItem(-1, new QLabel, QIcon(), "A");
    box.insertItem(-1, doomed, QIcon(), "B");
    box.setCurrentIndex(1);
    SignalLog log(&box);
    delete doomed;
    QCOMPARE(box.count(), 1);
    QCOMPARE(log.entries, (QStringList{"currentChanged(0)", "currentClicked(0,0)"}));
}

// A new header must pick up the texts and icons that the box was given before the page existed.
// Its visibility button starts checked, without itemToggled being sent for it.
void TestToolBox::newPageHeader()
{
    VToolBox box;
    box.setOnIcon(filledIcon(Qt::green));
    box.setOffIcon(filledIcon(Qt::gray));
    box.setRemoveIcon(filledIcon(Qt::red));
    box.setVisibilityToolTip("Visibility");
    box.setRemoveToolTip("Delete");
    box.setMutingText("Muting");
    SignalLog log(&box);
    box.insertItem(-1, new QLabel, filledIcon(Qt::blue), "Region 1");
    QVERIFY(!log.entries.filter("itemToggled").size());

    VToolBoxButton *muting = headerButton(box, 0, 1);
    VToolBoxButton *remove = headerButton(box, 0, 2);
    VToolBoxButton *visibility = headerButton(box, 0, 3);
    QCOMPARE(headerButton(box, 0, 0)->text(), QString("Region 1"));
    QCOMPARE(muting->text(), QString("Muting"));
    QCOMPARE(muting->minimumWidth(), 120);
    const QImage swatch = muting->icon().pixmap(24, 24).toImage();
    QCOMPARE(swatch.size(), QSize(24, 24));
    // The muting region's colour in the look muting regions are drawn in:
    // outlined in it, hatched in it on white.
    QCOMPARE(QColor(swatch.pixel(1, 12)), QColor(255, 170, 255));
    int hatched = 0;
    int white = 0;
    for (int y = 5; y < 19; ++y) {
        for (int x = 5; x < 19; ++x) {
            const QRgb pixel = swatch.pixel(x, y);
            white += pixel == qRgb(255, 255, 255);
            // Blending the colour with white changes only green, between 170 and 255, while red
            // and blue stay 255. The limit of 230 counts blended hatch pixels and leaves out
            // nearly white ones.
            hatched += qRed(pixel) == 255 && qBlue(pixel) == 255 && qGreen(pixel) < 230;
        }
    }
    QVERIFY(hatched > 0);
    QVERIFY(white > 0);
    QCOMPARE(remove->toolTip(), QString("Delete"));
    QCOMPARE(QColor(remove->icon().pixmap(16, 16).toImage().pixel(8, 8)), QColor(Qt::red));
    QVERIFY(visibility->isChecked());
    QCOMPARE(visibility->toolTip(), QString("Visibility"));
    QCOMPARE(QColor(visibility->icon().pixmap(16, 16).toImage().pixel(8, 8)), QColor(Qt::green));

    visibility->click();
    QCOMPARE(log.entries.filter("itemToggled"), QStringList{"itemToggled(0,0)"});
    QCOMPARE(QColor(visibility->icon().pixmap(16, 16).toImage().pixel(8, 8)), QColor(Qt::gray));
    box.setItemChecked(0, true);
    QCOMPARE(log.entries.filter("itemToggled").constLast(), QString("itemToggled(0,1)"));
    box.setMutingButtonVisible(0, false);
    QVERIFY(muting->isHidden());
}

void TestToolBox::headerTextsWholeAtNarrowest_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mutingText");
    QTest::addColumn<bool>("mutingShown");
    QTest::newRow("en with muting") << "Protection1"
                                    << "Muting" << true;
    QTest::newRow("ja with muting")
        << QString::fromUtf8("保護領域1") << QString::fromUtf8("ミューティング") << true;
    QTest::newRow("long title without muting") << "Protection region of the first area"
                                               << "Muting" << false;
}

// A page of narrow content: the box at its narrowest still shows the
// header's title and, when shown, its muting button's text whole, clear of
// the tab's slanted edge.
void TestToolBox::headerTextsWholeAtNarrowest()
{
    QFETCH(QString, title);
    QFETCH(QString, mutingText);
    QFETCH(bool, mutingShown);
    VToolBox box;
    box.setOnIcon(filledIcon(Qt::green));
    box.setRemoveIcon(filledIcon(Qt::red));
    box.setMutingText(mutingText);
    box.insertItem(-1, new QLabel("a"), filledIcon(Qt::blue), title);
    box.insertItem(-1, new QLabel("b"), filledIcon(Qt::blue), "W1");
    box.setMutingButtonVisible(0, mutingShown);
    box.setMutingButtonVisible(1, false);
    box.resize(box.minimumSizeHint());
    box.show();
    // The button sizes measured below are final only after the layout has run, which showing the
    // window brings about.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QList<VToolBoxButton *> shown{headerButton(box, 0, 0)};
    if (mutingShown)
        shown << headerButton(box, 0, 1);
    for (VToolBoxButton *button : shown) {
        // What the style leaves for the label beside the tab's edge, less
        // the icon and its margins.
        QStyleOptionToolBox option = button->styleOption();
        option.rect = button->rect();
        const int icon = button->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &box);
        const int kept = button->style()
                             ->subElementRect(QStyle::SE_ToolBoxTabContents, &option, button)
                             .width();
        // The tab's slanted edge begins 17 pixels more than its height
        // before its right edge.
        const int beforeSlant = button->width() - (20 + button->height() - 3);
        // For a button 200 wide and 24 high the slant starts at 200 - 41 = 159. With a 16 pixel
        // icon another 29 go to icon and margins, which leaves at most 130 for the text.
        const int room = qMin(kept, beforeSlant) - (icon + 13);
        QVERIFY2(room >= button->fontMetrics().horizontalAdvance(button->text()),
                 qPrintable(QStringLiteral("%1: %2 px for %3 px")
                                .arg(button->text())
                                .arg(room)
                                .arg(button->fontMetrics().horizontalAdvance(button->text()))));
    }
}

// With no pages there is nothing to reserve height for, so the refresh that setOnIcon() brings
// replaces the 50 set by hand with 0.
void TestToolBox::refreshWithoutPages()
{
    VToolBox box;
    box.setMinimumHeight(50);
    box.setOnIcon(filledIcon(Qt::green));
    QCOMPARE(box.minimumHeight(), 0);
}

// The minimum height is the headers plus the smallest minimum among the pages, whichever page is
// current. Pages of 90 and 40 give headers + 40. Raising the small one to 60 gives headers + 60;
// raising it to 120 makes the other page's 90 the smallest.
void TestToolBox::minimumHeight()
{
    VToolBox box;
    auto *small = new QLabel;
    auto *large = new QLabel;
    small->setMinimumHeight(40);
    large->setMinimumHeight(90);
    box.insertItem(-1, large, QIcon(), "L");
    box.insertItem(-1, small, QIcon(), "S");
    const int headers = box.minimumHeight() - 40;
    QVERIFY(headers > 0);
    small->setMinimumHeight(60);
    // Called for the refresh it brings, so that the page's new minimum is counted before the
    // height is read.
    box.setMutingText("refresh");
    QCOMPARE(box.minimumHeight(), headers + 60);
    small->setMinimumHeight(120);
    box.setMutingText("again");
    QCOMPARE(box.minimumHeight(), headers + 90);
}

// A header below the current page takes the background colour of its own page, on the title and
// muting buttons but not on the visibility button. The header above the current page does not take
// its page's colour.
void TestToolBox::headerColoursBelowCurrent()
{
    VToolBox box;
    QList<QLabel *> pages;
    for (int i = 0; i < 3; ++i) {
        auto *page = new QLabel;
        page->setBackgroundRole(QPalette::Window);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, QColor(10 * i, 100, 200));
        page->setPalette(palette);
        pages.append(page);
        box.insertItem(-1, page, QIcon(), QString::number(i));
    }
    box.setCurrentIndex(1);
    const QColor below = QColor(20, 100, 200);
    QCOMPARE(headerButton(box, 2, 0)->palette().color(QPalette::Window), below);
    QCOMPARE(headerButton(box, 2, 1)->palette().color(QPalette::Window), below);
    QVERIFY(headerButton(box, 2, 3)->palette().color(QPalette::Window) != below);
    QVERIFY(headerButton(box, 0, 0)->palette().color(QPalette::Window) != QColor(0, 100, 200));
}

// position is the tab's place among the tabs, and selectedPosition says whether a direct neighbour
// is selected. The selected tab itself has NotAdjacent, as does tab 2 while tab 0 is selected.
void TestToolBox::tabPositions_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("selectedPosition");
    QTest::addColumn<bool>("selected");

    QTest::newRow("only") << 1 << 0 << 0 << int(QStyleOptionToolBox::OnlyOneTab)
                          << int(QStyleOptionToolBox::NotAdjacent) << true;
    QTest::newRow("first, next selected") << 3 << 1 << 0 << int(QStyleOptionToolBox::Beginning)
                                          << int(QStyleOptionToolBox::NextIsSelected) << false;
    QTest::newRow("middle, selected") << 3 << 1 << 1 << int(QStyleOptionToolBox::Middle)
                                      << int(QStyleOptionToolBox::NotAdjacent) << true;
    QTest::newRow("last, previous selected")
        << 3 << 1 << 2 << int(QStyleOptionToolBox::End)
        << int(QStyleOptionToolBox::PreviousIsSelected) << false;
    QTest::newRow("last, not adjacent") << 3 << 0 << 2 << int(QStyleOptionToolBox::End)
                                        << int(QStyleOptionToolBox::NotAdjacent) << false;
}

void TestToolBox::tabPositions()
{
    QFETCH(int, pages);
    QFETCH(int, current);
    QFETCH(int, page);
    QFETCH(int, position);
    QFETCH(int, selectedPosition);
    QFETCH(bool, selected);
    VToolBox box;
    for (int i = 0; i < pages; ++i)
        box.insertItem(-1, new QLabel, QIcon(), QString::number(i));
    box.setCurrentIndex(current);
    const QStyleOptionToolBox option = headerButton(box, page, 0)->styleOption();
    QCOMPARE(int(option.position), position);
    QCOMPARE(int(option.selectedPosition), selectedPosition);
    QCOMPARE(bool(option.state & QStyle::State_Selected), selected);
    QCOMPARE(option.text, QString::number(page));
    box.resize(300, 300);
    QVERIFY(!box.grab().isNull()); // paints through the style
}

// A widget that is not a page gives a warning and no signal. Page 0 is already current, so
// choosing it by its widget reports only the click.
void TestToolBox::setCurrentWidgetUnknown()
{
    VToolBox box;
    QLabel stranger;
    box.insertItem(-1, new QLabel, QIcon(), "A");
    SignalLog log(&box);
    // Must come before the call it covers. The test also fails if this exact warning does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg,
                         "VToolBox::setCurrentWidget: widget not contained in tool box");
    box.setCurrentWidget(&stranger);
    box.setCurrentWidget(box.widget(0));
    QCOMPARE(log.entries, QStringList{"currentClicked(0,0)"});
}

ZW_TEST_MAIN(TestToolBox)
#include "tst_toolbox.moc"
