#ifndef FRAMEFLOOR_H
#define FRAMEFLOOR_H

// What receiving one frame cannot go below: copy its bytes out of the
// receive buffer, run the table CRC over them once and turn the hexadecimal
// payload into bytes. Benchmarks of the receive path print it beside their
// own figure.
#include "vcrc16calculator.h"

#include <QByteArray>
#include <QChar>

#include <benchmark/benchmark.h>

#include <array>

// Digit values by byte, 0 for bytes that are no hexadecimal digit.
inline const std::array<uchar, 256> &frameFloorDigits()
{
    static const std::array<uchar, 256> digits = [] {
        std::array<uchar, 256> table{};
        const char *const text = "0123456789ABCDEF";
        for (int i = 0; i < 16; ++i) {
            table[uchar(text[i])] = uchar(i);
            table[uchar(QChar::toLower(uint(text[i])))] = uchar(i);
        }
        return table;
    }();
    return digits;
}

// One pass over frame: copy, CRC and hex decode; returns a value that
// depends on all three so nothing is optimised away.
inline int frameFloorPass(const VCRC16Calculator &crc, const QByteArray &frame, QByteArray &decoded)
{
    const QByteArray copy(frame.constData(), frame.size());
    const QByteArray sum = crc.checksum(copy, 4);
    const int digits = copy.size() / 2;
    decoded.resize(digits);
    const auto *text = reinterpret_cast<const uchar *>(copy.constData());
    const std::array<uchar, 256> &value = frameFloorDigits();
    char *out = decoded.data();
    for (int i = 0; i < digits; ++i)
        out[i] = char((value[text[2 * i]] << 4) | value[text[2 * i + 1]]);
    return sum.size() + decoded.size() + decoded.at(digits / 2);
}

inline void runFrameFloor(benchmark::State &state, const QByteArray &frame)
{
    VCRC16Calculator crc;
    QByteArray decoded;
    for (auto _ : state)
        benchmark::DoNotOptimize(frameFloorPass(crc, frame, decoded));
    state.SetBytesProcessed(int64_t(state.iterations()) * frame.size());
    state.SetItemsProcessed(int64_t(state.iterations()));
}

#endif // FRAMEFLOOR_H
