#ifndef SUPPORT_NOMODELWARNING_H
#define SUPPORT_NOMODELWARNING_H

class ScriptedPrompts;

// A window started on an empty profile folder warns once that it has no
// scanner model. Takes that warning off the prompts, so that a test counts
// only the boxes of what it does itself; false when the box shown at `from`
// (the number of boxes before the window was made) is not that warning, in
// the current language.
bool takeNoModelWarning(ScriptedPrompts &prompts, int from = 0);

#endif // SUPPORT_NOMODELWARNING_H
