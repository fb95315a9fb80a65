#ifndef SERIALCONNECTIONWIDGET_H
#define SERIALCONNECTIONWIDGET_H

#include <QStringList>
#include <QWidget>

#include <memory>

class QAbstractButton;

namespace Ui {
class SerialConnectionWidgetForm;
}

// The small form with which the user picks a scanner's serial port and asks
// to connect or disconnect. It never touches a link: it sends requests.
class SerialConnectionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SerialConnectionWidget(QWidget *parent = nullptr);
    ~SerialConnectionWidget() override;

    void setDevices(const QStringList &devices);
    QStringList devices() const;
    void selectBaudRate(int baud);
    int baudRate() const;
    void setBaudRateVisible(bool visible);
    void selectDevice(const QString &prefix);
    QString currentDevice() const;
    void setConnected(bool connected);
    bool isConnected() const { return m_connected; }
    void connectIfEnabled();
    void disconnectIfEnabled();
    // The button the user disconnects with.
    QAbstractButton *disconnectButton() const;

signals:
    void connectClicked();
    void disconnectClicked();
    void connectButtonEnabled(bool value);
    void disconnectButtonEnabled(bool value);
    void connectRequest(bool connection, const QString &device, long baude);
    void rescanRequest();

public slots:
    void connectPressed();
    void disconnectPressed();
    void rescanPressed();
    void deviceChanged(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void request(bool connection);
    void showPlaceholder();

    std::unique_ptr<Ui::SerialConnectionWidgetForm> ui;
    bool m_connected = false;
    bool m_empty = true;
};

#endif // SERIALCONNECTIONWIDGET_H
