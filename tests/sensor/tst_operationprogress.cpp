#include "applicationresources.h"
#include "operationprogress.h"
#include "support_translator.h"
#include "testprogram.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <limits>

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
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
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

ZW_TEST_MAIN(OperationProgressTest)
#include "tst_operationprogress.moc"
