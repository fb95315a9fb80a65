#ifndef MONITORINGSCRIPT_H
#define MONITORINGSCRIPT_H

#include <QByteArray>
#include <QList>
#include <QVector>

// What the emulated scanner reports in each measurement reply: its
// operating status and one scan. Tests change it between replies. While
// no ranges are set, the live scene supplies them and the protection and
// warning outputs (see LiveScene).
struct MeasurementScript
{
    static constexpr int StepCount = 1081;
    // The time a scan takes: the scanner's pace of measurement replies.
    static constexpr int ScanMs = 30;

    bool operationMode = true;
    // The active area, counted from 0 over the areas after the reference
    // area.
    int areaNumber = 0;
    bool errorStatus = false;
    int lastErrorNumber = 0;
    bool lockoutStatus = false;
    // One character per output, "1" on; other characters are sent as they
    // stand, so a test can send what a faulty scanner would.
    QByteArray ossd = "11000000";
    QByteArray warning = "1000000";
    QByteArray muting = "00000000";
    QByteArray resetRequest = "00000000";
    // Signed, sent as 16-bit two's complement.
    int encoderSpeed = 0;
    // The scanner's clock at the first reply; it advances by one per reply.
    quint32 timestamp = 0x1000;
    bool laserOff = false;
    bool contamination = false;
    int patternNumber = 0;
    // Millimetres per step, step 0 first; missing steps are sent as 0.
    // Empty: the live scene's.
    QVector<int> ranges;
    // How long a measurement request waits for its reply: 0 answers at
    // once, ScanMs at the pace of a real scanner.
    int replyDelayMs = 0;

    int repliesSent = 0;
};

// One detection as the scanner logs it.
struct DetectionEntry
{
    int areaNumber = 1;
    // Bit 7 is output 0, down to bit 3 for output 4.
    int outputBits = 0x80;
    // Minimum distance and scan step of outputs 0 to 4.
    QVector<int> distances = QVector<int>(5, 0);
    QVector<int> steps = QVector<int>(5, 0);
    quint32 time = 0;
};

// The error and detection logs of the emulated scanner.
struct LogScript
{
    // Error codes raised since power-on (at most 64) and before it (at most
    // 64), as the scanner numbers them.
    QList<int> currentErrors;
    QList<int> pastErrors;
    // The detections, oldest first; the log holds 30 and the scanner writes
    // it as a ring: the newest is followed by an empty record, then the
    // oldest still kept.
    QList<DetectionEntry> detections;
};

#endif // MONITORINGSCRIPT_H
