/*
 * Feeds one status into the panel through either an error branch or an area branch, and returns a
 * pixmap that only the error branch can fill.
 */
#include "operatingstatusindication.h"

#include "inputoutputwidget.h"

#include <QCoreApplication>

QPixmap showOperatingStatus(InputOutputWidget &panel,
                            const SafetyData::SafetyOperatingStatus &status,
                            const QHash<int, QString> &errorTexts, bool encoderEnabled)
{
    QPixmap contamination;
    if (status.errorStatus || status.lockoutStatus) {
        const int number = status.lastErrorNumber;
        contamination = panel.contaminationPixmap(number);
        panel.setErrorNumber(number);
        // A number missing from errorTexts yields an empty string here, not the previous error's
        // text.
        panel.setErrorDetail(errorTexts.value(number));
    } else {
        // Area 0 is passed as 1 and area 4 as 5, while a negative number becomes -1.
        panel.setAreaNumber(status.areaNumber >= 0 ? status.areaNumber + 1 : -1);
        if (status.laserOff)
            panel.setDetails(QCoreApplication::translate("SensorMonitorWidget", "Laser off"));
        else
            panel.setErrorDetail(QString());
        panel.setErrorNumber(-1);
    }
    if (encoderEnabled)
        panel.setVelocity(status.encoderSpeed, true);
    panel.setPatternNumber(status.patternNumber, encoderEnabled && status.patternNumber >= 0);
    return contamination;
}
