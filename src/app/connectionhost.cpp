/*
 * Holds only the interface's virtual destructor, defined out of line.
 */
#include "connectionhost.h"

ConnectionHost::~ConnectionHost() = default;
