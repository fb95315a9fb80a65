#include "owndisk.h"
#include "support_canvaslabels.h"
#include "support_configfiles.h"
#include "support_connectionwindow.h"
#include "support_wrongdevice.h"
#include "testprogram.h"

#include "applicationidentity.h"
#include "areaobject.h"
#include "areaview.h"
#include "connectionwidget.h"
#include "detectiontablemodel.h"
#include "ethernetconnectionwidget.h"
#include "eventlogrecorderwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionmodel.h"
#include "functiontexts.h"
#include "generalsetting.h"
#include "generalsettingwidget.h"
#include "graphicsview.h"
#include "inputoutputwidget.h"
#include "interfacefont.h"
#include "linkdropschedule.h"
#include "logplayerwidget.h"
#include "logrecorderwidget.h"
#include "mainwindow.h"
#include "measurementmanager.h"
#include "measurementplotwidget.h"
#include "messageboxprompts.h"
#include "modecontroller.h"
#include "modeselection.h"
#include "monitortoolbox.h"
#include "operationprogress.h"
#include "outputhistories.h"
#include "plotareaform.h"
#include "plotframe.h"
#include "projectfilecommands.h"
#include "projectfilenames.h"
#include "referencemonitorsetting.h"
#include "regionobject.h"
#include "regiontype.h"
#include "safetysensorsettings.h"
#include "scanneremulator.h"
#include "scene.h"
#include "scriptedprompts.h"
#include "sensingsetting.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_editionpages.h"
#include "support_emulatorwindow.h"
#include "support_windowlogin.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

bool waitForMonitor(const std::function<bool()> &condition,
                    int timeoutMs = TestProgram::WaitBoundMs)
{
    return SensorRig::waitFor(condition, timeoutMs);
}

// The enabled and checked state of every action of the window (menus
// included, through their menu actions), the mode selector's and the page
// shown: what a user can reach.
QStringList windowState(MainWindow &window)
{
    QStringList states;
    QHash<QString, int> seen;
    for (const QAction *action : window.findChildren<QAction *>()) {
        if (action->isSeparator())
            continue;
        QString name = action->objectName().isEmpty() ? action->text() : action->objectName();
        if (const int earlier = seen[name]++)
            name += QStringLiteral(" #%1").arg(earlier);
        states << QStringLiteral("%1 enabled=%2 checked=%3")
                      .arg(name)
                      .arg(action->isEnabled())
                      .arg(action->isChecked());
    }
    const ModeSelection *selector = window.modeSelector();
    states << QStringLiteral("selector shown=%1 enabled=%2 configuration=%3 monitor=%4 report=%5")
                  .arg(selector->isVisible())
                  .arg(selector->isEnabled())
                  .arg(selector->isConfigurationChecked())
                  .arg(selector->isMonitorChecked())
                  .arg(selector->isReportChecked());
    states << QStringLiteral("page %1").arg(window.form()->stackedMode->currentIndex());
    states.sort();
    return states;
}

// The lines of one state that the other lacks, for the failure message.
QString stateDifference(const QStringList &actual, const QStringList &expected)
{
    QStringList lines;
    for (const QString &line : actual) {
        if (!expected.contains(line))
            lines << QStringLiteral("+ ") + line;
    }
    for (const QString &line : expected) {
        if (!actual.contains(line))
            lines << QStringLiteral("- ") + line;
    }
    return lines.join(QLatin1Char('\n'));
}

// Top-level widgets on screen besides the window.
QStringList otherShownWindows(const MainWindow &window)
{
    QStringList shown;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != &window && widget->isVisible())
            shown << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                         + widget->windowTitle();
    }
    return shown;
}

QString panelText(SensorMonitorWidget &page, const char *name)
{
    const auto *label = page.ioPanel()->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

bool scanDrawn(SensorMonitorWidget &page)
{
    for (QGraphicsItem *item : page.liveScan()->itemGroup()->childItems()) {
        const auto *path = dynamic_cast<QGraphicsPathItem *>(item);
        const QRectF bounds = path ? path->path().boundingRect() : QRectF();
        if (bounds.width() > 0 && bounds.height() > 0)
            return true;
    }
    return false;
}

bool contaminationShown(SensorMonitorWidget &page)
{
    const auto *icon = page.plotArea()->findChild<QWidget *>(QStringLiteral("contamiWidget"));
    return icon && !icon->isHidden();
}

// The first output-status row of a kind and number; a row of unknown type
// when there is none.
DetectionStatusItem statusRow(SensorMonitorWidget &page, int type, int number)
{
    for (const DetectionStatusItem &item : page.detectionModel()->detectionList()) {
        if (item.type == type && item.number == number)
            return item;
    }
    return DetectionStatusItem();
}

// The value shown for a top-level row of the function tree.
QString functionValue(FunctionModel &model, const QString &name)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, FunctionModel::FunctionName).data().toString() == name)
            return model.index(row, FunctionModel::FunctionValue).data().toString();
    }
    return QStringLiteral("<no row %1>").arg(name);
}

// The value shown for a row under a top-level row of the function tree.
QString functionValue(FunctionModel &model, const QString &group, const QString &name)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex parent = model.index(row, FunctionModel::FunctionName);
        if (parent.data().toString() != group)
            continue;
        for (int child = 0; child < model.rowCount(parent); ++child) {
            if (model.index(child, FunctionModel::FunctionName, parent).data().toString() == name)
                return model.index(child, FunctionModel::FunctionValue, parent).data().toString();
        }
    }
    return QStringLiteral("<no row %1/%2>").arg(group, name);
}

// The value of a row two levels down the function tree ("Response time",
// "Protection1", "OFF delay").
QString functionValue(FunctionModel &model, const QString &group, const QString &row,
                      const QString &name)
{
    for (int top = 0; top < model.rowCount(); ++top) {
        const QModelIndex groupIndex = model.index(top, FunctionModel::FunctionName);
        if (groupIndex.data().toString() != group)
            continue;
        for (int middle = 0; middle < model.rowCount(groupIndex); ++middle) {
            const QModelIndex rowIndex
                = model.index(middle, FunctionModel::FunctionName, groupIndex);
            if (rowIndex.data().toString() != row)
                continue;
            for (int child = 0; child < model.rowCount(rowIndex); ++child) {
                if (model.index(child, FunctionModel::FunctionName, rowIndex).data().toString()
                    == name)
                    return model.index(child, FunctionModel::FunctionValue, rowIndex)
                        .data()
                        .toString();
            }
        }
    }
    return QStringLiteral("<no row %1/%2/%3>").arg(group, row, name);
}

int responseTimeRows(FunctionModel &model)
{
    const QModelIndex responseTime = model.index(model.rowCount() - 1, 0);
    return model.rowCount(responseTime);
}

// The records of a log that carry ranges.
int recordsWithRanges(const QString &fileName)
{
    MeasurementManager manager;
    if (!manager.openForReplay(fileName, true))
        return -1;
    int count = 0;
    for (;;) {
        MeasurementResponse response;
        SafetyData::SafetyOperatingStatus status;
        if (manager.readNextRecord(response, status) < 0)
            break;
        count += response.ranges.isEmpty() ? 0 : 1;
    }
    return count;
}

// The general section's "Sensor Name" of a log.
QString recordedSensorName(const QString &fileName)
{
    MeasurementManager manager;
    QString name;
    QObject::connect(&manager, &MeasurementManager::sensorSettingsChanged,
                     [&name](SafetyData::SafetySensorSettings *settings) {
                         if (settings && settings->generalSetting())
                             name = settings->generalSetting()->sensorModel();
                     });
    return manager.openForReplay(fileName, true) ? name : QStringLiteral("<unreadable>");
}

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
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            timer->deleteLater();
            timer->stop();
            found = dialog;
            endedUnderDialog = true;
            endLink();
            // A dialog the link's end left open is closed after a while,
            // so that the test fails rather than waits forever.
            QTimer::singleShot(20000, &m_timerOwner, [this] {
                if (found && found->isVisible()) {
                    leftOpen = true;
                    found->reject();
                }
            });
        });
        timer->start();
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

// Whether a busy window (a progress box: the reconnect's, a recorder's) is
// on screen.
bool busyWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return qobject_cast<const OperationProgress *>(window) && window->isVisible();
    });
}

// Whether a box or dialog of the application is on screen.
bool dialogShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return qobject_cast<const QDialog *>(window) && window->isVisible();
    });
}

// What the monitor page shows of a live stream, line by line: the scan's
// points, the I/O panel's fields, the contamination icon, the area drawn and
// its number, the output-status rows with their histories and the function
// view's rows.
QStringList liveDisplayState(SensorMonitorWidget &page)
{
    QStringList state;
    int points = 0;
    for (QGraphicsItem *item : page.liveScan()->itemGroup()->childItems()) {
        if (const auto *path = dynamic_cast<QGraphicsPathItem *>(item))
            points += path->path().elementCount();
    }
    state << QStringLiteral("scan points %1").arg(points);
    InputOutputWidget *panel = page.ioPanel();
    for (const char *name :
         {"areaNumber", "velocity", "patternNumber", "errorNumber", "errorMessage"})
        state << QStringLiteral("%1 \"%2\"").arg(QLatin1String(name), panelText(page, name));
    for (const char *name :
         {"errorNumberWidget", "errMessageGroupBox", "speedGroupBox", "patternGroupBox"}) {
        const auto *block = panel->findChild<QWidget *>(QLatin1String(name));
        state << QStringLiteral("%1 shown=%2")
                     .arg(QLatin1String(name))
                     .arg(block && !block->isHidden());
    }
    state << QStringLiteral("contamination shown=%1").arg(contaminationShown(page));
    state << QStringLiteral("current area %1").arg(page.currentArea());
    state << QStringLiteral("area drawn=%1 background=%2")
                 .arg(!page.areaView()->area().isNull())
                 .arg(page.areaView()->backgroundArea() != nullptr);
    for (const DetectionStatusItem &row : page.detectionModel()->detectionList())
        state << QStringLiteral("output row type %1 number %2 status %3 history %4")
                     .arg(row.type)
                     .arg(row.number)
                     .arg(row.status)
                     .arg(row.history.size());
    for (const OutputHistories::Kind kind : {OutputHistories::Protection, OutputHistories::Warning})
        state << QStringLiteral("history %1: %2")
                     .arg(kind)
                     .arg(page.outputHistories().history(kind, 0).size());
    FunctionModel &functions = *page.functionModel();
    for (int row = 0; row < functions.rowCount(); ++row)
        state << QStringLiteral("function row %1 (%2 rows)")
                     .arg(functions.index(row, FunctionModel::FunctionName).data().toString())
                     .arg(functions.rowCount(functions.index(row, 0)));
    return state;
}

// Watches the live view while a box is read: once the box is open the
// scanner reports area 3 (number 2), which the page must follow; the link
// must stay up and no busy window show.
struct LiveViewUnderBox
{
    static constexpr int ScansUnderBox = 20;
    int repliesAtBox = -1;
    bool linkDown = false;
    bool busy = false;
    bool followed = false;

    std::function<void(const PromptCall &)> watch(MainWindow &window, MeasurementScript &script)
    {
        return [this, &window, &script](const PromptCall &) {
            if (repliesAtBox < 0) {
                repliesAtBox = script.repliesSent;
                script.areaNumber = 2;
            }
            linkDown = linkDown || !window.sensor().isConnected();
            busy = busy || busyWindowShown();
            followed = followed || panelText(*window.monitorPage(), "areaNumber") == "3";
        };
    }

    // Answers the box once the page has followed the new area and 20 scans
    // were answered under it; the reading time is only the bound.
    std::function<bool(const PromptCall &)> readUntil(const MeasurementScript &script)
    {
        return [this, &script](const PromptCall &) {
            return followed && repliesAtBox >= 0
                   && script.repliesSent - repliesAtBox >= ScansUnderBox;
        };
    }

    // What went wrong under the box; empty when the live view went on: the
    // box was read, at least 20 scans were answered meanwhile, the page
    // followed the new area, the link stayed and nothing busy showed.
    QString fault(const MeasurementScript &script) const
    {
        if (repliesAtBox < 0)
            return QStringLiteral("no box was read");
        QStringList faults;
        const int replies = script.repliesSent - repliesAtBox;
        if (replies < ScansUnderBox)
            faults << QStringLiteral("%1 scans under the box").arg(replies);
        if (!followed)
            faults << QStringLiteral("the area was not followed");
        if (linkDown)
            faults << QStringLiteral("the link went down");
        if (busy)
            faults << QStringLiteral("a busy window showed");
        return faults.join(QLatin1String("; "));
    }
};

QString evidencePath(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

} // namespace

// Monitoring through the main window against the emulated scanner over
// loopback TCP, paced like a real scanner: the monitor procedure, the live
// display driven by the scanner's status, recording, and the replay of the
// recorded log through the same page.
class MonitorWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileDialogsLeaveTheLiveView_data();
    void fileDialogsLeaveTheLiveView();
    void offlineFunctionViewShowsTheOpenProject();
    void namedProjectShownOnEveryPageAndKept_data();
    void namedProjectShownOnEveryPageAndKept();
    void liveMonitoringRecordingAndReplay();
    void lostLinkEndsTheRecordingAndDisablesRecord();
    void linkEndLeavesOpenDialogUsable_data();
    void linkEndLeavesOpenDialogUsable();
    void eventRecorderStopsAtItsFirstFailedFile();
    void oneSetOfAxisLabelsAfterReconnects_data();
    void oneSetOfAxisLabelsAfterReconnects();
    void recorderFailureKeepsTheLink_data();
    void recorderFailureKeepsTheLink();
    void linkEndClosesEveryBoxOfThePage_data();
    void linkEndClosesEveryBoxOfThePage();
    void failedConnectLeavesTheCleanStart_data();
    void failedConnectLeavesTheCleanStart();
    void toolLabelsKeepTheirWeightAfterReconnects();
    void offlineMonitorShowsTheCleanStart_data();
    void offlineMonitorShowsTheCleanStart();
    void recorderStartBoxesKeepTheLiveView_data();
    void recorderStartBoxesKeepTheLiveView();
    void toolButtonsLookTheSameAfterAReconnect();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // Waits until the scanner has answered `count` more measurement requests.
    bool waitForReplies(int count);
    // Connects from the welcome page and waits until the monitor page shows
    // scans and the Report button is offered.
    bool connectAndMonitor(MainWindow &window);

    QTemporaryDir m_plugins;
    QTemporaryDir m_logs;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScannerEmulator> m_scanner;
};

// A link that ends while a log is recorded: the recording stops with the
// scans it took, one message names the file, the window is usable again, and
// Record cannot start a recording of nothing.
void MonitorWindowTest::lostLinkEndsTheRecordingAndDisablesRecord()
{
    const auto window = makeWindow();
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
    QVERIFY(waitForMonitor([&window] { return window->modeSelector()->isMonitorChecked(); }));
    QVERIFY(waitForMonitor([page] { return page->isContentBuilt(); }));
    page->toolBox()->setCurrentIndex(MonitorToolBox::RecorderPage);
    LogRecorderWidget *recorder = page->toolBox()->logRecorder();
    auto *record = recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"));
    QVERIFY(waitForMonitor(
        [recorder, record] { return recorder->isEnabled() && record->isEnabled(); }));

    const QString logName = m_logs.filePath(QStringLiteral("cut-off.dsx"));
    m_prompts->fileNames = QStringList{logName};
    record->click();
    QVERIFY(page->isRecording());
    QVERIFY(!window->modeSelector()->isEnabled());
    QVERIFY(waitForReplies(10));
    const int messagesBefore = m_prompts->calls.size();
    LinkDropSchedule drop(*m_scanner, 1);
    QVERIFY(waitForMonitor([page] { return !page->isRecording(); }));
    QVERIFY(drop.hasDropped());
    QVERIFY(waitForMonitor(
        [this, messagesBefore] { return m_prompts->calls.size() > messagesBefore; }));
    const QStringList told = m_prompts->texts().mid(messagesBefore);
    const int recorded = recordsWithRanges(logName);
    QVERIFY2(recorded >= 9, qPrintable(QString::number(recorded)));
    const QString expected
        = QStringLiteral("The connection to the sensor ended, so the recording was stopped.\n"
                         "The scans recorded before (%1) were kept in %2.")
              .arg(recorded)
              .arg(QDir::toNativeSeparators(logName));
    QVERIFY2(told.contains(expected), qPrintable(told.join(QLatin1String(" | "))));
    QVERIFY(!QFile::exists(logName + QStringLiteral(".part")));
    // The log names the scanner it was taken from.
    QCOMPARE(recordedSensorName(logName),
             QString::fromLatin1(m_scanner->state().versionFields.value(0).trimmed()));

    // Offline: nothing to record, and the window is no longer locked.
    QVERIFY(waitForMonitor([&window] { return !window->sensor().isConnected(); }));
    QVERIFY(!recorder->isEnabled());
    QVERIFY(!page->toolBox()->eventLogRecorder()->isEnabled());
    QVERIFY(window->modeSelector()->isEnabled());
    QVERIFY(!page->isRecording());
    // Without a configuration of the window's own, the offline page shows
    // nothing of the link that ended: no function rows without their
    // response times, no area number.
    QCOMPARE(page->functionModel()->rowCount(), 0);
    QCOMPARE(panelText(*page, "areaNumber"), QString());
}

void MonitorWindowTest::linkEndLeavesOpenDialogUsable_data()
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
void MonitorWindowTest::linkEndLeavesOpenDialogUsable()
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
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), port);
    QVERIFY(waitForMonitor([&window] { return window->modeSelector()->isMonitorChecked(); }));
    QVERIFY(waitForMonitor([page] { return page->isContentBuilt(); }));
    LogRecorderWidget *recorder = page->toolBox()->logRecorder();
    EventLogRecorderWidget *eventRecorder = page->toolBox()->eventLogRecorder();
    auto *record = recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"));
    QVERIFY(waitForMonitor(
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
    QVERIFY(waitForMonitor([&prompts, &lost] { return prompts.texts().contains(lost); }));
    QVERIFY(waitForMonitor([&window] { return !window->connectionPanel().isConnecting(); }));
    QCoreApplication::processEvents();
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

// The event recorder armed on a folder that is gone when the walking
// object first switches the protection output off: one message names the
// event file and why, and the recorder is disarmed; later switch-offs try
// nothing more.
void MonitorWindowTest::eventRecorderStopsAtItsFirstFailedFile()
{
    const auto window = makeWindow();
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
    QVERIFY(waitForMonitor([&window] { return window->modeSelector()->isMonitorChecked(); }));
    QVERIFY(waitForMonitor([page] { return page->isContentBuilt(); }));
    page->toolBox()->setCurrentIndex(MonitorToolBox::EventRecorderPage);
    EventLogRecorderWidget *recorder = page->toolBox()->eventLogRecorder();
    QVERIFY(waitForMonitor([recorder] { return recorder->isEnabled(); }));

    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("events"));
    QVERIFY(QDir().mkpath(folder));
    m_prompts->fileNames = QStringList{folder};
    const int before = m_prompts->calls.size();
    recorder->findChildren<QToolButton *>().constFirst()->click();
    QVERIFY(recorder->isRecording());
    QVERIFY(QDir(folder).removeRecursively());
    // Scripted scans: the protection output on, then off, on and off again.
    MeasurementScript &script = m_scanner->state().measurement;
    script.ranges = QVector<int>(MeasurementScript::StepCount, 3000);
    for (const QByteArray outputs : {"00000000", "10000000", "00000000", "10000000"}) {
        script.ossd = outputs;
        QVERIFY(waitForReplies(10));
    }
    QVERIFY(waitForMonitor([recorder] { return !recorder->isRecording(); }));

    QStringList messages;
    for (const PromptCall &call : m_prompts->calls.mid(before)) {
        if (call.kind == QLatin1String("message"))
            messages << call.text;
    }
    QCOMPARE(messages.size(), 1);
    const QRegularExpression expected(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(QDir::toNativeSeparators(folder + QLatin1Char('/')))
        + QStringLiteral("[0-9_]+\\.dsx could not be saved: its folder does not exist\\.\n"
                         "The event recorder was stopped\\.")));
    QVERIFY2(expected.match(messages.first()).hasMatch(), qPrintable(messages.first()));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(recorder->isEnabled());
}

void MonitorWindowTest::oneSetOfAxisLabelsAfterReconnects_data()
{
    QTest::addColumn<bool>("cached");
    QTest::newRow("background picture") << true;
    QTest::newRow("drawn directly") << false;
}

// The grid's labels stand at the edges of the grid each background paint
// lays out. After three reconnects, repaints of parts of the view lay out
// one grid, the whole view's: one set of labels, never a second one at the
// edges of a part.
void MonitorWindowTest::oneSetOfAxisLabelsAfterReconnects()
{
    QFETCH(bool, cached);
    const auto window = makeWindow();
    window->resize(1280, 800);
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    for (int connection = 0; connection < 4; ++connection) {
        if (connection > 0) {
            window->connectionPanel().disconnectCurrent();
            QVERIFY(waitForMonitor([&window] { return !window->sensor().isConnected(); }));
        }
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
        QVERIFY(waitForMonitor([&window] { return window->modeSelector()->isMonitorChecked(); }));
        QVERIFY(waitForMonitor([page] { return page->isContentBuilt(); }));
        QVERIFY(waitForReplies(3));
    }
    GraphicsView *view = page->plotArea()->plotFrame()->view();
    QWidget *viewport = view->viewport();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A background paint anew, then parts of the view (the whole view's
    // pending update first, or a part's repaint would take it in).
    QSignalSpy grids(page->plotArea()->plotFrame()->scene(), &Scene::gridUpdated);
    view->setBackgroundCached(cached);
    QCoreApplication::processEvents();
    viewport->repaint();
    const QRect whole = viewport->rect();
    for (const QRect &part : {QRect(whole.center(), whole.size() / 3),
                              QRect(whole.topLeft() + QPoint(5, 5), QSize(40, 30)),
                              QRect(QPoint(whole.width() / 2, 0), QSize(60, whole.height()))})
        viewport->repaint(part);
    // The picture is laid out once for all; drawn directly, each repaint
    // lays the grid out.
    QVERIFY(grids.size() >= (cached ? 1 : 4));
    QSet<QString> laidOut;
    for (const QList<QVariant> &grid : qAsConst(grids)) {
        const QRectF rect = grid.at(0).toRectF();
        laidOut.insert(QStringLiteral("%1,%2 %3x%4")
                           .arg(rect.x())
                           .arg(rect.y())
                           .arg(rect.width())
                           .arg(rect.height()));
    }
    QCOMPARE(laidOut.size(), 1);
}

void MonitorWindowTest::recorderFailureKeepsTheLink_data()
{
    QTest::addColumn<bool>("eventRecorder");
    QTest::addColumn<QString>("folderKind");
    QTest::addColumn<QString>("reason");

    for (const bool event : {true, false}) {
        const QByteArray tool = event ? "event recorder" : "log recorder";
        QTest::newRow(tool + ", missing folder") << event << "missing"
                                                 << "its folder does not exist.";
        QTest::newRow(tool + ", read-only folder") << event << "read-only"
                                                   << "its folder cannot be written.";
        QTest::newRow(tool + ", full disk") << event << "full"
                                            << "the disk is full.";
    }
}

// A recorder that cannot write its file tells so in one box and stops; the
// link and the live view go on while the user reads the box (its own event
// loop running for seconds) and after it.
void MonitorWindowTest::recorderFailureKeepsTheLink()
{
    QFETCH(bool, eventRecorder);
    QFETCH(QString, folderKind);
    QFETCH(QString, reason);

    QTemporaryDir base;
    QString folder = base.filePath(QStringLiteral("records"));
    QVERIFY(QDir().mkpath(folder));
    OwnDisk disk;
    if (folderKind != QLatin1String("missing")
        && !disk.mount(folder,
                       folderKind == QLatin1String("full") ? OwnDisk::Full : OwnDisk::ReadOnly))
        QSKIP("This test program may not mount a disk of its own here.");

    const auto window = makeWindow();
    window->show();
    QVERIFY(connectAndMonitor(*window));
    SensorMonitorWidget *page = window->monitorPage();
    MeasurementScript &script = m_scanner->state().measurement;
    QVERIFY(waitForMonitor([page] { return panelText(*page, "areaNumber") == "1"; }));

    // The user reads the box until the page has followed the scanner to
    // another area and scans went on meanwhile.
    m_prompts->readingMs = TestProgram::WaitBoundMs;
    LiveViewUnderBox underBox;
    m_prompts->whileReading = underBox.watch(*window, script);
    m_prompts->readUntil = underBox.readUntil(script);
    const int before = m_prompts->calls.size();
    QString target;
    if (eventRecorder) {
        page->toolBox()->setCurrentIndex(MonitorToolBox::EventRecorderPage);
        EventLogRecorderWidget *recorder = page->toolBox()->eventLogRecorder();
        QVERIFY(waitForMonitor([recorder] { return recorder->isEnabled(); }));
        m_prompts->fileNames = QStringList{folder};
        recorder->findChildren<QToolButton *>().constFirst()->click();
        QVERIFY(recorder->isRecording());
        if (folderKind == QLatin1String("missing"))
            QVERIFY(QDir(folder).removeRecursively());
        // The protection output on, then off: the event's file fails.
        script.ranges = QVector<int>(MeasurementScript::StepCount, 3000);
        script.ossd = "00000000";
        QVERIFY(waitForReplies(10));
        script.ossd = "10000000";
        target = QRegularExpression::escape(QDir::toNativeSeparators(folder + QLatin1Char('/')))
                 + QStringLiteral("[0-9_]+\\.dsx could not be saved: ")
                 + QRegularExpression::escape(reason
                                              + QStringLiteral("\nThe event recorder was "
                                                               "stopped."));
    } else {
        page->toolBox()->setCurrentIndex(MonitorToolBox::RecorderPage);
        LogRecorderWidget *recorder = page->toolBox()->logRecorder();
        auto *record = recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"));
        QVERIFY(waitForMonitor(
            [recorder, record] { return recorder->isEnabled() && record->isEnabled(); }));
        if (folderKind == QLatin1String("missing"))
            folder = base.filePath(QStringLiteral("gone"));
        const QString logName = folder + QStringLiteral("/log.dsx");
        m_prompts->fileNames = QStringList{logName};
        record->click();
        target = QRegularExpression::escape(QDir::toNativeSeparators(logName)
                                            + QStringLiteral(" could not be saved: ") + reason);
    }
    const QRegularExpression expected(QRegularExpression::anchoredPattern(target));
    QVERIFY(waitForMonitor([this, before] {
        const QList<PromptCall> calls = m_prompts->calls.mid(before);
        return std::any_of(calls.cbegin(), calls.cend(), [](const PromptCall &call) {
            return call.kind == QLatin1String("message");
        });
    }));
    // The box has been read and answered by now.
    QVERIFY(waitForMonitor([this] { return m_prompts->openCount() == 0; }));
    QStringList told;
    for (const PromptCall &call : m_prompts->calls.mid(before)) {
        if (call.kind != QLatin1String("save") && call.kind != QLatin1String("folder"))
            told << call.text;
    }
    QVERIFY2(told.size() == 1, qPrintable(told.join(QLatin1String(" | "))));
    QVERIFY2(expected.match(told.constFirst()).hasMatch(), qPrintable(told.constFirst()));
    QVERIFY(!m_prompts->calls.constLast().cancelled);

    // The link and the live view went on under the box.
    const QString fault = underBox.fault(script);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // And after it: the recorder stopped, nothing else.
    QVERIFY(window->sensor().isConnected());
    QVERIFY(window->modeSelector()->isMonitorChecked());
    QVERIFY(!page->isRecording());
    script.areaNumber = 4;
    QVERIFY(waitForMonitor([page] { return panelText(*page, "areaNumber") == "5"; }));
    QVERIFY(waitForMonitor([page] { return page->toolBox()->logRecorder()->isEnabled(); }));
    QVERIFY(page->toolBox()->eventLogRecorder()->isEnabled());
    QVERIFY(!busyWindowShown());
    QCOMPARE(m_prompts->mostOpen, 1);
}

void MonitorWindowTest::linkEndClosesEveryBoxOfThePage_data()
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
void MonitorWindowTest::linkEndClosesEveryBoxOfThePage()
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
    QVERIFY(waitForMonitor(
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
        QVERIFY(waitForMonitor([events] { return events->isEnabled(); }));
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
    QVERIFY(waitForMonitor([&dropped] { return dropped; }));

    // The attempts to reconnect end; the loss is told once, after them.
    const QString lost
        = QStringLiteral("The connection to the sensor at 127.0.0.1, port %1 was lost and could "
                         "not be restored: the connection was refused.")
              .arg(port);
    QVERIFY(waitForMonitor([this, &lost] { return m_prompts->texts().contains(lost); }));
    QVERIFY(waitForMonitor([&window] { return !window->connectionPanel().isConnecting(); }));
    QVERIFY(waitForMonitor([this] { return m_prompts->openCount() == 0; }));
    QCoreApplication::processEvents();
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

void MonitorWindowTest::failedConnectLeavesTheCleanStart_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("told");
    const QString at = QStringLiteral("the sensor at 127.0.0.1, port %1");
    QTest::newRow("refused") << "refused"
                             << QStringLiteral("The application could not connect to ") + at
                                    + QStringLiteral(": the connection was refused.");
    QTest::newRow("closed at once") << "closed"
                                    << QStringLiteral("The application could not connect to ") + at
                                           + QStringLiteral(": the sensor closed the connection.");
    QTest::newRow("silent") << "silent"
                            << QStringLiteral("Connection failed.\nNo answer came from ") + at
                                   + QStringLiteral(".\nPlease restart the sensor.");
}

// A connect from the welcome page that fails (refused, a device that takes
// the link and closes it at once, one that never answers), then one to the
// scanner: after the failure the window is as a clean start leaves it (one
// box, nothing else on screen), and once connected it is as after a
// clean start's connect: the same actions, one set of axis labels drawn,
// and nothing on the canvas that a repaint of all of it would not draw.
void MonitorWindowTest::failedConnectLeavesTheCleanStart()
{
    QFETCH(QString, failure);
    QFETCH(QString, told);

    // The states after a clean start and after its connect.
    QStringList cleanStart;
    QStringList cleanConnected;
    {
        const auto window = makeWindow();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The welcome page's Ethernet connect chooses the interface first.
        window->form()->actionEthernet_connection->setChecked(true);
        cleanStart = windowState(*window);
        QVERIFY(connectAndMonitor(*window));
        cleanConnected = windowState(*window);
    }
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);

    const auto window = makeWindow();
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    std::unique_ptr<WrongDevice> device;
    quint16 port = closedPort();
    if (failure != QLatin1String("refused")) {
        device = std::make_unique<WrongDevice>(
            failure == QLatin1String("closed") ? WrongDevice::ClosesAtOnce : WrongDevice::Silent);
        QVERIFY(device->isListening());
        port = device->port();
    }
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), port);
    QVERIFY(waitForMonitor([this] { return !m_prompts->calls.isEmpty(); }));
    QVERIFY(waitForMonitor([&window] {
        return !window->sensor().connection() && !window->connectionPanel().isConnecting();
    }));
    // Its attempts end once: one box, the reason told, nothing else shown
    // once what the end had queued was handled.
    QVERIFY(SensorRig::queuedBeforeNowHandled());
    QCOMPARE(m_prompts->texts(),
             QStringList{told.contains(QLatin1String("%1")) ? told.arg(port) : told});
    QCOMPARE(otherShownWindows(*window), QStringList());
    const QStringList afterFailure = windowState(*window);
    QVERIFY2(afterFailure == cleanStart, qPrintable(stateDifference(afterFailure, cleanStart)));
    if (device)
        QVERIFY(device->accepted() >= 1);

    QVERIFY(connectAndMonitor(*window));
    QCOMPARE(m_prompts->texts().size(), 1);
    const QStringList connected = windowState(*window);
    QVERIFY2(connected == cleanConnected, qPrintable(stateDifference(connected, cleanConnected)));

    // One set of labels: each axis labels its lines once, "0mm" among them.
    GraphicsView *view = window->monitorPage()->plotArea()->plotFrame()->view();
    const QVector<PaintedText> labels = canvasLabels(*view);
    QSet<int> angles;
    for (const PaintedText &label : labels)
        angles.insert(label.angle);
    QCOMPARE(angles.size(), 2);
    for (const int angle : qAsConst(angles)) {
        const QStringList axis = labelsAtAngle(labels, angle);
        QCOMPARE(axis.count(QStringLiteral("0mm")), 1);
        QCOMPARE(QSet<QString>(axis.cbegin(), axis.cend()).size(), axis.size());
    }
    // What the window shows of the canvas is what a paint of all of it
    // draws, also once the view has moved (as a drag or a change of the
    // window's layout moves it): no label left behind where the view stood
    // before. The scans stop first, so that no new one is drawn between the
    // two looks.
    window->sensor().pauseMeasurement();
    QVERIFY(!shownViewport(*view).isNull());
    QTRY_VERIFY(shownViewport(*view) == repaintedViewport(*view));
    QScrollBar *across = view->horizontalScrollBar();
    QVERIFY(across->maximum() > across->minimum());
    across->setValue(across->value() + (across->value() > across->minimum() ? -120 : 120));
    QTRY_VERIFY(shownViewport(*view) == repaintedViewport(*view));
}

bool MonitorWindowTest::connectAndMonitor(MainWindow &window)
{
    window.modes()->setReportDelay(20);
    window.connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
    SensorMonitorWidget *page = window.monitorPage();
    return waitForMonitor([&window] { return window.modeSelector()->isMonitorChecked(); })
           && waitForMonitor([page] { return page->isContentBuilt() && page->currentArea() == 0; })
           && waitForReplies(3)
           && waitForMonitor([&window] { return window.form()->actionReport->isEnabled(); });
}

// The tool box's labels are drawn in its bold face, at the first connect
// and after every reconnect alike, also when the style sheets are set anew
// in between (the interface font applied again does that).
void MonitorWindowTest::toolLabelsKeepTheirWeightAfterReconnects()
{
    const auto window = makeWindow();
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    QList<QPointer<QLabel>> labels;
    QList<int> firstWeights;
    for (int connection = 0; connection < 3; ++connection) {
        if (connection > 0) {
            window->connectionPanel().disconnectCurrent();
            QVERIFY(waitForMonitor([&window] { return !window->sensor().isConnected(); }));
            if (connection == 2)
                InterfaceFont::apply(QStringLiteral("en"));
        }
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
        QVERIFY(waitForMonitor([&window] { return window->modeSelector()->isMonitorChecked(); }));
        QVERIFY(waitForMonitor([page] { return page->isContentBuilt(); }));
        QVERIFY(waitForReplies(3));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        MonitorToolBox *tools = page->toolBox();
        if (connection == 0) {
            for (QWidget *tool : {static_cast<QWidget *>(tools->logRecorder()),
                                  static_cast<QWidget *>(tools->eventLogRecorder()),
                                  static_cast<QWidget *>(tools->logPlayer())}) {
                const QList<QLabel *> found = tool->findChildren<QLabel *>();
                for (QLabel *label : found) {
                    labels << label;
                    firstWeights << label->font().weight();
                }
            }
            QVERIFY(labels.size() >= 5);
            for (int weight : qAsConst(firstWeights))
                QCOMPARE(weight, int(QFont::Bold));
            continue;
        }
        for (int i = 0; i < labels.size(); ++i) {
            QVERIFY(labels.at(i));
            QVERIFY2(labels.at(i)->font().weight() == firstWeights.at(i),
                     qPrintable(QStringLiteral("connection %1: \"%2\" drawn in weight %3")
                                    .arg(connection)
                                    .arg(labels.at(i)->text())
                                    .arg(labels.at(i)->font().weight())));
        }
    }
}

void MonitorWindowTest::offlineMonitorShowsTheCleanStart_data()
{
    QTest::addColumn<bool>("fromConfiguration");
    QTest::addColumn<bool>("linkLost");
    QTest::newRow("Configuration, disconnect, Monitor") << true << false;
    QTest::newRow("Configuration, link lost, Monitor") << true << true;
    QTest::newRow("disconnect on Monitor") << false << false;
    QTest::newRow("link lost on Monitor") << false << true;
}

// The link ends (the user's Disconnect, or the scanner gone and not found
// again), on the monitor page or in Configuration: the offline monitor page
// then shows what it shows after a clean start, nothing of the link that is
// gone: no scan, lamp, output history, I/O state or area number. After a
// login the editor holds the scanner's configuration: the page shows it as
// after a clean start that opened it as a project.
void MonitorWindowTest::offlineMonitorShowsTheCleanStart()
{
    QFETCH(bool, fromConfiguration);
    QFETCH(bool, linkLost);

    const auto window = makeWindow();
    window->show();
    QVERIFY(connectAndMonitor(*window));
    SensorMonitorWidget *page = window->monitorPage();
    // Live: a scan, the area, its number, output rows with their histories.
    QVERIFY(waitForMonitor([page] {
        return scanDrawn(*page) && panelText(*page, "areaNumber") == QLatin1String("1")
               && !page->detectionModel()->detectionList().isEmpty()
               && page->detectionModel()->detectionList().constFirst().history.size() > 1;
    }));
    const QStringList live = liveDisplayState(*page);

    if (fromConfiguration) {
        logInBySelector(*window, *m_prompts);
        if (QTest::currentTestFailed())
            return;
    }
    // A lost link is told once the attempts to open it again have failed.
    const int told = m_prompts->calls.size() + (linkLost ? 1 : 0);
    if (linkLost) {
        m_scanner->stopListening();
        m_scanner->dropConnections();
    } else {
        window->form()->actionDisconnect->trigger();
    }
    QVERIFY(waitForMonitor([this, &window, told] {
        return m_prompts->calls.size() >= told && !window->sensor().isConnected()
               && !window->connectionPanel().isConnecting();
    }));
    if (fromConfiguration) {
        QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::EditionPage));
        // What the login left unsaved is not saved.
        m_prompts->answers << QMessageBox::No;
        window->form()->actionMonitoring->trigger();
    }
    QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::MonitorPage));
    // A scan still on its way when the link closed has had its chance to be
    // shown.
    QVERIFY(SensorRig::queuedBeforeNowHandled());
    QVERIFY(!scanDrawn(*page));
    QVERIFY(page->detectionModel()->detectionList().isEmpty());
    QCOMPARE(panelText(*page, "areaNumber"), QString());
    const QStringList offline = liveDisplayState(*page);
    QVERIFY(offline != live);

    // A clean start, with the configuration the window holds opened as a
    // project.
    const QString project = m_logs.filePath(QStringLiteral("held.kzp"));
    if (fromConfiguration) {
        QVERIFY(writeEditionProject(project, window->editionPage()->heldSettings(),
                                    window->editionPage()->localAreas()));
    }
    const auto clean = makeWindow();
    clean->show();
    if (fromConfiguration) {
        m_prompts->fileNames << project;
        clean->form()->action_Open->trigger();
        QCOMPARE(clean->form()->stackedMode->currentIndex(), int(ModeController::EditionPage));
    }
    clean->form()->actionMonitoring->trigger();
    QCOMPARE(clean->form()->stackedMode->currentIndex(), int(ModeController::MonitorPage));
    const QStringList cleanStart = liveDisplayState(*clean->monitorPage());
    QVERIFY2(offline == cleanStart, qPrintable(stateDifference(offline, cleanStart)));
}

void MonitorWindowTest::recorderStartBoxesKeepTheLiveView_data()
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
void MonitorWindowTest::recorderStartBoxesKeepTheLiveView()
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
    QVERIFY(waitForMonitor(
        [recorder, record] { return recorder->isEnabled() && record->isEnabled(); }));

    m_prompts->readingMs = TestProgram::WaitBoundMs;
    LiveViewUnderBox underBox;
    m_prompts->whileReading = underBox.watch(*window, script);
    m_prompts->readUntil = underBox.readUntil(script);
    const int before = m_prompts->calls.size();
    m_prompts->fileNames = QStringList{folder.filePath(QStringLiteral("log.dsx"))};
    record->click();
    QVERIFY(waitForMonitor([this] { return m_prompts->openCount() == 0; }));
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
        QVERIFY(
            waitForMonitor([written] { return written->text().section(' ', 0, 0).toInt() >= 5; }));
        recorder->findChild<QToolButton *>(QStringLiteral("recordStopButton"))->click();
        QVERIFY(recordsWithRanges(folder.filePath(QStringLiteral("log.dsx"))) >= 5);
    } else {
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("log.dsx"))));
    }
}

std::unique_ptr<MainWindow> MonitorWindowTest::makeWindow()
{
    return makeEmulatorWindow(
        emulatorWindowEnvironment(m_plugins.path(), &m_desktop, &m_watcher, m_prompts.get()));
}

bool MonitorWindowTest::waitForReplies(int count)
{
    const int target = m_scanner->state().measurement.repliesSent + count;
    return waitForMonitor(
        [this, target] { return m_scanner->state().measurement.repliesSent >= target; });
}

void MonitorWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QVERIFY(m_plugins.isValid());
    QVERIFY(m_logs.isValid());
    const QByteArray profile = shortScannerProfile();
    QVERIFY(!profile.isEmpty());
    writeSealedFile(m_plugins.path(), QStringLiteral("qxr-50ec.set"), profile);
}

void MonitorWindowTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().setValue("ConnectionRetries", 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_scanner = std::make_unique<ScannerEmulator>();
    QVERIFY(m_scanner->listen(0));
    QVERIFY(m_scanner->addFaultRule(QStringLiteral("AR:delay=30*always")));
}

void MonitorWindowTest::cleanup()
{
    m_scanner.reset();
    m_prompts.reset();
}

void MonitorWindowTest::liveMonitoringRecordingAndReplay()
{
    const auto window = makeWindow();
    window->resize(1280, 800);
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    MeasurementScript &script = m_scanner->state().measurement;

    // Connecting switches to monitoring; the procedure reads everything,
    // then measures.
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
    QVERIFY(waitForMonitor([&window] { return window->modeSelector()->isMonitorChecked(); }));
    QVERIFY(waitForMonitor([page] { return page->isContentBuilt() && page->currentArea() == 0; }));
    const QList<QByteArray> requests = m_scanner->requestLog();
    // A request the link sent again after a time-out under load is one read.
    QSet<QByteArray> settingReads;
    int lastRead = -1;
    int firstMeasurement = -1;
    for (int i = 0; i < requests.size(); ++i) {
        const QByteArray &request = requests.at(i);
        if (request.startsWith("SR")) {
            settingReads.insert(request);
            lastRead = i;
        } else if (request.startsWith("PR") || request.startsWith("WR") || request.startsWith("MR")
                   || request.startsWith("RR")) {
            lastRead = i;
        } else if (request == "AR00" && firstMeasurement < 0 && lastRead >= 0) {
            firstMeasurement = i;
        }
    }
    QCOMPARE(settingReads.size(), 32);
    QVERIFY(firstMeasurement > lastRead);
    QVERIFY(requests.mid(lastRead + 1).contains("AR00"));

    // The function tree shows the scanner's configuration (reference
    // monitoring on) and the response times of area 1's regions.
    FunctionModel &functions = *page->functionModel();
    QCOMPARE(functionValue(functions, QStringLiteral("Reference monitor")),
             QStringLiteral("Enabled"));
    QVERIFY(responseTimeRows(functions) > 0);
    QVERIFY(page->referMonitorEnable());
    QCOMPARE(page->shownSettings()->referenceMonitorSetting()->enabled(), true);
    QVERIFY(waitForMonitor([page] { return scanDrawn(*page); }));

    // Area 0 of the status: panel "1", the area after the reference area.
    QCOMPARE(panelText(*page, "areaNumber"), QStringLiteral("1"));
    QCOMPARE(page->areaView()->area(), window->sensor().areaAt(1));

    // The script takes the outputs over: OSSD 1 on, then off.
    script.ranges = QVector<int>(MeasurementScript::StepCount, 3000);
    script.ossd = "10000000";
    QVERIFY(waitForReplies(3));
    QVERIFY(waitForMonitor(
        [page] { return statusRow(*page, DetectionTableModel::OSSDStatusType, 1).status; }));
    const int before = statusRow(*page, DetectionTableModel::OSSDStatusType, 1).history.size();
    script.ossd = "00000000";
    QVERIFY(waitForMonitor(
        [page] { return !statusRow(*page, DetectionTableModel::OSSDStatusType, 1).status; }));
    const DetectionStatusItem off = statusRow(*page, DetectionTableModel::OSSDStatusType, 1);
    QCOMPARE(off.type, int(DetectionTableModel::OSSDStatusType));
    QVERIFY(off.history.size() > before);
    QCOMPARE(off.history.last(), 0);
    QVERIFY(off.history.contains(1));
    // The history holds the last hundred states and no more.
    QVERIFY(waitForMonitor([page] {
        return statusRow(*page, DetectionTableModel::OSSDStatusType, 1).history.size()
               == OutputHistories::Length;
    }));
    QVERIFY(waitForReplies(3));
    QCOMPARE(statusRow(*page, DetectionTableModel::OSSDStatusType, 1).history.size(),
             OutputHistories::Length);

    // The scanner's error 119 is the sensor's 183: a front-window sector.
    script.errorStatus = true;
    script.lastErrorNumber = 119;
    QVERIFY(waitForMonitor([page] { return contaminationShown(*page); }));
    QCOMPARE(panelText(*page, "errorNumber"), QStringLiteral("B7"));
    QCOMPARE(panelText(*page, "errorMessage"), SafetySensor::errorDetails().value(183));
    QVERIFY(page->grab().save(evidencePath(QStringLiteral("monitor-live-error.png"))));

    script.errorStatus = false;
    script.laserOff = true;
    QVERIFY(waitForMonitor(
        [page] { return panelText(*page, "errorMessage") == QStringLiteral("Laser off"); }));
    QVERIFY(!contaminationShown(*page));
    script.laserOff = false;
    script.ranges.clear();
    QVERIFY(waitForReplies(3));
    page->setDocksVisible(true);
    QVERIFY(window->grab().save(evidencePath(QStringLiteral("monitor-live.png"))));

    // About twenty scans recorded from the Recorder page.
    const QString logName = m_logs.filePath(QStringLiteral("monitored.dsx"));
    page->toolBox()->setCurrentIndex(MonitorToolBox::RecorderPage);
    LogRecorderWidget *recorder = page->toolBox()->logRecorder();
    m_prompts->fileNames = QStringList{logName};
    recorder->findChild<QToolButton *>(QStringLiteral("recordStartButton"))->click();
    QVERIFY(page->isRecording());
    // A reply or two may still be on the way when the stop is pressed.
    QVERIFY(waitForReplies(23));
    recorder->findChild<QToolButton *>(QStringLiteral("recordStopButton"))->click();
    QVERIFY(waitForMonitor([page] { return !page->isRecording(); }));
    const int recorded = recordsWithRanges(logName);
    QVERIFY2(recorded >= 20, qPrintable(QString::number(recorded)));

    // Offline, the log opens through the window and replays on the page.
    window->ethernetConnectionForm().disconnectIfEnabled();
    QVERIFY(waitForMonitor([this] { return m_scanner->clientCount() == 0; }));
    QVERIFY(waitForMonitor([&window] { return !window->sensor().connection(); }));
    LogPlayerWidget *player = page->toolBox()->logPlayer();
    int replayed = 0;
    int stops = 0;
    int replayedAfterStop = 0;
    // The counters' context ends with them: a queued call still pending at
    // the end of the test is dropped, not run on counters that are gone.
    QObject counters;
    connect(
        player, &LogPlayerWidget::measurementAvailable, &counters,
        [&replayed, &stops, &replayedAfterStop] {
            ++replayed;
            replayedAfterStop += stops;
        },
        Qt::QueuedConnection);
    connect(
        player, &LogPlayerWidget::readingStopped, &counters, [&stops] { ++stops; },
        Qt::QueuedConnection);
    m_prompts->fileNames = QStringList{logName};
    window->welcomeOpenTriggered();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 2);
    QCOMPARE(page->toolBox()->currentIndex(), int(MonitorToolBox::PlayerPage));

    page->resetAreaView();
    player->findChild<QToolButton *>(QStringLiteral("playButton"))->click();
    QVERIFY(waitForMonitor([&stops] { return stops > 0; }));
    QCOMPARE(replayed, recorded);
    QCOMPARE(stops, 1);
    QCOMPARE(replayedAfterStop, 0);
    // The replay drove the same display; the last picture stays on the
    // Player page.
    QCOMPARE(page->currentArea(), 0);
    QVERIFY(scanDrawn(*page));
    QCOMPARE(panelText(*page, "areaNumber"), QStringLiteral("1"));
    QVERIFY(window->grab().save(evidencePath(QStringLiteral("monitor-replay.png"))));
}

void MonitorWindowTest::fileDialogsLeaveTheLiveView_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("recorder file") << QStringLiteral("recorder");
    QTest::newRow("event folder") << QStringLiteral("event");
    QTest::newRow("save as") << QStringLiteral("save as");
    QTest::newRow("save as, Player page shown") << QStringLiteral("save as, player");
}

// A file dialog opened while monitoring, and closed again: the scan, the
// area, its number and the function view are shown throughout.
void MonitorWindowTest::fileDialogsLeaveTheLiveView()
{
    QFETCH(QString, dialog);
    const auto window = makeWindow();
    window->resize(1280, 800);
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
    QVERIFY(waitForMonitor([page] { return page->isContentBuilt() && page->currentArea() == 0; }));
    QVERIFY(waitForMonitor([page] { return scanDrawn(*page); }));
    FunctionModel &functions = *page->functionModel();
    QVERIFY(waitForMonitor([&functions] { return responseTimeRows(functions) > 0; }));
    const QString reference = functionValue(functions, QStringLiteral("Reference monitor"));
    const int responseRows = responseTimeRows(functions);
    const QSharedPointer<AreaObject> area = window->sensor().areaAt(1);
    QCOMPARE(page->areaView()->area(), area);

    const auto shown = [&] {
        return scanDrawn(*page) && page->areaView()->area() == area
               && panelText(*page, "areaNumber") == QLatin1String("1")
               && functionValue(functions, QStringLiteral("Reference monitor")) == reference
               && responseTimeRows(functions) == responseRows;
    };
    // The dialog stays open a while, as it does for a user: the paused
    // stream stops meanwhile.
    bool shownInDialog = false;
    m_prompts->onPrompt = [&](const PromptCall &) {
        SensorRig::settle(300);
        shownInDialog = shown();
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
    QVERIFY(waitForMonitor(shown));
}

// Offline with a project open, the function view shows the project's
// settings.
void MonitorWindowTest::offlineFunctionViewShowsTheOpenProject()
{
    SourceConfiguration source;
    SafetyData::SafetySensorSettings project(*source.settings());
    project.sensingSetting()->setMinimumDetectionWidth(3);
    project.sensingSetting()->setAreaInputDelay(2);
    project.referenceMonitorSetting()->setEnabled(false);
    const QString path = m_logs.filePath(QStringLiteral("offline.kzp"));
    QVERIFY(writeEditionProject(path, &project, source.areas()));

    const auto window = makeWindow();
    window->show();
    m_prompts->fileNames << path;
    window->form()->action_Open->trigger();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
    const SafetyData::SafetySensorSettings *held = window->editionPage()->heldSettings();
    QCOMPARE(held->sensingSetting()->minimumDetectionWidth(), 3);

    window->onMonitorActionTriggered();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 2);
    FunctionModel &functions = *window->monitorPage()->functionModel();
    QCOMPARE(
        functionValue(functions, QStringLiteral("Sensing"), QStringLiteral("Min detection width")),
        minimumDetectionWidthText(3));
    QCOMPARE(
        functionValue(functions, QStringLiteral("Sensing"), QStringLiteral("Area input delay")),
        areaInputDelayText(2));
    QCOMPARE(functionValue(functions, QStringLiteral("Reference monitor")), enabledText(false));
}

void MonitorWindowTest::namedProjectShownOnEveryPageAndKept_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("command line") << "command line";
    QTest::newRow("welcome Open") << "welcome Open";
}

// A project named on the command line or chosen on the welcome page is the
// window's configuration: the editor's pages, the offline monitor's function
// view with the response times of the area it draws, and the editor again,
// unchanged and without a question.
void MonitorWindowTest::namedProjectShownOnEveryPageAndKept()
{
    QFETCH(QString, route);
    SourceConfiguration source;
    SafetyData::SafetySensorSettings project(*source.settings());
    project.generalSetting()->setUserName(QStringLiteral("Cell4"));
    // 70 mm, 120 ms and the reference monitor on.
    project.sensingSetting()->setMinimumDetectionWidth(2);
    project.sensingSetting()->setAreaInputDelay(1);
    project.referenceMonitorSetting()->setEnabled(true);
    // The profile's region parameters carry the ON and OFF delays.
    const QJsonObject regionParameters = QJsonDocument::fromJson(shortScannerProfile())
                                             .object()
                                             .value(QLatin1String("region_parameters"))
                                             .toObject();
    source.protocol->areaModel()->setRegionParametersModel(regionParameters);
    const QVector<QSharedPointer<AreaObject>> areas = source.areas();
    RegionObject *protection = areas.at(1)->regionObject(RegionType::ProtectionRegion, 0);
    QVERIFY(protection);
    QVERIFY(protection->setOnDelay(2));
    QVERIFY(protection->setOffDelay(3));
    QCOMPARE(protection->offDelay(), 3);
    areas.at(1)->setComment(QStringLiteral("Infeed"));
    const QString path = m_logs.filePath(QStringLiteral("cell 4.kzp"));
    QVERIFY(writeEditionProject(path, &project, areas, regionParameters));

    MainWindowEnvironment environment
        = emulatorWindowEnvironment(m_plugins.path(), &m_desktop, &m_watcher, m_prompts.get());
    if (route == QLatin1String("command line"))
        environment.arguments << path;
    const auto window = makeEmulatorWindow(environment);
    window->show();
    if (route == QLatin1String("welcome Open")) {
        m_prompts->fileNames << path;
        window->welcomeOpenTriggered();
        QCOMPARE(m_prompts->calls.takeFirst().kind, QStringLiteral("open"));
    }
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('|')));

    // The editor.
    SensorEditionWidget *edition = window->editionPage();
    const auto editorShowsTheProject = [&] {
        QCOMPARE(window->form()->stackedMode->currentIndex(), 1);
        QVERIFY(window->modeSelector()->isConfigurationChecked());
        QVERIFY(window->windowTitle().contains(QStringLiteral("cell 4.kzp")));
        QCOMPARE(window->projectFiles()->currentProjectFile(), path);
        QCOMPARE(edition->generalPage()->userName(), QStringLiteral("Cell4"));
        const SafetyData::SafetySensorSettings *held = edition->heldSettings();
        QCOMPARE(held->sensingSetting()->minimumDetectionWidth(), 2);
        QCOMPARE(held->sensingSetting()->areaInputDelay(), 1);
        QVERIFY(held->referenceMonitorSetting()->enabled());
        QCOMPARE(edition->localAreas().value(1)->comment(), QStringLiteral("Infeed"));
        QVERIFY(!edition->isChanged());
    };
    editorShowsTheProject();
    if (QTest::currentTestFailed())
        return;

    // The monitor without a scanner.
    window->onMonitorActionTriggered();
    QCOMPARE(window->form()->stackedMode->currentIndex(), 2);
    FunctionModel &functions = *window->monitorPage()->functionModel();
    QCOMPARE(
        functionValue(functions, QStringLiteral("Sensing"), QStringLiteral("Min detection width")),
        QStringLiteral("70 [mm]"));
    QCOMPARE(
        functionValue(functions, QStringLiteral("Sensing"), QStringLiteral("Area input delay")),
        QStringLiteral("120 [ms]"));
    QCOMPARE(functionValue(functions, QStringLiteral("Reference monitor")), enabledText(true));
    QCOMPARE(functionValue(functions, QStringLiteral("Response time"), protectionRowName(1),
                           onDelayRowName()),
             QStringLiteral("80 ms"));
    QCOMPARE(functionValue(functions, QStringLiteral("Response time"), protectionRowName(1),
                           offDelayRowName()),
             QStringLiteral("110 ms"));
    const QSharedPointer<AreaObject> drawn = window->monitorPage()->areaView()->area();
    QVERIFY(drawn);
    QCOMPARE(drawn->comment(), QStringLiteral("Infeed"));
    QCOMPARE(drawn->content(), edition->localAreas().value(1)->content());
    QVERIFY(window->monitorPage()->areaView()->backgroundArea());

    // Back to the editor: the same project, nothing asked.
    window->onEditionActionTriggered();
    QVERIFY2(m_prompts->calls.isEmpty(), qPrintable(m_prompts->texts().join('|')));
    editorShowsTheProject();
}

// The tool box's buttons are in the same state at the first connect as
// after a reconnect: the recorders' stop buttons disabled, as nothing
// records.
void MonitorWindowTest::toolButtonsLookTheSameAfterAReconnect()
{
    const auto window = makeWindow();
    window->show();
    SensorMonitorWidget *page = window->monitorPage();
    QList<QPointer<QToolButton>> buttons;
    QList<bool> firstStates;
    for (int connection = 0; connection < 2; ++connection) {
        if (connection > 0) {
            window->connectionPanel().disconnectCurrent();
            QVERIFY(waitForMonitor([&window] { return !window->sensor().isConnected(); }));
        }
        window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
        QVERIFY(waitForMonitor([&window] { return window->modeSelector()->isMonitorChecked(); }));
        QVERIFY(waitForMonitor([page] { return page->isContentBuilt(); }));
        QVERIFY(waitForReplies(3));
        MonitorToolBox *tools = page->toolBox();
        QVERIFY(waitForMonitor([tools] { return tools->logRecorder()->isEnabled(); }));
        if (connection == 0) {
            for (QWidget *tool : {static_cast<QWidget *>(tools->logRecorder()),
                                  static_cast<QWidget *>(tools->eventLogRecorder())}) {
                const QList<QToolButton *> found = tool->findChildren<QToolButton *>();
                for (QToolButton *button : found) {
                    buttons << button;
                    firstStates << button->isEnabled();
                }
            }
            QVERIFY(buttons.size() >= 4);
            for (const char *name : {"recordStartButton", "recordStopButton"}) {
                const auto *button = tools->logRecorder()->findChild<QToolButton *>(name);
                QVERIFY(button);
                QCOMPARE(button->isEnabled(), QByteArray(name) == "recordStartButton");
            }
            continue;
        }
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(buttons.at(i));
            QVERIFY2(buttons.at(i)->isEnabled() == firstStates.at(i),
                     qPrintable(QStringLiteral("button \"%1\" (%2) %3 after the reconnect")
                                    .arg(buttons.at(i)->objectName(), buttons.at(i)->toolTip())
                                    .arg(buttons.at(i)->isEnabled() ? "enabled" : "disabled")));
        }
    }
}

ZW_TEST_MAIN(MonitorWindowTest)
#include "tst_monitorwindow.moc"
