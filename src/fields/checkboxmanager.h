#ifndef CHECKBOXMANAGER_H
#define CHECKBOXMANAGER_H

#include "widgetmanager.h"

#include <QCheckBox>
#include <QPointer>

// An on/off setting: the local value is the integer 1 when checked, else 0.
// A toggle first reports a boolean, then (through setLocalValue) the integer.
class CheckBoxManager : public WidgetManager
{
    Q_OBJECT

public:
    CheckBoxManager(QObject *parent, ExternalValueSource *source);

    QWidget *widget() const override { return m_checkBox; }
    void initialize(const QJsonObject &config, const QVariant &defaultValue) override;
    void initialize(const QJsonArray &config, const QVariant &defaultValue) override;
    QVariant localValue() const override;
    QString localText() const override;
    QString remoteText() const override;
    void setLocalValue(const QVariant &value) override;
    void setText(const QString &text) override;

private:
    void takeDefault(const QVariant &defaultValue);

    QPointer<QCheckBox> m_checkBox;
};

#endif // CHECKBOXMANAGER_H
