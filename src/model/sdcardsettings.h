#ifndef SDCARDSETTINGS_H
#define SDCARDSETTINGS_H

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QVector>

// What the scanner's SD card holds: the devices it may configure (serial
// number and password) and the stored command frames, STX to ETX each.
struct SDCardSettings
{
    SDCardSettings();

    QVector<QPair<QByteArray, QByteArray>> devices;
    QList<QByteArray> frames;
    // Set when at least one device or frame was read.
    bool present = false;
};

Q_DECLARE_METATYPE(SDCardSettings)

#endif // SDCARDSETTINGS_H
