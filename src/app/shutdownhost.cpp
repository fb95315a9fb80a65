/*
 * Defines the interface's virtual destructor outside the header, in one translation unit.
 */
#include "shutdownhost.h"

ShutdownHost::~ShutdownHost() = default;
