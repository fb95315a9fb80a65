#ifndef AREAACTIONMENU_H
#define AREAACTIONMENU_H

#include <QHash>
#include <QMenu>
#include <QModelIndex>
#include <QPointer>

#include "abstractareatablemodel.h"

class QAction;

// The whole-area commands of the area editor (undo, redo, copy, cut, paste,
// delete, delete all) on the current row of an area table model. Each
// action is enabled from the model's state; the menu itself stays an enabled
// widget, its own enabled flag only gates the actions.
class AreaActionMenu : public QMenu
{
    Q_OBJECT

public:
    enum AreaAction : int {
        UndoAction = 0,
        RedoAction = 1,
        CopyAction = 2,
        CutAction = 3,
        PasteAction = 4,
        DeleteAction = 5,
        DeleteAllAction = 6
    };
    Q_ENUM(AreaAction)

    explicit AreaActionMenu(QWidget *parent = nullptr);
    ~AreaActionMenu() override;

    void setModel(AbstractAreaTableModel *model);
    AbstractAreaTableModel *model() const { return m_model; }
    // Lets the actions act (or not); a change re-evaluates their states.
    void setEnabled(bool enabled);
    bool isMenuEnabled() const { return m_enabled; }
    // The first call evaluates the action states; later calls do nothing.
    void initialize();
    void setCurrentIndex(int row);
    int currentIndex() const { return m_currentRow; }
    QAction *action(AreaAction key) const;

public slots:
    void setRestRegions(int count);
    void updateActions(const QModelIndex &topLeft, const QModelIndex &bottomRight);

protected:
    void changeEvent(QEvent *event) override;

private:
    void addAreaAction(AreaAction key, const QString &icon, const QKeySequence &shortcut);
    void retranslate();
    void updateActionStates();
    void onTriggered(AreaAction key);

    QHash<int, QAction *> m_actions;
    int m_currentRow = -1;
    bool m_enabled = true;
    bool m_initialized = false;
    QPointer<AbstractAreaTableModel> m_model;
};

#endif // AREAACTIONMENU_H
