/*
 * Replays measurement logs through LogPlayerWidget and checks which records it emits, what its
 * controls allow and what it tells the user. The logs are written with MeasurementManager into a
 * temporary directory, and the first range of a record is its index, so the first ranges caught by
 * a signal spy tell which records were played and in what order. Records are read on another
 * thread, so the spies watch a relay object in the test's own thread, and tests run the event loop
 * until a condition holds. The damage tests rewrite the stored bytes afterwards, finding their
 * places by record offsets and scrambled tag lines.
 */
#include "logplayerwidget.h"
#include "scriptedprompts.h"
#include "specialfiles.h"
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
#include <QLocale>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>

namespace {

// Goes into the header of the logs written here. The default of 1081 ranges per record agrees with
// the step count this header states; another count is a mismatch the player reports.
const ScanGeometry LogGeometry(360, 1440, 0, 1080);

// A log of `count` records of `steps` ranges whose first range is the
// record's index; every other range is `fill` when it is not negative.
QString writeLog(const QString &fileName, int count, int fill = -1, int steps = 1081)
{
    // Declared before the recorder, which is handed its address, so it is destroyed after it.
    SafetyData::SafetySensorSettings settings;
    MeasurementManager recorder;
    recorder.setSensorSettings(&settings);
    recorder.setRecordGeometry(LogGeometry);
    if (!recorder.startRecording(fileName, true))
        return QString();
    for (int i = 0; i < count; ++i) {
        SafetyLogData record = liveRecord(i, false, 8, steps);
        // The seconds wrap at 60, so record 65 carries 15:00:05 again: log times are not unique in
        // a log of 200 records. Only the first range identifies a record.
        record.response.logTime
            = QStringLiteral("2026-12-14 15:00:%1.000").arg(i % 60, 2, 10, QLatin1Char('0'));
        // Starts at step 1 to keep the index in step 0. A record of 1081 steps therefore holds
        // 1080 ranges of the fill value, a number the error distance rows count on.
        if (fill >= 0) {
            for (int step = 1; step < record.response.ranges.size(); ++step)
                record.response.ranges[step] = fill;
        }
        recorder.writeRecord(record);
    }
    // The name is handed back only once the file was closed without an error, so an empty result
    // stands for any failure to finish the log.
    return recorder.close(MeasurementManager::RecordFile) ? fileName : QString();
}

// The records a spy saw, by index and in order of arrival. The spied signal must carry the
// MeasurementResponse as its first argument; a response without ranges shows up as -1, which is no
// record's index.
QList<int> firstRanges(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &arguments : spy)
        list.append(arguments.at(0).value<MeasurementResponse>().ranges.value(0, -1));
    return list;
}

// Consecutive indices for comparing with firstRanges(): range(171, 29) is 171 to 199, and a count
// of 0 gives an empty list.
QList<int> range(int first, int count)
{
    QList<int> list;
    for (int i = 0; i < count; ++i)
        list.append(first + i);
    return list;
}

// An unreadable file and an empty one both come back as an empty array.
QByteArray storedBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file. The flush makes a failed write show in the result, which the destructor
// closing the file could not report.
bool store(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size() && file.flush();
}

// Where the value line after a record's first `tag` line starts and ends
// (before its line end) in a scrambled log.
QPair<int, int> valueLine(const QByteArray &bytes, qint64 recordStart, const char *tag)
{
    // The tag is scrambled but its line end is not, so lines can be found by a plain newline. The
    // search starts at the record's offset to pass over the same tag in earlier records; the tag
    // has to occur from there on, since a miss is not reported.
    const int tagLine
        = bytes.indexOf(LineScrambler().scrambleBytes(tag) + '\n', static_cast<int>(recordStart));
    // The value begins right after the tag line's newline, and the second position is that of the
    // value's own newline. Their difference is the value's length, and replacing that stretch
    // leaves the line end in place.
    const int value = bytes.indexOf('\n', tagLine) + 1;
    return {value, bytes.indexOf('\n', value)};
}

// Where each record of a log starts, and its size last.
QVector<qint64> recordBounds(const QString &fileName)
{
    // A log of n records gives n + 1 entries, so record i spans entry i up to entry i + 1, the
    // last record included. A file that cannot be opened gives an empty list.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Stays false, so the indexing is not asked to stop and runs over the whole file.
    const std::atomic<bool> stop{false};
    bool completed = false;
    return MeasurementIndexTask::run(file, true, stop, nullptr, &completed).offsets << file.size();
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
        // These are Qt's default connections, which decide at each emit whether to queue by
        // comparing the emitting thread with the one this object lives in. It therefore has to be
        // created in the test's thread, as init() does.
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
    // Qt Test runs init() before and cleanup() after each test function, and for each row of a
    // data-driven one, so no player state carries over between rows.
    void init();
    void cleanup();
    void oneRecordPlaysOnceThenStops();
    void wholeLogPlaysInOrderWithFileGeometry();
    void lastShowsFinalRecordAndDisablesPlay();
    void sliderDragStopsShowsAndResumes();
    void pauseShowsOnlyTheNextRecord();
    void firstWhilePlayingStartsOverAndKeepsPlaying();
    // Qt Test calls the slot ending in _data first to fill the table, then runs the slot of the
    // same name without that ending once per row.
    void errorDistanceFlag_data();
    void errorDistanceFlag();
    void logWithoutRecordsPlaysNothing();
    void unreadableLogWarnsAndKeepsControls_data();
    void unreadableLogWarnsAndKeepsControls();
    void closeDuringOpenEndsQuietly();
    void dialogOpensChosenLog_data();
    void dialogOpensChosenLog();
    void closeAndReopenDuringPlay();
    void damagedLogPlaysOnlyWholeRecords_data();
    void damagedLogPlaysOnlyWholeRecords();
    void damagedRecordsInsideAreSkippedAndReportedOnce();

private:
    static void holdGuiThread();
    QString log(const QString &name, int count, int fill = -1, int steps = 1081);
    bool waitStopped(const QSignalSpy &stopped, int count = 1);
    QToolButton *button(const char *name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<LogPlayerWidget> m_player;
    std::unique_ptr<PlayerSignals> m_signals;
    // The working directory before the test. Opening a log through the dialog moves it to the
    // log's directory, so cleanup() has to put it back.
    QString m_previousCurrent;
};

// Keeps the GUI thread from handling events for several record pauses, so
// the reading loop has read records the GUI thread has not shown yet.
void LogPlayerTest::holdGuiThread()
{
    // Sleeping, unlike waiting in the event loop, delivers nothing: what the reading thread emits
    // meanwhile piles up as queued calls. Tests use this just before stopping a replay to see that
    // such leftovers are dropped.
    QThread::msleep(5 * LogPlayerWidget::RecordPauseMs);
}

void LogPlayerTest::init()
{
    m_previousCurrent = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure here keeps the test function from running, so no test writes logs into a directory
    // that was not created.
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_player = std::make_unique<LogPlayerWidget>();
    m_signals = std::make_unique<PlayerSignals>(m_player.get());
}

void LogPlayerTest::cleanup()
{
    // Takes things down in the reverse order of init(): the relay before the player it listens to,
    // the player before the prompts, and the directory last, when no player can still be reading a
    // log in it.
    m_signals.reset();
    m_player.reset();
    m_prompts.reset();
    m_dir.reset();
    QDir::setCurrent(m_previousCurrent);
}

// Writes the log into this test's temporary directory and returns its full path, or an empty
// string when the recording failed.
QString LogPlayerTest::log(const QString &name, int count, int fill, int steps)
{
    return writeLog(m_dir->filePath(name), count, fill, steps);
}

// The count is the total since the spy was created, not the number of further stops. A test that
// interrupts a replay and lets it resume has to ask for 2, or the wait would be satisfied by the
// interruption.
bool LogPlayerTest::waitStopped(const QSignalSpy &stopped, int count)
{
    // The stop handling runs queued after the loop's signal.
    return waitUntil([&] { return stopped.size() >= count && !m_player->isPlaying(); })
           && TestProgram::processQueuedCalls();
}

// Finds a button by its object name. An unknown name gives null, and the callers use the result
// without a check, so the names must match those set in the widget.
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
    // Slider positions count from 0, so a single record leaves 0 as the only one.
    QCOMPARE(slider->maximum(), 0);
    // The box counts records from 1.
    QCOMPARE(box->minimum(), 1);
    QCOMPARE(box->maximum(), 1);
    QVERIFY(waitStopped(stopped));
    QCOMPARE(available.size(), 1);
    QCOMPARE(stopped.size(), 1);
    // At the end of the log there is nothing left to play or pause, but going back to the start is
    // possible. The open button stays off because the log is still open; closeFile() is what turns
    // it on again.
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
    // One log time is expected per record, and the label must end up with the last one sent.
    QSignalSpy times(m_signals.get(), &PlayerSignals::logTimeUpdate);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitStopped(stopped));
    QCOMPARE(firstRanges(available), range(0, 20));
    QCOMPARE(times.size(), 20);
    QVERIFY(!times.first().at(0).toString().isEmpty());
    // The geometry written into the file has to arrive with each record, and with the default
    // error distance settings none of these records is marked invalid.
    for (const QList<QVariant> &arguments : available) {
        const auto response = arguments.at(0).value<MeasurementResponse>();
        QVERIFY(response.scanGeometry == LogGeometry);
        QVERIFY(response.rangesValid);
    }
    QCOMPARE(m_player->scanGeometry(), LogGeometry);
    auto *slider = m_player->findChild<QSlider *>(QStringLiteral("progressSlider"));
    // Twenty records have the positions 0 to 19, and the slider rests on the last one played.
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
    // Read without running the event loop in between: the button stops the replay and shows the
    // last record within the click, so the spy already holds it.
    QCOMPARE(firstRanges(available).last(), 29);
    QVERIFY(waitStopped(stopped));
    auto *slider = m_player->findChild<QSlider *>(QStringLiteral("progressSlider"));
    QCOMPARE(slider->value(), 29);
    QVERIFY(!button("playButton")->isEnabled());

    available.clear();
    // With the replay stopped, moving the slider shows the record at once. Play becomes available
    // again because records follow position 10.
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
    // Two records shown prove that the replay is under way before it is interrupted.
    QVERIFY(waitUntil([&] { return available.size() >= 2; }));
    holdGuiThread();
    auto *slider = m_player->findChild<QSlider *>(QStringLiteral("progressSlider"));
    // Makes the slider emit sliderPressed() as a mouse press would; setting it to false below
    // emits sliderReleased().
    slider->setSliderDown(true);
    QVERIFY(!m_player->isPlaying());
    available.clear();
    // Each position on the way is shown, not just the last one, and within the call, so no event
    // loop is needed before the comparison.
    for (int value : {150, 160, 170})
        slider->setValue(value);
    QCOMPARE(firstRanges(available), (QList<int>{150, 160, 170}));
    available.clear();
    slider->setSliderDown(false);
    QVERIFY(m_player->isPlaying());
    // The first stop belongs to the run ended by the press, the second to the resumed run reaching
    // the end of the log. The wait also delivers whatever the first run had queued, so a stale
    // record would spoil the exact list compared below.
    QVERIFY(waitStopped(stopped, 2));
    // The release shows its position once more, then the replay goes on
    // from the record after it.
    const QList<int> shown = firstRanges(available);
    QCOMPARE(shown.first(), 170);
    // Record 170 was the release itself; the remaining 29 of the 200 records are 171 to 199, with
    // none missing or repeated.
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
    // The last record the test's thread was given. The reading loop is further on by now, because
    // events were held back.
    const int shownBefore = firstRanges(available).last();
    available.clear();
    // Both spies start afresh so that just the pause's own step is counted.
    positions.clear();
    button("pauseButton")->click();
    QVERIFY(!m_player->isPlaying());
    QVERIFY(waitStopped(stopped));
    // The step after the last record the loop read, and nothing the stopped
    // loop had read but not yet handed over.
    const QList<int> shown = firstRanges(available);
    QCOMPARE(shown.size(), 1);
    // How far the loop got during the hold depends on timing, so the index is only known to lie
    // beyond the last one shown.
    QVERIFY2(shown.first() > shownBefore, qPrintable(QString::number(shown.first())));
    QCOMPARE(positions.size(), 1);
    // The position sent along must be the index of the very record shown, so slider and drawing
    // agree.
    QCOMPARE(positions.first().first().toLongLong(), qlonglong(shown.first()));
}

void LogPlayerTest::firstWhilePlayingStartsOverAndKeepsPlaying()
{
    const QString fileName = log(QStringLiteral("first.dsx"), 200);
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy started(m_signals.get(), &PlayerSignals::readingStarted);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitUntil([&] { return available.size() >= 3; }));
    // Cleared before the click so that the list begins with the new run. A record left over from
    // the first run would then show up among the first five.
    available.clear();
    button("startButton")->click();
    QVERIFY(m_player->isPlaying());
    // The first run's end, handled after the new run started, leaves the new
    // run playing.
    QVERIFY(waitUntil([&] { return available.size() >= 5; }));
    QVERIFY(m_player->isPlaying());
    QCOMPARE(firstRanges(available).mid(0, 5), range(0, 5));
    QVERIFY(button("pauseButton")->isEnabled());
    // One start comes from opening the log, the other from the start button.
    QCOMPARE(started.size(), 2);
}

void LogPlayerTest::errorDistanceFlag_data()
{
    // Each row fills a record with one distance and sets the limit and the threshold. The rows pin
    // down the rule: ranges at or above the limit are counted, and the record becomes invalid once
    // that count reaches the threshold.
    QTest::addColumn<int>("fill");
    QTest::addColumn<qlonglong>("limit");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("valid");
    QTest::newRow("defaults") << 2000 << qlonglong(1048575) << 10000 << true;
    // No range reaches the limit here, but a count of 0 already reaches a threshold of 0, so the
    // record is invalid.
    QTest::newRow("threshold 0") << 2000 << qlonglong(1048575) << 0 << false;
    QTest::newRow("all far") << 6000 << qlonglong(5000) << 1000 << false;
    // All 1080 filled ranges equal the limit and count, which just meets the threshold of 1080.
    // The first range, holding the index, stays below the limit.
    QTest::newRow("at the limit counts") << 5000 << qlonglong(5000) << 1080 << false;
    // One less than the limit: nothing counts, and 0 stays under even the lowest threshold above
    // zero.
    QTest::newRow("below the limit") << 4999 << qlonglong(5000) << 1 << true;
}

void LogPlayerTest::errorDistanceFlag()
{
    QFETCH(int, fill);
    QFETCH(qlonglong, limit);
    QFETCH(int, threshold);
    QFETCH(bool, valid);
    const QString fileName = log(QStringLiteral("flag.dsx"), 2, fill);
    // Limit and threshold are set before the open, because opening starts the replay at once.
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
    // A log without records still ends like any other replay, with a stop signal, so whoever waits
    // for the end is not left hanging.
    QVERIFY(waitStopped(stopped));
    QVERIFY(available.isEmpty());
    // The maximum is held at 0 rather than falling to -1.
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
    // A null array marks a row whose file is not written from this column. An array made from a
    // string literal is not null even when its length is 0, so the row for the empty file does
    // create one.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // %1: the size of the file
    QTest::newRow("missing") << "missing.dsx" << QByteArray() << "it does not exist.";
    QTest::newRow("empty") << "empty.dsx" << QByteArray("") << "it is empty.";
    QTest::newRow("text") << "notes.dsx" << QByteArray("not a measurement log\n")
                          << "it is not a measurement file of this application.";
    // Made by the test by name; the open of a pipe would wait for ever.
    const QString special = QStringLiteral("it is not a regular file.");
    // For these three rows the part of the name before the dot also selects the kind of special
    // file to create, so "pipe.dsx" asks for a pipe.
    QTest::newRow("a pipe") << "pipe.dsx" << QByteArray() << special;
    QTest::newRow("a device") << "zero.dsx" << QByteArray() << special;
    QTest::newRow("a socket") << "socket.dsx" << QByteArray() << special;
    QTest::newRow("cut in the header")
        << "header cut.dsx" << QByteArray() << "it is cut short in its header, after byte %1.";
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
    } else if (name == QLatin1String("header cut.dsx")) {
        QCOMPARE(log(name, 6), fileName);
        const QVector<qint64> bounds = recordBounds(fileName);
        // Ending 20 bytes before the first record starts puts the cut inside the header. The
        // remaining size is therefore the first offset less 20, and the message gives it in the
        // locale's number format.
        QVERIFY(store(fileName, storedBytes(fileName).left(int(bounds.first() - 20))));
        reason = reason.arg(QLocale().toString(bounds.first() - 20));
    } else if (name != QLatin1String("missing.dsx")) {
        QVERIFY(SpecialFiles::make(name.section(QLatin1Char('.'), 0, 0), fileName));
    }
    // The click turns the button off. A failed open does not turn it on again; that takes the call
    // to enableOpenButton() at the end of this test.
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
    // sensorSettingsReady is emitted while openFile() is still running, so the log is closed in
    // the middle of its own opening. openFile() then has to return false without a warning, since
    // nothing went wrong with the file.
    const QMetaObject::Connection closing
        = connect(m_player.get(), &LogPlayerWidget::sensorSettingsReady, m_player.get(),
                  [this] { m_player->closeFile(); });
    // Created before the first open and not cleared later, so a record of the closed log would
    // appear ahead of the three of the next one and fail the final comparison.
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QVERIFY(!m_player->openFile(fileName));
    QVERIFY(m_prompts->calls.isEmpty());
    QVERIFY(!m_player->isPlaying());
    QVERIFY(button("openButton")->isEnabled());
    // A replay of another log, played to its end, shows its own records and
    // nothing of the closed one.
    disconnect(closing);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QVERIFY(m_player->openFile(log(QStringLiteral("next.dsx"), 3)));
    QVERIFY(waitStopped(stopped));
    QCOMPARE(firstRanges(available), range(0, 3));
}

void LogPlayerTest::dialogOpensChosenLog_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("log") << "chosen.dsx";
    // What a recording that did not end normally left: it replays too.
    QTest::newRow("partial recording") << "chosen.dsx.part";
}

void LogPlayerTest::dialogOpensChosenLog()
{
    QFETCH(QString, name);
    const QString fileName = log(name, 3);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    // The name the scripted file dialog will answer with. Only one is queued, so the second dialog
    // further down gets none and counts as cancelled.
    m_prompts->fileNames.append(fileName);
    m_player->chooseAndOpenFile();
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls.first().kind, QStringLiteral("open"));
    QCOMPARE(m_prompts->calls.first().title, QStringLiteral("Open measurement file"));
    QCOMPARE(m_prompts->calls.first().filter, QStringLiteral("Log File (*.dsx *.dsx.part)"));
    // The working directory follows the chosen log.
    QCOMPARE(QDir::currentPath(), QFileInfo(fileName).absolutePath());
    QCOMPARE(m_player->findChild<QLineEdit *>(QStringLiteral("filenameLine"))->text(), fileName);
    QVERIFY(waitStopped(stopped));
    QCOMPARE(available.size(), 3);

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
        // Every second cycle opens the log again without closing it first, so replacing a running
        // replay is tried as well as closing one.
        if (cycle % 2 == 0)
            QVERIFY(m_player->openFile(fileName));
        // One pass over the pending events in each cycle lets queued signals of runs already
        // stopped arrive while a later run is being handled.
        QCoreApplication::processEvents();
        m_player->closeFile();
        QVERIFY(!m_player->isPlaying());
        QVERIFY(button("openButton")->isEnabled());
        QVERIFY(!button("playButton")->isEnabled());
    }
    // Delivers what is still queued before the spies below exist, so that it is not counted as
    // part of the last replay.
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

void LogPlayerTest::damagedLogPlaysOnlyWholeRecords_data()
{
    // How the log of six records is damaged, and at which record.
    QTest::addColumn<QString>("damage");
    // The index of the damaged record counted from 0, while the messages count from 1. The text in
    // the damage column is compared word for word in the test to choose how the bytes are changed.
    QTest::addColumn<int>("record");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message"); // %1: the file
    const int warning = QMessageBox::Warning;
    // Records are named counted from 1.
    QTest::newRow("cut in the first record")
        << "cut in its middle" << 0 << QList<int>() << warning
        << "Record 1 of the measurement file %1 is cut short and was skipped.";
    // Everything after the cut is lost too, so just records 0 to 2 remain, yet the message names
    // the one record that was cut.
    QTest::newRow("cut inside a scan line in the middle")
        << "cut in its middle" << 3 << range(0, 3) << warning
        << "Record 4 of the measurement file %1 is cut short and was skipped.";
    // The line structure stays intact, so only record 3 is dropped and the replay goes on with 4
    // and 5.
    QTest::newRow("scan line in the middle cut to 532 values, its line end kept")
        << "scan line cut to 532 values" << 3 << (QList<int>{0, 1, 2, 4, 5}) << warning
        << "Record 4 of the measurement file %1 holds 532 scan steps where the other records "
           "of the file hold 1081. It was skipped.";
    // The block takes the end of record 2 and the beginning of record 3, so neither can be played.
    // They are reported as one damaged record.
    QTest::newRow("a block cut across two records")
        << "block cut into the next scan line" << 2 << (QList<int>{0, 1, 4, 5}) << warning
        << "Record 3 of the measurement file %1 is garbled and was skipped.";
    QTest::newRow("a block cut across two tag lines")
        << "block cut into the next lockout tag" << 2 << (QList<int>{0, 1, 4, 5}) << warning
        << "Record 3 of the measurement file %1 is garbled and was skipped.";
    QTest::newRow("the last record cut")
        << "cut 10 before its end" << 5 << range(0, 5) << warning
        << "Record 6 of the measurement file %1 is cut short and was skipped.";
    // No single record is damaged here, hence -1. All six are played, and the notice is an
    // information, not a warning.
    QTest::newRow("every record of another step count than the header")
        << "541 steps each" << -1 << range(0, 6) << int(QMessageBox::Information)
        << "The records of the measurement file %1 hold 541 scan steps each, not the 1081 its "
           "header states. They are replayed as recorded.";
}

void LogPlayerTest::damagedLogPlaysOnlyWholeRecords()
{
    QFETCH(QString, damage);
    QFETCH(int, record);
    QFETCH(QList<int>, drawn);
    QFETCH(int, icon);
    QFETCH(QString, message);
    const int steps = damage == QLatin1String("541 steps each") ? 541 : 1081;
    // A name with a placeholder of its own stays as it is in the message.
    const QString fileName = log(QStringLiteral("damaged%3.dsx"), 6, -1, steps);
    QVERIFY(!fileName.isEmpty());
    const QVector<qint64> bounds = recordBounds(fileName);
    // Six records give six starting offsets and the file size.
    QCOMPARE(bounds.size(), 7);
    // For a record of -1 this spans the header, and the value goes unused: the row about 541 steps
    // matches none of the branches below, so its file is stored as it was recorded.
    const qint64 begin = record < 0 ? 0 : bounds.at(record);
    const qint64 end = bounds.at(record + 1);
    QByteArray bytes = storedBytes(fileName);
    if (damage == QLatin1String("cut 20 before its end")) {
        bytes.truncate(static_cast<int>(end - 20));
    } else if (damage == QLatin1String("cut 10 before its end")) {
        bytes.truncate(static_cast<int>(end - 10));
    } else if (damage == QLatin1String("cut in its middle")) {
        bytes.truncate(static_cast<int>(begin + (end - begin) / 2));
    } else if (damage == QLatin1String("scan line cut to 532 values")) {
        // The values have to be unscrambled to find their separators, and scrambled again before
        // they go back.
        const QPair<int, int> scan = valueLine(bytes, begin, "[scan]");
        QByteArray values
            = LineScrambler().unscrambleBytes(bytes.mid(scan.first, scan.second - scan.first));
        // Starting at -1 makes the first search begin at 0. After 532 rounds this is the position
        // of the separator behind value 532, which the truncation drops. With two rounds, "1;2;3"
        // gives 1 and then 3, leaving "1;2".
        int kept = -1;
        for (int value = 0; value < 532; ++value)
            kept = values.indexOf(';', kept + 1);
        values.truncate(kept);
        bytes.replace(scan.first, scan.second - scan.first, LineScrambler().scrambleBytes(values));
    } else if (damage == QLatin1String("block cut into the next lockout tag")) {
        // From inside this record's lockout tag line to inside the next
        // one's: the line glued from the two is no tag.
        const QByteArray tag = LineScrambler().scrambleBytes("[lockoutStatus]");
        // This stops 20 bytes into one tag and the next line resumes 22 bytes into the other, so
        // the glued line lacks two bytes of the tag and cannot match it.
        const int from = bytes.indexOf(tag, int(begin)) + 20;
        const int to = bytes.indexOf(tag, int(end)) + 22;
        // Also catches a tag that was not found: indexOf() gives -1, which makes the first
        // position 19 and the second 21.
        QVERIFY(from > 20 && from < end && to > end);
        bytes.remove(from, to - from);
    } else if (damage == QLatin1String("block cut into the next scan line")) {
        // 11,705 bytes from the middle of this record's scan line on, into
        // the next one's: the next record's start is gone with it.
        const QPair<int, int> scan = valueLine(bytes, begin, "[scan]");
        const QPair<int, int> next = valueLine(bytes, end, "[scan]");
        const int from = (scan.first + scan.second) / 2;
        // Makes sure the removed block really ends inside the next record's scan line, as the row
        // assumes.
        QVERIFY(from + 11705 > next.first && from + 11705 < next.second);
        bytes.remove(from, 11705);
    }
    QVERIFY(store(fileName, bytes));

    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitStopped(stopped));
    QCOMPARE(firstRanges(available), drawn);
    auto *slider = m_player->findChild<QSlider *>(QStringLiteral("progressSlider"));
    // The maximum is the last index, and qMax() keeps it at 0 when no record is left.
    QCOMPARE(slider->maximum(), qMax(0, drawn.size() - 1));
    // The index of the log counts what the player plays.
    MeasurementManager index;
    // A separate manager indexes the same damaged file, so its count is independent of the
    // player's state.
    QVERIFY(index.openForReplay(fileName, true));
    QCOMPARE(index.totalRecordCount(), drawn.size());

    // Stepping through every position draws the same records and says
    // nothing more.
    available.clear();
    auto *box = m_player->findChild<QSpinBox *>(QStringLiteral("positionBox"));
    for (int position = box->minimum(); position <= box->maximum(); ++position) {
        box->setValue(position);
        // setValue() does not emit this signal, which a spin box sends when the user presses Enter
        // or leaves it, so it is emitted by hand.
        emit box->editingFinished();
    }
    QCoreApplication::processEvents();
    QCOMPARE(firstRanges(available), drawn);
    // One message, naming the file and, where one was read, the record.
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(int(m_prompts->calls.first().icon), icon);
    QCOMPARE(m_prompts->calls.first().text, message.arg(fileName));
    QVERIFY(m_prompts->calls.first().informativeText.isEmpty());
}

void LogPlayerTest::damagedRecordsInsideAreSkippedAndReportedOnce()
{
    const QString fileName = log(QStringLiteral("spliced.dsx"), 6);
    QVERIFY(!fileName.isEmpty());
    const QVector<qint64> bounds = recordBounds(fileName);
    QCOMPARE(bounds.size(), 7);
    QByteArray bytes = storedBytes(fileName);
    // The scan lines of records 4 and 1 are emptied.
    for (const int damaged : {4, 1}) {
        const QPair<int, int> scan = valueLine(bytes, bounds.at(damaged), "[scan]");
        bytes.remove(scan.first, scan.second - scan.first);
    }
    QVERIFY(store(fileName, bytes));

    QSignalSpy available(m_signals.get(), &PlayerSignals::measurementAvailable);
    QSignalSpy stopped(m_signals.get(), &PlayerSignals::readingStopped);
    QVERIFY(m_player->openFile(fileName));
    QVERIFY(waitStopped(stopped));
    // Positions run without gaps over the whole records: 0, 1, 2 and 3 stand for records 0, 2, 3
    // and 5.
    QCOMPARE(firstRanges(available), (QList<int>{0, 2, 3, 5}));
    // The first one is named, with the number of all.
    QCOMPARE(m_prompts->texts(),
             QStringList{
                 QStringLiteral("Record 2 of the measurement file %1 is garbled and was skipped.")
                     .arg(fileName)});
    QCOMPARE(m_prompts->calls.first().informativeText,
             QStringLiteral("Damaged records skipped in this file: 2."));
    // Neither is a position: the last one shows the last whole record, and
    // nothing is said again.
    auto *slider = m_player->findChild<QSlider *>(QStringLiteral("progressSlider"));
    QCOMPARE(slider->maximum(), 3);
    available.clear();
    // The slider already stands at 3 after the replay, and setting an unchanged value would emit
    // nothing. Going to 2 first makes both calls real moves, which show records 3 and 5.
    slider->setValue(2);
    slider->setValue(3);
    QCoreApplication::processEvents();
    QCOMPARE(firstRanges(available), (QList<int>{3, 5}));
    QCOMPARE(m_prompts->calls.size(), 1);
}

// The .moc file included after this holds the meta-object code of the two Q_OBJECT classes, which
// is needed here because they are defined in a source file and not in a header.
ZW_TEST_MAIN(LogPlayerTest)
#include "tst_logplayer.moc"
