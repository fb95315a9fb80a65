#ifndef ETHERNETCONNECTIONWIDGET_H
#define ETHERNETCONNECTIONWIDGET_H

#include <QWidget>

#include <memory>

class QAbstractButton;

namespace Ui {
class EthernetConnectionWidgetForm;
}

// The small form with which the user types the scanner's IPv4 address and
// TCP port and asks to connect or disconnect. It checks the address before a
// connect request and remembers the last address and port that connected.
class EthernetConnectionWidget : public QWidget
{
    Q_OBJECT

public:
    // The port a scanner listens on, and the range the port box takes.
    static constexpr int DefaultPort = 10940;
    static constexpr int MinimumPort = 1;
    static constexpr int MaximumPort = 65535;
    // The address a scanner comes with.
    static QString defaultAddress();

    explicit EthernetConnectionWidget(QWidget *parent = nullptr);
    ~EthernetConnectionWidget() override;

    void setAddress(const QString &address);
    QString address() const;
    void setPort(unsigned short port);
    unsigned short port() const;
    void setPortVisible(bool visible);
    void setConnected(bool connected);
    bool isAddressValid() const;
    void connectIfEnabled();
    void disconnectIfEnabled();
    // The button the user disconnects with.
    QAbstractButton *disconnectButton() const;

    // The address check on any text: four dot-separated decimal parts of 0 to
    // 255 (empty parts are passed over), not all of them zero.
    static bool isValidAddress(const QString &text);

    // Makes two forms show one address and one port: an edit of either,
    // typed or set, shows in the other.
    static void shareEndpoint(EthernetConnectionWidget &one, EthernetConnectionWidget &other);

signals:
    void ipAddressError();
    void connectClicked();
    void disconnectClicked();
    void connectButtonEnabled(bool value);
    void disconnectButtonEnabled(bool value);
    void connectRequest(bool connection, const QString &address, unsigned short port);
    void addressChanged(const QString &address);
    void portChanged(unsigned short port);

public slots:
    void connectPressed();
    void disconnectPressed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void request(bool connection);

    std::unique_ptr<Ui::EthernetConnectionWidgetForm> ui;
};

#endif // ETHERNETCONNECTIONWIDGET_H
