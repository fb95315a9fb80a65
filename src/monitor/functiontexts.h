#ifndef FUNCTIONTEXTS_H
#define FUNCTIONTEXTS_H

#include <QString>

// The value texts of the monitor's function tree, translated in the context
// "FunctionModel". The function report words some of the same settings
// differently; these are the tree's own.

// "Enabled" or "Disabled".
QString enabledText(bool enabled);
// The minimum detection width of a width code; empty for a code outside
// 0-4.
QString minimumDetectionWidthText(int code);
// The area input delay of a delay code; empty for a code outside 0-4.
QString areaInputDelayText(int code);

// Whether output `output` (1 or 2) carries a wired reset request or muting
// output when its function code is 0.
struct AuxiliaryOutputWiring
{
    bool resetRequest = false;
    bool mutingOutput = false;
};

// The function of auxiliary output `output` (1 or 2) from its code; empty for
// a code it does not know.
QString auxiliaryOutputText(int code, int output, AuxiliaryOutputWiring wiring);
// A region's delay of n steps as 30 n + 20 milliseconds; empty for a negative
// count, which stands for a region without parameters.
QString responseTimeText(int delay);

// Row names put together from a translated word and a number.
QString protectionRowName(int number);
QString warningRowName(int number);
QString onDelayRowName();
QString offDelayRowName();

#endif // FUNCTIONTEXTS_H
