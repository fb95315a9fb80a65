/*
 * Keeps the area's parameters behind setters that share one signal. It carries no arguments, so a
 * listener has to read the getters to find out which value is new.
 */
#include "safetyareaparams.h"

#include "storeifchanged.h"

SafetyAreaParams::SafetyAreaParams(QObject *parent) : QObject(parent) {}

void SafetyAreaParams::setComment(QString comment)
{
    if (storeIfChanged(m_comment, comment))
        emit paramsChanged();
}

void SafetyAreaParams::setOnDelay(int delay)
{
    if (storeIfChanged(m_onDelay, delay))
        emit paramsChanged();
}

void SafetyAreaParams::setOffDelay(int delay)
{
    if (storeIfChanged(m_offDelay, delay))
        emit paramsChanged();
}

void SafetyAreaParams::setScanSkipCount(int count)
{
    if (storeIfChanged(m_scanSkipCount, count))
        emit paramsChanged();
}
