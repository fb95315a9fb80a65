/*
 * Converts an encoder speed table's rows to plain bands and back, so that tests can compare, print
 * and check them as values.
 */
#include "support_encoderbands.h"

#include "encoderspeedtable.h"
#include "encoderspeedtablemodel.h"

#include <QtTest>

bool operator==(const Band &left, const Band &right)
{
    return left.from == right.from && left.to == right.to && left.area == right.area;
}

char *toString(const Band &band)
{
    // QTest::toString allocates the text, and QCOMPARE deletes it after printing a failure.
    return QTest::toString(
        QStringLiteral("%1..%2 in %3").arg(band.from).arg(band.to).arg(band.area));
}

Bands bandsOf(const EncoderSpeedTable &table)
{
    Bands bands;
    const EncoderSpeedTableModel *model = table.speedModel();
    for (int row = 0; row < model->rowCount(); ++row)
        bands.append({model->fromSpeed(row), model->toSpeed(row), model->selectArea(row)});
    return bands;
}

void setBands(EncoderSpeedTable &table, const Bands &bands)
{
    // The row count is set first, then each column goes in as a list with one entry per row.
    table.setRowCount(bands.size());
    QList<qint32> froms;
    QList<qint32> tos;
    QList<int> areas;
    for (const Band &band : bands) {
        froms << band.from;
        tos << band.to;
        areas << band.area;
    }
    table.setFromSpeeds(froms);
    table.setToSpeeds(tos);
    table.setSelectAreas(areas);
}

QString chainFault(const EncoderSpeedTable &table)
{
    const Bands bands = bandsOf(table);
    const int last = bands.size() - 1;
    // Returns the first fault found; an empty table has none. Bands 1..10 and 12..20 give "row 1
    // does not follow the row before", since 12 is not 10 + 1. The last row may end below its
    // start, as the order check skips it.
    for (int row = 0; row <= last; ++row) {
        const Band &band = bands.at(row);
        if (row == 0 && band.from < table.minSpeed())
            return QStringLiteral("row 0 starts below the minimum");
        if (row > 0 && band.from != bands.at(row - 1).to + 1)
            return QStringLiteral("row %1 does not follow the row before").arg(row);
        if (row < last && band.to < band.from)
            return QStringLiteral("row %1 ends below its start").arg(row);
        if (band.to > table.maxSpeed())
            return QStringLiteral("row %1 ends above the maximum").arg(row);
    }
    return QString();
}
