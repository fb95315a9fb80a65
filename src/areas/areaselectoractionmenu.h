#ifndef AREASELECTORACTIONMENU_H
#define AREASELECTORACTIONMENU_H

#include "fileareamanager.h"

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

class AreaObject;
class AreaTableModel;
class QAction;

// The Area page's two file commands: export every area of the page's model
// to an XML area exchange file, and import such a file into it. The menu
// asks for the file name and relays what its dispatcher reports; it shows no
// message itself.
class AreaSelectorActionMenu : public QMenu
{
    Q_OBJECT

public:
    enum AreaAction : int { ImportAction = 0, ExportAction = 1 };
    Q_ENUM(AreaAction)

    explicit AreaSelectorActionMenu(QWidget *parent = nullptr);
    ~AreaSelectorActionMenu() override;

    QAction *action(AreaAction key) const;
    FileAreaManager *fileManager() const { return m_files; }
    bool isMenuEnabled() const { return m_enabled; }
    void importFile(const QString &fileName);
    // "<file> could not be saved: <reason>" for the last export that
    // failed; empty before any.
    QString exportFailureMessage() const;

signals:
    // Naming the file imported, with the import's line for each value
    // changed.
    void currentAreasUnsupported(const QString &fileName, AreaUnsupportErrors errors,
                                 const QStringList &changed = QStringList());
    // Naming the file, with the import's line for each region not taken.
    void xmlFileImportErrors(const QString &fileName, ImportFailErrors errors,
                             const QStringList &notImported = QStringList());
    void allAreasChanged(QVector<QSharedPointer<AreaObject>> allAreas);
    void xmlFileExported();
    void xmlFileExportFailed();
    void xmlFileImported();
    // Naming the file, with why it could not be opened, if that is why.
    void xmlFileImportFailed(const QString &fileName, const QString &openFailure = QString());
    // Naming the file chosen, which no longer exists.
    void xmlFileNotFound(const QString &fileName = QString());

public slots:
    void setEnabled(bool enabled);
    void setAllAreas(AreaTableModel *allAreas);
    void setVersionType(int type);

protected:
    void changeEvent(QEvent *event) override;

private:
    void addAreaAction(AreaAction key, const QString &icon);
    void retranslate();
    void exportAreas();
    void importAreas();
    QString fileFilter() const;

    QHash<int, QAction *> m_actions;
    QPointer<FileAreaManager> m_files;
    bool m_enabled = false;
    QPointer<AreaTableModel> m_model;
    int m_versionType = -1;
    // The file of the last export.
    QString m_exportName;
    // The file of the import under way or last made, named in its boxes.
    QString m_importName;
};

#endif // AREASELECTORACTIONMENU_H
