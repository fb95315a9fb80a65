#ifndef SUPPORT_TRANSLATOR_H
#define SUPPORT_TRANSLATOR_H

#include <QTranslator>

// A translator that marks every text of the given contexts with "[xx] ", so a
// test can see which texts were translated again after a language change.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(QStringList contexts)
        : m_contexts(std::move(contexts))
    {
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (!m_contexts.contains(QString::fromLatin1(context)))
            return QString();
        return QStringLiteral("[xx] ") + QString::fromUtf8(sourceText);
    }

private:
    QStringList m_contexts;
};

#endif // SUPPORT_TRANSLATOR_H
