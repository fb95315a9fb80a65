/*
 * Makes one special file for each kind and suffix and hands them to the separate ways of opening a
 * file. The direct check, the dispatcher, the XML import, the replay and the sectioned file must
 * all refuse them. The refusal has to give the reason NotRegularFile or an open error, and nothing
 * may be reported as loaded. The files are made once in initTestCase and only looked at
 * afterwards, so the tests can run in any order.
 */
#include "fileareamanager.h"
#include "measurementmanager.h"
#include "openfailure.h"
#include "safetymeasurefile05.h"
#include "sectionedfile.h"
#include "specialfiles.h"
#include "testprogram.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// A pipe, a device and a socket named like a log, project, FoE file,
// template or XML file are refused by every open of the file layer before
// anything opens them: the open of a pipe would wait for a writer for ever,
// which shows here as a test that times out.
class TestSpecialFiles : public QObject
{
    Q_OBJECT

private slots:
    // Three kinds with five suffixes make 15 entries in the directory. If one cannot be made the
    // whole run stops here, as the rows would otherwise test a path that does not exist.
    void initTestCase();
    void ofFile_data();
    void ofFile();
    void dispatcherOpen_data();
    void dispatcherOpen();
    void xmlImport_data();
    void xmlImport();
    void replay_data();
    void replay();
    void sectionedFile_data();
    void sectionedFile();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The three kinds with every suffix as rows "<kind>.<suffix>".
    void specialRows(const QStringList &suffixes);

    QTemporaryDir m_dir;
};

void TestSpecialFiles::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const QString suffix : {"dsx", "kzp", "kzf", "tpl", "xml"}) {
        for (const char *kind : SpecialFiles::kinds) {
            const QString name = QLatin1String(kind) + QLatin1Char('.') + suffix;
            QVERIFY2(SpecialFiles::make(QLatin1String(kind), path(name)), qPrintable(name));
        }
    }
}

// Adds the column as well as the rows, so a _data slot calls it once and adds nothing else. The
// file name doubles as the row name.
void TestSpecialFiles::specialRows(const QStringList &suffixes)
{
    QTest::addColumn<QString>("name");
    for (const char *kind : SpecialFiles::kinds) {
        for (const QString &suffix : suffixes) {
            const QString name = QLatin1String(kind) + QLatin1Char('.') + suffix;
            QTest::newRow(qPrintable(name)) << name;
        }
    }
}

void TestSpecialFiles::ofFile_data()
{
    specialRows({"dsx", "kzp", "kzf", "tpl", "xml"});
}

void TestSpecialFiles::ofFile()
{
    QFETCH(QString, name);
    // Asks for the reason without trying to open the file first, which is what lets the openers
    // check a pipe before they could block on it.
    const OpenFailure failure = OpenFailure::ofFile(path(name));
    QCOMPARE(failure.reason(), OpenFailure::NotRegularFile);
    QCOMPARE(failure.message(path(name)),
             QStringLiteral("%1 could not be opened: it is not a regular file.").arg(path(name)));
}

void TestSpecialFiles::dispatcherOpen_data()
{
    specialRows({"kzp", "kzf", "tpl"});
}

void TestSpecialFiles::dispatcherOpen()
{
    QFETCH(QString, name);
    FileAreaManager files;
    // A refused file leaves its reason in openFailure(), since the return value tells only that
    // the open failed.
    QVERIFY(!files.openFile(path(name), nullptr));
    QCOMPARE(files.openFailure().reason(), OpenFailure::NotRegularFile);
}

void TestSpecialFiles::xmlImport_data()
{
    specialRows({"xml"});
}

void TestSpecialFiles::xmlImport()
{
    QFETCH(QString, name);
    FileAreaManager files;
    QSignalSpy failed(&files, &FileAreaManager::xmlFileImportFailed);
    QSignalSpy imported(&files, &FileAreaManager::xmlFileImported);
    QVERIFY(!files.importFile(path(name)));
    QCOMPARE(files.openFailure().reason(), OpenFailure::NotRegularFile);
    // A refused import must still report its end exactly once, as a failure, so that a listener is
    // not left waiting.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(imported.count(), 0);
}

void TestSpecialFiles::replay_data()
{
    specialRows({"dsx"});
}

void TestSpecialFiles::replay()
{
    QFETCH(QString, name);
    MeasurementManager player;
    QSignalSpy areas(&player, &MeasurementManager::allAreasChanged);
    QVERIFY(!player.openForReplay(path(name), true));
    QCOMPARE(player.openFailure().reason(), OpenFailure::NotRegularFile);
    QVERIFY(!player.isOpen(MeasurementManager::ReplayFile));
    // No area change may be announced for a recording that was not opened.
    QCOMPARE(areas.count(), 0);
}

void TestSpecialFiles::sectionedFile_data()
{
    specialRows({"dsx", "kzp", "kzf", "tpl"});
}

void TestSpecialFiles::sectionedFile()
{
    QFETCH(QString, name);
    SectionedFile file(SectionedFile::ReadMode);
    QSignalSpy errors(&file, &SectionedFile::errorDetected);
    QVERIFY(!file.open(path(name), true));
    QVERIFY(!file.isOpen());
    // One refused open gives one error signal; its first argument carries the error type checked
    // next.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().at(0).value<FileErrorResponse>().type(),
             int(FileErrorResponse::OpenError));
    // The measurement log is tried with each suffix too, since the refusal depends on what the
    // file is and not on its name.
    SafetyMeasureFile05 log(SafetyMeasureFile05::ReadMode);
    QVERIFY(!log.open(path(name), true));
}

ZW_TEST_MAIN(TestSpecialFiles)
#include "tst_specialfiles.moc"
