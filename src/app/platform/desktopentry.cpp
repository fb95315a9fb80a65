/*
 * Builds the contents of the two registration files in memory, leaving it to the caller to save
 * them. Suffixes go through desktopFileTypes first, and the rows it returns feed both
 * buildMimeInfo and buildDesktopEntry, so the entry claims the same MIME types that the package
 * defines. The only lasting state is a constant table.
 */
#include "desktopentry.h"

#include <QXmlStreamWriter>

namespace {

const QVector<DesktopFileType> &knownFileTypes()
{
    // Built on the first call and kept for the run. Suffixes stand here without a dot, since
    // desktopFileTypes compares them so and buildMimeInfo puts "*." in front.
    static const QVector<DesktopFileType> types{
        {QStringLiteral("application/x-zonewright-project"), QStringLiteral("Zonewright project"),
         QStringLiteral("kzp")},
        {QStringLiteral("application/x-zonewright-log"),
         QStringLiteral("Zonewright measurement log"), QStringLiteral("dsx")},
    };
    return types;
}

} // namespace

QVector<DesktopFileType> desktopFileTypes(const QStringList &suffixes)
{
    QVector<DesktopFileType> types;
    for (QString suffix : suffixes) {
        // Only one dot is dropped: ".KZP" becomes "KZP" and matches, while "..kzp" keeps a dot and
        // finds nothing.
        if (suffix.startsWith(QLatin1Char('.')))
            suffix.remove(0, 1);
        for (const DesktopFileType &type : knownFileTypes()) {
            if (type.suffix.compare(suffix, Qt::CaseInsensitive) == 0)
                types.append(type);
        }
    }
    return types;
}

QString escapeDesktopString(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    // One pass over the input, so a backslash added for one character is not escaped again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString quoteDesktopExecProgram(const QString &program)
{
    QString quoted(QLatin1Char('"'));
    for (const QChar c : program) {
        switch (c.unicode()) {
        case '"':
        case '`':
        case '$':
        case '\\':
            quoted += QLatin1Char('\\');
            quoted += c;
            break;
        // A single % would start a field code such as %f.
        case '%':
            quoted += QLatin1String("%%");
            break;
        default:
            quoted += c;
        }
    }
    quoted += QLatin1Char('"');
    // The quoting must come first, because a reader undoes the string escapes before the quotes. A
    // $ becomes \$ and then \\$ in the file; a backslash ends up as four.
    return escapeDesktopString(quoted);
}

QByteArray buildDesktopEntry(const QString &applicationName, const QString &program,
                             const QVector<DesktopFileType> &types)
{
    QString mimeTypes;
    for (const DesktopFileType &type : types)
        mimeTypes += type.mimeType + QLatin1Char(';');
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n");
    entry += QStringLiteral("Name=") + escapeDesktopString(applicationName) + QLatin1Char('\n');
    // The %f is added after the quoting, which would otherwise double its percent sign and make it
    // plain text.
    entry += QStringLiteral("Exec=") + quoteDesktopExecProgram(program) + QStringLiteral(" %f\n");
    entry += QStringLiteral("MimeType=") + mimeTypes + QLatin1Char('\n');
    entry += QStringLiteral("NoDisplay=true\n");
    return entry.toUtf8();
}

QByteArray buildMimeInfo(const QVector<DesktopFileType> &types)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDefaultNamespace(
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    writer.writeStartElement(QStringLiteral("mime-info"));
    for (const DesktopFileType &type : types) {
        writer.writeStartElement(QStringLiteral("mime-type"));
        writer.writeAttribute(QStringLiteral("type"), type.mimeType);
        writer.writeTextElement(QStringLiteral("comment"), type.comment);
        writer.writeEmptyElement(QStringLiteral("glob"));
        // The attribute still lands on the empty glob element, as nothing else has been written
        // since; the end element that follows closes mime-type.
        writer.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.") + type.suffix);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}
