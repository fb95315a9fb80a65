#ifndef WINDOWSETTINGS_H
#define WINDOWSETTINGS_H

#include "savefailure.h"

#include <QByteArray>
#include <QRect>
#include <QString>

// The main window's working state kept in Settings.ini between runs. Values
// the file lacks, or holds in a form that cannot be read, keep the defaults
// below.
struct WindowSettings
{
    static constexpr int DefaultZoomLevel = 50;
    // The zoom slider's range.
    static constexpr int MinimumZoomLevel = 1;
    static constexpr int MaximumZoomLevel = 8000;
    // The rotation spin box's range, in degrees.
    static constexpr double MaximumRotation = 359.99;

    QByteArray geometry;
    QByteArray state;
    bool serialConnection = true;
    // The folder to make current; empty keeps the process's own.
    QString currentPath;
    int monitorZoomLevel = DefaultZoomLevel;
    int editionZoomLevel = DefaultZoomLevel;
    double sensorRotation = 0.0;
    bool sensorFlipped = false;
    int versionSelection = 0;
};

// Reads the window's keys from Settings.ini; the file is opened for this
// call only.
WindowSettings readWindowSettings();

// The settings with every value outside its range (zoom levels, rotation)
// replaced by its default, as they are applied to the pages.
WindowSettings boundedWindowSettings(WindowSettings settings);

// Whether a window of that geometry lies on the available screens: its
// centre on one of them and no larger than all of them together.
bool fitsAvailableScreens(const QRect &geometry);

// Writes the window's keys into Settings.ini and checks that they reached the
// disk; on a failure the previous file stays, false is returned and failure
// (when given) says why.
bool writeWindowSettings(const WindowSettings &settings, SaveFailure *failure = nullptr);

// The user-interface language of a stored language or locale name ("ja_JP"
// gives "ja"): "en", "ja" or "zh"; any other becomes "en".
QString interfaceLanguageCode(const QString &storedName);

#endif // WINDOWSETTINGS_H
