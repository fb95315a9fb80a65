#ifndef APPLICATIONRESOURCES_H
#define APPLICATIONRESOURCES_H

// Registers the application's pictures (":/images/...", ":/icons/...").
// A static library's resources are only found after this; later calls do
// nothing.
void initApplicationResources();

#endif // APPLICATIONRESOURCES_H
