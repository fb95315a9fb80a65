/*
 * Turns a list of detection log entries into table cells. Incoming entries replace the list inside
 * a model reset, and data() then builds the texts on request through cellTexts, which asks isShown
 * whether a number or "--" appears. An empty list is a state of its own: the row and column
 * counts, the cell text, the alignment and the headers switch to a single message cell. The dual
 * protection and reference monitor flags are only stored here for others to read and do not alter
 * the cells.
 */
#include "detectionlogmodel.h"

#include "labeltext.h"
#include "regionname.h"

#include <QBrush>
#include <QColor>

namespace {

constexpr int MaxProtections = DetectionLogData::OutputCount;
const char DetectionTimeFormat[] = "yyyy/MM/dd hh:mm:ss";

QString protectionName(int protection)
{
    // Protections are counted from 0 in this model, while the name lookup is passed numbers from
    // 1.
    return RegionName::protection(protection + 1);
}

QString onOffText(const DetectionLogData &log, int protection)
{
    // An output without an entry in ioFlags reads as OFF.
    return log.ioFlags.value(protection, false) ? QStringLiteral("ON") : QStringLiteral("OFF");
}

QString valueText(const DetectionLogData &log, int protection, long value)
{
    return DetectionLogModel::isShown(log, protection, value) ? QString::number(value)
                                                              : QStringLiteral("--");
}

} // namespace

DetectionLogModel::DetectionLogModel(QObject *parent) : QAbstractTableModel(parent) {}

bool DetectionLogModel::isShown(const DetectionLogData &log, int protection, long value)
{
    // The limit itself still counts as shown: 20000 appears as a number, 20001 as "--". A missing
    // flag is taken as OFF and so does not suppress the value.
    return value <= MaxShownDistance && !log.ioFlags.value(protection, false);
}

QStringList DetectionLogModel::cellTexts(const DetectionLogData &log, int number,
                                         int protectionCount, const QString &stepSuffix)
{
    // The first protection is written before the loop, so the bound starts at 1. A count of 0
    // gives one line per cell, a count of 7 gives five.
    const int extraEnd = qBound(1, protectionCount, MaxProtections);
    const auto labelled = [](const QString &name, const QString &value) {
        return QLatin1Char(' ') + LabelText::labelled(name, value) + QLatin1Char(' ');
    };
    // The lambda pads both sides with a space; chopped(1) drops the one that would stand before
    // the line break.
    QString io = labelled(tr("Area"), QString::number(log.areaNumber)).chopped(1)
                 + QLatin1Char('\n') + labelled(protectionName(0), onOffText(log, 0));
    QString distance = labelled(protectionName(0), valueText(log, 0, log.minDistances.value(0, 0))
                                                       + QStringLiteral(" [mm]"));
    // The suffix goes behind the first protection only; the lines added in the loop do not get it.
    QString step
        = labelled(protectionName(0), valueText(log, 0, log.steps.value(0, 0))) + stepSuffix;
    for (int i = 1; i < extraEnd; ++i) {
        io += QLatin1Char('\n') + labelled(protectionName(i), onOffText(log, i));
        distance += QLatin1Char('\n')
                    + labelled(protectionName(i), valueText(log, i, log.minDistances.value(i, 0))
                                                      + QStringLiteral(" [mm]"));
        step += QLatin1Char('\n')
                + labelled(protectionName(i), valueText(log, i, log.steps.value(i, 0)));
    }
    // The timestamp is taken as seconds before the time of reading: with a reading at 12:00:00 and
    // a timestamp of 90, the detection is shown as 11:58:30.
    const QDateTime detected = log.readTime.addSecs(-log.timestamp);
    return {QStringLiteral(" %1%2").arg(tr("Log")).arg(number), io, distance, step,
            QStringLiteral(" %1").arg(detected.toString(QLatin1String(DetectionTimeFormat)))};
}

int DetectionLogModel::rowCount(const QModelIndex &parent) const
{
    // The table never has zero rows at the top level, because the message needs one. Use
    // entryCount() to learn how many entries there are.
    return parent.isValid() ? 0 : qMax(1, m_logs.size());
}

int DetectionLogModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_logs.isEmpty() ? 1 : ColumnCount;
}

QVariant DetectionLogModel::data(const QModelIndex &index, int role) const
{
    // This rejects invalid indexes and rows or columns out of range, so m_logs.at(row) below stays
    // within the list once the empty case is handled.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        if (m_logs.isEmpty())
            return index.column() == 0 ? QVariant(tr("No detection logs")) : QVariant();
        // The five texts are built anew for each request and one is picked, so a changed
        // protection count shows as soon as a cell is read again.
        return cellTexts(m_logs.at(row), row + 1, m_protectionCount, m_stepSuffix)
            .value(index.column());
    case Qt::TextAlignmentRole:
        return m_logs.isEmpty() ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The highlight is tested before the striping, so it also wins on the grey rows 1, 3, 5
        // and so on.
        if (row == m_highlightedRow)
            return QBrush(QColor(Qt::blue).lighter(180));
        if (row % 2 == 1)
            return QBrush(QColor(245, 245, 245));
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant DetectionLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return m_logs.isEmpty() ? QVariant() : QVariant(section + 1);
    if (m_logs.isEmpty())
        return section == 0 ? QVariant(tr("Details")) : QVariant();
    switch (section) {
    case 0:
        return tr("Log");
    case 1:
        return QStringLiteral("IO");
    case 2:
        return tr("Min distance");
    case 3:
        return tr("Step");
    case 4:
        return tr("Timestamp");
    default:
        return QVariant();
    }
}

Qt::ItemFlags DetectionLogModel::flags(const QModelIndex &index) const
{
    return QAbstractTableModel::flags(index) & ~Qt::ItemIsEditable;
}

void DetectionLogModel::setHighlightedRow(int row)
{
    // The row is not checked: -1 matches no row and so removes the highlight. The signal spans the
    // whole table because the row highlighted before must be repainted as well.
    m_highlightedRow = row;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

DetectionLogData DetectionLogModel::logAt(int row) const
{
    // Callers may pass -1 or the message row of an empty table and get a default entry.
    return row >= 0 && row < m_logs.size() ? m_logs.at(row) : DetectionLogData();
}

void DetectionLogModel::setProtectionCount(int count)
{
    m_protectionCount = count;
}

void DetectionLogModel::setDetectionDataLogs(const QVector<DetectionLogData> &logs)
{
    // The reset is needed because filling or emptying the list also changes the number of columns,
    // between one and five.
    beginResetModel();
    m_logs = logs;
    endResetModel();
}

void DetectionLogModel::setDualProtectEnabled(bool value)
{
    m_dualProtection = value;
}

void DetectionLogModel::setReferenceMonitorEnabled(bool referenceMonitorEnabled)
{
    m_referenceMonitor = referenceMonitorEnabled;
}

void DetectionLogModel::clear()
{
    beginResetModel();
    m_dualProtection = false;
    m_referenceMonitor = false;
    m_logs.clear();
    endResetModel();
}
