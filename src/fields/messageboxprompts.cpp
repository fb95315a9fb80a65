#include "messageboxprompts.h"

#include <QFileDialog>
#include <QLabel>

std::unique_ptr<QMessageBox>
MessageBoxPrompts::buildMessageBox(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                   const QString &text, const QString &informativeText,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(informativeText);
    // The informative text has a label of its own that would guess rich text.
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    for (QLabel *label : labels)
        label->setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    return box;
}

void MessageBoxPrompts::message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                const QString &text, const QString &informativeText)
{
    buildMessageBox(icon, parent, title, text, informativeText, QMessageBox::Ok, QMessageBox::Ok)
        ->exec();
}

QMessageBox::StandardButton
MessageBoxPrompts::question(QWidget *parent, const QString &title, const QString &text,
                            const QString &informativeText, QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton defaultButton, QMessageBox::Icon icon)
{
    const auto box
        = buildMessageBox(icon, parent, title, text, informativeText, buttons, defaultButton);
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

std::unique_ptr<QFileDialog> MessageBoxPrompts::buildSaveDialog(QWidget *parent,
                                                                const QString &caption,
                                                                const QString &directory,
                                                                const QString &filter,
                                                                const QString &defaultSuffix)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption, directory, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(defaultSuffix);
    return dialog;
}

QString MessageBoxPrompts::saveFileName(QWidget *parent, const QString &caption,
                                        const QString &directory, const QString &filter,
                                        const QString &defaultSuffix)
{
    const auto dialog = buildSaveDialog(parent, caption, directory, filter, defaultSuffix);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
}

QString MessageBoxPrompts::openFileName(QWidget *parent, const QString &caption,
                                        const QString &directory, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, directory, filter);
}

QString MessageBoxPrompts::existingDirectory(QWidget *parent, const QString &caption,
                                             const QString &directory)
{
    return QFileDialog::getExistingDirectory(parent, caption, directory);
}
