#ifndef PLOTRESOURCES_H
#define PLOTRESOURCES_H

// Registers the icons compiled into the canvas library (the drawing tool
// bar's and the plot panel's buttons). A static library's resources are not
// registered by themselves; safe to call any number of times.
void initPlotResources();

#endif // PLOTRESOURCES_H
