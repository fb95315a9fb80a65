/*
 * Matches one recorded prompt by its kind, icon and translated wording, and takes it off the
 * recorded calls only when all three agree.
 */
#include "support_nomodelwarning.h"

#include "scriptedprompts.h"

#include <QCoreApplication>

bool takeNoModelWarning(ScriptedPrompts &prompts, int from)
{
    if (from < 0 || from >= prompts.calls.size())
        return false;
    const PromptCall &call = prompts.calls.at(from);
    // The lead is the translated text before %1, so the match holds whatever folder the message
    // names.
    const QString lead
        = QCoreApplication::translate("SensorProfileModel",
                                      "No sensor profile was loaded: the application has no "
                                      "scanner model. It looked for profiles (*.set) in %1.")
              .section(QLatin1String("%1"), 0, 0);
    if (call.kind != QLatin1String("message") || call.icon != QMessageBox::Warning
        || !call.text.contains(lead))
        return false;
    prompts.calls.removeAt(from);
    return true;
}
