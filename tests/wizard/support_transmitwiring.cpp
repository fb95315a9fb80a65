/*
 * Joins the sensor's write signals to the slots of the transmission page, so that the page follows
 * a write without knowing who runs it. A step reports its success or failure through separate
 * signals, and the area and parameter counts arrive between them to move the progress. The
 * connections end when either object is destroyed. Calling the function twice for the same pair
 * would run the slots twice per signal.
 */
#include "support_transmitwiring.h"

#include "safetysensor.h"
#include "transmitwidget.h"

void wireTransmission(SafetySensor &sensor, TransmitWidget &page)
{
    using S = SafetySensor;
    using T = TransmitWidget;
    QObject::connect(&sensor, &S::writingStarted, &page, &T::completeWriteStartProcess);
    QObject::connect(&sensor, &S::writingEnded, &page, &T::completeWriteEndProcess);
    QObject::connect(&sensor, &S::parameterWriteSucceeded, &page, &T::completeParametersWrite);
    QObject::connect(&sensor, &S::referenceAreaWriteSucceeded, &page,
                     &T::completeReferenceAreaWrite);
    QObject::connect(&sensor, &S::protectAreaWriteSucceeded, &page, &T::completeProtectAreaWrite);
    QObject::connect(&sensor, &S::warningAreaWriteSucceeded, &page, &T::completeWarningAreaWrite);
    QObject::connect(&sensor, &S::mutingAreaWriteSucceeded, &page, &T::completeMutingAreaWrite);
    // The failures mirror the successes above step by step; a step missing here would leave its
    // row without a result when the write fails.
    QObject::connect(&sensor, &S::writingStartFailed, &page, &T::failWriteStartProcess);
    QObject::connect(&sensor, &S::writingEndFailed, &page, &T::failWriteEndProcess);
    QObject::connect(&sensor, &S::parameterWriteFailed, &page, &T::failParametersWrite);
    QObject::connect(&sensor, &S::referenceAreaWriteFailed, &page, &T::failReferenceAreaWrite);
    QObject::connect(&sensor, &S::protectAreaWriteFailed, &page, &T::failProtectAreaWrite);
    QObject::connect(&sensor, &S::warningAreaWriteFailed, &page, &T::failWarningAreaWrite);
    QObject::connect(&sensor, &S::mutingAreaWriteFailed, &page, &T::failMutingAreaWrite);
    QObject::connect(&sensor, &S::parameterCountUpdated, &page, &T::updateParametersProgress);
    QObject::connect(&sensor, &S::referenceAreaCountUpdated, &page,
                     &T::updateReferenceAreasProgress);
    QObject::connect(&sensor, &S::protectionAreaCountUpdated, &page,
                     &T::updateProtectionAreasProgress);
    QObject::connect(&sensor, &S::warningAreaCountUpdated, &page, &T::updateWarningAreasProgress);
    QObject::connect(&sensor, &S::mutingAreaCountUpdated, &page, &T::updateMutingAreasProgress);
}
