#ifndef PASSWORDREQUESTS_H
#define PASSWORDREQUESTS_H

#include "linkendwritefailure.h"
#include "passworddialog.h"
#include "prompts.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class SafetySensor;
class QWidget;

// Runs the password dialog for the main window and passes what the user typed
// straight on to the scanner: a login to the setting mode or a new password.
// The password is never kept, logged or shown. The window connects the
// dialog's signals to the slots of the same names. The dialog needs the
// link: it is asked as a question about the link, which the link's end
// closes; closed so, it is no user's Cancel, and nothing is sent. A login
// dialog whose question the scanner has settled (its setting mode entered
// meanwhile) closes the same way.
class PasswordRequests : public QObject
{
    Q_OBJECT

public:
    PasswordRequests(PasswordDialog *dialog, SafetySensor *sensor, QWidget *window,
                     QObject *parent = nullptr);

    // The geometry that centres a dialog on the window, with the integer
    // halves of the window's edge sums.
    static QRect centredOn(const QRect &dialog, const QRect &window);

    // Asked before a password change starts or is sent; true refuses it
    // (the guard says why).
    void setChangeGuard(std::function<bool()> refuse);

    // For the box that tells the end of the link: a new password sent and
    // neither taken nor refused by the scanner before that end, which leaves
    // the scanner's password unknown; empty otherwise. Taken once.
    LinkEndWriteFailure takeUnansweredChange();

signals:
    // A login was sent to the scanner; its result comes from the sensor.
    void loginAttempted();
    // The user gave up the login the edition procedure asked for.
    void loginCancelled();
    // The link the sensor holds was found closed at the dialog's answer
    // (OK or Cancel), its end not yet told.
    void linkFoundDead();

public slots:
    void requireLoginPassword();
    void passwordFailed();
    void changePasswordClicked();
    void loginSettingMode(const QString &password);
    void changePassword(const QString &newPassword);
    void cancelPassword();
    // The scanner is in its setting mode: a login dialog still open asks
    // for nothing any more and closes, as no user's Cancel.
    void settingModeEntered();

private:
    void runPasswordDialog(PasswordDialog::PasswordMode mode, bool failed);
    // Emits linkFoundDead for a link the sensor still holds but that has
    // closed; whether it did.
    bool tellDeadLink();
    bool isConnected() const;
    bool isChangeRefused() const;

    QPointer<PasswordDialog> m_dialog;
    QPointer<SafetySensor> m_sensor;
    QPointer<QWidget> m_window;
    std::function<bool()> m_changeGuard;
    // The request of the dialog open now, null while none is.
    const Prompts::LinkQuestion *m_request = nullptr;
    // The open login was settled without it (the mode entered meanwhile).
    bool m_loginSettled = false;
};

#endif // PASSWORDREQUESTS_H
