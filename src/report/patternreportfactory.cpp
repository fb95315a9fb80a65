/*
 * Chooses the page class by the pattern's use and creates it under the given parent; callers must
 * check for null on other values.
 */
#include "patternreportfactory.h"

#include "encoderpatternreportwidget.h"
#include "notusedpatternreportwidget.h"
#include "staticpatternreportwidget.h"

AbstractPatternReportWidget *PatternReportFactory::create(int type, QWidget *parent) const
{
    switch (type) {
    case NotUsed:
        return new NotUsedPatternReportWidget(parent);
    case StaticInput:
        return new StaticPatternReportWidget(parent);
    case EncoderInput:
        return new EncoderPatternReportWidget(parent);
    default:
        return nullptr;
    }
}
