/*
 * Turns the flag sets of an XML import into message lines, by handing flagTexts a table of flags
 * and a parallel table of texts, and makes both flag types known to Qt's meta-object system.
 */
#include "xmlimporterrors.h"

#include "flagtexts.h"

QStringList importFailTexts(ImportFailErrors errors)
{
    static const ImportFailError flags[]
            = {InvalidActiveAreaCount, InvalidAreaConfiguration, UnsupportedFormat};
    // Must follow the flags table entry for entry. The macro marks each literal for the
    // translation tools under the context that is also handed to flagTexts, so the two must stay
    // the same.
    static const char *const texts[] = {
            QT_TRANSLATE_NOOP("XmlProjectManager", "Active area count is invalid."),
            QT_TRANSLATE_NOOP("XmlProjectManager", "Area configuration is invalid."),
            QT_TRANSLATE_NOOP("XmlProjectManager", "XML file format is not supported."),
    };
    return flagTexts(errors, "XmlProjectManager", flags, texts);
}

QStringList areaUnsupportTexts(AreaUnsupportErrors errors)
{
    static const AreaUnsupportError flags[] = {ScanSkipCountDisabled, ResponseTimeAdjusted,
                                               CommentCharactersRemoved, ScanSkipCountReset};
    static const char *const texts[] = {
            QT_TRANSLATE_NOOP("XmlProjectManager", "Scan skip count function is disabled."),
            QT_TRANSLATE_NOOP("XmlProjectManager",
                              "Unsupported response time is reset to the nearest value."),
            QT_TRANSLATE_NOOP("XmlProjectManager",
                              "Unsupported characters from the area comment is removed."),
            QT_TRANSLATE_NOOP("XmlProjectManager",
                              "Unsupported scan skip count is reset to default."),
    };
    return flagTexts(errors, "XmlProjectManager", flags, texts);
}

void registerXmlImportErrorMetaTypes()
{
    // The names must match the type names in the signal signatures, by which a queued connection
    // looks the types up.
    qRegisterMetaType<ImportFailErrors>("ImportFailErrors");
    qRegisterMetaType<AreaUnsupportErrors>("AreaUnsupportErrors");
}
