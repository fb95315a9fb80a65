#include "portlisting.h"

#include "serialportlisting.h"

PortListing systemPortListing()
{
    return [] { return enumerateSerialPorts(); };
}
