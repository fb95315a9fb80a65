/*
 * Checks the general report page through its two tables and its getters. A GeneralSetting goes in
 * by setProductInfo(), which fills the product table, or by setVersionInfo(), which fills the
 * sensor values; the tests then read back what the page holds. Each test builds its own page, so
 * they share nothing but the application's translators, to which the language test adds one that
 * it removes at its end.
 */
#include "generalreportwidget.h"
#include "reporttablemodel.h"
#include "reporttableview.h"
#include "support_reporttexts.h"
#include "testprogram.h"

#include <QGroupBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Titles come in child order, which the tests rely on: product information first, then sensor
// information.
QStringList groupTitles(const GeneralReportWidget &page)
{
    QStringList titles;
    for (const QGroupBox *group : page.findChildren<QGroupBox *>())
        titles << group->title();
    return titles;
}

// Marks every text it translates, so a test sees what went through it.
class GeneralMarkingTranslator : public QTranslator
{
public:
    // Qt sends LanguageChange only for a translator that is not empty, and one without a loaded
    // file counts as empty by default; without this override languageChangeKeepsValues() would see
    // no change.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("#") + QString::fromUtf8(sourceText);
    }
};

} // namespace

class TestGeneralReport : public QObject
{
    Q_OBJECT

private slots:
    void freshPage();
    void productInfo_data();
    void productInfo();
    void versionInfoByName();
    void sectionsCappedAtTables();
    void languageChangeKeepsValues();
    void screenshot();
};

void TestGeneralReport::freshPage()
{
    GeneralReportWidget page;
    QCOMPARE(tableKeys(*page.productTable()),
             (QStringList{"Product identity", "User name", "Date", "FSoE slave address",
                          "Configuration ID (Complete settings)",
                          "Configuration ID (Without IP configuration and Date)"}));
    QCOMPARE(tableValues(*page.productTable()), (QStringList{"", "", "", "", "", ""}));
    QCOMPARE(tableKeys(*page.sensorTable()),
             (QStringList{"Product name", "Firmware version", "Serial number"}));
    // Sensor values start as two dashes while product values start empty, so a page not yet given
    // a sensor differs from one given an empty serial number.
    QCOMPARE(page.productName(), QStringLiteral("--"));
    QCOMPARE(page.firmwareVersion(), QStringLiteral("--"));
    QCOMPARE(page.serialNumber(), QStringLiteral("--"));
    QCOMPARE(groupTitles(page), (QStringList{"Product information", "Sensor information"}));
    QCOMPARE(page.productTable()->tableModel()->maxWidth(), 100);
    QCOMPARE(page.sensorTable()->tableModel()->maxWidth(), 50);
}

void TestGeneralReport::productInfo_data()
{
    QTest::addColumn<int>("slaveAddress");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << QStringLiteral("0x0000") << QStringLiteral("Cell 4");
    // Addresses are hexadecimal with at least four digits: 300 is 0x12C and is padded to 0x012C,
    // while five digits are kept whole. -1 shows as its 32-bit pattern.
    QTest::newRow("300") << 300 << QStringLiteral("0x012C") << QString();
    QTest::newRow("five digits") << 0x12345 << QStringLiteral("0x12345") << QStringLiteral("<b>");
    QTest::newRow("-1") << -1 << QStringLiteral("0xFFFFFFFF") << QStringLiteral("x");
}

void TestGeneralReport::productInfo()
{
    QFETCH(int, slaveAddress);
    QFETCH(QString, shown);
    QFETCH(QString, text);

    GeneralReportWidget page;
    GeneralSetting general;
    // The suffix keeps the product ID apart from the user name, so two swapped rows are noticed.
    general.setProductID(text + QStringLiteral("-id"));
    general.setUserName(text);
    general.setDate(QStringLiteral("2026/12/14"));
    general.setSlaveAddress(slaveAddress);
    general.setConfigurationID(QStringLiteral("0xA1B2C3D4"));
    general.setConfigurationIDNotFull(text);
    page.setProductInfo(&general);
    QCOMPARE(tableValues(*page.productTable()),
             (QStringList{text + "-id", text, "2026/12/14", shown, "0xA1B2C3D4", text}));
    QCOMPARE(page.configurationID(), QStringLiteral("0xA1B2C3D4"));
    QCOMPARE(page.configurationIDNotFull(), text);
    // Filling the page writes into the six existing rows and adds none. Null, passed next, leaves
    // the configuration ID as it was.
    QCOMPARE(page.productTable()->tableModel()->rowCount(), 6);
    page.setProductInfo(nullptr);
    QCOMPARE(page.configurationID(), QStringLiteral("0xA1B2C3D4"));
}

void TestGeneralReport::versionInfoByName()
{
    GeneralReportWidget page;
    GeneralSetting general;
    general.setSensorModel(QStringLiteral("SZ-16V"));
    general.setFirmwareVersion(QStringLiteral("2.1.0"));
    general.setSerialNumber(QString());
    // The call by name finds the method by its signature and returns false if the name or the
    // argument type does not match.
    QVERIFY(QMetaObject::invokeMethod(&page, "setVersionInfo", Q_ARG(GeneralSetting, general)));
    QCOMPARE(page.productName(), QStringLiteral("SZ-16V"));
    QCOMPARE(page.firmwareVersion(), QStringLiteral("2.1.0"));
    QCOMPARE(page.serialNumber(), QString());
}

void TestGeneralReport::sectionsCappedAtTables()
{
    GeneralReportWidget page;
    const QList<QGroupBox *> groups = page.findChildren<QGroupBox *>();
    QCOMPARE(groups.size(), 2);
    QCOMPARE(page.productTable()->maximumHeight(), 6 * 26);
    // Rows are 26 high and a box adds 36 to its table: 156 + 36 = 192 for six rows, 78 + 36 = 114
    // for three.
    QCOMPARE(groups.at(0)->maximumHeight(), 6 * 26 + 36);
    QCOMPARE(groups.at(1)->maximumHeight(), 3 * 26 + 36);
    QCOMPARE(groups.at(0)->font().weight(), 75);
}

void TestGeneralReport::languageChangeKeepsValues()
{
    GeneralReportWidget page;
    GeneralSetting general;
    general.setUserName(QStringLiteral("Jo"));
    general.setSlaveAddress(7);
    page.setProductInfo(&general);
    QSignalSpy language(&page, &GeneralReportWidget::languageChanged);

    GeneralMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The page gets its LanguageChange as a posted event, so the event loop has to run once before
    // the checks.
    QCoreApplication::processEvents();
    QCOMPARE(language.count(), 1);
    QCOMPARE(groupTitles(page), (QStringList{"#Product information", "#Sensor information"}));
    QCOMPARE(tableKeys(*page.sensorTable()),
             (QStringList{"#Product name", "#Firmware version", "#Serial number"}));
    QCOMPARE(tableKeys(*page.productTable()).at(3), QStringLiteral("#FSoE slave address"));
    // Values come from the setting and carry no mark; titles and keys are what is translated anew.
    QCOMPARE(tableValues(*page.productTable()).at(1), QStringLiteral("Jo"));
    QCOMPARE(tableValues(*page.productTable()).at(3), QStringLiteral("0x0007"));
    QCOMPARE(page.productName(), QStringLiteral("--"));
    QCoreApplication::removeTranslator(&translator);
}

void TestGeneralReport::screenshot()
{
    GeneralReportWidget page;
    GeneralSetting general;
    general.setProductID(QStringLiteral("SZ-16V-PRJ"));
    general.setUserName(QStringLiteral("Line 3 commissioning"));
    general.setDate(QStringLiteral("2026/12/14 11:50"));
    general.setSlaveAddress(300);
    general.setConfigurationID(QStringLiteral("0x5A3C19E2"));
    general.setConfigurationIDNotFull(QStringLiteral("0x11D07B44"));
    general.setSensorModel(QStringLiteral("SZ-16V"));
    general.setFirmwareVersion(QStringLiteral("2.1.0"));
    general.setSerialNumber(QStringLiteral("A1234567"));
    page.setProductInfo(&general);
    page.setVersionInfo(general);
    page.resize(900, 520);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The picture is written beside the test program and compared with nothing; the test fails
    // only if the page is not exposed or the file cannot be saved.
    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("report-general.png"));
    QVERIFY(page.grab().save(path));
}

ZW_TEST_MAIN(TestGeneralReport)
#include "tst_generalreport.moc"
