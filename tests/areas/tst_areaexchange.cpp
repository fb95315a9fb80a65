/*
 * Drives the export and import of AreaSelectorActionMenu with files on disk and checks what an
 * AreaTableModel holds afterwards. ScriptedPrompts takes the place of the file dialogs and message
 * boxes: a test queues a file name before it triggers an action and reads the recorded calls
 * later. Most import tests take the text of the areas, run the import, count the menu's signals
 * with QSignalSpy and compare the text again. The temporary folder and the model fixture are
 * shared by the tests, and the working directory is put back after each one because an export
 * changes it.
 */
#include "areaexchangemessages.h"
#include "areaobject.h"
#include "areaselectoractionmenu.h"
#include "areatablemodel.h"
#include "openfailure.h"
#include "regionobject.h"
#include "regionpoint.h"
#include "scriptedprompts.h"
#include "support_areamodel.h"
#include "testprogram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Gives one entry per row in row order, so two lists are equal only when the row count and the
// content of each row agree. A row without an area gives an empty string, which keeps the later
// rows at their own index.
QStringList localTexts(AreaTableModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = model.localArea(row);
        texts.append(area ? area->content() : QString());
    }
    return texts;
}

// Areas as the application sizes them: the reference area in row 0, every
// area enabled, regions with points, every fifth one a vertex.
std::unique_ptr<AreaTableModel> makeModel(AreaModelFixture &fixture, int rows)
{
    // The model starts without rows and gets them from setItemCount, so the maximum range is
    // already in place when the rows appear.
    auto model = fixture.makeModel(0, 1);
    model->setMaxRange(30000);
    model->setItemCount(rows);
    for (int row = 0; row < rows; ++row) {
        const QSharedPointer<AreaObject> area = model->localArea(row);
        if (row == 0)
            area->setAreaType(AreaObject::ReferenceAreaType);
        area->setEnabled(true);
    }
    return model;
}

// Fills the regions of one area with distances that depend on the seed, the region index and the
// point index, so content that lands in the wrong area, region or point shows up in a comparison.
// Muting regions are passed over and keep the points they have.
void setPoints(AreaObject &area, int seed)
{
    for (int i = 0; i < area.regionCount(-1); ++i) {
        auto *region = qobject_cast<RegionObject *>(area.regionAt(i));
        if (!region || region->zoneType() == RegionType::MutingRegion)
            continue;
        // The points are changed in a local vector and handed back in one call; without setPoints
        // the region would stay as it was.
        QVector<RegionPoint> points = region->points();
        for (int j = 0; j < points.size(); ++j) {
            // The remainder is 0 to 3999, so the distances stay within 500 to 4499 mm. Seed 1,
            // region 0, point 2 gives 37 + 0 + 22 = 59 and so 559. The angle of the point is kept.
            // Counting from 0 makes points 0, 5, 10 and so on the vertices.
            points[j].setPolar(500 + (seed * 37 + i * 101 + j * 11) % 4000, points[j].angle);
            points[j].control = j % 5 == 0;
        }
        region->setPoints(points);
    }
}

// The Points text of a whole region: 1081 points at 1000 mm.
QByteArray wholePoints()
{
    // Joining puts a comma between the values and none after the last, 1080 commas for the 1081
    // points.
    QByteArrayList points;
    for (int i = 0; i < 1081; ++i)
        points << "1000";
    return points.join(',');
}

// The number becomes part of the Type attribute: 2 gives "Protection2".
QByteArray protectionRegion(int number)
{
    return "<Region Type=\"Protection" + QByteArray::number(number)
           + "\"><OnDelay>0</OnDelay><OffDelay>0</OffDelay><Points>" + wholePoints()
           + "</Points><Vertices>0,2</Vertices></Region>";
}

// An exchange file with the reference area and area 1 of the given comment
// and protection regions.
QByteArray exchangeFile(const QByteArray &comment, int protections)
{
    // The regions are numbered from 1 without a gap. With 0 protections the loop does not run and
    // the Regions element stays empty.
    QByteArray regions;
    for (int i = 1; i <= protections; ++i)
        regions += protectionRegion(i);
    // The comment goes into the document as it is, without escaping, so a caller must pass text
    // free of XML markup characters. The reference area has no Id; the normal area has Id 1 and is
    // expected in row 1 of the model.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZonewrightForEtherCAT><Areas>"
           "<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\"><Tolerance>100"
           "</Tolerance><ResponseTime>1</ResponseTime><Points>"
           + wholePoints()
           + "</Points><Vertices>0</Vertices></Region></Regions></Area>"
             "<Area Type=\"NormalArea\" Id=\"1\"><AreaComment>"
           + comment + "</AreaComment><ScanSkipCount>0</ScanSkipCount><Regions>" + regions
           + "</Regions></Area></Areas></ZonewrightForEtherCAT>";
}

// True when the file opens and takes all the bytes. An empty array writes 0 of 0 bytes, which
// counts as success and leaves an empty file, as the "empty" import row needs. The file is closed
// when the function returns, so the caller can read it at once.
bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// QtTest runs all the slots on one object, so files made by one test or data row are still in the
// folder for the next. Each test therefore needs file names of its own, and "none.xml" and the
// folder "no" must not be created by any of them.
class AreaExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exportAddsTheSuffixAndImportRestores();
    void cancellingKeepsTheWorkingDirectory();
    void failedImportsLeaveTheAreas_data();
    void failedImportsLeaveTheAreas();
    void fuzzCorpusNeverHalfImports();
    void adaptedCommentIsImportedAndReported();
    void unwritableFolderReportsAndWritesNothing();
    void nothingHappensWithoutAModel();
    void enablingTwiceEnablesOnce();

private:
    // The working directory as it was before the test. cancellingKeepsTheWorkingDirectory also
    // expects the dialogs to start from it.
    QString m_startDirectory;
    // Deleted with its content when the test object goes.
    QTemporaryDir m_dir;
    AreaModelFixture m_fixture;
};

// Runs before each test function and each data row, ahead of any export that could change the
// working directory. The list type is registered because QSignalSpy can record a signal's
// arguments only when their types are known to the meta-object system.
void AreaExchangeTest::init()
{
    qRegisterMetaType<QVector<QSharedPointer<AreaObject>>>();
    m_startDirectory = QDir::currentPath();
    QVERIFY(m_dir.isValid());
}

// Runs after a failed test too, so a test that stops early after an export does not leave its
// folder as the working directory of the next.
void AreaExchangeTest::cleanup()
{
    QDir::setCurrent(m_startDirectory);
}

// A round trip: the areas get different settings, are exported, then changed, and the import has
// to bring back the same text in each row.
void AreaExchangeTest::exportAddsTheSuffixAndImportRestores()
{
    const auto model = makeModel(m_fixture, 4);
    setPoints(*model->localArea(0), 1);
    model->localArea(1)->setComment(QStringLiteral("Left1"));
    model->localArea(1)->setMutingEnabled(true);
    model->localArea(1)->setProtectionCount(2);
    model->localArea(2)->setWarningCount(1);
    model->localArea(3)->setScanSkipCount(2);
    // The points are set after the region counts, so the protection and warning regions just added
    // get them as well.
    for (int row = 1; row < 4; ++row)
        setPoints(*model->localArea(row), row);
    const QStringList before = localTexts(*model);

    AreaSelectorActionMenu menu;
    menu.setAllAreas(model.get());
    menu.setEnabled(true);
    QSignalSpy exported(&menu, &AreaSelectorActionMenu::xmlFileExported);
    ScriptedPrompts prompts;
    // The name is queued without a suffix, while the file expected on disk is areas.xml.
    prompts.fileNames << m_dir.filePath(QStringLiteral("areas"));
    menu.action(AreaSelectorActionMenu::ExportAction)->trigger();
    QCOMPARE(exported.size(), 1);
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("areas.xml"))));
    QCOMPARE(prompts.calls.at(0).defaultSuffix, QStringLiteral("xml"));
    // Compared as directories and not as strings, so two spellings of the same folder still match.
    // The export has made the folder of the chosen file the working directory.
    QCOMPARE(QDir(QDir::currentPath()), QDir(m_dir.path()));

    // Everything changed, then the file brought back.
    for (int row = 1; row < 4; ++row) {
        model->localArea(row)->setComment(QStringLiteral("changed"));
        model->localArea(row)->setWarningCount(0);
        model->localArea(row)->setScanSkipCount(0);
        // Seeds 41 to 43 give other distances than the 1 to 3 used before: the first point of
        // region 0 in row 1 goes from 537 to 2017.
        setPoints(*model->localArea(row), 40 + row);
    }
    // Without a difference here, an import that did nothing would pass the last comparison.
    QVERIFY(localTexts(*model) != before);
    QSignalSpy imported(&menu, &AreaSelectorActionMenu::xmlFileImported);
    QSignalSpy areas(&menu, &AreaSelectorActionMenu::allAreasChanged);
    prompts.fileNames << m_dir.filePath(QStringLiteral("areas.xml"));
    menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
    // Call 0 was the export dialog and call 1 is the import dialog, which opens in the folder the
    // export went to.
    QCOMPARE(prompts.calls.at(1).directory, m_dir.path());
    QCOMPARE(imported.size(), 1);
    // The whole file is announced by one signal, not by one for each area.
    QCOMPARE(areas.size(), 1);
    QCOMPARE(localTexts(*model), before);
}

// No file name is queued, so both dialogs are answered as cancelled. They still have to be shown,
// which is why two calls are expected.
void AreaExchangeTest::cancellingKeepsTheWorkingDirectory()
{
    const auto model = m_fixture.makeModel(2, 1);
    AreaSelectorActionMenu menu;
    menu.setAllAreas(model.get());
    menu.setEnabled(true);
    ScriptedPrompts prompts;
    QSignalSpy exported(&menu, &AreaSelectorActionMenu::xmlFileExported);
    menu.action(AreaSelectorActionMenu::ExportAction)->trigger();
    menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
    QCOMPARE(prompts.calls.size(), 2);
    // The export dialog is given a full path with a proposed file name, built on the current
    // working directory.
    QCOMPARE(prompts.calls.at(0).directory, m_startDirectory + QStringLiteral("/XML File.xml"));
    QCOMPARE(QDir::currentPath(), m_startDirectory);
    QCOMPARE(exported.size(), 0);
}

// The test tells "notFound" from the other outcomes but treats "failed" and "errors" alike: for
// either of them it accepts a signal of one kind or the other.
void AreaExchangeTest::failedImportsLeaveTheAreas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("outcome");
    // What the name is when it is no file with the bytes: "fifo", "folder",
    // "device" (a link to /dev/zero) or "empty".
    QTest::addColumn<QString>("special");
    // Empty bytes together with an empty special make the test create nothing under this name.
    QTest::newRow("missing") << "none.xml" << QByteArray() << "notFound" << QString();
    // The text breaks off inside the start tag of the root element, so it is not well-formed XML.
    QTest::newRow("corrupted") << "bad.xml" << QByteArray("<?xml version=\"1.0\"?><Zone")
                               << "failed" << QString();
    // Well-formed XML, refused for the name of its root element.
    QTest::newRow("wrong root") << "root.xml"
                                << QByteArray("<?xml version=\"1.0\"?><Other><Areas/></Other>")
                                << "errors" << QString();
    // Never opened: a read from a pipe or device may not end.
    QTest::newRow("FIFO") << "fifo.xml" << QByteArray() << "failed"
                          << "fifo";
    QTest::newRow("device") << "zero.xml" << QByteArray() << "failed"
                            << "device";
    QTest::newRow("folder") << "folder.xml" << QByteArray() << "failed"
                            << "folder";
    QTest::newRow("empty") << "empty.xml" << QByteArray() << "failed"
                           << "empty";
}

// Each data row needs a name of its own, because mkfifo, link and mkdir fail on a name that an
// earlier row has left in the folder.
void AreaExchangeTest::failedImportsLeaveTheAreas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, outcome);
    QFETCH(QString, special);
    const auto model = makeModel(m_fixture, 3);
    model->localArea(1)->setComment(QStringLiteral("Kept"));
    setPoints(*model->localArea(1), 3);
    const QStringList before = localTexts(*model);
    const QString fileName = m_dir.filePath(name);
    if (!bytes.isEmpty())
        QVERIFY(writeFile(fileName, bytes));
    // The pipe is readable for its owner, so it is not the permissions that make the import refuse
    // it.
    if (special == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(fileName).constData(), 0600), 0);
    else if (special == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), fileName));
    else if (special == QLatin1String("folder"))
        QVERIFY(QDir(m_dir.path()).mkdir(name));
    else if (special == QLatin1String("empty"))
        QVERIFY(writeFile(fileName, QByteArray()));

    AreaSelectorActionMenu menu;
    menu.setAllAreas(model.get());
    menu.setEnabled(true);
    // The spies have to exist before importFile, since a spy records only what is emitted after it
    // was made. The counts are read straight after the call, so the import must have emitted its
    // outcome by the time it returns.
    QSignalSpy notFound(&menu, &AreaSelectorActionMenu::xmlFileNotFound);
    QSignalSpy failed(&menu, &AreaSelectorActionMenu::xmlFileImportFailed);
    QSignalSpy errors(&menu, &AreaSelectorActionMenu::xmlFileImportErrors);
    QSignalSpy imported(&menu, &AreaSelectorActionMenu::xmlFileImported);
    menu.importFile(fileName);
    QCOMPARE(notFound.size(), outcome == QLatin1String("notFound") ? 1 : 0);
    // The file no longer there is named as every refusal names it.
    if (!notFound.isEmpty())
        QCOMPARE(notFound.at(0).at(0).toString(), fileName);
    QCOMPARE(failed.size() + errors.size() > 0, outcome != QLatin1String("notFound"));
    QCOMPARE(imported.size(), 0);
    QCOMPARE(localTexts(*model), before);
    // A file that cannot be opened is named with the reason; content that
    // cannot be read has no open failure to tell.
    if (!failed.isEmpty()) {
        QCOMPARE(failed.at(0).at(0).toString(), fileName);
        const QString openFailure = failed.at(0).at(1).toString();
        // The expected reason is asked of OpenFailure for the same path, so the wording is not
        // repeated here. The corrupted and wrong-root files can be opened, and for them the reason
        // has to be empty.
        QCOMPARE(openFailure,
                 special.isEmpty() ? QString() : OpenFailure::ofFile(fileName).message(fileName));
        QVERIFY(special.isEmpty() || openFailure.contains(QDir::toNativeSeparators(fileName)));
    }
}

// Imports each file of the corpus and asks for one result: success, or a refusal with the areas
// unchanged. The two refusal signals count as one, so failed and errors together still give 0 + 1
// = 1, while an import that reports both success and a failure gives 2 and does not pass.
void AreaExchangeTest::fuzzCorpusNeverHalfImports()
{
    const QDir corpus(QStringLiteral(ZW_TEST_DATA "/../../../fuzz/corpus/xml_import"));
    const QStringList files = corpus.entryList(QDir::Files);
    // An empty or missing folder would otherwise let the test pass without a single import.
    QVERIFY(!files.isEmpty());
    for (const QString &name : files) {
        // A new model and menu for each file, so that what one file imported cannot affect the
        // check of the next.
        const auto model = makeModel(m_fixture, 4);
        model->localArea(1)->setComment(QStringLiteral("Kept"));
        setPoints(*model->localArea(1), 5);
        const QStringList before = localTexts(*model);
        AreaSelectorActionMenu menu;
        menu.setAllAreas(model.get());
        menu.setEnabled(true);
        QSignalSpy imported(&menu, &AreaSelectorActionMenu::xmlFileImported);
        QSignalSpy failed(&menu, &AreaSelectorActionMenu::xmlFileImportFailed);
        QSignalSpy errors(&menu, &AreaSelectorActionMenu::xmlFileImportErrors);
        menu.importFile(corpus.filePath(name));
        // Exactly one outcome, and a failure leaves every area as it was.
        QCOMPARE(imported.size() + (failed.size() + errors.size() > 0 ? 1 : 0), 1);
        // A successful import may change the areas, so their text is compared for refused files
        // alone.
        if (imported.isEmpty())
            QCOMPARE(localTexts(*model), before);
    }
}

// "Zone A-1!" loses the hyphen and the exclamation mark and keeps its space, which gives "Zone
// A1". The file still counts as imported, and the change is reported by a signal of its own.
void AreaExchangeTest::adaptedCommentIsImportedAndReported()
{
    const auto model = makeModel(m_fixture, 2);
    const QString fileName = m_dir.filePath(QStringLiteral("adapted.xml"));
    QVERIFY(writeFile(fileName, exchangeFile("Zone A-1!", 2)));
    AreaSelectorActionMenu menu;
    // The menu is not enabled here: importFile works without that, whereas the triggered actions
    // need it.
    menu.setAllAreas(model.get());
    QSignalSpy adapted(&menu, &AreaSelectorActionMenu::currentAreasUnsupported);
    QSignalSpy imported(&menu, &AreaSelectorActionMenu::xmlFileImported);
    menu.importFile(fileName);
    QCOMPARE(imported.size(), 1);
    QCOMPARE(adapted.size(), 1);
    // Naming the file the values were changed from.
    QCOMPARE(adapted.at(0).at(0).toString(), fileName);
    // Tested with & because further flags may be set beside this one.
    QVERIFY(adapted.at(0).at(1).value<AreaUnsupportErrors>() & CommentCharactersRemoved);
    QCOMPARE(model->localArea(1)->comment(), QStringLiteral("Zone A1"));
    QCOMPARE(model->localArea(1)->regionCount(RegionType::ProtectionRegion), 2);
}

// The folder "no/such" does not exist and the export must not create it. The failure has to reach
// both the menu's signal and the message box.
void AreaExchangeTest::unwritableFolderReportsAndWritesNothing()
{
    const auto model = m_fixture.makeModel(2, 1);
    AreaSelectorActionMenu menu;
    menu.setAllAreas(model.get());
    menu.setEnabled(true);
    QSignalSpy failed(&menu, &AreaSelectorActionMenu::xmlFileExportFailed);
    ScriptedPrompts prompts;
    const QString fileName = m_dir.filePath(QStringLiteral("no/such/areas.xml"));
    prompts.fileNames << fileName;
    // Declared before the messages object, which is given a pointer to it, so the page is
    // destroyed last.
    QWidget page;
    AreaExchangeMessages messages(&page);
    messages.watch(&menu);
    menu.action(AreaSelectorActionMenu::ExportAction)->trigger();
    QCOMPARE(failed.size(), 1);
    QVERIFY(!QFile::exists(fileName));
    // The box names the file and why.
    QCOMPARE(prompts.calls.size(), 2);
    // Call 0 is the file dialog, call 1 the box that reports the failure.
    QCOMPARE(prompts.calls.at(1).icon, QMessageBox::Critical);
    QCOMPARE(prompts.calls.at(1).text,
             QStringLiteral("%1 could not be saved: its folder does not exist.").arg(fileName));
}

// The menu is enabled, so it is the absence of a model that keeps the dialogs from opening. A
// direct importFile must stay silent as well.
void AreaExchangeTest::nothingHappensWithoutAModel()
{
    AreaSelectorActionMenu menu;
    menu.setEnabled(true);
    ScriptedPrompts prompts;
    menu.action(AreaSelectorActionMenu::ExportAction)->trigger();
    menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
    menu.importFile(m_dir.filePath(QStringLiteral("none.xml")));
    QVERIFY(prompts.calls.isEmpty());
}

// The second setEnabled(true) finds nothing to change, so the action's changed signal comes once.
// The spy is made before the first call in order to see that one.
void AreaExchangeTest::enablingTwiceEnablesOnce()
{
    AreaSelectorActionMenu menu;
    QVERIFY(!menu.action(AreaSelectorActionMenu::ImportAction)->isEnabled());
    QSignalSpy changed(menu.action(AreaSelectorActionMenu::ImportAction), &QAction::changed);
    menu.setEnabled(true);
    menu.setEnabled(true);
    QCOMPARE(changed.size(), 1);
    QVERIFY(menu.action(AreaSelectorActionMenu::ExportAction)->isEnabled());
    // A disabled menu's actions do not react.
    menu.setEnabled(false);
    ScriptedPrompts prompts;
    menu.action(AreaSelectorActionMenu::ImportAction)->trigger();
    QVERIFY(prompts.calls.isEmpty());
}

ZW_TEST_MAIN(AreaExchangeTest)
#include "tst_areaexchange.moc"
