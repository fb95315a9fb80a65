#ifndef ISAFETYMEASUREFILE_H
#define ISAFETYMEASUREFILE_H

#include "isafetyprojectfile.h"
#include "measurementdata.h"
#include "measurementinfo.h"

// A measurement log: the configuration sections of a project file, then a
// header and one record per scan. Opened for reading, it indexes its records
// in the background and then reads them by position.
class ISafetyMeasureFile : public ISafetyProjectFile
{
    Q_OBJECT

public:
    explicit ISafetyMeasureFile(QObject *parent = nullptr) : ISafetyProjectFile(parent) {}

    // Starts listing where each record begins; the count arrives through
    // onTotalRecordsCountReady.
    virtual void startIndexing() = 0;
    // Positions the log on a record; false (and position -1 reported) when
    // the index is out of range.
    virtual bool seek(qint64 index) = 0;
    virtual bool writeMeasurementInfo(const MeasurementInfo &info) = 0;
    virtual bool writeMeasurementData(const MeasurementData &record) = 0;
    virtual MeasurementInfo readMeasurementInfo() = 0;
    virtual MeasurementData readMeasurementData() = 0;

signals:
    void onTotalRecordsCountReady(qlonglong count);
    void onStartPositionChanged(qlonglong position);
    // Percentage reached and milliseconds left (-1: none) while indexing.
    void initProgress(int progress, qlonglong left);
};

#endif // ISAFETYMEASUREFILE_H
