/*
 * Defines the interface's virtual destructor out of line, in one translation unit.
 */
#include "projectfilehost.h"

ProjectFileHost::~ProjectFileHost() = default;
