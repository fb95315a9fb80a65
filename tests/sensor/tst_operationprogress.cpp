#include "applicationresources.h"
#include "inputhold.h"
#include "operationprogress.h"
#include "shownpointer.h"
#include "support_translator.h"
#include "testprogram.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <limits>
#include <memory>
#include <vector>

class OperationProgressTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void construction();
    void percentage_data();
    void percentage();
    void maximumAfterBusy();
    void timeText_data();
    void timeText();
    void estimateShowsHoursOnceCountIsFull();
    void estimateMeanMovesByCount();
    void estimateIsSharedByAllBoxes();
    void picture_data();
    void picture();
    void targetType();
    void transferDirection();
    void animationRunsOnlyWhileShown();
    void closeRequestIgnored();
    void cancelButton();
    void cancelButtonClickedClears();
    void languageChangeResetsTexts();
    void hiddenBoxHandsActivationBack_data();
    void hiddenBoxHandsActivationBack();
    void keysReachTheClickedFieldAfterTheBox_data();
    void keysReachTheClickedFieldAfterTheBox();
    void boxHoldsTheWindowsKeysAndClicks();
    void boxOfAPageCoversItsWindow();
    void holdEndsWithTheLastBox_data();
    void holdEndsWithTheLastBox();
    void boxBeforeItsWindowHoldsIt();
    void otherWindowsTakeNothing_data();
    void otherWindowsTakeNothing();
    void dialogOverTheBox_data();
    void dialogOverTheBox();
    void popupsOfADialogOverTheBoxWork();
    void openMenuOfTheWindowClosesUnderTheBox();
    void dropOnTheBoxIsRefused_data();
    void dropOnTheBoxIsRefused();
    void boxStandsAboveADialogOpenBefore();
    void boxStandsAboveWhateverComesForward_data();
    void boxStandsAboveWhateverComesForward();
    void windowShownUnderTheBoxMakesItStandAlone();
    void pointerIsBusyOnlyOverHeldWindows_data();
    void pointerIsBusyOnlyOverHeldWindows();
    void dialogOpenedOverAHoldStaysAdmitted();
    void procedureHoldsWithoutABox();
    void inputQueuedUnderTheHoldEndsThere();
};

void OperationProgressTest::init()
{
    OperationProgress reset;
    reset.updateTimeRemaining(0);
}

void OperationProgressTest::construction()
{
    OperationProgress box;
    QCOMPARE(box.objectName(), QStringLiteral("OperationProgress"));
    // Alone, a frameless window of its own that blocks no other window.
    QCOMPARE(box.windowModality(), Qt::NonModal);
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(box.isWindow());
    QVERIFY(box.isHidden());
    QCOMPARE(box.windowTitle(), QStringLiteral("Running"));
    QVERIFY(box.operationText().isEmpty());
    QVERIFY(box.detailText().isEmpty());
    auto *bar = box.findChild<QProgressBar *>("progress");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QVERIFY(!box.isCancelable());
    QVERIFY(box.findChild<QPushButton *>("cancelButton")->isHidden());

    // Built inside a page, it does not show with the page.
    QWidget page;
    OperationProgress inPage(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(inPage.isHidden());
}

void OperationProgressTest::percentage_data()
{
    QTest::addColumn<quint64>("maximum");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<int>("expected");

    QTest::newRow("zero maximum stores one") << quint64(0) << qint64(1) << 100;
    QTest::newRow("zero of one") << quint64(0) << qint64(0) << 0;
    QTest::newRow("1 of 3") << quint64(3) << qint64(1) << 33;
    QTest::newRow("2 of 3") << quint64(3) << qint64(2) << 67;
    QTest::newRow("3 of 3") << quint64(3) << qint64(3) << 100;
    QTest::newRow("5 of 3") << quint64(3) << qint64(5) << 100;
    QTest::newRow("half up 1 of 8") << quint64(8) << qint64(1) << 13;
    QTest::newRow("half up 3 of 8") << quint64(8) << qint64(3) << 38;
    QTest::newRow("half up 1 of 200") << quint64(200) << qint64(1) << 1;
    QTest::newRow("quarter 1 of 400") << quint64(400) << qint64(1) << 0;
    QTest::newRow("negative reads as above the maximum") << quint64(10) << qint64(-1) << 100;
    QTest::newRow("huge maximum") << std::numeric_limits<quint64>::max()
                                  << std::numeric_limits<qint64>::max() << 50;
}

void OperationProgressTest::percentage()
{
    QFETCH(quint64, maximum);
    QFETCH(qint64, current);
    QFETCH(int, expected);
    OperationProgress box;
    box.setMaximum(maximum);
    box.setProgress(current);
    QCOMPARE(box.progressValue(), expected);
}

void OperationProgressTest::maximumAfterBusy()
{
    OperationProgress box;
    box.setDetail("old");
    box.resetProgress();
    auto *bar = box.findChild<QProgressBar *>("progress");
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(box.detailText().isEmpty());
    box.setMaximum(4);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(box.progressValue(), 0);
    box.setProgress(1);
    QCOMPARE(box.progressValue(), 25);
}

void OperationProgressTest::timeText_data()
{
    QTest::addColumn<qint64>("remaining");
    QTest::addColumn<QString>("expected");

    QTest::newRow("30 s") << qint64(30000) << "Time remaining: About 30 sec";
    QTest::newRow("59.999 s") << qint64(59999) << "Time remaining: About 59 sec";
    QTest::newRow("60 s exactly") << qint64(60000) << "Time remaining: About 1 min 0 sec";
    QTest::newRow("above a minute") << qint64(60001) << "Time remaining: Calculating...";
    QTest::newRow("1 h 2 min 5 s") << qint64(3725000) << "Time remaining: Calculating...";
    QTest::newRow("below a second") << qint64(999) << "";
    QTest::newRow("one second") << qint64(1000) << "Time remaining: About 1 sec";
    QTest::newRow("zero") << qint64(0) << "";
    QTest::newRow("negative") << qint64(-5000) << "";
}

void OperationProgressTest::timeText()
{
    QFETCH(qint64, remaining);
    QFETCH(QString, expected);
    OperationProgress box;
    box.setDetail("before");
    box.updateTimeRemaining(remaining);
    QCOMPARE(box.detailText(), expected);
}

void OperationProgressTest::estimateShowsHoursOnceCountIsFull()
{
    OperationProgress box;
    const qint64 estimate = (3600 + 2 * 60 + 5) * 1000;
    for (int i = 0; i < 10000; ++i) {
        box.updateTimeRemaining(estimate);
        QCOMPARE(box.detailText(), QStringLiteral("Time remaining: Calculating..."));
    }
    box.updateTimeRemaining(estimate);
    QCOMPARE(box.detailText(), QStringLiteral("Time remaining: About 1 hour 2 min 5 sec"));
    box.updateTimeRemaining(estimate + 7200 * 1000 * qint64(10000));
    QCOMPARE(box.detailText(), QStringLiteral("Time remaining: About 3 hour 2 min 5 sec"));

    box.updateTimeRemaining(0);
    QVERIFY(box.detailText().isEmpty());
    box.updateTimeRemaining(estimate);
    QCOMPARE(box.detailText(), QStringLiteral("Time remaining: Calculating..."));
}

void OperationProgressTest::estimateMeanMovesByCount()
{
    OperationProgress box;
    box.updateTimeRemaining(120000); // mean 120000, count 1
    QCOMPARE(box.detailText(), QStringLiteral("Time remaining: Calculating..."));
    box.updateTimeRemaining(100000); // mean 100000, count 2
    QCOMPARE(box.detailText(), QStringLiteral("Time remaining: Calculating..."));
    // 100000 + (1999 - 100000) / 2, truncated toward zero: 51000.
    box.updateTimeRemaining(1999);
    QCOMPARE(box.detailText(), QStringLiteral("Time remaining: About 51 sec"));
    // The count stays at 2 while estimates are shown: 51000 + (500 - 51000) / 2.
    box.updateTimeRemaining(500);
    QCOMPARE(box.detailText(), QStringLiteral("Time remaining: About 25 sec"));
}

void OperationProgressTest::estimateIsSharedByAllBoxes()
{
    OperationProgress first;
    OperationProgress second;
    first.updateTimeRemaining(120000);
    // The second box continues the first one's mean: 120000 + (2000 - 120000) / 1.
    second.updateTimeRemaining(2000);
    QCOMPARE(second.detailText(), QStringLiteral("Time remaining: About 2 sec"));
    second.updateTimeRemaining(0);
    first.updateTimeRemaining(30000);
    QCOMPARE(first.detailText(), QStringLiteral("Time remaining: About 30 sec"));
}

void OperationProgressTest::picture_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("expected");

    QTest::newRow("capitals") << "TLM_50P"
                              << ":/sensors/tlm_50p";
    QTest::newRow("dash") << "-unknown model"
                          << ":/sensors/unknown";
    QTest::newRow("dashes only") << "---"
                                 << ":/sensors/unknown";
    QTest::newRow("two characters keep the picture") << "AB"
                                                     << ":/icons/storage";
    QTest::newRow("empty keeps the picture") << ""
                                             << ":/icons/storage";
    QTest::newRow("other model") << "QXR-50EC"
                                 << ":/sensors/qxr-50ec";
    QTest::newRow("no path from a model") << "../icons/storage"
                                          << ":/sensors/";
    QTest::newRow("no markup from a model") << "<img src=x>"
                                            << ":/sensors/";
}

void OperationProgressTest::picture()
{
    QFETCH(QString, model);
    QFETCH(QString, expected);
    OperationProgress box;
    box.setTargetType(1);
    box.setSensorModel("Reading...", model);
    QCOMPARE(box.sourcePicture(), expected);
    QCOMPARE(box.operationText(), QStringLiteral("Reading..."));
}

void OperationProgressTest::targetType()
{
    OperationProgress box;
    box.setTargetType(1);
    QCOMPARE(box.sourcePicture(), QStringLiteral(":/icons/storage"));
    box.setTargetType(0);
    QCOMPARE(box.sourcePicture(), QStringLiteral(":/sensors/tlm_50p"));
    box.setTargetType(1);
    box.setTargetType(7);
    QCOMPARE(box.sourcePicture(), QStringLiteral(":/sensors/tlm_50p"));
}

void OperationProgressTest::transferDirection()
{
    OperationProgress box;
    auto *operation = box.findChild<QLabel *>("operation");
    box.setTransferDirection(0);
    QCOMPARE(operation->movie()->fileName(), QStringLiteral(":/OperationProgress/sending"));
    box.setTransferDirection(1);
    QCOMPARE(operation->movie()->fileName(), QStringLiteral(":/OperationProgress/receiving"));
    box.setTransferDirection(2);
    QCOMPARE(operation->movie()->fileName(), QStringLiteral(":/OperationProgress/receiving"));
}

// A hidden box decodes no frames: its animation runs while it is shown,
// also after the direction changes, and stops when it is hidden.
void OperationProgressTest::animationRunsOnlyWhileShown()
{
    // The animations are the application's: only a valid movie runs.
    initApplicationResources();
    OperationProgress box;
    auto *operation = box.findChild<QLabel *>("operation");
    box.setTransferDirection(0);
    QMovie *sending = operation->movie();
    QVERIFY(sending->isValid());
    QCOMPARE(sending->state(), QMovie::NotRunning);
    box.show();
    QCOMPARE(sending->state(), QMovie::Running);
    box.setTransferDirection(1);
    QMovie *receiving = operation->movie();
    QVERIFY(receiving != sending);
    QCOMPARE(receiving->state(), QMovie::Running);
    QCOMPARE(sending->state(), QMovie::NotRunning);
    box.hide();
    QCOMPARE(receiving->state(), QMovie::NotRunning);
    box.setTransferDirection(0);
    QCOMPARE(sending->state(), QMovie::NotRunning);
    box.show();
    QCOMPARE(sending->state(), QMovie::Running);
    QCOMPARE(receiving->state(), QMovie::NotRunning);
}

void OperationProgressTest::closeRequestIgnored()
{
    OperationProgress box;
    box.show();
    QVERIFY(!box.close());
    QVERIFY(box.isVisible());
    box.hide();
}

void OperationProgressTest::cancelButton()
{
    OperationProgress box;
    QSignalSpy canceled(&box, &OperationProgress::operationCanceled);
    auto *button = box.findChild<QPushButton *>("cancelButton");
    box.setCancelable(true);
    box.show();
    QVERIFY(button->isVisible());
    QVERIFY(box.isCancelable());
    button->click();
    QCOMPARE(canceled.size(), 1);
    // One press is taken; the owner decides when the box goes.
    QVERIFY(!button->isEnabled());
    QVERIFY(box.isVisible());
    button->click();
    QCOMPARE(canceled.size(), 1);

    box.setCancelable(true);
    QVERIFY(button->isEnabled());
    box.setCancelable(false);
    QVERIFY(!button->isVisible());
    QVERIFY(!box.isCancelable());
    box.hide();
}

void OperationProgressTest::cancelButtonClickedClears()
{
    OperationProgress box;
    box.setSensorModel("Writing...", "");
    box.setDetail("detail");
    box.setMaximum(2);
    box.setProgress(1);
    box.show();
    box.cancelButtonClicked();
    QVERIFY(box.isHidden());
    QCOMPARE(box.progressValue(), 0);
    QVERIFY(box.operationText().isEmpty());
    QVERIFY(box.detailText().isEmpty());
}

void OperationProgressTest::languageChangeResetsTexts()
{
    OperationProgress box;
    box.setMaximum(2);
    box.setProgress(1);
    MarkingTranslator translator({"OperationProgress"});
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(box.operationText(), QStringLiteral("[xx] Initialization"));
    QCOMPARE(box.detailText(), QStringLiteral("[xx] Initializing..."));
    QCOMPARE(box.progressValue(), 0);
    box.updateTimeRemaining(30000);
    QCOMPARE(box.detailText(), QStringLiteral("[xx] Time remaining: About [xx] 30 sec"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
}

void OperationProgressTest::hiddenBoxHandsActivationBack_data()
{
    // Whether the window manager's word that the box is active arrives
    // while it shows or only after it hid (a box shown briefly, as for a
    // save).
    QTest::addColumn<bool>("late");
    QTest::newRow("while shown") << false;
    QTest::newRow("after it hid") << true;
}

// The box shown over a window and hidden again leaves that window the
// application's active one: its keys and shortcuts keep working.
void OperationProgressTest::hiddenBoxHandsActivationBack()
{
    QFETCH(bool, late);
    QWidget window;
    window.resize(400, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    OperationProgress box(&window);
    box.show();
    if (!late)
        QApplication::setActiveWindow(&box);
    box.hide();
    if (late)
        QApplication::setActiveWindow(&box);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

namespace {

// A main window with two text fields and a shortcut, the first field
// focused, shown and active.
struct ProgressFieldWindow
{
    QMainWindow window;
    QLineEdit *first = nullptr;
    QLineEdit *second = nullptr;
    QAction *shortcut = nullptr;
    int shortcuts = 0;

    ProgressFieldWindow()
    {
        auto *central = new QWidget(&window);
        auto *layout = new QVBoxLayout(central);
        first = new QLineEdit(central);
        second = new QLineEdit(central);
        layout->addWidget(first);
        layout->addWidget(second);
        window.setCentralWidget(central);
        shortcut = new QAction(&window);
        shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        window.addAction(shortcut);
        QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcuts; });
        window.resize(600, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        first->setFocus();
    }

    // A click as the window system delivers it: to the window under the
    // pointer.
    void click(QWidget *widget)
    {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(&window, widget->rect().center()));
    }
};

// Keys as the window system delivers them: to the window it holds focused,
// whatever widget Qt has made active meanwhile.
void typeAtProgressFocusWindow(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
}

} // namespace

void OperationProgressTest::keysReachTheClickedFieldAfterTheBox_data()
{
    QTest::addColumn<bool>("eventsWhileShown");
    QTest::addColumn<bool>("clickWhileShown");
    QTest::addColumn<bool>("keyWhileShown");
    // Shown and hidden within one pass of the caller (a quick save), or
    // long enough for the window system's events, a click or a key to
    // arrive meanwhile.
    QTest::newRow("hidden at once") << false << false << false;
    QTest::newRow("events while shown") << true << false << false;
    QTest::newRow("a click while shown") << true << true << false;
    QTest::newRow("a key while shown") << true << false << true;
}

// Once the box has gone, the window it stood over is the focus window for Qt
// and the window system alike, its field has the focus back, and the field
// a user clicks receives every key typed; what was typed or clicked while
// the box was up went nowhere.
void OperationProgressTest::keysReachTheClickedFieldAfterTheBox()
{
    QFETCH(bool, eventsWhileShown);
    QFETCH(bool, clickWhileShown);
    QFETCH(bool, keyWhileShown);
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTRY_COMPARE(QGuiApplication::focusWindow(), f.window.windowHandle());
    OperationProgress box; // built without an owner, as the main window builds it
    box.show();
    if (eventsWhileShown)
        QCoreApplication::processEvents();
    if (clickWhileShown)
        f.click(f.second);
    if (keyWhileShown)
        typeAtProgressFocusWindow(QStringLiteral("lost"));
    box.hide();
    QCoreApplication::processEvents();

    QCOMPARE(QGuiApplication::focusWindow(), f.window.windowHandle());
    QCOMPARE(QApplication::activeWindow(), &f.window);
    QCOMPARE(QApplication::focusWidget(), f.first);
    QVERIFY(f.first->text().isEmpty());
    QVERIFY(f.second->text().isEmpty());
    f.click(f.second);
    typeAtProgressFocusWindow(QStringLiteral("typed"));
    QCOMPARE(f.second->text(), QStringLiteral("typed"));
    QVERIFY(f.first->text().isEmpty());
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.shortcuts, 1);
}

// While it is up the box holds the window's keys, shortcuts, Tab and clicks;
// the field keeps its text and its selection for when the box has gone.
void OperationProgressTest::boxHoldsTheWindowsKeysAndClicks()
{
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.first->setText(QStringLiteral("kept"));
    f.first->selectAll();
    OperationProgress box;
    box.setCancelable(true);
    box.show();
    QTRY_VERIFY(box.isVisible());
    QCOMPARE(box.window(), &f.window);
    QCOMPARE(box.geometry(), f.window.rect());

    typeAtProgressFocusWindow(QStringLiteral("lost"));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_S, Qt::ControlModifier);
    f.click(f.second);
    QCOMPARE(f.shortcuts, 0);
    QCOMPARE(f.first->text(), QStringLiteral("kept"));
    QVERIFY(f.second->text().isEmpty());
    QVERIFY(!f.second->hasFocus());

    // Its own button still takes a click, and the focus stays with the box.
    QSignalSpy canceled(&box, &OperationProgress::operationCanceled);
    f.click(box.findChild<QPushButton *>(QStringLiteral("cancelButton")));
    QCOMPARE(canceled.count(), 1);
    QVERIFY(box.hasFocus());

    box.hide();
    QCOMPARE(QApplication::focusWidget(), f.first);
    QCOMPARE(f.first->selectedText(), QStringLiteral("kept"));
    QVERIFY(box.isWindow());
}

// A box built by a page covers the page's whole window, menus included,
// and goes back to the page when it hides; a box whose field was hidden
// meanwhile leaves no hidden widget with the keyboard.
void OperationProgressTest::boxOfAPageCoversItsWindow()
{
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    auto *box = new OperationProgress(f.second);
    box->show();
    QCOMPARE(box->parentWidget(), &f.window);
    QCOMPARE(box->geometry(), f.window.rect());
    f.window.resize(700, 500);
    QCOMPARE(box->geometry(), f.window.rect());
    f.first->hide();
    box->hide();
    QCOMPARE(box->parentWidget(), f.second);
    QVERIFY(!box->isVisible());
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(!focus || focus->isVisible());
    f.click(f.second);
    typeAtProgressFocusWindow(QStringLiteral("after"));
    QCOMPARE(f.second->text(), QStringLiteral("after"));
    // Back in the page, it does not show with the window.
    f.window.hide();
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(box->isHidden());
}

void OperationProgressTest::holdEndsWithTheLastBox_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("firstGoesFirst");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("one box, deleted while shown") << 1 << true << true;
    QTest::newRow("two boxes, the first hidden first") << 2 << true << false;
    QTest::newRow("two boxes, the last hidden first") << 2 << false << false;
    QTest::newRow("two boxes, the first deleted first") << 2 << true << true;
    QTest::newRow("two boxes, the last deleted first") << 2 << false << true;
}

// Boxes over one window, the window's own and a page's: while any of them
// is up the window takes no key, click or shortcut; when the last has gone,
// hidden or deleted, the keyboard is back with the field that had it before
// the first.
void OperationProgressTest::holdEndsWithTheLastBox()
{
    QFETCH(int, count);
    QFETCH(bool, firstGoesFirst);
    QFETCH(bool, deleted);
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTRY_COMPARE(QGuiApplication::focusWindow(), f.window.windowHandle());
    std::vector<std::unique_ptr<OperationProgress>> boxes;
    boxes.push_back(std::make_unique<OperationProgress>());
    if (count == 2)
        boxes.push_back(std::make_unique<OperationProgress>(f.second));
    for (const auto &box : boxes) {
        box->show();
        QCOMPARE(box->window(), &f.window);
    }
    const auto end = [deleted](std::unique_ptr<OperationProgress> &box) {
        if (deleted)
            box.reset();
        else
            box->hide();
    };

    end(boxes[firstGoesFirst ? 0 : boxes.size() - 1]);
    if (count == 2) {
        QCoreApplication::processEvents();
        typeAtProgressFocusWindow(QStringLiteral("lost"));
        f.click(f.second);
        typeAtProgressFocusWindow(QStringLiteral("lost"));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(f.first->text().isEmpty());
        QVERIFY(f.second->text().isEmpty());
        QCOMPARE(f.shortcuts, 0);
        end(boxes[firstGoesFirst ? boxes.size() - 1 : 0]);
    }
    QCoreApplication::processEvents();

    QCOMPARE(QApplication::focusWidget(), f.first);
    typeAtProgressFocusWindow(QStringLiteral("back"));
    QCOMPARE(f.first->text(), QStringLiteral("back"));
    f.click(f.second);
    typeAtProgressFocusWindow(QStringLiteral("typed"));
    QCOMPARE(f.second->text(), QStringLiteral("typed"));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.shortcuts, 1);
}

// A box shown while no window is on the screen stands alone, and a window
// shown after it takes nothing until it has gone: the box comes forward over
// it.
void OperationProgressTest::boxBeforeItsWindowHoldsIt()
{
    OperationProgress box;
    box.show();
    QVERIFY(box.isWindow());
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTRY_VERIFY(QApplication::activeWindow() == &box);
    QVERIFY(box.isWindow());

    typeAtProgressFocusWindow(QStringLiteral("lost"));
    f.click(f.second);
    typeAtProgressFocusWindow(QStringLiteral("lost"));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f.first->text().isEmpty());
    QVERIFY(f.second->text().isEmpty());
    QVERIFY(!f.second->hasFocus());
    QCOMPARE(f.shortcuts, 0);

    box.hide();
    QTRY_VERIFY(QApplication::activeWindow() == &f.window);
    f.click(f.second);
    typeAtProgressFocusWindow(QStringLiteral("typed"));
    QCOMPARE(f.second->text(), QStringLiteral("typed"));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.shortcuts, 1);
}

namespace {

// A window of the application beside the main window, of the given kind:
// a field, a spin box, a button and a shortcut of the whole application,
// each counting what reached it.
// Whether the box stands as a window of its own that belongs to the whole
// application, above every window of it.
bool standsAlone(const OperationProgress &box)
{
    return box.isVisible() && box.isWindow() && box.windowHandle()
           && !box.windowHandle()->transientParent()
           && box.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Whether the box stands centred over the window.
bool centredOver(const OperationProgress &box, const QWidget &window)
{
    const QPoint offset = box.geometry().center() - window.frameGeometry().center();
    return offset.manhattanLength() <= 2;
}

struct BesideWindow
{
    std::unique_ptr<QWidget> window;
    QLineEdit *field = nullptr;
    QSpinBox *spin = nullptr;
    QPushButton *button = nullptr;
    int clicks = 0;
    int shortcuts = 0;

    BesideWindow(const QString &kind, QWidget *mainWindow)
    {
        if (kind == QLatin1String("dialog of the window"))
            window = std::make_unique<QDialog>(mainWindow);
        else if (kind == QLatin1String("modal dialog of the window")) {
            window = std::make_unique<QDialog>(mainWindow);
            window->setWindowModality(Qt::ApplicationModal);
        } else if (kind == QLatin1String("tool window of the window"))
            window = std::make_unique<QWidget>(mainWindow, Qt::Tool);
        else
            window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        field = new QLineEdit(window.get());
        spin = new QSpinBox(window.get());
        button = new QPushButton(QStringLiteral("Start"), window.get());
        layout->addWidget(field);
        layout->addWidget(spin);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), window.get());
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, [this] { ++shortcuts; });
        window->setGeometry(700, 100, 300, 200);
        window->show();
        field->setFocus();
    }

    // What the window system hands the window when the user turns to it:
    // it becomes active, then a click on the field and keys, a wheel turn
    // over the spin box, a click on the button, the shortcut and a close
    // request.
    bool tryEverything(const QString &text)
    {
        window->activateWindow();
        // Held, the window hands the activation on to the box at once.
        if (!InputHold::isHeld() && !QTest::qWaitForWindowActive(window.get()))
            return false;
        QWindow *handle = window->windowHandle();
        for (QWidget *widget : {static_cast<QWidget *>(field), static_cast<QWidget *>(button)}) {
            QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier,
                              widget->mapTo(window.get(), widget->rect().center()));
            if (widget == field) {
                for (const QChar c : text)
                    QTest::keyClick(handle, c.toLatin1());
                // Over its arrows, which are the spin box's own.
                const QPoint arrows(spin->width() - 4, spin->height() / 2);
                const QPoint over = spin->mapTo(window.get(), arrows);
                QWheelEvent wheel(over, window->mapToGlobal(over), QPoint(), QPoint(0, 120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(handle, &wheel);
            }
        }
        QTest::keyClick(handle, Qt::Key_P, Qt::ControlModifier);
        QCloseEvent close;
        QApplication::sendEvent(handle, &close);
        return true;
    }
};

} // namespace

void OperationProgressTest::otherWindowsTakeNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain window") << "plain window";
    // A tool bar or dock floated off the main window is a tool window.
    QTest::newRow("tool window of the window") << "tool window of the window";
    QTest::newRow("dialog of the window") << "dialog of the window";
}

// While a box covers the main window, no other window of the application
// takes a click, a key, a wheel turn, a shortcut or a close request.
void OperationProgressTest::otherWindowsTakeNothing()
{
    QFETCH(QString, kind);
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    BesideWindow other(kind, &f.window);
    QVERIFY(QTest::qWaitForWindowExposed(other.window.get()));
    OperationProgress box(f.first);
    box.show();
    QVERIFY(standsAlone(box));

    QVERIFY(other.tryEverything(QStringLiteral("lost")));
    QCOMPARE(other.clicks, 0);
    QVERIFY(other.field->text().isEmpty());
    QCOMPARE(other.spin->value(), 0);
    QCOMPARE(other.shortcuts, 0);
    QVERIFY(other.window->isVisible());

    box.hide();
    QVERIFY(other.tryEverything(QStringLiteral("typed")));
    QCOMPARE(other.clicks, 1);
    QCOMPARE(other.field->text(), QStringLiteral("typed"));
    QCOMPARE(other.spin->value(), 1);
    QCOMPARE(other.shortcuts, 1);
    QVERIFY(!other.window->isVisible());
}

void OperationProgressTest::dialogOverTheBox_data()
{
    QTest::addColumn<bool>("modal");
    QTest::addColumn<bool>("openBefore");
    QTest::addColumn<bool>("takesInput");
    // A question or file dialog asked by the running operation.
    QTest::newRow("modal, opened over the box") << true << false << true;
    QTest::newRow("modal, open before the box") << true << true << false;
    QTest::newRow("not modal, opened over the box") << false << false << false;
}

// A modal dialog opened while the box is up takes clicks and keys; a dialog
// that was open before, or one that blocks nothing, takes none.
void OperationProgressTest::dialogOverTheBox()
{
    QFETCH(bool, modal);
    QFETCH(bool, openBefore);
    QFETCH(bool, takesInput);
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QDialog dialog(&f.window);
    dialog.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    auto *layout = new QVBoxLayout(&dialog);
    auto *field = new QLineEdit(&dialog);
    auto *button = new QPushButton(QStringLiteral("Yes"), &dialog);
    layout->addWidget(field);
    layout->addWidget(button);
    int clicks = 0;
    connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    OperationProgress box(f.first);
    if (!openBefore)
        box.show();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (openBefore)
        box.show();
    QVERIFY(box.isVisible());
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();

    for (const QChar c : QStringLiteral("typed"))
        QTest::keyClick(dialog.windowHandle(), c.toLatin1());
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->mapTo(&dialog, button->rect().center()));
    QCOMPARE(clicks, takesInput ? 1 : 0);
    QCOMPARE(field->text(), takesInput ? QStringLiteral("typed") : QString());
    dialog.hide();
    box.hide();
}

// The lists and menus of a dialog opened over the box work.
void OperationProgressTest::popupsOfADialogOverTheBoxWork()
{
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    OperationProgress box(f.first);
    box.show();
    QDialog dialog(&f.window);
    dialog.setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(&dialog);
    auto *combo = new QComboBox(&dialog);
    combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    auto *button = new QPushButton(QStringLiteral("More"), &dialog);
    layout->addWidget(combo);
    layout->addWidget(button);
    auto *menu = new QMenu(button);
    QAction *chosen = menu->addAction(QStringLiteral("Chosen"));
    QSignalSpy triggered(chosen, &QAction::triggered);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentIndex(), 2);

    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    const QPoint at = menu->actionGeometry(chosen).center();
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_COMPARE(triggered.count(), 1);
    QVERIFY(!menu->isVisible());
    dialog.hide();
    box.hide();
}

// A menu of the window left open when a box shows closes; one opened under
// the box takes no click.
void OperationProgressTest::openMenuOfTheWindowClosesUnderTheBox()
{
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QMenu menu(&f.window);
    QAction *action = menu.addAction(QStringLiteral("Open"));
    QSignalSpy triggered(action, &QAction::triggered);
    menu.popup(f.window.mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    OperationProgress box(f.first);
    box.show();
    QVERIFY(!menu.isVisible());

    menu.popup(f.window.mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      menu.actionGeometry(action).center());
    QTest::keyClick(menu.windowHandle(), Qt::Key_Return);
    QCOMPARE(triggered.count(), 0);
    menu.hide();
    box.hide();
}

namespace {

// A window that takes dropped files, counting what reached it.
class DropWindow : public QWidget
{
public:
    DropWindow() { setAcceptDrops(true); }

    int enters = 0;
    int drops = 0;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        ++enters;
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        ++drops;
        event->acceptProposedAction();
    }
};

// A file dragged over the object and dropped there; true when both were
// taken.
bool dropFile(QObject *target, const QPoint &at)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/dropped.kzp"))});
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

} // namespace

void OperationProgressTest::dropOnTheBoxIsRefused_data()
{
    QTest::addColumn<bool>("toTheBox");
    QTest::newRow("from the window system") << false;
    QTest::newRow("to the box") << true;
}

// A file dropped on the box is refused and not handed on to the window it
// covers, which takes drops of its own.
void OperationProgressTest::dropOnTheBoxIsRefused()
{
    QFETCH(bool, toTheBox);
    DropWindow window;
    window.resize(500, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    OperationProgress box(&window);
    box.show();
    QCOMPARE(box.window(), &window);
    const QPoint centre = window.rect().center();
    QObject *target = toTheBox ? static_cast<QObject *>(&box) : window.windowHandle();
    QVERIFY(!dropFile(target, toTheBox ? box.mapFrom(&window, centre) : centre));
    QCOMPARE(window.enters, 0);
    QCOMPARE(window.drops, 0);

    box.hide();
    QVERIFY(dropFile(window.windowHandle(), centre));
    QCOMPARE(window.drops, 1);
}

namespace {

// A modal dialog with a field and a button, counting the button's clicks.
struct FieldDialog
{
    QDialog dialog;
    QLineEdit *field = nullptr;
    QPushButton *button = nullptr;
    int clicks = 0;

    explicit FieldDialog(QWidget *parent) : dialog(parent)
    {
        dialog.setWindowModality(Qt::ApplicationModal);
        auto *layout = new QVBoxLayout(&dialog);
        field = new QLineEdit(&dialog);
        button = new QPushButton(QStringLiteral("Yes"), &dialog);
        layout->addWidget(field);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        dialog.resize(300, 120);
    }

    // The user types into the field and clicks the button, as the window
    // system delivers it.
    bool typeAndClick(const QString &text)
    {
        dialog.activateWindow();
        // Held, the dialog hands the activation on to the box at once.
        const bool held = InputHold::isHeld() && !InputHold::admitsDialog(&dialog);
        if (!held && !QTest::qWaitForWindowActive(&dialog))
            return false;
        field->setFocus();
        for (const QChar c : text)
            QTest::keyClick(dialog.windowHandle(), c.toLatin1());
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(&dialog, button->rect().center()));
        return true;
    }
};

QPushButton *cancelButtonOf(OperationProgress &box)
{
    return box.findChild<QPushButton *>(QStringLiteral("cancelButton"));
}

} // namespace

// A box that begins while a dialog is open that was there before its wait
// (About, say) shows above that dialog as a window of its own, seen, and its
// Cancel works; the dialog takes nothing until the box has gone, and the box
// goes back under its window's wing.
void OperationProgressTest::boxStandsAboveADialogOpenBefore()
{
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    FieldDialog about(&f.window);
    about.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about.dialog));
    OperationProgress box(f.first);
    box.setCancelable(true);
    QSignalSpy cancelled(&box, &OperationProgress::operationCanceled);
    box.show();

    QVERIFY(standsAlone(box));
    QVERIFY(centredOver(box, f.window));
    QVERIFY(about.typeAndClick(QStringLiteral("held")));
    QCOMPARE(about.clicks, 0);
    QCOMPARE(about.field->text(), QString());

    QPushButton *cancel = cancelButtonOf(box);
    QVERIFY(cancel && cancel->isVisible());
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      cancel->mapTo(&box, cancel->rect().center()));
    QCOMPARE(cancelled.count(), 1);

    box.hide();
    QVERIFY(!box.isWindow());
    QCOMPARE(box.parentWidget(), f.first);
    QVERIFY(!InputHold::isHeld());
    QVERIFY(about.dialog.isVisible());
    QVERIFY(about.typeAndClick(QStringLiteral("free")));
    QCOMPARE(about.clicks, 1);
    QCOMPARE(about.field->text(), QStringLiteral("free"));
}

void OperationProgressTest::boxStandsAboveWhateverComesForward_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain window") << "plain window";
    QTest::newRow("tool window of the window") << "tool window of the window";
    // A help window that is not modal (Wire connection, Sensor information).
    QTest::newRow("dialog of the window") << "dialog of the window";
    QTest::newRow("modal dialog of the window") << "modal dialog of the window";
}

// While other windows of the application are on the screen, the box stands
// alone above all of them: whatever brings one of them or the main window
// forward (the window manager's switching, a click) brings the box forward
// again, it follows its window when that moves, it stays when the window it
// stood over goes, its Cancel works throughout, and once it has gone the
// window the user was in is active again.
void OperationProgressTest::boxStandsAboveWhateverComesForward()
{
    QFETCH(QString, kind);
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    BesideWindow other(kind, &f.window);
    other.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other.window.get()));
    OperationProgress box(f.first);
    box.setCancelable(true);
    QSignalSpy cancelled(&box, &OperationProgress::operationCanceled);
    box.show();
    QVERIFY(standsAlone(box));
    QVERIFY(centredOver(box, f.window));
    QTRY_VERIFY(QApplication::activeWindow() == &box);

    // Switched to, as Alt+Tab does, or clicked: the box comes forward.
    for (QWidget *held : {other.window.get(), static_cast<QWidget *>(&f.window)}) {
        held->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &box);
        QTest::mouseClick(held->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTRY_VERIFY(QApplication::activeWindow() == &box);
    }
    f.window.move(f.window.pos() + QPoint(120, 60));
    QTRY_VERIFY(centredOver(box, f.window));

    // The window it stood over goes meanwhile: the box stays above the rest.
    other.window->close();
    QVERIFY(standsAlone(box));
    f.window.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &box);

    QPushButton *cancel = cancelButtonOf(box);
    QVERIFY(cancel && cancel->isVisible());
    QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      cancel->mapTo(&box, cancel->rect().center()));
    QCOMPARE(cancelled.count(), 1);
    box.hide();
    QVERIFY(!box.isWindow());
    QCOMPARE(box.parentWidget(), f.first);
    QVERIFY(!InputHold::isHeld());
    QTRY_VERIFY(QApplication::activeWindow() == &f.window);
    f.click(f.second);
    typeAtProgressFocusWindow(QStringLiteral("free"));
    QCOMPARE(f.second->text(), QStringLiteral("free"));
}

// A window the hold keeps input from, shown while the box covers its window
// (by the application: the user can open nothing), does not hide the box:
// the box stands alone above both.
void OperationProgressTest::windowShownUnderTheBoxMakesItStandAlone()
{
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    OperationProgress box(f.first);
    box.setCancelable(true);
    box.show();
    QCOMPARE(box.parentWidget(), &f.window);
    QVERIFY(!box.isWindow());

    BesideWindow other(QStringLiteral("dialog of the window"), &f.window);
    QVERIFY(QTest::qWaitForWindowExposed(other.window.get()));
    QTRY_VERIFY(standsAlone(box));
    QVERIFY(centredOver(box, f.window));
    QVERIFY(InputHold::isHeld());
    QVERIFY(cancelButtonOf(box)->isVisible());
    QVERIFY(other.tryEverything(QStringLiteral("lost")));
    QCOMPARE(other.clicks, 0);
    QVERIFY(other.field->text().isEmpty());

    box.hide();
    QVERIFY(!box.isWindow());
    QCOMPARE(box.parentWidget(), f.first);
    QVERIFY(!InputHold::isHeld());
}

namespace {} // namespace

void OperationProgressTest::pointerIsBusyOnlyOverHeldWindows_data()
{
    QTest::addColumn<QString>("holder");
    // A procedure waits without a box and asks the user in a dialog.
    QTest::newRow("procedure with its dialog") << "procedure";
    // A box covers the only window.
    QTest::newRow("box covering its window") << "covering box";
    // A box stands alone above another window of the application.
    QTest::newRow("box standing alone") << "standing box";
}

// Busy over what the hold keeps input from, the plain pointer over the box
// and over a dialog that waits for the user's answer, the text cursor in its
// field; nothing of it is left when the hold ends.
void OperationProgressTest::pointerIsBusyOnlyOverHeldWindows()
{
    QFETCH(QString, holder);
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QObject procedure;
    OperationProgress box(f.first);
    std::unique_ptr<BesideWindow> other;
    std::unique_ptr<FieldDialog> asked;
    if (holder == QLatin1String("procedure")) {
        InputHold::take(&procedure, QStringLiteral("Waiting"));
        asked = std::make_unique<FieldDialog>(&f.window);
        asked->dialog.move(700, 100);
        asked->dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&asked->dialog));
    } else {
        if (holder == QLatin1String("standing box"))
            other = std::make_unique<BesideWindow>(QStringLiteral("plain window"), nullptr);
        box.show();
    }
    QVERIFY(InputHold::isHeld());

    if (holder == QLatin1String("procedure")) {
        QCOMPARE(pointerShownOver(&f.window), Qt::BusyCursor);
        QCOMPARE(pointerShownOver(&asked->dialog, QPoint(2, 2)), Qt::ArrowCursor);
        QCOMPARE(pointerShownOver(&f.window), Qt::BusyCursor);
        const QPoint field = asked->field->mapTo(&asked->dialog, asked->field->rect().center());
        QCOMPARE(pointerShownOver(&asked->dialog, field), Qt::IBeamCursor);
        asked->dialog.hide();
        InputHold::release(&procedure);
        QCOMPARE(pointerShownOver(&f.window, f.first->mapTo(&f.window, f.first->rect().center())),
                 Qt::IBeamCursor);
    } else if (holder == QLatin1String("covering box")) {
        QVERIFY(!box.isWindow());
        // The covered window shows busy through the box's shade, the box
        // itself plain.
        QCOMPARE(f.window.childAt(5, 5), &box);
        QCOMPARE(pointerShownOver(&f.window, QPoint(5, 5)), Qt::BusyCursor);
        auto *frame = box.findChild<QWidget *>(QStringLiteral("frame"));
        QVERIFY(frame);
        QCOMPARE(pointerShownOver(&f.window, frame->mapTo(&f.window, QPoint(4, 4))),
                 Qt::ArrowCursor);
        box.hide();
        QVERIFY(!box.testAttribute(Qt::WA_SetCursor));
    } else {
        QVERIFY(standsAlone(box));
        QCOMPARE(pointerShownOver(other->window.get()), Qt::BusyCursor);
        QCOMPARE(pointerShownOver(&f.window), Qt::BusyCursor);
        // The box stands over the window: the window system moves the
        // pointer into the box.
        QTest::mouseMove(box.windowHandle(), QPoint(4, 4));
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(box.windowHandle()->cursor().shape(), Qt::ArrowCursor);
        box.hide();
        QCOMPARE(pointerShownOver(&f.window, f.first->mapTo(&f.window, f.first->rect().center())),
                 Qt::IBeamCursor);
    }
    QVERIFY(!InputHold::isHeld());
    QVERIFY(!QApplication::overrideCursor());
}

// A dialog opened over a box stays the wait's own when that box goes and
// another begins while it is open: it takes input, and the new box stays
// under it, over its window.
void OperationProgressTest::dialogOpenedOverAHoldStaysAdmitted()
{
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    OperationProgress first(f.first);
    OperationProgress second(f.first);
    first.show();
    FieldDialog question(&f.window);
    question.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&question.dialog));
    first.hide();
    QVERIFY(!InputHold::isHeld());
    second.show();
    QVERIFY(InputHold::isHeld());

    QVERIFY(!second.isWindow());
    QVERIFY(question.typeAndClick(QStringLiteral("answer")));
    QCOMPARE(question.clicks, 1);
    QCOMPARE(question.field->text(), QStringLiteral("answer"));
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.click(f.second);
    typeAtProgressFocusWindow(QStringLiteral("x"));
    QCOMPARE(f.second->text(), QString());
    question.dialog.hide();
    second.hide();
}

// A procedure holds the application without a box: nothing but a dialog it
// opens takes input, the pointer shows the application busy and the hold
// says what it waits for; all of it ends with the procedure's release.
void OperationProgressTest::procedureHoldsWithoutABox()
{
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QObject procedure;
    QSignalSpy told(InputHold::notifier(), &InputHold::waitChanged);
    InputHold::take(&procedure, QStringLiteral("Waiting for the scanner"));
    QVERIFY(InputHold::isHeld());
    QCOMPARE(InputHold::waitText(), QStringLiteral("Waiting for the scanner"));
    QCOMPARE(told.count(), 1);
    QTest::mouseMove(f.window.windowHandle(), QPoint(10, 10));
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

    f.click(f.first);
    typeAtProgressFocusWindow(QStringLiteral("held"));
    QTest::keyClick(f.window.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.first->text(), QString());
    QCOMPARE(f.shortcuts, 0);
    FieldDialog asked(&f.window);
    asked.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&asked.dialog));
    QVERIFY(asked.typeAndClick(QStringLiteral("answer")));
    QCOMPARE(asked.field->text(), QStringLiteral("answer"));
    asked.dialog.hide();

    InputHold::release(&procedure);
    QVERIFY(!InputHold::isHeld());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(InputHold::waitText(), QString());
    QCOMPARE(told.count(), 2);
    QCOMPARE(told.last().at(0).toString(), QString());
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.click(f.first);
    typeAtProgressFocusWindow(QStringLiteral("free"));
    QCOMPARE(f.first->text(), QStringLiteral("free"));
}

// What the user typed and clicked while a synchronous file work kept the
// event loop still is queued; dropped before the hold ends, none of it acts
// afterwards.
void OperationProgressTest::inputQueuedUnderTheHoldEndsThere()
{
    ProgressFieldWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.first->setFocus();
    OperationProgress box(f.first);
    box.show();
    for (const QChar c : QStringLiteral("lost")) {
        QCoreApplication::postEvent(f.first, new QKeyEvent(QEvent::KeyPress, 0, Qt::NoModifier, c));
        QCoreApplication::postEvent(f.first,
                                    new QKeyEvent(QEvent::KeyRelease, 0, Qt::NoModifier, c));
    }
    InputHold::dropQueuedInput();
    box.hide();
    QCoreApplication::processEvents();
    QCOMPARE(f.first->text(), QString());
}

ZW_TEST_MAIN(OperationProgressTest)
#include "tst_operationprogress.moc"
