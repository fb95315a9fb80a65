/*
 * Keeps the scanner's values as texts in one ordered list and converts them each time a getter is
 * called, so a changed value shows at the next call. The typed getters go through getValue(), most
 * of them by way of decimal(), and supply the fallback for a missing key. Reading matches by the
 * start of a key while setValue() compares whole keys, so list order decides what a getter finds
 * when several keys begin alike.
 */
#include "lnxinformation.h"

#include <QCoreApplication>

namespace {

// Shown in place of a value the scanner has not reported.
QString notSet()
{
    // A free function has no tr() of its own, so the translation context is named here.
    return QCoreApplication::translate("LnxInformation", "Not set");
}
// The same number as the fallback text in errDistLimit(), 1048575 in decimal.
constexpr long DefaultErrDistLimit = 0xFFFFF;

} // namespace

LnxInformation::LnxInformation(QObject *parent) : QObject(parent) {}

QStringList LnxInformation::getKeys() const
{
    QStringList keys;
    keys.reserve(m_values.size());
    for (const auto &pair : m_values)
        keys << pair.first;
    // Takes out one exact match only; a second "status" key would stay in the result.
    keys.removeOne(QStringLiteral("status"));
    return keys;
}

QString LnxInformation::getValue(const QString &key, const QString &fallback) const
{
    for (const auto &pair : m_values) {
        // "max_range" does not find "area_max_range", as the match is at the start, but it would
        // find a longer key such as "max_range_x" if that came first.
        if (pair.first.startsWith(key))
            return pair.second;
    }
    // Reached only when no key matches. A key present with an empty text returns that empty text,
    // not the fallback.
    return fallback;
}

QString LnxInformation::getValue(const QString &key) const
{
    return getValue(key, QString());
}

// The fallback covers a missing key only; a value that is present but unreadable becomes 0 even
// where the fallback is "1" or "10000".
int LnxInformation::decimal(const QString &key, const QString &fallback) const
{
    // A text that does not convert gives 0.
    return getValue(key, fallback).toInt();
}

// With a stored "30000" and a resolution of 2 the result is 60000. Without a resolution key the
// factor is 1 and the stored number comes back unchanged.
long LnxInformation::scaledRange(const QString &key) const
{
    return getValue(key, QStringLiteral("0")).toLong() * rangeResolution();
}

int LnxInformation::frontStep() const
{
    return decimal(QStringLiteral("front_step"), QStringLiteral("0"));
}

int LnxInformation::totalSteps() const
{
    return decimal(QStringLiteral("num_steps"), QStringLiteral("0"));
}

// Both ends count: steps 0 to 1080 make 1081. With neither key present the result is 1, not 0.
int LnxInformation::stepsCount() const
{
    return lastStep() - firstStep() + 1;
}

int LnxInformation::firstStep() const
{
    return decimal(QStringLiteral("first_step"), QStringLiteral("0"));
}

int LnxInformation::lastStep() const
{
    return decimal(QStringLiteral("last_step"), QStringLiteral("0"));
}

int LnxInformation::fieldOfView() const
{
    return decimal(QStringLiteral("field_of_view"), QStringLiteral("0"));
}

QString LnxInformation::productName() const
{
    return getValue(QStringLiteral("product_name"), notSet());
}

QString LnxInformation::serialNumber() const
{
    return getValue(QStringLiteral("serial_number"), notSet());
}

QString LnxInformation::companyCode() const
{
    return getValue(QStringLiteral("company_code"), notSet());
}

QString LnxInformation::firmwareVersion() const
{
    return getValue(QStringLiteral("firmware_version"), notSet());
}

long LnxInformation::maxRange() const
{
    return scaledRange(QStringLiteral("max_range"));
}

long LnxInformation::minRange() const
{
    return scaledRange(QStringLiteral("min_range"));
}

long LnxInformation::areaMaxRange() const
{
    return scaledRange(QStringLiteral("area_max_range"));
}

int LnxInformation::maxAreas() const
{
    return decimal(QStringLiteral("max_areas"), QStringLiteral("0"));
}

int LnxInformation::maxRegions() const
{
    return decimal(QStringLiteral("max_regions"), QStringLiteral("0"));
}

int LnxInformation::rangeResolution() const
{
    return decimal(QStringLiteral("range_resolution"), QStringLiteral("1"));
}

int LnxInformation::errDistThreshold() const
{
    return decimal(QStringLiteral("error_dist_threshold"), QStringLiteral("10000"));
}

long LnxInformation::errDistLimit() const
{
    // Base 16 accepts an optional "0x" prefix.
    bool ok = false;
    // The ok flag tells a real limit of 0 from a text that does not convert, as both return 0.
    const long limit
        = getValue(QStringLiteral("error_dist_limit"), QStringLiteral("0xFFFFF")).toLong(&ok, 16);
    return ok ? limit : DefaultErrDistLimit;
}

bool LnxInformation::supportsDetached() const
{
    // Only the number 1 counts as support; a missing key, a word such as "true" or another number
    // gives false.
    return decimal(QStringLiteral("supports_detached"), QStringLiteral("0")) == 1;
}

QString LnxInformation::sensorState() const
{
    // The fallbacks for state and status are fixed, untranslated words, unlike the "Not set" of
    // the product texts.
    return getValue(QStringLiteral("current_state"), QStringLiteral("unknown_state"));
}

QString LnxInformation::sensorStatus() const
{
    return getValue(QStringLiteral("current_status"), QStringLiteral("unknown_status"));
}

QString LnxInformation::sdCardState() const
{
    // No fallback is given, so a missing key yields an empty string.
    return getValue(QStringLiteral("sdcard_state"));
}

QString LnxInformation::sdCardStatus() const
{
    return getValue(QStringLiteral("sdcard_status"));
}

void LnxInformation::setValue(const QString &key, const QString &value)
{
    for (auto &pair : m_values) {
        // Compares the whole key, so setting "max" leaves "max_range" alone and appends a new
        // pair.
        if (pair.first == key) {
            pair.second = value;
            // Stops at the first match: later pairs with the same key keep their old values, and
            // the changed pair keeps its place in the list.
            return;
        }
    }
    appendValue(key, value);
}

void LnxInformation::appendValue(const QString &key, const QString &value)
{
    m_values.append(qMakePair(key, value));
}

void LnxInformation::setProductName(const QString &name)
{
    setValue(QStringLiteral("product_name"), name);
}
