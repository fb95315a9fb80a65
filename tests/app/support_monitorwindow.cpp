/*
 * Runs monitoring windows against an emulated scanner and reads back what they show. A test's
 * setup starts the emulator on a free port; a window is then built, connected and awaited until
 * scans flow and its report action is enabled. The free functions inspect the page, the function
 * tree and recorded files. LiveViewUnderBox hooks into the scripted prompts to observe whether
 * scans, area and link keep going while a message box is open.
 */
#include "support_monitorwindow.h"

#include "support_configfiles.h"
#include "support_emulatorwindow.h"
#include "testprogram.h"

#include "applicationidentity.h"
#include "functionmodel.h"
#include "inputoutputwidget.h"
#include "mainwindow.h"
#include "measurementmanager.h"
#include "measurementplotwidget.h"
#include "monitoringscript.h"
#include "operationprogress.h"
#include "plotareaform.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QModelIndex>
#include <QSettings>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace MonitorWindowSupport {

QString panelText(SensorMonitorWidget &page, const char *name)
{
    // A missing label gives the same empty text as a label with nothing in it.
    const auto *label = page.ioPanel()->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

bool scanDrawn(SensorMonitorWidget &page)
{
    for (QGraphicsItem *item : page.liveScan()->itemGroup()->childItems()) {
        const auto *path = dynamic_cast<QGraphicsPathItem *>(item);
        const QRectF bounds = path ? path->path().boundingRect() : QRectF();
        // An empty path or a straight horizontal or vertical line has no extent in one direction
        // and does not count as a drawn scan.
        if (bounds.width() > 0 && bounds.height() > 0)
            return true;
    }
    return false;
}

bool contaminationShown(SensorMonitorWidget &page)
{
    const auto *icon = page.plotArea()->findChild<QWidget *>(QStringLiteral("contamiWidget"));
    // isHidden looks at the icon's own state, so the answer holds even when the window around it
    // is not shown.
    return icon && !icon->isHidden();
}

namespace {

// The value of the row at path[level..] under parent; empty when none.
QString valueUnder(FunctionModel &model, const QModelIndex &parent, const QStringList &path,
                   int level, bool *found)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, FunctionModel::FunctionName, parent);
        if (index.data().toString() != path.at(level))
            continue;
        if (level == path.size() - 1) {
            *found = true;
            return model.index(row, FunctionModel::FunctionValue, parent).data().toString();
        }
        // Descends one level for each name: with the path A, B, row A matches at level 0 and B at
        // level 1, where its value is returned. If the rest of the path is missing below this row,
        // the search goes on to later rows of the same name. The flag is needed because a found
        // value may itself be empty.
        const QString value = valueUnder(model, index, path, level + 1, found);
        if (*found)
            return value;
    }
    return QString();
}

} // namespace

QString functionValue(FunctionModel &model, const QStringList &path)
{
    bool found = false;
    const QString value
        = path.isEmpty() ? QString() : valueUnder(model, QModelIndex(), path, 0, &found);
    // A missing row gives a marker such as "<no row A/B>", which a comparison can tell from an
    // empty value and which shows the path in a failure message.
    return found ? value : QStringLiteral("<no row %1>").arg(path.join(QLatin1Char('/')));
}

int responseTimeRows(FunctionModel &model)
{
    // Relies on the response time being the last top-level row.
    const QModelIndex responseTime = model.index(model.rowCount() - 1, 0);
    return model.rowCount(responseTime);
}

int recordsWithRanges(const QString &fileName)
{
    MeasurementManager manager;
    // -1 sets a file that cannot be opened apart from 0, a file whose records hold no ranges.
    if (!manager.openForReplay(fileName, true))
        return -1;
    int count = 0;
    for (;;) {
        // Declared inside the loop so that ranges from one record cannot be counted again for the
        // next.
        MeasurementResponse response;
        SafetyData::SafetyOperatingStatus status;
        if (manager.readNextRecord(response, status) < 0)
            break;
        count += response.ranges.isEmpty() ? 0 : 1;
    }
    return count;
}

bool busyWindowShown()
{
    // Searches all widgets of the application, so a busy window is found whichever object owns it.
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.cbegin(), widgets.cend(), [](const QWidget *widget) {
        return qobject_cast<const OperationProgress *>(widget) && widget->isVisible();
    });
}

void LiveViewUnderBox::attach(ScriptedPrompts &prompts, MainWindow &window,
                              MeasurementScript &script)
{
    // The hooks keep references to this object, the window and the script, so all three must live
    // as long as the prompts may call them.
    prompts.readingMs = TestProgram::WaitBoundMs;
    prompts.whileReading = [this, &window, &script](const PromptCall &) {
        // A negative count marks that no box has been read yet. The first call notes the replies
        // sent so far and switches the script to area 2, which the panel shows as 3.
        if (repliesAtBox < 0) {
            repliesAtBox = script.repliesSent;
            script.areaNumber = 2;
        }
        // These flags stay set once true, so a link that drops and recovers under the box is still
        // reported.
        linkDown = linkDown || !window.sensor().isConnected();
        busy = busy || busyWindowShown();
        followed = followed || panelText(*window.monitorPage(), "areaNumber") == "3";
    };
    // Called after whileReading, which has taken the replies at the box.
    prompts.readUntil = [this, &script](const PromptCall &) {
        // Counts only scans sent since the box opened: 12 replies then and 15 now make 3.
        return followed && script.repliesSent - repliesAtBox >= ScansUnderBox;
    };
}

QString LiveViewUnderBox::fault(const MeasurementScript &script) const
{
    // An empty result means no fault. Without this check, a run in which no box appeared would be
    // measured from a negative starting count.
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

} // namespace MonitorWindowSupport

bool MonitorWindowFixture::connectToScanner(MainWindow &window)
{
    window.connectToEthernetSensor(QStringLiteral("127.0.0.1"), m_scanner->serverPort());
    SensorMonitorWidget *page = window.monitorPage();
    // The mode can be checked before the page's content exists, so the two are awaited in turn,
    // each with its own time limit.
    return SensorRig::waitFor([&window] { return window.modeSelector()->isMonitorChecked(); })
           && SensorRig::waitFor([page] { return page->isContentBuilt(); });
}

bool MonitorWindowFixture::connectAndMonitor(MainWindow &window)
{
    // Set before connecting, so it already applies when monitoring starts.
    window.modes()->setReportDelay(20);
    SensorMonitorWidget *page = window.monitorPage();
    return connectToScanner(window) && SensorRig::waitFor([page] {
               return page->isContentBuilt() && page->currentArea() == 0;
           })
           && waitForReplies(3)
           && SensorRig::waitFor([&window] { return window.form()->actionReport->isEnabled(); });
}

std::unique_ptr<MainWindow> MonitorWindowFixture::makeWindow()
{
    // The window gets a plain pointer to the prompts, so build it after setUpTest and destroy it
    // before tearDownTest.
    return makeEmulatorWindow(
        emulatorWindowEnvironment(m_plugins.path(), &m_desktop, &m_watcher, m_prompts.get()));
}

bool MonitorWindowFixture::waitForReplies(int count)
{
    // The target is relative to the call: with 7 replies sent and a count of 3, it waits for 10,
    // so earlier replies do not satisfy it.
    const int target = m_scanner->state().measurement.repliesSent + count;
    return SensorRig::waitFor(
        [this, target] { return m_scanner->state().measurement.repliesSent >= target; });
}

void MonitorWindowFixture::setUpClass()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QVERIFY(m_plugins.isValid());
    QVERIFY(m_logs.isValid());
    const QByteArray profile = shortScannerProfile();
    QVERIFY(!profile.isEmpty());
    writeSealedFile(m_plugins.path(), QStringLiteral("qxr-50ec.set"), profile);
}

void MonitorWindowFixture::startWithoutSettings()
{
    QFile::remove(settingsFilePath());
    // Written after the removal, since the other order would delete the retry count along with the
    // file.
    QSettings().setValue("ConnectionRetries", 2);
}

void MonitorWindowFixture::setUpTest()
{
    startWithoutSettings();
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_scanner = std::make_unique<ScannerEmulator>();
    // Port 0 lets the system choose a free port, which connectToScanner asks for through
    // serverPort.
    QVERIFY(m_scanner->listen(0));
    // Added before any window connects, so it covers the first AR request as well.
    QVERIFY(m_scanner->addFaultRule(QStringLiteral("AR:delay=30*always")));
}

void MonitorWindowFixture::tearDownTest()
{
    m_scanner.reset();
    m_prompts.reset();
}
