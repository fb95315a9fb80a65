/*
 * Edits a range in two spin boxes inside one container. User edits pass through keepOrder, which
 * keeps the pair ordered, while initialize and setLocalValue change the boxes with signals
 * blocked. Each of these paths ends in one localValueChanged carrying both numbers.
 */
#include "minmaxspinbox.h"

#include "numberwidgetconfig.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QString rangeText(int minimum, int maximum)
{
    return MinMaxSpinBox::tr("%1 - %2").arg(minimum).arg(maximum);
}

// The JSON type picks the overload: an array gives one limit per element, while any other value
// becomes an object, empty if it was none, which leaves the limits alone.
void configureBox(QSpinBox *box, const QJsonValue &config, const QVariant &defaultValue)
{
    if (config.isArray())
        NumberWidgetConfig::configure(box, config.toArray(), defaultValue);
    else
        NumberWidgetConfig::configure(box, config.toObject(), defaultValue);
}

} // namespace

MinMaxSpinBox::MinMaxSpinBox(QWidget *parent, ExternalValueSource *source)
    : WidgetManager(parent, source), m_container(new QWidget)
{
    setEditor(m_container);
    auto *layout = new QHBoxLayout(m_container);
    layout->setContentsMargins(0, 0, 0, 0);
    m_minimum = new QSpinBox(m_container);
    m_maximum = new QSpinBox(m_container);
    // The range 0..0 marks a box as not configured, so the first configure takes the default
    // value.
    m_minimum->setRange(0, 0);
    m_maximum->setRange(0, 0);
    layout->addWidget(m_minimum, 1);
    layout->addWidget(new QLabel(QStringLiteral("-"), parent), 0);
    layout->addWidget(m_maximum, 1);
    connect(m_minimum, qOverload<int>(&QSpinBox::valueChanged), this,
            [this] { keepOrder(m_minimum, m_maximum); });
    connect(m_maximum, qOverload<int>(&QSpinBox::valueChanged), this,
            [this] { keepOrder(m_maximum, m_minimum); });
}

void MinMaxSpinBox::keepOrder(QSpinBox *changed, QSpinBox *other)
{
    if (m_maximum->value() < m_minimum->value()) {
        // Unblocked, the other box would re-enter keepOrder and signal a second time. With 10 - 20
        // shown, raising the minimum to 25 moves the maximum to 25 and signals once.
        const QSignalBlocker blocker(other);
        other->setValue(changed->value());
    }
    emit localValueChanged(localValue());
}

void MinMaxSpinBox::initialize(const QJsonArray &config, const QVariant &defaultValue)
{
    initializeBase(config, defaultValue);
    const QVariantList defaults = defaultValue.toList();
    // With fewer than two defaults or configurations both boxes stay as they are, but the signal
    // below is still sent.
    if (m_container && defaults.size() >= 2 && config.size() >= 2) {
        configureBox(m_minimum, config.at(0), defaults.at(0));
        configureBox(m_maximum, config.at(1), defaults.at(1));
    }
    emit localValueChanged(localValue());
}

void MinMaxSpinBox::initialize(const QJsonObject &config, const QVariant &defaultValue)
{
    initializeBase(config, defaultValue);
    emit localValueChanged(localValue());
}

QVariant MinMaxSpinBox::localValue() const
{
    // The boxes are children of the container and go with it, so this one check covers all three.
    if (!m_container)
        return QVariant();
    return QVariantList{m_minimum->value(), m_maximum->value()};
}

QString MinMaxSpinBox::localText() const
{
    return m_container ? rangeText(m_minimum->value(), m_maximum->value()) : QString();
}

QString MinMaxSpinBox::remoteText() const
{
    const QVariant remote = remoteValue();
    if (!remote.canConvert<QVariantList>() || remote.userType() == QMetaType::QString)
        return QString();
    const QVariantList values = remote.toList();
    if (values.size() < 2)
        return QString();
    return rangeText(values.at(0).toInt(), values.at(1).toInt());
}

void MinMaxSpinBox::setLocalValue(const QVariant &value)
{
    const QVariantList values = value.toList();
    if (!m_container || values.size() < 2)
        return;
    {
        // Both boxes are blocked so that keepOrder cannot alter a pair given in reverse: 20 - 10
        // stays so if the ranges allow it.
        const QSignalBlocker minimumBlocker(m_minimum.data());
        const QSignalBlocker maximumBlocker(m_maximum.data());
        m_minimum->setValue(values.at(0).toInt());
        m_maximum->setValue(values.at(1).toInt());
    }
    emit localValueChanged(localValue());
}
