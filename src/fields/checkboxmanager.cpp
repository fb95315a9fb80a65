/*
 * Presents a check box through the WidgetManager interface. Each change of the box is emitted as a
 * boolean by the lambda in the constructor, while setLocalValue() follows with the integer 1 or 0.
 * Both initialize() overloads set up the base first and then apply the default.
 */
#include "checkboxmanager.h"

CheckBoxManager::CheckBoxManager(QObject *parent, ExternalValueSource *source)
    : WidgetManager(parent, source), m_checkBox(new QCheckBox)
{
    setEditor(m_checkBox);
    useNormalWeight(m_checkBox);
    connect(m_checkBox, &QCheckBox::stateChanged, this,
            [this](int state) { emit localValueChanged(state == Qt::Checked); });
}

void CheckBoxManager::initialize(const QJsonObject &config, const QVariant &defaultValue)
{
    initializeBase(config, defaultValue);
    takeDefault(defaultValue);
}

void CheckBoxManager::initialize(const QJsonArray &config, const QVariant &defaultValue)
{
    initializeBase(config, defaultValue);
    takeDefault(defaultValue);
}

void CheckBoxManager::takeDefault(const QVariant &defaultValue)
{
    setLocalValue(defaultValue);
    // setLocalValue() returns without a signal when the box already has the default, so the value
    // is emitted here in any case.
    emit localValueChanged(localValue());
}

QVariant CheckBoxManager::localValue() const
{
    if (!m_checkBox)
        return QVariant();
    return m_checkBox->isChecked() ? 1 : 0;
}

QString CheckBoxManager::localText() const
{
    return m_checkBox && m_checkBox->isChecked() ? tr("Checked") : tr("Unchecked");
}

QString CheckBoxManager::remoteText() const
{
    bool ok = false;
    const int remote = remoteValue().toInt(&ok);
    return ok && remote == 1 ? tr("Checked") : tr("Unchecked");
}

void CheckBoxManager::setLocalValue(const QVariant &value)
{
    if (!m_checkBox || localValue() == value)
        return;
    // Numbers above 0 check the box; 0, negatives and text that is no number clear it.
    m_checkBox->setChecked(value.toInt() > 0);
    emit localValueChanged(localValue());
}

void CheckBoxManager::setText(const QString &text)
{
    if (m_checkBox)
        m_checkBox->setText(text);
}
