#ifndef SUPPORT_WORDTRANSLATOR_H
#define SUPPORT_WORDTRANSLATOR_H

#include <QHash>
#include <QTranslator>

// A translation from a table of source texts, for tests of language
// changes: installed while it lives (which sends every widget a language
// change), it answers the texts of its table in any context.
class WordTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit WordTranslator(const QHash<QString, QString> &words);
    ~WordTranslator() override;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_words;
};

#endif // SUPPORT_WORDTRANSLATOR_H
