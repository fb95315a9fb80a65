/*
 * Moves a setting's value between the editor, the remote value and the default. initialize makes
 * remote and default equal and keeps the configuration for reInitialize. reset and setDefault copy
 * a stored value into the editor, while clean goes the other way and takes the editor's value as
 * the remote one.
 */
#include "widgetmanager.h"

#include <QWidget>

WidgetManager::WidgetManager(QObject *parent, ExternalValueSource *source)
    : QObject(parent), m_source(source)
{}

WidgetManager::~WidgetManager()
{
    // Null once the editor has been deleted elsewhere, for example with its parent widget.
    if (m_editor)
        m_editor->deleteLater();
}

void WidgetManager::initialize(const QJsonObject &config, const QVariant &defaultValue)
{
    initializeBase(config, defaultValue);
}

void WidgetManager::initialize(const QJsonArray &config, const QVariant &defaultValue)
{
    initializeBase(config, defaultValue);
}

void WidgetManager::initializeBase(const QJsonObject &config, const QVariant &defaultValue)
{
    storeDefaults(defaultValue);
    m_objectConfig = config;
}

void WidgetManager::initializeBase(const QJsonArray &config, const QVariant &defaultValue)
{
    storeDefaults(defaultValue);
    m_arrayConfig = config;
}

void WidgetManager::storeDefaults(const QVariant &defaultValue)
{
    setRemoteValue(defaultValue);
    setDefaultValue(defaultValue);
}

void WidgetManager::setRemoteValue(const QVariant &value)
{
    if (value == m_remoteValue)
        return;
    m_remoteValue = value;
    emit remoteValueChanged(value);
}

void WidgetManager::setText(const QString &) {}

void WidgetManager::reInitialize()
{
    // Read first, because initialize may change what the editor shows.
    const QVariant keep = localValue();
    // A stored array takes precedence; an empty one counts as none and the object is used.
    if (!m_arrayConfig.isEmpty())
        initialize(m_arrayConfig, remoteValue());
    else
        initialize(m_objectConfig, remoteValue());
    setLocalValue(keep);
}

void WidgetManager::reset()
{
    setLocalValue(remoteValue());
}

void WidgetManager::setDefault()
{
    setLocalValue(m_defaultValue);
}

void WidgetManager::clean()
{
    setRemoteValue(localValue());
}

void WidgetManager::setLanguage(const QString &language)
{
    emit languageChanged(language);
}

void WidgetManager::setDefaultValue(const QVariant &defaultValue)
{
    if (defaultValue == m_defaultValue)
        return;
    m_defaultValue = defaultValue;
    emit defaultValueChanged(defaultValue);
}

void WidgetManager::useNormalWeight(QWidget *widget)
{
    QFont font = widget->font();
    font.setWeight(QFont::Normal);
    widget->setFont(font);
}
