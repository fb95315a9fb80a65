#include "settingsreadhost.h"

SettingsReadHost::~SettingsReadHost() = default;
