#ifndef SETTINGSREADHOST_H
#define SETTINGSREADHOST_H

#include <QSharedPointer>
#include <QVector>

class AreaObject;
class QString;
class QWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The window side of reading the configuration: the edition page and the
// save question.
class SettingsReadHost
{
public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    SettingsReadHost() = default;
    SettingsReadHost(const SettingsReadHost &) = delete;
    SettingsReadHost &operator=(const SettingsReadHost &) = delete;
    virtual ~SettingsReadHost();

    virtual bool isConfigurationChecked() const = 0;
    // Whether the caller may go on (unsaved edits saved or given up).
    virtual bool askToSaveChanges(const QString &text, const QString &informativeText) = 0;
    // The save question before a read from the scanner replaces the edits:
    // asked for `asker`, it tells whether the read may go on, was cancelled
    // (the edits kept), "Yes" saved nothing, or the link's end closed it.
    enum class ReadAnswer { Read, Cancelled, NotSaved, LinkEnded };
    // The widget the questions of a read belong to.
    virtual QWidget *questionParent();
    virtual ReadAnswer askToSaveBeforeRead(const QString &text, const QString &informativeText,
                                           QWidget *asker);
    virtual void setReadFromSensorEnabled(bool enabled) = 0;
    // The edition page goes back to the edition type it had.
    virtual void restoreEditionType() = 0;
    // Offline, the configuration comes from an FoE file instead.
    virtual void openFoeSettings() = 0;
    // A whole read replaces the edition page's content: its step bar back to
    // the general step, its areas, settings and device table those read; the
    // editor's content becomes the scanner's, not yet saved. Called only
    // with a read that succeeded.
    virtual void applyReadResult(const AreaList &areas, SafetyData::SafetySensorSettings *settings)
        = 0;
    virtual void showOperationProgress(const QString &text, int target, int direction) = 0;
    virtual void hideOperationProgress() = 0;
    // The pages' own progress displays ended.
    virtual void endReadProgress() = 0;
};

#endif // SETTINGSREADHOST_H
