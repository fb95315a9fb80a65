/*
 * Declares one settings object that can be watched through Qt properties and also copied as a
 * value, for instance inside a QVariant. Lists are read and replaced as a whole through the
 * properties, or entry by entry through overloads that take an index. Only the whole-value path
 * reports a change, so code that writes single entries must tell its listeners itself. A short
 * list is legal at all times: reads fall back to a default and writes rebuild it on demand.
 * Pattern and area indexes count from 0.
 */
#ifndef ENCODERINPUTSETTING_H
#define ENCODERINPUTSETTING_H

#include "encoderpatternsetting.h"
#include "usetype.h"

#include <QList>
#include <QObject>
#include <QVector>

// The settings record of the encoder-input function: its flags and limits,
// the per-pattern lists of the extended encoder reply and the pattern vector
// the encoder pages edit. The lists and the vector are kept apart: neither is
// derived from the other.
class EncoderInputSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QList<int> staticArea READ staticArea WRITE setStaticArea NOTIFY staticAreaChanged)
    Q_PROPERTY(QList<qint32> staticSpeedLow READ staticSpeedLow WRITE setStaticSpeedLow NOTIFY
                   staticSpeedLowChanged)
    Q_PROPERTY(QList<qint32> staticSpeedHigh READ staticSpeedHigh WRITE setStaticSpeedHigh NOTIFY
                   staticSpeedHighChanged)
    Q_PROPERTY(
        QList<int> encoderPulse READ encoderPulse WRITE setEncoderPulse NOTIFY encoderPulseChanged)
    Q_PROPERTY(QList<QList<qint32>> speedLow READ speedLow WRITE setSpeedLow NOTIFY speedLowChanged)
    Q_PROPERTY(
        QList<QList<qint32>> speedHigh READ speedHigh WRITE setSpeedHigh NOTIFY speedHighChanged)
    Q_PROPERTY(QList<QList<int>> encoderAreas READ encoderAreas WRITE setEncoderAreas NOTIFY
                   encoderAreasChanged)
    Q_PROPERTY(
        int errorTolerance READ errorTolerance WRITE setErrorTolerance NOTIFY errorToleranceChanged)
    Q_PROPERTY(QList<bool> speedMonitorChecked READ speedMonitorChecked WRITE setSpeedMonitorChecked
                   NOTIFY speedMonitorCheckedChanged)
    Q_PROPERTY(QList<UseType> useType READ useType WRITE setUseType NOTIFY useTypeChanged)
    Q_PROPERTY(qint32 minSpeedLow READ minSpeedLow WRITE setMinSpeedLow NOTIFY minSpeedLowChanged)
    Q_PROPERTY(
        qint32 maxSpeedHigh READ maxSpeedHigh WRITE setMaxSpeedHigh NOTIFY maxSpeedHighChanged)
    Q_PROPERTY(int maxErrorTolerance READ maxErrorTolerance WRITE setMaxErrorTolerance NOTIFY
                   maxErrorToleranceChanged)
    Q_PROPERTY(bool minSpeedLowEnabled READ minSpeedLowEnabled WRITE setMinSpeedLowEnabled NOTIFY
                   minSpeedLowEnabledChanged)
    Q_PROPERTY(bool maxSpeedHighEnabled READ maxSpeedHighEnabled WRITE setMaxSpeedHighEnabled NOTIFY
                   maxSpeedHighEnabledChanged)
    Q_PROPERTY(
        int maxActiveAreas READ maxActiveAreas WRITE setMaxActiveAreas NOTIFY maxActiveAreasChanged)
    Q_PROPERTY(
        bool inputEEnabled READ inputEEnabled WRITE setInputEEnabled NOTIFY inputEEnabledChanged)
    Q_PROPERTY(QList<qint32> encoder2SpeedMin READ encoder2SpeedMin WRITE setEncoder2SpeedMin NOTIFY
                   encoder2SpeedMinChanged)
    Q_PROPERTY(QList<qint32> encoder2SpeedMax READ encoder2SpeedMax WRITE setEncoder2SpeedMax NOTIFY
                   encoder2SpeedMaxChanged)
    Q_PROPERTY(QList<bool> independentCheck READ independentCheck WRITE setIndependentCheck NOTIFY
                   independentCheckChanged)
    Q_PROPERTY(bool hardwareInputUsed READ hardwareInputUsed WRITE setHardwareInputUsed NOTIFY
                   hardwareInputUsedChanged)
    Q_PROPERTY(int patternCount READ patternCount WRITE setPatternCount NOTIFY patternCountChanged)
    Q_PROPERTY(int devidedCount READ devidedCount WRITE setDevidedCount NOTIFY devidedCountChanged)
    Q_PROPERTY(QVector<EncoderPatternSetting> patterns READ patterns WRITE setPatterns NOTIFY
                   patternsChanged)

public:
    // These constants serve as defaults, fill values and limits at once, so changing one affects
    // the constructor, init() and the indexed access together.
    enum ENCODER_DEFAULT_VALUE : int {
        DEFAULT_ENCODERINPUT_PULSECOUNT = 50,
        // Stands for a pattern whose static area was never stored.
        DEFAULT_STATIC_AREA = 255,
        // Used with both signs: the default speed limits run from -2000 to 2000.
        INITIAL_ENCODER_SPEED = 2000,
        // The largest value of a signed 16-bit number, far outside the default limits, so a speed
        // that was never stored stands out from an ordinary one.
        DEFAULT_ENCODER_SPEED = 32767,
        ENCODER_PATTERN_SIZE = 4,
        // Number of patterns in a rebuilt per-pattern list. Ids 0 to 7 can therefore be written
        // even when the list is still empty.
        ENCODER_PATTERN_EXTENDED_SIZE = 8,
        MAX_ERROR_TOLERANCE_VER_1_0_X = 45,
        MAX_ERROR_TOLERANCE_VER_2_X_X = 80,
        // Smallest count that setPatternCount() accepts, and also the size of the block by which
        // it divides the areas.
        INITIAL_PATTERN_COUNT = 32,
        // Areas shared out among the blocks of patterns; a single block gets all 176.
        MAX_AREA_COUNT = 176
    };
    // Makes the names of the constants available to the meta-object system.
    Q_ENUM(ENCODER_DEFAULT_VALUE)

    // Number of entries of a per-area speed list when it is rebuilt.
    static constexpr int RebuiltSpeedListSize = 128;
    // Number of encoders whose pulse counts are kept.
    static constexpr int EncoderCount = 2;

    // The defaults repeat what init() assigns, so a change to one belongs in the other; unlike
    // init(), construction leaves the pattern vector empty. It is explicit because a lone QObject
    // pointer would otherwise convert silently into a settings object.
    explicit EncoderInputSetting(
        QObject *parent = nullptr, bool enabled = false, QList<int> staticArea = {},
        QList<qint32> staticSpeedLow = {}, QList<qint32> staticSpeedHigh = {},
        QList<int> encoderPulse
        = {DEFAULT_ENCODERINPUT_PULSECOUNT, DEFAULT_ENCODERINPUT_PULSECOUNT},
        QList<QList<qint32>> speedLow = {}, QList<QList<qint32>> speedHigh = {},
        QList<QList<int>> encoderAreas = {}, int errorTolerance = 0,
        QList<bool> speedMonitorChecked = {}, QList<UseType> useType = {},
        qint32 minSpeedLow = -INITIAL_ENCODER_SPEED, qint32 maxSpeedHigh = INITIAL_ENCODER_SPEED,
        int maxErrorTolerance = MAX_ERROR_TOLERANCE_VER_1_0_X, bool minSpeedLowEnabled = false,
        bool maxSpeedHighEnabled = false, int maxActiveAreas = 1, bool inputEEnabled = false,
        QList<qint32> encoder2SpeedMin = {}, QList<qint32> encoder2SpeedMax = {},
        QList<bool> independentCheck = {}, bool hardwareInputUsed = false,
        int patternCount = INITIAL_PATTERN_COUNT, int devidedCount = MAX_AREA_COUNT);
    // Needed by the metatype declaration below. Assignment stays unavailable, as QObject forbids
    // it and no operator is defined here, so an existing object is changed through its setters.
    EncoderInputSetting(const EncoderInputSetting &other);
    ~EncoderInputSetting() override = default;

    // The getters return values, not references. Changing a returned list has no effect on the
    // settings until it is passed back to a setter; the copy itself is cheap because Qt containers
    // share their data.
    bool enabled() const { return m_enabled; }
    QList<int> staticArea() const { return m_staticArea; }
    QList<qint32> staticSpeedLow() const { return m_staticSpeedLow; }
    QList<qint32> staticSpeedHigh() const { return m_staticSpeedHigh; }
    QList<int> encoderPulse() const { return m_encoderPulse; }
    // The outer index is the pattern and the inner one the area. Rows may be shorter than the area
    // asked for, so speedLowAt() is the way to read a single entry without checking sizes.
    QList<QList<qint32>> speedLow() const { return m_speedLow; }
    QList<QList<qint32>> speedHigh() const { return m_speedHigh; }
    QList<QList<int>> encoderAreas() const { return m_encoderAreas; }
    int errorTolerance() const { return m_errorTolerance; }
    QList<bool> speedMonitorChecked() const { return m_speedMonitorChecked; }
    QList<UseType> useType() const { return m_useType; }
    qint32 minSpeedLow() const { return m_minSpeedLow; }
    qint32 maxSpeedHigh() const { return m_maxSpeedHigh; }
    int maxErrorTolerance() const { return m_maxErrorTolerance; }
    bool minSpeedLowEnabled() const { return m_minSpeedLowEnabled; }
    bool maxSpeedHighEnabled() const { return m_maxSpeedHighEnabled; }
    int maxActiveAreas() const { return m_maxActiveAreas; }
    bool inputEEnabled() const { return m_inputEEnabled; }
    QList<qint32> encoder2SpeedMin() const { return m_encoder2SpeedMin; }
    QList<qint32> encoder2SpeedMax() const { return m_encoder2SpeedMax; }
    QList<bool> independentCheck() const { return m_independentCheck; }
    bool hardwareInputUsed() const { return m_hardwareInputUsed; }
    // Not necessarily the length of patterns(): only init() brings the two together.
    int patternCount() const { return m_patternCount; }
    int devidedCount() const { return m_devidedCount; }
    QVector<EncoderPatternSetting> patterns() const { return m_patterns; }

    // Indexed reads; an index outside the list gives the documented fallback.
    int encoderPulseAt(int index) const;
    // The fallback is 255.
    int staticAreaAt(int patternId) const;
    // The fallback is 32767, given when either the pattern or the area is missing.
    qint32 speedLowAt(int patternId, int areaId) const;
    qint32 speedHighAt(int patternId, int areaId) const;
    bool speedMonitorCheckedAt(int patternId) const;
    // The fallback is NotUsed.
    UseType useTypeAt(int patternId) const;
    // The fallbacks for the second encoder are the default limits, -2000 here and 2000 for the
    // maximum.
    qint32 encoder2SpeedMinAt(int patternId) const;
    qint32 encoder2SpeedMaxAt(int patternId) const;
    bool independentCheckAt(int patternId) const;
    // The fallback is an empty list.
    QList<qint32> speedLowOf(int patternId) const;
    QList<qint32> speedHighOf(int patternId) const;

public slots:
    // Emits no signals, even though it can change nearly everything a property shows.
    void init();
    void setEnabled(bool enabled);
    // The overloads with an index emit nothing and ignore an index they cannot store. Because the
    // names are overloaded, a connect() by member pointer has to pick one with qOverload.
    void setStaticArea(int patternId, int selectArea);
    void setStaticArea(QList<int> staticArea);
    void setStaticSpeedLow(QList<qint32> speed);
    void setStaticSpeedHigh(QList<qint32> speed);
    // On an empty list only ids 0 and 1 can be stored.
    void setEncoderPulse(int id, int pulse);
    void setEncoderPulse(QList<int> pulse);
    // Writes a single area. If the table lacks that entry, it is rebuilt at 8 by 128 and its
    // former contents are lost, so load whole rows or the whole table before editing single areas.
    void setSpeedLow(int patternId, int areaId, qint32 speed);
    // Replaces one pattern's row, whatever its length.
    void setSpeedLow(int patternId, QList<qint32> speed);
    void setSpeedLow(QList<QList<qint32>> speedLow);
    void setSpeedHigh(int patternId, int areaId, qint32 speed);
    void setSpeedHigh(int patternId, QList<qint32> speed);
    void setSpeedHigh(QList<QList<qint32>> speed);
    void setEncoderAreas(int patternId, QList<int> areas);
    void setEncoderAreas(QList<QList<int>> areas);
    void setErrorTolerance(int errorTolerance);
    void setSpeedMonitorChecked(int patternId, bool isExtended);
    void setSpeedMonitorChecked(QList<bool> value);
    void setUseType(int patternId, UseType type);
    void setUseType(QList<UseType> useType);
    void setMinSpeedLow(qint32 minSpeedLow);
    void setMaxSpeedHigh(qint32 maxSpeedHigh);
    void setMaxErrorTolerance(int maxErrorTolerance);
    void setMinSpeedLowEnabled(bool minSpeedLowEnabled);
    void setMaxSpeedHighEnabled(bool maxSpeedHighEnabled);
    void setMaxActiveAreas(int maxActiveAreas);
    void setInputEEnabled(bool inputEEnabled);
    void setEncoder2SpeedMin(QList<qint32> encoder2SpeedMin);
    void setEncoder2SpeedMin(int patternId, qint32 encoder2SpeedMin);
    void setEncoder2SpeedMax(QList<qint32> encoder2SpeedMax);
    void setEncoder2SpeedMax(int patternId, qint32 encoder2SpeedMax);
    void setIndependentCheck(QList<bool> independentCheck);
    // The number is reduced to a flag: non-zero means checked.
    void setIndependentCheck(int patternId, qint32 independentCheck);
    void setHardwareInputUsed(bool hardwareInputUsed);
    // A count below 32 or equal to the current one is ignored without a signal. An accepted one
    // may also emit devidedCountChanged(), and does so first.
    void setPatternCount(int patternCount);
    void setDevidedCount(int devidedCount);
    // Takes the vector as it is; neither the pattern count nor the per-pattern lists follow it.
    void setPatterns(QVector<EncoderPatternSetting> patterns);

signals:
    // Each signal carries the new value, which is already stored when the signal is emitted, so a
    // slot may use the argument or the getter.
    void enabledChanged(bool enabled);
    void staticAreaChanged(QList<int> staticArea);
    void staticSpeedLowChanged(QList<qint32> staticSpeedLow);
    void staticSpeedHighChanged(QList<qint32> staticSpeedHigh);
    void encoderPulseChanged(QList<int> encoderPulse);
    // Sent only when the whole table is replaced, not for a write to one row or one area.
    void speedLowChanged(QList<QList<qint32>> speedLow);
    void speedHighChanged(QList<QList<qint32>> speedHigh);
    void encoderAreasChanged(QList<QList<int>> encoderAreas);
    void errorToleranceChanged(int errorTolerance);
    void speedMonitorCheckedChanged(QList<bool> speedMonitorChecked);
    void useTypeChanged(QList<UseType> useType);
    void minSpeedLowChanged(qint32 minSpeedLow);
    void maxSpeedHighChanged(qint32 maxSpeedHigh);
    void maxErrorToleranceChanged(int maxErrorTolerance);
    void minSpeedLowEnabledChanged(bool minSpeedLowEnabled);
    void maxSpeedHighEnabledChanged(bool maxSpeedHighEnabled);
    void maxActiveAreasChanged(int maxActiveAreas);
    void inputEEnabledChanged(bool inputEEnabled);
    void encoder2SpeedMinChanged(QList<qint32> encoder2SpeedMin);
    void encoder2SpeedMaxChanged(QList<qint32> encoder2SpeedMax);
    void independentCheckChanged(QList<bool> independentCheck);
    void hardwareInputUsedChanged(bool hardwareInputUsed);
    void patternCountChanged(int patternCount);
    void devidedCountChanged(int devidedCount);
    // Covers replacing the vector. Its elements are QObject copies with their own signals, and an
    // edit to a copy taken from patterns() does not reach this object.
    void patternsChanged(QVector<EncoderPatternSetting> patterns);

private:
    // Shared by the two setters for a single area; the caller passes the table to change and gets
    // no report when the ids are refused.
    void setSpeedEntry(QList<QList<qint32>> &lists, int patternId, int areaId, qint32 speed);

    // The plain members have no initialisers here, so a new one must be set in both constructors,
    // and in init() if it has a default.
    bool m_enabled;
    QList<int> m_staticArea;
    QList<qint32> m_staticSpeedLow;
    QList<qint32> m_staticSpeedHigh;
    // Indexed by encoder, unlike the lists around it that are indexed by pattern.
    QList<int> m_encoderPulse;
    // This table and the next are resized independently, so a valid index in one proves nothing
    // about the other.
    QList<QList<qint32>> m_speedLow;
    QList<QList<qint32>> m_speedHigh;
    QList<QList<int>> m_encoderAreas;
    int m_errorTolerance;
    QList<bool> m_speedMonitorChecked;
    QList<UseType> m_useType;
    qint32 m_minSpeedLow;
    qint32 m_maxSpeedHigh;
    int m_maxErrorTolerance;
    bool m_minSpeedLowEnabled;
    bool m_maxSpeedHighEnabled;
    int m_maxActiveAreas;
    bool m_inputEEnabled;
    QList<qint32> m_encoder2SpeedMin;
    QList<qint32> m_encoder2SpeedMax;
    QList<bool> m_independentCheck;
    bool m_hardwareInputUsed;
    int m_patternCount;
    // Normally 176 divided by the number of full blocks of 32 patterns, but setDevidedCount() can
    // store another value.
    int m_devidedCount;
    QVector<EncoderPatternSetting> m_patterns;
};

// Lets the type travel in a QVariant; the constructor adds the run-time registration by name,
// which queued signals rely on.
Q_DECLARE_METATYPE(EncoderInputSetting)

#endif // ENCODERINPUTSETTING_H
