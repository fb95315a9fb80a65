#pragma once

#include "detectionlogdata.h"
#include "errorlogdata.h"
#include "fileareamanager.h"
#include "safetyerrordata.h"

#include <QButtonGroup>
#include <QJsonObject>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QTabWidget>
#include <QVector>

class AreaObject;
class AreaReportWidget;
class AreaSequenceSetting;
class DetectionLogReportWidget;
class EncoderInputSetting;
class EncoderPatternModel;
class ErrorLogModel;
class FunctionReportWidget;
class GeneralReportWidget;
class GeneralSetting;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class SafetySensor;
class SensingSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// The report-mode page: the configuration as a report (general, function
// and area pages), the scanner's error log and detection log with their
// Clear and Refresh buttons, and the PDF report of all of it.
class ReportWidget : public QTabWidget
{
    Q_OBJECT

public:
    // Milliseconds after a cleared log before Refresh is offered again.
    static constexpr int RefreshDelayMs = 1000;
    static constexpr int PatternRows = 32;

    explicit ReportWidget(QWidget *parent = nullptr);
    ~ReportWidget() override;

    void setSensor(SafetySensor *sensor);
    void changeVersionInfo(GeneralSetting *info);
    // No scanner is named any more, on the page or in its PDF.
    void clearVersionInfo();
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setProtectionCount(int count);
    // Shows the general report, reads both logs and starts the area
    // report from its first area.
    void enterReportMode();

    // The set given last while its giver keeps it, else the page's own.
    SafetyData::SafetySensorSettings *shownSettings() const;
    // The sensor the log requests go to; null before setSensor.
    SafetySensor *sensor() const;
    ErrorLogModel *ramErrorModel() const { return m_ramErrors; }
    ErrorLogModel *flashErrorModel() const { return m_flashErrors; }
    DetectionLogReportWidget *detectionLogPage() const;
    GeneralReportWidget *generalReport() const;
    FunctionReportWidget *functionReport() const;
    AreaReportWidget *areaReport() const;
    FileAreaManager *fileManager() const { return m_fileManager; }
    QStackedWidget *stackedWidget() const { return m_stack; }
    QLabel *updateTimeLabel() const { return m_updateTimeLabel; }
    QTableView *ramErrorTable() const { return m_ramTable; }
    QTableView *flashErrorTable() const { return m_flashTable; }
    // By object name: "outputPDF", "clearErrorLog", "refreshErrorLog", ...
    QPushButton *button(const QString &name) const;
    QToolButton *pageButton(int page) const;
    QVector<DetectionLogData> detectionLogs() const { return m_detectionLogs; }
    // The rows of an error table as the PDF report shows them.
    static SafetyErrorData errorData(const ErrorLogModel *model, const QString &text);

signals:
    void error(QString header, QString message);
    void encoderInputChanged(EncoderInputSetting *arg);
    void areaSequenceChanged(AreaSequenceSetting *arg);
    void sensingChanged(SensingSetting *arg);

public slots:
    void setRegionParametersModel(const QJsonObject &param);
    void updateErrorLog(const ErrorLogData &data);
    void clearErrorLog();
    void updateDetectionLog(const QVector<DetectionLogData> &logs);
    void clearDetectionLog();
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setZoomLevel(int level);
    void setCenterPos(QPointF pos);
    void clearErrorLogClicked();
    void readErrorLogClicked();
    void clearDetectLogClicked();
    void readDetectLogClicked();
    void currentIndexChanged(int index);
    void outputPDFFile();
    void showGeneralInfo(bool toggled);
    void showFunctionInfo(bool toggled);
    void showAreaConfigration(bool toggled);
    void onEncoderInputSet(EncoderInputSetting *setting);
    void onAreaSequenceSet(AreaSequenceSetting *setting);
    void onSensingSet(SensingSetting *setting);

protected:
    void changeEvent(QEvent *event) override;

private:
    using Request = bool (SafetySensor::*)();
    void setupForm();
    QWidget *buildProjectTab();
    QWidget *buildErrorTab();
    QWidget *buildDetectionTab();
    QPushButton *addButton(const QString &name);
    void retranslate();
    void loadErrorCatalogue();
    bool canRequest() const;
    void request(const QString &buttonName, Request send, const QString &failure);
    void enableLater(const QString &buttonName);
    // The name the report is written to; empty when the user cancelled.
    QString askReportName();
    // The given areas' comments to the Function page's pattern blocks.
    void showAreaComments();

    ErrorLogModel *m_ramErrors = nullptr;
    ErrorLogModel *m_flashErrors = nullptr;
    SafetyData::SafetySensorSettings *m_ownSettings = nullptr;
    QPointer<FileAreaManager> m_fileManager;
    QPointer<DetectionLogReportWidget> m_detectionPage;
    QPointer<GeneralReportWidget> m_generalReport;
    QPointer<FunctionReportWidget> m_functionReport;
    QPointer<AreaReportWidget> m_areaReport;
    EncoderPatternModel *m_patternModel = nullptr;
    QButtonGroup m_pageButtons;
    EncoderInputSetting *m_encoderInput = nullptr;
    AreaSequenceSetting *m_areaSequence = nullptr;
    SensingSetting *m_sensing = nullptr;

    QPointer<SafetySensor> m_sensor;
    // The set shown: a borrowed one while its giver keeps it, else the own.
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QVector<QSharedPointer<AreaObject>> m_areas;
    QVector<DetectionLogData> m_detectionLogs;

    QStackedWidget *m_stack = nullptr;
    QLabel *m_errorHint = nullptr;
    QLabel *m_updateTimeLabel = nullptr;
    QTableView *m_ramTable = nullptr;
    QTableView *m_flashTable = nullptr;
    QGroupBox *m_ramBox = nullptr;
    QGroupBox *m_flashBox = nullptr;
    QWidget *m_detectionHolder = nullptr;
    QVector<QToolButton *> m_pages;
};
