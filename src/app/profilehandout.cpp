/*
 * Reads a sensor profile's JSON leniently: missing or mistyped parts are skipped or become empty
 * values, and no error is reported.
 */
#include "profilehandout.h"

#include "lnxinformation.h"

#include <QVariant>

QString informationEntryText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toInt());
    if (value.isString())
        return value.toString();
    return QString();
}

void storeInformationEntries(LnxInformation &information, const QJsonArray &entries)
{
    const QString nameKey = QStringLiteral("name");
    const QString valueKey = QStringLiteral("value");
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        // Only the key must be present: an entry whose value is null is still stored, with empty
        // text.
        if (!object.contains(nameKey) || !object.contains(valueKey))
            continue;
        information.setValue(object.value(nameKey).toString(),
                             informationEntryText(object.value(valueKey)));
    }
}

std::optional<QJsonArray> settingsModelFor(const QJsonObject &profile, VersionType type)
{
    // Each step yields an empty object or array when its key is missing or of another type, so the
    // loop then runs zero times.
    const QJsonArray versions = profile.value(QStringLiteral("settings"))
                                    .toObject()
                                    .value(QStringLiteral("versions"))
                                    .toArray();
    for (const QJsonValue &version : versions) {
        const QJsonObject object = version.toObject();
        bool ok = false;
        const int value = object.value(QStringLiteral("value")).toVariant().toInt(&ok);
        // Without ok, an element lacking a usable value would read as 0 and could match a type
        // numbered 0. A match without a model gives an empty array, not nullopt.
        if (ok && value == type)
            return object.value(QStringLiteral("model")).toArray();
    }
    return std::nullopt;
}

QString windowTitleTemplate(const QString &applicationName, const QString &version,
                            const QString &product)
{
    return QStringLiteral("%1 %2").arg(applicationName, version) + QStringLiteral(" -* (")
           + product.toUpper() + QLatin1Char(')');
}
