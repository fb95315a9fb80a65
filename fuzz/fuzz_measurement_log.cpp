// Feeds arbitrary bytes to a measurement log's readers as a replay meets
// them: the record index, the header read, the section end and record reads,
// sequentially and from every indexed record. The first byte chooses whether
// lines are scrambled.
#include "measurementheaderformat.h"
#include "measurementindextask.h"
#include "measurementlinesource.h"
#include "measurementrecordformat.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        fprintf(stderr, "measurement log invariant broken: %s\n", what);
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool scrambled = (data[0] & 1) != 0;
    QByteArray content(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);

    const std::atomic<bool> stop{false};
    bool completed = false;
    int reports = 0;
    int lastProgress = 0;
    const MeasurementIndex index = MeasurementIndexTask::run(
        buffer, scrambled, stop,
        [&reports, &lastProgress](int progress, qint64) {
            require(progress >= 1 && progress <= 100, "progress out of range");
            require(progress > lastProgress, "progress not rising");
            lastProgress = progress;
            ++reports;
        },
        &completed);
    require(completed, "index gave up");
    const QVector<qint64> &offsets = index.offsets;
    require(offsets.isEmpty() == (index.steps == 0), "a step count without records");
    for (int i = 0; i < index.skipped.size(); ++i) {
        const SkippedRecord &skipped = index.skipped.at(i);
        require(skipped.damage != RecordDamage::None, "a skipped record without damage");
        require(i == 0 || skipped.record > index.skipped.at(i - 1).record,
                "skipped records not in file order");
        require(skipped.damage != RecordDamage::OtherStepCount || skipped.steps != index.steps,
                "a record skipped for the step count it shares");
    }
    // At most one report per record and per percent, and at least one when
    // anything was found.
    const int found = offsets.size() + index.skipped.size();
    require(reports <= found, "more reports than records");
    require(found == 0 || reports >= 1, "records found without a report");
    for (int i = 0; i < offsets.size(); ++i) {
        const qint64 offset = offsets.at(i);
        require(offset >= 0 && offset < content.size(), "offset outside the data");
        require(offset == 0 || content.at(int(offset) - 1) == '\n', "offset not at a line start");
        require(i == 0 || offset > offsets.at(i - 1), "offsets not increasing");
    }

    MeasurementLineSource source(&buffer, scrambled);
    MeasurementHeaderFormat::read(source, MeasurementInfo());
    const qint64 sectionsEnd = MeasurementHeaderFormat::sectionsEnd(source);
    require(sectionsEnd < content.size(), "sections end outside the data");

    // Every record read from an indexed start reads whole, holds the index's
    // step count and stops before the next one. The source reads the device
    // ahead in blocks: its own position is the one read.
    for (int i = 0; i < offsets.size(); ++i) {
        require(buffer.seek(offsets.at(i)), "seek failed");
        MeasurementData record;
        require(MeasurementRecordFormat::read(source, &record), "an indexed record is not whole");
        require(record.distanceRows.value(0).size() == index.steps,
                "an indexed record of another step count");
        if (i + 1 < offsets.size())
            require(source.pos() <= offsets.at(i + 1), "a record ran into the next one");
    }

    // Reading on from the start advances on every read and ends.
    buffer.seek(0);
    int reads = 0;
    while (!source.atEnd()) {
        const qint64 before = source.pos();
        MeasurementData record;
        MeasurementRecordFormat::read(source, &record);
        require(source.pos() > before, "a read did not advance");
        require(++reads <= content.size(), "reads do not end");
    }
    return 0;
}
