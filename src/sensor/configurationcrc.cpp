/*
 * Builds one framed text from settings and areas and turns it into two checksums; compute() does
 * the checks, fullText() the text, and crcText() the formatting.
 */
#include "configurationcrc.h"

#include "areascommandmachine.h"
#include "configurationcommands.h"
#include "safetycatcommnadgenerator.h"
#include "safetyprotocol_t05.h"
#include "vcrc32calculator.h"

QByteArray ConfigurationCrc::fullText(SafetyProtocol_t05 *protocol,
                                      SafetyData::SafetySensorSettings *settings,
                                      const Areas &areas)
{
    SafetyCatCommnadGenerator *generator = protocol ? protocol->commandGenerator() : nullptr;
    if (!generator)
        return QByteArray();
    const ConfigurationCommands commands(*generator);
    // Changes the protocol's own generator, and nothing here restores its earlier totals.
    commands.setTotals(areas);
    // Parameters come before areas; a CRC depends on byte order, so swapping them changes both
    // values.
    return protocol->wrapPayloads(commands.parameterCommands(settings, areas))
           + protocol->wrapPayloads(commands.areaCommands(areas));
}

ConfigurationCrc::Pair ConfigurationCrc::compute(SafetyProtocol_t05 *protocol,
                                                 SafetyData::SafetySensorSettings *settings,
                                                 const Areas &areas, QString *error)
{
    // Without this check, the empty text from fullText() would still get a checksum and look like
    // a real pair. *error stays untouched here.
    if (!protocol || !protocol->commandGenerator())
        return Pair();
    const int coarse = AreasCommandMachine::coarseGridArea(areas);
    if (coarse >= 0) {
        if (error)
            *error = QStringLiteral("Area %1 does not have the full grid of %2 points.")
                         .arg(coarse)
                         .arg(AreasCommandMachine::ZonePointCount);
        return Pair();
    }
    const QByteArray full = fullText(protocol, settings, areas);
    return Pair(crcText(full), crcText(SafetyProtocol::removeCrcExcludedFields(full)));
}

QString ConfigurationCrc::crcText(const QByteArray &text)
{
    const QString digits = QString::fromLatin1(VCRC32Calculator().checksum(text, 8));
    // The prefix is added only when missing: "1A2B3C4D" becomes "0x1A2B3C4D", while "0x1A2B3C4D"
    // stays as it is.
    return digits.contains(QLatin1String("0x")) ? digits : QStringLiteral("0x") + digits;
}
