/*
 * The dialog is empty apart from its title, translated once at construction.
 */
#include "aboutdialog.h"

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("About this application"));
}
