#ifndef ADDRESSLINEEDIT_H
#define ADDRESSLINEEDIT_H

#include <QLineEdit>

class QValidator;

// A one-line field for a dotted IPv4 address: four numbers 0 to 255, each of
// one to three digits. The validator stops typing only; setText takes any
// text. The field is never narrower than the longest address (or its text,
// if longer): a layout short of room does not cut the address.
class AddressLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit AddressLineEdit(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // A new validator of the address format, child of parent.
    static QValidator *createAddressValidator(QObject *parent);
};

#endif // ADDRESSLINEEDIT_H
