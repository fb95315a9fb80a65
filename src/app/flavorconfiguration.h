#ifndef FLAVORCONFIGURATION_H
#define FLAVORCONFIGURATION_H

#include <QString>

// The flavour file "config.set" in folder (the application's folder).
QString flavorConfigurationPath(const QString &folder);

// Reads the flavour file of folder and applies it to the application: the
// name gains " For " and the "flavor" text (also when "flavor" is missing),
// the version becomes "version" followed by "beta", and a JSON true under
// "software_render" selects software OpenGL. A missing or damaged file
// changes nothing.
void applyFlavorConfiguration(const QString &folder);

#endif // FLAVORCONFIGURATION_H
