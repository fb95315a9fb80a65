#include "applicationresources.h"
#include "areaobject.h"
#include "encoderinputsetting.h"
#include "generalsetting.h"
#include "referencemonitorsetting.h"
#include "reportwidget.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sourceconfiguration.h"
#include "support_reportfeed.h"
#include "testprogram.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The lines of a report written in the language, with every section that has
// fixed texts: reference monitoring and encoder input with its patterns on,
// both error logs and two detection-log entries.
QStringList reportLines(const QString &code, const QString &path)
{
    QTranslator translator;
    if (!translator.load(code, QStringLiteral(":/translations"))
        || !QCoreApplication::installTranslator(&translator))
        return {};
    const QLocale previousLocale;
    QLocale::setDefault(QLocale(code));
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
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(previousLocale);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!text.waitForFinished(20000))
        return {};
    return QString::fromUtf8(text.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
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

ZW_TEST_MAIN(TestReportTexts)
#include "tst_reporttexts.moc"
