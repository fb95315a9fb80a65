/*
 * Names the entries of the scanner's input map from the current settings. The constructor loads a
 * starting list through a model reset; updateInputs then copies the model's names, rewrites the
 * entries that depend on the encoder and on each protection, and hands the list back. An entry's
 * position in the list is its subindex, so the group constants serve directly as list indexes.
 * Without settings or a model the names stay as they are.
 */
#include "bitinfoinputview.h"

#include "bitinfomodel.h"
#include "protectioninputs.h"
#include "safetysensorsettings.h"

namespace {

constexpr int NameCount = 42;
constexpr int ProtectionCount = 5;
// First subindex of each group of the map.
constexpr int MutingFirst = 0x3;
constexpr int OverrideFirst = 0x13;
constexpr int ResetInFirst = 0x1B;
constexpr int EncoderSpeedA = 0x23;
constexpr int EncoderSpeedB = 0x24;
constexpr int PatternNumber = 0x25;
constexpr int InvertedPatternNumber = 0x26;
constexpr int LaserOffMode = 0x27;

const QString ReservedName = QStringLiteral("Reserved");
const QString NotUsedName = QStringLiteral("Not Used");

QStringList initialNames()
{
    QStringList names;
    names << QStringLiteral("FSoE RxPDO-Map") << QStringLiteral("Area Number")
          << QStringLiteral("Inverted Area Number");
    // Fills indexes 3 to 38, so Laser Off Mode lands on index 39 (0x27) and the list ends at index
    // 41, which makes NameCount entries.
    while (names.size() < LaserOffMode)
        names << ReservedName;
    names << QStringLiteral("Laser Off Mode") << QStringLiteral("Restart Safety Function")
          << QStringLiteral("Restart Communication");
    return names;
}

// Protection k (1-based) is used through the process data when its record is
// on, it does not use the hardware inputs, and the scanner has that many
// protections (protection 1 always exists).
bool usedByProcessData(bool enabled, bool hardwareInput, int k, int protectionCount)
{
    // With a count of 3, protection 4 fails 3 >= 4 and is unused even when its record is on.
    return enabled && !hardwareInput && (k == 1 || protectionCount >= k);
}

} // namespace

BitInfoInputView::BitInfoInputView(QWidget *parent) : BitInfoView(parent)
{
    bitInfoModel()->setBitInfoNames(initialNames(), true);
}

void BitInfoInputView::updateInputs()
{
    const SafetyData::SafetySensorSettings *settings = sensorSettings();
    BitInfoModel *model = bitInfoModel();
    if (!settings || !model)
        return;
    using namespace ProtectionInputs;

    QStringList names = model->bitInfoNames();
    // put writes by index without a bounds check, so a shorter list is replaced before any entry
    // is touched.
    if (names.size() < NameCount)
        names = initialNames();
    const auto put = [&names](int subindex, const QString &name, bool used) {
        names[subindex] = used ? name : NotUsedName;
    };

    const bool encoder = encoderEnabled(*settings);
    const bool encoderSpeeds = encoder && !encoderHardwareInput(*settings);
    put(0x1, QStringLiteral("Area Number"), !encoder);
    put(0x2, QStringLiteral("Inverted Area Number"), !encoder);
    // Clears 0xD to 0x26, past the last muting pair (0xB and 0xC); the groups in that range are
    // written again below, and the gaps between them stay reserved.
    for (int subindex = MutingFirst + 2 * ProtectionCount; subindex < LaserOffMode; ++subindex)
        names[subindex] = ReservedName;

    for (int k = 1; k <= ProtectionCount; ++k) {
        const int p = k - 1;
        const bool muting = usedByProcessData(
            mutingEnabled(*settings, p), mutingHardwareInput(*settings, p), k, protectionCount());
        const bool interlock
            = usedByProcessData(interlockEnabled(*settings, p),
                                interlockHardwareInput(*settings, p), k, protectionCount());
        // Each protection takes two neighbouring entries: protection 3 has p = 2 and gets 0x7 and
        // 0x8.
        const int mutingEntry = MutingFirst + 2 * p;
        put(mutingEntry, QStringLiteral("Protection%1 Muting%2").arg(k).arg(1), muting);
        put(mutingEntry + 1, QStringLiteral("Protection%1 Muting%2").arg(k).arg(2), muting);
        put(OverrideFirst + p, QStringLiteral("Protection%1 Override").arg(k), muting);
        // The reset entry serves both functions, so either one going through the process data
        // keeps it in use.
        put(ResetInFirst + p, QStringLiteral("Protection%1 Reset In").arg(k), interlock || muting);
    }

    put(EncoderSpeedA, QStringLiteral("Encoder Speed %1").arg(QLatin1Char('A')), encoderSpeeds);
    put(EncoderSpeedB, QStringLiteral("Encoder Speed %1").arg(QLatin1Char('B')), encoderSpeeds);
    put(PatternNumber, QStringLiteral("Encoder Pattern Number"), encoder);
    put(InvertedPatternNumber, QStringLiteral("Inverted Encoder Pattern Number"), encoder);
    model->updateBitInfoNames(names, true);
}
