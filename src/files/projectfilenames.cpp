/*
 * Holds the fixed texts by which files are recognised and their contents labelled, and builds the
 * names of recordings from them. The extension functions are the single source for the name tests
 * and patterns below, so a changed extension carries through to them. Two lookup tables turn short
 * identifiers into the section headers and keys of the configuration file. The functions work on
 * text alone: none of them looks at the disk or keeps state beyond the constant tables.
 */
#include "projectfilenames.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace ProjectFileNames {

QString projectFileExtension()
{
    return QStringLiteral("kzp");
}

QString foeFileExtension()
{
    return QStringLiteral("kzf");
}

QString foeDeviceFileExtension()
{
    return QStringLiteral("foe");
}

QString measurementFileExtension()
{
    return QStringLiteral("dsx");
}

QString partialRecordingSuffix()
{
    return QStringLiteral("part");
}

// Appends to the whole name instead of replacing the extension, so the target can be recovered by
// cutting the ending off. It works on a pattern as well: "*.dsx" becomes "*.dsx.part".
QString partialRecordingName(const QString &target)
{
    return target + QLatin1Char('.') + partialRecordingSuffix();
}

// Only builds a candidate name. Whether it is taken is for the caller to find out, who then asks
// again with the next number.
QString incompleteRecordingName(const QString &target, int number)
{
    const QFileInfo info(target);
    // The complete base name reaches up to the last dot, so dots within a name survive:
    // "run.a.dsx" with number 2 becomes "run.a-incomplete-2.dsx".
    QString name = info.completeBaseName() + QStringLiteral("-incomplete");
    // Number 1 gives the plain name; counting becomes visible from 2 on.
    if (number > 1)
        name += QLatin1Char('-') + QString::number(number);
    // The ending is the target's own, in its own spelling, so "RUN.DSX" gives
    // "RUN-incomplete.DSX". A target without an ending gets no trailing dot.
    if (!info.suffix().isEmpty())
        name += QLatin1Char('.') + info.suffix();
    return info.dir().filePath(name);
}

QString measurementFilePatterns()
{
    // The two patterns are separated by a space, the form in which Qt's file dialogs take several
    // patterns for one filter.
    const QString log = QStringLiteral("*.") + measurementFileExtension();
    return log + QLatin1Char(' ') + partialRecordingName(log);
}

bool isMeasurementFile(const QString &fileName)
{
    // suffix() returns only what follows the last dot. For "run.dsx.part" that is "part", which is
    // why partial recordings need the second test.
    return QFileInfo(fileName).suffix().compare(measurementFileExtension(), Qt::CaseInsensitive)
               == 0
           || isPartialRecording(fileName);
}

bool isPartialRecording(const QString &fileName)
{
    // The ending compared is ".dsx.part" with its leading dot, so neither "notes.part" nor
    // "rundsx.part" counts as a partial recording.
    const QString ending = QLatin1Char('.') + measurementFileExtension() + QLatin1Char('.')
                           + partialRecordingSuffix();
    return fileName.endsWith(ending, Qt::CaseInsensitive);
}

QString templateFileExtension()
{
    return QStringLiteral("tpl");
}

bool hasCrcTrailer(const QString &suffix)
{
    // Expects the suffix without its dot: "KZP" matches, ".kzp" does not. The device file "foe"
    // and the log "dsx" are not among the kinds listed and give false.
    return suffix.compare(projectFileExtension(), Qt::CaseInsensitive) == 0
           || suffix.compare(foeFileExtension(), Qt::CaseInsensitive) == 0
           || suffix.compare(templateFileExtension(), Qt::CaseInsensitive) == 0;
}

QString sectionHeader(const QString &identifier)
{
    // Built on the first call and kept for the program's run. The lookup is case-sensitive, so
    // "edm" is found and "EDM" is not. The brackets are part of the stored text, and callers write
    // or search the header as it is returned.
    static const QHash<QString, QString> headers = {
        {QStringLiteral("general"), QStringLiteral("[General]")},
        {QStringLiteral("udp"), QStringLiteral("[UdpCommunication]")},
        {QStringLiteral("areaSequence"), QStringLiteral("[AreaSequence]")},
        {QStringLiteral("auxiliary"), QStringLiteral("[Auxiliary]")},
        {QStringLiteral("edm"), QStringLiteral("[EDM]")},
        {QStringLiteral("interlock"), QStringLiteral("[Interlock]")},
        {QStringLiteral("muting"), QStringLiteral("[Muting]")},
        {QStringLiteral("referenceMonitor"), QStringLiteral("[ReferenceMonitor]")},
        {QStringLiteral("masterSlave"), QStringLiteral("[MasterSlave]")},
        {QStringLiteral("encoderInput"), QStringLiteral("[EncoderInput]")},
        {QStringLiteral("sensing"), QStringLiteral("[Sensing]")},
        {QStringLiteral("laserOffMode"), QStringLiteral("[LaserOffMode]")},
        {QStringLiteral("nanoSegDisplay"), QStringLiteral("[NanoSegDisplay]")},
        {QStringLiteral("address"), QStringLiteral("[Address]")},
        {QStringLiteral("fram"), QStringLiteral("[FRAM]")},
        {QStringLiteral("areas"), QStringLiteral("[Areas]")},
        {QStringLiteral("crc"), QStringLiteral("[CRC]")},
    };
    return headers.value(identifier);
}

// Some identifiers occur in both tables with different results: "interlock" is "[Interlock]" as a
// section header but "INTERLOCK" as a key, so the two functions cannot stand in for each other.
QString keyName(const QString &identifier)
{
    // The values are the spelling used in saved files, including the spaces in "On Delay" and "Off
    // Delay". Interlock keys, for one, are both written and recognised through this table, so
    // changing such a value makes the reader pass over that key in files saved earlier.
    static const QHash<QString, QString> keys = {
        {QStringLiteral("configId"), QStringLiteral("ConfigurationId")},
        {QStringLiteral("configIdNoFull"), QStringLiteral("ConfigurationIdNotFull")},
        {QStringLiteral("auxOut1"), QStringLiteral("AuxiliaryOutput1")},
        {QStringLiteral("auxOut2"), QStringLiteral("AuxiliaryOutput2")},
        {QStringLiteral("interlockHW1"), QStringLiteral("InterlockHardwareUsed1")},
        {QStringLiteral("interlockHW2"), QStringLiteral("InterlockHardwareUsed2")},
        {QStringLiteral("mutingHW1"), QStringLiteral("MutingHardwareUsed1")},
        {QStringLiteral("mutingHW2"), QStringLiteral("MutingHardwareUsed2")},
        {QStringLiteral("activate"), QStringLiteral("Activate")},
        {QStringLiteral("modeType"), QStringLiteral("CommunicationModeType")},
        {QStringLiteral("dataType"), QStringLiteral("CommunicationDataType")},
        {QStringLiteral("portNumber"), QStringLiteral("UdpPortNumber")},
        {QStringLiteral("ipAddress"), QStringLiteral("UdpIpAddress")},
        {QStringLiteral("subnetmask"), QStringLiteral("UdpSubnetmask")},
        {QStringLiteral("gateway"), QStringLiteral("UdpGateway")},
        {QStringLiteral("interval"), QStringLiteral("UdpInterval")},
        {QStringLiteral("interlock"), QStringLiteral("INTERLOCK")},
        {QStringLiteral("startRestartMode"), QStringLiteral("StartRestartMode")},
        {QStringLiteral("delay"), QStringLiteral("Delay")},
        {QStringLiteral("encoderInput"), QStringLiteral("ENCODERINPUT")},
        {QStringLiteral("encoderHW1"), QStringLiteral("EncoderHardwareUsed")},
        {QStringLiteral("encoderPulse"), QStringLiteral("EncoderPulse")},
        {QStringLiteral("errorTolerance"), QStringLiteral("ErrorTolerance")},
        {QStringLiteral("patternId"), QStringLiteral("PatternId")},
        {QStringLiteral("useType"), QStringLiteral("UseType")},
        {QStringLiteral("staticArea"), QStringLiteral("StaticArea")},
        {QStringLiteral("monitorCheck"), QStringLiteral("SpeedMonitorCheck")},
        {QStringLiteral("en1Low"), QStringLiteral("Encoder1StaticSpeedLow")},
        {QStringLiteral("en1High"), QStringLiteral("Encoder1StaticSpeedHigh")},
        {QStringLiteral("independCheck"), QStringLiteral("IndependentMonitoring")},
        {QStringLiteral("en2Low"), QStringLiteral("Encoder2StaticSpeedLow")},
        {QStringLiteral("en2High"), QStringLiteral("Encoder2StaticSpeedHigh")},
        {QStringLiteral("lowSpeed"), QStringLiteral("EncoderSpeedLow")},
        {QStringLiteral("highSpeed"), QStringLiteral("EncoderSpeedHigh")},
        {QStringLiteral("enArea"), QStringLiteral("EncoderSelectArea")},
        {QStringLiteral("areaSequence"), QStringLiteral("AREASEQUENCE")},
        {QStringLiteral("sequenceId"), QStringLiteral("AreaSequenceId")},
        {QStringLiteral("sequenceTable"), QStringLiteral("AreaSequenceTable")},
        {QStringLiteral("edm"), QStringLiteral("EDM")},
        {QStringLiteral("onDelay"), QStringLiteral("On Delay")},
        {QStringLiteral("offDelay"), QStringLiteral("Off Delay")},
        {QStringLiteral("hardwareInput"), QStringLiteral("UseHardwareInput")},
    };
    return keys.value(identifier);
}

} // namespace ProjectFileNames
