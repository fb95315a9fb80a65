/*
 * Sends window settings records through writeWindowSettings to the ini file and back through
 * readWindowSettings, then compares them as flat lists of fields. Damaged input takes another way
 * in: writeRawFile puts the bytes into the file directly, and only the reader is exercised. The
 * tests share one piece of state, the file at settingsFilePath(), so it is removed before and
 * after every row. The language and first start placement tests don't use that file; they check
 * the results of interfaceLanguageCode and firstStartGeometry against tables.
 */
#include "filesizelimit.h"
#include "firststartgeometry.h"
#include "settingsfile.h"
#include "testprogram.h"
#include "windowsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Every field of the record, for comparisons of whole records.
QVariantList fields(const WindowSettings &settings)
{
    // The comparisons of whole records see only what is listed here, so a new field of
    // WindowSettings goes unchecked until it is added.
    return {settings.geometry,         settings.state,
            settings.serialConnection, settings.currentPath,
            settings.monitorZoomLevel, settings.editionZoomLevel,
            settings.sensorRotation,   settings.sensorFlipped,
            settings.versionSelection};
}

bool writeRawFile(const QByteArray &text)
{
    // The folder may not exist yet on a fresh profile, and QFile::open does not create it.
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// Lets WindowSettings be a test data column, for addColumn and QFETCH. The macro has to stand at
// global scope, outside the namespace above.
Q_DECLARE_METATYPE(WindowSettings)

// The main window's state in Settings.ini: defaults on a first start, every
// value back as written, damaged values ignored, failed writes reported.
class WindowSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartGivesTheDefaults();
    void valuesComeBackAsWritten_data();
    void valuesComeBackAsWritten();
    void damagedValuesKeepTheirDefaults_data();
    void damagedValuesKeepTheirDefaults();
    void otherKeysOfTheFileStay();
    void failedWriteIsReported();
    void interfaceLanguage_data();
    void interfaceLanguage();
    void firstStartPlacement_data();
    void firstStartPlacement();
};

// Qt Test calls this before every data row, not just once per function, so no row reads what an
// earlier one wrote.
void WindowSettingsTest::init()
{
    QFile::remove(settingsFilePath());
}

void WindowSettingsTest::cleanup()
{
    // Clears a directory standing at the file's path, which QFile::remove cannot delete. For a
    // plain file or nothing at all it has no effect, and the next line does the work.
    QDir(settingsFilePath()).removeRecursively();
    QFile::remove(settingsFilePath());
}

void WindowSettingsTest::firstStartGivesTheDefaults()
{
    // With a file present, the values below could come from it and not from the defaults.
    QVERIFY(!QFile::exists(settingsFilePath()));
    const WindowSettings settings = readWindowSettings();
    QVERIFY(settings.geometry.isEmpty());
    QVERIFY(settings.state.isEmpty());
    QVERIFY(settings.serialConnection);
    QVERIFY(settings.currentPath.isEmpty());
    QCOMPARE(settings.monitorZoomLevel, 50);
    QCOMPARE(settings.editionZoomLevel, 50);
    QCOMPARE(settings.sensorRotation, 0.0);
    QVERIFY(!settings.sensorFlipped);
    QCOMPARE(settings.versionSelection, 0);
}

void WindowSettingsTest::valuesComeBackAsWritten_data()
{
    QTest::addColumn<WindowSettings>("written");

    WindowSettings turned;
    // All three values differ from their defaults (0.0, false, true), so one that is not stored
    // shows up in the comparison.
    turned.sensorRotation = 90.0;
    turned.sensorFlipped = true;
    turned.serialConnection = false;
    QTest::newRow("turned and flipped, Ethernet") << turned;

    WindowSettings noModel;
    // A negative value must come back as -1 and not turn into the default 0.
    noModel.versionSelection = -1;
    QTest::newRow("no version model") << noModel;

    WindowSettings full;
    // The length is given because the bytes include a zero, where a plain C string would end. The
    // line break, equals sign and brackets have a meaning of their own in an ini file and must
    // come back as data.
    full.geometry = QByteArray("\x01\xd9\xd0\xcb\x00\x03\n=[]", 10);
    // A main window's state begins with its marker.
    full.state = QByteArray("\x00\x00\x00\xff", 4) + QByteArray(36, '\0');
    full.currentPath
        = QString::fromUtf8("/tmp/Zone Wright/\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88; a=b");
    // The two zoom levels differ from each other and from the default 50, so swapped or lost keys
    // are noticed.
    full.monitorZoomLevel = 1234;
    full.editionZoomLevel = 7;
    full.sensorRotation = -137.25;
    full.versionSelection = 3;
    QTest::newRow("every key") << full;
}

void WindowSettingsTest::valuesComeBackAsWritten()
{
    QFETCH(WindowSettings, written);

    // init() removed the file, so this write creates it, while the second one below meets an
    // existing file.
    QVERIFY(writeWindowSettings(written));
    QCOMPARE(fields(readWindowSettings()), fields(written));
    // Written twice, as a normal exit does: the same values.
    QVERIFY(writeWindowSettings(written));
    QCOMPARE(fields(readWindowSettings()), fields(written));
}

void WindowSettingsTest::damagedValuesKeepTheirDefaults_data()
{
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("text zoom") << QByteArray("MonitorZoomLevel=abc");
    // A number, but not a whole one: the result must be the default 50, not 12.
    QTest::newRow("fraction zoom") << QByteArray("EditionZoomLevel=12.5");
    QTest::newRow("text version") << QByteArray("VersionSelection=first");
    QTest::newRow("empty version") << QByteArray("VersionSelection=");
    QTest::newRow("nan rotation") << QByteArray("SensorRotation=nan");
    QTest::newRow("infinite rotation") << QByteArray("SensorRotation=inf");
    QTest::newRow("text rotation") << QByteArray("SensorRotation=left");
    // QVariant turns any text other than empty, "0" or "false" into true, so a plain conversion
    // would flip the sensor here.
    QTest::newRow("text flip") << QByteArray("SensorFlipped=maybe");
    QTest::newRow("text connection") << QByteArray("SerialConnectionDefault=usb");
    QTest::newRow("text geometry") << QByteArray("MainWindowGeometry=garbage");
    QTest::newRow("broken byte array") << QByteArray("MainWindowState=@ByteArray(");
    // The explicit length of 8 keeps the bytes after the embedded zero.
    QTest::newRow("binary noise") << QByteArray("\xff\xfe\x00[=]\n\x01", 8);
}

void WindowSettingsTest::damagedValuesKeepTheirDefaults()
{
    QFETCH(QByteArray, line);

    QVERIFY(writeRawFile("[General]\n" + line + "\n"));
    // The whole record is compared, so a damaged value must not disturb its neighbours either.
    QCOMPARE(fields(readWindowSettings()), fields(WindowSettings()));
}

void WindowSettingsTest::otherKeysOfTheFileStay()
{
    // This key is no part of WindowSettings, so it survives only if the record's writer leaves
    // foreign keys in place.
    QVERIFY(writeSettingsValue(QStringLiteral("LastSelectedIPAdress"), QStringLiteral("10.1.2.3")));
    QVERIFY(writeWindowSettings(WindowSettings()));
    QCOMPARE(readSettingsValue(QStringLiteral("LastSelectedIPAdress"), QString()).toString(),
             QStringLiteral("10.1.2.3"));
}

void WindowSettingsTest::failedWriteIsReported()
{
    WindowSettings previous;
    // Reading back 80 means the old file survived, 120 that the new record got through, and 50
    // that the file was lost.
    previous.editionZoomLevel = 80;
    QVERIFY(writeWindowSettings(previous));

    WindowSettings next;
    next.editionZoomLevel = 120;
    next.state = QByteArray(64 * 1024, 'x');
    {
        // The disk fills up while the file is written.
        const FileSizeLimit limit(4096);
        // Without a limit in force, the 65536 bytes of state would simply fit and the failure
        // below would not occur.
        QVERIFY(limit.isSet());
        QVERIFY(!writeWindowSettings(next));
    }
    QCOMPARE(fields(readWindowSettings()), fields(previous));
    {
        // A single value written by the connection forms fares the same.
        const FileSizeLimit limit(4096);
        QVERIFY(!writeSettingsValue(QStringLiteral("LastSelectedIPAdress"),
                                    QString(64 * 1024, QLatin1Char('1'))));
    }
    QCOMPARE(fields(readWindowSettings()), fields(previous));
    // The invalid QVariant is the fallback, so getting it back shows that the key is absent, not
    // stored cut short.
    QVERIFY(!readSettingsValue(QStringLiteral("LastSelectedIPAdress"), QVariant()).isValid());
    // No scratch file is left beside it.
    QCOMPARE(QDir(QFileInfo(settingsFilePath()).absolutePath()).entryList(QDir::Files),
             QStringList({"Settings.ini"}));
}

void WindowSettingsTest::interfaceLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("code");

    QTest::newRow("Japanese locale") << "ja_JP"
                                     << "ja";
    QTest::newRow("Chinese locale") << "zh_CN"
                                    << "zh";
    QTest::newRow("English locale") << "en_US"
                                    << "en";
    QTest::newRow("French locale") << "fr_FR"
                                   << "en";
    QTest::newRow("bare code") << "ja"
                               << "ja";
    // Starts with a supported language but has a third part, and still falls back to English:
    // matching the first two letters would be wrong.
    QTest::newRow("script and country") << "zh_Hant_TW"
                                        << "en";
    QTest::newRow("empty") << ""
                           << "en";
    QTest::newRow("C locale") << "C"
                              << "en";
}

void WindowSettingsTest::interfaceLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, code);
    QCOMPARE(interfaceLanguageCode(stored), code);
}

ZW_TEST_MAIN(WindowSettingsTest)
void WindowSettingsTest::firstStartPlacement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");

    // 80 % of the screen where that is larger than 1280x800, the screen
    // itself where the screen is smaller; each side on its own.
    QTest::newRow("1600x1000") << QRect(0, 0, 1600, 1000) << QSize(1280, 800);
    // 80 % of 1052 is 841.6, and the expected height is 841: the fraction is dropped, not rounded.
    QTest::newRow("1920x1080 below a panel") << QRect(0, 28, 1920, 1052) << QSize(1536, 841);
    QTest::newRow("3840x2160") << QRect(0, 0, 3840, 2160) << QSize(3072, 1728);
    QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << QSize(1280, 800);
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QSize(1024, 768);
    // The sides take different rules: 80 % of 1080 is 864, below 1280, and 1280 does not fit, so
    // the width is the full 1080; 80 % of 1920 is 1536, above 800, and is used.
    QTest::newRow("portrait 1080x1920") << QRect(0, 0, 1080, 1920) << QSize(1080, 1536);
    // The area starts at x = 1920, so a placement that ignored its origin would land on another
    // screen.
    QTest::newRow("second screen") << QRect(1920, 0, 2560, 1440) << QSize(2048, 1152);
}

void WindowSettingsTest::firstStartPlacement()
{
    QFETCH(QRect, available);
    QFETCH(QSize, size);

    const QRect placed = firstStartGeometry(available);
    QCOMPARE(placed.size(), size);
    QVERIFY(available.contains(placed));
    // Centred: the margins on either side differ by a pixel at most.
    QVERIFY(qAbs((placed.left() - available.left()) - (available.right() - placed.right())) <= 1);
    // An odd remainder cannot be halved: 1052 - 841 leaves 211 rows, split into 105 and 106.
    QVERIFY(qAbs((placed.top() - available.top()) - (available.bottom() - placed.bottom())) <= 1);
}

#include "tst_windowsettings.moc"
