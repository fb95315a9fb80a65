/*
 * Checks that a file operation reaches the right manager by suffix and operation, and that its
 * outcome comes back as a result, an error and signals. One group of tests replaces the built-in
 * managers with fakes that write their calls to a shared log and answer with a preset result. The
 * other group uses the built-in managers on files in temporary folders, covering a PDF report, a
 * project saved and opened again, and refused names. Fakes must be given their result before the
 * operation runs, as they return it unchanged.
 */
#include "fileareamanager.h"
#include "generalsetting.h"
#include "pdfprojectmanager.h"
#include "safetysensorsettings.h"
#include "support_areamodel.h"
#include "support_pdftools.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A manager that records its calls and answers with a set result.
class FakeManager : public ProjectManager
{
public:
    // The log is borrowed and has to outlive the manager; several fakes may write to the same one.
    FakeManager(const QString &extension, QStringList *log)
        : extension_(extension)
        , log_(log)
    {
    }
    QString extension() const override { return extension_; }
    OperationError load(const QString &fileName, ProjectUnsupportErrors *unsupported) override
    {
        *log_ << QStringLiteral("%1 load %2").arg(extension_, fileName);
        // Adds to what the caller passed instead of replacing it, so leftover flags would stay
        // visible. openReplacesTheCallersFlags relies on this.
        if (unsupported)
            *unsupported |= flags;
        // Emitted before the return, so listeners hear of the content problems while the import is
        // still running.
        if (importErrors)
            emit xmlFileImportErrors(importErrors);
        return result;
    }
    OperationError save(const QString &fileName, bool flag) override
    {
        *log_ << QStringLiteral("%1 save %2 %3").arg(extension_, fileName).arg(flag);
        return result;
    }

    OperationError result = NoError;
    ProjectUnsupportErrors flags;
    ImportFailErrors importErrors;

private:
    QString extension_;
    QStringList *log_;
};

// One dispatcher with four fakes and their common log. The log is declared first, so it is built
// before the fakes take its address and destroyed after the dispatcher.
struct Dispatcher
{
    QStringList log;
    FileAreaManager files;
    FakeManager *kzp = new FakeManager("kzp", &log);
    FakeManager *kzf = new FakeManager("kzf", &log);
    FakeManager *tpl = new FakeManager("tpl", &log);
    FakeManager *xml = new FakeManager("xml", &log);

    Dispatcher()
    {
        // Only the recording managers serve this dispatcher.
        qDeleteAll(files.managers());
        using F = FileAreaManager;
        // The sequence counts, because the first manager that fits suffix and operation gets the
        // call. The xml fake serves import and export alone, so opening or saving an xml file must
        // fail.
        files.addManager(kzp, F::OpenOperation | F::SaveOperation);
        files.addManager(kzf, F::OpenOperation | F::SaveOperation);
        files.addManager(tpl, F::OpenOperation | F::SaveOperation);
        files.addManager(xml, F::ImportOperation | F::ExportOperation);
    }
};

// Travels through the test table as an int, so it needs no metatype.
enum Operation { Import, Open, Save, Export };

} // namespace

Q_DECLARE_METATYPE(ProjectManager::OperationError)

class TestFileAreaManager : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void firstMatchWins();
    void openReplacesTheCallersFlags();
    void importErrorsArriveBeforeTheResult();
    void filenameSignalsOnChange();
    void dataReachesEveryManagerOfOneDispatcher();
    void destroyedManagerIsSkipped();
    void reportIsSavedThroughTheDispatcher();
    void managersInDispatchOrder();
    void projectSavedInCapitalsOpensAgain();
    void unknownSuffixWritesNothing();
    void importOfAMissingFile();
};

// "called" is the complete log line expected, or empty when no manager may be reached; the
// manager's preset result then plays no part. "signal" names the one xml signal expected, or none.
void TestFileAreaManager::dispatch_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("managerResult");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("called");
    QTest::addColumn<QString>("signal");

    using PM = ProjectManager;
    // The suffix is matched regardless of case, while the manager receives the file name
    // unchanged.
    QTest::newRow("xml in capitals")
            << int(Import) << "areas.XML" << int(PM::NoError) << true << "xml load areas.XML"
            << "xmlFileImported";
    // The last suffix decides: this file counts as "old", which no manager serves.
    QTest::newRow("further suffix") << int(Save) << "p.kzp.old" << int(PM::NoError) << false << ""
                                    << "";
    QTest::newRow("no suffix") << int(Open) << "project" << int(PM::NoError) << false << ""
                               << "";
    QTest::newRow("pdf is not opened") << int(Open) << "r.pdf" << int(PM::NoError) << false << ""
                                       << "";
    // A manager for xml exists, but it is not registered for saving.
    QTest::newRow("xml is not saved") << int(Save) << "a.xml" << int(PM::NoError) << false << ""
                                      << "";
    QTest::newRow("xml is exported")
            << int(Export) << "a.xml" << int(PM::NoError) << true << "xml save a.xml 0"
            << "xmlFileExported";
    QTest::newRow("template opened")
            << int(Open) << "t.Tpl" << int(PM::NoError) << true << "tpl load t.Tpl"
            << "";
    // The manager is reached and its failure is passed on; saving fires none of the xml signals.
    QTest::newRow("foe saved") << int(Save) << "f.kzf" << int(PM::FileAccessError) << false
                               << "kzf save f.kzf 0"
                               << "";
    QTest::newRow("import of a missing file")
            << int(Import) << "gone.xml" << int(PM::FileNotFoundError) << false
            << "xml load gone.xml"
            << "xmlFileNotFound";
    QTest::newRow("import of damaged content")
            << int(Import) << "bad.xml" << int(PM::CorruptedContentError) << false
            << "xml load bad.xml"
            << "xmlFileImportFailed";
    // This result fires none of the signals watched here. Such problems are carried by
    // xmlFileImportErrors, which importErrorsArriveBeforeTheResult covers.
    QTest::newRow("import content problems")
            << int(Import) << "odd.xml" << int(PM::ImportFailError) << false << "xml load odd.xml"
            << "";
    // The failure is signalled even though no manager was called.
    QTest::newRow("unserved import fails")
            << int(Import) << "areas.csv" << int(PM::NoError) << false << ""
            << "xmlFileImportFailed";
    QTest::newRow("export cannot write")
            << int(Export) << "a.xml" << int(PM::FileAccessError) << false << "xml save a.xml 0"
            << "xmlFileExportFailed";
    // On export an access error fires the failure signal, while damaged content does not; on
    // import damaged content does.
    QTest::newRow("export other error") << int(Export) << "a.xml" << int(PM::CorruptedContentError)
                                        << false << "xml save a.xml 0"
                                        << "";
    QTest::newRow("unserved export fails")
            << int(Export) << "a.kzp" << int(PM::NoError) << false << ""
            << "xmlFileExportFailed";
}

void TestFileAreaManager::dispatch()
{
    QFETCH(int, operation);
    QFETCH(QString, file);
    QFETCH(int, managerResult);
    QFETCH(bool, ok);
    QFETCH(QString, called);
    QFETCH(QString, signal);

    Dispatcher d;
    // All four fakes get the same result, so the row need not say which one answers; the log tells
    // that.
    for (FakeManager *m : {d.kzp, d.kzf, d.tpl, d.xml})
        m->result = ProjectManager::OperationError(managerResult);
    // Collects the names as they are emitted, so a surplus signal fails the comparison just like a
    // missing one.
    QStringList fired;
    connect(&d.files, &FileAreaManager::xmlFileExported, [&] { fired << "xmlFileExported"; });
    connect(&d.files, &FileAreaManager::xmlFileExportFailed,
            [&] { fired << "xmlFileExportFailed"; });
    connect(&d.files, &FileAreaManager::xmlFileImported, [&] { fired << "xmlFileImported"; });
    connect(&d.files, &FileAreaManager::xmlFileNotFound, [&] { fired << "xmlFileNotFound"; });
    connect(&d.files, &FileAreaManager::xmlFileImportFailed,
            [&] { fired << "xmlFileImportFailed"; });

    bool result = false;
    ProjectUnsupportErrors flags;
    switch (operation) {
    case Import:
        result = d.files.importFile(file);
        break;
    case Open:
        result = d.files.openFile(file, &flags);
        break;
    case Save:
        result = d.files.saveFile(file, false);
        break;
    case Export:
        result = d.files.exportFile(file, false);
        break;
    }
    QCOMPARE(result, ok);
    QCOMPARE(d.log, called.isEmpty() ? QStringList() : QStringList{called});
    QCOMPARE(fired, signal.isEmpty() ? QStringList() : QStringList{signal});
    // Checked just for rows without a call, where the error has to come from the dispatcher
    // itself.
    if (called.isEmpty())
        QCOMPARE(d.files.lastError(), ProjectManager::ExtensionNotSupportedError);
}

// When the first of two managers for kzp fails, the second must not be tried as a fallback. Its
// separate log shows that it was left alone.
void TestFileAreaManager::firstMatchWins()
{
    Dispatcher d;
    QStringList otherLog;
    auto *second = new FakeManager("kzp", &otherLog);
    d.files.addManager(second, FileAreaManager::SaveOperation);
    d.kzp->result = ProjectManager::FileAccessError;
    QVERIFY(!d.files.saveFile("p.kzp", true));
    QCOMPARE(d.log, QStringList{"kzp save p.kzp 1"});
    QVERIFY(otherLog.isEmpty());
}

// The fake only adds flags, so the old Ethernet flag can vanish only if the dispatcher does not
// hand it on.
void TestFileAreaManager::openReplacesTheCallersFlags()
{
    Dispatcher d;
    d.kzp->flags = ProjectLaserOffModeDisabled;
    ProjectUnsupportErrors flags = ProjectEthernetReset;
    QVERIFY(d.files.openFile("p.kzp", &flags));
    QCOMPARE(flags, ProjectUnsupportErrors(ProjectLaserOffModeDisabled));

    // With no manager for the name, the caller's flags keep their value.
    flags = ProjectEthernetReset;
    QVERIFY(!d.files.openFile("p", &flags));
    QCOMPARE(flags, ProjectUnsupportErrors(ProjectEthernetReset));
    // A caller that has no interest in the flags may pass null.
    QVERIFY(d.files.openFile("p.kzf", nullptr));
}

void TestFileAreaManager::importErrorsArriveBeforeTheResult()
{
    Dispatcher d;
    d.xml->result = ProjectManager::ImportFailError;
    d.xml->importErrors = ImportFailErrors(1);
    // The spy listens to the dispatcher and not to the fake, so it proves that the signal is
    // passed on by the time importFile returns.
    QSignalSpy errors(&d.files, &FileAreaManager::xmlFileImportErrors);
    QVERIFY(!d.files.importFile("a.xml"));
    QCOMPARE(errors.count(), 1);
}

// The name starts as "*". Setting the value it already has emits nothing, so three calls give one
// signal.
void TestFileAreaManager::filenameSignalsOnChange()
{
    FileAreaManager files;
    QSignalSpy changed(&files, &FileAreaManager::filenameChanged);
    QCOMPARE(files.filename(), QString("*"));
    files.setFilename("*");
    QCOMPARE(changed.count(), 0);
    files.setFilename("a.kzp");
    files.setFilename("a.kzp");
    QCOMPARE(changed.count(), 1);
}

// Data set on one dispatcher must reach its own managers and leave those of a second dispatcher
// untouched.
void TestFileAreaManager::dataReachesEveryManagerOfOneDispatcher()
{
    Dispatcher first;
    Dispatcher second;
    SafetyData::SafetySensorSettings settings;
    first.files.setProductName("QXR-50EC");
    first.files.setSensorSettings(&settings);
    first.files.setProtectionCount(5);
    first.files.setProjectDataOnly(true);
    for (ProjectManager *m : first.files.managers()) {
        QCOMPARE(m->productName(), QString("QXR-50EC"));
        QCOMPARE(m->sensorSettings(), &settings);
        QCOMPARE(m->protectionCount(), 5);
        QVERIFY(m->projectDataOnly());
    }
    // Makes sure that the loop above really visited the four fakes and did not pass on an empty
    // list.
    QCOMPARE(first.files.managers().size(), 4);
    for (ProjectManager *m : second.files.managers()) {
        QVERIFY(m->productName().isEmpty());
        QVERIFY(m->sensorSettings() != &settings);
    }
}

void TestFileAreaManager::destroyedManagerIsSkipped()
{
    Dispatcher d;
    // Deleted behind the dispatcher's back. Setting the product name would touch the dead object
    // if it were still listed, and saving must find nobody for kzp.
    delete d.kzp;
    d.files.setProductName("x");
    QVERIFY(!d.files.saveFile("p.kzp", false));
    QCOMPARE(d.files.managers().size(), 3);
}

void TestFileAreaManager::reportIsSavedThroughTheDispatcher()
{
    QTemporaryDir dir;
    FileAreaManager files;
    files.setProductName("QXR-50EC");
    files.setProjectDataOnly(false);
    DetectionLogData entry;
    entry.areaNumber = 7;
    // The report shows the read time less the time stamp in seconds: 10:00:00 minus 90 s is the
    // 09:58:30 looked for below.
    entry.readTime = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
    entry.timestamp = 90;
    files.setDetectionLogs({entry});
    // The angle brackets must reach the page as characters; taken as markup, the word between them
    // would be lost.
    files.setRamErrorData(SafetyErrorData({{"66", "Window <dirty>", ""}}, "Since power on"));
    QVERIFY(files.saveFile(dir.filePath("report.PDF"), false));
    const QString text = pdfText(dir.filePath("report.PDF"));
    QVERIFY(text.contains("QXR-50EC"));
    QVERIFY(text.contains("5. Detection logs"));
    QVERIFY(text.contains("2026/12/14 09:58:30"));
    QVERIFY(text.contains("Window <dirty>"));
    QVERIFY(!files.saveFile(dir.filePath("report.pdf.old"), false));
    QVERIFY(!files.openFile(dir.filePath("report.PDF"), nullptr));
    // The refused save and the refused opening must leave no further file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.PDF"});
    // Here the suffix is served, but the folder does not exist, so writing has to fail.
    QVERIFY(!files.saveFile(dir.filePath("absent/report.pdf"), false));
}

// The order matters because the first fitting manager wins. Being children of the dispatcher, the
// managers are deleted along with it.
void TestFileAreaManager::managersInDispatchOrder()
{
    FileAreaManager files;
    QStringList order;
    for (ProjectManager *manager : files.managers())
        order << manager->extension();
    QCOMPARE(order, QStringList({"kzp", "kzf", "tpl", "pdf", "xml"}));
    for (ProjectManager *manager : files.managers())
        QCOMPARE(manager->parent(), &files);
}

void TestFileAreaManager::projectSavedInCapitalsOpensAgain()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("line4.KZP");
    AreaModelFixture saved(3);
    saved.fill(1, 1, 1, false, 5);
    SafetyData::SafetySensorSettings settings;
    settings.generalSetting()->setUserName("Ada");
    FileAreaManager writer;
    writer.setAreaModel(&saved.model());
    writer.setSensorSettings(&settings);
    QVERIFY(writer.saveFile(file, false));

    // A second model and a second dispatcher make sure that what is read can come from the file
    // alone.
    AreaModelFixture loaded(1);
    FileAreaManager reader;
    reader.setAreaModel(&loaded.model());
    QString userName;
    // The name is copied inside the call, so the test does not depend on how long the settings
    // passed along live.
    connect(&reader, &FileAreaManager::sensorSettingsChanged,
            [&userName](SafetyData::SafetySensorSettings *read) {
                userName = read->generalSetting()->userName();
            });
    // Starts with a flag set, to show that opening a sound project clears it.
    ProjectUnsupportErrors flags = ProjectEthernetReset;
    QVERIFY(reader.openFile(file, &flags));
    QCOMPARE(userName, QString("Ada"));
    QCOMPARE(flags, ProjectUnsupportErrors());
}

void TestFileAreaManager::unknownSuffixWritesNothing()
{
    QTemporaryDir dir;
    AreaModelFixture areas(2);
    FileAreaManager files;
    files.setAreaModel(&areas.model());
    for (const char *name : {"p.kzp.old", "p", "p.dsx", "p.xml"})
        QVERIFY(!files.saveFile(dir.filePath(name), false));
    // Looking at the folder after the loop also catches a file that was created before the name
    // was refused.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestFileAreaManager::importOfAMissingFile()
{
    QTemporaryDir dir;
    AreaModelFixture areas(2);
    // Taken before the import, to show that a failed one leaves the areas as they were.
    const QStringList before = areas.localTexts();
    FileAreaManager files;
    files.setAreaModel(&areas.model());
    QSignalSpy notFound(&files, &FileAreaManager::xmlFileNotFound);
    QSignalSpy imported(&files, &FileAreaManager::xmlFileImported);
    QVERIFY(!files.importFile(dir.filePath("absent.xml")));
    QCOMPARE(notFound.count(), 1);
    QCOMPARE(imported.count(), 0);
    QCOMPARE(areas.localTexts(), before);
}

ZW_TEST_MAIN(TestFileAreaManager)
#include "tst_fileareamanager.moc"
