#ifndef FUNCTIONPAGEVERDICTS_H
#define FUNCTIONPAGEVERDICTS_H

#include "stepverdicts.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <functional>

class AreaObject;
class FunctionSelector;

// The verdicts of the editor's Function page and of the areas the Area page
// holds. Without a page every function verdict is the harmless one.
class FunctionPageVerdicts : public StepVerdicts
{
public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    FunctionPageVerdicts(FunctionSelector *page, std::function<AreaList()> areas);

    bool isUdpSettingValid() override;
    bool isAreaConfigurationComplete() const override;
    bool isAreaSequenceChecked() const override;
    bool isAreaSequenceComplete() const override;
    bool isEncoderInputChecked() const override;
    EncoderInputSettingWidget::SpeedRangeErrors speedRangeErrors() const override;
    bool hasDuplicateEncoderArea() const override;
    bool hasEncoderPattern() const override;

    // False when an enabled area is not valid; the reference area counts
    // by its one reference region, and only with reference monitoring on.
    static bool areAreasComplete(const AreaList &areas, bool referenceMonitoring);

private:
    QPointer<FunctionSelector> m_page;
    std::function<AreaList()> m_areas;
};

#endif // FUNCTIONPAGEVERDICTS_H
