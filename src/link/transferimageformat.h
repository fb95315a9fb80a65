#ifndef TRANSFERIMAGEFORMAT_H
#define TRANSFERIMAGEFORMAT_H

#include "sdcardsettings.h"

#include <QByteArray>
#include <QPair>
#include <QVector>

// The layout of a transfer image: a run of device records (serial number,
// password, CRC-16) and a run of command frames, every byte XORed with the
// transfer byte, closed by the CRC-16 of the scrambled bytes as four
// hexadecimal characters. The command frames begin with the access
// request; the scanner's copy of the configuration starts at the frame of
// the flash-write start ("FS00").
class TransferImageFormat
{
public:
    static constexpr int CrcLength = 4;
    static constexpr int PasswordLength = 8;
    static constexpr int ShortSerialLength = 7;
    static constexpr int LongSerialLength = 16;

    using Device = QPair<QByteArray, QByteArray>;

    // The image of the two parts, scrambled with key.
    static QByteArray seal(const QByteArray &devicePart, const QByteArray &commandPart, char key);

    // The device records of the given (serial number, password) pairs.
    static QByteArray deviceRecords(const QVector<Device> &devices);

    // The device entries and the frames from "FS00" on. Whatever the bytes,
    // the result is either a valid one or the empty one (no entries, no
    // frames, flag clear): a short image, a wrong CRC, or no "FS00" frame
    // after at least one byte of device records gives the empty one. A
    // device record with a wrong CRC is dropped; an STX without an ETX after
    // it ends the frames.
    static SDCardSettings read(const QByteArray &image, char key);

    // The frame of the flash-write start, which the device part ends at.
    static QByteArray flashStartFrame();

private:
    static QByteArray crc16(const QByteArray &bytes);
    static int recordWidth(const QByteArray &head);
};

#endif // TRANSFERIMAGEFORMAT_H
