#ifndef XMLFILEHANDLER_H
#define XMLFILEHANDLER_H

#include "xmlimporterrors.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVector>

class QIODevice;

// Reads an XML area exchange file element by element and collects what it
// asks of the areas, in document order: "clear every area" when <Areas>
// opens and "apply this area" when an <Area> with a known type closes. The
// areas themselves are not touched here, so a file that fails to parse
// changes nothing.
//
// A document with a DOCTYPE is refused as UnsupportedFormat: the format has
// none, and no entity is ever expanded or fetched.
class XmlFileHandler
{
public:
    struct Operation
    {
        enum Kind : int { ClearAreas, ApplyArea };
        Kind kind = ClearAreas;
        // For ApplyArea: "Type", "Id", "AreaComment", "ScanSkipCount" and
        // "Regions" (objects with "Type", "Points", "Vertices" and the delay,
        // tolerance and response-time members) as the file gave them; a
        // value member that is not a number is kept as its text.
        QJsonObject area;
    };

    static constexpr qint64 maxDocumentSize = 16 * 1024 * 1024;
    static constexpr int maxDepth = 64;

    static constexpr const char *rootElement = "ZonewrightForEtherCAT";

    // Parses the whole device; false when the document is not well-formed,
    // too large or too deep (errorString says why).
    bool parse(QIODevice *device);

    QVector<Operation> operations() const { return m_operations; }
    ImportFailErrors failErrors() const { return m_failErrors; }
    QString errorString() const { return m_errorString; }

    // The content callbacks, also usable on their own.
    void startElement(const QString &name, const QHash<QString, QString> &attributes);
    void endElement(const QString &name);
    void characters(const QString &text);

private:
    void resetArea();

    QStringList m_elements;
    QHash<QString, QString> m_texts;
    bool m_textContinues = false;
    QJsonObject m_area;
    QJsonArray m_regions;
    QJsonObject m_region;
    QVector<Operation> m_operations;
    ImportFailErrors m_failErrors;
    QString m_errorString;
};

#endif // XMLFILEHANDLER_H
