#ifndef PDFFILEWRITER_H
#define PDFFILEWRITER_H

#include "savefailure.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QPrinter;

// Writes a PDF so that a failed run never leaves a partial file: the
// printer's output goes to a temporary file next to the target, which moves
// over the target only when the printer reported no error and the file
// starts with the PDF header and ends with its end marker. Otherwise the
// target stays as it was and no temporary file is left.
class PdfFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(PdfFileWriter)

public:
    // paint draws the document onto the printer; the printer must write
    // PDF. Afterwards the printer's output file name is the target. On
    // failure, failure (where given) tells why.
    static bool write(QPrinter &printer, const QString &target,
                      const std::function<void(QPrinter &)> &paint, QString *errorString = nullptr,
                      SaveFailure *failure = nullptr);

    // True when the file holds a complete PDF (header and end marker).
    static bool isCompletePdf(const QString &fileName);
};

#endif // PDFFILEWRITER_H
