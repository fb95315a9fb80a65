#ifndef FILETRANSMITWIDGET_H
#define FILETRANSMITWIDGET_H

#include "sdcardsettings.h"
#include "versiontype.h"

#include <QPointer>
#include <QWidget>

class AreaTableModel;
class FoeFilePair;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class SafetySensor;
class SerialNumberWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// Saves a configuration as the two FoE transfer files for a list of target
// devices, each given by its serial number and password. The device table
// can be filled from and copied to the clipboard, and its serial numbers
// filled from a loaded FoE device record.
class FileTransmitWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxDevices = 100;

    explicit FileTransmitWidget(QWidget *parent = nullptr);

    void setSensor(SafetySensor *sensor);
    // Keeps the settings set and the area model for the next save.
    void prepare(SafetyData::SafetySensorSettings *settings, AreaTableModel *areaModel);
    void resetDeviceTable();

    // The device list of the save: one entry per row, in row order.
    QList<QByteArray> deviceEntries() const;
    int rowCount() const;
    SerialNumberWidget *serialCell(int row) const;
    QLineEdit *passwordCell(int row) const;
    bool isSaveEnabled() const;

signals:
    void sdCardSaveSucceeded();

public slots:
    void setSDCardSerialNumber(const SDCardSettings &settings);
    void setIPAddressVisible(bool visible);
    void setVersionType(VersionType type);
    void changeDeviceTableItem(int rowCount);
    void changeLineEditText(const QString &text = QString());
    void saveSDCardInfo();
    void pasteFromClipBoard();
    void copyToClipboard();

protected:
    void changeEvent(QEvent *event) override;

private:
    void addDeviceRow(int row);
    // Both transfer files of the page's configuration into the pair's folder.
    bool writeFiles(FoeFilePair &pair);
    // The message of a failed save: the file and why, or that no transfer
    // files could be made.
    static QString failureText(const FoeFilePair &pair);
    // Asks before the pair's files in its folder are replaced; true when
    // there are none or the user agreed.
    bool replaceConfirmed(const FoeFilePair &pair);
    // Saves into the folder: a save cut off there before is undone, files
    // there are replaced only when the user agrees.
    void saveInto(const QString &folder);
    void retranslate();

    QPointer<SafetySensor> m_sensor;
    SafetyData::SafetySensorSettings *m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QPointer<AreaTableModel> m_areaModel;
    VersionType m_versionType = -1;

    QGroupBox *m_group;
    QLabel *m_countLabel;
    QSpinBox *m_deviceCount;
    QToolButton *m_copyButton;
    QToolButton *m_pasteButton;
    QLabel *m_devicesLabel;
    QTableWidget *m_table;
    QLabel *m_noteLabel;
    QLabel *m_note;
    QLabel *m_ipLabel;
    QCheckBox *m_excludeIp;
    QPushButton *m_saveButton;
};

#endif // FILETRANSMITWIDGET_H
