#ifndef SUPPORT_PDFTEXT_H
#define SUPPORT_PDFTEXT_H

#include <QString>

// The text of a written PDF as pdftotext reads it; empty when it cannot.
QString pdfText(const QString &path);

#endif // SUPPORT_PDFTEXT_H
