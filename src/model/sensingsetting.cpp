/*
 * Keeps one set of sensing values whose setters all go through changeSetting, which stores a value
 * and emits the matching signal only when it differs. A default-constructed object and one reset
 * by init hold the same values. The maximum members are stored like the others and do not bound
 * them here.
 */
#include "sensingsetting.h"

#include "settingchange.h"

SensingSetting::SensingSetting(QObject *parent, int minimumDetectionWidth, int activeAreas,
                               int areaInputDelay, int nFilter, int angleOffset,
                               SensorType sensorType, int maxMinimumDetectionWidth,
                               int maxActiveAreas, int auxOutput1, int auxOutput2,
                               const QList<bool> &mutingHardwareInputUsed,
                               const QList<bool> &interlockHardwareInputUsed)
    : QObject(parent), m_minimumDetectionWidth(minimumDetectionWidth), m_activeAreas(activeAreas),
      m_areaInputDelay(areaInputDelay), m_nFilter(nFilter), m_angleOffset(angleOffset),
      m_sensorType(sensorType), m_maxMinimumDetectionWidth(maxMinimumDetectionWidth),
      m_maxActiveAreas(maxActiveAreas), m_auxOutput1(auxOutput1), m_auxOutput2(auxOutput2),
      m_mutingHardwareInputUsed(mutingHardwareInputUsed),
      m_interlockHardwareInputUsed(interlockHardwareInputUsed)
{
    // The static runs the registration once, at the first construction. The unqualified name
    // matches the way the signal spells its argument type, which queued connections look up by
    // name.
    static const int registered = qRegisterMetaType<SensorType>("SensorType");
    Q_UNUSED(registered)
}

QList<bool> SensingSetting::initialHardwareInputUsed()
{
    return {false, false};
}

void SensingSetting::init()
{
    // The members are assigned directly rather than through the setters, so a reset emits no
    // change signals. Code that displays these values has to read them again afterwards.
    m_minimumDetectionWidth = 0;
    m_activeAreas = InitialActiveAreas;
    m_areaInputDelay = 0;
    m_nFilter = 0;
    m_angleOffset = 0;
    m_sensorType = Normal;
    m_maxMinimumDetectionWidth = 0;
    m_maxActiveAreas = 0;
    m_auxOutput1 = 0;
    m_auxOutput2 = 0;
    m_mutingHardwareInputUsed = initialHardwareInputUsed();
    m_interlockHardwareInputUsed = initialHardwareInputUsed();
}

void SensingSetting::setMinimumDetectionWidth(int minimumDetectionWidth)
{
    // With 2 stored, setting 3 stores it and emits 3; setting 3 once more does nothing.
    changeSetting(this, m_minimumDetectionWidth, minimumDetectionWidth,
                  &SensingSetting::minimumDetectionWidthChanged);
}

void SensingSetting::setAreaInputDelay(int areaInputDelay)
{
    changeSetting(this, m_areaInputDelay, areaInputDelay, &SensingSetting::areaInputDelayChanged);
}

void SensingSetting::setActiveAreas(int activeAreas)
{
    changeSetting(this, m_activeAreas, activeAreas, &SensingSetting::activeAreasChanged);
}

void SensingSetting::setNFilter(int nFilter)
{
    changeSetting(this, m_nFilter, nFilter, &SensingSetting::nFilterChanged);
}

void SensingSetting::setAngleOffset(int angleOffset)
{
    changeSetting(this, m_angleOffset, angleOffset, &SensingSetting::angleOffsetChanged);
}

void SensingSetting::setSensorType(SensorType sensorType)
{
    changeSetting(this, m_sensorType, sensorType, &SensingSetting::sensorTypeChanged);
}

void SensingSetting::setMaxMinimumDetectionWidth(int maxMinimumDetectionWidth)
{
    // Only the limit changes: a width already stored stays as it is, and no width signal is
    // emitted.
    changeSetting(this, m_maxMinimumDetectionWidth, maxMinimumDetectionWidth,
                  &SensingSetting::maxMinimumDetectionWidthChanged);
}

void SensingSetting::setMaxActiveAreas(int maxActiveAreas)
{
    changeSetting(this, m_maxActiveAreas, maxActiveAreas, &SensingSetting::maxActiveAreasChanged);
}

void SensingSetting::setAuxOutput1(int auxOutput1)
{
    changeSetting(this, m_auxOutput1, auxOutput1, &SensingSetting::auxOutput1Changed);
}

void SensingSetting::setAuxOutput2(int auxOutput2)
{
    changeSetting(this, m_auxOutput2, auxOutput2, &SensingSetting::auxOutput2Changed);
}

void SensingSetting::setMutingHardwareInputUsed(const QList<bool> &mutingHardwareInputUsed)
{
    // Lists are compared by length and then element by element, so replacing {false, false} with
    // {true, false} emits one signal carrying the whole list.
    changeSetting(this, m_mutingHardwareInputUsed, mutingHardwareInputUsed,
                  &SensingSetting::mutingHardwareInputUsedChanged);
}

void SensingSetting::setInterlockHardwareInputUsed(const QList<bool> &interlockHardwareInputUsed)
{
    changeSetting(this, m_interlockHardwareInputUsed, interlockHardwareInputUsed,
                  &SensingSetting::interlockHardwareInputUsedChanged);
}
