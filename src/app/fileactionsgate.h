#ifndef FILEACTIONSGATE_H
#define FILEACTIONSGATE_H

#include <QPointer>

#include <functional>

class QAction;
class QMenu;

// The final say on the File menu, Quit, Save and Save As. The modes set what
// they allow; edits not yet saved add the way to save them (and to leave
// through the menu, which asks) wherever keepsEdits says they can be saved,
// whatever the modes allow. Every change of the modes or of the edits ends
// in refresh.
class FileActionsGate
{
public:
    FileActionsGate(QMenu *fileMenu, QAction *quit, QAction *save, QAction *saveAs);
    FileActionsGate(const FileActionsGate &) = delete;
    FileActionsGate &operator=(const FileActionsGate &) = delete;

    // True while edits are kept and may be saved from the page shown.
    void setKeptEditsSavable(std::function<bool()> savable) { m_savable = std::move(savable); }

    void allowFileMenu(bool on);
    void allowQuit(bool on);
    void allowSave(bool on);
    // Takes the states the actions show as what the modes allow (after
    // something set them directly, as a transmission's lock gives back).
    void adoptShownStates();
    void refresh();

private:
    QPointer<QMenu> m_fileMenu;
    QPointer<QAction> m_quit;
    QPointer<QAction> m_save;
    QPointer<QAction> m_saveAs;
    std::function<bool()> m_savable;
    bool m_fileMenuAllowed = true;
    bool m_quitAllowed = true;
    bool m_saveAllowed = true;
};

#endif // FILEACTIONSGATE_H
