/*
 * Expands one JSON entry into a run of numbered items. generatedItems checks the count before it
 * reserves memory, then derives each index and value in 64 bits and checks both against int. A
 * failed check ends in malformed, which logs the entry and returns an empty list, so items already
 * built are dropped.
 */
#include "generatoritems.h"

#include <QDebug>
#include <QJsonDocument>

#include <limits>

namespace {

bool fitsInt(qint64 number)
{
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

QVector<GeneratedItem> malformed(const QJsonObject &generator, const char *reason)
{
    qWarning().noquote() << "Value generator ignored:" << reason
                         << QString::fromUtf8(
                                QJsonDocument(generator).toJson(QJsonDocument::Compact).left(200));
    return {};
}

} // namespace

QVector<GeneratedItem> generatedItems(const QJsonObject &generator)
{
    const auto number = [&](const char *key, int fallback) {
        return qint64(generator.value(QLatin1String(key)).toInt(fallback));
    };
    const qint64 count = number("items_count", 0);
    if (count <= 0)
        return {};
    if (count > MaxGeneratedItems)
        return malformed(generator, "too many items");
    // A value_offset that is present wins even when it is no number: it then counts as 0 and
    // offset is not consulted.
    const qint64 offset = generator.contains(QLatin1String("value_offset"))
                              ? number("value_offset", 0)
                              : number("offset", 0);
    const qint64 indexOffset = number("index_offset", 0);
    const qint64 indexMultiple = number("index_multiple", 1);
    const qint64 multiple = number("multiple", 0);
    const auto use = generator.constFind(QLatin1String("use"));
    // Without "use" the index is taken; a "use" that is not text reads as empty and selects the
    // computed value.
    const bool useIndex = use == generator.constEnd()
                          || use.value().toString().trimmed().toLower() == QLatin1String("index");

    QVector<GeneratedItem> items;
    items.reserve(int(count));
    // With index_offset 1, index_multiple 2, multiple 10 and offset 5, the first three items have
    // index 1, 3, 5 and value 15, 35, 55.
    for (qint64 k = 0; k < count; ++k) {
        // Both factors fit in 48 bits, so the products stay inside 64 bits.
        const qint64 index = indexOffset + k * indexMultiple;
        if (!fitsInt(index))
            return malformed(generator, "index outside the integer range");
        const qint64 value = multiple * index + offset;
        if (!fitsInt(value))
            return malformed(generator, "value outside the integer range");
        GeneratedItem item;
        item.index = int(index);
        item.computedValue = int(value);
        item.itemValue = useIndex ? item.index : item.computedValue;
        items.append(item);
    }
    return items;
}
