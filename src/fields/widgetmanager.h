#ifndef WIDGETMANAGER_H
#define WIDGETMANAGER_H

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class ExternalValueSource;

// Binds one editor widget to one setting value and keeps three values: the
// local one (what the editor shows), the remote one (what the scanner holds,
// or the default after initialisation) and the default. The editor is
// configured from the "values" of a setting descriptor. Setters signal only
// real changes.
class WidgetManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)

public:
    WidgetManager(QObject *parent, ExternalValueSource *source);
    // Schedules the editor for deletion when it still exists.
    ~WidgetManager() override;

    virtual QWidget *widget() const = 0;
    virtual void initialize(const QJsonObject &config, const QVariant &defaultValue);
    virtual void initialize(const QJsonArray &config, const QVariant &defaultValue);
    virtual QVariant localValue() const = 0;
    virtual QString localText() const = 0;
    virtual QString remoteText() const = 0;
    virtual void setLocalValue(const QVariant &value) = 0;
    virtual QString extraText() const { return QString(); }
    virtual int itemCount() const { return 0; }
    virtual QVariant remoteValue() const { return m_remoteValue; }
    virtual void setRemoteValue(const QVariant &value);
    // A value an owner leaves before a refill; the combo box selects it
    // again. Setting it signals nothing.
    virtual void setExtraValue(const QVariant &value) { m_extraValue = value; }
    virtual QVariant extraValue() const { return m_extraValue; }
    virtual void setText(const QString &text);

    bool isModified() const { return localValue() != remoteValue(); }
    // Configures the editor again with the remote value as default, keeping
    // the local value.
    void reInitialize();

    QVariant defaultValue() const { return m_defaultValue; }
    ExternalValueSource *externalValueSource() const { return m_source; }

public slots:
    void reset();
    void setDefault();
    void clean();
    void setLanguage(const QString &language);
    void setDefaultValue(const QVariant &defaultValue);

signals:
    void languageChanged(const QString &language);
    void localValueChanged(const QVariant &localValue);
    void remoteValueChanged(const QVariant &remoteValue);
    void defaultValueChanged(const QVariant &defaultValue);

protected:
    // The part of initialize that every kind runs first.
    void initializeBase(const QJsonObject &config, const QVariant &defaultValue);
    void initializeBase(const QJsonArray &config, const QVariant &defaultValue);
    // The widget scheduled for deletion with the manager.
    void setEditor(QWidget *editor) { m_editor = editor; }
    // Normal weight, so that an editor does not take a bold font from its
    // surroundings.
    static void useNormalWeight(QWidget *widget);

private:
    void storeDefaults(const QVariant &defaultValue);

    ExternalValueSource *m_source;
    QVariant m_remoteValue;
    QJsonArray m_arrayConfig;
    QJsonObject m_objectConfig;
    QVariant m_defaultValue;
    QVariant m_extraValue;
    QPointer<QWidget> m_editor;
};

#endif // WIDGETMANAGER_H
