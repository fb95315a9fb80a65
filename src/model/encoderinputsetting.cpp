/*
 * Stores the encoder-input settings and guards access to their lists by index. Indexed reads go
 * through entryOr(), which swaps a bad index for a fallback; indexed writes go through
 * writeEntry() or setSpeedEntry(), which may rebuild a list that is too short. Those writes and
 * init() change members without a signal. Setters of a whole value hand it to storeIfChanged() and
 * emit when that returns true, while setPatternCount() compares for itself and updates the area
 * division as well.
 */
#include "encoderinputsetting.h"

#include "storeifchanged.h"

namespace {

// With a list as fill, the entries share its data until one of them is written, so building a
// table of equal rows stays cheap.
template<typename T>
QList<T> filledList(int size, const T &fill)
{
    QList<T> list;
    list.reserve(size);
    for (int i = 0; i < size; ++i)
        list.append(fill);
    return list;
}

// Writes one entry of a per-pattern list. A list too short for the index is
// discarded and rebuilt with rebuiltSize entries of fill first; an index that
// the rebuilt list still cannot hold (or a negative one) leaves all as it is.
template<typename T>
void writeEntry(QList<T> &list, int index, int rebuiltSize, const T &fill, const T &value)
{
    if (index < 0)
        return;
    // The rebuiltSize limit applies only to a list that is too short: with 12 entries, index 10 is
    // written directly even if rebuiltSize is 8.
    if (index >= list.size()) {
        if (index >= rebuiltSize)
            return;
        // This replaces the list instead of padding it. With 3 entries, index 5 and rebuiltSize 8,
        // the result is 8 entries of fill and the 3 earlier values are gone.
        list = filledList(rebuiltSize, fill);
    }
    // The non-const access detaches shared data, so copies handed out by the getters keep their
    // old values.
    list[index] = value;
}

// T is deduced from both the list and the fallback, so the two must agree exactly. That is why
// callers wrap enum constants in int(): a bare one would deduce the enum type and not compile.
template<typename T>
T entryOr(const QList<T> &list, int index, const T &fallback)
{
    return index >= 0 && index < list.size() ? list.at(index) : fallback;
}

constexpr int PatternListSize = EncoderInputSetting::ENCODER_PATTERN_EXTENDED_SIZE;
// Serves both as the answer for a missing speed and as the fill of a rebuilt speed table, so an
// entry never written reads the same as one that does not exist.
constexpr qint32 OutOfRangeSpeed = EncoderInputSetting::DEFAULT_ENCODER_SPEED;

// An unknown pattern becomes an empty row, in which no area can be found. Pattern 9 of an 8-row
// table therefore gives 32767 for whatever area is asked.
qint32 speedAt(const QList<QList<qint32>> &lists, int patternId, int areaId)
{
    return entryOr(entryOr(lists, patternId, QList<qint32>()), areaId, OutOfRangeSpeed);
}

} // namespace

// Takes the values as given, without range checks or signals. The area division is not derived
// from patternCount here, and m_patterns starts empty because it is not a parameter.
EncoderInputSetting::EncoderInputSetting(
    QObject *parent, bool enabled, QList<int> staticArea, QList<qint32> staticSpeedLow,
    QList<qint32> staticSpeedHigh, QList<int> encoderPulse, QList<QList<qint32>> speedLow,
    QList<QList<qint32>> speedHigh, QList<QList<int>> encoderAreas, int errorTolerance,
    QList<bool> speedMonitorChecked, QList<UseType> useType, qint32 minSpeedLow,
    qint32 maxSpeedHigh, int maxErrorTolerance, bool minSpeedLowEnabled, bool maxSpeedHighEnabled,
    int maxActiveAreas, bool inputEEnabled, QList<qint32> encoder2SpeedMin,
    QList<qint32> encoder2SpeedMax, QList<bool> independentCheck, bool hardwareInputUsed,
    int patternCount, int devidedCount)
    : QObject(parent), m_enabled(enabled), m_staticArea(staticArea),
      m_staticSpeedLow(staticSpeedLow), m_staticSpeedHigh(staticSpeedHigh),
      m_encoderPulse(encoderPulse), m_speedLow(speedLow), m_speedHigh(speedHigh),
      m_encoderAreas(encoderAreas), m_errorTolerance(errorTolerance),
      m_speedMonitorChecked(speedMonitorChecked), m_useType(useType), m_minSpeedLow(minSpeedLow),
      m_maxSpeedHigh(maxSpeedHigh), m_maxErrorTolerance(maxErrorTolerance),
      m_minSpeedLowEnabled(minSpeedLowEnabled), m_maxSpeedHighEnabled(maxSpeedHighEnabled),
      m_maxActiveAreas(maxActiveAreas), m_inputEEnabled(inputEEnabled),
      m_encoder2SpeedMin(encoder2SpeedMin), m_encoder2SpeedMax(encoder2SpeedMax),
      m_independentCheck(independentCheck), m_hardwareInputUsed(hardwareInputUsed),
      m_patternCount(patternCount), m_devidedCount(devidedCount)
{
    // A function-local static runs the registration once, on the first construction. The copy
    // constructor can do without it, since the first object has to come through here.
    static const bool registered = [] {
        registerUseTypeMetaTypes();
        qRegisterMetaType<EncoderInputSetting>("EncoderInputSetting");
        return true;
    }();
    Q_UNUSED(registered)
}

// QObject itself cannot be copied, so the base is built afresh: the copy has no parent, and signal
// connections of the source are not carried over. A new member must be added to this list by hand.
EncoderInputSetting::EncoderInputSetting(const EncoderInputSetting &other)
    : QObject(nullptr), m_enabled(other.m_enabled), m_staticArea(other.m_staticArea),
      m_staticSpeedLow(other.m_staticSpeedLow), m_staticSpeedHigh(other.m_staticSpeedHigh),
      m_encoderPulse(other.m_encoderPulse), m_speedLow(other.m_speedLow),
      m_speedHigh(other.m_speedHigh), m_encoderAreas(other.m_encoderAreas),
      m_errorTolerance(other.m_errorTolerance), m_speedMonitorChecked(other.m_speedMonitorChecked),
      m_useType(other.m_useType), m_minSpeedLow(other.m_minSpeedLow),
      m_maxSpeedHigh(other.m_maxSpeedHigh), m_maxErrorTolerance(other.m_maxErrorTolerance),
      m_minSpeedLowEnabled(other.m_minSpeedLowEnabled),
      m_maxSpeedHighEnabled(other.m_maxSpeedHighEnabled), m_maxActiveAreas(other.m_maxActiveAreas),
      m_inputEEnabled(other.m_inputEEnabled), m_encoder2SpeedMin(other.m_encoder2SpeedMin),
      m_encoder2SpeedMax(other.m_encoder2SpeedMax), m_independentCheck(other.m_independentCheck),
      m_hardwareInputUsed(other.m_hardwareInputUsed), m_patternCount(other.m_patternCount),
      m_devidedCount(other.m_devidedCount), m_patterns(other.m_patterns)
{}

// Gives 50 when the index is negative or past the end of the list.
int EncoderInputSetting::encoderPulseAt(int index) const
{
    return entryOr(m_encoderPulse, index, int(DEFAULT_ENCODERINPUT_PULSECOUNT));
}

// Gives 255 for a pattern without an entry, the same value that setStaticArea() uses to fill a
// rebuilt list.
int EncoderInputSetting::staticAreaAt(int patternId) const
{
    return entryOr(m_staticArea, patternId, int(DEFAULT_STATIC_AREA));
}

qint32 EncoderInputSetting::speedLowAt(int patternId, int areaId) const
{
    return speedAt(m_speedLow, patternId, areaId);
}

qint32 EncoderInputSetting::speedHighAt(int patternId, int areaId) const
{
    return speedAt(m_speedHigh, patternId, areaId);
}

// A pattern without an entry counts as not checked.
bool EncoderInputSetting::speedMonitorCheckedAt(int patternId) const
{
    return entryOr(m_speedMonitorChecked, patternId, false);
}

UseType EncoderInputSetting::useTypeAt(int patternId) const
{
    return entryOr(m_useType, patternId, NotUsed);
}

// Outside the list this gives -2000, the value init() also puts in m_minSpeedLow;
// encoder2SpeedMaxAt() answers with the positive counterpart.
qint32 EncoderInputSetting::encoder2SpeedMinAt(int patternId) const
{
    return entryOr(m_encoder2SpeedMin, patternId, qint32(-INITIAL_ENCODER_SPEED));
}

qint32 EncoderInputSetting::encoder2SpeedMaxAt(int patternId) const
{
    return entryOr(m_encoder2SpeedMax, patternId, qint32(INITIAL_ENCODER_SPEED));
}

bool EncoderInputSetting::independentCheckAt(int patternId) const
{
    return entryOr(m_independentCheck, patternId, false);
}

// An empty result can mean either an unknown pattern or a stored row that is empty; the caller
// cannot tell them apart.
QList<qint32> EncoderInputSetting::speedLowOf(int patternId) const
{
    return entryOr(m_speedLow, patternId, QList<qint32>());
}

QList<qint32> EncoderInputSetting::speedHighOf(int patternId) const
{
    return entryOr(m_speedHigh, patternId, QList<qint32>());
}

// Assigns the members directly, so none of the change signals is emitted. Whoever shows these
// values has to read them again after the call.
void EncoderInputSetting::init()
{
    m_enabled = false;
    m_staticArea.clear();
    m_staticSpeedLow.clear();
    m_staticSpeedHigh.clear();
    // One entry for each of the EncoderCount encoders, so setEncoderPulse() can write ids 0 and 1
    // without a rebuild.
    m_encoderPulse = {DEFAULT_ENCODERINPUT_PULSECOUNT, DEFAULT_ENCODERINPUT_PULSECOUNT};
    m_speedLow.clear();
    m_speedHigh.clear();
    m_encoderAreas.clear();
    m_errorTolerance = 0;
    m_speedMonitorChecked.clear();
    m_useType.clear();
    m_maxErrorTolerance = MAX_ERROR_TOLERANCE_VER_1_0_X;
    m_minSpeedLowEnabled = false;
    m_maxSpeedHighEnabled = false;
    m_maxActiveAreas = 1;
    m_inputEEnabled = false;
    m_minSpeedLow = -INITIAL_ENCODER_SPEED;
    m_maxSpeedHigh = INITIAL_ENCODER_SPEED;
    m_encoder2SpeedMin.clear();
    m_encoder2SpeedMax.clear();
    m_independentCheck.clear();
    m_hardwareInputUsed = false;
    m_patternCount = INITIAL_PATTERN_COUNT;
    // Clearing first matters: resize() alone would keep the old elements. It needs m_patternCount
    // set above, and yields 32 default-constructed patterns.
    m_patterns.clear();
    m_patterns.resize(m_patternCount);
}

void EncoderInputSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

// Changes one entry silently; only the overload that takes the whole list emits
// staticAreaChanged().
void EncoderInputSetting::setStaticArea(int patternId, int selectArea)
{
    writeEntry(m_staticArea, patternId, PatternListSize, int(DEFAULT_STATIC_AREA), selectArea);
}

void EncoderInputSetting::setStaticArea(QList<int> staticArea)
{
    if (storeIfChanged(m_staticArea, staticArea))
        emit staticAreaChanged(staticArea);
}

void EncoderInputSetting::setStaticSpeedLow(QList<qint32> speed)
{
    if (storeIfChanged(m_staticSpeedLow, speed))
        emit staticSpeedLowChanged(speed);
}

void EncoderInputSetting::setStaticSpeedHigh(QList<qint32> speed)
{
    if (storeIfChanged(m_staticSpeedHigh, speed))
        emit staticSpeedHighChanged(speed);
}

// A list that is too short is rebuilt with two entries of 50, so id 1 written into an empty list
// leaves encoder 0 at 50.
void EncoderInputSetting::setEncoderPulse(int id, int pulse)
{
    writeEntry(m_encoderPulse, id, EncoderCount, int(DEFAULT_ENCODERINPUT_PULSECOUNT), pulse);
}

// Replaces the list whatever its length; a short one is dealt with later by the indexed read or
// write.
void EncoderInputSetting::setEncoderPulse(QList<int> pulse)
{
    if (storeIfChanged(m_encoderPulse, pulse))
        emit encoderPulseChanged(pulse);
}

// Counterpart of writeEntry() for the two-level speed tables, used for both the low and the high
// speeds. A negative id, or one that even a rebuilt table could not hold, changes nothing.
void EncoderInputSetting::setSpeedEntry(QList<QList<qint32>> &lists, int patternId, int areaId,
                                        qint32 speed)
{
    if (patternId < 0 || areaId < 0)
        return;
    // The pattern test must come first, because at() may not be called with an index outside the
    // list.
    const bool fits = patternId < lists.size() && areaId < lists.at(patternId).size();
    if (!fits) {
        // These limits matter only when the entry does not exist yet. A row that already holds 200
        // areas still accepts area 150.
        if (patternId >= PatternListSize || areaId >= RebuiltSpeedListSize)
            return;
        // One row that is too short costs the whole table: the rows of the other patterns are
        // discarded too, leaving 8 rows of 128 entries, each 32767. To keep other rows, store rows
        // long enough for the areas written later.
        lists = filledList(PatternListSize, filledList(RebuiltSpeedListSize, OutOfRangeSpeed));
    }
    lists[patternId][areaId] = speed;
}

void EncoderInputSetting::setSpeedLow(int patternId, int areaId, qint32 speed)
{
    setSpeedEntry(m_speedLow, patternId, areaId, speed);
}

// Replaces the row of one pattern. If the table has to be rebuilt for it, the other seven rows
// become empty, so a later write to a single area in one of them rebuilds the table once more.
void EncoderInputSetting::setSpeedLow(int patternId, QList<qint32> speed)
{
    writeEntry(m_speedLow, patternId, PatternListSize, QList<qint32>(), speed);
}

void EncoderInputSetting::setSpeedLow(QList<QList<qint32>> speedLow)
{
    if (storeIfChanged(m_speedLow, speedLow))
        emit speedLowChanged(speedLow);
}

void EncoderInputSetting::setSpeedHigh(int patternId, int areaId, qint32 speed)
{
    setSpeedEntry(m_speedHigh, patternId, areaId, speed);
}

// Follows the same rebuild rule as the row overload of setSpeedLow(), but on the separate table of
// high speeds; the two tables may differ in size.
void EncoderInputSetting::setSpeedHigh(int patternId, QList<qint32> speed)
{
    writeEntry(m_speedHigh, patternId, PatternListSize, QList<qint32>(), speed);
}

void EncoderInputSetting::setSpeedHigh(QList<QList<qint32>> speed)
{
    if (storeIfChanged(m_speedHigh, speed))
        emit speedHighChanged(speed);
}

// Rows can have different lengths. A rebuild leaves an empty list for the patterns not written.
void EncoderInputSetting::setEncoderAreas(int patternId, QList<int> areas)
{
    writeEntry(m_encoderAreas, patternId, PatternListSize, QList<int>(), areas);
}

void EncoderInputSetting::setEncoderAreas(QList<QList<int>> areas)
{
    if (storeIfChanged(m_encoderAreas, areas))
        emit encoderAreasChanged(areas);
}

void EncoderInputSetting::setErrorTolerance(int errorTolerance)
{
    if (storeIfChanged(m_errorTolerance, errorTolerance))
        emit errorToleranceChanged(errorTolerance);
}

// The flag is stored as the checked state that speedMonitorCheckedAt() returns, despite the
// parameter's name.
void EncoderInputSetting::setSpeedMonitorChecked(int patternId, bool isExtended)
{
    writeEntry(m_speedMonitorChecked, patternId, PatternListSize, false, isExtended);
}

void EncoderInputSetting::setSpeedMonitorChecked(QList<bool> value)
{
    if (storeIfChanged(m_speedMonitorChecked, value))
        emit speedMonitorCheckedChanged(value);
}

// Patterns filled in by a rebuild become NotUsed, which is also what useTypeAt() gives for a
// missing one.
void EncoderInputSetting::setUseType(int patternId, UseType type)
{
    writeEntry(m_useType, patternId, PatternListSize, NotUsed, type);
}

void EncoderInputSetting::setUseType(QList<UseType> useType)
{
    if (storeIfChanged(m_useType, useType))
        emit useTypeChanged(useType);
}

void EncoderInputSetting::setMinSpeedLow(qint32 minSpeedLow)
{
    if (storeIfChanged(m_minSpeedLow, minSpeedLow))
        emit minSpeedLowChanged(minSpeedLow);
}

void EncoderInputSetting::setMaxSpeedHigh(qint32 maxSpeedHigh)
{
    if (storeIfChanged(m_maxSpeedHigh, maxSpeedHigh))
        emit maxSpeedHighChanged(maxSpeedHigh);
}

void EncoderInputSetting::setMaxErrorTolerance(int maxErrorTolerance)
{
    if (storeIfChanged(m_maxErrorTolerance, maxErrorTolerance))
        emit maxErrorToleranceChanged(maxErrorTolerance);
}

void EncoderInputSetting::setMinSpeedLowEnabled(bool minSpeedLowEnabled)
{
    if (storeIfChanged(m_minSpeedLowEnabled, minSpeedLowEnabled))
        emit minSpeedLowEnabledChanged(minSpeedLowEnabled);
}

void EncoderInputSetting::setMaxSpeedHighEnabled(bool maxSpeedHighEnabled)
{
    if (storeIfChanged(m_maxSpeedHighEnabled, maxSpeedHighEnabled))
        emit maxSpeedHighEnabledChanged(maxSpeedHighEnabled);
}

void EncoderInputSetting::setMaxActiveAreas(int maxActiveAreas)
{
    if (storeIfChanged(m_maxActiveAreas, maxActiveAreas))
        emit maxActiveAreasChanged(maxActiveAreas);
}

void EncoderInputSetting::setInputEEnabled(bool inputEEnabled)
{
    if (storeIfChanged(m_inputEEnabled, inputEEnabled))
        emit inputEEnabledChanged(inputEEnabled);
}

void EncoderInputSetting::setEncoder2SpeedMin(QList<qint32> encoder2SpeedMin)
{
    if (storeIfChanged(m_encoder2SpeedMin, encoder2SpeedMin))
        emit encoder2SpeedMinChanged(encoder2SpeedMin);
}

void EncoderInputSetting::setEncoder2SpeedMin(int patternId, qint32 encoder2SpeedMin)
{
    writeEntry(m_encoder2SpeedMin, patternId, PatternListSize, OutOfRangeSpeed, encoder2SpeedMin);
}

void EncoderInputSetting::setEncoder2SpeedMax(QList<qint32> encoder2SpeedMax)
{
    if (storeIfChanged(m_encoder2SpeedMax, encoder2SpeedMax))
        emit encoder2SpeedMaxChanged(encoder2SpeedMax);
}

void EncoderInputSetting::setEncoder2SpeedMax(int patternId, qint32 encoder2SpeedMax)
{
    writeEntry(m_encoder2SpeedMax, patternId, PatternListSize, OutOfRangeSpeed, encoder2SpeedMax);
}

void EncoderInputSetting::setIndependentCheck(QList<bool> independentCheck)
{
    if (storeIfChanged(m_independentCheck, independentCheck))
        emit independentCheckChanged(independentCheck);
}

// Takes a number and stores a flag: 0 is false, and other values such as 1 or 2 are true.
void EncoderInputSetting::setIndependentCheck(int patternId, qint32 independentCheck)
{
    writeEntry(m_independentCheck, patternId, PatternListSize, false, independentCheck != 0);
}

void EncoderInputSetting::setHardwareInputUsed(bool hardwareInputUsed)
{
    if (storeIfChanged(m_hardwareInputUsed, hardwareInputUsed))
        emit hardwareInputUsedChanged(hardwareInputUsed);
}

// Keeps the area division in step with the count but leaves m_patterns at its size; the caller
// supplies a matching vector through setPatterns().
void EncoderInputSetting::setPatternCount(int patternCount)
{
    // Fewer than one block of 32 patterns has no area division.
    if (patternCount == m_patternCount || patternCount < INITIAL_PATTERN_COUNT)
        return;
    // Both members are stored before patternCountChanged() goes out, so a slot on either signal
    // reads the new pair.
    m_patternCount = patternCount;
    // Both divisions round down: 64 patterns give 176 / 2 = 88, 96 give 176 / 3 = 58, and 40 still
    // count as one block and give 176. The check above keeps the divisor at 1 or more.
    const int divided = MAX_AREA_COUNT / (patternCount / INITIAL_PATTERN_COUNT);
    if (storeIfChanged(m_devidedCount, divided))
        emit devidedCountChanged(divided);
    emit patternCountChanged(patternCount);
}

// Sets the division on its own; the next count that setPatternCount() accepts computes it again.
void EncoderInputSetting::setDevidedCount(int devidedCount)
{
    if (storeIfChanged(m_devidedCount, devidedCount))
        emit devidedCountChanged(devidedCount);
}

// Does not touch m_patternCount, even if the vector has another length.
void EncoderInputSetting::setPatterns(QVector<EncoderPatternSetting> patterns)
{
    if (storeIfChanged(m_patterns, patterns))
        emit patternsChanged(patterns);
}
