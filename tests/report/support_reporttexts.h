#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

class ReportTableView;

// The names and the values of a report table's rows, in row order.
QStringList tableKeys(const ReportTableView &table);
QStringList tableValues(const ReportTableView &table);

// The application's translation for a language code installed, and its
// locale the default one, while the scope lasts.
class LanguageScope
{
public:
    explicit LanguageScope(const QString &code);
    ~LanguageScope();
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

    bool isInstalled() const { return m_installed; }

private:
    QTranslator m_translator;
    const QLocale m_previousLocale;
    bool m_installed = false;
};

// The text lines of a PDF file.
QStringList pdfLines(const QString &path);

// The lines of the report in the language, as its text reads: reference
// monitoring and encoder input with its patterns on, both error logs and two
// detection-log entries. Written once a run in each language; the checks
// that read it share the lines.
QStringList reportLines(const QString &code);

// The punctuation faults of a Japanese or Chinese text, each with what
// stands before it. Chinese takes the full-width colon after its words (a
// half-width one is left to times, addresses and Latin codes: after a letter
// or digit, never after a place marker, which holds a word); Japanese keeps
// one colon, the half-width one with nothing before it. Neither takes the
// ASCII exclamation mark (a Markdown picture's "![" aside) nor a blank
// between a word and the particle that follows it, and a word that trails
// off does so in "…", not in ASCII dots; Chinese quotes in “”.
QStringList punctuationFaults(const QString &code, const QString &text);
