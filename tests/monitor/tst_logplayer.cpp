#include "logplayerwidget.h"
#include "scriptedprompts.h"
#include "support_recorderlogs.h"
#include "testprogram.h"

#include "linescrambler.h"
#include "measurementindextask.h"
#include "measurementmanager.h"
#include "safetysensorsettings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

namespace {

const ScanGeometry LogGeometry(360, 1440, 0, 1080);

// A log of `count` records whose first range is the record's index; every
// other range is `fill` when it is not negative.
QString writeLog(const QString &fileName, int count, int fill = -1)
{
    SafetyData::SafetySensorSettings settings;
    MeasurementManager recorder;
    recorder.setSensorSettings(&settings);
    recorder.setRecordGeometry(LogGeometry);
    if (!recorder.startRecording(fileName, true))
        return QString();
    for (int i = 0; i < count; ++i) {
        SafetyLogData record = liveRecord(i);
        record.response.logTime
            = QStringLiteral("2026-12-14 15:00:%1.000").arg(i % 60, 2, 10, QLatin1Char('0'));
        if (fill >= 0) {
            for (int step = 1; step < record.response.ranges.size(); ++step)
                record.response.ranges[step] = fill;
        }
        recorder.writeRecord(record);
    }
    return recorder.close(MeasurementManager::RecordFile) ? fileName : QString();
}

QList<int> firstRanges(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &arguments : spy)
        list.append(arguments.at(0).value<MeasurementResponse>().ranges.value(0, -1));
    return list;
}

QList<int> range(int first, int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list.append(first + i);
    return list;
}

// Where each record of a log starts, and its size last.
QVector<qint64> recordBounds(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const std::atomic<bool> stop{false};
    bool completed = false;
    return MeasurementIndexTask::run(file, true, stop, nullptr, &completed) << file.size();
}

} // namespace

// The player's signals as the main thread sees them: emitted by the reading
// thread they arrive queued, emitted here they arrive at once. A spy on the
// player itself would be written by the reading thread while the test reads
// it.
class PlayerSignals : public QObject
{
    Q_OBJECT

public:
    explicit PlayerSignals(LogPlayerWidget *player)
    {
        connect(player, &LogPlayerWidget::readingStarted, this, &PlayerSignals::readingStarted);
        connect(player, &LogPlayerWidget::readingUpdate, this, &PlayerSignals::readingUpdate);
        connect(player, &LogPlayerWidget::logTimeUpdate, this, &PlayerSignals::logTimeUpdate);
        connect(player, &LogPlayerWidget::measurementAvailable, this,
                &PlayerSignals::measurementAvailable);
        connect(player, &LogPlayerWidget::readingStopped, this, &PlayerSignals::readingStopped);
    }

signals:
    void readingStarted();
    void readingUpdate(long pos);
    void logTimeUpdate(const QString &time);
    void measurementAvailable(const MeasurementResponse &response,
                              const SafetyData::SafetyOperatingStatus &operating);
    void readingStopped();
};

// The player page against logs written by the recorder's manager: what it
// replays, in which order, and what its controls allow afterwards.
class LogPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneRecordPlaysOnceThenStops();
    void wholeLogPlaysInOrderWithFileGeometry();
    void lastShowsFinalRecordAndDisablesPlay();
    void sliderDragStopsShowsAndResumes();
    void pauseShowsOnlyTheNextRecord();
    void firstWhilePlayingStartsOverAndKeepsPlaying();
    void errorDistanceFlag_data();
    void errorDistanceFlag();
    void logWithoutRecordsPlaysNothing();
    void unreadableLogWarnsAndKeepsControls_data();
    void unreadableLogWarnsAndKeepsControls();
    void closeDuringOpenEndsQuietly();
    void dialogOpensChosenLog();
    void closeAndReopenDuringPlay();
    void cutLogPlaysOnlyWholeRecords_data();
    void cutLogPlaysOnlyWholeRecords();
    void damagedRecordsInsideAreSkippedAndReportedOnce();

private:
    static void holdGuiThread();
    QString log(const QString &name, int count, int fill = -1);
    bool waitStopped(const QSignalSpy &stopped, int count = 1);
    QToolButton *button(const char *name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<LogPlayerWidget> m_player;
    std::unique_ptr<PlayerSignals> m_signals;
    QString m_previousCurrent;
};

// Keeps the GUI thread from handling events for several record pauses, so
// the reading loop has read records the GUI thread has not shown yet.
void LogPlayerTest::holdGuiThread()
{
    QThread::msleep(5 * LogPlayerWidget::RecordPauseMs);
}

void LogPlayerTest::init()
{
    m_previousCurrent = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_player = std::make_unique<LogPlayerWidget>();
    m_signals = std::make_unique<PlayerSignals>(m_player.get());
}

void LogPlayerTest::cleanup()
{
    m_signals.reset();
    m_player.reset();
    m_prompts.reset();
    m_dir.reset();
    QDir::setCurrent(m_previousCurrent);
}

QString LogPlayerTest::log(const QString &name, int count, int fill)
{
    return writeLog(m_dir->filePath(name), count, fill);
}

bool LogPlayerTest::waitStopped(const QSignalSpy &stopped, int count)
{
    // The stop handling runs queued after the loop's signal.
    return waitUntil([&] { return stopped.size() >= count && !m_player->isPlaying(); })
           && (QCoreApplication::processEvents(), true);
}

QToolButton *LogPlayerTest::button(const char *name) const
{
    return m_player->findChild<QToolButton *>(QLatin1String(name));
}

void LogPlayerTest::oneRecordPlaysOnceThenStops()
{
    const QString fileName = log(QStringLiteral("one.dsx"), 1);
    QVERIFY(!fileName.isEmpty());
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QVERIFY(m_player->openFile(fileName));
    auto *slider = m_player->findChild<QSlider *>(QStringLiteral("progressSlider"));
    auto *box = m_player->findChild<QSpinBox *>(QStringLiteral("positionBox"));
    QCOMPARE(slider->maximum(), 0);
    QCOMPARE(box->maximum(), 0);
    QVERIFY(waitStopped(stopped));
    QCOMPARE(available.size(), 1);
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!button("playButton")->isEnabled());
    QVERIFY(!button("pauseButton")->isEnabled());
    QVERIFY(button("startButton")->isEnabled());
    QVERIFY(!button("openButton")->isEnabled());
}

void LogPlayerTest::wholeLogPlaysInOrderWithFileGeometry()
{
    const QString fileName = log(QStringLiteral("twenty.dsx"), 20);
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QSignalSpy times(m_signals.get(), &PlayerSignals::logTimeUpdate);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitStopped(stopped));
    QCOMPARE(firstRanges(available), range(0, 20));
    QCOMPARE(times.size(), 20);
    QVERIFY(!times.first().at(0).toString().isEmpty());
    for (const QList<QVariant> &arguments : available) {
        const auto response = arguments.at(0).value<MeasurementResponse>();
        QVERIFY(response.scanGeometry == LogGeometry);
        QVERIFY(response.rangesValid);
    }
    QCOMPARE(m_player->scanGeometry(), LogGeometry);
    auto *slider = m_player->findChild<QSlider *>(QStringLiteral("progressSlider"));
    QCOMPARE(slider->maximum(), 19);
    QCOMPARE(slider->value(), 19);
    QVERIFY(!button("playButton")->isEnabled());
    QCOMPARE(m_player->findChild<QLabel *>(QStringLiteral("logTime"))->text(),
             times.last().at(0).toString());
}

void LogPlayerTest::lastShowsFinalRecordAndDisablesPlay()
{
    const QString fileName = log(QStringLiteral("last.dsx"), 30);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QVERIFY(m_player->openFile(fileName));
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    button("endButton")->click();
    QVERIFY(!m_player->isPlaying());
    QVERIFY(!available.isEmpty());
    QCOMPARE(firstRanges(available).last(), 29);
    QVERIFY(waitStopped(stopped));
    auto *slider = m_player->findChild<QSlider *>(QStringLiteral("progressSlider"));
    QCOMPARE(slider->value(), 29);
    QVERIFY(!button("playButton")->isEnabled());

    available.clear();
    slider->setValue(10);
    QCOMPARE(firstRanges(available), QList<int>{10});
    QVERIFY(button("playButton")->isEnabled());
}

void LogPlayerTest::sliderDragStopsShowsAndResumes()
{
    const QString fileName = log(QStringLiteral("drag.dsx"), 200);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitUntil([&] { return available.size() >= 2; }));
    holdGuiThread();
    auto *slider = m_player->findChild<QSlider *>(QStringLiteral("progressSlider"));
    slider->setSliderDown(true);
    QVERIFY(!m_player->isPlaying());
    available.clear();
    for (int value : {150, 160, 170})
        slider->setValue(value);
    QCOMPARE(firstRanges(available), (QList<int>{150, 160, 170}));
    available.clear();
    slider->setSliderDown(false);
    QVERIFY(m_player->isPlaying());
    QVERIFY(waitStopped(stopped, 2));
    // The release shows its position once more, then the replay goes on
    // from the record after it.
    const QList<int> shown = firstRanges(available);
    QCOMPARE(shown.first(), 170);
    QCOMPARE(shown.mid(1), range(171, 29));
}

void LogPlayerTest::pauseShowsOnlyTheNextRecord()
{
    const QString fileName = log(QStringLiteral("pause.dsx"), 200);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy positions(m_signals.get(), &PlayerSignals::readingUpdate);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitUntil([&] { return available.size() >= 2; }));
    holdGuiThread();
    const int shownBefore = firstRanges(available).last();
    available.clear();
    positions.clear();
    button("pauseButton")->click();
    QVERIFY(!m_player->isPlaying());
    QVERIFY(waitStopped(stopped));
    // The step after the last record the loop read, and nothing the stopped
    // loop had read but not yet handed over.
    const QList<int> shown = firstRanges(available);
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first() > shownBefore, qPrintable(QString::number(shown.first())));
    QCOMPARE(positions.size(), 1);
    QCOMPARE(positions.first().first().toLongLong(), qlonglong(shown.first()));
}

void LogPlayerTest::firstWhilePlayingStartsOverAndKeepsPlaying()
{
    const QString fileName = log(QStringLiteral("first.dsx"), 200);
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy started(m_signals.get(), &PlayerSignals::readingStarted);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitUntil([&] { return available.size() >= 3; }));
    available.clear();
    button("startButton")->click();
    QVERIFY(m_player->isPlaying());
    // The first run's end, handled after the new run started, leaves the new
    // run playing.
    QVERIFY(waitUntil([&] { return available.size() >= 5; }));
    QVERIFY(m_player->isPlaying());
    QCOMPARE(firstRanges(available).mid(0, 5), range(0, 5));
    QVERIFY(button("pauseButton")->isEnabled());
    QCOMPARE(started.size(), 2);
}

void LogPlayerTest::errorDistanceFlag_data()
{
    QTest::addColumn<int>("fill");
    QTest::addColumn<qlonglong>("limit");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("valid");
    QTest::newRow("defaults") << 2000 << qlonglong(1048575) << 10000 << true;
    QTest::newRow("threshold 0") << 2000 << qlonglong(1048575) << 0 << false;
    QTest::newRow("all far") << 6000 << qlonglong(5000) << 1000 << false;
    QTest::newRow("at the limit counts") << 5000 << qlonglong(5000) << 1080 << false;
    QTest::newRow("below the limit") << 4999 << qlonglong(5000) << 1 << true;
}

void LogPlayerTest::errorDistanceFlag()
{
    QFETCH(int, fill);
    QFETCH(qlonglong, limit);
    QFETCH(int, threshold);
    QFETCH(bool, valid);
    const QString fileName = log(QStringLiteral("flag.dsx"), 2, fill);
    m_player->setErrDistLimit(static_cast<long>(limit));
    m_player->setErrDistThreshold(threshold);
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitStopped(stopped));
    QCOMPARE(available.size(), 2);
    for (const QList<QVariant> &arguments : available)
        QCOMPARE(arguments.at(0).value<MeasurementResponse>().rangesValid, valid);
}

void LogPlayerTest::logWithoutRecordsPlaysNothing()
{
    const QString fileName = log(QStringLiteral("empty.dsx"), 0);
    QVERIFY(!fileName.isEmpty());
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    // The log opens but holds no record.
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitStopped(stopped));
    QVERIFY(available.isEmpty());
    QCOMPARE(m_player->findChild<QSlider *>(QStringLiteral("progressSlider"))->maximum(), 0);
    QVERIFY(!button("playButton")->isEnabled());
    // Stepping finds nothing to show.
    button("endButton")->click();
    button("startButton")->click();
    QVERIFY(available.isEmpty());
}

void LogPlayerTest::unreadableLogWarnsAndKeepsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.dsx" << QByteArray() << "it does not exist.";
    QTest::newRow("empty") << "empty.dsx" << QByteArray("") << "it is empty.";
    QTest::newRow("text") << "notes.dsx" << QByteArray("not a measurement log\n")
                          << "it is not a measurement file of this application.";
}

void LogPlayerTest::unreadableLogWarnsAndKeepsControls()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString fileName = m_dir->filePath(name);
    if (!content.isNull()) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    button("openButton")->click();
    QVERIFY(!button("openButton")->isEnabled());
    QVERIFY(!m_player->openFile(fileName));
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls.first().icon, QMessageBox::Warning);
    QCOMPARE(m_prompts->calls.first().text, QDir::toNativeSeparators(fileName)
                                                + QStringLiteral(" could not be opened: ")
                                                + reason);
    QVERIFY(!button("openButton")->isEnabled());
    QVERIFY(!button("playButton")->isEnabled());
    m_player->enableOpenButton();
    QVERIFY(button("openButton")->isEnabled());
}

void LogPlayerTest::closeDuringOpenEndsQuietly()
{
    const QString fileName = log(QStringLiteral("closed.dsx"), 5);
    connect(m_player.get(), &LogPlayerWidget::sensorSettingsReady, m_player.get(),
            [this] { m_player->closeFile(); });
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QVERIFY(!m_player->openFile(fileName));
    QVERIFY(m_prompts->calls.isEmpty());
    QVERIFY(!m_player->isPlaying());
    QVERIFY(button("openButton")->isEnabled());
    QTest::qWait(50);
    QVERIFY(available.isEmpty());
}

void LogPlayerTest::dialogOpensChosenLog()
{
    const QString fileName = log(QStringLiteral("chosen.dsx"), 3);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    m_prompts->fileNames.append(fileName);
    m_player->chooseAndOpenFile();
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls.first().kind, QStringLiteral("open"));
    QCOMPARE(m_prompts->calls.first().title, QStringLiteral("Open measurement file"));
    QCOMPARE(m_prompts->calls.first().filter, QStringLiteral("Log File (*.dsx)"));
    QCOMPARE(QDir::currentPath(), QFileInfo(fileName).absolutePath());
    QCOMPARE(m_player->findChild<QLineEdit *>(QStringLiteral("filenameLine"))->text(), fileName);
    QVERIFY(waitStopped(stopped));

    // Cancelled: only the Open button comes back.
    m_player->closeFile();
    button("openButton")->click();
    m_player->chooseAndOpenFile();
    QVERIFY(button("openButton")->isEnabled());
    QVERIFY(!m_player->isPlaying());
}

void LogPlayerTest::closeAndReopenDuringPlay()
{
    const QString fileName = log(QStringLiteral("cycle.dsx"), 40);
    for (int cycle = 0; cycle < 100; ++cycle) {
        QVERIFY(m_player->openFile(fileName));
        QVERIFY(m_player->isPlaying());
        if (cycle % 2 == 0)
            QVERIFY(m_player->openFile(fileName));
        QCoreApplication::processEvents();
        m_player->closeFile();
        QVERIFY(!m_player->isPlaying());
        QVERIFY(button("openButton")->isEnabled());
        QVERIFY(!button("playButton")->isEnabled());
    }
    QCoreApplication::processEvents();
    QVERIFY(m_prompts->calls.isEmpty());

    // Afterwards a replay still runs whole and in order.
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitUntil([&] { return stopped.size() >= 1 && !m_player->isPlaying(); }));
    // Ends of the runs stopped above may still arrive; the last one counts.
    QVERIFY(waitUntil([&] { return available.size() == 40 && !m_player->isPlaying(); }));
    QCOMPARE(firstRanges(available), range(0, 40));
}

void LogPlayerTest::cutLogPlaysOnlyWholeRecords_data()
{
    QTest::addColumn<int>("cutRecord"); // -1: in the header
    QTest::addColumn<int>("fromEnd");   // cut this far before the record's end; 0: its middle
    QTest::addColumn<int>("whole");
    QTest::newRow("header") << -1 << 20 << 0;
    QTest::newRow("first record") << 0 << 0 << 0;
    QTest::newRow("scan line in the middle") << 3 << 0 << 3;
    QTest::newRow("last record") << 5 << 10 << 5;
}

void LogPlayerTest::cutLogPlaysOnlyWholeRecords()
{
    QFETCH(int, cutRecord);
    QFETCH(int, fromEnd);
    QFETCH(int, whole);
    const QString fileName = log(QStringLiteral("cut.dsx"), 6);
    QVERIFY(!fileName.isEmpty());
    const QVector<qint64> bounds = recordBounds(fileName);
    QCOMPARE(bounds.size(), 7);
    const qint64 begin = cutRecord < 0 ? 0 : bounds.at(cutRecord);
    const qint64 end = bounds.at(cutRecord + 1);
    QVERIFY(QFile::resize(fileName, fromEnd > 0 ? end - fromEnd : begin + (end - begin) / 2));

    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitStopped(stopped));
    QCOMPARE(firstRanges(available), range(0, whole));
    QCOMPARE(m_player->findChild<QSlider *>(QStringLiteral("progressSlider"))->maximum(),
             qMax(0, whole - 1));
    // One message, naming the file and, where one was read, the record.
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls.first().icon, QMessageBox::Warning);
    const QString expected
        = whole == 0
              ? QStringLiteral("The measurement file %1 holds no readable record.").arg(fileName)
              : QStringLiteral("Record %1 of the measurement file %2 is damaged and was skipped.")
                    .arg(cutRecord)
                    .arg(fileName);
    QCOMPARE(m_prompts->calls.first().text, expected);
}

void LogPlayerTest::damagedRecordsInsideAreSkippedAndReportedOnce()
{
    const QString fileName = log(QStringLiteral("spliced.dsx"), 6);
    QVERIFY(!fileName.isEmpty());
    const QVector<qint64> bounds = recordBounds(fileName);
    QCOMPARE(bounds.size(), 7);
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The scan lines of records 4 and 1 are emptied.
    for (const int damaged : {4, 1}) {
        const int scanTag = bytes.indexOf(LineScrambler().scrambleBytes("[scan]") + '\n',
                                          static_cast<int>(bounds.at(damaged)));
        const int scanValue = bytes.indexOf('\n', scanTag) + 1;
        bytes.remove(scanValue, bytes.indexOf('\n', scanValue) - scanValue);
    }
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitStopped(stopped));
    QCOMPARE(firstRanges(available), (QList<int>{0, 2, 3, 5}));
    QCOMPARE(m_prompts->texts(),
             QStringList{
                 QStringLiteral("Record 1 of the measurement file %1 is damaged and was skipped.")
                     .arg(fileName)});
    // Stepping onto a damaged record shows nothing and says nothing again.
    available.clear();
    m_player->findChild<QSlider *>(QStringLiteral("progressSlider"))->setValue(4);
    QCoreApplication::processEvents();
    QVERIFY(available.isEmpty());
    QCOMPARE(m_prompts->calls.size(), 1);
}

ZW_TEST_MAIN(LogPlayerTest)
#include "tst_logplayer.moc"
