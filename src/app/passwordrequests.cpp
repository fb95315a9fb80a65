#include "passwordrequests.h"

#include "safetysensor.h"

#include <QDebug>
#include <QWidget>

PasswordRequests::PasswordRequests(PasswordDialog *dialog, SafetySensor *sensor, QWidget *window,
                                   QObject *parent)
    : QObject(parent), m_dialog(dialog), m_sensor(sensor), m_window(window)
{
    Q_ASSERT(dialog && sensor);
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
    if (!isConnected()) {
        // A link the scanner closed while the dialog was open is noticed
        // only when something is sent: nothing will ever answer the login
        // the edition procedure waits for.
        if (m_sensor && m_sensor->connection())
            emit linkFoundDead();
        return;
    }
    if (password.size() > SafetySensor::MaxPasswordLength) {
        qWarning() << "Login refused: the password is longer than the scanner keeps";
        return;
    }
    m_sensor->requestSettingMode(password);
    emit loginAttempted();
}

void PasswordRequests::changePassword(const QString &newPassword)
{
    if (!isConnected() || isChangeRefused())
        return;
    if (!m_sensor->changePassword(newPassword))
        qWarning() << "Password change refused";
}

void PasswordRequests::cancelPassword()
{
    if (m_dialog && m_dialog->passwordMode() == PasswordDialog::CHANGE_PASSWORD)
        return;
    emit loginCancelled();
}

void PasswordRequests::runPasswordDialog(PasswordDialog::PasswordMode mode, bool failed)
{
    if (!m_dialog)
        return;
    if (m_window)
        m_dialog->setGeometry(centredOn(m_dialog->geometry(), m_window->geometry()));
    m_dialog->setPasswordMode(mode, failed);
    QPointer<PasswordDialog> dialog = m_dialog;
    dialog->exec();
    if (dialog) {
        dialog->raise();
        dialog->activateWindow();
    }
}

bool PasswordRequests::isConnected() const
{
    return m_sensor && m_sensor->isConnected();
}
