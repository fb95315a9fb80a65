/*
 * Turns parts of a SafetySensorSettings object into sections of key lines and back. A writer emits
 * the section header and then its lines through SectionWriter; the matching reader asks
 * SectionReader for the pairs under the same header and picks a setter by comparing keys. Keys
 * that match no branch are skipped without an error. Apart from readGeneral, the readers call
 * init() on their setting before the loop, so a key absent from the file leaves what init() put
 * there. The functions keep no state between calls: the data passes only through the writer, the
 * reader and the settings.
 */
#include "generalsections.h"

#include "projectfilenames.h"
#include "safetysensorsettings.h"
#include "sectionreader.h"
#include "sectionwriter.h"
#include "valuehelpers.h"

using ProjectFileNames::keyName;
using ProjectFileNames::sectionHeader;
using SafetyData::SafetySensorSettings;

namespace {

// Keys used by both the write and the read functions, so that the two sides can't drift apart.
// They are compared exactly, case included: after a change here, the line in a file saved earlier
// matches no branch and its value is dropped silently. The remaining keys of these sections are
// built with keyName() at each use, or are plain literals in readAuxiliary, and need the same
// care.
const QString sensorNameKey = QStringLiteral("Sensor Name");
const QString userNameKey = QStringLiteral("User Name");
const QString appVersionKey = QStringLiteral("Application Version");
const QString productIdKey = QStringLiteral("ProductID");
const QString dateKey = QStringLiteral("Date");
const QString slaveAddressKey = QStringLiteral("FsoeSlaveAddress");

const QString minimumWidthKey = QStringLiteral("DetectionObjectMinWidth");
const QString activeAreasKey = QStringLiteral("ActiveAreas");
const QString areaSwitchDelayKey = QStringLiteral("AreaSwitchDelay");
const QString nFilterKey = QStringLiteral("Nfilter");

const QString upsideDownKey = QStringLiteral("UpsideDownConfigEnable");
const QString referenceMonitorKey = QStringLiteral("REFERENCEMONITOR");

} // namespace

// The password is not among these lines although it belongs to the same general setting; writeFram
// puts it in a section of its own.
void GeneralSections::writeGeneral(SectionWriter &writer, const SafetySensorSettings &settings)
{
    const GeneralSetting *general = settings.generalSetting();
    writer.writeLine(sectionHeader(QStringLiteral("general")));
    writer.writeKey(sensorNameKey, general->sensorModel());
    writer.writeKey(userNameKey, general->userName());
    writer.writeKey(appVersionKey, general->appVersion());
    writer.writeKey(productIdKey, general->productID());
    writer.writeKey(dateKey, general->date());
    writer.writeKey(slaveAddressKey, general->slaveAddress());
    writer.writeKey(keyName(QStringLiteral("configId")), general->configurationID());
    writer.writeKey(keyName(QStringLiteral("configIdNoFull")), general->configurationIDNotFull());
}

// The header is written in both cases, so leaving the password out changes the content of the
// section but not the layout of the file.
void GeneralSections::writeFram(SectionWriter &writer, const SafetySensorSettings &settings,
                                bool withPassword)
{
    writer.writeLine(sectionHeader(QStringLiteral("fram")));
    // Surrounding white space is removed, so a password held as " ab " goes out as "ab". Reading
    // does no trimming of its own in readGeneral.
    writer.writeLine(withPassword ? settings.generalSetting()->password().trimmed() : QString());
}

void GeneralSections::writeSensing(SectionWriter &writer, const SafetySensorSettings &settings)
{
    const SensingSetting *sensing = settings.sensingSetting();
    // Both lists go by position: entry 0 belongs to the HW1 key and entry 1 to the HW2 key.
    const QList<bool> interlockFlags = sensing->interlockHardwareInputUsed();
    const QList<bool> mutingFlags = sensing->mutingHardwareInputUsed();
    writer.writeLine(sectionHeader(QStringLiteral("sensing")));
    writer.writeKey(minimumWidthKey, sensing->minimumDetectionWidth());
    // KzpProjectManager::load replaces this number after reading with one derived from the areas
    // in the file, so there the stored value does not decide the count.
    writer.writeKey(activeAreasKey, sensing->activeAreas());
    writer.writeKey(areaSwitchDelayKey, sensing->areaInputDelay());
    writer.writeKey(nFilterKey, sensing->nFilter());
    writer.writeKey(keyName(QStringLiteral("auxOut1")), sensing->auxOutput1());
    writer.writeKey(keyName(QStringLiteral("auxOut2")), sensing->auxOutput2());
    // The HW1 line has to come before the HW2 line, because readSensing rebuilds the list from the
    // order of the lines and not from the digit. The flags {true, false} are written as HW1 on,
    // HW2 off and come back as {true, false}; with the two lines swapped they would come back as
    // {false, true}. The same holds for the muting pair.
    writer.writeFlag(keyName(QStringLiteral("interlockHW1")), flagAt(interlockFlags, 0));
    writer.writeFlag(keyName(QStringLiteral("interlockHW2")), flagAt(interlockFlags, 1));
    writer.writeFlag(keyName(QStringLiteral("mutingHW1")), flagAt(mutingFlags, 0));
    writer.writeFlag(keyName(QStringLiteral("mutingHW2")), flagAt(mutingFlags, 1));
}

void GeneralSections::writeNanoSegDisplay(SectionWriter &writer,
                                          const SafetySensorSettings &settings)
{
    writer.writeLine(sectionHeader(QStringLiteral("nanoSegDisplay")));
    writer.writeFlag(upsideDownKey, settings.nanoSegDisplaySetting()->enabled());
}

void GeneralSections::writeUdpCommunication(SectionWriter &writer,
                                            const SafetySensorSettings &settings)
{
    const UdpCommunicationSetting *udp = settings.udpCommunicationSetting();
    writer.writeLine(sectionHeader(QStringLiteral("udp")));
    writer.writeFlag(keyName(QStringLiteral("activate")), udp->enabled());
    // The mode and the data type are stored as the numeric values of their enumerators, and
    // readUdpCommunication casts the numbers back. Renumbering either enum would therefore change
    // the meaning of files already saved.
    writer.writeKey(keyName(QStringLiteral("modeType")), int(udp->communicationMode()));
    writer.writeKey(keyName(QStringLiteral("dataType")), int(udp->communicationData()));
    writer.writeKey(keyName(QStringLiteral("portNumber")), udp->portNumber());
    writer.writeKey(keyName(QStringLiteral("ipAddress")), udp->ipAddress());
    writer.writeKey(keyName(QStringLiteral("subnetmask")), udp->subnetMask());
    writer.writeKey(keyName(QStringLiteral("gateway")), udp->gateway());
    writer.writeKey(keyName(QStringLiteral("interval")), udp->interval());
}

void GeneralSections::writeReferenceMonitor(SectionWriter &writer,
                                            const SafetySensorSettings &settings)
{
    writer.writeLine(sectionHeader(QStringLiteral("referenceMonitor")));
    writer.writeFlag(referenceMonitorKey, settings.referenceMonitorSetting()->enabled());
}

// Setters run in file order, so for a key that the reader delivers twice the later value is
// applied last. A key that is absent leaves the value the record had before the call.
void GeneralSections::readGeneral(SectionReader &reader, SafetySensorSettings *settings)
{
    GeneralSetting *general = settings->generalSetting();
    for (const auto &[key, value] : reader.keyValues(sectionHeader(QStringLiteral("general")))) {
        // Text values are passed on as the reader delivers them; of the keys in this section only
        // the slave address is converted to a number.
        if (key == sensorNameKey)
            general->setSensorModel(value);
        else if (key == userNameKey)
            general->setUserName(value);
        else if (key == appVersionKey)
            general->setAppVersion(value);
        else if (key == productIdKey)
            general->setProductID(value);
        else if (key == dateKey)
            general->setDate(value);
        else if (key == slaveAddressKey)
            general->setSlaveAddress(SectionReader::parseInt(value));
        else if (key == keyName(QStringLiteral("configId")))
            general->setConfigurationID(value);
        else if (key == keyName(QStringLiteral("configIdNoFull")))
            general->setConfigurationIDNotFull(value);
    }
    // The [FRAM] line is bare, not key=value; the last one counts.
    const QStringList framLines = reader.section(sectionHeader(QStringLiteral("fram")));
    // last() needs a non-empty list, so without any line in the section the password stays as it
    // was.
    if (!framLines.isEmpty())
        general->setPassword(framLines.last());
}

// Scalar values are set as their lines are met, while the interlock and muting flags are collected
// first and handed over as whole lists after the loop.
void GeneralSections::readSensing(SectionReader &reader, SafetySensorSettings *settings)
{
    SensingSetting *sensing = settings->sensingSetting();
    // Must come before the loop, as it would otherwise overwrite the values just read.
    sensing->init();
    // Flags are taken in file order, whatever digit the key carries.
    QList<bool> interlockFlags;
    // Kept apart from the interlock flags, so that the order within each kind counts but not how
    // lines of the two kinds are mixed.
    QList<bool> mutingFlags;
    for (const auto &[key, value] : reader.keyValues(sectionHeader(QStringLiteral("sensing")))) {
        if (key == minimumWidthKey)
            sensing->setMinimumDetectionWidth(SectionReader::parseInt(value));
        else if (key == activeAreasKey)
            sensing->setActiveAreas(SectionReader::parseInt(value));
        else if (key == areaSwitchDelayKey)
            sensing->setAreaInputDelay(SectionReader::parseInt(value));
        else if (key == nFilterKey)
            sensing->setNFilter(SectionReader::parseInt(value));
        else if (key == keyName(QStringLiteral("auxOut1")))
            sensing->setAuxOutput1(SectionReader::parseInt(value));
        else if (key == keyName(QStringLiteral("auxOut2")))
            sensing->setAuxOutput2(SectionReader::parseInt(value));
        else if (key == keyName(QStringLiteral("interlockHW1"))
                 || key == keyName(QStringLiteral("interlockHW2")))
            interlockFlags.append(SectionReader::parseBool(value));
        else if (key == keyName(QStringLiteral("mutingHW1"))
                 || key == keyName(QStringLiteral("mutingHW2")))
            mutingFlags.append(SectionReader::parseBool(value));
    }
    // Both lists are set even when no matching line was found, so an empty list then replaces
    // whatever init() had set. Their length is the number of matching lines: two interlock lines
    // give two entries, one line gives a single entry at position 0.
    sensing->setInterlockHardwareInputUsed(interlockFlags);
    sensing->setMutingHardwareInputUsed(mutingFlags);
}

void GeneralSections::readNanoSegDisplay(SectionReader &reader, SafetySensorSettings *settings)
{
    NanoSegDisplaySetting *display = settings->nanoSegDisplaySetting();
    // A section that is missing or lacks the key leaves the display as init() set it.
    display->init();
    const QString header = sectionHeader(QStringLiteral("nanoSegDisplay"));
    for (const auto &[key, value] : reader.keyValues(header)) {
        if (key == upsideDownKey)
            display->setEnabled(SectionReader::parseBool(value));
    }
}

void GeneralSections::readUdpCommunication(SectionReader &reader, SafetySensorSettings *settings)
{
    UdpCommunicationSetting *udp = settings->udpCommunicationSetting();
    // Done first so that a file holding only some of the UDP keys gives the values of init() for
    // the rest, not those of an earlier read.
    udp->init();
    // The three address texts are trimmed, so blanks around the value in the file don't become
    // part of the address. The numeric fields go through parseInt, and the two enum fields are
    // cast from its result, mirroring the int() conversions in writeUdpCommunication.
    for (const auto &[key, value] : reader.keyValues(sectionHeader(QStringLiteral("udp")))) {
        if (key == keyName(QStringLiteral("activate")))
            udp->setEnabled(SectionReader::parseBool(value));
        else if (key == keyName(QStringLiteral("modeType")))
            udp->setCommunicationMode(static_cast<UdpCommunicationSetting::CommunicationModeType>(
                    SectionReader::parseInt(value)));
        else if (key == keyName(QStringLiteral("dataType")))
            udp->setCommunicationData(static_cast<UdpCommunicationSetting::CommunicationDataType>(
                    SectionReader::parseInt(value)));
        else if (key == keyName(QStringLiteral("portNumber")))
            udp->setPortNumber(SectionReader::parseInt(value));
        else if (key == keyName(QStringLiteral("ipAddress")))
            udp->setIpAddress(value.trimmed());
        else if (key == keyName(QStringLiteral("subnetmask")))
            udp->setSubnetMask(value.trimmed());
        else if (key == keyName(QStringLiteral("gateway")))
            udp->setGateway(value.trimmed());
        else if (key == keyName(QStringLiteral("interval")))
            udp->setInterval(SectionReader::parseInt(value));
    }
}

void GeneralSections::readReferenceMonitor(SectionReader &reader, SafetySensorSettings *settings)
{
    ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    // Resets before reading, so the flag is changed from its init() state only by a matching line.
    reference->init();
    const QString header = sectionHeader(QStringLiteral("referenceMonitor"));
    for (const auto &[key, value] : reader.keyValues(header)) {
        if (key == referenceMonitorKey)
            reference->setEnabled(SectionReader::parseBool(value));
    }
}

void GeneralSections::readAuxiliary(SectionReader &reader, SafetySensorSettings *settings)
{
    AuxiliarySetting *auxiliary = settings->auxiliarySetting();
    auxiliary->init();
    const QString header = sectionHeader(QStringLiteral("auxiliary"));
    for (const auto &[key, value] : reader.keyValues(header)) {
        // The value is parsed before the key is looked at, which works because the five keys
        // handled below are all flags. A key of another type would need its own parsing; for an
        // unknown key the parsed flag is simply dropped.
        const bool flag = SectionReader::parseBool(value);
        if (key == QLatin1String("Warning1Enable"))
            auxiliary->setWarning1Enabled(flag);
        else if (key == QLatin1String("Warning2Enable"))
            auxiliary->setWarning2Enabled(flag);
        else if (key == QLatin1String("ErrorEnable"))
            auxiliary->setErrorEnabled(flag);
        else if (key == QLatin1String("MutingEnable"))
            auxiliary->setMutingEnabled(flag);
        else if (key == QLatin1String("DualProtectionEnable"))
            auxiliary->setDualProtectionEnabled(flag);
    }
}
