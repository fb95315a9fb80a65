#include "connectionwidget.h"

#include "ethernetconnectionwidget.h"
#include "linkfailure.h"
#include "serialconnectionwidget.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>
#include <QtDebug>

#include <utility>

ConnectionWidget::ConnectionWidget(QWidget *parent)
    : QWidget(parent), m_listing(systemPortListing()), m_progress(this)
{
    connect(&m_serial, &VConnection::disconnected, this, &ConnectionWidget::disconnectSerial);
    connect(&m_serial, &VConnection::connectionFailed, this, &ConnectionWidget::lostSerial);
    connect(&m_tcp, &VConnection::disconnected, this, &ConnectionWidget::disconnectEthernet);
    connect(&m_tcp, &VConnection::connectionFailed, this, &ConnectionWidget::lostEthernet);
    connect(&m_progress, &OperationProgress::operationCanceled, this,
            &ConnectionWidget::cancelOperation);
}

ConnectionWidget::~ConnectionWidget()
{
    // The links close themselves as they go; their last reports must not
    // reach a panel that is half destroyed.
    m_tcp.disconnect(this);
    m_serial.disconnect(this);
}

void ConnectionWidget::setSerialWidget(SerialConnectionWidget *form)
{
    m_serialForm = form;
    rescanPressed();
    if (!form)
        return;
    connect(form, &SerialConnectionWidget::rescanRequest, this, &ConnectionWidget::rescanPressed);
    connect(form, &SerialConnectionWidget::connectRequest, this,
            [this](bool connection, const QString &device, long baud) {
                if (!connection && isDisconnectRefused()) {
                    if (m_serialForm)
                        m_serialForm->setConnected(true);
                    return;
                }
                serialConnectPressed(connection, device, baud);
            });
}

void ConnectionWidget::setEthernetWidget(EthernetConnectionWidget *form)
{
    m_ethernetForm = form;
    if (!form)
        return;
    connect(form, &EthernetConnectionWidget::connectRequest, this,
            [this](bool connection, const QString &device, unsigned short port) {
                if (!connection && isDisconnectRefused()) {
                    if (m_ethernetForm)
                        m_ethernetForm->setConnected(true);
                    return;
                }
                ethernetConnectPressed(connection, device, port);
            });
}

void ConnectionWidget::setBusyIndicator(QWidget *widget)
{
    m_busy = widget;
}

void ConnectionWidget::setSerialBaudRate(int baud)
{
    if (m_serialForm)
        m_serialForm->selectBaudRate(baud);
}

void ConnectionWidget::setEthernetAddress(const QString &address)
{
    if (m_ethernetForm)
        m_ethernetForm->setAddress(address);
}

void ConnectionWidget::setEthernetPort(int port)
{
    if (m_ethernetForm)
        m_ethernetForm->setPort(static_cast<unsigned short>(port));
}

void ConnectionWidget::setConnectionType(int kind)
{
    m_kind = kind;
}

void ConnectionWidget::connectByType(int kind)
{
    m_kind = kind;
    if (kind == SerialKind && m_serialForm)
        m_serialForm->connectPressed();
    else if (kind == EthernetKind && m_ethernetForm)
        m_ethernetForm->connectPressed();
}

void ConnectionWidget::disconnectCurrent()
{
    if (!m_current || isDisconnectRefused())
        return;
    if (m_current->connectionType() == SerialConnectionType)
        disconnectSerial();
    else if (m_current->connectionType() == EthernetConnectionType)
        disconnectEthernet();
}

void ConnectionWidget::setDisconnectGuard(std::function<bool()> refuse)
{
    m_disconnectGuard = std::move(refuse);
}

void ConnectionWidget::setLinkLossOwner(std::function<bool()> owned)
{
    m_linkLossOwner = std::move(owned);
}

void ConnectionWidget::setLinkServedCheck(std::function<bool()> served)
{
    m_linkServedCheck = std::move(served);
}

bool ConnectionWidget::linkServed() const
{
    return !m_linkServedCheck || m_linkServedCheck();
}

bool ConnectionWidget::isDisconnectRefused() const
{
    return m_disconnectGuard && m_disconnectGuard();
}

void ConnectionWidget::setSerialConnected(bool connected)
{
    if (m_serialForm)
        m_serialForm->setConnected(connected);
    if (!connected)
        m_serial.close();
}

void ConnectionWidget::rescanAndSelect(const QString &port)
{
    rescanPressed();
    if (m_serialForm)
        m_serialForm->selectDevice(port);
}

void ConnectionWidget::setPortListing(PortListing listing)
{
    m_listing = std::move(listing);
}

void ConnectionWidget::closeTcpDevice()
{
    m_tcp.close();
}

void ConnectionWidget::rescanPressed()
{
    if (!m_serialForm)
        return;
    if (isConnecting()) {
        // The list is rebuilt once the running connect loop has ended, so the
        // form is not re-enabled under it.
        m_rescanPending = true;
        return;
    }
    m_serialForm->setDevices(scannerPortEntries(m_listing ? m_listing() : SerialPortPairs()));
}

void ConnectionWidget::serialConnectPressed(bool connection, const QString &device, long baude)
{
    emit information(QStringLiteral("open"),
                     QStringLiteral("device:%1 baude:%2").arg(device).arg(baude));
    if (!connection) {
        showBusy(true);
        emit connexionLost(&m_serial);
        if (m_ethernetForm)
            m_ethernetForm->setEnabled(true);
        showBusy(false);
        return;
    }
    connectLink({&m_serial, device, baude, DefaultSerialRetries, m_serialPauseMs});
}

void ConnectionWidget::ethernetConnectPressed(bool connection, const QString &device,
                                              unsigned short port)
{
    emit information(QStringLiteral("open"),
                     QStringLiteral("device:%1 port:%2").arg(device).arg(port));
    if (!connection) {
        showBusy(true);
        if (m_ethernetForm)
            m_ethernetForm->setConnected(false);
        emit connexionLost(&m_tcp);
        if (m_serialForm)
            m_serialForm->setEnabled(true);
        showBusy(false);
        return;
    }
    connectLink({&m_tcp, device, port, DefaultEthernetRetries, m_ethernetPauseMs});
}

void ConnectionWidget::setRetryPauses(int serialMs, int ethernetMs)
{
    m_serialPauseMs = qMax(0, serialMs);
    m_ethernetPauseMs = qMax(0, ethernetMs);
}

void ConnectionWidget::connectLink(const LoopPlan &plan)
{
    if (refuseWhileConnecting(plan.link))
        return;
    ++m_connectsRun;
    showBusy(true);
    const bool opened = runConnectLoop(plan);
    if (opened)
        deviceConnected(plan.link);
    else
        deviceConnectFailed(plan.link);
    showBusy(false);
    if (std::exchange(m_rescanPending, false))
        rescanPressed();
}

bool ConnectionWidget::refuseWhileConnecting(VConnection *requested)
{
    if (!isConnecting())
        return false;
    // One loop at a time: a request that arrives while one runs is dropped,
    // and a form that sent it is given back its idle state.
    qWarning() << "Connect request ignored: a connection attempt is running";
    if (requested == m_loopLink)
        return true;
    if (requested == &m_serial && m_serialForm)
        m_serialForm->setConnected(false);
    else if (requested == &m_tcp && m_ethernetForm)
        m_ethernetForm->setConnected(false);
    return true;
}

bool ConnectionWidget::runConnectLoop(const LoopPlan &plan)
{
    m_cancel = false;
    m_loopLink = plan.link;
    if (!m_reconnecting)
        m_connectServed = false;
    // A lost link is told as lost while it is opened again; one that never
    // served is still being connected to.
    m_progress.setSensorModel(m_reconnecting && m_connectServed
                                  ? LinkFailure::reconnecting(*plan.link)
                                  : tr("Connecting to sensor..."),
                              QString());
    m_progress.setTransferDirection(1);
    m_progress.resetProgress();
    m_progress.setCancelable(true);
    m_progress.show();

    const int attempts = connectionRetries(plan.defaultRetries);
    bool opened = false;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QCoreApplication::processEvents();
        if (m_cancel)
            break;
        if (plan.link->open(plan.device, plan.extra)) {
            opened = true;
            break;
        }
        pause(plan.pauseMs);
    }

    m_progress.setCancelable(false);
    m_progress.hide();
    m_loopLink = nullptr;
    if (opened && m_reconnecting) {
        m_restoredAt.start();
    } else {
        m_restoredAt.invalidate();
        m_quickLosses = 0;
    }
    return opened;
}

void ConnectionWidget::pause(int ms)
{
    if (m_cancel)
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    m_pauseLoop = &loop;
    loop.exec();
    m_pauseLoop = nullptr;
}

void ConnectionWidget::deviceConnected(VConnection *con)
{
    if (!con)
        return;
    if (con->connectionType() == SerialConnectionType) {
        if (m_serialForm)
            m_serialForm->setConnected(true);
        if (m_ethernetForm)
            m_ethernetForm->setEnabled(false);
    } else if (con->connectionType() == EthernetConnectionType) {
        if (m_ethernetForm)
            m_ethernetForm->setConnected(true);
        if (m_serialForm)
            m_serialForm->setEnabled(false);
    }
    emit connexionReady(con);
    m_current = con;
}

void ConnectionWidget::deviceConnectFailed(VConnection *con)
{
    if (!con)
        return;
    tellConnectFailure(con);
    m_current = nullptr;
    setFormsIdle(con->connectionType());
}

void ConnectionWidget::tellConnectFailure(VConnection *link)
{
    // A connect none of whose links served never connected, however often
    // its links were opened again.
    const QString message = m_reconnecting && m_connectServed
                                ? LinkFailure::reconnectFailed(*link, m_cancel)
                                : LinkFailure::connectFailed(*link, m_cancel);
    qWarning().noquote() << message;
    emit connexionError(message);
}

void ConnectionWidget::setFormsIdle(VConnectionType type)
{
    if (type == SerialConnectionType) {
        if (m_serialForm)
            m_serialForm->setConnected(false);
        if (m_ethernetForm)
            m_ethernetForm->setEnabled(true);
    } else if (type == EthernetConnectionType) {
        if (m_serialForm)
            m_serialForm->setEnabled(true);
        if (m_ethernetForm)
            m_ethernetForm->setConnected(false);
    }
}

void ConnectionWidget::disconnectEthernet()
{
    if (m_tcp.isConnected()) {
        ethernetConnectPressed(false, EthernetConnectionWidget::defaultAddress(),
                               EthernetConnectionWidget::DefaultPort);
        return;
    }
    setFormsIdle(EthernetConnectionType);
}

void ConnectionWidget::disconnectSerial()
{
    if (m_serial.isConnected()) {
        serialConnectPressed(false, QString(), 0);
        return;
    }
    setFormsIdle(SerialConnectionType);
}

void ConnectionWidget::cancelOperation()
{
    m_cancel = true;
    if (m_pauseLoop)
        m_pauseLoop->quit();
}

void ConnectionWidget::lostEthernet()
{
    handleLinkFailure(&m_tcp, EthernetKind);
}

void ConnectionWidget::lostSerial()
{
    handleLinkFailure(&m_serial, SerialKind);
}

void ConnectionWidget::handleLinkFailure(VConnection *link, LinkKind kind)
{
    // A refused attempt of the running loop is reported here too; the loop
    // retries by itself.
    if (m_loopLink == link)
        return;
    // Only the loss of a serving link is a failure of its own; the loss of
    // one that never served is an attempt, told once when the connect ends.
    const bool served = linkServed();
    if (served)
        qWarning() << "The link to" << link->deviceName() << link->deviceExtra()
                   << "was closed by the other end";
    if (link == m_current && m_linkLossOwner && m_linkLossOwner()) {
        // Told at once: the procedures' reply time-outs would keep the
        // window showing a link that is gone.
        qInfo() << "Link closed by the scanner under running procedures; not opened again";
        setFormsIdle(link->connectionType());
        emit connexionDropped(link);
        return;
    }
    // A link that never served, or was opened again and lost before it
    // could serve, counts against the attempts; one that served a while
    // starts the count anew.
    m_connectServed = m_connectServed || served;
    const bool quick = !served || (m_restoredAt.isValid() && m_restoredAt.elapsed() < QuickLossMs);
    m_restoredAt.invalidate();
    m_quickLosses = quick ? m_quickLosses + 1 : 0;
    const int attempts
        = connectionRetries(kind == SerialKind ? DefaultSerialRetries : DefaultEthernetRetries);
    const bool givenUp = quick && m_quickLosses >= attempts;
    setFormsIdle(link->connectionType());
    if (!givenUp)
        emit reconnectPending();
    emit connexionLost(link);
    if (givenUp) {
        m_quickLosses = 0;
        const QScopedValueRollback<bool> again(m_reconnecting, true);
        deviceConnectFailed(link);
        return;
    }
    reconnect(kind);
}

void ConnectionWidget::reconnect(LinkKind kind)
{
    m_kind = kind;
    // The link reports from inside its own socket or port handling; the new
    // connect loop starts once that has returned.
    QTimer::singleShot(0, this, [this, kind] {
        // The form's connect runs the attempts before it returns.
        {
            const QScopedValueRollback<bool> again(m_reconnecting, true);
            const int connectsRun = m_connectsRun;
            if (kind == SerialKind && m_serialForm)
                m_serialForm->connectPressed();
            else if (kind == EthernetKind && m_ethernetForm)
                m_ethernetForm->connectPressed();
            // A form with nothing to connect to (the port gone from the
            // listing with its device) makes no attempt: the loss is told
            // all the same, by the link's own last error.
            if (m_connectsRun == connectsRun && !isConnecting()) {
                m_cancel = false;
                deviceConnectFailed(kind == SerialKind ? static_cast<VConnection *>(&m_serial)
                                                       : &m_tcp);
            }
        }
        emit reconnectEnded();
    });
}

void ConnectionWidget::showBusy(bool busy)
{
    if (m_busy)
        m_busy->setVisible(busy);
}

int ConnectionWidget::connectionRetries(int defaultCount)
{
    const UserSettings settings;
    const QString key = UserSettings::connectionRetries();
    // A stored count that is not a number in the int range (one beyond it
    // does not wrap into some other count) gives no attempt.
    return settings.contains(key) ? settings.value(key, 0).toInt() : defaultCount;
}
