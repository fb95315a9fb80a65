#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVector>

class EncoderSpeedTable;

// One velocity band as the tests write it.
struct Band
{
    qint32 from;
    qint32 to;
    int area;
};
using Bands = QVector<Band>;
Q_DECLARE_METATYPE(Band)

bool operator==(const Band &left, const Band &right);
char *toString(const Band &band);

// The table's rows as bands.
Bands bandsOf(const EncoderSpeedTable &table);
// Gives the table exactly these rows.
void setBands(EncoderSpeedTable &table, const Bands &bands);
// Empty when the rows are chained and inside the limits, else what is wrong.
QString chainFault(const EncoderSpeedTable &table);
