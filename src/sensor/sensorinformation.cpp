#include "sensorinformation.h"

#include "ui_sensorinformation.h"
#include "vsensor.h"

#include <QEvent>
#include <QPixmap>

namespace {

constexpr int VersionItemCount = 7;
constexpr int ProductItem = 0;
constexpr int FirmwareItem = 1;
constexpr int SerialItem = 5;

QString scannerText(const QByteArray &item)
{
    // Every byte counts, a NUL included.
    return QString::fromLatin1(item.constData(), item.size()).trimmed();
}

} // namespace

SensorInformation::SensorInformation(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::SensorInformation>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The picture keeps its own size and shape: the layout gives the
    // dialog the height it needs instead of squeezing it.
    const QPixmap picture(QStringLiteral(":/sensors/tlm_50p"));
    ui->sensorIcon->setScaledContents(false);
    ui->sensorIcon->setPixmap(picture);
    ui->sensorIcon->setFixedSize(picture.size());
    connect(ui->closeButton, &QToolButton::clicked, this, &QDialog::close);
}

SensorInformation::~SensorInformation() = default;

void SensorInformation::setSensor(VSensor *sensor)
{
    m_sensor = sensor;
}

void SensorInformation::setSdCardStatusVisible(bool visible)
{
    ui->sdCardStatusLabel_text->setVisible(visible);
    ui->sdCardStatusLabel->setVisible(visible);
}

bool SensorInformation::sensorConnected() const
{
    return m_sensor && m_sensor->isConnected();
}

void SensorInformation::onVersionInfoReady(const QList<QByteArray> &data)
{
    if (data.size() != VersionItemCount)
        return;
    m_productName = scannerText(data.at(ProductItem));
    m_firmwareVersion = scannerText(data.at(FirmwareItem));
    m_serialNumber = scannerText(data.at(SerialItem));
    showReportedValues();
    ui->sensorStatusLabel->setText(sensorConnected() ? tr("Connected") : tr("Disconnected"));
}

void SensorInformation::showReportedValues()
{
    ui->productNameLabel->setText(m_productName);
    ui->firmwareVersionLabel->setText(m_firmwareVersion);
    ui->serialNumberLabel->setText(m_serialNumber);
}

void SensorInformation::disconnectionState()
{
    // No scanner is connected, so none reports anything: the values say so
    // in words, as before the first connection.
    m_productName.clear();
    m_firmwareVersion.clear();
    m_serialNumber.clear();
    const QString none = tr("Not Available");
    for (QLabel *value : {ui->productNameLabel, ui->firmwareVersionLabel, ui->serialNumberLabel})
        value->setText(none);
    ui->sensorStatusLabel->setText(tr("Disconnected"));
}

void SensorInformation::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (sensorConnected()) {
            showReportedValues();
            ui->sensorStatusLabel->setText(tr("Connected"));
        } else {
            disconnectionState();
        }
    }
    QDialog::changeEvent(event);
}

void SensorInformation::showEvent(QShowEvent *)
{
    // Shown where its geometry puts it, not centred over the parent.
}
