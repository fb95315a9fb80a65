#pragma once

#include <QSizeF>
#include <QString>

// Reads back a written PDF with the poppler command-line tools.
struct PdfFacts
{
    bool valid = false;
    int pages = 0;
    QSizeF pageSize; // points
};

PdfFacts pdfFacts(const QString &path);
QString pdfText(const QString &path);
