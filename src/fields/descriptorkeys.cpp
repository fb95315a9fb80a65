/*
 * Reads descriptor texts for a language and derives the language code from a locale.
 */
#include "descriptorkeys.h"

QString localizedJsonText(const QJsonObject &object, const QString &key, const QString &language)
{
    const QJsonValue value = object.value(key);
    if (value.isObject()) {
        // A language that is missing gives an undefined value, not a string, and so an empty text.
        const QJsonValue text = value.toObject().value(language);
        return text.isString() ? text.toString() : QString();
    }
    return value.isString() ? value.toString() : QString();
}

QString descriptorLanguage(const QLocale &locale)
{
    const QString name = locale.name();
    const int cut = name.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : name.left(cut);
}

QString shownDescriptorLanguage()
{
    const QString language = descriptorLanguage(QLocale());
    return language.isEmpty() ? QStringLiteral("en") : language;
}
