/*
 * Swaps in a table of texts while the object lives, flushing the posted language changes so that
 * widgets are updated on return.
 */
#include "support_wordtranslator.h"

#include <QCoreApplication>
#include <QEvent>

WordTranslator::WordTranslator(const QHash<QString, QString> &words) : m_words(words)
{
    QCoreApplication::installTranslator(this);
    // The application posts the language change to its windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

WordTranslator::~WordTranslator()
{
    QCoreApplication::removeTranslator(this);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString WordTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    // An unknown text gives a null string, and Qt falls back to other translators or the source
    // text.
    return m_words.value(QString::fromUtf8(sourceText));
}
