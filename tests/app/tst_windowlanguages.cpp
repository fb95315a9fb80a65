/*
 * Qt Test program that starts the main window in English, Japanese or Chinese and checks which
 * texts, checked menu actions and stored key result. Most tests store a language key, build a
 * window through makeWindow(), wait until the window reports the expected language and only then
 * compare texts, because the change reaches the widgets after the window is built. The two page
 * scans go further: visibleTexts() gathers what a page shows, englishLeft() keeps the pure ASCII
 * texts that allowedInLatinLetters() does not excuse, and cutLists() finds combo boxes too narrow
 * for their value. The connected scan gets its data from an emulated scanner on the local machine.
 * The tests share the user's QSettings store, so init() empties it before each of them.
 */
#include "applicationidentity.h"
#include "areaeditionwidget.h"
#include "areaview.h"
#include "confirmwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionselector.h"
#include "generalreportwidget.h"
#include "generalsetting.h"
#include "generalsettingwidget.h"
#include "interfacelanguage.h"
#include "mainwindow.h"
#include "modeselection.h"
#include "reportwidget.h"
#include "safetysensorsettings.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensormonitorwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "support_configfiles.h"
#include "support_emulatorwindow.h"
#include "testprogram.h"
#include "transmitwidget.h"
#include "ui_mainwindow.h"
#include "usersettings.h"
#include "welcomewindowwidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <memory>

namespace {

// Joins the codes of the checked actions, so a single comparison also proves that exactly one is
// checked: English and Japanese together would give "enja", and none would give an empty string.
QString checkedLanguages(const Ui::MainWindow &ui)
{
    return QString(ui.actionEnglish->isChecked() ? "en" : "")
           + (ui.actionJapanese->isChecked() ? "ja" : "")
           + (ui.actionChinese->isChecked() ? "zh" : "");
}

// The texts a user reads on a page: labels, buttons, group and tab titles,
// combo boxes, and the headers and cells of its tables and trees.
QStringList visibleTexts(QWidget *page)
{
    QStringList texts;
    // Trims before testing for emptiness, so a label holding only spaces counts as no text.
    // Callers rely on an empty result meaning that a page shows nothing.
    const auto add = [&texts](QString text) {
        text = text.trimmed();
        if (!text.isEmpty())
            texts << text;
    };
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        // isVisibleTo() asks whether the widget would show if the page were shown. Pages behind
        // others and dialogs that were never opened can thus be read, while widgets hidden inside
        // the page are left out.
        if (!widget->isVisibleTo(page))
            continue;
        // Rich text is reduced to its plain text first; otherwise tag names such as "br" would
        // count as Latin letters and make a translated label look untranslated.
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(Qt::mightBeRichText(label->text())
                    ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                    : label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(QString(button->text()).remove(QLatin1Char('&')));
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            add(combo->currentText());
        // Group boxes, tab widgets and item views are tested apart from the chain above, since
        // none of them is a label, button or combo box.
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group->title());
        // Titles are read for each tab, including tabs whose contents are hidden at the moment.
        // The mnemonic marker is removed, as it is for buttons, so that "&File" is compared as
        // "File".
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(QString(tabs->tabText(i)).remove(QLatin1Char('&')));
        }
        // A table's header is itself an item view on the same model, so a table's texts can be
        // gathered twice. englishLeft() drops the repeats.
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        if (!view || !view->model())
            continue;
        const QAbstractItemModel *model = view->model();
        // Only horizontal headers are read; vertical ones are not part of the result.
        for (int column = 0; column < model->columnCount(); ++column)
            add(model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                add(index.data().toString());
                // Goes one level below the top rows and reads the first column of the children.
                // Deeper levels are not visited. For a flat table the child count is zero and the
                // loop does nothing.
                for (int child = 0; child < model->rowCount(index); ++child)
                    add(model->index(child, 0, index).data().toString());
            }
        }
    }
    return texts;
}

// Texts that stay in Latin letters in every language: numbers with their
// units, names of interfaces, standards and signals, and the scanner's own
// strings.
bool allowedInLatinLetters(const QString &text)
{
    // The pattern is anchored at both ends, so one alternative must cover the whole text. "30 ms"
    // passes through the first: the character class takes "30 " and the unit takes "ms". "X [mm]"
    // passes through the last. The interface and signal names stand between two ".*" and so excuse
    // a text that contains them anywhere; a short name added there widens the exception a good
    // deal. Matching is case-sensitive.
    static const QRegularExpression allowed(QStringLiteral(
        "^("
        // numbers, ranges and units
        "[-+~0-9.,:/ %()\\[\\]]*(mm|ms|deg|sec|min|s|m|Hz|V|mA|°)?[\\]) ]*"
        // interfaces, standards, signal and pin names, scanner strings
        "|.*(Ethernet|USB|EtherCAT|FSoE|UDP|TCP|IP|OSSD|MUTING|OVERRIDE|RES_REQ|ENC|EDM|"
        "RESET|Reset/RES|DC|P[0-9]_|QXR|TLM|TK9|COM|tty|Zonewright|VORELL|Qt).*"
        // unconnected pins
        "|NC"
        // the auxiliary outputs' wired signals, named alike in every language
        // by the sensor profile
        "|Reset Request[12]|Muting Output[12]"
        // the scanner's identity as it sends it (serial number, firmware),
        // hexadecimal numbers (addresses, checksums)
        "|SN[0-9A-Z]+|[0-9]+(\\.[0-9]+)+|(HEX: )?0x[0-9A-F]+"
        // the axes' names with a unit or a value
        "|[XY] ?(\\[mm\\]|: .*)"
        ")$"));
    // Covers texts without a single ASCII letter, such as "--" or "12:30", so the table above
    // matters only for texts that contain one.
    static const QRegularExpression noLetters(QStringLiteral("^[^A-Za-z]*$"));
    return noLetters.match(text).hasMatch() || allowed.match(text).hasMatch();
}

// The texts of a page written in ASCII alone that are not in the table above
// nor among the texts the scanner itself stores.
QStringList englishLeft(QWidget *page, const QStringList &scannerTexts = QStringList())
{
    // One character outside ASCII is enough for a text to count as translated: "設定" is passed
    // over, while "Configuration" is reported. Each text is listed once, in the order in which it
    // is found on the page.
    QStringList left;
    for (const QString &text : visibleTexts(page)) {
        bool ascii = true;
        for (const QChar c : text)
            ascii = ascii && c.unicode() < 128;
        // The scanner's texts are compared whole, after trimming. A label that merely contains one
        // of them is still reported.
        if (ascii && !allowedInLatinLetters(text) && !scannerTexts.contains(text)
            && !left.contains(text))
            left << text;
    }
    return left;
}

// The lists sized to their texts that are narrower than their text needs:
// a cut value.
QStringList cutLists(QWidget *page)
{
    // Lists with another size policy are skipped, because their width is not meant to follow their
    // contents. The comparison uses the width the layout gave, so the window has to be sized and
    // shown before this is called. An entry reads like "Auto (80 < 95)": the value, the actual
    // width and the needed width.
    QStringList cut;
    for (QComboBox *combo : page->findChildren<QComboBox *>()) {
        if (combo->isVisibleTo(page) && combo->sizeAdjustPolicy() == QComboBox::AdjustToContents
            && combo->width() < combo->sizeHint().width())
            cut << QStringLiteral("%1 (%2 < %3)")
                       .arg(combo->currentText())
                       .arg(combo->width())
                       .arg(combo->sizeHint().width());
    }
    return cut;
}

} // namespace

// The window's language: chosen at start-up from the stored key or the
// system locale, switched at run time with every text following, and the
// status bar's sensor text and connection picture.
class WindowLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase() once, and init() and cleanup() around each test function and
    // each of its data rows. A function ending in _data supplies the rows for the test of the same
    // name.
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
    void noEnglishLeftOnThePages_data();
    void noEnglishLeftOnThePages();
    void noEnglishLeftWhileConnected_data();
    void noEnglishLeftWhileConnected();

private:
    std::unique_ptr<MainWindow> makeWindow(const QString &systemLocale);

    // The scanner profile is written to m_scannerPlugins alone, and only the connected test uses
    // that folder; windows from makeWindow() are pointed at m_plugins.
    QTemporaryDir m_plugins;
    QTemporaryDir m_scannerPlugins;
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    // Handed to the window as a raw pointer, so it must live longer than the window. It does,
    // because each window is local to a test function and is gone before cleanup() runs.
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

// Builds a window on the fixture's fakes. Anything that decides the start language, meaning the
// stored key, has to be written before this call; systemLocale stands in for the locale of the
// machine running the test.
std::unique_ptr<MainWindow> WindowLanguagesTest::makeWindow(const QString &systemLocale)
{
    MainWindowEnvironment environment;
    environment.pluginsFolder = m_plugins.path();
    environment.desktop = &m_desktop;
    environment.deviceWatcher = &m_watcher;
    // Returns a default-constructed value instead of asking the machine for its ports, so the
    // result does not depend on the hardware attached.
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
    // Comes first because a default-constructed QSettings finds its store through the
    // application's organization and name, and init() already uses one.
    ApplicationIdentity::apply();
    QVERIFY(m_plugins.isValid());
    QVERIFY(m_scannerPlugins.isValid());
    const QByteArray profile = shortScannerProfile();
    // An empty profile stops the program here, before a useless file is written and the connected
    // test fails for a less obvious reason.
    QVERIFY(!profile.isEmpty());
    writeSealedFile(m_scannerPlugins.path(), QStringLiteral("qxr-50ec.set"), profile);
}

void WindowLanguagesTest::init()
{
    // Removes the language stored by the previous test or row. Without this the "fresh user" row,
    // which stores nothing, would start in the language left behind by the row before it.
    QSettings().clear();
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void WindowLanguagesTest::cleanup()
{
    m_prompts.reset();
}

// An empty "stored" value means that no key is written at all. "checked" is the two-letter code of
// the checked action, and "key" is what the settings must hold once the window exists.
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
        << "製品名: --、ファームウェアバージョン: --、シリアル番号: --";
    // An unsupported stored language leads to English, not to the system's Japanese, and the
    // stored key is expected to become "en_US". The system locale decides only when nothing is
    // stored, as in the "fresh user" row.
    QTest::newRow("stored German") << "de_DE"
                                   << "ja_JP"
                                   << "en"
                                   << "en_US"
                                   << "Product name: --, Firmware version: --, Serial number: --";
    QTest::newRow("stored Chinese") << "zh_CN"
                                    << "en_US"
                                    << "zh"
                                    << "zh_CN"
                                    << "产品名称：--，固件版本：--，序列号：--";
    QTest::newRow("fresh user, Japanese system")
        << ""
        << "ja_JP"
        << "ja"
        << "ja_JP"
        << "製品名: --、ファームウェアバージョン: --、シリアル番号: --";
    // An overlong value must end like any other unknown key: English, with a valid key in the
    // settings.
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
    // Holds for the Chinese row as well: there the action is checked and the language active, yet
    // the action stays out of sight.
    QVERIFY(!ui.actionChinese->isVisible());
    QCOMPARE(UserSettings().value(UserSettings::language()).toString(), key);
    // The widgets retranslate as the language change reaches them.
    QTRY_COMPARE(window->languageCode(), checked);
    // Compared once, without retrying, so it must follow the wait above.
    QCOMPARE(window->sensorInfoLabel().text(), statusText);
}

void WindowLanguagesTest::runTimeSwitchRetranslates()
{
    const auto window = makeWindow(QStringLiteral("en_US"));
    Ui::MainWindow &ui = *window->form();
    // Kept from the English start to show that the title is the same after switching to Japanese.
    const QString title = window->windowTitle();
    QCOMPARE(ui.actionEdition->text(), QStringLiteral("Configuration"));

    ui.actionJapanese->trigger();
    QCOMPARE(checkedLanguages(ui), QStringLiteral("ja"));
    QTRY_COMPARE(window->languageCode(), QStringLiteral("ja"));
    QCOMPARE(ui.actionEdition->text(), QStringLiteral("設定"));
    QCOMPARE(ui.menu_File->title(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(window->sensorInfoLabel().text(),
             QStringLiteral("製品名: --、ファームウェアバージョン: --、シリアル番号: --"));
    QCOMPARE(window->windowTitle(), title);
    // The run-time choice must be stored at once, in the long form of the key, so that the next
    // start finds it.
    QCOMPARE(UserSettings().value(UserSettings::language()).toString(), QStringLiteral("ja_JP"));

    // Switching back proves that the English texts are restored too, not just replaced once.
    ui.actionEnglish->trigger();
    QTRY_COMPARE(window->languageCode(), QStringLiteral("en"));
    QCOMPARE(ui.actionEdition->text(), QStringLiteral("Configuration"));
    QCOMPARE(UserSettings().value(UserSettings::language()).toString(), QStringLiteral("en_US"));
}

// Switching languages unchecks the action of the language being left, so an "off" state must not
// be taken as a request to change anything. The handlers are called directly with false for all
// three languages, including the active one.
void WindowLanguagesTest::offStateChangesNothing()
{
    QSettings().setValue(QStringLiteral("currentLanguage"), QStringLiteral("ja_JP"));
    const auto window = makeWindow(QStringLiteral("en_US"));
    QTRY_COMPARE(window->languageCode(), QStringLiteral("ja"));
    window->actionJapaneseToggled(false);
    window->actionEnglishToggled(false);
    window->actionChineseToggled(false);
    // Pending calls are run before comparing. A language change takes effect with a delay, so an
    // immediate comparison could pass before an unwanted change had arrived.
    QVERIFY(TestProgram::processQueuedCalls());
    QCOMPARE(window->languageCode(), QStringLiteral("ja"));
    QCOMPARE(window->form()->actionEdition->text(), QStringLiteral("設定"));
    QCOMPARE(UserSettings().value(UserSettings::language()).toString(), QStringLiteral("ja_JP"));
}

void WindowLanguagesTest::etherPictureWithoutConnection()
{
    const auto window = makeWindow(QStringLiteral("en_US"));
    window->form()->actionEthernet_connection->trigger();
    QCOMPARE(window->connectionKind(), QStringLiteral("ether"));
    const QPixmap expected(QStringLiteral(":/icons/etherdisconnected"));
    // A missing resource gives a null pixmap, and two null images compare equal. Without this
    // check the comparison below could pass with no picture on either side.
    QVERIFY(!expected.isNull());
    QCOMPARE(window->connectionIconLabel().pixmap(Qt::ReturnByValue).toImage(), expected.toImage());
    QCOMPARE(window->connectionIconLabel().toolTip(), QStringLiteral("Sensor disconnected"));
}

void WindowLanguagesTest::scannerVersionReachesTheStatusBar()
{
    const auto window = makeWindow(QStringLiteral("en_US"));
    GeneralSetting version;
    // The markup in the model name shows that text coming from a device is displayed literally:
    // with the plain text format the tags appear in the status bar as characters.
    version.setSensorModel(QStringLiteral("<b>QXR-50EC</b>"));
    version.setFirmwareVersion(QStringLiteral("2.4.1"));
    version.setSerialNumber(QStringLiteral("12345678"));
    // Set so that the last check of this test has something to lose: the monitor page's copy must
    // come back with an empty password.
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
        // Each round overwrites the key and builds a new window, so the three languages are tested
        // as start languages rather than as run-time switches.
        QSettings().setValue(QStringLiteral("currentLanguage"), QString::fromLatin1(key));
        const auto window = makeWindow(QStringLiteral("en_US"));
        QTRY_COMPARE(window->languageCode(), QString::fromLatin1(key).left(2));
        window->resize(900, 640);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The pictures land beside the test executable, for example as welcome_ja_JP.png. Their
        // content is not compared; the test requires only that the page can be grabbed and saved.
        const QString path = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("welcome_%1.png").arg(key));
        QVERIFY(window->welcomePage()->grab().save(path));
    }
}

void WindowLanguagesTest::noEnglishLeftOnThePages_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("ja") << "ja_JP";
    QTest::newRow("zh") << "zh_CN";
}

void WindowLanguagesTest::noEnglishLeftOnThePages()
{
    QFETCH(QString, key);

    QSettings().setValue(QStringLiteral("currentLanguage"), key);
    const auto window = makeWindow(QStringLiteral("en_US"));
    QTRY_COMPARE(window->languageCode(), key.left(2));
    // The size is fixed before showing because the check for cut lists depends on the widths the
    // layout hands out.
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    SensorEditionWidget *edition = window->editionPage();
    // The Area page builds its views when first shown or asked for.
    QVERIFY(edition->areaPage()->regionPanel());
    // The names serve only to tell in a failure message which page was at fault.
    const QList<QPair<QString, QWidget *>> pages{
        {QStringLiteral("welcome page"), window->welcomePage()},
        {QStringLiteral("General page"), edition->generalPage()},
        {QStringLiteral("Function page"), edition->functionPage()},
        {QStringLiteral("Area page"), edition->areaPage()},
        {QStringLiteral("Confirm page"), edition->confirmPage()},
        {QStringLiteral("Transmit page"), edition->transmitPage()},
        {QStringLiteral("report page"), window->reportPage()},
        {QStringLiteral("about dialog"), &window->aboutDialog()},
        {QStringLiteral("wiring dialog"), &window->wireConnectionDialog()},
        {QStringLiteral("sensor information"), &window->sensorInformationDialog()}};
    for (const auto &page : pages) {
        QVERIFY2(page.second, qPrintable(page.first));
        // A page that shows no text would pass both checks below without proving anything, so it
        // counts as a failure.
        QVERIFY2(!visibleTexts(page.second).isEmpty(), qPrintable(page.first));
        const QStringList left = englishLeft(page.second);
        QVERIFY2(left.isEmpty(),
                 qPrintable(page.first + QStringLiteral(": ") + left.join(QStringLiteral(" | "))));
        const QStringList cut = cutLists(page.second);
        QVERIFY2(cut.isEmpty(),
                 qPrintable(page.first + QStringLiteral(": ") + cut.join(QStringLiteral(" | "))));
    }
}

void WindowLanguagesTest::noEnglishLeftWhileConnected_data()
{
    // "minimumWidth" is the expected label of a row that comes from the scanner profile, so the
    // test also covers texts that are not part of the fixed pages.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("minimumWidth");
    QTest::newRow("ja") << "ja_JP"
                        << "最小検出幅";
    QTest::newRow("zh") << "zh_CN"
                        << "最小检测宽度";
}

// The pages that show what a scanner holds, filled by the emulated scanner
// and the default profile: the monitor with its function tree and output
// rows, the report page with both logs read, and the Function page with the
// profile's own rows.
void WindowLanguagesTest::noEnglishLeftWhileConnected()
{
    QFETCH(QString, key);
    QFETCH(QString, minimumWidth);

    // The result is ignored, since having no file to remove is fine as well.
    QFile::remove(settingsFilePath());
    QSettings().setValue(QStringLiteral("currentLanguage"), key);
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 2);
    ScannerEmulator scanner;
    // Port 0 lets the system pick a free port, so parallel runs do not collide. The number chosen
    // is read back through serverPort() when connecting.
    QVERIFY(scanner.listen(0));
    QVERIFY(scanner.addFaultRule(QStringLiteral("AR:delay=30*always")));
    // Both logs hold something to show: two errors now, one before, and one
    // detection.
    DetectionEntry detection;
    // Distances and steps belong together by position; only the first of the five places is
    // filled. The logs are set before the window connects, so they are in place when the report
    // page reads them.
    detection.areaNumber = 1;
    detection.distances = {900, 0, 0, 0, 0};
    detection.steps = {540, 0, 0, 0, 0};
    scanner.state().logs.detections = {detection};
    scanner.state().logs.currentErrors = {0x05, 0x17};
    scanner.state().logs.pastErrors = {0x8E};
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        m_scannerPlugins.path(), &m_desktop, &m_watcher, m_prompts.get()));
    QTRY_COMPARE(window->languageCode(), key.left(2));
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    window->connectToEthernetSensor(QStringLiteral("127.0.0.1"), scanner.serverPort());
    SensorMonitorWidget *monitor = window->monitorPage();
    // Connecting runs asynchronously. The steps below wait for visible signs of progress, because
    // the monitor's texts mean nothing until its content is built and an area is shown.
    QVERIFY(SensorRig::waitFor([&] { return window->modeSelector()->isMonitorChecked(); }));
    QVERIFY(
        SensorRig::waitFor([&] { return monitor->isContentBuilt() && monitor->currentArea() == 0; },
                           TestProgram::ExchangeBoundMs));
    // Waits for three replies more than at this moment: with 7 sent so far, it goes on at 10. The
    // texts are thus read after measurements have kept arriving, not from the first fill.
    const int replies = scanner.state().measurement.repliesSent;
    QVERIFY(
        SensorRig::waitFor([&] { return scanner.state().measurement.repliesSent >= replies + 3; }));
    QVERIFY(TestProgram::processQueuedCalls());
    // The monitor's texts are taken here, while it is being fed and before the report is opened.
    // They are judged at the end together with the other pages.
    const QStringList monitorLeft = englishLeft(monitor);
    QVERIFY2(!visibleTexts(monitor).isEmpty(), "monitor");

    // Triggering a disabled action does nothing, so the report would silently stay closed without
    // this wait.
    QVERIFY(SensorRig::waitFor([&] { return window->form()->actionReport->isEnabled(); }));
    window->form()->actionReport->trigger();
    ReportWidget *report = window->reportPage();
    // Both refresh buttons being enabled is taken as the sign that the logs have been read. The
    // check after it confirms that the detection stored above really arrived.
    QVERIFY(SensorRig::waitFor([&] {
        return report->button(QStringLiteral("refreshErrorLog"))->isEnabled()
               && report->button(QStringLiteral("refreshDetectionLog"))->isEnabled();
    }));
    QVERIFY(!report->detectionLogs().isEmpty());

    // The product identity and user name the emulated scanner stores.
    const QStringList scannerTexts{QStringLiteral("Emulated scanner"),
                                   QStringLiteral("zonewright-emulator")};
    // The profile's rows were built in the language already chosen.
    QWidget *function = window->editionPage()->functionPage();
    const auto *widthLabel = function->findChild<QLabel *>(QStringLiteral("minDetectWidthLabel"));
    QVERIFY(widthLabel);
    QCOMPARE(widthLabel->text(), minimumWidth);

    // Only the report page gets the scanner's own texts as exceptions; on the monitor and the
    // Function page they would be reported as untranslated.
    const QList<QPair<QString, QStringList>> pages{
        {QStringLiteral("monitor"), monitorLeft},
        {QStringLiteral("report page"), englishLeft(report, scannerTexts)},
        {QStringLiteral("Function page"), englishLeft(function)}};
    QVERIFY2(!visibleTexts(report).isEmpty(), "report page");
    // Findings from the three pages are collected before failing, so one run shows them together
    // instead of stopping at the first bad page.
    QStringList failures;
    for (const auto &page : pages) {
        if (!page.second.isEmpty())
            failures << page.first + QStringLiteral(": ") + page.second.join(QStringLiteral(" | "));
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    // Checked last so that it covers the whole exchange, from connecting to reading the logs.
    QVERIFY(scanner.protocolFaults().isEmpty());
}

// The moc file is included after this line because the Q_OBJECT class is defined in a source file
// rather than a header; without it the class's meta-object code would be missing from the program.
ZW_TEST_MAIN(WindowLanguagesTest)
#include "tst_windowlanguages.moc"
