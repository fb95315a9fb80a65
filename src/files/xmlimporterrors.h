#ifndef XMLIMPORTERRORS_H
#define XMLIMPORTERRORS_H

#include <QFlags>
#include <QMetaType>
#include <QStringList>

// Why an XML area import failed: any flag makes it fail.
enum ImportFailError : int {
    InvalidActiveAreaCount = 1,
    InvalidAreaConfiguration = 2,
    UnsupportedFormat = 4
};
Q_DECLARE_FLAGS(ImportFailErrors, ImportFailError)
Q_DECLARE_OPERATORS_FOR_FLAGS(ImportFailErrors)

// Values an XML area import adapted; the import still succeeds.
enum AreaUnsupportError : int {
    ScanSkipCountDisabled = 1,
    ResponseTimeAdjusted = 2,
    CommentCharactersRemoved = 4,
    ScanSkipCountReset = 8
};
Q_DECLARE_FLAGS(AreaUnsupportErrors, AreaUnsupportError)
Q_DECLARE_OPERATORS_FOR_FLAGS(AreaUnsupportErrors)

// The message of every flag that is set, in flag order.
QStringList importFailTexts(ImportFailErrors errors);
QStringList areaUnsupportTexts(AreaUnsupportErrors errors);

// Registers "ImportFailErrors" and "AreaUnsupportErrors" for queued signals.
void registerXmlImportErrorMetaTypes();

Q_DECLARE_METATYPE(ImportFailErrors)
Q_DECLARE_METATYPE(AreaUnsupportErrors)

#endif // XMLIMPORTERRORS_H
