/*
 * Checks how recorded statuses become per-output histories and how one status becomes the rows of
 * the output table. A status is first given to OutputHistories::record(), then buildStatusRows()
 * combines it with the region counts and enable flags of a StatusRowContext and attaches the
 * matching history to a row. The data test covers which rows appear and in which order; the others
 * cover the length, content and clearing of the histories.
 */
#include "outputhistories.h"
#include "testprogram.h"

#include <QTest>

using Status = SafetyData::SafetyOperatingStatus;
using Types = DetectionTableTypes;

namespace {

// Turns a digit string into states, "101" into true, false, true; a character other than '1'
// counts as false and an empty string gives an empty list.
QList<bool> states(const QString &pattern)
{
    QList<bool> list;
    for (const QChar c : pattern)
        list.append(c == QLatin1Char('1'));
    return list;
}

// A row as "type:number:state", e.g. "0:2:1".
QStringList describe(const QVector<DetectionStatusItem> &rows)
{
    QStringList list;
    for (const DetectionStatusItem &item : rows)
        list.append(QStringLiteral("%1:%2:%3").arg(item.type).arg(item.number).arg(item.status));
    return list;
}

} // namespace

// The output histories and the rows of the output-status table built from
// one record.
class OutputStatusRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void historyKeepsLastHundred();
    void rowsCarryTheirOutputsHistory();
    void clearEmptiesEveryTable();
};

void OutputStatusRowsTest::rows_data()
{
    QTest::addColumn<QString>("ossd");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("muting");
    QTest::addColumn<QString>("reset");
    QTest::addColumn<bool>("lockout");
    QTest::addColumn<bool>("clean");
    QTest::addColumn<int>("protectionCount");
    QTest::addColumn<int>("warningCount");
    QTest::addColumn<bool>("mutingEnabled");
    QTest::addColumn<bool>("interlockEnabled");
    QTest::addColumn<QStringList>("expected");

    // The region count cuts off surplus states: of "1010" with 2 regions the first two remain.
    // Numbers start at 1, and a cleared protection output still gets a row with state 0.
    QTest::newRow("two protection of four states")
        << "1010"
        << ""
        << ""
        << "" << false << false << 2 << 0 << false << false << QStringList{"0:1:1", "0:2:0"};
    // With fewer states than regions the group gives no rows at all, not even for the state that
    // is present.
    QTest::newRow("one state for two regions gives none")
        << "1"
        << ""
        << ""
        << "" << false << false << 2 << 0 << false << false << QStringList{};
    QTest::newRow("no regions, no rows")
        << "11"
        << "11"
        << ""
        << "" << false << false << 0 << 0 << false << false << QStringList{};
    // Types come in ascending order, protection as 0 and warning as 1, and each type numbers its
    // outputs from 1 again.
    QTest::newRow("protection then warning")
        << "01"
        << "110"
        << ""
        << "" << false << false << 2 << 3 << false << false
        << QStringList{"0:1:0", "0:2:1", "1:1:1", "1:2:1", "1:3:0"};
    // Muting rows differ from protection rows: a cleared state gets none. "01" therefore gives
    // just "2:2:1", which keeps the number 2 of its output.
    QTest::newRow("muting only for set states while enabled")
        << "00"
        << ""
        << "01"
        << "" << false << false << 2 << 0 << true << false
        << QStringList{"0:1:0", "0:2:0", "2:2:1"};
    QTest::newRow("muting disabled hides muting rows")
        << "00"
        << ""
        << "11"
        << "" << false << false << 2 << 0 << false << false << QStringList{"0:1:0", "0:2:0"};
    // The muting list is measured against the protection count: one state for 2 regions gives no
    // muting row although it is set.
    QTest::newRow("muting list shorter than protection count")
        << "00"
        << ""
        << "1"
        << "" << false << false << 2 << 0 << true << false << QStringList{"0:1:0", "0:2:0"};
    QTest::newRow("reset requests while interlock enabled")
        << "0"
        << ""
        << ""
        << "1" << false << false << 1 << 0 << false << true << QStringList{"0:1:0", "3:1:1"};
    // Muting is enabled in this row to show that it does not stand in for the interlock flag.
    QTest::newRow("reset requests without interlock")
        << "0"
        << ""
        << ""
        << "1" << false << false << 1 << 0 << true << false << QStringList{"0:1:0"};
    // Lockout and cleaning rows belong to no single output, so they carry the number 0 and follow
    // the numbered rows.
    QTest::newRow("lockout and window cleaning last")
        << "1"
        << ""
        << "1"
        << "1" << true << true << 1 << 0 << true << true
        << QStringList{"0:1:1", "2:1:1", "3:1:1", "4:0:1", "5:0:1"};
    // The two flags give their rows even with both region counts at 0.
    QTest::newRow("flags without an area")
        << ""
        << ""
        << ""
        << "" << true << true << 0 << 0 << false << false << QStringList{"4:0:1", "5:0:1"};
}

void OutputStatusRowsTest::rows()
{
    QFETCH(QString, ossd);
    QFETCH(QString, warning);
    QFETCH(QString, muting);
    QFETCH(QString, reset);
    QFETCH(bool, lockout);
    QFETCH(bool, clean);
    QFETCH(int, protectionCount);
    QFETCH(int, warningCount);
    QFETCH(bool, mutingEnabled);
    QFETCH(bool, interlockEnabled);
    QFETCH(QStringList, expected);

    Status status;
    status.ossdStatus = states(ossd);
    status.warningStatus = states(warning);
    status.mutingState = states(muting);
    status.resetRequest = states(reset);
    status.lockoutStatus = lockout;
    status.contaminationStatus = clean;
    OutputHistories histories;
    // Recorded before the rows are built, because the rows take their histories from here.
    histories.record(status);
    // Filled by position: two counts, then two flags. Swapping neighbours of the same type would
    // still compile.
    const StatusRowContext context{protectionCount, warningCount, mutingEnabled, interlockEnabled};
    const QVector<DetectionStatusItem> rows = buildStatusRows(status, context, histories);
    QCOMPARE(describe(rows), expected);
    for (const DetectionStatusItem &item : rows) {
        // Lockout and cleaning rows carry no history; the others hold one entry, as one status was
        // recorded.
        if (item.type == Types::LockoutStatusType || item.type == Types::CleanStatusType)
            QVERIFY(item.history.isEmpty());
        else
            QCOMPARE(item.history.size(), 1);
    }
}

void OutputStatusRowsTest::historyKeepsLastHundred()
{
    OutputHistories histories;
    Status status;
    // One record more than the limit, numbered 0 to 100, so that exactly one entry has to be
    // dropped.
    for (int i = 0; i < OutputHistories::Length + 1; ++i) {
        // Output 1 is set on the first record only; output 2 on every odd one.
        status.ossdStatus = {i == 0, i % 2 == 1};
        histories.record(status);
    }
    // Histories are addressed from 0, so output 1 is index 0 here, unlike the numbers in the table
    // rows.
    const QQueue<qlonglong> first = histories.history(OutputHistories::Protection, 0);
    QCOMPARE(first.size(), OutputHistories::Length);
    QVERIFY(!first.contains(1)); // the 101st record dropped the oldest
    const QQueue<qlonglong> second = histories.history(OutputHistories::Protection, 1);
    QCOMPARE(second.size(), OutputHistories::Length);
    QCOMPARE(second.first(), 1); // record 1, oldest kept
    QCOMPARE(second.last(), 0);  // record 100
}

void OutputStatusRowsTest::rowsCarryTheirOutputsHistory()
{
    OutputHistories histories;
    Status status;
    status.ossdStatus = {true, false};
    status.warningStatus = {false};
    histories.record(status);
    status.ossdStatus = {false, false};
    status.warningStatus = {true};
    histories.record(status);
    // The context gives 2 protection regions and 1 warning region, so rows 0 and 1 are protection
    // outputs and row 2 is the warning output.
    const QVector<DetectionStatusItem> rows
        = buildStatusRows(status, {2, 1, false, false}, histories);
    QCOMPARE(rows.size(), 3);
    // Entries run from oldest to newest: output 1 was set in the first record and cleared in the
    // second, giving 1 then 0.
    QCOMPARE(rows.at(0).history, (QQueue<qlonglong>() << 1 << 0));
    QCOMPARE(rows.at(1).history, (QQueue<qlonglong>() << 0 << 0));
    QCOMPARE(rows.at(2).history, (QQueue<qlonglong>() << 0 << 1));
}

void OutputStatusRowsTest::clearEmptiesEveryTable()
{
    OutputHistories histories;
    // Built by position; the lists are the output states, and four of the six hold one set state
    // so that there is something to clear.
    Status status(0, 0, false, 0, false, {true}, {}, {true}, {}, {true}, {true});
    histories.record(status);
    histories.clear();
    // Runs up to KindCount, so a kind added before that marker is checked too. Asking for output 0
    // of a cleared table must give an empty history.
    for (int kind = 0; kind < OutputHistories::KindCount; ++kind)
        QVERIFY(histories.history(static_cast<OutputHistories::Kind>(kind), 0).isEmpty());
}

ZW_TEST_MAIN(OutputStatusRowsTest)
#include "tst_outputstatusrows.moc"
