#pragma once

#include "detectionlogdata.h"
#include "openfailure.h"
#include "projectmanager.h"

#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>

// The one door through which configuration files are opened, saved,
// imported and exported. It owns one manager per kind of file, routes every
// request to the first manager that serves the operation and the file's
// suffix, and fans the data the managers need out to all of them. A request
// that no manager serves fails with ExtensionNotSupportedError.
class FileAreaManager : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)

public:
    enum OperationType : int {
        UnknownOperation = 0,
        OpenOperation = 1,
        SaveOperation = 2,
        ImportOperation = 4,
        ExportOperation = 8
    };
    Q_DECLARE_FLAGS(OperationTypes, OperationType)
    Q_FLAG(OperationTypes)

    // What a file is by its name: the suffix, compared without regard to
    // case; a partial recording ("run.dsx.part") is a measurement log.
    enum FileKind : int { UnknownFile, ProjectFile, FoeFile, TemplateFile, MeasurementFile };
    static FileKind fileKind(const QString &fileName);

    explicit FileAreaManager(QWidget *parent = nullptr);

    QString filename() const { return filename_; }

    bool importFile(const QString &fileName, ProjectUnsupportErrors *unused = nullptr);
    bool openFile(const QString &fileName, ProjectUnsupportErrors *unsupported);
    bool saveFile(const QString &fileName, bool flag);
    bool exportFile(const QString &fileName, bool flag);

    // The result of the last request (NoError before the first).
    ProjectManager::OperationError lastError() const { return lastError_; }
    // Why the last openFile failed; no failure after one that succeeded.
    OpenFailure openFailure() const { return openFailure_; }
    // Why the last saveFile or exportFile failed; no failure after one that
    // succeeded.
    SaveFailure saveFailure() const { return saveFailure_; }

    // Appends a manager to the dispatch table; the dispatcher becomes its
    // parent and relays its load results.
    void addManager(ProjectManager *manager, OperationTypes operations);
    QVector<ProjectManager *> managers() const;

signals:
    void filenameChanged(QString filename);
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> areas);
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    // With the import's line for each value changed.
    void currentAreasUnsupported(AreaUnsupportErrors errors,
                                 const QStringList &changed = QStringList());
    // With the import's line for each region not taken.
    void xmlFileImportErrors(ImportFailErrors errors,
                             const QStringList &notImported = QStringList());
    void xmlFileExported();
    void xmlFileExportFailed();
    void xmlFileImported();
    void xmlFileNotFound();
    // With "<file> could not be opened: <reason>" when the file could not
    // be opened at all; empty when its content could not be read.
    void xmlFileImportFailed(const QString &openFailure = QString());

public slots:
    void setFilename(const QString &filename);
    void setVersionType(int type);
    void setProductName(const QString &name);
    void setFirmwareVersion(const QString &version);
    void setSerialNumber(const QString &number);
    void setRamErrorData(const SafetyErrorData &data);
    void setFlashErrorData(const SafetyErrorData &data);
    void setDetectionLogs(const QVector<DetectionLogData> &logs);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreaImages(const QVector<QPixmap> &images);
    void setAreaModel(AreaTableModel *model);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setTotalSteps(int steps);
    void setMaxRange(int range);
    void setEncoderPatternLabels(const QHash<int, QHash<int, QString>> &labels);
    void setEncoderPatternExLabels(const QHash<int, QHash<int, QString>> &labels);
    void setProjectDataOnly(bool value);
    void setProtectionCount(int count);

private:
    struct ManagerEntry
    {
        QPointer<ProjectManager> manager;
        OperationTypes operations;
    };

    // Calls the first manager that serves the operation and the suffix.
    ProjectManager::OperationError
    dispatch(const QString &fileName, OperationType operation,
             const std::function<ProjectManager::OperationError(ProjectManager &)> &call);
    void forEachManager(const std::function<void(ProjectManager &)> &push);
    // A save or an export; keeps why it failed.
    ProjectManager::OperationError save(const QString &fileName, OperationType operation,
                                        bool flag);

    QString filename_;
    QVector<ManagerEntry> managers_;
    ProjectManager::OperationError lastError_ = ProjectManager::NoError;
    OpenFailure openFailure_;
    SaveFailure saveFailure_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FileAreaManager::OperationTypes)
