/*
 * Holds two pages in a stack and stands between them and the rest of the wizard. Calls run inward:
 * the progress, completion and failure slots hand their argument unchanged to the sensor page,
 * while the device table, SD card and version calls go to the file page. Results run outward:
 * signals of the pages are connected to signals of this widget, so a listener can connect here
 * without knowing the page. preparePage picks the page and gives it the settings and the area
 * model.
 */
#include "transmitwidget.h"

#include "filetransmitwidget.h"
#include "sensortransmitwidget.h"

#include <QEvent>

TransmitWidget::TransmitWidget(QWidget *parent)
    : QStackedWidget(parent), m_sensorPage(new SensorTransmitWidget(this)),
      m_filePage(new FileTransmitWidget(this))
{
    // The order of insertion gives the indexes: the first widget gets 0, the second 1. They must
    // match SensorPage and FilePage, since preparePage hands the enum's value straight to
    // setCurrentIndex.
    addWidget(m_sensorPage);
    addWidget(m_filePage);
    setCurrentIndex(SensorPage);
    connect(m_sensorPage, &SensorTransmitWidget::transmissionSucceeded, this,
            &TransmitWidget::transmissionSucceeded);
    connect(m_sensorPage, &SensorTransmitWidget::transmissionFailed, this,
            &TransmitWidget::transmissionFailed);
    // The page's sensorWaitingStarted leaves this widget under a slightly different name,
    // sensorWaitStarted.
    connect(m_sensorPage, &SensorTransmitWidget::sensorWaitingStarted, this,
            &TransmitWidget::sensorWaitStarted);
    connect(m_sensorPage, &SensorTransmitWidget::cancelTriggered, this,
            &TransmitWidget::cancelTriggered);
    connect(m_filePage, &FileTransmitWidget::sdCardSaveSucceeded, this,
            &TransmitWidget::sdCardSaveSucceeded);
    setWindowTitle(tr("Form"));
}

void TransmitWidget::preparePage(int page, SafetyData::SafetySensorSettings *settings,
                                 AreaTableModel *areaModel)
{
    // A stacked widget ignores an index it has no page for, so a value such as 2 leaves the shown
    // page as it was, and neither branch below prepares anything.
    setCurrentIndex(page);
    if (page == SensorPage)
        m_sensorPage->prepare(settings, areaModel);
    else if (page == FilePage)
        m_filePage->prepare(settings, areaModel);
}

void TransmitWidget::setSensor(SafetySensor *sensor)
{
    // A null sensor is not passed on, so this call cannot be used to clear the sensor the pages
    // were given before.
    if (!sensor)
        return;
    m_sensorPage->setSensor(sensor);
    m_filePage->setSensor(sensor);
}

void TransmitWidget::resetDeviceTable()
{
    m_filePage->resetDeviceTable();
}

void TransmitWidget::setSDCardInfo(const SDCardSettings &settings)
{
    m_filePage->setSDCardSerialNumber(settings);
}

void TransmitWidget::setVersionType(VersionType type)
{
    // Each change of version hides the address first, so whatever is to show it again has to run
    // after this line.
    m_filePage->setIPAddressVisible(false);
    m_filePage->setVersionType(type);
}

void TransmitWidget::updateParametersProgress(int count)
{
    m_sensorPage->updateParametersProgress(count);
}

void TransmitWidget::updateReferenceAreasProgress(int count)
{
    m_sensorPage->updateReferenceAreasProgress(count);
}

void TransmitWidget::updateProtectionAreasProgress(int count)
{
    m_sensorPage->updateProtectionAreasProgress(count);
}

void TransmitWidget::updateWarningAreasProgress(int count)
{
    m_sensorPage->updateWarningAreasProgress(count);
}

void TransmitWidget::updateMutingAreasProgress(int count)
{
    m_sensorPage->updateMutingAreasProgress(count);
}

void TransmitWidget::completeWriteStartProcess()
{
    m_sensorPage->completeWriteStartProcess();
}

void TransmitWidget::completeParametersWrite()
{
    m_sensorPage->completeParametersWrite();
}

void TransmitWidget::completeReferenceAreaWrite()
{
    m_sensorPage->completeReferenceAreaWrite();
}

void TransmitWidget::completeProtectAreaWrite()
{
    m_sensorPage->completeProtectAreaWrite();
}

void TransmitWidget::completeWarningAreaWrite()
{
    m_sensorPage->completeWarningAreaWrite();
}

void TransmitWidget::completeMutingAreaWrite()
{
    m_sensorPage->completeMutingAreaWrite();
}

void TransmitWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    m_sensorPage->completeWriteEndProcess(status);
}

void TransmitWidget::failWriteStartProcess()
{
    m_sensorPage->failWriteStartProcess();
}

void TransmitWidget::failParametersWrite()
{
    m_sensorPage->failParametersWrite();
}

void TransmitWidget::failReferenceAreaWrite()
{
    m_sensorPage->failReferenceAreaWrite();
}

void TransmitWidget::failProtectAreaWrite()
{
    m_sensorPage->failProtectAreaWrite();
}

void TransmitWidget::failWarningAreaWrite()
{
    m_sensorPage->failWarningAreaWrite();
}

void TransmitWidget::failMutingAreaWrite()
{
    m_sensorPage->failMutingAreaWrite();
}

void TransmitWidget::failWriteEndProcess()
{
    m_sensorPage->failWriteEndProcess();
}

void TransmitWidget::changeEvent(QEvent *event)
{
    // The title was translated once, in the constructor, and has to be looked up again when the
    // language changes.
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
    QStackedWidget::changeEvent(event);
}
