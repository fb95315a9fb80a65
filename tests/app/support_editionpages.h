#ifndef SUPPORT_EDITIONPAGES_H
#define SUPPORT_EDITIONPAGES_H

#include <QJsonObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <utility>

class AreaObject;
class QPushButton;
class ScriptedPrompts;
class SensorEditionWidget;
class MainWindow;
class SensorRig;
namespace SafetyData {
class SafetySensorSettings;
}

// The window's sealed scanner profile gives every area one region slot.
constexpr int ProfileRegionSlots = 1;

// Writes the settings and areas as a project file laid out for the window's
// region slots, as the window saves it: the reference area keeps only the
// reference region the scanner uses (the last of its slots). The regions
// keep their parameters (ON and OFF delays) when the profile's region
// parameters are given. False when the file was not written.
bool writeEditionProject(const QString &path, SafetyData::SafetySensorSettings *settings,
                         const QVector<QSharedPointer<AreaObject>> &areas,
                         const QJsonObject &regionParameters = QJsonObject());

// Connects the window to the rig's emulator and waits until the window,
// monitoring, has read the configuration (its first area's comment is
// firstComment) and measures. The rig's request log starts anew. False on
// a time-out.
bool connectAndReadForMonitoring(MainWindow &window, SensorRig &rig, const QString &firstComment);

// Clicks the editor's step buttons in order, each with the page index it
// must show; false, with a warning naming the button and what the prompts
// showed, when one did not open its page.
bool clickSteps(SensorEditionWidget &edition, const ScriptedPrompts &prompts,
                const QList<std::pair<QPushButton *, int>> &steps);

// The texts of the checks before the editor's steps and its save.
namespace CheckTexts {
extern const QString InvalidUdp;
extern const QString VelocityBand10;
extern const QString VelocityBand9;
extern const QString DuplicateArea;
} // namespace CheckTexts

#endif // SUPPORT_EDITIONPAGES_H
