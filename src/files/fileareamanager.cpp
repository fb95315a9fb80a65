/*
 * Routes each open, save, import or export request to one file manager and passes shared data on
 * to all of them. The constructor fills a table of managers with the operations they serve;
 * dispatch walks it by operation and file suffix and calls the first match. The four request
 * methods wrap that call, turn its result into a bool and keep or report the reason for a failure.
 * Signals of the managers are relayed under the same names, so users connect to this object alone.
 * The setters store nothing except the file name: they hand their value to the managers present at
 * that moment.
 */
#include "fileareamanager.h"

#include "kzfprojectmanager.h"
#include "kzpprojectmanager.h"
#include "pdfprojectmanager.h"
#include "projectfilenames.h"
#include "safetysensorsettings.h"
#include "tplprojectmanager.h"
#include "xmlprojectmanager.h"

#include <QFileInfo>

FileAreaManager::FileKind FileAreaManager::fileKind(const QString &fileName)
{
    // Must come before the suffix tests: QFileInfo::suffix gives only what follows the last dot,
    // so "run.dsx.part" would be judged by "part" and end as UnknownFile.
    if (ProjectFileNames::isPartialRecording(fileName))
        return MeasurementFile;
    const QString suffix = QFileInfo(fileName).suffix();
    const auto is = [&suffix](const QString &extension) {
        return suffix.compare(extension, Qt::CaseInsensitive) == 0;
    };
    if (is(ProjectFileNames::projectFileExtension()))
        return ProjectFile;
    if (is(ProjectFileNames::foeFileExtension()))
        return FoeFile;
    if (is(ProjectFileNames::templateFileExtension()))
        return TemplateFile;
    if (is(ProjectFileNames::measurementFileExtension()))
        return MeasurementFile;
    return UnknownFile;
}

FileAreaManager::FileAreaManager(QWidget *parent) : QWidget(parent), filename_(QStringLiteral("*"))
{
    // The table order is the dispatch order.
    managers_.reserve(5);
    // The flags are bits tested one by one in dispatch: open and save make 1 + 2 = 3, import and
    // export make 4 + 8 = 12. A request for OpenOperation (1) therefore passes over the XML
    // manager, and the PDF manager takes part in saving only.
    addManager(new KzpProjectManager, OpenOperation | SaveOperation);
    addManager(new KzfProjectManager, OpenOperation | SaveOperation);
    addManager(new TplProjectManager, OpenOperation | SaveOperation);
    addManager(new PdfProjectManager, SaveOperation);
    addManager(new XmlProjectManager, ImportOperation | ExportOperation);
}

// Takes ownership through the Qt parent, so the manager is deleted with this widget. An entry
// added later ranks behind the earlier ones and is reached only if none of them serves the same
// operation and suffix.
void FileAreaManager::addManager(ProjectManager *manager, OperationTypes operations)
{
    manager->setParent(this);
    // The managers are widgets and would otherwise appear with their parent; a child hidden
    // explicitly stays hidden when the parent is shown.
    manager->hide();
    managers_.append({manager, operations});
    connect(manager, &ProjectManager::currentAreasUnsupported, this,
            &FileAreaManager::currentAreasUnsupported);
    connect(manager, &ProjectManager::xmlFileImportErrors, this,
            &FileAreaManager::xmlFileImportErrors);
    // By signature: the area type is only declared here.
    connect(manager, SIGNAL(allAreasChanged(QVector<QSharedPointer<AreaObject>>)), this,
            SIGNAL(allAreasChanged(QVector<QSharedPointer<AreaObject>>)));
    connect(manager, &ProjectManager::sensorSettingsChanged, this,
            &FileAreaManager::sensorSettingsChanged);
}

// Leaves out entries whose manager has been deleted, as QPointer turns null then. The list can
// thus be shorter than the table, and its indexes need not match it.
QVector<ProjectManager *> FileAreaManager::managers() const
{
    QVector<ProjectManager *> list;
    for (const ManagerEntry &entry : managers_)
        if (entry.manager)
            list << entry.manager.data();
    return list;
}

// Calls at most one manager: a failure of the first match is final and no later entry is tried.
// The result is stored in lastError_ as well as returned, for all four kinds of request.
ProjectManager::OperationError FileAreaManager::dispatch(
    const QString &fileName, OperationType operation,
    const std::function<ProjectManager::OperationError(ProjectManager &)> &call)
{
    // A slot run during the call must not disturb the walk.
    const QVector<ManagerEntry> table = managers_;
    // Both sides are lowered before comparing, so "PLAN.ABC" reaches a manager whose extension is
    // "abc" or "Abc".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // Set before the walk, so this is the result when no entry matches.
    lastError_ = ProjectManager::ExtensionNotSupportedError;
    for (const ManagerEntry &entry : table) {
        if (!entry.manager || !entry.operations.testFlag(operation)
            || entry.manager->extension().toLower() != suffix)
            continue;
        // The assignment happens after the call returns, so a request made by a slot during the
        // call has its own lastError_ overwritten by the outer result.
        lastError_ = call(*entry.manager);
        break;
    }
    return lastError_;
}

bool FileAreaManager::importFile(const QString &fileName, ProjectUnsupportErrors *unused)
{
    // Why the file could not be opened, when that is why the import failed.
    OpenFailure failure;
    // The reason is copied out inside the call, as the manager is known only there. It stays
    // local: openFailure_ describes openFile and is not touched by an import.
    const ProjectManager::OperationError result
        = dispatch(fileName, ImportOperation, [&](ProjectManager &manager) {
              const ProjectManager::OperationError error = manager.load(fileName, unused);
              failure = manager.openFailure();
              return error;
          });
    switch (result) {
    case ProjectManager::NoError:
        emit xmlFileImported();
        break;
    case ProjectManager::FileNotFoundError:
        emit xmlFileNotFound();
        break;
    // Both results share one signal. The text is empty when no open failure was recorded, which
    // includes the case that no manager took the file, since the callback never ran.
    case ProjectManager::CorruptedContentError:
    case ProjectManager::ExtensionNotSupportedError:
        emit xmlFileImportFailed(failure.isFailure() ? failure.message(fileName) : QString());
        break;
    default:
        break;
    }
    return result == ProjectManager::NoError;
}

// Presets the reason for the case that no manager matches, lets the callback replace it, and
// clears it on success. In the unmatched case *unsupported is not written either.
bool FileAreaManager::openFile(const QString &fileName, ProjectUnsupportErrors *unsupported)
{
    // No manager opens a file of another kind.
    openFailure_ = OpenFailure(OpenFailure::NotAProject);
    const ProjectManager::OperationError result
        = dispatch(fileName, OpenOperation, [&](ProjectManager &manager) {
              // Collected locally so that the manager always gets a valid pointer, even when the
              // caller passed null.
              ProjectUnsupportErrors reported;
              const ProjectManager::OperationError error = manager.load(fileName, &reported);
              if (unsupported)
                  *unsupported = reported;
              openFailure_ = manager.openFailure();
              // Keeps the rule that a failed open has a reason: a manager that reports an error
              // without one is recorded as Unreadable.
              if (error != ProjectManager::NoError && !openFailure_.isFailure())
                  openFailure_ = OpenFailure(OpenFailure::Unreadable);
              return error;
          });
    if (result == ProjectManager::NoError)
        openFailure_ = OpenFailure();
    return result == ProjectManager::NoError;
}

bool FileAreaManager::saveFile(const QString &fileName, bool flag)
{
    return save(fileName, SaveOperation, flag) == ProjectManager::NoError;
}

// Shared by saveFile and exportFile, which differ in the operation asked for and in the signals. A
// failed result leaves saveFailure_ set, with Other standing in where the manager names no reason;
// success clears it.
ProjectManager::OperationError FileAreaManager::save(const QString &fileName,
                                                     OperationType operation, bool flag)
{
    // No manager saves a file of another kind.
    saveFailure_ = SaveFailure(SaveFailure::Other);
    const ProjectManager::OperationError result
        = dispatch(fileName, operation, [&](ProjectManager &manager) {
              const ProjectManager::OperationError error = manager.save(fileName, flag);
              saveFailure_ = manager.saveFailure();
              if (error != ProjectManager::NoError && !saveFailure_.isFailure())
                  saveFailure_ = SaveFailure(SaveFailure::Other);
              return error;
          });
    if (result == ProjectManager::NoError)
        saveFailure_ = SaveFailure();
    return result;
}

bool FileAreaManager::exportFile(const QString &fileName, bool flag)
{
    const ProjectManager::OperationError result = save(fileName, ExportOperation, flag);
    if (result == ProjectManager::NoError)
        emit xmlFileExported();
    else if (result == ProjectManager::FileAccessError
             || result == ProjectManager::ExtensionNotSupportedError)
        emit xmlFileExportFailed();
    return result == ProjectManager::NoError;
}

// Walks a copy of the table, so a manager added while a value is pushed does not disturb the loop.
// Each pointer is tested just before its use, which covers a manager deleted by an earlier push.
void FileAreaManager::forEachManager(const std::function<void(ProjectManager &)> &push)
{
    const QVector<ManagerEntry> table = managers_;
    for (const ManagerEntry &entry : table)
        if (entry.manager)
            push(*entry.manager);
}

void FileAreaManager::setFilename(const QString &filename)
{
    // An unchanged name emits nothing, which also ends the round trip when two objects keep their
    // names in step through filenameChanged.
    if (filename == filename_)
        return;
    filename_ = filename;
    emit filenameChanged(filename);
}

// As with the setters below, the value is only passed on. A manager added afterwards does not
// receive it until the setter is called again.
void FileAreaManager::setVersionType(int type)
{
    forEachManager([type](ProjectManager &m) { m.setVersionType(type); });
}

void FileAreaManager::setProductName(const QString &name)
{
    forEachManager([&name](ProjectManager &m) { m.setProductName(name); });
}

void FileAreaManager::setFirmwareVersion(const QString &version)
{
    forEachManager([&version](ProjectManager &m) { m.setFirmwareVersion(version); });
}

void FileAreaManager::setSerialNumber(const QString &number)
{
    forEachManager([&number](ProjectManager &m) { m.setSerialNumber(number); });
}

void FileAreaManager::setRamErrorData(const SafetyErrorData &data)
{
    forEachManager([&data](ProjectManager &m) { m.setRamErrorData(data); });
}

void FileAreaManager::setFlashErrorData(const SafetyErrorData &data)
{
    forEachManager([&data](ProjectManager &m) { m.setFlashErrorData(data); });
}

void FileAreaManager::setDetectionLogs(const QVector<DetectionLogData> &logs)
{
    forEachManager([&logs](ProjectManager &m) {
        // The logs go to the PDF manager only; qobject_cast gives null for the other kinds, which
        // are skipped.
        if (auto *report = qobject_cast<PdfProjectManager *>(&m))
            report->setDetectionLogs(logs);
    });
}

// All managers get the same pointer, so they work on one settings object, and this class keeps no
// copy of it.
void FileAreaManager::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    forEachManager([settings](ProjectManager &m) { m.setSensorSettings(settings); });
}

void FileAreaManager::setAreaImages(const QVector<QPixmap> &images)
{
    forEachManager([&images](ProjectManager &m) { m.setAreaImages(images); });
}

void FileAreaManager::setAreaModel(AreaTableModel *model)
{
    forEachManager([model](ProjectManager &m) { m.setAreaModel(model); });
}

void FileAreaManager::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    forEachManager([&areas](ProjectManager &m) { m.setAllAreas(areas); });
}

void FileAreaManager::setTotalSteps(int steps)
{
    forEachManager([steps](ProjectManager &m) { m.setTotalSteps(steps); });
}

void FileAreaManager::setMaxRange(int range)
{
    forEachManager([range](ProjectManager &m) { m.setMaxRange(range); });
}

void FileAreaManager::setEncoderPatternLabels(const QHash<int, QHash<int, QString>> &labels)
{
    forEachManager([&labels](ProjectManager &m) { m.setEncoderPatternLabels(labels); });
}

void FileAreaManager::setEncoderPatternExLabels(const QHash<int, QHash<int, QString>> &labels)
{
    forEachManager([&labels](ProjectManager &m) { m.setEncoderPatternExLabels(labels); });
}

void FileAreaManager::setProjectDataOnly(bool value)
{
    forEachManager([value](ProjectManager &m) { m.setProjectDataOnly(value); });
}

void FileAreaManager::setProtectionCount(int count)
{
    forEachManager([count](ProjectManager &m) { m.setProtectionCount(count); });
}
