#ifndef OPERATINGSTATUSINDICATION_H
#define OPERATINGSTATUSINDICATION_H

#include "safetyoperatingstatus.h"

#include <QHash>
#include <QPixmap>
#include <QString>

class InputOutputWidget;

// Shows one record's operating status on the I/O panel: on an error or a
// lockout its number and catalogue text (the area number keeps what it
// showed), otherwise the area number (counted from 1) and the laser-off
// text; then the encoder velocity and pattern when encoder input is
// enabled. Returns the window-contamination picture the plot canvas shows
// for the error, a null picture when there is none (the icon is then
// inactive).
QPixmap showOperatingStatus(InputOutputWidget &panel,
                            const SafetyData::SafetyOperatingStatus &status,
                            const QHash<int, QString> &errorTexts, bool encoderEnabled);

#endif // OPERATINGSTATUSINDICATION_H
