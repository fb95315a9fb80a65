#pragma once

#include "safetyprojectreport05_ver2_0.h"

// Report layer of firmware 2.1; its tables are those of the layer below.
class SafetyProjectReport05_ver2_1 : public SafetyProjectReport05_ver2_0
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_1(QObject *parent = nullptr);
};
