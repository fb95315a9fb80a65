#ifndef DEFAULTCONFIGURATION_H
#define DEFAULTCONFIGURATION_H

#include "configurationimage.h"

#include <QByteArray>
#include <QList>

// The configuration of an emulated scanner that nothing has been written
// to, drawn in the room of SceneLayout: area 1 with a protection region of
// a rectangle and two arcs close in front of the scanner and a warning
// region around it, and a reference region on the wall behind the
// scanner, with reference monitoring on; muting, interlock,
// encoder input and the area sequence off. Written in the scanner's setting
// layouts.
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

// What the scanner holds: the setting data or zone that was written, or
// the default one.
QByteArray heldSetting(const ConfigurationImage &image, const QByteArray &subCode);
QByteArray heldZone(const ConfigurationImage &image, ConfigurationImage::ZoneKind kind, int number);

// The tolerance of the default reference region, in millimetres.
constexpr int ReferenceTolerance = 100;

} // namespace DefaultConfiguration

#endif // DEFAULTCONFIGURATION_H
