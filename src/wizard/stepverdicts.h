#ifndef STEPVERDICTS_H
#define STEPVERDICTS_H

#include "encoderinputsettingwidget.h"

// What the editor's pages say about the configuration they hold, asked before
// the editor moves to a later step or the configuration is saved.
class StepVerdicts
{
public:
    StepVerdicts() = default;
    StepVerdicts(const StepVerdicts &) = delete;
    StepVerdicts &operator=(const StepVerdicts &) = delete;
    virtual ~StepVerdicts();

    // May rewrite the address field in its normalised form.
    virtual bool isUdpSettingValid() = 0;
    virtual bool isAreaConfigurationComplete() const = 0;
    virtual bool isAreaSequenceChecked() const = 0;
    virtual bool isAreaSequenceComplete() const = 0;
    virtual bool isEncoderInputChecked() const = 0;
    virtual EncoderInputSettingWidget::SpeedRangeErrors speedRangeErrors() const = 0;
    virtual bool hasDuplicateEncoderArea() const = 0;
    virtual bool hasEncoderPattern() const = 0;
};

#endif // STEPVERDICTS_H
