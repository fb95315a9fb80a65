/*
 * Exercises the report page from the outside: settings, logs and areas are handed to a
 * ReportWidget, and its tabs, buttons, labels and table models are then read back. Tests build
 * their objects as locals, so nothing carries over from one to the next. Several of them push data
 * twice or clear it, because replacing or removing old content is what they check. The last two
 * deal with areas: which ones get a picture, and how an encoder area is named.
 */
#include "areaobject.h"
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "detectionitemplotter.h"
#include "detectionlogreportwidget.h"
#include "detectionlogview.h"
#include "encoderinputsetting.h"
#include "errorlogmodel.h"
#include "filesizelimit.h"
#include "functionreportwidget.h"
#include "generalreportwidget.h"
#include "generalsetting.h"
#include "referencemonitorsetting.h"
#include "reportareapictures.h"
#include "reportplaceholdersettings.h"
#include "reporttableview.h"
#include "reportwidget.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "staticpatternreportwidget.h"
#include "support_reportfeed.h"
#include "support_scangeometry.h"
#include "testprogram.h"

#include <QGraphicsPathItem>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// Qt Test runs the private slots in declaration order; errorLogLists_data is not a test itself but
// supplies the rows for errorLogLists.
class TestReportWidget : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void pageButtons();
    void withoutSensorButtonsDoNothing();
    void errorLogLists_data();
    void errorLogLists();
    void errorLogClearedOffersRefreshLater();
    void detectionLogs();
    void borrowedSettingsOutliveTheirGiver();
    void areaPictures();
    void encoderAreasNamedWithTheirComments();
};

void TestReportWidget::construction()
{
    ReportWidget page;
    QCOMPARE(page.currentIndex(), 0);
    QCOMPARE(page.tabText(1), QStringLiteral("Error report"));
    QVERIFY(page.pageButton(0)->isChecked());
    QCOMPARE(page.stackedWidget()->currentWidget(), page.generalReport());
    QCOMPARE(page.stackedWidget()->count(), 3);
    // No settings were given, so the page must show a set of its own, filled with placeholder
    // values.
    SafetyData::SafetySensorSettings *own = page.shownSettings();
    QVERIFY(own);
    QCOMPARE(own->generalSetting()->productID(), QStringLiteral("Undefined"));
    QCOMPARE(own->generalSetting()->userName(), QStringLiteral("Undefined"));
    QCOMPARE(own->generalSetting()->date(),
             QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    QVERIFY(!own->referenceMonitorSetting()->enabled());
    QCOMPARE(own->encoderInputSetting()->encoderPulse(), (QList<int>{50, 50}));
    QVERIFY(page.font().bold());
    // Child widgets inherit the parent's font in Qt, so the table stays non-bold only if it
    // overrides the page's bold font.
    QVERIFY(!page.ramErrorTable()->font().bold());
    // The page is never shown here, so isVisible() would be false for any child; isHidden() proves
    // the label itself was hidden.
    QVERIFY(page.updateTimeLabel()->isHidden());
    // The lookup by name gives 0 for an unregistered type. Equality shows the pointer type is
    // registered under this short name, without namespace or asterisk.
    QCOMPARE(QMetaType::type("SafetySensorSettings"),
             qMetaTypeId<SafetyData::SafetySensorSettings *>());
}

void TestReportWidget::pageButtons()
{
    ReportWidget page;
    page.pageButton(2)->click();
    QCOMPARE(page.stackedWidget()->currentWidget(), page.areaReport());
    QVERIFY(!page.pageButton(0)->isChecked());
    page.pageButton(1)->click();
    QCOMPARE(page.stackedWidget()->currentWidget(), page.functionReport());
    // Entered from the function page, so the return to the general page is a real change and not
    // the starting state.
    page.enterReportMode();
    QCOMPARE(page.stackedWidget()->currentWidget(), page.generalReport());
}

void TestReportWidget::withoutSensorButtonsDoNothing()
{
    // Records prompts, so it has to exist before the first click; the calls list staying empty
    // shows that no click asked the user anything.
    ScriptedPrompts prompts;
    ReportWidget page;
    page.setCurrentIndex(1);
    page.button(QStringLiteral("refreshErrorLog"))->click();
    page.button(QStringLiteral("clearErrorLog"))->click();
    page.setCurrentIndex(2);
    page.button(QStringLiteral("clearDetectionLog"))->click();
    for (const char *name :
         {"refreshErrorLog", "clearErrorLog", "refreshDetectionLog", "clearDetectionLog"})
        QVERIFY2(page.button(QLatin1String(name))->isEnabled(), name);
    QVERIFY(prompts.calls.isEmpty());
    // A sensor that is not connected is the same.
    SafetySensor sensor;
    page.setSensor(&sensor);
    page.enterReportMode();
    QVERIFY(page.button(QStringLiteral("refreshErrorLog"))->isEnabled());
    QVERIFY(prompts.calls.isEmpty());
}

void TestReportWidget::errorLogLists_data()
{
    QTest::addColumn<QList<int>>("ram");
    QTest::addColumn<QList<int>>("flash");
    QTest::addColumn<bool>("labelShown");
    QTest::addColumn<QString>("firstRam");
    QTest::addColumn<QString>("firstFlash");
    QTest::newRow("both empty") << QList<int>{} << QList<int>{} << false << "No Errors"
                                << "No Errors";
    QTest::newRow("only before power on")
        << QList<int>{} << QList<int>{0x45} << false << "No Errors"
        << "45";
    // The first cell must be 57 although 0x41 is smaller: codes keep the order they came in and
    // are shown as hex digits without a prefix.
    QTest::newRow("since power on") << QList<int>{0x57, 0x41} << QList<int>{} << true << "57"
                                    << "No Errors";
}

void TestReportWidget::errorLogLists()
{
    QFETCH(QList<int>, ram);
    QFETCH(QList<int>, flash);
    QFETCH(bool, labelShown);
    QFETCH(QString, firstRam);
    QFETCH(QString, firstFlash);
    ReportWidget page;
    page.setCurrentIndex(1);
    // Fills both lists with 99 first, so the next update must replace and not append. If old
    // entries stayed, the empty rows would show 99 where "No Errors" is expected.
    page.updateErrorLog(errorLog({0x99}, {0x99}));
    page.updateErrorLog(errorLog(ram, flash));
    QCOMPARE(page.ramErrorModel()->index(0, 0).data().toString(), firstRam);
    QCOMPARE(page.flashErrorModel()->index(0, 0).data().toString(), firstFlash);
    // Visibility is asked relative to the page, which is never shown. This also needs the error
    // tab selected above, since widgets on an unselected tab are hidden from the page's point of
    // view.
    QCOMPARE(page.updateTimeLabel()->isVisibleTo(&page), labelShown);
    // The text is set in each case, even when the label stays hidden.
    QCOMPARE(page.updateTimeLabel()->text(), QStringLiteral("Update time: 2026/12/14 10:00:00"));
    if (!ram.isEmpty())
        QCOMPARE(page.ramErrorTable()->columnWidth(1), 300);
    QVERIFY(page.button(QStringLiteral("refreshErrorLog"))->isEnabled());
    // A null read time (older reply form) shows an empty time.
    ErrorLogData untimed = errorLog(ram, flash);
    untimed.updateTime = QDateTime();
    page.updateErrorLog(untimed);
    QCOMPARE(page.updateTimeLabel()->text(), QStringLiteral("Update time: "));
}

void TestReportWidget::errorLogClearedOffersRefreshLater()
{
    ReportWidget page;
    page.updateErrorLog(errorLog({0x45}, {0x57}));
    QPushButton *refresh = page.button(QStringLiteral("refreshErrorLog"));
    QPushButton *clear = page.button(QStringLiteral("clearErrorLog"));
    // Disabled by hand so that finding it enabled afterwards can only be the work of
    // clearErrorLog().
    clear->setEnabled(false);
    page.clearErrorLog();
    QVERIFY(page.ramErrorModel()->isEmpty());
    QVERIFY(page.flashErrorModel()->isEmpty());
    QVERIFY(clear->isEnabled());
    QVERIFY(!refresh->isEnabled());
    // Refresh comes back only after a delay, so this runs the event loop until the button is
    // enabled or the wait times out.
    QTRY_VERIFY(refresh->isEnabled());
    QVERIFY(page.ramErrorModel()->isEmpty());
}

void TestReportWidget::detectionLogs()
{
    // Declared before the page, so source and sensor are destroyed after it.
    SourceConfiguration source;
    SafetySensor sensor;
    ReportWidget page;
    feed(page, sensor, source);
    page.setCurrentIndex(2);
    // The plot checks below use isVisible(), which is true only when the whole parent chain is
    // shown.
    page.show();
    DetectionLogReportWidget *logs = page.detectionLogPage();
    page.updateDetectionLog({detection(1, 1000, 90), detection(2, 3000, 10)});
    QVERIFY(logs->plot()->isVisible());
    QCOMPARE(logs->updateTimeText(), QStringLiteral("Update time: 2026/12/14 10:00:00"));
    // The test selects no row; the update itself must highlight the first one and set the area
    // shown.
    QCOMPARE(logs->view()->detectionModel()->highlightedRow(), 0);
    QCOMPARE(logs->shownArea(), logs->areaModel()->localArea(1));
    QCOMPARE(page.detectionLogs().size(), 2);
    // Reference monitoring of the shown set reaches the entries.
    QVERIFY(logs->view()->detectionModel()->isReferenceMonitorEnabled());

    // An empty log also blanks the update time, unlike the error log. The table still has a row 0,
    // but it holds the placeholder text and is not an entry.
    page.updateDetectionLog({});
    QVERIFY(!logs->plot()->isVisible());
    QVERIFY(logs->updateTimeText().isEmpty());
    QVERIFY(page.detectionLogs().isEmpty());
    QCOMPARE(logs->view()->model()->index(0, 0).data().toString(),
             QStringLiteral("No detection logs"));

    // Filled again because the empty update already hid the plot; otherwise clearing would have
    // nothing to change.
    page.updateDetectionLog({detection(1, 1000, 90)});
    QPushButton *refresh = page.button(QStringLiteral("refreshDetectionLog"));
    page.clearDetectionLog();
    QVERIFY(!logs->plot()->isVisible());
    QVERIFY(page.detectionLogs().isEmpty());
    QVERIFY(!refresh->isEnabled());
    QTRY_VERIFY(refresh->isEnabled());
}

void TestReportWidget::borrowedSettingsOutliveTheirGiver()
{
    ReportWidget page;
    SafetyData::SafetySensorSettings *own = page.shownSettings();
    {
        SafetyData::SafetySensorSettings borrowed;
        page.setSensorSettings(&borrowed);
        QCOMPARE(page.shownSettings(), &borrowed);
    }
    // The borrowed set died at the end of the block. The page must be back on the very same object
    // as before, not on a new one.
    QCOMPARE(page.shownSettings(), own);
    GeneralSetting version;
    version.setSensorModel(QStringLiteral("QXR-50EC"));
    page.changeVersionInfo(&version);
    // Makes the page work once more after the borrowed set is gone, when a pointer kept to it
    // would dangle.
    page.updateDetectionLog({detection(1, 1000, 0)});
    QCOMPARE(own->generalSetting()->sensorModel(), QStringLiteral("QXR-50EC"));
}

void TestReportWidget::areaPictures()
{
    SourceConfiguration source;
    const auto areas = source.areas();
    // Counting starts at index 1 because area 0 is governed by the flag: with n enabled areas the
    // result is n without it and n + 1 with it.
    const int enabled = int(std::count_if(areas.begin() + 1, areas.end(),
                                          [](const auto &area) { return area->isEnabled(); }));
    QCOMPARE(reportAreaPictures(areas, false).size(), enabled);
    QCOMPARE(reportAreaPictures(areas, true).size(), enabled + 1);
    // Changes the shared area object, so the list sees it: n - 1 enabled areas plus the flagged
    // one give n again.
    areas.at(2)->setEnabled(false);
    QCOMPARE(reportAreaPictures(areas, true).size(), enabled);
    QVERIFY(reportAreaPictures({}, true).isEmpty());
}

// The set read from the scanner holds no area comments; the areas read
// with it do. The Function page names an encoder area with its comment, as
// Confirm does, whichever of the two the page was given last.
void TestReportWidget::encoderAreasNamedWithTheirComments()
{
    ReportWidget page;
    SafetyData::SafetySensorSettings settings;
    ReportPlaceholderSettings::apply(&settings);
    EncoderInputSetting *encoder = settings.encoderInputSetting();
    encoder->setEnabled(true);
    QVector<EncoderPatternSetting> patterns = encoder->patterns();
    QVERIFY(!patterns.isEmpty());
    patterns[0].setType(StaticInput);
    // Static areas count from zero here: 1 is shown as "Area 2" and takes its comment from
    // areas.at(2). "Dock" on areas.at(1) would expose an index that is off by one.
    patterns[0].setStaticArea(1);
    encoder->setPatterns(patterns);
    SourceConfiguration source;
    const auto areas = source.areas();
    QVERIFY(areas.size() > 2);
    areas.at(1)->setComment(QStringLiteral("Dock"));
    areas.at(2)->setComment(QStringLiteral("Gate"));
    // Searches for the pages on each call, so it holds no pointer across updates that may rebuild
    // them. Unless exactly one page exists it returns an empty string, which fails the
    // comparisons.
    const auto shownArea = [&page]() {
        const QList<StaticPatternReportWidget *> pages
            = page.functionReport()->findChildren<StaticPatternReportWidget *>();
        return pages.size() == 1 ? pages.first()->table()->value(1) : QString();
    };

    page.setSensorSettings(&settings);
    QCOMPARE(shownArea(), QStringLiteral("Area 2"));
    page.setAllAreas(areas);
    QCOMPARE(shownArea(), QStringLiteral("Area 2 - Gate"));
    // Giving the settings again must not lose the comments learned from the areas.
    page.setSensorSettings(&settings);
    QCOMPARE(shownArea(), QStringLiteral("Area 2 - Gate"));
    // A comment changed in the areas read again.
    areas.at(2)->setComment(QString());
    page.setAllAreas(areas);
    // With the comment emptied, the separator has to go too, not just the word after it.
    QCOMPARE(shownArea(), QStringLiteral("Area 2"));
}

// The moc output is included below because the Q_OBJECT class is defined in a .cpp file.
ZW_TEST_MAIN(TestReportWidget)
#include "tst_reportwidget.moc"
