#include "support_emulatorwindow.h"
#include "support_monitorwindow.h"
#include "testprogram.h"

#include "areaobject.h"
#include "areaview.h"
#include "eventlogrecorderwidget.h"
#include "functionmodel.h"
#include "logplayerwidget.h"
#include "logrecorderwidget.h"
#include "mainwindow.h"
#include "messageboxprompts.h"
#include "monitortoolbox.h"
#include "plotareaform.h"
#include "projectfilenames.h"
#include "scriptedprompts.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <functional>

using namespace MonitorWindowSupport;

namespace {

// Notes whether a dialog was still on screen when a widget (the connection
// panel's reconnect box) first showed.
class ShowWatch : public QObject
{
public:
    const QPointer<QDialog> *dialog = nullptr;
    bool shown = false;
    bool dialogVisibleWhenShown = false;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !std::exchange(shown, true))
            dialogVisibleWhenShown = dialog && *dialog && (*dialog)->isVisible();
        return QObject::eventFilter(watched, event);
    }
};

// Prompts that show one real dialog or box of a kind ("save", "open",
// "folder" or "message") and end the link while it is open; every other
// prompt is scripted. Real, it runs through the application's own prompts,
// found open by a timer; otherwise it is built as the application builds it
// and shown without a loop of its own.
class LinkEndPrompts : public ScriptedPrompts
{
public:
    QString kind;
    bool real = false;
    std::function<void()> endLink;
    // Whether the window has dealt with the link's end.
    std::function<bool()> linkEnded;
    // Whether the dialog and its answer button could be used once the link
    // had ended, and whether the answer closed it.
    bool usable = false;
    bool closed = false;
    // The real dialog found open when the link was ended, while it lives.
    QPointer<QDialog> found;
    bool endedUnderDialog = false;
    bool leftOpen = false;

    void message(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                 const QString &informativeText) override
    {
        ScriptedPrompts::message(icon, parent, title, text, informativeText);
        if (kind != QLatin1String("message") || !std::exchange(m_pending, false))
            return;
        if (real) {
            endLinkOnceOpen();
            m_application.message(icon, parent, title, text, informativeText);
            return;
        }
        const auto box = MessageBoxPrompts::buildMessageBox(
            icon, parent, title, text, informativeText, QMessageBox::Ok, QMessageBox::Ok);
        runWhileLinkEnds(*box, box->button(QMessageBox::Ok));
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter, const QString &defaultSuffix) override
    {
        const QString name
            = ScriptedPrompts::saveFileName(parent, caption, directory, filter, defaultSuffix);
        if (kind != QLatin1String("save") || !std::exchange(m_pending, false))
            return name;
        if (real) {
            endLinkOnceOpen();
            return m_application.saveFileName(parent, caption, directory, filter, defaultSuffix);
        }
        const auto dialog
            = MessageBoxPrompts::buildSaveDialog(parent, caption, directory, filter, defaultSuffix);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        runWhileLinkEnds(*dialog, cancelButton(*dialog));
        return QString();
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter) override
    {
        ScriptedPrompts::openFileName(parent, caption, directory, filter);
        if (kind != QLatin1String("open") || !std::exchange(m_pending, false))
            return QString();
        if (real) {
            endLinkOnceOpen();
            return m_application.openFileName(parent, caption, directory, filter);
        }
        const auto dialog = MessageBoxPrompts::buildOpenDialog(parent, caption, directory, filter);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        runWhileLinkEnds(*dialog, cancelButton(*dialog));
        return QString();
    }

    QString existingDirectory(QWidget *parent, const QString &caption,
                              const QString &directory) override
    {
        const QString folder = ScriptedPrompts::existingDirectory(parent, caption, directory);
        if (kind != QLatin1String("folder") || !real || !std::exchange(m_pending, false))
            return folder;
        endLinkOnceOpen();
        return m_application.existingDirectory(parent, caption, directory);
    }

    void cancelDialogsOf(QWidget *widget) override
    {
        ScriptedPrompts::cancelDialogsOf(widget);
        m_application.cancelDialogsOf(widget);
    }

private:
    static QAbstractButton *cancelButton(QFileDialog &dialog)
    {
        const auto *buttons = dialog.findChild<QDialogButtonBox *>();
        return buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    }

    // Once the dialog about to run is open, the link ends under it.
    void endLinkOnceOpen()
    {
        auto *timer = new QTimer(&m_timerOwner);
        timer->setInterval(10);
        QElapsedTimer waiting;
        waiting.start();
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, waiting] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                // Never found open as the active modal dialog: whatever
                // dialog shows is closed, so that the test fails rather than
                // waits for ever.
                if (waiting.elapsed() > TestProgram::WaitBoundMs) {
                    timer->deleteLater();
                    timer->stop();
                    leftOpen = true;
                    rejectShownDialogs();
                }
                return;
            }
            timer->deleteLater();
            timer->stop();
            found = dialog;
            endedUnderDialog = true;
            endLink();
            // A dialog the link's end left open is closed after a while,
            // so that the test fails rather than waits forever.
            QTimer::singleShot(TestProgram::WaitBoundMs, &m_timerOwner, [this] {
                if (found && found->isVisible()) {
                    leftOpen = true;
                    found->reject();
                }
            });
        });
        timer->start();
    }

    static void rejectShownDialogs()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
                dialog->reject();
        }
    }

    void runWhileLinkEnds(QDialog &dialog, QAbstractButton *answer)
    {
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        endLink();
        if (!SensorRig::waitFor(linkEnded))
            return;
        usable = dialog.isEnabled() && answer && answer->isEnabled();
        if (answer)
            answer->click();
        closed = dialog.isHidden();
    }

    bool m_pending = true;
    MessageBoxPrompts m_application;
    QObject m_timerOwner;
};

// Whether a box or dialog of the application is on screen.
bool dialogShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return qobject_cast<const QDialog *>(window) && window->isVisible();
    });
}

} // namespace

// Boxes and dialogs over the main window's live view of the emulated
// scanner: the recorders' and the player's file dialogs and start boxes
// leave the live view running, and the link's end closes the page's boxes
// or leaves an open dialog usable.
class MonitorBoxesTest : public MonitorWindowFixture
{
    Q_OBJECT

private slots:
    void fileDialogsLeaveTheLiveView_data();
    void fileDialogsLeaveTheLiveView();
    void linkEndLeavesOpenDialogUsable_data();
    void linkEndLeavesOpenDialogUsable();
    void linkEndClosesEveryBoxOfThePage_data();
    void linkEndClosesEveryBoxOfThePage();
    void recorderStartBoxesKeepTheLiveView_data();
    void recorderStartBoxesKeepTheLiveView();
};

void MonitorBoxesTest::linkEndLeavesOpenDialogUsable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("real");
    QTest::addColumn<bool>("partialRecording");
    QTest::addColumn<int>("toolPage");

    const int recorderPage = MonitorToolBox::RecorderPage;
    const int playerPage = MonitorToolBox::PlayerPage;
    const int eventPage = MonitorToolBox::EventRecorderPage;
    QTest::newRow("recorder's save dialog") << "save" << false << false << recorderPage;
    QTest::newRow("partial recording warning") << "message" << false << true << recorderPage;
    QTest::newRow("player's open dialog") << "open" << false << false << playerPage;
    // The application's own dialogs are closed as if cancelled at the link's
    // end, before the connection panel's reconnect box shows.
    QTest::newRow("real save dialog") << "save" << true << false << recorderPage;
    QTest::newRow("real partial recording warning") << "message" << true << true << recorderPage;
    QTest::newRow("real player's open dialog") << "open" << true << false << playerPage;
    QTest::newRow("real event recorder folder dialog") << "folder" << true << false << eventPage;
}

// The scanner goes away while a dialog or box of the recorders or the player
// is open. One the application runs is closed as if cancelled before the
// reconnect box shows; one shown otherwise stays usable and its answer
// closes it. The page is offline after it, nothing is recorded, and the lost
// link is told once.
void MonitorBoxesTest::linkEndLeavesOpenDialogUsable()
{
    QFETCH(QString, kind);
    QFETCH(bool, real);
    QFETCH(bool, partialRecording);
    QFETCH(int, toolPage);

    LinkEndPrompts prompts;
    const auto window = makeEmulatorWindow(
        emulatorWindowEnvironment(m_plugins.path(), &m_desktop, &m_watcher, &prompts));
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    const quint16 port = m_scanner->serverPort();
    QVERIFY(connectToScanner(*window));
    LogRecorderWidget *recorder = page->toolBox()->logRecorder();
    EventLogRecorderWidget *eventRecorder = page->toolBox()->eventLogRecorder();
    auto *record = recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"));
    QVERIFY(SensorRig::waitFor(
        [recorder, record] { return recorder->isEnabled() && record->isEnabled(); }));

    QTemporaryDir folder;
    const QString logName = folder.filePath(QStringLiteral("never.dsx"));
    if (partialRecording) {
        QFile partial(
            ProjectFileNames::partialRecordingName(folder.filePath(QStringLiteral("earlier.dsx"))));
        QVERIFY(partial.open(QIODevice::WriteOnly));
    }
    prompts.fileNames = QStringList{logName};
    prompts.kind = kind;
    prompts.real = real;
    prompts.endLink = [this] {
        m_scanner->stopListening();
        m_scanner->dropConnections();
    };
    prompts.linkEnded = [&window, recorder] {
        return !window->sensor().isConnected() && !recorder->isEnabled();
    };
    ShowWatch reconnectBox;
    reconnectBox.dialog = &prompts.found;
    window->connectionPanel().progressBox()->installEventFilter(&reconnectBox);
    page->toolBox()->setCurrentIndex(toolPage);
    if (toolPage == MonitorToolBox::PlayerPage)
        page->showOpenFileDialog();
    else if (toolPage == MonitorToolBox::EventRecorderPage)
        eventRecorder->findChildren<QToolButton *>().constFirst()->click();
    else
        record->click();

    if (real) {
        // The dialog was open when the link ended, and is gone: the start
        // that waited on it gave up.
        QVERIFY(prompts.endedUnderDialog);
        QVERIFY(!prompts.leftOpen);
        QVERIFY(!prompts.found);
        QCOMPARE(prompts.cancelRequests.size(), 1);
        QCOMPARE(prompts.cancelRequests.constFirst().data(), page->toolBox());
    } else {
        QVERIFY(prompts.usable);
        QVERIFY(prompts.closed);
    }
    QVERIFY(!page->isRecording());
    QVERIFY(!eventRecorder->isRecording());
    QVERIFY(!QFile::exists(logName));
    QVERIFY(!recorder->isEnabled());
    QVERIFY(!eventRecorder->isEnabled());
    QVERIFY(window->menuBar()->isEnabled());
    QVERIFY(window->modeSelector()->isEnabled());

    // The attempts to reconnect end; the loss is told once, naming the link.
    const QString lost
        = QStringLiteral("The connection to the sensor at 127.0.0.1, port %1 was lost and could "
                         "not be restored: the connection was refused.")
              .arg(port);
    QVERIFY(SensorRig::waitFor([&prompts, &lost] { return prompts.texts().contains(lost); }));
    QVERIFY(SensorRig::waitFor([&window] { return !window->connectionPanel().isConnecting(); }));
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(prompts.texts().count(lost), 1);
    if (real) {
        // The reconnect box stood alone: no dialog of the page under it.
        QVERIFY(reconnectBox.shown);
        QVERIFY(!reconnectBox.dialogVisibleWhenShown);
    }
    // Offline after the failed reconnects: nothing of the link that ended.
    QCOMPARE(page->functionModel()->rowCount(), 0);
    QCOMPARE(panelText(*page, "areaNumber"), QString());
    QVERIFY2(!prompts.texts().join(QLatin1Char('|')).contains(QStringLiteral("could not connect")),
             qPrintable(prompts.texts().join(QLatin1Char('|'))));
}

void MonitorBoxesTest::linkEndClosesEveryBoxOfThePage_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");

    QTest::newRow("player's question") << "player"
                                       << "Log replay requires disconnecting";
    QTest::newRow("event recorder's failure") << "event"
                                              << "The event recorder was stopped.";
    QTest::newRow("log recorder's failure") << "record"
                                            << "could not be saved";
    QTest::newRow("partial recording warning") << "partial"
                                               << "did not end normally";
    // No box is open at the link's end; the recording's end is told.
    QTest::newRow("recording stopped") << "recording"
                                       << "so the recording was stopped";
}

// The link ends while a box or question of the monitor page is open and
// being read. It closes unanswered before the reconnect box shows; what is
// told meanwhile (the recording's end, the lost link) waits its turn: one box
// on screen at a time, none under the reconnect box, none left after.
void MonitorBoxesTest::linkEndClosesEveryBoxOfThePage()
{
    QFETCH(QString, box);
    QFETCH(QString, text);

    const auto window = makeWindow();
    window->show();
    const quint16 port = m_scanner->serverPort();
    QVERIFY(connectAndMonitor(*window));
    SensorMonitorWidget *page = window->monitorPage();
    MonitorToolBox *tools = page->toolBox();
    LogRecorderWidget *recorder = tools->logRecorder();
    auto *record = recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"));
    QVERIFY(SensorRig::waitFor(
        [recorder, record] { return recorder->isEnabled() && record->isEnabled(); }));

    bool dropped = false;
    const auto dropLink = [this, &dropped] {
        dropped = true;
        m_scanner->stopListening();
        m_scanner->dropConnections();
    };
    // The page's box stays open until the link's end closes it; every other
    // box is read for a few looks at the screen.
    m_prompts->readingMs = TestProgram::WaitBoundMs;
    bool busyUnderBox = false;
    int looks = 0;
    m_prompts->whileReading = [&](const PromptCall &call) {
        ++looks;
        busyUnderBox = busyUnderBox || busyWindowShown();
        if (!dropped && call.text.contains(text))
            dropLink();
    };
    const bool pageBoxCloses = box != QLatin1String("recording");
    int looksAtOpen = 0;
    const PromptCall *reading = nullptr;
    m_prompts->readUntil = [&](const PromptCall &call) {
        if (pageBoxCloses && call.text.contains(text))
            return false;
        if (reading != &call) {
            reading = &call;
            looksAtOpen = looks;
        }
        return looks - looksAtOpen >= 25;
    };
    QTemporaryDir folder;
    const int before = m_prompts->calls.size();
    if (box == QLatin1String("player")) {
        tools->setCurrentIndex(MonitorToolBox::PlayerPage);
        auto *open = tools->logPlayer()->findChild<QToolButton *>(QStringLiteral("openButton"));
        QVERIFY(open && open->isEnabled());
        open->click();
    } else if (box == QLatin1String("event")) {
        tools->setCurrentIndex(MonitorToolBox::EventRecorderPage);
        EventLogRecorderWidget *events = tools->eventLogRecorder();
        QVERIFY(SensorRig::waitFor([events] { return events->isEnabled(); }));
        const QString gone = folder.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(gone));
        m_prompts->fileNames = QStringList{gone};
        events->findChildren<QToolButton *>().constFirst()->click();
        QVERIFY(QDir(gone).removeRecursively());
        MeasurementScript &script = m_scanner->state().measurement;
        script.ranges = QVector<int>(MeasurementScript::StepCount, 3000);
        script.ossd = "00000000";
        QVERIFY(waitForReplies(10));
        script.ossd = "10000000";
    } else if (box == QLatin1String("record") || box == QLatin1String("partial")) {
        tools->setCurrentIndex(MonitorToolBox::RecorderPage);
        const QString parent = box == QLatin1String("record")
                                   ? folder.filePath(QStringLiteral("gone"))
                                   : folder.path();
        if (box == QLatin1String("partial")) {
            QFile partial(ProjectFileNames::partialRecordingName(
                folder.filePath(QStringLiteral("earlier.dsx"))));
            QVERIFY(partial.open(QIODevice::WriteOnly));
        }
        m_prompts->fileNames = QStringList{parent + QStringLiteral("/never.dsx")};
        record->click();
    } else {
        tools->setCurrentIndex(MonitorToolBox::RecorderPage);
        m_prompts->fileNames = QStringList{folder.filePath(QStringLiteral("cut-off.dsx"))};
        record->click();
        QVERIFY(page->isRecording());
        QVERIFY(waitForReplies(10));
        dropLink();
    }
    QVERIFY(SensorRig::waitFor([&dropped] { return dropped; }));

    // The attempts to reconnect end; the loss is told once, after them.
    const QString lost
        = QStringLiteral("The connection to the sensor at 127.0.0.1, port %1 was lost and could "
                         "not be restored: the connection was refused.")
              .arg(port);
    QVERIFY(SensorRig::waitFor([this, &lost] { return m_prompts->texts().contains(lost); }));
    QVERIFY(SensorRig::waitFor([&window] { return !window->connectionPanel().isConnecting(); }));
    QVERIFY(SensorRig::waitFor([this] { return m_prompts->openCount() == 0; }));
    QVERIFY(TestProgram::processQueuedCalls());
    const QList<PromptCall> calls = m_prompts->calls.mid(before);
    QStringList told;
    for (const PromptCall &call : calls)
        told << call.text + (call.cancelled ? QStringLiteral(" (cancelled)") : QString());
    const QString shown = told.join(QLatin1String(" | "));
    QCOMPARE(m_prompts->texts().count(lost), 1);

    // The page's box was closed unanswered (the recording's end is told,
    // and read, once the reconnect has ended).
    const auto asked = std::find_if(calls.cbegin(), calls.cend(), [&text](const PromptCall &call) {
        return call.text.contains(text);
    });
    QVERIFY2(asked != calls.cend(), qPrintable(shown));
    QCOMPARE(asked->cancelled, box != QLatin1String("recording"));
    // One box at a time, never one under the reconnect box, none left.
    QCOMPARE(m_prompts->mostOpen, 1);
    QVERIFY(!busyUnderBox);
    QVERIFY(!dialogShown());
    QVERIFY(!busyWindowShown());
    QVERIFY(!window->sensor().isConnected());
    QVERIFY(!page->isRecording());
    QVERIFY(!recorder->isEnabled());
    QVERIFY(window->menuBar()->isEnabled());
    QVERIFY(window->modeSelector()->isEnabled());
    // Offline, the player opens logs again.
    auto *open = tools->logPlayer()->findChild<QToolButton *>(QStringLiteral("openButton"));
    QVERIFY(open->isEnabled());
}

void MonitorBoxesTest::recorderStartBoxesKeepTheLiveView_data()
{
    QTest::addColumn<QString>("partial");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("records");

    QTest::newRow("another recording's partial file")
        << "earlier.dsx.part"
        << "A recording that did not end normally" << true;
    QTest::newRow("the file's own partial file") << "log.dsx.part"
                                                 << "would overwrite" << false;
    QTest::newRow("a folder under the partial file's name") << "log.dsx.part/"
                                                            << "is not a regular file" << false;
}

// Record, a file chosen, and the start shows a box (a partial recording
// found, a refusal): the scans go on and the page follows them while the
// box is read for seconds, with no busy window under it; the recording then
// starts where the box only informed.
void MonitorBoxesTest::recorderStartBoxesKeepTheLiveView()
{
    QFETCH(QString, partial);
    QFETCH(QString, told);
    QFETCH(bool, records);

    QTemporaryDir folder;
    if (partial.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(folder.path()).mkpath(partial));
    } else {
        QFile file(folder.filePath(partial));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto window = makeWindow();
    window->show();
    QVERIFY(connectAndMonitor(*window));
    SensorMonitorWidget *page = window->monitorPage();
    MeasurementScript &script = m_scanner->state().measurement;
    page->toolBox()->setCurrentIndex(MonitorToolBox::RecorderPage);
    LogRecorderWidget *recorder = page->toolBox()->logRecorder();
    auto *record = recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"));
    QVERIFY(SensorRig::waitFor(
        [recorder, record] { return recorder->isEnabled() && record->isEnabled(); }));

    LiveViewUnderBox underBox;
    underBox.attach(*m_prompts, *window, script);
    const int before = m_prompts->calls.size();
    m_prompts->fileNames = QStringList{folder.filePath(QStringLiteral("log.dsx"))};
    record->click();
    QVERIFY(SensorRig::waitFor([this] { return m_prompts->openCount() == 0; }));
    QStringList boxes;
    for (const PromptCall &call : m_prompts->calls.mid(before)) {
        if (call.kind == QLatin1String("message"))
            boxes << call.text;
    }
    QVERIFY2(boxes.size() == 1 && boxes.constFirst().contains(told),
             qPrintable(boxes.join(QLatin1String(" | "))));

    // The scans went on under the box, and the page followed them.
    const QString fault = underBox.fault(script);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(page->isRecording(), records);
    QVERIFY(!busyWindowShown());
    QVERIFY(waitForReplies(5));
    if (records) {
        // The recorder has written five scans before it is stopped.
        const auto *written = recorder->findChild<QLabel *>(QStringLiteral("scansCount"));
        QVERIFY(written);
        QVERIFY(SensorRig::waitFor(
            [written] { return written->text().section(' ', 0, 0).toInt() >= 5; }));
        recorder->findChild<QToolButton *>(QStringLiteral("recordStopButton"))->click();
        QVERIFY(recordsWithRanges(folder.filePath(QStringLiteral("log.dsx"))) >= 5);
    } else {
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("log.dsx"))));
    }
}

void MonitorBoxesTest::fileDialogsLeaveTheLiveView_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("recorder file") << QStringLiteral("recorder");
    QTest::newRow("event folder") << QStringLiteral("event");
    QTest::newRow("save as") << QStringLiteral("save as");
    QTest::newRow("save as, Player page shown") << QStringLiteral("save as, player");
}

// A file dialog opened while monitoring, and closed again: the scan, the
// area, its number and the function view are shown throughout.
void MonitorBoxesTest::fileDialogsLeaveTheLiveView()
{
    QFETCH(QString, dialog);
    const auto window = makeWindow();
    window->resize(1280, 800);
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
    QVERIFY(
        SensorRig::waitFor([page] { return page->isContentBuilt() && page->currentArea() == 0; }));
    QVERIFY(SensorRig::waitFor([page] { return scanDrawn(*page); }));
    FunctionModel &functions = *page->functionModel();
    QVERIFY(SensorRig::waitFor([&functions] { return responseTimeRows(functions) > 0; }));
    const QString reference = functionValue(functions, {QStringLiteral("Reference monitor")});
    const int responseRows = responseTimeRows(functions);
    const QSharedPointer<AreaObject> area = window->sensor().areaAt(1);
    QCOMPARE(page->areaView()->area(), area);

    const auto shown = [&] {
        return scanDrawn(*page) && page->areaView()->area() == area
               && panelText(*page, "areaNumber") == QLatin1String("1")
               && functionValue(functions, {QStringLiteral("Reference monitor")}) == reference
               && responseTimeRows(functions) == responseRows;
    };
    // The dialog stays open until the paused stream has stopped and all
    // that the stop set off has run.
    QSignalSpy stopped(&window->sensor(), &SafetySensor::measurementStopped);
    bool shownInDialog = false;
    m_prompts->onPrompt = [&](const PromptCall &) {
        shownInDialog = SensorRig::waitFor([&stopped] { return !stopped.isEmpty(); })
                        && TestProgram::processQueuedCalls() && shown();
    };
    const QString saved = m_logs.filePath(QStringLiteral("monitored.kzp"));
    // With the Player page shown, the stream's stop clears the display; the
    // stream refills it once the dialog is closed.
    const bool player = dialog.endsWith(QLatin1String("player"));
    if (player)
        page->toolBox()->setCurrentIndex(MonitorToolBox::PlayerPage);
    if (dialog == QLatin1String("recorder")) {
        page->toolBox()->setCurrentIndex(MonitorToolBox::RecorderPage);
        page->toolBox()->logRecorder()->findChild<QToolButton *>("recordStartButton")->click();
    } else if (dialog == QLatin1String("event")) {
        page->toolBox()->setCurrentIndex(MonitorToolBox::EventRecorderPage);
        page->toolBox()->eventLogRecorder()->startRecordProcess();
    } else {
        m_prompts->fileNames << saved;
        QVERIFY(window->form()->actionSave_As->isEnabled());
        window->form()->actionSave_As->trigger();
        QVERIFY(QFile::exists(saved));
    }
    m_prompts->onPrompt = nullptr;
    QCOMPARE(m_prompts->calls.size(), 1);
    QVERIFY(!page->isRecording());
    if (!player) {
        QVERIFY(shownInDialog);
        QVERIFY(shown());
    }
    // Measuring goes on.
    QVERIFY(waitForReplies(3));
    QVERIFY(SensorRig::waitFor(shown));
}

ZW_TEST_MAIN(MonitorBoxesTest)
#include "tst_monitorboxes.moc"
