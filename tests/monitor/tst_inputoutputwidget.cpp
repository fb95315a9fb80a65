/*
 * Checks a status panel through its public setters, and reads the results back from child widgets
 * found by object name. Each test builds its own panel, so no widget state carries over from one
 * test or data row to the next. Small helpers turn the panel into plain strings, and the block
 * table fixes the order in which visibility is reported. Data functions supply rows of inputs with
 * expected texts, visibility or picture names, and the matching test replays a row on its panel.
 * The last tests cover the contamination pictures, their sharing between error numbers, and a
 * saved grab of the panel beside one picture.
 */
#include "inputoutputwidget.h"
#include "support_evidence.h"
#include "support_markingtranslator.h"
#include "testprogram.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

#include <limits>

namespace {

// Object names of one block: the container whose visibility is tested, the label with the caption
// and the label with the value. They must match the names set in the panel, because the lookups go
// by string and the compiler cannot check them.
struct Block
{
    const char *widget;
    const char *title;
    const char *value;
};

// The order here decides the digit positions in shownBlocks(): area, velocity, pattern, error
// number, detail. Moving a row changes the meaning of every expected string such as "10100", which
// stands for area and pattern.
const Block Blocks[] = {
    {"inputGroupBox", "areaNumberTitle", "areaNumber"},
    {"speedGroupBox", "currentVelocityTitle", "velocity"},
    {"patternGroupBox", "patternNumberTitle", "patternNumber"},
    {"errorNumberWidget", "label_5", "errorNumber"},
    {"errMessageGroupBox", "errorMessageTitle", "errorMessage"},
};

// Searches descendants at any depth and gives null when no widget has the name. Tests that
// dereference the result directly rely on the name being present.
QWidget *child(const QWidget &panel, const char *name)
{
    return panel.findChild<QWidget *>(QLatin1String(name));
}

// A missing label yields a marker text with its name, so a comparison fails with a readable
// message and does not crash on a null pointer.
QString text(const QWidget &panel, const char *name)
{
    const auto *label = panel.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label %1>").arg(QLatin1String(name));
}

// Uses isHidden() because the tests do not call show() on the panel: isVisible() would be false
// for every child of an unshown window, while isHidden() reflects only the child's own explicit
// state. A name that is not found counts as not shown.
bool shown(const QWidget &panel, const char *name)
{
    const QWidget *widget = child(panel, name);
    return widget && !widget->isHidden();
}

// Which of the five blocks are shown, in panel order, as "10001".
QString shownBlocks(const QWidget &panel)
{
    QString pattern;
    for (const Block &block : Blocks)
        pattern += shown(panel, block.widget) ? QLatin1Char('1') : QLatin1Char('0');
    return pattern;
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once per row of the
// function with the same name plus "_data". Those data functions are not run as tests themselves.
// As the class has Q_OBJECT and lives in a .cpp file, the generated .moc file has to be included
// after it.
class TestInputOutputWidget : public QObject
{
    Q_OBJECT

private slots:
    void formLayout_data();
    void formLayout();
    void startsWithAreaNumberOnly();
    void errorNumber_data();
    void errorNumber();
    void areaNumber_data();
    void areaNumber();
    void encoderBlocks_data();
    void encoderBlocks();
    void details_data();
    void details();
    void resetFromAnyState();
    void translationKeepsVisibility();
    void contaminationPictureNames_data();
    void contaminationPictureNames();
    void contaminationPictures();
    void grabPanelWithContamination();
};

void TestInputOutputWidget::formLayout_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("titleText");
    QTest::addColumn<int>("valuePoints");
    QTest::addColumn<bool>("valueBold");
    QTest::addColumn<int>("valueAlignment");

    // Stored as int because the column is declared as int; the test casts the label's alignment
    // flags to int to match.
    const int centred = Qt::AlignCenter;
    const int plain = Qt::AlignLeft | Qt::AlignVCenter;
    QTest::newRow("area") << "areaNumberTitle"
                          << "areaNumber"
                          << "Area number" << 12 << true << centred;
    QTest::newRow("velocity") << "currentVelocityTitle"
                              << "velocity"
                              << "Encoder velocity" << 13 << true << centred;
    QTest::newRow("pattern") << "patternNumberTitle"
                             << "patternNumber"
                             << "Pattern number" << 13 << true << centred;
    QTest::newRow("error") << "label_5"
                           << "errorNumber"
                           << "Error number" << 13 << true << centred;
    // The detail text is expected in the application's default font size, so the row asks QFont()
    // for it; a fixed number would depend on the platform.
    QTest::newRow("detail") << "errorMessageTitle"
                            << "errorMessage"
                            << "Error detail" << QFont().pointSize() << false << plain;
}

void TestInputOutputWidget::formLayout()
{
    QFETCH(QString, title);
    QFETCH(QString, value);
    QFETCH(QString, titleText);
    QFETCH(int, valuePoints);
    QFETCH(bool, valueBold);
    QFETCH(int, valueAlignment);

    InputOutputWidget panel;
    QCOMPARE(panel.windowTitle(), QString("IOControl"));
    QCOMPARE(panel.size(), QSize(711, 70));
    QCOMPARE(panel.minimumHeight(), 70);
    QVERIFY(panel.autoFillBackground());
    // Equal minimum and maximum pin the detail block to a width of 200, whatever message it holds.
    QCOMPARE(child(panel, "errMessageGroupBox")->minimumWidth(), 200);
    QCOMPARE(child(panel, "errMessageGroupBox")->maximumWidth(), 200);

    const auto *titleLabel = panel.findChild<QLabel *>(title);
    const auto *valueLabel = panel.findChild<QLabel *>(value);
    QVERIFY(titleLabel);
    QVERIFY(valueLabel);
    QCOMPARE(titleLabel->text(), titleText);
    QVERIFY(titleLabel->font().bold());
    QCOMPARE(titleLabel->font().pointSize(), 9);
    QCOMPARE(int(titleLabel->alignment()), int(Qt::AlignCenter));
    QCOMPARE(titleLabel->styleSheet(), QString("background-color: rgb(199, 199, 199);"));
    QCOMPARE(valueLabel->font().pointSize(), valuePoints);
    QCOMPARE(valueLabel->font().bold(), valueBold);
    QCOMPARE(int(valueLabel->alignment()), valueAlignment);
    // Title above value in one block.
    QCOMPARE(titleLabel->parentWidget(), valueLabel->parentWidget());
    // Layout indexes follow the order of the items, so a smaller index means nearer the top in a
    // vertical layout. The const_cast is there for Qt versions whose indexOf() takes a non-const
    // pointer.
    QVERIFY(titleLabel->parentWidget()->layout()->indexOf(const_cast<QLabel *>(titleLabel))
            < titleLabel->parentWidget()->layout()->indexOf(const_cast<QLabel *>(valueLabel)));
}

void TestInputOutputWidget::startsWithAreaNumberOnly()
{
    InputOutputWidget panel;
    QCOMPARE(shownBlocks(panel), QString("10000"));
    QCOMPARE(text(panel, "areaNumber"), QString("0"));
    QVERIFY(panel.findChild<QLabel *>("errorMessage")->wordWrap());
}

void TestInputOutputWidget::errorNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("expected");

    // Negative numbers hide the block, so these rows leave the text empty and it is not compared.
    QTest::newRow("-1") << -1 << false << QString();
    QTest::newRow("lowest int") << std::numeric_limits<int>::min() << false << QString();
    // Zero up to 64 shows a placeholder, and from 65 on the number appears in upper-case
    // hexadecimal without prefix or padding. 65 is 4 * 16 + 1, giving "41", and 193 is 12 * 16 +
    // 1, giving "C1". The rows for 64 and 65 hold both sides of the limit.
    QTest::newRow("0") << 0 << true << "--";
    QTest::newRow("64") << 64 << true << "--";
    QTest::newRow("65") << 65 << true << "41";
    QTest::newRow("193") << 193 << true << "C1";
    QTest::newRow("255") << 255 << true << "FF";
    QTest::newRow("100000") << 100000 << true << "186A0";
}

void TestInputOutputWidget::errorNumber()
{
    QFETCH(int, number);
    QFETCH(bool, visible);
    QFETCH(QString, expected);

    InputOutputWidget panel;
    panel.setErrorNumber(number);
    QCOMPARE(shown(panel, "errorNumberWidget"), visible);
    if (visible)
        QCOMPARE(text(panel, "errorNumber"), expected);
    // A shown number goes away with a negative one.
    panel.setErrorNumber(-1);
    QVERIFY(!shown(panel, "errorNumberWidget"));
}

void TestInputOutputWidget::areaNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0 << "0";
    QTest::newRow("12") << 12 << "12";
    QTest::newRow("largest int") << std::numeric_limits<int>::max() << "2147483647";
    // A negative area number blanks the text but, unlike a negative error number, leaves the block
    // shown.
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("lowest int") << std::numeric_limits<int>::min() << QString();
}

void TestInputOutputWidget::areaNumber()
{
    QFETCH(int, number);
    QFETCH(QString, expected);

    InputOutputWidget panel;
    // Starting from 7 makes the row prove a change: a new panel already reads "0", and a negative
    // number has to clear a text that was there.
    panel.setAreaNumber(7);
    panel.setAreaNumber(number);
    QCOMPARE(text(panel, "areaNumber"), expected);
    QVERIFY(shown(panel, "inputGroupBox"));
}

void TestInputOutputWidget::encoderBlocks_data()
{
    // The calls column is a small script of comma-separated steps that encoderBlocks() replays in
    // order. An empty velocity or pattern means that the text is not checked, not that it must be
    // empty.
    QTest::addColumn<QString>("calls");
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("encoder input on") << "enable"
                                      << "11100"
                                      << ""
                                      << "";
    QTest::newRow("encoder input off") << "enable,disable"
                                       << "10000"
                                       << ""
                                       << "";
    QTest::newRow("velocity shown") << "velocity 120"
                                    << "11000"
                                    << "120\n[cm/sec]"
                                    << "";
    QTest::newRow("negative velocity") << "velocity -35"
                                       << "11000"
                                       << "-35\n[cm/sec]"
                                       << "";
    // Enabling shows both encoder blocks, "11100", and hiding the velocity then leaves "10100".
    // This shows that one block can be switched off without touching the other.
    QTest::newRow("velocity hidden") << "enable,velocity hidden"
                                     << "10100"
                                     << ""
                                     << "";
    // The pattern number is displayed one higher than it is passed in: 0 reads "1" and -5 reads
    // "-4".
    QTest::newRow("pattern 0 shows 1") << "pattern 0"
                                       << "10100"
                                       << ""
                                       << "1";
    // Adding one to the largest int must not overflow, so the sum has to be formed in a wider type
    // to read 2147483648.
    QTest::newRow("largest pattern") << "pattern 2147483647"
                                     << "10100"
                                     << ""
                                     << "2147483648";
    QTest::newRow("negative pattern") << "pattern -5"
                                      << "10100"
                                      << ""
                                      << "-4";
    QTest::newRow("pattern hidden") << "enable,pattern hidden"
                                    << "11000"
                                    << ""
                                    << "";
}

void TestInputOutputWidget::encoderBlocks()
{
    QFETCH(QString, calls);
    QFETCH(QString, blocks);
    QFETCH(QString, velocity);
    QFETCH(QString, pattern);

    InputOutputWidget panel;
    for (const QString &call : calls.split(',')) {
        const QStringList words = call.split(' ');
        if (call == "enable" || call == "disable")
            panel.encoderInputEnabled(call == "enable");
        else if (words.first() == "velocity")
            panel.setVelocity(words.last().toInt(), words.last() != "hidden");
        else if (words.first() == "pattern")
            panel.setPatternNumber(words.last().toInt(), words.last() != "hidden");
    }
    QCOMPARE(shownBlocks(panel), blocks);
    if (!velocity.isEmpty())
        QCOMPARE(text(panel, "velocity"), velocity);
    if (!pattern.isEmpty())
        QCOMPARE(text(panel, "patternNumber"), pattern);
}

void TestInputOutputWidget::details_data()
{
    // The title tells which setter wrote last: "Error details" after setErrorDetail(), "Details"
    // after setDetails(), and the singular "Error detail" while neither has set a text.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");

    QTest::newRow("error detail") << QStringList{"error:Window contaminated"} << true
                                  << "Error details"
                                  << "Window contaminated";
    QTest::newRow("details") << QStringList{"details:Laser off"} << true << "Details"
                             << "Laser off";
    // The two setters treat an empty text differently. An empty error detail clears the message
    // and hides the block but leaves the title, whereas empty details change nothing, as the next
    // two rows show.
    QTest::newRow("empty error detail hides details")
        << QStringList{"details:Laser off", "error:"} << false << "Details"
        << "";
    QTest::newRow("empty details keep a shown block")
        << QStringList{"error:E1", "details:"} << true << "Error details"
        << "E1";
    QTest::newRow("empty details keep a hidden block")
        << QStringList{"details:"} << false << "Error detail"
        << "";
    QTest::newRow("details after an error detail")
        << QStringList{"error:E1", "details:Laser off"} << true << "Details"
        << "Laser off";
    QTest::newRow("error detail after details")
        << QStringList{"details:Laser off", "error:E2"} << true << "Error details"
        << "E2";
    QTest::newRow("same error detail twice")
        << QStringList{"error:E3", "error:E3"} << true << "Error details"
        << "E3";
    QTest::newRow("markup stays text")
        << QStringList{"error:<b>bold</b>"} << true << "Error details"
        << "<b>bold</b>";
}

void TestInputOutputWidget::details()
{
    QFETCH(QStringList, calls);
    QFETCH(bool, visible);
    QFETCH(QString, title);
    QFETCH(QString, detail);

    InputOutputWidget panel;
    for (const QString &call : calls) {
        // Only the first colon separates the setter from its argument, so a message may contain
        // further colons. An empty argument after the colon is passed on as an empty string.
        const int colon = call.indexOf(':');
        const QString argument = call.mid(colon + 1);
        if (call.startsWith("error"))
            panel.setErrorDetail(argument);
        else
            panel.setDetails(argument);
    }
    QCOMPARE(shown(panel, "errMessageGroupBox"), visible);
    QCOMPARE(text(panel, "errorMessageTitle"), title);
    QCOMPARE(text(panel, "errorMessage"), detail);
}

void TestInputOutputWidget::resetFromAnyState()
{
    InputOutputWidget panel;
    panel.encoderInputEnabled(true);
    panel.setAreaNumber(5);
    panel.setVelocity(50, true);
    panel.setPatternNumber(3, true);
    panel.setErrorNumber(183);
    panel.setErrorDetail("Window contaminated");
    // Confirms that every block is shown before the reset, so the check for "10000" afterwards
    // proves that reset() hid the other four.
    QCOMPARE(shownBlocks(panel), QString("11111"));

    panel.reset();
    QCOMPARE(shownBlocks(panel), QString("10000"));
    QCOMPARE(text(panel, "areaNumber"), QString("0"));
    QCOMPARE(text(panel, "errorMessage"), QString());
}

void TestInputOutputWidget::translationKeepsVisibility()
{
    InputOutputWidget panel;
    panel.encoderInputEnabled(true);
    panel.setAreaNumber(5);
    panel.setVelocity(50, true);
    panel.setPatternNumber(3, true);
    panel.setErrorNumber(183);
    panel.setDetails("Laser off");
    // Hides the error number again so that the panel has a mixed state, "11101". A language change
    // that showed or hid blocks wholesale would then be noticed.
    panel.setErrorNumber(-1);

    MarkingTranslator translator("InputOutputWidget");
    // QApplication passes a language change on to top-level widgets as posted events. They have to
    // be delivered before the checks, or the panel would still hold its old texts.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The translator's language change reaches the panel.
    QCoreApplication::sendPostedEvents();
    // Visibility survives the language change but the contents do not: values become empty and
    // titles return to their initial wording, so "Details" turns into the marked "Error detail".
    QCOMPARE(shownBlocks(panel), QString("11101"));
    for (const Block &block : Blocks)
        QCOMPARE(text(panel, block.value), QString());
    QCOMPARE(text(panel, "areaNumberTitle"), QString("<Area number>"));
    QCOMPARE(text(panel, "currentVelocityTitle"), QString("<Encoder velocity>"));
    QCOMPARE(text(panel, "patternNumberTitle"), QString("<Pattern number>"));
    QCOMPARE(text(panel, "label_5"), QString("<Error number>"));
    QCOMPARE(text(panel, "errorMessageTitle"), QString("<Error detail>"));

    // Texts set afterwards come through the translation too.
    panel.setVelocity(120, true);
    // Only the unit goes through the translation; the number and the line break stay outside the
    // marks.
    QCOMPARE(text(panel, "velocity"), QString("120\n<[cm/sec]>"));
    panel.setErrorDetail("E1");
    QCOMPARE(text(panel, "errorMessageTitle"), QString("<Error details>"));
    // An installed translator acts on the whole application, so it is taken out before later tests
    // build their panels.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

void TestInputOutputWidget::contaminationPictureNames_data()
{
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("name");

    const QString prefix = ":/InputOutputWidget/contami";
    const QStringList sectors{"0", "30", "65", "100", "135", "170", "205", "240"};
    // Two runs of eight numbers, 177 to 184 and 185 to 192, map to the same sectors. With i = 6,
    // both 183 and 191 give the name ending in "contami205".
    for (int i = 0; i < sectors.size(); ++i) {
        QTest::addRow("%d", 177 + i) << 177 + i << prefix + sectors.at(i);
        QTest::addRow("%d", 185 + i) << 185 + i << prefix + sectors.at(i);
    }
    QTest::newRow("193") << 193 << prefix + "_all";
    // 176 and 194 lie just outside the range that has pictures; these and the other numbers here
    // must give an empty name.
    for (int number : {176, 194, -1, 0, 64, 255, 100000, std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max()})
        QTest::addRow("%d", number) << number << QString();
}

void TestInputOutputWidget::contaminationPictureNames()
{
    QFETCH(int, errorNumber);
    QFETCH(QString, name);

    QCOMPARE(contaminationPictureName(errorNumber), name);
    InputOutputWidget panel;
    const QPixmap picture = panel.contaminationPixmap(errorNumber);
    // An empty name and a null pixmap must go together, so a named picture that fails to load is
    // caught here as well.
    QCOMPARE(picture.isNull(), name.isEmpty());
    if (name.isEmpty())
        return;
    QCOMPARE(picture.size(), QSize(98, 98));
    const QImage source(name);
    QCOMPARE(source.size(), QSize(256, 256));
    // The expected picture is scaled afresh from the 256 x 256 source with the same options. The
    // comparison goes through QImage, since QPixmap has no equality operator.
    QCOMPARE(picture.toImage(), QPixmap::fromImage(source)
                                    .scaled(98, 98, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    .toImage());
}

void TestInputOutputWidget::contaminationPictures()
{
    InputOutputWidget panel;
    // Every sector has a picture of its own; the two numbers of a sector
    // share it.
    QSet<QByteArray> pictures;
    for (int number = 177; number <= 193; ++number) {
        const QImage image = panel.contaminationPixmap(number).toImage();
        // The byte array copies the pixels, so the entry in the set stays valid after the image is
        // gone. Equal pictures collapse into one entry.
        pictures.insert(QByteArray(reinterpret_cast<const char *>(image.constBits()),
                                   int(image.sizeInBytes())));
    }
    // 17 numbers give nine pictures: eight sectors with two numbers each, plus the one for 193.
    QCOMPARE(pictures.size(), 9);
    // A picture is loaded and scaled once: later requests, also through the
    // other number of the sector, get the same copy.
    const qint64 first = panel.contaminationPixmap(183).cacheKey();
    // Copies of a pixmap share its cache key, while loading or scaling again would produce a new
    // one. 191 is 183 + 8, the other number of the same sector.
    QCOMPARE(panel.contaminationPixmap(183).cacheKey(), first);
    QCOMPARE(panel.contaminationPixmap(191).cacheKey(), first);
}

void TestInputOutputWidget::grabPanelWithContamination()
{
    // The strip is the parent of the panel, the label and the layout, and deletes them when it
    // goes out of scope.
    QWidget strip;
    auto *layout = new QHBoxLayout(&strip);
    auto *panel = new InputOutputWidget(&strip);
    auto *picture = new QLabel(&strip);
    // The stretch factor gives spare width to the panel, while the picture label keeps to what it
    // needs.
    layout->addWidget(panel, 1);
    layout->addWidget(picture);
    panel->setAreaNumber(2);
    panel->setErrorNumber(183);
    panel->setErrorDetail("Window contamination in the sector at 205 degrees");
    picture->setPixmap(panel->contaminationPixmap(183));
    strip.resize(820, 110);

    // The test checks that saving the grab succeeds; it does not compare the image with a
    // reference.
    QVERIFY(saveGrab(strip, "monitor-io-panel.png"));
}

ZW_TEST_MAIN(TestInputOutputWidget)
#include "tst_inputoutputwidget.moc"
