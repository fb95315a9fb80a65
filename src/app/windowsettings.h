#ifndef WINDOWSETTINGS_H
#define WINDOWSETTINGS_H

#include <QByteArray>
#include <QString>

// The main window's working state kept in Settings.ini between runs. Values
// the file lacks, or holds in a form that cannot be read, keep the defaults
// below.
struct WindowSettings
{
    static constexpr int DefaultZoomLevel = 50;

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

// Writes the window's keys into Settings.ini and checks that they reached the
// disk; on a failure the previous file stays and false is returned.
bool writeWindowSettings(const WindowSettings &settings);

// The user-interface language of a stored language or locale name ("ja_JP"
// gives "ja"): "en", "ja" or "zh"; any other becomes "en".
QString interfaceLanguageCode(const QString &storedName);

#endif // WINDOWSETTINGS_H
