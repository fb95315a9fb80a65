#pragma once

#include "safetyprojectreport05_ver2_4.h"

#include <functional>

// The settings report of the current scanner generation: the one report
// class that is built.
class SafetyCatProjectReport : public SafetyProjectReport05_ver2_4
{
    Q_OBJECT

public:
    explicit SafetyCatProjectReport(QObject *parent = nullptr);

    ReportRows detectionLogTable(int entry) const override;
    ReportRows errorLogTable() const override;
    ReportRows productInformationTable() const override;
    ReportRows interlockTable(int table) const override;
    bool hasSecondInterlockTable() const override;
    ReportRows mutingTable(int table) const override;
    bool hasSecondMutingTable() const override;
    ReportRows areaTable(int picture) const override;
    ReportRows encoderInputTable(const EncoderInputSetting *encoder) const override;
    ReportRows patternSpeedTable(const EncoderPatternSetting &pattern) const override;
    ReportRows referenceAreaTable() const override;
    virtual void auxiliaryOutputRows(const SafetyData::SafetySensorSettings *settings,
                                     ReportRows &rows) const;

    static QString protectionName(int index);

private:
    // An area by 0-based id, named as the area pickers name it: number and
    // comment. The comment is the given area's, else the settings set's (a
    // set read from the scanner holds none).
    QString areaName(int areaId) const;

    using ProtectionTest = std::function<bool(int)>;
    using ProtectionRows = std::function<void(int, ReportRows &)>;

    // The protections a per-protection table covers (at most the eight the
    // settings set holds records for).
    int protectionCount() const;
    bool interlockEnabled(int protection) const;
    bool mutingEnabled(int protection) const;
    bool anyEnabled(const ProtectionTest &enabled) const;
    // An interlock or muting table: a title row, then per protection its
    // title and status rows and, when enabled, the rows of details.
    ReportRows protectionTable(int table, const QString &title, const ProtectionTest &enabled,
                               const ProtectionRows &details) const;
    void addRegionRows(const ReportArea &area, int kind, QString (*name)(int),
                       ReportRows &rows) const;
    static QString velocityText(qint64 velocity);
};
