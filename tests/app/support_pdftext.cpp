/*
 * Runs pdftotext as a child process and decodes its standard output as UTF-8.
 */
#include "support_pdftext.h"

#include <QProcess>

QString pdfText(const QString &path, const QStringList &options)
{
    QProcess process;
    // The "-" sends the text to standard output instead of a file.
    process.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
