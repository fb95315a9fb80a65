/*
 * Keeps the virtual destructor of the verdict interface out of line.
 */
#include "stepverdicts.h"

StepVerdicts::~StepVerdicts() = default;
