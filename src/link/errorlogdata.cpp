/*
 * Compares log entries by all four values and registers the log type with Qt's meta-type system.
 */
#include "errorlogdata.h"

bool ErrorLogData::ErrorLog::operator==(const ErrorLog &other) const
{
    return errorNumber == other.errorNumber && occurrences == other.occurrences
           && firstTime == other.firstTime && lastTime == other.lastTime;
}

void ErrorLogData::registerMetaType()
{
    qRegisterMetaType<ErrorLogData>("ErrorLogData");
}
