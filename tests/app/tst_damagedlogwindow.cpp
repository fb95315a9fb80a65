#include "applicationidentity.h"
#include "areaobject.h"
#include "areaview.h"
#include "detectiontablemodel.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionmodel.h"
#include "inputoutputwidget.h"
#include "linescrambler.h"
#include "logplayerwidget.h"
#include "mainwindow.h"
#include "measurementindextask.h"
#include "measurementmanager.h"
#include "monitortoolbox.h"
#include "plotareaform.h"
#include "safetylogdata.h"
#include "scriptedprompts.h"
#include "sensormonitorwidget.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_configfiles.h"
#include "support_emulatorwindow.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// The records of the damaged logs: eight scans in the first area, the
// protections and warnings of the first two outputs on.
constexpr int LogRecords = 8;

QList<bool> flags(int count, int on)
{
    QList<bool> list;
    for (int i = 0; i < count; ++i)
        list.append(i < on);
    return list;
}

// A log recorded with the example configuration's settings and areas,
// then damaged: "cut" ends in the middle of its last record, "garbled"
// lost the scan values of its fourth record, "glued" lost the line end
// between its fourth and fifth records. Empty when it could not be made.
QString writeDamagedLog(const QString &folder, const QString &damage)
{
    const QString name = QDir(folder).filePath(damage + QStringLiteral(" run.dsx"));
    SourceConfiguration source;
    {
        MeasurementManager recorder;
        recorder.setSensorSettings(source.settings());
        recorder.setAllAreas(source.areas());
        if (!recorder.startRecording(name, true))
            return QString();
        for (int record = 0; record < LogRecords; ++record) {
            SafetyLogData scan;
            scan.response.ranges = QVector<int>(1081, 1500 + 10 * record);
            scan.response.logTime
                = QStringLiteral("2026/12/16 10:00:%1.000").arg(record, 2, 10, QLatin1Char('0'));
            scan.status.areaNumber = 1;
            scan.status.ossdStatus = flags(8, 2);
            scan.status.warningStatus = flags(7, 2);
            scan.status.mutingState = flags(8, 0);
            scan.status.resetRequest = flags(8, 0);
            if (recorder.writeRecord(scan) != record + 1)
                return QString();
        }
        if (!recorder.close(MeasurementManager::RecordFile))
            return QString();
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const std::atomic<bool> stop{false};
    bool completed = false;
    const QVector<qint64> starts
        = MeasurementIndexTask::run(file, true, stop, {}, &completed).offsets;
    file.seek(0);
    QByteArray bytes = file.readAll();
    file.close();
    if (!completed || starts.size() != LogRecords)
        return QString();
    const int fourth = int(starts.at(3));
    const int fifth = int(starts.at(4));
    if (damage == QLatin1String("cut")) {
        bytes.truncate(int(starts.last() + (bytes.size() - starts.last()) / 2));
    } else if (damage == QLatin1String("garbled")) {
        const int tag = bytes.indexOf(LineScrambler().scrambleBytes("[scan]") + '\n', fourth);
        const int values = bytes.indexOf('\n', tag) + 1;
        bytes.remove(values, bytes.indexOf('\n', values) - values);
    } else if (damage == QLatin1String("glued") && bytes.at(fifth - 1) == '\n') {
        bytes.remove(fifth - 1, 1);
    } else {
        return QString();
    }
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                   && file.write(bytes) == bytes.size()
               ? name
               : QString();
}

// The replay has ended and the page has handled its end.
bool replayEnded(LogPlayerWidget &player)
{
    return !player.isPlaying()
           && !player.findChild<QToolButton *>(QStringLiteral("pauseButton"))->isEnabled();
}

// What the window shows of a replay: the I/O panel's area number, the
// area drawn, the function view, the output-status table and the slider.
struct ReplayView
{
    ReplayView() = default;
    explicit ReplayView(MainWindow &window)
    {
        SensorMonitorWidget &page = *window.monitorPage();
        areaNumber = page.ioPanel()->findChild<QLabel *>(QStringLiteral("areaNumber"))->text();
        const QSharedPointer<AreaObject> shown = page.areaView()->area();
        area = shown ? QStringLiteral("%1 \"%2\"").arg(page.currentArea()).arg(shown->comment())
                     : QStringLiteral("none");
        functions = rows(*page.functionModel(), QModelIndex());
        for (const DetectionStatusItem &item : page.detectionModel()->detectionList())
            detections << QStringLiteral("%1 %2").arg(
                DetectionTableModel::rowName(item.type, item.number),
                item.status ? QStringLiteral("off") : QStringLiteral("on"));
        const auto *slider
            = page.toolBox()->logPlayer()->findChild<QSlider *>(QStringLiteral("progressSlider"));
        sliderAt = QStringLiteral("%1 of %2").arg(slider->value()).arg(slider->maximum());
        lastRecord = slider->maximum();
    }

    static QStringList rows(const QAbstractItemModel &model, const QModelIndex &parent)
    {
        QStringList list;
        for (int row = 0; row < model.rowCount(parent); ++row) {
            const QModelIndex name = model.index(row, 0, parent);
            list << name.data().toString() + QLatin1Char('=')
                        + model.index(row, 1, parent).data().toString();
            for (const QString &child : rows(model, name))
                list << QStringLiteral("  ") + child;
        }
        return list;
    }

    QString describe() const
    {
        return QStringLiteral("area number \"%1\", area %2, slider %3, %4 function rows, "
                              "output rows: %5")
            .arg(areaNumber, area, sliderAt)
            .arg(functions.size())
            .arg(detections.join(QStringLiteral(", ")));
    }

    bool operator==(const ReplayView &other) const
    {
        return areaNumber == other.areaNumber && area == other.area && functions == other.functions
               && detections == other.detections && sliderAt == other.sliderAt;
    }

    QString areaNumber;
    QString area;
    QStringList functions;
    QStringList detections;
    QString sliderAt;
    int lastRecord = -1;
};

} // namespace

// A damaged measurement log (a record cut short, garbled, or glued to the
// next) opened from the welcome page or given on the command line replays
// as after the player's own Open: the window offline, with a scanner
// profile, and scripted prompts.
class DamagedLogWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void damagedLogReplaysAsFromThePlayer_data();
    void damagedLogReplaysAsFromThePlayer();

private:
    std::unique_ptr<MainWindow> makeWindow(const QStringList &arguments);
    // Opens the log by the route ("player", "welcome Open", "command line")
    // in a window of its own, the message about its records read until the
    // replay begun by the open has ended.
    std::unique_ptr<MainWindow> openLogBy(const QString &route, const QString &log);
    int page(MainWindow &window) const { return window.form()->stackedMode->currentIndex(); }

    QTemporaryDir m_plugins;
    QTemporaryDir m_logs;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    // What the player's own Open shows of each damaged log.
    QHash<QString, ReplayView> m_fromPlayer;
};

void DamagedLogWindowTest::initTestCase()
{
    ApplicationIdentity::apply();
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QVERIFY(m_plugins.isValid() && m_logs.isValid());
    const QByteArray profile = shortScannerProfile();
    QVERIFY(!profile.isEmpty());
    writeSealedFile(m_plugins.path(), QStringLiteral("qxr-50ec.set"), profile);
}

void DamagedLogWindowTest::init()
{
    QFile::remove(settingsFilePath());
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void DamagedLogWindowTest::cleanup()
{
    m_prompts.reset();
}

std::unique_ptr<MainWindow> DamagedLogWindowTest::makeWindow(const QStringList &arguments)
{
    MainWindowEnvironment environment
        = emulatorWindowEnvironment(m_plugins.path(), &m_desktop, &m_watcher, m_prompts.get());
    environment.arguments = arguments;
    return makeEmulatorWindow(environment);
}

std::unique_ptr<MainWindow> DamagedLogWindowTest::openLogBy(const QString &route,
                                                            const QString &log)
{
    // A user reads the box while the replay runs on behind it, to its end.
    m_prompts->onPrompt = [](const PromptCall &call) {
        if (call.kind != QLatin1String("message"))
            return;
        QPointer<LogPlayerWidget> player;
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *found = qobject_cast<LogPlayerWidget *>(widget))
                player = found;
        if (player
            && !QTest::qWaitFor([player] { return !player || replayEnded(*player); },
                                TestProgram::WaitBoundMs))
            QTest::qFail("the replay did not end behind the box", __FILE__, __LINE__);
    };
    if (route == QLatin1String("command line"))
        return makeWindow({"zonewright", log});
    auto window = makeWindow({"zonewright"});
    window->resize(1280, 800);
    window->show();
    m_prompts->fileNames << log;
    if (route == QLatin1String("welcome Open")) {
        window->welcomeOpenTriggered();
    } else {
        // The user went to the Player page offline and pressed its Open.
        SensorMonitorWidget *page = window->monitorPage();
        page->buildContent();
        window->switchToMonitoringMode(false);
        page->toolBox()->setCurrentIndex(MonitorToolBox::PlayerPage);
        page->toolBox()
            ->logPlayer()
            ->findChild<QToolButton *>(QStringLiteral("openButton"))
            ->click();
    }
    return window;
}

void DamagedLogWindowTest::damagedLogReplaysAsFromThePlayer_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("message"); // %1: the log
    const QList<QPair<QString, QString>> damages{
        {"cut", "Record 8 of the measurement file %1 is cut short and was skipped."},
        {"garbled", "Record 4 of the measurement file %1 is garbled and was skipped."},
        {"glued", "Record 4 of the measurement file %1 is garbled and was skipped."}};
    for (const auto &damage : damages)
        for (const char *route : {"welcome Open", "command line"})
            QTest::addRow("%s, %s", qPrintable(damage.first), route)
                << damage.first << QString::fromLatin1(route) << damage.second;
}

// A damaged log opened from the welcome page or the command line: its
// skipped record is named, and the window then shows what it shows after
// the player's own Open of that log (the replay run to its end behind the
// box): the area, its number, the function view, the output-status table
// and the slider. First and Play replay it again.
void DamagedLogWindowTest::damagedLogReplaysAsFromThePlayer()
{
    QFETCH(QString, damage);
    QFETCH(QString, route);
    QFETCH(QString, message);
    QString log = QDir(m_logs.path()).filePath(damage + QStringLiteral(" run.dsx"));
    if (!QFile::exists(log))
        log = writeDamagedLog(m_logs.path(), damage);
    QVERIFY(!log.isEmpty());
    const QString told = message.arg(QDir::toNativeSeparators(log));
    const auto toldOnce = [this, &told] {
        int count = 0;
        for (const PromptCall &call : qAsConst(m_prompts->calls))
            count += call.kind == QLatin1String("message") && call.text == told ? 1 : 0;
        return count == 1;
    };
    const auto playerOf = [](MainWindow &window) -> LogPlayerWidget & {
        return *window.monitorPage()->toolBox()->logPlayer();
    };

    if (!m_fromPlayer.contains(damage)) {
        const auto window = openLogBy(QStringLiteral("player"), log);
        QTRY_VERIFY2(toldOnce(), qPrintable(m_prompts->texts().join('|')));
        QTRY_VERIFY(replayEnded(playerOf(*window)));
        QVERIFY(TestProgram::processQueuedCalls());
        const ReplayView fromPlayer(*window);
        // What the player shows is the log's, whole, at its last record.
        QVERIFY2(fromPlayer.area != QLatin1String("none") && !fromPlayer.functions.isEmpty()
                     && !fromPlayer.detections.isEmpty() && fromPlayer.lastRecord > 0
                     && fromPlayer.sliderAt
                            == QStringLiteral("%1 of %1").arg(fromPlayer.lastRecord),
                 qPrintable(fromPlayer.describe()));
        m_fromPlayer.insert(damage, fromPlayer);
    }
    const ReplayView *expected = &m_fromPlayer[damage];

    // Prompts of their own for the window under test (the old ones go
    // first: they put back what they found).
    m_prompts.reset();
    m_prompts = std::make_unique<ScriptedPrompts>();
    const auto window = openLogBy(route, log);
    window->resize(1280, 800);
    window->show();
    QTRY_VERIFY2(toldOnce(), qPrintable(m_prompts->texts().join('|')));
    LogPlayerWidget &player = playerOf(*window);
    QTRY_VERIFY(replayEnded(player));
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(page(*window), 2);
    QCOMPARE(window->monitorPage()->toolBox()->currentIndex(), int(MonitorToolBox::PlayerPage));
    const ReplayView shown(*window);
    QVERIFY2(
        shown == *expected,
        qPrintable(
            QStringLiteral("shown: %1\nexpected: %2").arg(shown.describe(), expected->describe())));

    // First and Play replay every whole record once more, on a whole view.
    int replayed = 0;
    QObject counter;
    connect(&player, &LogPlayerWidget::measurementAvailable, &counter, [&replayed] { ++replayed; });
    player.findChild<QToolButton *>(QStringLiteral("startButton"))->click();
    player.findChild<QToolButton *>(QStringLiteral("playButton"))->click();
    QTRY_VERIFY(replayEnded(player));
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(replayed, expected->lastRecord + 1);
    const ReplayView replayedView(*window);
    QVERIFY2(replayedView == *expected, qPrintable(replayedView.describe()));
    QVERIFY(toldOnce());
}

ZW_TEST_MAIN(DamagedLogWindowTest)
#include "tst_damagedlogwindow.moc"
