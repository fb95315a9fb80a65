#ifndef SENSORTRANSMITWIDGET_H
#define SENSORTRANSMITWIDGET_H

#include "safetyprotocolcommand.h"
#include "transmitplan.h"

#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class AreaTableModel;
class ProgressState;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// Follows the write of a configuration to the scanner: one row per write
// step that the configuration has, an overall bar with the current step's
// text, and the wait for the scanner's restart after a confirmed write.
// It only shows progress; the sensor object runs the write.
class SensorTransmitWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int RestartIntervalMs = 1000;
    // The overall bar's units per step: it shows the steps done and the
    // running step's share of its own row.
    static constexpr int StepScale = 100;

    explicit SensorTransmitWidget(QWidget *parent = nullptr);

    // Builds the rows for a new transmission of settings and the areas of
    // areaModel.
    void prepare(SafetyData::SafetySensorSettings *settings, AreaTableModel *areaModel);
    void setSensor(SafetySensor *sensor);
    // The time between two ticks of the restart wait.
    void setRestartInterval(int milliseconds);

    // The row widget of a step, null when the step has no row.
    ProgressState *rowOf(StateType step) const;
    QVector<StateType> rowSteps() const { return m_rowSteps; }
    // The step whose row runs now, -1 when none does.
    StateType runningStep() const;
    QString currentText() const { return m_currentText; }
    int overallValue() const;
    int overallMaximum() const;
    bool isRestartWaitRunning() const { return m_timer.isActive(); }

    static QString runningText(StateType step);
    static QString completionText(StateType step);

signals:
    void transmissionSucceeded();
    void transmissionFailed(StateType type);
    void cancelTriggered();
    void sensorWaitingStarted();

public slots:
    void completeWriteStartProcess();
    void completeParametersWrite();
    void completeReferenceAreaWrite();
    void completeProtectAreaWrite();
    void completeWarningAreaWrite();
    void completeMutingAreaWrite();
    void completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status);
    void failWriteStartProcess();
    void failParametersWrite();
    void failReferenceAreaWrite();
    void failProtectAreaWrite();
    void failWarningAreaWrite();
    void failMutingAreaWrite();
    void failWriteEndProcess();

    void updateParametersProgress(int count);
    void updateReferenceAreasProgress(int count);
    void updateProtectionAreasProgress(int count);
    void updateWarningAreasProgress(int count);
    void updateMutingAreasProgress(int count);

    void triggerCancel();
    void countSensorWaitInterval();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildTexts();
    void buildRows();
    void setRowState(StateType step, int state, const QString &text);
    void paintRow(int row);
    void completeStep(StateType done, StateType next);
    void failStep(StateType failed, StateType next);
    void updateRowProgress(StateType step, int count);
    void showProgressText();
    void finishRestartWait();
    StateType stepAfterParameters() const;
    StateType stepAfterProtection() const;
    StateType stepAfterWarning() const;
    void retranslate();

    QPointer<SafetySensor> m_sensor;
    SafetyData::SafetySensorSettings *m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    TransmitPlan m_plan;
    QMap<StateType, QString> m_runningTexts;
    QMap<StateType, QString> m_completionTexts;
    QVector<StateType> m_rowSteps;
    int m_progressCount = 0;
    QString m_currentText;
    int m_ticks = 0;
    QTimer m_timer;

    QLabel *m_sensorIcon;
    QLabel *m_operation;
    QLabel *m_pcIcon;
    QTableWidget *m_table;
    QLabel *m_stateLabel;
    QProgressBar *m_progress;
    QPushButton *m_cancelButton;
};

#endif // SENSORTRANSMITWIDGET_H
