/*
 * Defines VSensor's constructor and destructor, which do no work of their own.
 */
#include "vsensor.h"

VSensor::VSensor(QObject *parent)
    : QObject(parent)
{
}

VSensor::~VSensor() = default;
