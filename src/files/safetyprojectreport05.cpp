/*
 * Fills in the area sequence table and the detection log caption from the settings and logs held
 * by the base class.
 */
#include "safetyprojectreport05.h"

#include "areasequencesetting.h"
#include "labeltext.h"
#include "safetysensorsettings.h"

SafetyProjectReport05::SafetyProjectReport05(QObject *parent) : SafetyProjectReport(parent) {}

QString SafetyProjectReport05::detectionLogCaption() const
{
    // The test must come first, because first() requires a list that is not empty.
    if (detectionLogs_.isEmpty())
        return QString();
    // Every entry carries the time of the one reading of the log.
    return LabelText::labelled(
        QObject::tr("Update time"),
        detectionLogs_.first().readTime.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

ReportRows SafetyProjectReport05::areaSequenceTable() const
{
    ReportRows rows;
    const AreaSequenceSetting *sequence = sensorSettings()->areaSequenceSetting();
    addTitleRow(QObject::tr("Area sequence settings"), rows);
    // A missing setting counts as disabled, so the table then ends after the status row and the
    // pointer is not used further.
    const bool enabled = sequence && sequence->isEnabled();
    addRow(QObject::tr("Status"), enabledText(enabled), rows);
    if (!enabled)
        return rows;
    addRow(QObject::tr("From areas"), QObject::tr("To areas"), rows, 1);
    const QVector<AreaSequenceDestination> rules = sequence->destination();
    for (int i = 0; i < rules.size(); ++i) {
        // The position of a rule is its source area: rule 0 is printed as "Area 1".
        addRow(QObject::tr("From\nArea %0").arg(i + 1), destinationText(rules.at(i)), rows);
    }
    return rows;
}

QString SafetyProjectReport05::configurationIdNote() const
{
    return QObject::tr("Without IP configuration and Date");
}
