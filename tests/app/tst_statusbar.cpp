/*
 * Drives the status bar's indicators through a small fixture that owns a bar and five labels, and
 * reads the outcome back from the labels themselves. Calls to the indicators go in; texts,
 * pictures, tool tips, visibility and animation states are compared. Pictures and translations
 * come from the program's resources, which have to be registered once before the first test. Tests
 * that need another language install a translator only around the call that sets the text.
 */
#include "applicationresources.h"
#include "statusbarindicators.h"
#include "testprogram.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QMovie>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>

namespace {

// A status bar with the window's five labels in it.
struct StatusBar
{
    // Declared first so that it is destroyed last. placeInto() makes the labels children of the
    // bar, and a bar that went first would delete its children, which are members here and not
    // heap objects.
    QStatusBar bar;
    QLabel sensorInfo;
    QLabel connectionIcon;
    QLabel recording;
    QLabel loading;
    QLabel incomplete;
    // Takes the addresses of the labels above, so it is declared after them and destroyed before
    // them. The order of the five pointers decides which label plays which part.
    StatusBarIndicators indicators{
        {&sensorInfo, &connectionIcon, &recording, &loading, &incomplete}};

    StatusBar() { indicators.placeInto(&bar); }
};

} // namespace

// The status bar's sensor text, connection picture and warning labels.
class StatusBarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void layoutAndStartState();
    void sensorTextInEachLanguage_data();
    void sensorTextInEachLanguage();
    void scannerValuesArePlainText();
    void connectionPicture_data();
    void connectionPicture();
    void incompleteWarningRetranslatedWhileShown();
    void animationsRunOnlyWhileShown();
};

// Without the resources the icons would be null and the translators would not load.
void StatusBarTest::initTestCase()
{
    initApplicationResources();
}

void StatusBarTest::layoutAndStartState()
{
    StatusBar status;
    StatusBarIndicators &indicators = status.indicators;
    QCOMPARE(indicators.sensorInfoLabel()->parentWidget(), &status.bar);
    QCOMPARE(indicators.incompleteConfigurationLabel()->parentWidget(), &status.bar);
    // isHidden() is asked instead of isVisible() because the bar is never shown here: every label
    // would count as not visible, whereas isHidden() tells which ones were themselves left hidden.
    QVERIFY(!indicators.sensorInfoLabel()->isHidden());
    QVERIFY(!indicators.connectionIconLabel()->isHidden());
    QVERIFY(indicators.recordingLabel()->isHidden());
    QVERIFY(indicators.loadingLabel()->isHidden());
    QVERIFY(indicators.incompleteConfigurationLabel()->isHidden());
    QVERIFY(!indicators.isIncompleteConfigurationShown());
    QCOMPARE(indicators.connectionIconLabel()->maximumSize(), QSize(20, 20));
    const QPalette palette = indicators.incompleteConfigurationLabel()->palette();
    // A palette keeps separate colors for each group, so red has to be set in all three or the
    // warning would change color when the window loses focus.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(palette.color(group, QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(indicators.connectionKind(), QStringLiteral("usb"));
}

// Separators are part of the translation, not only the words: Chinese uses full-width colons and
// commas, Japanese its own comma. The "--" stands for each value not known.
void StatusBarTest::sensorTextInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("en") << "en"
                        << "Product name: --, Firmware version: --, Serial number: --";
    QTest::newRow("ja") << "ja"
                        << "製品名: --、ファームウェアバージョン: --、シリアル番号: --";
    QTest::newRow("zh") << "zh"
                        << "产品名称：--，固件版本：--，序列号：--";
}

void StatusBarTest::sensorTextInEachLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, text);

    QTranslator translator;
    // The name is the bare language code, to which load() adds the .qm suffix when needed. English
    // needs a file too, as the row fails if nothing loads.
    QVERIFY(translator.load(code, QStringLiteral(":/translations")));
    // Texts are translated at the moment they are set, so the translator has to be in place before
    // clearSensorInformation() runs.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    StatusBar status;
    StatusBarIndicators &indicators = status.indicators;
    indicators.clearSensorInformation();
    // The label keeps the text it was given, so the comparison may follow the removal, and later
    // tests start without this translator.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(indicators.sensorInfoLabel()->text(), text);
}

// The values are shown as received. A label left to detect the format by itself would take these
// tags for rich text and display "QXR" in bold instead of the characters sent.
void StatusBarTest::scannerValuesArePlainText()
{
    StatusBar status;
    StatusBarIndicators &indicators = status.indicators;
    // Set to connected first, because disconnected is also what clearing leads to; only so can the
    // check below show that a new version text does not touch the picture.
    indicators.setConnectionIcon(true);
    indicators.showSensorVersion(QStringLiteral("<b>QXR</b>"), QStringLiteral("<i>2.4</i>"),
                                 QStringLiteral("<a href=x>123</a>"));
    QCOMPARE(indicators.sensorInfoLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(indicators.sensorInfoLabel()->text(),
             QStringLiteral("Product name: <b>QXR</b>, Firmware version: <i>2.4</i>, Serial "
                            "number: <a href=x>123</a>"));
    // The picture is left as it was.
    QCOMPARE(indicators.connectionPicture(), QStringLiteral(":/icons/usbconnected"));

    // Clearing resets the three values and also the picture, unlike showSensorVersion().
    indicators.clearSensorInformation();
    QCOMPARE(indicators.productName(), QStringLiteral("--"));
    QCOMPARE(indicators.firmwareVersion(), QStringLiteral("--"));
    QCOMPARE(indicators.serialNumber(), QStringLiteral("--"));
    QCOMPARE(indicators.connectionPicture(), QStringLiteral(":/icons/usbdisconnected"));
}

// The picture depends on both the kind and the state, "ether" and connected giving etherconnected,
// while the tool tip follows the state alone.
void StatusBarTest::connectionPicture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("usb, disconnected") << "usb" << false << ":/icons/usbdisconnected"
                                       << "Sensor disconnected";
    QTest::newRow("usb, connected") << "usb" << true << ":/icons/usbconnected"
                                    << "Sensor connected";
    QTest::newRow("ether, disconnected") << "ether" << false << ":/icons/etherdisconnected"
                                         << "Sensor disconnected";
    QTest::newRow("ether, connected") << "ether" << true << ":/icons/etherconnected"
                                      << "Sensor connected";
}

void StatusBarTest::connectionPicture()
{
    QFETCH(QString, kind);
    QFETCH(bool, connected);
    QFETCH(QString, picture);
    QFETCH(QString, toolTip);

    StatusBar status;
    StatusBarIndicators &indicators = status.indicators;
    // The kind goes first, so that the rendering call below already draws the picture for it.
    indicators.setConnectionKind(kind);
    indicators.renderSensorInformation(connected);
    QCOMPARE(indicators.connectionPicture(), picture);
    const QPixmap expected(picture);
    // A missing resource would give a null image, and a label without a picture could then pass
    // the comparison below.
    QVERIFY2(!expected.isNull(), qPrintable(picture));
    // Compared as images, since QPixmap has no comparison of its own.
    QCOMPARE(indicators.connectionIconLabel()->pixmap(Qt::ReturnByValue).toImage(),
             expected.toImage());
    QCOMPARE(indicators.connectionIconLabel()->toolTip(), toolTip);
}

void StatusBarTest::incompleteWarningRetranslatedWhileShown()
{
    StatusBar status;
    StatusBarIndicators &indicators = status.indicators;
    // Shown before any translator is installed, so the text starts in English and a later change
    // can only come from retranslate().
    indicators.setIncompleteConfigurationShown(true);
    QVERIFY(indicators.isIncompleteConfigurationShown());
    QCOMPARE(indicators.incompleteConfigurationLabel()->text(),
             QStringLiteral("Device configuration is incomplete!\nPlease reconfigure the device."));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("ja"), QStringLiteral(":/translations")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // One call has to renew both the warning already on screen and the sensor text, which keeps
    // its "--" values.
    indicators.retranslate(false);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(indicators.incompleteConfigurationLabel()->text(),
             QStringLiteral("デバイスの構成が不完全です！\nデバイスを設定し直してください。"));
    QCOMPARE(indicators.sensorInfoLabel()->text(),
             QStringLiteral("製品名: --、ファームウェアバージョン: --、シリアル番号: --"));

    indicators.setIncompleteConfigurationShown(false);
    QVERIFY(indicators.incompleteConfigurationLabel()->isHidden());
}

void StatusBarTest::animationsRunOnlyWhileShown()
{
    StatusBar status;
    status.bar.show();
    // The animations follow real visibility, so the bar must be on screen before a label inside it
    // can count as shown.
    QVERIFY(QTest::qWaitForWindowExposed(&status.bar));
    for (QLabel *label : {status.indicators.recordingLabel(), status.indicators.loadingLabel()}) {
        QVERIFY(label->movie()->isValid());
        QCOMPARE(label->movie()->state(), QMovie::NotRunning);
        label->show();
        // Checked without processing events in between: the movie has to start within show() and
        // stop within hide().
        QCOMPARE(label->movie()->state(), QMovie::Running);
        label->hide();
        QCOMPARE(label->movie()->state(), QMovie::NotRunning);
    }
    // A label shown inside a hidden bar starts when the bar is shown.
    status.bar.hide();
    // Inside a hidden bar this only marks the label as wanted; it becomes visible, and its movie
    // starts, together with the bar.
    status.indicators.loadingLabel()->show();
    QCOMPARE(status.indicators.loadingLabel()->movie()->state(), QMovie::NotRunning);
    status.bar.show();
    QCOMPARE(status.indicators.loadingLabel()->movie()->state(), QMovie::Running);
}

ZW_TEST_MAIN(StatusBarTest)
#include "tst_statusbar.moc"
