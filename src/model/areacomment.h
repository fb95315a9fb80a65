#ifndef AREACOMMENT_H
#define AREACOMMENT_H

#include <QChar>
#include <QString>

// The one rule for the characters of an area comment, shared by the area
// editor, the XML import and the project file: what the scanner takes in
// its comment fields. It holds 0-9, A-Z, a-z and the space (the scanner's
// own comments hold one: "Default area"). The scanner gives a comment back
// without spaces at its ends, so a stored comment has none either.
class AreaComment
{
public:
    // The longest comment the editor and the files keep.
    static constexpr int MaximumLength = 64;

    static bool isAllowed(QChar c);
    // The allowed characters of text, in order, spaces at its ends kept: the
    // text being typed, where a space at the end comes before the next word.
    static QString allowedCharacters(const QString &text);
    // The comment as it is stored and as the scanner gives it back: the
    // allowed characters, cut to the maximum length, without spaces at its
    // ends.
    static QString stored(const QString &text);
};

#endif // AREACOMMENT_H
