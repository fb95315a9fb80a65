#ifndef CONFIGURATIONCRC_H
#define CONFIGURATIONCRC_H

#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AreaObject;
class SafetyProtocol_t05;
namespace SafetyData {
class SafetySensorSettings;
}

// The configuration id pair of a configuration: "0x" and the CRC-32 of the
// framed reply forms of its 31 parameters and of its zone writes, first of
// all of it, then of the same text without the fields the scanner leaves
// out of its own comparison.
class ConfigurationCrc
{
public:
    using Areas = QVector<QSharedPointer<AreaObject>>;
    using Pair = QPair<QString, QString>;

    // The framed text the first value is computed from; empty without a
    // generator. The protocol's generator is given the zone totals of areas.
    static QByteArray fullText(SafetyProtocol_t05 *protocol,
                               SafetyData::SafetySensorSettings *settings, const Areas &areas);
    // Two empty texts without a protocol or when an area cannot be sent
    // whole (*error then names it).
    static Pair compute(SafetyProtocol_t05 *protocol, SafetyData::SafetySensorSettings *settings,
                        const Areas &areas, QString *error = nullptr);
    // "0x" and eight upper-case hexadecimal digits.
    static QString crcText(const QByteArray &text);
};

#endif // CONFIGURATIONCRC_H
