/*
 * Leads the user through a scanner's setup in steps: a step bar on top, a stack of pages below,
 * and handlers that check, collect and show when a step is entered. The Area page is built at once
 * and the others on first use, so values that arrive earlier are kept and replayed to a page as it
 * is built. SettingsExchange spreads a loaded set over the built pages and collects it back from
 * them. Two state machines, for entering the setting mode and for restoring defaults, report here
 * when they finish, and the write itself is left to TransmissionHandOver. Several marks are shared
 * between these paths to tell what is unsaved, what is still starting and what a lost link cut
 * off. setSensor() has to come before either machine can start.
 */
#include "sensoreditionwidget.h"

#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areatablemodel.h"
#include "areatexts.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "currentpagesizing.h"
#include "encoderinputsettingwidget.h"
#include "functionpageverdicts.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "generalsetting.h"
#include "generalsettingwidget.h"
#include "lnxinformation.h"
#include "loadyield.h"
#include "operationprogress.h"
#include "prompts.h"
#include "safetysensor.h"
#include "sensordefaultmachine.h"
#include "sensoreditionmachine.h"
#include "sensortransmitwidget.h"
#include "sensorwritemachine.h"
#include "settingalterations.h"
#include "settingsexchange.h"
#include "stepvalidation.h"
#include "transmissionhandover.h"
#include "transmitwidget.h"

#include <QCoreApplication>
#include <QLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

using SafetyData::SafetySensorSettings;

namespace {

// Makes a bare container with no margins, so that a step page put in later fills the whole area.
// It has no parent yet; adding it to the stack gives it one.
QWidget *emptyPage(const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(name));
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return page;
}

// Puts child into the container at index of stack, which it fills.
void fillPage(QStackedWidget *stack, int index, QWidget *child)
{
    // widget() returns null for an index outside the stack.
    QWidget *page = stack->widget(index);
    if (!page)
        return;
    // The layout makes the container the child's parent, so a step page created without a parent
    // is owned from here on.
    page->layout()->addWidget(child);
    // A page already on screen shows its new child at once.
    if (page->isVisible())
        child->show();
}

} // namespace

// The order of the calls matters: buildForm() makes the step bar, the stack and the Area page, and
// the calls after it use those pointers without a check.
SensorEditionWidget::SensorEditionWidget(QWidget *parent)
    : QWidget(parent), m_settings(new SafetySensorSettings(this)),
      m_editionMachine(std::make_unique<SensorEditionMachine>()),
      m_defaultMachine(std::make_unique<SensorDefaultMachine>())
{
    // editionTypeChanged() carries this type, and Qt can pass it through a queued connection only
    // once it is registered.
    qRegisterMetaType<SensorEditionWidget::ConfigurationTypes>();
    buildForm();
    buildHandOver();
    // Only the Area page exists so far. The empty places are filled by updateExchangePages() as
    // the other pages are built.
    m_exchange = std::make_unique<SettingsExchange>(SettingsExchange::Pages{{}, {}, m_area, {}},
                                                    m_settings);
    // The widget is not on screen yet, so this only selects the page; showEvent() builds it later.
    showPage(GeneralPage);
    connectAreaPage();
    connectStepBar();
    connectProcedures();
}

// Defined here, where the types held by the unique_ptr members are complete.
SensorEditionWidget::~SensorEditionWidget() = default;

void SensorEditionWidget::buildForm()
{
    setWindowTitle(tr("Form"));
    setMinimumWidth(1050);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    m_process = new ArrowProcessWidget(this);
    m_process->setObjectName(QStringLiteral("process"));
    layout->addWidget(m_process);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedDisplay"));
    layout->addWidget(m_stack);

    // The containers must be added in the order of the StepPage values, because showPage() and
    // fillPage() use those values as stack indexes. The Function container serves two steps,
    // Function and Detailed.
    m_stack->addWidget(emptyPage("page_general"));
    m_stack->addWidget(emptyPage("page_function"));
    m_stack->addWidget(emptyPage("page_edition"));
    m_stack->addWidget(emptyPage("page_confirm"));
    m_stack->addWidget(emptyPage("page_transmit"));
    // Built now rather than on first use: the rest of the class reads m_area without asking
    // whether it exists.
    m_area = new AreaEditionWidget;
    m_area->setObjectName(QStringLiteral("edition"));
    fillPage(m_stack, AreaPage, m_area);
    sizeStackByCurrentPage(m_stack);
}

void SensorEditionWidget::connectAreaPage()
{
    connect(m_area, &AreaEditionWidget::sensorRotationChanged, this,
            &SensorEditionWidget::sensorRotationChanged);
    connect(m_area, &AreaEditionWidget::sensorFlipped, this, &SensorEditionWidget::sensorFlipped);
    connect(m_area, &AreaEditionWidget::zoomLevelChanged, this,
            &SensorEditionWidget::zoomLevelChanged);
    connect(m_area, &AreaEditionWidget::plotMoved, this, &SensorEditionWidget::plotMoved);
    // The Function page's switches start off; it hands its own once built.
    m_area->setReferenceMonitorEnabled(false);
    m_area->setMutingEnabled(false);
    m_area->setWarningRange(SettingsExchange::DefaultWarningRange);
    // The same conversion that setEditMinDetectWidth() applies to a chosen width, here for a width
    // of 2.
    m_area->setProtectionRange(SettingsExchange::protectionRange(2));
}

void SensorEditionWidget::connectStepBar()
{
    // Direct connections: going back re-checks an earlier button from inside
    // a handler, and the announcements must keep their order.
    connect(m_process, &ArrowProcessWidget::readFromSensorToggled, this,
            &SensorEditionWidget::transitionToReadFromSensor, Qt::DirectConnection);
    // The overload with one argument is meant: it passes moveFlag as true, so a click on the bar
    // also moves m_current.
    connect(m_process, &ArrowProcessWidget::generalToggled, this,
            qOverload<bool>(&SensorEditionWidget::transitionToGeneralEdition),
            Qt::DirectConnection);
    connect(m_process, &ArrowProcessWidget::functionToggled, this,
            &SensorEditionWidget::transitionToFunctionEdition, Qt::DirectConnection);
    connect(m_process, &ArrowProcessWidget::editionToggled, this,
            &SensorEditionWidget::transitionToAreaEdition, Qt::DirectConnection);
    connect(m_process, &ArrowProcessWidget::detailedToggled, this,
            &SensorEditionWidget::transitionToDetailedEdition, Qt::DirectConnection);
    connect(m_process, &ArrowProcessWidget::confirmToggled, this,
            &SensorEditionWidget::transitionToConfirmMode, Qt::DirectConnection);
    connect(m_process, &ArrowProcessWidget::transmitToggled, this,
            &SensorEditionWidget::transitionToTransmitMode, Qt::DirectConnection);
}

// The Transmit step's work: the question, the write or the FoE page, the
// relays and the failure messages.
void SensorEditionWidget::buildHandOver()
{
    // The hand-over reaches this widget only through these callbacks. They look up the pages when
    // called, not now, so pages built later are found without wiring them again.
    TransmissionHandOver::Editor editor;
    editor.collectSettings = [this] {
        return sensorSettings();
    };
    editor.localAreas = [this] {
        return localAreas();
    };
    editor.areaModel = [this] {
        return areaTableModel();
    };
    // False as long as the Confirm page has not been built: nothing has been reviewed then.
    editor.allAreasShown = [this] {
        return m_confirm && m_confirm->allAreasShown();
    };
    // Sets the step without announcing it; announceTransmitStep is separate, so the hand-over
    // decides when the change is told.
    editor.enterTransmitStep = [this] {
        m_area->setEditable(false);
        m_current = Transmit;
    };
    // Builds the page explicitly, since showPage() builds only while this widget is visible.
    editor.showTransmitPage = [this] {
        transmitPage();
        showPage(TransmitPage);
    };
    editor.backToConfirmStep = [this] {
        backToConfirmStep();
    };
    editor.returnToGeneralStep = [this] {
        transitionToGeneralEdition(true, true);
    };
    editor.announceTransmitStep = [this] {
        announce(Transmit);
    };
    m_handOver = new TransmissionHandOver(m_process, editor, this, this);
    connect(m_handOver, &TransmissionHandOver::transmissionStarted, this,
            &SensorEditionWidget::transmissionStarted);
    connect(m_handOver, &TransmissionHandOver::transmissionFailed, this,
            &SensorEditionWidget::transmissionFailed);
}

void SensorEditionWidget::connectProcedures()
{
    // The machine only asks for things: the password request and the mode change are passed on as
    // this widget's own signals, for the window to answer.
    SensorEditionMachine *edition = m_editionMachine.get();
    connect(edition, &SensorEditionMachine::passwordRequired, this,
            &SensorEditionWidget::loginPasswordRequired);
    connect(edition, &SensorEditionMachine::editModeChangeReady, this,
            &SensorEditionWidget::editModeChangeReady);
    connect(edition, &SensorEditionMachine::passwordChangeCompleted, this,
            &SensorEditionWidget::completePasswordChange);
    // QStateMachine::start() takes effect from the event loop. m_editionStarting covers the gap
    // between the request and this signal, after which isRunning() answers by itself.
    connect(edition, &QStateMachine::started, this, [this] { m_editionStarting = false; });
    connect(edition, &QStateMachine::stopped, this, [this] { m_editionStarting = false; });
    connect(edition, &QStateMachine::finished, this, &SensorEditionWidget::finishEditionMachine);

    SensorDefaultMachine *restore = m_defaultMachine.get();
    connect(restore, &QStateMachine::started, this, [this] { m_defaultStarting = false; });
    connect(restore, &QStateMachine::stopped, this, [this] { m_defaultStarting = false; });
    connect(restore, &QStateMachine::finished, this, &SensorEditionWidget::finishDefaultMachine);
}

// --- step pages, built on first use ------------------------------------------------

GeneralSettingWidget *SensorEditionWidget::generalPage()
{
    // Reading a page through its getter creates it, with the values kept for it. Code that must
    // not create a page tests the member or calls isStepPageBuilt() instead.
    if (!m_general)
        buildGeneralPage();
    return m_general;
}

FunctionSelector *SensorEditionWidget::functionPage()
{
    if (!m_function)
        buildFunctionPage();
    return m_function;
}

ConfirmWidget *SensorEditionWidget::confirmPage()
{
    if (!m_confirm)
        buildConfirmPage();
    return m_confirm;
}

TransmitWidget *SensorEditionWidget::transmitPage()
{
    if (!m_transmit)
        buildTransmitPage();
    return m_transmit;
}

// Tells whether a page exists without building it, unlike the getters above.
bool SensorEditionWidget::isStepPageBuilt(StepPage page) const
{
    switch (page) {
    case GeneralPage:
        return m_general;
    case FunctionPage:
        return m_function;
    case AreaPage:
        return m_area;
    case ConfirmPage:
        return m_confirm;
    case TransmitPage:
        return m_transmit;
    }
    return false;
}

// Creates the page and replays what arrived before it existed: version type, date, then the
// settings. m_general has to be set before applyPendingSettings(), which hands that pointer to the
// exchange.
void SensorEditionWidget::buildGeneralPage()
{
    m_general = new GeneralSettingWidget;
    m_general->setObjectName(QStringLiteral("general"));
    fillPage(m_stack, GeneralPage, m_general);
    if (m_versionType)
        m_general->setVersionType(*m_versionType);
    if (m_date)
        m_general->setDate(*m_date);
    applyPendingSettings(GeneralPage);
}

// Builds the page in a fixed order: descriptors first, since they make the choice lists, then the
// settings that select from those lists, and last the Area page is brought into line with the
// result.
void SensorEditionWidget::buildFunctionPage()
{
    m_function = new FunctionSelector;
    m_function->setObjectName(QStringLiteral("function"));
    // The page scrolls its groups itself, beside the maps.
    fillPage(m_stack, FunctionPage, m_function);
    connect(m_function, &FunctionSelector::auxOutputChanged, m_process,
            [this] { m_process->setFunctionDirty(true); });
    connect(m_function, &FunctionSelector::selectorMutingEnabled, this,
            &SensorEditionWidget::setEditMutingEnabled);
    connect(m_function, &FunctionSelector::selectorRefMoniEnabled, this,
            &SensorEditionWidget::setEditRefMoniEnabled);
    // The profile's descriptors build the page's choice lists; they reach
    // the Function page only.
    updateExchangePages();
    // The profile's base array goes in before its updates, which follow in the order they arrived,
    // so the page ends up as if it had existed all along.
    if (m_descriptors)
        m_exchange->setDescriptors(*m_descriptors);
    for (const QJsonArray &update : qAsConst(m_descriptorUpdates))
        m_exchange->updateDescriptors(update);
    applyPendingSettings(FunctionPage);
    synchronizeAreaEdition();
}

void SensorEditionWidget::buildConfirmPage()
{
    // The pages it reviews come first.
    functionPage();
    m_confirm = new ConfirmWidget;
    m_confirm->setObjectName(QStringLiteral("confirm"));
    fillPage(m_stack, ConfirmPage, m_confirm);
    // The function report shows the encoder patterns of the set it is
    // given, in a model of its own: the review shows what the collected set
    // holds, never the Function page's patterns as they are edited.
    applyPendingSettings(ConfirmPage);
    if (m_sensor)
        m_confirm->setSensor(m_sensor);
    if (m_versionType)
        m_confirm->setVersionType(*m_versionType);
    if (m_versionInfo)
        m_confirm->changeVersionInfo(*m_versionInfo);
    // The area report draws as the Area page's plot does.
    if (m_regionParameters)
        m_confirm->setRegionParametersModel(*m_regionParameters);
    // The report starts from the Area page's present view; the connections below carry later
    // changes of that view over to it.
    m_confirm->setSensorRotation(m_area->sensorRotation());
    m_confirm->setSensorFlipped(m_area->isSensorFlipped());
    m_confirm->setZoomLevel(m_area->zoomLevel());
    connect(m_area, &AreaEditionWidget::sensorRotationChanged, m_confirm,
            &ConfirmWidget::setSensorRotation);
    connect(m_area, &AreaEditionWidget::sensorFlipped, m_confirm, &ConfirmWidget::setSensorFlipped);
    connect(m_area, &AreaEditionWidget::zoomLevelChanged, m_confirm, &ConfirmWidget::setZoomLevel);
    connect(m_area, &AreaEditionWidget::plotMoved, m_confirm, &ConfirmWidget::setCenterPos);
    // The hand-over learns of the page only now, so it has to cope with a Confirm page that does
    // not exist yet.
    m_handOver->setConfirmPage(m_confirm);
}

// This page takes no part in the settings exchange, so no pending set is applied. It gets the
// sensor, the version type and the SD card data that were kept for it.
void SensorEditionWidget::buildTransmitPage()
{
    m_transmit = new TransmitWidget;
    m_transmit->setObjectName(QStringLiteral("transmit"));
    fillPage(m_stack, TransmitPage, m_transmit);
    if (m_sensor)
        m_transmit->setSensor(m_sensor);
    if (m_versionType)
        m_transmit->setVersionType(*m_versionType);
    if (m_sdCardInfo)
        m_transmit->setSDCardInfo(*m_sdCardInfo);
    connect(m_transmit, &TransmitWidget::transmissionSucceeded, this,
            &SensorEditionWidget::transmissionSucceeded);
    connect(m_transmit, &TransmitWidget::sensorWaitStarted, this,
            &SensorEditionWidget::sensorWaitingStarted);
    connect(m_transmit, &TransmitWidget::sdCardSaveSucceeded, this,
            &SensorEditionWidget::sdCardSaveSucceeded);
    m_handOver->setTransmitPage(m_transmit);
}

void SensorEditionWidget::buildStepPage(int index)
{
    switch (index) {
    case GeneralPage:
        generalPage();
        break;
    case FunctionPage:
        functionPage();
        break;
    case ConfirmPage:
        confirmPage();
        break;
    case TransmitPage:
        transmitPage();
        break;
    // The Area page ends up here: buildForm() has already made it.
    default:
        break;
    }
}

void SensorEditionWidget::showEvent(QShowEvent *event)
{
    // Makes up for showPage(), which builds nothing while the widget is hidden. Done before the
    // base class handles the event, so the page has its content when it appears.
    buildStepPage(m_stack->currentIndex());
    QWidget::showEvent(event);
}

// Gives the exchange with the General, Function and Confirm pages all built, so a collect finds
// each of them. Calling it therefore may create widgets; code that wants to avoid that uses
// m_exchange directly.
SettingsExchange &SensorEditionWidget::exchange()
{
    // The pages the exchange spreads to exist from here on.
    if (!m_general)
        buildGeneralPage();
    if (!m_function)
        buildFunctionPage();
    if (!m_confirm)
        buildConfirmPage();
    // Needed although the builders may have done it: a page built with nothing pending for it has
    // not been handed to the exchange yet.
    updateExchangePages();
    return *m_exchange;
}

// Pages still to be built go in as null.
void SensorEditionWidget::updateExchangePages()
{
    m_exchange->setPages({m_general, m_function, m_area, m_confirm});
}

// Builds the checks on first use, and with them the Function page whose values they judge. The
// areas are fetched through a callback at each check, so edits made since are seen.
StepValidation &SensorEditionWidget::validation()
{
    if (!m_validation) {
        m_verdicts = std::make_unique<FunctionPageVerdicts>(functionPage(),
                                                            [this] { return localAreas(); });
        m_validation = std::make_unique<StepValidation>(*m_verdicts, this);
    }
    return *m_validation;
}

OperationProgress &SensorEditionWidget::progressBox()
{
    // One box is made on first use and kept. Its cancel reaches the edition machine through
    // cancelReadOperation(), which does nothing when no procedure is running.
    if (!m_progress) {
        m_progress = new OperationProgress(this);
        connect(m_progress, &OperationProgress::operationCanceled, this,
                &SensorEditionWidget::cancelReadOperation);
    }
    return *m_progress;
}

void SensorEditionWidget::setSensor(SafetySensor *sensor)
{
    // A null sensor is ignored, and the one set earlier stays in use.
    if (!sensor)
        return;
    m_sensor = sensor;
    m_process->setSensor(sensor);
    m_area->setSensor(sensor);
    // Pages not built yet take the sensor from m_sensor in their build methods.
    if (m_confirm)
        m_confirm->setSensor(sensor);
    if (m_transmit)
        m_transmit->setSensor(sensor);
    // Without device information the exchange keeps the warning range it has.
    if (LnxInformation *information = sensor->information())
        m_exchange->setWarningRange(double(information->maxRange()));
    // Builds the states that hasStates() asks about; until this call, both machine starts are
    // refused.
    m_editionMachine->setSensor(sensor);
    m_defaultMachine->setSensor(sensor);
    m_handOver->setSensor(sensor);
}

SafetySensor *SensorEditionWidget::sensor() const
{
    return m_sensor;
}

// --- step entry points ---------------------------------------------------------

void SensorEditionWidget::selectEditionType(ConfigurationType flag)
{
    // Types without a case of their own show the General step.
    switch (flag) {
    case Function:
        switchToFunctionEdition();
        break;
    case EditArea:
        switchToAreaEdition();
        break;
    case Detailed:
        switchToDetailedEdition();
        break;
    case Confirm:
        switchToConfirmMode();
        break;
    default:
        switchToGeneralEdition(true);
        break;
    }
    m_current = flag;
}

void SensorEditionWidget::restoreEditionType()
{
    restoreEditionType(m_current);
}

void SensorEditionWidget::restoreEditionType(ConfigurationType type)
{
    setProcessEnabled(true);
    selectEditionType(type);
}

// Enters the General step whether or not its button was already checked. With blockSignals true
// the bar stays quiet, and the direct call at the end is what runs the handler.
void SensorEditionWidget::switchToGeneralEdition(bool blockSignals)
{
    if (!m_process->isGeneralChecked())
        m_process->setGeneralChecked(true, blockSignals);
    m_process->setTransmitEnabled(false);
    // Set here because the call below passes moveFlag as false, which leaves m_current to its
    // caller.
    m_current = General;
    transitionToGeneralEdition(true, false);
}

// The button is checked with its signal blocked and the handler is called directly. The step is
// thus entered once, and also when the button was checked before and would emit nothing. The other
// switch methods below work the same way.
void SensorEditionWidget::switchToFunctionEdition()
{
    if (!m_process->isFunctionChecked())
        m_process->setFunctionChecked(true, true);
    transitionToFunctionEdition(true);
}

void SensorEditionWidget::switchToAreaEdition()
{
    if (!m_process->isAreaChecked())
        m_process->setAreaChecked(true, true);
    m_process->setTransmitEnabled(false);
    transitionToAreaEdition(true);
}

void SensorEditionWidget::switchToDetailedEdition()
{
    if (!m_process->isDetailedChecked())
        m_process->setDetailedChecked(true, true);
    transitionToDetailedEdition(true);
}

void SensorEditionWidget::switchToConfirmMode()
{
    if (!m_process->isConfirmChecked())
        m_process->setConfirmChecked(true, true);
    transitionToConfirmMode(true);
}

void SensorEditionWidget::backToFunctionStep()
{
    // The signal is let through here, unlike in the switch methods: the Function handler runs
    // inside this call, sets m_current and announces its step. The later steps are closed after
    // it, so they have to be reached again in order.
    m_process->setFunctionChecked(true, false);
    m_process->setDetailedEnabled(false);
    m_process->setConfirmEnabled(false);
    m_process->setTransmitEnabled(false);
}

void SensorEditionWidget::backToAreaStep()
{
    // Detailed stays as it is; only the steps behind it are closed. The Area handler runs within
    // this call.
    m_process->setAreaChecked(true, false);
    m_process->setConfirmEnabled(false);
    m_process->setTransmitEnabled(false);
}

void SensorEditionWidget::backToConfirmStep()
{
    m_process->setConfirmChecked(true, false);
    m_process->setTransmitEnabled(false);
}

// --- step handlers -------------------------------------------------------------

void SensorEditionWidget::announce(ConfigurationType type)
{
    // The signal carries a set of flags, so the single type is wrapped into one.
    emit editionTypeChanged(ConfigurationTypes(type));
}

void SensorEditionWidget::transitionToReadFromSensor(bool value)
{
    if (value)
        emit readFromSensorTriggered();
}

void SensorEditionWidget::transitionToGeneralEdition(bool value)
{
    transitionToGeneralEdition(value, true);
}

// With moveFlag false, m_current is left alone. With value false, no page is changed and only the
// announcement follows.
void SensorEditionWidget::transitionToGeneralEdition(bool value, bool moveFlag)
{
    if (moveFlag)
        m_current = General;
    if (m_process->isHidden())
        m_process->show();
    if (value) {
        // Of the step handlers here, only the Area step starts live scans, so the others stop the
        // stream when entered.
        pauseMeasurement();
        m_area->setEditable(false);
        showPage(GeneralPage);
    }
    announce(General);
}

void SensorEditionWidget::transitionToFunctionEdition(bool value)
{
    m_current = Function;
    if (value) {
        // Each step opens the next one on the bar: Function opens Area, Area opens Detailed, and
        // Detailed opens Confirm.
        m_process->setAreaEnabled(true);
        pauseMeasurement();
        m_area->setEditable(false);
        showPage(FunctionPage);
        // The page is shared with the Detailed step, so its mode has to be set on each entry or it
        // would keep that of the last step.
        functionPage()->setDetailedFunction(false);
        refreshFunctionCounts();
    }
    announce(Function);
}

void SensorEditionWidget::transitionToAreaEdition(bool value)
{
    m_current = EditArea;
    if (value) {
        // On a failure the user has been warned. Going back runs the Function handler, which sets
        // m_current to Function and announces it, so this return must skip the announcement of the
        // Area step.
        if (validation().warnInvalidUdpSetting()) {
            backToFunctionStep();
            return;
        }
        m_process->setDetailedEnabled(true);
        showPage(AreaPage);
        m_area->enterAreaEdition();
        // The Function page may have been edited since the last visit; its state is brought over
        // before live scans start.
        synchronizeAreaEdition();
        startMeasurement();
    }
    emit areaEditionReady();
    announce(EditArea);
}

void SensorEditionWidget::transitionToDetailedEdition(bool value)
{
    m_current = Detailed;
    if (value) {
        // The first failed check decides where the user lands: a bad UDP setting belongs to the
        // Function page, and other failures of this list are mended on the Area page.
        switch (validation().firstFailure(StepValidation::checksBeforeDetailedStep())) {
        case StepValidation::NoCheck:
            break;
        case StepValidation::UdpSetting:
            backToFunctionStep();
            return;
        default:
            backToAreaStep();
            return;
        }
        m_process->setConfirmEnabled(true);
        pauseMeasurement();
        FunctionSelector *function = functionPage();
        // The comments are written on the Area page, so the Detailed view gets them anew on each
        // entry.
        function->setComments(m_area->areaComments());
        showPage(FunctionPage);
        m_area->setEditable(false);
        function->setDetailedFunction(true);
        refreshFunctionCounts();
    }
    announce(Detailed);
}

void SensorEditionWidget::transitionToConfirmMode(bool value)
{
    m_current = Confirm;
    if (value) {
        m_area->setEditable(false);
        ConfirmWidget *confirm = confirmPage();
        // Reset before the checks, so an entry that is turned back also leaves no earlier review
        // standing.
        confirm->resetSteps();
        switch (validation().firstFailure(StepValidation::checksBeforeConfirmStep())) {
        case StepValidation::NoCheck:
            break;
        case StepValidation::UdpSetting:
            backToFunctionStep();
            return;
        case StepValidation::AreaConfiguration:
            backToAreaStep();
            return;
        default:
            // The Detailed step runs again.
            m_process->setDetailedChecked(true, false);
            // The Detailed handler has announced its own step by now, so the return leaves out the
            // announcement of Confirm.
            m_process->setTransmitEnabled(false);
            return;
        }
        pauseMeasurement();
        // Collected after the checks have passed. This also counts as taking an altered load,
        // which lets the next resetChangeState() clear its mark.
        SafetySensorSettings *settings = sensorSettings();
        const AreaList areas = localAreas();
        // The list has one entry more than the number of active areas: five entries give a count
        // of 4. setAllAreas() uses the same rule.
        settings->sensingSetting()->setActiveAreas(int(areas.size()) - 1);
        if (m_sensor) {
            // Computed once the area count is in the set, from the same settings and areas that
            // the page gets below. Without a sensor the two IDs stay as they were collected.
            const QPair<QString, QString> ids = m_sensor->configurationCrc(settings, areas);
            settings->generalSetting()->setConfigurationID(ids.first);
            settings->generalSetting()->setConfigurationIDNotFull(ids.second);
        }
        confirm->setSensorSettings(settings);
        confirm->setAreaCount(m_area->areaCount());
        confirm->setAllAreas(areas);
        confirm->setProtectionCount(m_area->maxProtectionCount());
        showPage(ConfirmPage);
        // Comes last, when the page has its data and is the current one.
        confirm->startReview();
    }
    announce(Confirm);
}

void SensorEditionWidget::transitionToTransmitMode(bool value)
{
    // The bar's signal ends here and the hand-over does the work. The methods below that start,
    // complete or fail a write pass straight on to it in the same way.
    m_handOver->transitionToTransmitMode(value);
}

void SensorEditionWidget::startTransmission(const AreaList &areas, SafetySensorSettings *settings)
{
    m_handOver->startTransmission(areas, settings);
}

void SensorEditionWidget::completeWriteStartProcess()
{
    m_handOver->completeWriteStartProcess();
}

void SensorEditionWidget::completeParametersWrite()
{
    m_handOver->completeParametersWrite();
}

void SensorEditionWidget::completeReferenceAreaWrite()
{
    m_handOver->completeReferenceAreaWrite();
}

void SensorEditionWidget::completeProtectAreaWrite()
{
    m_handOver->completeProtectAreaWrite();
}

void SensorEditionWidget::completeWarningAreaWrite()
{
    m_handOver->completeWarningAreaWrite();
}

void SensorEditionWidget::completeMutingAreaWrite()
{
    m_handOver->completeMutingAreaWrite();
}

void SensorEditionWidget::completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status)
{
    m_handOver->completeWriteEndProcess(status);
}

void SensorEditionWidget::failWriteStartProcess()
{
    m_handOver->failWriteStartProcess();
}

void SensorEditionWidget::failParametersWrite()
{
    m_handOver->failParametersWrite();
}

void SensorEditionWidget::failReferenceAreaWrite()
{
    m_handOver->failReferenceAreaWrite();
}

void SensorEditionWidget::failProtectAreaWrite()
{
    m_handOver->failProtectAreaWrite();
}

void SensorEditionWidget::failWarningAreaWrite()
{
    m_handOver->failWarningAreaWrite();
}

void SensorEditionWidget::failMutingAreaWrite()
{
    m_handOver->failMutingAreaWrite();
}

void SensorEditionWidget::failWriteEndProcess()
{
    m_handOver->failWriteEndProcess();
}

void SensorEditionWidget::failTransmission(StateType type)
{
    m_handOver->failTransmission(type);
}

// --- checks ----------------------------------------------------------------------

bool SensorEditionWidget::warnInvalidUdpSetting()
{
    // This check and the five below share validation(), so the first call to any of them may build
    // the Function page.
    return validation().warnInvalidUdpSetting();
}

bool SensorEditionWidget::warnIncompleteAreaConfiguration()
{
    return validation().warnIncompleteAreaConfiguration();
}

bool SensorEditionWidget::warnIncompleteAreaSequence()
{
    return validation().warnIncompleteAreaSequence();
}

bool SensorEditionWidget::warnEncoderVelocityOutOfRange()
{
    return validation().warnEncoderVelocityOutOfRange();
}

bool SensorEditionWidget::warnDuplicateEncoderArea()
{
    return validation().warnDuplicateEncoderArea();
}

bool SensorEditionWidget::warnMissingEncoderPattern()
{
    return validation().warnMissingEncoderPattern();
}

// --- enabling ----------------------------------------------------------------------

void SensorEditionWidget::setConnectedMode(bool connected)
{
    // Changes only the bar's texts; which steps are open is not touched.
    if (connected)
        m_process->showConnectedTexts();
    else
        m_process->showUnconnectedTexts();
}

void SensorEditionWidget::setReadFromSensorEnabled(bool enabled)
{
    m_process->setReadFromSensorEnabled(enabled);
}

void SensorEditionWidget::setProcessEnabled(bool enabled)
{
    m_process->setEnabled(enabled);
}

void SensorEditionWidget::setArrowTransmitEnabled(bool value)
{
    m_process->setTransmitEnabled(value);
}

void SensorEditionWidget::disableArrowTransmitTab()
{
    m_handOver->disableArrowTransmitTab();
}

void SensorEditionWidget::transmissionIsReady()
{
    m_handOver->transmissionIsReady();
}

void SensorEditionWidget::resetArrowProcess(bool)
{
    // The argument is ignored: either value closes the Confirm step.
    m_process->setConfirmEnabled(false);
}

void SensorEditionWidget::disableLaterSteps()
{
    m_process->disableLaterSteps();
}

void SensorEditionWidget::refreshAreaEditable(bool connected)
{
    // Both conditions are needed, so a link coming up while another step is checked does not open
    // the Area page for editing.
    m_area->setEditable(connected && m_process->isAreaChecked());
}

bool SensorEditionWidget::isAreaStepChecked() const
{
    return m_process->isAreaChecked();
}

bool SensorEditionWidget::isTransmitStepChecked() const
{
    return m_process->isTransmitChecked();
}

bool SensorEditionWidget::isGeneralPageShown() const
{
    return m_stack->currentIndex() == GeneralPage;
}

bool SensorEditionWidget::isTransmitToSensorShown() const
{
    // Three things must hold: the Transmit button is checked, the page exists, and its sensor page
    // rather than another one is in front.
    return m_process->isTransmitChecked() && m_transmit
           && m_transmit->currentIndex() == TransmitWidget::SensorPage;
}

bool SensorEditionWidget::isRestartWaitRunning() const
{
    return m_transmit && m_transmit->sensorPage()->isRestartWaitRunning();
}

// Gives the text that the box for the lost link should show, or an empty failure when there is
// nothing to tell. Whoever is told is noted in m_toldWithTheLink for finishWriteFailure(), and a
// restore told here is closed so that finishDefaultMachine() stays silent.
LinkEndWriteFailure SensorEditionWidget::takeWriteFailure()
{
    // A transmission and a default restore never run together: each is
    // refused while the other runs.
    LinkEndWriteFailure failure = m_handOver->takeFailureWithTheLink();
    if (!failure.isEmpty()) {
        m_toldWithTheLink = TransmissionTold;
        return failure;
    }
    // Open means a restore was started and its outcome has not been told yet.
    if (!m_defaultRestoreOpen)
        return {};
    // Refused until the link was given up: the scanner kept its settings.
    if (m_defaultMachine->isRefused()) {
        // Closed before the text is returned: if the machine finishes afterwards, its handler
        // finds nothing left to report.
        m_defaultRestoreOpen = false;
        m_toldWithTheLink = RestoreTold;
        LinkEndWriteFailure refusal{SensorDefaultMachine::refusedText(), QString()};
        refusal.refused = true;
        return refusal;
    }
    // Never a plain failure once the command is out: the scanner may have
    // restored its defaults.
    if (m_defaultMachine->isSentUnanswered()) {
        m_defaultRestoreOpen = false;
        m_toldWithTheLink = RestoreTold;
        return {SensorDefaultMachine::unansweredText(), SensorDefaultMachine::unansweredAdvice()};
    }
    // The restore stays open here. If the link ended before the command went out, neither case
    // above applies, and finishDefaultMachine() reports a plain failure instead.
    return {};
}

void SensorEditionWidget::finishWriteFailure()
{
    // The mark is cleared as it is read, so a second call does nothing. A restore needs no closing
    // step, since takeWriteFailure() has closed it already.
    if (std::exchange(m_toldWithTheLink, NothingTold) == TransmissionTold)
        m_handOver->finishFailureWithTheLink();
}

void SensorEditionWidget::setTeachingEnabled(bool value)
{
    m_area->setTeachingEnabled(value);
}

// --- data -----------------------------------------------------------------------------

SensorEditionWidget::AreaList SensorEditionWidget::localAreas() const
{
    return m_area->localAreas();
}

AreaTableModel *SensorEditionWidget::areaTableModel() const
{
    return m_area->areaTableModel().data();
}

void SensorEditionWidget::clearAreas()
{
    m_area->setMutingEnabled(false);
    m_area->setActiveArea(1);
    m_area->deleteArea();
    m_area->deleteAllArea();
}

void SensorEditionWidget::setAllAreas(const AreaList &areas)
{
    // An empty list changes nothing; clearAreas() is the way to remove areas.
    if (areas.isEmpty())
        return;
    QStringList texts;
    // A null entry becomes an empty text instead of being skipped, so later areas keep their
    // position: first, null, third is joined as the first text, nothing, and the third text.
    for (const QSharedPointer<AreaObject> &area : areas)
        texts << (area ? area->content() : QString());
    m_area->updateSensorRanges();
    // The first of the entries is not counted separately by the page: nine entries set a count of
    // 8.
    m_area->setAreaCount(int(areas.size()) - 1);
    m_area->setAreasContent(texts.join(QLatin1String(AreaTexts::AreaSeparator)));
    m_area->updateRestRegions();
    // The Confirm step hands its page the areas again on every entry.
    if (m_confirm)
        m_confirm->setAllAreas(areas);
}

// Makes this set the current one everywhere: built pages take it at once, the others are noted in
// m_pendingPages and take the kept copy when built. A null set changes nothing.
void SensorEditionWidget::applySensorSettings(SafetySensorSettings *settings)
{
    if (!settings)
        return;
    // The pages built take the set now, the others when they are built.
    m_pendingSettings = std::make_unique<SafetySensorSettings>(*settings);
    // Pages still waiting for an earlier set must not get it any more; the new set replaces it.
    m_pendingPages.clear();
    // The Area page is left out because it always exists, and the Transmit page because it takes
    // no settings.
    for (const StepPage page : {GeneralPage, FunctionPage, ConfirmPage}) {
        if (!isStepPageBuilt(page))
            m_pendingPages.insert(page);
    }
    // Spreading marks the pages changed until the window resets them.
    m_pendingChanged = true;
    updateExchangePages();
    m_exchange->apply(settings);
    // Remembers whether the pages could not take the set as it was. The mark outlasts the reset
    // that usually follows a load, until sensorSettings() has collected the altered values.
    m_loadAltered = m_exchange->appliedSetAltered();
    m_alteredCollected = false;
    // Filling the Function page can set this mark through auxOutputChanged, and a load is no edit
    // by the user.
    m_process->setFunctionDirty(false);
}

QStringList SensorEditionWidget::applyReadSettings(SafetySensorSettings *settings)
{
    if (!settings)
        return QStringList();
    // The read as it came, in records of its own.
    SafetySensorSettings read;
    // Copied before the set is spread, so the comparison at the end is made against the values as
    // they were read.
    SettingsExchange::copyComparedValues(*settings, read);
    applySensorSettings(settings);
    // Has to exist before the comparison: building it applies the pending set, and only then is it
    // known what the page made of the values.
    functionPage();
    updateExchangePages();
    return m_exchange->alterationsOf(read);
}

void SensorEditionWidget::warnOfAlterations(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    prompts().warning(this, QCoreApplication::applicationName(), SettingAlterations::heading(),
                      lines.join(QLatin1Char('\n')));
}

SafetySensorSettings *SensorEditionWidget::heldSettings()
{
    // Collects like sensorSettings() but does not count as taking the altered values, so the mark
    // of an altered load survives the next reset.
    return exchange().collect();
}

void SensorEditionWidget::initializeSensorSettings()
{
    // This is the set the exchange was constructed with, put back to its initial values and then
    // spread like a loaded one.
    m_settings->init();
    applySensorSettings(m_settings);
}

void SensorEditionWidget::applyPendingSettings(StepPage page)
{
    // remove() is false for a page that is not waiting, so each page takes a load at most once,
    // when it is built.
    if (!m_pendingSettings || !m_pendingPages.remove(page))
        return;
    // Only the new page is named, so the kept set does not overwrite edits on the others. If
    // General was edited before Function is built, those edits stay. The Area page comes along
    // with Function.
    SettingsExchange::Pages pages;
    if (page == GeneralPage)
        pages.general = m_general;
    if (page == FunctionPage) {
        pages.function = m_function;
        pages.area = m_area;
    }
    if (page == ConfirmPage)
        pages.confirm = m_confirm;
    m_exchange->setPages(pages);
    m_exchange->apply(m_pendingSettings.get());
    // The narrowed list must not stay, or later collects would miss the other pages.
    updateExchangePages();
    // Filling a page marks it changed. The page gets the state the load has by now: changed, or
    // unchanged if resetChangeState() ran in the meantime.
    if (page == GeneralPage)
        m_general->setChangeState(m_pendingChanged);
    if (page == FunctionPage) {
        m_function->setChangeState(m_pendingChanged);
        // Asked again now that the Function page has taken the set; the earlier answer was given
        // without it.
        m_loadAltered = m_exchange->appliedSetAltered();
    }
}

SafetySensorSettings *SensorEditionWidget::sensorSettings()
{
    // The pages are built first, so that building them has used up the pending set before the
    // collection is marked.
    SettingsExchange &pages = exchange();
    m_alteredCollected = true;
    return pages.collect();
}

void SensorEditionWidget::synchronizeAreaEdition()
{
    // A Function page still to be built hands its state over when it is.
    if (!m_function)
        return;
    updateExchangePages();
    m_exchange->synchronizeAreaPage();
}

void SensorEditionWidget::setSensorSettingsModel(const QJsonArray &params)
{
    // A new profile starts the descriptors over.
    m_descriptors = params;
    m_descriptorUpdates.clear();
    if (m_function)
        m_exchange->setDescriptors(params);
}

void SensorEditionWidget::updateSensorSettingsModel(const QJsonArray &params)
{
    // Kept in order of arrival, to be applied on top of the base array.
    m_descriptorUpdates.append(params);
    if (m_function)
        m_exchange->updateDescriptors(params);
}

bool SensorEditionWidget::isChanged() const
{
    // A page not built yet cannot report a change itself, so the load's mark speaks for it.
    // Confirm is not asked about, since nothing is edited there. Example: a load with only General
    // built leaves Function waiting, and this stays true until resetChangeState().
    const bool pendingChanged
        = m_pendingChanged
          && (m_pendingPages.contains(GeneralPage) || m_pendingPages.contains(FunctionPage));
    return pendingChanged || m_loadAltered || (m_general && m_general->isChanged())
           || (m_function && m_function->isChanged()) || m_area->isAreaChanged();
}

void SensorEditionWidget::resetChangeState()
{
    // Pages built after this start out unchanged.
    m_pendingChanged = false;
    // The reset that follows a load leaves the mark of an altered one.
    if (m_alteredCollected)
        m_loadAltered = false;
    if (m_general)
        m_general->setChangeState(false);
    if (m_function)
        m_function->setChangeState(false);
    m_area->setChangeState(false);
}

void SensorEditionWidget::resetDeviceTable()
{
    // A page not built yet has no table to clear.
    if (m_transmit)
        m_transmit->resetDeviceTable();
}

void SensorEditionWidget::changeVersionInfo(const GeneralSetting &setting)
{
    // Copied, because the Confirm page may be built long after the caller's object is gone.
    m_versionInfo = std::make_unique<GeneralSetting>(setting);
    if (m_confirm)
        m_confirm->changeVersionInfo(setting);
}

void SensorEditionWidget::clearVersionInfo()
{
    // Dropped as well, or a Confirm page built later would show it.
    m_versionInfo.reset();
    if (m_confirm)
        m_confirm->clearVersionInfo();
}

void SensorEditionWidget::clearLiveMeasurement()
{
    m_area->clearMeasurements();
}

int SensorEditionWidget::zoomLevel() const
{
    return m_area->zoomLevel();
}

double SensorEditionWidget::sensorRotation() const
{
    return m_area->sensorRotation();
}

bool SensorEditionWidget::isSensorFlipped() const
{
    return m_area->isSensorFlipped();
}

QAction *SensorEditionWidget::areaAction(AreaActionMenu::AreaAction key) const
{
    return m_area->action(key);
}

// --- forwarding ------------------------------------------------------------------------

void SensorEditionWidget::setSensorRotation(double value)
{
    // The Area page holds the value while there is no Confirm page; buildConfirmPage() reads it
    // from there. The same goes for the flip and the zoom level below.
    m_area->setSensorRotation(value);
    if (m_confirm)
        m_confirm->setSensorRotation(value);
}

void SensorEditionWidget::setSensorFlipped(bool state)
{
    m_area->setSensorFlipped(state);
    if (m_confirm)
        m_confirm->setSensorFlipped(state);
}

void SensorEditionWidget::setZoomLevel(int value)
{
    m_area->setZoomLevel(value);
    if (m_confirm)
        m_confirm->setZoomLevel(value);
}

void SensorEditionWidget::setCenterPos(QPointF pos)
{
    m_area->setCenterPos(pos);
    if (m_confirm)
        m_confirm->setCenterPos(pos);
}

void SensorEditionWidget::setRegionParametersModel(const QJsonObject &param)
{
    // Kept for the Confirm page, whose report needs the same parameters as the Area plot.
    m_regionParameters = param;
    m_area->setRegionParametersModel(param);
    if (m_confirm)
        m_confirm->setRegionParametersModel(param);
}

void SensorEditionWidget::setOnDelay(int delay)
{
    m_area->setOnDelay(delay);
}

void SensorEditionWidget::setOffDelay(int delay)
{
    m_area->setOffDelay(delay);
}

void SensorEditionWidget::setVersionType(VersionType type)
{
    // Kept for the General, Confirm and Transmit pages, which may not exist yet; the Area page
    // takes it at once.
    m_versionType = type;
    if (m_general)
        m_general->setVersionType(type);
    m_area->setVersionType(type);
    if (m_transmit)
        m_transmit->setVersionType(type);
    if (m_confirm)
        m_confirm->setVersionType(type);
}

void SensorEditionWidget::setDate(const QString &text)
{
    m_date = text;
    if (m_general)
        m_general->setDate(text);
}

void SensorEditionWidget::setSDCardInfo(const SDCardSettings &settings)
{
    m_sdCardInfo = settings;
    if (m_transmit)
        m_transmit->setSDCardInfo(settings);
}

void SensorEditionWidget::measurementReady(const SafetyLogData &log)
{
    m_area->measurementReady(log);
}

// --- procedures ------------------------------------------------------------------------

void SensorEditionWidget::startEditionModeMachine(const AreaList &areas,
                                                  SafetySensorSettings *settings, bool isReading,
                                                  bool isMonitor)
{
    SensorEditionMachine *machine = m_editionMachine.get();
    // A refused start is only logged: editionModeMachineFinished() is not emitted, so a caller
    // must not wait for it.
    if (!machine->hasStates() || isEditionMachineRunning()) {
        qCritical("edition machine is running");
        return;
    }
    // Set before the start and left in the machine during the run, because finishEditionMachine()
    // takes the areas, the settings and both flags back from it.
    machine->setAreas(areas);
    machine->setSettings(settings);
    machine->setReading(isReading);
    machine->setMonitor(isMonitor);
    // The pause at the start of the procedure is undone only when the Area step is checked, as
    // that step needs live scans.
    machine->setRestartMeasurement(m_process->isAreaChecked());
    // Set before start(), so that a second request made before the event loop runs is refused.
    m_editionStarting = true;
    m_editionEndedWithTheLink = false;
    m_unappliedRead.readStarted();
    machine->start();
}

bool SensorEditionWidget::isEditionMachineRunning() const
{
    // A start is carried out from the event loop: it counts from the request.
    return m_editionStarting || m_editionMachine->isRunning();
}

bool SensorEditionWidget::takeUnappliedRead()
{
    // A read counts as open while its procedure runs, and also while finishEditionMachine() lets
    // pending events through, when the machine has stopped but nothing has been taken yet.
    return m_unappliedRead.take((isEditionMachineRunning() || m_editionEnding)
                                && m_editionMachine->isReading());
}

void SensorEditionWidget::startDefaultMachine()
{
    // A restore in the middle of a verified write would leave the scanner
    // half written: refused before anything is sent, and the write goes on.
    if (m_sensor && m_sensor->writeMachine() && m_sensor->writeMachine()->isRunning()) {
        qWarning("The factory-default restore was refused: a transmission is running");
        prompts().warning(this, QCoreApplication::applicationName(),
                          tr("A transmission is running."));
        return;
    }
    if (!m_defaultMachine->hasStates() || isDefaultMachineRunning()) {
        qCritical("default machine is running");
        emit defaultMachineFinished(false);
        return;
    }
    // The restore is sent only to a scanner in its setting mode. Unlike the refusal during a
    // transmission, which shows its own box, this one and the one above report a failed end to the
    // caller.
    if (!m_sensor || !m_sensor->isSettingMode(0)) {
        qCritical("please set setting mode!");
        emit defaultMachineFinished(false);
        return;
    }
    m_defaultStarting = true;
    // Stays set until the outcome has been told once, by finishDefaultMachine() or by
    // takeWriteFailure(), or until stopMachines() drops it.
    m_defaultRestoreOpen = true;
    m_defaultMachine->start();
}

bool SensorEditionWidget::isDefaultMachineRunning() const
{
    return m_defaultStarting || m_defaultMachine->isRunning();
}

void SensorEditionWidget::stopMachines()
{
    // Stopped procedures reach no final state: no end handling runs.
    if (isEditionMachineRunning())
        m_editionMachine->stop();
    if (isDefaultMachineRunning())
        m_defaultMachine->stop();
    // A restore stopped so tells nothing any more.
    m_defaultRestoreOpen = false;
}

void SensorEditionWidget::cancelReadOperation()
{
    // The signal belongs to the machine: its waiting states leave for Cancelled on it, and
    // finishEditionMachine() then runs with succeeded() false, so nothing is taken over.
    if (m_editionMachine->isRunning())
        emit m_editionMachine->stateMachineCancelled();
}

void SensorEditionWidget::cancelDefaultOperation()
{
    if (m_defaultMachine->isRunning())
        emit m_defaultMachine->stateMachineCancelled();
}

void SensorEditionWidget::endOperationProgress()
{
    // Hidden, not deleted; progressBox() uses the same box again.
    if (m_progress)
        m_progress->hide();
}

void SensorEditionWidget::completePasswordChange()
{
    prompts().information(this, QCoreApplication::applicationName(),
                          tr("Changing Password succeeded."));
}

void SensorEditionWidget::finishEditionMachine()
{
    m_editionStarting = false;
    const SensorEditionMachine &machine = *m_editionMachine;
    // Copied before events are processed below, so both describe the run that ended.
    const bool isReading = machine.isReading();
    const bool isMonitor = machine.isMonitor();
    QStringList alterations;
    // The settings and areas are taken only from a procedure that reached
    // the setting mode on a link still up: a failed, cut or cancelled one
    // leaves the pages as they were. What is pending runs first (a link's
    // end among it); then the read is taken whole, nothing else running in
    // between, so a link's end is handled before the take or after it.
    const QPointer<SensorEditionWidget> self(this);
    if (isReading && machine.succeeded()) {
        // Lets takeUnappliedRead() still see this read if a lost link is handled within
        // processEvents().
        m_editionEnding = true;
        QCoreApplication::processEvents();
        // A handler may have deleted this widget meanwhile; no member may be touched then.
        if (!self)
            return;
        m_editionEnding = false;
    }
    // Asked after the pending events, so a link that ended among them counts as down and the read
    // is not taken.
    const bool linkUp = m_sensor && m_sensor->isConnected();
    const bool taken = isReading && machine.succeeded() && linkUp;
    if (taken) {
        // Holds until the end of this block, so editionReadSettingFinished() is still emitted
        // under it.
        const LoadYieldHold whole;
        OperationProgress &box = progressBox();
        box.setTargetType(1);
        box.setSensorModel(tr("Reading the settings from sensor..."), QString());
        box.setTransferDirection(1);
        box.resetProgress();
        box.show();
        const AreaList areas = machine.areas();
        SafetySensorSettings *settings = machine.settings();
        // The count is derived from the areas read, one less than the list, before the pages take
        // the set: nine entries give 8.
        if (settings && settings->sensingSetting())
            settings->sensingSetting()->setActiveAreas(int(areas.size()) - 1);
        setAllAreas(areas);
        alterations = applyReadSettings(settings);
        box.hide();
        emit editionReadSettingFinished();
    }
    if (isReading)
        m_unappliedRead.readEnded(taken, linkUp);
    m_editionEndedWithTheLink = !linkUp;
    // Emitted for a failed or cancelled run too, with the flags it was started with.
    emit editionModeMachineFinished(isReading, isMonitor);
    // The read is taken in; what the pages could not take as it came is
    // named before anything is written back.
    warnOfAlterations(alterations);
}

// Reports the end of a restore once. It stays silent if the outcome was told before, or if the box
// for the lost link is going to tell it.
void SensorEditionWidget::finishDefaultMachine()
{
    m_defaultStarting = false;
    // Told with its link's end already.
    if (!m_defaultRestoreOpen)
        return;
    // Sent, and its link ended before the answer or after the last refusal:
    // the box that tells the link's end tells the restore too
    // (takeWriteFailure), never a failure of the restore's own.
    const SensorDefaultMachine &restore = *m_defaultMachine;
    // m_defaultRestoreOpen stays true on this return, because takeWriteFailure() needs it to find
    // the restore.
    if (restore.endedWithTheLink() && (restore.isSentUnanswered() || restore.isRefused()))
        return;
    m_defaultRestoreOpen = false;
    // Also reached when the link ended before the command was sent: the scanner was asked nothing,
    // so a plain failure is right.
    emit defaultMachineFinished(restore.succeeded());
}

// --- Function page notifications -----------------------------------------------------

void SensorEditionWidget::setEditMinDetectWidth(int value)
{
    m_area->setProtectionRange(SettingsExchange::protectionRange(value));
}

void SensorEditionWidget::setEditActiveAreaCount(int value)
{
    m_area->setAreaCount(value);
}

void SensorEditionWidget::setEditRefMoniEnabled(bool value)
{
    m_area->setReferenceMonitorEnabled(value);
}

void SensorEditionWidget::setEditRefMoniTolerance(int value)
{
    m_area->setRefMoniTolerance(value);
}

void SensorEditionWidget::setEditMuting1Status(bool value)
{
    // The Area page counts its muting items from 0, so Muting 1 is item 0 and Muting 2 is item 1.
    m_area->setMutingItemEnabled(0, value);
}

void SensorEditionWidget::setEditMuting2Status(bool value)
{
    m_area->setMutingItemEnabled(1, value);
}

void SensorEditionWidget::setEditMutingEnabled(bool)
{
    // Switching muting on or off closes both steps, so the user has to pass the Area step again;
    // its handler opens Detailed.
    m_process->setDetailedEnabled(false);
    m_process->setConfirmEnabled(false);
}

// --- helpers -----------------------------------------------------------------------------

void SensorEditionWidget::showPage(int index)
{
    m_stack->setCurrentIndex(index);
    // A page selected while the widget is hidden is left to showEvent(), which keeps unseen pages
    // unbuilt.
    if (isVisible())
        buildStepPage(index);
}

void SensorEditionWidget::pauseMeasurement()
{
    // Asking first avoids pausing a stream that is not running; with no sensor nothing happens.
    if (m_sensor && m_sensor->isMeasuring())
        m_sensor->pauseMeasurement();
}

void SensorEditionWidget::startMeasurement()
{
    if (m_sensor && !m_sensor->isMeasuring())
        m_sensor->startMeasurement();
}

void SensorEditionWidget::refreshFunctionCounts()
{
    FunctionSelector *function = functionPage();
    // Following the Area page's counts is no edit of the Function page.
    const bool changed = function->isChanged();
    // The setters may mark the page as changed, so its state is saved before them and put back
    // after the last one.
    function->setAreaCount(m_area->areaCount());
    function->setProtectionCount(m_area->maxProtectionCount());
    function->setWarningCount(m_area->maxWarningCount());
    function->setChangeState(changed);
}
