#include "aboutdialog.h"
#include "applicationresources.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "encoderinputsetting.h"
#include "faultrule.h"
#include "generalsetting.h"
#include "logmessagewidget.h"
#include "referencemonitorsetting.h"
#include "reportwidget.h"
#include "safetycatprotocol.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "sensortransmitwidget.h"
#include "sourceconfiguration.h"
#include "splashscreen.h"
#include "statusbarindicators.h"
#include "support_reportfeed.h"
#include "testprogram.h"
#include "wireconnectiondialog.h"
#include "xmlimportreport.h"

#include <QDirIterator>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The application's translation for a language code installed, and its
// locale the default one, while the scope lasts.
class LanguageScope
{
public:
    explicit LanguageScope(const QString &code)
    {
        m_installed = m_translator.load(code, QStringLiteral(":/translations"))
                      && QCoreApplication::installTranslator(&m_translator);
        QLocale::setDefault(QLocale(code));
    }
    ~LanguageScope()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_previousLocale);
    }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

    bool isInstalled() const { return m_installed; }

private:
    QTranslator m_translator;
    const QLocale m_previousLocale;
    bool m_installed = false;
};

// The text lines of a PDF file.
QStringList pdfLines(const QString &path)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!text.waitForFinished(20000))
        return {};
    return QString::fromUtf8(text.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The words of a text that are English: runs of Latin letters, digits and
// the joining marks of signal names, with a lower-case letter in them. The
// names every language keeps (signals, connectors, codes) are upper case.
QStringList englishWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z0-9_/+.-]*[a-z][A-Za-z0-9_/+.-]*"));
    QStringList words;
    QRegularExpressionMatchIterator it = word.globalMatch(text);
    while (it.hasNext())
        words << it.next().captured();
    return words;
}

// Writes the report with every section that has fixed texts: reference
// monitoring and encoder input with its patterns on, both error logs and two
// detection-log entries.
void writeReport(const QString &path);

// The lines of the report written in the language.
QStringList reportLines(const QString &code, const QString &path)
{
    {
        const LanguageScope language(code);
        if (!language.isInstalled())
            return {};
        writeReport(path);
    }
    return pdfLines(path);
}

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
        ReportWidget page;
        ::feed(page, sensor, source);
        page.updateErrorLog(::errorLog({0x45, 0x57}, {0x57}));
        page.updateDetectionLog({::detection(1, 1234, 90), ::detection(2, 3000, 10)});
        page.outputPDFFile();
    }
}

// The wiring sheet's PDF in the language, as its text reads.
QStringList wiringSheetLines(const QString &code, const QString &path)
{
    {
        const LanguageScope language(code);
        WireConnectionDialog dialog;
        if (!language.isInstalled() || !dialog.writePdf(path))
            return {};
    }
    return pdfLines(path);
}

// The rows the message panel shows of the link's retries in the language,
// without their time: a reply the scanner refused and one it never sent,
// each answered by a resend that succeeds.
QStringList retryRows(const QString &code)
{
    const LanguageScope language(code);
    SensorRig rig;
    if (!language.isInstalled() || !rig.connect())
        return {};
    LogMessageWidget panel;
    QObject::connect(&rig.sensor, &SafetySensor::warning, &panel, &LogMessageWidget::onWarning);
    rig.emulator.addFaultRule(*FaultRule::parse(QStringLiteral("NM:status=99*1")));
    SafetyCatProtocol *protocol = rig.sensor.currentProtocol();
    protocol->enqueueCommand("NM00");
    if (!SensorRig::waitFor([protocol] { return protocol->queuesEmpty(); }))
        return {};
    rig.emulator.addFaultRule(FaultRule::make("NM", FaultRule::NoReply));
    protocol->enqueueCommand("NM00");
    if (!SensorRig::waitFor([protocol] { return protocol->queuesEmpty(); }))
        return {};
    static const QRegularExpression time(QStringLiteral("^[-0-9: .]+"));
    QStringList rows;
    for (int row = 0; row < panel.model()->rowCount(); ++row)
        rows << panel.model()->index(row, 0).data().toString().remove(time);
    return rows;
}

// The texts the configuration itself holds, shown as stored in every
// language: product identity, user name and area comments.
QStringList configurationTexts()
{
    const SourceConfiguration source;
    QStringList texts{source.settings()->generalSetting()->productID(),
                      source.settings()->generalSetting()->userName()};
    for (const QSharedPointer<AreaObject> &area : source.areas())
        texts << area->comment();
    return texts;
}

// The punctuation faults of a Japanese or Chinese text, each with what
// stands before it. Chinese takes the full-width colon after its words (a
// half-width one is left to times, addresses and Latin codes: after a letter
// or digit, never after a place marker, which holds a word); Japanese keeps
// one colon, the half-width one with nothing before it. Neither takes the
// ASCII exclamation mark (a Markdown picture's "![" aside) nor a blank
// between a word and the particle that follows it.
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
    const bool chinese = code == QLatin1String("zh");
    QStringList faults;
    for (const QRegularExpression *pattern :
         {chinese ? &chineseColon : &japaneseColon, &exclamation,
          chinese ? &chineseParticle : &japaneseParticle}) {
        QRegularExpressionMatchIterator it = pattern->globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const int from = qMax(0, match.capturedStart() - 8);
            faults << text.mid(from, match.capturedEnd() - from);
        }
    }
    return faults;
}

// Every translation of a translation file.
QStringList translations(const QString &code)
{
    QFile file(QStringLiteral(ZW_TRANSLATION_SOURCES "/zonewright_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("translation")) {
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.isEmpty())
                texts << text;
        }
    }
    return texts;
}

// The prose of the documents in a language: the manual and the XML format
// document, without their fenced code.
QStringList documentLines(const QString &code)
{
    QStringList lines;
    for (const char *document : {"manual/%1/manual.md", "xml-format/%1/xml-format.md"}) {
        QFile file(QStringLiteral(ZW_DOCS_SOURCES "/") + QString::fromLatin1(document).arg(code));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        bool fenced = false;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("```")))
                fenced = !fenced;
            else if (!fenced)
                lines << line;
        }
    }
    return lines;
}

// The texts composed in code from a name and its value, as they are shown
// in the language installed: the status bar, the About box, the Transmit
// page's progress, the PDF's date and region delays, and a message that
// names an Area-page word before a particle.
QStringList composedTexts(const QStringList &reportLines)
{
    StatusBarIndicators status(StatusBarLabels{});
    status.showSensorVersion(QStringLiteral("QXR-A1"), QStringLiteral("1.2.3"),
                             QStringLiteral("12345678"));
    AreaTableModel areas;
    SensorTransmitWidget transmit;
    transmit.prepare(nullptr, &areas);
    const auto *progress = transmit.findChild<QLabel *>(QStringLiteral("stateLabel"));
    XmlImportReport import;
    import.delayNotOffered(XmlImportReport::areaName(3),
                           XmlImportReport::regionName(QStringLiteral("Warning"), 1),
                           XmlImportReport::onDelayName(), 5, 4);
    QStringList texts{status.sensorText(), AboutDialog::aboutText(),
                      progress ? progress->text() : QString(), import.changed().value(0)};
    // The report's first line is its date; a region's delays are a line of
    // their own.
    texts << reportLines.value(0);
    const QString onDelay = QObject::tr("On", "delay");
    for (const QString &line : reportLines) {
        if (line.startsWith(onDelay))
            texts << line;
    }
    return texts;
}

} // namespace

// The settings report in Japanese and Chinese, as its text reads: compared
// line by line with the same report in English.
class TestReportTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noEnglishLeftInTheReport_data();
    void noEnglishLeftInTheReport();
    void noEnglishLeftInTheWiringSheet_data();
    void noEnglishLeftInTheWiringSheet();
    void splashFollowsTheLanguageInstalled_data();
    void splashFollowsTheLanguageInstalled();
    void noEnglishLeftInTheRetryMessages_data();
    void noEnglishLeftInTheRetryMessages();
    void punctuationOfTheTranslations_data();
    void punctuationOfTheTranslations();
    void punctuationOfTheDocuments_data();
    void punctuationOfTheDocuments();
    void punctuationOfTheReport_data();
    void punctuationOfTheReport();
    void composedLabelsTakeTheLanguagesColon_data();
    void composedLabelsTakeTheLanguagesColon();

private:
    QTemporaryDir m_folder;
    QStringList m_english;
};

void TestReportTexts::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright"));
    initApplicationResources();
    m_english = reportLines(QStringLiteral("en"), m_folder.filePath("en.pdf"));
    QVERIFY(m_english.size() > 100);
    // The sections whose texts once escaped the translation are there.
    for (const char *text :
         {"Reference area", "Encoder1 pulse", "Error tolerance", "Details", "Min distance"})
        QVERIFY2(m_english.contains(QLatin1String(text)), text);
}

void TestReportTexts::noEnglishLeftInTheReport_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("ja") << "ja";
    QTest::newRow("zh") << "zh";
}

// A translated report shows no line of the English one that holds a Latin
// letter, but for the texts every language keeps: signal, interface and
// model names, units, codes, and the values of the configuration itself.
void TestReportTexts::noEnglishLeftInTheReport()
{
    QFETCH(QString, code);

    const QStringList translated = reportLines(code, m_folder.filePath(code + ".pdf"));
    QVERIFY(translated.size() > 100);

    static const QRegularExpression kept(
        QStringLiteral("^("
                       // signal, interface and display names, the log's I/O heading
                       "LCD|IO|ON|OFF|FSoE.*|UDP.*|IP.*|ENC.*|MUTING.*|Reset/RES_REQ.*|"
                       // the auxiliary outputs' signals named alike by the sensor profile
                       "Reset Request[12]|Muting Output[12]|"
                       // reply codes of the data types, units
                       ".*\\((XR|AR)[0-9]+\\)|[-0-9 ]*\\[(mm|ms|%)\\]|"
                       // the scanner's model and the configuration's own values
                       "QXR-.*|0x[0-9A-F]+|[0-9A-F]{8}"
                       ")$"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    const QStringList values = configurationTexts();
    QStringList left;
    for (const QString &line : translated) {
        if (line.contains(latin) && m_english.contains(line) && !kept.match(line).hasMatch()
            && !values.contains(line) && !left.contains(line))
            left << line;
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

void TestReportTexts::noEnglishLeftInTheWiringSheet_data()
{
    noEnglishLeftInTheReport_data();
}

// The wiring sheet's PDF: its headings and the pins' functions translated,
// the signal names kept.
void TestReportTexts::noEnglishLeftInTheWiringSheet()
{
    QFETCH(QString, code);
    const QStringList english
        = wiringSheetLines(QStringLiteral("en"), m_folder.filePath("wiring-en.pdf"));
    const QString englishText = english.join(' ');
    for (const char *text : {"No", "Signal", "Function", "Power", "P1_MUT_IN1/ENC1_A"})
        QVERIFY2(englishText.contains(QLatin1String(text)), text);

    const QStringList translated
        = wiringSheetLines(code, m_folder.filePath("wiring-" + code + ".pdf"));
    const QString translatedText = translated.join(' ');
    QVERIFY(translatedText.contains(QLatin1String("RES_REQ1/MUT_OUT1/AUX_OUT1")));
    QCOMPARE(englishWords(translatedText), QStringList());
}

void TestReportTexts::splashFollowsTheLanguageInstalled_data()
{
    noEnglishLeftInTheReport_data();
}

// The splash is shown before the main window installs the language: its
// text follows at the next step of the bar.
void TestReportTexts::splashFollowsTheLanguageInstalled()
{
    QFETCH(QString, code);
    SplashScreen splash(QStringLiteral(":/images/splash_screen"));
    QCOMPARE(splash.message(), QStringLiteral("Loading..."));
    const LanguageScope language(code);
    QVERIFY(language.isInstalled());
    splash.setProgress(10);
    QVERIFY(!splash.message().isEmpty());
    QCOMPARE(englishWords(splash.message()), QStringList());
}

void TestReportTexts::noEnglishLeftInTheRetryMessages_data()
{
    noEnglishLeftInTheReport_data();
}

// The message panel's rows of a refused and of a missing reply: kind,
// header and message translated.
void TestReportTexts::noEnglishLeftInTheRetryMessages()
{
    QFETCH(QString, code);
    const QStringList english = retryRows(QStringLiteral("en"));
    QCOMPARE(english, (QStringList{"Warning  Connection: Reception failed count 1",
                                   "Warning  Connection: Timeout failed count 1"}));

    const QStringList translated = retryRows(code);
    QCOMPARE(translated.size(), english.size());
    for (const QString &row : translated)
        QVERIFY2(englishWords(row).isEmpty() && row.contains(QLatin1Char('1')), qPrintable(row));
}

void TestReportTexts::punctuationOfTheTranslations_data()
{
    noEnglishLeftInTheReport_data();
}

// Every Japanese and Chinese translation keeps its language's colon, no
// ASCII exclamation mark and no blank before a particle.
void TestReportTexts::punctuationOfTheTranslations()
{
    QFETCH(QString, code);
    const QStringList texts = translations(code);
    QVERIFY(texts.size() > 1000);
    QStringList faults;
    for (const QString &text : texts)
        faults << punctuationFaults(code, text);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestReportTexts::punctuationOfTheDocuments_data()
{
    noEnglishLeftInTheReport_data();
}

// The manual and the XML format document quote the screen in its own
// punctuation.
void TestReportTexts::punctuationOfTheDocuments()
{
    QFETCH(QString, code);
    const QStringList lines = documentLines(code);
    QVERIFY(lines.size() > 500);
    QStringList faults;
    for (const QString &line : lines)
        faults << punctuationFaults(code, line);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestReportTexts::punctuationOfTheReport_data()
{
    noEnglishLeftInTheReport_data();
}

// The PDF report as its text reads, with the labels composed in code.
void TestReportTexts::punctuationOfTheReport()
{
    QFETCH(QString, code);
    const QStringList lines = reportLines(code, m_folder.filePath(code + "-marks.pdf"));
    QVERIFY(lines.size() > 100);
    QStringList faults;
    for (const QString &line : lines)
        faults << punctuationFaults(code, line);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestReportTexts::composedLabelsTakeTheLanguagesColon_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("colon");
    QTest::addColumn<QString>("otherColon");
    QTest::addColumn<QString>("bracket");
    QTest::newRow("en") << "en"
                        << ": "
                        << "："
                        << " (";
    QTest::newRow("ja") << "ja"
                        << ": "
                        << "："
                        << "（";
    QTest::newRow("zh") << "zh"
                        << "："
                        << ":"
                        << "（";
}

// The labels put together in code name their value with the colon of the
// language, each alike: the status bar, About, the Transmit page, the
// report's date and delays; the About box's remarks take the language's
// brackets, and a word put into a sentence takes its particle without a
// blank.
void TestReportTexts::composedLabelsTakeTheLanguagesColon()
{
    QFETCH(QString, code);
    QFETCH(QString, colon);
    QFETCH(QString, otherColon);
    QFETCH(QString, bracket);
    const QStringList lines = reportLines(code, m_folder.filePath(code + "-labels.pdf"));
    QVERIFY(lines.size() > 100);
    const LanguageScope language(code);
    QVERIFY(language.isInstalled());
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    const QStringList texts = composedTexts(lines);
    // Status bar, About, progress, import message, date and at least one
    // region's delays.
    QVERIFY2(texts.size() >= 6, qPrintable(texts.join(QStringLiteral(" | "))));
    static const QRegularExpression time(QStringLiteral("\\d:\\d"));
    for (QString text : texts) {
        QVERIFY2(text.contains(colon), qPrintable(text));
        text.remove(time);
        QVERIFY2(!text.contains(otherColon), qPrintable(text));
        if (code != QLatin1String("en"))
            QVERIFY2(punctuationFaults(code, text).isEmpty(), qPrintable(text));
    }
    QCOMPARE(texts.at(0).count(colon), 3);
    QVERIFY2(texts.at(1).contains(bracket), qPrintable(texts.at(1)));
}

ZW_TEST_MAIN(TestReportTexts)
#include "tst_reporttexts.moc"
