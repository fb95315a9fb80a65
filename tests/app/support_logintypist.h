#ifndef SUPPORT_LOGINTYPIST_H
#define SUPPORT_LOGINTYPIST_H

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class PasswordDialog;

// Answers the window's password dialog as a user does, with the keyboard:
// one entry per showing of the dialog, a password typed (twice for a new
// one) and OK clicked, or Cancel for an empty entry. The dialog runs modally, so each entry is
// typed once the dialog shows. Showings beyond the entries are left open.
class LoginTypist : public QObject
{
    Q_OBJECT

public:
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

private:
    void typeNext();

    PasswordDialog &m_dialog;
    QTimer m_timer;
    QStringList m_entries;
    QList<bool> m_warnings;
};

#endif // SUPPORT_LOGINTYPIST_H
