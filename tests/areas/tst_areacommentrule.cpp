/*
 * Runs one table of comments through the three ways in and expects the same result from each.
 * Typing goes through the panel's field into a single area; importing writes a small exchange file
 * and lets the menu read it into a table model; loading saves one model to a project file and
 * reads it back with a second manager. The two file tests also check that the user is told exactly
 * when the comment kept differs from the comment in the file. They share one temporary directory
 * and one fixture, whose factory builds the areas of their models.
 */
#include "areaobject.h"
#include "areaselectoractionmenu.h"
#include "areatablemodel.h"
#include "areaview.h"
#include "kzpprojectmanager.h"
#include "plotareaform.h"
#include "regionfactory.h"
#include "safetysensorsettings.h"
#include "support_areamodel.h"
#include "testprogram.h"
#include "xmlimporterrors.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// An area comment comes in three ways: typed on the area panel, imported
// from an XML exchange file, loaded from a project file. Each way keeps the
// same comment: the characters the scanner takes, the space among them,
// without spaces at its ends, at most 64 characters.
namespace commentrule {

// One distance for each of the 1081 steps of the scanner's field, all the same.
QByteArray wholePoints()
{
    QByteArrayList points;
    for (int i = 0; i < 1081; ++i)
        points << "1000";
    return points.join(',');
}

// An exchange file with the reference area and area 1 of the comment.
QByteArray exchangeFile(const QString &comment)
{
    // A comment holding a character such as < or & would otherwise break the XML around it.
    const QString escaped = comment.toHtmlEscaped();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZonewrightForEtherCAT><Areas>"
           "<Area Type=\"ReferenceArea\"><Regions><Region Type=\"Reference\"><Tolerance>100"
           "</Tolerance><ResponseTime>1</ResponseTime><Points>"
           + wholePoints()
           + "</Points><Vertices>0</Vertices></Region></Regions></Area>"
             "<Area Type=\"NormalArea\" Id=\"1\"><AreaComment>"
           + escaped.toUtf8()
           + "</AreaComment><ScanSkipCount>0</ScanSkipCount><Regions><Region "
             "Type=\"Protection1\"><OnDelay>0</OnDelay><OffDelay>0</OffDelay><Points>"
           + wholePoints()
           + "</Points><Vertices>0,2</Vertices></Region></Regions></Area></Areas>"
             "</ZonewrightForEtherCAT>";
}

bool writeFile(const QString &fileName, const QByteArray &bytes)
{
    // Opening for writing empties the file, so the rows of a test can share one file name. The
    // file closes when it goes out of scope, before the importer opens it. A short write counts as
    // a failure.
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Areas as the application sizes them: the reference area in row 0, every
// area enabled.
std::unique_ptr<AreaTableModel> makeModel(AreaModelFixture &fixture)
{
    // Starts without rows, so the range is set before the two areas exist.
    auto model = fixture.makeModel(0, 1);
    model->setMaxRange(30000);
    model->setItemCount(2);
    model->localArea(0)->setAreaType(AreaObject::ReferenceAreaType);
    for (int row = 0; row < 2; ++row)
        model->localArea(row)->setEnabled(true);
    return model;
}

} // namespace commentrule

class AreaCommentRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typedComment_data() { commentRows(); }
    void typedComment();
    void importedComment_data() { commentRows(); }
    void importedComment();
    void loadedComment_data() { commentRows(); }
    void loadedComment();

private:
    static void commentRows();

    QTemporaryDir m_dir;
    AreaModelFixture m_fixture;
};

void AreaCommentRuleTest::initTestCase()
{
    // Qt carries this list type through a queued signal or a signal spy once it is registered.
    qRegisterMetaType<QVector<QSharedPointer<AreaObject>>>();
    // Without the directory the file tests would fail for a reason that has nothing to do with
    // comments.
    QVERIFY(m_dir.isValid());
}

// All three _data functions call this, so a row added here is tried on each way in.
void AreaCommentRuleTest::commentRows()
{
    // The comment the area held, what comes after it (typed at its end, or
    // in the file after it) and the comment the area ends with.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("kept");
    QTest::newRow("two words") << QString() << "Dock one"
                               << "Dock one";
    QTest::newRow("the scanner's own comment, one letter more") << "Default area"
                                                                << "X"
                                                                << "Default areaX";
    // While this is typed the space is the last character for a moment. Taking it out of the field
    // at that point would end in "Default area2".
    QTest::newRow("the scanner's own comment, a word more") << "Default area"
                                                            << " 2"
                                                            << "Default area 2";
    QTest::newRow("spaces at the ends") << QString() << "  Dock one  "
                                        << "Dock one";
    QTest::newRow("spaces inside kept") << QString() << "A  B"
                                        << "A  B";
    // The hyphen and the exclamation mark are dropped without a space in their place.
    QTest::newRow("punctuation") << QString() << "Zone A-1!"
                                 << "Zone A1";
    // Just the plain space counts as a space: the tab and the no-break space are dropped and the
    // words close up.
    QTest::newRow("tab and no-break space")
        << QString() << QStringLiteral("Dock\tone\u00a0two") << "Dockonetwo";
    // The two characters outside the scanner's set go; the plain space and the digit after them
    // stay.
    QTest::newRow("accented letter and Kanji")
        << QString() << QStringLiteral("B\u00fchne \u7b2c2") << "Bhne 2";
    QTest::newRow("only spaces") << QString() << "   " << QString();
    QTest::newRow("longer than 64")
        << QString() << QString(70, QLatin1Char('k')) << QString(64, QLatin1Char('k'));
}

// Typed one character at a time at the end of the field, then Return.
void AreaCommentRuleTest::typedComment()
{
    QFETCH(QString, before);
    QFETCH(QString, added);
    QFETCH(QString, kept);
    RegionFactory factory;
    const auto area = QSharedPointer<AreaObject>::create(nullptr, &factory);
    area->setId(1);
    area->setEnabled(true);
    area->setComment(before);
    AreaView view;
    view.setArea(area);
    auto *field = view.findChild<QLineEdit *>(QStringLiteral("comment"));
    QVERIFY(field);
    QCOMPARE(field->text(), before);
    // Puts the cursor at the end without selecting, since insert() replaces selected text.
    field->end(false);
    for (const QChar c : added)
        field->insert(QString(c));
    // The area holds the finished comment before Return is pressed. The field may still show more,
    // such as the spaces after "Dock one".
    QCOMPARE(area->comment(), kept);
    // Return brings the field to the area's comment and must leave that comment as it is.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), kept);
    QCOMPARE(area->comment(), kept);
}

void AreaCommentRuleTest::importedComment()
{
    QFETCH(QString, before);
    QFETCH(QString, added);
    QFETCH(QString, kept);
    const QString comment = before + added;
    const auto model = commentrule::makeModel(m_fixture);
    const QString fileName = m_dir.filePath(QStringLiteral("comment.xml"));
    QVERIFY(commentrule::writeFile(fileName, commentrule::exchangeFile(comment)));
    AreaSelectorActionMenu menu;
    menu.setAllAreas(model.get());
    // The spies have to be in place before the import, as they record just the signals sent after
    // they are made.
    QSignalSpy adapted(&menu, &AreaSelectorActionMenu::currentAreasUnsupported);
    QSignalSpy imported(&menu, &AreaSelectorActionMenu::xmlFileImported);
    menu.importFile(fileName);
    // A comment that had to be changed does not stop the import: success is reported for each row.
    QCOMPARE(imported.size(), 1);
    QCOMPARE(model->localArea(1)->comment(), kept);
    // Any change to the file's comment is told.
    const bool told
        = !adapted.isEmpty()
          && (adapted.at(0).at(1).value<AreaUnsupportErrors>() & CommentCharactersRemoved);
    // Trimming counts as a change too: "  Dock one  " must be told, "Dock one" must not.
    QCOMPARE(told, kept != comment);
}

void AreaCommentRuleTest::loadedComment()
{
    QFETCH(QString, before);
    QFETCH(QString, added);
    QFETCH(QString, kept);
    const QString comment = before + added;
    const auto saved = commentrule::makeModel(m_fixture);
    // The area takes the comment as it stands, unwanted characters included. The project file has
    // to carry it unchanged for the load to find something to correct and report.
    saved->localArea(1)->setComment(comment);
    const QString fileName = m_dir.filePath(QStringLiteral("comment.kzp"));
    KzpProjectManager saver;
    saver.setAreaModel(saved.get());
    QCOMPARE(saver.save(fileName, false), ProjectManager::NoError);

    // A second model with areas of its own, so the comment cannot be left over from the one saved.
    const auto loaded = commentrule::makeModel(m_fixture);
    KzpProjectManager loader;
    loader.setAreaModel(loaded.get());
    // The loader hands its results over in signals. Both are copied here, so the checks after
    // load() do not depend on the settings object passed to the slot.
    QVector<QSharedPointer<AreaObject>> areas;
    QStringList settingComments;
    connect(&loader, &ProjectManager::allAreasChanged, this,
            [&areas](const QVector<QSharedPointer<AreaObject>> &received) { areas = received; });
    connect(&loader, &ProjectManager::sensorSettingsChanged, this,
            [&settingComments](SafetyData::SafetySensorSettings *settings) {
                settingComments = settings->areaParameterSetting()->comments();
            });
    ProjectUnsupportErrors unsupported;
    QCOMPARE(loader.load(fileName, &unsupported), ProjectManager::NoError);
    QCOMPARE(areas.size(), 2);
    QCOMPARE(areas.at(1)->comment(), kept);
    // The settings list one comment although two areas arrive: the reference area in row 0 has no
    // entry.
    QCOMPARE(settingComments, QStringList{kept});
    QCOMPARE(unsupported.testFlag(ProjectAreaCommentModified), kept != comment);
}

ZW_TEST_MAIN(AreaCommentRuleTest)
#include "tst_areacommentrule.moc"
