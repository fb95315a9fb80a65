/*
 * Gives the dialog a translatable title and leaves it otherwise empty.
 */
#include "wireconnectiondialog.h"

WireConnectionDialog::WireConnectionDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Wire connection"));
}
