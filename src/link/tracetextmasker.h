#ifndef TRACETEXTMASKER_H
#define TRACETEXTMASKER_H

#include <QByteArray>
#include <QString>

// Hides passwords in a text that may quote protocol bytes anywhere, not
// only from a frame start: a trace, an error message quoting a rejected
// frame's content, a received reply. Wherever a setting-mode ("SM") or
// password-change ("UW") command appears, the password field that follows
// it is masked the way PasswordTraceMasker masks it in a frame. A text
// without such a command comes back unchanged.
class TraceTextMasker
{
public:
    static QByteArray mask(const QByteArray &bytes);
    static QString mask(const QString &text);
};

#endif // TRACETEXTMASKER_H
