#include "labeltext.h"

QString LabelText::labelled(const QString &name, const QString &value)
{
    //: A name and its value; Chinese takes the full-width colon.
    return tr("%1: %2").arg(name, value);
}

QString LabelText::label(const QString &name)
{
    //: A label before the field it names.
    return tr("%1:").arg(name);
}

QString LabelText::list(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    QString text = items.first();
    for (int i = 1; i < items.size(); ++i)
        //: Two items of a list, the first possibly a list itself.
        text = tr("%1, %2").arg(text, items.at(i));
    return text;
}

QString LabelText::aside(const QString &text, const QString &remark)
{
    //: A text and a remark on it in brackets.
    return tr("%1 (%2)").arg(text, remark);
}
