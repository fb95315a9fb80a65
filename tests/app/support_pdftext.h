#ifndef SUPPORT_PDFTEXT_H
#define SUPPORT_PDFTEXT_H

#include <QString>
#include <QStringList>

// The text of a written PDF as pdftotext reads it with the given options
// ("-layout"); empty when it cannot.
QString pdfText(const QString &path, const QStringList &options = QStringList());

#endif // SUPPORT_PDFTEXT_H
