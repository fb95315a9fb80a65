#ifndef PASSWORDDIALOG_H
#define PASSWORDDIALOG_H

#include "callrecorder.h"

#include <QDialog>

// Stand-in for the scanner password dialog: its mode, its three signals and
// its request call, recorded. It never keeps a password.
class PasswordDialog : public QDialog
{
    Q_OBJECT

public:
    enum PasswordMode : int {
        LOGIN = 0,
        CHANGE_PASSWORD = 1,
    };
    Q_ENUM(PasswordMode)

    explicit PasswordDialog(QWidget *parent = nullptr);

    void setPasswordMode(PasswordDialog::PasswordMode mode, bool failed);
    PasswordMode passwordMode() const { return m_mode; }

    CallRecorder calls;

signals:
    void passwordSizeCorrected(QString password);
    void newPasswordSizeCorrected(QString password);
    void operationCancelled();

private:
    PasswordMode m_mode = LOGIN;
};

#endif // PASSWORDDIALOG_H
