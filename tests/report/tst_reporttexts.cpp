#include "applicationresources.h"
#include "areaobject.h"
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
#include "sourceconfiguration.h"
#include "splashscreen.h"
#include "support_reportfeed.h"
#include "testprogram.h"
#include "wireconnectiondialog.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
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

ZW_TEST_MAIN(TestReportTexts)
#include "tst_reporttexts.moc"
