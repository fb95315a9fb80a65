/*
 * Checks the words of the boxes that AreaExchangeMessages shows for the outcomes of an import or
 * export. The tests emit the signals of an AreaSelectorActionMenu themselves, so no area file is
 * needed; the messages object must be watching the menu before a signal is emitted, and
 * ScriptedPrompts records the box. The expected icons and texts stand in the data functions. The
 * last test loads each translation and looks for the same texts, as quotations, in the manual and
 * the XML format document, so a changed message has to be changed there too.
 */
#include "applicationresources.h"
#include "areaexchangemessages.h"
#include "areaselectoractionmenu.h"
#include "scriptedprompts.h"
#include "testprogram.h"
#include "xmlimportreport.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

namespace {

// One box of that icon and text titled with the application name, or none
// for a negative icon.
void checkBox(const ScriptedPrompts &prompts, int icon, const QString &text)
{
    // A failed check returns from this helper and not from the test that called it, so the callers
    // use it as their last step.
    if (icon < 0) {
        QVERIFY(prompts.calls.isEmpty());
        return;
    }
    QCOMPARE(prompts.calls.size(), 1);
    // Compared as a number because the data tables hold the icon as an int, which leaves room for
    // -1 as "no box".
    QCOMPARE(int(prompts.calls.at(0).icon), icon);
    QCOMPARE(prompts.calls.at(0).title, QStringLiteral("Zonewright"));
    QCOMPARE(prompts.calls.at(0).text, text);
}

// Decoded as UTF-8, which the Japanese and Chinese documents need. A file that cannot be opened
// gives an empty string, and the caller has to check for that.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A box's text as a document quotes it: one "> " line per line of the box,
// with a ">" line between them.
QString quoted(const QString &text)
{
    // The two lines "A" and "B" become "> A", ">", "> B", each ended by a line break. The last
    // break makes a search fail when the document's line goes on after the message.
    return QStringLiteral("> ") + text.split(QLatin1Char('\n')).join(QStringLiteral("\n>\n> "))
           + QLatin1Char('\n');
}

} // namespace

// Keeps no state between tests: each one builds its own page, menu, messages object and prompts.
class AreaExchangeMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. The boxes are expected to carry the application name as
    // their title, so it has to be set before the first of them.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Zonewright")); }
    void relayedOutcomesGiveTheirBoxes_data();
    void relayedOutcomesGiveTheirBoxes();
    void unsupportedLinesInOrder_data();
    void unsupportedLinesInOrder();
    void importErrorLines_data();
    void importErrorLines();
    void documentsQuoteTheMessages_data();
    void documentsQuoteTheMessages();
};

// The outcome number selects the signal in the switch of relayedOutcomesGiveTheirBoxes; 4 has no
// case there and falls to the default. An icon of -1 stands for no box.
void AreaExchangeMessagesTest::relayedOutcomesGiveTheirBoxes_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    QTest::newRow("export failed")
        << 0 << int(QMessageBox::Critical) << "XML file could not be exported.";
    QTest::newRow("imported") << 1 << int(QMessageBox::Information)
                              << "XML file is imported successfully.\n"
                                 "Please verify imported data before proceeding.";
    QTest::newRow("import failed")
        << 2 << int(QMessageBox::Critical)
        << "/tmp/x.xml could not be imported:\nPlease check the content of the file.";
    // The reason handed over with the signal takes the place of the general line about the content
    // of the file.
    QTest::newRow("import failed, the file not opened")
        << 5 << int(QMessageBox::Critical)
        << "/tmp/x.xml could not be imported:\n/tmp/x.xml could not be opened: it cannot be read.";
    QTest::newRow("not found") << 3 << int(QMessageBox::Critical)
                               << "/tmp/x.xml could not be imported:\nThe file could not be found.";
    // A successful export shows nothing, so checkBox expects an empty list of calls.
    QTest::newRow("exported") << 4 << -1 << QString();
}

// Emits one signal for each data row and checks the single box, or the silence, that follows.
void AreaExchangeMessagesTest::relayedOutcomesGiveTheirBoxes()
{
    QFETCH(int, outcome);
    QFETCH(int, icon);
    QFETCH(QString, text);
    QWidget page;
    AreaSelectorActionMenu menu;
    AreaExchangeMessages messages(&page);
    messages.watch(&menu);
    ScriptedPrompts prompts;
    switch (outcome) {
    // Signals are public members in Qt, so the test can emit them in the menu's place.
    case 0:
        emit menu.xmlFileExportFailed();
        break;
    case 1:
        emit menu.xmlFileImported();
        break;
    case 2:
        // The reason is left to its default here, which gives the general line; case 5 passes one.
        emit menu.xmlFileImportFailed(QStringLiteral("/tmp/x.xml"));
        break;
    case 3:
        emit menu.xmlFileNotFound(QStringLiteral("/tmp/x.xml"));
        break;
    case 5:
        emit menu.xmlFileImportFailed(
            QStringLiteral("/tmp/x.xml"),
            QStringLiteral("/tmp/x.xml could not be opened: it cannot be read."));
        break;
    default:
        emit menu.xmlFileExported();
        break;
    }
    checkBox(prompts, icon, text);
}

// The errors are a set of bits. The rows show 1 for the disabled scan skip function, 2 for the
// response time, 4 for the comment and 8 for the reset scan skip count.
void AreaExchangeMessagesTest::unsupportedLinesInOrder_data()
{
    QTest::addColumn<int>("errors");
    // The import's own lines naming each value changed.
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none") << 0 << QStringList() << QStringList();
    // The lines do not follow the value of the bits: 15 gives the lines of 4, 1, 8 and 2 in that
    // order.
    QTest::newRow("all four")
        << 15 << QStringList()
        << QStringList{"  - Unsupported characters from the area comment is removed.",
                       "  - Scan skip count function is disabled.",
                       "  - Unsupported scan skip count is reset to default.",
                       "  - Unsupported response time is reset to the nearest value."};
    // 5 is 4 + 1, so the comment line comes first and the scan skip line second.
    QTest::newRow("5: comment and scan skip")
        << 5 << QStringList()
        << QStringList{"  - Unsupported characters from the area comment is removed.",
                       "  - Scan skip count function is disabled."};
    // 3 is 1 + 2; the response time line stays last.
    QTest::newRow("3: scan skip and response time")
        << 3 << QStringList()
        << QStringList{"  - Scan skip count function is disabled.",
                       "  - Unsupported response time is reset to the nearest value."};
    // The lines for changed values follow the lines for the flags and get the same "  - " in
    // front, though the signal carries them without it.
    QTest::newRow("2 with the values changed, after the flag")
        << 2
        << QStringList{"Area 1, Protection 1: ON delay code 16 is not offered; set to 620 ms (code "
                       "20)."}
        << QStringList{"  - Unsupported response time is reset to the nearest value.",
                       "  - Area 1, Protection 1: ON delay code 16 is not offered; set to 620 ms "
                       "(code 20)."};
    // One changed value is enough for a box, even with no flag set.
    QTest::newRow("a value changed without a flag")
        << 0
        << QStringList{"Reference area, Reference: Tolerance 70000 is outside 100 to 10000; set "
                       "to 10000."}
        << QStringList{"  - Reference area, Reference: Tolerance 70000 is outside 100 to 10000; "
                       "set to 10000."};
}

// The box is a warning and not an error, since the file was imported. Its text is three fixed
// lines followed by the lines of the data row.
void AreaExchangeMessagesTest::unsupportedLinesInOrder()
{
    QFETCH(int, errors);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, lines);
    QWidget page;
    AreaSelectorActionMenu menu;
    AreaExchangeMessages messages(&page);
    messages.watch(&menu);
    ScriptedPrompts prompts;
    emit menu.currentAreasUnsupported(QStringLiteral("/tmp/areas.xml"), AreaUnsupportErrors(errors),
                                      changed);
    // Neither a flag nor a changed value: the signal has to pass without a box.
    if (lines.isEmpty()) {
        QVERIFY(prompts.calls.isEmpty());
        return;
    }
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Warning);
    // The file imported is named, as the refusals name theirs.
    const QStringList head{"/tmp/areas.xml was imported with changes:",
                           "The connected sensor does not support the current setting.",
                           "Refer to user's manual for detail."};
    // Joined with line breaks between the lines and none at the end, so a trailing break in the
    // box would fail the comparison.
    QCOMPARE(prompts.calls.at(0).text, (head + lines).join(QLatin1Char('\n')));
}

// The errors are again bits: 1 is the active area count, 2 the area configuration and 4 the file
// format.
void AreaExchangeMessagesTest::importErrorLines_data()
{
    QTest::addColumn<int>("errors");
    // The import's own lines naming each region not taken.
    QTest::addColumn<QStringList>("notImported");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    // With no bit set and no region named there is no box, even though the signal is emitted.
    QTest::newRow("0: nothing") << 0 << QStringList() << -1 << QString();
    // A file of another root element is refused naming the file too.
    QTest::newRow("5: format alone")
        << 5 << QStringList() << int(QMessageBox::Critical)
        << "/tmp/areas.xml could not be imported:\nXML file format is not supported.";
    // 3 is 1 + 2 and lists both lines in that order, as a warning.
    QTest::newRow("3: both lines")
        << 3 << QStringList() << int(QMessageBox::Warning)
        << "/tmp/areas.xml could not be imported:\nPlease check the content of the file.\n"
           "  - Active area count is invalid.\n  - Area configuration is invalid.";
    QTest::newRow("2: configuration")
        << 2 << QStringList() << int(QMessageBox::Warning)
        << "/tmp/areas.xml could not be imported:\nPlease check the content of the file.\n"
           "  - Area configuration is invalid.";
    // The lines for regions not taken come after the line of the flag, in the order in which the
    // signal carries them.
    QTest::newRow("2 with the regions not taken")
        << 2
        << QStringList{"Area 3, Protection 2: no OffDelay; not imported.",
                       "Area 3, Warning 3: Warning 2 is missing; not imported."}
        << int(QMessageBox::Warning)
        << "/tmp/areas.xml could not be imported:\nPlease check the content of the file.\n"
           "  - Area configuration is invalid.\n"
           "  - Area 3, Protection 2: no OffDelay; not imported.\n"
           "  - Area 3, Warning 3: Warning 2 is missing; not imported.";
}

// Has the import report its errors for one file name and leaves the comparison, including the case
// without a box, to checkBox.
void AreaExchangeMessagesTest::importErrorLines()
{
    QFETCH(int, errors);
    QFETCH(QStringList, notImported);
    QFETCH(int, icon);
    QFETCH(QString, text);
    QWidget page;
    AreaSelectorActionMenu menu;
    AreaExchangeMessages messages(&page);
    messages.watch(&menu);
    ScriptedPrompts prompts;
    emit menu.xmlFileImportErrors(QStringLiteral("/tmp/areas.xml"), ImportFailErrors(errors),
                                  notImported);
    checkBox(prompts, icon, text);
}

// The language is used twice: as the name of the translation in the resources and as the name of
// the folder that holds the document.
void AreaExchangeMessagesTest::documentsQuoteTheMessages_data()
{
    QTest::addColumn<QString>("language");
    // The Area page's words for the reference values, as the manual names
    // them.
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("responseTime");
    QTest::newRow("en") << "en"
                        << "Tolerance"
                        << "Response time";
    QTest::newRow("ja") << "ja"
                        << "許容値"
                        << "応答時間";
    QTest::newRow("zh") << "zh"
                        << "容差"
                        << "响应时间";
}

// The manual and the XML format document quote the import's messages in
// each language word for word: a value outside its range is named by the
// Area page's word for it, never by the file's element, and a file of
// another format or one no longer there is refused naming the file.
void AreaExchangeMessagesTest::documentsQuoteTheMessages()
{
    QFETCH(QString, language);
    QFETCH(QString, tolerance);
    QFETCH(QString, responseTime);
    // Has to come before the load, because the translations are read from the application's
    // resources. English is loaded in the same way, so it needs a translation file as well.
    initApplicationResources();
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/") + language));
    QCoreApplication::installTranslator(&translator);
    // Runs on each way out, also when a failed check returns early, so the next row does not start
    // in this language. It is declared after the translator and so runs while that still exists.
    const auto removeTranslator
        = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

    // The import report and the Area page look their words up separately; both have to give the
    // word of the table, or a message would name a field the page does not show.
    QCOMPARE(XmlImportReport::toleranceName(), tolerance);
    QCOMPARE(XmlImportReport::responseTimeName(), responseTime);
    QCOMPARE(QCoreApplication::translate("RegionView", "Tolerance"), tolerance);
    QCOMPARE(QCoreApplication::translate("RegionView", "Response time"), responseTime);

    // A document that is missing or unreadable comes back empty and is caught by the check below,
    // before the search for quotations.
    const QString manual
        = readText(QStringLiteral(ZW_DOCS_SOURCES "/manual/%1/manual.md").arg(language));
    const QString format
        = readText(QStringLiteral(ZW_DOCS_SOURCES "/xml-format/%1/xml-format.md").arg(language));
    QVERIFY(!manual.isEmpty() && !format.isEmpty());

    // The same value, 70000 against a range of 100 to 10000, is reported for area 1 and then for
    // the reference area, which is number 0.
    XmlImportReport report;
    const QString reference = XmlImportReport::regionName(QStringLiteral("Reference"), 0);
    report.outsideRange(XmlImportReport::areaName(1), reference, XmlImportReport::toleranceName(),
                        70000, 100, 10000, 10000);
    report.outsideRange(XmlImportReport::areaName(0), reference, XmlImportReport::toleranceName(),
                        70000, 100, 10000, 10000);
    const QStringList changed = report.changed();
    // The lines keep the order of the calls: index 0 is area 1, index 1 the reference area.
    QCOMPARE(changed.size(), 2);
    // A reference region lies in the reference area only: the documents
    // quote the message the program gives, never the one of a normal area.
    QVERIFY2(!manual.contains(quoted(changed.at(0))), qPrintable(changed.at(0)));
    QVERIFY2(manual.contains(quoted(changed.at(1))), qPrintable(changed.at(1)));
    QVERIFY2(format.contains(quoted(changed.at(1))), qPrintable(changed.at(1)));
    // English is left out because its own words would match the pattern. Digits and punctuation do
    // not match, so the numbers in the line do no harm.
    if (language != QLatin1String("en")) {
        // No element name of the file is left in a translated line.
        for (const QString &line : changed)
            QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                     qPrintable(line));
    }

    // The refusals name the file as the documents show it.
    const QString file = QStringLiteral("/home/user/areas.xml");
    QWidget page;
    AreaSelectorActionMenu menu;
    AreaExchangeMessages messages(&page);
    messages.watch(&menu);
    ScriptedPrompts prompts;
    // The names of regions not taken are left out, so the box holds the refusal alone.
    emit menu.xmlFileImportErrors(file, UnsupportedFormat);
    emit menu.xmlFileNotFound(file);
    QCOMPARE(prompts.calls.size(), 2);
    // qAsConst keeps the loop from detaching the recorded list. The first line of each box has to
    // hold the file name, and the whole text has to stand in both documents.
    for (const PromptCall &call : qAsConst(prompts.calls)) {
        QVERIFY2(call.text.section(QLatin1Char('\n'), 0, 0).contains(file), qPrintable(call.text));
        QVERIFY2(manual.contains(quoted(call.text)), qPrintable(call.text));
        QVERIFY2(format.contains(quoted(call.text)), qPrintable(call.text));
    }
    // So does the warning of an import that changed values, its first
    // lines as the documents show them.
    emit menu.currentAreasUnsupported(file, AreaUnsupportErrors(), changed.mid(1));
    // The third box is due to the changed value alone, since no flag is set. mid(1) has dropped
    // the line of area 1 and left that of the reference area.
    QCOMPARE(prompts.calls.size(), 3);
    const QString warning = prompts.calls.at(2).text;
    QVERIFY2(warning.section(QLatin1Char('\n'), 0, 0).contains(file), qPrintable(warning));
    const QString head = warning.section(QLatin1Char('\n'), 0, 2);
    QVERIFY2(manual.contains(quoted(head)), qPrintable(head));
    QVERIFY2(format.contains(quoted(head)), qPrintable(head));
}

ZW_TEST_MAIN(AreaExchangeMessagesTest)
#include "tst_areaexchangemessages.moc"
