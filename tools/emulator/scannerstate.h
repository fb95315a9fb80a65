#ifndef SCANNERSTATE_H
#define SCANNERSTATE_H

#include "monitoringscript.h"

#include <QByteArray>

// What the emulated scanner remembers between requests.
struct ScannerState
{
    static constexpr char FactoryPassword[] = "00000000";

    QByteArray password = FactoryPassword;
    bool settingMode = false;
    bool flashWriting = false;
    // The status of the last flash-write end, -1 before the first.
    int lastFlashEndStatus = -1;
    int defaultRestoreCount = 0;
    int errorLogClearCount = 0;
    int detectionLogClearCount = 0;
    int checksumCount = 0;
    MeasurementScript measurement;
    LogScript logs;
};

#endif // SCANNERSTATE_H
