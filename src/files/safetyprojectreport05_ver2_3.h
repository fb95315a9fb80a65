#pragma once

#include "safetyprojectreport05_ver2_1.h"

// Report layer of firmware 2.3: the error log gets its caption.
class SafetyProjectReport05_ver2_3 : public SafetyProjectReport05_ver2_1
{
    Q_OBJECT

public:
    explicit SafetyProjectReport05_ver2_3(QObject *parent = nullptr);

    QString errorLogCaption() const override;
};
