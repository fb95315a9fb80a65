#ifndef STOREIFCHANGED_H
#define STOREIFCHANGED_H

// Stores value in member when the two differ; tells whether it did, so the
// caller emits its change signal only for a real change.
template<typename T, typename U>
inline bool storeIfChanged(T &member, const U &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

#endif // STOREIFCHANGED_H
