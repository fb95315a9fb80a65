/*
 * Carries the import and export commands from the menu entry to the signal that reports the
 * outcome. Each command asks prompts() for a file name, then hands the model and the file to a
 * FileAreaManager, whose signals are passed on. setAllAreas() must have supplied a model first,
 * since both commands return silently without one. Choosing a file also moves the process's
 * current directory to its folder, which is where the next dialog starts.
 */
#include "areaselectoractionmenu.h"

#include "areasresources.h"
#include "areatablemodel.h"
#include "prompts.h"
#include "savefailure.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>

AreaSelectorActionMenu::AreaSelectorActionMenu(QWidget *parent)
    : QMenu(parent), m_files(new FileAreaManager(this))
{
    initAreasResources();
    // A child widget is shown together with its parent unless it was hidden explicitly, so without
    // this the manager would appear inside the menu.
    m_files->hide();
    // The manager's import signals do not name the file, so the lambdas add m_importName. They
    // read it when the signal arrives, which is why importFile() stores it before starting.
    connect(m_files, &FileAreaManager::currentAreasUnsupported, this,
            [this](AreaUnsupportErrors errors, const QStringList &changed) {
                emit currentAreasUnsupported(m_importName, errors, changed);
            });
    connect(m_files, &FileAreaManager::xmlFileImportErrors, this,
            [this](ImportFailErrors errors, const QStringList &notImported) {
                emit xmlFileImportErrors(m_importName, errors, notImported);
            });
    connect(m_files, &FileAreaManager::allAreasChanged, this,
            &AreaSelectorActionMenu::allAreasChanged);
    connect(m_files, &FileAreaManager::xmlFileExported, this,
            &AreaSelectorActionMenu::xmlFileExported);
    connect(m_files, &FileAreaManager::xmlFileExportFailed, this,
            &AreaSelectorActionMenu::xmlFileExportFailed);
    connect(m_files, &FileAreaManager::xmlFileImported, this,
            &AreaSelectorActionMenu::xmlFileImported);
    connect(m_files, &FileAreaManager::xmlFileImportFailed, this,
            [this](const QString &openFailure) {
                emit xmlFileImportFailed(m_importName, openFailure);
            });
    connect(m_files, &FileAreaManager::xmlFileNotFound, this,
            [this] { emit xmlFileNotFound(m_importName); });

    addAreaAction(ImportAction, QStringLiteral(":/icons/import"));
    addAreaAction(ExportAction, QStringLiteral(":/icons/export"));
    connect(m_actions.value(ImportAction), &QAction::triggered, this,
            &AreaSelectorActionMenu::importAreas);
    connect(m_actions.value(ExportAction), &QAction::triggered, this,
            &AreaSelectorActionMenu::exportAreas);
    // Must come after both actions are added, because retranslate() uses them from m_actions
    // without a null check. It also gives them their first texts.
    retranslate();
}

AreaSelectorActionMenu::~AreaSelectorActionMenu() = default;

void AreaSelectorActionMenu::addAreaAction(AreaAction key, const QString &icon)
{
    auto *action = new QAction(QIcon(icon), QString(), this);
    // Matches m_enabled, which starts as false. setEnabled() returns early on an unchanged value,
    // so an action created enabled would not be switched off by a first setEnabled(false).
    action->setEnabled(false);
    addAction(action);
    m_actions.insert(key, action);
}

QAction *AreaSelectorActionMenu::action(AreaAction key) const
{
    return m_actions.value(key);
}

void AreaSelectorActionMenu::retranslate()
{
    m_actions.value(ImportAction)->setText(tr("Import"));
    m_actions.value(ImportAction)->setToolTip(tr("Import"));
    m_actions.value(ExportAction)->setText(tr("Export"));
    m_actions.value(ExportAction)->setToolTip(tr("Export"));
}

void AreaSelectorActionMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}

// Hides QWidget::setEnabled(), which is not virtual: a call through a QWidget pointer would reach
// the base version. This one switches the actions and leaves the menu widget itself as it is.
void AreaSelectorActionMenu::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    for (QAction *action : qAsConst(m_actions))
        action->setEnabled(enabled);
}

void AreaSelectorActionMenu::setAllAreas(AreaTableModel *allAreas)
{
    // The model is not owned. The QPointer turns null when the model is deleted, and the commands
    // then do nothing.
    m_model = allAreas;
}

void AreaSelectorActionMenu::setVersionType(int type)
{
    m_versionType = type;
}

QString AreaSelectorActionMenu::fileFilter() const
{
    return tr("XML File") + QStringLiteral(" (*.xml)");
}

void AreaSelectorActionMenu::exportAreas()
{
    if (!m_model || !m_files)
        return;
    // The proposed name in the interface language, as the filter names the kind.
    const QString proposed
        = QDir(QDir::currentPath()).filePath(tr("XML File") + QStringLiteral(".xml"));
    QString fileName = prompts().saveFileName(this, tr("Save XML file"), proposed, fileFilter(),
                                              QStringLiteral("xml"));
    if (fileName.isEmpty())
        return;
    // The file manager is picked by the suffix: a name typed without one
    // gets the exchange file's.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".xml");
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    m_files->setAreaModel(m_model);
    // Stored before the export starts, so that a failure reported during the call can already be
    // described by exportFailureMessage().
    m_exportName = fileName;
    m_files->exportFile(fileName, false);
}

QString AreaSelectorActionMenu::exportFailureMessage() const
{
    if (m_exportName.isEmpty() || !m_files)
        return QString();
    const SaveFailure failure = m_files->saveFailure();
    // The reason is read from the manager at the time of the call, so ask for it before another
    // export is started.
    return failure.isFailure() ? failure.message(m_exportName) : QString();
}

void AreaSelectorActionMenu::importAreas()
{
    if (!m_model || !m_files)
        return;
    const QString fileName
        = prompts().openFileName(this, tr("Open XML file"), QDir::currentPath(), fileFilter());
    if (fileName.isEmpty())
        return;
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    importFile(fileName);
}

void AreaSelectorActionMenu::importFile(const QString &fileName)
{
    // Checked again because importFile() is public and can be called without going through the
    // dialog.
    if (!m_model || !m_files)
        return;
    m_files->setVersionType(m_versionType);
    m_files->setAreaModel(m_model);
    m_importName = fileName;
    // Not read after the call: the outcome reaches the page through the signals connected in the
    // constructor.
    ProjectUnsupportErrors flags;
    m_files->importFile(fileName, &flags);
}
