/*
 * Prints to the temporary file of a SaveFile and commits it only after the printer state and the
 * file itself have been checked. Once the printer has been pointed at the temporary name, each way
 * out sets it back to the target.
 */
#include "pdffilewriter.h"

#include "savefile.h"

#include <QFile>
#include <QPrinter>

bool PdfFileWriter::isCompletePdf(const QString &fileName)
{
    QFile written(fileName);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = written.read(5);
    QByteArray tail;
    // The end marker may be followed by a line end, so it is looked for in the last 32 bytes; a
    // shorter file is read from its start.
    if (written.seek(qMax<qint64>(0, written.size() - 32)))
        tail = written.readAll();
    return head == "%PDF-" && tail.contains("%%EOF");
}

bool PdfFileWriter::write(QPrinter &printer, const QString &target,
                          const std::function<void(QPrinter &)> &paint, QString *errorString,
                          SaveFailure *failure)
{
    const auto fail = [errorString, failure](const QString &text, const SaveFailure &reason) {
        if (errorString)
            *errorString = text;
        if (failure)
            *failure = reason;
        return false;
    };
    if (failure)
        *failure = SaveFailure();
    // The printer writes the temporary file of a save, by its name; the
    // save then puts it in place.
    SaveFile partial(target);
    if (!partial.open(QIODevice::WriteOnly))
        return fail(partial.errorString(), partial.failure());
    printer.setOutputFileName(partial.temporaryName());
    // Checked after the name is set, as setOutputFileName can itself change the format.
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        printer.setOutputFileName(target);
        return fail(tr("The printer does not write PDF."), SaveFailure(SaveFailure::Other));
    }
    paint(printer);
    const bool printed = printer.printerState() != QPrinter::Error;
    printer.setOutputFileName(target);

    // The file is checked as well, since a cut off PDF need not show in the printer state.
    if (!printed || !isCompletePdf(partial.temporaryName()))
        return fail(tr("The PDF could not be written."), partial.shortWriteFailure());
    if (!partial.commit())
        return fail(tr("The PDF could not be moved to %1.").arg(target), partial.failure());
    return true;
}
