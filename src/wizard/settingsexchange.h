#ifndef SETTINGSEXCHANGE_H
#define SETTINGSEXCHANGE_H

#include "safetysensorsettings.h"
#include "uneditedrecords.h"

#include <QJsonArray>
#include <QPointer>
#include <QStringList>

class AreaEditionWidget;
class ConfirmWidget;
class FunctionSelector;
class GeneralSettingWidget;

// The bridge between the sensor editor's pages and a settings set: spreads a
// set over the General, Function, Area and Confirm pages, collects the pages
// back into the editor's own set with its stamp, and hands the Function
// page the profile's setting descriptors. What no page shows is kept from
// the last set spread and put back into every set collected.
class SettingsExchange
{
public:
    struct Pages
    {
        QPointer<GeneralSettingWidget> general;
        QPointer<FunctionSelector> function;
        QPointer<AreaEditionWidget> area;
        QPointer<ConfirmWidget> confirm;
    };

    static constexpr double DefaultWarningRange = 20000.0;

    // own is the set that collect fills; it must outlive the exchange.
    SettingsExchange(const Pages &pages, SafetyData::SafetySensorSettings *own);

    // The application version written into every collected set.
    static QString applicationVersionText();
    // The Area page's protection range for a minimum detection width index.
    static double protectionRange(int minDetectWidthIndex);

    // The Function page's protection count for a set: the largest of the
    // Area page's count and the positions of the first enabled interlock and
    // muting records (the number of records when none is enabled).
    static int protectionCountFor(const SafetyData::SafetySensorSettings &settings,
                                  int areaProtectionCount);

    // Spreads settings over the pages; null changes nothing.
    void apply(SafetyData::SafetySensorSettings *settings);
    // Whether the Function page could not take the last set spread as it
    // came: its rules let functions exclude one another, so a set holding
    // both of such a pair comes back with other switches, and collecting
    // the pages gives another configuration than the one spread.
    bool appliedSetAltered() const { return m_altered; }
    // Resets the own set, forgets the kept values and spreads the defaults.
    void initialize();
    // Refills the own set from the pages and returns it.
    SafetyData::SafetySensorSettings *collect();
    SafetyData::SafetySensorSettings *ownSettings() const { return m_own; }
    // What the pages changed of a set spread over them, one line in words
    // per value; empty when they show it as it came.
    QStringList alterationsOf(const SafetyData::SafetySensorSettings &handed) const;
    // Copies the values alterationsOf compares into records of `to`'s own.
    static void copyComparedValues(const SafetyData::SafetySensorSettings &from,
                                   SafetyData::SafetySensorSettings &to);
    // The pages to spread to and collect from, for pages built later.
    void setPages(const Pages &pages) { m_pages = pages; }

    // The Area page's warning range: the sensor's maximum range once known.
    void setWarningRange(double range) { m_warningRange = range; }
    double warningRange() const { return m_warningRange; }
    // Protection range, muting and reference monitoring from the Function
    // page to the Area page.
    void synchronizeAreaPage();

    void setDescriptors(const QJsonArray &params);
    void updateDescriptors(const QJsonArray &params);

private:
    enum class DescriptorStage { First, Update };
    void deliverDescriptors(const QJsonArray &params, DescriptorStage stage);
    void applyGeneral(const SafetyData::SafetySensorSettings &settings);
    void applyFunction(SafetyData::SafetySensorSettings &settings);
    void applyProtections(const SafetyData::SafetySensorSettings &settings);
    void applyArea(const SafetyData::SafetySensorSettings &settings);
    bool showsSwitchesOf(const SafetyData::SafetySensorSettings &settings) const;
    void collectGeneral();
    void collectFunction(SafetyData::SafetySensorSettings &into) const;
    void collectProtections(SafetyData::SafetySensorSettings &into) const;
    void collectAreaParameters();
    // The Function page's width, or the width kept while the page has no
    // editor for it.
    int shownMinDetectWidth() const;

    Pages m_pages;
    QPointer<SafetyData::SafetySensorSettings> m_own;
    UneditedRecords m_unedited;
    double m_warningRange = DefaultWarningRange;
    bool m_altered = false;
};

#endif // SETTINGSEXCHANGE_H
