/*
 * Switches the translators, the default locale and the application font together when the language
 * changes. A toggled action reaches switchTo, which takes the old translators out, loads the new
 * ones, installs them and stores the choice. setUp does the same at start-up from the stored name
 * and then checks the matching action. The two installed flags record what the application
 * currently holds, so install and remove can be called in any state.
 */
#include "interfacelanguage.h"

#include "interfacefont.h"
#include "usersettings.h"
#include "windowsettings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

const QString English = QStringLiteral("en");
const QString Japanese = QStringLiteral("ja");
const QString Chinese = QStringLiteral("zh");

} // namespace

InterfaceLanguage::InterfaceLanguage(QObject *parent, const QString &translationFolder)
    : QObject(parent), m_folder(translationFolder)
{}

InterfaceLanguage::~InterfaceLanguage()
{
    // The translators are members and go with this object, so the application must let go of them
    // first.
    remove();
}

void InterfaceLanguage::attachActions(QAction *english, QAction *japanese, QAction *chinese)
{
    m_english = english;
    m_japanese = japanese;
    m_chinese = chinese;

    auto *group = new QActionGroup(this);
    // Checking one action unchecks the other, which also emits toggled; switchTo ignores that
    // signal.
    group->setExclusive(true);
    group->addAction(english);
    group->addAction(japanese);

    connect(english, &QAction::toggled, this, &InterfaceLanguage::actionEnglishToggled);
    connect(japanese, &QAction::toggled, this, &InterfaceLanguage::actionJapaneseToggled);
    connect(chinese, &QAction::toggled, this, &InterfaceLanguage::actionChineseToggled);
    chinese->setVisible(false);
}

void InterfaceLanguage::setUp(const QString &systemLocaleName)
{
    const QString stored = UserSettings().value(storageKey(), systemLocaleName).toString();
    const QString code = interfaceLanguageCode(stored);
    // On a failed load no translator is installed and no action is checked, although the locale
    // and font have already changed.
    if (!loadTranslation(code))
        return;
    install();
    // With the actions attached beforehand, checking an unchecked one emits toggled and runs
    // switchTo. The translation is then loaded a second time and the language is stored, even when
    // it came from the system locale.
    if (QAction *action = actionOf(code))
        action->setChecked(true);
}

bool InterfaceLanguage::loadTranslation(const QString &code)
{
    const bool loaded = m_translator.load(code, m_folder);
    const QString qtName = qtTranslationName(code);
    // English skips the load, so the translator would still hold the previous language's Qt texts.
    // Loading an empty name clears it, and install then leaves it out.
    if (qtName.isEmpty()
        || !m_qtTranslator.load(qtName, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        m_qtTranslator.load(QString());
    QLocale::setDefault(QLocale(code));
    InterfaceFont::apply(code);
    return loaded;
}

QString InterfaceLanguage::qtTranslationName(const QString &code)
{
    if (code == Japanese)
        return QStringLiteral("qtbase_ja");
    if (code == Chinese)
        return QStringLiteral("qtbase_zh_CN");
    return QString();
}

QString InterfaceLanguage::storageKey()
{
    return UserSettings::language();
}

QString InterfaceLanguage::storedName(const QString &code)
{
    if (code == Japanese)
        return QStringLiteral("ja_JP");
    if (code == Chinese)
        return QStringLiteral("zh_CN");
    return QStringLiteral("en_US");
}

QString InterfaceLanguage::languageCodeOf(const QString &localeName)
{
    // Only the last part is cut off: "zh_Hans_CN" gives "zh_Hans".
    const int cut = localeName.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : localeName.left(cut);
}

QString InterfaceLanguage::currentLanguageCode()
{
    // Reads the default locale, which loadTranslation sets even when its load fails.
    return languageCodeOf(QLocale().name());
}

void InterfaceLanguage::actionEnglishToggled(bool state)
{
    switchTo(state, English);
}

void InterfaceLanguage::actionJapaneseToggled(bool state)
{
    switchTo(state, Japanese);
}

void InterfaceLanguage::actionChineseToggled(bool state)
{
    switchTo(state, Chinese);
}

void InterfaceLanguage::switchTo(bool state, const QString &code)
{
    if (!state)
        return;
    // Removing first also clears the installed flags; with them still set, install would return
    // early. If the load then fails, the interface stays without a translator and the stored
    // choice is unchanged.
    remove();
    if (!loadTranslation(code))
        return;
    install();
    UserSettings settings;
    SaveFailure failure;
    // The new language is already in use here, so a failed write costs only the memory of it for
    // the next start.
    if (!settings.setValue(storageKey(), storedName(code), &failure))
        emit choiceNotSaved(failure.message(settings.path()));
}

void InterfaceLanguage::install()
{
    if (m_installed)
        return;
    // The translator installed last is asked first: the application's own
    // texts win over Qt's.
    if (!m_qtTranslator.isEmpty())
        m_qtInstalled = QCoreApplication::installTranslator(&m_qtTranslator);
    m_installed = QCoreApplication::installTranslator(&m_translator);
}

void InterfaceLanguage::remove()
{
    // Each translator is taken out by its own flag, since Qt's may be absent while the
    // application's is installed.
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qtTranslator);
    m_installed = false;
    m_qtInstalled = false;
}

QAction *InterfaceLanguage::actionOf(const QString &code) const
{
    if (code == Japanese)
        return m_japanese;
    if (code == Chinese)
        return m_chinese;
    // Every other code falls to English, as in storedName. The result is null if the actions were
    // not attached or are gone.
    return m_english;
}
