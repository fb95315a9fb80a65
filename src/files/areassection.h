#ifndef AREASSECTION_H
#define AREASSECTION_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class SectionReader;
class SectionWriter;

// The [Areas] section: one line per area holding the area's text form. In a
// scrambled file the whole text, region lines included, is one line; in a
// plain file only the "Area=" lines are taken back, so region lines are lost.
class AreasSection
{
public:
    // The highest area number a file may carry: the last area the scanner's
    // comment blocks can name. Higher numbers are damage and are ignored.
    static constexpr int maxAreaNumber = 192;

    struct Reading
    {
        bool found = false;       // the section exists
        bool damaged = false;     // a line carried a number above maxAreaNumber
        QMap<int, QString> texts; // area number -> its lines, each ended by "\n"
        QVector<int> numbers;     // the number of every line taken, in file order
    };

    // What one model row gets: its scanner copy is reset, or set from text.
    struct Row
    {
        bool reset = false;
        QString text;
    };

    static void write(SectionWriter &writer, const QStringList &areaTexts);
    static Reading read(SectionReader &reader);
    // The rows a reading fills. Without sparse rows: one row per distinct
    // number, row i from the text of number i (empty when none). With sparse
    // rows: up to the last number read, rows without a line reset.
    static QVector<Row> rows(const Reading &reading, bool sparseRows);
};

#endif // AREASSECTION_H
