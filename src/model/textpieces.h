#ifndef TEXTPIECES_H
#define TEXTPIECES_H

#include <QString>
#include <QStringRef>

#include <algorithm>

// The non-empty pieces of a text between separators, one after another: the
// pieces QString::split gives with Qt::SkipEmptyParts, without copying them.
// The text and the separator must outlive the reader.
class TextPieces
{
public:
    TextPieces(const QStringRef &text, const QString &separator)
        : m_text(text), m_data(text.unicode()), m_size(text.size()),
          m_separator(separator.unicode()), m_step(separator.size())
    {}

    bool next(QStringRef *piece)
    {
        while (m_from < m_size) {
            int end = find(m_from);
            if (end < 0)
                end = m_size;
            const int start = m_from;
            m_from = end + m_step;
            if (end > start) {
                *piece = QStringRef(m_text.string(), m_text.position() + start, end - start);
                return true;
            }
        }
        return false;
    }

    // How many pieces are left; reads them all.
    int count()
    {
        int found = 0;
        QStringRef piece;
        while (next(&piece))
            ++found;
        return found;
    }

private:
    // Where the next separator starts at or after from, -1 when none does.
    int find(int from) const
    {
        // An empty separator parts every character.
        if (m_step == 0)
            return from + 1;
        const int last = m_size - m_step;
        for (int at = from; at <= last; ++at) {
            at = m_text.indexOf(m_separator[0], at);
            if (at < 0 || at > last)
                return -1;
            if (std::equal(m_separator + 1, m_separator + m_step, m_data + at + 1))
                return at;
        }
        return -1;
    }

    QStringRef m_text;
    const QChar *m_data;
    int m_size;
    const QChar *m_separator;
    int m_step;
    int m_from = 0;
};

#endif // TEXTPIECES_H
