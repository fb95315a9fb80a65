#ifndef GENERATORITEMS_H
#define GENERATORITEMS_H

#include <QJsonObject>
#include <QVector>

// One item of a value generator: a descriptor entry without "value" that
// stands for a run of numbered values.
struct GeneratedItem
{
    int index = 0;
    int computedValue = 0; // multiple * index + offset
    int itemValue = 0;     // the index or the computed value, by "use"
};

// Generators with more items than this are taken as malformed.
constexpr int MaxGeneratedItems = 65536;

// The items of one generator entry, in order. A count above
// MaxGeneratedItems, or an index or value outside int, makes the generator
// malformed: no items, and one warning.
QVector<GeneratedItem> generatedItems(const QJsonObject &generator);

#endif // GENERATORITEMS_H
