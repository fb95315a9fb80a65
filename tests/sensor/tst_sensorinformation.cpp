/*
 * Drives the SensorInformation dialog from outside and reads the results back from its named child
 * labels. versionReply() builds the raw reply, FakeSensor supplies the connected flag, and
 * onVersionInfoReady() is where the dialog brings the two together. The tests cover the start
 * state, replies of right and wrong length, decoding, the loss of the link, a language change, the
 * SD card row, closing and the picture. Every test creates its own dialog, so no values pass from
 * one test to the next.
 */
#include "sensorinformation.h"
#include "support_fakesensor.h"
#include "support_translator.h"
#include "testprogram.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Returns exactly count items. In a full reply of seven, index 0 is the product name, 1 the
// firmware version and 5 the serial number, padded with spaces or a line end so that missing
// trimming shows. The "itemN" entries are fillers. Anything past index 6 is "extra":
// versionReply(8) is a full reply plus one, and versionReply(0) is empty.
QList<QByteArray> versionReply(int count)
{
    QList<QByteArray> items;
    const QList<QByteArray> full{"  QXR-50EC  ", "2.4.1 ",      "item2", "item3",
                                 "item4",        " SN0042\r\n", "item6"};
    for (int i = 0; i < count; ++i)
        items << (i < full.size() ? full.at(i) : QByteArray("extra"));
    return items;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and takes the rows for a test
// from the slot of the same name ending in _data. value() is kept out of the slots section so that
// it does not run as a test.
class SensorInformationTest : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void sevenItemsShowReportedValues();
    void otherLengthsChangeNothing_data();
    void otherLengthsChangeNothing();
    void itemsShowAsPlainText();
    void itemsDecodeAsLatin1();
    void lostConnectionShowsNoValues();
    void languageChange_data();
    void languageChange();
    void sdCardRowVisibility();
    void closeButtonHides();
    void pictureKeepsItsShape_data();
    void pictureKeepsItsShape();

private:
    // The name has to be the object name of a QLabel inside the dialog. findChild() returns null
    // for any other name, and the pointer is used directly.
    static QString value(const SensorInformation &dialog, const char *name)
    {
        return dialog.findChild<QLabel *>(name)->text();
    }
};

void SensorInformationTest::initialState()
{
    SensorInformation dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("SensorInformation"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sensor information"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    // The sensor status also starts as "Not Available", not "Disconnected", because neither a
    // reply nor a lost link has set it yet.
    for (const char *name : {"productNameLabel", "serialNumberLabel", "firmwareVersionLabel",
                             "sensorStatusLabel", "sdCardStatusLabel"})
        QCOMPARE(value(dialog, name), QStringLiteral("Not Available"));
    QCOMPARE(value(dialog, "productNameLabel_text"), QStringLiteral("Product name"));
    // pointSize() gives -1 for a font sized in pixels, so this also requires the size to be set in
    // points.
    QCOMPARE(dialog.findChild<QLabel *>("productNameLabel")->font().pointSize(), 14);
}

void SensorInformationTest::sevenItemsShowReportedValues()
{
    SensorInformation dialog;
    FakeSensor sensor;
    sensor.connectedState = true;
    // The reply holds no connection state. The dialog takes that from the sensor bound here, so
    // the binding has to come before the reply.
    dialog.setSensor(&sensor);
    dialog.onVersionInfoReady(versionReply(7));
    QCOMPARE(value(dialog, "productNameLabel"), QStringLiteral("QXR-50EC"));
    QCOMPARE(value(dialog, "firmwareVersionLabel"), QStringLiteral("2.4.1"));
    QCOMPARE(value(dialog, "serialNumberLabel"), QStringLiteral("SN0042"));
    QCOMPARE(value(dialog, "sensorStatusLabel"), QStringLiteral("Connected"));
    // No item of the reply feeds this row, so it keeps its start text.
    QCOMPARE(value(dialog, "sdCardStatusLabel"), QStringLiteral("Not Available"));
    // The fillers at 2, 3, 4 and 6 must not reach a label, so a value read from a wrong index
    // fails here.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        QVERIFY2(!label->text().contains("item"), qPrintable(label->objectName()));

    // Without a connected sensor the reply still shows, as disconnected.
    sensor.connectedState = false;
    dialog.onVersionInfoReady(versionReply(7));
    QCOMPARE(value(dialog, "sensorStatusLabel"), QStringLiteral("Disconnected"));
    // With no sensor set at all, the reply must still be accepted and count as disconnected.
    SensorInformation unbound;
    unbound.onVersionInfoReady(versionReply(7));
    QCOMPARE(value(unbound, "sensorStatusLabel"), QStringLiteral("Disconnected"));
    QCOMPARE(value(unbound, "productNameLabel"), QStringLiteral("QXR-50EC"));
}

void SensorInformationTest::otherLengthsChangeNothing_data()
{
    // Six and eight are the neighbours of the one accepted length. A reply of six still has
    // indexes 0, 1 and 5, so only a check of the exact length turns it away.
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("six") << 6;
    QTest::newRow("eight") << 8;
    QTest::newRow("many") << 500;
}

void SensorInformationTest::otherLengthsChangeNothing()
{
    QFETCH(int, count);
    SensorInformation dialog;
    FakeSensor sensor;
    sensor.connectedState = true;
    dialog.setSensor(&sensor);
    // Sets a known start state, and the status turns to "Disconnected" although the sensor says
    // connected. If a reply of wrong length were processed, the status would change to "Connected"
    // and the last check would fail.
    dialog.disconnectionState();
    dialog.onVersionInfoReady(versionReply(count));
    QCOMPARE(value(dialog, "productNameLabel"), QStringLiteral("Not Available"));
    QCOMPARE(value(dialog, "firmwareVersionLabel"), QStringLiteral("Not Available"));
    QCOMPARE(value(dialog, "serialNumberLabel"), QStringLiteral("Not Available"));
    QCOMPARE(value(dialog, "sensorStatusLabel"), QStringLiteral("Disconnected"));
}

void SensorInformationTest::itemsShowAsPlainText()
{
    SensorInformation dialog;
    QList<QByteArray> reply = versionReply(7);
    // text() returns the same string whether a label renders markup or not, so the text format has
    // to be checked as well.
    reply[0] = "<b>x</b>";
    reply[1] = "<img src=\"file:///etc/passwd\">";
    // The long serial number must arrive whole, with all 20000 characters and no shortening.
    reply[5] = QByteArray(20000, 'S');
    dialog.onVersionInfoReady(reply);
    auto *product = dialog.findChild<QLabel *>("productNameLabel");
    QCOMPARE(product->textFormat(), Qt::PlainText);
    QCOMPARE(product->text(), QStringLiteral("<b>x</b>"));
    QCOMPARE(dialog.findChild<QLabel *>("firmwareVersionLabel")->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.findChild<QLabel *>("serialNumberLabel")->textFormat(), Qt::PlainText);
    QCOMPARE(value(dialog, "serialNumberLabel").size(), 20000);
}

void SensorInformationTest::itemsDecodeAsLatin1()
{
    SensorInformation dialog;
    QList<QByteArray> reply = versionReply(7);
    // The size 8 is given because a QByteArray built from a plain literal ends at the first zero
    // byte, which would drop the last two bytes. The zero must survive decoding as a character.
    reply[0] = QByteArray("Z\xe9nith\x00\xff", 8);
    // These two bytes are a single character in UTF-8 but two in Latin-1, so the expected text
    // tells the two decodings apart.
    reply[1] = QByteArray("\xc3\xa9");
    dialog.onVersionInfoReady(reply);
    QCOMPARE(dialog.productName(), QString::fromLatin1("Z\xe9nith") + QChar(0) + QChar(0xff));
    QCOMPARE(dialog.firmwareVersion(), QString::fromLatin1("\xc3\xa9"));
}

// After the link's end the values read as before any connection, in words,
// never as marks; the status says the scanner is disconnected.
void SensorInformationTest::lostConnectionShowsNoValues()
{
    SensorInformation dialog;
    FakeSensor sensor;
    sensor.connectedState = true;
    dialog.setSensor(&sensor);
    dialog.onVersionInfoReady(versionReply(7));
    sensor.connectedState = false;
    dialog.disconnectionState();
    QCOMPARE(value(dialog, "productNameLabel"), QStringLiteral("Not Available"));
    QCOMPARE(value(dialog, "firmwareVersionLabel"), QStringLiteral("Not Available"));
    QCOMPARE(value(dialog, "serialNumberLabel"), QStringLiteral("Not Available"));
    QCOMPARE(value(dialog, "sensorStatusLabel"), QStringLiteral("Disconnected"));
    // The getters return empty strings here, so "Not Available" exists only in the labels and
    // never passes for a real value.
    QVERIFY(dialog.productName().isEmpty());
    QVERIFY(dialog.serialNumber().isEmpty());

    // A new connection's reply replaces them.
    sensor.connectedState = true;
    QList<QByteArray> reply = versionReply(7);
    // A different name from the first reply shows that the label holds the new value and not a
    // remembered one.
    reply[0] = "QXR-20EC";
    dialog.onVersionInfoReady(reply);
    QCOMPARE(value(dialog, "productNameLabel"), QStringLiteral("QXR-20EC"));
    QCOMPARE(value(dialog, "sensorStatusLabel"), QStringLiteral("Connected"));
}

void SensorInformationTest::languageChange_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("status");
    // A reported product name is data and stays unmarked, while the dialog's own words get the
    // "[xx] " mark.
    QTest::newRow("connected") << true << "QXR-50EC"
                               << "[xx] Connected";
    QTest::newRow("disconnected") << false << "[xx] Not Available"
                                  << "[xx] Disconnected";
}

void SensorInformationTest::languageChange()
{
    QFETCH(bool, connected);
    QFETCH(QString, product);
    QFETCH(QString, status);
    SensorInformation dialog;
    FakeSensor sensor;
    sensor.connectedState = true;
    dialog.setSensor(&sensor);
    dialog.onVersionInfoReady(versionReply(7));
    // Only the sensor's flag changes here, without a call to disconnectionState(). The dialog has
    // to ask the sensor again when it rebuilds its texts, which is why the disconnected row loses
    // its product name.
    sensor.connectedState = connected;

    MarkingTranslator translator({"SensorInformation"});
    QCoreApplication::installTranslator(&translator);
    // Widgets get the language change as a posted event, so it has to be delivered before the
    // labels are read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(value(dialog, "productNameLabel"), product);
    QCOMPARE(value(dialog, "sensorStatusLabel"), status);
    QCOMPARE(value(dialog, "sdCardStatusLabel"), QStringLiteral("[xx] Not Available"));
    QCOMPARE(value(dialog, "productNameLabel_text"), QStringLiteral("[xx] Product name"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
}

void SensorInformationTest::sdCardRowVisibility()
{
    SensorInformation dialog;
    // isVisible() is false for every child of a hidden window. Without show() the first two checks
    // would prove nothing and the last two would fail.
    dialog.show();
    dialog.setSdCardStatusVisible(false);
    QVERIFY(!dialog.findChild<QLabel *>("sdCardStatusLabel")->isVisible());
    QVERIFY(!dialog.findChild<QLabel *>("sdCardStatusLabel_text")->isVisible());
    dialog.setSdCardStatusVisible(true);
    QVERIFY(dialog.findChild<QLabel *>("sdCardStatusLabel")->isVisible());
    QVERIFY(dialog.findChild<QLabel *>("sdCardStatusLabel_text")->isVisible());
}

void SensorInformationTest::closeButtonHides()
{
    SensorInformation dialog;
    dialog.onVersionInfoReady(versionReply(7));
    dialog.show();
    dialog.findChild<QToolButton *>("closeButton")->click();
    QVERIFY(!dialog.isVisible());
    // Closing only hides the dialog, so its values are still there when it is shown again.
    QCOMPARE(value(dialog, "productNameLabel"), QStringLiteral("QXR-50EC"));
}

void SensorInformationTest::pictureKeepsItsShape_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("disconnected") << false;
}

// The scanner's picture at its own size beside the values, whatever they
// hold: the dialog grows to it instead of squeezing it.
void SensorInformationTest::pictureKeepsItsShape()
{
    QFETCH(bool, connected);
    SensorInformation dialog;
    FakeSensor sensor;
    sensor.connectedState = connected;
    dialog.setSensor(&sensor);
    dialog.onVersionInfoReady(versionReply(7));
    dialog.show();
    // The layout gives the label its final size when the window is shown, so sizes are compared
    // only after that.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto *picture = dialog.findChild<QLabel *>("sensorIcon");
    const QPixmap pixmap = picture->pixmap(Qt::ReturnByValue);
    QVERIFY(!pixmap.isNull());
    QVERIFY(!picture->hasScaledContents());
    // Equal sizes mean that the layout neither squeezed nor stretched the label around the
    // picture.
    QCOMPARE(picture->size(), pixmap.size());
    QVERIFY(dialog.height() >= pixmap.height());
    QCOMPARE(value(dialog, "sensorStatusLabel"),
             connected ? QStringLiteral("Connected") : QStringLiteral("Disconnected"));
}

// The test class is declared in a .cpp file, so the moc output has to be included in the same
// file.
ZW_TEST_MAIN(SensorInformationTest)
#include "tst_sensorinformation.moc"
