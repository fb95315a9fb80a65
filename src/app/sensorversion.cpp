/*
 * Parses a version reply into text fields and a status, then judges them. Missing text fields stay
 * empty, and readable records whether the reply was complete enough for verdict to go on to the
 * model and status.
 */
#include "sensorversion.h"

namespace {

const QString SupportedModelPrefix = QStringLiteral("qxr-50ec");
const QString FamilyPrefix = QStringLiteral("qxr");

QString field(const QList<QByteArray> &fields, int index)
{
    return index < fields.size() ? QString::fromLatin1(fields.at(index).trimmed()) : QString();
}

} // namespace

SensorVersion SensorVersion::fromReply(const QList<QByteArray> &fields)
{
    SensorVersion version;
    version.model = field(fields, 0);
    version.firmware = field(fields, 1);
    version.serialNumber = field(fields, SerialField);
    const QByteArray status
        = StatusField < fields.size() ? fields.at(StatusField).trimmed() : QByteArray();
    // toInt would also accept a sign, so "-1" and "+0" are ruled out first. Digits too large for
    // an int clear the flag in toInt, which then leaves status 0; status counts only when readable
    // is true.
    bool decimal = !status.isEmpty();
    for (const char c : status)
        decimal = decimal && c >= '0' && c <= '9';
    if (decimal)
        version.status = status.toInt(&decimal);
    version.readable = decimal && fields.size() >= MinimumFields;
    return version;
}

SensorVersion::Verdict SensorVersion::verdict() const
{
    if (!readable)
        return Unreadable;
    if (!model.toLower().startsWith(SupportedModelPrefix))
        return ModelUnsupported;
    return status == 0 ? Accepted : StatusUnsupported;
}

bool SensorVersion::isFamilyModel() const
{
    return model.toLower().startsWith(FamilyPrefix);
}
