/*
 * Builds and compares speed bands, and makes the band type and its vector known by name to Qt's
 * meta-type system.
 */
#include "encoderspeedargs.h"

EncoderSpeedArgs::EncoderSpeedArgs(qint32 lowSpeed, qint32 highSpeed, int selectArea)
    : lowSpeed(lowSpeed), highSpeed(highSpeed), selectArea(selectArea)
{
    // The static's initializer runs once, with the first band constructed from values; later ones
    // skip it.
    static const bool registered = [] {
        qRegisterMetaType<EncoderSpeedArgs>("EncoderSpeedArgs");
        qRegisterMetaType<QVector<EncoderSpeedArgs>>("QVector<EncoderSpeedArgs>");
        return true;
    }();
    Q_UNUSED(registered)
}

bool EncoderSpeedArgs::operator==(const EncoderSpeedArgs &other) const
{
    return lowSpeed == other.lowSpeed && highSpeed == other.highSpeed
           && selectArea == other.selectArea;
}
