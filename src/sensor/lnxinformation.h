#ifndef LNXINFORMATION_H
#define LNXINFORMATION_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

// The sensor information: an ordered list of key/value texts filled from the
// scanner's profile, with typed getters and their defaults for the keys the
// application knows. Lookups match the first key that starts with the asked
// key; keys need not be unique.
class LnxInformation : public QObject
{
    Q_OBJECT

public:
    explicit LnxInformation(QObject *parent = nullptr);

    // All keys in list order, without the first "status" key.
    Q_INVOKABLE QStringList getKeys() const;
    // The value of the first pair whose key starts with the given key, or the
    // fallback.
    Q_INVOKABLE QString getValue(const QString &key, const QString &fallback) const;
    Q_INVOKABLE QString getValue(const QString &key) const;

    Q_INVOKABLE int frontStep() const;
    Q_INVOKABLE int totalSteps() const;
    Q_INVOKABLE int stepsCount() const;
    Q_INVOKABLE int firstStep() const;
    Q_INVOKABLE int lastStep() const;
    Q_INVOKABLE int fieldOfView() const;
    Q_INVOKABLE QString productName() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE QString companyCode() const;
    Q_INVOKABLE QString firmwareVersion() const;
    // Ranges are stored unscaled and multiplied by the range resolution here.
    Q_INVOKABLE long maxRange() const;
    Q_INVOKABLE long minRange() const;
    Q_INVOKABLE long areaMaxRange() const;
    Q_INVOKABLE int maxAreas() const;
    Q_INVOKABLE int maxRegions() const;
    Q_INVOKABLE int rangeResolution() const;
    Q_INVOKABLE int errDistThreshold() const;
    // Hexadecimal; a text that does not convert gives 0xFFFFF.
    Q_INVOKABLE long errDistLimit() const;
    Q_INVOKABLE bool supportsDetached() const;
    Q_INVOKABLE QString sensorState() const;
    Q_INVOKABLE QString sensorStatus() const;
    Q_INVOKABLE QString sdCardState() const;
    Q_INVOKABLE QString sdCardStatus() const;

    // Replaces the value of the pair whose key is exactly the given one (the
    // first such), or appends a new pair.
    void setValue(const QString &key, const QString &value);
    void setProductName(const QString &name);
    // Appends a pair even when the key is present already, as a profile that
    // lists a key twice does; lookups keep finding the first.
    void appendValue(const QString &key, const QString &value);

signals:
    void error(QString header, QString message);
    void warning(QString header, QString message);
    void information(QString header, QString message);

private:
    int decimal(const QString &key, const QString &fallback) const;
    long scaledRange(const QString &key) const;

    QList<QPair<QString, QString>> m_values;
};

#endif // LNXINFORMATION_H
