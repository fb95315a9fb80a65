#ifndef SUPPORT_FUNCTIONROAD_H
#define SUPPORT_FUNCTIONROAD_H

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class FunctionSelector;

namespace SafetyData {
class SafetySensorSettings;
}

// The editor's side of the Function page, replayed for tests.

// Hands the page the descriptors of a profile's "settings" model as the
// editor routes them: from "sensing" the minimum width and both outputs,
// from "encoder_input" and "interlock" their item arrays.
void feedDescriptors(FunctionSelector &page, const QJsonArray &model);
// The same for an update of the descriptors.
void feedDescriptorUpdates(FunctionSelector &page, const QJsonArray &model);

// Loads a settings set into the page in the editor's order. The protection
// and warning counts are the ones the editor works out from its Area page.
void loadIntoPage(FunctionSelector &page, const SafetyData::SafetySensorSettings &settings,
                  int protectionCount, int warningCount = 0);

// Resets settings and fills the fields the page backs from its queries.
void collectFromPage(const FunctionSelector &page, SafetyData::SafetySensorSettings &settings);

// The page-backed fields in which two sets differ, one line each ("field:
// loaded != pulled"); area-sequence rows compared by area id, rows without
// a destination left out.
QStringList pageFieldDifferences(const SafetyData::SafetySensorSettings &loaded,
                                 const SafetyData::SafetySensorSettings &pulled);

// The "settings" model of a profile's first version, or an empty array.
QJsonArray profileSettingsModel(const QJsonObject &profile);

#endif // SUPPORT_FUNCTIONROAD_H
