#include "applicationidentity.h"
#include "confirmwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "generalreportwidget.h"
#include "generalsetting.h"
#include "interfacelanguage.h"
#include "mainwindow.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString checkedLanguages(const Ui::MainWindow &ui)
{
    return QString(ui.actionEnglish->isChecked() ? "en" : "")
           + (ui.actionJapanese->isChecked() ? "ja" : "")
           + (ui.actionChinese->isChecked() ? "zh" : "");
}

} // namespace

// The window's language: chosen at start-up from the stored key or the
// system locale, switched at run time with every text following, and the
// status bar's sensor text and connection picture.
class WindowLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startLanguage_data();
    void startLanguage();
    void runTimeSwitchRetranslates();
    void offStateChangesNothing();
    void etherPictureWithoutConnection();
    void scannerVersionReachesTheStatusBar();
    void welcomePagePictures();

private:
    std::unique_ptr<MainWindow> makeWindow(const QString &systemLocale);

    QTemporaryDir m_plugins;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

std::unique_ptr<MainWindow> WindowLanguagesTest::makeWindow(const QString &systemLocale)
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = m_plugins.path();
    environment.desktop = &m_desktop;
    environment.deviceWatcher = &m_watcher;
    environment.portListing = [] {
        return SerialPortPairs();
    };
    environment.prompts = m_prompts.get();
    environment.systemLocale = systemLocale;
    environment.arguments = QStringList{QStringLiteral("zonewright")};
    return std::make_unique<MainWindow>(nullptr, nullptr, environment);
}

void WindowLanguagesTest::initTestCase()
{
    ApplicationIdentity::apply();
    QVERIFY(m_plugins.isValid());
}

void WindowLanguagesTest::init()
{
    QSettings().clear();
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void WindowLanguagesTest::cleanup()
{
    m_prompts.reset();
}

void WindowLanguagesTest::startLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("statusText");

    QTest::newRow("stored Japanese")
        << "ja_JP"
        << "en_US"
        << "ja"
        << "ja_JP"
        << "製品名: --, ファームウェアバージョン: --, シリアル番号: --";
    QTest::newRow("stored German") << "de_DE"
                                   << "ja_JP"
                                   << "en"
                                   << "en_US"
                                   << "Product name: --, Firmware version: --, Serial number: --";
    QTest::newRow("stored Chinese") << "zh_CN"
                                    << "en_US"
                                    << "zh"
                                    << "zh_CN"
                                    << "产品名称: --, 固件版本: --, 序列号: --";
    QTest::newRow("fresh user, Japanese system")
        << ""
        << "ja_JP"
        << "ja"
        << "ja_JP"
        << "製品名: --, ファームウェアバージョン: --, シリアル番号: --";
    QTest::newRow("500 characters") << QString(500, QLatin1Char('x')) << "ja_JP"
                                    << "en"
                                    << "en_US"
                                    << "Product name: --, Firmware version: --, Serial number: --";
}

void WindowLanguagesTest::startLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, systemLocale);
    QFETCH(QString, checked);
    QFETCH(QString, key);
    QFETCH(QString, statusText);

    if (!stored.isEmpty())
        QSettings().setValue(QStringLiteral("currentLanguage"), stored);
    const auto window = makeWindow(systemLocale);
    const Ui::MainWindow &ui = *window->form();
    QCOMPARE(checkedLanguages(ui), checked);
    QVERIFY(!ui.actionChinese->isVisible());
    QCOMPARE(QSettings().value(QStringLiteral("currentLanguage")).toString(), key);
    // The widgets retranslate as the language change reaches them.
    QTRY_COMPARE(window->languageCode(), checked);
    QCOMPARE(window->sensorInfoLabel().text(), statusText);
}

void WindowLanguagesTest::runTimeSwitchRetranslates()
{
    const auto window = makeWindow(QStringLiteral("en_US"));
    Ui::MainWindow &ui = *window->form();
    const QString title = window->windowTitle();
    QCOMPARE(ui.actionEdition->text(), QStringLiteral("Configuration"));

    ui.actionJapanese->trigger();
    QCOMPARE(checkedLanguages(ui), QStringLiteral("ja"));
    QTRY_COMPARE(window->languageCode(), QStringLiteral("ja"));
    QCOMPARE(ui.actionEdition->text(), QStringLiteral("設定"));
    QCOMPARE(ui.menu_File->title(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(window->sensorInfoLabel().text(),
             QStringLiteral("製品名: --, ファームウェアバージョン: --, シリアル番号: --"));
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(QSettings().value(QStringLiteral("currentLanguage")).toString(),
             QStringLiteral("ja_JP"));

    ui.actionEnglish->trigger();
    QTRY_COMPARE(window->languageCode(), QStringLiteral("en"));
    QCOMPARE(ui.actionEdition->text(), QStringLiteral("Configuration"));
    QCOMPARE(QSettings().value(QStringLiteral("currentLanguage")).toString(),
             QStringLiteral("en_US"));
}

void WindowLanguagesTest::offStateChangesNothing()
{
    QSettings().setValue(QStringLiteral("currentLanguage"), QStringLiteral("ja_JP"));
    const auto window = makeWindow(QStringLiteral("en_US"));
    QTRY_COMPARE(window->languageCode(), QStringLiteral("ja"));
    window->actionJapaneseToggled(false);
    window->actionEnglishToggled(false);
    window->actionChineseToggled(false);
    QCoreApplication::processEvents();
    QCOMPARE(window->languageCode(), QStringLiteral("ja"));
    QCOMPARE(window->form()->actionEdition->text(), QStringLiteral("設定"));
    QCOMPARE(QSettings().value(QStringLiteral("currentLanguage")).toString(),
             QStringLiteral("ja_JP"));
}

void WindowLanguagesTest::etherPictureWithoutConnection()
{
    const auto window = makeWindow(QStringLiteral("en_US"));
    window->form()->actionEthernet_connection->trigger();
    QCOMPARE(window->connectionKind(), QStringLiteral("ether"));
    const QPixmap expected(QStringLiteral(":/icons/etherdisconnected"));
    QVERIFY(!expected.isNull());
    QCOMPARE(window->connectionIconLabel().pixmap(Qt::ReturnByValue).toImage(), expected.toImage());
    QCOMPARE(window->connectionIconLabel().toolTip(), QStringLiteral("Sensor disconnected"));
}

void WindowLanguagesTest::scannerVersionReachesTheStatusBar()
{
    const auto window = makeWindow(QStringLiteral("en_US"));
    GeneralSetting version;
    version.setSensorModel(QStringLiteral("<b>QXR-50EC</b>"));
    version.setFirmwareVersion(QStringLiteral("2.4.1"));
    version.setSerialNumber(QStringLiteral("12345678"));
    version.setPassword(QStringLiteral("secret"));
    window->showSensorVersionInformation(version);
    QCOMPARE(window->sensorInfoLabel().textFormat(), Qt::PlainText);
    QCOMPARE(window->sensorInfoLabel().text(),
             QStringLiteral("Product name: <b>QXR-50EC</b>, Firmware version: 2.4.1, Serial "
                            "number: 12345678"));
    // The editor's Confirm page, built later, reports the same scanner; the
    // editor keeps no password.
    QCOMPARE(window->editionPage()->confirmPage()->generalReport()->serialNumber(),
             QStringLiteral("12345678"));
    QCOMPARE(window->editionPage()->confirmPage()->generalReport()->firmwareVersion(),
             QStringLiteral("2.4.1"));
    // The monitor page keeps no password: its stamped set carries none.
    QCOMPARE(window->monitorPage()->sensorSettings()->generalSetting()->password(), QString());
}

void WindowLanguagesTest::welcomePagePictures()
{
    for (const char *key : {"en_US", "ja_JP", "zh_CN"}) {
        QSettings().setValue(QStringLiteral("currentLanguage"), QString::fromLatin1(key));
        const auto window = makeWindow(QStringLiteral("en_US"));
        QTRY_COMPARE(window->languageCode(), QString::fromLatin1(key).left(2));
        window->resize(900, 640);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QString path = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("welcome_%1.png").arg(key));
        QVERIFY(window->welcomePage()->grab().save(path));
    }
}

QTEST_MAIN(WindowLanguagesTest)
#include "tst_windowlanguages.moc"
