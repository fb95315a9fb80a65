#ifndef WIRECONNECTIONDIALOG_H
#define WIRECONNECTIONDIALOG_H

#include <QDialog>

// Stand-in for the dialog that shows the scanner's I/O cable pins.
class WireConnectionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WireConnectionDialog(QWidget *parent = nullptr);
};

#endif // WIRECONNECTIONDIALOG_H
