/*
 * Keeps the three reported texts beside the labels that show them, so that a language change,
 * which resets the labels, can fill them in again while the scanner is connected.
 */
#ifndef SENSORINFORMATION_H
#define SENSORINFORMATION_H

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPointer>

#include <memory>

class VSensor;

namespace Ui {
class SensorInformation;
}

// The "Sensor information" dialog: product name, serial number and firmware
// version as the connected scanner reported them, and the connection state.
class SensorInformation : public QDialog
{
    Q_OBJECT

public:
    explicit SensorInformation(QWidget *parent = nullptr);
    // Defined in the source file, where Ui::SensorInformation is a complete type, as the
    // unique_ptr needs to delete it.
    ~SensorInformation() override;

    void setSensor(VSensor *sensor);
    void setSdCardStatusVisible(bool visible);

    QString productName() const { return m_productName; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    QString serialNumber() const { return m_serialNumber; }

signals:
    void error(const QString &header, const QString &message);
    void warning(const QString &header, const QString &message);
    void information(const QString &header, const QString &message);

public slots:
    void onVersionInfoReady(const QList<QByteArray> &data);
    void disconnectionState();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool sensorConnected() const;
    void showReportedValues();

    std::unique_ptr<Ui::SensorInformation> ui;
    // Not owned. The QPointer turns null when the sensor is destroyed, and sensorConnected() then
    // reports false.
    QPointer<VSensor> m_sensor;
    QString m_productName;
    QString m_firmwareVersion;
    QString m_serialNumber;
};

#endif // SENSORINFORMATION_H
