/*
 * Names the entries of the scanner's output map, whose position in the list is their subindex. The
 * constructor shows a sparse starting list, and updateOutputs replaces it with the full one once
 * settings are present; no value is read from them. Both lists end with the same run of status
 * names and have 48 entries, so the model can exchange the texts without a reset.
 */
#include "bitinfooutputview.h"

#include "bitinfomodel.h"

namespace {

constexpr int ProtectionCount = 5;
constexpr int WarningCount = 4;
constexpr int DetectionFirst = 0x1;
constexpr int WarningFirst = 0x9;
constexpr int MutingOverrideFirst = 0x11;
constexpr int ResetRequestFirst = 0x19;
constexpr int EncoderSpeedA = 0x21;
constexpr int OperatingAreaNumber = 0x25;

const QString ReservedName = QStringLiteral("Reserved");

// The map from the operating area number on; only the reference status is
// left out until the first update.
QStringList statusNames(bool withReferenceStatus)
{
    // The first name belongs at OperatingAreaNumber (0x25), which puts the reference status at
    // 0x2E. Leaving it out still yields an entry, so the length is the same either way.
    return {QStringLiteral("Operating Area Number"),
            QStringLiteral("Inverted Operating Area Number"),
            QStringLiteral("Error Code"),
            QStringLiteral("Error State"),
            QStringLiteral("Lockout State"),
            QStringLiteral("Laser Off Mode"),
            QStringLiteral("Operation Mode"),
            QStringLiteral("Contamination Warning"),
            QStringLiteral("Contamination Error"),
            withReferenceStatus ? QStringLiteral("Reference Status") : ReservedName,
            ReservedName};
}

QStringList initialNames()
{
    QStringList names;
    names << QStringLiteral("FSoE TxPDO-Map") << QStringLiteral("Protection1 Detection");
    // Pads up to index 0x24, so that the status names appended next start at their own subindex.
    while (names.size() < OperatingAreaNumber)
        names << ReservedName;
    names << statusNames(false);
    return names;
}

QStringList fullNames()
{
    QStringList names(QStringLiteral("FSoE TxPDO-Map"));
    // Appends a group at its first subindex, filling the gap before it with reserved entries. The
    // list only grows, so groups must be added in ascending order: detections end at 0x5, 0x6 to
    // 0x8 are padded, and the warnings start at 0x9.
    const auto group = [&names](int first, int count, const QString &pattern) {
        while (names.size() < first)
            names << ReservedName;
        for (int k = 1; k <= count; ++k)
            names << pattern.arg(k);
    };
    group(DetectionFirst, ProtectionCount, QStringLiteral("Protection%1 Detection"));
    group(WarningFirst, WarningCount, QStringLiteral("Warning%1 Detection"));
    group(MutingOverrideFirst, ProtectionCount, QStringLiteral("Protection%1 Muting/Override"));
    group(ResetRequestFirst, ProtectionCount, QStringLiteral("Protection%1 Reset Request"));
    while (names.size() < EncoderSpeedA)
        names << ReservedName;
    // These four names take 0x21 to 0x24, so the status names follow at 0x25 with no padding.
    names << QStringLiteral("Encoder Speed %1").arg(QLatin1Char('A'))
          << QStringLiteral("Encoder Speed %1").arg(QLatin1Char('B'))
          << QStringLiteral("Encoder Pattern Number")
          << QStringLiteral("Inverted Encoder Pattern Number") << statusNames(true);
    return names;
}

} // namespace

BitInfoOutputView::BitInfoOutputView(QWidget *parent) : BitInfoView(parent)
{
    bitInfoModel()->setBitInfoNames(initialNames(), false);
}

void BitInfoOutputView::setWarningCount(int count)
{
    m_warningCount = count;
}

void BitInfoOutputView::updateOutputs()
{
    if (!sensorSettings() || !bitInfoModel())
        return;
    bitInfoModel()->updateBitInfoNames(fullNames(), false);
}
