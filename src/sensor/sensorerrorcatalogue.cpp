/*
 * Maps the scanner's numeric error codes to the texts a user reads. A constant table pairs each
 * run of codes with an English cause and remedy, marked for translation but not yet translated.
 * details() walks that table, translates each row once and enters the resulting text under every
 * code of the run. Translation happens in that walk and not in the table, so one table serves
 * every language, while a finished hash keeps the language it was built in.
 */
#include "sensorerrorcatalogue.h"

#include <QCoreApplication>

namespace {

// Texts used by more than one row are named once here. QT_TRANSLATE_NOOP yields the plain English
// literal and only marks it for the translation tools, which need the context as a literal too.
// That is why "SafetySensor" is spelled out each time; it has to equal TranslationContext, or the
// lookup in translated() finds no entry.
const char *const InternalError = QT_TRANSLATE_NOOP("SafetySensor", "Internal system error.");
const char *const CallManufacturer
    = QT_TRANSLATE_NOOP("SafetySensor", "Manufacturer intervention needed.");
const char *const CommunicationError = QT_TRANSLATE_NOOP("SafetySensor", "Communication error.");
const char *const CheckMasterLine
    = QT_TRANSLATE_NOOP("SafetySensor", "Check the connection line with the master controller.");
const char *const CheckResetInput
    = QT_TRANSLATE_NOOP("SafetySensor", "Check the reset input signal.");
const char *const CheckEncoderSettings
    = QT_TRANSLATE_NOOP("SafetySensor", "Check the encoder settings.");

// Looks the text up with the translators installed at the moment of the call. Without a matching
// entry translate() gives back the English source text, so the result is still readable.
QString translated(const char *text)
{
    return QCoreApplication::translate(SensorErrorCatalogue::TranslationContext, text);
}

} // namespace

const QVector<SensorErrorCatalogue::Row> &SensorErrorCatalogue::rows()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Both ends of a run are inclusive, and a single code is written twice, as in 69, 69.
    // The runs do not overlap; 100, 125, 128 and 176 are left out between them and so get no text.
    static const QVector<Row> table{
        {65, 68, InternalError, CallManufacturer},
        {69, 69, QT_TRANSLATE_NOOP("SafetySensor", "Sensor configuration is incomplete."),
         QT_TRANSLATE_NOOP("SafetySensor", "Reconfigure the sensor.")},
        {70, 84, InternalError, CallManufacturer},
        {85, 86, QT_TRANSLATE_NOOP("SafetySensor", "Input area is out of range."),
         QT_TRANSLATE_NOOP("SafetySensor",
                           "Check the active area count settings or the area input signals.")},
        {87, 87,
         QT_TRANSLATE_NOOP("SafetySensor", "Normal and inverted area input signals mismatch."),
         QT_TRANSLATE_NOOP("SafetySensor", "Check the area input signals.")},
        {88, 88, InternalError, CallManufacturer},
        {89, 89,
         QT_TRANSLATE_NOOP("SafetySensor",
                           "Area is not accessible with the current area sequence settings."),
         QT_TRANSLATE_NOOP("SafetySensor", "Check the area sequence settings.")},
        {90, 90, InternalError, CallManufacturer},
        {91, 91,
         QT_TRANSLATE_NOOP("SafetySensor", "Encoder velocity exceeds maximum supported velocity."),
         QT_TRANSLATE_NOOP("SafetySensor", "Check the encoder ratings.")},
        {92, 92, QT_TRANSLATE_NOOP("SafetySensor", "Encoders disparity exceeds the time limit."),
         QT_TRANSLATE_NOOP("SafetySensor", "Check the encoder and the settings.")},
        {93, 93, QT_TRANSLATE_NOOP("SafetySensor", "Area is not set for current encoder velocity."),
         QT_TRANSLATE_NOOP("SafetySensor", "Configure an area for this velocity.")},
        {94, 94, QT_TRANSLATE_NOOP("SafetySensor", "Selected static input is marked as un-used."),
         CheckEncoderSettings},
        {95, 95,
         QT_TRANSLATE_NOOP("SafetySensor",
                           "Encoder velocity exceeds the maximum defined velocity."),
         CheckEncoderSettings},
        {96, 99, QT_TRANSLATE_NOOP("SafetySensor", "Motor is unstable."),
         QT_TRANSLATE_NOOP("SafetySensor", "Check the environment noise level and mounting.")},
        {101, 107, QT_TRANSLATE_NOOP("SafetySensor", "Laser error."), CallManufacturer},
        {108, 111, InternalError, CallManufacturer},
        {112, 112, QT_TRANSLATE_NOOP("SafetySensor", "Interfering signals are detected."),
         QT_TRANSLATE_NOOP("SafetySensor",
                           "Check the environment and remove the interference source.")},
        {113, 113, InternalError, CallManufacturer},
        {114, 114, QT_TRANSLATE_NOOP("SafetySensor", "Operating temperature error."),
         QT_TRANSLATE_NOOP("SafetySensor", "Check the operating temperature range.")},
        {115, 115, InternalError, CallManufacturer},
        {116, 121, QT_TRANSLATE_NOOP("SafetySensor", "Voltage and current supply error."),
         QT_TRANSLATE_NOOP("SafetySensor", "Check the power supply ratings.")},
        {122, 124, InternalError, CallManufacturer},
        {126, 126, QT_TRANSLATE_NOOP("SafetySensor", "Sensor reset input error."), CheckResetInput},
        {127, 127, QT_TRANSLATE_NOOP("SafetySensor", "Communication reset input error."),
         CheckResetInput},
        {129, 131, InternalError, CallManufacturer},
        {132, 133,
         QT_TRANSLATE_NOOP("SafetySensor", "Object is in close range or contamination on the "
                                           "optical window is present."),
         QT_TRANSLATE_NOOP("SafetySensor", "Remove the object or clean the optical window.")},
        {134, 134, QT_TRANSLATE_NOOP("SafetySensor", "Mutual interference error."),
         QT_TRANSLATE_NOOP("SafetySensor", "Change the mounting alignment.")},
        {135, 165, InternalError, CallManufacturer},
        {166, 168, CommunicationError, CheckMasterLine},
        {169, 169, QT_TRANSLATE_NOOP("SafetySensor", "Reset Input activation exceeds the limit."),
         QT_TRANSLATE_NOOP("SafetySensor", "Check the controller.")},
        {170, 170,
         QT_TRANSLATE_NOOP("SafetySensor", "Distance to the reference object has changed."),
         QT_TRANSLATE_NOOP("SafetySensor", "Check for sensor's displacement and the absence "
                                           "of reference object.")},
        {171, 173, CommunicationError, CheckMasterLine},
        {174, 175, InternalError, CallManufacturer},
        {177, 192, QT_TRANSLATE_NOOP("SafetySensor", "Optical window is contaminated."),
         QT_TRANSLATE_NOOP("SafetySensor", "Clean the optical window.")},
        {193, 193, QT_TRANSLATE_NOOP("SafetySensor", "Optical window is removed or contaminated."),
         QT_TRANSLATE_NOOP("SafetySensor", "Replace or clean the window.")},
        {194, 205, InternalError, CallManufacturer},
        {206, 206,
         QT_TRANSLATE_NOOP("SafetySensor",
                           "Optical window calibration is incomplete after replacement."),
         nullptr},
        {207, 207, QT_TRANSLATE_NOOP("SafetySensor", "Device is in factory default state."),
         QT_TRANSLATE_NOOP("SafetySensor", "Configure the device.")},
        {208, 210, InternalError, CallManufacturer},
        {211, 230, QT_TRANSLATE_NOOP("SafetySensor", "Error related to the device configuration."),
         QT_TRANSLATE_NOOP("SafetySensor", "Reconfigure the device.")},
        {231, 239, InternalError, CallManufacturer},
    };
    return table;
}

// The hash holds finished strings, so after a change of language it has to be fetched again. A
// code outside the table has no key; a lookup with value() then gives an empty string.
QHash<int, QString> SensorErrorCatalogue::details()
{
    QHash<int, QString> table;
    for (const Row &row : rows()) {
        QString text = translated(row.cause);
        // Row 206 has no remedy. Its text is the cause alone, without a trailing line break.
        if (row.remedy)
            text += QLatin1Char('\n') + translated(row.remedy);
        // Counts through lastCode itself: the row 85 to 86 enters the same text under 85 and 86,
        // and 177 to 192 makes 16 entries. insert() replaces an existing key, so if two rows ever
        // overlapped, the later one would win for the shared codes.
        for (int code = row.firstCode; code <= row.lastCode; ++code)
            table.insert(code, text);
    }
    return table;
}
