/*
 * Gives the abstract drawing interface its one out-of-line virtual destructor.
 */
#include "areadrawing.h"

AreaDrawing::~AreaDrawing() = default;
