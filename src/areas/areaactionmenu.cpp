/*
 * Builds the area commands as menu actions and forwards a triggered one to the table model for the
 * current row. The model, the row and the menu's own flag together decide what is enabled, and
 * updateActionStates is the one place that combines them. It runs on the first initialize, on
 * every setCurrentIndex, on a changed flag and when the model reports a change touching the
 * current row. Setting a model only moves the connection, so one of these must follow to refresh
 * the actions.
 */
#include "areaactionmenu.h"

#include "abstractareatablemodel.h"

#include <QAction>
#include <QEvent>

AreaActionMenu::AreaActionMenu(QWidget *parent) : QMenu(parent)
{
    addAreaAction(UndoAction, QStringLiteral(":/icons/undo"), QKeySequence(Qt::CTRL + Qt::Key_Z));
    addAreaAction(RedoAction, QStringLiteral(":/icons/redo"), QKeySequence(Qt::CTRL + Qt::Key_Y));
    addAreaAction(CopyAction, QStringLiteral(":/icons/copy"), QKeySequence(Qt::CTRL + Qt::Key_C));
    addAreaAction(CutAction, QStringLiteral(":/icons/cut"), QKeySequence(Qt::CTRL + Qt::Key_X));
    addAreaAction(PasteAction, QStringLiteral(":/icons/paste"), QKeySequence(Qt::CTRL + Qt::Key_V));
    addSeparator();
    addAreaAction(DeleteAction, QStringLiteral(":/icons/delete"), QKeySequence(Qt::Key_Delete));
    addAreaAction(DeleteAllAction, QStringLiteral(":/icons/delete"),
                  QKeySequence(Qt::CTRL + Qt::Key_Delete));
    // Must come after all the actions are added, since it looks up each one in m_actions and uses
    // the pointer unchecked.
    retranslate();
}

AreaActionMenu::~AreaActionMenu() = default;

void AreaActionMenu::addAreaAction(AreaAction key, const QString &icon,
                                   const QKeySequence &shortcut)
{
    auto *action = new QAction(QIcon(icon), QString(), this);
    action->setShortcut(shortcut);
    // Every action starts disabled and stays so until updateActionStates finds a model that
    // permits it.
    action->setEnabled(false);
    addAction(action);
    m_actions.insert(key, action);
    connect(action, &QAction::triggered, this, [this, key] { onTriggered(key); });
}

void AreaActionMenu::retranslate()
{
    const struct
    {
        AreaAction key;
        QString text;
        QString toolTip;
    } texts[] = {
        {UndoAction, tr("Undo"), tr("Undo changes")},
        {RedoAction, tr("Redo"), tr("Redo changes")},
        {CopyAction, tr("Copy"), tr("Copy the current Area")},
        {CutAction, tr("Cut"), tr("Cut the current Area")},
        {PasteAction, tr("Paste"), tr("Paste into the current Area")},
        {DeleteAction, tr("Delete"), tr("Delete the current Area")},
        {DeleteAllAction, tr("Delete All"), tr("Delete All Areas")},
    };
    for (const auto &entry : texts) {
        QAction *action = m_actions.value(entry.key);
        action->setText(entry.text);
        action->setToolTip(entry.toolTip);
    }
}

void AreaActionMenu::onTriggered(AreaAction key)
{
    // The QPointer is null before a model is set and again once the model has been destroyed.
    if (!m_model)
        return;
    switch (key) {
    case UndoAction:
        m_model->undo(m_currentRow);
        break;
    case RedoAction:
        m_model->redo(m_currentRow);
        break;
    case CopyAction:
        m_model->copyArea(m_currentRow);
        break;
    case CutAction:
        m_model->cutArea(m_currentRow);
        break;
    case PasteAction:
        m_model->pasteArea(m_currentRow);
        break;
    case DeleteAction:
        m_model->deleteLocalArea(m_currentRow);
        break;
    case DeleteAllAction:
        m_model->deleteLocalAreas();
        break;
    }
}

QAction *AreaActionMenu::action(AreaAction key) const
{
    return m_actions.value(key, nullptr);
}

void AreaActionMenu::setModel(AbstractAreaTableModel *model)
{
    if (m_model == model)
        return;
    // Without this the former model could still trigger updates, and setting it again later would
    // connect it twice.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &AbstractAreaTableModel::actionStateChanged, this,
                &AreaActionMenu::updateActions);
}

// Hides QWidget::setEnabled, which is not virtual: a call through a QWidget pointer disables the
// widget itself and leaves m_enabled alone.
void AreaActionMenu::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    updateActionStates();
}

void AreaActionMenu::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    updateActionStates();
}

void AreaActionMenu::setCurrentIndex(int row)
{
    m_currentRow = row;
    updateActionStates();
}

void AreaActionMenu::setRestRegions(int count)
{
    if (m_model)
        m_model->setRestRegions(count);
}

void AreaActionMenu::updateActions(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.row() > bottomRight.row())
        return;
    // Only changes that include the current row matter: with row 3, a change of rows 0 to 2 is
    // ignored and one of rows 2 to 5 is evaluated.
    if (m_currentRow < topLeft.row() || m_currentRow > bottomRight.row())
        return;
    updateActionStates();
}

void AreaActionMenu::updateActionStates()
{
    // The model is tested first, so valid also guarantees a model for the paste and delete checks
    // below. On a movable, non-default row with an empty copy buffer, everything in this group but
    // Paste is enabled.
    const bool valid = m_model && m_model->isMovable(m_currentRow) && m_enabled;
    for (AreaAction key : {UndoAction, RedoAction, CopyAction, CutAction})
        m_actions.value(key)->setEnabled(valid);
    m_actions.value(PasteAction)->setEnabled(valid && !m_model->isCopyBufferEmpty());
    m_actions.value(DeleteAction)->setEnabled(valid && !m_model->isAreaDefault(m_currentRow));
    // Delete All does not depend on the current row, so it tests the flag and the model itself and
    // can be enabled when valid is false.
    m_actions.value(DeleteAllAction)
        ->setEnabled(m_enabled && m_model && !m_model->areAllAreasDefault());
}

void AreaActionMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMenu::changeEvent(event);
}
