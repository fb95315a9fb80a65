#ifndef SAFETYPROTOCOLFORMAT_H
#define SAFETYPROTOCOLFORMAT_H

#include "framereceivebuffer.h"
#include "vcrc16calculator.h"

#include <QByteArray>
#include <QObject>
#include <QPair>
#include <QString>

// The framing layer of the scanner's command protocol:
//
//   STX | LEN (4 hex) | payload | CRC-16 of LEN and payload (4 hex) | ETX
//
// LEN is the length of the whole frame, STX to ETX inclusive. The codec
// wraps payloads for sending, cuts complete frames out of a receive buffer,
// checks their CRC and length and splits a good payload into its two-letter
// header and the rest. Problems are reported through the signals; nothing
// throws.
class SafetyProtocolFormat : public QObject
{
    Q_OBJECT

public:
    enum FormatErrorType : int {
        STXLackError = 1,
        CRCError = 2,
        CommandSizeError = 3,
        CommandMinError = 4,
    };
    Q_ENUM(FormatErrorType)

    static constexpr char STX = 0x02;
    static constexpr char ETX = 0x03;
    // STX, LEN, CRC and ETX around the payload.
    static constexpr int FrameOverhead = 10;
    // LEN has four hexadecimal digits.
    static constexpr int MaxFrameLength = 0xFFFF;
    static constexpr int MaxPayloadLength = MaxFrameLength - FrameOverhead;
    // LEN, header, sub-code and CRC: the least a received frame holds.
    static constexpr int MinContentLength = 12;

    explicit SafetyProtocolFormat(QObject *parent = nullptr);

    // The calculator for the frames' CRC-16; not owned. Until one is set the
    // codec uses a default CRC-16 calculator of its own.
    void setCrcCalculator(const VCRCCalculator *calculator);
    const VCRCCalculator *crcCalculator() const;

    // The frame of payload. A payload longer than MaxPayloadLength cannot be
    // framed: the result is empty and error() says why.
    QByteArray wrap(const QByteArray &payload);

    // The content (LEN, payload and CRC) of the next complete frame in
    // buffer, or an empty byte string when no complete frame is there. With
    // remove set, the frame and anything ahead of it leave the buffer.
    // Bytes that can never belong to a frame (an ETX with no STX ahead of
    // it, an empty frame, a partial frame longer than any frame can be) are
    // reported and dropped from the buffer whatever remove says, so an empty
    // result always means "wait for more bytes", and the buffer never holds
    // more than one frame's worth of bytes without an ETX.
    QByteArray extractFrame(QByteArray &buffer, bool remove = true);
    // The same on a receive buffer that keeps its read position, for
    // receivers that cut many frames from one stream.
    QByteArray extractFrame(FrameReceiveBuffer &buffer, bool remove = true);

    // Checks the CRC and LEN of a frame's content and splits its payload
    // into (header, data). On failure both are empty.
    QPair<QByteArray, QByteArray> parse(const QByteArray &content);

    // Compares the last four characters of content with the CRC of the rest
    // and removes them in every case.
    bool checkCrc(QByteArray &content);
    // Compares LEN with the length of content (CRC already removed); on
    // success removes the four LEN characters.
    bool checkSize(QByteArray &content);

    // The name under which a frame error is passed on ("CRCError", ...).
    static QString errorName(FormatErrorType error);

    // value in upper-case hexadecimal, right-justified with "0" to width and
    // never cut. A negative value is written as its 32-bit two's complement.
    static QByteArray toHexText(int value, int width);
    // The value of hexadecimal text: the whole text when count is 0, else
    // its first count characters, or its last count when fromRight is set.
    // Text that is not hexadecimal, or too long for 32 bits, gives 0; eight
    // digits keep their bit pattern (FFFFFFFF gives -1).
    static int hexField(const QByteArray &bytes, int count = 0, bool fromRight = false);
    // The length characters at text as an unsigned hexadecimal value of up
    // to 8 characters; 0 when longer or not hexadecimal.
    static int hexFieldAt(const char *text, int length);
    static long hexToLong(const QByteArray &bytes);
    static qint64 hexToLongLong(const QByteArray &bytes);
    // The text read as hexadecimal and taken as a signed 16-bit value
    // (FFFF gives -1).
    static qint16 hexToShort(const QByteArray &bytes);

signals:
    void errorDetected(SafetyProtocolFormat::FormatErrorType error, QByteArray receiveData);
    void info(QString header, QString message);
    void warn(QString header, QString message);
    void error(QString header, QString message);

private:
    const VCRCCalculator &crc() const;
    // Drops buffer[0, end) as bytes without a frame and reports them.
    void dropStrayBytes(FrameReceiveBuffer &buffer, int end);
    // Keeps a buffer without any ETX from growing past one frame.
    void boundPartialFrame(FrameReceiveBuffer &buffer);

    const VCRCCalculator *m_crc = nullptr;
    VCRC16Calculator m_defaultCrc;
};

#endif // SAFETYPROTOCOLFORMAT_H
