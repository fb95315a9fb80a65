/*
 * Replaces include directives by recursion: expandAt() scans a text, replacementFor() decides what
 * each directive becomes, and for an accepted file calls expandAt() again one level deeper. The
 * stack of open files, the directive count and the too-large flag are shared by all levels, which
 * is how cycles and total size of work are kept in bounds.
 */
#include "includeexpander.h"

#include "boundeduncompress.h"
#include "configurationloader.h"

#include <QFileInfo>

namespace {

const QByteArray directiveStart = QByteArrayLiteral("include(");
const QByteArray emptyObject = QByteArrayLiteral("{}");
constexpr int shownNameLength = 64;

} // namespace

IncludeExpander::IncludeExpander(quint64 key) : m_key(key) {}

void IncludeExpander::enterFile(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        m_open.append(canonical);
}

QByteArray IncludeExpander::expand(const QByteArray &text, const QString &directory)
{
    // The directive count and the too-large flag are not reset here, so an expander serves one
    // top-level text; the loader makes a new one each time.
    return expandAt(text, directory, 0);
}

bool IncludeExpander::isPlainBaseName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && !name.contains(QChar(0));
}

QByteArray IncludeExpander::expandAt(const QByteArray &text, const QString &directory, int depth)
{
    // Each file is stripped on its own, before it is inserted. Otherwise a comment at its end
    // without a line break would swallow the text after the directive.
    QByteArray out = stripLineComments(text);
    int from = 0;
    for (;;) {
        const int start = out.indexOf(directiveStart, from);
        if (start < 0)
            break;
        const int nameStart = start + directiveStart.size();
        const int end = out.indexOf(')', nameStart);
        if (end < 0)
            break; // an unterminated directive: the rest stays as it is
        // With its length, so that a NUL inside stays in the name and refuses it.
        const QString name = QString::fromUtf8(out.constData() + nameStart, end - nameStart);
        const QByteArray replacement = replacementFor(name, directory, depth);
        // Set by a deeper level; each level returns at once, so the whole expansion unwinds.
        if (m_tooLarge)
            return QByteArray();
        // The closing bracket goes too: "include(ab)" at 0 has its name at 8 and its bracket at
        // 10, so 11 bytes are replaced.
        out.replace(start, end - start + 1, replacement);
        if (out.size() > maxConfigurationBytes) {
            qWarning("Expanding the includes of %s makes a text over %d bytes; it is ignored",
                     qUtf8Printable(directory), maxConfigurationBytes);
            m_tooLarge = true;
            return QByteArray();
        }
        // Nothing before start changed, so a new directive can begin at most
        // a directive's length minus one before it.
        from = qMax(0, start - (directiveStart.size() - 1));
    }
    return out;
}

QByteArray IncludeExpander::replacementFor(const QString &name, const QString &directory, int depth)
{
    // Refused and missing includes count as well. The equality test below warns once, at directive
    // 257.
    if (++m_directives > maxDirectives) {
        if (m_directives == maxDirectives + 1)
            qWarning("More than %d includes in %s; the rest are left empty", maxDirectives,
                     qUtf8Printable(directory));
        return emptyObject;
    }
    if (!isPlainBaseName(name)) {
        qWarning("Include \"%s\" in %s is not a plain file name; it is left empty",
                 qUtf8Printable(name.left(shownNameLength)), qUtf8Printable(directory));
        return emptyObject;
    }
    const QFileInfo file(QStringLiteral("%1/%2.%3").arg(directory, name, QStringLiteral("set")));
    if (!file.exists())
        return emptyObject;
    if (depth >= maxDepth) {
        qWarning("Include %s is nested deeper than %d files; it is left empty",
                 qUtf8Printable(file.filePath()), maxDepth);
        return emptyObject;
    }
    // The canonical path resolves links and relative parts, so one file reached by two paths is
    // still recognised.
    const QString canonical = file.canonicalFilePath();
    if (m_open.contains(canonical)) {
        qWarning("Include %s includes itself; it is left empty", qUtf8Printable(file.filePath()));
        return emptyObject;
    }
    // Open only while its own content is expanded, so the same file may be included twice side by
    // side.
    m_open.append(canonical);
    const QByteArray expanded
        = expandAt(readConfigurationFile(file.filePath(), m_key), file.absolutePath(), depth + 1);
    m_open.removeLast();
    return expanded;
}
