#ifndef DEFAULTCONFIGURATION_H
#define DEFAULTCONFIGURATION_H

#include "configurationimage.h"

#include <QByteArray>
#include <QList>

// The configuration of an emulated scanner that nothing has been written
// to: one area with one protection and one warning region, reference
// monitoring, muting, encoder input and the area sequence off. Written by
// hand in the scanner's setting layouts.
namespace DefaultConfiguration {

// The sub-codes of the 32 setting parameters, in the order of a full read.
QList<QByteArray> settingSubCodes();

// The data of the setting read of subCode (without sub-code and status);
// empty for an unknown sub-code.
QByteArray settingData(const QByteArray &subCode);

// Zone data and points of zone number of the given kind.
QByteArray zone(ConfigurationImage::ZoneKind kind, int number);

// Tolerance and response time (centre only), then the points, of a
// reference variant.
QByteArray referenceZone(int variant);

// The regions of each kind that the default configuration has.
int zoneCount(ConfigurationImage::ZoneKind kind);

} // namespace DefaultConfiguration

#endif // DEFAULTCONFIGURATION_H
