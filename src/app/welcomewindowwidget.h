#ifndef WELCOMEWINDOWWIDGET_H
#define WELCOMEWINDOWWIDGET_H

#include "portlisting.h"
#include "versiontype.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class EthernetConnectionWidget;

namespace Ui {
class WelcomeWindowWidget;
}

// The start page: New, Open and Connect (serial or Ethernet form in tabs),
// Quit, the maker's logo and the scanner model's picture, and a read-only
// copy of the version selector. It never acts on a project or a link
// itself; it emits requests for its host.
class WelcomeWindowWidget : public QWidget
{
    Q_OBJECT

public:
    enum ProjectType : int {
        NoProject = 0,
        Qxr20pProject = 1,
        SensorProject = 2,
    };
    Q_ENUM(ProjectType)

    explicit WelcomeWindowWidget(QWidget *parent = nullptr);
    ~WelcomeWindowWidget() override;

    // The source of the present serial ports (the machine's by default);
    // takes effect at the next rescan.
    void setPortListing(PortListing listing);

    // Asked before Quit ends the application; Quit does nothing when it
    // answers false. Without one Quit ends at once.
    void setQuitConfirmation(std::function<bool()> confirmation);

    ProjectType projectType() const { return m_projectType; }
    QString languageCode() const { return m_languageCode; }
    // The entries of the serial form's device list.
    QStringList serialDevices() const;
    // The Ethernet connection form of the Connect tab.
    EthernetConnectionWidget &ethernetForm() const;
    int currentConnectionTab() const;

signals:
    void newProject(WelcomeWindowWidget::ProjectType projectType);
    void openProject();
    void templateFileOpened(const QJsonObject &param);
    void connectToSerialSensor(const QString &port, long baud);
    void connectToEthernetSensor(const QString &address, ushort port);
    void newButtonClicked();
    void versionTypeChanged(VersionType type);
    void ipAddressError();

public slots:
    void setProductName(const QString &productName);
    void setTemplateModel(const QJsonArray &model);
    void setVersionTypeModel(const QJsonObject &model);
    void setCurrentDevice(bool isSerial);
    void setProjectType(WelcomeWindowWidget::ProjectType type);
    void rescanPressed();
    void setVersionType(VersionType type);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void updateNewMenu();
    void quitButtonClicked();
    void openButtonClicked();
    void connectButtonClicked();
    void serialConnectRequest(bool status, const QString &port, long baud);
    void ethernetConnectRequest(bool status, const QString &address, ushort port);

private:
    QString titleAt(int index) const;

    std::unique_ptr<Ui::WelcomeWindowWidget> ui;
    ProjectType m_projectType = NoProject;
    QHash<QString, QStringList> m_templateTitles;
    QString m_languageCode = QStringLiteral("en");
    PortListing m_listing;
    std::function<bool()> m_quitConfirmation;
};

#endif // WELCOMEWINDOWWIDGET_H
