#ifndef KZPPROJECTMANAGER_H
#define KZPPROJECTMANAGER_H

#include "projectmanager.h"

class SafetyProjectFile05;

// Loads and saves project files: the settings sections and the areas of a
// configuration in one sectioned file with a CRC trailer. A load hands out a
// new settings set (owned by this manager) and fills the scanner copies of
// the pushed area model; a save replaces the previous file only when it
// completes.
class KzpProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    explicit KzpProjectManager(QWidget *parent = nullptr);

    QString description() const override;
    QString extension() const override;
    // On success emits sensorSettingsChanged, allAreasChanged and
    // sensorSettingsChanged again, in that order; on failure nothing.
    OperationError load(const QString &fileName, ProjectUnsupportErrors *unsupported) override;
    // remoteCopy: save the scanner copy of each area instead of the local one.
    OperationError save(const QString &fileName, bool remoteCopy) override;

    // Settings and areas a loaded file holds that this scanner version does
    // not support; this generation supports everything.
    virtual ProjectUnsupportErrors
    checkSettingsSupport(SafetyData::SafetySensorSettings *settings) const;
    virtual ProjectUnsupportErrors checkAreaSupport(AreaObject *area) const;

private:
    // An area comment held to the characters the editor and the scanner
    // take; a comment that had others reports the change.
    static ProjectUnsupportErrors keepCommentCharacters(AreaObject *area);

    SafetyProjectFile05 *m_file;
};

#endif // KZPPROJECTMANAGER_H
