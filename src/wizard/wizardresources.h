#ifndef WIZARDRESOURCES_H
#define WIZARDRESOURCES_H

// Registers the pictures compiled into the wizard library (scanner, PC,
// sending animation, step marks, arrow, copy and paste). A static library's
// resources are not registered by themselves; safe to call any number of
// times.
void initWizardResources();

#endif // WIZARDRESOURCES_H
