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
    const QVector<qint64> offsets = MeasurementIndexTask::run(
        buffer, scrambled, stop,
        [&reports, &lastProgress](int progress, qint64) {
            require(progress >= 1 && progress <= 100, "progress out of range");
            require(progress > lastProgress, "progress not rising");
            lastProgress = progress;
            ++reports;
        },
        &completed);
    require(completed, "index gave up");
    // At most one report per record and per percent, and at least one when
    // anything was found.
    require(reports <= offsets.size(), "more reports than records");
    require(offsets.isEmpty() || reports >= 1, "records found without a report");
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

    // Every record read from an indexed start stops before the next one. The
    // source reads the device ahead in blocks: its own position is the one read.
    for (int i = 0; i < offsets.size(); ++i) {
        require(buffer.seek(offsets.at(i)), "seek failed");
        MeasurementData record;
        MeasurementRecordFormat::read(source, &record);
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
