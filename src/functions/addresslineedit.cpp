#include "addresslineedit.h"

#include <QRegExp>
#include <QRegExpValidator>

AddressLineEdit::AddressLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(createAddressValidator(this));
}

QValidator *AddressLineEdit::createAddressValidator(QObject *parent)
{
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    const QString dot = QStringLiteral("\\.");
    const QRegExp expression(QLatin1Char('^') + octet + dot + octet + dot + octet + dot + octet
                                 + QLatin1Char('$'),
                             Qt::CaseSensitive, QRegExp::RegExp);
    return new QRegExpValidator(expression, parent);
}
