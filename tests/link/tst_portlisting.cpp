/*
 * Checks how serial devices become the (port name, description) pairs that enumerateSerialPorts
 * returns. Most cases feed it invented devices through a FixedSerialDeviceSource, either passed as
 * an argument or installed as the process-wide source, so no hardware is needed. The port name is
 * cut out of a device's friendly name, and a known vendor and product id in the hardware id
 * replaces the description. The last case uses the machine's real ports and is skipped where there
 * are none. The installed source is shared state, so it is reset after each case.
 */
#include "fixedserialdevicesource.h"
#include "serialportlisting.h"
#include "testprogram.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTest>

using PortList = QList<QPair<QString, QString>>;
using DeviceList = QVector<SerialDeviceInfo>;
// QFETCH and addColumn need both column types known to the meta-type system. DeviceList needs no
// declaration of its own: Qt derives a QVector's from its element type.
Q_DECLARE_METATYPE(SerialDeviceInfo)
Q_DECLARE_METATYPE(PortList)

class TestPortListing : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void listing_data();
    void listing();
    void synthesisedNames_data();
    void synthesisedNames();
    void hardwareIdText();
    void installedSourceIsUsed();
    void machinePortsOpenByName();
};

// Qt Test runs this after every test function and every data row, even a failed one, so an
// installed source cannot leak into the next.
void TestPortListing::cleanup()
{
    installSerialDeviceSource(nullptr);
}

void TestPortListing::listing_data()
{
    QTest::addColumn<DeviceList>("devices");
    QTest::addColumn<PortList>("ports");

    const QString ktr = QStringLiteral("KTR Series USB Device Driver");
    const QString tlm = QStringLiteral("TLM USB Device Driver");
    // The id is found inside a longer text: a "USB\" prefix and a "&REV_0100" suffix do not stop
    // the match.
    QTest::newRow("first tag") << DeviceList{{"USB Serial (ttyACM0)", "USB Serial",
                                              "USB\\VID_2E6A&PID_0000&REV_0100"}}
                               << PortList{{"ttyACM0", ktr}};
    QTest::newRow("second tag") << DeviceList{{"USB Serial (ttyACM1)", "USB Serial",
                                               "VID_3B07&PID_0021"}}
                                << PortList{{"ttyACM1", tlm}};
    QTest::newRow("both ids: the second wins")
        << DeviceList{{"Combo (ttyUSB0)", "Combo", "VID_2E6A&PID_0000 VID_3B07&PID_0021"}}
        << PortList{{"ttyUSB0", tlm}};
    QTest::newRow("no id keeps the description")
        << DeviceList{{"Serial port (ttyS0)", "Serial port", ""}}
        << PortList{{"ttyS0", "Serial port"}};
    QTest::newRow("ids are case-sensitive")
        << DeviceList{{"USB Serial (ttyACM0)", "USB Serial", "vid_2e6a&pid_0000"}}
        << PortList{{"ttyACM0", "USB Serial"}};
    QTest::newRow("other ids keep the description")
        << DeviceList{{"FTDI (ttyUSB3)", "FTDI", "VID_0403&PID_6001"}}
        << PortList{{"ttyUSB3", "FTDI"}};
    // The limit applies to the whole friendly name, not the port: "A (S0)" holds a well-formed
    // port but is six characters long, so it is dropped.
    QTest::newRow("six characters or fewer are skipped")
        << DeviceList{{"A (S0)", "A", ""}, {"(ttyS)", "x", ""}} << PortList{};
    QTest::newRow("seven characters are enough")
        << DeviceList{{"A (tS0)", "A", ""}} << PortList{{"tS0", "A"}};
    // All four names are longer than six characters, so it is the parentheses that rule them out:
    // missing, in the wrong order, unclosed or empty.
    QTest::newRow("names without a port are skipped")
        << DeviceList{{"Serial port ttyS1", "Serial port", ""},
                      {"Closing first ) then (", "x", ""},
                      {"Never closed (ttyS2", "x", ""},
                      {"Empty port ()", "x", ""}}
        << PortList{};
    QTest::newRow("enumeration order is kept")
        << DeviceList{{"Second (ttyS9)", "B", ""},
                      {"bad", "skipped", ""},
                      {"First (ttyS1)", "A", "VID_2E6A&PID_0000"}}
        << PortList{{"ttyS9", "B"}, {"ttyS1", ktr}};
}

void TestPortListing::listing()
{
    QFETCH(DeviceList, devices);
    QFETCH(PortList, ports);
    QCOMPARE(enumerateSerialPorts(FixedSerialDeviceSource(devices)), ports);
}

void TestPortListing::synthesisedNames_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("portName");
    QTest::newRow("plain") << "USB Serial Device"
                           << "ttyACM0";
    // The last pair of parentheses must win, or the port would come out as "CDC" or "2".
    QTest::newRow("description with its own parentheses") << "Serial (CDC) Port (2)"
                                                          << "ttyACM1";
    QTest::newRow("empty description") << ""
                                       << "ttyS0";
    QTest::newRow("full device path") << "pty"
                                      << "/dev/pts/7";
}

void TestPortListing::synthesisedNames()
{
    QFETCH(QString, description);
    QFETCH(QString, portName);
    // The hardware id is left empty so that no known id can replace the description.
    const SerialDeviceInfo device{SerialDeviceSource::friendlyNameFor(description, portName),
                                  description, QString()};
    // The port name comes back out of the friendly name, the description as
    // the device gave it.
    QCOMPARE(enumerateSerialPorts(FixedSerialDeviceSource({device})),
             PortList({{portName, description}}));
}

void TestPortListing::hardwareIdText()
{
    QCOMPARE(SerialDeviceSource::hardwareIdFor(true, 0x2E6A, 0x0000),
             QStringLiteral("VID_2E6A&PID_0000"));
    // Ids are written as four upper-case hex digits, zero-padded: 0x21 becomes "0021". Since
    // matching is case-sensitive, lower-case digits here would miss the known ids.
    QCOMPARE(SerialDeviceSource::hardwareIdFor(true, 0x3b07, 0x21),
             QStringLiteral("VID_3B07&PID_0021"));
    QVERIFY(SerialDeviceSource::hardwareIdFor(false, 0x3b07, 0x21).isEmpty());
}

void TestPortListing::installedSourceIsUsed()
{
    auto source = std::make_shared<FixedSerialDeviceSource>(
        DeviceList{{"Scanner (ttyACM4)", "Scanner", "VID_3B07&PID_0021"}});
    installSerialDeviceSource(source);
    QCOMPARE(enumerateSerialPorts(), PortList({{"ttyACM4", "TLM USB Device Driver"}}));
    // The test keeps its own pointer to the installed source, so this change must show in the next
    // listing; a cached list would fail here.
    source->setDevices({});
    QVERIFY(enumerateSerialPorts().isEmpty());
}

void TestPortListing::machinePortsOpenByName()
{
    // The machine's own ports: every one is listed, in Qt's order, under a
    // name that QSerialPort resolves back to the same device.
    installSerialDeviceSource(nullptr);
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    if (available.isEmpty())
        QSKIP("this machine has no serial ports");
    const PortList ports = enumerateSerialPorts();
    // A size mismatch ends the test here, which keeps the indexing of both lists below in range.
    QCOMPARE(ports.size(), available.size());
    for (int i = 0; i < ports.size(); ++i) {
        QSerialPort serial(ports.at(i).first);
        QCOMPARE(QSerialPortInfo(serial).systemLocation(), available.at(i).systemLocation());
    }
}

ZW_TEST_GUILESS_MAIN(TestPortListing)
#include "tst_portlisting.moc"
