/*
 * Tests the settings file from both sides: what is read from damaged, foreign or missing input,
 * and what a write leaves on disk. Most tests put bytes at m_path, open a UserSettings on it and
 * compare the map that readable() collects with the expected one. Others compare the file and its
 * path with those of QSettings, so that the two stay interchangeable. The failure tests check that
 * a refused write reports its reason and changes neither the file nor the values in memory. The
 * write protection test runs in a child process, because it gives up root rights.
 */
#include "childprocess.h"
#include "inidocument.h"
#include "savefailure.h"
#include "settingsfiletest.h"
#include "testprogram.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const uid_t Nobody = 65534;

// The process becomes the user "nobody" when it runs as root, who is not
// held back by write protection.
bool dropPrivileges()
{
    if (::geteuid() != 0)
        return true;
    // The order matters: the groups must go while the process is still root, for after setuid it
    // may no longer change them. Called by root, setuid also replaces the saved user id, so there
    // is no way back. The last check confirms that the change took effect.
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0
           && ::geteuid() == Nobody;
}

// A value no key holds: what a key without a readable value gives.
const QVariant Missing = QStringLiteral("<missing>");

// The first bytes of a widget's saved geometry, as the window writes them.
const QByteArray StoredGeometry("\x01\xd9\xd0\xcb\x00\x03\x00\x00\x00\x00\x01\x02", 12);

// The known keys that hold a value that reads.
QVariantMap readable(const UserSettings &settings)
{
    // Passing Missing as the default tells an absent or unreadable value from one that happens to
    // be empty or zero. Such keys stay out of the map, so a test can compare everything in one
    // step.
    QVariantMap values;
    for (const QString &key : UserSettings::knownKeys()) {
        const QVariant value = settings.value(key, Missing);
        if (value != Missing)
            values.insert(key, value);
    }
    return values;
}

} // namespace

class UserSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void hostileTextKeepsDefaults_data();
    void hostileTextKeepsDefaults();
    void serialisedValuesOnEveryKey_data();
    void serialisedValuesOnEveryKey();
    void readsWhatTheSettingsStoreWrote();
    void isTheSettingsStoresFile_data();
    void isTheSettingsStoresFile();
    void otherThanAFileReadsAsNone();
    void failedWriteKeepsFileAndValues();
    void writeProtectedFileIsKept();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void UserSettingsTest::init()
{
    // Runs before each test function and each data row. The folder is shared by all of them, so
    // the file of the previous row has to go; when there is none, the failed remove does not
    // matter.
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("VORELL WORKS/Zonewright.conf"));
    QFile::remove(m_path);
}

void UserSettingsTest::hostileTextKeepsDefaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariantMap>("read");

    const QVariantMap japanese{{UserSettings::language(), QStringLiteral("ja_JP")}};
    // An unreadable value must cost only its own key: the zoom level on the next line is still
    // read.
    QTest::newRow("the reported line")
        << QByteArray("[General]\ncurrentLanguage=@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)\n"
                      "confirmZoomLevel=40\n")
        << QVariantMap{{UserSettings::reportZoomLevel(), 40}};
    // The zh_CN lines use keys that resemble the known one, by a suffix, a percent escape and a
    // section prefix. The value expected is that of the plain key on the last line.
    QTest::newRow("junk keys") << QByteArray("[General]\nSomeJunkKey=@Variant(\\0\\0\\0G\\x7f)\n"
                                             "currentLanguageX=zh_CN\ncurrent%4Canguage=zh_CN\n"
                                             "General/currentLanguage=zh_CN\n"
                                             "currentLanguage=ja_JP\n")
                               << japanese;
    // Each value ends in a broken escape: no digits after the x, a backslash at the line end, a
    // backslash at the end of the file. The text before it is kept.
    QTest::newRow("truncated escapes")
        << QByteArray("currentLanguage=ja_JP\\x\nConnectionRetries=3\\\nTransferAccessCode=1\\")
        << QVariantMap{{UserSettings::language(), QStringLiteral("ja_JP")},
                       {UserSettings::connectionRetries(), 3},
                       {UserSettings::transferAccessCode(), QStringLiteral("1")}};
    // The length is given because the bytes contain a zero, at which the constructor would
    // otherwise stop.
    QTest::newRow("binary bytes") << QByteArray("\xff\xfe\0[=]\n\x01", 8)
                                         + "ConnectionRetries=\x80\x81\ncurrentLanguage=ja_JP\n"
                                  << japanese;
    QByteArray huge;
    // A line has 22 bytes, so the loop stops after 95326 lines at 2097172 bytes, just over 2 MiB.
    // Each line would read on its own; the empty map expected shows that the size alone rules the
    // file out.
    while (huge.size() <= 2 * 1024 * 1024)
        huge += "currentLanguage=ja_JP\n";
    QTest::newRow("huge file") << huge << QVariantMap();
    // A repeated section continues the first one and its later value wins, while the same keys
    // under another section are ignored.
    QTest::newRow("other sections")
        << QByteArray("[General]\ncurrentLanguage=en_US\n[General]\ncurrentLanguage=ja_JP\n"
                      "[Other]\ncurrentLanguage=zh_CN\nConnectionRetries=9\n")
        << japanese;
    // The unquoted comma makes the value a list, which does not count as a language. The last line
    // is read without a line end.
    QTest::newRow("list") << QByteArray("currentLanguage=ja_JP, zh_CN\nConnectionRetries=4")
                          << QVariantMap{{UserSettings::connectionRetries(), 4}};
    QTest::newRow("number beyond int")
        << QByteArray("ConnectionRetries=99999999999999\nconfirmZoomLevel=x") << QVariantMap();
    QTest::newRow("geometry without the window's header")
        << QByteArray("MainWindowGeometry=@ByteArray(abcd)") << QVariantMap();
    QTest::newRow("the window's geometry")
        << QByteArray("MainWindowGeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)")
        << QVariantMap{{UserSettings::windowGeometry(), QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6)}};
}

void UserSettingsTest::hostileTextKeepsDefaults()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantMap, read);

    QVERIFY(writeSettingsText(m_path, text));
    QCOMPARE(readable(UserSettings(m_path)), read);

    // The next write holds the values read and the one written, nothing
    // else.
    UserSettings settings(m_path);
    QVERIFY(settings.setValue(UserSettings::welcomeConnectionType(), QStringLiteral("Serial")));
    read.insert(UserSettings::welcomeConnectionType(), QStringLiteral("Serial"));
    // The same map is checked in memory, as the exact bytes on disk and through a new object, so a
    // value that was kept but not written would show.
    QCOMPARE(readable(settings), read);
    QCOMPARE(settingsContents(m_path), UserSettings::toText(read));
    QCOMPARE(readable(UserSettings(m_path)), read);
}

void UserSettingsTest::serialisedValuesOnEveryKey_data()
{
    addSerialisedValueRows(UserSettings::knownKeys());
}

void UserSettingsTest::serialisedValuesOnEveryKey()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);

    // A second key stays readable beside it.
    const QString other = key == UserSettings::connectionRetries()
                              ? UserSettings::reportZoomLevel()
                              : UserSettings::connectionRetries();
    QVERIFY(writeSettingsText(m_path, "[General]\n" + key.toLatin1() + '=' + value + '\n'
                                          + other.toLatin1() + "=6\n"));
    UserSettings settings(m_path);
    // The key is there, for its reader to say that it could not be read.
    QVERIFY(settings.contains(key));
    QCOMPARE(settings.value(key, Missing), Missing);
    QCOMPARE(readable(settings), (QVariantMap{{other, 6}}));

    QVERIFY(settings.setValue(other, 7));
    // The write also drops the unreadable key, so the file holds nothing but the other one.
    QCOMPARE(settingsContents(m_path), UserSettings::toText({{other, 7}}));
}

void UserSettingsTest::readsWhatTheSettingsStoreWrote()
{
    // Every key as the earlier versions wrote it, through Qt's settings
    // store.
    const QVariantMap values{
        {UserSettings::language(), QStringLiteral("zh_CN")},
        {UserSettings::welcomeConnectionType(), QStringLiteral("Ethernet")},
        {UserSettings::connectionRetries(), 20},
        {UserSettings::windowGeometry(), StoredGeometry},
        {UserSettings::reportZoomLevel(), -3},
        {UserSettings::transferXorByte(), QStringLiteral("0x5A")},
        {UserSettings::transferAccessCode(), QStringLiteral("01234567")},
        {UserSettings::configurationCipherKey(),
         QString::fromUtf8("@\xe9\x8d\xb5 a, b; c=\"d\" \\ ")},
    };
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    {
        // The block ends the store's life before the file is read: QSettings writes pending
        // changes in its destructor at the latest.
        QSettings store(m_path, QSettings::IniFormat);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            store.setValue(value.key(), value.value());
    }
    QCOMPARE(readable(UserSettings(m_path)), values);

    // And the store reads what is written now as it reads its own.
    UserSettings settings(m_path);
    QVERIFY(settings.setValue(UserSettings::connectionRetries(), 21));
    QVariantMap written = values;
    written.insert(UserSettings::connectionRetries(), 21);
    QCOMPARE(readable(UserSettings(m_path)), written);
    compareWithTheStore(m_path, written);
}

void UserSettingsTest::isTheSettingsStoresFile_data()
{
    QTest::addColumn<QString>("organisation");
    QTest::addColumn<QString>("application");
    QTest::newRow("named") << QStringLiteral("VORELL WORKS") << QStringLiteral("Zonewright");
    QTest::newRow("renamed") << QStringLiteral("VORELL WORKS")
                             << QStringLiteral("Zonewright For Tests");
    QTest::newRow("no organisation") << QString() << QStringLiteral("Zonewright");
}

void UserSettingsTest::isTheSettingsStoresFile()
{
    QFETCH(QString, organisation);
    QFETCH(QString, application);
    // The names are global to the application. They are put back before the comparison, because a
    // failing QCOMPARE returns at once and would leave them changed for the tests that follow.
    const QString oldOrganisation = QCoreApplication::organizationName();
    const QString oldApplication = QCoreApplication::applicationName();
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
    const QString path = UserSettings::defaultPath();
    const QString storeFile = QSettings().fileName();
    QCoreApplication::setOrganizationName(oldOrganisation);
    QCoreApplication::setApplicationName(oldApplication);
    QCOMPARE(path, storeFile);
}

void UserSettingsTest::otherThanAFileReadsAsNone()
{
    // A pipe would block the start for ever, a folder cannot be read.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0644), 0);
    QCOMPARE(readable(UserSettings(m_path)), QVariantMap());
    QCOMPARE(UserSettings(m_path).value(UserSettings::language(), QStringLiteral("en_US")),
             QVariant(QStringLiteral("en_US")));
    // The folder made next needs the same name, so the pipe has to go first.
    QVERIFY(QFile::remove(m_path));
    QVERIFY(QDir().mkpath(m_path));
    UserSettings settings(m_path);
    QCOMPARE(readable(settings), QVariantMap());
    SaveFailure failure;
    QVERIFY(!settings.setValue(UserSettings::language(), QStringLiteral("ja_JP"), &failure));
    QCOMPARE(failure, SaveFailure(SaveFailure::Folder));
    // The remove in init() does not delete folders, so one left here would stand in the way of the
    // tests that follow.
    QVERIFY(QDir().rmdir(m_path));
}

void UserSettingsTest::failedWriteKeepsFileAndValues()
{
    // The folder the file would go in is a file.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    QVERIFY(writeSettingsText(blocked, "x"));
    // A path that leads through a regular file cannot be created even by root, so this test needs
    // no change of user.
    UserSettings settings(blocked + QStringLiteral("/Zonewright.conf"));
    SaveFailure failure;
    QVERIFY(!settings.setValue(UserSettings::language(), QStringLiteral("ja_JP"), &failure));
    QCOMPARE(failure, SaveFailure(SaveFailure::FolderNotWritable));
    QCOMPARE(settings.value(UserSettings::language(), Missing), Missing);
    QCOMPARE(settingsContents(blocked), QByteArray("x"));

    // An unknown key is neither kept nor written.
    QVERIFY(!UserSettings(m_path).setValue(QStringLiteral("SomeJunkKey"), 1));
    QVERIFY(!QFile::exists(m_path));
}

void UserSettingsTest::writeProtectedFileIsKept()
{
    // A folder of the user's own with the file write-protected in it.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString folder = home.filePath(QStringLiteral("VORELL WORKS"));
    const QString path = folder + QStringLiteral("/Zonewright.conf");
    const QByteArray before("[General]\ncurrentLanguage=en_US\nSomeJunkKey=@Rect(1 2 3 4)\n");
    QVERIFY(writeSettingsText(path, before));
    // A temporary folder is open to its owner alone. When the child runs as another user, it needs
    // the rights for others to get through to the settings folder.
    QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner
                                                   | QFile::ExeOwner | QFile::ReadOther
                                                   | QFile::ExeOther));
    // Only root can give files away. For another user the child keeps the same identity and
    // already owns both.
    if (::geteuid() == 0) {
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody), 0);
        QCOMPARE(::chown(QFile::encodeName(path).constData(), Nobody, Nobody), 0);
    }
    // Only the file is protected; its owner may still write to the folder. Replacing the file by a
    // rename would therefore succeed, so the refusal must come from looking at the file's own
    // permissions.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));

    QByteArray message;
    // The rights given up cannot be regained, so this happens in a child and the test process
    // keeps its own. The result comes back as bytes, with a marker text for each way the child can
    // go wrong.
    const int exitCode = runInChild(
        [&] {
            if (!dropPrivileges())
                return QByteArray("<still privileged>");
            UserSettings settings(path);
            SaveFailure failure;
            if (settings.setValue(UserSettings::language(), QStringLiteral("ja_JP"), &failure))
                return QByteArray("<saved>");
            // The settings keep what the file holds.
            return failure.message(path).toUtf8() + '|'
                   + settings.value(UserSettings::language()).toString().toUtf8();
        },
        &message);
    QCOMPARE(exitCode, 0);
    // The language after the bar is the old one, so the refused ja_JP did not stay in memory.
    QCOMPARE(QString::fromUtf8(message),
             SaveFailure(SaveFailure::WriteProtected).message(path) + QStringLiteral("|en_US"));
    QCOMPARE(settingsContents(path), before);
    // Hidden and system entries are listed too, so that a temporary file left by the refused write
    // would show.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("Zonewright.conf")});
}

ZW_TEST_GUILESS_MAIN(UserSettingsTest)
#include "tst_usersettings.moc"
