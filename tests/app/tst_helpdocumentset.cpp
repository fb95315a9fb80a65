#include "applicationidentity.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "helpdocuments.h"
#include "helpdocumentset.h"
#include "mainwindow.h"
#include "scriptedprompts.h"
#include "support_emulatorwindow.h"
#include "support_nomodelwarning.h"
#include "testprogram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

const QString docsFolder = QStringLiteral(ZW_DOCS_SOURCES);

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The message box texts a document quotes: every line of a Markdown block
// quote ("> text"), in document order.
QStringList quotedLines(const QString &markdown)
{
    QStringList lines;
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("> ")))
            lines << line.mid(2).trimmed();
    }
    return lines;
}

// The sentences a document quotes in its running text, in the language's
// quotation marks ("..." in English, 「...」 in Japanese, “...” in Chinese)
// and ending as a sentence does, or as a progress text does (a word, then
// "..." in English and "…" in Japanese and Chinese): the window's words, as
// block quotes are.
QStringList quotedSentences(const QString &markdown, const QString &language)
{
    static const QHash<QString, QRegularExpression> sentence{
        {QStringLiteral("en"), QRegularExpression(QStringLiteral("\"([^\"\n]+[.?!])\""))},
        {QStringLiteral("ja"),
         QRegularExpression(QStringLiteral(
             "「([^」\n]+(?:[。？]|(?!\\p{P})[\\p{Han}\\p{Hiragana}\\p{Katakana}ー]…))」"))},
        {QStringLiteral("zh"),
         QRegularExpression(QStringLiteral(
             "“([^”\n]+(?:[。？]|(?!\\p{P})[\\p{Han}\\p{Hiragana}\\p{Katakana}]…))”"))}};
    QStringList sentences;
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("> ")))
            continue;
        QRegularExpressionMatchIterator it = sentence.value(language).globalMatch(line);
        while (it.hasNext())
            sentences << it.next().captured(1);
    }
    return sentences;
}

// One line of a message of the code and the same line of its translation.
struct MessageLine
{
    QString source;
    QString translation;
};

// The lines of every message of a translation file, source beside
// translation where both have the same number of lines (a box built from
// several messages shows each on its own line).
QVector<MessageLine> messageLines(const QString &tsPath)
{
    QVector<MessageLine> lines;
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    QXmlStreamReader reader(&file);
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            const QString translation = reader.readElementText();
            const QStringList sourceLines = source.split(QLatin1Char('\n'));
            const QStringList translationLines = translation.split(QLatin1Char('\n'));
            for (int i = 0; i < sourceLines.size(); ++i) {
                const QString line = sourceLines.at(i).trimmed();
                const QString translated = sourceLines.size() == translationLines.size()
                                               ? translationLines.at(i).trimmed()
                                               : QString();
                lines.append({line, translated});
            }
        }
    }
    return lines;
}

// A message line as a pattern: its place markers (%1, %2, ...) stand for
// whatever the document puts there. An English line that is mostly place
// markers ("Area %1") would fit nearly any quote, so it needs some text of its
// own; its translation is then matched as it stands, however short.
bool quotes(const QString &quoted, const QString &message, bool english = true)
{
    if (message.isEmpty())
        return false;
    if (!message.contains(QLatin1Char('%')))
        return quoted == message;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    if (english && QString(message).remove(marker).size() < 10)
        return false;
    QString pattern = QRegularExpression::escape(message);
    pattern.replace(QRegularExpression(QStringLiteral("\\\\?%\\d")), QStringLiteral(".+"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern))
        .match(quoted)
        .hasMatch();
}

// The translation of one message of a context; empty when the file has none.
QString translationOf(const QString &tsPath, const QString &context, const QString &source)
{
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader reader(&file);
    QString name;
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name"))
            name = reader.readElementText();
        else if (reader.name() == QLatin1String("source"))
            current = reader.readElementText();
        else if (reader.name() == QLatin1String("translation") && name == context
                 && current == source)
            return reader.readElementText();
    }
    return QString();
}

QString tsFile(const QString &language)
{
    return QStringLiteral(ZW_TRANSLATION_SOURCES "/zonewright_%1.ts").arg(language);
}

QString documentSource(const QString &document, const QString &language)
{
    return docsFolder + QStringLiteral("/%1/%2/%1.md").arg(document, language);
}

QString run(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
          && process.exitCode() == 0;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The headings of a Markdown source, as text.
QStringList headings(const QString &markdown)
{
    QStringList titles;
    static const QRegularExpression heading(QStringLiteral("^#+\\s+(.*)$"),
                                            QRegularExpression::MultilineOption);
    auto it = heading.globalMatch(markdown);
    while (it.hasNext())
        titles << it.next().captured(1).trimmed();
    return titles;
}

QString comparable(QString text)
{
    // Ligatures (fi) come out of the PDF as one character; line breaks and
    // spaces as the layout put them.
    return text.normalized(QString::NormalizationForm_KC).simplified().remove(QLatin1Char(' '));
}

} // namespace

class HelpDocumentSetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quotedMessagesExist_data();
    void quotedMessagesExist();
    void quotedSentencesExist_data();
    void quotedSentencesExist();
    void documentsArePrintedForA4_data();
    void documentsArePrintedForA4();
    void manualQuotesTheWindowsWords_data();
    void manualQuotesTheWindowsWords();
    void manualNamesItsOwnDocuments_data();
    void manualNamesItsOwnDocuments();
    void helpMenuOpensTheDocument_data();
    void helpMenuOpensTheDocument();
    void olderEditionIsReplaced();

private:
    QTemporaryDir m_program;
};

void HelpDocumentSetTest::initTestCase()
{
    ApplicationIdentity::apply();
    QVERIFY(m_program.isValid());
    HelpDocumentSet documents(docsFolder, 1);
    QVERIFY2(documents.build(m_program.path()), qPrintable(documents.error()));
}

void HelpDocumentSetTest::quotedMessagesExist_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("language");
    for (const char *document : {"manual", "xml-format"}) {
        for (const QString &language : HelpDocumentSet::languages())
            QTest::addRow("%s %s", document, qPrintable(language))
                << QString::fromLatin1(document) << language;
    }
}

// Every line a document quotes is a line of one of the code's messages in
// that language, and the translated documents quote the translations of the
// English document's lines, in the same order.
void HelpDocumentSetTest::quotedMessagesExist()
{
    QFETCH(QString, document);
    QFETCH(QString, language);
    const QStringList english
        = quotedLines(readText(documentSource(document, QStringLiteral("en"))));
    const QStringList quoted = quotedLines(readText(documentSource(document, language)));
    QVERIFY(english.size() >= 10);
    QCOMPARE(quoted.size(), english.size());
    const QVector<MessageLine> messages = messageLines(tsFile(language));
    QVERIFY(!messages.isEmpty());
    for (int i = 0; i < quoted.size(); ++i) {
        bool found = false;
        for (const MessageLine &message : messages) {
            if (!quotes(english.at(i), message.source))
                continue;
            const QString &text
                = language == QLatin1String("en") ? message.source : message.translation;
            if (quotes(quoted.at(i), text, language == QLatin1String("en"))) {
                found = true;
                break;
            }
        }
        QVERIFY2(found, qPrintable(QStringLiteral("not a message: \"%1\"").arg(quoted.at(i))));
    }
}

void HelpDocumentSetTest::quotedSentencesExist_data()
{
    quotedMessagesExist_data();
}

// Every sentence a document quotes in its running text is a line of one of
// the code's messages in that language.
void HelpDocumentSetTest::quotedSentencesExist()
{
    QFETCH(QString, document);
    QFETCH(QString, language);
    const QStringList quoted
        = quotedSentences(readText(documentSource(document, language)), language);
    if (document == QLatin1String("manual"))
        QVERIFY(quoted.size() >= 10);
    const bool english = language == QLatin1String("en");
    const QVector<MessageLine> messages = messageLines(tsFile(language));
    QVERIFY(!messages.isEmpty());
    QStringList unknown;
    for (const QString &sentence : quoted) {
        // A translation is taken only where its English line has text of its
        // own beside the place markers, as an English line must.
        const bool found = std::any_of(messages.cbegin(), messages.cend(), [&](const auto &line) {
            return english ? quotes(sentence, line.source)
                           : quotes(sentence, line.translation, false)
                                 && (!line.source.contains(QLatin1Char('%'))
                                     || quotes(line.source, line.source));
        });
        if (!found)
            unknown << sentence;
    }
    QVERIFY2(unknown.isEmpty(),
             qPrintable(QStringLiteral("not a message: \"%1\"").arg(unknown.join("\", \""))));
}

void HelpDocumentSetTest::documentsArePrintedForA4_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("pdf");
    HelpDocumentSet documents(docsFolder, 1);
    for (const HelpDocumentSet::Document &document : documents.documents())
        QTest::newRow(qPrintable(document.target)) << document.source << document.target;
}

// Each PDF has A4 pages, embeds every font it uses and holds the headings of
// its source.
void HelpDocumentSetTest::documentsArePrintedForA4()
{
    QFETCH(QString, source);
    QFETCH(QString, pdf);
    const QString path = QDir(m_program.path()).filePath(pdf);
    QVERIFY(QFile::exists(path));
    bool ok = false;

    const QString info = run(QStringLiteral("pdfinfo"), {path}, &ok);
    QVERIFY2(ok, "pdfinfo (poppler-utils) failed");
    const int pages
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QVERIFY(pages > 0);
    const QString sizes = run(QStringLiteral("pdfinfo"),
                              {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                               QString::number(pages), path},
                              &ok);
    QVERIFY(ok);
    QCOMPARE(sizes.count(QRegularExpression(QStringLiteral("Page +\\d+ size: .*\\(A4\\)"))), pages);

    const QStringList fonts
        = run(QStringLiteral("pdffonts"), {path}, &ok).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(ok);
    QVERIFY(fonts.size() > 2);
    // Two header lines; then name, type, encoding, emb, sub, uni, object id.
    for (const QString &line : fonts.mid(2)) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY(columns.size() >= 7);
        QVERIFY2(columns.at(columns.size() - 5) == QLatin1String("yes"), qPrintable(line));
    }

    const QString text = comparable(
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")}, &ok));
    QVERIFY(ok);
    const QStringList titles = headings(readText(source));
    QVERIFY(titles.size() >= 4);
    for (const QString &title : titles)
        QVERIFY2(text.contains(comparable(title)), qPrintable(title));
}

void HelpDocumentSetTest::manualQuotesTheWindowsWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    const QList<QPair<const char *, const char *>> messages{
        // The refusal of a close while a transmission runs.
        {"MainWindow", "A transmission is running."},
        {"MainWindow", "The application can be closed when it has ended."},
        // The progress text of a connect, quoted in the running text.
        {"ConnectionWidget", "Connecting to sensor..."},
        // The recorders' refusals on a disk without room.
        {"RecordingRoom", "Recording into %1 was not started: it needs %2 of room on the disk, "
                          "and %3 are free."},
        {"RecordingRoom", "The event recorder was not started: each event file in %1 needs %2 "
                          "of room on the disk, and %3 are free."},
        // The boxes of a read cut off, and the way back to what was kept.
        {"ConnectionController", "The configuration from before the read was kept."},
        {"ConnectionController", "To return to it, connect again, choose Configuration and "
                                 "answer No when asked whether to read settings from sensor."},
        // The question of entering the setting mode, and the read's own.
        {"ModeController", "The application is transitioning to setting mode."},
        {"ModeController", "Do you want to read settings from sensor?"},
        {"SettingsReadProcedure", "The application is reading settings from sensor."},
        // Leaving the setting mode, and the boxes of a link's end.
        {"ConnectionController", "Normal operation will continue with the previous settings if "
                                 "the sensor is disconnected."},
        {"ConnectionController", "Please restart the sensor."},
        // The writes left unanswered, with their advice.
        {"ConnectionController", "The sensor did not answer the login to its setting mode: it "
                                 "may or may not be in setting mode."},
        {"SensorDefaultMachine", "The sensor did not answer the initialization: it may or may not "
                                 "have been initialized."},
        {"PasswordRequests", "The sensor did not answer the change of its password: it may or "
                             "may not hold the new password."},
        {"TransmissionHandOver", "The sensor did not answer the confirmation of the transmission: "
                                 "it may or may not have stored the configuration."},
        {"TransmissionHandOver", "Restart the sensor, then read the configuration back from it to "
                                 "check what it holds."},
        // The box of a default restore the scanner refused.
        {"SensorDefaultMachine", "Sensor initialization process failed."},
        {"SensorDefaultMachine",
         "The sensor refused the initialization: its settings were not changed."},
        // The advice of the box of a login the link's end left unanswered.
        {"ConnectionController",
         "Restart the sensor: it then returns to normal operation with its previous settings."},
        // How the link ended when the scanner refused until the window gave
        // it up.
        {"LinkFailure", "The application closed the connection to %1."},
        // The waits and progress texts that name the configuration.
        {"SensorWaitHold", "Identifying the sensor..."},
        {"ModeController", "Reading the settings from sensor..."},
        {"ProjectFileCommands", "Saving the settings to file..."},
        {"ProjectFileCommands", "Retrieving the settings from file..."},
        {"ProjectFileCommands", "Initializing sensor settings..."},
        {"LogRecorderWidget", "Saving the Sensor settings to file..."},
        {"LogPlayerWidget", "Retrieving the sensor settings from file..."},
        // The questions before a command replaces the configuration.
        {"ProjectFileCommands", "The application is initializing settings."},
        {"SettingsReadProcedure", "The application is loading settings from file."},
        // The configuration read from the scanner, as the editor changed it.
        {"SettingAlterations",
         "The settings read cannot be shown as they are. The editor changed them:"},
        // The lines of an import's changes, one translation wherever shown.
        {"XmlProjectManager", "Unsupported response time is reset to the nearest value."},
        {"XmlProjectManager", "Unsupported scan skip count is reset to default."},
        {"XmlProjectManager", "Unsupported characters from the area comment is removed."},
        {"XmlProjectManager", "XML file format is not supported."},
        {"AreaEditionWidget", "Scan skip count function is disabled."},
        {"ProjectManager",
         "Input E enable setting is not supported, 8 patterns configuration is disabled."},
        {"ModeController", "Please reconfigure the device."},
        {"FileErrorResponse", "The file could not be found."},
        {"SaveFileName", "Do you want to replace it?"},
        // The box of a wait without a box of its own ended by Disconnect.
        {"SensorWaitHold", "The connection was closed before the sensor answered the login to "
                           "its setting mode."},
        {"ConnectionController", "The sensor returned to normal operation."},
        {"SensorWaitHold", "The connection was closed before the sensor was identified."},
        {"SensorWaitHold", "The connection was closed before the sensor sent its logs."},
        {"SensorWaitHold", "The connection was closed before the sensor answered the clearing of "
                           "its log."},
        {"HelpDocuments", "The application could not open the manual file %1."}};
    for (const QString &language : HelpDocumentSet::languages()) {
        for (const auto &message : messages)
            QTest::addRow("%s %s", qPrintable(language), message.second)
                << language << QString::fromLatin1(message.first)
                << QString::fromLatin1(message.second);
    }
}

// The manual of each language quotes these messages of the window as the
// window shows them, and its PDF reads as its source: a box's line in a
// block quote or a sentence in the running text.
void HelpDocumentSetTest::manualQuotesTheWindowsWords()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    const bool english = language == QLatin1String("en");
    const QString shown = english ? source : translationOf(tsFile(language), context, source);
    QVERIFY2(!shown.isEmpty(), qPrintable(context + QStringLiteral(": no translation")));

    const QString path = documentSource(QStringLiteral("manual"), language);
    const QString markdown = readText(path);
    const QStringList quoted = quotedLines(markdown) + quotedSentences(markdown, language);
    const auto found = std::find_if(quoted.cbegin(), quoted.cend(), [&](const QString &line) {
        return quotes(line, shown, english);
    });
    QVERIFY2(found != quoted.cend(), qPrintable(QStringLiteral("not quoted: ") + shown));

    HelpDocumentSet documents(docsFolder, 1);
    QString pdf;
    for (const HelpDocumentSet::Document &document : documents.documents()) {
        if (QFileInfo(document.source) == QFileInfo(path))
            pdf = QDir(m_program.path()).filePath(document.target);
    }
    QVERIFY(QFile::exists(pdf));
    bool ok = false;
    QString pages
        = run(QStringLiteral("pdftotext"),
              {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}, &ok);
    QVERIFY(ok);
    // A quote may run over the end of a page: the page's number under it and
    // the page break are no part of it.
    static const QRegularExpression pageEnd(QStringLiteral("\\n\\d+\\n*\\f"));
    pages.replace(pageEnd, QStringLiteral("\n"));
    const QString text = comparable(pages);
    QVERIFY2(text.contains(comparable(*found)), qPrintable(*found));
}

void HelpDocumentSetTest::manualNamesItsOwnDocuments_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : HelpDocumentSet::languages())
        QTest::newRow(qPrintable(language)) << language;
}

// The file names a manual gives as examples (a manual or format document
// missing, or opened by no program) are those of its own language, as its
// reader's Help menu looks for them.
void HelpDocumentSetTest::manualNamesItsOwnDocuments()
{
    QFETCH(QString, language);
    static const QRegularExpression name(
        QStringLiteral("(?:QXR_EC_Manual_K2738815_\\S*|XMLFileFormat)_([a-z]+)\\.pdf"));
    const QString markdown = readText(documentSource(QStringLiteral("manual"), language));
    const QString tag = HelpDocumentSet::languageTag(language);
    QStringList named;
    QStringList foreign;
    for (QRegularExpressionMatchIterator it = name.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        named << match.captured(0);
        if (match.captured(1) != tag)
            foreign << match.captured(0);
    }
    // The manual's own, the manual pattern and the format document.
    QVERIFY2(named.size() >= 3, qPrintable(named.join(QStringLiteral(", "))));
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QStringLiteral(", "))));
}

void HelpDocumentSetTest::helpMenuOpensTheDocument_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US"
                             << "actionEnglish"
                             << "en";
    QTest::newRow("Japanese") << "ja_JP"
                              << "actionJapanese"
                              << "ja";
    QTest::newRow("Chinese") << "zh_CN"
                             << "actionChinese"
                             << "zh";
}

// Help › Manual and Help › XML file format hand the built document of the
// window's language to the desktop.
void HelpDocumentSetTest::helpMenuOpensTheDocument()
{
    QFETCH(QString, locale);
    QFETCH(QString, action);
    QFETCH(QString, language);
    QSettings().clear();
    QSettings().setValue(QStringLiteral("currentLanguage"), locale);
    QTemporaryDir plugins;
    FakeDesktopIntegration desktop;
    FakeDeviceWatcher watcher;
    ScriptedPrompts prompts;
    MainWindowEnvironment environment
        = emulatorWindowEnvironment(plugins.path(), &desktop, &watcher, &prompts);
    environment.applicationFolder = m_program.path();
    MainWindow window(nullptr, nullptr, environment);
    QVERIFY(takeNoModelWarning(prompts));
    for (const char *name : {"actionEnglish", "actionJapanese", "actionChinese"}) {
        auto *languageAction = window.findChild<QAction *>(QLatin1String(name));
        QVERIFY(languageAction);
        QCOMPARE(languageAction->isChecked(), action == QLatin1String(name));
    }

    window.findChild<QAction *>(QStringLiteral("actionManual"))->trigger();
    window.findChild<QAction *>(QStringLiteral("actionXML_file_format"))->trigger();

    const HelpDocumentSet documents(docsFolder, 1);
    const QDir program(m_program.path());
    QCOMPARE(desktop.openedFiles,
             QStringList({program.filePath(documents.manualTarget(language)),
                          program.filePath(HelpDocumentSet::formatTarget(language))}));
    for (const QString &opened : desktop.openedFiles)
        QVERIFY(QFile::exists(opened));
    // Neither "missing" nor "could not be opened".
    QVERIFY(prompts.texts().isEmpty());
}

// A build of a new edition leaves only that edition in the program folder,
// so the Help menu cannot pick an older one by its name.
void HelpDocumentSetTest::olderEditionIsReplaced()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QDir folder(program.path());
    for (const QString &name : {QStringLiteral("QXR_EC_Manual_K2738815_1_en.pdf"),
                                QStringLiteral("QXR_EC_Manual_K2738815_1_jp.pdf")}) {
        QFile old(folder.filePath(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
    }
    // One-line sources: the names matter here, not the contents.
    QTemporaryDir docs;
    QVERIFY(docs.isValid());
    HelpDocumentSet documents(docs.path(), 2);
    for (const HelpDocumentSet::Document &document : documents.documents()) {
        QVERIFY(QDir().mkpath(QFileInfo(document.source).absolutePath()));
        QFile source(document.source);
        QVERIFY(source.open(QIODevice::WriteOnly));
        QVERIFY(source.write("# Title\n") > 0);
    }
    QVERIFY2(documents.build(program.path()), qPrintable(documents.error()));
    HelpDocuments::Languages english;
    english.english = true;
    HelpDocuments::Languages japanese;
    japanese.japanese = true;
    QCOMPARE(HelpDocuments::manualPath(program.path(), english),
             folder.filePath(QStringLiteral("QXR_EC_Manual_K2738815_2_en.pdf")));
    QCOMPARE(HelpDocuments::manualPath(program.path(), japanese),
             folder.filePath(QStringLiteral("QXR_EC_Manual_K2738815_2_jp.pdf")));
    QCOMPARE(folder.entryList({QStringLiteral("QXR_EC_Manual_*")}).size(), 3);
}

ZW_TEST_MAIN(HelpDocumentSetTest)
#include "tst_helpdocumentset.moc"
