#include "interfacefont.h"

#include <QApplication>
#include <QFontInfo>

QStringList InterfaceFont::hanFamilies(const QString &code)
{
    if (code == QLatin1String("ja"))
        return {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
    if (code == QLatin1String("zh"))
        return {QStringLiteral("WenQuanYi Micro Hei")};
    return {};
}

void InterfaceFont::apply(const QString &code)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // The face actually drawn, not the name asked for: a name that is not
    // installed would hand every character to the next face of the list.
    static const QString platformFamily = QFontInfo(QApplication::font()).family();
    QFont font = QApplication::font();
    font.setFamilies(QStringList{platformFamily} + hanFamilies(code));
    QApplication::setFont(font);
}
