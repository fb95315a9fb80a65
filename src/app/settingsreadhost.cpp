/*
 * Gives a host without widgets of its own defaults for a read: the save question is passed on to
 * askToSaveChanges and questions get no parent.
 */
#include "settingsreadhost.h"

SettingsReadHost::~SettingsReadHost() = default;

SettingsReadHost::ReadAnswer SettingsReadHost::askToSaveBeforeRead(const QString &text,
                                                                   const QString &informativeText,
                                                                   QWidget *)
{
    // A bool has two outcomes, so this default never answers NotSaved or LinkEnded.
    return askToSaveChanges(text, informativeText) ? ReadAnswer::Read : ReadAnswer::Cancelled;
}

QWidget *SettingsReadHost::questionParent()
{
    return nullptr;
}
