#pragma once

#include "storeifchanged.h"

// Shared setter logic of the setting records: the member takes the new value
// and the change signal carries it, but only when the value really differs.
// Containers compare element by element, texts by content.
template<typename Object, typename Value, typename SignalArg>
bool changeSetting(Object *object, Value &member, const Value &value,
                   void (Object::*changed)(SignalArg))
{
    const bool stored = storeIfChanged(member, value);
    if (stored)
        emit(object->*changed)(member);
    return stored;
}
