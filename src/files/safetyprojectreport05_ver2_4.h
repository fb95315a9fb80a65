#pragma once

#include "safetyprojectreport05_ver2_3.h"

// Report layer of firmware 2.4, the first of the current report kind.
class SafetyProjectReport05_ver2_4 : public SafetyProjectReport05_ver2_3
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_4(QObject *parent = nullptr);

    int reportKind() const override { return 0; }
    virtual ReportRows masterSlaveRows() const { return {}; }
};
