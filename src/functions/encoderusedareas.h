#ifndef ENCODERUSEDAREAS_H
#define ENCODERUSEDAREAS_H

#include <QList>

// The areas the encoder patterns use: the area of every static-input pattern
// and every band area of every encoder-input pattern, without 255 ("no
// area"), each once, in ascending order.
QList<int> encoderUsedAreas(const QList<int> &staticAreas, const QList<QList<int>> &bandAreas);

#endif // ENCODERUSEDAREAS_H
