#include "pdffilewriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>

bool PdfFileWriter::isCompletePdf(const QString &fileName)
{
    QFile written(fileName);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = written.read(5);
    QByteArray tail;
    if (written.seek(qMax<qint64>(0, written.size() - 32)))
        tail = written.readAll();
    return head == "%PDF-" && tail.contains("%%EOF");
}

bool PdfFileWriter::write(QPrinter &printer, const QString &target,
                          const std::function<void(QPrinter &)> &paint, QString *errorString)
{
    const auto fail = [errorString](const QString &text) {
        if (errorString)
            *errorString = text;
        return false;
    };
    const QFileInfo info(target);
    QTemporaryFile partial(
        info.absoluteDir().filePath(info.fileName() + QStringLiteral(".XXXXXX")));
    if (!partial.open())
        return fail(partial.errorString());
    partial.close();
    // A temporary file is private to its owner; the PDF keeps the
    // permissions of the file it replaces, or the usual ones.
    partial.setPermissions(info.exists()
                               ? info.permissions()
                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                     | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);

    printer.setOutputFileName(partial.fileName());
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        printer.setOutputFileName(target);
        return fail(tr("The printer does not write PDF."));
    }
    paint(printer);
    const bool printed = printer.printerState() != QPrinter::Error;
    printer.setOutputFileName(target);

    if (!printed || !isCompletePdf(partial.fileName()))
        return fail(tr("The PDF could not be written."));
    // rename() replaces the target in one step.
    if (std::rename(QFile::encodeName(partial.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData())
        != 0)
        return fail(tr("The PDF could not be moved to %1.").arg(target));
    partial.setAutoRemove(false);
    return true;
}
