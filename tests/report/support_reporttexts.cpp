/*
 * Reads back the texts of the report, from its tables and from the PDF it writes, and searches
 * translated texts for punctuation that does not suit the language. For a PDF, a language scope
 * installs the translation, a page is fed and printed to a temporary folder, and pdftotext turns
 * the result into lines. Those lines are kept by language code for the rest of the run.
 */
#include "support_reporttexts.h"

#include "encoderinputsetting.h"
#include "referencemonitorsetting.h"
#include "reporttablemodel.h"
#include "reporttableview.h"
#include "reportwidget.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sourceconfiguration.h"
#include "support_reportfeed.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

QStringList tableKeys(const ReportTableView &table)
{
    QStringList list;
    for (int row = 0; row < table.tableModel()->rowCount(); ++row)
        list << table.tableModel()->key(row);
    return list;
}

QStringList tableValues(const ReportTableView &table)
{
    QStringList list;
    for (int row = 0; row < table.tableModel()->rowCount(); ++row)
        list << table.value(row);
    return list;
}

LanguageScope::LanguageScope(const QString &code)
{
    // The translator counts as installed when both steps succeed; a failed load skips the
    // installation.
    m_installed = m_translator.load(code, QStringLiteral(":/translations"))
                  && QCoreApplication::installTranslator(&m_translator);
    // The default locale changes even without a translation. The previous one was captured when
    // the members were initialised, before this line ran.
    QLocale::setDefault(QLocale(code));
}

LanguageScope::~LanguageScope()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    QLocale::setDefault(m_previousLocale);
}

QStringList pdfLines(const QString &path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Gives an empty list when the tool cannot be started or needs more than 60 seconds.
    if (!text.waitForFinished(60000))
        return {};
    return QString::fromUtf8(text.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

namespace {

// Writes the report with every section that has fixed texts.
void writeReport(const QString &path)
{
    SourceConfiguration source;
    source.settings()->referenceMonitorSetting()->setEnabled(true);
    EncoderInputSetting *encoder = source.settings()->encoderInputSetting();
    encoder->setEnabled(true);
    encoder->setHardwareInputUsed(true);
    SafetySensor sensor;
    ScriptedPrompts prompts;
    prompts.fileNames << path;
    {
        // The inner scope destroys the page while the sensor, prompts and configuration it was
        // given still exist.
        ReportWidget page;
        ::feed(page, sensor, source);
        page.updateErrorLog(::errorLog({0x45, 0x57}, {0x57}));
        page.updateDetectionLog({::detection(1, 1234, 90), ::detection(2, 3000, 10)});
        page.outputPDFFile();
    }
}

} // namespace

QStringList reportLines(const QString &code)
{
    // Static, so the folder and the PDFs in it last until the program ends.
    static const QTemporaryDir folder;
    static QHash<QString, QStringList> written;
    const auto known = written.constFind(code);
    if (known != written.constEnd())
        return *known;
    if (!folder.isValid())
        return {};
    const QString path = folder.filePath(code + QStringLiteral(".pdf"));
    {
        // The translation has to be in place before the page is built, and is removed again before
        // the PDF is read.
        const LanguageScope language(code);
        if (!language.isInstalled())
            return {};
        writeReport(path);
    }
    const QStringList lines = pdfLines(path);
    // An empty result is not stored, so a later call writes the report again.
    if (!lines.isEmpty())
        written.insert(code, lines);
    return lines;
}

QStringList punctuationFaults(const QString &code, const QString &text)
{
    static const QString cjk = QStringLiteral("\\p{Han}\\p{Hiragana}\\p{Katakana}ー");
    static const QRegularExpression chineseColon(
        QStringLiteral("(?:[^A-Za-z0-9\\s]|%\\d+|^)\\s*:(?!//)"));
    static const QRegularExpression japaneseColon(QStringLiteral("\\s:|："));
    static const QRegularExpression exclamation(QStringLiteral("!(?!\\[)"));
    static const QRegularExpression japaneseParticle(
        QStringLiteral("[%1]\\s+[のをにがはでとへも]").arg(cjk));
    static const QRegularExpression chineseParticle(
        QStringLiteral("[%1]\\s+[的了中和与已]").arg(cjk));
    // "接続しています..." rather than "接続しています…"; the dots of an
    // example that leaves values out ("「...」", "1, 2, ...") follow no word
    // (the script classes hold the language's punctuation too).
    static const QRegularExpression asciiEllipsis(QStringLiteral("(?!\\p{P})[%1]\\.{3}").arg(cjk));
    // Chinese quotes a text in its own marks; a key in brackets, as
    // ["%1"], keeps the ASCII ones of the file it names.
    static const QRegularExpression chineseQuote(QStringLiteral("(?<!\\[)\"(?!\\])"));
    // Any code other than "zh" is checked by the Japanese rules.
    const bool chinese = code == QLatin1String("zh");
    QList<const QRegularExpression *> patterns{
        chinese ? &chineseColon : &japaneseColon, &exclamation,
        chinese ? &chineseParticle : &japaneseParticle, &asciiEllipsis};
    if (chinese)
        patterns << &chineseQuote;
    QStringList faults;
    for (const QRegularExpression *pattern : qAsConst(patterns)) {
        QRegularExpressionMatchIterator it = pattern->globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            // Up to eight characters before the match are included, fewer near the start of the
            // text: a match at position 3 begins at 0.
            const int from = qMax(0, match.capturedStart() - 8);
            faults << text.mid(from, match.capturedEnd() - from);
        }
    }
    return faults;
}
