/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "contentsupport.h"

ContentSupport::~ContentSupport() = default;
