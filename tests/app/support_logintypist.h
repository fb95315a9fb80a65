#ifndef SUPPORT_LOGINTYPIST_H
#define SUPPORT_LOGINTYPIST_H

#include <QObject>
#include <QString>
#include <QTimer>

class PasswordDialog;

// Types a login into the window's password dialog and presses Ok once the
// dialog shows: the window runs it modally, so a test cannot type before.
// It types once, while it lives.
class LoginTypist : public QObject
{
public:
    LoginTypist(PasswordDialog &dialog, const QString &password);

private:
    void typeWhenShown();

    PasswordDialog &m_dialog;
    QString m_password;
    QTimer m_poll;
};

#endif // SUPPORT_LOGINTYPIST_H
