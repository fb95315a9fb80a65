#ifndef MESSAGEBOXPROMPTS_H
#define MESSAGEBOXPROMPTS_H

#include "prompts.h"

#include <memory>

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
};

#endif // MESSAGEBOXPROMPTS_H
