#ifndef ISAFETYPROJECTFILE_H
#define ISAFETYPROJECTFILE_H

#include "fileerrorresponse.h"

#include <QObject>
#include <QString>

class QIODevice;

namespace SafetyData {
class SafetySensorSettings;
}

// A sectioned configuration file: one scanner configuration as sections of
// key lines, written and read in one mode at a time.
class ISafetyProjectFile : public QObject
{
    Q_OBJECT

public:
    explicit ISafetyProjectFile(QObject *parent = nullptr) : QObject(parent) {}

    // 0 read, 1 write; any other value opens nothing.
    virtual void setMode(int mode) = 0;
    // Write mode only: the settings sections.
    virtual void writeSettings(SafetyData::SafetySensorSettings *settings) = 0;
    // Read mode and checked content only, else null: a new settings set read
    // from the file, owned by the file object's parent (by the caller when
    // the file object has none).
    virtual SafetyData::SafetySensorSettings *readSettings() = 0;
    virtual bool open(const QString &fileName, bool scrambled) = 0;
    // open, then the device lines go through; null when open failed.
    virtual QIODevice *openDevice(const QString &fileName, bool scrambled) = 0;
    virtual bool isOpen() const = 0;
    virtual bool close() = 0;

signals:
    void onErrorDetected(const FileErrorResponse &response);
    void onOpened();
    void onClosed();
    // An operation was called in the wrong mode, or a read on content that
    // did not pass the check.
    void onNotValidMode();
};

#endif // ISAFETYPROJECTFILE_H
