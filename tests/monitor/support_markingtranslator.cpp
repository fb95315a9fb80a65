/*
 * Puts angle brackets around source texts of one context; a null string means no translation
 * elsewhere.
 */
#include "support_markingtranslator.h"

QString MarkingTranslator::translate(const char *context, const char *sourceText, const char *,
                                     int) const
{
    if (m_context != context)
        return QString();
    return QLatin1Char('<') + QString::fromUtf8(sourceText) + QLatin1Char('>');
}
