/*
 * Runs poppler's pdfinfo and pdftotext on a PDF and parses what they print. Both share one helper
 * that answers a failed run with a null string.
 */
#include "support_pdftools.h"

#include <QProcess>
#include <QRegularExpression>

static QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This also fails when the program cannot start or runs longer than 60000 ms.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

PdfFacts pdfFacts(const QString &path)
{
    PdfFacts facts;
    const QString info = runTool(QStringLiteral("pdfinfo"), {path});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                              .match(info);
    // Without both lines the facts stay invalid, with zero pages.
    if (!pages.hasMatch() || !size.hasMatch())
        return facts;
    facts.valid = true;
    facts.pages = pages.captured(1).toInt();
    facts.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return facts;
}

QString pdfText(const QString &path)
{
    // The final "-" sends the text to standard output, where runTool collects it.
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
}
