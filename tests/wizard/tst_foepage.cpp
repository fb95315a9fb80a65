#include "areaobject.h"
#include "areatableitem.h"
#include "areatablemodel.h"
#include "fileareamanager.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "filetransmitwidget.h"
#include "foecutoffcase.h"
#include "foedevicetext.h"
#include "foefilepair.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "safetycatprotocol.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "serialnumberwidget.h"
#include "sourceconfiguration.h"
#include "testprogram.h"
#include "transferimageformat.h"
#include "transferxorbyte.h"
#include "transmitwidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

using Rows = QList<QPair<QString, QString>>;

Rows tableRows(const FileTransmitWidget &page)
{
    Rows rows;
    for (int row = 0; row < page.rowCount(); ++row)
        rows.append({page.serialCell(row)->text(), page.passwordCell(row)->text()});
    return rows;
}

// The payload of every frame (STX, four length digits, payload, four CRC
// digits, ETX) that writes a setting or a zone.
QList<QByteArray> writePayloads(const QList<QByteArray> &frames)
{
    static const QList<QByteArray> WriteCommands{"SW", "RW", "PW", "WW", "MW"};
    QList<QByteArray> payloads;
    for (const QByteArray &frame : frames) {
        const QByteArray payload = frame.mid(5, frame.size() - 10);
        if (WriteCommands.contains(payload.left(2)))
            payloads.append(payload);
    }
    return payloads;
}

// The FoE page of a transmission page as the wizard prepares it offline:
// the example configuration held by the editor (local copies), a sensor
// object with no link, and prompts that answer the folder dialog.
struct FoeRig
{
    FoeRig()
    {
        AreaTableModel *model = source.protocol->areaModel();
        for (int row = 0; row < model->rowCount(); ++row)
            model->resetArea(row);
        // The pages hold the first five interlock and muting records.
        for (int record = 5; record < SafetyData::SafetySensorSettings::ProtectionCount; ++record) {
            source.settings()->interlockSetting(record)->init();
            source.settings()->mutingSetting(record)->init();
        }
        // The area sequence page gives every row its destinations.
        source.settings()->areaSequenceSetting()->setDestination(
            {AreaSequenceDestination(nullptr, 1, {2}), AreaSequenceDestination(nullptr, 2, {1})});
        // The editor's copy differs from what the scanner holds.
        model->localArea(2)->setComment(QStringLiteral("FoE page comment"));
        page.setSensor(&rig.sensor);
        page.preparePage(TransmitWidget::FilePage, source.settings(), model);
    }
    FileTransmitWidget &foe() { return *page.filePage(); }
    QVector<QSharedPointer<AreaObject>> localAreas() const
    {
        return source.protocol->collectAreas(AreaTableItem::LocalAreaType);
    }
    int regionCount(int kind) const
    {
        int count = 0;
        for (const QSharedPointer<AreaObject> &area : localAreas())
            count += area->isReferenceArea() ? 0 : area->regionCount(kind);
        return count;
    }
    void fill(const Rows &rows)
    {
        QApplication::clipboard()->setText(FoeDeviceText::clipboardText(rows));
        foe().pasteFromClipBoard();
    }
    // Saves into the folder, answering a question about replacing files
    // there with `replace`; true when the save said it succeeded, with no
    // other box than the question.
    bool save(const QString &folder, QMessageBox::StandardButton replace = QMessageBox::Yes)
    {
        prompts.fileNames = QStringList{folder};
        prompts.answers = {replace};
        const int before = prompts.calls.size();
        foe().saveSDCardInfo();
        prompts.answers.clear();
        int questions = 0;
        for (int call = before; call < prompts.calls.size(); ++call)
            questions += prompts.calls.at(call).kind == QLatin1String("question") ? 1 : 0;
        return prompts.calls.size() == before + 2 + questions
               && prompts.calls.last().text == QStringLiteral("Transmission succeeded.");
    }

    SensorRig rig;
    SourceConfiguration source;
    TransmitWidget page;
    ScriptedPrompts prompts;
    QTemporaryDir dir;
};

const Rows TwoDevices{{"V1234567", "12345678"}, {"V7654321", "87654321"}};

} // namespace

// The FoE file page: the device table's text rules, the clipboard and
// device-record fills, and the save of the two transfer files with the
// real sensor object and file dispatcher.
class FoePageTest : public QObject
{
    Q_OBJECT

private slots:
    void filtersKeepTheCursor_data();
    void filtersKeepTheCursor();
    void typingIntoTheCells();
    void deviceEntries_data();
    void deviceEntries();
    void paste_data();
    void paste();
    void pasteBeyondTheTable_data();
    void pasteBeyondTheTable();
    void copyGivesThePastedRows();
    void deviceRecordsFillSerialNumbers_data();
    void deviceRecordsFillSerialNumbers();
    void versionTypeAndIpRow();
    void languageChangeAndForwarding();
    void saveWritesThePagesConfiguration();
    void cutConfigurationWriteKeepsBothOldFiles();
    void failedSavesClaimNothing();
    void borrowedSetGoneFallsBackToTheOwnSet();
    void cutOffSaveIsPutBackAndTold();
    void userFilesAfterCutOffSaveStay_data();
    void userFilesAfterCutOffSaveStay();
};

void FoePageTest::filtersKeepTheCursor_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("filtered");
    QTest::addColumn<int>("newCursor");

    QTest::newRow("serial clean") << false << "V1234567" << 8 << "V1234567" << 8;
    QTest::newRow("serial blank inside") << false << "V12 34" << 4 << "V1234" << 3;
    QTest::newRow("serial accents and signs") << false << "Vé1-2€3" << 7 << "V123" << 4;
    QTest::newRow("serial cursor clamped at 0") << false << "--V1" << 1 << "V1" << 0;
    QTest::newRow("password letters at the end") << true << "1234ab" << 6 << "1234" << 4;
    QTest::newRow("password letter in the middle") << true << "12x34" << 3 << "1234" << 2;
    QTest::newRow("password all removed") << true << "abc" << 3 << "" << 0;
    QTest::newRow("password full-width digits") << true << "1２3" << 3 << "13" << 2;
}

void FoePageTest::filtersKeepTheCursor()
{
    QFETCH(bool, password);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, filtered);
    QFETCH(int, newCursor);
    QLineEdit edit;
    edit.setText(text);
    edit.setCursorPosition(cursor);
    FoeDeviceText::applyFilter(&edit, password ? FoeDeviceText::filterPassword
                                               : FoeDeviceText::filterSerialNumber);
    QCOMPARE(edit.text(), filtered);
    QCOMPARE(edit.cursorPosition(), newCursor);
}

void FoePageTest::typingIntoTheCells()
{
    FileTransmitWidget page;
    page.show();
    QCOMPARE(page.rowCount(), 1);
    SerialNumberWidget *serial = page.serialCell(0);
    QLineEdit *password = page.passwordCell(0);
    QCOMPARE(serial->text(), QStringLiteral("V"));
    QVERIFY(!serial->isLabelVisible());
    QCOMPARE(password->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QVERIFY(!page.isSaveEnabled());

    serial->lineEdit()->setCursorPosition(1);
    QTest::keyClicks(serial->lineEdit(), QStringLiteral("12-34 567"));
    QCOMPARE(serial->text(), QStringLiteral("V1234567"));
    QTest::keyClicks(password, QStringLiteral("1234567"));
    QVERIFY(!page.isSaveEnabled());
    QTest::keyClicks(password, QStringLiteral("x"));
    QCOMPARE(password->text(), QStringLiteral("1234567"));
    QCOMPARE(password->cursorPosition(), 7);
    QTest::keyClicks(password, QStringLiteral("89"));
    QCOMPARE(password->text(), QStringLiteral("12345678"));
    QVERIFY(page.isSaveEnabled());
    // A second, empty row holds Save back again.
    page.findChild<QSpinBox *>("deviceCount")->setValue(2);
    QVERIFY(!page.isSaveEnabled());
    QCOMPARE(page.serialCell(1)->text(), QStringLiteral("V"));
}

void FoePageTest::deviceEntries_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("typical") << "V1234567"
                             << "12345678" << QByteArray("V1234567        12345678");
    QTest::newRow("sixteen") << "ABCDEFGHIJKLMNOP"
                             << "1" << QByteArray("ABCDEFGHIJKLMNOP1");
    QTest::newRow("longer is kept") << "ABCDEFGHIJKLMNOPQ"
                                    << "" << QByteArray("ABCDEFGHIJKLMNOPQ");
    QTest::newRow("empty") << ""
                           << "" << QByteArray(16, ' ');
}

void FoePageTest::deviceEntries()
{
    QFETCH(QString, serial);
    QFETCH(QString, password);
    QFETCH(QByteArray, entry);
    QCOMPARE(FoeDeviceText::deviceEntry(serial, password), entry);
}

void FoePageTest::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("saveEnabled");

    QTest::newRow("comma and semicolon")
        << "V1234567,12345678\nV7654321;87654321" << TwoDevices << true;
    QTest::newRow("tabs with CR LF") << "V1234567\t12345678\r\nV7654321\t87654321\r\n"
                                     << TwoDevices << true;
    QTest::newRow("serial only is skipped") << "V1111111\nV1234567 , 12345678 \n"
                                            << Rows{{"V1234567", "12345678"}, {"V", ""}} << false;
    QTest::newRow("three parts are skipped")
        << "V1,2,3\nV1234567,,12345678" << Rows{{"V1234567", "12345678"}, {"V", ""}} << false;
    QTest::newRow("separators only") << ",;\t\n,,\n\n" << Rows{{"V", ""}, {"V", ""}} << false;
    QTest::newRow("nothing") << "" << Rows{{"V", ""}} << false;
    QTest::newRow("outside Latin-1")
        << "Vé12345€67,1234五5678" << Rows{{"V1234567", "12345678"}} << true;
    QTest::newRow("one megabyte line")
        << QStringLiteral("V") + QString(1 << 20, QLatin1Char('7')) + QStringLiteral(",12345678")
        << Rows{{QStringLiteral("V777777777777777"), "12345678"}} << true;
}

void FoePageTest::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(Rows, rows);
    QFETCH(bool, saveEnabled);
    ScriptedPrompts prompts;
    FileTransmitWidget page;
    QApplication::clipboard()->setText(clipboard);
    page.pasteFromClipBoard();
    QCOMPARE(tableRows(page), rows);
    QCOMPARE(page.isSaveEnabled(), saveEnabled);
    QVERIFY(prompts.calls.isEmpty());
}

void FoePageTest::pasteBeyondTheTable_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("101") << 101;
    QTest::newRow("10,000") << 10000;
}

void FoePageTest::pasteBeyondTheTable()
{
    QFETCH(int, lines);
    ScriptedPrompts prompts;
    FileTransmitWidget page;
    QStringList text;
    for (int line = 0; line < lines; ++line)
        text.append(QStringLiteral("V%1,12345678").arg(line, 7, 10, QLatin1Char('0')));
    QApplication::clipboard()->setText(text.join(QLatin1Char('\n')));
    page.pasteFromClipBoard();
    QCOMPARE(page.rowCount(), FileTransmitWidget::MaxDevices);
    QCOMPARE(
        tableRows(page),
        Rows(QVector<QPair<QString, QString>>(FileTransmitWidget::MaxDevices, {"V", ""}).toList()));
    QCOMPARE(prompts.texts(),
             QStringList{"The clipboard has records exceeding the list capability"});
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Critical);
}

void FoePageTest::copyGivesThePastedRows()
{
    FileTransmitWidget page;
    QApplication::clipboard()->setText(QStringLiteral("V1234567,12345678\nV7654321;87654321\n"));
    page.pasteFromClipBoard();
    page.copyToClipboard();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("V1234567\t12345678\nV7654321\t87654321\n"));
}

void FoePageTest::deviceRecordsFillSerialNumbers_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("filled");
    QTest::newRow("none") << 0 << 1 << false;
    QTest::newRow("three") << 3 << 3 << true;
    QTest::newRow("150") << 150 << 100 << true;
}

void FoePageTest::deviceRecordsFillSerialNumbers()
{
    QFETCH(int, devices);
    QFETCH(int, rows);
    QFETCH(bool, filled);
    FileTransmitWidget page;
    page.passwordCell(0)->setText(QStringLiteral("11112222"));
    SDCardSettings record;
    for (int device = 0; device < devices; ++device)
        record.devices.append({QByteArray(" 12345")
                                   + QByteArray::number(device % 100).rightJustified(2, '0')
                                   + QByteArray("-\xe9 "),
                               QByteArray("99998888")});
    page.setSDCardSerialNumber(record);
    QCOMPARE(page.rowCount(), rows);
    QCOMPARE(page.serialCell(0)->text(), filled ? QStringLiteral("1234500") : QStringLiteral("V"));
    if (filled)
        QCOMPARE(page.serialCell(rows - 1)->text(),
                 QStringLiteral("12345%1").arg((rows - 1) % 100, 2, 10, QLatin1Char('0')));
    // Passwords never come from a record.
    QCOMPARE(page.passwordCell(0)->text(), QStringLiteral("11112222"));
    for (int row = 1; row < rows; ++row)
        QVERIFY(page.passwordCell(row)->text().isEmpty());
}

void FoePageTest::versionTypeAndIpRow()
{
    TransmitWidget transmit;
    FileTransmitWidget &page = *transmit.filePage();
    transmit.show();
    QCOMPARE(page.findChild<QLabel *>("note")->text(),
             QStringLiteral("Enter 7 digits serial number and 8 digits password."));
    QVERIFY(page.findChild<QCheckBox *>("excludeIp")->isVisibleTo(&page));
    QCOMPARE(page.findChild<QCheckBox *>("excludeIp")->text(),
             QStringLiteral("Exclude  IP address settings"));
    page.findChild<QSpinBox *>("deviceCount")->setValue(3);
    page.serialCell(0)->setText(QString());
    page.serialCell(1)->setText(QStringLiteral("1234567"));
    page.serialCell(2)->setText(QStringLiteral("AB12"));

    transmit.setVersionType(3);
    QCOMPARE(page.findChild<QLabel *>("note")->text(),
             QStringLiteral("Enter product serial number and 8 digits password."));
    QVERIFY(!page.findChild<QCheckBox *>("excludeIp")->isVisibleTo(&page));
    QVERIFY(!page.findChild<QLabel *>("ipLabel")->isVisibleTo(&page));
    QCOMPARE(tableRows(page), (Rows{{"V", ""}, {"V1234567", ""}, {"AB12", ""}}));
    QCOMPARE(page.serialCell(0)->lineEdit()->maxLength(), 16);
}

void FoePageTest::languageChangeAndForwarding()
{
    TransmitWidget transmit;
    FileTransmitWidget &page = *transmit.filePage();
    transmit.setVersionType(2);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    // Until the next version type the note is the one of the form.
    QCOMPARE(page.findChild<QLabel *>("note")->text(),
             QStringLiteral("Enter 7 digits serial number and 8 digits password."));

    SDCardSettings record;
    record.devices = {{"V1111111        ", "11111111"}, {"V2222222", "22222222"}};
    transmit.setSDCardInfo(record);
    QCOMPARE(tableRows(page), (Rows{{"V1111111", ""}, {"V2222222", ""}}));

    // Page 1 keeps the pair for the next save; an unknown page only switches.
    transmit.preparePage(TransmitWidget::FilePage, nullptr, nullptr);
    QCOMPARE(transmit.currentIndex(), int(TransmitWidget::FilePage));
    transmit.preparePage(7, nullptr, nullptr);
    QCOMPARE(transmit.currentIndex(), int(TransmitWidget::FilePage));
    transmit.resetDeviceTable();
    QCOMPARE(tableRows(page), (Rows{{"", ""}}));
}

void FoePageTest::saveWritesThePagesConfiguration()
{
    FoeRig t;
    SafetyCatProtocol *protocol = t.rig.sensor.currentProtocol();
    QVERIFY(protocol);
    SafetyData::SafetySensorSettings *sensorSettings = protocol->settings();
    AreaTableModel *sensorModel = t.rig.sensor.areaModel();
    const QList<QByteArray> sensorEncoded
        = t.source.encode(sensorSettings, protocol->collectAreas(AreaTableItem::LocalAreaType));
    QVERIFY(sensorEncoded != t.source.encoded());
    t.foe().findChild<QCheckBox *>("excludeIp")->setChecked(true);
    t.fill(TwoDevices);
    QVERIFY(t.foe().isSaveEnabled());
    QSignalSpy saved(&t.page, &TransmitWidget::sdCardSaveSucceeded);
    t.foe().show();
    QVERIFY(t.foe().grab().save(QCoreApplication::applicationDirPath()
                                + QStringLiteral("/wizard-foe.png")));

    // Old files of the same names are replaced once the user agreed.
    const QString body = QDir(t.dir.path()).filePath(QStringLiteral("foe_config.foe"));
    const QString configuration = QDir(t.dir.path()).filePath(QStringLiteral("foe_config.kzf"));
    QVERIFY(FileBytes::write(body, "old body")
            && FileBytes::write(configuration, "old configuration"));
    QVERIFY2(t.save(t.dir.path()), qPrintable(t.prompts.texts().join('|')));
    QCOMPARE(t.prompts.calls.at(0).kind, QStringLiteral("folder"));
    QCOMPARE(t.prompts.calls.at(0).title, QStringLiteral("Select folder"));
    QCOMPARE(t.prompts.calls.at(0).directory, QDir::currentPath());
    const PromptCall &question = t.prompts.calls.at(1);
    QCOMPARE(question.kind, QStringLiteral("question"));
    QCOMPARE(question.text, QStringLiteral("%1 and %2 already exist.").arg(body, configuration));
    QCOMPARE(question.informativeText, QStringLiteral("Do you want to replace them?"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"foe_config.foe", "foe_config.kzf"}));
    QCOMPARE(saved.count(), 1);

    // The body: the table's devices and the writes of the page's
    // configuration, not the sensor's.
    const SDCardSettings image
        = TransferImageFormat::read(FileBytes::read(body), TransferXorByte::current());
    // Serial numbers fill their 16-character field.
    QCOMPARE(image.devices,
             (QVector<QPair<QByteArray, QByteArray>>{{"V1234567        ", "12345678"},
                                                     {"V7654321        ", "87654321"}}));
    const QList<QByteArray> written = writePayloads(image.frames);
    const auto writesWith = [&written](const char *head, const QByteArray &part) {
        int count = 0;
        for (const QByteArray &payload : written)
            count += payload.startsWith(head) && payload.contains(part) ? 1 : 0;
        return count;
    };
    QCOMPARE(writesWith("SW", "FoE page comment"), 1);
    QCOMPARE(written.size(), t.source.writePayloads().size());
    const auto zoneWrites = [&writesWith](const char *command) {
        return writesWith(command, QByteArray());
    };
    QCOMPARE(zoneWrites("PW"), t.regionCount(RegionType::ProtectionRegion));
    QCOMPARE(zoneWrites("WW"), t.regionCount(RegionType::WarningRegion));
    QCOMPARE(zoneWrites("MW"), t.regionCount(RegionType::MutingRegion));
    // The sensor keeps its own set, area model and device list.
    QCOMPARE(protocol->settings(), sensorSettings);
    QCOMPARE(t.rig.sensor.areaModel(), sensorModel);
    QVERIFY(protocol->sdCardInfo().isEmpty());
    QCOMPARE(t.source.encode(sensorSettings, protocol->collectAreas(AreaTableItem::LocalAreaType)),
             sensorEncoded);

    // The configuration file opens with the same configuration.
    RegionFactory factory;
    AreaTableModel reopened;
    reopened.setRegionFactory(&factory);
    reopened.setRegionCount(SourceConfiguration::RegionSlots);
    FileAreaManager files;
    files.setAreaModel(&reopened);
    SafetyData::SafetySensorSettings *readSettings = nullptr;
    QVector<QSharedPointer<AreaObject>> readAreas;
    connect(&files, &FileAreaManager::sensorSettingsChanged, this,
            [&](SafetyData::SafetySensorSettings *settings) { readSettings = settings; });
    connect(&files, &FileAreaManager::allAreasChanged, this,
            [&](const QVector<QSharedPointer<AreaObject>> &areas) { readAreas = areas; });
    QVERIFY(files.openFile(configuration, nullptr));
    QVERIFY(readSettings);
    QCOMPARE(t.source.encode(readSettings, readAreas),
             t.source.encode(t.source.settings(), t.localAreas()));

    // One empty row is left, and Save waits for it to be complete.
    QCOMPARE(tableRows(t.foe()), (Rows{{"", ""}}));
    QVERIFY(!t.foe().isSaveEnabled());
    QVERIFY(!t.foe().findChild<QCheckBox *>("excludeIp")->isChecked());
    QCOMPARE(t.prompts.calls.last().icon, QMessageBox::Information);
}

void FoePageTest::cutConfigurationWriteKeepsBothOldFiles()
{
    FoeRig t;
    t.fill(TwoDevices);
    // The sizes of a whole save, to cut the configuration file and not the
    // body.
    QTemporaryDir measured;
    QVERIFY(t.save(measured.path()));
    const qint64 bodySize = QFileInfo(QDir(measured.path()).filePath("foe_config.foe")).size();
    const qint64 configurationSize
        = QFileInfo(QDir(measured.path()).filePath("foe_config.kzf")).size();
    QVERIFY2(bodySize < configurationSize,
             qPrintable(QStringLiteral("%1 %2").arg(bodySize).arg(configurationSize)));

    t.fill(TwoDevices);
    const QString body = QDir(t.dir.path()).filePath(QStringLiteral("foe_config.foe"));
    const QString configuration = QDir(t.dir.path()).filePath(QStringLiteral("foe_config.kzf"));
    QVERIFY(FileBytes::write(body, "old body")
            && FileBytes::write(configuration, "old configuration"));
    QSignalSpy saved(&t.page, &TransmitWidget::sdCardSaveSucceeded);
    bool limited = false;
    {
        FileSizeLimit limit(bodySize + (configurationSize - bodySize) / 2);
        limited = limit.isSet();
        QVERIFY(!t.save(t.dir.path()));
    }
    QVERIFY(limited);
    QCOMPARE(t.prompts.texts().last(),
             configuration + QStringLiteral(" could not be saved: the disk is full."));
    QCOMPARE(t.prompts.calls.last().icon, QMessageBox::Warning);
    QCOMPARE(FileBytes::read(body), QByteArray("old body"));
    QCOMPARE(FileBytes::read(configuration), QByteArray("old configuration"));
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"foe_config.foe", "foe_config.kzf"}));
    QCOMPARE(saved.count(), 0);
    // The table is kept for another try.
    QCOMPARE(tableRows(t.foe()), TwoDevices);
    QVERIFY(t.foe().isSaveEnabled());
}

void FoePageTest::failedSavesClaimNothing()
{
    FoeRig t;
    t.fill(TwoDevices);
    QSignalSpy saved(&t.page, &TransmitWidget::sdCardSaveSucceeded);

    // A cancelled folder dialog writes nothing and gives Save back.
    t.foe().saveSDCardInfo();
    QCOMPARE(t.prompts.calls.size(), 1);
    QVERIFY(t.foe().isSaveEnabled());

    // A folder that vanished, and one that cannot be written.
    const QString vanished = QDir(t.dir.path()).filePath(QStringLiteral("gone"));
    QVERIFY(!t.save(vanished));
    QCOMPARE(t.prompts.texts().last(),
             vanished
                 + QStringLiteral("/foe_config.foe could not be saved: its folder does not "
                                  "exist."));
    const QString locked = QDir(t.dir.path()).filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    const bool writable
        = QFileInfo(locked).isWritable() && FileBytes::write(locked + "/probe", "x");
    if (!writable) {
        QVERIFY(!t.save(locked));
        QCOMPARE(t.prompts.texts().last(),
                 locked
                     + QStringLiteral("/foe_config.foe could not be saved: its folder cannot "
                                      "be written."));
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A configuration with an area that cannot be sent whole.
    RegionObject *region = t.source.protocol->areaModel()->localArea(1)->regionObject(
        RegionType::ProtectionRegion, 0);
    QVERIFY(region);
    region->setResolution(0.5);
    QVERIFY(!t.save(t.dir.path()));
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(saved.count(), 0);
    QCOMPARE(tableRows(t.foe()), TwoDevices);
}

void FoePageTest::borrowedSetGoneFallsBackToTheOwnSet()
{
    FoeRig t;
    auto *borrowed = new SafetyData::SafetySensorSettings;
    borrowed->generalSetting()->setProductID(QStringLiteral("Borrowed set"));
    t.page.preparePage(TransmitWidget::FilePage, borrowed, t.source.protocol->areaModel());
    delete borrowed;
    t.fill(TwoDevices);
    QVERIFY(t.save(t.dir.path()));
    const SDCardSettings image = TransferImageFormat::read(
        FileBytes::read(QDir(t.dir.path()).filePath(QStringLiteral("foe_config.foe"))),
        TransferXorByte::current());
    for (const QByteArray &frame : image.frames)
        QVERIFY(!frame.contains("Borrowed set"));
    QCOMPARE(image.devices.size(), 2);
}

void FoePageTest::cutOffSaveIsPutBackAndTold()
{
    FoeRig t;
    t.fill(TwoDevices);
    const QString body = QDir(t.dir.path()).filePath(QStringLiteral("foe_config.foe"));
    const QString configuration = QDir(t.dir.path()).filePath(QStringLiteral("foe_config.kzf"));
    QVERIFY(FileBytes::write(body, "old body")
            && FileBytes::write(configuration, "old configuration"));
    // Another process's save ends between the two files going in.
    QVERIFY(cutOffSave(t.dir.path(), FoeFilePair::PutConfigurationIn));
    QCOMPARE(FileBytes::read(body), QByteArray("new body"));

    // The old pair is put back and then asked about, in one box.
    QVERIFY(t.save(t.dir.path()));
    QCOMPARE(t.prompts.texts(),
             (QStringList{QString(),
                          QStringLiteral("The last save of the FoE files in %1 was cut off.\nBoth "
                                         "files were restored to what they were before that "
                                         "save.\n\n%2 and %3 already exist.")
                              .arg(t.dir.path(), body, configuration),
                          QStringLiteral("Transmission succeeded.")}));
    QVERIFY(FileBytes::read(body) != "old body" && FileBytes::read(body) != "new body");
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"foe_config.foe", "foe_config.kzf"}));
}

// A save into a folder, with or without a pair A, is cut off at a step
// after its journal; the user then copies a pair B, or only one file of it,
// in. The next save through the page keeps every file of B byte for byte
// and A's files that B's hold the names of under free names, which the
// boxes name. On No nothing more is written and the box tells what the
// undoing did ("unchanged" only when it changed nothing), and the table
// stays for another save; on Yes the save replaces the pair and A's
// copies stay. (The files at every step are the cut-off test's.)
void FoePageTest::userFilesAfterCutOffSaveStay_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("withOldPair");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("equal");
    const auto add = [](FoeFilePair::Step step, const char *stepName, bool withOldPair,
                        const char *copied, const char *equal = "") {
        const QByteArray equalName = *equal ? QByteArray(", ") + equal + " equal" : QByteArray();
        for (const bool replace : {false, true})
            QTest::addRow("%s, %s, %s copied in%s, %s", stepName,
                          withOldPair ? "old pair" : "no old pair", copied, equalName.constData(),
                          replace ? "Yes" : "No")
                << int(step) << withOldPair << QString::fromLatin1(copied) << replace
                << QString::fromLatin1(equal);
    };
    // Pair B over a pair set aside; one file of B where the other file of
    // A is put back; one where A's own still stood.
    add(FoeFilePair::Commit, "commit", true, "pair");
    add(FoeFilePair::PutBodyIn, "put body in", true, "foe");
    add(FoeFilePair::SetOldConfigurationAside, "set old configuration aside", true, "kzf");
    // Nothing set aside yet: nothing changed.
    add(FoeFilePair::SetOldBodyAside, "set old body aside", true, "pair");
    // No pair before: nothing is said to be put back.
    add(FoeFilePair::Commit, "commit", false, "foe");
    // A whole pair B where there was none, cut off before or after the
    // save's configuration went in: nothing is said to be put back nor
    // kept, as the question is about replacing B.
    add(FoeFilePair::PutConfigurationIn, "configuration put in", false, "pair");
    add(FoeFilePair::Commit, "commit", false, "pair");
    // The same configuration (or pair) saved again: the files of the old
    // content at the names are the user's, never said to be the save's.
    add(FoeFilePair::SetOldBodyAside, "set old body aside", true, "nothing", "kzf");
    add(FoeFilePair::SetOldBodyAside, "set old body aside", true, "nothing", "both");
    add(FoeFilePair::PutConfigurationIn, "configuration put in", true, "nothing", "kzf");
    add(FoeFilePair::Commit, "commit", true, "foe", "kzf");
}

void FoePageTest::userFilesAfterCutOffSaveStay()
{
    QFETCH(int, step);
    QFETCH(bool, withOldPair);
    QFETCH(QString, copied);
    QFETCH(bool, replace);
    QFETCH(QString, equal);
    FoeRig t;
    t.fill(TwoDevices);
    const FoeCutOffCase cut(t.dir.path(), FoeFilePair::Step(step), withOldPair, copied, 1, equal);
    QVERIFY(cut.setUp());
    const QStringList present = cut.present();

    QSignalSpy saved(&t.page, &TransmitWidget::sdCardSaveSucceeded);
    QCOMPARE(t.save(t.dir.path(), replace ? QMessageBox::Yes : QMessageBox::No), replace);
    QCOMPARE(t.prompts.calls.size(), 3);
    const PromptCall &question = t.prompts.calls.at(1);
    QCOMPARE(question.kind, QStringLiteral("question"));
    QCOMPARE(
        question.text,
        cut.note() + QStringLiteral("\n\n")
            + (present.size() == 1
                   ? QStringLiteral("%1 already exists.").arg(present.first())
                   : QStringLiteral("%1 and %2 already exist.").arg(cut.paths[0], cut.paths[1])));
    QCOMPARE(question.informativeText, present.size() == 1
                                           ? QStringLiteral("Do you want to replace it?")
                                           : QStringLiteral("Do you want to replace them?"));
    QCOMPARE(question.defaultButton, QMessageBox::No);
    // Where no old file was kept under a name of its own, no box says
    // "kept" about files that are then replaced, nor when nothing changed.
    if (cut.copies().isEmpty() && (replace || !cut.changed()))
        for (const QString &text : t.prompts.texts())
            QVERIFY2(!text.contains(QStringLiteral("kept")), qPrintable(text));
    if (replace) {
        QCOMPARE(saved.count(), 1);
        for (std::size_t m = 0; m < cut.paths.size(); ++m) {
            const QByteArray now = FileBytes::read(cut.paths[m]);
            QVERIFY(now != "<missing>" && now != FoeCutOffCase::OldBytes[m]
                    && now != FoeCutOffCase::UserBytes[m] && now != FoeCutOffCase::SaveBytes[m]);
        }
    } else {
        QCOMPARE(saved.count(), 0);
        QCOMPARE(t.prompts.calls.last().icon, QMessageBox::Information);
        QCOMPARE(t.prompts.calls.last().text,
                 cut.changed()
                     ? QStringLiteral("The FoE settings were not saved.\n") + cut.message()
                     : QStringLiteral("The FoE settings were not saved; the files in %1 "
                                      "are unchanged.")
                           .arg(t.dir.path()));
        for (std::size_t m = 0; m < cut.paths.size(); ++m)
            QCOMPARE(FileBytes::read(cut.paths[m]), cut.expected(m));
        // The table is kept for another try.
        QCOMPARE(tableRows(t.foe()), TwoDevices);
        QVERIFY(t.foe().isSaveEnabled());
    }
    // The old files kept under names of their own are never lost.
    for (const QString &copy : cut.copies())
        QCOMPARE(FileBytes::read(copy), FoeCutOffCase::OldBytes[copy.endsWith(".foe") ? 0 : 1]);
    QCOMPARE(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             cut.entries(replace ? QStringList{cut.paths[0], cut.paths[1]} : present));
}

ZW_TEST_MAIN(FoePageTest)
#include "tst_foepage.moc"
