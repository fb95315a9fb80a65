/*
 * Keeps the address and port in the form's own fields, with no second copy, and turns button
 * presses into connect requests. A press goes through connectPressed() or disconnectPressed() to
 * request(), which locks both buttons and emits connectRequest. The form does no connecting
 * itself: the receiver answers by calling setConnected(), which sets the buttons and fields to the
 * new state and, on a connection, stores the endpoint for the next start.
 */
#include "ethernetconnectionwidget.h"

#include "savefailure.h"
#include "settingsfile.h"
#include "ui_ethernetconnectionwidget.h"

#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QVariantMap>
#include <QtDebug>

#include <utility>

namespace {

const QString LastAddressKey = SettingsKeys::lastAddress();
const QString LastPortKey = SettingsKeys::lastPort();

} // namespace

QString EthernetConnectionWidget::defaultAddress()
{
    return QStringLiteral("192.168.0.10");
}

EthernetConnectionWidget::EthernetConnectionWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::EthernetConnectionWidgetForm>())
{
    ui->setupUi(this);
    connect(ui->connect_button_, &QToolButton::clicked, this,
            &EthernetConnectionWidget::connectPressed);
    connect(ui->disconnect_button_, &QToolButton::clicked, this,
            &EthernetConnectionWidget::disconnectPressed);
    // The range comes before the value, because a spin box clamps what it is given: with Qt's
    // default maximum of 99, a stored 10940 would become 99.
    ui->port_spinbox_->setRange(MinimumPort, MaximumPort);
    // A stored address or port outside its range is not taken.
    const QVariantMap stored = readSettings();
    ui->address_lineedit_->setText(checkedLastAddress(stored.value(LastAddressKey)));
    ui->port_spinbox_->setValue(checkedLastPort(stored.value(LastPortKey)));
    // Connected after the stored values are filled in, so loading them is not announced as an
    // edit.
    connect(ui->address_lineedit_, &QLineEdit::textChanged, this,
            &EthernetConnectionWidget::addressChanged);
    // The range of 1 to 65535 fits an unsigned short, so the cast loses nothing.
    connect(ui->port_spinbox_, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int port) { emit portChanged(static_cast<unsigned short>(port)); });
}

void EthernetConnectionWidget::shareEndpoint(EthernetConnectionWidget &one,
                                             EthernetConnectionWidget &other)
{
    // The first form's values win; whatever the second one showed is overwritten before the two
    // are linked.
    other.setAddress(one.address());
    other.setPort(one.port());
    // Setting a form to what it shows changes nothing and signals nothing,
    // so the pair does not echo.
    for (auto [from, to] : {std::make_pair(&one, &other), std::make_pair(&other, &one)}) {
        connect(from, &EthernetConnectionWidget::addressChanged, to,
                &EthernetConnectionWidget::setAddress);
        connect(from, &EthernetConnectionWidget::portChanged, to,
                &EthernetConnectionWidget::setPort);
    }
}

// Defined here, where the generated form class is complete, as unique_ptr needs in order to delete
// it.
EthernetConnectionWidget::~EthernetConnectionWidget() = default;

void EthernetConnectionWidget::setAddress(const QString &address)
{
    // Setting even an equal text moves the cursor to the end and clears the undo history, which
    // would disturb typing when a linked form sends the text back.
    if (address != ui->address_lineedit_->text())
        ui->address_lineedit_->setText(address);
}

QString EthernetConnectionWidget::address() const
{
    return ui->address_lineedit_->text();
}

void EthernetConnectionWidget::setPort(unsigned short port)
{
    // The spin box clamps to its range, so 0 becomes 1.
    ui->port_spinbox_->setValue(port);
}

unsigned short EthernetConnectionWidget::port() const
{
    return static_cast<unsigned short>(ui->port_spinbox_->value());
}

void EthernetConnectionWidget::setPortVisible(bool visible)
{
    // A hidden box keeps its value, and port() still returns it for requests and saving.
    ui->port_spinbox_->setVisible(visible);
}

void EthernetConnectionWidget::setConnected(bool connected)
{
    // A failure goes to the log: the link is up and works without it, and
    // the same file's save at the end of the run names it to the user.
    SaveFailure failure;
    // The endpoint is stored when a connection is reported, not on a disconnect, so an address
    // that never connected does not replace the last good one.
    if (connected
        && !writeSettingsValues(
            {{LastAddressKey, address()}, {LastPortKey, static_cast<int>(port())}}, &failure))
        qWarning().noquote() << failure.message(settingsFilePath());
    ui->connect_button_->setEnabled(!connected);
    ui->disconnect_button_->setEnabled(connected);
    ui->address_lineedit_->setEnabled(!connected);
    ui->port_spinbox_->setEnabled(!connected);
    emit connectButtonEnabled(!connected);
    emit disconnectButtonEnabled(connected);
}

bool EthernetConnectionWidget::isValidAddress(const QString &text)
{
    // Skipping empty parts lets "192.168.0.10." through, while "192.168.10" fails with three
    // parts.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    QStringList numbers;
    for (const QString &part : parts) {
        bool ok = false;
        // Base 10 is fixed so that a leading zero does not mean octal: "010" is 10.
        const int value = part.toInt(&ok, 10);
        if (!ok || value < 0 || value > 255)
            return false;
        numbers << QString::number(value);
    }
    return numbers.join(QLatin1Char('.')) != QLatin1String("0.0.0.0");
}

bool EthernetConnectionWidget::isAddressValid() const
{
    return isValidAddress(address());
}

void EthernetConnectionWidget::connectIfEnabled()
{
    // isEnabled() is also false while a parent widget is disabled, so a disabled form ignores this
    // call too.
    if (ui->connect_button_->isEnabled())
        connectPressed();
}

void EthernetConnectionWidget::disconnectIfEnabled()
{
    if (ui->disconnect_button_->isEnabled())
        disconnectPressed();
}

QAbstractButton *EthernetConnectionWidget::disconnectButton() const
{
    return ui->disconnect_button_;
}

void EthernetConnectionWidget::connectPressed()
{
    // On a bad address the buttons stay as they were, so the user can correct it and press again.
    if (!isAddressValid()) {
        emit ipAddressError();
        return;
    }
    request(true);
}

void EthernetConnectionWidget::disconnectPressed()
{
    request(false);
}

void EthernetConnectionWidget::request(bool connection)
{
    // Both go off before the request is emitted, so a second press cannot get in while its
    // receivers run. They stay off until setConnected() is called.
    ui->connect_button_->setEnabled(false);
    ui->disconnect_button_->setEnabled(false);
    emit connectRequest(connection, address(), port());
    emit connectButtonEnabled(false);
    emit disconnectButtonEnabled(false);
}

void EthernetConnectionWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
