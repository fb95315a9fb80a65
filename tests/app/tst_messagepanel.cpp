/*
 * Checks the log panel from outside, through its slots, its model and its tool buttons. A message
 * becomes one row of text, the lock and the maximum decide which rows stay, and a save writes the
 * rows to a file and then reports its outcome as a further row. The tests build their own panels,
 * so rows never carry over. They do share the temporary folder, the application name and the
 * current directory, which a save can change. Tests that save install scripted prompts first to
 * answer the file dialog.
 */
#include "filesizelimit.h"
#include "logmessagemodel.h"
#include "logmessagewidget.h"
#include "scriptedprompts.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// Qt Test runs the private slots in declaration order, and a slot ending in _data supplies the
// rows for the test of the same name.
class TestMessagePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowShowsTimeKindHeaderAndMessage_data();
    void rowShowsTimeKindHeaderAndMessage();
    void lockedPanelDropsEverything();
    void fullPanelPushesTheOldestOut();
    void smallestMaximumIsTwo_data();
    void smallestMaximumIsTwo();
    void clearingAnEmptyPanelResets();
    void savingWritesOneLinePerRow();
    void savingAnEmptyPanel();
    void lockedSaveWritesWithoutARow();
    void failedSaveKeepsThePreviousFile_data();
    void failedSaveKeepsThePreviousFile();
    void cancelledSaveChangesNothing();
    void passwordsNeverReachARow();
    void floodKeepsTheMaximum();

private:
    static QString rowText(const LogMessageWidget &panel, int row)
    {
        return panel.model()->index(row, 0).data().toString();
    }

    QTemporaryDir m_folder;
};

void TestMessagePanel::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none of them runs without a
    // folder to write to.
    QVERIFY(m_folder.isValid());
    // Rows about a save use this name as their header, as in "Zonewright: Log is saved
    // successfully.", so the expected texts below depend on it.
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright"));
    QDir::setCurrent(m_folder.path());
}

void TestMessagePanel::rowShowsTimeKindHeaderAndMessage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("kind");
    QTest::newRow("error") << int(LogMessageWidget::ERROR_MESSAGE) << "Error";
    QTest::newRow("warning") << int(LogMessageWidget::WARNING_MESSAGE) << "Warning";
    QTest::newRow("information") << int(LogMessageWidget::INFORMATION_MESSAGE) << "Information";
}

void TestMessagePanel::rowShowsTimeKindHeaderAndMessage()
{
    QFETCH(int, type);
    QFETCH(QString, kind);
    LogMessageWidget panel;
    panel.addMessage(LogMessageWidget::MessageType(type), QStringLiteral("Connection"),
                     QStringLiteral("<b>Timeout</b> failed count 2"));
    QCOMPARE(panel.model()->rowCount(), 1);
    // Two spaces separate time, kind and text, as in "2024-01-31 10:20:30.123  Error  Connection:
    // ...". The pattern is anchored at both ends, so extra text before the time fails too.
    const QRegularExpression form(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  (\\w+)  (.*)$"));
    const QRegularExpressionMatch match = form.match(rowText(panel, 0));
    QVERIFY2(match.hasMatch(), qPrintable(rowText(panel, 0)));
    QCOMPARE(match.captured(1), kind);
    // The tags are expected back unchanged: a row holds plain text, with markup neither stripped
    // nor escaped.
    QCOMPARE(match.captured(2), QStringLiteral("Connection: <b>Timeout</b> failed count 2"));
}

void TestMessagePanel::lockedPanelDropsEverything()
{
    ScriptedPrompts prompts;
    LogMessageWidget panel;
    panel.onInformation(QStringLiteral("a"), QStringLiteral("kept"));
    panel.setLocked(true);
    QVERIFY(panel.isLocked());
    panel.onError(QStringLiteral("b"), QStringLiteral("dropped"));
    panel.onWarning(QStringLiteral("b"), QStringLiteral("dropped"));
    panel.onInformation(QStringLiteral("b"), QStringLiteral("dropped"));
    // Neither the confirmation nor the error of a save gets through.
    prompts.fileNames << m_folder.filePath(QStringLiteral("locked.txt"))
                      << m_folder.filePath(QStringLiteral("missing/locked.txt"));
    // One target is writable and the other lies in a folder that does not exist, so both outcomes
    // of a save are tried under the lock.
    panel.save();
    panel.save();
    QCOMPARE(panel.model()->rowCount(), 1);
    // Unlocking does not bring back what was dropped: the count stays at 1 until the next message.
    panel.setLocked(false);
    QCOMPARE(panel.model()->rowCount(), 1);
    panel.onInformation(QStringLiteral("c"), QStringLiteral("after"));
    QCOMPARE(panel.model()->rowCount(), 2);
    QVERIFY(rowText(panel, 1).endsWith(QStringLiteral("c: after")));
}

// A full panel takes a new message by moving rows instead of inserting one, so views never see the
// count go above the maximum.
void TestMessagePanel::fullPanelPushesTheOldestOut()
{
    LogMessageWidget panel(nullptr, 3);
    QAbstractItemModelTester tester(panel.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < 3; ++i)
        panel.onInformation(QStringLiteral("h"), QString::number(i));
    // The spies are attached after the panel is full, so they count only what the fourth message
    // causes.
    QSignalSpy moved(panel.model(), &QAbstractItemModel::rowsMoved);
    QSignalSpy inserted(panel.model(), &QAbstractItemModel::rowsInserted);
    panel.onInformation(QStringLiteral("h"), QStringLiteral("3"));
    QCOMPARE(panel.model()->rowCount(), 3);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(moved.count(), 1);
    // Arguments 1, 2 and 4 of rowsMoved are the first row, the last row and the destination. Rows
    // 1 to 2 move to 0, which turns 0, 1, 2 into 1, 2, 0; the last row then shows message 3.
    QCOMPARE(moved.at(0).at(1).toInt(), 1);
    QCOMPARE(moved.at(0).at(2).toInt(), 2);
    QCOMPARE(moved.at(0).at(4).toInt(), 0);
    QVERIFY(rowText(panel, 0).endsWith(QStringLiteral("h: 1")));
    QVERIFY(rowText(panel, 1).endsWith(QStringLiteral("h: 2")));
    QVERIFY(rowText(panel, 2).endsWith(QStringLiteral("h: 3")));
}

void TestMessagePanel::smallestMaximumIsTwo_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("kept");
    QTest::newRow("-5") << -5 << 2;
    QTest::newRow("0") << 0 << 2;
    QTest::newRow("1") << 1 << 2;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("5") << 5 << 5;
}

void TestMessagePanel::smallestMaximumIsTwo()
{
    QFETCH(int, maximum);
    QFETCH(int, kept);
    LogMessageWidget panel(nullptr, maximum);
    QAbstractItemModelTester tester(panel.model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < 8; ++i)
        panel.onWarning(QStringLiteral("h"), QString::number(i));
    QCOMPARE(panel.model()->maximumRows(), kept);
    QCOMPARE(panel.model()->rowCount(), kept);
    QVERIFY(rowText(panel, kept - 1).endsWith(QStringLiteral("h: 7")));
    // Eight messages overfill even the largest maximum here. With 5 kept, the first row is message
    // 8 - 5 = 3; with 2 kept, it is message 6.
    QVERIFY(rowText(panel, 0).endsWith(QStringLiteral("h: %1").arg(8 - kept)));
}

void TestMessagePanel::clearingAnEmptyPanelResets()
{
    LogMessageWidget panel;
    QSignalSpy reset(panel.model(), &QAbstractItemModel::modelReset);
    panel.findChild<QToolButton *>(QStringLiteral("clearButton"))->click();
    // A clear resets the model even when there are no rows to remove.
    QCOMPARE(reset.count(), 1);
    panel.onError(QStringLiteral("h"), QStringLiteral("m"));
    panel.model()->clear();
    QCOMPARE(reset.count(), 2);
    QCOMPARE(panel.model()->rowCount(), 0);
}

void TestMessagePanel::savingWritesOneLinePerRow()
{
    ScriptedPrompts prompts;
    LogMessageWidget panel;
    panel.onError(QStringLiteral("Sensor"), QStringLiteral("Zone 3 — 日本語"));
    panel.onWarning(QStringLiteral("Connection"), QStringLiteral("Reception failed count 1"));
    // Taken before the save, because its confirmation becomes a third row that must not be in the
    // file.
    const QStringList rows = {rowText(panel, 0), rowText(panel, 1)};
    // The space and the # would break a path that was handled as a URL somewhere on the way.
    QDir(m_folder.path()).mkpath(QStringLiteral("logs #1"));
    const QString file = m_folder.filePath(QStringLiteral("logs #1/panel.txt"));
    prompts.fileNames << file;
    panel.findChild<QToolButton *>(QStringLiteral("saveButton"))->click();

    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).title, QStringLiteral("Save Log as"));
    QCOMPARE(prompts.calls.at(0).filter, QStringLiteral("Text file (*.txt)"));
    QVERIFY(prompts.calls.at(0).directory.startsWith(m_folder.path() + QLatin1Char('/')));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file is UTF-8 with a bare newline after every row, the last included; it is read without
    // text translation, so other line endings would show.
    QCOMPARE(QString::fromUtf8(written.readAll()),
             rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // A successful save makes the file's folder the current directory, which is why the test sets
    // it back at the end.
    QCOMPARE(QDir::currentPath(), QFileInfo(file).absolutePath());
    QCOMPARE(panel.model()->rowCount(), 3);
    QVERIFY(rowText(panel, 2).contains(
        QStringLiteral("  Information  Zonewright: Log is saved successfully.")));
    QDir::setCurrent(m_folder.path());
}

void TestMessagePanel::savingAnEmptyPanel()
{
    ScriptedPrompts prompts;
    LogMessageWidget panel;
    const QString file = m_folder.filePath(QStringLiteral("empty.txt"));
    prompts.fileNames << file;
    panel.save();
    QVERIFY(QFileInfo(file).isFile());
    // No rows means a file of zero bytes, without even a newline. The confirmation row comes only
    // afterwards.
    QCOMPARE(QFileInfo(file).size(), 0);
    QCOMPARE(panel.model()->rowCount(), 1);
    QVERIFY(rowText(panel, 0).endsWith(QStringLiteral("Log is saved successfully.")));
}

void TestMessagePanel::lockedSaveWritesWithoutARow()
{
    ScriptedPrompts prompts;
    LogMessageWidget panel;
    panel.onError(QStringLiteral("h"), QStringLiteral("before the lock"));
    panel.setLocked(true);
    const QString file = m_folder.filePath(QStringLiteral("locked-save.txt"));
    prompts.fileNames << file;
    panel.save();
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The lock stops new rows only; those already there are still written.
    QVERIFY(written.readAll().endsWith("h: before the lock\n"));
    QCOMPARE(panel.model()->rowCount(), 1);
}

void TestMessagePanel::failedSaveKeepsThePreviousFile_data()
{
    QTest::addColumn<bool>("limited");
    QTest::newRow("missing folder") << false;
    QTest::newRow("full disk") << true;
}

void TestMessagePanel::failedSaveKeepsThePreviousFile()
{
    QFETCH(bool, limited);
    ScriptedPrompts prompts;
    LogMessageWidget panel;
    // Each line takes about 70 bytes, so 200 rows make roughly 14000 bytes, well past the 4096
    // byte limit set below.
    for (int i = 0; i < 200; ++i)
        panel.onWarning(QStringLiteral("Connection"),
                        QStringLiteral("Timeout failed count %1").arg(i));
    const QString file = limited ? m_folder.filePath(QStringLiteral("previous.txt"))
                                 : m_folder.filePath(QStringLiteral("nowhere/panel.txt"));
    if (limited) {
        QFile previous(file);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("previous\n");
    }
    prompts.fileNames << file;
    {
        // The limit object lives only for the save. RLIM_INFINITY means no limit, so the missing
        // folder row fails because of its path alone.
        FileSizeLimit limit(limited ? 4096 : RLIM_INFINITY);
        QVERIFY(limit.isSet());
        panel.save();
    }
    QCOMPARE(panel.model()->rowCount(), 201);
    // Row 200 is the error that follows the 200 warnings. Passing both values to one arg() call
    // keeps a % in the path from being taken for a placeholder.
    QVERIFY2(rowText(panel, 200)
                 .contains(QStringLiteral("  Error  Zonewright: %1 could not be saved: %2")
                               .arg(file, limited ? QStringLiteral("the disk is full.")
                                                  : QStringLiteral("its folder does not exist."))),
             qPrintable(rowText(panel, 200)));
    if (limited) {
        QFile previous(file);
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), QByteArray("previous\n"));
        // Hidden files are listed as well, so a temporary file left beside the target under a
        // longer name would raise the count above 1.
        QCOMPARE(QDir(m_folder.path())
                     .entryList({QStringLiteral("previous.txt*")}, QDir::Files | QDir::Hidden)
                     .size(),
                 1);
    } else {
        QVERIFY(!QFileInfo::exists(file));
    }
    QDir::setCurrent(m_folder.path());
}

void TestMessagePanel::cancelledSaveChangesNothing()
{
    ScriptedPrompts prompts;
    LogMessageWidget panel;
    const QString before = QDir::currentPath();
    // No file name is scripted, so the dialog counts as cancelled: it is shown once, but no row
    // appears and the current directory stays.
    panel.save();
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(panel.model()->rowCount(), 0);
    QCOMPARE(QDir::currentPath(), before);
}

void TestMessagePanel::passwordsNeverReachARow()
{
    LogMessageWidget panel;
    panel.onError(QStringLiteral("SM01Pw3x9Qz7"),
                  QStringLiteral("Rejected: SM01Pw3x9Qz7 and UW01Pw3x9Qz7"));
    const QString row = rowText(panel, 0);
    QVERIFY2(!row.contains(QStringLiteral("Pw3x9Qz7")), qPrintable(row));
    // Looks for the middle of the password alone, so masking just its first and last characters
    // would still fail.
    QVERIFY(!row.contains(QStringLiteral("3x9Q")));
}

void TestMessagePanel::floodKeepsTheMaximum()
{
    LogMessageWidget panel;
    for (int i = 0; i < 5000; ++i)
        panel.onInformation(QStringLiteral("flood"), QString::number(i));
    QCOMPARE(panel.model()->rowCount(), LogMessageModel::DefaultMaximumRows);
    // Of 5000 messages the last 1000 remain, numbers 4000 to 4999. These literals and row 999
    // assume a default maximum of 1000 and must change with it.
    QVERIFY(rowText(panel, 0).endsWith(QStringLiteral("flood: 4000")));
    QVERIFY(rowText(panel, 999).endsWith(QStringLiteral("flood: 4999")));
}

ZW_TEST_MAIN(TestMessagePanel)
#include "tst_messagepanel.moc"
