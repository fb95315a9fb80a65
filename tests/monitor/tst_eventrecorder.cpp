#include "eventlogrecorderwidget.h"
#include "filesizelimit.h"
#include "scriptedprompts.h"
#include "support_recorderlogs.h"
#include "testprogram.h"

#include "measurementmanager.h"
#include "recordertexts.h"

#include "safetysensor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <memory>

namespace {

constexpr int StepMs = 30;

// One scripted stream: which records show an output off.
struct Stream
{
    int protectionCount = 1;
    int outputCount = 8;
    bool offFromStart = false;
    QList<int> offStarts; // indexes where an output switches off
    int offLength = 100;  // records each switch-off lasts

    bool offAt(int index) const
    {
        if (offFromStart && index < offLength)
            return true;
        for (int start : offStarts) {
            if (index >= start && index < start + offLength)
                return true;
        }
        return false;
    }
};

// How many records of a log come before the record fed with index event,
// and how many from it on.
QPair<int, int> splitAt(const ReplayedLog &log, int event)
{
    int before = 0;
    int after = 0;
    for (const SafetyLogData &record : log.records)
        (record.response.ranges.value(0) < event ? before : after) += 1;
    return {before, after};
}

} // namespace

class EventRecorderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eventsMakeFiles_data();
    void eventsMakeFiles();
    void twoEventsGiveTwoFiles();
    void disarmDuringFileCompletesIt();
    void disarmWithoutStreamEndsFileAfterGrace();
    void disarmWhileWaitingDiscardsBuffer();
    void stalledStreamEndsFile();
    void elapsedReadoutCountsDays();
    void armingAsksForFolder();
    void formTextsShowWhole();
    void placeholderKeepsFieldWide_data();
    void placeholderKeepsFieldWide();
    void failedFileStopsWithOneMessage_data();
    void failedFileStopsWithOneMessage();

private:
    bool arm();
    void feed(int from, int to, const Stream &stream);
    QStringList logFiles() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<SafetySensor> m_sensor;
    std::unique_ptr<EventLogRecorderWidget> m_recorder;
    std::shared_ptr<std::atomic<qint64>> m_now;
    QString m_previousCurrent;
};

void EventRecorderTest::init()
{
    m_previousCurrent = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("events")));
    m_folder = m_dir->filePath(QStringLiteral("events"));
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_sensor = std::make_unique<SafetySensor>();
    m_recorder = std::make_unique<EventLogRecorderWidget>();
    m_now = std::make_shared<std::atomic<qint64>>(5000);
    m_recorder->setClockSource([now = m_now] { return now->load(); });
    m_recorder->setSensor(m_sensor.get());
    m_recorder->setProtectionCount(1);
}

void EventRecorderTest::cleanup()
{
    m_recorder.reset();
    m_sensor.reset();
    m_prompts.reset();
    m_dir.reset();
    QDir::setCurrent(m_previousCurrent);
}

bool EventRecorderTest::arm()
{
    m_prompts->fileNames.append(m_folder);
    m_recorder->startRecordProcess();
    return m_recorder->isRecording();
}

void EventRecorderTest::feed(int from, int to, const Stream &stream)
{
    for (int index = from; index < to; ++index) {
        m_now->fetch_add(StepMs);
        m_recorder->addData(liveRecord(index, stream.offAt(index), stream.outputCount));
        QCoreApplication::processEvents();
    }
}

QStringList EventRecorderTest::logFiles() const
{
    return QDir(m_folder).entryList({QStringLiteral("*.dsx")}, QDir::Files, QDir::Name);
}

void EventRecorderTest::eventsMakeFiles_data()
{
    QTest::addColumn<int>("protectionCount");
    QTest::addColumn<int>("outputCount");
    QTest::addColumn<bool>("offFromStart");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("before");

    // 30 ms per record: 5 s after arming is record 166; D = 1 s holds 33.
    QTest::newRow("event at 5 s") << 1 << 8 << false << 166 << 1 << 33;
    QTest::newRow("fifth output watched") << 5 << 8 << false << 166 << 1 << 33;
    QTest::newRow("already off at arming") << 1 << 8 << true << -1 << 0 << 0;
    QTest::newRow("count 0") << 0 << 8 << false << 166 << 0 << 0;
    QTest::newRow("count 6") << 6 << 8 << false << 166 << 0 << 0;
    QTest::newRow("count -1") << -1 << 8 << false << 166 << 0 << 0;
    QTest::newRow("seven outputs") << 1 << 7 << false << 166 << 0 << 0;
    QTest::newRow("no outputs") << 1 << 0 << false << 166 << 0 << 0;
    QTest::newRow("twenty outputs") << 1 << 20 << false << 166 << 1 << 33;
    QTest::newRow("within the first D") << 1 << 8 << false << 10 << 1 << 10;
}

void EventRecorderTest::eventsMakeFiles()
{
    QFETCH(int, protectionCount);
    QFETCH(int, outputCount);
    QFETCH(bool, offFromStart);
    QFETCH(int, event);
    QFETCH(int, files);
    QFETCH(int, before);

    m_recorder->setProtectionCount(protectionCount);
    QVERIFY(arm());
    Stream stream;
    stream.outputCount = outputCount;
    stream.offFromStart = offFromStart;
    if (event >= 0)
        stream.offStarts.append(event);
    stream.offLength = 300;
    feed(0, 300, stream);
    QVERIFY(waitUntil([this] { return !m_recorder->isWritingFile(); }));
    QCOMPARE(logFiles().size(), files);
    if (files == 0)
        return;
    const ReplayedLog log = replayLog(m_folder + QLatin1Char('/') + logFiles().first());
    QVERIFY(log.opened);
    QVERIFY(consecutive(log));
    QVERIFY(m_recorder->lastFileSaved());
    const QPair<int, int> split = splitAt(log, event);
    QVERIFY2(qAbs(split.first - before) <= 1, qPrintable(QString::number(split.first)));
    QVERIFY2(qAbs(split.second - 33) <= 1, qPrintable(QString::number(split.second)));
    QVERIFY(m_recorder->isRecording());
}

void EventRecorderTest::twoEventsGiveTwoFiles()
{
    QVERIFY(arm());
    Stream stream;
    stream.offStarts = {166, 400};
    stream.offLength = 60;
    // Fed far faster than 30 ms per record: let each file end in between.
    feed(0, 300, stream);
    QVERIFY(waitUntil([this] { return !m_recorder->isWritingFile(); }));
    feed(300, 600, stream);
    QVERIFY(waitUntil([this] { return !m_recorder->isWritingFile(); }));
    const QStringList files = logFiles();
    QCOMPARE(files.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const ReplayedLog log = replayLog(m_folder + QLatin1Char('/') + files.at(i));
        QVERIFY(consecutive(log));
        const QPair<int, int> split = splitAt(log, stream.offStarts.at(i));
        QVERIFY(qAbs(split.first - 33) <= 1);
        QVERIFY(qAbs(split.second - 33) <= 1);
    }
}

void EventRecorderTest::disarmDuringFileCompletesIt()
{
    // Without a link the page waits for the file and ends it at once.
    QSignalSpy stopped(m_recorder.get(), &EventLogRecorderWidget::recordStopped);
    QVERIFY(arm());
    Stream stream;
    stream.offStarts = {166};
    feed(0, 176, stream);
    QVERIFY(m_recorder->isWritingFile());
    m_recorder->stopRecordProcess();
    QVERIFY(waitUntil([&stopped] { return stopped.size() == 1; }));
    QVERIFY(!m_recorder->isRecording());
    QVERIFY(!m_recorder->isWritingFile());
    const ReplayedLog log = replayLog(m_folder + QLatin1Char('/') + logFiles().value(0));
    QVERIFY(consecutive(log));
    QCOMPARE(log.records.last().response.ranges.value(0), 175);
    QVERIFY(qAbs(splitAt(log, 166).first - 33) <= 1);
    // Both loops have ended: whatever they posted is delivered before this.
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(stopped.size(), 1);
}

void EventRecorderTest::disarmWithoutStreamEndsFileAfterGrace()
{
    // No sensor: the stream would complete the file, but it stops coming.
    QSignalSpy stopped(m_recorder.get(), &EventLogRecorderWidget::recordStopped);
    QVERIFY(arm());
    m_recorder->setSensor(nullptr);
    Stream stream;
    stream.offStarts = {166};
    feed(0, 170, stream);
    m_recorder->stopRecordProcess();
    QVERIFY(m_recorder->isWritingFile());
    QCOMPARE(stopped.size(), 0);
    QVERIFY(waitUntil([&stopped] { return stopped.size() == 1; }));
    QVERIFY(!m_recorder->isWritingFile());
    const ReplayedLog log = replayLog(m_folder + QLatin1Char('/') + logFiles().value(0));
    QCOMPARE(log.records.last().response.ranges.value(0), 169);
}

void EventRecorderTest::stalledStreamEndsFile()
{
    // The link is lost mid-file: the file ends and the page stays armed.
    QSignalSpy stopped(m_recorder.get(), &EventLogRecorderWidget::recordStopped);
    QVERIFY(arm());
    Stream stream;
    stream.offStarts = {166};
    feed(0, 180, stream);
    QVERIFY(m_recorder->isWritingFile());
    QVERIFY(waitUntil([this] { return !m_recorder->isWritingFile(); }));
    QVERIFY(m_recorder->isRecording());
    QCOMPARE(stopped.size(), 0);
    const ReplayedLog log = replayLog(m_folder + QLatin1Char('/') + logFiles().value(0));
    QCOMPARE(log.records.last().response.ranges.value(0), 179);
    QVERIFY(m_recorder->lastFileSaved());
}

void EventRecorderTest::disarmWhileWaitingDiscardsBuffer()
{
    QSignalSpy stopped(m_recorder.get(), &EventLogRecorderWidget::recordStopped);
    QVERIFY(arm());
    feed(0, 50, Stream());
    m_recorder->stopRecordProcess();
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!m_recorder->isRecording());
    // Re-armed, an event writes only what came after the new arming.
    QVERIFY(arm());
    Stream stream;
    stream.offStarts = {60};
    feed(50, 150, stream);
    QVERIFY(waitUntil([this] { return !m_recorder->isWritingFile(); }));
    const ReplayedLog log = replayLog(m_folder + QLatin1Char('/') + logFiles().value(0));
    QCOMPARE(log.records.first().response.ranges.value(0), 50);
}

void EventRecorderTest::elapsedReadoutCountsDays()
{
    QVERIFY(arm());
    auto *readout = m_recorder->findChildren<QLabel *>().value(3);
    QVERIFY(readout);
    const qint64 origin = m_now->load();
    m_now->store(origin + 86399000);
    QVERIFY(waitUntil([readout] { return readout->text() == QStringLiteral("23:59:59"); }));
    m_now->store(origin + 25 * 3600000LL);
    QVERIFY(waitUntil([readout] { return readout->text() == QStringLiteral(" 1 01:00:00"); }));
    m_recorder->stopRecordProcess();
    QVERIFY(waitUntil([readout] { return readout->text() == QStringLiteral("00:00:00"); }));
}

void EventRecorderTest::armingAsksForFolder()
{
    QSignalSpy started(m_recorder.get(), &EventLogRecorderWidget::recordStarted);
    m_recorder->startRecordProcess();
    QVERIFY(!m_recorder->isRecording());
    QCOMPARE(started.size(), 0);
    QVERIFY(arm());
    QCOMPARE(started.size(), 1);
    QCOMPARE(m_prompts->calls.last().kind, QStringLiteral("folder"));
    QCOMPARE(m_prompts->calls.last().title, QStringLiteral("Select a folder for the event files"));
    QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(),
             QFileInfo(m_dir->path()).canonicalFilePath());
    QVERIFY(!m_recorder->findChild<QComboBox *>()->isEnabled());
    m_recorder->stopRecordProcess();
    QVERIFY(m_recorder->findChild<QComboBox *>()->isEnabled());
}

void EventRecorderTest::failedFileStopsWithOneMessage_data()
{
    QTest::addColumn<bool>("folderMissing");
    QTest::addColumn<int>("roomForRecords");
    QTest::addColumn<QString>("reason");

    // The folder removed after arming: the event file cannot be created.
    QTest::newRow("folder missing") << true << 0 << "its folder does not exist.";
    // Room for a few records beyond the header (as on a full disk): the
    // writes after them fail.
    QTest::newRow("writes fail") << false << 40000 << "the disk is full.";
}

// The first event file that cannot be created or written disarms the
// recorder with one message naming the file and why; what was written
// stays in a file of its own that the message names, and no later event
// tries again.
void EventRecorderTest::failedFileStopsWithOneMessage()
{
    QFETCH(bool, folderMissing);
    QFETCH(int, roomForRecords);
    QFETCH(QString, reason);

    qint64 headerSize = 0;
    {
        const QString probe = m_dir->filePath(QStringLiteral("header.dsx"));
        MeasurementManager manager;
        QVERIFY(manager.startRecording(probe, true));
        QVERIFY(manager.close(MeasurementManager::RecordFile));
        headerSize = QFileInfo(probe).size();
        QVERIFY(QFile::remove(probe));
    }
    QVERIFY(arm());
    if (folderMissing)
        QVERIFY(QDir(m_folder).removeRecursively());
    QSignalSpy stopped(m_recorder.get(), &EventLogRecorderWidget::recordStopped);
    Stream stream;
    stream.offStarts = {60, 200};
    stream.offLength = 40;
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (roomForRecords > 0) {
            limit = std::make_unique<FileSizeLimit>(
                static_cast<rlim_t>(headerSize + 2000 + roomForRecords));
            QVERIFY(limit->isSet());
        }
        feed(0, 300, stream);
        QVERIFY(waitUntil([this] { return !m_recorder->isWritingFile(); }));
    }
    // The message is shown once the failure has been handled.
    QVERIFY(waitUntil([this] { return !messagesOf(*m_prompts).isEmpty(); }));
    QVERIFY(!m_recorder->isRecording());
    QVERIFY(!m_recorder->lastFileSaved());
    // Another switch-off: an armed recorder would begin a file at once. Any
    // second message of its own or of the first file would be posted before
    // the marker delivered after it.
    stream.offStarts = {330};
    feed(300, 400, stream);
    QVERIFY(!m_recorder->isWritingFile());
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(stopped.size(), 1);
    const QList<PromptCall> messages = messagesOf(*m_prompts);
    QCOMPARE(messages.size(), 1);
    const QStringList lines = messages.first().text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), folderMissing ? 2 : 3);
    const QString prefix = QDir::toNativeSeparators(m_folder + QLatin1Char('/'));
    QVERIFY2(lines.first().startsWith(prefix), qPrintable(lines.first()));
    QVERIFY2(lines.first().endsWith(QStringLiteral(".dsx could not be saved: ") + reason),
             qPrintable(lines.first()));
    QCOMPARE(lines.last(), QStringLiteral("The event recorder was stopped."));
    if (folderMissing)
        return;
    // The records written before the failure stay in the file named, the
    // event file's name with "-incomplete".
    const QString fileName
        = lines.first().left(lines.first().indexOf(QStringLiteral(".dsx could")));
    const QRegularExpression keptLine(QRegularExpression::anchoredPattern(
        QStringLiteral("The scans recorded until then, (\\d+) in all, "
                       "were kept in (.*)\\.")));
    const QRegularExpressionMatch kept = keptLine.match(lines.at(1));
    QVERIFY2(kept.hasMatch(), qPrintable(lines.at(1)));
    QCOMPARE(kept.captured(2), fileName + QStringLiteral("-incomplete.dsx"));
    QCOMPARE(logFiles(), QStringList{QFileInfo(kept.captured(2)).fileName()});
    const ReplayedLog log = replayLog(QDir::fromNativeSeparators(kept.captured(2)));
    QVERIFY(log.opened);
    QVERIFY2(!log.records.isEmpty(), qPrintable(kept.captured(2)));
    QCOMPARE(log.records.size(), kept.captured(1).toInt());
}

namespace {

// The room a line edit keeps around its text: the style's frame and the
// line edit's own two pixels on each side.
int textRoom(const QLineEdit &field)
{
    return 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field) + 2 * 2;
}

} // namespace

// The duration label's second line starts without the blank of the
// source text, and the folder field shows its placeholder whole at the
// page's narrowest.
void EventRecorderTest::formTextsShowWhole()
{
    const QLabel *duration = m_recorder->findChildren<QLabel *>().value(0);
    QVERIFY(duration);
    QCOMPARE(duration->text(),
             QStringLiteral("Log duration before and after\nthe Protection output is off:"));
    m_recorder->resize(m_recorder->minimumSizeHint());
    m_recorder->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_recorder.get()));
    const auto *field = m_recorder->findChild<QLineEdit *>();
    QCOMPARE(field->placeholderText(), QStringLiteral("Please specify a folder!"));
    QVERIFY(field->width()
            >= field->fontMetrics().horizontalAdvance(field->placeholderText()) + textRoom(*field));
}

void EventRecorderTest::placeholderKeepsFieldWide_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("en") << QStringLiteral("Please specify a folder!");
    QTest::newRow("ja") << QString::fromUtf8("フォルダを指定してください。");
    QTest::newRow("zh") << QString::fromUtf8("请指定一个文件夹！");
    QTest::newRow("long") << QStringLiteral("Please specify the folder for the event files first!");
}

// A field beside two buttons in a row squeezed to its narrowest.
void EventRecorderTest::placeholderKeepsFieldWide()
{
    QFETCH(QString, text);
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    auto *field = new QLineEdit(&row);
    layout->addWidget(field);
    layout->addWidget(new QToolButton(&row));
    layout->addWidget(new QToolButton(&row));
    RecorderTexts::setWholePlaceholder(field, text);
    QCOMPARE(field->placeholderText(), text);
    row.resize(row.minimumSizeHint());
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY2(field->width() >= field->fontMetrics().horizontalAdvance(text) + textRoom(*field),
             qPrintable(QString::number(field->width())));

    // The interface font, or a style sheet, set once the field was built.
    row.setStyleSheet(QStringLiteral("QLineEdit { font-size: 24px; font-weight: bold; }"));
    row.resize(row.minimumSizeHint());
    QTRY_VERIFY2(field->width() >= field->fontMetrics().horizontalAdvance(text) + textRoom(*field),
                 qPrintable(QString::number(field->width())));
}

ZW_TEST_MAIN(EventRecorderTest)
#include "tst_eventrecorder.moc"
