#ifndef SUPPORT_LOGINTYPIST_H
#define SUPPORT_LOGINTYPIST_H

#include "scriptedprompts.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class PasswordDialog;

// Answers the window's password dialog as a user does, with the keyboard:
// one entry per showing of the dialog, a password typed (twice for a new
// one) and OK clicked, Cancel for an empty entry, or nothing for LeftOpen
// (something else closes that showing: the link's end). The dialog runs
// modally, so each entry is typed once the dialog shows and takes input:
// while the application holds its input from the dialog (a box of a wait
// that began under it), the typist waits as the user does. The test fails
// at once, and the dialog is closed as Cancel, on a showing beyond the
// entries, on typing that does not reach the fields, and on a dialog that
// takes no input within TestProgram::ExchangeBoundMs; a showing left open
// fails it once ScriptedPrompts::showingBoundMs has passed.
class LoginTypist : public QObject, public DialogAnswerer
{
    Q_OBJECT

public:
    // The entry of a showing that the typist leaves open.
    static const QString LeftOpen;

    explicit LoginTypist(PasswordDialog &dialog, QObject *parent = nullptr);
    // Answers the next showing with password.
    LoginTypist(PasswordDialog &dialog, const QString &password, QObject *parent = nullptr);

    void answer(const QStringList &entries);
    // How often the dialog was answered, and whether its warning line
    // ("Password not correct!") showed each time.
    int answered() const { return m_warnings.size(); }
    QList<bool> warnings() const { return m_warnings; }
    bool isDone() const { return m_entries.isEmpty(); }

    // Called with the showing's number (from 0) once the dialog shows,
    // before the entry is typed: what happens while the user reads it.
    std::function<void(int)> onShown;

    bool takeShowing() override { return !m_entries.isEmpty(); }

private:
    void typeNext();
    // The entry of the showing now over for the typist.
    QString takeEntry();
    // Whether the application lets the user's keys reach the dialog now.
    bool takesInput() const;
    void fail(const QString &why);

    PasswordDialog &m_dialog;
    QTimer m_timer;
    QStringList m_entries;
    QList<bool> m_warnings;
    // Whether the hook of the showing open now ran (its entry then waits
    // for the dialog to take input), and since when.
    bool m_read = false;
    QElapsedTimer m_waiting;
};

#endif // SUPPORT_LOGINTYPIST_H
