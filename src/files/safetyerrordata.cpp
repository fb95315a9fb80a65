/*
 * Compares error rows and whole error lists by value, row order and time stamps included, and
 * registers the list type with Qt's meta-type system by name.
 */
#include "safetyerrordata.h"

bool SafetyErrorRow::operator==(const SafetyErrorRow &other) const
{
    return number == other.number && details == other.details && timeStamp == other.timeStamp;
}

SafetyErrorData::SafetyErrorData(const QVector<SafetyErrorRow> &rows, const QString &text)
    : m_rows(rows), m_text(text)
{}

bool SafetyErrorData::operator==(const SafetyErrorData &other) const
{
    return m_rows == other.m_rows && m_text == other.m_text;
}

void SafetyErrorData::registerMetaType()
{
    qRegisterMetaType<SafetyErrorData>("SafetyErrorData");
}
