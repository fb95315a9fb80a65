#ifndef DOCUMENTPRINTER_H
#define DOCUMENTPRINTER_H

#include <QString>

// Turns one Markdown or HTML document into an A4 PDF: the pictures it names
// are read beside the source and fitted to the page width, the text is set in
// a font that holds the document's script, and every font used is embedded.
class DocumentPrinter
{
public:
    // language: "en", "ja" or "zh" (the source folder's name).
    explicit DocumentPrinter(const QString &language);

    // Writes the PDF in place of any earlier one at that path; false (with
    // the reason in error()) when the source cannot be read or the PDF not
    // written.
    bool print(const QString &sourcePath, const QString &pdfPath);

    QString error() const { return m_error; }

    // The family the text of a language is set in.
    static QString fontFamily(const QString &language);

private:
    QString m_language;
    QString m_error;
};

#endif // DOCUMENTPRINTER_H
