#pragma once

#include "detectionlogdata.h"
#include "projectmanager.h"

class AreaSequenceSetting;
class SafetyProjectReport;

// The file manager of the settings report: it only saves. Each save builds
// a report, gives it the configuration, the pictures, the scanner's logs and
// the text tables, has it write the PDF and discards it again.
class PdfProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    explicit PdfProjectManager(QWidget *parent = nullptr);

    QString description() const override;
    QString extension() const override;
    // NoError when the PDF was written; FileAccessError when it was not (an
    // existing file of that name is then left as it was).
    OperationError save(const QString &fileName, bool flag) override;

    // The scanner's detection log; only the report shows it.
    QVector<DetectionLogData> detectionLogs() const { return detectionLogs_; }
    void setDetectionLogs(const QVector<DetectionLogData> &logs) { detectionLogs_ = logs; }

    // Gives the report every input of a save, in order.
    void prepareReport(SafetyProjectReport &report) const;
    // The destination areas of each area-sequence rule, shown from 1.
    static QHash<int, QString> areaSequenceTexts(const AreaSequenceSetting *sequence);

private:
    QVector<DetectionLogData> detectionLogs_;
};
