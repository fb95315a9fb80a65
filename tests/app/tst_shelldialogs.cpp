/*
 * Checks the about box and the wire connection dialog: their texts, translation, generated HTML,
 * saved PDF files and preview tool tips. The save tests queue file names and answers in a
 * ScriptedPrompts object, click the print button, then compare the recorded prompts with what is
 * left on disk. The PDF tests read the text back out of the written file rather than relying on
 * the HTML. The application name, organization and version set in initTestCase appear literally in
 * later expectations, so they have to be in place before any other test runs.
 */
#include "aboutdialog.h"
#include "filesizelimit.h"
#include "pdffilewriter.h"
#include "scriptedprompts.h"
#include "support_pdftext.h"
#include "support_wordtranslator.h"
#include "testprogram.h"
#include "wireconnectiondialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Uses the -layout option, which keeps the text in its place on the page, so signal names can be
// looked up in table order.
QString layoutText(const QString &path)
{
    return pdfText(path, {QStringLiteral("-layout")});
}

// The heading row opens with "<tr bgcolor", not "<tr>", so counting "<tr>" in a document counts
// only the pin rows. A change to the table tag or the headings has to be repeated here.
const QString expectedHead = QStringLiteral(
    "<table border=3 width=\"100%\" align=center><tr bgcolor=\"lightgray\"><th>No</th>"
    "<th>Signal</th><th>Function</th></tr>");

} // namespace

// QtTest runs the private slots in declaration order. A slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row.
class TestShellDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void aboutTextNamesTheFlavouredApplication();
    void aboutForm();
    void aboutFollowsALanguageChangeWhileShown();
    void wiringTableHasTwelvePins();
    void wiringDocumentIsBuiltFromTheRows();
    void wiringDocumentEscapesItsTexts();
    void wiringFollowsALanguageChange();
    void wiringPdfName_data();
    void wiringPdfName();
    void wiringPdfShowsTheTable();
    void wiringPdfIgnoresEditedCells();
    void wiringPdfIntoAMissingFolderWarns();
    void failedWiringPdfKeepsThePreviousFile();
    void typedSuffixThatMissesAsksBeforeReplacing_data();
    void typedSuffixThatMissesAsksBeforeReplacing();
    void previewToolTipsByPosition();

private:
    // One folder for the whole run, removed together with the test object. Files stay in it from
    // one test to the next, so tests use different names in it, and those that list a folder's
    // contents make their own.
    QTemporaryDir m_folder;
};

void TestShellDialogs::initTestCase()
{
    // A failure here makes QtTest skip the test functions, which would otherwise write to a path
    // that does not exist.
    QVERIFY(m_folder.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright For Acme"));
    QCoreApplication::setOrganizationName(QStringLiteral("VORELL WORKS"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
}

void TestShellDialogs::cleanup()
{
    // Runs after each test and each data row, so every test but the first starts with relative
    // paths resolving inside the temporary folder.
    QDir::setCurrent(m_folder.path());
}

void TestShellDialogs::aboutTextNamesTheFlavouredApplication()
{
    AboutDialog about;
    // Revision and date are not set by this class, so a change to either must be made here and
    // again in the German text of the language test.
    QCOMPARE(about.aboutLabel()->text(),
             QStringLiteral("Zonewright For Acme by VORELL WORKS\nVersion: 1.0.0 (Rev 244)\n"
                            "Date: 2021-06-03\n"));
    // A QLabel guesses the format by default. Plain text makes markup characters in a name show as
    // they are.
    QCOMPARE(about.aboutLabel()->textFormat(), Qt::PlainText);
}

void TestShellDialogs::aboutForm()
{
    QWidget owner;
    // Created on the heap because the parent on the stack deletes it. A failing check that returns
    // early therefore leaks nothing.
    auto *about = new AboutDialog(&owner);
    QCOMPARE(about->parentWidget(), &owner);
    QCOMPARE(about->windowTitle(), QStringLiteral("About this application"));
    QVERIFY(about->isModal());
    // Qt 5 gives a QDialog this hint by default, so the dialog has to clear it.
    QVERIFY(!(about->windowFlags() & Qt::WindowContextHelpButtonHint));
    auto *icon = about->findChild<QLabel *>(QStringLiteral("sensorIcon"));
    // The child is found by object name. Renaming it in the form gives a null pointer, which the
    // first half of the condition turns into a test failure instead of a crash.
    QVERIFY(icon && !icon->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(icon->size(), QSize(128, 128));
    auto *close = about->findChild<QToolButton *>(QStringLiteral("closeButton"));
    QVERIFY(close && !close->icon().isNull());
    QCOMPARE(close->text(), QStringLiteral("Close"));
    about->show();
    QVERIFY(about->isVisible());
    // click() runs the connected slots before it returns, so visibility can be checked without
    // waiting for events.
    close->click();
    QVERIFY(!about->isVisible());
    // Hidden, not destroyed: shown again any number of times.
    about->show();
    QVERIFY(about->isVisible());
}

void TestShellDialogs::aboutFollowsALanguageChangeWhileShown()
{
    AboutDialog about;
    about.show();
    {
        // The placeholders are filled after the lookup, which lets a translation change the words
        // around them: "%1 by %2" becomes "%1 von %2" and "Rev %1" gives "Rev. 244". Version
        // number and date are values and stay as they are.
        WordTranslator german({{QStringLiteral("%1 by %2"), QStringLiteral("%1 von %2")},
                               {QStringLiteral("Version"), QStringLiteral("Fassung")},
                               {QStringLiteral("Rev %1"), QStringLiteral("Rev. %1")},
                               {QStringLiteral("Date"), QStringLiteral("Datum")},
                               {QStringLiteral("Close"), QStringLiteral("Schließen")}});
        QCOMPARE(about.aboutLabel()->text(),
                 QStringLiteral("Zonewright For Acme von VORELL WORKS\nFassung: 1.0.0 (Rev. 244)\n"
                                "Datum: 2021-06-03\n"));
        QCOMPARE(about.findChild<QToolButton *>(QStringLiteral("closeButton"))->text(),
                 QStringLiteral("Schließen"));
    }
    // The translator ended with the block above, and the label that is still shown must return to
    // the source text.
    QVERIFY(about.aboutLabel()->text().startsWith(QStringLiteral("Zonewright For Acme by")));
}

void TestShellDialogs::wiringTableHasTwelvePins()
{
    WireConnectionDialog dialog;
    QTableWidget *table = dialog.table();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Wire connection"));
    QVERIFY(!dialog.isModal());
    QCOMPARE(table->rowCount(), 12);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("No"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Signal"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Function"));
    QVERIFY(!table->verticalHeader()->isVisible() || table->verticalHeader()->isHidden());
    QCOMPARE(table->columnWidth(0), 90);
    QCOMPARE(table->columnWidth(1), 200);
    // One string per pin with the three cells joined by '|', a character that occurs in no cell.
    // The list index is the pin number minus one, so "7|RESET1|Input" is compared with table row
    // 6.
    const QStringList expected = {"1|+24V DC|Power",
                                  "2|0V DC|Power",
                                  "3|P1_MUT_IN1/ENC1_A|Input",
                                  "4|P1_MUT_IN2/ENC1_B|Input",
                                  "5|P2_MUT_IN1/ENC2_A|Input",
                                  "6|P2_MUT_IN2/ENC2_B|Input",
                                  "7|RESET1|Input",
                                  "8|RESET2|Input",
                                  "9|OVERRIDE1|Input",
                                  "10|OVERRIDE2|Input",
                                  "11|RES_REQ1/MUT_OUT1/AUX_OUT1|Output",
                                  "12|RES_REQ2/MUT_OUT2/AUX_OUT2|Output"};
    for (int row = 0; row < 12; ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << table->item(row, column)->text();
        QCOMPARE(cells.join(QLatin1Char('|')), expected.at(row));
    }
    // rows() gives each pin as number, signal and function joined by ": ". wireDocument() splits
    // its input at that same separator, so neither may change alone.
    QCOMPARE(dialog.rows().first(), QStringLiteral("1: +24V DC: Power"));
}

void TestShellDialogs::wiringDocumentIsBuiltFromTheRows()
{
    WireConnectionDialog dialog;
    const QString html = dialog.document();
    QVERIFY(html.startsWith(expectedHead));
    // The heading row is not counted, because its tag carries a bgcolor attribute.
    QCOMPARE(html.count(QStringLiteral("<tr>")), 12);
    // endsWith() also fixes that nothing follows the last pin row.
    QVERIFY(html.endsWith(QStringLiteral(
        "<tr><td valign=middle>&nbsp;12</td><td valign=middle>&nbsp;RES_REQ2/MUT_OUT2/AUX_OUT2"
        "</td><td valign=middle>&nbsp;Output</td></tr>")));
    QVERIFY(!html.contains(QStringLiteral("</table>")));
    // Parts split at ": " keep empty ones.
    QCOMPARE(WireConnectionDialog::wireDocument({QStringLiteral(": : ")}),
             expectedHead
                 + QStringLiteral("<tr><td valign=middle>&nbsp;</td><td valign=middle>&nbsp;"
                                  "</td><td valign=middle>&nbsp;</td></tr>"));
}

void TestShellDialogs::wiringDocumentEscapesItsTexts()
{
    // The colon in the image address is followed by a slash, not a blank, so the text still splits
    // into three parts: "1", the bold text and the image tag. Each part must be escaped on its
    // own; an unescaped tag would be read as markup when the document is laid out.
    const QString html = WireConnectionDialog::wireDocument(
        {QStringLiteral("1: <b>x</b> & \"y\": <img src=file:///etc/passwd>")});
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;")));
    QVERIFY(!html.contains(QStringLiteral("<img")));
    // Headings come from translations, so they need escaping as the rows do. The empty list shows
    // that the heading row is written even without pins.
    WordTranslator marked({{QStringLiteral("Signal"), QStringLiteral("<i>S</i>")}});
    QVERIFY(
        WireConnectionDialog::wireDocument({}).contains(QStringLiteral("&lt;i&gt;S&lt;/i&gt;")));
}

void TestShellDialogs::wiringFollowsALanguageChange()
{
    WireConnectionDialog dialog;
    dialog.show();
    {
        // A lookup matches the whole source text, so "Output PDF" on the button needs its own
        // entry beside "Output" in the table.
        WordTranslator german({{QStringLiteral("No"), QStringLiteral("Nein")},
                               {QStringLiteral("Signal"), QStringLiteral("Signal (de)")},
                               {QStringLiteral("Function"), QStringLiteral("Funktion")},
                               {QStringLiteral("Power"), QStringLiteral("Versorgung")},
                               {QStringLiteral("Input"), QStringLiteral("Eingang")},
                               {QStringLiteral("Output"), QStringLiteral("Ausgang")},
                               {QStringLiteral("Output PDF"), QStringLiteral("PDF ausgeben")}});
        QTableWidget *table = dialog.table();
        // Still twelve: filling the table again in another language must replace the rows, not add
        // to them.
        QCOMPARE(table->rowCount(), 12);
        // The pin number's heading is translated as the pin table's is.
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Nein"));
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Funktion"));
        // Rows 0, 6 and 11 cover one pin each of Power, Input and Output.
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Versorgung"));
        QCOMPARE(table->item(6, 2)->text(), QStringLiteral("Eingang"));
        QCOMPARE(table->item(11, 2)->text(), QStringLiteral("Ausgang"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("printButton"))->text(),
                 QStringLiteral("PDF ausgeben"));
        QVERIFY(dialog.document().contains(
            QStringLiteral("<th>Nein</th><th>Signal (de)</th><th>Funktion</th>")));
        QVERIFY(dialog.document().contains(QStringLiteral("&nbsp;Ausgang</td>")));
        // contains() is case-sensitive, so the OUT in signal names such as MUT_OUT1 does not count
        // as a leftover "Output".
        QVERIFY(!dialog.document().contains(QStringLiteral("Output")));
    }
    QCOMPARE(dialog.table()->item(0, 2)->text(), QStringLiteral("Power"));
}

void TestShellDialogs::wiringPdfName_data()
{
    // "typed" is the name the scripted file dialog returns, "written" the name expected on disk.
    // Only a pdf suffix counts, in either case: "SHEET.PDF" is kept, while "sheet.txt" becomes
    // "sheet.txt.pdf".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "sheet"
                               << "sheet.pdf";
    QTest::newRow("upper case") << "SHEET.PDF"
                                << "SHEET.PDF";
    QTest::newRow("other suffix") << "sheet.txt"
                                  << "sheet.txt.pdf";
    // '#' and "%20" would change if the path were treated as a URL on its way to the file. The
    // name has to arrive on disk character for character.
    QTest::newRow("blanks and signs") << "wire #1 %20 ?.pdf"
                                      << "wire #1 %20 ?.pdf";
}

void TestShellDialogs::wiringPdfName()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // A folder for each data row, since the number of files in it is checked below.
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("sheets"));
    ScriptedPrompts prompts;
    // The first name is for the first click, the second for the repeated one. They lie in
    // different folders, so the second proposal shows whether the last folder was remembered.
    prompts.fileNames << folder.filePath(QStringLiteral("sheets/") + typed)
                      << folder.filePath(QStringLiteral("again.pdf"));
    WireConnectionDialog dialog;
    auto *button = dialog.findChild<QPushButton *>(QStringLiteral("printButton"));
    button->click();
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("sheets/") + written)).isFile());
    // Hidden files are listed too, so a temporary file left beside the PDF would make the count 2.
    QCOMPARE(QDir(folder.filePath(QStringLiteral("sheets")))
                 .entryList(QDir::Files | QDir::Hidden)
                 .size(),
             1);
    QCOMPARE(prompts.calls.at(0).title, QStringLiteral("Save wire connection diagram"));
    QCOMPARE(prompts.calls.at(0).filter, QStringLiteral("PDF File (*.pdf)"));
    QCOMPARE(prompts.calls.at(0).defaultSuffix, QStringLiteral("pdf"));
    // The next save proposes the name in the folder of the last one.
    button->click();
    // Index 1 is already the second file dialog, so the successful first save put up no message in
    // between.
    QCOMPARE(prompts.calls.at(1).directory,
             QFileInfo(folder.filePath(QStringLiteral("sheets"))).absoluteFilePath()
                 + QStringLiteral("/Wire connection.pdf"));
}

void TestShellDialogs::wiringPdfShowsTheTable()
{
    ScriptedPrompts prompts;
    const QString file = m_folder.filePath(QStringLiteral("Wire connection.pdf"));
    prompts.fileNames << file;
    WireConnectionDialog dialog;
    dialog.findChild<QPushButton *>(QStringLiteral("printButton"))->click();
    const QString text = layoutText(file);
    QVERIFY2(text.contains(QStringLiteral("Signal")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Function")));
    QVERIFY(text.contains(QStringLiteral("No")));
    const QStringList signalNames = {"+24V DC",
                                     "0V DC",
                                     "P1_MUT_IN1/ENC1_A",
                                     "P1_MUT_IN2/ENC1_B",
                                     "P2_MUT_IN1/ENC2_A",
                                     "P2_MUT_IN2/ENC2_B",
                                     "RESET1",
                                     "RESET2",
                                     "OVERRIDE1",
                                     "OVERRIDE2",
                                     "RES_REQ1/MUT_OUT1/AUX_OUT1",
                                     "RES_REQ2/MUT_OUT2/AUX_OUT2"};
    // Each search starts where the previous name was found, so the names must appear in pin order
    // as well as be present. A miss gives -1 and ends the test before it is used as a start
    // position.
    int at = 0;
    for (const QString &name : signalNames) {
        at = text.indexOf(name, at);
        QVERIFY2(at >= 0, qPrintable(name));
    }
    // The file dialog is the only prompt; a successful save reports nothing.
    QCOMPARE(prompts.calls.size(), 1);
}

void TestShellDialogs::wiringPdfIgnoresEditedCells()
{
    WireConnectionDialog dialog;
    const QString before = dialog.document();
    // The document is built from the dialog's own rows and not read back from the widgets, so text
    // changed in a cell must reach neither the HTML nor the PDF.
    dialog.table()->item(0, 1)->setText(QStringLiteral("EDITED"));
    QCOMPARE(dialog.document(), before);
    const QString file = m_folder.filePath(QStringLiteral("edited.pdf"));
    QVERIFY(dialog.writePdf(file));
    QVERIFY(!layoutText(file).contains(QStringLiteral("EDITED")));
}

void TestShellDialogs::wiringPdfIntoAMissingFolderWarns()
{
    ScriptedPrompts prompts;
    const QString file = m_folder.filePath(QStringLiteral("missing/Wire connection.pdf"));
    prompts.fileNames << file;
    WireConnectionDialog dialog;
    dialog.findChild<QPushButton *>(QStringLiteral("printButton"))->click();
    // The file dialog, then the warning. Checking the count first keeps at(1) below from reaching
    // past the end of the list.
    QCOMPARE(prompts.calls.size(), 2);
    QCOMPARE(prompts.calls.at(1).icon, QMessageBox::Warning);
    QCOMPARE(prompts.calls.at(1).title, QStringLiteral("Zonewright For Acme"));
    QCOMPARE(prompts.calls.at(1).text,
             QStringLiteral("%1 could not be saved: its folder does not exist.").arg(file));
    // A failed save must not create the folder either.
    QVERIFY(!QFileInfo::exists(m_folder.filePath(QStringLiteral("missing"))));
}

void TestShellDialogs::failedWiringPdfKeepsThePreviousFile()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("sheet.pdf"));
    {
        // The block closes the file, so the old content is on disk before the dialog tries to
        // replace it.
        QFile previous(file);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("previous sheet");
    }
    ScriptedPrompts prompts;
    prompts.fileNames << file;
    WireConnectionDialog dialog;
    {
        // The limit surrounds only the click, so the earlier file is written without it. isSet()
        // is checked first, because without a limit the save could succeed and the test would say
        // nothing about a failed write.
        FileSizeLimit limit(512);
        QVERIFY(limit.isSet());
        dialog.findChild<QPushButton *>(QStringLiteral("printButton"))->click();
    }
    // value(1) gives an empty string if no warning came, so the comparison fails with a readable
    // message instead of an out-of-range access.
    QCOMPARE(prompts.texts().value(1),
             QStringLiteral("%1 could not be saved: the disk is full.").arg(file));
    QFile previous(file);
    QVERIFY(previous.open(QIODevice::ReadOnly));
    QCOMPARE(previous.readAll(), QByteArray("previous sheet"));
    // No partly written file may stay beside the old one, not even a hidden one.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
}

void TestShellDialogs::typedSuffixThatMissesAsksBeforeReplacing_data()
{
    // The button is stored as an int and turned back into a StandardButton in the test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TestShellDialogs::typedSuffixThatMissesAsksBeforeReplacing()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QTemporaryDir folder;
    // The name typed below is "a.txt", which does not exist, so an overwrite check on the typed
    // name would find nothing. Adding the suffix gives "a.txt.pdf", which does exist, and the
    // question has to be about that file.
    const QString existing = folder.filePath(QStringLiteral("a.txt.pdf"));
    {
        QFile previous(existing);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("previous");
    }
    ScriptedPrompts prompts;
    prompts.fileNames << folder.filePath(QStringLiteral("a.txt"));
    prompts.answers << QMessageBox::StandardButton(answer);
    WireConnectionDialog dialog;
    dialog.findChild<QPushButton *>(QStringLiteral("printButton"))->click();
    QCOMPARE(prompts.calls.size(), 2);
    QCOMPARE(prompts.calls.at(1).kind, QStringLiteral("question"));
    QCOMPARE(prompts.calls.at(1).text, QStringLiteral("a.txt.pdf already exists."));
    QCOMPARE(prompts.calls.at(1).defaultButton, QMessageBox::No);
    // The old content "previous" is not a PDF, so isCompletePdf() tells the two outcomes apart:
    // true after Yes, false after No.
    QCOMPARE(PdfFileWriter::isCompletePdf(existing), replaced);
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("a.txt"))));
}

void TestShellDialogs::previewToolTipsByPosition()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer);
    QList<QToolBar *> bars = preview.findChildren<QToolBar *>();
    QVERIFY(!bars.isEmpty());
    const QList<QAction *> actions = bars.first()->actions();
    // Kept for comparison, since the call below may change only certain positions.
    QStringList before;
    for (QAction *action : actions)
        before << action->toolTip();
    WireConnectionDialog::setPreviewToolTips(&preview);
    // Tool tips are assigned by position, and the highest index checked is 21, so at least 22
    // actions are needed. With fewer, the positions cannot be relied on and the method must leave
    // every tool tip alone; that is checked before the rest is skipped.
    if (actions.size() < 22) {
        for (int i = 0; i < actions.size(); ++i)
            QCOMPARE(actions.at(i)->toolTip(), before.at(i));
        QSKIP("This Qt's preview has fewer than 22 tool-bar actions");
    }
    QCOMPARE(actions.at(0)->toolTip(), QStringLiteral("Fit width"));
    QCOMPARE(actions.at(5)->toolTip(), QStringLiteral("Zoom in"));
    QCOMPARE(actions.at(8)->toolTip(), QStringLiteral("Landscape"));
    QCOMPARE(actions.at(18)->toolTip(), QStringLiteral("Show overview of all pages"));
    QCOMPARE(actions.at(21)->toolTip(), QStringLiteral("Print"));
    // Separators keep theirs.
    QCOMPARE(actions.at(2)->toolTip(), before.at(2));
    // The tool tips are translated.
    WordTranslator german({{QStringLiteral("Print"), QStringLiteral("Drucken")}});
    // The texts are looked up when the method is called, so it is called again with the translator
    // in place.
    WireConnectionDialog::setPreviewToolTips(&preview);
    QCOMPARE(actions.at(21)->toolTip(), QStringLiteral("Drucken"));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
ZW_TEST_MAIN(TestShellDialogs)
#include "tst_shelldialogs.moc"
