#ifndef RECORDINGHEADER_H
#define RECORDINGHEADER_H

#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class MeasurementManager;
class SafetySensor;

namespace SafetyData {
class SafetySensorSettings;
}

// What a recorder writes ahead of its records: the configuration shown, with
// the connected scanner's model and this application's version in its
// general section, so that a log tells where its scans came from.
class RecordingHeader
{
public:
    // The model of the connected scanner; empty when none is known.
    void setScannerModel(const QString &model) { m_model = model; }
    QString scannerModel() const { return m_model; }

    // The version written into a log ("Ver_<version>:Rev_<revision>", as
    // the application's other files state it).
    static QString applicationVersion();

    // Sets manager up to record the areas and what the sensor (none: left
    // as it is) tells of its scans: its version type and scan geometry.
    static void prepare(MeasurementManager &manager,
                        const QVector<QSharedPointer<AreaObject>> &areas,
                        const SafetySensor *sensor);

    // Starts a recording of manager into fileName with settings (borrowed),
    // its general section naming the scanner and the application; the
    // caller's settings stay as they are. The manager's own result.
    bool startRecording(MeasurementManager &manager, SafetyData::SafetySensorSettings *settings,
                        const QString &fileName) const;
    // The bytes that start would write ahead of the first record.
    qint64 headerBytes(MeasurementManager &manager,
                       SafetyData::SafetySensorSettings *settings) const;

private:
    // Runs use with manager set to write the settings as a recording
    // states them; the manager has settings again afterwards.
    template<typename Use>
    auto withWrittenSettings(MeasurementManager &manager,
                             SafetyData::SafetySensorSettings *settings, Use use) const;

    QString m_model;
};

#endif // RECORDINGHEADER_H
