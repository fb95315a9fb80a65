#ifndef PROJECTMANAGER_H
#define PROJECTMANAGER_H

#include "fileerrorresponse.h"
#include "openfailure.h"
#include "projectunsupporterrors.h"
#include "safetyerrordata.h"
#include "savefailure.h"
#include "xmlimporterrors.h"

#include <QHash>
#include <QPixmap>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaObject;
class AreaTableModel;

namespace SafetyData {
class SafetySensorSettings;
}

// The common base of the file managers: one manager turns one kind of file
// into configuration objects and back. The dispatcher pushes the data a
// manager needs through the setters, then calls load or save; a load hands
// its results over through the signals.
class ProjectManager : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName WRITE setProductName)

public:
    enum OperationError : int {
        NoError = 0,
        ImportFailError = 1,
        FileNotFoundError = 2,
        ExtensionNotSupportedError = 3,
        CorruptedContentError = 4,
        FileAccessError = 5
    };
    Q_ENUM(OperationError)

    explicit ProjectManager(QWidget *parent = nullptr);

    // The file type's display name and its extension without the dot.
    virtual QString description() const;
    virtual QString extension() const;
    // Loads the file; the project-file managers add the settings they had
    // to adapt to unsupported (which may be null).
    virtual OperationError load(const QString &fileName, ProjectUnsupportErrors *unsupported);
    virtual OperationError save(const QString &fileName, bool flag);
    virtual void setScrambled(bool scrambled);
    virtual bool scrambled() const;
    // Why the last load failed, as far as the manager tells; no failure
    // when it succeeded or the manager tells nothing.
    OpenFailure openFailure() const { return m_openFailure; }
    // Why the last save failed, as far as the manager tells; no failure
    // when it succeeded or the manager tells nothing.
    SaveFailure saveFailure() const { return m_saveFailure; }

    // The settings saved and reported: the set last pushed, or the manager's
    // own default set when none (or null) was pushed. Borrowed: the owner
    // keeps a pushed set alive.
    SafetyData::SafetySensorSettings *sensorSettings() const { return m_settings; }
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);

    QString productName() const { return m_productName; }
    void setProductName(const QString &productName) { m_productName = productName; }
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &serialNumber) { m_serialNumber = serialNumber; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setFirmwareVersion(const QString &version) { m_firmwareVersion = version; }
    int totalSteps() const { return m_totalSteps; }
    void setTotalSteps(int steps) { m_totalSteps = steps; }
    int maxRange() const { return m_maxRange; }
    void setMaxRange(int range) { m_maxRange = range; }
    // The scanner's firmware version type; -1 when none is set.
    int versionType() const { return m_versionType; }
    void setVersionType(int type) { m_versionType = type; }
    QVector<QPixmap> areaImages() const { return m_areaImages; }
    void setAreaImages(const QVector<QPixmap> &images) { m_areaImages = images; }
    SafetyErrorData ramErrorData() const { return m_ramErrorData; }
    void setRamErrorData(const SafetyErrorData &data) { m_ramErrorData = data; }
    SafetyErrorData flashErrorData() const { return m_flashErrorData; }
    void setFlashErrorData(const SafetyErrorData &data) { m_flashErrorData = data; }
    // Borrowed: the owner keeps the model alive.
    AreaTableModel *areaModel() const { return m_areaModel; }
    void setAreaModel(AreaTableModel *model) { m_areaModel = model; }
    QVector<QSharedPointer<AreaObject>> allAreas() const { return m_allAreas; }
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas) { m_allAreas = areas; }
    QHash<int, QHash<int, QString>> encoderPatternLabels() const { return m_patternLabels; }
    void setEncoderPatternLabels(const QHash<int, QHash<int, QString>> &labels);
    QHash<int, QHash<int, QString>> encoderPatternExLabels() const { return m_patternExLabels; }
    void setEncoderPatternExLabels(const QHash<int, QHash<int, QString>> &labels);
    bool projectDataOnly() const { return m_projectDataOnly; }
    void setProjectDataOnly(bool value) { m_projectDataOnly = value; }
    int protectionCount() const { return m_protectionCount; }
    void setProtectionCount(int count) { m_protectionCount = count; }

protected:
    void setOpenFailure(const OpenFailure &failure) { m_openFailure = failure; }
    void setSaveFailure(const SaveFailure &failure) { m_saveFailure = failure; }

signals:
    // With the import's line for each value changed.
    void currentAreasUnsupported(AreaUnsupportErrors errors,
                                 const QStringList &changed = QStringList());
    // With the import's line for each region not taken.
    void xmlFileImportErrors(ImportFailErrors errors,
                             const QStringList &notImported = QStringList());
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> areaModel);
    void projectFileErrorDetected(const FileErrorResponse &response);

private:
    SafetyData::SafetySensorSettings *m_ownSettings;
    SafetyData::SafetySensorSettings *m_settings;
    QString m_productName;
    QString m_serialNumber;
    QString m_firmwareVersion;
    int m_totalSteps = 0;
    int m_maxRange = 0;
    int m_versionType = -1;
    bool m_scrambled = true;
    QVector<QPixmap> m_areaImages;
    SafetyErrorData m_ramErrorData;
    SafetyErrorData m_flashErrorData;
    AreaTableModel *m_areaModel = nullptr;
    QVector<QSharedPointer<AreaObject>> m_allAreas;
    QHash<int, QHash<int, QString>> m_patternLabels;
    QHash<int, QHash<int, QString>> m_patternExLabels;
    bool m_projectDataOnly = false;
    int m_protectionCount = 1;
    OpenFailure m_openFailure;
    SaveFailure m_saveFailure;
};

#endif // PROJECTMANAGER_H
