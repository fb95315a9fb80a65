/*
 * Runs the connection panel with both forms against an emulated scanner on a loopback TCP port or
 * a pseudo terminal, and checks the port listings and device watchers that feed its list. A
 * request goes from a form to the panel, which tries the link several times with pauses and then
 * reports it as ready or gives one error. The call that starts the attempts returns when they are
 * over, while events go on being handled. Results can therefore be checked on the next line, and
 * whatever has to happen in between is done from signals and timers.
 */
#include "connectionwidget.h"
#include "devicenodewatcher.h"
#include "ethernetconnectionwidget.h"
#include "fakedevicewatcher.h"
#include "pollingdevicewatcher.h"
#include "portlistingsnapshot.h"
#include "scanneremulator.h"
#include "serialconnectionwidget.h"
#include "settingsfile.h"
#include "testprogram.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Shown by the serial form when a rescan finds no scanner, so finding this text in the combo means
// that no port was kept.
const QString RescanPlaceholder = QStringLiteral("-- press rescan --");
// A port described like this is kept by the panel and listed with the tag [QXR].
const QString ScannerDriver = QStringLiteral("KTR Series USB Device Driver");

// A panel with both forms, as the main window sets it up.
// Pauses between connection attempts, shorter than the real ones.
constexpr int SerialPauseMs = 50;
// Some tests also wait three times this long to show that no further attempt follows.
constexpr int EthernetPauseMs = 100;

// The members are destroyed in reverse order, so the panel goes first, while the forms and the
// busy label handed to it still exist. Keep the panel last.
struct PanelFixture
{
    PanelFixture()
    {
        // The form is handed over before a test can set a port listing of its own, so a test that
        // needs known ports sets the listing and then rescans.
        panel.setSerialWidget(&serialForm);
        panel.setEthernetWidget(&ethernetForm);
        panel.setBusyIndicator(&busy);
        panel.setRetryPauses(SerialPauseMs, EthernetPauseMs);
    }

    // The pauses of a real panel.
    void realPauses()
    {
        // The qualified names are the panel's own constants. Without the class name the short
        // pauses from the top of this namespace would be used.
        panel.setRetryPauses(ConnectionWidget::SerialPauseMs, ConnectionWidget::EthernetPauseMs);
    }

    // Points the Ethernet form at a port of this machine.
    void aimAt(quint16 port)
    {
        // The address goes in through the form and the port through the panel, so both ways of
        // setting up a connection are in use.
        ethernetForm.setAddress("127.0.0.1");
        panel.setEthernetPort(port);
    }

    SerialConnectionWidget serialForm;
    EthernetConnectionWidget ethernetForm;
    QLabel busy;
    ConnectionWidget panel;
};

// A TCP port on the loopback interface that refuses connections.
quint16 closedPort()
{
    // Listening on port 0 lets the system pick a free port. Once the server is closed nobody
    // answers there, as long as no other program takes the port. The result is 0 if listening
    // failed.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// An invalid QVariant removes the key, so the panel works with its own default. QSettings without
// arguments goes by the organization and application names, which initTestCase() has to set first.
void setRetries(const QVariant &value)
{
    QSettings settings;
    if (value.isValid())
        settings.setValue("ConnectionRetries", value);
    else
        settings.remove("ConnectionRetries");
}

} // namespace

class ConnectionPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // Rescan and device watch
    void rescanKeepsScannerPorts_data();
    void rescanKeepsScannerPorts();
    void rescanAndSelect();
    void fakeWatcherMakesPanelRescan();
    void pollingWatcherEmitsOncePerChange();
    void pollingWatcherPollsOnItsTimer();
    void snapshotSharesOneListingWhileHeld();
    void nodeWatcherReportsChanges_data();
    void nodeWatcherReportsChanges();

    void formsHandedToPanel();

    // TCP
    void tcpConnectGivesReady();
    void tcpClosedPortRetriesAndFails();
    void retriesSetting_data();
    void retriesSetting();
    void cancelDuringSecondPause();
    void requestDuringLoopIsDropped();
    void rescanDuringLoopWaitsForItsEnd();
    void tcpFailureWhileConnectedReconnects();
    void scannerClosesTheLink_data();
    void scannerClosesTheLink();
    void linkDroppedAtOnceEveryTimeIsGivenUp();
    void tcpDisconnectRequestAndClose();
    void disconnectedReportOfOpenLinkIsRequest();
    void connectByTypeChecksAddress();

    // Serial
    void serialConnectOverPty();
    void serialMissingDeviceFails();

    void destructionWhileConnected();

private:
    std::unique_ptr<ScannerEmulator> m_scanner;
};

// Runs once, ahead of the first init(). The names decide where the retry setting is kept, apart
// from the settings of other programs.
void ConnectionPanelTest::initTestCase()
{
    QCoreApplication::setOrganizationName("VORELL WORKS");
    QCoreApplication::setApplicationName("Zonewright panel test");
}

// Each row starts without a retry setting, without remembered addresses and with a new emulator,
// so no link or protocol fault is carried over.
void ConnectionPanelTest::init()
{
    setRetries(QVariant());
    QFile::remove(settingsFilePath());
    m_scanner = std::make_unique<ScannerEmulator>();
    // Port 0 lets the system choose, which keeps tests running side by side apart. The tests ask
    // serverPort() for the number.
    QVERIFY(m_scanner->listen(0));
}

// A port is kept if its description contains "KTR Series" in just this spelling. The port name
// plays no part in the choice.
void ConnectionPanelTest::rescanKeepsScannerPorts_data()
{
    QTest::addColumn<SerialPortPairs>("ports");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("scanner and ordinary port")
        << SerialPortPairs{{"COM2", "Communications Port"}, {"COM7", ScannerDriver}}
        << QStringList{"COM7 [QXR]"};
    QTest::newRow("no scanner") << SerialPortPairs{{"COM2", "Communications Port"}}
                                << QStringList{RescanPlaceholder};
    QTest::newRow("nothing") << SerialPortPairs{} << QStringList{RescanPlaceholder};
    // ttyACM0 lacks the words and ttyACM1 has them in small letters, so both are dropped. ttyUSB4
    // has them in the middle of its description and stays.
    QTest::newRow("other driver and other case")
        << SerialPortPairs{{"ttyACM0", "TLM USB Device Driver"},
                           {"ttyACM1", "ktr series usb device driver"},
                           {"ttyUSB4", "Vendor KTR Series bridge"}}
        << QStringList{"ttyUSB4 [QXR]"};
    // The empty name and "<b>x</b>" have no number and come first, then 2, 2 and 10. The empty
    // name still gives the entry " [QXR]", and ttyS0 is dropped for its empty description.
    QTest::newRow("sorted, duplicates and odd names kept")
        << SerialPortPairs{{"ttyUSB10", ScannerDriver}, {"ttyACM2", ScannerDriver},
                           {"ttyACM2", ScannerDriver},  {"<b>x</b>", ScannerDriver},
                           {"", ScannerDriver},         {"ttyS0", ""}}
        << QStringList{" [QXR]", "<b>x</b> [QXR]", "ttyACM2 [QXR]", "ttyACM2 [QXR]",
                       "ttyUSB10 [QXR]"};
}

void ConnectionPanelTest::rescanKeepsScannerPorts()
{
    QFETCH(SerialPortPairs, ports);
    QFETCH(QStringList, expected);
    PanelFixture f;
    f.panel.setPortListing([ports] { return ports; });
    // The click takes the whole way through the form's signal, the panel, the listing and back
    // into the combo.
    f.serialForm.findChild<QToolButton *>("rescan_button_")->click();
    auto *combo = f.serialForm.findChild<QComboBox *>("device_combobox_");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, expected);
    // The connect button must be on exactly when a port was kept. The placeholder alone does not
    // enable it.
    QCOMPARE(f.serialForm.findChild<QToolButton *>("connect_button_")->isEnabled(),
             expected != QStringList{RescanPlaceholder});
}

void ConnectionPanelTest::rescanAndSelect()
{
    PanelFixture f;
    f.panel.setPortListing([] {
        return SerialPortPairs{{"COM3", ScannerDriver}, {"COM9", ScannerDriver}};
    });
    // A plain rescan would select the first entry, COM3, so COM9 shows that the asked device was
    // taken.
    f.panel.rescanAndSelect("COM9");
    QCOMPARE(f.serialForm.currentDevice(), QStringLiteral("COM9"));
    // COM4 is not in the listing. The selection then stays on COM9 and does not move to the first
    // entry.
    f.panel.rescanAndSelect("COM4");
    QCOMPARE(f.serialForm.currentDevice(), QStringLiteral("COM9"));
}

void ConnectionPanelTest::fakeWatcherMakesPanelRescan()
{
    PanelFixture f;
    SerialPortPairs ports{{"COM3", ScannerDriver}};
    // The lambda holds a reference, so assigning to the ports later changes what the next rescan
    // finds.
    f.panel.setPortListing([&ports] { return ports; });
    f.panel.rescanPressed();
    QCOMPARE(f.serialForm.devices(), QStringList{"COM3 [QXR]"});

    // The main window's wiring: a change of the device list asks the form for
    // a rescan, which the panel serves.
    FakeDeviceWatcher watcher;
    connect(&watcher, &DeviceWatcher::deviceListChanged, &f.serialForm,
            &SerialConnectionWidget::rescanPressed);
    ports = {{"COM3", ScannerDriver}, {"COM4", ScannerDriver}};
    // New ports alone do nothing. The list changes when a rescan is asked for.
    QCOMPARE(f.serialForm.devices(), QStringList{"COM3 [QXR]"});
    // The signal, the rescan and the refill all run inside this call, so the list can be compared
    // right after it.
    watcher.simulateChange();
    QCOMPARE(f.serialForm.devices(), (QStringList{"COM3 [QXR]", "COM4 [QXR]"}));
}

// The panel, the watcher and the welcome page list the ports while the
// window is built: one listing serves them all while the snapshot is held;
// after it, each use lists the system again, also through listings handed
// out before and kept beyond the snapshot.
void ConnectionPanelTest::snapshotSharesOneListingWhileHeld()
{
    // Counts how often the system would really be listed, which is what the snapshot is meant to
    // save.
    int listed = 0;
    SerialPortPairs ports{{"ttyACM0", ScannerDriver}};
    const PortListing live = [&] {
        ++listed;
        return ports;
    };
    // Declared outside the block so that it outlives the snapshot it is taken from.
    PortListing kept;
    {
        PortListingSnapshot snapshot(live);
        kept = snapshot.listing();
        SerialConnectionWidget form;
        ConnectionWidget panel;
        // The listing is set before the form is handed over, because handing over the form already
        // lists the ports.
        panel.setPortListing(snapshot.listing());
        panel.setSerialWidget(&form);
        // No event loop runs in this test, so the timer of the watcher never fires and the count
        // depends just on the calls made here.
        PollingDeviceWatcher watcher(snapshot.listing(), 1000);
        watcher.start();
        panel.rescanPressed();
        QCOMPARE(form.devices(), (QStringList{"ttyACM0 [QXR]"}));
        // The new port must stay unseen while the snapshot is held: the next rescan still gets the
        // single port of the first listing.
        ports.append({"ttyACM1", ScannerDriver});
        panel.rescanPressed();
        QCOMPARE(form.devices(), (QStringList{"ttyACM0 [QXR]"}));
        // Filling the form, setting up the watcher and two rescans have all shared one listing.
        QCOMPARE(listed, 1);

        snapshot.release();
        // After the release this rescan lists the system again, the second listing in all.
        panel.rescanPressed();
        QCOMPARE(form.devices(), (QStringList{"ttyACM0 [QXR]", "ttyACM1 [QXR]"}));
        QSignalSpy changes(&watcher, &DeviceWatcher::deviceListChanged);
        // The watcher compares with what it saw during the snapshot, ttyACM0 alone, so ttyACM1 is
        // reported as new even though the panel already shows it.
        watcher.poll();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(listed, 3);
    }
    ports.clear();
    // The listing handed out earlier still works with its snapshot gone, and asks the system for
    // the fourth time.
    QVERIFY(kept().isEmpty());
    QCOMPARE(listed, 4);
    // An empty listing stays empty: the panel then lists nothing.
    QVERIFY(!PortListingSnapshot(PortListing()).listing());
}

// A change is a different set of port names. Each poll compares with the one before, so a change
// is told once and not again on every later poll.
void ConnectionPanelTest::pollingWatcherEmitsOncePerChange()
{
    SerialPortPairs ports{{"ttyACM0", ScannerDriver}, {"ttyS0", "serial"}};
    // The interval does not matter here, as no event loop runs and each poll is called by hand.
    PollingDeviceWatcher watcher([&ports] { return ports; }, 1000);
    QSignalSpy changes(&watcher, &DeviceWatcher::deviceListChanged);
    // Starting takes the names present now as the state to compare with, so the first poll reports
    // nothing.
    watcher.start();

    watcher.poll();
    QCOMPARE(changes.size(), 0);
    // Same names in another order or with other descriptions: no change.
    ports = {{"ttyS0", "other"}, {"ttyACM0", "other"}};
    watcher.poll();
    QCOMPARE(changes.size(), 0);

    ports.append({"ttyACM1", ScannerDriver});
    watcher.poll();
    QCOMPARE(changes.size(), 1);
    watcher.poll();
    watcher.poll();
    QCOMPARE(changes.size(), 1);

    // The first entry is ttyS0 by now, an ordinary port. The watcher reports it too, as it
    // compares all names and leaves the choice of scanners to the panel.
    ports.removeFirst();
    watcher.poll();
    QCOMPARE(changes.size(), 2);
    // An empty list counts as a change once. The poll after it finds empty against empty and stays
    // silent.
    ports.clear();
    watcher.poll();
    QCOMPARE(changes.size(), 3);
    watcher.poll();
    QCOMPARE(changes.size(), 3);
}

// Shows with a short interval of 20 ms that the timer itself does the polling, and that the
// default is one second and does not run before start().
void ConnectionPanelTest::pollingWatcherPollsOnItsTimer()
{
    PollingDeviceWatcher standard;
    QCOMPARE(standard.interval(), 1000);
    QVERIFY(!standard.isActive());

    SerialPortPairs ports{{"ttyACM0", ScannerDriver}};
    int calls = 0;
    PollingDeviceWatcher watcher(
        [&] {
            ++calls;
            return ports;
        },
        20);
    QSignalSpy changes(&watcher, &DeviceWatcher::deviceListChanged);
    watcher.start();
    // Waits for the number of polls and not for a fixed time, so a slow machine does not make the
    // test fail.
    QTRY_VERIFY(calls >= 4);
    QCOMPARE(changes.size(), 0);
    ports.clear();
    QTRY_COMPARE(changes.size(), 1);
    // Three more polls after the report show that the same change is not told twice.
    const int seen = calls;
    QTRY_VERIFY(calls >= seen + 3);
    QCOMPARE(changes.size(), 1);
    watcher.stop();
    QVERIFY(!watcher.isActive());
}

// Both rows run through the same checks, since a user of the watcher must not notice which of the
// two ways is in use.
void ConnectionPanelTest::nodeWatcherReportsChanges_data()
{
    QTest::addColumn<bool>("watchable");
    // Where the device folders can be watched, their changes lead to the
    // listing; where not, the names of the class folder are polled.
    QTest::newRow("device folder watched") << true;
    QTest::newRow("class names polled") << false;
}

void ConnectionPanelTest::nodeWatcherReportsChanges()
{
    QFETCH(bool, watchable);
    // A device folder whose "tty*" entries are the ports; the class folder
    // is the same folder, so polling its names sees the same changes.
    QTemporaryDir devices;
    QVERIFY(devices.isValid());
    const QString folder = devices.path();
    // Creates an empty file and tells whether that worked. The file is closed when the lambda
    // ends.
    const auto touch = [&folder](const QString &name) {
        QFile file(folder + QLatin1Char('/') + name);
        return file.open(QIODevice::WriteOnly);
    };
    QVERIFY(touch(QStringLiteral("ttyS0")));
    // Listing the ports is the costly part, so the test counts how often the watcher does it.
    int listings = 0;
    const PortListing listing = [&] {
        ++listings;
        SerialPortPairs ports;
        for (const QString &name : QDir(folder).entryList({QStringLiteral("tty*")}, QDir::Files))
            ports.append({name, ScannerDriver});
        return ports;
    };
    // A folder that does not exist cannot be watched, which drives the watcher to its other way,
    // polling the names every 50 ms.
    const QStringList watched{watchable ? folder : folder + QStringLiteral("/missing")};
    DeviceNodeWatcher watcher(listing, watched, folder, 50);
    QSignalSpy changes(&watcher, &DeviceWatcher::deviceListChanged);
    watcher.start();
    // Exactly one of the two ways is active after start().
    QCOMPARE(watcher.isWatching(), watchable);
    QCOMPARE(watcher.isPolling(), !watchable);
    const int atStart = listings;
    // The one listing made by start() is the state that later changes are compared with.
    QCOMPARE(atStart, 1);

    // Nothing changes: the listing is not read again.
    QTest::qWait(300);
    // In the polled row 300 ms cover several polls. They may look at the names of the folder but
    // must not list the ports.
    QCOMPARE(listings, atStart);
    QCOMPARE(changes.size(), 0);

    // A new node that is no port: listed, but no change reported.
    QVERIFY(touch(QStringLiteral("null")));
    // Any new name in the folder leads to a new listing. Only the listing can tell that "null" is
    // no port.
    QTRY_VERIFY(listings > atStart);
    // Waits longer than the settling time, so a report that was merely delayed would have arrived
    // by now.
    QTest::qWait(DeviceNodeWatcher::SettleDelay + 100);
    QCOMPARE(changes.size(), 0);

    // A port appears, then goes: one report each.
    QVERIFY(touch(QStringLiteral("ttyACM0")));
    QTRY_COMPARE(changes.size(), 1);
    // Removed after the first report was seen. Both changes within one settling time could cancel
    // out, with nothing to report.
    QVERIFY(QFile::remove(folder + QStringLiteral("/ttyACM0")));
    QTRY_COMPARE(changes.size(), 2);
    QTest::qWait(DeviceNodeWatcher::SettleDelay + 100);
    QCOMPARE(changes.size(), 2);

    // Stopped, it reports nothing more.
    watcher.stop();
    QVERIFY(!watcher.isWatching());
    QVERIFY(!watcher.isPolling());
    QVERIFY(touch(QStringLiteral("ttyACM1")));
    // The port created after stop() must go unnoticed, also once the settling time is over.
    QTest::qWait(DeviceNodeWatcher::SettleDelay + 200);
    QCOMPARE(changes.size(), 2);
}

void ConnectionPanelTest::formsHandedToPanel()
{
    SerialConnectionWidget serialForm;
    EthernetConnectionWidget ethernetForm;
    // Set before the hand-over and different from the default 10940, so a panel that overwrote the
    // port would be caught.
    ethernetForm.setPort(80);
    ConnectionWidget panel;
    int listed = 0;
    panel.setPortListing([&listed] {
        ++listed;
        return SerialPortPairs{{"ttyACM0", ScannerDriver}};
    });
    panel.setSerialWidget(&serialForm);
    // Handing over the form lists the ports at once and just one time.
    QCOMPARE(listed, 1);
    QCOMPARE(serialForm.devices(), QStringList{"ttyACM0 [QXR]"});
    // The form keeps its port (the one last connected to) and shows it.
    panel.setEthernetWidget(&ethernetForm);
    QCOMPARE(ethernetForm.port(), 80);
    QVERIFY(!ethernetForm.findChild<QWidget *>("port_spinbox_")->isHidden());

    // The current entry is tagged, but a rate set from code through the panel is still taken.
    panel.setSerialBaudRate(921600);
    QCOMPARE(serialForm.baudRate(), 921600);
    panel.setEthernetAddress("10.0.0.9");
    panel.setEthernetPort(2000);
    QCOMPARE(ethernetForm.address(), QStringLiteral("10.0.0.9"));
    QCOMPARE(ethernetForm.port(), 2000);

    QVERIFY(panel.isSerialType());
    // Type 1 is Ethernet and type 0 is serial, as connectByType() also counts them.
    panel.setConnectionType(1);
    QVERIFY(panel.isEthernetType());
    QVERIFY(!panel.isSerialType());
    QCOMPARE(panel.serialConnection()->connectionType(), SerialConnectionType);
    QCOMPARE(panel.ethernetConnection()->connectionType(), EthernetConnectionType);
    // The panel's own box, hidden until a connection is tried.
    QCOMPARE(panel.progressBox()->parentWidget(), &panel);
    QVERIFY(panel.progressBox()->isHidden());
    // There is no current connection before the first attempt, so callers must expect null here.
    QVERIFY(!panel.currentConnection());
}

void ConnectionPanelTest::tcpConnectGivesReady()
{
    PanelFixture f;
    f.aimAt(m_scanner->serverPort());
    QSignalSpy ready(&f.panel, &ConnectionWidget::connexionReady);
    QSignalSpy errors(&f.panel, &ConnectionWidget::connexionError);
    QSignalSpy info(&f.panel, &ConnectionWidget::information);

    // The busy label and the box are hidden again when the click returns, so their state has to be
    // taken while the link reports itself connected.
    bool busyDuringLoop = false;
    bool boxDuringLoop = false;
    connect(f.panel.ethernetConnection(), &VConnection::connected, [&] {
        busyDuringLoop = f.busy.isVisible() || !f.busy.isHidden();
        boxDuringLoop = f.panel.progressBox()->isVisible();
    });
    // Returns when the attempt is over, which is why the results below need no waiting.
    f.ethernetForm.findChild<QToolButton *>("connect_button_")->click();

    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.at(0).at(0).value<VConnection *>(), f.panel.ethernetConnection());
    QCOMPARE(f.panel.currentConnection(), f.panel.ethernetConnection());
    QCOMPARE(errors.size(), 0);
    QVERIFY(f.panel.ethernetConnection()->isConnected());
    QCOMPARE(info.size(), 1);
    QCOMPARE(info.at(0).at(0).toString(), QStringLiteral("open"));
    QCOMPARE(info.at(0).at(1).toString(),
             QStringLiteral("device:127.0.0.1 port:%1").arg(m_scanner->serverPort()));
    QVERIFY(busyDuringLoop);
    QVERIFY(boxDuringLoop);
    QVERIFY(f.busy.isHidden());
    QVERIFY(f.panel.progressBox()->isHidden());
    // The emulator accepts the link from the event loop, possibly after the panel already counts
    // as connected, so this check has to wait.
    QTRY_COMPARE(m_scanner->clientCount(), 1);
    QVERIFY(m_scanner->protocolFaults().isEmpty());

    // While one link is up the other form is locked, so that there is one connection at a time.
    QVERIFY(!f.serialForm.isEnabled());
    QVERIFY(f.ethernetForm.findChild<QToolButton *>("disconnect_button_")->isEnabled());
    // The address is stored because the connection came up. After a failed connection there is no
    // settings file at all.
    QCOMPARE(readSettingsValue("LastSelectedIPAdress", QString()).toString(),
             QStringLiteral("127.0.0.1"));
}

void ConnectionPanelTest::tcpClosedPortRetriesAndFails()
{
    setRetries(3);
    PanelFixture f;
    // The real second between attempts.
    f.realPauses();
    const quint16 port = closedPort();
    f.aimAt(port);
    // The link emits this signal once for each refused attempt, so its count is the number of
    // attempts.
    QSignalSpy refused(f.panel.ethernetConnection(), &VConnection::connectionFailed);
    QSignalSpy ready(&f.panel, &ConnectionWidget::connexionReady);
    QSignalSpy errors(&f.panel, &ConnectionWidget::connexionError);
    QSignalSpy lost(&f.panel, &ConnectionWidget::connexionLost);

    QElapsedTimer clock;
    clock.start();
    f.ethernetForm.connectPressed();
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(refused.size(), 3);
    // Each attempt is followed by a pause, the last one too: 3 attempts with 1000 ms each take at
    // least 3000 ms.
    QVERIFY2(elapsed >= 3 * 1000, qPrintable(QString::number(elapsed)));
    QCOMPARE(errors.size(), 1);
    // The message names the address, the port and why.
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The application could not connect to the sensor at 127.0.0.1, "
                            "port %1: the connection was refused.")
                 .arg(port));
    // A connection that never came up gives an error but neither a ready nor a loss.
    QCOMPARE(ready.size(), 0);
    QCOMPARE(lost.size(), 0);
    QVERIFY(f.panel.progressBox()->isHidden());
    QVERIFY(!f.panel.isConnecting());
    QVERIFY(f.ethernetForm.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(f.serialForm.isEnabled());
    QVERIFY(!QFile::exists(settingsFilePath()));
    // No loop started from the refused reports afterwards either.
    QVERIFY(TestProgram::processQueuedCalls());
    // Delivering what was still queued must not start another round of attempts.
    QCOMPARE(refused.size(), 3);
    QCOMPARE(lost.size(), 0);
}

// A value that is not a usable positive number gives no attempt at all, and is not replaced by the
// default. Text is read as a number, because some settings formats store numbers as text.
void ConnectionPanelTest::retriesSetting_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("attempts");
    QTest::newRow("zero") << QVariant(0) << 0;
    QTest::newRow("negative") << QVariant(-5) << 0;
    QTest::newRow("not a number") << QVariant("many") << 0;
    QTest::newRow("beyond int") << QVariant("99999999999999") << 0;
    QTest::newRow("text number") << QVariant("2") << 2;
}

void ConnectionPanelTest::retriesSetting()
{
    QFETCH(QVariant, setting);
    QFETCH(int, attempts);
    setRetries(setting);
    PanelFixture f;
    f.aimAt(closedPort());
    QSignalSpy refused(f.panel.ethernetConnection(), &VConnection::connectionFailed);
    QSignalSpy errors(&f.panel, &ConnectionWidget::connexionError);
    bool boxShown = false;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] { boxShown |= f.panel.progressBox()->isVisible(); });
    // An interval of 0 fires each time the event loop is idle, so the probe sees the box while
    // connectPressed() has not returned yet.
    probe.start(0);
    f.ethernetForm.connectPressed();
    QCOMPARE(refused.size(), attempts);
    // Even without any attempt the user gets one error, not silence.
    QCOMPARE(errors.size(), 1);
    QVERIFY(f.panel.progressBox()->isHidden());
    // Nothing is claimed about the box for zero attempts, except that it is hidden afterwards.
    if (attempts > 0)
        QVERIFY(boxShown);
}

void ConnectionPanelTest::cancelDuringSecondPause()
{
    // Ten attempts leave many to go after the second, so an early end can come just from the
    // cancel.
    setRetries(10);
    PanelFixture f;
    f.aimAt(closedPort());
    // Must be connected before the lambda below. Slots run in the order of their connection, so
    // the spy has counted the current failure when the lambda reads its size.
    QSignalSpy refused(f.panel.ethernetConnection(), &VConnection::connectionFailed);
    QSignalSpy errors(&f.panel, &ConnectionWidget::connexionError);
    QSignalSpy lost(&f.panel, &ConnectionWidget::connexionLost);

    bool cancelShown = false;
    connect(f.panel.ethernetConnection(), &VConnection::connectionFailed, [&] {
        if (refused.size() != 2)
            return;
        // Press Cancel in the pause that follows the second attempt.
        QTimer::singleShot(EthernetPauseMs / 2, [&] {
            // Runs 50 ms after the second failure, in the middle of the 100 ms pause. This works
            // because events are handled during the pause.
            auto *button = f.panel.progressBox()->findChild<QPushButton *>("cancelButton");
            cancelShown = button->isVisible();
            button->click();
        });
    });
    f.ethernetForm.connectPressed();

    // The press ended the pause: no attempt followed it.
    QVERIFY(cancelShown);
    // Two of ten attempts were made. The press ends the pause as well as the attempts.
    QCOMPARE(refused.size(), 2);
    QCOMPARE(errors.size(), 1);
    // A cancel is told through the same error signal, with its own reason at the end of the text.
    QVERIFY2(errors.at(0).at(0).toString().endsWith(QStringLiteral(": the attempt was cancelled.")),
             qPrintable(errors.at(0).at(0).toString()));
    QCOMPARE(lost.size(), 0);
    QVERIFY(f.panel.progressBox()->isHidden());
    QVERIFY(!f.panel.progressBox()->isCancelable());
}

void ConnectionPanelTest::requestDuringLoopIsDropped()
{
    setRetries(3);
    PanelFixture f;
    f.aimAt(closedPort());
    QSignalSpy refused(f.panel.ethernetConnection(), &VConnection::connectionFailed);
    QSignalSpy errors(&f.panel, &ConnectionWidget::connexionError);
    QSignalSpy info(&f.panel, &ConnectionWidget::information);
    // The serial form needs a listed port, or its request during the attempts would be stopped by
    // the placeholder and never reach the panel.
    f.panel.setPortListing([] { return SerialPortPairs{{"ttyACM0", ScannerDriver}}; });
    f.panel.rescanPressed();

    connect(f.panel.ethernetConnection(), &VConnection::connectionFailed, [&] {
        // Requests from everywhere while the loop runs.
        f.panel.connectByType(1);
        f.panel.connectByType(0);
        f.panel.lostEthernet();
    });
    f.ethernetForm.connectPressed();
    // Anything put off by the calls above would run now and raise the counts.
    QCoreApplication::processEvents();

    // Just the three attempts of the first request. A request that was not dropped would have
    // added its own.
    QCOMPARE(refused.size(), 3);
    QCOMPARE(errors.size(), 1);
    QVERIFY(!f.panel.isConnecting());
    // The serial form that asked during the loop is idle again.
    QVERIFY(f.serialForm.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(f.ethernetForm.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(info.size() >= 1);
}

void ConnectionPanelTest::rescanDuringLoopWaitsForItsEnd()
{
    setRetries(2);
    PanelFixture f;
    SerialPortPairs ports{{"ttyACM0", ScannerDriver}};
    f.panel.setPortListing([&ports] { return ports; });
    f.panel.rescanPressed();
    f.aimAt(closedPort());

    FakeDeviceWatcher watcher;
    connect(&watcher, &DeviceWatcher::deviceListChanged, &f.serialForm,
            &SerialConnectionWidget::rescanPressed);
    QStringList duringLoop;
    // Two attempts fail, so the change is reported twice while the panel is busy, and each time
    // the list is read back at once.
    connect(f.panel.ethernetConnection(), &VConnection::connectionFailed, [&] {
        ports = {{"ttyACM1", ScannerDriver}, {"ttyACM0", ScannerDriver}};
        watcher.simulateChange();
        duringLoop = f.serialForm.devices();
    });
    f.ethernetForm.connectPressed();
    // The form still shows the old port, as a rescan must not change the list under a running
    // attempt.
    QCOMPARE(duringLoop, QStringList{"ttyACM0 [QXR]"});
    // The rescan was put off and not lost: at the end the list is filled once more and sorted.
    QCOMPARE(f.serialForm.devices(), (QStringList{"ttyACM0 [QXR]", "ttyACM1 [QXR]"}));
}

void ConnectionPanelTest::tcpFailureWhileConnectedReconnects()
{
    PanelFixture f;
    f.aimAt(m_scanner->serverPort());
    // The first connection is made before the recorders below are attached, so the events start
    // with the failure.
    f.panel.connectByType(1);
    QVERIFY(f.panel.ethernetConnection()->isConnected());

    QStringList events;
    connect(&f.panel, &ConnectionWidget::connexionReady, [&](VConnection *c) {
        events << (c == f.panel.ethernetConnection() ? "ready tcp" : "ready other");
    });
    connect(&f.panel, &ConnectionWidget::connexionLost, [&](VConnection *c) {
        events << (c == f.panel.ethernetConnection() ? "lost tcp" : "lost other");
    });
    connect(&f.panel, &ConnectionWidget::connexionError, [&] { events << "error"; });
    // The reconnect is announced before the loss, and its end after the
    // outcome.
    connect(&f.panel, &ConnectionWidget::reconnectPending, [&] { events << "pending"; });
    connect(&f.panel, &ConnectionWidget::reconnectEnded, [&] { events << "ended"; });

    // Switched to serial on purpose, to show that the reconnect goes by the link that failed and
    // turns the panel back to Ethernet.
    f.panel.setConnectionType(0);
    // Emits the signal by name as if the link had reported a failure, while the real socket is
    // still open.
    QVERIFY(QMetaObject::invokeMethod(f.panel.ethernetConnection(), "connectionFailed"));
    // The loss is told within the call, but the attempt to connect comes later from the event
    // loop. Owners thus get the loss before a new link is ready.
    QCOMPARE(events, (QStringList{"pending", "lost tcp"}));
    QVERIFY(f.panel.isEthernetType());
    QTRY_COMPARE(events, (QStringList{"pending", "lost tcp", "ready tcp", "ended"}));
    QVERIFY(f.panel.ethernetConnection()->isConnected());
    QVERIFY(!f.serialForm.isEnabled());
}

void ConnectionPanelTest::scannerClosesTheLink_data()
{
    QTest::addColumn<bool>("owned");
    // Nothing on the link reports its end: the panel does, and connects
    // again.
    QTest::newRow("left to the panel") << false;
    // Procedures run on the link: it is not opened again under them, and
    // its end is reported for the owner to end them.
    QTest::newRow("under procedures") << true;
}

void ConnectionPanelTest::scannerClosesTheLink()
{
    QFETCH(bool, owned);
    PanelFixture f;
    f.aimAt(m_scanner->serverPort());
    f.panel.connectByType(1);
    QVERIFY(f.panel.ethernetConnection()->isConnected());
    int asked = 0;
    // The panel asks this function when a link is lost. True means that somebody is using the link
    // and will deal with its end, so the panel must not reopen it.
    f.panel.setLinkLossOwner([&] {
        ++asked;
        return owned;
    });
    QStringList events;
    connect(&f.panel, &ConnectionWidget::connexionReady, [&](VConnection *c) {
        events << (c == f.panel.ethernetConnection() ? "ready tcp" : "ready other");
    });
    // Whether the link still counted as connected when its loss came.
    connect(&f.panel, &ConnectionWidget::connexionLost, [&](VConnection *c) {
        events << (c == f.panel.ethernetConnection() ? "lost tcp" : "lost other");
        events << (c->isConnected() ? "open" : "closed");
    });
    connect(&f.panel, &ConnectionWidget::connexionError, [&] { events << "error"; });
    connect(&f.panel, &ConnectionWidget::connexionDropped, [&](VConnection *c) {
        events << (c == f.panel.ethernetConnection() ? "dropped tcp" : "dropped other");
    });

    // The scanner has taken the link before it closes it.
    QTRY_COMPARE(m_scanner->clientCount(), 1);
    // Closes the link from the far side, which the panel has to notice by itself.
    m_scanner->dropConnections();
    QTRY_COMPARE(asked, 1);
    if (owned) {
        // Three pauses without any further event show that no reconnect was started.
        QTest::qWait(3 * EthernetPauseMs);
        QCOMPARE(events, QStringList{"dropped tcp"});
        QVERIFY(!f.panel.ethernetConnection()->isConnected());
        // The dropped link stays the current one, so its owner can still find it and finish.
        QCOMPARE(f.panel.currentConnection(), f.panel.ethernetConnection());
        // The forms are idle: the user may connect again.
        QVERIFY(f.serialForm.isEnabled());
        events.clear();
    } else {
        QTRY_COMPARE(events, (QStringList{"lost tcp", "closed", "ready tcp"}));
        QVERIFY(f.panel.ethernetConnection()->isConnected());
        QVERIFY(!f.serialForm.isEnabled());
    }
    // A close of our own is never a loss, whoever would own it.
    events.clear();
    f.panel.closeTcpDevice();
    QTest::qWait(3 * EthernetPauseMs);
    QVERIFY(!events.contains("lost tcp"));
    // Still the one question from the loss: closing the link from this side does not ask the
    // owner.
    QCOMPARE(asked, 1);
}

// A scanner that takes every link and closes it at once is not connected
// to for ever: the links opened again and lost before they served count
// against the attempts, and the loss is then told with its reason.
void ConnectionPanelTest::linkDroppedAtOnceEveryTimeIsGivenUp()
{
    // Allows two attempts to restore the link, which decides how many rounds the list of events
    // below has.
    setRetries(2);
    PanelFixture f;
    f.aimAt(m_scanner->serverPort());
    f.panel.connectByType(1);
    QVERIFY(f.panel.ethernetConnection()->isConnected());
    QStringList events;
    QString told;
    connect(&f.panel, &ConnectionWidget::connexionReady, [&] { events << "ready"; });
    connect(&f.panel, &ConnectionWidget::connexionLost, [&] { events << "lost"; });
    connect(&f.panel, &ConnectionWidget::connexionError, [&](const QString &text) {
        events << "error";
        told = text;
    });
    // Closes every link within about 10 ms after the emulator has taken it, so none lasts long
    // enough to count as restored.
    QTimer dropper;
    connect(&dropper, &QTimer::timeout, [this] {
        if (m_scanner->clientCount() > 0)
            m_scanner->dropConnections();
    });
    dropper.start(10);
    QTRY_VERIFY(events.contains("error"));
    // The first loss is followed by two reopened links, each lost at once. With 2 attempts used
    // up, the third loss ends in the error. Counting each opened link as a success would repeat
    // this without end.
    QCOMPARE(events, (QStringList{"lost", "ready", "lost", "ready", "lost", "error"}));
    QCOMPARE(told, QStringLiteral("The connection to the sensor at 127.0.0.1, port %1 was lost and "
                                  "could not be restored: the sensor closed the connection.")
                       .arg(m_scanner->serverPort()));
    // After giving up nothing more may come, so the six events stay six.
    QTest::qWait(3 * EthernetPauseMs);
    QCOMPARE(events.size(), 6);
    QVERIFY(!f.panel.ethernetConnection()->isConnected());
    QVERIFY(!f.panel.isConnecting());
}

void ConnectionPanelTest::tcpDisconnectRequestAndClose()
{
    PanelFixture f;
    f.aimAt(m_scanner->serverPort());
    f.ethernetForm.connectPressed();
    QVERIFY(f.panel.ethernetConnection()->isConnected());

    QSignalSpy lost(&f.panel, &ConnectionWidget::connexionLost);
    // The click on disconnect is a request: it reports the loss to the owner and leaves the socket
    // open.
    f.ethernetForm.findChild<QToolButton *>("disconnect_button_")->click();
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.at(0).at(0).value<VConnection *>(), f.panel.ethernetConnection());
    // The owner closes the link; the panel does not.
    QVERIFY(f.panel.ethernetConnection()->isConnected());
    QVERIFY(f.serialForm.isEnabled());

    f.panel.closeTcpDevice();
    QVERIFY(!f.panel.ethernetConnection()->isConnected());
    // The close that follows must not report a second loss, or the owner would end the same
    // connection twice.
    QCOMPARE(lost.size(), 1);
    QVERIFY(f.ethernetForm.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(!f.ethernetForm.findChild<QToolButton *>("disconnect_button_")->isEnabled());
    QVERIFY(f.serialForm.isEnabled());

    // A disconnect request on a link that is not open still reports the loss.
    f.panel.ethernetConnectPressed(false, "127.0.0.1", 1);
    QCOMPARE(lost.size(), 2);
}

// A report of disconnection from a link that is still open is handled like a request to
// disconnect: the loss is told to the owner.
void ConnectionPanelTest::disconnectedReportOfOpenLinkIsRequest()
{
    PanelFixture f;
    f.aimAt(m_scanner->serverPort());
    f.ethernetForm.connectPressed();
    QSignalSpy lost(&f.panel, &ConnectionWidget::connexionLost);
    QSignalSpy info(&f.panel, &ConnectionWidget::information);
    QVERIFY(QMetaObject::invokeMethod(f.panel.ethernetConnection(), "disconnected"));
    QCOMPARE(lost.size(), 1);
    // The text carries the default address and port of the form, not the loopback address of the
    // open link.
    QCOMPARE(info.at(0).at(1).toString(), QStringLiteral("device:192.168.0.10 port:10940"));

    // Asking to disconnect the current link reports the loss again, since the owner has not closed
    // the link yet.
    f.panel.disconnectCurrent();
    QCOMPARE(lost.size(), 2);
}

void ConnectionPanelTest::connectByTypeChecksAddress()
{
    PanelFixture f;
    // 300 is above 255, so the form refuses the address before the panel tries anything.
    f.ethernetForm.setAddress("300.1.1.1");
    QSignalSpy addressError(&f.ethernetForm, &EthernetConnectionWidget::ipAddressError);
    QSignalSpy info(&f.panel, &ConnectionWidget::information);
    f.panel.connectByType(1);
    QCOMPARE(addressError.size(), 1);
    QCOMPARE(info.size(), 0);
    // The type was switched although the address was refused, so the user sees the form with the
    // wrong address.
    QVERIFY(f.panel.isEthernetType());
    // A type that is neither 0 nor 1 is ignored, without an attempt or a message.
    f.panel.connectByType(5);
    QCOMPARE(info.size(), 0);
}

void ConnectionPanelTest::serialConnectOverPty()
{
    // The emulator opens a pseudo terminal and the panel uses its path like that of a serial
    // device, so no hardware is needed.
    QVERIFY2(m_scanner->openPty(), qPrintable(m_scanner->errorString()));
    const QString path = m_scanner->ptyPath();
    PanelFixture f;
    f.panel.setPortListing([path] { return SerialPortPairs{{path, ScannerDriver}}; });
    f.panel.rescanPressed();
    // The device is given without its tag, since this is the path that gets opened.
    QCOMPARE(f.serialForm.currentDevice(), path);
    QSignalSpy ready(&f.panel, &ConnectionWidget::connexionReady);
    QSignalSpy info(&f.panel, &ConnectionWidget::information);

    f.serialForm.connectIfEnabled();
    QCOMPARE(ready.size(), 1);
    QCOMPARE(ready.at(0).at(0).value<VConnection *>(), f.panel.serialConnection());
    // The rate is 115200 because the entry is tagged, and nothing has set another since.
    QCOMPARE(info.at(0).at(1).toString(), QStringLiteral("device:%1 baude:115200").arg(path));
    QVERIFY(!f.ethernetForm.isEnabled());
    QVERIFY(f.serialForm.findChild<QToolButton *>("disconnect_button_")->isEnabled());

    // Disconnect: the request, then the owner's close brings both forms back.
    QSignalSpy lost(&f.panel, &ConnectionWidget::connexionLost);
    f.serialForm.disconnectIfEnabled();
    QCOMPARE(lost.size(), 1);
    QVERIFY(f.ethernetForm.isEnabled());
    // Plays the part of the owner, who closes the link after the loss was reported. The close
    // itself adds no second loss.
    f.panel.setSerialConnected(false);
    QVERIFY(!f.panel.serialConnection()->isConnected());
    QVERIFY(f.serialForm.findChild<QToolButton *>("connect_button_")->isEnabled());
    QCOMPARE(lost.size(), 1);
}

void ConnectionPanelTest::serialMissingDeviceFails()
{
    setRetries(2);
    PanelFixture f;
    // The listing may name a port that is gone by the time of connecting, for example one just
    // unplugged.
    f.panel.setPortListing([] { return SerialPortPairs{{"/dev/zw-no-such-port", ScannerDriver}}; });
    f.panel.rescanPressed();
    QSignalSpy errors(&f.panel, &ConnectionWidget::connexionError);
    QSignalSpy ready(&f.panel, &ConnectionWidget::connexionReady);
    QElapsedTimer clock;
    clock.start();
    f.panel.connectByType(0);
    // Both attempts fail, but the user is told once, at the end.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The application could not connect to the sensor on "
                            "/dev/zw-no-such-port: the device does not exist."));
    QCOMPARE(ready.size(), 0);
    // Two attempts with a pause of 50 ms after each take at least 100 ms, also for a device that
    // is missing from the start.
    QVERIFY(clock.elapsed() >= 2 * SerialPauseMs);
    QVERIFY(f.serialForm.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(f.ethernetForm.isEnabled());
}

void ConnectionPanelTest::destructionWhileConnected()
{
    {
        // Leaving the block destroys the panel with its link open, and the forms after it. Any
        // signal sent on the way must not reach something already gone.
        PanelFixture f;
        f.aimAt(m_scanner->serverPort());
        f.ethernetForm.connectPressed();
        QVERIFY(f.panel.ethernetConnection()->isConnected());
    }
    // Forms gone before the panel.
    auto panel = std::make_unique<ConnectionWidget>();
    {
        // Here the form goes first. The panel keeps its open link and must forget the form, since
        // closing the link below would otherwise update a destroyed widget.
        EthernetConnectionWidget form;
        form.setAddress("127.0.0.1");
        panel->setEthernetWidget(&form);
        panel->setEthernetPort(m_scanner->serverPort());
        form.connectPressed();
        QVERIFY(panel->ethernetConnection()->isConnected());
    }
    // The panel never got a serial form and has lost its Ethernet form, so closing has to work
    // without either.
    panel->closeTcpDevice();
    QVERIFY(!panel->ethernetConnection()->isConnected());
    panel.reset();
}

ZW_TEST_MAIN(ConnectionPanelTest)
#include "tst_connectionpanel.moc"
