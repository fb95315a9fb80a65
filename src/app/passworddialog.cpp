/*
 * Asks for a password of digits, either to log in or, with a second field, to set a new one. OK
 * first closes the dialog and then runs the check, which emits the password on success and
 * otherwise shows the dialog again with a warning. An accepted result of exec() therefore says
 * only that OK was pressed; the signals carry the outcome.
 */
#include "passworddialog.h"

#include "ui_passworddialog.h"

#include <QEvent>
#include <QPushButton>

PasswordDialog::PasswordDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::PasswordDialog>())
{
    ui->setupUi(this);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);
    ui->warning->hide();
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Slots run in the order connected: accept() hides the dialog before the check may show it
    // again. The other way round, accept() would hide the warning just shown.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &PasswordDialog::checkPassword);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &PasswordDialog::reject);
    connect(ui->password, &QLineEdit::textEdited, this, &PasswordDialog::passwordTextEdit);
    connect(ui->retype, &QLineEdit::textEdited, this, &PasswordDialog::retypeTextEdit);
}

PasswordDialog::~PasswordDialog() = default;

void PasswordDialog::setPasswordMode(PasswordMode mode, bool wrongPassword)
{
    m_mode = mode;
    switch (mode) {
    case LOGIN:
        setWindowTitle(tr("Password"));
        ui->explanation->setText(tr("Enter 8 digit password to log-in."));
        ui->label_password->setText(tr("Password"));
        ui->label_retype->hide();
        ui->retype->hide();
        ui->warning->setText(tr("Password not correct!"));
        ui->warning->setVisible(wrongPassword);
        break;
    case CHANGE_PASSWORD:
        setWindowTitle(tr("Change Password"));
        ui->explanation->setText(
            tr("Key-in the new password, and retype the password to confirm."));
        ui->label_password->setText(tr("New password"));
        ui->label_retype->show();
        ui->retype->show();
        ui->warning->hide();
        break;
    }
}

int PasswordDialog::exec()
{
    // QDialog::exec() does not call this class's show(), so the button box, disabled by the last
    // check, is enabled here as well.
    ui->buttonBox->setEnabled(true);
    ui->password->clear();
    ui->retype->clear();
    ui->password->setFocus();
    return QDialog::exec();
}

void PasswordDialog::show()
{
    ui->buttonBox->setEnabled(true);
    QDialog::show();
}

void PasswordDialog::login(const QString &password)
{
    ui->password->setText(password);
    ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    // Does nothing if the dialog is already hidden; if the check showed it again, closing goes
    // through reject() and emits operationCancelled().
    close();
}

void PasswordDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void PasswordDialog::reject()
{
    QDialog::reject();
    ui->password->clear();
    ui->retype->clear();
    emit operationCancelled();
}

void PasswordDialog::checkPassword()
{
    ui->buttonBox->setEnabled(false);
    const QString input = ui->password->text();
    const QString confirmation = ui->retype->text();
    ui->password->clear();
    ui->retype->clear();
    // The field takes no more than maxLength() characters, so an entry that passes the size tests
    // below has exactly that length.
    const int length = ui->password->maxLength();

    if (input.isEmpty()) {
        showAgain(tr("Password is empty."));
        return;
    }
    if (input.size() < length) {
        showAgain(tr("Password needs 8 characters."));
        return;
    }
    if (m_mode == CHANGE_PASSWORD) {
        if (confirmation.isEmpty()) {
            showAgain(tr("Password is empty."));
            return;
        }
        if (confirmation.size() < length) {
            showAgain(tr("Password needs 8 characters."));
            return;
        }
        if (confirmation != input) {
            showAgain(tr("Password and confirmation do not match."));
            return;
        }
        ui->warning->hide();
        emit newPasswordSizeCorrected(input);
        return;
    }
    ui->warning->hide();
    if (m_mode == LOGIN)
        emit passwordSizeCorrected(input);
}

void PasswordDialog::passwordTextEdit(const QString &text)
{
    keepDigits(ui->password, text);
}

void PasswordDialog::retypeTextEdit(const QString &text)
{
    keepDigits(ui->retype, text);
}

void PasswordDialog::keepDigits(QLineEdit *edit, const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    if (digits.size() == text.size())
        return;
    // Moves the cursor back by the number of characters removed: typing a letter after the 2 in
    // 1234 gives 3 - (5 - 4) = 2.
    const int cursor = edit->cursorPosition() - (text.size() - digits.size());
    // setText() does not emit textEdited, so the filter is not called again from here.
    edit->setText(digits);
    edit->setCursorPosition(qBound(0, cursor, digits.size()));
}

void PasswordDialog::showWarning(const QString &text)
{
    ui->warning->setText(text);
    // isHidden() asks about the label itself; isVisible() would also be false just because the
    // dialog is hidden.
    if (ui->warning->isHidden())
        ui->warning->show();
}

void PasswordDialog::showAgain(const QString &text)
{
    showWarning(text);
    show();
}
