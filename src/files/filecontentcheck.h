#ifndef FILECONTENTCHECK_H
#define FILECONTENTCHECK_H

#include "linescrambler.h"
#include "openfailure.h"

#include <QByteArray>
#include <QString>

// Says why the content of a sectioned file cannot be read: written by
// something other than this application, damaged at a byte, cut short, or
// a check sum that does not match. This application begins every such file
// with a section header line and, when scrambled, writes every line as
// lower-case hexadecimal pairs.
class FileContentCheck
{
public:
    // The content of a project, FoE or template file exactly as read (line
    // ends "\n" or "\r\n") that failed its check: the first reason found,
    // no failure when its trailer matches after all.
    static OpenFailure configuration(const QByteArray &raw, bool scrambled,
                                     const LineScrambler &scrambler = LineScrambler());
    // The same for a file: missing, a folder, larger than maxSize bytes,
    // unreadable, empty, or the reason its content gives.
    static OpenFailure configurationFile(const QString &path, bool scrambled, qint64 maxSize,
                                         const LineScrambler &scrambler = LineScrambler());
    // Whether the file can be opened as a measurement log: readable, not
    // empty and beginning with a section header.
    static OpenFailure measurementLog(const QString &path, bool scrambled,
                                      const LineScrambler &scrambler = LineScrambler());
    // Whether a line (without its line end) is a section header line.
    static bool isSectionHeader(const QByteArray &line, bool scrambled,
                                const LineScrambler &scrambler = LineScrambler());
};

#endif // FILECONTENTCHECK_H
