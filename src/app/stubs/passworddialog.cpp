/*
 * Records each mode change and keeps the newest mode; the failed flag goes only into the record.
 */
#include "passworddialog.h"

PasswordDialog::PasswordDialog(QWidget *parent) : QDialog(parent)
{
    setModal(true);
}

void PasswordDialog::setPasswordMode(PasswordMode mode, bool failed)
{
    calls.record(QStringLiteral("setPasswordMode"), {int(mode), failed});
    m_mode = mode;
}
