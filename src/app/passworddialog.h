#ifndef PASSWORDDIALOG_H
#define PASSWORDDIALOG_H

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class PasswordDialog;
}

// Asks for the scanner's eight-digit password, to log in to the setting mode
// or to set a new one. It checks only the form of the input (digits, eight of
// them, the confirmation equal); the scanner decides whether it is right. The
// input leaves the dialog only through the two signals and is cleared from the
// fields after every check.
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
    ~PasswordDialog() override;

    // Prepares the dialog for one request; the wrong-password warning matters
    // only for a login. A mode other than the two is only stored.
    void setPasswordMode(PasswordMode mode, bool wrongPassword);
    PasswordMode passwordMode() const { return static_cast<PasswordMode>(m_mode); }

signals:
    void passwordSizeCorrected(QString password);
    void newPasswordSizeCorrected(QString newPassword);
    void operationCancelled();

public slots:
    int exec() override;
    void show();
    void login(const QString &password);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void reject() override;
    void checkPassword();
    void passwordTextEdit(const QString &text);
    void retypeTextEdit(const QString &text);

private:
    static void keepDigits(QLineEdit *edit, const QString &text);
    void showWarning(const QString &text);
    void showAgain(const QString &text);

    int m_mode = LOGIN;
    std::unique_ptr<Ui::PasswordDialog> ui;
};

#endif // PASSWORDDIALOG_H
