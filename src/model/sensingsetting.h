/*
 * Exposes a record of sensing values as Qt properties, so that code using the meta-object system
 * can read, write and watch them. Each property joins a getter, a setter slot and a change signal
 * around one private member. Since a setter stays silent when the value is unchanged, two objects
 * bound to each other settle instead of signalling forever.
 */
#pragma once

#include <QList>
#include <QObject>

// How the scanner senses: detection width, active areas, input delay, filter,
// angle offset, sensor type, auxiliary outputs and the use of the hardware
// inputs (two flags per list, one per input).
class SensingSetting : public QObject
{
    Q_OBJECT
public:
    // The numbers are written out, so adding an enumerator does not shift the existing ones.
    enum SensorType : int { Normal = 0, Small = 1 };
    Q_ENUM(SensorType)
    // Largest minimum-detection-width setting per firmware generation.
    enum SENSING_DEFAULT_VALUE : int {
        // These limits are not applied by the class itself: maxMinimumDetectionWidth starts at 0
        // and holds whatever its setter is given.
        Max_MinDetectWidth_Ver1_0_X = 2,
        Max_MinDetectWidth_Ver2_0_X = 3,
        Max_MinDetectWidth_Ver2_1_X = 4
    };
    // Makes the enumerator names available through the meta-object, for example when converting
    // between name and number.
    Q_ENUM(SENSING_DEFAULT_VALUE)

private:
    // The private label does not hide the properties; the meta-object offers them to every user of
    // the class.
    Q_PROPERTY(int minimumDetectionWidth READ minimumDetectionWidth WRITE setMinimumDetectionWidth
                   NOTIFY minimumDetectionWidthChanged)
    Q_PROPERTY(int activeAreas READ activeAreas WRITE setActiveAreas NOTIFY activeAreasChanged)
    Q_PROPERTY(
        int areaInputDelay READ areaInputDelay WRITE setAreaInputDelay NOTIFY areaInputDelayChanged)
    Q_PROPERTY(int nFilter READ nFilter WRITE setNFilter NOTIFY nFilterChanged)
    Q_PROPERTY(int angleOffset READ angleOffset WRITE setAngleOffset NOTIFY angleOffsetChanged)
    Q_PROPERTY(SensorType sensorType READ sensorType WRITE setSensorType NOTIFY sensorTypeChanged)
    Q_PROPERTY(int maxMinimumDetectionWidth READ maxMinimumDetectionWidth WRITE
                   setMaxMinimumDetectionWidth NOTIFY maxMinimumDetectionWidthChanged)
    Q_PROPERTY(
        int maxActiveAreas READ maxActiveAreas WRITE setMaxActiveAreas NOTIFY maxActiveAreasChanged)
    Q_PROPERTY(int auxOutput1 READ auxOutput1 WRITE setAuxOutput1 NOTIFY auxOutput1Changed)
    Q_PROPERTY(int auxOutput2 READ auxOutput2 WRITE setAuxOutput2 NOTIFY auxOutput2Changed)
    Q_PROPERTY(QList<bool> mutingHardwareInputUsed READ mutingHardwareInputUsed WRITE
                   setMutingHardwareInputUsed NOTIFY mutingHardwareInputUsedChanged)
    Q_PROPERTY(QList<bool> interlockHardwareInputUsed READ interlockHardwareInputUsed WRITE
                   setInterlockHardwareInputUsed NOTIFY interlockHardwareInputUsedChanged)

public:
    // An unnamed enum gives a compile-time constant that needs no definition outside the class and
    // can serve as a default argument.
    enum { InitialActiveAreas = 1 };
    // Both hardware inputs unused.
    static QList<bool> initialHardwareInputUsed();

    // The defaults repeat the values that init assigns, so a change to one belongs in the other as
    // well. A parent, when given, owns the object in the usual QObject way.
    explicit SensingSetting(QObject *parent = nullptr, int minimumDetectionWidth = 0,
                            int activeAreas = InitialActiveAreas, int areaInputDelay = 0,
                            int nFilter = 0, int angleOffset = 0, SensorType sensorType = Normal,
                            int maxMinimumDetectionWidth = 0, int maxActiveAreas = 0,
                            int auxOutput1 = 0, int auxOutput2 = 0,
                            const QList<bool> &mutingHardwareInputUsed = initialHardwareInputUsed(),
                            const QList<bool> &interlockHardwareInputUsed
                            = initialHardwareInputUsed());

    int minimumDetectionWidth() const { return m_minimumDetectionWidth; }
    int activeAreas() const { return m_activeAreas; }
    int areaInputDelay() const { return m_areaInputDelay; }
    int nFilter() const { return m_nFilter; }
    int angleOffset() const { return m_angleOffset; }
    SensorType sensorType() const { return m_sensorType; }
    int maxMinimumDetectionWidth() const { return m_maxMinimumDetectionWidth; }
    int maxActiveAreas() const { return m_maxActiveAreas; }
    int auxOutput1() const { return m_auxOutput1; }
    int auxOutput2() const { return m_auxOutput2; }
    // Returns a copy, which is cheap because QList shares its data until written to. Editing the
    // copy leaves the setting alone; it takes effect only when passed to the setter.
    QList<bool> mutingHardwareInputUsed() const { return m_mutingHardwareInputUsed; }
    QList<bool> interlockHardwareInputUsed() const { return m_interlockHardwareInputUsed; }

public slots:
    // Resets every member, the maximum values included, without emitting the signals below.
    void init();
    void setMinimumDetectionWidth(int minimumDetectionWidth);
    void setAreaInputDelay(int areaInputDelay);
    void setActiveAreas(int activeAreas);
    void setNFilter(int nFilter);
    void setAngleOffset(int angleOffset);
    void setSensorType(SensorType sensorType);
    void setMaxMinimumDetectionWidth(int maxMinimumDetectionWidth);
    void setMaxActiveAreas(int maxActiveAreas);
    void setAuxOutput1(int auxOutput1);
    void setAuxOutput2(int auxOutput2);
    // Replaces the whole list. To change one input's flag, read the list, alter the copy and pass
    // it back, so that the comparison sees a difference.
    void setMutingHardwareInputUsed(const QList<bool> &mutingHardwareInputUsed);
    void setInterlockHardwareInputUsed(const QList<bool> &interlockHardwareInputUsed);

signals:
    // Emitted after the member is stored, so a directly connected slot that calls the getter sees
    // the same value as the argument.
    void minimumDetectionWidthChanged(int minimumDetectionWidth);
    void activeAreasChanged(int activeAreas);
    void areaInputDelayChanged(int areaInputDelay);
    void nFilterChanged(int nFilter);
    void angleOffsetChanged(int angleOffset);
    void sensorTypeChanged(SensorType sensorType);
    void maxMinimumDetectionWidthChanged(int maxMinimumDetectionWidth);
    void maxActiveAreasChanged(int maxActiveAreas);
    void auxOutput1Changed(int auxOutput1);
    void auxOutput2Changed(int auxOutput2);
    // The argument of a direct connection refers to the member itself, so a slot that sets this
    // list again should take a copy first.
    void mutingHardwareInputUsedChanged(const QList<bool> &mutingHardwareInputUsed);
    void interlockHardwareInputUsedChanged(const QList<bool> &interlockHardwareInputUsed);

private:
    // The members have no initialisers of their own, so a new one needs a place in the constructor
    // and in init. Keep the constructor's list in this declaration order, which is the order of
    // initialisation.
    int m_minimumDetectionWidth;
    int m_activeAreas;
    int m_areaInputDelay;
    int m_nFilter;
    int m_angleOffset;
    SensorType m_sensorType;
    int m_maxMinimumDetectionWidth;
    int m_maxActiveAreas;
    int m_auxOutput1;
    int m_auxOutput2;
    QList<bool> m_mutingHardwareInputUsed;
    QList<bool> m_interlockHardwareInputUsed;
};
