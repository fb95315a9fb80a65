#ifndef MEASUREMENTLINESOURCE_H
#define MEASUREMENTLINESOURCE_H

#include "blocklinereader.h"
#include "linescrambler.h"

#include <QByteArray>

#include <memory>

class QIODevice;

// Reads the lines of a measurement log from a device: each without its line
// end, descrambled when the log is scrambled, as Latin-1 bytes. Lines are
// bounded: a scrambled scan of 1081 steps with intensities is under 30 KB, so
// a line above maxLineLength is damage; it is skipped, never kept whole. On a
// text-mode device a "\r\n" line end counts as "\n". A scrambled line that
// is not pairs of hexadecimal digits was not written by a recording: it is
// not descrambled into something that might pass.
class MeasurementLineSource
{
public:
    static constexpr int maxLineLength = 1024 * 1024;

    enum Status : int { LineRead, LineTooLong, NotHexadecimal, EndOfData };

    MeasurementLineSource(QIODevice *device, bool scrambled,
                          const LineScrambler &scrambler = LineScrambler());
    ~MeasurementLineSource();

    // The next line into `line` (empty unless LineRead).
    Status readLine(QByteArray *line);
    // Whether the last line read ended in a line end: a line cut by the end
    // of the data has none.
    bool lineEnded() const { return m_lineEnded; }
    bool atEnd() const;
    // Whether the next line starts a record, its stored bytes compared;
    // reads nothing.
    bool nextStartsRecord() const;
    bool rewind();
    // Moves to a device position (a record start); lines are read from there.
    bool seek(qint64 position);
    qint64 pos() const;

private:
    QIODevice *m_device;
    bool m_scrambled;
    LineScrambler m_scrambler;
    std::unique_ptr<BlockLineReader> m_reader;
    bool m_lineEnded = false;
};

#endif // MEASUREMENTLINESOURCE_H
