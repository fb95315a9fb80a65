#ifndef REGIONPARAMS_H
#define REGIONPARAMS_H

#include "batchupdatesupport.h"
#include "generatoritems.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariant>

// The extra parameters of one protection or warning region, held against a
// JSON descriptor array: names, defaults, allowed values and, per value, the
// name of the parameter that goes with it. Requests that are not allowed are
// snapped down to an allowed value. The values travel as "name=value" texts.
class RegionParams : public QObject, public BatchUpdateSupport
{
    Q_OBJECT
    Q_PROPERTY(QJsonArray model READ model WRITE setModel NOTIFY modelChanged)

public:
    // Generators with more values than this are taken as malformed.
    static constexpr int MaxGeneratedValues = MaxGeneratedItems;

    explicit RegionParams(QObject *parent = nullptr);

    // Takes over another set's model, names, values, defaults, allowed values
    // and field names, inside one batch.
    virtual void copy(const RegionParams &other);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool isDefault() const;
    QStringList parametersContent() const;
    void setParametersContent(QStringList list);

    QStringList parameterNames() const { return m_parameterNames; }
    QVariantList allowedValues(const QString &key) const { return m_allowedValues.value(key); }
    QVariant defaultValue(const QString &key) const { return m_defaultValues.value(key); }
    QString fieldName(const QString &key) const { return m_fieldNames.value(key); }

    Q_INVOKABLE QJsonArray model() const { return m_model; }

public slots:
    bool setValue(QString key, QVariant value);
    void setDefaultValue(QString key, QVariant defaultValue);
    void setValueForField(QString key, QVariant value);
    void setValueWithField(QString key, QVariant value, QVariant fieldValue);
    void reset();
    void setModel(QJsonArray model);

signals:
    void parametersChanged();
    void modelChanged(QJsonArray model);

protected:
    void onBeginUpdate() override;
    void onEndUpdate() override;

private:
    void storeValue(const QString &key, const QVariant &value);
    QJsonObject findItem(const QJsonArray &elements, const QString &name, bool *found) const;
    QString fieldFor(const QString &key, const QVariant &value) const;

    QJsonArray m_model;
    QStringList m_parameterNames;
    QHash<QString, QVariant> m_values;
    QHash<QString, QVariantList> m_allowedValues;
    QHash<QString, QVariant> m_defaultValues;
    QHash<QString, QString> m_fieldNames;
};

#endif // REGIONPARAMS_H
