/*
 * Combines two sources for each control's enabled state: a flag the modes set, and a callback
 * telling whether kept edits can be saved now. The allow methods store a flag and then call
 * refresh, which alone writes to the controls. The constructor and adoptShownStates go the other
 * way and read the flags from the controls.
 */
#include "fileactionsgate.h"

#include <QAction>
#include <QMenu>

FileActionsGate::FileActionsGate(QMenu *fileMenu, QAction *quit, QAction *save, QAction *saveAs)
    : m_fileMenu(fileMenu), m_quit(quit), m_save(save), m_saveAs(saveAs)
{
    adoptShownStates();
}

void FileActionsGate::allowFileMenu(bool on)
{
    m_fileMenuAllowed = on;
    refresh();
}

void FileActionsGate::allowQuit(bool on)
{
    m_quitAllowed = on;
    refresh();
}

void FileActionsGate::allowSave(bool on)
{
    m_saveAllowed = on;
    refresh();
}

void FileActionsGate::adoptShownStates()
{
    m_fileMenuAllowed = !m_fileMenu || m_fileMenu->isEnabled();
    m_quitAllowed = !m_quit || m_quit->isEnabled();
    m_saveAllowed = !m_save || m_save->isEnabled();
}

void FileActionsGate::refresh()
{
    const bool kept = m_savable && m_savable();
    if (m_fileMenu)
        m_fileMenu->setEnabled(m_fileMenuAllowed || kept);
    if (m_quit)
        m_quit->setEnabled(m_quitAllowed || kept);
    // Save As has no flag of its own and follows Save's.
    for (QAction *action : {m_save.data(), m_saveAs.data()}) {
        if (action)
            action->setEnabled(m_saveAllowed || kept);
    }
}
