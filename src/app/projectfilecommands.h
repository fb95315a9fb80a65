#ifndef PROJECTFILECOMMANDS_H
#define PROJECTFILECOMMANDS_H

#include "fileerrorresponse.h"
#include "openfailure.h"
#include "projectunsupporterrors.h"
#include "unkeptcontent.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QUrl>
#include <QVector>

#include <functional>

class AreaObject;
class DocumentState;
class FileAreaManager;
class LnxInformation;
class ProjectFileHost;
class QAction;
class QWidget;

namespace SafetyData {
class SafetySensorSettings;
}

// The window's project-file commands: new configurations (plain or from a
// template), opening project files (menu, welcome page, drop, command
// line), opening measurement logs for replay, Save and Save As, and the FoE
// settings of a folder. Files are read and written by the window's file
// dispatcher; boxes and dialogs go through the prompts.
//
// Unsaved work is never lost on the way: a save replaces the previous file
// only when it is complete and clears the changed state only then; an open
// is first read on its own, from a private copy of the file, and reaches
// the edition page only when that read succeeded.
class ProjectFileCommands : public QObject
{
    Q_OBJECT

public:
    // All three borrowed; the dispatcher's load signals are taken over:
    // they reach the edition page through the host, except while a file is
    // only being checked. The document is told of every open, save and
    // replacement of the editor's content.
    ProjectFileCommands(FileAreaManager *dispatcher, ProjectFileHost *host, DocumentState *document,
                        QObject *parent = nullptr);

    // The New, Open and Save As actions, disabled while their command runs.
    void setActions(QAction *newAction, QAction *openAction, QAction *saveAsAction);
    // Folder that template paths are resolved in (the program's folder).
    void setApplicationFolder(const QString &folder) { m_applicationFolder = folder; }

    // The window's file, as the document holds it; the welcome flag.
    QString currentProjectFile() const;
    bool isOpeningFromWelcome() const;

    // The save-changes question; true when the caller may go on: nothing
    // to save, "No", or "Yes", the edition page's checks passed and the
    // project was saved. `save` saves in place of saveProject when given.
    bool askToSaveChanges(const QString &text, const QString &informativeText, bool editionActive,
                          const std::function<bool()> &save = {});
    // The same question, telling how it ended: the caller may go on, the
    // question was cancelled (or closed), or "Yes" saved nothing (the name
    // dialog cancelled, the checks or the save failed). Asked for `asker`
    // (the window when null).
    enum class SaveAnswer { GoOn, Cancelled, NotSaved };
    SaveAnswer askToSave(const QString &text, const QString &informativeText, bool editionActive,
                         const std::function<bool()> &save = {}, QWidget *asker = nullptr);
    // The question of every way out (Quit, close, New, Open): asked while
    // the edition page keeps edits, in any mode and on any page.
    bool askToSaveChanges(const QString &text);

    // Save: the editor's content into the window's file (a name asked for
    // when there is none), or, on the monitor page of a connected scanner,
    // the scanner's settings into a file the user names, which leaves the
    // window's file and the editor's changed state as they were. True when
    // a file was written; false leaves the previous file, the window's file
    // and the changed state as they were, and names the file and why once
    // the progress box is hidden. When the opened project holds what this
    // version does not keep, the user is asked first; "No" saves nothing.
    bool saveProject();
    // Product name, serial number, firmware version, total steps and
    // maximum range of the sensor onto the dispatcher, in this order.
    void updateFileSensorInformation(const LnxInformation *information);
    // Opens a project, FoE or template file into the edition page. On
    // failure nothing of the page changes, flags keep their value and
    // failure (when given) tells why; unkept (when given) gets what this
    // version does not keep of the file.
    bool openQXR05Project(const QString &path, ProjectUnsupportErrors *flags,
                          OpenFailure *failure = nullptr, UnkeptContent *unkept = nullptr);
    // Opens a project file the user named (a dialog, a drop, through
    // openNamedFile) into the edition page, with the file in the title and
    // the warnings of what had to change; or names the file and why it
    // cannot be opened. The caller enters the mode it needs.
    bool openProjectFile(const QString &path);
    // Opens a file the user named on the welcome page or the command line
    // by its kind: a project into the edition mode, a measurement log (or
    // a partial recording) for replay in the monitoring mode. Any other
    // file is named in a message with the reason.
    bool openNamedFile(const QString &path);
    // Opens the file given on a command line of exactly two arguments.
    bool openCommandLineFile(const QStringList &arguments);

    // True when one of the URLs is a local project file.
    static bool acceptsDrop(const QList<QUrl> &urls);
    // Opens the first local project file among the URLs; every examined
    // file's folder becomes the current directory. True when one was found.
    bool dropUrls(const QList<QUrl> &urls);

    // The path of a template's "path" member when it lies inside the
    // application folder once resolved; empty otherwise.
    static QString templatePath(const QString &applicationFolder, const QJsonObject &param);
    // The warning text for the flags; empty for none.
    static QString unsupportedSettingsText(ProjectUnsupportErrors errors);

signals:
    void projectFileCancelled(bool isCancelled);

public slots:
    void newTriggered();
    void newProject(int type);
    void welcomeNewTriggered();
    void welcomeOpenTriggered();
    void welcomeTemplateOpenTriggered(const QJsonObject &param);
    void openTriggered();
    void saveTriggered();
    void saveAsTriggered();
    void openFoeSettings();
    void warnUnsupportedCurrentSettings(ProjectUnsupportErrors errors);
    void onProFileErrorDetected(const FileErrorResponse &response);

private:
    // A private copy of a file being opened, checked by a first read that
    // reaches nothing; applying reads the copy into the edition page.
    class StagedProject;

    // The editor's content into path, or into a name the user gives when
    // path is empty; the window's file becomes the file written.
    bool saveEdits(const QString &path);
    // The connected scanner's settings into a file the user names.
    bool saveScannerSettings();
    // Writes to path, or to a name asked for when path is empty, behind the
    // progress box; the file written, empty when none was.
    QString writeNamedFile(QString path, bool scanner);
    // Writes the scanner's settings (the monitor page's) or the editor's;
    // the dispatcher keeps why it failed.
    bool writeProjectFile(const QString &path, bool scanner);

    void changeEditionSensorSettings(SafetyData::SafetySensorSettings *settings);
    void changeEditionAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    bool stage(StagedProject &staged, const QString &path);
    bool apply(StagedProject &staged, ProjectUnsupportErrors *flags);
    // One message naming a file that cannot be opened here: why it cannot
    // be read, else otherKind.
    void warnUnopenable(const QString &path, OpenFailure::Reason otherKind);
    void warn(const QString &text);
    // True when nothing would be dropped or the user agreed to drop it.
    bool confirmDroppingUnkept();
    void forgetUnkept();
    void setActionEnabled(QAction *action, bool enabled);
    bool isProjectFile(const QString &path) const;
    // True when Save now writes the connected scanner's settings from the
    // monitor page rather than the editor's content.
    bool writesScannerSettings() const;

    FileAreaManager *m_dispatcher;
    ProjectFileHost *m_host;
    DocumentState *m_document;
    QPointer<QAction> m_newAction;
    QPointer<QAction> m_openAction;
    QPointer<QAction> m_saveAsAction;
    QString m_applicationFolder;
    bool m_checkingFile = false;
    // What the opened project holds that a save leaves out, and its file.
    UnkeptContent m_unkept;
    QString m_unkeptSource;
    // Settings sets made by a check; nobody else has them.
    QVector<QPointer<SafetyData::SafetySensorSettings>> m_checkedSettings;
};

#endif // PROJECTFILECOMMANDS_H
