#pragma once

#include "usetype.h"

class AbstractPatternReportWidget;
class QWidget;

// Makes the report page for a pattern's use.
class PatternReportFactory
{
public:
    // Null for a value that is no use.
    AbstractPatternReportWidget *create(int type, QWidget *parent) const;
};
