/*
 * Connects one integer editor to the WidgetManager interface. Both initialize overloads and
 * setLocalValue change the editor with its signals blocked, then announce the result themselves
 * through localValueChanged. The editor is held by a QPointer, so the methods check for its
 * deletion before using it.
 */
#ifndef NUMBERWIDGETMANAGER_H
#define NUMBERWIDGETMANAGER_H

#include "numberwidgetconfig.h"
#include "widgetmanager.h"

#include <QPointer>
#include <QWidget>

// The common part of the managers of one integer editor (a spin box or a
// slider) that starts with the range 0..0 and emits valueChanged(int).
template<typename Widget>
class NumberWidgetManager : public WidgetManager
{
public:
    NumberWidgetManager(QWidget *parent, ExternalValueSource *source)
        : WidgetManager(parent, source), m_widget(new Widget(parent))
    {
        setEditor(m_widget);
        m_widget->setRange(0, 0);
    }

    QWidget *widget() const override { return m_widget; }

    void initialize(const QJsonObject &config, const QVariant &defaultValue) override
    {
        initializeBase(config, defaultValue);
        // The type of config selects the object or the array form of configure.
        if (m_widget)
            NumberWidgetConfig::configure(m_widget.data(), config, defaultValue);
        emit localValueChanged(localValue());
    }

    void initialize(const QJsonArray &config, const QVariant &defaultValue) override
    {
        initializeBase(config, defaultValue);
        if (m_widget)
            NumberWidgetConfig::configure(m_widget.data(), config, defaultValue);
        emit localValueChanged(localValue());
    }

    QVariant localValue() const override
    {
        // An invalid variant tells a deleted editor from one that shows 0.
        return m_widget ? QVariant(m_widget->value()) : QVariant();
    }

    QString localText() const override
    {
        return m_widget ? QString::number(m_widget->value()) : QString();
    }

    QString remoteText() const override { return remoteValue().toString(); }

    void setLocalValue(const QVariant &value) override
    {
        // An equal value returns without a signal.
        if (!m_widget || localValue() == value)
            return;
        {
            const QSignalBlocker blocker(m_widget.data());
            m_widget->setValue(value.toInt());
        }
        // Sends what the editor now holds, not the argument: with a range of 0..100, setting 150
        // shows and signals 100.
        emit localValueChanged(localValue());
    }

protected:
    Widget *editor() const { return m_widget; }

private:
    QPointer<Widget> m_widget;
};

#endif // NUMBERWIDGETMANAGER_H
