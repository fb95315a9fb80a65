#ifndef MEASUREMENTMETATYPES_H
#define MEASUREMENTMETATYPES_H

// Registers the live-measurement value types under their type names so they
// travel through queued connections and QVariant. Cheap after the first call.
void registerMeasurementMetaTypes();

#endif // MEASUREMENTMETATYPES_H
