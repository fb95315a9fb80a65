/*
 * Saves and loads project files through the project, FoE and template managers and checks what
 * comes back, what is signalled and what survives a failure. A test hands a manager an area model
 * and perhaps settings, calls save(), then loads the file, often into a second model, while
 * LoadSignals records what the manager emits. Other tests write the file's lines themselves
 * through FileFixtures to control exactly what load() or SafetyProjectFile05 meets. A manager
 * works on the model it was given last, so several tests swap models between saving and loading.
 * The files share one temporary folder.
 */
#include "areaobject.h"
#include "filesizelimit.h"
#include "kzfprojectmanager.h"
#include "kzpprojectmanager.h"
#include "safetyprojectfile05.h"
#include "safetysensorsettings.h"
#include "support_areamodel.h"
#include "support_files.h"
#include "support_settings.h"
#include "testprogram.h"
#include "tplprojectmanager.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using SafetyData::SafetySensorSettings;

namespace {

// An extension other than kzf or tpl gives the plain project manager. The other two classes derive
// from it, so tests can treat the three alike.
std::unique_ptr<KzpProjectManager> makeManager(const QString &extension)
{
    if (extension == QLatin1String("kzf"))
        return std::make_unique<KzfProjectManager>();
    if (extension == QLatin1String("tpl"))
        return std::make_unique<TplProjectManager>();
    return std::make_unique<KzpProjectManager>();
}

// Records the load's signals in order: "S" settings, "A" areas.
struct LoadSignals
{
    // The lambdas hold this object's address and are connected without a context object, so it
    // must not be copied or moved and must outlive the manager's further signals. Tests create it
    // just before a load, which keeps earlier signals out of the record.
    explicit LoadSignals(ProjectManager *manager)
    {
        QObject::connect(manager, &ProjectManager::sensorSettingsChanged,
                         [this](SafetySensorSettings *settings) {
                             order += QLatin1Char('S');
                             // A later signal overwrites the pointer, so after a load that signals
                             // settings twice this is the set sent last.
                             lastSettings = settings;
                         });
        QObject::connect(manager, &ProjectManager::allAreasChanged,
                         [this](const QVector<QSharedPointer<AreaObject>> &loaded) {
                             order += QLatin1Char('A');
                             areas = loaded;
                         });
        QObject::connect(
                manager, &ProjectManager::projectFileErrorDetected,
                [this](const FileErrorResponse &response) { errors.append(response.type()); });
    }

    QString order;
    // Not owned here. The loaded set has the manager as its parent, so the pointer is good only
    // while that manager lives.
    SafetySensorSettings *lastSettings = nullptr;
    QVector<QSharedPointer<AreaObject>> areas;
    QList<int> errors;
};

} // namespace

class TestProjectManagers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void names_data();
    void names();
    void roundTrip_data();
    void roundTrip();
    void defaultSettingsWhenNonePushed();
    void missingFile();
    void damagedFileLoadsNothing();
    void areaCounts_data();
    void areaCounts();
    void eachLoadHandsOutItsOwnSet();
    void hugeAreaNumberIsIgnoredAndReported();
    void areaListWriting_data();
    void areaListWriting();
    void areaRowsOfTheModel();
    void failedSaveKeepsPreviousFile();
    void saveIntoMissingFolder();
    void saveOverLongerFile();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestProjectManagers::names_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("description");
    QTest::newRow("project") << "kzp"
                             << "Project File";
    QTest::newRow("FoE") << "kzf"
                         << "FoE File";
    QTest::newRow("template") << "tpl"
                              << "Template file";
}

void TestProjectManagers::names()
{
    QFETCH(QString, extension);
    QFETCH(QString, description);
    const auto manager = makeManager(extension);
    QCOMPARE(manager->extension(), extension);
    QCOMPARE(manager->description(), description);
    QVERIFY(manager->scrambled());
}

// The remoteCopy flag is passed to save() and chooses which of the model's two copies goes into
// the file: the local texts or the scanner's.
void TestProjectManagers::roundTrip_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("remoteCopy");
    QTest::newRow("project, local copies") << "kzp" << false;
    QTest::newRow("project, scanner copies") << "kzp" << true;
    QTest::newRow("FoE") << "kzf" << false;
    QTest::newRow("template") << "tpl" << false;
}

void TestProjectManagers::roundTrip()
{
    QFETCH(QString, extension);
    QFETCH(bool, remoteCopy);

    // Every region kind: reference, protection, warning and muting.
    AreaModelFixture saved(4);
    saved.fillReference(1);
    saved.fill(1, 2, 1, true, 3);
    saved.fill(2, 1, 2, false, 5);
    saved.fill(3, 1, 0, false, 7);
    // The scanner's side gets the same regions as the local side, so that saving it has real
    // content to write.
    if (remoteCopy) {
        for (int row = 0; row < 4; ++row)
            saved.model().setRemoteAreaContent(row, saved.model().localAreaContent(row));
    }
    SafetySensorSettings settings(nullptr);
    // Values other than the defaults make a setting that got lost on the way show up as a
    // difference.
    SettingsFixtures::fillNonDefault(&settings);

    const QString fileName = path(QStringLiteral("round.") + extension);
    const auto saver = makeManager(extension);
    saver->setSensorSettings(&settings);
    saver->setAreaModel(&saved.model());
    QCOMPARE(saver->save(fileName, remoteCopy), ProjectManager::NoError);

    // Starts with two rows although the file holds four areas, so the load has to resize the
    // model.
    AreaModelFixture loaded(2);
    const auto loader = makeManager(extension);
    loader->setAreaModel(&loaded.model());
    LoadSignals received(loader.get());
    ProjectUnsupportErrors unsupported;
    QCOMPARE(loader->load(fileName, &unsupported), ProjectManager::NoError);
    // One load emits the settings, then the areas, then the settings again, so receivers must cope
    // with getting the settings twice.
    QCOMPARE(received.order, QStringLiteral("SAS"));
    QVERIFY(received.errors.isEmpty());
    QCOMPARE(unsupported, ProjectUnsupportErrors());

    // Loading fills the remote side of the model, whichever copy was saved.
    QCOMPARE(loaded.remoteTexts(), remoteCopy ? saved.remoteTexts() : saved.localTexts());
    QCOMPARE(received.areas.size(), 4);
    // Compares pointers: the areas handed out are the model's own objects, not copies.
    QCOMPARE(received.areas.at(3), loaded.remote(3));

    SafetySensorSettings *read = received.lastSettings;
    QVERIFY(read && read != &settings);
    QCOMPARE(read->parent(), loader.get());
    // Four rows make three active areas, because area 0 is the reference area and is not counted.
    // The comments and skip counts below leave it out as well.
    QCOMPARE(read->sensingSetting()->activeAreas(), 3);
    QCOMPARE(read->areaParameterSetting()->comments(), QStringList({"Area1", "Area2", "Area3"}));
    QCOMPARE(read->areaParameterSetting()->scanSkipCount(), QVector<int>({1, 2, 3}));
    for (const QString &settingPath : SettingsFixtures::writtenPaths()) {
        // The loaded count follows from the areas in the file and was checked above, so it need
        // not equal the value that was pushed.
        if (settingPath == QLatin1String("sensing.activeAreas"))
            continue;
        QVERIFY2(SettingsFixtures::valueOf(read, settingPath)
                         == SettingsFixtures::valueOf(&settings, settingPath),
                 qPrintable(settingPath));
    }
    // The pushed set lends nothing to the load.
    QVERIFY(settings.areaParameterSetting()->comments().isEmpty());
}

// A manager that was given no settings still saves, and the loaded set then carries the default
// user name and port. Passing no set for unsupported features is allowed too.
void TestProjectManagers::defaultSettingsWhenNonePushed()
{
    AreaModelFixture areas(1);
    KzpProjectManager saver;
    saver.setAreaModel(&areas.model());
    const QString fileName = path(QStringLiteral("defaults.kzp"));
    QCOMPARE(saver.save(fileName, false), ProjectManager::NoError);

    KzpProjectManager loader;
    loader.setAreaModel(&areas.model());
    LoadSignals received(&loader);
    QCOMPARE(loader.load(fileName, nullptr), ProjectManager::NoError);
    QVERIFY(received.lastSettings);
    QCOMPARE(received.lastSettings->generalSetting()->userName(), QStringLiteral("Undefined"));
    QCOMPARE(received.lastSettings->udpCommunicationSetting()->portNumber(), 10940);
}

void TestProjectManagers::missingFile()
{
    KzpProjectManager manager;
    LoadSignals received(&manager);
    // Filled with a flag beforehand, so that a load which cleared the set would be noticed.
    ProjectUnsupportErrors unsupported = ProjectEthernetReset;
    QCOMPARE(manager.load(path(QStringLiteral("none.kzp")), &unsupported),
             ProjectManager::FileNotFoundError);
    QCOMPARE(unsupported, ProjectUnsupportErrors(ProjectEthernetReset));
    // A missing file is told through the return value alone; no signal goes out.
    QVERIFY(received.order.isEmpty());
    QVERIFY(received.errors.isEmpty());
}

void TestProjectManagers::damagedFileLoadsNothing()
{
    AreaModelFixture areas(3);
    areas.fill(1, 1, 0, false, 2);
    KzpProjectManager manager;
    manager.setAreaModel(&areas.model());
    const QString fileName = path(QStringLiteral("damaged.kzp"));
    QCOMPARE(manager.save(fileName, false), ProjectManager::NoError);
    const QByteArray good = FileFixtures::readAll(fileName);

    QByteArray bad = good;
    // Picks a character that differs from the present one, so the content changes while the length
    // stays the same.
    bad[10] = bad.at(10) == '0' ? '1' : '0';
    QVERIFY(FileFixtures::writeAll(fileName, bad));
    AreaModelFixture target(2);
    // The same manager now points at another model, whose rows must stay untouched when the load
    // fails.
    manager.setAreaModel(&target.model());
    const QStringList before = target.remoteTexts();
    LoadSignals received(&manager);
    QCOMPARE(manager.load(fileName, nullptr), ProjectManager::FileAccessError);
    QVERIFY(received.order.isEmpty());
    QVERIFY(received.errors.isEmpty());
    QCOMPARE(target.remoteTexts(), before);

    // A missing trailer is reported by the file.
    QVERIFY(FileFixtures::writeAll(fileName, good.left(good.size() - 4)));
    QCOMPARE(manager.load(fileName, nullptr), ProjectManager::FileAccessError);
    QCOMPARE(received.errors, QList<int>{3});
    QVERIFY(received.order.isEmpty());

    // The same manager loads a good file afterwards.
    QVERIFY(FileFixtures::writeAll(fileName, good));
    QCOMPARE(manager.load(fileName, nullptr), ProjectManager::NoError);
    // The order was still empty up to here, so these three letters come from this load alone.
    QCOMPARE(received.order, QStringLiteral("SAS"));
    QCOMPARE(target.model().rowCount(), 3);
}

// Rows include area 0, active areas do not: lines for areas 0, 1 and 2 give three rows, two active
// areas and two comments. An empty section gives no rows at all.
void TestProjectManagers::areaCounts_data()
{
    QTest::addColumn<QStringList>("areaLines");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("activeAreas");
    QTest::addColumn<QStringList>("comments");

    QTest::newRow("reference area only")
            << QStringList{"Area=0|Type=1|Enabled=1|"} << 1 << 0 << QStringList();
    QTest::newRow("no area at all") << QStringList() << 0 << 0 << QStringList();
    QTest::newRow("two numbered areas")
            << QStringList{"Area=0|Type=1|", "Area=1|Type=2|Comment=A|", "Area=2|Type=2|Comment=B|"}
            << 3 << 2 << QStringList({"A", "B"});
}

void TestProjectManagers::areaCounts()
{
    QFETCH(QStringList, areaLines);
    QFETCH(int, rows);
    QFETCH(int, activeAreas);
    QFETCH(QStringList, comments);

    const QString fileName = path(QStringLiteral("counts.kzp"));
    // The file has an [Areas] section and no settings, yet the load must still hand out a settings
    // object.
    QVERIFY(FileFixtures::writeAll(
            fileName, FileFixtures::withTrailer(QStringList{"[Areas]"} + areaLines, true)));
    // Four rows are more than any case expects, so the load has to shrink the model each time.
    AreaModelFixture target(4);
    KzpProjectManager manager;
    manager.setAreaModel(&target.model());
    LoadSignals received(&manager);
    QCOMPARE(manager.load(fileName, nullptr), ProjectManager::NoError);
    QCOMPARE(target.model().rowCount(), rows);
    QCOMPARE(received.areas.size(), rows);
    QCOMPARE(received.lastSettings->sensingSetting()->activeAreas(), activeAreas);
    QCOMPARE(received.lastSettings->areaParameterSetting()->comments(), comments);
    QCOMPARE(received.lastSettings->areaParameterSetting()->scanSkipCount().size(),
             comments.size());
}

void TestProjectManagers::eachLoadHandsOutItsOwnSet()
{
    AreaModelFixture areas(2);
    SafetySensorSettings first(nullptr);
    first.generalSetting()->setUserName(QStringLiteral("first"));
    SafetySensorSettings second(nullptr);
    second.generalSetting()->setUserName(QStringLiteral("second"));

    KzpProjectManager manager;
    manager.setAreaModel(&areas.model());
    manager.setSensorSettings(&first);
    QCOMPARE(manager.save(path(QStringLiteral("first.kzp")), false), ProjectManager::NoError);
    manager.setSensorSettings(&second);
    QCOMPARE(manager.save(path(QStringLiteral("second.kzp")), false), ProjectManager::NoError);

    LoadSignals received(&manager);
    QCOMPARE(manager.load(path(QStringLiteral("first.kzp")), nullptr), ProjectManager::NoError);
    // Kept across the second load and read again below, so the manager must leave the earlier set
    // alive and unchanged.
    SafetySensorSettings *loadedFirst = received.lastSettings;
    QCOMPARE(manager.load(path(QStringLiteral("second.kzp")), nullptr), ProjectManager::NoError);
    SafetySensorSettings *loadedSecond = received.lastSettings;

    // Neither the set last saved nor the set of an earlier load is reused.
    QVERIFY(loadedFirst != loadedSecond);
    QVERIFY(loadedSecond != &second);
    QCOMPARE(loadedFirst->generalSetting()->userName(), QStringLiteral("first"));
    QCOMPARE(loadedSecond->generalSetting()->userName(), QStringLiteral("second"));
    // The set pushed for saving is neither overwritten nor given comments by the loads.
    QCOMPARE(second.generalSetting()->userName(), QStringLiteral("second"));
    QVERIFY(second.areaParameterSetting()->comments().isEmpty());

    // The out set is only ever added to.
    ProjectUnsupportErrors unsupported = ProjectLaserOffModeDisabled;
    QCOMPARE(manager.load(path(QStringLiteral("first.kzp")), &unsupported),
             ProjectManager::NoError);
    QCOMPARE(unsupported, ProjectUnsupportErrors(ProjectLaserOffModeDisabled));
}

// Taken at its word, area 2000000000 would ask for two billion rows. The line is skipped and
// signalled as error type 2, while the load still succeeds with the rows for areas 0 and 1.
void TestProjectManagers::hugeAreaNumberIsIgnoredAndReported()
{
    const QString fileName = path(QStringLiteral("huge.kzp"));
    QVERIFY(FileFixtures::writeAll(
            fileName, FileFixtures::withTrailer({"[Areas]", "Area=0|Type=1|", "Area=1|Type=2|",
                                                 "Area=2000000000|Type=2|"},
                                                true)));
    AreaModelFixture target(1);
    KzpProjectManager manager;
    manager.setAreaModel(&target.model());
    LoadSignals received(&manager);
    QCOMPARE(manager.load(fileName, nullptr), ProjectManager::NoError);
    QCOMPARE(received.errors, QList<int>{2});
    QCOMPARE(target.model().rowCount(), 2);
    QCOMPARE(received.lastSettings->sensingSetting()->activeAreas(), 1);
}

// Filter entry n stands for area n + 1, so {0, 2} selects areas 1 and 3. The reference area is
// added when it is enabled; with it disabled, {1} writes area 2 alone. An empty filter means no
// filtering.
void TestProjectManagers::areaListWriting_data()
{
    QTest::addColumn<QVector<int>>("filter");
    QTest::addColumn<bool>("referenceEnabled");
    QTest::addColumn<QVector<int>>("written");

    QTest::newRow("no filter: every area, null entries left out")
            << QVector<int>() << true << QVector<int>({0, 1, 2, 3});
    QTest::newRow("filter 0 and 2: areas 1 and 3 and the reference area")
            << QVector<int>({0, 2}) << true << QVector<int>({0, 1, 3});
    QTest::newRow("filter without an enabled reference area")
            << QVector<int>({1}) << false << QVector<int>({2});
}

void TestProjectManagers::areaListWriting()
{
    QFETCH(QVector<int>, filter);
    QFETCH(bool, referenceEnabled);
    QFETCH(QVector<int>, written);

    AreaModelFixture fixture(4);
    fixture.local(0)->setEnabled(referenceEnabled);
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < 4; ++row)
        areas.append(fixture.local(row));
    // The null entry moves areas 2 and 3 to positions 3 and 4. Filter {0, 2} must still write area
    // 3, so the choice goes by the area's own number and not by its place in the list.
    areas.insert(2, QSharedPointer<AreaObject>());

    const QString fileName = path(QStringLiteral("list.dsx"));
    SafetyProjectFile05 file(SectionedFile::WriteMode);
    file.setAreaFilter(filter);
    QVERIFY(file.open(fileName, true));
    file.writeAreaList(areas);
    QVERIFY(file.close());

    QStringList lines{QStringLiteral("[Areas]")};
    for (const int number : written)
        lines.append(fixture.local(number)->content());
    // The whole file is compared byte for byte, so an extra line or a changed order fails as well.
    QCOMPARE(FileFixtures::readAll(fileName), FileFixtures::encodedLines(lines, true));
}

void TestProjectManagers::areaRowsOfTheModel()
{
    const QString fileName = path(QStringLiteral("rows.dsx"));
    QVERIFY(FileFixtures::writeAll(
            fileName, FileFixtures::encodedLines({"[Areas]", "Area=0|Type=1|Enabled=1|",
                                                  "Area=3|Type=2|Comment=Three|"},
                                                 true)));
    AreaModelFixture target(2);
    target.model().setRemoteAreaContent(1, target.model().localAreaContent(1));
    SafetyProjectFile05 file(SectionedFile::ReadMode);
    file.setAreaModel(&target.model());
    // The file lists areas 0 and 3 only. With sparse rows the highest number sets the size, 3 + 1
    // = 4, and area 3 sits at index 3 instead of moving up to 1.
    file.setSparseAreaRows(true);
    QVERIFY(file.open(fileName, true));
    const QVector<QSharedPointer<AreaObject>> areas = file.readAreas();
    QVERIFY(file.close());
    QCOMPARE(target.model().rowCount(), 4);
    QCOMPARE(areas.size(), 4);
    QCOMPARE(areas.at(3)->comment(), QStringLiteral("Three"));
    QCOMPARE(areas.at(3), target.remote(3));

    // A file without [Areas] leaves the rows as they were.
    QVERIFY(FileFixtures::writeAll(fileName, FileFixtures::encodedLines({"[General]"}, true)));
    const QStringList before = target.remoteTexts();
    // The same file object is opened a second time, so a closed one can be used again.
    QVERIFY(file.open(fileName, true));
    QVERIFY(file.readAreas().isEmpty());
    QVERIFY(file.close());
    QCOMPARE(target.remoteTexts(), before);
}

void TestProjectManagers::failedSaveKeepsPreviousFile()
{
    AreaModelFixture small(1);
    KzpProjectManager manager;
    manager.setAreaModel(&small.model());
    const QString fileName = path(QStringLiteral("kept.kzp"));
    QCOMPARE(manager.save(fileName, false), ProjectManager::NoError);
    const QByteArray before = FileFixtures::readAll(fileName);

    // Six filled areas need far more room than the single area saved before, which makes the
    // limited save run out of space.
    AreaModelFixture large(6);
    for (int row = 1; row < 6; ++row)
        large.fill(row, 2, 2, false, row);
    manager.setAreaModel(&large.model());
    QSignalSpy errors(&manager, &ProjectManager::projectFileErrorDetected);
    {
        // Every write beyond the old file's size fails.
        FileSizeLimit limit(rlim_t(before.size()) + 1024);
        QCOMPARE(manager.save(fileName, false), ProjectManager::FileAccessError);
    }
    QCOMPARE(FileFixtures::readAll(fileName), before);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<FileErrorResponse>().type(), 1);
    // The wildcard also catches a half-written file left behind under a similar name.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files),
             QStringList{"kept.kzp"});
}

// The folder is not created on the way. This failure is signalled as type 5, unlike the type 1 of
// a write that runs out of space.
void TestProjectManagers::saveIntoMissingFolder()
{
    KzpProjectManager manager;
    QSignalSpy errors(&manager, &ProjectManager::projectFileErrorDetected);
    const QString fileName = path(QStringLiteral("missing/folder/x.kzp"));
    QCOMPARE(manager.save(fileName, false), ProjectManager::FileAccessError);
    QVERIFY(!QFile::exists(fileName));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<FileErrorResponse>().type(), 5);
}

// Saves five areas and then two under the same name. If the old tail stayed in the file, the size
// check or the load would show it.
void TestProjectManagers::saveOverLongerFile()
{
    AreaModelFixture large(5);
    for (int row = 1; row < 5; ++row)
        large.fill(row, 2, 1, false, row);
    KzpProjectManager manager;
    manager.setAreaModel(&large.model());
    const QString fileName = path(QStringLiteral("shrink.kzp"));
    QCOMPARE(manager.save(fileName, false), ProjectManager::NoError);
    const qint64 longer = QFileInfo(fileName).size();

    AreaModelFixture small(2);
    manager.setAreaModel(&small.model());
    QCOMPARE(manager.save(fileName, false), ProjectManager::NoError);
    QVERIFY(QFileInfo(fileName).size() < longer);

    AreaModelFixture target(1);
    manager.setAreaModel(&target.model());
    QCOMPARE(manager.load(fileName, nullptr), ProjectManager::NoError);
    // The small model's local texts were saved, and loading puts them on the remote side of the
    // target.
    QCOMPARE(target.remoteTexts(), small.localTexts());
}

ZW_TEST_MAIN(TestProjectManagers)
#include "tst_projectmanagers.moc"
