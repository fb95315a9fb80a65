#pragma once

#include "generalsetting.h"

#include <QPointer>
#include <QWidget>

class QGroupBox;
class ReportTableView;

// The report's general data: the configuration's product information and
// the identity read from the scanner, each as a table of names and values.
class GeneralReportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit GeneralReportWidget(QWidget *parent = nullptr);

    QString configurationID() const;
    QString configurationIDNotFull() const;
    QString productName() const;
    QString firmwareVersion() const;
    QString serialNumber() const;

    ReportTableView *productTable() const { return m_productTable; }
    ReportTableView *sensorTable() const { return m_sensorTable; }

signals:
    void languageChanged();

public slots:
    void setProductInfo(GeneralSetting *general);
    void setVersionInfo(GeneralSetting arg);
    // The scanner rows show "--" again: no scanner is named.
    void clearVersionInfo();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QPointer<QGroupBox> m_productGroup;
    QPointer<QGroupBox> m_sensorGroup;
    QPointer<ReportTableView> m_productTable;
    QPointer<ReportTableView> m_sensorTable;
};
