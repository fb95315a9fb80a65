// The monitor's read-outs as every scan reaches them: the output-status
// table handed an equal list (the steady state) and a list with one sample
// changed, the function tree told an unchanged active area, and one history
// graph cell painted.
#include "detectiontabledelegate.h"
#include "detectiontablemodel.h"
#include "functionmodel.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "guibenchmarkmain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 24;
constexpr int Samples = 100;

// Built afresh on every call, as the monitor page does: equal lists share no
// data, so comparing them walks every item and sample.
QVector<DetectionStatusItem> outputRows(qlonglong lastSampleOfFirstRow)
{
    QVector<DetectionStatusItem> rows;
    rows.reserve(Rows);
    for (int row = 0; row < Rows; ++row) {
        DetectionStatusItem item;
        item.type = DetectionTableModel::OperationStatusType(row % 6);
        item.number = row / 6 + 1;
        item.status = row % 3 == 0;
        for (int sample = 0; sample < Samples; ++sample)
            item.history.enqueue((sample / 10 + row) % 2);
        rows.append(item);
    }
    rows.first().history.last() = lastSampleOfFirstRow;
    return rows;
}

void BM_DetectionListSteady(benchmark::State &state)
{
    DetectionTableModel model;
    model.setDetectionList(outputRows(0));
    const QVector<DetectionStatusItem> equal = outputRows(0);
    for (auto _ : state)
        model.setDetectionList(equal);
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_DetectionListSteady)->Unit(benchmark::kMicrosecond);

void BM_DetectionListOneSampleChanged(benchmark::State &state)
{
    DetectionTableModel model;
    const QVector<DetectionStatusItem> lists[2] = {outputRows(0), outputRows(1)};
    model.setDetectionList(outputRows(1));
    int next = 0;
    for (auto _ : state) {
        model.setDetectionList(lists[next]);
        next = 1 - next;
    }
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_DetectionListOneSampleChanged)->Unit(benchmark::kMicrosecond);

void BM_FunctionTreeSameArea(benchmark::State &state)
{
    FunctionModel model;
    SafetyData::SafetySensorSettings settings;
    model.setSensorSettings(&settings);
    model.setArea(0);
    for (auto _ : state)
        model.setArea(0);
    state.counters["rows"] = model.rowCount();
}
BENCHMARK(BM_FunctionTreeSameArea)->Unit(benchmark::kNanosecond);

void BM_PaintHistoryGraph(benchmark::State &state)
{
    DetectionTableModel model;
    model.setDetectionList(outputRows(1));
    DetectionTableDelegate delegate;
    QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 240, 40);
    const QModelIndex cell = model.index(0, DetectionTableModel::GraphColumn);
    for (auto _ : state) {
        QPainter painter(&image);
        delegate.paint(&painter, option, cell);
    }
    state.counters["samples"] = Samples;
}
BENCHMARK(BM_PaintHistoryGraph)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return runGuiBenchmarks(argc, argv);
}
