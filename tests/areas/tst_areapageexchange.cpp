/*
 * Sends a filled page through an export to an XML file, a complete wipe and an import, and expects
 * the same area texts back. ScriptedPrompts answers the file dialogs from a queue of names and
 * records the messages, so a name must be queued before its action is triggered.
 */
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areaselectoractionmenu.h"
#include "areatablemodel.h"
#include "regionobject.h"
#include "regionpoint.h"
#include "safetysensor.h"
#include "scriptedprompts.h"
#include "support_scanner.h"
#include "testprogram.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One text per row, so a mismatch in the comparison points at the row that differs.
QStringList pageTexts(AreaEditionWidget &page)
{
    QStringList texts;
    for (const QSharedPointer<AreaObject> &area : page.localAreas())
        texts << area->content();
    return texts;
}

// Gives each point a repeatable distance from 500 to 3499. Seed 2, region 1, point 3 gives 74 +
// 101 + 33 = 208, so 708. Muting regions are left alone.
void fillPoints(AreaObject &area, int seed)
{
    for (int i = 0; i < area.regionCount(-1); ++i) {
        auto *region = qobject_cast<RegionObject *>(area.regionAt(i));
        if (!region || region->zoneType() == RegionType::MutingRegion)
            continue;
        QVector<RegionPoint> points = region->points();
        for (int j = 0; j < points.size(); ++j) {
            points[j].setPolar(500 + (seed * 37 + i * 101 + j * 11) % 3000, points[j].angle);
            points[j].control = j % 5 == 0;
        }
        region->setPoints(points);
    }
}

} // namespace

class AreaPageExchangeTest : public QObject
{
    Q_OBJECT

private slots:
    void deleteAllThenImportRestoresThePage();
};

void AreaPageExchangeTest::deleteAllThenImportRestoresThePage()
{
    const QString startDirectory = QDir::currentPath();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedPrompts prompts;
    SafetySensor sensor;
    describeScanner(sensor, 4, 90);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    page.setReferenceMonitorEnabled(true);
    page.setActiveArea(3);
    page.enterAreaEdition();
    AreaTableModel &model = *page.areaTableModel();
    fillPoints(*model.localArea(0), 1);
    model.localArea(1)->setComment(QStringLiteral("Left1"));
    model.localArea(1)->setProtectionCount(2);
    model.localArea(2)->setWarningCount(1);
    model.localArea(3)->setScanSkipCount(2);
    // Filled after the counts are set, so the added regions get outlines too.
    for (int row = 1; row < 4; ++row)
        fillPoints(*model.localArea(row), row);
    const QStringList before = pageTexts(page);

    // The name is typed without its suffix.
    prompts.fileNames << dir.filePath(QStringLiteral("areas"));
    page.exchangeMenu()->action(AreaSelectorActionMenu::ExportAction)->trigger();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("areas.xml"))));
    QVERIFY(prompts.texts().filter(QStringLiteral("XML")).isEmpty());

    page.deleteAllArea();
    // Proves that the wipe changed something; otherwise the import could pass without restoring
    // anything.
    QVERIFY(pageTexts(page) != before);
    QCOMPARE(page.areaComments(), QStringList({QString(), QString(), QString()}));

    prompts.fileNames << dir.filePath(QStringLiteral("areas.xml"));
    page.exchangeMenu()->action(AreaSelectorActionMenu::ImportAction)->trigger();
    QCOMPARE(pageTexts(page), before);
    QCOMPARE(prompts.calls.last().icon, QMessageBox::Information);
    QCOMPARE(prompts.calls.last().text,
             QStringLiteral("XML file is imported successfully.\n"
                            "Please verify imported data before proceeding."));
    // Keeps a directory change made during the test from reaching later code.
    QDir::setCurrent(startDirectory);
}

ZW_TEST_MAIN(AreaPageExchangeTest)
#include "tst_areapageexchange.moc"
