/*
 * Checks how InterfaceLanguage picks, switches and stores a language, and whether the translation
 * files are complete. The tests that use it follow one order: put a value in the settings or leave
 * them without one, attach three checkable actions, call setUp with a system locale, then perhaps
 * check another action. They then compare the checked actions, the stored key, the default locale
 * and translated texts. Settings file, default locale and installed translators belong to the
 * whole process, so init resets the first two before each row. The last two tests leave
 * InterfaceLanguage out and read the embedded translations and their XML sources directly.
 */
#include "applicationresources.h"
#include "interfacelanguage.h"
#include "testprogram.h"
#include "usersettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Reads through a new UserSettings on each call, so a test sees what was stored and not what
// InterfaceLanguage holds in memory. A missing key gives an empty string.
QString stored()
{
    return UserSettings().value(InterfaceLanguage::storageKey()).toString();
}

// Asks the translators installed in the application. When none has the text the source comes back,
// so "Quit" alone does not prove that the English translation is in; the tests check isInstalled()
// as well.
QString translated(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// The three language actions of the menu, as the window makes them.
struct LanguageActions
{
    // The actions have no parent and belong to this struct. Tests declare it before their
    // InterfaceLanguage, so the actions are destroyed after the object they were attached to.
    QAction english{QStringLiteral("English"), nullptr};
    QAction japanese{QStringLiteral("日本語"), nullptr};
    QAction chinese{QStringLiteral("中文(简体)"), nullptr};

    // An action that is not checkable emits no toggled signal from setChecked(), and the switches
    // in these tests would do nothing.
    LanguageActions()
    {
        for (QAction *action : {&english, &japanese, &chinese})
            action->setCheckable(true);
    }
    // Joins the codes of all the checked actions in the fixed order en, ja, zh, so that two
    // actions on at once show up: English and Chinese together give "enzh", none gives an empty
    // string.
    QString checked() const
    {
        return QString(english.isChecked() ? "en" : "") + (japanese.isChecked() ? "ja" : "")
               + (chinese.isChecked() ? "zh" : "");
    }
};

// The messages of a translation file that are not finished: new ones, or
// ones whose translation was never given.
QStringList unfinishedMessages(const QString &path)
{
    QFile file(path);
    // The failure is returned as an entry of the list, so a caller that expects an empty list
    // fails with the path in its message.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + path};
    QStringList unfinished;
    QXmlStreamReader xml(&file);
    // Both keep the last value read. This relies on the order in the file: a context's name comes
    // before its messages, and a message's source before its translation.
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText() moves the reader on to the end
            // tag, where the attributes are gone. For an unfinished message the text is not read
            // at all, and the loop simply passes over it.
            const bool open = xml.attributes().value("type") == QLatin1String("unfinished");
            if (open || xml.readElementText().isEmpty())
                unfinished << context + QStringLiteral(": ") + source;
        }
    }
    // A parse error also ends the loop. Without this entry a file cut off in the middle would
    // count as finished.
    if (xml.hasError())
        unfinished << path + QStringLiteral(": ") + xml.errorString();
    return unfinished;
}

} // namespace

// The interface language: chosen at start-up from the stored key or the
// system locale, switched at run time by the menu's actions and kept in the
// per-user key; and the three embedded translations themselves.
class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and init before each row of each test. A slot ending in
    // _data fills the table of the test with the same name and is not a test itself.
    void initTestCase();
    void init();

    void startLanguage_data();
    void startLanguage();
    void runTimeSwitchStoresTheKey_data();
    void runTimeSwitchStoresTheKey();
    void offStateDoesNothing();
    void unreadableStoredValueGivesTheSystemLanguage();
    void unsavedChoiceIsNamed();
    void failedLoadLeavesNoTranslation();
    void qtOwnTextsFollowTheLanguage_data();
    void qtOwnTextsFollowTheLanguage();
    void translationFilesLoad_data();
    void translationFilesLoad();
    void everyMessageIsTranslated();
};

// A QSettings made without arguments takes its location from these two names, so they are set
// before any test stores a value.
void LanguagesTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VORELL WORKS"));
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright language test"));
    initApplicationResources();
}

void LanguagesTest::init()
{
    // Removed whole, as a file Qt's settings store cannot read may be left.
    QFile::remove(UserSettings::defaultPath());
    // The default locale is shared by the whole process and changes with the language; without the
    // reset a row would start in the language of the one before.
    QLocale::setDefault(QLocale::c());
}

void LanguagesTest::startLanguage_data()
{
    QTest::addColumn<QVariant>("storedValue");
    QTest::addColumn<QString>("systemLocale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("quit");

    // An invalid QVariant means that no key is written, which differs from a stored empty string.
    // With the system locale ja_JP, no key gives Japanese, but a stored "" gives English.
    const QVariant none;
    QTest::newRow("stored Japanese") << QVariant("ja_JP") << "en_US"
                                     << "ja"
                                     << "ja"
                                     << "終了";
    // The system locale is Japanese on purpose: a stored language that is not offered falls back
    // to English, not to the system's language.
    QTest::newRow("stored German") << QVariant("de_DE") << "ja_JP"
                                   << "en"
                                   << "en"
                                   << "Quit";
    QTest::newRow("stored Chinese") << QVariant("zh_CN") << "en_US"
                                    << "zh"
                                    << "zh"
                                    << "退出";
    QTest::newRow("fresh user, Japanese system") << none << "ja_JP"
                                                 << "ja"
                                                 << "ja"
                                                 << "終了";
    // Only the language part of the locale counts here: zh_TW gives the one Chinese translation
    // there is, stored under the name for "zh".
    QTest::newRow("fresh user, Chinese system") << none << "zh_TW"
                                                << "zh"
                                                << "zh"
                                                << "退出";
    QTest::newRow("fresh user, French system") << none << "fr_FR"
                                               << "en"
                                               << "en"
                                               << "Quit";
    QTest::newRow("stored empty") << QVariant("") << "ja_JP"
                                  << "en"
                                  << "en"
                                  << "Quit";
    QTest::newRow("stored C") << QVariant("C") << "ja_JP"
                              << "en"
                              << "en"
                              << "Quit";
    QTest::newRow("stored unknown") << QVariant("xx_YY") << "ja_JP"
                                    << "en"
                                    << "en"
                                    << "Quit";
    // 498 letters and "_P" make 500 characters: an overlong name must end in English like any
    // other unknown one.
    QTest::newRow("stored 500 characters")
        << QVariant(QString(498, QLatin1Char('j')) + "_P") << "ja_JP"
        << "en"
        << "en"
        << "Quit";
    QTest::newRow("stored number") << QVariant(42) << "ja_JP"
                                   << "en"
                                   << "en"
                                   << "Quit";
}

// Takes one start from stored value and system locale to the visible result. The last comparison
// shows that setUp also writes the key: after "de_DE" the store holds the name for "en", no longer
// the German one.
void LanguagesTest::startLanguage()
{
    QFETCH(QVariant, storedValue);
    QFETCH(QString, systemLocale);
    QFETCH(QString, language);
    QFETCH(QString, checked);
    QFETCH(QString, quit);

    // The temporary QSettings writes its changes when it is destroyed at the end of this
    // statement, so the value is in place before setUp reads it.
    if (storedValue.isValid())
        QSettings().setValue(InterfaceLanguage::storageKey(), storedValue);
    LanguageActions actions;
    InterfaceLanguage interface;
    interface.attachActions(&actions.english, &actions.japanese, &actions.chinese);
    interface.setUp(systemLocale);

    QVERIFY(interface.isInstalled());
    QCOMPARE(actions.checked(), checked);
    // Holds in the rows that start in Chinese too: the action is then checked but still hidden.
    QVERIFY(!actions.chinese.isVisible());
    QCOMPARE(InterfaceLanguage::currentLanguageCode(), language);
    QCOMPARE(translated("WelcomeWindowWidget", "Quit"), quit);
    QCOMPARE(stored(), InterfaceLanguage::storedName(language));
}

void LanguagesTest::runTimeSwitchStoresTheKey_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("productName");

    QTest::newRow("to Japanese") << "ja"
                                 << "ja"
                                 << "ja_JP"
                                 << "製品名";
    // Switching to Chinese leaves the English action checked, hence "enzh", although key and texts
    // are Chinese. Switching to Japanese turns English off, hence plain "ja".
    QTest::newRow("to Chinese") << "zh"
                                << "enzh"
                                << "zh_CN"
                                << "产品名称";
    QTest::newRow("to English") << "en"
                                << "en"
                                << "en_US"
                                << "Product name";
}

void LanguagesTest::runTimeSwitchStoresTheKey()
{
    QFETCH(QString, target);
    QFETCH(QString, checked);
    QFETCH(QString, key);
    QFETCH(QString, productName);

    // The start is English in all rows, whatever the target, so the Japanese and Chinese rows are
    // real changes.
    QSettings().setValue(InterfaceLanguage::storageKey(), "en_US");
    LanguageActions actions;
    InterfaceLanguage interface;
    interface.attachActions(&actions.english, &actions.japanese, &actions.chinese);
    interface.setUp(QStringLiteral("en_US"));
    // setChecked(true) on an action that is already on emits no signal. The English row therefore
    // goes to Japanese first, and checks that this was stored, before it switches back.
    if (target == "en") {
        // Away and back: English is already on.
        actions.japanese.setChecked(true);
        QCOMPARE(stored(), QStringLiteral("ja_JP"));
    }
    QAction &action = target == "ja"   ? actions.japanese
                      : target == "zh" ? actions.chinese
                                       : actions.english;
    action.setChecked(true);

    QVERIFY(interface.isInstalled());
    QCOMPARE(actions.checked(), checked);
    QCOMPARE(stored(), key);
    QCOMPARE(InterfaceLanguage::currentLanguageCode(), target);
    QCOMPARE(translated("StatusBarIndicators", "Product name"), productName);
}

// Calls the slots directly with false, the value an action passes when it is turned off. Only
// turning on may choose a language, so the Japanese translation and key from setUp must remain.
void LanguagesTest::offStateDoesNothing()
{
    LanguageActions actions;
    InterfaceLanguage interface;
    interface.attachActions(&actions.english, &actions.japanese, &actions.chinese);
    interface.setUp(QStringLiteral("ja_JP"));
    QCOMPARE(stored(), QStringLiteral("ja_JP"));

    interface.actionEnglishToggled(false);
    interface.actionJapaneseToggled(false);
    interface.actionChineseToggled(false);

    QVERIFY(interface.isInstalled());
    QCOMPARE(stored(), QStringLiteral("ja_JP"));
    QCOMPARE(translated("WelcomeWindowWidget", "Quit"), QStringLiteral("終了"));
}

void LanguagesTest::unreadableStoredValueGivesTheSystemLanguage()
{
    // The line that once crashed every start, beside one of another kind.
    const QString path = UserSettings::defaultPath();
    // init removes only the file, and on a first run its folder may not exist yet; open() would
    // not create it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The doubled backslashes put the escapes into the file as text, not as raw bytes.
    file.write("[General]\ncurrentLanguage=@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)\n"
               "SomeJunkKey=@Rect(1 2 3 4)\n");
    // Closing writes the buffered lines out before setUp reads them, and lets the same QFile be
    // opened again below for reading.
    file.close();

    LanguageActions actions;
    InterfaceLanguage interface;
    interface.attachActions(&actions.english, &actions.japanese, &actions.chinese);
    interface.setUp(QStringLiteral("ja_JP"));

    QCOMPARE(actions.checked(), QStringLiteral("ja"));
    QCOMPARE(translated("WelcomeWindowWidget", "Quit"), QStringLiteral("終了"));
    // The choice is written back alone.
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The whole content is compared, so the test also fails if SomeJunkKey survives.
    QCOMPARE(file.readAll(),
             UserSettings::toText({{UserSettings::language(), QStringLiteral("ja_JP")}}));
}

void LanguagesTest::unsavedChoiceIsNamed()
{
    LanguageActions actions;
    InterfaceLanguage interface;
    interface.attachActions(&actions.english, &actions.japanese, &actions.chinese);
    interface.setUp(QStringLiteral("en_US"));
    // Created after setUp, so the count of one below covers the switch alone.
    QSignalSpy notSaved(&interface, &InterfaceLanguage::choiceNotSaved);

    // A folder where the file goes.
    const QString path = UserSettings::defaultPath();
    // mkpath() cannot make a folder where a file of that name stands, so a file left by setUp has
    // to go first.
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    actions.japanese.setChecked(true);
    // The folder must not stay: the QFile::remove in init does not delete folders, and later tests
    // need the path. rmdir() takes only an empty folder, so this also shows that nothing was left
    // inside.
    QVERIFY(QDir().rmdir(path));

    // The language is in use all the same; the failure names the file.
    QCOMPARE(translated("WelcomeWindowWidget", "Quit"), QStringLiteral("終了"));
    QCOMPARE(notSaved.size(), 1);
    QCOMPARE(notSaved.constFirst().constFirst().toString(),
             SaveFailure(SaveFailure::Folder).message(path));
}

// Covers a load that fails at a switch and one that fails at start-up. In both the stored key
// stays as it was: "en_US" after the failed switch to Japanese, "zh_CN" after the failed Chinese
// start.
void LanguagesTest::failedLoadLeavesNoTranslation()
{
    // A folder that holds the English translation only.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The embedded file has no suffix; the copy gets ".qm", which QTranslator also tries when it
    // looks for a bare name such as "en".
    QVERIFY(QFile::copy(QStringLiteral(":/translations/en"), folder.filePath("en.qm")));

    LanguageActions actions;
    InterfaceLanguage interface(nullptr, folder.path());
    interface.attachActions(&actions.english, &actions.japanese, &actions.chinese);
    interface.setUp(QStringLiteral("en_US"));
    QCOMPARE(actions.checked(), QStringLiteral("en"));
    QCOMPARE(stored(), QStringLiteral("en_US"));

    actions.japanese.setChecked(true);
    QVERIFY(!interface.isInstalled());
    // The English translation loaded before must be gone too, not left in use under a Japanese
    // locale.
    QVERIFY(interface.translator().isEmpty());
    QCOMPARE(stored(), QStringLiteral("en_US"));
    // The locale has moved on all the same.
    QCOMPARE(InterfaceLanguage::currentLanguageCode(), QStringLiteral("ja"));

    // A start whose language does not load turns no action on.
    QSettings().setValue(InterfaceLanguage::storageKey(), "zh_CN");
    LanguageActions others;
    InterfaceLanguage second(nullptr, folder.path());
    second.attachActions(&others.english, &others.japanese, &others.chinese);
    second.setUp(QStringLiteral("en_US"));
    QVERIFY(!second.isInstalled());
    QCOMPARE(others.checked(), QString());
    QCOMPARE(stored(), QStringLiteral("zh_CN"));
}

// An empty target means no switch after the start. The "yes" text also marks the English rows: the
// test compares it with "Yes" to know whether translations are expected.
void LanguagesTest::qtOwnTextsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("Japanese at start") << "ja_JP"
                                       << ""
                                       << "はい"
                                       << "キャンセル";
    QTest::newRow("Chinese at start") << "zh_CN"
                                      << ""
                                      << "是"
                                      << "取消";
    QTest::newRow("English at start") << "en_US"
                                      << ""
                                      << "Yes"
                                      << "Cancel";
    QTest::newRow("switched to Japanese") << "en_US"
                                          << "ja"
                                          << "はい"
                                          << "キャンセル";
    QTest::newRow("switched back to English") << "ja_JP"
                                              << "en"
                                              << "Yes"
                                              << "Cancel";
}

// Qt's own texts (here a message box's buttons) follow the interface
// language from Qt's translations folder, beside the application's.
void LanguagesTest::qtOwnTextsFollowTheLanguage()
{
    QFETCH(QString, start);
    QFETCH(QString, target);
    QFETCH(QString, yes);
    QFETCH(QString, cancel);

    // Checks first that Qt's own files are there, so a missing package is reported by name and not
    // as a wrong button text. English is left out, as its rows expect an empty Qt translator.
    for (const QString code : {"ja", "zh"}) {
        const QString name = InterfaceLanguage::qtTranslationName(code);
        QVERIFY2(QFile::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + '/' + name
                               + ".qm"),
                 qPrintable(name + " is not installed (scripts/deps.sh installs it)"));
    }
    // The stored start language takes precedence over the en_US passed to setUp below.
    QSettings().setValue(InterfaceLanguage::storageKey(), start);
    LanguageActions actions;
    InterfaceLanguage interface;
    interface.attachActions(&actions.english, &actions.japanese, &actions.chinese);
    interface.setUp(QStringLiteral("en_US"));
    if (target == "ja")
        actions.japanese.setChecked(true);
    else if (target == "en")
        actions.english.setChecked(true);
    QCOMPARE(interface.qtTranslator().isEmpty(), yes == "Yes");

    // Built only after the switch, because the standard buttons get their texts when they are
    // created.
    QMessageBox box(QMessageBox::Question, QStringLiteral("title"), QStringLiteral("text"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The ampersand marks the shortcut key. A translation may carry the key in brackets, as in
    // "はい(&Y)", which becomes "はい(Y)"; that is why the comparison below looks only at the
    // beginning.
    const QString yesText = box.button(QMessageBox::Yes)->text().remove('&');
    const QString cancelText = box.button(QMessageBox::Cancel)->text().remove('&');
    QVERIFY2(yesText.startsWith(yes), qPrintable(yesText));
    QVERIFY2(cancelText.startsWith(cancel), qPrintable(cancelText));
    // The application's own texts still come from its translation.
    QCOMPARE(translated("WelcomeWindowWidget", "Quit") == "Quit", yes == "Yes");
}

void LanguagesTest::translationFilesLoad_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("quit");
    QTest::addColumn<QString>("incomplete");

    QTest::newRow("en") << "en"
                        << "Quit"
                        << "Device configuration is incomplete!";
    QTest::newRow("ja") << "ja"
                        << "終了"
                        << "デバイスの構成が不完全です！";
    QTest::newRow("zh") << "zh"
                        << "退出"
                        << "设备配置不完整！";
}

// Asks a translator that is not installed. Its translate() returns an empty string for an unknown
// message instead of the source, so the English row passes only if the English file really
// contains these texts.
void LanguagesTest::translationFilesLoad()
{
    QFETCH(QString, code);
    QFETCH(QString, quit);
    QFETCH(QString, incomplete);

    QTranslator translator;
    QVERIFY(translator.load(code, QStringLiteral(":/translations")));
    QVERIFY(!translator.isEmpty());
    QCOMPARE(translator.translate("WelcomeWindowWidget", "Quit"), quit);
    QCOMPARE(translator.translate("StatusBarIndicators", "Device configuration is incomplete!"),
             incomplete);
}

// Checks the translation sources twice: as they stand, then after the update script has run over
// them. The second pass finds messages that are in the code but were not yet in the files, as
// these come in without a translation.
void LanguagesTest::everyMessageIsTranslated()
{
    // The script rewrites the files it is given, so it works on copies that vanish with this
    // folder; the source tree stays unchanged.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList copies;
    for (const QString code : {"en", "ja", "zh"}) {
        const QString name = QStringLiteral("zonewright_%1.ts").arg(code);
        const QString copy = folder.filePath(name);
        QVERIFY(QFile::copy(QStringLiteral(ZW_TRANSLATION_SOURCES "/") + name, copy));
        const QStringList unfinished = unfinishedMessages(copy);
        QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));
        copies << copy;
    }

    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Added to a copy of the system environment, so the script keeps PATH and the rest and gets
    // the lupdate to use from this variable.
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(ZW_LUPDATE));
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral(ZW_TRANSLATION_SOURCES "/update-translations.sh"), copies);
    // Also false when the script could not be started, not only after the 60 seconds.
    QVERIFY(update.waitForFinished(60000));
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(update.exitStatus(), QProcess::NormalExit);
    QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());

    for (const QString &copy : copies) {
        const QStringList unfinished = unfinishedMessages(copy);
        QVERIFY2(unfinished.isEmpty(), qPrintable(QFileInfo(copy).fileName() + QStringLiteral(":\n")
                                                  + unfinished.join(QLatin1Char('\n'))));
    }
}

// The class is defined in this source file and not in a header, so its moc output has to be
// included below for the slots to be found.
ZW_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
