#ifndef MONITORRESOURCES_H
#define MONITORRESOURCES_H

// Registers the pictures compiled into the monitor library (the
// window-contamination pictures and the output lamps). A static library's
// resources are not registered by themselves; safe to call any number of
// times.
void initMonitorResources();

#endif // MONITORRESOURCES_H
