#include "passwordrequests.h"

#include "safetysensor.h"

#include <QDebug>
#include <QScopedValueRollback>
#include <QWidget>

PasswordRequests::PasswordRequests(PasswordDialog *dialog, SafetySensor *sensor, QWidget *window,
                                   QObject *parent)
    : QObject(parent), m_dialog(dialog), m_sensor(sensor), m_window(window)
{
    Q_ASSERT(dialog && sensor);
    connect(sensor, &SafetySensor::modeChanged, this, [this](VSensor::ActionMode mode, bool) {
        if (mode == VSensor::SettingMode)
            settingModeEntered();
    });
}

QRect PasswordRequests::centredOn(const QRect &dialog, const QRect &window)
{
    QRect centred = dialog;
    centred.moveCenter(
        QPoint((window.left() + window.right()) / 2, (window.top() + window.bottom()) / 2));
    return centred;
}

void PasswordRequests::setChangeGuard(std::function<bool()> refuse)
{
    m_changeGuard = std::move(refuse);
}

LinkEndWriteFailure PasswordRequests::takeUnansweredChange()
{
    if (!m_sensor || !m_sensor->takeUnansweredPasswordChange())
        return {};
    return {tr("The sensor did not answer the change of its password: it may or may not hold the "
               "new password."),
            tr("Restart the sensor, then log in to its setting mode to check which password it "
               "takes.")};
}

bool PasswordRequests::isChangeRefused() const
{
    return m_changeGuard && m_changeGuard();
}

void PasswordRequests::requireLoginPassword()
{
    runPasswordDialog(PasswordDialog::LOGIN, false);
}

void PasswordRequests::passwordFailed()
{
    if (isConnected())
        runPasswordDialog(PasswordDialog::LOGIN, true);
}

void PasswordRequests::changePasswordClicked()
{
    if (isConnected() && !isChangeRefused())
        runPasswordDialog(PasswordDialog::CHANGE_PASSWORD, false);
}

void PasswordRequests::loginSettingMode(const QString &password)
{
    if (tellDeadLink() || !isConnected())
        return;
    if (password.size() > SafetySensor::MaxPasswordLength) {
        qWarning() << "Login refused: the password is longer than the scanner keeps";
        return;
    }
    m_sensor->requestSettingMode(password);
    emit loginAttempted();
}

void PasswordRequests::changePassword(const QString &newPassword)
{
    if (tellDeadLink() || !isConnected() || isChangeRefused())
        return;
    if (!m_sensor->changePassword(newPassword))
        qWarning() << "Password change refused";
}

void PasswordRequests::cancelPassword()
{
    // The link's end closed the dialog: that end has left the window
    // offline, and no login is given up on a window that has none.
    if (m_request && (m_request->closedWithTheLink() || m_loginSettled))
        return;
    // A link found closed at the Cancel is told as at OK: taken for the
    // user's choice, its end would go untold.
    if (tellDeadLink())
        return;
    if (m_dialog && m_dialog->passwordMode() == PasswordDialog::CHANGE_PASSWORD)
        return;
    emit loginCancelled();
}

bool PasswordRequests::tellDeadLink()
{
    // A link that closed while the dialog was open, its end not yet
    // reported: nothing will ever answer the login the edition procedure
    // waits for.
    if (isConnected() || !m_sensor || !m_sensor->connection())
        return false;
    emit linkFoundDead();
    return true;
}

void PasswordRequests::runPasswordDialog(PasswordDialog::PasswordMode mode, bool failed)
{
    // Shown, the dialog runs for a request already: it is not asked twice.
    if (!m_dialog || m_dialog->isVisible())
        return;
    if (m_window)
        m_dialog->setGeometry(centredOn(m_dialog->geometry(), m_window->geometry()));
    m_dialog->setPasswordMode(mode, failed);
    QPointer<PasswordDialog> dialog = m_dialog;
    // The login and the new password need the link: its end closes the
    // dialog as Cancel would, before the box that tells the end shows.
    const Prompts::LinkQuestion request(m_window);
    const QScopedValueRollback<const Prompts::LinkQuestion *> open(m_request, &request);
    const QScopedValueRollback<bool> settled(m_loginSettled, false);
    // OK on an input of the wrong form shows the dialog again, the same
    // request: it runs on until it is answered or cancelled. (A dialog left
    // shown otherwise, its loop not run at all, is not run again.)
    int result = QDialog::Rejected;
    do {
        result = prompts().runDialog(request.asker(), *dialog);
    } while (result == QDialog::Accepted && dialog && dialog->isVisible()
             && !request.closedWithTheLink() && !m_loginSettled);
    if (dialog && !request.closedWithTheLink() && !m_loginSettled) {
        dialog->raise();
        dialog->activateWindow();
    }
}

void PasswordRequests::settingModeEntered()
{
    if (!m_request || !m_dialog || m_dialog->passwordMode() != PasswordDialog::LOGIN)
        return;
    m_loginSettled = true;
    prompts().cancelDialogsOf(m_request->asker());
}

bool PasswordRequests::isConnected() const
{
    return m_sensor && m_sensor->isConnected();
}
