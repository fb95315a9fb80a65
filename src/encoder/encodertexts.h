#pragma once

#include <QString>

// Texts shared by the area pickers of the encoder and area-sequence pages.

// "--Select area--", the placeholder of every area picker.
QString selectAreaText();
// "Area n" for the 0-based area id (n = id + 1).
QString areaText(int areaId);
