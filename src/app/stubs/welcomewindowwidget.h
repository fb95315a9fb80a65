#ifndef WELCOMEWINDOWWIDGET_H
#define WELCOMEWINDOWWIDGET_H

#include "callrecorder.h"
#include "versiontype.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QWidget>

// Stand-in for the start page: the page's signals and slots, with every slot
// call recorded and the project type kept, so that the main window can be
// built and driven before the page itself exists.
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

    ProjectType projectType() const { return m_projectType; }

    CallRecorder calls;

signals:
    void newProject(WelcomeWindowWidget::ProjectType projectType);
    void openProject();
    void templateFileOpened(QJsonObject param);
    void connectToSerialSensor(QString port, long baud);
    void connectToEthernetSensor(QString address, ushort port);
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

private:
    ProjectType m_projectType = NoProject;
};

#endif // WELCOMEWINDOWWIDGET_H
