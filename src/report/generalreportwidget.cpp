/*
 * Builds two tables of names and values and keeps no other copy of the data: the getters read back
 * what the setters wrote into the table cells. The constructor appends the rows first, since
 * titles and values are later addressed by row number. Titles are written by retranslate() and
 * values by the setters, so a language change leaves the values alone. A LanguageChange event
 * reaches retranslate() through the languageChanged signal.
 */
#include "generalreportwidget.h"

#include "datetext.h"
#include "reportsection.h"
#include "reporttableview.h"
#include "valuehelpers.h"

#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// The order must match the list of names in retranslate(), where a name's position is its row. A
// new row needs an entry in both places, ahead of ProductRowCount, which is 6 here.
enum ProductRow {
    ProductIdentityRow,
    UserNameRow,
    DateRow,
    SlaveAddressRow,
    ConfigurationIdRow,
    ConfigurationIdNotFullRow,
    ProductRowCount
};

// Numbered from 0 again, as these rows belong to the second table.
enum SensorRow { ProductNameRow, FirmwareVersionRow, SerialNumberRow, SensorRowCount };

// What the scanner rows show while no scanner is named.
const QString NoScannerText = QStringLiteral("--");

} // namespace

GeneralReportWidget::GeneralReportWidget(QWidget *parent) : QWidget(parent)
{
    // Registration lets a GeneralSetting travel by value through queued connections, as
    // setVersionInfo() takes one.
    qRegisterMetaType<GeneralSetting>("GeneralSetting");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Filled in by reportSection() and reused for both sections, so it is copied into the member
    // before the second call.
    ReportTableView *table = nullptr;
    m_productGroup = reportSection(this, table);
    m_productTable = table;
    m_productTable->setWidth(100);
    // The rows start blank; retranslate() gives them their names at the end of the constructor.
    for (int row = 0; row < ProductRowCount; ++row)
        m_productTable->append(QString());
    fitSectionToTable(m_productGroup, m_productTable);
    layout->addWidget(m_productGroup);

    m_sensorGroup = reportSection(this, table);
    m_sensorTable = table;
    for (int row = 0; row < SensorRowCount; ++row)
        m_sensorTable->append(QString(), NoScannerText);
    fitSectionToTable(m_sensorGroup, m_sensorTable);
    layout->addWidget(m_sensorGroup);
    // Takes up the spare height, so that both sections stay at the top.
    layout->addStretch(1);

    connect(this, &GeneralReportWidget::languageChanged, this, &GeneralReportWidget::retranslate);
    // No language event comes at construction, so the first titles are set by a direct call.
    retranslate();
}

QString GeneralReportWidget::configurationID() const
{
    return m_productTable ? m_productTable->value(ConfigurationIdRow) : QString();
}

QString GeneralReportWidget::configurationIDNotFull() const
{
    return m_productTable ? m_productTable->value(ConfigurationIdNotFullRow) : QString();
}

// Gives the "--" placeholder, not an empty string, while no scanner is named; callers must tell
// the two apart.
QString GeneralReportWidget::productName() const
{
    return m_sensorTable ? m_sensorTable->value(ProductNameRow) : QString();
}

QString GeneralReportWidget::firmwareVersion() const
{
    return m_sensorTable ? m_sensorTable->value(FirmwareVersionRow) : QString();
}

QString GeneralReportWidget::serialNumber() const
{
    return m_sensorTable ? m_sensorTable->value(SerialNumberRow) : QString();
}

// Copies the values as they are now; a later change of the record shows only after another call.
// Null leaves the rows as they were.
void GeneralReportWidget::setProductInfo(GeneralSetting *general)
{
    if (!general || !m_productTable)
        return;
    m_productTable->updateValue(ProductIdentityRow,
                                GeneralSetting::shownName(general->productID()));
    m_productTable->updateValue(UserNameRow, GeneralSetting::shownName(general->userName()));
    m_productTable->updateValue(DateRow, shownDate(general->date()));
    m_productTable->updateValue(SlaveAddressRow, toHexString(general->slaveAddress(), 4));
    m_productTable->updateValue(ConfigurationIdRow, general->configurationID());
    m_productTable->updateValue(ConfigurationIdNotFullRow, general->configurationIDNotFull());
}

void GeneralReportWidget::setVersionInfo(GeneralSetting arg)
{
    if (!m_sensorTable)
        return;
    m_sensorTable->updateValue(ProductNameRow, arg.sensorModel());
    m_sensorTable->updateValue(FirmwareVersionRow, arg.firmwareVersion());
    m_sensorTable->updateValue(SerialNumberRow, arg.serialNumber());
}

// Resets the values only; the row names stay.
void GeneralReportWidget::clearVersionInfo()
{
    if (!m_sensorTable)
        return;
    for (const int row : {ProductNameRow, FirmwareVersionRow, SerialNumberRow})
        m_sensorTable->updateValue(row, NoScannerText);
}

void GeneralReportWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // retranslate() was connected in the constructor, so with direct connections it runs before
    // the slots that others connect later.
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}

void GeneralReportWidget::retranslate()
{
    if (m_productGroup)
        m_productGroup->setTitle(tr("Product information"));
    if (m_sensorGroup)
        m_sensorGroup->setTitle(tr("Sensor information"));
    if (m_productTable) {
        const QStringList names{tr("Product identity"),
                                tr("User name"),
                                tr("Date"),
                                tr("FSoE slave address"),
                                tr("Configuration ID (Complete settings)"),
                                tr("Configuration ID (Without IP configuration and Date)")};
        // The index doubles as the row: "Date" is at 2, which is DateRow.
        for (int row = 0; row < names.size(); ++row)
            m_productTable->updateTitle(row, names.at(row));
    }
    if (m_sensorTable) {
        const QStringList names{tr("Product name"), tr("Firmware version"), tr("Serial number")};
        for (int row = 0; row < names.size(); ++row)
            m_sensorTable->updateTitle(row, names.at(row));
    }
}
