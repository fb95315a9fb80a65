/*
 * Turns an XML document into a list of operations: one that clears the areas, and one for each
 * accepted area to apply. parse feeds the stream's events to startElement, characters and
 * endElement, which share the stack of open elements, the texts stored by element name, and the
 * area and region being built. Unreadable input makes parse return false with an error text, while
 * a refused format returns true and is flagged in m_failErrors, so a caller has to look at both.
 * parse does not clear what an earlier run left.
 */
#include "xmlfilehandler.h"

#include <QIODevice>
#include <QXmlStreamReader>

namespace {

const QString areasElement = QStringLiteral("Areas");
const QString areaElement = QStringLiteral("Area");
const QString regionsElement = QStringLiteral("Regions");
const QString regionElement = QStringLiteral("Region");
const QString typeAttribute = QStringLiteral("Type");

// Values of numeric region elements that carry no text.
int defaultRegionValue(const QString &name)
{
    static const QHash<QString, int> defaults = {
        {QStringLiteral("OnDelay"), 9},
        {QStringLiteral("OffDelay"), 2},
        {QStringLiteral("Tolerance"), 100},
        {QStringLiteral("ResponseTime"), 0},
    };
    // The -1 marks a name that is no numeric region element; endElement relies on it to pass over
    // such names.
    return defaults.value(name, -1);
}

// A numeric region element's value: the default without text, the number,
// or the text itself when it is not a number (the import names it).
QJsonValue regionValue(const QString &name, const QString &text)
{
    // For OnDelay, blank text gives 9, " 12 " gives the number 12 and "abc" stays "abc". A number
    // too large for an int also stays text.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return defaultRegionValue(name);
    bool isNumber = false;
    const int value = trimmed.toInt(&isNumber, 10);
    return isNumber ? QJsonValue(value) : QJsonValue(trimmed);
}

} // namespace

bool XmlFileHandler::parse(QIODevice *device)
{
    // The size is checked before anything is read; a null device gets the same error text.
    if (!device || device->size() > maxDocumentSize) {
        m_errorString = QStringLiteral("document too large");
        return false;
    }
    QXmlStreamReader reader(device);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // No entity of a DOCTYPE is ever used: the document is refused.
            m_failErrors |= UnsupportedFormat;
            // Stops without a parse error: the refusal is carried by the flag alone.
            return true;
        case QXmlStreamReader::StartElement: {
            // The stack holds the open elements, so with maxDepth of them open the next start is
            // refused before it is added.
            if (m_elements.size() >= maxDepth) {
                m_errorString = QStringLiteral("elements nested too deep");
                return false;
            }
            QHash<QString, QString> attributes;
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                attributes.insert(attribute.qualifiedName().toString(),
                                  attribute.value().toString());
            startElement(reader.qualifiedName().toString(), attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            endElement(reader.qualifiedName().toString());
            break;
        case QXmlStreamReader::Characters:
            characters(reader.text().toString());
            break;
        default:
            break;
        }
    }
    // An error in the XML also ends the loop above, so it has to be told apart from a normal end
    // here.
    if (reader.hasError()) {
        m_errorString = reader.errorString();
        return false;
    }
    return true;
}

void XmlFileHandler::startElement(const QString &name, const QHash<QString, QString> &attributes)
{
    // Added before the root check below, so that the root element itself passes it.
    m_elements.append(name);
    m_textContinues = false;
    if (!m_failErrors.testFlag(UnsupportedFormat)
        && !m_elements.contains(QLatin1String(rootElement)))
        m_failErrors |= UnsupportedFormat;

    // The clearing is queued when the list opens, ahead of the areas inside it.
    if (name == areasElement) {
        resetArea();
        m_operations.append(Operation{Operation::ClearAreas, QJsonObject()});
    } else if (name == areaElement) {
        resetArea();
        const QString type = attributes.value(typeAttribute);
        if (type == QLatin1String("NormalArea") && attributes.contains(QStringLiteral("Id")))
            m_area.insert(QStringLiteral("Id"), attributes.value(QStringLiteral("Id")).toInt());
        // An area of another type gets no type entry, and endElement then queues nothing for it.
        if (type == QLatin1String("NormalArea") || type == QLatin1String("ReferenceArea"))
            m_area.insert(typeAttribute, type);
    } else if (name == regionsElement) {
        m_regions = QJsonArray();
        m_region = QJsonObject();
    } else if (name == regionElement) {
        m_region = QJsonObject();
        if (attributes.contains(typeAttribute))
            m_region.insert(typeAttribute, attributes.value(typeAttribute));
    }
}

void XmlFileHandler::characters(const QString &text)
{
    if (m_elements.isEmpty())
        return;
    // A text the reader hands over in pieces stays one text.
    QString &stored = m_texts[m_elements.last()];
    // Pieces "12" and "34" give "1234". After a tag the flag is false, so new text replaces what
    // was stored under that name.
    stored = m_textContinues ? stored + text : text;
    m_textContinues = true;
}

void XmlFileHandler::endElement(const QString &name)
{
    m_textContinues = false;
    // The closing element is still on the stack here, so these tests hold for its own end tag too.
    if (m_elements.contains(areasElement)) {
        if (name == areaElement) {
            m_texts.clear();
        } else if (name == QLatin1String("AreaComment")) {
            m_area.insert(name, m_texts.value(name));
            m_texts.clear();
        } else if (name == QLatin1String("ScanSkipCount")) {
            m_area.insert(name, m_texts.value(name).toInt());
            m_texts.clear();
        } else if (name == regionsElement) {
            // The finished regions move into the area as one array, and the collecting array
            // starts empty again.
            m_area.insert(name, m_regions);
            m_regions = QJsonArray();
            m_texts.clear();
        } else if (m_elements.contains(regionsElement)) {
            if (name == regionElement) {
                m_regions.append(m_region);
                m_region = QJsonObject();
                // Without this, a later region could pick up the texts of this one.
                m_texts.clear();
            } else if (name == QLatin1String("Points") || name == QLatin1String("Vertices")) {
                m_region.insert(name, m_texts.value(name));
            } else if (defaultRegionValue(name) >= 0) {
                // The texts are cleared after use: if one region has OnDelay 5 and the next an
                // empty OnDelay, the second gets the default 9 and not 5.
                m_region.insert(name, regionValue(name, m_texts.value(name)));
                m_texts.clear();
            }
        }
    }
    // Queued at the end tag, when the area's comment, count and regions have been filled in.
    if (name == areaElement && m_area.contains(typeAttribute))
        m_operations.append(Operation{Operation::ApplyArea, m_area});
    // Removed last, because the tests above need the closing element and its parents.
    if (!m_elements.isEmpty())
        m_elements.removeLast();
}

void XmlFileHandler::resetArea()
{
    // Region data goes too, so that a new area does not inherit regions from the one before.
    m_area = QJsonObject();
    m_regions = QJsonArray();
    m_region = QJsonObject();
}
