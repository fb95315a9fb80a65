#ifndef DIALOGBOUND_H
#define DIALOGBOUND_H

#include "testprogram.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

// The dialog's title and what its labels show, for a failure that names it:
// "Title" ("first label", "second label").
inline QString shownDialogText(const QDialog &dialog)
{
    QStringList said;
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->isVisibleTo(&dialog) && !label->text().isEmpty())
            said.append(label->text());
    }
    const QString title = QStringLiteral("\"%1\"").arg(dialog.windowTitle());
    if (said.isEmpty())
        return title;
    return title + QStringLiteral(" (\"") + said.join(QStringLiteral("\", \""))
           + QStringLiteral("\")");
}

// Bounds one showing of a dialog, from now on while it lives: once boundMs
// has passed with the dialog still open, what was to answer or close it has
// missed, and the running test fails, naming the dialog; once the running
// test has failed otherwise, nothing of it will answer the dialog. Either way
// the dialog is rejected as the user's Cancel, so that its modal loop
// returns.
class ShowingBound
{
public:
    ShowingBound(QDialog &dialog, int boundMs) : m_dialog(&dialog), m_boundMs(boundMs)
    {
        m_open.start();
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &dialog, [this] { check(); });
        m_timer.start();
    }
    ShowingBound(const ShowingBound &) = delete;
    ShowingBound &operator=(const ShowingBound &) = delete;

    const QDialog *dialog() const { return m_dialog; }
    bool isOver() const { return !m_dialog || !m_dialog->isVisible(); }

private:
    void check()
    {
        if (isOver())
            return;
        if (!QTest::currentTestFailed()) {
            if (m_open.elapsed() <= m_boundMs)
                return;
            TestProgram::failDialog(QStringLiteral("The dialog %1 stayed open for %2 ms: nothing "
                                                   "of the test answered or closed it")
                                        .arg(shownDialogText(*m_dialog))
                                        .arg(m_boundMs),
                                    __FILE__, __LINE__);
        }
        m_dialog->reject();
    }

    QPointer<QDialog> m_dialog;
    int m_boundMs;
    QElapsedTimer m_open;
    QTimer m_timer;
};

// While it lives, every modal dialog that shows has a ShowingBound: one that
// a timer of the test was to answer (a real box or file dialog of the
// application's own prompts) and that stays open fails the test instead of
// waiting for ever in its loop.
class ModalDialogBound
{
public:
    explicit ModalDialogBound(int boundMs = TestProgram::WaitBoundMs) : m_boundMs(boundMs)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { watchNewDialogs(); });
        m_timer.start();
    }
    ModalDialogBound(const ModalDialogBound &) = delete;
    ModalDialogBound &operator=(const ModalDialogBound &) = delete;

private:
    void watchNewDialogs()
    {
        m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(),
                                     [](const std::unique_ptr<ShowingBound> &shown) {
                                         return shown->isOver();
                                     }),
                      m_shown.end());
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            auto *dialog = qobject_cast<QDialog *>(window);
            if (dialog && dialog->isVisible() && dialog->isModal() && !isWatched(*dialog))
                m_shown.push_back(std::make_unique<ShowingBound>(*dialog, m_boundMs));
        }
    }

    bool isWatched(const QDialog &dialog) const
    {
        return std::any_of(m_shown.cbegin(), m_shown.cend(),
                           [&dialog](const std::unique_ptr<ShowingBound> &shown) {
                               return shown->dialog() == &dialog;
                           });
    }

    int m_boundMs;
    QTimer m_timer;
    std::vector<std::unique_ptr<ShowingBound>> m_shown;
};

#endif // DIALOGBOUND_H
