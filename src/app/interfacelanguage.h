#ifndef INTERFACELANGUAGE_H
#define INTERFACELANGUAGE_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

class QAction;

// The user-interface language of the application: English, Japanese or
// Chinese. It owns the application's translator and the one of Qt's own
// texts (dialog buttons, file dialogs, context menus) from Qt's translations
// folder, follows the three language actions of the menu and keeps the
// chosen language in the per-user key "currentLanguage". Installing or
// removing the translators makes every widget retranslate through its own
// change event.
class InterfaceLanguage : public QObject
{
    Q_OBJECT

public:
    // The translations are looked up in the folder given (the resources by
    // default) under their two-letter codes.
    explicit InterfaceLanguage(QObject *parent = nullptr,
                               const QString &translationFolder = QStringLiteral(":/translations"));
    ~InterfaceLanguage() override;

    // Puts English and Japanese in one exclusive group (Chinese stays out of
    // it and hidden) and follows the actions' toggles.
    void attachActions(QAction *english, QAction *japanese, QAction *chinese);

    // Chooses the language at start-up: the stored key, or the system locale
    // for a user who never chose one, reduced to "en", "ja" or "zh"; when its
    // translation loads, it is installed and its action turned on.
    void setUp(const QString &systemLocaleName);

    // Loads the code's translation into the translator and makes the code's
    // locale the default one and the application font the code's
    // (`InterfaceFont`), whether or not the load succeeded. Qt's own
    // texts for the code are loaded beside it where Qt's translations are
    // installed; English needs none.
    bool loadTranslation(const QString &code);

    bool isInstalled() const { return m_installed; }
    const QTranslator &translator() const { return m_translator; }
    const QTranslator &qtTranslator() const { return m_qtTranslator; }

    // The file name of Qt's own translation for a language code, without
    // folder or suffix ("qtbase_ja"); empty for English.
    static QString qtTranslationName(const QString &code);

    // The per-user key and the name each language is stored as.
    static QString storageKey();
    static QString storedName(const QString &code);

    // A locale name cut at its last '_' ("ja_JP" gives "ja", "C" gives "").
    static QString languageCodeOf(const QString &localeName);
    // The code of the current default locale.
    static QString currentLanguageCode();

signals:
    // The language chosen is in use, but the per-user file could not keep
    // it: message names the file and why.
    void choiceNotSaved(const QString &message);

public slots:
    void actionEnglishToggled(bool state);
    void actionJapaneseToggled(bool state);
    void actionChineseToggled(bool state);

private:
    void switchTo(bool state, const QString &code);
    void install();
    void remove();
    QAction *actionOf(const QString &code) const;

    QString m_folder;
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    bool m_installed = false;
    bool m_qtInstalled = false;
    QPointer<QAction> m_english;
    QPointer<QAction> m_japanese;
    QPointer<QAction> m_chinese;
};

#endif // INTERFACELANGUAGE_H
