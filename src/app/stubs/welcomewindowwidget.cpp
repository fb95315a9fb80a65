/*
 * Logs the main window's slot calls with their arguments; only the project type is also stored,
 * for projectType() to read back.
 */
#include "welcomewindowwidget.h"

WelcomeWindowWidget::WelcomeWindowWidget(QWidget *parent) : QWidget(parent) {}

void WelcomeWindowWidget::setProductName(const QString &productName)
{
    calls.record(QStringLiteral("setProductName"), {productName});
}

void WelcomeWindowWidget::setTemplateModel(const QJsonArray &model)
{
    // The QVariant wrapper keeps the whole model as one argument; a bare list could be taken as
    // the argument list itself.
    calls.record(QStringLiteral("setTemplateModel"), {QVariant(model.toVariantList())});
}

void WelcomeWindowWidget::setVersionTypeModel(const QJsonObject &model)
{
    calls.record(QStringLiteral("setVersionTypeModel"), {QVariant(model.toVariantMap())});
}

void WelcomeWindowWidget::setCurrentDevice(bool isSerial)
{
    calls.record(QStringLiteral("setCurrentDevice"), {isSerial});
}

void WelcomeWindowWidget::setProjectType(ProjectType type)
{
    // Recorded as a plain int, so SensorProject appears as 2.
    calls.record(QStringLiteral("setProjectType"), {int(type)});
    m_projectType = type;
}

void WelcomeWindowWidget::rescanPressed()
{
    calls.record(QStringLiteral("rescanPressed"));
}

void WelcomeWindowWidget::setVersionType(VersionType type)
{
    calls.record(QStringLiteral("setVersionType"), {type});
}
