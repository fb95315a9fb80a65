/*
 * Gives the wizard one object to connect to for both transfer pages. The course of a write comes
 * in through the slots, and its outcome leaves through the signals, which the pages raise.
 * preparePage is meant to run before the progress slots, because it is what makes the sensor page
 * build its rows.
 */
#ifndef TRANSMITWIDGET_H
#define TRANSMITWIDGET_H

#include "safetyprotocolcommand.h"
#include "sdcardsettings.h"
#include "transmitplan.h"
#include "versiontype.h"

#include <QStackedWidget>

// Only pointers to these classes are used here, so a caller that works with a page through the
// getters must include that page's own header.
class AreaTableModel;
class FileTransmitWidget;
class SafetySensor;
class SensorTransmitWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The wizard's last step: page 0 follows a write to the connected scanner,
// page 1 saves the FoE transfer files instead.
class TransmitWidget : public QStackedWidget
{
    Q_OBJECT

public:
    // The values are stack indexes and follow the order in which the constructor adds the pages.
    enum Page : int { SensorPage = 0, FilePage = 1 };

    explicit TransmitWidget(QWidget *parent = nullptr);

    // Shows the page; page 0 builds its rows for the transmission, page 1
    // keeps the pair for its next save.
    void preparePage(int page, SafetyData::SafetySensorSettings *settings,
                     AreaTableModel *areaModel);
    void setSensor(SafetySensor *sensor);
    void resetDeviceTable();

    // The pages stay owned by this widget; callers must not delete them.
    SensorTransmitWidget *sensorPage() const { return m_sensorPage; }
    FileTransmitWidget *filePage() const { return m_filePage; }

signals:
    void transmissionSucceeded();
    void transmissionFailed(StateType type);
    void sensorWaitStarted();
    void cancelTriggered();
    // Raised by the file page; the four signals above come from the sensor page.
    void sdCardSaveSucceeded();

public slots:
    void setSDCardInfo(const SDCardSettings &settings);
    void setVersionType(VersionType type);

    void updateParametersProgress(int count);
    void updateReferenceAreasProgress(int count);
    void updateProtectionAreasProgress(int count);
    void updateWarningAreasProgress(int count);
    void updateMutingAreasProgress(int count);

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

protected:
    void changeEvent(QEvent *event) override;

private:
    // Both are created in the constructor and deleted by Qt as children of this widget.
    SensorTransmitWidget *m_sensorPage;
    FileTransmitWidget *m_filePage;
};

#endif // TRANSMITWIDGET_H
