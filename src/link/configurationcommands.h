#ifndef CONFIGURATIONCOMMANDS_H
#define CONFIGURATIONCOMMANDS_H

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QVector>

#include <functional>

class AreaObject;
class SafetyCatCommnadGenerator;
namespace SafetyData {
class SafetySensorSettings;
}

// Turns a whole configuration (settings and areas) into the payloads that
// would carry it, without sending anything: the reply forms of the setting
// parameters and the zone writes for the configuration checksum, and the
// complete write sequence of the transfer image.
//
// An area takes part only when it is in use (isInUse): an area that is not
// gets no payload, no zone number and no share of the totals, here as in the
// zone reads.
class ConfigurationCommands
{
public:
    using Areas = QVector<QSharedPointer<AreaObject>>;
    // Turns a list of payloads into one byte string (the caller frames them).
    using ListCallback = std::function<QByteArray(const QList<QByteArray> &)>;

    explicit ConfigurationCommands(SafetyCatCommnadGenerator &generator) : m_generator(generator) {}

    static bool isInUse(const AreaObject *area);

    // The reply forms of the 31 parameters from Sensing to EncoderSpeedHigh8
    // (the configuration id is not part of the configuration).
    QList<QByteArray> parameterCommands(SafetyData::SafetySensorSettings *settings,
                                        const Areas &areas) const;

    // The zone writes of the areas in use: the reference region's three
    // variants, then per ordinary area its protection, warning and (when
    // muting is on) muting regions, numbered per kind across the areas. A
    // muting region without master follows the protection region of its
    // number. The event loop gets a turn before each area.
    QList<QByteArray> areaCommands(const Areas &areas) const;

    // Gives the generator the numbers of protection and warning regions of
    // the areas in use after the first (the reference area).
    void setTotals(const Areas &areas) const;

    // The write sequence of the transfer image: access request, flash-write
    // start, versionCommand, the 32 parameter writes, the zone writes, and
    // the flash-write end with status 0 and then 1.
    QList<QByteArray> transferCommands(SafetyData::SafetySensorSettings *settings,
                                       const Areas &areas, const QByteArray &versionCommand) const;

private:
    SafetyCatCommnadGenerator &m_generator;
};

#endif // CONFIGURATIONCOMMANDS_H
