#ifndef VERSIONTYPE_H
#define VERSIONTYPE_H

// The firmware version type: the "value" of a version item of a sensor
// profile; -1 stands for none. It travels in signals between the pages
// under the meta-type name "VersionType".
using VersionType = int;

// Registers the name "VersionType" with the meta-type system; later calls
// do nothing.
void registerVersionTypeMetaType();

#endif // VERSIONTYPE_H
