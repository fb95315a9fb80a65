#include "applicationresources.h"
#include "areaobject.h"
#include "areasequencesettingwidget.h"
#include "encoderinputsettingwidget.h"
#include "encoderpatternmodel.h"
#include "encoderpatternreportwidget.h"
#include "encoderspeedtablemodel.h"
#include "faultrule.h"
#include "functionreporttexts.h"
#include "generalsetting.h"
#include "interlocksettingwidget.h"
#include "logmessagewidget.h"
#include "mutingsettingwidget.h"
#include "reporttablespeedmodel.h"
#include "reporttexttables.h"
#include "safetycatprotocol.h"
#include "safetyprojectreport.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "sensingsettingwidget.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "splashscreen.h"
#include "support_reporttexts.h"
#include "testprogram.h"
#include "wireconnectiondialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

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

// The texts of one thing in the language installed: where the screen, the
// Confirm step, the PDF report and the tooltips name it.
using Texts = std::function<QStringList()>;

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// The source text of a document in the language.
QString documentText(const QString &document, const QString &code)
{
    QFile file(QStringLiteral(ZW_DOCS_SOURCES "/%1/%2/%1.md").arg(document, code));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The title of a setting of the sensor profile the pages show, in the
// language: a value's title when value is not negative.
QString profileTitle(const QString &block, const QString &name, const QString &code, int value = -1)
{
    QFile file(QFINDTESTDATA("../../plugins/qxr-50ec.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const auto named = [](const QJsonArray &entries, const QString &key) {
        for (const QJsonValue &entry : entries) {
            if (entry.toObject().value(QStringLiteral("name")).toString() == key)
                return entry.toObject();
        }
        return QJsonObject();
    };
    const QJsonObject settings = QJsonDocument::fromJson(file.readAll())
                                     .object()
                                     .value(QStringLiteral("settings"))
                                     .toObject();
    const QJsonArray model = settings.value(QStringLiteral("versions"))
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("model"))
                                 .toArray();
    QJsonObject item = named(named(model, block).value(QStringLiteral("items")).toArray(), name);
    if (value >= 0) {
        for (const QJsonValue &entry : item.value(QStringLiteral("values")).toArray()) {
            if (entry.toObject().value(QStringLiteral("value")).toInt(-1) == value)
                item = entry.toObject();
        }
    }
    return item.value(QStringLiteral("title")).toObject().value(code).toString();
}

// A page's list entry: the item of the named combo box of the muting page.
QString mutingItem(const char *combo, int row)
{
    MutingSettingWidget page;
    const QComboBox *box = page.findChild<QComboBox *>(QLatin1String(combo));
    return box ? box->itemText(row) : QString();
}

// The same amount however a read-out frames it: "1分钟" on the page,
// "1 [分钟]" in the reports.
QString bare(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("[\\[\\]\\s]")));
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

// One message of the translation files: its context, source and comment.
using MessageKey = QString;

// The translations of a language by message, for the messages the file
// holds; an empty translation is the English source's.
QHash<MessageKey, QString> translationsByMessage(const QString &code)
{
    QFile file(QStringLiteral(ZW_TRANSLATION_SOURCES "/zonewright_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<MessageKey, QString> texts;
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    QString comment;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            source.clear();
            comment.clear();
        } else if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("comment")) {
            comment = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            texts.insert(context + QChar(4) + source + QChar(4) + comment,
                         text.isEmpty() ? source : text);
        }
    }
    return texts;
}

// The titles of the sensor profile the pages show, each as its languages
// give it, keyed alike in every language.
QHash<MessageKey, QString> profileTitles(const QString &code)
{
    QFile file(QFINDTESTDATA("../../plugins/qxr-50ec.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QHash<MessageKey, QString> titles;
    std::function<void(const QJsonValue &, const QString &)> walk
        = [&](const QJsonValue &value, const QString &path) {
              if (value.isArray()) {
                  const QJsonArray entries = value.toArray();
                  for (int i = 0; i < entries.size(); ++i)
                      walk(entries.at(i), path + QLatin1Char('/') + QString::number(i));
                  return;
              }
              const QJsonObject object = value.toObject();
              if (object.contains(QLatin1String("en")) && object.value(code).isString()) {
                  titles.insert(path, object.value(code).toString());
                  return;
              }
              for (auto it = object.begin(); it != object.end(); ++it)
                  walk(it.value(), path + QLatin1Char('/') + it.key());
          };
    walk(QJsonDocument::fromJson(file.readAll()).object(), QString());
    return titles;
}

// The lines of a document in a language as the reader sees them, fenced
// code blank and inline code removed, so that a line keeps its number in
// every language.
QStringList documentReadLines(const QString &document, const QString &code)
{
    static const QRegularExpression inlineCode(QStringLiteral("`[^`]*`"));
    QStringList lines = documentText(document, code).split(QLatin1Char('\n'));
    bool fenced = false;
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("```"))) {
            fenced = !fenced;
            line.clear();
        } else if (fenced) {
            line.clear();
        } else {
            line.remove(inlineCode);
        }
    }
    return lines;
}

// One term of the glossary: its form in each language and the forms it
// must never take.
struct GlossaryTerm
{
    QHash<QString, QRegularExpression> form;
    QHash<QString, QList<QRegularExpression>> avoided;
    QString name;
};

const QStringList glossaryLanguages{QStringLiteral("en"), QStringLiteral("ja"),
                                    QStringLiteral("zh")};

// A glossary form as a pattern: the text itself, "{n}" a number or a place
// marker.
QRegularExpression glossaryPattern(const QString &text)
{
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QRegularExpression::escape(QStringLiteral("{n}")),
                    QStringLiteral("(?:\\d+|%\\d)"));
    return QRegularExpression(pattern);
}

QList<GlossaryTerm> glossary()
{
    QFile file(QFINDTESTDATA("data/glossary.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<GlossaryTerm> terms;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        GlossaryTerm term;
        for (int i = 0; i < glossaryLanguages.size(); ++i) {
            const QString &code = glossaryLanguages.at(i);
            if (!cells.value(0).isEmpty())
                term.form.insert(code, glossaryPattern(cells.value(i)));
            for (const QString &wrong :
                 cells.value(3 + i).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                if (!wrong.trimmed().isEmpty())
                    term.avoided[code] << glossaryPattern(wrong.trimmed());
            }
        }
        term.name = cells.value(0).isEmpty() ? line.trimmed() : cells.value(0);
        terms << term;
    }
    return terms;
}

// Whether text holds the wrong form outside every place where it says the
// right one.
bool holdsWrongForm(const QString &text, const QRegularExpression &wrong,
                    const QRegularExpression &form)
{
    QList<QPair<int, int>> right;
    if (!form.pattern().isEmpty()) {
        QRegularExpressionMatchIterator it = form.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            right << qMakePair(match.capturedStart(), match.capturedEnd());
        }
    }
    QRegularExpressionMatchIterator it = wrong.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const bool inside = std::any_of(right.cbegin(), right.cend(), [&match](const auto &span) {
            return span.first <= match.capturedStart() && match.capturedEnd() <= span.second;
        });
        if (!inside)
            return true;
    }
    return false;
}

// The faults of one place against a term: texts in the three languages,
// each text paired with the same text of the other languages. Where the
// English text says the term, the others must say theirs; no text holds a
// wrong form outside the term's own form.
QStringList glossaryFaults(const GlossaryTerm &term, const QString &place,
                           const QHash<QString, QHash<MessageKey, QString>> &texts)
{
    QStringList faults;
    const QHash<MessageKey, QString> &english = texts.value(QStringLiteral("en"));
    for (const QString &code : glossaryLanguages) {
        const QHash<MessageKey, QString> &own = texts.value(code);
        for (auto it = own.begin(); it != own.end(); ++it) {
            for (const QRegularExpression &wrong : term.avoided.value(code)) {
                if (holdsWrongForm(it.value(), wrong, term.form.value(code)))
                    faults << QStringLiteral("%1 %2 says \"%3\": %4")
                                  .arg(place, code, wrong.pattern(), it.value());
            }
            if (code == QLatin1String("en") || !term.form.contains(code))
                continue;
            if (term.form.value(QStringLiteral("en")).match(english.value(it.key())).hasMatch()
                && !term.form.value(code).match(it.value()).hasMatch())
                faults << QStringLiteral("%1 %2 lacks \"%3\": %4")
                              .arg(place, code, term.form.value(code).pattern(), it.value());
        }
    }
    return faults;
}

// A place whose lines are numbered alike in every language: the lines by
// number.
QHash<MessageKey, QString> numberedLines(const QStringList &lines)
{
    QHash<MessageKey, QString> numbered;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            numbered.insert(QString::number(i + 1), lines.at(i));
    }
    return numbered;
}

} // namespace

Q_DECLARE_METATYPE(Texts)

// The words of the Japanese and Chinese texts: the settings report, the
// wiring sheet, the splash and the retry messages hold no English left;
// a thing takes one word, and each glossary term its one form, wherever
// it is named; the translations and the documents keep their language's
// punctuation. The report's own marks are checked in TestReportPunctuation.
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
    void oneWordPerThing_data();
    void oneWordPerThing();
    void punctuationOfTheTranslations_data();
    void punctuationOfTheTranslations();
    void punctuationOfTheDocuments_data();
    void punctuationOfTheDocuments();
    void glossaryHolds_data();
    void glossaryHolds();
    void noEnglishLeftInTheTranslations_data();
    void noEnglishLeftInTheTranslations();
    void oneTranslationPerSentence_data();
    void oneTranslationPerSentence();

private:
    QTemporaryDir m_folder;
    QStringList m_english;
};

void TestReportTexts::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright"));
    initApplicationResources();
    m_english = reportLines(QStringLiteral("en"));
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

    const QStringList translated = reportLines(code);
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

void TestReportTexts::oneWordPerThing_data()
{
    QTest::addColumn<QString>("code");
    // The texts that name the thing: all alike.
    QTest::addColumn<Texts>("texts");
    // The word they say, when fixed for the language (else only alike).
    QTest::addColumn<QString>("word");
    // The manual's and the format document's words for the thing, and the
    // words they no longer use for it.
    QTest::addColumn<QStringList>("documented");
    QTest::addColumn<QStringList>("avoided");
    // The texts hold the word in a sentence rather than say it alone.
    QTest::addColumn<bool>("within");

    const auto row = [](const char *name, const char *code, Texts texts, const char *word,
                        const QStringList &documented = {}, const QStringList &avoided = {},
                        bool within = false) {
        QTest::addRow("%s %s", code, name)
            << QString::fromLatin1(code) << texts << QString::fromUtf8(word) << documented
            << avoided << within;
    };
    const Texts mutingOrder = [] {
        return QStringList{mutingItem("inputSequence1", 0),
                           FunctionReportTexts::mutingSequenceText(0),
                           ReportTextTables::mutingSequenceTexts().at(0).value(0)};
    };
    const Texts mutingOrderBack = [] {
        return QStringList{mutingItem("inputSequence1", 1),
                           FunctionReportTexts::mutingSequenceText(1),
                           ReportTextTables::mutingSequenceTexts().at(0).value(1)};
    };
    // Minutes: the page's entry, Confirm and the PDF, unframed.
    const Texts mutingMinutes = [] {
        return QStringList{bare(mutingItem("mutingPeriod1", 0)),
                           bare(FunctionReportTexts::mutingPeriodText(0)),
                           bare(ReportTextTables::mutingPeriodTexts().value(0))};
    };
    const Texts overrideMinutes = [] {
        return QStringList{bare(mutingItem("overridePeriod1", 1)),
                           bare(FunctionReportTexts::overridePeriodText(1)),
                           bare(ReportTextTables::overridePeriodTexts().value(1))};
    };
    // The .dsx file: the file dialogs' filters.
    const Texts measurementFile = [] {
        return QStringList{
            translated("ProjectFileCommands", "Log File"),
            translated("LogPlayerWidget", "Log File (%1)").section(QStringLiteral(" ("), 0, 0),
            translated("LogRecorderWidget", "Log File (*.%1)").section(QStringLiteral(" ("), 0, 0)};
    };
    // The area column of the encoder patterns: page and PDF.
    const Texts encoderArea = [] {
        ReportTableSpeedModel confirm;
        confirm.setRowCount(1);
        return QStringList{translated("EncoderSpeedTableModel", "Select area"),
                           translated("EncoderPatternStackedWidget", "Select area"),
                           confirm.index(0, 2).data().toString(),
                           translated("StaticPatternReportWidget", "Select area"),
                           translated("SafetyCatProjectReport", "Select area")};
    };
    // The first pattern: encoder page, Confirm and the PDF's pattern table.
    const Texts patternOne = [] {
        EncoderPatternModel model;
        model.setPatternCount(1);
        EncoderPatternReportWidget confirm;
        confirm.setId(1);
        return QStringList{
            model.data(model.index(0, 0)).toString().section(QLatin1Char('\n'), 0, 0),
            confirm.title(),
            QStringLiteral("%1 %2").arg(translated("SafetyProjectReport", "Pattern")).arg(1)};
    };
    // The page's label is the profile's title.
    const auto startRestart = [](const QString &code) {
        return Texts([code] {
            return QStringList{profileTitle("interlock", "start_restart", code),
                               translated("FunctionReportWidget", "Start / restart"),
                               translated("QObject", "Start / restart"),
                               translated("SettingAlterations", "restart mode")};
        });
    };
    const auto manualAuto = [](const QString &code) {
        return Texts([code] {
            return QStringList{profileTitle("interlock", "start_restart", code, 0),
                               FunctionReportTexts::startRestartText(0),
                               ReportTextTables::startRestartTexts().value(0)};
        });
    };
    const Texts sequenceLabel = [] {
        return QStringList{translated("MutingSettingWidget", "Muting input sequence"),
                           translated("FunctionReportWidget", "Muting input sequence"),
                           translated("QObject", "Muting input sequence"),
                           translated("SettingAlterations", "muting input sequence")};
    };
    const Texts intervalLabel = [] {
        return QStringList{translated("MutingSettingWidget", "Time interval between inputs"),
                           translated("FunctionReportWidget", "Time interval between inputs"),
                           translated("QObject", "Time interval between inputs"),
                           translated("SettingAlterations", "muting input time difference")};
    };
    const Texts bitInfo = [] {
        return QStringList{translated("FunctionSelector", "Bit info")};
    };
    const Texts lineTool = [] {
        return QStringList{translated("DrawToolFrame", "Line")};
    };
    // The transmit rows of the protection and muting regions, and the
    // other messages of their transmission.
    const Texts protectionAreas = [] {
        return QStringList{
            translated("SensorTransmitWidget", "Transmitting and verifying protection areas..."),
            translated("SensorTransmitWidget", "Protection area settings transmission completed."),
            translated("TransmissionHandOver",
                       "Transmission failed while configuring the protection areas."),
            translated("MainWindow", "Reading the protection areas.")};
    };
    const Texts mutingAreas = [] {
        return QStringList{
            translated("SensorTransmitWidget", "Transmitting and verifying  muting areas..."),
            translated("SensorTransmitWidget", "Muting area settings transmission completed."),
            translated("TransmissionHandOver",
                       "Transmission failed while configuring the muting areas."),
            translated("MainWindow", "Reading the muting areas.")};
    };
    // The welcome page and the recorder's and player's titles say the
    // filters' word.
    const Texts measurementFileTitles = [] {
        return QStringList{
            translated("WelcomeWindowWidget", "Open project file \nor measurement file"),
            translated("LogPlayerWidget", "Open measurement file"),
            translated("LogRecorderWidget", "Save measurement file"),
            translated("LogRecorderWidget", "Start recording to Log file")};
    };
    // A single region: the Area page's word and the edit menu's.
    const Texts regionWords = [] {
        return QStringList{translated("AreaView", "Regions"),
                           translated("MainWindow", "Delete single zone"),
                           translated("MainWindow", "Copy single zone"),
                           translated("MainWindow", "Cut single zone"),
                           translated("MainWindow", "Paste single zone")};
    };
    // The mouse read-out at rest and on hover, over the areas, the monitor
    // and the detection log.
    const Texts stepReadOut = [] {
        const QString none = QStringLiteral("--");
        return QStringList{translated("PlotAreaForm", "Step : --"),
                           translated("AreaEditionWidget", "Step : %1").arg(none),
                           translated("SensorMonitorWidget", "Step : %1").arg(none),
                           translated("DetectionLogReportWidget", "Step : %1").arg(none)};
    };
    const Texts angleReadOut = [] {
        const QString none = QStringLiteral("--");
        // The read-outs' unit in brackets, in the language's form.
        static const QRegularExpression unit(QStringLiteral("\\[[^\\]]*\\]$"));
        return QStringList{
            translated("PlotAreaForm", "Angle : --"),
            translated("AreaEditionWidget", "Angle : %1[deg]").arg(none).remove(unit),
            translated("SensorMonitorWidget", "Angle : %1[deg]").arg(none).remove(unit),
            translated("DetectionLogReportWidget", "Angle : %1[deg]").arg(none).remove(unit)};
    };

    // The encoder band's area: the page's band table without comments,
    // Confirm's and the report page's band table.
    const Texts encoderAreaValue = [] {
        EncoderSpeedTableModel page;
        page.setDivisorCount(1);
        page.setSelectArea(0, 1);
        ReportTableSpeedModel confirm;
        confirm.append(-10, 10, 1);
        return QStringList{page.data(page.index(0, EncoderSpeedTableModel::AreaColumn)).toString(),
                           confirm.index(1, 2).data().toString().trimmed()};
    };
    // The interlock's reset signal: page, Confirm and the PDF.
    const Texts resetSignal = [] {
        return QStringList{translated("InterlockSettingWidget", "Reset/RES_REQ signal"),
                           translated("FunctionReportWidget", "Reset/RES_REQ signal"),
                           translated("QObject", "Reset/RES_REQ signal")};
    };
    // The display's upside-down setting: the Sensing page's check box,
    // Confirm and the PDF.
    const Texts upsideDown = [] {
        SensingSettingWidget page;
        const QCheckBox *box = page.findChild<QCheckBox *>(QStringLiteral("upsideDownCheckBox"));
        return QStringList{box ? box->text() : QString(),
                           FunctionReportTexts::orientationText(false),
                           ReportTextTables::orientationTexts().value(false)};
    };

    // The Function page's group titles and check boxes say their state in
    // the language's brackets, the group titles with and without a check
    // box alike.
    const Texts stateTitles = [] {
        InterlockSettingWidget interlock;
        MutingSettingWidget muting;
        EncoderInputSettingWidget encoder;
        AreaSequenceSettingWidget sequence;
        SensingSettingWidget sensing;
        const auto title = [](const QWidget &page, const char *name) {
            const auto *box = page.findChild<QGroupBox *>(QLatin1String(name));
            return box ? box->title() : QString();
        };
        const auto *upsideDown
            = sensing.findChild<QCheckBox *>(QStringLiteral("upsideDownCheckBox"));
        return QStringList{title(interlock, "groupInterlock1"),
                           title(interlock, "groupInterlock2"),
                           title(muting, "groupMuting1"),
                           title(muting, "groupMuting2"),
                           title(encoder, "groupBox_3"),
                           title(sequence, "groupBox"),
                           upsideDown ? upsideDown->text() : QString()};
    };

    // The UDP data types, one bracket width in the group: the Sensing
    // page's choice, Confirm and the PDF.
    const auto udpDataType = [](int type, const char *button) {
        return Texts([type, button] {
            SensingSettingWidget page;
            const auto *choice = page.findChild<QRadioButton *>(QLatin1String(button));
            return QStringList{choice ? choice->text() : QString(),
                               FunctionReportTexts::udpDataTypeText(type),
                               SafetyProjectReport::udpDataTypeText(type)};
        });
    };

    row("muting order", "ja", mutingOrder, "MUTING1 - MUTING2");
    row("muting order", "zh", mutingOrder, "MUTING1 - MUTING2");
    row("muting order back", "ja", mutingOrderBack, "MUTING2 - MUTING1");
    row("muting order back", "zh", mutingOrderBack, "MUTING2 - MUTING1");
    row("muting minutes", "ja", mutingMinutes, "1分");
    row("muting minutes", "zh", mutingMinutes, "1分钟");
    row("override minutes", "zh", overrideMinutes, "6分钟");
    row("measurement file", "ja", measurementFile, "計測ファイル", {"計測ファイル（`.dsx`）"},
        {"ログファイル"});
    row("measurement file", "zh", measurementFile, "测量文件", {"测量文件（`.dsx`）"},
        {"日志文件"});
    row("encoder area column", "ja", encoderArea, "エリアを選択");
    row("encoder area column", "zh", encoderArea, "选择区域");
    row("pattern", "ja", patternOne, "パターン 1");
    row("pattern", "zh", patternOne, "方案 1");
    row("start restart", "ja", startRestart(QStringLiteral("ja")), "起動/再起動");
    row("start restart", "zh", startRestart(QStringLiteral("zh")), "启动/重启");
    row("manual auto", "ja", manualAuto(QStringLiteral("ja")), "手動 / 自動");
    row("manual auto", "zh", manualAuto(QStringLiteral("zh")), "手动 / 自动");
    row("muting input sequence", "ja", sequenceLabel, "ミューティング入力順序",
        {"ミューティング入力順序"});
    row("muting input sequence", "zh", sequenceLabel, "屏蔽输入顺序", {"屏蔽输入顺序"});
    row("muting time interval", "ja", intervalLabel, "入力間の時間間隔", {"入力間の時間間隔"});
    row("muting time interval", "zh", intervalLabel, "输入之间的时间间隔", {"输入之间的时间间隔"});
    row("bit info", "ja", bitInfo, "ビット情報", {"FSoE のビット情報"}, {"ビットマップ"});
    row("bit info", "zh", bitInfo, "位信息", {"FSoE 位信息"}, {"位映射"});
    row("line tool", "ja", lineTool, "直線", {"描画ツール: 直線"});
    row("line tool", "zh", lineTool, "直线", {"绘图工具：直线"});
    row("measurement file titles", "ja", measurementFileTitles, "計測ファイル", {}, {}, true);
    row("measurement file titles", "zh", measurementFileTitles, "测量文件", {}, {}, true);
    row("protection areas", "ja", protectionAreas, "保護エリア",
        {"各保護エリアにミューティングエリアができます"}, {"保護領域"}, true);
    row("protection areas", "zh", protectionAreas, "保护区域", {"每个保护区域都有一个屏蔽区域"},
        {"保护区域段"}, true);
    row("muting areas", "ja", mutingAreas, "ミューティングエリア", {}, {"ミューティング領域"},
        true);
    row("muting areas", "zh", mutingAreas, "屏蔽区域", {}, {"屏蔽区域段"}, true);
    row("single region", "ja", regionWords, "領域", {"領域やエリア全体"}, {"ゾーン"}, true);
    row("single region", "zh", regionWords, "区域段", {"单个区域段"}, {}, true);
    row("step read-out", "ja", stepReadOut, "");
    row("step read-out", "zh", stepReadOut, "扫描步：--");
    row("angle read-out", "ja", angleReadOut, "");
    row("angle read-out", "zh", angleReadOut, "角度：--");
    row("encoder area value", "ja", encoderAreaValue, "エリア 2");
    row("encoder area value", "zh", encoderAreaValue, "区域 2");
    row("reset signal", "ja", resetSignal, "リセット/RES_REQ 信号", {"リセット/RES_REQ 信号"});
    row("reset signal", "zh", resetSignal, "复位/RES_REQ 信号", {"复位/RES_REQ 信号"});
    row("upside down", "ja", upsideDown, "上下反転設定（無効）");
    row("upside down", "zh", upsideDown, "倒置安装设置（禁用）");
    row("state in titles", "ja", stateTitles, "設定（", {}, {}, true);
    row("state in titles", "zh", stateTitles, "设置（", {}, {}, true);
    row("udp status", "ja", udpDataType(0, "xr00"), "状態のみ（XR00）");
    row("udp status", "zh", udpDataType(0, "xr00"), "仅状态（XR00）");
    row("udp distance", "ja", udpDataType(1, "ar02"), "状態 + 距離（AR02）");
    row("udp distance", "zh", udpDataType(1, "ar02"), "状态 + 距离（AR02）");
    row("udp intensity", "ja", udpDataType(2, "ar04"), "状態 + 距離 + 受光強度（AR04）");
    row("udp intensity", "zh", udpDataType(2, "ar04"), "状态 + 距离 + 强度（AR04）");
    row("udp full step", "ja", udpDataType(3, "ar07"), "状態 + 全ステップ距離（AR07）");
    row("udp full step", "zh", udpDataType(3, "ar07"), "状态 + 全步距离（AR07）");
}

// One word per thing in Japanese and Chinese: the page, Confirm, the PDF
// report, the dialogs and the manual name a thing alike.
void TestReportTexts::oneWordPerThing()
{
    QFETCH(QString, code);
    QFETCH(Texts, texts);
    QFETCH(QString, word);
    QFETCH(QStringList, documented);
    QFETCH(QStringList, avoided);
    QFETCH(bool, within);

    const LanguageScope language(code);
    QVERIFY(language.isInstalled());
    const QStringList said = texts();
    QVERIFY(!said.isEmpty());
    for (const QString &text : said) {
        QVERIFY(!text.isEmpty());
        if (within)
            QVERIFY2(text.contains(word), qPrintable(text));
        else
            QCOMPARE(text, said.first());
    }
    if (!within && !word.isEmpty())
        QCOMPARE(said.first(), word);

    const QString documents = documentText(QStringLiteral("manual"), code)
                              + documentText(QStringLiteral("xml-format"), code);
    QVERIFY(!documents.isEmpty());
    for (const QString &text : documented)
        QVERIFY2(documents.contains(text), qPrintable(text));
    for (const QString &text : avoided)
        QVERIFY2(!documents.contains(text), qPrintable(text));
}

void TestReportTexts::punctuationOfTheTranslations_data()
{
    noEnglishLeftInTheReport_data();
}

// Every Japanese and Chinese translation keeps its language's colon, no
// ASCII exclamation mark and no blank before a particle; a progress text or
// a command that opens a dialog ends in "…", never in ASCII dots.
void TestReportTexts::punctuationOfTheTranslations()
{
    QFETCH(QString, code);
    const QStringList texts = translations(code);
    QVERIFY(texts.size() > 1000);
    QStringList faults;
    for (const QString &text : texts) {
        faults << punctuationFaults(code, text);
        if (text.endsWith(QLatin1String("...")))
            faults << text;
    }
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

void TestReportTexts::glossaryHolds_data()
{
    QTest::addColumn<int>("term");
    const QList<GlossaryTerm> terms = glossary();
    QVERIFY(terms.size() > 10);
    for (int i = 0; i < terms.size(); ++i)
        QTest::addRow("%s", qPrintable(terms.at(i).name)) << i;
}

// Every term of the glossary takes its one form wherever it appears: the
// translations (screen, Confirm, messages and the PDF's texts), the sensor
// profile's titles, the PDF report as it reads, the manual and the XML
// format document; its wrong forms appear nowhere.
void TestReportTexts::glossaryHolds()
{
    QFETCH(int, term);
    const GlossaryTerm entry = glossary().at(term);
    QHash<QString, QHash<MessageKey, QString>> translated;
    QHash<QString, QHash<MessageKey, QString>> titles;
    QHash<QString, QHash<MessageKey, QString>> report;
    QHash<QString, QHash<QString, QHash<MessageKey, QString>>> documents;
    for (const QString &code : glossaryLanguages) {
        translated.insert(code, translationsByMessage(code));
        QVERIFY(translated.value(code).size() > 1000);
        titles.insert(code, profileTitles(code));
        QVERIFY(titles.value(code).size() > 20);
        const QStringList lines = reportLines(code);
        QVERIFY(lines.size() > 100);
        // The report's lines do not pair up across languages: the whole
        // text is one place.
        report[code].insert(QString(), lines.join(QLatin1Char('\n')));
        for (const QString &document : {QStringLiteral("manual"), QStringLiteral("xml-format")}) {
            const QStringList lines = documentReadLines(document, code);
            QVERIFY(lines.size() > 100);
            documents[document].insert(code, numberedLines(lines));
        }
    }
    QStringList faults = glossaryFaults(entry, QStringLiteral("translations"), translated)
                         + glossaryFaults(entry, QStringLiteral("profile"), titles)
                         + glossaryFaults(entry, QStringLiteral("PDF report"), report);
    for (auto it = documents.begin(); it != documents.end(); ++it)
        faults << glossaryFaults(entry, it.key(), it.value());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestReportTexts::noEnglishLeftInTheTranslations_data()
{
    noEnglishLeftInTheReport_data();
}

// The Japanese and Chinese translations and profile titles hold no English
// word but the names every language keeps.
void TestReportTexts::noEnglishLeftInTheTranslations()
{
    QFETCH(QString, code);
    static const QRegularExpression kept(QStringLiteral(
        "^("
        // bus, interface and product names, and English as the language menu names it
        "FSoE|FoE|EtherCAT|Ethernet|Qt|English|"
        // the auxiliary outputs' signals, named alike by the sensor profile
        "Reset|Muting|Request[12]|Output[12]|"
        // units and file suffixes
        "\\d*(mm|ms|m|cm)|/cm|cm/|\\.[a-z]+|"
        // key names, the times sign and a profile key the message quotes
        "Ctrl(\\+[A-Za-z]+)+|x|widget_type"
        ")$"));
    QStringList texts = translationsByMessage(code).values();
    texts << profileTitles(code).values();
    QVERIFY(texts.size() > 1000);
    QStringList left;
    for (const QString &text : texts) {
        for (const QString &word : englishWords(text)) {
            if (!kept.match(word).hasMatch() && !left.contains(word))
                left << word;
        }
    }
    left.sort();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
}

void TestReportTexts::oneTranslationPerSentence_data()
{
    noEnglishLeftInTheReport_data();
}

// A sentence reads the same wherever the window shows it: every message
// that ends as a sentence (or as a progress text, or with a colon before a
// list) takes one translation in all its contexts. Single words may take
// the word their place needs ("Manual" of a mode, or of a document).
void TestReportTexts::oneTranslationPerSentence()
{
    QFETCH(QString, code);
    static const QRegularExpression sentenceEnd(QStringLiteral("[.?!:]$"));
    QMap<QString, QStringList> bySource;
    const QHash<MessageKey, QString> texts = translationsByMessage(code);
    QVERIFY(texts.size() > 1000);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QStringList key = it.key().split(QChar(4));
        const QString source = key.value(1);
        // A comment tells two meanings of the same words apart.
        if (!key.value(2).isEmpty() || !sentenceEnd.match(source).hasMatch())
            continue;
        QStringList &said = bySource[source];
        if (!said.contains(it.value()))
            said << it.value();
    }
    QStringList twice;
    for (auto it = bySource.cbegin(); it != bySource.cend(); ++it) {
        if (it.value().size() > 1)
            twice << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(" | "));
    }
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));
}

ZW_TEST_MAIN(TestReportTexts)
#include "tst_reporttexts.moc"
