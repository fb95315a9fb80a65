#ifndef AREASRESOURCES_H
#define AREASRESOURCES_H

// Registers the icons compiled into the areas library (the panel's add
// button and the tool box's visibility and remove buttons). A static
// library's resources are not registered by themselves; safe to call any
// number of times.
void initAreasResources();

#endif // AREASRESOURCES_H
