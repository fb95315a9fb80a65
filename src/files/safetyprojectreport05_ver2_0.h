#pragma once

#include "safetyprojectreport05.h"

// Report layer of firmware 2.0; its tables are those of the layer below.
class SafetyProjectReport05_ver2_0 : public SafetyProjectReport05
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_0(QObject *parent = nullptr);
};
