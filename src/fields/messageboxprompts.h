#ifndef MESSAGEBOXPROMPTS_H
#define MESSAGEBOXPROMPTS_H

#include "prompts.h"

#include <QPointer>

#include <memory>
#include <vector>

class QDialog;
class QFileDialog;

// The prompts of the running application: modal QMessageBox and QFileDialog
// windows.
class MessageBoxPrompts : public Prompts
{
public:
    void message(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                 const QString &informativeText) override;
    QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                         const QString &informativeText,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton,
                                         QMessageBox::Icon icon) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter, const QString &defaultSuffix) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter) override;
    QString existingDirectory(QWidget *parent, const QString &caption,
                              const QString &directory) override;
    int runDialog(QWidget *asker, QDialog &dialog) override;
    void cancelDialogsOf(QWidget *widget) override;

    // The box shown by message and question, before it runs: every text in
    // it is plain text.
    static std::unique_ptr<QMessageBox> buildMessageBox(QMessageBox::Icon icon, QWidget *parent,
                                                        const QString &title, const QString &text,
                                                        const QString &informativeText,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton);
    // The dialogs of saveFileName and openFileName, before they run. Boxes and
    // dialogs belong to the parent's window, so that disabling the parent
    // leaves them usable.
    static std::unique_ptr<QFileDialog> buildSaveDialog(QWidget *parent, const QString &caption,
                                                        const QString &directory,
                                                        const QString &filter,
                                                        const QString &defaultSuffix);
    static std::unique_ptr<QFileDialog> buildOpenDialog(QWidget *parent, const QString &caption,
                                                        const QString &directory,
                                                        const QString &filter);
    static std::unique_ptr<QFileDialog> buildFolderDialog(QWidget *parent, const QString &caption,
                                                          const QString &directory);

private:
    // A dialog running in its own loop, and the widget it was asked for.
    struct OpenDialog
    {
        QPointer<QWidget> asker;
        QPointer<QDialog> dialog;
    };

    // Runs the dialog until it is answered; its result.
    int run(QDialog &dialog, QWidget *asker);
    QString chosenFile(QFileDialog &dialog, QWidget *asker);

    std::vector<OpenDialog> m_open;
};

#endif // MESSAGEBOXPROMPTS_H
