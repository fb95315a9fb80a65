#ifndef SHELLRESOURCES_H
#define SHELLRESOURCES_H

// Registers the pictures of the shell's dialogs and panels
// (":/LogMessageWidget/...", ":/icons/exit", ":/sensors/..."). A static
// library's resources are only found after this; later calls do nothing.
void initShellResources();

#endif // SHELLRESOURCES_H
