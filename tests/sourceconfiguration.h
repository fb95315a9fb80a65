#ifndef SOURCECONFIGURATION_H
#define SOURCECONFIGURATION_H

#include "safetycatprotocol.h"

#include <QByteArray>
#include <QList>
#include <QObject>

// A whole scanner configuration with a value other than the default in every
// parameter (reference monitoring and muting on; muting excludes interlock
// on the protections the editor shows, and encoder input, whose values it
// still carries) and reference, protection,
// warning and muting regions with points, held in a protocol object of its
// own. It gives the payloads that write it to a scanner and the encoded
// form any other configuration can be compared with.
class SourceConfiguration
{
public:
    SourceConfiguration();
    ~SourceConfiguration();

    // Every setting write, then every zone write.
    QList<QByteArray> writePayloads() const;

    // The reply forms of the 32 parameters and the zone writes of a
    // configuration, one entry per payload: equal encodings mean equal
    // configurations in every field the scanner keeps.
    QList<QByteArray> encode(SafetyData::SafetySensorSettings *settings,
                             const QVector<QSharedPointer<AreaObject>> &areas) const;
    QList<QByteArray> encoded() const;

    SafetyData::SafetySensorSettings *settings() const { return protocol->settings(); }
    QVector<QSharedPointer<AreaObject>> areas() const;

    static constexpr int RegionSlots = 8;

    QObject owner;
    SafetyCatProtocol *protocol;
};

#endif // SOURCECONFIGURATION_H
