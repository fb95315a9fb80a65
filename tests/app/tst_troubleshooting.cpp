#include "testprogram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// The manual's troubleshooting chapter explains every message box the
// application can show. The boxes are found in the code: every call of the
// prompts' information, warning, critical, question or message box, with the
// translated texts it is given. A box whose text is built elsewhere names
// where in the table below; a new such box fails until it is named there, so
// that no box can be left out of the manual. A line of a box that no user
// can meet is named in a table of its own, and the manual must not explain
// it.

namespace {

const QString codeRoot = QStringLiteral(ZW_SOURCE_ROOT);

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The end of the literal (string or character) that starts at index.
int literalEnd(const QString &text, int index)
{
    const QChar quote = text.at(index);
    for (int i = index + 1; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\'))
            ++i;
        else if (text.at(i) == quote)
            return i;
    }
    return text.size() - 1;
}

// The text from the bracket at open to its closing partner, both included;
// brackets inside literals do not count.
QString balanced(const QString &text, int open)
{
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\''))
            i = literalEnd(text, i);
        else if (c == QLatin1Char('/') && text.mid(i, 2) == QLatin1String("//"))
            i = qMax(i, text.indexOf(QLatin1Char('\n'), i));
        else if (c == QLatin1Char('(') || c == QLatin1Char('{'))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char('}')) && --depth == 0)
            return text.mid(open, i - open + 1);
    }
    return text.mid(open);
}

// The arguments of a call (its bracketed text), split at the top level.
QStringList arguments(const QString &call)
{
    QStringList list;
    QString current;
    int depth = 0;
    const QString inner = call.mid(1, call.size() - 2);
    for (int i = 0; i < inner.size(); ++i) {
        const QChar c = inner.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = literalEnd(inner, i);
            current += inner.mid(i, end - i + 1);
            i = end;
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'))
            --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            list << current.trimmed();
            current.clear();
        } else {
            current += c;
        }
    }
    list << current.trimmed();
    return list;
}

QString unescaped(const QString &literal)
{
    QString text;
    for (int i = 0; i < literal.size(); ++i) {
        if (literal.at(i) == QLatin1Char('\\') && i + 1 < literal.size()) {
            const QChar next = literal.at(++i);
            text += next == QLatin1Char('n') ? QLatin1Char('\n') : next;
        } else {
            text += literal.at(i);
        }
    }
    return text;
}

// The source texts of the translated messages in code: tr("..."),
// translate("context", "..."), QT_TRANSLATE_NOOP("context", "...") and
// QT_TR_NOOP("..."), adjacent literals joined.
QStringList messages(const QString &code)
{
    static const QRegularExpression call(
        QStringLiteral("\\b(?:tr|QT_TR_NOOP)\\s*\\(\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)"
                       "|\\b(?:translate|QT_TRANSLATE_NOOP)\\s*\\(\\s*\"[^\"]*\"\\s*,\\s*((?:\"(?:["
                       "^\"\\\\]|\\\\.)*\"\\s*)+)"));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList texts;
    auto it = call.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString literals
            = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        QString text;
        auto parts = literal.globalMatch(literals);
        while (parts.hasNext())
            text += unescaped(parts.next().captured(1));
        texts << text;
    }
    return texts;
}

// What is left of a text argument once its translated messages, their
// arguments and plain literals are taken out: empty when the box's text is
// all in the call itself.
QString builtPart(QString argument)
{
    // A function that only translates a message marked for translation
    // ("pageText(QT_TRANSLATE_NOOP(...))") builds nothing of its own.
    argument.remove(
        QRegularExpression(QStringLiteral("\\b\\w+\\s*\\(\\s*(?=QT_TRANSLATE_NOOP|QT_TR_NOOP)")));
    static const QRegularExpression translated(
        QStringLiteral("(?:\\w+::)?(?:tr|translate|QT_TRANSLATE_NOOP|QT_TR_NOOP|\\.arg)\\s*\\("));
    for (QRegularExpressionMatch match = translated.match(argument); match.hasMatch();
         match = translated.match(argument)) {
        const int open = match.capturedEnd() - 1;
        argument.remove(match.capturedStart(),
                        open - match.capturedStart() + balanced(argument, open).size());
    }
    argument.remove(
        QRegularExpression(QStringLiteral("\"(?:[^\"\\\\]|\\\\.)*\"|'(?:[^'\\\\]|\\\\.)*'")));
    argument.remove(QRegularExpression(QStringLiteral(
        "\\b(?:QStringLiteral|QLatin1Char|QLatin1String|QString)\\b|QMessageBox::\\w+")));
    argument.remove(QRegularExpression(QStringLiteral("[()+|\\s]")));
    return argument;
}

struct SourceFile
{
    QString name; // relative to the source root
    QString code;
};

QVector<SourceFile> sourceFiles()
{
    QVector<SourceFile> files;
    QDirIterator it(codeRoot, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.append({QDir(codeRoot).relativeFilePath(path), readText(path)});
    }
    std::sort(files.begin(), files.end(),
              [](const SourceFile &a, const SourceFile &b) { return a.name < b.name; });
    return files;
}

// Where the text of a box built elsewhere comes from: the messages of the
// bodies of the named functions ("file:function"; "file:*" for the whole
// file) and of the calls of the named functions ("file:function"; "*" as the
// file for every file); an empty file is the box's own. With neither, the
// function the box is shown from. Fragments are messages of those places
// that are only a part of a line (a name put into another message), not a
// line of their own.
struct BuiltBox
{
    QString file;
    QString builtPart; // what builtPart() leaves of its text arguments
    QStringList bodies;
    QStringList calls;
    QStringList fragments;
};

const QVector<BuiltBox> &builtBoxes()
{
    static const QVector<BuiltBox> boxes{
        {"wizard/sensoreditionwidget.cpp",
         "SettingAlterations::headinglines.join",
         {"wizard/settingalterations.cpp:*"},
         {},
         {"restart mode", "interlock delay", "muting input sequence",
          "muting input time difference", "maximum muting period", "maximum override period",
          "Minimum detection width", "Area input delay", "Auxiliary output 1", "Auxiliary output 2",
          "Encoder input", "Area sequence", "Reference monitor", "Upside down configuration",
          "UDP communication mode", "UDP data type"}},
        {"wizard/transmissionhandover.cpp",
         "textinformative",
         {":askToContinue"},
         {":askToContinue"},
         {}},
        {"wizard/transmissionhandover.cpp", "failureTexttype", {":failureText"}, {}, {}},
        {"wizard/transmissionhandover.cpp",
         "text",
         {":abortTransmission", ":unconfirmedText", ":unconfirmedAdvice"},
         {},
         {}},
        {"app/transmissionrefusal.cpp", "request==Request::Close?:", {":refuse"}, {}, {}},
        {"wizard/stepvalidation.cpp", "text", {":*"}, {}, {}},
        {"app/projectfilecommands.cpp",
         "text",
         {"files/openfailure.cpp:message", ":unsupportedSettingsText",
          "files/projectunsupporterrors.cpp:*", "files/fileerrorresponse.cpp:typeMessage",
          "files/foefilepair.cpp:restoredMessage", "model/savefailure.cpp:message",
          "model/savefailure.cpp:openMessage", "files/unkeptcontent.cpp:openMessage"},
         {":warn"},
         {}},
        {"app/projectfilecommands.cpp",
         "m_unkept.saveQuestionm_unkeptSource",
         {"files/unkeptcontent.cpp:saveQuestion", "files/unkeptcontent.cpp:entryLines"},
         {},
         {"and %1 more"}},
        {"wizard/filetransmitwidget.cpp",
         "pair.restoredMessage",
         {"files/foefilepair.cpp:restoredMessage"},
         {},
         {}},
        {"wizard/filetransmitwidget.cpp",
         "textreplace",
         {":replaceConfirmed", "files/foefilepair.cpp:restoredNote"},
         {},
         {}},
        {"wizard/filetransmitwidget.cpp",
         "text",
         {":saveInto", ":failureText", "model/savefailure.cpp:message",
          "files/foefilepair.cpp:restoredMessage"},
         {},
         {}},
        {"wizard/filetransmitwidget.cpp",
         "failureTextpair",
         {":failureText", "model/savefailure.cpp:message"},
         {},
         {}},
        {"app/projectfilecommands.cpp", "textinformativeText", {}, {"*:askToSaveChanges"}, {}},
        {"app/mainwindow.cpp", "text", {"app/sensorprofilemodel.cpp:loadWarning"}, {}, {}},
        {"app/mainwindow.cpp",
         "SensorDefaultMachine::failedText",
         {"wizard/sensordefaultmachine.cpp:failedText"},
         {},
         {}},
        {"app/mainwindow.cpp",
         "failure.messagesettingsFilePath",
         {"model/savefailure.cpp:message"},
         {},
         {}},
        {"app/mainwindow.cpp", "message", {"model/savefailure.cpp:message"}, {}, {}},
        {"app/helpdocuments.cpp",
         "failureTextinformative",
         {":noProgramText", ":openXmlFileFormat"},
         {":open"},
         {}},
        {"app/helpdocuments.cpp",
         "manualPatternslanguages.isEmpty?:missingTextmanualPatternslanguages.join,m_folder",
         {":missingText"},
         {},
         {}},
        {"app/helpdocuments.cpp", "failure", {":openXmlFileFormat"}, {}, {}},
        {"app/helpdocuments.cpp",
         "failuremissingTextfile.fileName,file.absolutePath",
         {":openXmlFileFormat", ":missingText"},
         {},
         {}},
        {"report/reportwidget.cpp", "failure", {}, {":request"}, {}},
        {"report/reportwidget.cpp",
         "failure.messagename",
         {"model/savefailure.cpp:message"},
         {},
         {}},
        {"wizard/confirmwidget.cpp",
         "failure.messagefileName",
         {"model/savefailure.cpp:message"},
         {},
         {}},
        {"app/wireconnectiondialog.cpp",
         "failure.messagefileName",
         {"model/savefailure.cpp:message"},
         {},
         {}},
        {"plot/plotareaform.cpp", "failure.messagename", {"model/savefailure.cpp:message"}, {}, {}},
        {"areas/areaexchangemessages.cpp",
         "text",
         {":exportFailed", "model/savefailure.cpp:message"},
         {},
         {}},
        {"areas/areaexchangemessages.cpp", "refusalfileName,", {":notImportedLine"}, {}, {}},
        {"areas/areaexchangemessages.cpp",
         "notImportedLinefileNamereason",
         {":notImportedLine", ":importFailed", "files/openfailure.cpp:message"},
         {},
         {}},
        {"monitor/logrecorderwidget.cpp", "text", {}, {}, {}},
        {"monitor/logrecorderwidget.cpp",
         "message",
         {"model/savefailure.cpp:message", "model/savefailure.cpp:reasonText"},
         {},
         {}},
        {"monitor/recorderwarning.cpp",
         "text",
         {"model/savefailure.cpp:message", "model/savefailure.cpp:reasonText",
          "monitor/eventlogrecorderwidget.cpp:stopAfterFailure",
          "monitor/logrecorderwidget.cpp:stopAtLinkEnd"},
         {},
         {}},
        {"monitor/logplayerwidget.cpp",
         "failure.isFailure?failure.messagefileName:",
         {"files/openfailure.cpp:message"},
         {},
         {}},
        {"monitor/logplayerwidget.cpp", "textinformative", {":reportSkippedRecord"}, {}, {}},
        {"areas/areaexchangemessages.cpp",
         "lines.join",
         {":areasUnsupported", ":importErrors", ":notImportedLine", ":imported",
          "files/xmlimportreport.cpp:*"},
         {},
         {"Reference area", "Area %1", "Protection %1", "Warning %1", "Muting %1", "Reference",
          "ON delay", "OFF delay", "Tolerance", "Response time"}},
        {"fields/settingscontainerwidget.cpp", "text", {}, {}, {}},
        {"fields/settingscontainerwidget.cpp", "message", {}, {":reportProblem"}, {}},
    };
    return boxes;
}

// A line of a box that no user can meet, in the file that shows the box.
struct UnmetLine
{
    QString file;
    QString line;
};

// The lines of boxes that no user can meet: the manual describes none of
// them, since every entry of it is a box a user can meet.
const QVector<UnmetLine> &unmetLines()
{
    static const QVector<UnmetLine> lines{
        // A command refused during a transmission. Every command that asks
        // (Connections › Disconnect and the connection tool bar's, Options ›
        // Initialization and Change Password) is greyed while the
        // transmission holds the window and has no key of its own; once the
        // link is gone they end before they ask. The refusal only guards
        // the procedures against a call from code.
        {"app/transmissionrefusal.cpp", "Try again when it has ended."},
    };
    return lines;
}

bool isUnmet(const QString &line, const QString &where)
{
    return std::any_of(unmetLines().cbegin(), unmetLines().cend(), [&](const UnmetLine &unmet) {
        return unmet.line == line && where.startsWith(unmet.file + QLatin1Char(':'));
    });
}

// The top-level block (a function's body, outside any namespace block) of
// code that holds position, or an empty text.
QString enclosingBlock(const QString &code, int position)
{
    int depth = 0;
    int start = -1;
    QVector<bool> namespaceBlock;
    static const QRegularExpression namespaceHead(
        QStringLiteral("(?:namespace\\s*\\w*|extern\\s*\"C\")\\s*$"));
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = literalEnd(code, i);
        } else if (c == QLatin1Char('/') && code.mid(i, 2) == QLatin1String("//")) {
            i = code.indexOf(QLatin1Char('\n'), i);
            if (i < 0)
                break;
        } else if (c == QLatin1Char('{')) {
            const int from = qMax(0, i - 80);
            const bool isNamespace = namespaceHead.match(code.mid(from, i - from)).hasMatch();
            namespaceBlock.append(isNamespace);
            if (!isNamespace && depth++ == 0)
                start = i;
        } else if (c == QLatin1Char('}') && !namespaceBlock.isEmpty()) {
            if (!namespaceBlock.takeLast() && --depth == 0) {
                if (start <= position && position <= i)
                    return code.mid(start, i - start + 1);
            }
        }
    }
    return QString();
}

// The body of each definition of name in code (a name followed by its
// bracketed parameters, qualifiers and an opening brace).
QStringList bodies(const QString &code, const QString &name)
{
    QStringList found;
    const QRegularExpression start(QStringLiteral("\\b%1\\s*\\(").arg(name));
    auto it = start.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int open = match.capturedEnd() - 1;
        int after = open + balanced(code, open).size();
        static const QRegularExpression qualifiers(
            QStringLiteral("\\G\\s*(?:const|override|noexcept|final)?\\s*"));
        after = qualifiers.match(code, after).capturedEnd();
        if (after < code.size() && code.at(after) == QLatin1Char('{'))
            found << balanced(code, after);
    }
    return found;
}

// The bracketed arguments of each call of name in code (definitions left out).
QStringList calls(const QString &code, const QString &name)
{
    QStringList found;
    const QRegularExpression start(QStringLiteral("\\b%1\\s*\\(").arg(name));
    auto it = start.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const int open = match.capturedEnd() - 1;
        const QString call = balanced(code, open);
        const int after
            = code.indexOf(QRegularExpression(QStringLiteral("\\S")), open + call.size());
        if (after >= 0 && code.at(after) != QLatin1Char('{'))
            found << call;
    }
    return found;
}

struct BoxText
{
    QString text;
    QString where;
};

// The texts of every message box of the code, with the file they are shown
// from. Boxes built elsewhere that the table does not name come back in
// unnamed.
QVector<BoxText> boxTexts(QStringList *unnamed)
{
    const QVector<SourceFile> files = sourceFiles();
    auto fileCode = [&files](const QString &name) {
        for (const SourceFile &file : files) {
            if (file.name == name)
                return file.code;
        }
        return QString();
    };
    static const QRegularExpression box(QStringLiteral(
        "\\bprompts\\(\\)\\s*\\.\\s*(?:information|warning|critical|question|message)\\s*\\("));
    QVector<BoxText> texts;
    QSet<const BuiltBox *> used;
    for (const SourceFile &file : files) {
        auto it = box.globalMatch(file.code);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            const QString call = balanced(file.code, match.capturedEnd() - 1);
            const int line = file.code.left(match.capturedStart()).count(QLatin1Char('\n')) + 1;
            const QString where = QStringLiteral("%1:%2").arg(file.name).arg(line);
            QString built;
            for (const QString &argument : arguments(call).mid(2))
                built += builtPart(argument);
            for (const QString &text : messages(call))
                texts.append({text, where});
            if (built.isEmpty())
                continue;
            const BuiltBox *entry = nullptr;
            for (const BuiltBox &candidate : builtBoxes()) {
                if (candidate.file == file.name && candidate.builtPart == built)
                    entry = &candidate;
            }
            if (!entry) {
                *unnamed << QStringLiteral("%1 (built from \"%2\")").arg(where, built);
                continue;
            }
            used.insert(entry);
            QStringList sources;
            if (entry->bodies.isEmpty() && entry->calls.isEmpty())
                sources << enclosingBlock(file.code, match.capturedStart());
            for (const QString &body : entry->bodies) {
                const QString where = body.section(QLatin1Char(':'), 0, 0);
                const QString name = body.section(QLatin1Char(':'), 1);
                const QString code = fileCode(where.isEmpty() ? file.name : where);
                if (name == QLatin1String("*"))
                    sources << code;
                else
                    sources << bodies(code, name);
            }
            for (const QString &call : entry->calls) {
                const QString where = call.section(QLatin1Char(':'), 0, 0);
                const QString name = call.section(QLatin1Char(':'), 1);
                for (const SourceFile &other : files) {
                    if (where == QLatin1String("*")
                        || other.name == (where.isEmpty() ? file.name : where))
                        sources << calls(other.code, name);
                }
            }
            for (const QString &source : sources) {
                for (const QString &text : messages(source)) {
                    if (!entry->fragments.contains(text))
                        texts.append({text, where});
                }
            }
        }
    }
    for (const BuiltBox &entry : builtBoxes()) {
        if (!used.contains(&entry))
            *unnamed
                << QStringLiteral("%1: no box built from \"%2\"").arg(entry.file, entry.builtPart);
    }
    return texts;
}

// The quoted lines ("> text") of the manual's troubleshooting chapter.
QStringList troubleshootingQuotes(const QString &manual)
{
    const int start = manual.indexOf(QRegularExpression(QStringLiteral("^## \\d+ Troubleshooting"),
                                                        QRegularExpression::MultilineOption));
    QStringList lines;
    if (start < 0)
        return lines;
    for (const QString &line : manual.mid(start).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("> ")))
            lines << line.mid(2).trimmed();
    }
    return lines;
}

// A message line with its place markers (%1, %2, ...) standing for any text.
bool quotes(const QString &quoted, const QString &line)
{
    if (!line.contains(QLatin1Char('%')))
        return quoted == line;
    QString pattern = QRegularExpression::escape(line);
    pattern.replace(QRegularExpression(QStringLiteral("\\\\?%\\d")), QStringLiteral(".+"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern))
        .match(quoted)
        .hasMatch();
}

// A line that is nothing but place markers and punctuation says nothing to
// explain on its own.
bool explainable(const QString &line)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(QString(line).remove(QRegularExpression(QStringLiteral("%\\d")))).hasMatch();
}

} // namespace

class TroubleshootingTest : public QObject
{
    Q_OBJECT

private slots:
    void everyBoxIsFound();
    void everyBoxIsExplained();
    void noUnmetBoxIsExplained();
};

// Every box whose text is built elsewhere is named in the table, and every
// entry of the table still names a box.
void TroubleshootingTest::everyBoxIsFound()
{
    QStringList unnamed;
    const QVector<BoxText> texts = boxTexts(&unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    QVERIFY(texts.size() > 50);
}

// Every line of every box is quoted in the troubleshooting chapter of the
// English manual (the Japanese and Chinese manuals quote the same lines, as
// the help document check makes sure). The lines missing are printed as
// quotes, ready to be explained.
void TroubleshootingTest::everyBoxIsExplained()
{
    QStringList unnamed;
    const QVector<BoxText> texts = boxTexts(&unnamed);
    const QStringList quoted
        = troubleshootingQuotes(readText(QStringLiteral(ZW_DOCS_SOURCES "/manual/en/manual.md")));
    QVERIFY(!quoted.isEmpty());
    QStringList missing;
    for (const BoxText &box : texts) {
        for (const QString &part : box.text.split(QLatin1Char('\n'))) {
            const QString line = part.trimmed();
            if (!explainable(line) || isUnmet(line, box.where))
                continue;
            const bool found = std::any_of(quoted.cbegin(), quoted.cend(),
                                           [&line](const QString &q) { return quotes(q, line); });
            const QString entry = QStringLiteral("> %1    (%2)").arg(line, box.where);
            if (!found && !missing.contains(entry))
                missing << entry;
        }
    }
    QVERIFY2(
        missing.isEmpty(),
        qPrintable(QStringLiteral("%1 box lines the troubleshooting chapter does not quote:\n%2")
                       .arg(missing.size())
                       .arg(missing.join(QLatin1Char('\n')))));
}

// Every line named as one no user can meet is still a line of a box of its
// file, and the manual quotes it nowhere, neither as a box nor in its
// running text (the Japanese and Chinese manuals quote the lines the English
// one quotes).
void TroubleshootingTest::noUnmetBoxIsExplained()
{
    QStringList unnamed;
    const QVector<BoxText> texts = boxTexts(&unnamed);
    const QString manual = readText(QStringLiteral(ZW_DOCS_SOURCES "/manual/en/manual.md"));
    QVERIFY(!manual.isEmpty());
    for (const UnmetLine &unmet : unmetLines()) {
        const bool shown = std::any_of(texts.cbegin(), texts.cend(), [&](const BoxText &box) {
            return box.text.split(QLatin1Char('\n')).contains(unmet.line)
                   && isUnmet(unmet.line, box.where);
        });
        QVERIFY2(shown, qPrintable(unmet.file + QStringLiteral(" shows no \"") + unmet.line + '"'));
        QVERIFY2(!manual.contains(unmet.line), qPrintable(unmet.line));
    }
}

ZW_TEST_MAIN(TroubleshootingTest)
#include "tst_troubleshooting.moc"
