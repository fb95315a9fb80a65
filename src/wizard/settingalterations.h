#ifndef SETTINGALTERATIONS_H
#define SETTINGALTERATIONS_H

#include "safetysensorsettings.h"

#include <QCoreApplication>
#include <QStringList>

// Names in words what the editor's pages changed of a settings set they
// were handed: the switches the pages' rules turned off or on (interlock
// and muting exclude each other, muting is unavailable with the encoder
// input) and every listed value the pages could not take as it came. The
// set handed is compared with the same set after the pages' values were
// collected into it.
class SettingAlterations
{
    Q_DECLARE_TR_FUNCTIONS(SettingAlterations)

public:
    // One line per changed value, protections first; empty when the pages
    // show the set as it came. The switches of only the first
    // `protections` interlock and muting records are compared, the values
    // of every record.
    static QStringList describe(const SafetyData::SafetySensorSettings &handed,
                                const SafetyData::SafetySensorSettings &shown, int protections);

    // The warning's text above the lines.
    static QString heading();
};

#endif // SETTINGALTERATIONS_H
