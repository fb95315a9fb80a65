#include "aboutdialog.h"
#include "applicationresources.h"
#include "areatablemodel.h"
#include "sensortransmitwidget.h"
#include "statusbarindicators.h"
#include "support_reporttexts.h"
#include "testprogram.h"
#include "xmlimportreport.h"

#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {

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

// The marks of the PDF report as its text reads in each language, and of
// the labels composed in code from a name and its value: colons, brackets
// and the blanks before particles. Each language's report is written once
// and read by both checks.
class TestReportPunctuation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void punctuationOfTheReport_data();
    void punctuationOfTheReport();
    void composedLabelsTakeTheLanguagesColon_data();
    void composedLabelsTakeTheLanguagesColon();
};

void TestReportPunctuation::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright"));
    initApplicationResources();
}

void TestReportPunctuation::punctuationOfTheReport_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("ja") << "ja";
    QTest::newRow("zh") << "zh";
}

// The PDF report as its text reads, with the labels composed in code.
void TestReportPunctuation::punctuationOfTheReport()
{
    QFETCH(QString, code);
    const QStringList lines = reportLines(code);
    QVERIFY(lines.size() > 100);
    QStringList faults;
    for (const QString &line : lines)
        faults << punctuationFaults(code, line);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

void TestReportPunctuation::composedLabelsTakeTheLanguagesColon_data()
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
void TestReportPunctuation::composedLabelsTakeTheLanguagesColon()
{
    QFETCH(QString, code);
    QFETCH(QString, colon);
    QFETCH(QString, otherColon);
    QFETCH(QString, bracket);
    const QStringList lines = reportLines(code);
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

ZW_TEST_MAIN(TestReportPunctuation)
#include "tst_reportpunctuation.moc"
