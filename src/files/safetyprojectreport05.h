#pragma once

#include "safetyprojectreport.h"

// Report layer of the first supported firmware generation: the area sequence
// table, the detection-log caption and the configuration-id note.
class SafetyProjectReport05 : public SafetyProjectReport
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05(QObject *parent = nullptr);

    QString detectionLogCaption() const override;
    ReportRows areaSequenceTable() const override;
    virtual QString configurationIdNote() const;
};
