/*
 * Answers the checks of the wizard's steps by passing them to the Function page, and judges the
 * areas itself from a list it fetches anew at each call. The page is held weakly, so every call
 * tests for it and a destroyed page counts as none.
 */
#include "functionpageverdicts.h"

#include "areaobject.h"
#include "functionselector.h"
#include "regionobject.h"
#include "regiontype.h"

#include <utility>

FunctionPageVerdicts::FunctionPageVerdicts(FunctionSelector *page, std::function<AreaList()> areas)
    : m_page(page), m_areas(std::move(areas))
{}

bool FunctionPageVerdicts::isUdpSettingValid()
{
    // Without a page, questions for validity or completeness give true, and questions for a
    // checked option or an error give false.
    return !m_page || m_page->isUdpAddressValid();
}

bool FunctionPageVerdicts::isAreaConfigurationComplete() const
{
    // A missing area source counts as complete; a missing page counts as reference monitoring off,
    // which leaves reference areas out of the check.
    return !m_areas || areAreasComplete(m_areas(), m_page && m_page->isReferenceMonitorChecked());
}

bool FunctionPageVerdicts::isAreaSequenceChecked() const
{
    return m_page && m_page->isAreaSequenceChecked();
}

bool FunctionPageVerdicts::isAreaSequenceComplete() const
{
    return !m_page || m_page->isAreaSequenceComplete();
}

bool FunctionPageVerdicts::isEncoderInputChecked() const
{
    return m_page && m_page->isEncoderInputChecked();
}

EncoderInputSettingWidget::SpeedRangeErrors FunctionPageVerdicts::speedRangeErrors() const
{
    return m_page ? m_page->encoderSpeedRangeError()
                  : EncoderInputSettingWidget::SpeedRangeErrors();
}

bool FunctionPageVerdicts::hasDuplicateEncoderArea() const
{
    return m_page && m_page->hasDuplicateEncoderArea();
}

bool FunctionPageVerdicts::hasEncoderPattern() const
{
    return !m_page || m_page->hasEncoderPattern();
}

bool FunctionPageVerdicts::areAreasComplete(const AreaList &areas, bool referenceMonitoring)
{
    for (const QSharedPointer<AreaObject> &area : areas) {
        // Null and disabled entries are passed over, so an empty list or one with every area
        // disabled is complete.
        if (!area || !area->isEnabled())
            continue;
        if (!area->isReferenceArea()) {
            if (!area->isValid())
                return false;
            continue;
        }
        // The scanner keeps one reference region, and watches it only with
        // reference monitoring on; the area's further reference slots are
        // never sent.
        if (!referenceMonitoring)
            continue;
        // Only slot 0 decides: with monitoring on, a missing or invalid region there makes the
        // whole configuration incomplete.
        const RegionObject *reference = area->regionObject(RegionType::ReferenceRegion, 0);
        if (!reference || !reference->isValid())
            return false;
    }
    return true;
}
