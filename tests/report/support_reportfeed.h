#pragma once

#include "detectionlogdata.h"
#include "errorlogdata.h"

#include <QDateTime>
#include <QList>

class ReportWidget;
class SafetySensor;
class SensorRig;
class SourceConfiguration;

// The time every log of the report tests was read at.
extern const QDateTime ReportReadTime;

// An error log read at ReportReadTime: the codes since and before power-on.
ErrorLogData errorLog(const QList<int> &ram, const QList<int> &flash);
// A detection of protection 1 only, output off, at step 540.
DetectionLogData detection(int area, long distance, qint64 elapsed);
// The page as the main window feeds it: the sensor, which describes the
// scanner, then on entering report mode the configuration.
void feed(ReportWidget &page, SafetySensor &sensor, SourceConfiguration &source);
// Connects the sensor's log signals as the main window does.
void wire(SensorRig &rig, ReportWidget &page);
