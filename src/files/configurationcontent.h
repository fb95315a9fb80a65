#ifndef CONFIGURATIONCONTENT_H
#define CONFIGURATIONCONTENT_H

#include <QByteArray>
#include <QSharedPointer>
#include <QVector>

class AreaObject;
namespace SafetyData {
class SafetySensorSettings;
}

// The bytes of a project, FoE or template file made in memory, as a save of
// the same settings set and areas writes them: the settings sections, the
// [Areas] section and the CRC trailer, every line scrambled. A writer that
// must place the file itself (the FoE pair) starts from these.
class ConfigurationContent
{
public:
    // Null areas are left out; empty when writing failed.
    static QByteArray of(const SafetyData::SafetySensorSettings &settings,
                         const QVector<QSharedPointer<AreaObject>> &areas);
};

#endif // CONFIGURATIONCONTENT_H
