#include "commandlineswitches.h"

#include <cstring>

bool hasSoftwareOpenGLSwitch(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "-d") == 0)
            return true;
    }
    return false;
}
