/*
 * Registers the detection record and its vector with Qt's meta-type system.
 */
#include "detectionlogdata.h"

void DetectionLogData::registerMetaTypes()
{
    qRegisterMetaType<DetectionLogData>("DetectionLogData");
    qRegisterMetaType<QVector<DetectionLogData>>("QVector<DetectionLogData>");
}
