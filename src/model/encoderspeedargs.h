#ifndef ENCODERSPEEDARGS_H
#define ENCODERSPEEDARGS_H

#include <QMetaType>
#include <QVector>

// One speed band of an encoder pattern: the speeds it covers (cm/s) and the
// area selected while the speed lies in it.
class EncoderSpeedArgs
{
public:
    explicit EncoderSpeedArgs(qint32 lowSpeed = -2000, qint32 highSpeed = 2000, int selectArea = 0);

    qint32 lowSpeed = -2000;
    qint32 highSpeed = 2000;
    int selectArea = 0;

    bool operator==(const EncoderSpeedArgs &other) const;
    bool operator!=(const EncoderSpeedArgs &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(EncoderSpeedArgs)

#endif // ENCODERSPEEDARGS_H
