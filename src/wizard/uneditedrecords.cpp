/*
 * Carries settings past editor pages that do not show them, by copying them into a private set and
 * back. keep fills m_kept from a loaded set; restoreInto later writes the records no page edits
 * into a collected one, while the other restore methods and the getters serve values that are
 * shown only at times. Whole records are copied through their Qt properties. keep has to run
 * before the restores, which otherwise write the defaults.
 */
#include "uneditedrecords.h"

#include "mappedlistvalues.h"

#include <QMetaProperty>

using SafetyData::SafetySensorSettings;

namespace {

// Every record kind whose whole content the pages leave alone.
template<typename Visit>
void forEachWholeRecord(const SafetySensorSettings *from, SafetySensorSettings *to, Visit visit)
{
    visit(from->ipAddressSetting(), to->ipAddressSetting());
    visit(from->auxiliarySetting(), to->auxiliarySetting());
    visit(from->laserOffModeSetting(), to->laserOffModeSetting());
    // The pages edit channels 0 to 4, so the loop starts at 5; restoreInto, which uses it too,
    // therefore leaves the edited channels alone.
    for (int channel = UneditedRecords::EditedChannels;
         channel < SafetySensorSettings::ProtectionCount; ++channel) {
        visit(from->interlockSetting(channel), to->interlockSetting(channel));
        visit(from->mutingSetting(channel), to->mutingSetting(channel));
    }
}

void copyUdpAddresses(const SafetySensorSettings *from, SafetySensorSettings *to)
{
    const UdpCommunicationSetting *source = from->udpCommunicationSetting();
    UdpCommunicationSetting *target = to->udpCommunicationSetting();
    if (!source || !target)
        return;
    // The record's other values stay as the target has them, since the pages edit those.
    target->setSubnetMask(source->subnetMask());
    target->setGateway(source->gateway());
}

// The encoder values the pages do not show while encoder input is off.
void copyEncoderValues(const EncoderInputSetting *from, EncoderInputSetting *to)
{
    if (!from || !to)
        return;
    to->setEncoderPulse(from->encoderPulse());
    to->setErrorTolerance(from->errorTolerance());
    to->setHardwareInputUsed(from->hardwareInputUsed());
    to->setPatterns(from->patterns());
}

} // namespace

UneditedRecords::UneditedRecords() = default;

void UneditedRecords::copyRecord(const QObject *from, QObject *to)
{
    // Equal meta objects mean the same class, so a property index names the same property on both
    // sides. A null or mismatched pair is left untouched.
    if (!from || !to || from->metaObject() != to->metaObject())
        return;
    const QMetaObject *meta = from->metaObject();
    // objectName is QObject's own, not a value of the record.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.isWritable())
            property.write(to, property.read(from));
    }
}

void UneditedRecords::keep(const SafetySensorSettings *settings)
{
    // Without this, values of the set kept before would be restored into the next one.
    if (!settings) {
        reset();
        return;
    }
    forEachWholeRecord(settings, &m_kept, copyRecord);
    copyUdpAddresses(settings, &m_kept);
    // restoreInto does not write these channels back; they are kept for restoreHiddenProtection
    // and startRestartMode.
    for (int channel = 0; channel < EditedChannels; ++channel) {
        copyRecord(settings->interlockSetting(channel), m_kept.interlockSetting(channel));
        copyRecord(settings->mutingSetting(channel), m_kept.mutingSetting(channel));
    }
    copyEncoderValues(settings->encoderInputSetting(), m_kept.encoderInputSetting());
    const SensingSetting *sensing = settings->sensingSetting();
    SensingSetting *keptSensing = m_kept.sensingSetting();
    if (sensing && keptSensing) {
        keptSensing->setMinimumDetectionWidth(sensing->minimumDetectionWidth());
        keptSensing->setAuxOutput1(sensing->auxOutput1());
        keptSensing->setAuxOutput2(sensing->auxOutput2());
    }
    // Kept as a write carries them.
    MappedListValues::fitToCodes(m_kept);
}

void UneditedRecords::restoreHiddenProtection(int channel, SafetySensorSettings *settings) const
{
    if (!settings || channel < 0 || channel >= EditedChannels)
        return;
    InterlockSetting *interlock = settings->interlockSetting(channel);
    MutingSetting *muting = settings->mutingSetting(channel);
    // The switches are read before the copy, which can overwrite them, and put back after it. A
    // protection that is off now but was on in the kept set gets its old values and stays off.
    const bool interlockOn = interlock && interlock->enabled();
    const bool mutingOn = muting && muting->enabled();
    copyRecord(m_kept.interlockSetting(channel), interlock);
    copyRecord(m_kept.mutingSetting(channel), muting);
    if (interlock)
        interlock->setEnabled(interlockOn);
    if (muting)
        muting->setEnabled(mutingOn);
}

void UneditedRecords::restoreEncoderValues(EncoderInputSetting *encoder) const
{
    copyEncoderValues(m_kept.encoderInputSetting(), encoder);
}

int UneditedRecords::minimumDetectionWidth() const
{
    const SensingSetting *kept = m_kept.sensingSetting();
    // With no sensing record the answer is 0, as in the two getters below.
    return kept ? kept->minimumDetectionWidth() : 0;
}

int UneditedRecords::auxOutput1() const
{
    const SensingSetting *kept = m_kept.sensingSetting();
    return kept ? kept->auxOutput1() : 0;
}

int UneditedRecords::auxOutput2() const
{
    const SensingSetting *kept = m_kept.sensingSetting();
    return kept ? kept->auxOutput2() : 0;
}

int UneditedRecords::startRestartMode(int channel) const
{
    const InterlockSetting *kept = m_kept.interlockSetting(channel);
    return kept ? kept->startRestartMode() : 0;
}

void UneditedRecords::reset()
{
    m_kept.init();
}

void UneditedRecords::restoreInto(SafetySensorSettings *settings) const
{
    if (!settings)
        return;
    // The same visitor as in keep, with source and target exchanged, so the whole records stored
    // and those written back cannot drift apart.
    forEachWholeRecord(&m_kept, settings, copyRecord);
    copyUdpAddresses(&m_kept, settings);
}
