#ifndef SUPPORT_SETTINGS_H
#define SUPPORT_SETTINGS_H

#include "safetysensorsettings.h"

#include <QStringList>
#include <QVariant>

// Settings fixtures: a set with every value the files carry changed from its
// default, and values read generically as "record.property".
namespace SettingsFixtures {

// A record by name: "general", "sensing", "display", "udp", "reference",
// "auxiliary", "encoder", "sequence", "interlockN", "mutingN".
QObject *recordOf(SafetyData::SafetySensorSettings *settings, const QString &name);
// The value of "record.property"; lists come as variant lists, so that
// variants compare them by value.
QVariant valueOf(SafetyData::SafetySensorSettings *settings, const QString &path);
QVariant listValue(const QList<bool> &list);
QVariant listValue(const QList<int> &list);
QVariant flags(std::initializer_list<bool> values);
QVariant numbers(std::initializer_list<int> values);
EncoderSpeedArgs band(qint32 low, qint32 high, int area);

// Every value the file carries, changed from its default.
void fillNonDefault(SafetyData::SafetySensorSettings *settings);
// The single values (not channels, patterns or destinations) the file carries.
QStringList writtenPaths();

} // namespace SettingsFixtures

#endif // SUPPORT_SETTINGS_H
