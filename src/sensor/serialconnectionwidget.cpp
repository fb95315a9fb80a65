/*
 * Turns the user's choice of device and baud rate, and the button presses, into signals.
 * setDevices fills the list and sets m_empty, setConnected sets m_connected, and the two flags
 * decide which controls are enabled. A press goes through connectPressed or disconnectPressed to
 * request, which switches both buttons off and sends the device and rate. They stay off until
 * setConnected, or setDevices while unconnected, sets them again. An empty list shows a
 * placeholder text, which devices() and connectPressed must not take for a port.
 */
#include "serialconnectionwidget.h"

#include "portorder.h"
#include "ui_serialconnectionwidget.h"

#include <QEvent>
#include <QSignalBlocker>

namespace {

// The rate forced on a device entry with a space in its text. It must also stand in BaudItems, or
// selectBaudRate would not find it and would keep the earlier rate.
constexpr int TaggedBaudRate = 115200;

struct BaudItem
{
    const char *text;
    int rate;
};

constexpr BaudItem BaudItems[] = {
    {"115.2Kbps", 115200},
    {"230.4Kbps", 230400},
    {"460.8Kbps", 460800},
    {"921.6Kbps", 921600},
};

// The device list's usual widest, as the form gives it; the placeholder may
// widen it so that it is read whole in every language.
constexpr int DeviceListWidth = 150;

} // namespace

SerialConnectionWidget::SerialConnectionWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::SerialConnectionWidgetForm>())
{
    ui->setupUi(this);
    for (const BaudItem &item : BaudItems)
        ui->baude_combobox_->addItem(QString::fromLatin1(item.text), item.rate);
    selectBaudRate(TaggedBaudRate);

    connect(ui->connect_button_, &QToolButton::clicked, this,
            &SerialConnectionWidget::connectPressed);
    connect(ui->disconnect_button_, &QToolButton::clicked, this,
            &SerialConnectionWidget::disconnectPressed);
    connect(ui->rescan_button_, &QToolButton::clicked, this,
            &SerialConnectionWidget::rescanPressed);
    connect(ui->device_combobox_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SerialConnectionWidget::deviceChanged);

    // Runs before setBaudRateVisible: the placeholder may widen the list, and the form's maximum
    // width is then worked out from that.
    setDevices(QStringList());
    setBaudRateVisible(false);
}

// Defaulted here, where the Ui class is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
SerialConnectionWidget::~SerialConnectionWidget() = default;

void SerialConnectionWidget::setDevices(const QStringList &devices)
{
    const QString previous = ui->device_combobox_->currentText();
    {
        const QSignalBlocker blocker(ui->device_combobox_);
        ui->device_combobox_->clear();
        for (const QString &device : sortedPortEntries(devices)) {
            if (!device.isEmpty())
                ui->device_combobox_->addItem(device);
        }
    }
    // Keeps the user's choice if it is still listed. An empty previous text is a prefix of any
    // entry, so the first one is taken.
    selectDevice(previous);
    m_empty = ui->device_combobox_->count() == 0;

    if (!m_connected) {
        ui->device_combobox_->setEnabled(!m_empty);
        ui->connect_button_->setEnabled(!m_empty);
        ui->disconnect_button_->setEnabled(false);
        emit connectButtonEnabled(!m_empty);
        emit disconnectButtonEnabled(false);
    }
    if (m_empty)
        showPlaceholder();
    deviceChanged(ui->device_combobox_->currentIndex());
}

QStringList SerialConnectionWidget::devices() const
{
    QStringList entries;
    if (m_empty)
        return entries;
    for (int i = 0; i < ui->device_combobox_->count(); ++i)
        entries << ui->device_combobox_->itemText(i);
    return entries;
}

void SerialConnectionWidget::showPlaceholder()
{
    const QSignalBlocker blocker(ui->device_combobox_);
    QComboBox *combo = ui->device_combobox_;
    combo->clear();
    combo->addItem(tr("-- press rescan --"));
    // The form grows by just what the list grew. If the list goes from 150 to 180, the form gains
    // 30; a second call with the same hint adds nothing.
    const int before = combo->maximumWidth();
    combo->setMaximumWidth(qMax(DeviceListWidth, combo->sizeHint().width()));
    setMaximumWidth(maximumWidth() + combo->maximumWidth() - before);
}

void SerialConnectionWidget::selectBaudRate(int baud)
{
    const int index = ui->baude_combobox_->findData(baud);
    if (index >= 0)
        ui->baude_combobox_->setCurrentIndex(index);
}

int SerialConnectionWidget::baudRate() const
{
    return static_cast<int>(ui->baude_combobox_->currentData().toDouble());
}

void SerialConnectionWidget::setBaudRateVisible(bool visible)
{
    ui->baude_combobox_->setVisible(visible);
    // The base widths hold for a list 150 wide. With a list of 180 and the baud box hidden this
    // gives 270 + 180 - 150 = 300.
    setMaximumWidth((visible ? 420 : 270) + ui->device_combobox_->maximumWidth() - DeviceListWidth);
}

void SerialConnectionWidget::selectDevice(const QString &prefix)
{
    QComboBox *combo = ui->device_combobox_;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(prefix)) {
            combo->setCurrentIndex(i);
            // setCurrentIndex emits nothing when the index does not change, so the baud rule is
            // applied by hand as well.
            deviceChanged(i);
            return;
        }
    }
}

QString SerialConnectionWidget::currentDevice() const
{
    const QString text = ui->device_combobox_->currentText();
    // Cuts the entry at the first space, so "COM3 abc" gives "COM3". Without a space indexOf gives
    // -1, and left(-1) returns the whole text.
    return text.left(text.indexOf(QLatin1Char(' ')));
}

void SerialConnectionWidget::setConnected(bool connected)
{
    m_connected = connected;
    // Connect stays off while only the placeholder is listed: it would ask
    // for a port that does not exist.
    const bool canConnect = !connected && !m_empty;
    ui->connect_button_->setEnabled(canConnect);
    emit connectButtonEnabled(canConnect);
    ui->disconnect_button_->setEnabled(connected);
    emit disconnectButtonEnabled(connected);
    ui->device_combobox_->setEnabled(!connected);
    // Must come after the list is enabled or disabled: deviceChanged copies that state to the baud
    // box.
    deviceChanged(ui->device_combobox_->currentIndex());
    ui->rescan_button_->setEnabled(!connected);
}

void SerialConnectionWidget::connectIfEnabled()
{
    if (ui->connect_button_->isEnabled())
        connectPressed();
}

void SerialConnectionWidget::disconnectIfEnabled()
{
    if (ui->disconnect_button_->isEnabled())
        disconnectPressed();
}

QAbstractButton *SerialConnectionWidget::disconnectButton() const
{
    return ui->disconnect_button_;
}

void SerialConnectionWidget::connectPressed()
{
    // Without a listed port there is nothing to connect to.
    if (m_empty)
        return;
    request(true);
}

void SerialConnectionWidget::disconnectPressed()
{
    request(false);
}

void SerialConnectionWidget::request(bool connection)
{
    ui->connect_button_->setEnabled(false);
    ui->disconnect_button_->setEnabled(false);
    // Read before any signal goes out, so a slot that changes the list or rate cannot alter what
    // this request sends.
    const QString device = currentDevice();
    const long baud = baudRate();
    if (connection)
        emit connectClicked();
    else
        emit disconnectClicked();
    emit connectRequest(connection, device, baud);
    emit connectButtonEnabled(false);
    emit disconnectButtonEnabled(false);
}

void SerialConnectionWidget::rescanPressed()
{
    emit rescanRequest();
}

void SerialConnectionWidget::deviceChanged(int index)
{
    if (ui->device_combobox_->itemText(index).contains(QLatin1Char(' '))) {
        selectBaudRate(TaggedBaudRate);
        ui->baude_combobox_->setEnabled(false);
    } else {
        ui->baude_combobox_->setEnabled(ui->device_combobox_->isEnabled());
    }
}

void SerialConnectionWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Covers the form's own texts; the placeholder was added in code and is put in again in
        // the new language.
        ui->retranslateUi(this);
        if (m_empty)
            showPlaceholder();
    }
    QWidget::changeEvent(event);
}
