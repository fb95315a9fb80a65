/*
 * Saves and loads a project through one file object that is reused for both directions. Each
 * operation sets the mode and product name, opens the file, passes the settings and then the
 * areas, and closes it. A load also adapts area comments, derives the area parameters from the
 * areas and publishes the result through signals, while failures are kept for the caller beside
 * the returned error code.
 */
#include "kzpprojectmanager.h"

#include "areacomment.h"
#include "areaobject.h"
#include "filecontentcheck.h"
#include "safetyprojectfile05.h"
#include "safetysensorsettings.h"

#include <algorithm>

using SafetyData::SafetySensorSettings;

// The file object is a child of this manager, which deletes it. It starts in no mode, so setMode
// has to precede every open.
KzpProjectManager::KzpProjectManager(QWidget *parent)
    : ProjectManager(parent), m_file(new SafetyProjectFile05(SectionedFile::NoMode, this))
{
    connect(m_file, &ISafetyProjectFile::onErrorDetected, this,
            &ProjectManager::projectFileErrorDetected, Qt::UniqueConnection);
}

QString KzpProjectManager::description() const
{
    return tr("Project File");
}

QString KzpProjectManager::extension() const
{
    return QStringLiteral("kzp");
}

ProjectManager::OperationError KzpProjectManager::save(const QString &fileName, bool remoteCopy)
{
    m_file->setMode(SectionedFile::WriteMode);
    m_file->setProductName(productName());
    if (!m_file->open(fileName, scrambled())) {
        setSaveFailure(m_file->saveFailure());
        return FileAccessError;
    }
    m_file->writeSettings(sensorSettings());
    m_file->writeAreas(areaModel(), remoteCopy);
    // Only a completed save replaces the previous file.
    const bool saved = m_file->close();
    // Read after close(), whose result decides whether the save succeeded; on success this also
    // replaces the failure of an earlier save.
    setSaveFailure(m_file->saveFailure());
    return saved ? NoError : FileAccessError;
}

ProjectManager::OperationError KzpProjectManager::load(const QString &fileName,
                                                       ProjectUnsupportErrors *unsupported)
{
    // Nothing but a regular file is opened: a pipe would hang the open.
    const OpenFailure before = OpenFailure::ofFile(fileName, SectionedFile::maxContentSize);
    setOpenFailure(before);
    if (before.isFailure())
        return before.reason() == OpenFailure::Missing ? FileNotFoundError : FileAccessError;
    m_file->setMode(SectionedFile::ReadMode);
    m_file->setProductName(productName());
    if (!m_file->open(fileName, scrambled())) {
        m_file->close();
        // The file is examined again to find the reason, since the check before the open had found
        // none.
        setOpenFailure(FileContentCheck::configurationFile(fileName, scrambled(),
                                                           SectionedFile::maxContentSize));
        return FileAccessError;
    }
    m_file->setAreaModel(areaModel());
    // A new set for every load, owned by this manager: a receiver of an
    // earlier load keeps what it got.
    SafetySensorSettings *settings = m_file->readSettings();
    if (!settings) {
        m_file->close();
        return FileAccessError;
    }
    ProjectUnsupportErrors adapted = checkSettingsSupport(settings);
    // The list also sets the active area count, overriding the one in the sensing section: three
    // elements give 2, an empty list gives max(0, -1) = 0.
    const QVector<QSharedPointer<AreaObject>> areas = m_file->readAreas();

    // Element 0 is the reference area; a file without any area has none.
    settings->sensingSetting()->setActiveAreas(std::max(0, int(areas.size()) - 1));
    emit sensorSettingsChanged(settings);

    QStringList comments;
    QVector<int> scanSkipCounts;
    // Comments are adapted before they are collected, so the list holds the stored form. Null
    // areas add no entry to either list, which keeps the two aligned with each other.
    for (int i = 1; i < areas.size(); ++i) {
        AreaObject *area = areas.at(i).data();
        if (!area)
            continue;
        adapted |= keepCommentCharacters(area);
        adapted |= checkAreaSupport(area);
        comments.append(area->comment());
        scanSkipCounts.append(area->scanSkipCount());
    }
    AreaParameterSetting *areaParameters = settings->areaParameterSetting();
    areaParameters->init();
    areaParameters->setComments(comments);
    areaParameters->setScanSkipCount(scanSkipCounts);

    emit allAreasChanged(areas);
    // Sent a second time because the area parameters were filled in after the first signal.
    emit sensorSettingsChanged(settings);
    // Flags are added to those the caller already holds; null means the caller doesn't want them.
    if (unsupported)
        *unsupported |= adapted;
    return m_file->close() ? NoError : FileAccessError;
}

ProjectUnsupportErrors KzpProjectManager::keepCommentCharacters(AreaObject *area)
{
    const QString stored = AreaComment::stored(area->comment());
    if (stored == area->comment())
        return ProjectUnsupportErrors();
    area->setComment(stored);
    return ProjectAreaCommentModified;
}

ProjectUnsupportErrors KzpProjectManager::checkSettingsSupport(SafetySensorSettings *settings) const
{
    Q_UNUSED(settings)
    return ProjectUnsupportErrors();
}

ProjectUnsupportErrors KzpProjectManager::checkAreaSupport(AreaObject *area) const
{
    Q_UNUSED(area)
    return ProjectUnsupportErrors();
}
