#ifndef SUPPORT_MARKINGTRANSLATOR_H
#define SUPPORT_MARKINGTRANSLATOR_H

#include <QTranslator>

// Translates every text of one context as "<text>", so that a test sees which
// parts of a shown text went through translation and which stayed fixed.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context) : m_context(context) {}

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;

private:
    QByteArray m_context;
};

#endif // SUPPORT_MARKINGTRANSLATOR_H
