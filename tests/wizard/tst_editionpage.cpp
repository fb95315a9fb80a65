// The sensor editor page: the order of its step announcements, going back
// when a check fails, the Confirm step with the configuration identifiers of
// the scanner, its procedures as the window starts them, the step pages built
// only when first used, and a picture of the Detailed Function step.
#include "areaeditionwidget.h"
#include "areaobject.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "encoderinputsettingwidget.h"
#include "encoderpatternmodel.h"
#include "functionpageverdicts.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "generalsettingwidget.h"
#include "lnxinformation.h"
#include "mutingsettingwidget.h"
#include "regionobject.h"
#include "regiontype.h"
#include "safetysensorsettings.h"
#include "scriptedprompts.h"
#include "sensordefaultmachine.h"
#include "sensoreditionmachine.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "testprogram.h"

#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using SafetyData::SafetySensorSettings;

namespace {

using Type = SensorEditionWidget::ConfigurationType;

const QString FactoryPassword = QStringLiteral("00000000");

QList<int> announced(const QSignalSpy &spy)
{
    QList<int> types;
    for (const QList<QVariant> &call : spy)
        types << int(call.at(0).value<SensorEditionWidget::ConfigurationTypes>());
    return types;
}

// Loads the source configuration into the page as the window does after a
// read: the areas, then the settings.
void load(SensorEditionWidget &page, const SourceConfiguration &source)
{
    page.setAllAreas(source.areas());
    page.applySensorSettings(source.settings());
}

// An editor bound to a connected emulated scanner, with its login request
// and its procedure's end recorded; boxes go to the scripted prompts.
struct ProcedureRig
{
    ProcedureRig()
    {
        connected = rig.connect();
        page.setSensor(&rig.sensor);
    }

    ScriptedPrompts prompts;
    SensorRig rig;
    SensorEditionWidget page;
    QSignalSpy asked{&page, &SensorEditionWidget::loginPasswordRequired};
    QSignalSpy ended{&page, &SensorEditionWidget::editionModeMachineFinished};
    bool connected = false;
};

} // namespace

class EditionPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<VSensor::ActionMode>("VSensor::ActionMode"); }
    void stepPagesWaitForFirstUse();
    void latePagesTakeTheSetWithoutUndoingEdits();
    void areaSequenceSurvivesTheFunctionStep();
    void functionAfterGeneral();
    void invalidUdpGoesBackToFunction();
    void incompleteAreaGoesBackToArea();
    void referenceAreaCountsByItsRegion_data();
    void referenceAreaCountsByItsRegion();
    void selectingOddTypesShowsGeneral_data();
    void selectingOddTypesShowsGeneral();
    void emptyAreaListChangesNothing();
    void resetArrowProcessIgnoresItsArgument_data();
    void resetArrowProcessIgnoresItsArgument();
    void confirmShowsTheIdentifiers();
    void procedureStartsRefused_data();
    void procedureStartsRefused();
    void loginLoadsWhatWasHandedIn_data();
    void loginLoadsWhatWasHandedIn();
    void secondStartOnlyLogs();
    void stoppedProcedureEndsSilently();
    void restartFollowsTheAreaStep();
    void defaultRestoreInSettingMode();
    void passwordChangeIsConfirmed();
};

void EditionPageTest::stepPagesWaitForFirstUse()
{
    SensorEditionWidget page;
    page.setVersionType(1);
    page.setDate(QStringLiteral("2026/12/14"));
    for (auto step : {SensorEditionWidget::GeneralPage, SensorEditionWidget::FunctionPage,
                      SensorEditionWidget::ConfirmPage, SensorEditionWidget::TransmitPage})
        QVERIFY(!page.isStepPageBuilt(step));
    QCOMPARE(page.stack()->count(), 5);
    QVERIFY(!page.isChanged());

    // Shown, the page builds the step it shows, with what it was handed.
    page.show();
    QVERIFY(page.isStepPageBuilt(SensorEditionWidget::GeneralPage));
    QVERIFY(!page.isStepPageBuilt(SensorEditionWidget::FunctionPage));
    QVERIFY(page.generalPage()->isVisible());
    QCOMPARE(page.generalPage()->parentWidget(), page.stack()->widget(0));
    QCOMPARE(page.generalPage()->parentWidget()->objectName(), QStringLiteral("page_general"));
}

// A set spread before the step pages exist reaches each page when it is
// built; a page built later does not undo what was edited on another since.
void EditionPageTest::latePagesTakeTheSetWithoutUndoingEdits()
{
    SourceConfiguration source;
    // Without the profile's descriptors the Function page has no width
    // editor and hands the Area page the protection range of the narrowest
    // width: the set has that width, so that the Area page keeps its
    // regions.
    source.settings()->sensingSetting()->setMinimumDetectionWidth(0);
    SensorEditionWidget page;
    load(page, source);
    page.resetChangeState();
    QVERIFY(!page.isStepPageBuilt(SensorEditionWidget::FunctionPage));
    QVERIFY(!page.isChanged());

    QCOMPARE(page.generalPage()->userName(), source.settings()->generalSetting()->userName());
    EncoderPatternModel *patterns = page.functionPage()->form()->encoderInput->patternModel();
    QCOMPARE(patterns->patternAt(0)->fromSpeed1(), -300);
    // Muting is on for protection 1; its input interval is edited.
    QComboBox *interval = page.functionPage()->form()->muting->inputIntervalBox(
        SafetySensorSettings::ProtectionType(0));
    QVERIFY(interval);
    QCOMPARE(interval->currentIndex(), 0);
    QVERIFY(!page.isChanged());
    interval->setCurrentIndex(2);

    QVERIFY(!page.isStepPageBuilt(SensorEditionWidget::ConfirmPage));
    page.confirmPage();
    QCOMPARE(interval->currentIndex(), 2);
    SafetySensorSettings *collected = page.sensorSettings();
    QCOMPARE(collected->mutingSetting(0)->inputTimeDifference(), 2);
    // Encoder input is off: its values go back as they came.
    QCOMPARE(collected->encoderInputSetting()->patterns().at(0).fromSpeed1(), -300);
    QCOMPARE(collected->generalSetting()->userName(),
             source.settings()->generalSetting()->userName());
    QCOMPARE(collected->generalSetting()->configurationID(),
             source.settings()->generalSetting()->configurationID());
}

// A set holds a sequence row for every possible area; the page shows those
// of the active areas, so the Function step, which sizes the sequence table
// by the area count, keeps their destinations.
void EditionPageTest::areaSequenceSurvivesTheFunctionStep()
{
    SafetySensorSettings settings;
    settings.sensingSetting()->setActiveAreas(2);
    AreaSequenceSetting *sequence = settings.areaSequenceSetting();
    QVector<AreaSequenceDestination> rows = sequence->destination();
    QVERIFY(rows.size() > 2);
    rows[0].setDestination({1});
    rows[1].setDestination({0});
    sequence->setDestination(rows);
    sequence->setEnabled(true);

    SourceConfiguration source;
    SensorEditionWidget page;
    page.setAllAreas(source.areas());
    page.applySensorSettings(&settings);
    page.process()->functionButton()->click();
    QVERIFY(page.functionPage()->isAreaSequenceComplete());
    const QVector<AreaSequenceDestination> collected
        = page.sensorSettings()->areaSequenceSetting()->destination();
    QVERIFY(collected.size() >= 2);
    QCOMPARE(collected.at(0).destination(), QVector<int>{1});
    QCOMPARE(collected.at(1).destination(), QVector<int>{0});
}

void EditionPageTest::functionAfterGeneral()
{
    SensorEditionWidget page;
    QSignalSpy spy(&page, &SensorEditionWidget::editionTypeChanged);
    page.process()->functionButton()->click();
    QCOMPARE(announced(spy),
             (QList<int>{SensorEditionWidget::General, SensorEditionWidget::Function}));
    QCOMPARE(page.stack()->currentIndex(), 1);
    QVERIFY(page.process()->areaButton()->isEnabled());
    QCOMPARE(page.currentType(), SensorEditionWidget::Function);
}

void EditionPageTest::invalidUdpGoesBackToFunction()
{
    ScriptedPrompts prompts;
    SensorEditionWidget page;
    page.process()->functionButton()->click();
    page.functionPage()->setCommunicationMode(2);
    page.functionPage()->setUdpIpAddress(QStringLiteral("0.0.0.0"));
    QSignalSpy spy(&page, &SensorEditionWidget::editionTypeChanged);
    page.process()->areaButton()->click();
    QCOMPARE(announced(spy),
             (QList<int>{SensorEditionWidget::Function, SensorEditionWidget::EditArea,
                         SensorEditionWidget::Function}));
    QCOMPARE(page.currentType(), SensorEditionWidget::Function);
    QVERIFY(page.process()->isFunctionChecked());
    QCOMPARE(page.stack()->currentIndex(), 1);
    QVERIFY(!page.process()->detailedButton()->isEnabled());
    QVERIFY(!page.process()->confirmButton()->isEnabled());
    QVERIFY(!page.process()->transmitButton()->isEnabled());
    QCOMPARE(prompts.calls.size(), 1);
    QVERIFY(prompts.calls.first().text.startsWith(QStringLiteral("UDP setting is invalid.\n")));
}

void EditionPageTest::incompleteAreaGoesBackToArea()
{
    ScriptedPrompts prompts;
    SourceConfiguration source;
    SensorEditionWidget page;
    page.setAllAreas(source.areas());
    // An enabled area whose protection region has no point is not valid.
    const QSharedPointer<AreaObject> area = page.localAreas().value(1);
    QVERIFY(area);
    QVERIFY(area->isEnabled());
    area->regionObject(RegionType::ProtectionRegion, 0)->resetPoints();
    QVERIFY(!area->isValid());
    page.process()->functionButton()->click();
    page.process()->areaButton()->click();
    QSignalSpy spy(&page, &SensorEditionWidget::editionTypeChanged);
    page.process()->detailedButton()->click();
    QCOMPARE(announced(spy),
             (QList<int>{SensorEditionWidget::EditArea, SensorEditionWidget::Detailed,
                         SensorEditionWidget::EditArea}));
    QVERIFY(page.process()->isAreaChecked());
    QCOMPARE(page.stack()->currentIndex(), 2);
    QVERIFY(!page.process()->confirmButton()->isEnabled());
    QCOMPARE(prompts.texts(), QStringList{prompts.calls.value(0).text});
    QVERIFY(prompts.calls.first().text.startsWith(
        QStringLiteral("Area configuration is incomplete.\n")));
}

// The reference area holds further reference slots that are never sent; it
// is complete when its one reference region is, and is not looked at while
// reference monitoring is off.
void EditionPageTest::referenceAreaCountsByItsRegion_data()
{
    QTest::addColumn<bool>("monitoring");
    QTest::addColumn<bool>("referenceDrawn");
    QTest::addColumn<bool>("complete");
    QTest::newRow("monitoring, reference drawn") << true << true << true;
    QTest::newRow("monitoring, reference empty") << true << false << false;
    QTest::newRow("no monitoring, reference empty") << false << false << true;
}

void EditionPageTest::referenceAreaCountsByItsRegion()
{
    QFETCH(bool, monitoring);
    QFETCH(bool, referenceDrawn);
    QFETCH(bool, complete);
    SourceConfiguration source;
    const SensorEditionWidget::AreaList areas = source.areas();
    const QSharedPointer<AreaObject> reference = areas.at(0);
    QVERIFY(reference->isReferenceArea());
    QVERIFY(reference->regionCount(RegionType::ReferenceRegion) > 1);
    // Every slot but the first is empty, so the area as a whole is not valid.
    QVERIFY(!reference->isValid());
    if (!referenceDrawn)
        reference->regionObject(RegionType::ReferenceRegion, 0)->resetPoints();
    QCOMPARE(FunctionPageVerdicts::areAreasComplete(areas, monitoring), complete);

    // An ordinary area is still checked whole.
    areas.at(1)->regionObject(RegionType::ProtectionRegion, 0)->resetPoints();
    QVERIFY(!FunctionPageVerdicts::areAreasComplete(areas, monitoring));
}

void EditionPageTest::selectingOddTypesShowsGeneral_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("no step") << 0;
    QTest::newRow("beyond the steps") << 64;
    QTest::newRow("General and Function together") << 3;
}

void EditionPageTest::selectingOddTypesShowsGeneral()
{
    QFETCH(int, type);
    SensorEditionWidget page;
    page.process()->functionButton()->click();
    page.selectEditionType(Type(type));
    QVERIFY(page.process()->isGeneralChecked());
    QVERIFY(page.isGeneralPageShown());
}

void EditionPageTest::emptyAreaListChangesNothing()
{
    SourceConfiguration source;
    SensorEditionWidget page;
    page.setAllAreas(source.areas());
    QCOMPARE(page.localAreas().size(), source.areas().size());
    page.setAllAreas({});
    QCOMPARE(page.localAreas().size(), source.areas().size());
}

void EditionPageTest::resetArrowProcessIgnoresItsArgument_data()
{
    QTest::addColumn<bool>("value");
    QTest::newRow("true") << true;
    QTest::newRow("false") << false;
}

void EditionPageTest::resetArrowProcessIgnoresItsArgument()
{
    QFETCH(bool, value);
    SensorEditionWidget page;
    page.process()->setConfirmEnabled(true);
    page.resetArrowProcess(value);
    QVERIFY(!page.process()->confirmButton()->isEnabled());
    QVERIFY(page.process()->isConfirmLocked());
}

void EditionPageTest::confirmShowsTheIdentifiers()
{
    ScriptedPrompts prompts;
    SourceConfiguration source;
    SensorRig rig;
    // The window's profile tells the sensor how many regions an area holds
    // before the editor is bound to it.
    rig.sensor.information()->setValue(QStringLiteral("max_regions"),
                                       QString::number(SourceConfiguration::RegionSlots));
    QVERIFY(rig.connect());
    SensorEditionWidget page;
    page.resize(1200, 800);
    page.setSensor(&rig.sensor);
    page.show();
    load(page, source);
    page.process()->functionButton()->click();
    page.process()->areaButton()->click();

    page.process()->detailedButton()->click();
    QVERIFY2(page.process()->isDetailedChecked(), qPrintable(prompts.texts().join('|')));
    QVERIFY(page.functionPage()->isVisible());
    const QImage picture = page.grab().toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(picture.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/wizard-steps.png")));

    // The identifiers the scanner computes for the pages' configuration.
    SafetySensorSettings *settings = page.sensorSettings();
    settings->sensingSetting()->setActiveAreas(page.localAreas().size() - 1);
    const QPair<QString, QString> ids = rig.sensor.configurationCrc(settings, page.localAreas());
    QVERIFY(!ids.first.isEmpty() && !ids.second.isEmpty());

    QSignalSpy spy(&page, &SensorEditionWidget::editionTypeChanged);
    page.process()->confirmButton()->click();
    // Nothing asked, also by what the click queued.
    QVERIFY(TestProgram::processQueuedCalls());
    QVERIFY2(prompts.calls.isEmpty(), qPrintable(prompts.texts().join('\n')));
    QCOMPARE(announced(spy),
             (QList<int>{SensorEditionWidget::Detailed, SensorEditionWidget::Confirm}));
    QCOMPARE(page.stack()->currentIndex(), 3);

    QCOMPARE(page.confirmPage()->configurationID(), ids.first);
    QCOMPARE(page.confirmPage()->configurationIDNotFull(), ids.second);
}

// What the window's entry points refuse, and how they say so.
void EditionPageTest::procedureStartsRefused_data()
{
    QTest::addColumn<bool>("withSensor");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("defaultLine");
    QTest::newRow("no sensor") << false << false << "default machine is running";
    QTest::newRow("not in setting mode") << true << true << "please set setting mode!";
}

void EditionPageTest::procedureStartsRefused()
{
    QFETCH(bool, withSensor);
    QFETCH(bool, connected);
    QFETCH(QString, defaultLine);
    SensorRig rig;
    if (connected)
        QVERIFY(rig.connect());
    SensorEditionWidget page;
    if (withSensor)
        page.setSensor(&rig.sensor);
    QSignalSpy finished(&page, &SensorEditionWidget::defaultMachineFinished);

    QTest::ignoreMessage(QtCriticalMsg, qPrintable(defaultLine));
    page.startDefaultMachine();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), false);
    QVERIFY(!page.isDefaultMachineRunning());
    QVERIFY(!connected || rig.roundTrip());
    QVERIFY(rig.requests("DS").isEmpty());

    if (!withSensor) {
        QSignalSpy ended(&page, &SensorEditionWidget::editionModeMachineFinished);
        QTest::ignoreMessage(QtCriticalMsg, "edition machine is running");
        page.startEditionModeMachine({}, nullptr, true, true);
        QVERIFY(!page.isEditionMachineRunning());
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 0);
    }
}

// Reading, only a login that reached the setting mode on a link still up
// loads what was handed in; a cancel from the progress box or a lost link
// loads nothing and leaves the page as it was, and the lost link's box is
// told once that the read changed nothing.
void EditionPageTest::loginLoadsWhatWasHandedIn_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("isReading");
    QTest::newRow("password, reading") << "password" << true;
    QTest::newRow("password, not reading") << "password" << false;
    QTest::newRow("cancel, reading") << "cancel" << true;
    QTest::newRow("link lost, reading") << "disconnect" << true;
}

void EditionPageTest::loginLoadsWhatWasHandedIn()
{
    QFETCH(QString, ending);
    QFETCH(bool, isReading);
    SourceConfiguration source;
    ProcedureRig t;
    QVERIFY(t.connected);
    SensorRig &rig = t.rig;
    SensorEditionWidget &page = t.page;
    QSignalSpy &asked = t.asked;
    QSignalSpy &ended = t.ended;
    QSignalSpy ready(&page, &SensorEditionWidget::editModeChangeReady);
    QSignalSpy loaded(&page, &SensorEditionWidget::editionReadSettingFinished);
    QStringList order;
    connect(&page, &SensorEditionWidget::editionReadSettingFinished, this,
            [&order] { order << "loaded"; });
    connect(&page, &SensorEditionWidget::editionModeMachineFinished, this,
            [&order] { order << "ended"; });

    SafetySensorSettings handed(*source.settings());
    handed.generalSetting()->setUserName(QStringLiteral("Handed in"));
    page.startEditionModeMachine(source.areas(), &handed, isReading, true);
    QVERIFY(page.isEditionMachineRunning());
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 1; }));
    if (ending == QLatin1String("password"))
        QVERIFY(rig.sensor.requestSettingMode(FactoryPassword));
    else if (ending == QLatin1String("cancel"))
        page.cancelReadOperation();
    else
        rig.connection.close();
    QVERIFY(SensorRig::waitFor([&] { return ended.count() == 1; }));

    QCOMPARE(ended.first(), (QList<QVariant>{isReading, true}));
    const bool loads = isReading && ending == QLatin1String("password");
    QCOMPARE(loaded.count(), loads ? 1 : 0);
    QCOMPARE(order.last(), QStringLiteral("ended"));
    const bool cut = isReading && ending == QLatin1String("disconnect");
    QCOMPARE(page.takeUnappliedRead(), cut);
    QVERIFY(!page.takeUnappliedRead());
    QCOMPARE(ready.count(), ending == QLatin1String("password") ? 1 : 0);
    QVERIFY(!page.isEditionMachineRunning());
    if (loads) {
        QCOMPARE(page.localAreas().size(), source.areas().size());
        // Regions take their maximum range from the Function page.
        const QRegularExpression range(QStringLiteral(":MaxRange=\\d+:"));
        const QString anyRange = QStringLiteral(":MaxRange=*:");
        QCOMPARE(page.localAreas().at(1)->content().replace(range, anyRange),
                 source.areas().at(1)->content().replace(range, anyRange));
        QCOMPARE(page.generalPage()->userName(), QStringLiteral("Handed in"));
        QCOMPARE(handed.sensingSetting()->activeAreas(), source.areas().size() - 1);
    } else {
        QVERIFY(!page.isStepPageBuilt(SensorEditionWidget::GeneralPage));
        QCOMPARE(page.localAreas().size(), 1);
    }
}

void EditionPageTest::secondStartOnlyLogs()
{
    ProcedureRig t;
    QVERIFY(t.connected);
    SensorRig &rig = t.rig;
    SensorEditionWidget &page = t.page;
    QSignalSpy &asked = t.asked;
    QSignalSpy &ended = t.ended;
    page.startEditionModeMachine({}, nullptr, false, false);
    // Refused even before the first start was carried out.
    QTest::ignoreMessage(QtCriticalMsg, "edition machine is running");
    page.startEditionModeMachine({}, nullptr, true, true);
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 1; }));
    QTest::ignoreMessage(QtCriticalMsg, "edition machine is running");
    page.startEditionModeMachine({}, nullptr, true, true);
    QVERIFY(!page.editionMachine()->isReading());

    QVERIFY(rig.sensor.requestSettingMode(FactoryPassword));
    QVERIFY(SensorRig::waitFor([&] { return ended.count() == 1; }));
    QVERIFY(rig.roundTrip());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(rig.distinctRequests("SM").size(), 1);
}

void EditionPageTest::stoppedProcedureEndsSilently()
{
    ProcedureRig t;
    QVERIFY(t.connected);
    SensorRig &rig = t.rig;
    SensorEditionWidget &page = t.page;
    QSignalSpy &asked = t.asked;
    QSignalSpy &ended = t.ended;
    page.cancelReadOperation();
    page.cancelDefaultOperation();
    page.startEditionModeMachine({}, nullptr, true, true);
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 1; }));
    page.stopMachines();
    QVERIFY(SensorRig::waitFor([&] { return !page.isEditionMachineRunning(); }));
    QVERIFY(rig.sensor.requestSettingMode(FactoryPassword));
    QVERIFY(SensorRig::waitFor([&] { return rig.sensor.isSettingMode(0); }));
    QVERIFY(rig.roundTrip());
    QCOMPARE(ended.count(), 0);

    // It can run again afterwards.
    page.startEditionModeMachine({}, nullptr, false, false);
    QVERIFY(SensorRig::waitFor([&] { return asked.count() == 2; }));
    page.cancelReadOperation();
    QVERIFY(SensorRig::waitFor([&] { return ended.count() == 1; }));
}

// Started while the Area step is checked, the procedure starts measurement
// again at its end; from another step it leaves measurement paused.
void EditionPageTest::restartFollowsTheAreaStep()
{
    for (const bool onArea : {false, true}) {
        ProcedureRig t;
        QVERIFY(t.connected);
        SensorRig &rig = t.rig;
        SensorEditionWidget &page = t.page;
        page.process()->functionButton()->click();
        if (onArea)
            page.process()->areaButton()->click();
        QCOMPARE(page.isAreaStepChecked(), onArea);
        QVERIFY(SensorRig::waitFor([&] { return rig.sensor.isMeasuring() == onArea; }));
        page.startEditionModeMachine({}, nullptr, false, false);
        QCOMPARE(page.editionMachine()->restartMeasurement(), onArea);
        QVERIFY(SensorRig::waitFor([&] { return t.asked.count() == 1; }));
        QVERIFY(rig.sensor.requestSettingMode(FactoryPassword));
        QVERIFY(SensorRig::waitFor([&] { return t.ended.count() == 1; }));
        QCOMPARE(rig.sensor.isMeasuring(), onArea);
        QVERIFY(page.editionMachine()->succeeded());
    }
}

void EditionPageTest::defaultRestoreInSettingMode()
{
    SensorRig rig;
    QVERIFY(rig.connect());
    QVERIFY(rig.sensor.requestSettingMode(FactoryPassword));
    QVERIFY(SensorRig::waitFor([&] { return rig.sensor.isSettingMode(0); }));
    SensorEditionWidget page;
    page.setSensor(&rig.sensor);
    QSignalSpy finished(&page, &SensorEditionWidget::defaultMachineFinished);
    page.startDefaultMachine();
    QVERIFY(page.isDefaultMachineRunning());
    QTest::ignoreMessage(QtCriticalMsg, "default machine is running");
    page.startDefaultMachine();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toBool(), false);
    QVERIFY(SensorRig::waitFor([&] { return finished.count() == 2; }));
    QCOMPARE(finished.last().at(0).toBool(), true);
    QCOMPARE(rig.distinctRequests("DS").size(), 1);
    QVERIFY(!page.isDefaultMachineRunning());
}

void EditionPageTest::passwordChangeIsConfirmed()
{
    ScriptedPrompts prompts;
    SensorRig rig;
    SensorEditionWidget page;
    page.setSensor(&rig.sensor);
    emit rig.sensor.passwordChangeCompleted();
    QCOMPARE(prompts.texts(), QStringList{"Changing Password succeeded."});
    QCOMPARE(prompts.calls.first().icon, QMessageBox::Information);
}

ZW_TEST_MAIN(EditionPageTest)
#include "tst_editionpage.moc"
