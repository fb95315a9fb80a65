/*
 * Checks how HelpDocuments picks a manual or format document for the chosen languages, hands its
 * path to the desktop, and reports a failure in a message box. Each scenario builds a throwaway
 * program folder, runs one or two open calls against it, and then compares the paths the desktop
 * received and the boxes that were shown. Two kinds of desktop are used: a fake one, which records
 * paths and ends its openers when told to, and the XDG one, which here runs small shell scripts as
 * real processes. With the fake, results can be checked straight after the call or after
 * finishOpeners(); with the scripts, the tests must wait for processes to end.
 */
#include "fakedesktopintegration.h"
#include "helpdocuments.h"
#include "scriptedprompts.h"
#include "support_openers.h"
#include "testprogram.h"
#include "xdgdesktopintegration.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Languages = HelpDocuments::Languages;

// QTest::addColumn and QFETCH store values by meta type, so Languages must be registered before
// the data functions use it as a column. The macro specializes a Qt template and therefore has to
// stand outside any namespace.
Q_DECLARE_METATYPE(HelpDocuments::Languages)

namespace {

// The flags go in the order Japanese, English, Chinese, so (false, true, false) means English
// alone. All three are plain bools, and swapped arguments would still compile.
Languages languageSet(bool japanese, bool english, bool chinese)
{
    Languages on;
    on.japanese = japanese;
    on.english = english;
    on.chinese = chinese;
    return on;
}

} // namespace

// Qt Test runs each private slot as a test and, where a slot of the same name with _data exists,
// once for every row that slot adds. The helpers stand outside the slots section so that they are
// not taken for tests.
class TestHelpDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void manualOrder_data();
    void manualOrder();
    void manualChoice_data();
    void manualChoice();
    void missingManual_data();
    void missingManual();
    void openerFailureNamesThePath_data();
    void openerFailureNamesThePath();
    void formatDocument_data();
    void formatDocument();
    void formatDocumentFailure_data();
    void formatDocumentFailure();
    void pathReachesTheOpenerWhole();
    void openerExitStatusIsReported();

private:
    // An executable shell script in root with the given body.
    static QString writeOpener(QTemporaryDir &root, const QString &body);
    static QStringList readLines(const QString &path);
    // A program folder holding the given files.
    static QString folderWith(QTemporaryDir &root, const QStringList &files,
                              const QString &name = QStringLiteral("app"));
};

void TestHelpDocuments::initTestCase()
{
    // Message boxes carry the application name as their title; missingManual() compares the title
    // with this very string.
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright"));
}

// Returns an absolute path without a trailing slash, which the tests extend with "/" and a file
// name. The folder lives inside root and vanishes with it, so root must outlive every use of the
// path. An empty file list still creates the folder itself.
QString TestHelpDocuments::folderWith(QTemporaryDir &root, const QStringList &files,
                                      const QString &name)
{
    const QString folder = root.filePath(name);
    QDir().mkpath(folder);
    for (const QString &file : files) {
        // A name may hold a subfolder, as "format/XMLFileFormat_en.pdf" does; opening the file for
        // writing would not create that subfolder.
        QDir().mkpath(QFileInfo(folder + QLatin1Char('/') + file).absolutePath());
        QFile touched(folder + QLatin1Char('/') + file);
        touched.open(QIODevice::WriteOnly);
    }
    return folder;
}

void TestHelpDocuments::manualOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("before");
    // The fourth part between underscores is the sort key. Here it is "K2738815" in both names,
    // which is no number and counts as 0, so neither name goes before the other and the A or B
    // after it plays no part.
    QTest::newRow("document numbers") << "QXR_EC_Manual_K2738815_A_en.pdf"
                                      << "QXR_EC_Manual_K2738815_B_en.pdf" << false;
    // Keys compare as numbers: 12 is above 9 and goes first, although as text "12" would sort
    // below "9".
    QTest::newRow("higher first") << "x_y_z_12_en.pdf"
                                  << "x_y_z_9_en.pdf" << true;
    QTest::newRow("lower after") << "x_y_z_9_en.pdf"
                                 << "x_y_z_12_en.pdf" << false;
    // With the empty part dropped, the fourth part of "x__y_z_7" is 7, which beats 3. Were it
    // kept, the fourth part would be "z", counted as 0, and the result would be false.
    QTest::newRow("empty parts dropped") << "x__y_z_7"
                                         << "x_y_z_3" << true;
    QTest::newRow("too few parts") << "x_y_z"
                                   << "x_y_z_1" << false;
    // "A1" counts as 0, so the key 1 is higher and its name goes first.
    QTest::newRow("not a number is 0") << "x_y_z_1"
                                       << "x_y_z_A1" << true;
    // Equal keys must give false, and would in either direction: a sort needs a strict order, in
    // which no name goes before its equal.
    QTest::newRow("equal") << "x_y_z_4_a"
                           << "x_y_z_4_b" << false;
}

void TestHelpDocuments::manualOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, before);
    QCOMPARE(HelpDocuments::compareManualFileNames(a, b), before);
}

void TestHelpDocuments::manualChoice_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Languages>("on");
    QTest::addColumn<QString>("opened");
    // The B file is listed before the A file to show that the name decides between equal keys, not
    // the order of creation. The Japanese A file shares the key too and must be left out by its
    // language.
    QTest::newRow("first by name among equal keys")
        << QStringList{"QXR_EC_Manual_K2738815_B_en.pdf", "QXR_EC_Manual_K2738815_A_en.pdf",
                       "QXR_EC_Manual_K2738815_A_jp.pdf"}
        << languageSet(false, true, false) << "QXR_EC_Manual_K2738815_A_en.pdf";
    // The "_ja" file would win by name, A before C, if that tag were accepted; opening the C file
    // shows that "jp" is the tag looked for.
    QTest::newRow("japanese tag is jp")
        << QStringList{"QXR_EC_Manual_K2738815_A_ja.pdf", "QXR_EC_Manual_K2738815_C_jp.pdf"}
        << languageSet(true, false, false) << "QXR_EC_Manual_K2738815_C_jp.pdf";
    QTest::newRow("chinese") << QStringList{"QXR_EC_Manual_K2738815_A_en.pdf",
                                            "QXR_EC_Manual_K2738815_A_zh.pdf"}
                             << languageSet(false, false, true)
                             << "QXR_EC_Manual_K2738815_A_zh.pdf";
    QTest::newRow("letter case ignored")
        << QStringList{"qxr_ec_manual_k2738815_a_EN.PDF"} << languageSet(false, true, false)
        << "qxr_ec_manual_k2738815_a_EN.PDF";
}

void TestHelpDocuments::manualChoice()
{
    QFETCH(QStringList, files);
    QFETCH(Languages, on);
    QFETCH(QString, opened);
    QTemporaryDir root;
    // Blanks and URL signs in the folder reach the opener whole.
    const QString folder = folderWith(root, files, QStringLiteral("help #1 %41 ?x"));
    FakeDesktopIntegration desktop;
    ScriptedPrompts prompts;
    HelpDocuments(&desktop, nullptr, folder).openManual(on);
    // The expected path is the raw one. Had the path been treated as an encoded URL on its way,
    // "%41" would have become "A" and the text from "#" on would have been split off as a
    // fragment.
    QCOMPARE(desktop.openedFiles, QStringList{folder + QLatin1Char('/') + opened});
    QVERIFY(prompts.calls.isEmpty());
}

void TestHelpDocuments::missingManual_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Languages>("on");
    // The names looked for, as the message gives them.
    QTest::addColumn<QString>("named");
    QTest::newRow("other language")
        << QStringList{"QXR_EC_Manual_K2738815_A_jp.pdf"} << languageSet(false, true, false)
        << "QXR_EC_Manual_K2738815_*_en.pdf";
    // A manual is present, but no language asks for it. The box still appears, without the line
    // below its text, as there is no name to report.
    QTest::newRow("no language on") << QStringList{"QXR_EC_Manual_K2738815_A_en.pdf"}
                                    << languageSet(false, false, false) << QString();
    // With all three languages on, the message lists each pattern in the order Japanese, English,
    // Chinese, whatever was missing.
    QTest::newRow("empty folder")
        << QStringList{} << languageSet(true, true, true)
        << "QXR_EC_Manual_K2738815_*_jp.pdf, QXR_EC_Manual_K2738815_*_en.pdf, "
           "QXR_EC_Manual_K2738815_*_zh.pdf";
}

void TestHelpDocuments::missingManual()
{
    QFETCH(QStringList, files);
    QFETCH(Languages, on);
    QTemporaryDir root;
    FakeDesktopIntegration desktop;
    ScriptedPrompts prompts;
    HelpDocuments(&desktop, nullptr, folderWith(root, files)).openManual(on);
    QVERIFY(desktop.openedFiles.isEmpty());
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Critical);
    QCOMPARE(prompts.calls.at(0).title, QStringLiteral("Zonewright"));
    QCOMPARE(prompts.calls.at(0).text,
             QStringLiteral("Manual for the selected language is missing."));
    QFETCH(QString, named);
    QCOMPARE(prompts.calls.at(0).informativeText,
             named.isEmpty() ? QString()
                             : QStringLiteral("No file named %1 is in the folder %2.")
                                   .arg(named, QDir::toNativeSeparators(root.filePath("app"))));
}

void TestHelpDocuments::openerFailureNamesThePath_data()
{
    // Whether the desktop refuses at once, or takes the file and its opener
    // ends later with that code (xdg-open: 3, no program for the file).
    QTest::addColumn<bool>("refusedAtOnce");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("refused at once") << true << 0;
    QTest::newRow("opener finds no program") << false << 3;
    QTest::newRow("opener's program fails") << false << 4;
}

void TestHelpDocuments::openerFailureNamesThePath()
{
    QFETCH(bool, refusedAtOnce);
    QFETCH(int, exitCode);
    QTemporaryDir root;
    const QString folder = folderWith(root, {"QXR_EC_Manual_K2738815_A_en.pdf"});
    FakeDesktopIntegration desktop;
    // A desktop that does not open refuses within the call itself; otherwise the file is taken and
    // the outcome stays open until finishOpeners().
    desktop.opens = !refusedAtOnce;
    ScriptedPrompts prompts;
    // The HelpDocuments object is a temporary, gone at the end of this statement. The failure
    // reported by finishOpeners() below must therefore still reach the user without it.
    HelpDocuments(&desktop, nullptr, folder).openManual(languageSet(false, true, false));
    QCOMPARE(prompts.calls.size(), refusedAtOnce ? 1 : 0);
    desktop.finishOpeners(exitCode);
    // One box in both cases: a refusal has already shown it and finishing with 0 adds none, while
    // an exit code of 3 or 4 shows it now.
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Critical);
    QCOMPARE(prompts.calls.at(0).text,
             QStringLiteral("The application could not open the manual file %1/"
                            "QXR_EC_Manual_K2738815_A_en.pdf.")
                 .arg(folder));
    QCOMPARE(prompts.calls.at(0).informativeText,
             QStringLiteral("No program could open QXR_EC_Manual_K2738815_A_en.pdf in the "
                            "folder %1.")
                 .arg(QDir::toNativeSeparators(folder)));
    // An opener that ends well says nothing.
    desktop.opens = true;
    HelpDocuments(&desktop, nullptr, folder).openManual(languageSet(false, true, false));
    desktop.finishOpeners(0);
    QCOMPARE(prompts.calls.size(), 1);
}

void TestHelpDocuments::formatDocument_data()
{
    QTest::addColumn<Languages>("on");
    QTest::addColumn<QString>("name");
    QTest::newRow("japanese") << languageSet(true, false, false) << "XMLFileFormat_jp.pdf";
    QTest::newRow("english") << languageSet(false, true, false) << "XMLFileFormat_en.pdf";
    QTest::newRow("chinese") << languageSet(false, false, true) << "XMLFileFormat_zh.pdf";
}

void TestHelpDocuments::formatDocument()
{
    QFETCH(Languages, on);
    QFETCH(QString, name);
    QTemporaryDir root;
    const QString folder = folderWith(root, {"format/" + name}, QStringLiteral("a b#c"));
    FakeDesktopIntegration desktop;
    ScriptedPrompts prompts;
    HelpDocuments(&desktop, nullptr, folder).openXmlFileFormat(on);
    QCOMPARE(desktop.openedFiles, QStringList{folder + QStringLiteral("/format/") + name});
    QVERIFY(prompts.calls.isEmpty());
}

void TestHelpDocuments::formatDocumentFailure_data()
{
    QTest::addColumn<Languages>("on");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("asked");
    // The reason given below the text; %1 stands for the format folder.
    QTest::addColumn<QString>("reason");
    // The asked column counts the files handed to the desktop. It is 1 here because the desktop
    // takes the file and its opener fails afterwards; in the rows below nothing is found to hand
    // over, so it is 0.
    QTest::newRow("opener finds no program")
        << languageSet(false, true, false) << true << 3 << 1
        << "No program could open XMLFileFormat_en.pdf in the folder %1.";
    QTest::newRow("document missing") << languageSet(false, false, true) << false << 0 << 0
                                      << "No file named XMLFileFormat_zh.pdf is in the folder %1.";
    QTest::newRow("no language on")
        << languageSet(false, false, false) << true << 0 << 0 << QString();
}

void TestHelpDocuments::formatDocumentFailure()
{
    QFETCH(Languages, on);
    QFETCH(bool, present);
    QFETCH(int, exitCode);
    QFETCH(int, asked);
    QFETCH(QString, reason);
    QTemporaryDir root;
    const QStringList files{"format/XMLFileFormat_en.pdf", "format/XMLFileFormat_jp.pdf"};
    const QString folder = folderWith(root, present ? files : QStringList());
    FakeDesktopIntegration desktop;
    ScriptedPrompts prompts;
    HelpDocuments(&desktop, nullptr, folder).openXmlFileFormat(on);
    desktop.finishOpeners(exitCode);
    QCOMPARE(desktop.openedFiles.size(), asked);
    QCOMPARE(prompts.texts(), QStringList{"XML file format could not be opened."});
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Critical);
    QCOMPARE(prompts.calls.at(0).informativeText,
             reason.arg(QDir::toNativeSeparators(folder + QStringLiteral("/format"))));
}

void TestHelpDocuments::pathReachesTheOpenerWhole()
{
    QTemporaryDir root;
    const QString folder
        = folderWith(root, {"QXR_EC_Manual_K2738815_A_en.pdf", "format/XMLFileFormat_en.pdf"},
                     QStringLiteral("a #1 %41 ?b $(x) `y`"));
    // An opener that writes each argument it gets on a line of its own.
    const QString record = root.filePath(QStringLiteral("opened.txt"));
    // The script appends, since both openers write to the same record and a plain ">" could erase
    // the other's line. QString::arg fills the numbered marker and leaves printf's "%s" alone.
    const QString opener
        = writeOpener(root, QStringLiteral("printf '%s\\n' \"$@\" >> '%1'\nexit 0\n").arg(record));
    XdgDesktopIntegration desktop(opener);
    ScriptedPrompts prompts;
    const HelpDocuments help(&desktop, nullptr, folder);
    help.openManual(languageSet(false, true, false));
    help.openXmlFileFormat(languageSet(false, true, false));
    const QStringList expected{folder + QStringLiteral("/QXR_EC_Manual_K2738815_A_en.pdf"),
                               folder + QStringLiteral("/format/XMLFileFormat_en.pdf")};
    QStringList lines;
    // Polls while running the event loop, keeping the last read in lines. Two lines for two
    // documents mean one argument each: a path split at its blanks would have given more.
    QTRY_VERIFY((lines = readLines(record)).size() == 2);
    // Each started on its own: either may end first.
    lines.sort();
    // The sorted order matches expected because the paths first differ at "Q" and "f", and
    // capitals sort before small letters.
    QCOMPARE(lines, expected);
    // Nothing told once both openers have ended (each is deleted once its
    // end was handled).
    QTRY_VERIFY(openersEnded());
    QVERIFY(prompts.calls.isEmpty());
}

void TestHelpDocuments::openerExitStatusIsReported()
{
    QTemporaryDir root;
    const QString folder = folderWith(root, {"format/XMLFileFormat_en.pdf"});
    // xdg-open's status when no program for the file is found.
    XdgDesktopIntegration desktop(writeOpener(root, QStringLiteral("exit 3\n")));
    ScriptedPrompts prompts;
    HelpDocuments(&desktop, nullptr, folder).openXmlFileFormat(languageSet(false, true, false));
    // The script's exit arrives through the event loop, so the box has to be waited for.
    QTRY_COMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).informativeText,
             QStringLiteral("No program could open XMLFileFormat_en.pdf in the folder %1.")
                 .arg(QDir::toNativeSeparators(folder + QStringLiteral("/format"))));

    // No opener on the system: told at once.
    XdgDesktopIntegration none(root.filePath(QStringLiteral("no-such-opener")));
    HelpDocuments(&none, nullptr, folder).openXmlFileFormat(languageSet(false, true, false));
    // Compared without waiting: an opener that cannot be started must be reported before the call
    // returns, with the same reason as an exit status of 3.
    QCOMPARE(prompts.calls.size(), 2);
    QCOMPARE(prompts.calls.at(1).informativeText, prompts.calls.at(0).informativeText);
}

// Writes to one fixed name, so a second call with the same root would replace the first script.
// Returns an empty path if the file cannot be created.
QString TestHelpDocuments::writeOpener(QTemporaryDir &root, const QString &body)
{
    const QString path = root.filePath(QStringLiteral("opener.sh"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("#!/bin/sh\n" + body.toUtf8());
    // Closing writes out the buffered text and releases the file before it is run; Linux refuses
    // to execute a file that is still open for writing.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// A file that does not exist yet gives an empty list, so a caller can poll before the first opener
// has written. Empty parts are skipped because the text after the final newline would otherwise
// count as a line: "a\nb\n" gives two entries, not three.
QStringList TestHelpDocuments::readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// rather than in a header.
ZW_TEST_MAIN(TestHelpDocuments)
#include "tst_helpdocuments.moc"
