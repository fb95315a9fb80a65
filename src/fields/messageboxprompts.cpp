#include "messageboxprompts.h"

#include "localefilelistmodel.h"
#include "sensiblelinebreaks.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {

// The widest a message line is kept whole; longer lines are broken.
constexpr int WholeLineLimit = 500;
// A line width no message line reaches.
constexpr qreal UnboundedWidth = 100000;

// A label as wide as its longest line, up to the limit, its long lines
// broken where a reader expects (`SensibleLineBreaks`): left to itself the
// box would wrap a short line at the width of a shorter text beside it, and
// wrap a language written without blanks inside a word.
void keepLinesWhole(QLabel *label)
{
    const QFontMetricsF metrics(label->font());
    const QMargins margins = label->contentsMargins();
    const int frame = margins.left() + margins.right() + 2 * label->margin();
    const QString text = SensibleLineBreaks::wrap(label->text(), metrics, WholeLineLimit - frame);
    if (text != label->text())
        label->setText(text);
    // The width the label lays each line out in: with the font's hinting a
    // line may come out wider than its measured advance, and a label a
    // pixel too narrow would wrap it again at any slash.
    qreal widest = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        QTextLayout layout(line, label->font());
        layout.beginLayout();
        QTextLine laidOut = layout.createLine();
        if (laidOut.isValid()) {
            laidOut.setLineWidth(UnboundedWidth);
            widest = qMax(widest, laidOut.naturalTextWidth());
        }
        layout.endLayout();
        widest = qMax(widest, metrics.horizontalAdvance(line));
    }
    label->setMinimumWidth(qCeil(widest) + 1 + frame);
}

// The room a window manager's title bar gives a title beside its own
// controls: the window's icon and up to three buttons, each about as wide as
// the bar is high, two lines of text.
constexpr int TitleBarControls = 4;
constexpr int TitleBarLines = 2;

// A box at least as wide as its title bar needs to show the title whole:
// the title in the bold face title bars commonly use, and the bar's
// controls. Left to itself a box with a short text is given the title's
// width in the box's own font plus a little, and the window manager cuts
// the title ("Z… ht").
void keepTitleWhole(QMessageBox &box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int needed = metrics.horizontalAdvance(box.windowTitle())
                       + TitleBarControls * TitleBarLines * metrics.height();
    // The row of buttons spans the box: the box takes its width and the
    // layout's margins at the least, whatever the box makes of its labels.
    auto *buttons = box.findChild<QDialogButtonBox *>();
    if (!buttons || !box.layout())
        return;
    const QMargins margins = box.layout()->contentsMargins();
    const int width = needed - margins.left() - margins.right();
    if (width > buttons->minimumSizeHint().width())
        buttons->setMinimumWidth(width);
}

// The window a box or dialog belongs to: the parent's window rather than the
// parent itself. A dialog is a child of its parent, and a page that is
// disabled under an open dialog (the link ended, a procedure started) would
// grey it out with itself, leaving it impossible to answer.
QWidget *owner(QWidget *parent)
{
    return parent ? parent->window() : nullptr;
}

// Whether a dialog asked for by the asker belongs to the widget.
bool asksFor(const QWidget *asker, const QWidget *widget)
{
    return asker && (asker == widget || widget->isAncestorOf(asker));
}

// Closes the dialog as its Cancel or Esc would; a box without an escape
// button ignores its close and is answered with no button.
void cancel(QDialog &dialog)
{
    if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
        box->close();
        if (box->isVisible())
            box->done(QMessageBox::NoButton);
        return;
    }
    dialog.reject();
}

} // namespace

int MessageBoxPrompts::run(QDialog &dialog, QWidget *asker)
{
    m_open.push_back({asker, &dialog});
    const int result = dialog.exec();
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [&dialog](const OpenDialog &open) {
                                    return !open.dialog || open.dialog == &dialog;
                                }),
                 m_open.end());
    return result;
}

QString MessageBoxPrompts::chosenFile(QFileDialog &dialog, QWidget *asker)
{
    if (run(dialog, asker) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void MessageBoxPrompts::cancelDialogsOf(QWidget *widget)
{
    if (!widget)
        return;
    // The innermost first: a dialog opened from another's loop closes before
    // the one under it. Cancelling returns from none of them yet.
    const std::vector<OpenDialog> open = m_open;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (it->dialog && asksFor(it->asker, widget))
            cancel(*it->dialog);
    }
}

std::unique_ptr<QMessageBox>
MessageBoxPrompts::buildMessageBox(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                   const QString &text, const QString &informativeText,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, owner(parent));
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(informativeText);
    // The informative text has a label of its own that would guess rich text.
    // The lines are measured in the fonts the labels are drawn in, the
    // style's included.
    box->ensurePolished();
    const QList<QLabel *> labels = box->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        label->setTextFormat(Qt::PlainText);
        if (!label->text().isEmpty() && (label->text() == text || label->text() == informativeText))
            keepLinesWhole(label);
    }
    keepTitleWhole(*box);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    return box;
}

void MessageBoxPrompts::message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                const QString &text, const QString &informativeText)
{
    run(*buildMessageBox(icon, parent, title, text, informativeText, QMessageBox::Ok,
                         QMessageBox::Ok),
        parent);
}

QMessageBox::StandardButton
MessageBoxPrompts::question(QWidget *parent, const QString &title, const QString &text,
                            const QString &informativeText, QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton defaultButton, QMessageBox::Icon icon)
{
    const auto box
        = buildMessageBox(icon, parent, title, text, informativeText, buttons, defaultButton);
    int answer = QMessageBox::NoButton;
    {
        const OpenQuestion open(*this, parent);
        answer = run(*box, parent);
    }
    return static_cast<QMessageBox::StandardButton>(answer);
}

int MessageBoxPrompts::runDialog(QWidget *asker, QDialog &dialog)
{
    const OpenQuestion open(*this, asker);
    return run(dialog, asker);
}

std::unique_ptr<QFileDialog> MessageBoxPrompts::buildSaveDialog(QWidget *parent,
                                                                const QString &caption,
                                                                const QString &directory,
                                                                const QString &filter,
                                                                const QString &defaultSuffix)
{
    auto dialog = std::make_unique<QFileDialog>(owner(parent), caption, directory, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setProxyModel(new LocaleFileListModel(dialog.get()));
    dialog->setDefaultSuffix(defaultSuffix);
    return dialog;
}

QString MessageBoxPrompts::saveFileName(QWidget *parent, const QString &caption,
                                        const QString &directory, const QString &filter,
                                        const QString &defaultSuffix)
{
    return chosenFile(*buildSaveDialog(parent, caption, directory, filter, defaultSuffix), parent);
}

QString MessageBoxPrompts::openFileName(QWidget *parent, const QString &caption,
                                        const QString &directory, const QString &filter)
{
    return chosenFile(*buildOpenDialog(parent, caption, directory, filter), parent);
}

std::unique_ptr<QFileDialog> MessageBoxPrompts::buildOpenDialog(QWidget *parent,
                                                                const QString &caption,
                                                                const QString &directory,
                                                                const QString &filter)
{
    auto dialog = std::make_unique<QFileDialog>(owner(parent), caption, directory, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setProxyModel(new LocaleFileListModel(dialog.get()));
    return dialog;
}

QString MessageBoxPrompts::existingDirectory(QWidget *parent, const QString &caption,
                                             const QString &directory)
{
    return chosenFile(*buildFolderDialog(parent, caption, directory), parent);
}

std::unique_ptr<QFileDialog> MessageBoxPrompts::buildFolderDialog(QWidget *parent,
                                                                  const QString &caption,
                                                                  const QString &directory)
{
    auto dialog = std::make_unique<QFileDialog>(owner(parent), caption, directory);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setProxyModel(new LocaleFileListModel(dialog.get()));
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return dialog;
}
