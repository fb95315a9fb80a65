/*
 * Drives the start page through its public calls and its named child widgets, and checks what it
 * lists, emits, shows and stores. A test hands the page a port listing of its own, so the ports
 * offered come from the test and not from the machine. Most results are read back through signal
 * spies, set up before the click they watch. Qt Test runs the private slots: initTestCase() names
 * the settings store once, init() empties it before each test, and the _data slots supply rows to
 * the test of the same name. The Quit tests run a real event loop and judge it by its exit code.
 */
#include "ethernetconnectionwidget.h"
#include "interfacelanguage.h"
#include "serialconnectionwidget.h"
#include "testprogram.h"
#include "usersettings.h"
#include "welcomewindowwidget.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>

namespace {

// A show event as the window system sends it (a restored window).
class SpontaneousShowEvent : public QShowEvent
{
public:
    // Qt keeps the spontaneous flag out of public reach; QSpontaneKeyEvent is Qt Test's own helper
    // for setting it on an event.
    SpontaneousShowEvent() { QSpontaneKeyEvent::setSpontaneous(this); }
};

// A fixed port listing that counts how often it was asked.
struct FixedPorts
{
    SerialPortPairs ports;
    int scans = 0;

    PortListing listing()
    {
        // The lambda holds a pointer to this object and reads ports when called, so a test can
        // change ports after handing the listing over. The object must outlive the page and stay
        // where it is; the tests declare it before the page for that reason.
        return [this] {
            ++scans;
            return ports;
        };
    }
};

QJsonArray templates(const char *json)
{
    // Text that does not parse, or whose top level is not an array, gives an empty array and no
    // error.
    return QJsonDocument::fromJson(json).array();
}

QStringList newMenuTexts(const WelcomeWindowWidget &page)
{
    QStringList texts;
    const auto *button = page.findChild<QPushButton *>(QStringLiteral("newButton"));
    // A button without a menu gives an empty list, the same as an empty menu.
    if (button && button->menu()) {
        for (const QAction *action : button->menu()->actions())
            texts << action->text();
    }
    return texts;
}

} // namespace

// The start page: the scanner ports it offers, when it lists them again,
// its connect requests, Quit, branding and the New menu of templates.
class WelcomePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void onlyScannerPortsAreListed_data();
    void onlyScannerPortsAreListed();
    void onlyNonSpontaneousShowsRescan();
    void rescanButtonListsAgain();
    void serialConnectRequest();
    void ethernetConnectRequest();
    void badAddressIsRelayed();
    void disconnectRequestIsIgnored();
    void currentDeviceChoosesTheTab();
    void brandingByProduct_data();
    void brandingByProduct();
    void newWithoutTemplatesEmitsClicked();
    void templateMenuKeepsTitlesPerTemplate();
    void versionSelectorOnlyShows();
    void quitEndsTheLoop();
    void quitRefusedKeepsRunning();
};

void WelcomePageTest::initTestCase()
{
    // A QSettings built without arguments finds its store by these two names, so they must be set
    // before init() clears it.
    QCoreApplication::setOrganizationName(QStringLiteral("VORELL WORKS"));
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright welcome test"));
}

void WelcomePageTest::init()
{
    // Runs before each data row too, so a stored value cannot carry over from one row or test to
    // the next.
    QSettings().clear();
}

void WelcomePageTest::onlyScannerPortsAreListed_data()
{
    QTest::addColumn<SerialPortPairs>("ports");
    QTest::addColumn<QStringList>("listed");

    using Ports = SerialPortPairs;
    // The description only has to contain "KTR Series": "KTR Series USB" matches, "Modem" does
    // not. The entry is made of the port name and a fixed suffix.
    QTest::newRow("one of two") << Ports{{"COM3", "KTR Series USB"}, {"COM4", "Modem"}}
                                << QStringList{"COM3 [QXR]"};
    // The match is case-sensitive, so neither spelling is listed.
    QTest::newRow("other letter case")
        << Ports{{"COM5", "ktr series"}, {"COM6", "KTR SERIES"}} << QStringList{};
    QTest::newRow("none") << Ports{} << QStringList{};
    QTest::newRow("empty descriptions") << Ports{{"ttyS0", ""}, {"", ""}} << QStringList{};
    // Ports with equal descriptions are kept apart by name. They are given as ttyACM1, ttyACM0 and
    // expected in name order.
    QTest::newRow("duplicate descriptions")
        << Ports{{"ttyACM1", "KTR Series"}, {"ttyACM0", "KTR Series"}}
        << QStringList{"ttyACM0 [QXR]", "ttyACM1 [QXR]"};
    // Markup, control characters and a null character around the matching text neither prevent the
    // match nor reach the entry. The null is appended as a QChar because a C string literal would
    // end there.
    QTest::newRow("odd description")
        << Ports{{"ttyACM0", QString("<b>KTR Series</b>\n\t") + QChar(0)}}
        << QStringList{"ttyACM0 [QXR]"};
}

void WelcomePageTest::onlyScannerPortsAreListed()
{
    QFETCH(SerialPortPairs, ports);
    QFETCH(QStringList, listed);

    FixedPorts fixed{ports};
    WelcomeWindowWidget page;
    page.setPortListing(fixed.listing());
    // The page is not shown in this test, so this call is what makes it ask the listing.
    page.rescanPressed();
    QCOMPARE(page.serialDevices(), listed);
}

void WelcomePageTest::onlyNonSpontaneousShowsRescan()
{
    // The page in a page stack, as the main window holds it.
    FixedPorts fixed{{{"COM3", "KTR Series"}}};
    QStackedWidget stack;
    auto *other = new QWidget;
    auto *page = new WelcomeWindowWidget;
    page->setPortListing(fixed.listing());
    // The first widget added becomes the current one, so the page stays hidden when the stack is
    // shown. The zero count below also proves that setting a listing does not scan by itself.
    stack.addWidget(other);
    stack.addWidget(page);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    QCOMPARE(fixed.scans, 0);

    stack.setCurrentWidget(page);
    // How many scans one show causes is left open; the later checks compare with this count
    // instead of a fixed number.
    const int shown = fixed.scans;
    QVERIFY(shown > 0);
    QCOMPARE(page->serialDevices(), QStringList{"COM3 [QXR]"});

    // The window restored by the window system: no new list.
    fixed.ports = {{"COM9", "KTR Series"}};
    // Delivered straight to the page: sending would clear the mark.
    SpontaneousShowEvent restored;
    QVERIFY(restored.spontaneous());
    // event() is protected in QWidget but public in QObject, so the cast makes the call possible;
    // being virtual, it still reaches the page's own handler.
    static_cast<QObject *>(page)->event(&restored);
    QCOMPARE(fixed.scans, shown);
    QCOMPARE(page->serialDevices(), QStringList{"COM3 [QXR]"});

    // Back to the page after another one: listed again.
    stack.setCurrentWidget(other);
    // Leaving the page must not scan; only the return to it may raise the count.
    QCOMPARE(fixed.scans, shown);
    stack.setCurrentWidget(page);
    QVERIFY(fixed.scans > shown);
    QCOMPARE(page->serialDevices(), QStringList{"COM9 [QXR]"});
}

void WelcomePageTest::rescanButtonListsAgain()
{
    FixedPorts fixed;
    WelcomeWindowWidget page;
    page.setPortListing(fixed.listing());
    // Filled after the listing was set, so the entry can only come from a scan made by the click.
    fixed.ports = {{"ttyACM0", "KTR Series"}};
    auto *rescan = page.findChild<QToolButton *>(QStringLiteral("rescan_button_"));
    QVERIFY(rescan);
    rescan->click();
    QCOMPARE(page.serialDevices(), QStringList{"ttyACM0 [QXR]"});
}

void WelcomePageTest::serialConnectRequest()
{
    FixedPorts fixed{{{"ttyACM0", "KTR Series"}}};
    WelcomeWindowWidget page;
    page.setPortListing(fixed.listing());
    page.setCurrentDevice(true);
    // Showing the page lists the ports, which gives the form ttyACM0 to connect to.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    bool hiddenAtRequest = false;
    QSignalSpy serial(&page, &WelcomeWindowWidget::connectToSerialSensor);
    // Reads the page's state at the moment of the signal. A check after the click could not tell
    // whether the page hid before or after emitting.
    connect(&page, &WelcomeWindowWidget::connectToSerialSensor, this,
            [&] { hiddenAtRequest = page.isHidden(); });
    page.findChild<QPushButton *>(QStringLiteral("connectButton"))->click();

    QCOMPARE(serial.count(), 1);
    // The request carries the bare port name, not the "ttyACM0 [QXR]" entry shown to the user.
    QCOMPARE(serial.at(0).at(0).toString(), QStringLiteral("ttyACM0"));
    QCOMPARE(serial.at(0).at(1).value<long>(), 115200L);
    QVERIFY(hiddenAtRequest);
    // The form is ready again for the next time the page shows.
    auto *connectButton = page.findChild<QToolButton *>(QStringLiteral("connect_button_"));
    QVERIFY(connectButton && connectButton->isEnabled());
    QCOMPARE(UserSettings().value(UserSettings::welcomeConnectionType()).toString(),
             QStringLiteral("Serial"));
}

void WelcomePageTest::ethernetConnectRequest()
{
    WelcomeWindowWidget page;
    // An empty listing keeps the serial ports of the machine out of the test.
    page.setPortListing([] { return SerialPortPairs(); });
    page.setCurrentDevice(false);
    auto *ethernet = page.findChild<EthernetConnectionWidget *>(QStringLiteral("ethernetWidget"));
    QVERIFY(ethernet);
    ethernet->setAddress(QStringLiteral("127.0.0.1"));
    ethernet->setPort(10940);
    page.show();

    QSignalSpy requests(&page, &WelcomeWindowWidget::connectToEthernetSensor);
    QSignalSpy serial(&page, &WelcomeWindowWidget::connectToSerialSensor);
    page.findChild<QPushButton *>(QStringLiteral("connectButton"))->click();

    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(requests.at(0).at(1).value<ushort>(), ushort(10940));
    QCOMPARE(serial.count(), 0);
    QVERIFY(page.isHidden());
    QCOMPARE(UserSettings().value(UserSettings::welcomeConnectionType()).toString(),
             QStringLiteral("Ethernet"));
}

void WelcomePageTest::badAddressIsRelayed()
{
    WelcomeWindowWidget page;
    page.setPortListing([] { return SerialPortPairs(); });
    page.setCurrentDevice(false);
    page.findChild<EthernetConnectionWidget *>(QStringLiteral("ethernetWidget"))
        ->setAddress(QStringLiteral("0.0.0.0"));
    page.show();

    QSignalSpy errors(&page, &WelcomeWindowWidget::ipAddressError);
    QSignalSpy requests(&page, &WelcomeWindowWidget::connectToEthernetSensor);
    page.findChild<QPushButton *>(QStringLiteral("connectButton"))->click();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(requests.count(), 0);
    QVERIFY(!page.isHidden());
    // The settings were empty at the start, so a missing key shows that the failed request stored
    // no connection type.
    QVERIFY(!UserSettings().contains(UserSettings::welcomeConnectionType()));
}

void WelcomePageTest::disconnectRequestIsIgnored()
{
    FixedPorts fixed{{{"ttyACM0", "KTR Series"}}};
    WelcomeWindowWidget page;
    page.setPortListing(fixed.listing());
    page.rescanPressed();
    page.show();
    auto *form = page.findChild<SerialConnectionWidget *>(QStringLiteral("serialWidget"));
    // Puts the form into its connected state, where a press asks to disconnect; the page must not
    // take that for a connect request.
    form->setConnected(true);

    QSignalSpy serial(&page, &WelcomeWindowWidget::connectToSerialSensor);
    form->disconnectPressed();
    QCOMPARE(serial.count(), 0);
    QVERIFY(!page.isHidden());
    QVERIFY(!UserSettings().contains(UserSettings::welcomeConnectionType()));
}

void WelcomePageTest::currentDeviceChoosesTheTab()
{
    WelcomeWindowWidget page;
    // A new page with empty settings starts on tab 1, the Ethernet one; serial is tab 0.
    QCOMPARE(page.currentConnectionTab(), 1);
    page.setCurrentDevice(true);
    QCOMPARE(page.currentConnectionTab(), 0);
    page.setCurrentDevice(false);
    QCOMPARE(page.currentConnectionTab(), 1);
}

void WelcomePageTest::brandingByProduct_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("oem");

    QTest::newRow("default model") << "QXR-50EC" << false;
    QTest::newRow("OEM model") << "TK9-R50P" << true;
    // The model name is compared without regard to case.
    QTest::newRow("OEM model, lower case") << "tk9-r50p" << true;
    QTest::newRow("empty") << "" << false;
    // A name that is not recognised, like the empty one, gets the default branding.
    QTest::newRow("markup") << "<img src=x>" << false;
}

void WelcomePageTest::brandingByProduct()
{
    QFETCH(QString, product);
    QFETCH(bool, oem);

    WelcomeWindowWidget page;
    page.setProductName(product);
    const QLabel *logo = page.findChild<QLabel *>(QStringLiteral("logo"));
    const QLabel *sensor = page.findChild<QLabel *>(QStringLiteral("sensorIcon"));
    const QPixmap expectedLogo(oem ? ":/logos/korven_logo" : ":/logos/vorell_logo");
    const QPixmap expectedSensor(oem ? ":/sensors/tk9_r50p" : ":/sensors/tlm_50p");
    // Two null images compare equal, so an OEM row passes here with an empty label. The isNull()
    // checks below tell a missing picture from a loaded one.
    QCOMPARE(logo->pixmap(Qt::ReturnByValue).toImage(), expectedLogo.toImage());
    QCOMPARE(sensor->pixmap(Qt::ReturnByValue).toImage(), expectedSensor.toImage());
    // The default model's pictures are part of the application; the OEM
    // pictures are not, and their labels stay empty.
    QCOMPARE(logo->pixmap(Qt::ReturnByValue).isNull(), oem);
    QCOMPARE(sensor->pixmap(Qt::ReturnByValue).isNull(), oem);
}

void WelcomePageTest::newWithoutTemplatesEmitsClicked()
{
    WelcomeWindowWidget page;
    page.show();
    QSignalSpy clicked(&page, &WelcomeWindowWidget::newButtonClicked);
    QSignalSpy opened(&page, &WelcomeWindowWidget::openProject);
    // The only template has a path but no title, so it makes no menu and the button keeps its
    // plain click.
    page.setTemplateModel(templates(R"([{"path": "a.tpl"}])"));
    auto *button = page.findChild<QPushButton *>(QStringLiteral("newButton"));
    QVERIFY(!button->menu());
    button->click();
    QCOMPARE(clicked.count(), 1);
    page.findChild<QPushButton *>(QStringLiteral("openButton"))->click();
    // The page stays while the host asks for a file.
    QCOMPARE(opened.count(), 1);
    QVERIFY(!page.isHidden());
}

void WelcomePageTest::templateMenuKeepsTitlesPerTemplate()
{
    WelcomeWindowWidget page;
    const QJsonArray model = templates(R"([
        {"title": {"en": "Forklift", "ja": "フォークリフト"}, "path": "forklift.tpl"},
        {"title": {"en": "Gate"}, "path": "gate.tpl"},
        {"title": {"en": "Robot cell", "ja": "ロボットセル"}, "path": "robot.tpl"}
    ])");
    page.setTemplateModel(model);
    // The parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE(newMenuTexts(page), (QStringList{"Forklift", "Gate", "Robot cell"}));

    QSignalSpy opened(&page, &WelcomeWindowWidget::templateFileOpened);
    page.findChild<QPushButton *>(QStringLiteral("newButton"))->menu()->actions().at(2)->trigger();
    QCOMPARE(opened.count(), 1);
    // The signal carries the whole template object, title and path included, so a wrong index
    // would show here.
    QCOMPARE(opened.at(0).at(0).toJsonObject(), model.at(2).toObject());

    // In Japanese the template without a Japanese title shows an empty
    // entry; the next one keeps its own title.
    QLocale::setDefault(QLocale(QStringLiteral("ja_JP")));
    // Changing the default locale sends no event, so the page is told by hand; sendEvent() returns
    // only after the page has handled it.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(page.languageCode(), QStringLiteral("ja"));
    QCOMPARE(newMenuTexts(page), (QStringList{"フォークリフト", "", "ロボットセル"}));
    // The default locale belongs to the whole process and would otherwise stay Japanese for the
    // tests that follow.
    QLocale::setDefault(QLocale::c());
}

void WelcomePageTest::versionSelectorOnlyShows()
{
    WelcomeWindowWidget page;
    auto *selector = page.findChild<QWidget *>(QStringLiteral("versionType"));
    QVERIFY(selector);
    QVERIFY(!selector->isEnabled());
}

void WelcomePageTest::quitEndsTheLoop()
{
    WelcomeWindowWidget page;
    int asked = 0;
    page.setQuitConfirmation([&] {
        ++asked;
        return true;
    });
    page.show();
    // The click is queued so that it happens inside exec(); a quit asked for before the loop
    // starts has no effect.
    QTimer::singleShot(
        0, &page, [&] { page.findChild<QToolButton *>(QStringLiteral("quitButton"))->click(); });
    // The guard ends a loop that Quit failed to end, with another code.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(TestProgram::WaitBoundMs);
    // Code 0 comes from Quit and 99 from the guard, so a Quit that does nothing fails here instead
    // of hanging.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(asked, 1);
    QVERIFY(page.isHidden());
}

void WelcomePageTest::quitRefusedKeepsRunning()
{
    WelcomeWindowWidget page;
    int asked = 0;
    page.setQuitConfirmation([&] {
        ++asked;
        return false;
    });
    page.show();
    // Whatever the refused Quit set off has run once a call queued after the
    // click has: the loop then ends with a code of the test's own.
    QTimer::singleShot(0, &page, [&] {
        page.findChild<QToolButton *>(QStringLiteral("quitButton"))->click();
        // Code 7 means the queued calls were processed, 98 that processQueuedCalls() returned
        // false.
        QCoreApplication::exit(TestProgram::processQueuedCalls() ? 7 : 98);
    });
    QCOMPARE(QCoreApplication::exec(), 7);
    QCOMPARE(asked, 1);
    QVERIFY(!page.isHidden());
}

ZW_TEST_MAIN(WelcomePageTest)
#include "tst_welcomepage.moc"
