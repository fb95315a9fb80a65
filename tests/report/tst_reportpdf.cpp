/*
 * Saves project reports as PDF and inspects the resulting files, covering names, overwriting,
 * content, language and a failed save. ScriptedPrompts stands in for the dialogs: a test queues
 * file names and answers before calling outputPDFFile(), then reads the recorded calls to see what
 * the user would have been asked or told. File contents are checked through the command line tools
 * pdftotext, pdfimages and pdffonts, which must be installed. Most tests that need a full report
 * feed the page first, while the naming tests save an unfed one.
 */
#include "applicationresources.h"
#include "areaobject.h"
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "detectionitemplotter.h"
#include "detectionlogreportwidget.h"
#include "detectionlogview.h"
#include "errorlogmodel.h"
#include "filesizelimit.h"
#include "functionreportwidget.h"
#include "generalreportwidget.h"
#include "generalsetting.h"
#include "referencemonitorsetting.h"
#include "reportareapictures.h"
#include "reportwidget.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "support_reportfeed.h"
#include "support_scangeometry.h"
#include "testprogram.h"

#include <QDir>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Gives back the tool's standard output, or an empty string if it cannot start or runs longer than
// 60 seconds. The exit code is not looked at, so a missing tool shows up as a failed content check
// in the caller.
QString runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The area pictures of a PDF: the square ones among "pdfimages -list"
// (the logo on every page and the small legend marks are not).
int areaPictureCount(const QString &pdf)
{
    const QStringList lines
        = runTool(QStringLiteral("pdfimages"), {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    int count = 0;
    // The first two lines are the column heads and the rule below them.
    for (const QString &line : lines.mid(2)) {
        // Fields 2, 3 and 4 are type, width and height. A line starting "3 7 image 600 600"
        // counts; "3 8 image 600 200" is not square, "3 9 smask 600 600" is only a transparency
        // mask, and 50 by 50 is still too small.
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (fields.size() > 4 && fields.at(2) == QLatin1String("image")
            && fields.at(3) == fields.at(4) && fields.at(3).toInt() > 50)
            ++count;
    }
    return count;
}

} // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportNames_data();
    void reportNames();
    void existingFinalNameAsksFirst();
    void pdfContent();
    void reportFollowsTheInterfaceLanguage_data();
    void reportFollowsTheInterfaceLanguage();
    void failedSaveKeepsOldReport();

private:
    // Shared by the content, language and failed save tests, which use different file names in it
    // so that they do not meet. It is deleted with the test object.
    QTemporaryDir m_folder;
};

void TestReportPdf::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, which could not write their files
    // anyway.
    QVERIFY(m_folder.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright"));
}

void TestReportPdf::reportNames_data()
{
    // The suffix is added unless the name already ends in .pdf in either case; another suffix is
    // kept and extended, not replaced.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "Report"
                               << "Report.pdf";
    QTest::newRow("upper-case suffix") << "r.PDF"
                                       << "r.PDF";
    QTest::newRow("other suffix") << "r.txt"
                                  << "r.txt.pdf";
}

void TestReportPdf::reportNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    prompts.fileNames << folder.filePath(typed);
    ReportWidget page;
    page.outputPDFFile();
    QCOMPARE(prompts.calls.first().kind, QStringLiteral("save"));
    QCOMPARE(prompts.calls.first().title, QStringLiteral("Save project report"));
    QCOMPARE(prompts.calls.first().filter, QStringLiteral("Report File (*.pdf)"));
    QCOMPARE(prompts.calls.first().defaultSuffix, QStringLiteral("pdf"));
    QVERIFY(prompts.calls.first().directory.endsWith(QStringLiteral("/Report file.pdf")));
    QVERIFY(QFileInfo::exists(folder.filePath(written)));
    // The message must name the file as written, with the added suffix, not as typed.
    QCOMPARE(prompts.calls.last().text,
             QStringLiteral("Report file %1 was saved.")
                 .arg(QDir::toNativeSeparators(folder.filePath(written))));
    QCOMPARE(page.windowFilePath(), folder.filePath(written));
    // Saving also makes the chosen folder the current one. The canonical path is compared because
    // the temporary folder may be reached through a symbolic link, which the current path has
    // resolved.
    QCOMPARE(QDir::currentPath(), QDir(folder.path()).canonicalPath());
    // Cancelled: nothing happens.
    prompts.calls.clear();
    // The only queued name is used up, so the dialog returns none. The single recorded call is
    // that dialog itself, with no message after it.
    page.outputPDFFile();
    QCOMPARE(prompts.calls.size(), 1);
}

// The save dialog sees only the typed name "a.txt", which does not exist. The file in danger is
// "a.txt.pdf", known once the suffix is added, so the page has to ask about it itself.
void TestReportPdf::existingFinalNameAsksFirst()
{
    QTemporaryDir folder;
    QFile old(folder.filePath(QStringLiteral("a.txt.pdf")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    QVERIFY(old.write("old") == 3);
    old.close();
    ScriptedPrompts prompts;
    prompts.fileNames << folder.filePath(QStringLiteral("a.txt"));
    prompts.answers << QMessageBox::No;
    ReportWidget page;
    page.outputPDFFile();
    // The dialog and the question, and no "saved" message after the No.
    QCOMPARE(prompts.calls.size(), 2);
    QCOMPARE(prompts.calls.at(1).kind, QStringLiteral("question"));
    // No is the default, so pressing Enter without reading does not overwrite the report.
    QCOMPARE(prompts.calls.at(1).defaultButton, QMessageBox::No);
    QCOMPARE(old.size(), 3);
    prompts.fileNames << folder.filePath(QStringLiteral("a.txt"));
    prompts.answers << QMessageBox::Yes;
    page.outputPDFFile();
    // The old content was 3 bytes long, so a larger file means that Yes let the report replace it.
    QVERIFY(QFileInfo(old.fileName()).size() > 3);
}

void TestReportPdf::pdfContent()
{
    SourceConfiguration source;
    SafetySensor sensor;
    // Both passes share one configuration and differ only in this setting; page and prompts are
    // new each time, so nothing carries over.
    for (bool monitoring : {false, true}) {
        source.settings()->referenceMonitorSetting()->setEnabled(monitoring);
        ScriptedPrompts prompts;
        const QString name = m_folder.filePath(monitoring ? "on.pdf" : "off.pdf");
        prompts.fileNames << name;
        ReportWidget page;
        feed(page, sensor, source);
        // One code per log, so the two texts looked for below show that both current and past
        // errors are printed.
        page.updateErrorLog(errorLog({0x45}, {0x57}));
        page.updateDetectionLog({detection(1, 1234, 90), detection(2, 3000, 10)});
        page.outputPDFFile();
        QCOMPARE(prompts.texts().last(),
                 QStringLiteral("Report file %1 was saved.").arg(QDir::toNativeSeparators(name)));
        const QString text = runTool(QStringLiteral("pdftotext"), {name, "-"});
        QVERIFY(text.contains(QStringLiteral("Sensor configuration is incomplete.")));
        QVERIFY(text.contains(QStringLiteral("Normal and inverted area input signals mismatch.")));
        QVERIFY(text.contains(QStringLiteral("1234")));
        // One picture per enabled area, the reference area's only with
        // reference monitoring.
        const auto areas = source.areas();
        // The first area is the reference area. It is left out here and added below by the
        // monitoring flag: with 3 other areas enabled, 3 pictures are expected without monitoring
        // and 4 with it.
        const int enabled = int(std::count_if(areas.begin() + 1, areas.end(),
                                              [](const auto &area) { return area->isEnabled(); }));
        QCOMPARE(areaPictureCount(name), enabled + (monitoring ? 1 : 0));
    }
}

void TestReportPdf::reportFollowsTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("otherFace");

    // Section headings of the general report and the log sections, and an
    // error catalogue text; a CJK face of the language (the IPA faces are
    // Japanese) draws them, the other language's face none of them (the
    // same characters take other shapes there).
    QTest::newRow("ja") << "ja"
                        << QStringList{"設定レポート", "製品情報", "センサ情報",
                                       "エラーログ",   "検出ログ", "センサの構成が不完全です。"}
                        << "IPA"
                        << "WenQuanYi";
    QTest::newRow("zh") << "zh" << QStringList{"设置报告", "产品信息", "传感器信息",
                                               "错误日志", "检测日志", "传感器配置不完整。"}
                        << "WenQuanYi"
                        << "IPA";
}

void TestReportPdf::reportFollowsTheInterfaceLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, headings);
    QFETCH(QString, face);
    QFETCH(QString, otherFace);

    // The translations are loaded from the resource tree, so this comes before load().
    initApplicationResources();
    QTranslator translator;
    QVERIFY(translator.load(code, QStringLiteral(":/translations")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The interface language sets the default locale beside the translator.
    const QLocale previousLocale;
    QLocale::setDefault(QLocale(code));
    SourceConfiguration source;
    SafetySensor sensor;
    ScriptedPrompts prompts;
    const QString name = m_folder.filePath(code + QStringLiteral(".pdf"));
    prompts.fileNames << name;
    {
        // The page lives only in this block: it is gone before the translator is removed and so
        // never sees the change back.
        ReportWidget page;
        feed(page, sensor, source);
        page.updateErrorLog(errorLog({0x45}, {0x57}));
        page.updateDetectionLog({detection(1, 1234, 90)});
        page.outputPDFFile();
    }
    // Translator and locale are restored before the checks, because a failing check returns at
    // once and would leave the locale changed for later tests.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(previousLocale);
    QVERIFY(QFileInfo::exists(name));

    const QString text = runTool(QStringLiteral("pdftotext"), {name, "-"});
    for (const QString &heading : headings)
        QVERIFY2(text.contains(heading),
                 qPrintable(heading + QStringLiteral(" missing in:\n") + text));
    // The English title must be gone, which a report mixing both languages would not manage.
    QVERIFY2(!text.contains(QStringLiteral("Settings Report")), qPrintable(text));

    // "pdffonts": name, type, encoding, emb, sub, uni, object ID; the CJK
    // face of the language is embedded, the other one is not used.
    const QStringList fonts
        = runTool(QStringLiteral("pdffonts"), {name}).split('\n', Qt::SkipEmptyParts);
    bool embeddedCjk = false;
    for (const QString &line : fonts.mid(2)) {
        // The type may contain spaces ("CID TrueType"), so "emb" is counted from the end, where
        // the object ID takes two fields. In "IPAGothic CID TrueType Identity-H yes yes yes 12 0"
        // there are 9 fields, and field 9 - 5 = 4 is the first "yes".
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        if (line.contains(face) && fields.size() >= 7
            && fields.at(fields.size() - 5) == QLatin1String("yes"))
            embeddedCjk = true;
        QVERIFY2(!line.contains(otherFace), qPrintable(fonts.join('\n')));
    }
    // This also fails when pdffonts gave no output, where the loop above has nothing to check.
    QVERIFY2(embeddedCjk, qPrintable(fonts.join('\n')));
}

void TestReportPdf::failedSaveKeepsOldReport()
{
    const QString name = m_folder.filePath(QStringLiteral("kept.pdf"));
    QFile old(name);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // At 2048 bytes the old report fits under the 4096 byte limit set below, while the new one is
    // expected to exceed it.
    const QByteArray before(2048, 'k');
    QVERIFY(old.write(before) == before.size());
    old.close();
    SourceConfiguration source;
    SafetySensor sensor;
    ScriptedPrompts prompts;
    prompts.fileNames << name;
    ReportWidget page;
    feed(page, sensor, source);
    {
        // The limit is confined to this block, so it covers the save and not the checks after it.
        FileSizeLimit limit(4096);
        QVERIFY(limit.isSet());
        page.outputPDFFile();
    }
    QCOMPARE(prompts.calls.last().icon, QMessageBox::Warning);
    QCOMPARE(prompts.texts().last(),
             QStringLiteral("%1 could not be saved: the disk is full.").arg(name));
    QVERIFY(old.open(QIODevice::ReadOnly));
    // Every byte must be the old one: a save that failed partway may neither truncate nor replace
    // the existing report.
    QCOMPARE(old.readAll(), before);
}

ZW_TEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
