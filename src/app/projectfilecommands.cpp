/*
 * Carries out the window's project-file commands, from the menu, the welcome page, a drop or the
 * command line. Commands that would replace the editor's content first ask about unsaved edits,
 * and the write or read goes through the dispatcher, with the host as the way to the pages. A save
 * sets the area model and sensor settings on the dispatcher and then writes. An open runs in two
 * steps, stage and then apply, and m_checkingFile keeps the load signals of the first step off the
 * edition page. The document and the record of unkept content are updated only after the step they
 * describe has succeeded.
 */
#include "projectfilecommands.h"

#include "applicationidentity.h"
#include "areaobject.h"
#include "documentstate.h"
#include "fileareamanager.h"
#include "foefilepair.h"
#include "lnxinformation.h"
#include "projectfilehost.h"
#include "projectfilenames.h"
#include "prompts.h"
#include "safetysensorsettings.h"
#include "savefilename.h"
#include "unkeptcontent.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtDebug>

using SafetyData::SafetySensorSettings;

namespace {

// Progress box targets and directions.
constexpr int StorageTarget = 1;
// Saves show the box with Sending; opening a file, a template or a new project shows it with
// Receiving.
constexpr int Sending = 0;
constexpr int Receiving = 1;
// The configuration file readers refuse anything larger.
constexpr qint64 LargestConfigurationFile = 64 * 1024 * 1024;

// Only the part after the last dot counts, so "plan.old.TXT" has the suffix "txt" here. The suffix
// to compare with is given without its dot.
bool hasSuffix(const QString &path, const QString &suffix)
{
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

// The file dialogs of this class start from QDir::currentPath(), so this is how they come to open
// in the folder used last.
void makeFolderCurrent(const QString &path)
{
    QDir::setCurrent(QFileInfo(path).absolutePath());
}

// The argument goes into the literal alone, not into the joined text, so a percent sign in a
// translated name is left as it is.
QString filter(const QString &name, const QString &suffix)
{
    return name + QStringLiteral(" (*.%1)").arg(suffix);
}

// The scanner's measurement paused for as long as it lives, when it ran.
class MeasurementPause
{
public:
    // Whether a measurement ran is noted before pausing; afterwards the host could no longer tell
    // a paused scanner from one that was idle.
    explicit MeasurementPause(ProjectFileHost &host) : m_host(host), m_measuring(host.isMeasuring())
    {
        if (m_measuring)
            m_host.pauseMeasurement();
    }
    // Runs on every return of the owning method, so a cancelled dialog or a failed write also
    // starts the measurement again. An idle scanner is not started.
    ~MeasurementPause()
    {
        if (m_measuring)
            m_host.startMeasurement();
    }
    // A copy would start the measurement a second time, and the first of the two to go would end
    // the pause early.
    MeasurementPause(const MeasurementPause &) = delete;
    MeasurementPause &operator=(const MeasurementPause &) = delete;

private:
    ProjectFileHost &m_host;
    const bool m_measuring;
};

} // namespace

// Belongs to a single open. The temporary folder and the copy in it are removed with this object,
// so apply must run while the object that stage filled still exists.
class ProjectFileCommands::StagedProject
{
public:
    QTemporaryDir folder;
    QString copy;
    ProjectUnsupportErrors flags;
    OpenFailure failure;
};

// The connections are of the default type: with both objects in one thread, the slots run inside
// the dispatcher's openFile call. That is what lets m_checkingFile, raised just around that call,
// tell a check from a real load.
ProjectFileCommands::ProjectFileCommands(FileAreaManager *dispatcher, ProjectFileHost *host,
                                         DocumentState *document, QObject *parent)
    : QObject(parent), m_dispatcher(dispatcher), m_host(host), m_document(document),
      m_applicationFolder(QCoreApplication::applicationDirPath())
{
    connect(m_dispatcher, &FileAreaManager::sensorSettingsChanged, this,
            &ProjectFileCommands::changeEditionSensorSettings);
    connect(m_dispatcher, &FileAreaManager::allAreasChanged, this,
            &ProjectFileCommands::changeEditionAllAreas);
}

void ProjectFileCommands::setActions(QAction *newAction, QAction *openAction, QAction *saveAsAction)
{
    m_newAction = newAction;
    m_openAction = openAction;
    m_saveAsAction = saveAsAction;
}

QString ProjectFileCommands::currentProjectFile() const
{
    return m_document->file();
}

bool ProjectFileCommands::isOpeningFromWelcome() const
{
    return m_host->isOpeningFromWelcome();
}

// The actions are held in QPointers, so before setActions, or once an action has been destroyed,
// the pointer is null and the call does nothing.
void ProjectFileCommands::setActionEnabled(QAction *action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

bool ProjectFileCommands::isProjectFile(const QString &path) const
{
    return hasSuffix(path, ProjectFileNames::projectFileExtension());
}

// Anything but Yes counts as a refusal, and No is the preselected button, so a hasty Enter drops
// nothing from the file.
bool ProjectFileCommands::confirmDroppingUnkept()
{
    if (!m_unkept.dropsSomething())
        return true;
    return prompts().question(m_host->dialogParent(), QCoreApplication::applicationName(),
                              m_unkept.saveQuestion(m_unkeptSource), tr("Save anyway?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                              QMessageBox::Warning)
           == QMessageBox::Yes;
}

// The source path names the file in the question about m_unkept, so the two are cleared together.
void ProjectFileCommands::forgetUnkept()
{
    m_unkept = UnkeptContent();
    m_unkeptSource.clear();
}

void ProjectFileCommands::warn(const QString &text)
{
    prompts().warning(m_host->dialogParent(), QCoreApplication::applicationName(), text);
}

// --- The edition page's share of a load --------------------------------

void ProjectFileCommands::changeEditionSensorSettings(SafetySensorSettings *settings)
{
    // A check creates settings that nobody takes over, so they are collected here and deleted at
    // the end of stage. A set signalled twice is listed once, and a null is ignored. Outside a
    // check even a null is passed on to the host.
    if (!m_checkingFile)
        m_host->applyEditionSensorSettings(settings);
    else if (settings && !m_checkedSettings.contains(settings))
        m_checkedSettings.append(settings);
}

void ProjectFileCommands::changeEditionAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    // Areas signalled during a check need no list like the settings do: they come in shared
    // pointers, which free them without help from here.
    if (!m_checkingFile)
        m_host->setEditionAllAreas(areas);
}

// --- Save-changes question ---------------------------------------------

bool ProjectFileCommands::askToSaveChanges(const QString &text, const QString &informativeText,
                                           bool editionActive, const std::function<bool()> &save)
{
    return askToSave(text, informativeText, editionActive, save) == SaveAnswer::GoOn;
}

ProjectFileCommands::SaveAnswer ProjectFileCommands::askToSave(const QString &text,
                                                               const QString &informativeText,
                                                               bool editionActive,
                                                               const std::function<bool()> &save,
                                                               QWidget *asker)
{
    // With no edits to lose there is no box, and the caller goes on as if the user had answered
    // No.
    if (!editionActive || !m_document->hasUnsavedContent())
        return SaveAnswer::GoOn;
    // Cancel is the default button, so pressing Enter neither writes a file nor gives up the
    // edits.
    const QMessageBox::StandardButton answer = prompts().question(
        asker ? asker : m_host->dialogParent(), QCoreApplication::applicationName(), text,
        informativeText, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Cancel, QMessageBox::Warning);
    switch (answer) {
    case QMessageBox::Yes: {
        // The edits may have gone while the box was open: then nothing of
        // them can reach a file.
        if (!m_document->hasUnsavedContent())
            return SaveAnswer::NotSaved;
        // Going on is safe only when the changes are in a file now. What
        // was asked about is the edits, whatever the mode shows.
        if (m_host->editionSettingsRejected())
            return SaveAnswer::NotSaved;
        // Without a save function the edits go to the window's file; when that path is empty,
        // writeNamedFile asks for a name. Cancelling that dialog comes back as false and so ends
        // as NotSaved, which stops the caller.
        const bool saved = save ? save() : saveEdits(m_document->file());
        return saved ? SaveAnswer::GoOn : SaveAnswer::NotSaved;
    }
    case QMessageBox::No:
        return SaveAnswer::GoOn;
    // Closing the box without choosing a button lands here together with Cancel.
    default:
        return SaveAnswer::Cancelled;
    }
}

bool ProjectFileCommands::askToSaveChanges(const QString &text)
{
    // Every way out asks here: edits not yet saved are offered for as long
    // as the edition page keeps them, whatever the link or the mode did
    // since.
    return askToSaveChanges(text, tr("Do you want to save your changes?"), true);
}

// --- Save --------------------------------------------------------------

void ProjectFileCommands::saveTriggered()
{
    // The edition page's checks concern only the edits, so they are not run when the scanner's
    // settings are what gets written.
    if (writesScannerSettings())
        saveScannerSettings();
    else if (!m_host->editionSettingsRejected())
        saveEdits(m_document->file());
}

// Differs from Save in passing an empty path for the edits, which makes writeNamedFile ask for a
// name even when the window already has a file.
void ProjectFileCommands::saveAsTriggered()
{
    setActionEnabled(m_saveAsAction, false);
    if (writesScannerSettings())
        saveScannerSettings();
    else if (!m_host->editionSettingsRejected())
        saveEdits(QString());
    // Back to what the window's File menu allows now, not simply on.
    m_host->refreshFileActions();
}

bool ProjectFileCommands::saveProject()
{
    return writesScannerSettings() ? saveScannerSettings() : saveEdits(m_document->file());
}

bool ProjectFileCommands::saveEdits(const QString &path)
{
    // Created before the first question, so the scanner stays paused through the question, the
    // name dialog and the write.
    const MeasurementPause pause(*m_host);
    // What this version does not know of the opened file goes only when the
    // user says so.
    if (!confirmDroppingUnkept())
        return false;
    const QString written = writeNamedFile(path, false);
    if (written.isEmpty())
        return false;
    // Reached only with a file written. From here the window's file is the new one, and as it was
    // written without the unkept content, the next save has nothing to ask about.
    m_document->contentInFile(written);
    forgetUnkept();
    return true;
}

bool ProjectFileCommands::saveScannerSettings()
{
    // The file holds the scanner's settings, not the editor's content: the
    // window's file and the edits' changed state stay as they were, and no
    // later Save writes the edits into it.
    const MeasurementPause pause(*m_host);
    return !writeNamedFile(QString(), true).isEmpty();
}

// Returns the path written, or an empty string on cancel or failure, which both callers test for.
// A path with another suffix never reaches the dispatcher; the warning is therefore limited to
// project files, as the failure held there would not belong to this save.
QString ProjectFileCommands::writeNamedFile(QString path, bool scanner)
{
    if (path.isEmpty()) {
        const QString extension = ProjectFileNames::projectFileExtension();
        // The dialog is offered a full path: with "/work" as the current folder it starts at
        // "/work/Project file" plus a dot and the extension.
        path = SaveFileName::ask(m_host->dialogParent(), tr("Save project file"),
                                 QDir::currentPath() + QLatin1Char('/') + tr("Project file")
                                     + QLatin1Char('.') + extension,
                                 filter(tr("Project File"), extension), extension);
    }
    // Still empty after asking means the dialog was cancelled. Leaving now, before the progress
    // box and the folder change, makes a cancel leave no trace.
    if (path.isEmpty())
        return QString();
    m_host->showOperationProgress(tr("Saving the settings to file..."), StorageTarget, Sending);
    makeFolderCurrent(path);
    // The dispatcher replaces the file only with a complete one.
    const bool saved = isProjectFile(path) && writeProjectFile(path, scanner);
    m_host->hideOperationProgress();
    // Only with the progress box gone: nothing stands behind it.
    if (!saved && isProjectFile(path))
        warn(m_dispatcher->saveFailure().message(path));
    return saved ? path : QString();
}

// All three conditions must hold. With the monitor page selected and a scanner connected, but the
// welcome page visible, the result is false and Save writes the edits.
bool ProjectFileCommands::writesScannerSettings() const
{
    // The connected scanner's settings are written from the monitor page;
    // any save from the start page and any save with no scanner there (the
    // monitor page then shows nothing of its own) write the edits.
    return m_host->isMonitorSelected() && !m_host->isWelcomeVisible()
           && m_host->isScannerConnected();
}

bool ProjectFileCommands::writeProjectFile(const QString &path, bool scanner)
{
    // The editor's area page hands its state over; the monitor page's is
    // as read.
    if (!scanner)
        m_host->synchronizeAreaEdition();
    m_host->updateFileSensorInformation();
    SafetySensorSettings *settings = nullptr;
    // The area model and the settings must come from the same page. The dispatcher is given both
    // anew for each save, since it may still hold those of an earlier save or open.
    if (!scanner) {
        m_dispatcher->setAreaModel(m_host->editionAreaModel());
        settings = m_host->editionSensorSettings();
    } else {
        m_dispatcher->setAreaModel(m_host->monitorAreaModel());
        settings = m_host->monitorSensorSettings();
    }
    m_dispatcher->setSensorSettings(settings);
    return m_dispatcher->saveFile(path, scanner);
}

void ProjectFileCommands::updateFileSensorInformation(const LnxInformation *information)
{
    // Without information the dispatcher keeps the values it was given before; nothing is reset.
    if (!information)
        return;
    m_dispatcher->setProductName(information->productName());
    m_dispatcher->setSerialNumber(information->serialNumber());
    m_dispatcher->setFirmwareVersion(information->firmwareVersion());
    m_dispatcher->setTotalSteps(information->totalSteps());
    m_dispatcher->setMaxRange(int(information->maxRange()));
}

// --- Opening -----------------------------------------------------------

bool ProjectFileCommands::stage(StagedProject &staged, const QString &path)
{
    // The steps run from cheap to costly: the file itself, the temporary folder, the copy, the
    // read. The first one that fails leaves its reason in staged.failure and ends the check, so
    // later steps can rely on the earlier ones.
    staged.failure = OpenFailure::ofFile(path, LargestConfigurationFile);
    if (!staged.failure.isFailure() && !staged.folder.isValid())
        staged.failure = OpenFailure(OpenFailure::Unreadable);
    if (staged.failure.isFailure())
        return false;
    // Both reads see the same bytes, whatever happens to the file meanwhile.
    staged.copy = staged.folder.filePath(QFileInfo(path).fileName());
    // The copy keeps the original file name, and so its suffix. QFile::copy does not overwrite,
    // which is no hindrance in a fresh folder but means that one StagedProject cannot stage the
    // same file name twice.
    if (!QFile::copy(path, staged.copy)) {
        staged.failure = OpenFailure(OpenFailure::Unreadable);
        return false;
    }
    // A read without an area model checks the whole file (trailer,
    // sections, settings) and fills nothing.
    const QVector<ProjectManager *> managers = m_dispatcher->managers();
    // The first manager's model is remembered so that it can be set back after the check, whatever
    // the check's result; with no managers there is none to remember.
    AreaTableModel *areaModel = managers.isEmpty() ? nullptr : managers.first()->areaModel();
    m_dispatcher->setAreaModel(nullptr);
    // The flag is up for exactly this one read. Left up, it would divert the signals of the later
    // read in apply, and the edition page would never receive the loaded content.
    m_checkingFile = true;
    const bool readable = m_dispatcher->openFile(staged.copy, &staged.flags);
    m_checkingFile = false;
    m_dispatcher->setAreaModel(areaModel);
    // An entry whose object has been deleted meanwhile reads as null, and deleting null does
    // nothing.
    for (const QPointer<SafetySensorSettings> &settings : qAsConst(m_checkedSettings))
        delete settings.data();
    m_checkedSettings.clear();
    if (!readable)
        staged.failure = m_dispatcher->openFailure();
    return readable;
}

// Needs a successful stage before it, because the first step already clears the areas on the page.
// This time m_checkingFile is down, so the load signals pass through to the host.
bool ProjectFileCommands::apply(StagedProject &staged, ProjectUnsupportErrors *flags)
{
    m_host->clearEditionAreas();
    m_dispatcher->setAreaModel(m_host->editionAreaModel());
    // Read into a local first, so that the caller's flags change only when the read succeeds.
    ProjectUnsupportErrors loaded;
    if (!m_dispatcher->openFile(staged.copy, &loaded)) {
        staged.failure = m_dispatcher->openFailure();
        return false;
    }
    if (flags)
        *flags = loaded;
    return true;
}

bool ProjectFileCommands::openQXR05Project(const QString &path, ProjectUnsupportErrors *flags,
                                           OpenFailure *failure, UnkeptContent *unkept)
{
    qDebug() << "MainWindow::openQXR05Project start";
    StagedProject staged;
    bool opened = stage(staged, path);
    // Taken from the checked copy rather than from the user's file, so it describes the same bytes
    // that are about to be loaded.
    if (opened && unkept)
        *unkept = UnkeptContent::ofFile(staged.copy, ApplicationIdentity::version());
    opened = opened && apply(staged, flags);
    // Runs after a failed open too, not just after a successful one.
    m_host->applyVersionType();
    qDebug() << "MainWindow::openQXR05Project end";
    if (failure)
        *failure = staged.failure;
    return opened;
}

bool ProjectFileCommands::openProjectFile(const QString &path)
{
    setActionEnabled(m_openAction, false);
    m_host->showOperationProgress(tr("Retrieving the settings from file..."), StorageTarget,
                                  Receiving);
    ProjectUnsupportErrors flags;
    OpenFailure failure;
    UnkeptContent unkept;
    const bool opened = openQXR05Project(path, &flags, &failure, &unkept);
    if (opened) {
        // Replaced only on success: after a failed open the record must still describe the project
        // that was open before. openQXR05Project therefore fills a local, which may be set even
        // though apply failed.
        m_unkept = unkept;
        m_unkeptSource = path;
        m_host->setWelcomeProjectType(2);
        m_host->showEditionPage();
    }
    // The progress box goes before the first message, so no warning has to compete with it.
    m_host->hideOperationProgress();
    if (opened && !unkept.isEmpty())
        warn(unkept.openMessage(path));
    if (opened) {
        m_document->contentInFile(path);
        m_host->warnEditionAlterations();
    } else {
        warn(failure.message(path));
    }
    setActionEnabled(m_openAction, true);
    if (opened)
        warnUnsupportedCurrentSettings(flags);
    return opened;
}

bool ProjectFileCommands::openNamedFile(const QString &path)
{
    switch (FileAreaManager::fileKind(path)) {
    case FileAreaManager::ProjectFile:
        if (!openProjectFile(path))
            return false;
        // The window enters the edition mode with the project, as from the
        // welcome page.
        m_host->cancelWelcomeOpened(false);
        return true;
    case FileAreaManager::MeasurementFile:
        // The player names a log it cannot open.
        if (!m_host->openMeasurementFile(path))
            return false;
        m_host->switchToOfflineMonitoring();
        m_document->clearChanges();
        return true;
    default:
        warnUnopenable(path, OpenFailure::UnknownKind);
        return false;
    }
}

void ProjectFileCommands::warnUnopenable(const QString &path, OpenFailure::Reason otherKind)
{
    // The file's own trouble comes first: if it cannot be read, that reason is shown, and
    // otherKind is used only for a readable file of the wrong sort.
    OpenFailure failure = OpenFailure::ofFile(path);
    if (!failure.isFailure())
        failure = OpenFailure(otherKind);
    warn(failure.message(path));
}

void ProjectFileCommands::openTriggered()
{
    if (!askToSaveChanges(tr("The application is opening file.")))
        return;
    // Paused by hand here rather than with MeasurementPause, which puts the restart ahead of the
    // signal at the end instead of after it.
    const bool measuring = m_host->isMeasuring();
    if (measuring)
        m_host->pauseMeasurement();

    const QString extension = ProjectFileNames::projectFileExtension();
    const QString path
        = prompts().openFileName(m_host->dialogParent(), tr("Open project file"),
                                 QDir::currentPath(), filter(tr("Project File"), extension));
    bool cancelled = true;
    if (!path.isEmpty()) {
        makeFolderCurrent(path);
        if (isProjectFile(path))
            openProjectFile(path);
        else
            warnUnopenable(path, OpenFailure::NotAProject);
        // Tells only that a file was chosen. A chosen file that could not be opened also reports
        // false, as its own message has been shown.
        cancelled = false;
    }

    if (measuring)
        m_host->startMeasurement();
    if (isOpeningFromWelcome())
        emit projectFileCancelled(cancelled);
}

void ProjectFileCommands::welcomeOpenTriggered()
{
    if (!askToSaveChanges(tr("The application is opening file.")))
        return;
    // Set only after the question has been passed, so the early return above cannot leave the flag
    // on. It is cleared at the end whether a file was opened, refused or not chosen.
    m_host->setOpeningFromWelcome(true);
    const QString path = prompts().openFileName(
        m_host->dialogParent(), tr("Open project file or measurement file"), QDir::currentPath(),
        filter(tr("Project File"), ProjectFileNames::projectFileExtension()) + QStringLiteral(";;")
            + tr("Log File")
            + QStringLiteral(" (%1)").arg(ProjectFileNames::measurementFilePatterns()));
    if (!path.isEmpty()) {
        makeFolderCurrent(path);
        openNamedFile(path);
    }
    m_host->setOpeningFromWelcome(false);
}

// --- New ---------------------------------------------------------------

void ProjectFileCommands::newProject(int type)
{
    // Asks nothing and leaves the changed state alone at the end. A caller that uses this slot
    // directly instead of newTriggered has to see to both.
    setActionEnabled(m_newAction, false);
    m_host->showOperationProgress(tr("Initializing sensor settings..."), StorageTarget, Receiving);
    m_document->contentReplaced();
    forgetUnkept();
    m_host->setProjectType(type);
    m_host->switchToEditionForNewProject();
    m_host->showEditionPage();
    m_host->clearEditionAreas();
    m_host->initializeEditionSettings();
    m_host->hideOperationProgress();
    setActionEnabled(m_newAction, true);
}

void ProjectFileCommands::newTriggered()
{
    if (!askToSaveChanges(tr("The application is initializing settings.")))
        return;
    newProject(2);
    // Comes last so that a changed mark set while the page is being filled does not outlast the
    // command.
    m_document->clearChanges();
}

void ProjectFileCommands::welcomeNewTriggered()
{
    newTriggered();
}

QString ProjectFileCommands::templatePath(const QString &applicationFolder,
                                          const QJsonObject &param)
{
    const QString given = param.value(QStringLiteral("path")).toString();
    // A null character could make the system see a shorter path than the one tested here, so such
    // a path is refused outright.
    if (given.isEmpty() || given.contains(QChar(0)))
        return QString();
    const QDir folder(applicationFolder);
    // Both sides are compared in canonical form; otherwise an application folder that is itself
    // reached through a link would never match its own files.
    const QString root = folder.canonicalPath();
    // Links and ".." are resolved before the test, so neither leads out.
    const QString resolved = QFileInfo(folder.absoluteFilePath(given)).canonicalFilePath();
    // A canonical path is empty when its target does not exist. An empty root must stop here: the
    // prefix built below would be just "/", which every absolute Unix path starts with.
    if (root.isEmpty() || resolved.isEmpty())
        return QString();
    // The closing slash matters. With the root "/opt/app", "../app2/t" resolves to "/opt/app2/t",
    // which starts with "/opt/app" but not with "/opt/app/". A root of "/" already ends in a slash
    // and gets no second one.
    const QString inside = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return resolved.startsWith(inside) ? resolved : QString();
}

void ProjectFileCommands::welcomeTemplateOpenTriggered(const QJsonObject &param)
{
    if (!askToSaveChanges(tr("The application is initializing settings.")))
        return;
    const QString path = templatePath(m_applicationFolder, param);
    m_host->setOpeningFromWelcome(true);
    m_host->showOperationProgress(tr("Initializing sensor settings..."), StorageTarget, Receiving);

    StagedProject staged;
    // Evaluated from left to right: an empty path or another suffix ends the test before stage
    // copies or reads anything. Up to here the edition page is untouched.
    const bool readable = !path.isEmpty()
                          && hasSuffix(path, ProjectFileNames::templateFileExtension())
                          && stage(staged, path);
    if (readable) {
        m_host->showEditionPage();
        m_host->switchToEditionForNewProject();
        // The default settings go in before apply, so the template's values replace them; the
        // other way round the defaults would wipe out the template.
        m_host->initializeEditionSettings();
        const bool opened = apply(staged, nullptr);
        m_host->applyVersionType();
        if (opened) {
            forgetUnkept();
            m_document->contentReplaced();
            m_host->setProjectType(2);
            // The delays are set after the load, which would otherwise overwrite them. Testing for
            // the key separates a given 0, which is set, from an absent one, which leaves the
            // template's delay. A value that is not a number becomes 0.
            if (param.contains(QStringLiteral("onDelay")))
                m_host->setEditionOnDelay(param.value(QStringLiteral("onDelay")).toInt());
            if (param.contains(QStringLiteral("offDelay")))
                m_host->setEditionOffDelay(param.value(QStringLiteral("offDelay")).toInt());
            m_host->setEditionDate(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
            // Must follow the setters above: the delays and the date belong to the template's
            // start state and should not count as edits by the user.
            m_document->clearChanges();
        }
    }

    m_host->hideOperationProgress();
    // A template that could not be read (a pipe under its name, say) is
    // named with the reason.
    if (!readable && staged.failure.isFailure())
        warn(staged.failure.message(path));
    m_host->warnEditionAlterations();
    m_host->setOpeningFromWelcome(false);
    m_host->clearOncePerLoginFlags();
}

// --- FoE settings, command line, drop ----------------------------------

void ProjectFileCommands::openFoeSettings()
{
    const QString folder = prompts().existingDirectory(m_host->dialogParent(), tr("Select folder"),
                                                       QDir::currentPath());
    // Each way out that loads nothing calls restoreEditionType, here and in the branches below; a
    // new early return needs it too.
    if (folder.isEmpty()) {
        m_host->restoreEditionType();
        return;
    }
    // A save cut off in this folder is undone first: a pair from two saves
    // is never opened. Where the undoing cannot finish, nothing is loaded
    // and the box tells where the old files are.
    FoeFilePair pair(folder);
    const bool restored = pair.recover();
    if (!pair.mixedFiles().isEmpty()) {
        warn(pair.mixedMessage() + QLatin1Char('\n') + pair.restoredMessage());
        m_host->restoreEditionType();
        return;
    }
    // Three cases: a restored pair is reported and then opened, a failure is reported and ends the
    // command, and a pair that needed nothing goes on without a message.
    if (restored) {
        warn(pair.restoredMessage());
    } else if (pair.failure().isFailure()) {
        warn(pair.foundCutOffSave()
                 ? pair.openFailureMessage() + QLatin1Char('\n') + pair.restoredMessage()
                 : pair.openFailureMessage());
        m_host->restoreEditionType();
        return;
    }
    const QString configurationPath = pair.configurationPath();
    const QString devicePath = pair.bodyPath();
    m_host->showOperationProgress(tr("Retrieving the settings from file..."), StorageTarget,
                                  Receiving);

    // Both files must load before either reaches the pages.
    qDebug() << "MainWindow::openQXR05Project start";
    StagedProject staged;
    ProjectUnsupportErrors flags;
    // Follows the step in progress, so that the final message names the right one of the two
    // files. It goes back to the configuration file for apply.
    QString failedFile = configurationPath;
    OpenFailure failure;
    bool opened = stage(staged, configurationPath);
    if (opened) {
        failedFile = devicePath;
        failure = OpenFailure::ofFile(devicePath, LargestConfigurationFile);
        opened = !failure.isFailure() && m_host->loadSdCardInfo(devicePath);
    }
    if (opened) {
        failedFile = configurationPath;
        opened = apply(staged, &flags);
    }
    // Finds a reason when the device file's check gave none. If that file passed the check but
    // loadSdCardInfo refused it, both failures are still blank, so it is reported as Unreadable
    // under the device path. If stage or apply failed, staged.failure holds the reason.
    if (!opened && !failure.isFailure())
        failure
            = staged.failure.isFailure() ? staged.failure : OpenFailure(OpenFailure::Unreadable);
    m_host->applyVersionType();
    qDebug() << "MainWindow::openQXR05Project end";

    if (opened) {
        forgetUnkept();
        m_host->showEditionPage();
        m_host->hideOperationProgress();
        // No file holds the editor's content now, as after New.
        m_document->contentReplaced();
        m_host->setProjectType(2);
        m_host->warnEditionAlterations();
        warnUnsupportedCurrentSettings(flags);
    } else {
        m_host->hideOperationProgress();
        warn(failure.message(failedFile));
        m_host->restoreEditionType();
    }
}

bool ProjectFileCommands::openCommandLineFile(const QStringList &arguments)
{
    // The first argument is the program itself, so two arguments mean exactly one file; with more,
    // none is opened.
    if (arguments.size() != 2)
        return false;
    const QString path = arguments.at(1);
    // A switch alone (such as "-d") names no file.
    if (path.isEmpty() || path.startsWith(QLatin1Char('-')))
        return false;
    makeFolderCurrent(path);
    return openNamedFile(path);
}

bool ProjectFileCommands::acceptsDrop(const QList<QUrl> &urls)
{
    // Only looks at the names and changes nothing, so it can be asked before the drop takes place.
    for (const QUrl &url : urls)
        if (url.isLocalFile()
            && hasSuffix(url.toLocalFile(), ProjectFileNames::projectFileExtension()))
            return true;
    return false;
}

bool ProjectFileCommands::dropUrls(const QList<QUrl> &urls)
{
    // Stops at the first project file. For a web link, a local text file and two projects, the
    // link is skipped, the text file's folder becomes current, the first project is opened and the
    // second is not looked at.
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        makeFolderCurrent(path);
        if (!isProjectFile(path))
            continue;
        // Still true when the user stops here, because the result tells that a project file was
        // found, not that it was opened.
        if (!askToSaveChanges(tr("The application is opening file.")))
            return true;
        if (openProjectFile(path))
            m_host->switchToEditionForNewProject();
        return true;
    }
    return false;
}

// --- Messages ----------------------------------------------------------

QString ProjectFileCommands::unsupportedSettingsText(ProjectUnsupportErrors errors)
{
    // The window lists the flags in an order of its own.
    static const ProjectUnsupportError order[] = {
        ProjectEthernetReset,
        ProjectMasterSlaveDisabled,
        ProjectMinimumWidth70Modified,
        ProjectMinimumWidth150Modified,
        ProjectLaserOffModeDisabled,
        ProjectUpsideDownDisabled,
        ProjectReferenceResponseTimeModified,
        ProjectEncoderInputDisabled,
        ProjectEncoderToleranceModified,
        ProjectInputEDisabled,
        ProjectEncoderVelocityReset,
        ProjectScanSkipCountDisabled,
        ProjectAuxiliaryOutputDisabled,
        ProjectIndependentCommErrorDisabled,
        ProjectIndependentCheckDisabled,
        ProjectEncoderModeDisabled,
        ProjectAreaCommentModified,
    };
    QStringList lines;
    // The table sets the order of the lines, whatever the bit values are. A flag missing from the
    // table adds no line, so a new flag must be entered there to be shown. With two flags set, the
    // text is the heading and two indented lines.
    for (const ProjectUnsupportError flag : order)
        if (errors.testFlag(flag))
            lines << QStringLiteral("  - ") + projectUnsupportTexts(flag).value(0);
    if (lines.isEmpty())
        return QString();
    return tr("The file does not support the current setting.") + QLatin1Char('\n')
           + lines.join(QLatin1Char('\n'));
}

void ProjectFileCommands::warnUnsupportedCurrentSettings(ProjectUnsupportErrors errors)
{
    // No flags give an empty text and no box, so callers can pass on whatever a load returned.
    const QString text = unsupportedSettingsText(errors);
    if (!text.isEmpty())
        warn(text);
}

void ProjectFileCommands::onProFileErrorDetected(const FileErrorResponse &response)
{
    warn(FileErrorResponse::typeMessage(response.type()));
}
