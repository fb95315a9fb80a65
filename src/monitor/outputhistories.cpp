/*
 * Keeps a sliding window of states per output and turns a status into table rows.
 * OutputHistories::record fills the tables, and buildStatusRows reads them back through history().
 * A row's state comes from the status passed in but its history from the tables, so a status has
 * to be recorded first if the history is to end with that same state.
 */
#include "outputhistories.h"

#include <algorithm>

void OutputHistories::append(QMap<int, QQueue<qlonglong>> &table, const QList<bool> &states)
{
    for (int index = 0; index < states.size(); ++index) {
        // The index operator creates an empty queue when an output first appears. Outputs beyond
        // the end of a shorter list keep their older entries.
        QQueue<qlonglong> &queue = table[index];
        queue.enqueue(states.at(index) ? 1 : 0);
        while (queue.size() > Length)
            queue.dequeue();
    }
}

void OutputHistories::record(const SafetyData::SafetyOperatingStatus &status)
{
    append(m_tables[Protection], status.ossdStatus);
    append(m_tables[Warning], status.warningStatus);
    append(m_tables[Muting], status.mutingState);
    append(m_tables[Reset], status.resetRequest);
}

void OutputHistories::clear()
{
    for (auto &table : m_tables)
        table.clear();
}

QQueue<qlonglong> OutputHistories::history(Kind kind, int index) const
{
    // An index never recorded gives an empty queue, and value() inserts nothing into the table.
    return m_tables[kind].value(index);
}

namespace {

using Type = DetectionTableTypes::OperationStatusType;

bool covers(const QList<bool> &states, int count)
{
    // Guards the at(index) calls in the loops below: two states cover a count of 2 but not 3. An
    // empty list fails even for a count of 0.
    return !states.isEmpty() && states.size() >= count;
}

DetectionStatusItem row(Type type, int number, bool status, const QQueue<qlonglong> &history)
{
    DetectionStatusItem item;
    item.type = type;
    item.number = number;
    item.status = status;
    item.history = history;
    return item;
}

// Every output below count, with its state.
void appendOutputs(QVector<DetectionStatusItem> &rows, Type type, const QList<bool> &states,
                   int count, const OutputHistories &histories, OutputHistories::Kind kind)
{
    if (!covers(states, count))
        return;
    // Row numbers count from 1 but histories from 0, so the row numbered 1 carries the history of
    // index 0.
    for (int index = 0; index < count; ++index)
        rows.append(row(type, index + 1, states.at(index), histories.history(kind, index)));
}

// Only the outputs below count whose state is set.
void appendActive(QVector<DetectionStatusItem> &rows, Type type, const QList<bool> &states,
                  int count, const OutputHistories &histories, OutputHistories::Kind kind)
{
    if (!covers(states, count))
        return;
    for (int index = 0; index < count; ++index) {
        if (states.at(index))
            rows.append(row(type, index + 1, true, histories.history(kind, index)));
    }
}

} // namespace

QVector<DetectionStatusItem> buildStatusRows(const SafetyData::SafetyOperatingStatus &status,
                                             const StatusRowContext &context,
                                             const OutputHistories &histories)
{
    QVector<DetectionStatusItem> rows;
    const int protection = std::max(0, context.protectionCount);
    const int warning = std::max(0, context.warningCount);
    appendOutputs(rows, DetectionTableTypes::OSSDStatusType, status.ossdStatus, protection,
                  histories, OutputHistories::Protection);
    appendOutputs(rows, DetectionTableTypes::WARNStatusType, status.warningStatus, warning,
                  histories, OutputHistories::Warning);
    // Muting and reset rows are bounded by the protection count: with a count of 2 and four muting
    // states, only the first two can give rows.
    if (context.mutingEnabled) {
        appendActive(rows, DetectionTableTypes::MUTINGStatusType, status.mutingState, protection,
                     histories, OutputHistories::Muting);
    }
    if (context.interlockEnabled) {
        appendActive(rows, DetectionTableTypes::RESETStatusType, status.resetRequest, protection,
                     histories, OutputHistories::Reset);
    }
    // Lockout and contamination belong to no single output and have no table, hence number 0 and
    // an empty history.
    if (status.lockoutStatus)
        rows.append(row(DetectionTableTypes::LockoutStatusType, 0, true, {}));
    if (status.contaminationStatus)
        rows.append(row(DetectionTableTypes::CleanStatusType, 0, true, {}));
    return rows;
}
