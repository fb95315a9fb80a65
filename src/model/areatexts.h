#ifndef AREATEXTS_H
#define AREATEXTS_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringRef>
#include <QVector>

// The text forms in which the area table moves whole areas: the trimmed copy
// of one area for pasting, the drag format and the whole-table texts.
namespace AreaTexts {

// The drag format of area rows: one QString per row in a QDataStream.
inline constexpr char MimeType[] = "application/areas.list";
// Between the area texts of a whole-table text and inside one drag string.
inline constexpr char AreaSeparator[] = "\n\n";
inline constexpr char LineSeparator[] = "\n";

// The copied area text cut down to at most budget region lines: protection
// lines from the front, as many muting lines as protection lines, then the
// warning lines among the following lines up to the budget; the header's
// region counts are rewritten to what was taken. Empty when nothing may be
// pasted (no text, no region line, a budget of 0 or less).
QString trimToBudget(const QString &copied, int budget);

// Writes the drag strings; reads them back, false (and nothing read) when
// the data is not a clean sequence of strings.
QByteArray encodeDragStrings(const QStringList &strings);
bool decodeDragStrings(const QByteArray &data, QStringList *strings);

// One drag string: the remote text, the area separator, the local text.
QString dragString(const QString &remoteText, const QString &localText);
// Splits a drag string; false unless it gives exactly the two texts.
bool splitDragString(const QString &text, QString *remoteText, QString *localText);

QString joinAreas(const QStringList &areaTexts);
// The area texts of a whole-table text, as parts of it; empty pieces are
// dropped.
QVector<QStringRef> splitAreas(const QString &content);

} // namespace AreaTexts

#endif // AREATEXTS_H
