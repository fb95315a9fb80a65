#ifndef INCLUDEEXPANDER_H
#define INCLUDEEXPANDER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Expands the "include(name)" directives of one configuration file.
//
// A directive is "include(", a name and the next ")". It is replaced by the
// expanded content of the enciphered file name.set in the folder of the file
// that holds the directive, or by "{}" when that file does not exist. The
// search starts again before the place of the last replacement, so a
// directive that the replacement completes is found too.
//
// What a damaged or hostile file cannot do: a directive without ")" leaves
// the rest of the text as it is; a name that is not a plain base name (empty,
// or holding "/", "\", ".." or NUL), a file that is already being expanded
// (a cycle), an include deeper than maxDepth, and every directive beyond
// maxDirectives become "{}" with a warning; a text that grows beyond the
// configuration size limit ends the expansion with an empty result.
class IncludeExpander
{
public:
    static constexpr int maxDepth = 16;
    static constexpr int maxDirectives = 256;

    explicit IncludeExpander(quint64 key);

    // Marks path as being expanded, so that an include of it is a cycle.
    void enterFile(const QString &path);

    // text with its comments stripped and its directives replaced; empty
    // when the result would be too large.
    QByteArray expand(const QByteArray &text, const QString &directory);

    static bool isPlainBaseName(const QString &name);

private:
    QByteArray expandAt(const QByteArray &text, const QString &directory, int depth);
    QByteArray replacementFor(const QString &name, const QString &directory, int depth);

    quint64 m_key;
    QStringList m_open;
    int m_directives = 0;
    bool m_tooLarge = false;
};

#endif // INCLUDEEXPANDER_H
