#ifndef APPLICATIONRESOURCES_H
#define APPLICATIONRESOURCES_H

// Registers the application's pictures and animations (":/images/...",
// ":/icons/...", ":/sensors/...", ":/logos/...", ":/animated/...",
// ":/OperationProgress/...") and its interface translations
// (":/translations/...").
// A static library's resources are only found after this; later calls do
// nothing.
void initApplicationResources();

#endif // APPLICATIONRESOURCES_H
