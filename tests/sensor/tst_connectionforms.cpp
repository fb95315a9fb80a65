/*
 * Checks the sort order of port names and drives the serial and Ethernet connection forms on their
 * own, with no link behind them. A test builds a form, acts through its methods or through child
 * widgets found by object name, and compares the widget state and the signals that came out. The
 * child names are thus part of what is tested: findChild() gives null for a renamed widget. The
 * Ethernet form also reads and writes the settings file, which is removed before each test row, so
 * what a form remembers comes from the same row.
 */
#include "ethernetconnectionwidget.h"
#include "portorder.h"
#include "serialconnectionwidget.h"
#include "settingsfile.h"
#include "support_translator.h"
#include "testprogram.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// Must equal the untranslated text of the form letter by letter. The language test expects the
// same text again with a mark in front.
const QString Placeholder = QStringLiteral("-- press rescan --");

// Reads the texts in index order, so comparing the result checks the order and the duplicates as
// well as the content.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Records the form's signals, in the order they come, as short texts.
void recordSerialEvents(SerialConnectionWidget *form, QStringList *events)
{
    // The lambdas keep the bare list pointer and are tied to no receiver, so the list must be
    // alive whenever the form emits.
    QObject::connect(form, &SerialConnectionWidget::connectClicked,
                     [events] { *events << "connectClicked"; });
    QObject::connect(form, &SerialConnectionWidget::disconnectClicked,
                     [events] { *events << "disconnectClicked"; });
    // QString::arg() writes a bool as 1 or 0, so a connect request for COM3 at 460800 becomes
    // "request 1 COM3 460800" and a disconnect starts with "request 0".
    QObject::connect(
        form, &SerialConnectionWidget::connectRequest,
        [events](bool connection, const QString &device, long baud) {
            *events << QString("request %1 %2 %3").arg(connection).arg(device).arg(baud);
        });
    QObject::connect(form, &SerialConnectionWidget::connectButtonEnabled,
                     [events](bool value) { *events << QString("connect %1").arg(value); });
    QObject::connect(form, &SerialConnectionWidget::disconnectButtonEnabled,
                     [events](bool value) { *events << QString("disconnect %1").arg(value); });
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot without that ending, and init() runs before every row. As the class is defined in a
// .cpp file, its moc output has to be included at the end.
class ConnectionFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Port order
    void portOrder_data();
    void portOrder();
    void portOrderIsStrictWeak();

    // Serial form
    void serialStartsWithPlaceholder();
    void serialEmptyListDisablesConnect();
    void serialRefillKeepsOrMovesSelection_data();
    void serialRefillKeepsOrMovesSelection();
    void serialRefillRunsWithSignalsBlocked();
    void serialTaggedEntryForcesBaudRate();
    void serialSelectBaudRate_data();
    void serialSelectBaudRate();
    void serialConnectRequestOrder();
    void serialDisconnectRequestOrder();
    void serialSetConnectedLocksInputs();
    void serialPlaceholderNeverConnects();
    void serialLanguageChangeTranslatesPlaceholder();

    // Ethernet form
    void addressCheck_data();
    void addressCheck();
    void ethernetInvalidAddressGivesError();
    void ethernetRequestCarriesAddressAsTyped();
    void ethernetFirstRunDefault();
    void ethernetRemembersConnectedAddress();
    void ethernetRemembersConnectedPort_data();
    void ethernetRemembersConnectedPort();
    void ethernetPortBoxKeepsTheRange_data();
    void ethernetPortBoxKeepsTheRange();
    void ethernetSetConnectedLocksInputs();
    void settingsWriteFailureIsReported();
};

void ConnectionFormsTest::init()
{
    // The result is not checked, because remove() also returns false when there was no file, which
    // is just the state wanted here.
    QFile::remove(settingsFilePath());
}

// The rows pin three keys in turn: entries with a bracketed tag come before those without, then
// the number at the end of the name decides, then the plain text.
void ConnectionFormsTest::portOrder_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    // By number 3 comes before 12, though as text "COM12" would come before "COM3". COM7 is last
    // despite its smaller number, since the tag is compared first.
    QTest::newRow("tagged ascending, then untagged")
        << QStringList{"COM12 [QXR]", "COM7", "COM3 [QXR]"}
        << QStringList{"COM3 [QXR]", "COM12 [QXR]", "COM7"};
    // The letters before the number do not group the entries: 1, 2, 10 puts ttyACM2 between the
    // two ttyUSB ports.
    QTest::newRow("linux names by trailing number")
        << QStringList{"ttyUSB10 [QXR]", "ttyACM2 [QXR]", "ttyUSB1 [QXR]"}
        << QStringList{"ttyUSB1 [QXR]", "ttyACM2 [QXR]", "ttyUSB10 [QXR]"};
    QTest::newRow("untagged linux names")
        << QStringList{"ttyS10", "ttyS2", "ttyACM0"} << QStringList{"ttyACM0", "ttyS2", "ttyS10"};
    // All four numbers are 0, so the text decides, with capitals before small letters. The entry
    // given twice must come out twice.
    QTest::newRow("duplicate keys fall back to the text")
        << QStringList{"ttyUSB0 [QXR]", "ttyACM0 [QXR]", "ttyUSB0 [QXR]", "COM0 [QXR]"}
        << QStringList{"COM0 [QXR]", "ttyACM0 [QXR]", "ttyUSB0 [QXR]", "ttyUSB0 [QXR]"};
    // Every number is 1 here. The kind of tag does not matter, as [LNX] and [QXR] stand together
    // in front, and within each group the text decides.
    QTest::newRow("mixed tagged and untagged with one number")
        << QStringList{"ttyS1", "COM1", "ttyUSB1 [QXR]", "COM1 [LNX]"}
        << QStringList{"COM1 [LNX]", "ttyUSB1 [QXR]", "COM1", "ttyS1"};
    // COM007 and COM7 both count as 7, and the text puts "COM007" first because '0' is below '7'.
    // The long number does not fit into 64 bits, yet must still sort after 8 instead of wrapping
    // to something small.
    QTest::newRow("leading zeros and huge numbers")
        << QStringList{"x99999999999999999999999 [QXR]", "COM7 [QXR]", "COM007 [QXR]", "COM8 [QXR]"}
        << QStringList{"COM007 [QXR]", "COM7 [QXR]", "COM8 [QXR]",
                       "x99999999999999999999999 [QXR]"};
    // A name without digits sorts before any number, so "serial" comes ahead of COM1.
    QTest::newRow("names without a number first")
        << QStringList{"COM2", "serial", "COM1"} << QStringList{"serial", "COM1", "COM2"};
}

void ConnectionFormsTest::portOrder()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    QCOMPARE(sortedPortEntries(entries), expected);

    // The same rows go through the form, which must list the ports in the order of
    // sortedPortEntries() and drop no duplicates.
    SerialConnectionWidget form;
    form.setDevices(entries);
    QCOMPARE(form.devices(), expected);
}

// Tries all pairs and triples of the pool, 12 x 12 x 12 = 1728 triples, for three rules: no entry
// is less than itself, no two are each less than the other, and less carries over from a to c
// through b. A standard sort given a comparison that breaks these has undefined behaviour.
void ConnectionFormsTest::portOrderIsStrictWeak()
{
    // Awkward shapes on purpose: the empty text, a bare number, a name without a number, a tag
    // that is not at the end, and a digit that is not Latin.
    const QStringList pool{"COM1",     "COM1 [QXR]",     "COM01 [QXR]", "ttyUSB0", "ttyUSB0 [QXR]",
                           "ttyACM10", "ttyACM10 [KTR]", "x",           "",        "COM3 [QXR] x",
                           "9",        "COM١ [QXR]"};
    for (const QString &a : pool) {
        QVERIFY2(!portEntryLess(a, a), qPrintable(a));
        for (const QString &b : pool) {
            if (portEntryLess(a, b))
                QVERIFY2(!portEntryLess(b, a), qPrintable(a + " / " + b));
            for (const QString &c : pool) {
                if (portEntryLess(a, b) && portEntryLess(b, c))
                    QVERIFY2(portEntryLess(a, c), qPrintable(a + " / " + b + " / " + c));
            }
        }
    }
    QStringList many;
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    // 500 draws from 12 entries give long runs of equal entries, which the single comparisons
    // above do not put through a sort.
    for (int i = 0; i < 500; ++i)
        many << pool.at(random.bounded(pool.size()));
    const QStringList sorted = sortedPortEntries(many);
    QVERIFY(std::is_sorted(sorted.cbegin(), sorted.cend(), portEntryLess));
    // A sort that lost entries would still be in order, so the count is compared too.
    QCOMPARE(sorted.size(), many.size());
}

void ConnectionFormsTest::serialStartsWithPlaceholder()
{
    SerialConnectionWidget form;
    auto *combo = form.findChild<QComboBox *>("device_combobox_");
    auto *baud = form.findChild<QComboBox *>("baude_combobox_");
    QCOMPARE(comboItems(combo), QStringList{Placeholder});
    QVERIFY(!form.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(!form.findChild<QToolButton *>("disconnect_button_")->isEnabled());
    QCOMPARE(baud->count(), 4);
    QCOMPARE(form.baudRate(), 115200);
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false in any
    // case, as the form is never shown on screen.
    QVERIFY(baud->isHidden());
    // The list is 150 wide at most, or as wide as its placeholder needs to be
    // read whole; the form grows by as much.
    QCOMPARE(combo->maximumWidth(), qMax(150, combo->sizeHint().width()));
    // For example, a placeholder that needs 180 gives a growth of 30, so the form may be 300 wide,
    // or 450 with the baud list.
    const int growth = combo->maximumWidth() - 150;
    QCOMPARE(form.maximumWidth(), 270 + growth);
    // Showing the baud list raises the limit of the form by 150, from 270 to 420, on top of the
    // growth for the placeholder.
    form.setBaudRateVisible(true);
    QVERIFY(!baud->isHidden());
    QCOMPARE(form.maximumWidth(), 420 + growth);
    QCOMPARE(form.objectName(), QStringLiteral("SerialConnectionWidgetForm"));
}

void ConnectionFormsTest::serialEmptyListDisablesConnect()
{
    SerialConnectionWidget form;
    // A listed port enables the connect button first, so that the empty list below has something
    // to switch off.
    form.setDevices({"COM3 [QXR]"});
    QVERIFY(form.findChild<QToolButton *>("connect_button_")->isEnabled());

    // The spies start after the first fill, whose signals would otherwise be counted.
    QSignalSpy connectEnabled(&form, &SerialConnectionWidget::connectButtonEnabled);
    QSignalSpy disconnectEnabled(&form, &SerialConnectionWidget::disconnectButtonEnabled);
    form.setDevices({});
    QCOMPARE(comboItems(form.findChild<QComboBox *>("device_combobox_")), QStringList{Placeholder});
    QVERIFY(!form.findChild<QToolButton *>("connect_button_")->isEnabled());
    QCOMPARE(connectEnabled.size(), 1);
    QCOMPARE(connectEnabled.at(0).at(0).toBool(), false);
    // The disconnect button was off already, yet its signal comes again: the form reports the
    // state of both buttons, not just a change.
    QCOMPARE(disconnectEnabled.size(), 1);
    QCOMPARE(disconnectEnabled.at(0).at(0).toBool(), false);
    // The placeholder is an item of the combo but not a device, so devices() must leave it out.
    QVERIFY(form.devices().isEmpty());

    // Empty entries are not listed; a list of them counts as empty.
    form.setDevices({"", ""});
    QCOMPARE(comboItems(form.findChild<QComboBox *>("device_combobox_")), QStringList{Placeholder});
}

// "selected" is the bare device name as selectDevice() takes it, while "expected" is the whole
// text of the entry with its tag.
void ConnectionFormsTest::serialRefillKeepsOrMovesSelection_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("expected");

    QTest::newRow("still present stays current")
        << QStringList{"COM3 [QXR]", "COM5 [QXR]"} << "COM5"
        << QStringList{"COM1 [QXR]", "COM5 [QXR]", "COM9 [QXR]"} << "COM5 [QXR]";
    // The first entry is meant after sorting: COM9 was given first, but COM4 heads the list and
    // becomes current.
    QTest::newRow("gone moves to the first")
        << QStringList{"COM3 [QXR]", "COM5 [QXR]"} << "COM5"
        << QStringList{"COM9 [QXR]", "COM4 [QXR]"} << "COM4 [QXR]";
    // Sorted by number, ttyACM0 comes before ttyUSB1, so it is the one selected.
    QTest::newRow("from the placeholder to the first")
        << QStringList{} << "" << QStringList{"ttyUSB1 [QXR]", "ttyACM0 [QXR]"} << "ttyACM0 [QXR]";
    // With no port left the selection has to fall back to the placeholder, although a device was
    // chosen before.
    QTest::newRow("to the placeholder")
        << QStringList{"COM3 [QXR]"} << "COM3" << QStringList{} << Placeholder;
}

void ConnectionFormsTest::serialRefillKeepsOrMovesSelection()
{
    QFETCH(QStringList, before);
    QFETCH(QString, selected);
    QFETCH(QStringList, after);
    QFETCH(QString, expected);

    SerialConnectionWidget form;
    form.setDevices(before);
    form.selectDevice(selected);
    form.setDevices(after);
    QCOMPARE(form.findChild<QComboBox *>("device_combobox_")->currentText(), expected);
    // currentDevice() is the entry up to its first blank. For the placeholder that gives "--" and
    // not an empty text, so a caller cannot tell from an empty name that no port is listed.
    QCOMPARE(form.currentDevice(), expected.left(expected.indexOf(' ')));
}

// Emptying and filling a combo moves its current index, and each move would otherwise reach the
// slots that react to a user's choice.
void ConnectionFormsTest::serialRefillRunsWithSignalsBlocked()
{
    SerialConnectionWidget form;
    form.setDevices({"COM3 [QXR]", "COM5 [QXR]"});
    form.selectDevice("COM3");
    auto *combo = form.findChild<QComboBox *>("device_combobox_");
    // The int overload is named because QComboBox in Qt 5 has a second currentIndexChanged that
    // carries the text.
    QSignalSpy changes(combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
    form.setDevices({"COM3 [QXR]", "COM8 [QXR]"});
    QCOMPARE(changes.size(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("COM3 [QXR]"));
}

// Selecting a tagged entry sets 115200 and locks the baud list. An untagged entry unlocks it and
// leaves the rate to the user.
void ConnectionFormsTest::serialTaggedEntryForcesBaudRate()
{
    SerialConnectionWidget form;
    form.setBaudRateVisible(true);
    auto *baud = form.findChild<QComboBox *>("baude_combobox_");
    auto *combo = form.findChild<QComboBox *>("device_combobox_");
    // Sorted, the tagged COM3 gets index 0 and COM7 index 1, which the setCurrentIndex() calls
    // below rely on.
    form.setDevices({"COM3 [QXR]", "COM7"});

    form.selectDevice("COM7");
    QVERIFY(baud->isEnabled());
    // A rate other than the default is needed here, or the fall back to 115200 on the tagged entry
    // could not be seen.
    form.selectBaudRate(921600);
    QCOMPARE(form.baudRate(), 921600);

    form.selectDevice("COM3");
    QCOMPARE(form.baudRate(), 115200);
    QVERIFY(!baud->isEnabled());

    // A user's choice in the combo goes the same way.
    combo->setCurrentIndex(1);
    QVERIFY(baud->isEnabled());
    combo->setCurrentIndex(0);
    QVERIFY(!baud->isEnabled());

    // An untagged entry frees the baud combo only while the device combo is enabled.
    form.setConnected(true);
    // Being connected has disabled the device combo, so selecting COM7 from code must not unlock
    // the baud list as it did above.
    form.selectDevice("COM7");
    QVERIFY(!baud->isEnabled());
}

// With the default 115200 these rows cover the four rates of the list. A rate that is not in the
// list leaves the current one in place instead of being added or rounded.
void ConnectionFormsTest::serialSelectBaudRate_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("expected");
    QTest::newRow("230400") << 230400 << 230400;
    QTest::newRow("460800") << 460800 << 460800;
    QTest::newRow("921600") << 921600 << 921600;
    QTest::newRow("19200 changes nothing") << 19200 << 115200;
    QTest::newRow("0 changes nothing") << 0 << 115200;
}

void ConnectionFormsTest::serialSelectBaudRate()
{
    QFETCH(int, request);
    QFETCH(int, expected);
    SerialConnectionWidget form;
    form.selectBaudRate(request);
    QCOMPARE(form.baudRate(), expected);
}

void ConnectionFormsTest::serialConnectRequestOrder()
{
    SerialConnectionWidget form;
    form.setDevices({"COM3 [QXR]", "COM12 [QXR]"});
    form.selectDevice("COM3");
    // A rate set from code after the tagged port was picked stands, so the request carries 460800
    // and not the 115200 of the tag.
    form.selectBaudRate(460800);

    // Recording starts after the setup, so the list holds nothing but what the click causes.
    QStringList events;
    recordSerialEvents(&form, &events);

    form.findChild<QToolButton *>("connect_button_")->click();
    QCOMPARE(events,
             (QStringList{"connectClicked", "request 1 COM3 460800", "connect 0", "disconnect 0"}));
    // Both buttons stay off after the request, so no second one can be sent by a click.
    // setConnected() enables one of them again once the outcome is known.
    QVERIFY(!form.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(!form.findChild<QToolButton *>("disconnect_button_")->isEnabled());
}

// A disconnect request has the same form as a connect request, with 0 as its flag, and carries the
// device and rate still shown in the form.
void ConnectionFormsTest::serialDisconnectRequestOrder()
{
    SerialConnectionWidget form;
    form.setDevices({"ttyACM0"});
    form.selectBaudRate(230400);
    // setConnected() comes before the recorder, as it emits button signals of its own.
    form.setConnected(true);

    QStringList events;
    recordSerialEvents(&form, &events);

    form.connectIfEnabled(); // connect is off while connected
    QVERIFY(events.isEmpty());
    form.disconnectIfEnabled();
    QCOMPARE(events, (QStringList{"disconnectClicked", "request 0 ttyACM0 230400", "connect 0",
                                  "disconnect 0"}));
}

void ConnectionFormsTest::serialSetConnectedLocksInputs()
{
    SerialConnectionWidget form;
    form.setDevices({"COM3 [QXR]"});
    // Created after the first fill, so the first entry in each spy belongs to setConnected(true).
    QSignalSpy connectEnabled(&form, &SerialConnectionWidget::connectButtonEnabled);
    QSignalSpy disconnectEnabled(&form, &SerialConnectionWidget::disconnectButtonEnabled);

    form.setConnected(true);
    QVERIFY(!form.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(form.findChild<QToolButton *>("disconnect_button_")->isEnabled());
    QVERIFY(!form.findChild<QComboBox *>("device_combobox_")->isEnabled());
    QVERIFY(!form.findChild<QToolButton *>("rescan_button_")->isEnabled());
    // takeFirst() also removes the entry, so the checks further down see just what came later.
    QCOMPARE(connectEnabled.takeFirst().at(0).toBool(), false);
    QCOMPARE(disconnectEnabled.takeFirst().at(0).toBool(), true);

    // A refill while connected leaves the buttons alone.
    form.setDevices({"COM3 [QXR]", "COM4 [QXR]"});
    QVERIFY(connectEnabled.isEmpty());
    QVERIFY(form.findChild<QToolButton *>("disconnect_button_")->isEnabled());

    form.setConnected(false);
    QVERIFY(form.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(!form.findChild<QToolButton *>("disconnect_button_")->isEnabled());
    QVERIFY(form.findChild<QComboBox *>("device_combobox_")->isEnabled());
    QVERIFY(form.findChild<QToolButton *>("rescan_button_")->isEnabled());
    QCOMPARE(connectEnabled.takeFirst().at(0).toBool(), true);
    // takeLast() reads the newest report, which is the one that tells the state after the
    // connection ended.
    QCOMPARE(disconnectEnabled.takeLast().at(0).toBool(), false);

    // The form does not list ports itself. A press is passed on as one signal, and whoever serves
    // it calls setDevices().
    QSignalSpy rescan(&form, &SerialConnectionWidget::rescanRequest);
    form.findChild<QToolButton *>("rescan_button_")->click();
    QCOMPARE(rescan.size(), 1);
}

void ConnectionFormsTest::serialPlaceholderNeverConnects()
{
    SerialConnectionWidget form;
    QSignalSpy requests(&form, &SerialConnectionWidget::connectRequest);
    QSignalSpy connectEnabled(&form, &SerialConnectionWidget::connectButtonEnabled);

    // This call normally frees the connect button. With nothing but the placeholder listed it must
    // stay off, and the signal must say so.
    form.setConnected(false);
    QVERIFY(!form.findChild<QToolButton *>("connect_button_")->isEnabled());
    QCOMPARE(connectEnabled.takeFirst().at(0).toBool(), false);

    // connectPressed() is called directly and so passes by the disabled button. The form itself
    // has to refuse, not just its button.
    form.connectPressed();
    form.connectIfEnabled();
    QCOMPARE(requests.size(), 0);
}

void ConnectionFormsTest::serialLanguageChangeTranslatesPlaceholder()
{
    SerialConnectionWidget form;
    form.setDevices({"COM3 [QXR]"});
    // Puts "[xx] " in front of the texts of the two named contexts, which shows whether a text was
    // looked up again.
    MarkingTranslator translator({"SerialConnectionWidget", "SerialConnectionWidgetForm"});
    QCoreApplication::installTranslator(&translator);
    // Qt posts the language change to the top-level widgets, so the posted events must be
    // delivered before the new texts can be seen.
    QCoreApplication::sendPostedEvents();
    auto *combo = form.findChild<QComboBox *>("device_combobox_");
    // A listed port is not touched; the form's own texts are.
    QCOMPARE(comboItems(combo), QStringList{"COM3 [QXR]"});
    QCOMPARE(form.windowTitle(), QStringLiteral("[xx] Serial Connection"));

    // The placeholder is made anew at this point and so has to come out in the language now
    // installed.
    form.setDevices({});
    QCOMPARE(comboItems(combo), QStringList{"[xx] -- press rescan --"});
    // With the placeholder on show, the change of language must replace the item in the list, not
    // wait for the next refill.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(comboItems(combo), QStringList{Placeholder});
    QCOMPARE(form.windowTitle(), QStringLiteral("Serial Connection"));
}

// The rows give the rule: empty parts between dots are skipped, and what is left must be four
// parts of Latin digits from 0 to 255, not all of them zero.
void ConnectionFormsTest::addressCheck_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");

    QTest::newRow("usual") << "192.168.0.10" << true;
    QTest::newRow("all zero") << "0.0.0.0" << false;
    // The parts are compared as numbers, so "00" and "000" count as zero and the address is
    // refused like 0.0.0.0.
    QTest::newRow("all zero with leading zeros") << "00.0.000.0" << false;
    QTest::newRow("part above 255") << "256.1.1.1" << false;
    QTest::newRow("three parts") << "1.2.3" << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false;
    QTest::newRow("letters") << "a.b.c.d" << false;
    QTest::newRow("negative part") << "10.0.0.-1" << false;
    // Splits into 192, 168, an empty part, 0 and 10. Without the empty part four are left, so the
    // address counts as valid.
    QTest::newRow("doubled dot") << "192.168..0.10" << true;
    QTest::newRow("trailing dot") << "192.168.0.10." << true;
    QTest::newRow("leading zeros") << "010.001.000.001" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dots only") << "...." << false;
    QTest::newRow("markup") << "<b>1.2.3.4</b>" << false;
    QTest::newRow("hexadecimal") << "0x1.2.3.4" << false;
    // The number is too large for 64 bits and must fail the check, not wrap into the range up to
    // 255.
    QTest::newRow("huge part") << "99999999999999999999.1.1.1" << false;
    QTest::newRow("long garbage") << QString(5000, QChar('7')) << false;
    QTest::newRow("non-latin digits") << QString::fromUtf8("١.٢.٣.٤") << false;
    QTest::newRow("edges") << "255.255.255.255" << true;
}

void ConnectionFormsTest::addressCheck()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    EthernetConnectionWidget form;
    // setAddress() takes any text unchanged, valid or not. The check happens on its own and at
    // connecting.
    form.setAddress(address);
    QCOMPARE(form.isAddressValid(), valid);
    QCOMPARE(form.address(), address); // the check never changes the text
}

void ConnectionFormsTest::ethernetInvalidAddressGivesError()
{
    EthernetConnectionWidget form;
    form.setAddress("256.1.1.1");
    QSignalSpy error(&form, &EthernetConnectionWidget::ipAddressError);
    QSignalSpy requests(&form, &EthernetConnectionWidget::connectRequest);
    QSignalSpy connectEnabled(&form, &EthernetConnectionWidget::connectButtonEnabled);
    // The click gives the address error in place of the request. The button signals stay out as
    // well, so the user can correct the address and press again.
    form.findChild<QToolButton *>("connect_button_")->click();
    QCOMPARE(error.size(), 1);
    QCOMPARE(requests.size(), 0);
    QCOMPARE(connectEnabled.size(), 0);
    QVERIFY(form.findChild<QToolButton *>("connect_button_")->isEnabled());
}

void ConnectionFormsTest::ethernetRequestCarriesAddressAsTyped()
{
    EthernetConnectionWidget form;
    // The leading zeros must reach the request as they are. Reading the parts as numbers and
    // writing them back would give 10.1.0.1.
    form.setAddress("010.001.000.001");
    form.setPort(2000);
    QStringList events;
    connect(&form, &EthernetConnectionWidget::connectRequest,
            [&](bool connection, const QString &address, unsigned short port) {
                events << QString("request %1 %2 %3").arg(connection).arg(address).arg(port);
            });
    connect(&form, &EthernetConnectionWidget::connectButtonEnabled,
            [&](bool value) { events << QString("connect %1").arg(value); });
    connect(&form, &EthernetConnectionWidget::disconnectButtonEnabled,
            [&](bool value) { events << QString("disconnect %1").arg(value); });
    form.connectIfEnabled();
    QCOMPARE(events, (QStringList{"request 1 010.001.000.001 2000", "connect 0", "disconnect 0"}));

    // A disconnect checks nothing.
    events.clear();
    form.setAddress("garbage");
    // disconnectPressed() sends its request although the connect request has just switched both
    // buttons off.
    form.disconnectPressed();
    QCOMPARE(events, (QStringList{"request 0 garbage 2000", "connect 0", "disconnect 0"}));
}

void ConnectionFormsTest::ethernetFirstRunDefault()
{
    // Holds because init() removed the file. The defaults below can be seen only without stored
    // values.
    QVERIFY(!QFile::exists(settingsFilePath()));
    EthernetConnectionWidget form;
    QCOMPARE(form.address(), QStringLiteral("192.168.0.10"));
    QCOMPARE(form.port(), 10940);
    QCOMPARE(form.findChild<QLineEdit *>("address_lineedit_")->placeholderText(),
             QStringLiteral("192.168.0.10"));
    // Constructing and checking writes nothing.
    QVERIFY(!QFile::exists(settingsFilePath()));
}

void ConnectionFormsTest::ethernetRemembersConnectedAddress()
{
    {
        EthernetConnectionWidget form;
        form.setAddress("10.0.0.5");
        // Reporting no connection must not store the address, as it has not been shown to work.
        form.setConnected(false);
        QVERIFY(!QFile::exists(settingsFilePath()));
        form.setConnected(true);
        // Typing after the connection changes nothing stored.
        form.setAddress("10.0.0.77");
    }
    // Read after the form is gone, so an address written by its destructor would be noticed as
    // well. The key has to be spelled just as the form writes it.
    QSettings stored(settingsFilePath(), QSettings::IniFormat);
    QCOMPARE(stored.value("LastSelectedIPAdress").toString(), QStringLiteral("10.0.0.5"));

    EthernetConnectionWidget next;
    QCOMPARE(next.address(), QStringLiteral("10.0.0.5"));

    // Stored exactly as typed.
    next.setAddress("010.000.000.005");
    next.setConnected(true);
    // The second form still exists, so the address must have been written by setConnected(true)
    // itself.
    EthernetConnectionWidget third;
    QCOMPARE(third.address(), QStringLiteral("010.000.000.005"));
}

// A stored port counts just from 1 to 65535. Anything else gives the default 10940, and 65536 must
// not wrap to 0 on its way to 16 bits.
void ConnectionFormsTest::ethernetRemembersConnectedPort_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("none stored") << QString() << 10940;
    QTest::newRow("another port") << "21033" << 21033;
    QTest::newRow("lowest") << "1" << 1;
    QTest::newRow("highest") << "65535" << 65535;
    QTest::newRow("zero") << "0" << 10940;
    QTest::newRow("beyond the range") << "65536" << 10940;
    QTest::newRow("not a number") << "port" << 10940;
}

void ConnectionFormsTest::ethernetRemembersConnectedPort()
{
    QFETCH(QString, stored);
    QFETCH(int, shown);
    // The null text of the first row means that no key is written at all, which differs from a key
    // with a bad value.
    if (!stored.isNull())
        QVERIFY(writeSettingsValue("LastSelectedIPPort", stored));
    EthernetConnectionWidget form;
    QCOMPARE(int(form.port()), shown);
    // The address key is the one it always was; the port goes beside it
    // once a connection came up.
    form.setAddress("127.0.0.1");
    // Picks a valid port other than the one shown, for example 10939 for 10940 and 2 for 1, since
    // 0 is out of range. If both were the same, the last check would pass without anything being
    // stored.
    form.setPort(static_cast<unsigned short>(shown == 1 ? 2 : shown - 1));
    form.setConnected(true);
    QCOMPARE(readSettingsValue("LastSelectedIPAdress", QString()).toString(),
             QStringLiteral("127.0.0.1"));
    EthernetConnectionWidget next;
    QCOMPARE(int(next.port()), int(form.port()));
}

void ConnectionFormsTest::ethernetPortBoxKeepsTheRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("port");
    QTest::newRow("a port") << "21033" << 21033;
    // Zero is below the minimum, so it is not accepted as a value and the box returns to 10940.
    QTest::newRow("zero") << "0" << 10940;
    // The digits 6, 5, 5, 3 give 6553. The last 6 would make 65536, above the maximum, so that key
    // is refused.
    QTest::newRow("beyond the range") << "65536" << 6553;
    QTest::newRow("the highest") << "65535" << 65535;
}

// What the user can type into the box: nothing outside 1 to 65535 is taken.
void ConnectionFormsTest::ethernetPortBoxKeepsTheRange()
{
    QFETCH(QString, typed);
    QFETCH(int, port);
    EthernetConnectionWidget form;
    auto *box = form.findChild<QSpinBox *>("port_spinbox_");
    QVERIFY(box);
    QVERIFY(!box->isHidden());
    // The typed digits must replace the default port, not join it.
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Typed text becomes the value of a spin box when it is committed, by Enter or by losing the
    // focus.
    QTest::keyClick(box, Qt::Key_Enter);
    box->clearFocus();
    QCOMPARE(int(form.port()), port);
    QSignalSpy requests(&form, &EthernetConnectionWidget::connectRequest);
    // A valid address is needed, or the press would end in the address error and send no request.
    form.setAddress("127.0.0.1");
    form.connectPressed();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(int(requests.at(0).at(2).value<unsigned short>()), port);
}

void ConnectionFormsTest::ethernetSetConnectedLocksInputs()
{
    EthernetConnectionWidget form;
    // This form offers to connect from the start, as it checks the address when the button is
    // pressed and has no list to wait for.
    QVERIFY(form.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(!form.findChild<QToolButton *>("disconnect_button_")->isEnabled());
    QSignalSpy connectEnabled(&form, &EthernetConnectionWidget::connectButtonEnabled);
    QSignalSpy disconnectEnabled(&form, &EthernetConnectionWidget::disconnectButtonEnabled);

    form.setConnected(true);
    QVERIFY(!form.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(form.findChild<QToolButton *>("disconnect_button_")->isEnabled());
    QVERIFY(!form.findChild<QLineEdit *>("address_lineedit_")->isEnabled());
    QVERIFY(!form.findChild<QSpinBox *>("port_spinbox_")->isEnabled());
    // Taking the entries here leaves both spies empty, so the next reports read are those of
    // setConnected(false).
    QCOMPARE(connectEnabled.takeFirst().at(0).toBool(), false);
    QCOMPARE(disconnectEnabled.takeFirst().at(0).toBool(), true);

    form.setConnected(false);
    QVERIFY(form.findChild<QToolButton *>("connect_button_")->isEnabled());
    QVERIFY(form.findChild<QLineEdit *>("address_lineedit_")->isEnabled());
    QCOMPARE(connectEnabled.takeFirst().at(0).toBool(), true);
    QCOMPARE(disconnectEnabled.takeFirst().at(0).toBool(), false);

    auto *port = form.findChild<QSpinBox *>("port_spinbox_");
    QCOMPARE(port->minimum(), 1);
    QCOMPARE(port->maximum(), 65535);
    form.setPortVisible(false);
    QVERIFY(port->isHidden());
}

void ConnectionFormsTest::settingsWriteFailureIsReported()
{
    // A folder in the file's place cannot be replaced by a save.
    QVERIFY(QDir().mkpath(settingsFilePath()));
    // The failure has to come back as false, so that a caller can tell that nothing was stored.
    QVERIFY(!writeSettingsValue("LastSelectedIPAdress", "10.1.1.1"));
    // rmdir() removes just an empty folder, so this also shows that the failed save left nothing
    // inside. It frees the path for the write that must succeed.
    QVERIFY(QDir().rmdir(settingsFilePath()));

    QVERIFY(writeSettingsValue("LastSelectedIPAdress", "10.1.1.2"));
    QCOMPARE(readSettingsValue("LastSelectedIPAdress", QString()).toString(),
             QStringLiteral("10.1.1.2"));
}

ZW_TEST_MAIN(ConnectionFormsTest)
#include "tst_connectionforms.moc"
