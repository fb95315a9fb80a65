#ifndef PROFILEHANDOUT_H
#define PROFILEHANDOUT_H

#include "versiontype.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

class LnxInformation;

// The pieces of a sensor profile that the main window hands to the sensor
// information and the pages.

// The text one "information" value is stored as: a number as the decimal
// text of its integral value ("0" for a fraction), a string unchanged,
// anything else empty.
QString informationEntryText(const QJsonValue &value);

// Stores every element of a profile's "information" array that is an object
// with both "name" and "value"; the others are skipped.
void storeInformationEntries(LnxInformation &information, const QJsonArray &entries);

// The "model" array of the first element of the profile's "settings"
// "versions" whose integral "value" is the version type; nothing when no
// element matches or the profile has no such list.
std::optional<QJsonArray> settingsModelFor(const QJsonObject &profile, VersionType type);

// The window title for a product: "<name> <version> -* (<PRODUCT>)", the "*"
// standing where a project file's name goes.
QString windowTitleTemplate(const QString &applicationName, const QString &version,
                            const QString &product);

#endif // PROFILEHANDOUT_H
