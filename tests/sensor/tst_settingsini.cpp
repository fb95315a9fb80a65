#include "savefailure.h"
#include "savefile.h"
#include "settingsfile.h"
#include "settingsfiletest.h"
#include "testprogram.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <csignal>
#include <cstdlib>

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A child process of this test program writes Settings.ini as the user
// "nobody" (when started as root) and prints the file and the failure.
const char *const ProtectedWriteVariable = "ZW_SETTINGS_PROTECTED_WRITE";
// A child process of this test program writes Settings.ini and is killed
// between its temporary file and the rename.
const char *const KilledWriteVariable = "ZW_SETTINGS_KILLED_WRITE";
const uid_t NobodyId = 65534;

void runProtectedWrite()
{
    if (::getuid() == 0
        && (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0))
        std::_Exit(3);
    SaveFailure failure;
    const bool written
        = writeSettingsValue(SettingsKeys::currentPath(), QStringLiteral("/elsewhere"), &failure);
    QTextStream out(stdout);
    out << "file: " << settingsFilePath() << "\nfailure: " << failure.message(settingsFilePath())
        << '\n';
    out.flush();
    // Leaks are not looked for in a process that changed its user.
    std::_Exit(written ? 4 : 0);
}

void runKilledWrite()
{
    SaveFile::setBeforeRenameHook([](SaveFile &file) {
        // Asking for the temporary file's name gives it one where the file
        // system made it without, as a kill on FAT or SMB would leave it.
        if (file.temporaryName().isEmpty())
            std::_Exit(5);
        std::raise(SIGKILL);
    });
    writeSettingsValue(SettingsKeys::currentPath(), QStringLiteral("/never"));
    std::_Exit(4);
}

QProcessEnvironment settingsChildEnvironment(const char *variable)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), QStringLiteral("1"));
    // The child's exit is not the time to look for leaks.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    return environment;
}

QStringList filesBesideSettings(const QString &path)
{
    return QDir(QFileInfo(path).absolutePath())
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

const QByteArray StoredGeometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00\xff\x7f;,=\"\\\n", 16);
const QByteArray StoredState("\x00\x00\x00\xff\x00\x00\x00\x00\xfd\x01\x02", 11);

} // namespace

// Settings.ini read and written by the application itself: any line, however
// hostile, reads to an end with the keys' defaults in its place and is gone
// from the file at the next write; the file the earlier versions wrote with
// Qt's settings store reads the same; a write-protected file stays; a killed
// write leaves no lock and nothing the next write does not sweep.
class SettingsIniTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void hostileTextKeepsDefaults_data();
    void hostileTextKeepsDefaults();
    void serialisedValuesOnEveryKey_data();
    void serialisedValuesOnEveryKey();
    void readsWhatTheSettingsStoreWrote();
    void otherThanAFileReadsAsNone();
    void writeProtectedFileIsKept();
    void killedWriteLeavesNoLock();
};

void SettingsIniTest::initTestCase()
{
    if (qEnvironmentVariableIsSet(ProtectedWriteVariable))
        runProtectedWrite();
    if (qEnvironmentVariableIsSet(KilledWriteVariable))
        runKilledWrite();
}

void SettingsIniTest::init()
{
    QFile::remove(settingsFilePath());
}

void SettingsIniTest::hostileTextKeepsDefaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariantMap>("read");

    const QString zoom = SettingsKeys::editionZoomLevel();
    const QVariantMap zoom77{{zoom, 77}};
    QTest::newRow("the reported line")
        << QByteArray("[General]\nSomeJunkKey=@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)\n"
                      "EditionZoomLevel=77\n")
        << zoom77;
    QTest::newRow("junk keys") << QByteArray("[General]\nfoo=1\nMainWindowGeometryX=@ByteArray(x)\n"
                                             "Main%57indowGeometry=1\nEditionZoomLevel=77\n"
                                             "General/EditionZoomLevel=5\n")
                               << zoom77;
    QTest::newRow("truncated escapes")
        << QByteArray("CurrentPath=/a\\x\nSensorRotation=1\\\nSensorFlipped=tr\\")
        << QVariantMap{{SettingsKeys::currentPath(), "/a"}, {SettingsKeys::sensorRotation(), 1.0}};
    QTest::newRow("binary bytes") << QByteArray("\xff\xfe\0[=]\n\x01", 8)
                                         + "EditionZoomLevel=\x80\x81\nMonitorZoomLevel=66\n"
                                  << QVariantMap{{SettingsKeys::monitorZoomLevel(), 66}};
    QTest::newRow("overlong line")
        << QByteArray("CurrentPath=" + QByteArray(600 * 1024, 'p'))
        << QVariantMap{{SettingsKeys::currentPath(), QString(600 * 1024, QLatin1Char('p'))}};
    QByteArray huge;
    while (huge.size() <= 2 * 1024 * 1024)
        huge += "EditionZoomLevel=77\n";
    QTest::newRow("huge file") << huge << QVariantMap();
    QTest::newRow("duplicate sections and keys")
        << QByteArray("[General]\nEditionZoomLevel=1\n[General]\nEditionZoomLevel=77\n"
                      "[Other]\nEditionZoomLevel=3\n")
        << zoom77;
    QTest::newRow("no final line end") << QByteArray("[General]\nEditionZoomLevel=77") << zoom77;
    QTest::newRow("CR LF") << QByteArray(
        "[General]\r\nEditionZoomLevel=77\r\nSensorFlipped=true\r\n")
                           << QVariantMap{{zoom, 77}, {SettingsKeys::sensorFlipped(), true}};
    QTest::newRow("list") << QByteArray("CurrentPath=a,b\nEditionZoomLevel=77") << zoom77;
    QTest::newRow("address and port out of range")
        << QByteArray("LastSelectedIPAdress=300.1.1.1\nLastSelectedIPPort=70000\n")
        << QVariantMap{{SettingsKeys::lastAddress(), "192.168.0.10"},
                       {SettingsKeys::lastPort(), 10940}};
    QTest::newRow("text with a leading @")
        << QByteArray("CurrentPath=@@home") << QVariantMap{{SettingsKeys::currentPath(), "@home"}};
    QTest::newRow("bytes without the window's header")
        << QByteArray("MainWindowGeometry=@ByteArray(abcd)\nMainWindowState=@ByteArray()\n"
                      "EditionZoomLevel=77")
        << zoom77;
    QTest::newRow("the window's geometry")
        << QByteArray("MainWindowGeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)")
        << QVariantMap{
               {SettingsKeys::mainWindowGeometry(), QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6)}};
}

void SettingsIniTest::hostileTextKeepsDefaults()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantMap, read);

    QVERIFY(writeSettingsText(settingsFilePath(), text));
    QCOMPARE(readSettings(), read);
    // The next write holds the values read and nothing else.
    QVERIFY(writeSettingsValues({}));
    QCOMPARE(settingsContents(settingsFilePath()), settingsText(read));
    QCOMPARE(readSettings(), read);
}

void SettingsIniTest::serialisedValuesOnEveryKey_data()
{
    addSerialisedValueRows(SettingsKeys::all());
}

void SettingsIniTest::serialisedValuesOnEveryKey()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);

    // A second key stays readable beside it.
    const bool zoomKey = key == SettingsKeys::monitorZoomLevel();
    const QString other
        = zoomKey ? SettingsKeys::editionZoomLevel() : SettingsKeys::monitorZoomLevel();
    QVERIFY(writeSettingsText(settingsFilePath(), "[General]\n" + key.toLatin1() + '=' + value
                                                      + '\n' + other.toLatin1() + "=66\n"));
    QVariantMap read{{other, 66}};
    // The address and port have defaults of their own the file keeps.
    if (key == SettingsKeys::lastAddress())
        read.insert(key, QStringLiteral("192.168.0.10"));
    if (key == SettingsKeys::lastPort())
        read.insert(key, 10940);
    QCOMPARE(readSettings(), read);
    QVERIFY(writeSettingsValues({}));
    QCOMPARE(settingsContents(settingsFilePath()), settingsText(read));
}

void SettingsIniTest::readsWhatTheSettingsStoreWrote()
{
    // Every key as the earlier versions wrote it, through Qt's settings
    // store.
    const QVariantMap values{
        {SettingsKeys::mainWindowGeometry(), StoredGeometry},
        {SettingsKeys::mainWindowState(), StoredState},
        {SettingsKeys::serialConnection(), false},
        {SettingsKeys::currentPath(),
         QString::fromUtf8("/home/\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88/a, b; c=d ")},
        {SettingsKeys::monitorZoomLevel(), 1234},
        {SettingsKeys::editionZoomLevel(), 7},
        {SettingsKeys::sensorRotation(), 137.25},
        {SettingsKeys::sensorFlipped(), true},
        {SettingsKeys::versionSelection(), -1},
        {SettingsKeys::lastAddress(), QStringLiteral("10.0.0.7")},
        {SettingsKeys::lastPort(), 21033},
    };
    QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
    {
        QSettings store(settingsFilePath(), QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            store.setValue(value.key(), value.value());
    }
    QCOMPARE(readSettings(), values);

    // And the store reads what is written now as it reads its own.
    QVERIFY(writeSettingsValues({}));
    QCOMPARE(readSettings(), values);
    compareWithTheStore(settingsFilePath(), values);
}

void SettingsIniTest::otherThanAFileReadsAsNone()
{
    // A pipe would block the start for ever, a folder cannot be read.
    QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
    QCOMPARE(::mkfifo(QFile::encodeName(settingsFilePath()).constData(), 0644), 0);
    QCOMPARE(readSettings(), QVariantMap());
    QCOMPARE(readSettingsValue(SettingsKeys::editionZoomLevel(), 50), QVariant(50));
    QVERIFY(QFile::remove(settingsFilePath()));
    QVERIFY(QDir().mkpath(settingsFilePath()));
    QCOMPARE(readSettings(), QVariantMap());
    SaveFailure failure;
    QVERIFY(!writeSettingsValue(SettingsKeys::editionZoomLevel(), 77, &failure));
    QCOMPARE(failure, SaveFailure(SaveFailure::Folder));
    QVERIFY(QDir().rmdir(settingsFilePath()));
}

void SettingsIniTest::writeProtectedFileIsKept()
{
    // The user's configuration folder, in a place the user "nobody" reaches
    // when the test runs as root; the folder of the file lets that user
    // replace it, the file does not.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zw-settings-XXXXXX"));
    QVERIFY(home.isValid());
    QVERIFY(QFile::setPermissions(
        home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                         | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const QByteArray ownHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    const QString path = settingsFilePath();
    qputenv("XDG_CONFIG_HOME", ownHome);
    const QByteArray previous("[General]\nCurrentPath=/kept\nSomeJunkKey=@Variant(\\0)\n");
    QVERIFY(writeSettingsText(path, previous));
    const QString folder = QFileInfo(path).absolutePath();
    if (::getuid() == 0) {
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), NobodyId, NobodyId), 0);
        QCOMPARE(::chown(QFile::encodeName(path).constData(), NobodyId, NobodyId), 0);
    }
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QProcess child;
    QProcessEnvironment environment = settingsChildEnvironment(ProtectedWriteVariable);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), TestProgram::restartArguments());
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Qt Test's own lines come first.
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    const QString message = SaveFailure(SaveFailure::WriteProtected).message(path);
    QVERIFY2(output.contains(QStringLiteral("file: ") + path + QStringLiteral("\nfailure: ")
                             + message + QLatin1Char('\n')),
             qPrintable(output));
    QVERIFY(message.contains(QStringLiteral("Settings.ini")));

    QCOMPARE(settingsContents(path), previous);
    QCOMPARE(filesBesideSettings(path), QStringList{"Settings.ini"});
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void SettingsIniTest::killedWriteLeavesNoLock()
{
    const QByteArray previous("[General]\nCurrentPath=/before\n");
    QVERIFY(writeSettingsText(settingsFilePath(), previous));

    QProcess child;
    child.setProcessEnvironment(settingsChildEnvironment(KilledWriteVariable));
    child.start(QCoreApplication::applicationFilePath(), TestProgram::restartArguments());
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // The previous file, and beside it only the save helper's own
    // temporary: no lock, no temporary of the settings store.
    QCOMPARE(settingsContents(settingsFilePath()), previous);
    const QStringList left = filesBesideSettings(settingsFilePath());
    QCOMPARE(left.size(), 2);
    QCOMPARE(left.value(1), QStringLiteral("Settings.ini"));
    QVERIFY2(SaveFile::isOwnTemporary(settingsFilePath(), left.value(0)),
             qPrintable(left.value(0)));
    const QString temporary
        = QFileInfo(settingsFilePath()).absolutePath() + QLatin1Char('/') + left.value(0);

    // A write while it is young leaves it (another process may be saving);
    // once it is older than a minute the next write sweeps it.
    QVERIFY(writeSettingsValue(SettingsKeys::currentPath(), QStringLiteral("/after")));
    QCOMPARE(filesBesideSettings(settingsFilePath()), left);
    {
        QFile file(temporary);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                 QFileDevice::FileModificationTime));
    }
    QVERIFY(writeSettingsValue(SettingsKeys::currentPath(), QStringLiteral("/later")));
    QCOMPARE(filesBesideSettings(settingsFilePath()), QStringList{"Settings.ini"});
    QCOMPARE(readSettingsValue(SettingsKeys::currentPath(), QString()).toString(),
             QStringLiteral("/later"));
}

ZW_TEST_GUILESS_MAIN(SettingsIniTest)
#include "tst_settingsini.moc"
