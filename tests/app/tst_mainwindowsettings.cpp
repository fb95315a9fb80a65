/*
 * Starts the main window on prepared settings and profile folders, then checks what its pages show
 * and what the settings file holds afterwards. The order matters: settings, and the profile folder
 * where a test changes it, are put in place before makeWindow(), because the window reads them as
 * it starts. The window saves when it is destroyed, so tests that inspect the saved file confine
 * the window to an inner scope, or reset it, and read the file after that. Prompts and file type
 * registrations end up in the fixture's m_prompts and m_desktop, where the tests count and compare
 * them. The table-driven tests take their rows from the slots whose names end in _data.
 */
#include "areareportwidget.h"
#include "boundeduncompress.h"
#include "detectionlogreportwidget.h"
#include "ethernetconnectionwidget.h"
#include "fakedesktopintegration.h"
#include "generalsetting.h"
#include "inidocument.h"
#include "mainwindow.h"
#include "savefailure.h"
#include "settingsfile.h"
#include "support_configfiles.h"
#include "support_mainwindow.h"
#include "testprogram.h"
#include "ui_mainwindow.h"
#include "versionselectionwidget.h"
#include "windowsettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVariant>
#include <QtTest>

#include <memory>
#include <optional>

using MainWindowSupport::twoVersionProfile;

// The main window's settings: version selection, settings saved and
// restored, damaged or hostile settings and their rewrite, the scanner
// password never saved, the file types registered, the warnings about
// profiles at start, and a failed save at close named.
class MainWindowSettingsTest : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void versionSelectionReachesEveryReceiver();
    void restoredVersionPicksItsModel();
    void firstStartRestoresDefaults();
    void settingsRoundTrip();
    void noProfileVersionRoundTrips();
    void damagedSettingsKeepDefaults();
    // Qt Test does not run a slot ending in _data as a test of its own. It calls it to fill the
    // table for the test of the same name, so the order of the two declarations does not matter.
    void damagedSettingsKeepDefaults_data();
    void scannerPasswordNeverSaved();
    void fileTypesRegistered();
    void startWarnsAboutProfiles_data();
    void startWarnsAboutProfiles();
    void rewrittenSettingsHoldOnlyKnownKeys();
    void hostileSettingsLineStartsWithDefaults_data();
    void hostileSettingsLineStartsWithDefaults();
    void failedSettingsSaveAtCloseIsNamed_data();
    void failedSettingsSaveAtCloseIsNamed();
};

// Emits the welcome page's signal by hand, without touching the list on that page. The list can
// therefore show 1 only if the value comes back to the page, just as it has to reach the tool bar,
// the pages, the sensor and the project managers.
void MainWindowSettingsTest::versionSelectionReachesEveryReceiver()
{
    const auto window = makeWindow();

    // The welcome page's own selector moves the tool-bar selector.
    emit window->welcomePage()->versionTypeChanged(1);
    QCOMPARE(window->versionSelector().versionType(), 1);
    QCOMPARE(window->welcomePage()
                 ->findChild<VersionSelectionWidget *>(QStringLiteral("versionType"))
                 ->versionType(),
             1);
    QCOMPARE(window->editionPage()->versionType(), std::optional<VersionType>(1));
    QCOMPARE(window->monitorPage()->versionType(), 1);
    QCOMPARE(window->sensor().versionType(), 1);
    for (ProjectManager *manager : window->fileDispatcher()->managers())
        QCOMPARE(manager->versionType(), 1);
}

// Stores version 1 before the window exists, so the choice comes from the restore and not from a
// signal as in the test above.
void MainWindowSettingsTest::restoredVersionPicksItsModel()
{
    QVERIFY(writeSettingsValue(QStringLiteral("VersionSelection"), 1));
    const auto window = makeWindow();
    QCOMPARE(window->versionSelector().versionType(), 1);
    const std::optional<QJsonArray> model = window->editionPage()->settingsDescriptors();
    // QVERIFY leaves the test when it fails, so the lines below never dereference an empty
    // optional.
    QVERIFY(model);
    // The name of the first descriptor tells which model the edition page holds. The selector's
    // number alone would not show that.
    QCOMPARE(model->at(0).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("second"));
    QCOMPARE(window->sensor().versionType(), 1);
}

// Writes no settings, so the values checked are the window's own defaults. The damaged-settings
// tests below expect the same ones.
void MainWindowSettingsTest::firstStartRestoresDefaults()
{
    const auto window = makeWindow();
    QCOMPARE(window->editionPage()->zoomLevel(), 50);
    QCOMPARE(window->monitorPage()->zoomLevel(), 50);
    QCOMPARE(window->editionPage()->sensorRotation(), 0.0);
    QCOMPARE(window->monitorPage()->isSensorFlipped(), false);
    QVERIFY(window->form()->actionSerial_connection->isChecked());
    QVERIFY(!window->form()->actionEthernet_connection->isChecked());
    // Tab 0 goes with the serial connection and tab 1 with Ethernet, as settingsRoundTrip shows
    // for the other choice.
    QCOMPARE(window->welcomePage()->currentConnectionTab(), 0);
    QCOMPARE(window->versionSelector().versionType(), 0);
}

// Goes through both directions: stored values must reach the pages, then values changed on the
// pages must reach the file. The two zoom levels differ in each half, 12 and 34, then 66 and 77,
// so swapped keys would be noticed.
void MainWindowSettingsTest::settingsRoundTrip()
{
    QTemporaryDir folder;
    // Restoring "CurrentPath" changes the folder of the whole process, so the old one is kept to
    // go back to at the end.
    const QString before = QDir::currentPath();
    {
        QVERIFY(writeSettingsValues(
            {{QStringLiteral("SensorRotation"), 90.0},
             {QStringLiteral("SensorFlipped"), true},
             {QStringLiteral("MonitorZoomLevel"), 12},
             {QStringLiteral("EditionZoomLevel"), 34},
             {QStringLiteral("SerialConnectionDefault"), false},
             {QStringLiteral("CurrentPath"), folder.path()},
             {QStringLiteral("LastSelectedIPAdress"), QStringLiteral("10.0.0.7")}}));
        const auto window = makeWindow();
        QCOMPARE(window->editionPage()->sensorRotation(), 90.0);
        QCOMPARE(window->monitorPage()->sensorRotation(), 90.0);
        // Rotation and flip also have to reach the plots on the report page; one is checked on the
        // area report, the other on the detection log.
        QCOMPARE(window->reportPage()->areaReport()->plot()->sensorRotation(), 90.0);
        QVERIFY(window->reportPage()->detectionLogPage()->plot()->isSensorFlipped());
        QVERIFY(window->monitorPage()->isSensorFlipped());
        QCOMPARE(window->monitorPage()->zoomLevel(), 12);
        QCOMPARE(window->editionPage()->zoomLevel(), 34);
        QVERIFY(window->form()->actionEthernet_connection->isChecked());
        QVERIFY(!window->form()->actionSerial_connection->isChecked());
        QCOMPARE(window->welcomePage()->currentConnectionTab(), 1);
        // Canonical paths on both sides, because the temporary folder may be reached through a
        // symbolic link that the current path shows resolved.
        QCOMPARE(QDir(QDir::currentPath()).canonicalPath(), QDir(folder.path()).canonicalPath());

        // The new values differ from those restored above, so a file left unwritten would fail the
        // checks below. Rotation and flip are set on the edition page only, while each page is
        // given its own zoom level.
        window->editionPage()->setSensorRotation(45.5);
        window->editionPage()->setZoomLevel(77);
        window->monitorPage()->setZoomLevel(66);
        window->editionPage()->setSensorFlipped(false);
    }
    // The destructor saved.
    QCOMPARE(readSettingsValue(QStringLiteral("SensorRotation"), 0).toDouble(), 45.5);
    QCOMPARE(readSettingsValue(QStringLiteral("EditionZoomLevel"), 0).toInt(), 77);
    QCOMPARE(readSettingsValue(QStringLiteral("MonitorZoomLevel"), 0).toInt(), 66);
    // The second argument differs from the expected value here and in the next two checks, so a
    // missing key cannot pass by way of the fallback: true where false is expected, 9 where the
    // version is 0.
    QCOMPARE(readSettingsValue(QStringLiteral("SensorFlipped"), true).toBool(), false);
    QCOMPARE(readSettingsValue(QStringLiteral("SerialConnectionDefault"), true).toBool(), false);
    QCOMPARE(readSettingsValue(QStringLiteral("VersionSelection"), 9).toInt(), 0);
    QVERIFY(!readSettingsValue(QStringLiteral("MainWindowGeometry"), QByteArray())
                 .toByteArray()
                 .isEmpty());
    QVERIFY(!readSettingsValue(QStringLiteral("MainWindowState"), QByteArray())
                 .toByteArray()
                 .isEmpty());
    // Nothing changed the address during the run, so it must survive being restored and saved
    // again.
    QCOMPARE(readSettingsValue(QStringLiteral("LastSelectedIPAdress"), QString()).toString(),
             QStringLiteral("10.0.0.7"));
    // Goes back before the temporary folder is destroyed on return. Windows refuses to remove a
    // process's current folder, and later relative paths would otherwise start from a folder that
    // is gone.
    QDir::setCurrent(before);
}

// With no profile to load, the version is -1, and that value must survive a save and a second
// start.
void MainWindowSettingsTest::noProfileVersionRoundTrips()
{
    m_pluginsFolder = m_emptyPlugins.path();
    // The window is destroyed in the same statement, so its save is complete before the next line
    // reads the file.
    makeWindow().reset();
    QCOMPARE(readSettingsValue(QStringLiteral("VersionSelection"), 0).toInt(), -1);
    // Asked for again at the next start: nothing breaks without a model.
    const auto window = makeWindow();
    QCOMPARE(window->versionSelector().versionType(), -1);
}

// Each row damages one key. The expected result is the default, not the nearest allowed value and
// not a partly converted one.
void MainWindowSettingsTest::damagedSettingsKeepDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // What the file holds for the key once the window is gone; none where
    // the window writes its own (its geometry and state).
    QTest::addColumn<QVariant>("rewritten");
    QTest::newRow("zoom text") << "EditionZoomLevel" << QVariant("fifty") << QVariant(50);
    // Reading only the leading digits would give 12; the whole text has to be a number.
    QTest::newRow("monitor zoom text") << "MonitorZoomLevel" << QVariant("12abc") << QVariant(50);
    // Qt converts "nan" and "inf" to a double without reporting an error, so a successful
    // conversion is not enough to accept a rotation.
    QTest::newRow("rotation NaN") << "SensorRotation" << QVariant("nan") << QVariant(0);
    QTest::newRow("rotation infinite") << "SensorRotation" << QVariant("inf") << QVariant(0);
    QTest::newRow("version text") << "VersionSelection" << QVariant("second") << QVariant(0);
    QTest::newRow("flipped text") << "SensorFlipped" << QVariant("maybe") << QVariant(false);
    QTest::newRow("serial text") << "SerialConnectionDefault" << QVariant("perhaps")
                                 << QVariant(true);
    // An invalid QVariant in the last column makes the test skip the check of the rewritten value.
    QTest::newRow("geometry garbage")
        << "MainWindowGeometry" << QVariant(QByteArray("\x01garbage")) << QVariant();
    QTest::newRow("state garbage")
        << "MainWindowState" << QVariant(QByteArray(64, '\xff')) << QVariant();
    QTest::newRow("geometry as text")
        << "MainWindowGeometry" << QVariant("not bytes") << QVariant();
    // The lowest 32-bit int, and the highest in the next row, convert without error, so only a
    // range check can turn them away.
    QTest::newRow("zoom far below")
        << "EditionZoomLevel" << QVariant("-2147483648") << QVariant(50);
    QTest::newRow("monitor zoom far above")
        << "MonitorZoomLevel" << QVariant("2147483647") << QVariant(50);
    QTest::newRow("zoom zero") << "MonitorZoomLevel" << QVariant("0") << QVariant(50);
    // Out-of-range angles are dropped, not wrapped: 123456789 would wrap to 189 and the -0.5 of
    // the next row to 359.5, yet both become 0.
    QTest::newRow("rotation far above") << "SensorRotation" << QVariant("123456789") << QVariant(0);
    QTest::newRow("rotation negative") << "SensorRotation" << QVariant("-0.5") << QVariant(0);
    QTest::newRow("rotation a full turn") << "SensorRotation" << QVariant("360") << QVariant(0);
    // The version list of the profile holds 0 and 1.
    QTest::newRow("version far beyond the list")
        << "VersionSelection" << QVariant("2147483647") << QVariant(0);
    // With versions 0 and 1 in the list, 2 is the first number past its end and catches a bound
    // that is off by one.
    QTest::newRow("version just beyond the list")
        << "VersionSelection" << QVariant("2") << QVariant(0);
    QTest::newRow("version below the list") << "VersionSelection" << QVariant("-5") << QVariant(0);
    // Cut down to 16 bits, -5 would become 65531 and 65536 would become 0, so the range must be
    // checked before the number is narrowed to a port.
    QTest::newRow("port negative") << "LastSelectedIPPort" << QVariant("-5") << QVariant(10940);
    QTest::newRow("port zero") << "LastSelectedIPPort" << QVariant("0") << QVariant(10940);
    QTest::newRow("port beyond 65535")
        << "LastSelectedIPPort" << QVariant("65536") << QVariant(10940);
    QTest::newRow("port text") << "LastSelectedIPPort" << QVariant("http") << QVariant(10940);
    // An IPv4 part ends at 255, so 300 makes the address invalid. The next row shows that a host
    // name is not accepted either.
    QTest::newRow("address out of range")
        << "LastSelectedIPAdress" << QVariant("300.1.2.3") << QVariant("192.168.0.10");
    QTest::newRow("address text") << "LastSelectedIPAdress" << QVariant("scanner")
                                  << QVariant("192.168.0.10");
}

// Checks the defaults of the other settings along with the damaged one, since one bad value must
// not disturb its neighbours. The stored value is read only after the window is gone.
void MainWindowSettingsTest::damagedSettingsKeepDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // Compared as text in the end, because an INI file stores text: QVariant(50) matches a stored
    // "50" and QVariant(false) a stored "false".
    QFETCH(QVariant, rewritten);
    QVERIFY(writeSettingsValue(key, value));
    const QString before = QDir::currentPath();
    {
        const auto window = makeWindow();
        QCOMPARE(window->editionPage()->zoomLevel(), 50);
        QCOMPARE(window->monitorPage()->zoomLevel(), 50);
        QCOMPARE(window->editionPage()->sensorRotation(), 0.0);
        QCOMPARE(window->monitorPage()->sensorRotation(), 0.0);
        QVERIFY(!window->editionPage()->isSensorFlipped());
        QCOMPARE(window->versionSelector().versionType(), 0);
        // The welcome page's list shows the version too, and the editor has
        // its settings.
        QCOMPARE(window->welcomePage()
                     ->findChild<VersionSelectionWidget *>(QStringLiteral("versionType"))
                     ->versionType(),
                 0);
        QVERIFY(window->editionPage()->settingsDescriptors());
        QVERIFY(window->form()->actionSerial_connection->isChecked());
        // The address and port appear in two forms, the window's own and the one on the welcome
        // page, and both must fall back.
        for (EthernetConnectionWidget *form :
             {&window->ethernetConnectionForm(), &window->welcomePage()->ethernetForm()}) {
            // QCOMPARE wants the same type on both sides, hence the cast to match the int literal.
            QCOMPARE(int(form->port()), 10940);
            QCOMPARE(form->address(), QStringLiteral("192.168.0.10"));
        }
        // No "CurrentPath": the process keeps its folder.
        QCOMPARE(QDir::currentPath(), before);
    }
    // The file the window rewrote holds the default, not the damaged value.
    if (rewritten.isValid())
        QCOMPARE(readSettingsValue(key, QVariant()).toString(), rewritten.toString());
}

// Hands the window a password the way the scanner's version information brings it, lets the window
// save, then searches the raw bytes of the file. Looking for the value instead of a key finds it
// under whatever name it might be stored.
void MainWindowSettingsTest::scannerPasswordNeverSaved()
{
    // Digits are written to an INI file without escapes, so a plain byte search would find this
    // text.
    const QString password = QStringLiteral("73915846");
    {
        const auto window = makeWindow();
        // The scanner's version information carries its password.
        GeneralSetting version;
        version.setPassword(password);
        window->showSensorVersionInformation(version);
    }
    QFile file(settingsFilePath());
    // Opening the file also proves that a save took place; without one the search below would mean
    // nothing.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(password.toLatin1()));
}

void MainWindowSettingsTest::fileTypesRegistered()
{
    const auto window = makeWindow();
    // One registration has to carry both suffixes. The count is checked first because first()
    // needs a list that is not empty.
    QCOMPARE(m_desktop.registrations.size(), 1);
    const FakeDesktopIntegration::Registration &registration = m_desktop.registrations.first();
    QCOMPARE(registration.suffixes, (QStringList{".kzp", ".dsx"}));
    QCOMPARE(registration.applicationName, QCoreApplication::applicationName());
    QCOMPARE(registration.program, QCoreApplication::applicationFilePath());
}

// Each row makes the default profile unusable in a different way. The rows differ in whether a
// second profile is there to take over, in the words the warning must contain and in the number of
// profiles that load.
void MainWindowSettingsTest::startWarnsAboutProfiles_data()
{
    QTest::addColumn<QByteArray>("defaultProfile");
    QTest::addColumn<bool>("otherProfile");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<int>("loaded");
    // The product the window then serves, as its title names it.
    QTest::addColumn<QString>("serving");
    // Seals a valid profile first, so that the cut rows start with genuine content and lack only
    // the second half.
    const QByteArray sealed
        = ConfigSealer(ConfigurationCipherKey::builtIn(), ConfigSealer::defaultFlags)
              .seal(twoVersionProfile());
    const QStringList damaged{"qxr-50ec.set"};
    QTest::newRow("cut default, other loads")
        << sealed.left(sealed.size() / 2) << true << damaged << 1 << "QXR-OTHER";
    // The length is given because the data contains a zero byte; without it the array would end
    // after three bytes instead of 17.
    QTest::newRow("random default, other loads")
        << QByteArray("\x93\x11\xfe\x00random bytes\x7f", 17) << true << damaged << 1
        << "QXR-OTHER";
    QTest::newRow("empty default, other loads")
        << QByteArray() << true << damaged << 1 << "QXR-OTHER";
    // One byte over the limit is the smallest size that must be refused, and the warning has to
    // give the size as the reason.
    QTest::newRow("default over the size limit, other loads")
        << QByteArray(maxConfigurationBytes + 1, '\0') << true
        << (damaged + QStringList{"too large"}) << 1 << "QXR-OTHER";
    // The test puts the real path in place of %folder%, since its temporary folder does not exist
    // yet when this table is built.
    QTest::newRow("cut default alone")
        << sealed.left(sealed.size() / 2) << false
        << (damaged + QStringList{"no scanner model", QDir::toNativeSeparators("%folder%")}) << 0
        << "NOT SET";
}

// Builds a profile folder for the row, starts the window on it and checks the single warning, then
// what the window works with afterwards.
void MainWindowSettingsTest::startWarnsAboutProfiles()
{
    QFETCH(QByteArray, defaultProfile);
    QFETCH(bool, otherProfile);
    QFETCH(QStringList, named);
    QFETCH(int, loaded);
    QTemporaryDir folder;
    writePlainFile(folder.path(), QStringLiteral("qxr-50ec.set"), defaultProfile);
    if (otherProfile) {
        // The second profile is a copy of the first under another product name. It keeps both
        // versions, so version 1 must still be on offer once it takes over.
        QJsonObject other = QJsonDocument::fromJson(twoVersionProfile()).object();
        other.insert(QStringLiteral("product"), QStringLiteral("QXR-OTHER"));
        other.insert(QStringLiteral("information"),
                     QJsonArray{QJsonObject{{"name", "product_name"}, {"value", "QXR-OTHER"}}});
        writeSealedFile(folder.path(), QStringLiteral("other.set"),
                        QJsonDocument(other).toJson(QJsonDocument::Compact));
    }
    m_pluginsFolder = folder.path();
    // Has to be set before the window starts, because the message is logged during the start. Qt
    // Test also fails the test if the message never comes, and the pattern asks for a reason after
    // the colon.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Sensor profile .*/qxr-50ec\\.set "
                                                           "not loaded: .+")));
    const auto window = makeWindow();
    QCOMPARE(window->profileModel()->rowCount(), loaded);
    // One prompt has to cover the whole start, however many points it names.
    QCOMPARE(m_prompts->calls.size(), 1);
    QCOMPARE(m_prompts->calls.first().icon, QMessageBox::Warning);
    const QString text = m_prompts->calls.first().text;
    // Taken by value because the placeholder is replaced in the copy.
    for (QString name : named) {
        name.replace(QStringLiteral("%folder%"), QDir(folder.path()).absolutePath());
        QVERIFY2(text.contains(name), qPrintable(text));
    }
    // A profile that loaded must not turn up in the warning.
    QVERIFY2(!text.contains(QLatin1String("other.set")), qPrintable(text));

    // The profile that loaded serves in the default's place: the title
    // names its product and both version selectors list its versions.
    QFETCH(QString, serving);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zonewright 1.0.0 -* (%1)").arg(serving));
    auto *welcomeVersions
        = window->welcomePage()->findChild<VersionSelectionWidget *>(QStringLiteral("versionType"));
    QVERIFY(welcomeVersions);
    // Without a loaded profile both selectors show -1, the same value noProfileVersionRoundTrips
    // finds in the file.
    const VersionType shown = loaded > 0 ? 0 : -1;
    QCOMPARE(window->versionSelector().versionType(), shown);
    QCOMPARE(welcomeVersions->versionType(), shown);
    QCOMPARE(window->versionSelector().offers(1), loaded > 0);
    QCOMPARE(bool(window->editionPage()->settingsDescriptors()), loaded > 0);
}

// Starts from a file with damaged values, one good value, an unknown key, a key of 100000
// characters and a foreign group. The save must leave out what the window does not know.
void MainWindowSettingsTest::rewrittenSettingsHoldOnlyKnownKeys()
{
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The inner scope closes the file, so its content is on disk before the window reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nEditionZoomLevel=-2147483648\nSensorRotation=123456789\n"
                   "LastSelectedIPAdress=10.1.2.3\nUnknownKey=1\n"
                   + QByteArray(100000, 'k') + "=junk\n[Other]\nnested=2\n");
    }
    {
        const auto window = makeWindow();
        QCOMPARE(window->editionPage()->zoomLevel(), 50);
        QCOMPARE(window->editionPage()->sensorRotation(), 0.0);
    }
    // QSettings lists keys of [General] without a prefix and others with their group, so a
    // surviving group would show up as "Other/nested" and fail the check.
    const QSettings written(path, QSettings::IniFormat);
    const QStringList keys = written.allKeys();
    // The failure message takes 40 characters of the key, or the long one would flood the log.
    for (const QString &key : keys)
        QVERIFY2(SettingsKeys::all().contains(key), qPrintable(key.left(40)));
    QVERIFY(keys.contains(SettingsKeys::editionZoomLevel()));
    QCOMPARE(written.value(SettingsKeys::editionZoomLevel()).toInt(), 50);
    QCOMPARE(written.value(SettingsKeys::sensorRotation()).toDouble(), 0.0);
    // The good address is kept: damaged neighbours do not cause the whole file to be thrown away.
    QCOMPARE(written.value(SettingsKeys::lastAddress()).toString(), QStringLiteral("10.1.2.3"));
}

// Each row is one raw line for the settings file, most of them in the notation QSettings uses for
// typed values, such as @Variant, @Rect or @ByteArray.
void MainWindowSettingsTest::hostileSettingsLineStartsWithDefaults_data()
{
    QTest::addColumn<QByteArray>("line");
    // The doubled backslashes put the escapes into the file as text. An INI reader that follows
    // the QSettings notation would decode them and build a value from the bytes, even under a key
    // the window never asks for.
    const QByteArray variant("@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)");
    QTest::newRow("junk key") << "SomeJunkKey=" + variant;
    QTest::newRow("version") << "VersionSelection=" + variant;
    QTest::newRow("geometry") << "MainWindowGeometry=" + variant;
    QTest::newRow("state as a rectangle") << QByteArray("MainWindowState=@Rect(0 0 -1 99999999)");
    // Here and in the next row the kind of value is right, a byte array, so a check of the type
    // alone would let it through.
    QTest::newRow("state cut short")
        << QByteArray("MainWindowState=@ByteArray(\\0\\0\\0\\xff\\0\\0\\0\\0\\xfd\\xff)");
    QTest::newRow("geometry cut short")
        << QByteArray("MainWindowGeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0)");
    QTest::newRow("zoom as a size") << QByteArray("EditionZoomLevel=@Size(1 2)");
    QTest::newRow("rotation as a point") << QByteArray("SensorRotation=@Point(1 2)");
    QTest::newRow("connection as bytes") << QByteArray("SerialConnectionDefault=@ByteArray(true)");
    // An unquoted comma makes QSettings read a list of strings instead of a single value.
    QTest::newRow("flipped as a list") << QByteArray("SensorFlipped=true,false");
    QTest::newRow("path as a variant") << "CurrentPath=" + variant;
    // The length keeps the bytes behind the embedded zero; all 25 must reach the file.
    QTest::newRow("binary noise") << QByteArray("\xff\xfe\x00[=]\x01VersionSelection=\x80", 25);
}

// Writes the line byte for byte, because saving it through QSettings would escape it and change
// what the window gets to read.
void MainWindowSettingsTest::hostileSettingsLineStartsWithDefaults()
{
    QFETCH(QByteArray, line);
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[General]\n" + line + "\n") > 0);
    }
    const QString before = QDir::currentPath();
    {
        const auto window = makeWindow();
        QCOMPARE(window->editionPage()->zoomLevel(), 50);
        QCOMPARE(window->editionPage()->sensorRotation(), 0.0);
        QVERIFY(!window->editionPage()->isSensorFlipped());
        QVERIFY(window->form()->actionSerial_connection->isChecked());
        QCOMPARE(window->versionSelector().versionType(), 0);
        // No row may move the process to another folder, including the one that damages
        // "CurrentPath".
        QCOMPARE(QDir::currentPath(), before);
    }
    // The file the window rewrote holds the known keys only, with the
    // defaults in place of what could not be read.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // None of the typed notations may be copied into the new file, neither under a known key nor
    // an unknown one.
    QVERIFY2(!written.contains("@Variant") && !written.contains("@Rect")
                 && !written.contains("@Size") && !written.contains("@Point"),
             written.constData());
    for (const QString &key : IniDocument::fromText(written).keys())
        QVERIFY2(SettingsKeys::all().contains(key), qPrintable(key));
    const QVariantMap values = readSettings();
    QCOMPARE(values.value(SettingsKeys::editionZoomLevel()), QVariant(50));
    QCOMPARE(values.value(SettingsKeys::sensorRotation()), QVariant(0.0));
    QCOMPARE(values.value(SettingsKeys::sensorFlipped()), QVariant(false));
    QCOMPARE(values.value(SettingsKeys::serialConnection()), QVariant(true));
    QCOMPARE(values.value(SettingsKeys::versionSelection()), QVariant(0));
    // Geometry and state have no fixed default to compare with; the window stores its own, so they
    // only must not be empty.
    QVERIFY(!values.value(SettingsKeys::mainWindowGeometry()).toByteArray().isEmpty());
    QVERIFY(!values.value(SettingsKeys::mainWindowState()).toByteArray().isEmpty());
}

// Covers two ways to end the run, since both must report the failed save.
void MainWindowSettingsTest::failedSettingsSaveAtCloseIsNamed_data()
{
    QTest::addColumn<bool>("startPageQuit");
    QTest::newRow("window closed") << false;
    QTest::newRow("start page's Quit") << true;
}

void MainWindowSettingsTest::failedSettingsSaveAtCloseIsNamed()
{
    QFETCH(bool, startPageQuit);
    // A folder in the file's place: the save at the end of the run fails.
    const QString path = settingsFilePath();
    // Creating the path as a folder means no file can be opened for writing there, whatever rights
    // the user has.
    QVERIFY(QDir().mkpath(path));
    {
        const auto window = makeWindow();
        window->show();
        if (startPageQuit) {
            auto *quit
                = window->welcomePage()->findChild<QToolButton *>(QStringLiteral("quitButton"));
            QVERIFY(quit);
            // The click waits in the event queue until exec() is running. A quit requested before
            // the loop starts would have no effect on it.
            QTimer::singleShot(0, quit, &QToolButton::click);
            // The guard ends a loop that Quit failed to end, with another code.
            QTimer guard;
            guard.setSingleShot(true);
            connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
            guard.start(TestProgram::WaitBoundMs);
            QCOMPARE(QCoreApplication::exec(), 0);
        } else {
            QVERIFY(window->close());
        }
        QCOMPARE(m_prompts->calls.size(), 1);
        QCOMPARE(m_prompts->calls.first().icon, QMessageBox::Warning);
        // The expected text comes from SaveFailure itself, so its wording is not repeated here.
        // The next line makes sure that the message names the file.
        QCOMPARE(m_prompts->calls.first().text, SaveFailure(SaveFailure::Folder).message(path));
        QVERIFY(m_prompts->calls.first().text.contains(QStringLiteral("Settings.ini")));
    }
    // The destructor's second save tells the log only.
    QCOMPARE(m_prompts->calls.size(), 1);
    // Runs after the window is gone because its destructor tries to save once more. rmdir()
    // removes only an empty folder, so success also shows that nothing was left inside.
    QVERIFY(QDir().rmdir(path));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// is included below, where the class is already known.
ZW_TEST_MAIN(MainWindowSettingsTest)
#include "tst_mainwindowsettings.moc"
