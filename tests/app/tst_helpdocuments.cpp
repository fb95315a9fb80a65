#include "fakedesktopintegration.h"
#include "helpdocuments.h"
#include "scriptedprompts.h"
#include "testprogram.h"
#include "xdgdesktopintegration.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Languages = HelpDocuments::Languages;

Q_DECLARE_METATYPE(HelpDocuments::Languages)

namespace {

Languages languageSet(bool japanese, bool english, bool chinese)
{
    Languages on;
    on.japanese = japanese;
    on.english = english;
    on.chinese = chinese;
    return on;
}

} // namespace

// Receives the file URLs the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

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
    void openerFailureNamesThePath();
    void formatDocument_data();
    void formatDocument();
    void formatDocumentFailure_data();
    void formatDocumentFailure();
    void pathReachesTheUrlHandlerWhole();

private:
    // A program folder holding the given files.
    static QString folderWith(QTemporaryDir &root, const QStringList &files,
                              const QString &name = QStringLiteral("app"));
};

void TestHelpDocuments::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright"));
}

QString TestHelpDocuments::folderWith(QTemporaryDir &root, const QStringList &files,
                                      const QString &name)
{
    const QString folder = root.filePath(name);
    QDir().mkpath(folder);
    for (const QString &file : files) {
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
    QTest::newRow("document numbers") << "QXR_EC_Manual_K2738815_A_en.pdf"
                                      << "QXR_EC_Manual_K2738815_B_en.pdf" << false;
    QTest::newRow("higher first") << "x_y_z_12_en.pdf"
                                  << "x_y_z_9_en.pdf" << true;
    QTest::newRow("lower after") << "x_y_z_9_en.pdf"
                                 << "x_y_z_12_en.pdf" << false;
    QTest::newRow("empty parts dropped") << "x__y_z_7"
                                         << "x_y_z_3" << true;
    QTest::newRow("too few parts") << "x_y_z"
                                   << "x_y_z_1" << false;
    QTest::newRow("not a number is 0") << "x_y_z_1"
                                       << "x_y_z_A1" << true;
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
    QTest::newRow("first by name among equal keys")
        << QStringList{"QXR_EC_Manual_K2738815_B_en.pdf", "QXR_EC_Manual_K2738815_A_en.pdf",
                       "QXR_EC_Manual_K2738815_A_jp.pdf"}
        << languageSet(false, true, false) << "QXR_EC_Manual_K2738815_A_en.pdf";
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
    QCOMPARE(desktop.openedFiles, QStringList{folder + QLatin1Char('/') + opened});
    QVERIFY(prompts.calls.isEmpty());
}

void TestHelpDocuments::missingManual_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<Languages>("on");
    QTest::newRow("other language")
        << QStringList{"QXR_EC_Manual_K2738815_A_jp.pdf"} << languageSet(false, true, false);
    QTest::newRow("no language on")
        << QStringList{"QXR_EC_Manual_K2738815_A_en.pdf"} << languageSet(false, false, false);
    QTest::newRow("empty folder") << QStringList{} << languageSet(true, true, true);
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
}

void TestHelpDocuments::openerFailureNamesThePath()
{
    QTemporaryDir root;
    const QString folder = folderWith(root, {"QXR_EC_Manual_K2738815_A_en.pdf"});
    FakeDesktopIntegration desktop;
    desktop.opens = false;
    ScriptedPrompts prompts;
    HelpDocuments(&desktop, nullptr, folder).openManual(languageSet(false, true, false));
    QCOMPARE(prompts.calls.size(), 1);
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Critical);
    QCOMPARE(prompts.calls.at(0).text,
             QStringLiteral("The application could not open the manual file in %1/"
                            "QXR_EC_Manual_K2738815_A_en.pdf.")
                 .arg(folder));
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
    // The file's existence is not tested first: the desktop reports.
    const QString folder = folderWith(root, {}, QStringLiteral("a b#c"));
    FakeDesktopIntegration desktop;
    ScriptedPrompts prompts;
    HelpDocuments(&desktop, nullptr, folder).openXmlFileFormat(on);
    QCOMPARE(desktop.openedFiles, QStringList{folder + QStringLiteral("/format/") + name});
    QVERIFY(prompts.calls.isEmpty());
}

void TestHelpDocuments::formatDocumentFailure_data()
{
    QTest::addColumn<Languages>("on");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("asked");
    QTest::newRow("opener fails") << languageSet(false, true, false) << false << 1;
    QTest::newRow("no language on") << languageSet(false, false, false) << true << 0;
}

void TestHelpDocuments::formatDocumentFailure()
{
    QFETCH(Languages, on);
    QFETCH(bool, opens);
    QFETCH(int, asked);
    QTemporaryDir root;
    FakeDesktopIntegration desktop;
    desktop.opens = opens;
    ScriptedPrompts prompts;
    HelpDocuments(&desktop, nullptr, folderWith(root, {})).openXmlFileFormat(on);
    QCOMPARE(desktop.openedFiles.size(), asked);
    QCOMPARE(prompts.texts(), QStringList{"XML file format could not be opened."});
    QCOMPARE(prompts.calls.at(0).icon, QMessageBox::Critical);
}

void TestHelpDocuments::pathReachesTheUrlHandlerWhole()
{
    QTemporaryDir root;
    const QString folder
        = folderWith(root, {"QXR_EC_Manual_K2738815_A_en.pdf"}, QStringLiteral("a #1 %41 ?b"));
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    XdgDesktopIntegration desktop;
    ScriptedPrompts prompts;
    const HelpDocuments help(&desktop, nullptr, folder);
    help.openManual(languageSet(false, true, false));
    help.openXmlFileFormat(languageSet(false, true, false));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.urls.size(), 2);
    QCOMPARE(recorder.urls.at(0).toLocalFile(),
             folder + QStringLiteral("/QXR_EC_Manual_K2738815_A_en.pdf"));
    QCOMPARE(recorder.urls.at(1).toLocalFile(),
             folder + QStringLiteral("/format/XMLFileFormat_en.pdf"));
    QVERIFY(prompts.calls.isEmpty());
}

ZW_TEST_MAIN(TestHelpDocuments)
#include "tst_helpdocuments.moc"
