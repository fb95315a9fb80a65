/*
 * Checks how one operating status is turned into labels on the input/output panel and into the
 * pixmap that showOperatingStatus() returns. The data rows set up a status, pass it with a table
 * of error texts to a fresh panel, and then read the child widgets by object name. A separate test
 * sends several statuses to one panel, since the area label depends on what was shown before.
 */
#include "inputoutputwidget.h"
#include "operatingstatusindication.h"
#include "testprogram.h"

#include <QLabel>
#include <QTest>

namespace {

// A missing label gives a marker text instead of a null access, so a renamed widget shows up as a
// failed comparison.
QString labelText(const QWidget &panel, const char *name)
{
    const auto *label = panel.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label>");
}

bool isShown(const QWidget &panel, const char *name)
{
    // Asks for isHidden() and not isVisible(), because the panel is never shown and isVisible()
    // would be false for its children. A missing widget counts as not shown.
    const auto *widget = panel.findChild<QWidget *>(QLatin1String(name));
    return widget && !widget->isHidden();
}

} // namespace

// One record's status on the I/O panel and the contamination picture it
// gives the plot canvas.
class OperatingStatusIndicationTest : public QObject
{
    Q_OBJECT

private slots:
    void indication_data();
    void indication();
    void errorKeepsAreaNumber();
};

void OperatingStatusIndicationTest::indication_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("lockout");
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<bool>("laserOff");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<bool>("encoder");
    QTest::addColumn<QString>("areaText");
    QTest::addColumn<QString>("errorText");   // empty: hidden
    QTest::addColumn<QString>("detailTitle"); // empty: detail hidden
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("patternText"); // empty: hidden
    QTest::addColumn<bool>("picture");

    // Area numbers count from 0 in the status and from 1 on the panel, so area 0 reads "1" and
    // area 2 in the next row reads "3".
    QTest::newRow("area 0 shows 1") << 0 << false << false << 0 << false << -1 << false << "1"
                                    << ""
                                    << ""
                                    << ""
                                    << "" << false;
    QTest::newRow("laser off") << 2 << false << false << 0 << true << -1 << false << "3"
                               << ""
                               << "Details"
                               << "Laser off"
                               << "" << false;
    // Error numbers appear in hexadecimal: 183 = 11 * 16 + 7 gives "B7". This is the one row that
    // expects a picture.
    QTest::newRow("contamination 183") << 0 << true << false << 183 << false << -1 << false << ""
                                       << "B7"
                                       << "Error details"
                                       << "Window dirty"
                                       << "" << true;
    // 120 = 7 * 16 + 8 gives "78". The text table has no entry for it, so the number is shown
    // while the detail box stays hidden.
    QTest::newRow("lockout without text") << 0 << false << true << 120 << false << -1 << false << ""
                                          << "78"
                                          << ""
                                          << ""
                                          << "" << false;
    QTest::newRow("negative area shows nothing")
        << -3 << false << false << 0 << false << -1 << false << ""
        << ""
        << ""
        << ""
        << "" << false;
    // Pattern numbers are also raised by one, 4 to "5", and appear only with the encoder enabled,
    // as the next row shows with the same number.
    QTest::newRow("pattern with encoder") << 0 << false << false << 0 << false << 4 << true << "1"
                                          << ""
                                          << ""
                                          << ""
                                          << "5" << false;
    QTest::newRow("pattern without encoder")
        << 0 << false << false << 0 << false << 4 << false << "1"
        << ""
        << ""
        << ""
        << "" << false;
}

void OperatingStatusIndicationTest::indication()
{
    QFETCH(int, area);
    QFETCH(bool, error);
    QFETCH(bool, lockout);
    QFETCH(int, errorNumber);
    QFETCH(bool, laserOff);
    QFETCH(int, pattern);
    QFETCH(bool, encoder);
    QFETCH(QString, areaText);
    QFETCH(QString, errorText);
    QFETCH(QString, detailTitle);
    QFETCH(QString, detail);
    QFETCH(QString, patternText);
    QFETCH(bool, picture);

    InputOutputWidget panel;
    // The encoder setting goes in twice, once to the panel and once to showOperatingStatus(); both
    // must get the same value.
    panel.encoderInputEnabled(encoder);
    SafetyData::SafetyOperatingStatus status;
    status.areaNumber = area;
    status.errorStatus = error;
    status.lockoutStatus = lockout;
    status.lastErrorNumber = errorNumber;
    status.laserOff = laserOff;
    status.patternNumber = pattern;
    status.encoderSpeed = 250;
    // Holds a text for 183 alone, which lets the rows cover an error with a text and one without.
    const QHash<int, QString> texts{{183, QStringLiteral("Window dirty")}};
    const QPixmap contamination = showOperatingStatus(panel, status, texts, encoder);

    QCOMPARE(!contamination.isNull(), picture);
    // The label is not compared during an error or a lockout, so the empty area text in those rows
    // carries no expectation. What happens then is covered by errorKeepsAreaNumber().
    if (!error && !lockout)
        QCOMPARE(labelText(panel, "areaNumber"), areaText);
    QCOMPARE(isShown(panel, "errorNumberWidget"), !errorText.isEmpty());
    if (!errorText.isEmpty())
        QCOMPARE(labelText(panel, "errorNumber"), errorText);
    QCOMPARE(isShown(panel, "errMessageGroupBox"), !detailTitle.isEmpty());
    // Title and detail are compared only while the box is shown; a hidden box may keep old text.
    if (!detailTitle.isEmpty()) {
        QCOMPARE(labelText(panel, "errorMessageTitle"), detailTitle);
        QCOMPARE(labelText(panel, "errorMessage"), detail);
    }
    QCOMPARE(isShown(panel, "patternGroupBox"), !patternText.isEmpty());
    if (!patternText.isEmpty())
        QCOMPARE(labelText(panel, "patternNumber"), patternText);
    // Looks for the number alone, leaving the rest of the label's wording open.
    if (encoder)
        QVERIFY(labelText(panel, "velocity").contains(QStringLiteral("250")));
}

// Uses one panel throughout, because the rule is about the label left by the previous status.
void OperatingStatusIndicationTest::errorKeepsAreaNumber()
{
    InputOutputWidget panel;
    SafetyData::SafetyOperatingStatus status;
    status.areaNumber = 1;
    showOperatingStatus(panel, status, {}, false);
    status.areaNumber = 5;
    status.errorStatus = true;
    status.lastErrorNumber = 183;
    // The text table is empty here, so the picture follows from the error number and not from an
    // entry in the table.
    QVERIFY(!showOperatingStatus(panel, status, {}, false).isNull());
    // Area 5 came together with the error, so the label still shows the earlier area 1 as "2".
    // Once the error is cleared, the same area 5 appears as "6".
    QCOMPARE(labelText(panel, "areaNumber"), QStringLiteral("2"));
    // A cleared error hides the number and removes the picture again.
    status.errorStatus = false;
    QVERIFY(showOperatingStatus(panel, status, {}, false).isNull());
    QVERIFY(!isShown(panel, "errorNumberWidget"));
    QCOMPARE(labelText(panel, "areaNumber"), QStringLiteral("6"));
}

ZW_TEST_MAIN(OperatingStatusIndicationTest)
#include "tst_operatingstatusindication.moc"
