#ifndef SCANNERSTATE_H
#define SCANNERSTATE_H

#include "configurationimage.h"
#include "livescene.h"
#include "monitoringscript.h"

#include <QByteArray>
#include <QList>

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
    LiveScene scene;
    LogScript logs;

    // The fields of the version reply: model, firmware version, hardware
    // revision, status number (decimal, 0 when the scanner is sound),
    // manufacturing date, serial number, options.
    QList<QByteArray> versionFields = {
        "        QXR-50EC", "           2.4.0", "               B",          "0",
        "      2026-01-15", "        SN000123", "                 ETHERCAT",
    };
    ConfigurationImage image;
};

#endif // SCANNERSTATE_H
