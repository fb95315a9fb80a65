#pragma once

#include <QList>
#include <QString>

// The value texts of the function report (the monitor's function tree words
// some of them differently). Numbers and format patterns are fixed; only
// words and units are translated (context FunctionReportWidget).
// A code outside a list's cases, negative or beyond the last, is a value the
// pages do not offer and gives no text, unless stated.

namespace FunctionReportTexts {

// Minimum detection width with its protection distance; empty for a code
// outside 0-4.
QString detectionWidthText(int code);
QString areaInputDelayText(int code);
QString enabledText(bool enabled);
QString orientationText(bool upsideDown);
// Auxiliary output n (1 or 2). Code 0 names the reset request of interlock
// n when that protection is on with hardware input, else the muting output
// of muting n under the same terms, else none. A missing list entry counts
// as false. Empty for an unknown code.
QString auxiliaryOutputText(int code, int n, bool interlockEnabled,
                            const QList<bool> &interlockHardwareInputUsed, bool mutingEnabled,
                            const QList<bool> &mutingHardwareInputUsed);
QString udpModeText(bool enabled, int communicationMode);
QString udpDataTypeText(int communicationData);
QString signalSourceText(bool hardwareInput);
// Empty for an unknown mode.
QString startRestartText(int mode);
// The delay code counts seconds from 0 (one second).
QString interlockDelayText(int code);
QString mutingSequenceText(int inputSequence);
QString inputIntervalText(int code);
QString mutingPeriodText(int code);
QString overridePeriodText(int code);
QString errorToleranceText(int tolerance);
QString pulseText(int count);

} // namespace FunctionReportTexts
