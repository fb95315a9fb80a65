#ifndef MINMAXSPINBOX_H
#define MINMAXSPINBOX_H

#include "widgetmanager.h"

#include <QPointer>
#include <QSpinBox>

// A range setting edited in two spin boxes, "minimum - maximum"; the local
// value is the list of the two. The user cannot leave the minimum above the
// maximum; setLocalValue shows what it is given.
class MinMaxSpinBox : public WidgetManager
{
    Q_OBJECT

public:
    MinMaxSpinBox(QWidget *parent, ExternalValueSource *source);

    QWidget *widget() const override { return m_container; }
    // Two configurations, minimum box first, and a default list of two.
    void initialize(const QJsonArray &config, const QVariant &defaultValue) override;
    // Configures nothing.
    void initialize(const QJsonObject &config, const QVariant &defaultValue) override;
    QVariant localValue() const override;
    QString localText() const override;
    // Empty unless the remote value is a list of at least two values.
    QString remoteText() const override;
    // Always signals, also when the boxes already show the values.
    void setLocalValue(const QVariant &value) override;

    QSpinBox *minimumBox() const { return m_minimum; }
    QSpinBox *maximumBox() const { return m_maximum; }

private:
    // The box the user did not touch follows when the pair would cross.
    void keepOrder(QSpinBox *changed, QSpinBox *other);

    QPointer<QWidget> m_container;
    QPointer<QSpinBox> m_minimum;
    QPointer<QSpinBox> m_maximum;
};

#endif // MINMAXSPINBOX_H
