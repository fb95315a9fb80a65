/*
 * Shows a sensor's settings, areas, errors and detections on three tabs and writes them to a PDF.
 * The setters pass incoming data on to the pages, while m_areas, m_detectionLogs and the two error
 * models keep what the PDF needs later. The log buttons send their requests through request(),
 * which disables the button pressed; the update and clear methods take in the results and enable
 * the buttons again. The form has to be built before models, pages and connections are attached to
 * it, which fixes the order of steps in the constructor.
 */
#include "reportwidget.h"

#include "areaobject.h"
#include "areareportwidget.h"
#include "areasequencesetting.h"
#include "auxiliarysetting.h"
#include "detectionlogreportwidget.h"
#include "detectionlogview.h"
#include "encoderinputsetting.h"
#include "encoderpatternmodel.h"
#include "errorlogmodel.h"
#include "fileareamanager.h"
#include "functionreportwidget.h"
#include "generalreportwidget.h"
#include "generalsetting.h"
#include "labeltext.h"
#include "lnxinformation.h"
#include "prompts.h"
#include "referencemonitorsetting.h"
#include "reportareapictures.h"
#include "reportcanvas.h"
#include "reportplaceholdersettings.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "savefailure.h"
#include "sensingsetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char TimeFormat[] = "yyyy/MM/dd hh:mm:ss";
const char PdfSuffix[] = "pdf";
// ErrorTab and DetectionTab are tab indexes and hold as long as setupForm adds the tabs in the
// order project, error, detection. currentIndexChanged and changeEvent choose the log to read by
// them.
constexpr int ErrorTab = 1;
constexpr int DetectionTab = 2;
constexpr int PageButtonMinimumWidth = 100;
constexpr int LastErrorColumnWidth = 300;

// The font is taken by value, so a widget's own font stays as it is until setFont gets the result.
QFont withWeight(QFont font, bool bold)
{
    font.setBold(bold);
    return font;
}

// Needs a table that setupForm has already built. Rows and columns follow their contents, and the
// last column takes the width left over.
void prepareErrorTable(QTableView *table, QAbstractItemModel *model)
{
    table->setModel(model);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
}

} // namespace

ReportWidget::ReportWidget(QWidget *parent) : QTabWidget(parent)
{
    m_ramErrors = new ErrorLogModel(this);
    m_flashErrors = new ErrorLogModel(this);
    m_ownSettings = new SafetyData::SafetySensorSettings(this);
    // Unlike the objects around it, this one has no parent that would delete it, so the destructor
    // has to dispose of it.
    m_fileManager = new FileAreaManager;
    m_detectionPage = new DetectionLogReportWidget(this);
    m_generalReport = new GeneralReportWidget(this);
    m_functionReport = new FunctionReportWidget(this);
    m_areaReport = new AreaReportWidget(this);
    m_patternModel = new EncoderPatternModel(this);
    m_pageButtons.setExclusive(true);
    m_encoderInput = new EncoderInputSetting(this);
    m_areaSequence = new AreaSequenceSetting(this);
    m_sensing = new SensingSetting(this);

    // The same pointer type is registered under two names, with and without the star, so that a
    // lookup by either name finds it.
    qRegisterMetaType<SafetyData::SafetySensorSettings *>("SafetySensorSettings*");
    qRegisterMetaType<SafetyData::SafetySensorSettings *>("SafetySensorSettings");

    // Creates the stack, the two tables, the page buttons and the detection holder, which the rest
    // of the constructor fills and connects. Those pointers must not be used above this call.
    setupForm();
    // The order of these three calls gives the stack indexes 0, 1 and 2, which showGeneralInfo,
    // showFunctionInfo and showAreaConfigration switch to.
    m_stack->addWidget(m_generalReport);
    m_stack->addWidget(m_functionReport);
    m_stack->addWidget(m_areaReport);

    m_patternModel->setPatternCount(PatternRows);
    m_functionReport->setPatternModel(m_patternModel);

    prepareErrorTable(m_ramTable, m_ramErrors);
    prepareErrorTable(m_flashTable, m_flashErrors);
    for (QToolButton *page : qAsConst(m_pages))
        m_pageButtons.addButton(page);

    // The detection page was created as a child of the tab widget; adding it to this layout moves
    // it into the holder on the third tab.
    auto *holder = new QVBoxLayout(m_detectionHolder);
    holder->setContentsMargins(5, 5, 5, 5);
    holder->setSpacing(0);
    holder->addWidget(m_detectionPage);

    for (const char *name : {"outputPDF", "outputErrorPDF", "outputDetectionPDF"})
        connect(button(QLatin1String(name)), &QPushButton::clicked, this,
                &ReportWidget::outputPDFFile);
    connect(m_pages.at(0), &QToolButton::toggled, this, &ReportWidget::showGeneralInfo);
    connect(m_pages.at(1), &QToolButton::toggled, this, &ReportWidget::showFunctionInfo);
    connect(m_pages.at(2), &QToolButton::toggled, this, &ReportWidget::showAreaConfigration);
    connect(button(QStringLiteral("clearErrorLog")), &QPushButton::clicked, this,
            &ReportWidget::clearErrorLogClicked);
    connect(button(QStringLiteral("refreshErrorLog")), &QPushButton::clicked, this,
            &ReportWidget::readErrorLogClicked);
    connect(button(QStringLiteral("clearDetectionLog")), &QPushButton::clicked, this,
            &ReportWidget::clearDetectLogClicked);
    connect(button(QStringLiteral("refreshDetectionLog")), &QPushButton::clicked, this,
            &ReportWidget::readDetectLogClicked);
    connect(this, &QTabWidget::currentChanged, this, &ReportWidget::currentIndexChanged);

    // Checked after the connections are made, so that the toggle reaches showGeneralInfo and the
    // pressed button and the visible page agree from the start.
    m_pages.at(0)->setChecked(true);

    // The widget starts on its own settings, which are filled before the pages get them. They stay
    // the fallback of shownSettings.
    ReportPlaceholderSettings::apply(m_ownSettings);
    setSensorSettings(m_ownSettings);
}

ReportWidget::~ReportWidget()
{
    // deleteLater leaves the deletion to the event loop, so the manager can outlive this widget
    // for a moment.
    if (m_fileManager)
        m_fileManager->deleteLater();
}

void ReportWidget::setupForm()
{
    // Child widgets inherit this bold font, and the group box titles keep it. Parts that should
    // have normal weight, such as tables and push buttons, set it back with withWeight(font(),
    // false).
    setFont(withWeight(font(), true));
    addTab(buildProjectTab(), QString());
    addTab(buildErrorTab(), QString());
    addTab(buildDetectionTab(), QString());
    setCurrentIndex(0);
    // Has to follow the addTab calls: a tab is created without a parent, and its buttons become
    // descendants of this widget, where button() searches, only once the tab is added.
    retranslate();
}

// The object name is the key by which button() finds the button later, so it must be unique among
// the push buttons. This widget is the parent only at first; the layout that takes the button
// hands it over to its tab.
QPushButton *ReportWidget::addButton(const QString &name)
{
    auto *push = new QPushButton(this);
    push->setObjectName(name);
    push->setFont(withWeight(font(), false));
    return push;
}

QWidget *ReportWidget::buildProjectTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab1"));
    auto *column = new QVBoxLayout;
    // The position in this list becomes the page number in m_pages: general is 0, function 1 and
    // areaConfig 2. The constructor's connections and the texts in retranslate count on that
    // order.
    for (const char *name : {"general", "function", "areaConfig"}) {
        auto *page = new QToolButton(tab);
        page->setObjectName(QLatin1String(name));
        page->setCheckable(true);
        page->setFont(withWeight(font(), true));
        page->setMinimumWidth(PageButtonMinimumWidth);
        column->addWidget(page);
        m_pages.append(page);
    }
    column->addStretch();
    m_stack = new QStackedWidget(tab);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setFrameShape(QFrame::Panel);
    m_stack->setFrameShadow(QFrame::Sunken);
    m_stack->setFont(withWeight(font(), false));
    auto *top = new QHBoxLayout;
    top->addLayout(column);
    top->addWidget(m_stack, 1);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(addButton(QStringLiteral("outputPDF")));
    auto *barHolder = new QWidget(tab);
    barHolder->setMinimumHeight(25);
    barHolder->setLayout(bar);
    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(top, 1);
    layout->addWidget(barHolder);
    return tab;
}

QWidget *ReportWidget::buildErrorTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab2"));
    m_errorHint = new QLabel(tab);
    m_ramBox = new QGroupBox(tab);
    m_updateTimeLabel = new QLabel(m_ramBox);
    m_updateTimeLabel->setObjectName(QStringLiteral("updateTimeLabel"));
    m_updateTimeLabel->setFont(withWeight(font(), false));
    // Stays hidden until updateErrorLog finds at least two columns in the model of the upper
    // table.
    m_updateTimeLabel->hide();
    m_ramTable = new QTableView(m_ramBox);
    m_ramTable->setObjectName(QStringLiteral("ramErrorTable"));
    m_ramTable->setFont(withWeight(font(), false));
    auto *ram = new QVBoxLayout(m_ramBox);
    ram->addWidget(m_updateTimeLabel);
    ram->addWidget(m_ramTable);
    m_flashBox = new QGroupBox(tab);
    m_flashTable = new QTableView(m_flashBox);
    m_flashTable->setObjectName(QStringLiteral("flashErrorTable"));
    m_flashTable->setFont(withWeight(font(), false));
    auto *flash = new QVBoxLayout(m_flashBox);
    flash->addWidget(m_flashTable);
    auto *bar = new QHBoxLayout;
    bar->addWidget(addButton(QStringLiteral("clearErrorLog")));
    bar->addWidget(addButton(QStringLiteral("refreshErrorLog")));
    bar->addStretch();
    bar->addWidget(addButton(QStringLiteral("outputErrorPDF")));
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(m_errorHint);
    layout->addWidget(m_ramBox);
    layout->addWidget(m_flashBox);
    layout->addLayout(bar);
    return tab;
}

// Makes just an empty holder and the button bar; the constructor puts the detection page into the
// holder once the form is built.
QWidget *ReportWidget::buildDetectionTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab3"));
    m_detectionHolder = new QWidget(tab);
    m_detectionHolder->setObjectName(QStringLiteral("detectionLogReport"));
    m_detectionHolder->setFont(withWeight(font(), false));
    auto *bar = new QHBoxLayout;
    bar->addWidget(addButton(QStringLiteral("clearDetectionLog")));
    bar->addWidget(addButton(QStringLiteral("refreshDetectionLog")));
    bar->addStretch();
    bar->addWidget(addButton(QStringLiteral("outputDetectionPDF")));
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(m_detectionHolder, 1);
    layout->addLayout(bar);
    return tab;
}

// The tabs are built without texts, and this method supplies them both at construction and after a
// language change. A new text belongs here, or it would keep the language it was created in.
void ReportWidget::retranslate()
{
    setTabText(0, tr("Project report"));
    setTabText(ErrorTab, tr("Error report"));
    setTabText(DetectionTab, tr("Detection log report"));
    // Text i belongs to m_pages.at(i). The loop runs over the pages, not over this array, so a
    // page added in buildProjectTab needs its text here too.
    const QString pageTexts[3] = {tr("General"), tr("Function"), tr("Area")};
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setText(pageTexts[i]);
    for (const char *name : {"outputPDF", "outputErrorPDF", "outputDetectionPDF"})
        button(QLatin1String(name))->setText(tr("Output PDF"));
    button(QStringLiteral("clearErrorLog"))->setText(tr("Clear"));
    button(QStringLiteral("clearDetectionLog"))->setText(tr("Clear"));
    button(QStringLiteral("refreshErrorLog"))->setText(tr("Refresh"));
    button(QStringLiteral("refreshDetectionLog"))->setText(tr("Refresh"));
    m_errorHint->setText(tr("Recent error is shown at the end of the list."));
    m_ramBox->setTitle(tr("Errors from power on"));
    m_flashBox->setTitle(tr("Errors before power on"));
}

DetectionLogReportWidget *ReportWidget::detectionLogPage() const
{
    return m_detectionPage;
}

GeneralReportWidget *ReportWidget::generalReport() const
{
    return m_generalReport;
}

FunctionReportWidget *ReportWidget::functionReport() const
{
    return m_functionReport;
}

AreaReportWidget *ReportWidget::areaReport() const
{
    return m_areaReport;
}

SafetySensor *ReportWidget::sensor() const
{
    return m_sensor;
}

// Falls back to the widget's own settings while m_settings is null. Callers that read or change
// the settings go through here, so they work on the set the pages show.
SafetyData::SafetySensorSettings *ReportWidget::shownSettings() const
{
    return m_settings ? m_settings.data() : m_ownSettings;
}

// Gives null for an unknown name, and the callers use the result unchecked, so a name passed here
// must match one given to addButton exactly.
QPushButton *ReportWidget::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

// Null for a page outside 0 .. 2.
QToolButton *ReportWidget::pageButton(int page) const
{
    return m_pages.value(page);
}

// A null sensor is ignored and the former one stays in use. The error catalogue is loaded here,
// not in the constructor, so the error models have no details from it before a sensor is set.
void ReportWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    m_sensor = sensor;
    m_areaReport->setSensor(sensor);
    m_detectionPage->setSensor(sensor);
    loadErrorCatalogue();
}

void ReportWidget::loadErrorCatalogue()
{
    const QHash<int, QString> catalogue = SafetySensor::errorDetails();
    m_ramErrors->setErrorDetails(catalogue);
    m_flashErrors->setErrorDetails(catalogue);
}

void ReportWidget::changeVersionInfo(GeneralSetting *info)
{
    if (!info)
        return;
    SafetyData::SafetySensorSettings *shown = shownSettings();
    GeneralSetting *general = shown ? shown->generalSetting() : nullptr;
    // The three values go into the settings as well as onto the page, because setSensorSettings
    // takes the page's product info from the settings again, for example after a language change.
    if (general) {
        general->setSensorModel(info->sensorModel());
        general->setFirmwareVersion(info->firmwareVersion());
        general->setSerialNumber(info->serialNumber());
        shown->setGeneralSetting(general);
    }
    m_generalReport->setVersionInfo(*info);
}

void ReportWidget::clearVersionInfo()
{
    m_generalReport->clearVersionInfo();
}

// A null set is ignored and the present one stays. Also called with the set already shown, to fill
// the pages anew after a language change.
void ReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    m_settings = settings;
    m_generalReport->setProductInfo(settings->generalSetting());
    m_functionReport->setSensorSettings(settings);
    // Follows the function report's own setting, so that the comments of the areas are applied on
    // top of a set that may hold none.
    showAreaComments();
    m_areaReport->setSettingsOf(settings);
    m_detectionPage->setSensorSettings(settings);
}

void ReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
    // The entry at index 0 is not counted as an area: a list of 33 entries gives a count of 32.
    m_functionReport->setAreaCount(areas.size() - 1);
    showAreaComments();
    // Each area is written out once; both canvas pages read their copies
    // from these texts.
    const QStringList texts = ReportCanvas::areaTexts(areas);
    m_areaReport->setAreaTexts(texts);
    m_fileManager->setAllAreas(areas);
    m_detectionPage->setAreaTexts(texts);
    m_functionReport->resetPattern1();
}

void ReportWidget::showAreaComments()
{
    // A set read from the scanner holds no comments: the areas read with it
    // do, and they name the encoder's areas as the area pickers do.
    if (m_areas.isEmpty())
        return;
    QStringList comments;
    // Starts at 1 and so shifts the ids by one: the comment of m_areas.at(3) lands at index 2, the
    // 0-based area id that the band tables look up. A null area adds an empty string, since
    // leaving it out would move the later comments to the wrong areas.
    for (int id = 1; id < m_areas.size(); ++id)
        comments << (m_areas.at(id) ? m_areas.at(id)->comment() : QString());
    m_functionReport->setAreaComments(comments);
}

// The file manager gets the count along with the two pages, so that the PDF works with the same
// number as the screen.
void ReportWidget::setProtectionCount(int count)
{
    m_functionReport->setProtectionCount(count);
    m_fileManager->setProtectionCount(count);
    m_detectionPage->setProtectionCount(count);
}

void ReportWidget::enterReportMode()
{
    // Going to the first tab reads no log by itself, so both logs are requested explicitly below.
    // Without a connected sensor those two calls do nothing.
    setCurrentIndex(0);
    m_pages.at(0)->setChecked(true);
    readErrorLogClicked();
    readDetectLogClicked();
    m_areaReport->resetAreaSelection();
}

void ReportWidget::setRegionParametersModel(const QJsonObject &param)
{
    m_areaReport->setRegionParametersModel(param);
}

void ReportWidget::updateErrorLog(const ErrorLogData &data)
{
    // Pairs each error list with its model and table, so that both are handled alike: list 0 is
    // shown in the upper table and list 1 in the lower. If the data holds fewer lists, value()
    // gives an empty one and that model is cleared.
    const struct
    {
        ErrorLogModel *model;
        QVector<ErrorLogData::ErrorLog> errors;
        QTableView *table;
    } lists[] = {{m_ramErrors, data.errorLists.value(0), m_ramTable},
                 {m_flashErrors, data.errorLists.value(1), m_flashTable}};
    for (const auto &list : lists) {
        if (list.errors.isEmpty()) {
            list.model->clear();
        } else {
            list.model->setUpdateTime(data.updateTime);
            list.model->setErrorLists(list.errors);
        }
    }
    // Looks at the column count after the loop above has filled or cleared the model, so the label
    // follows the new data.
    m_updateTimeLabel->setVisible(m_ramErrors->columnCount() >= 2);
    // Set even while the label is hidden, because outputPDFFile reads this text back for the
    // report.
    m_updateTimeLabel->setText(LabelText::labelled(
        tr("Update time"), data.updateTime.toString(QLatin1String(TimeFormat))));
    for (const auto &list : lists) {
        // The columns are known only after the models are filled. With 3 columns the width goes to
        // index 2; a model with fewer than two is left alone.
        const int columns = list.model->columnCount();
        if (columns > 1)
            list.table->setColumnWidth(columns - 1, LastErrorColumnWidth);
    }
    button(QStringLiteral("refreshErrorLog"))->setEnabled(true);
}

// Empties the tables only; the request to the sensor is sent by clearErrorLogClicked. The clear
// button, disabled by that request, is usable at once, while refresh waits for RefreshDelayMs.
void ReportWidget::clearErrorLog()
{
    m_ramErrors->clear();
    m_flashErrors->clear();
    button(QStringLiteral("clearErrorLog"))->setEnabled(true);
    enableLater(QStringLiteral("refreshErrorLog"));
}

void ReportWidget::updateDetectionLog(const QVector<DetectionLogData> &logs)
{
    const SafetyData::SafetySensorSettings *shown = shownSettings();
    // Missing settings, or a missing part of them, count as switched off. Both flags are passed on
    // before the logs, so the page has them when it takes the logs in.
    const ReferenceMonitorSetting *reference = shown ? shown->referenceMonitorSetting() : nullptr;
    const AuxiliarySetting *auxiliary = shown ? shown->auxiliarySetting() : nullptr;
    m_detectionPage->setReferenceMonitorEnabled(reference && reference->enabled());
    m_detectionPage->setDualProtectEnabled(auxiliary && auxiliary->dualProtectionEnabled());
    m_detectionPage->setAreaVisible(!logs.isEmpty());
    // An empty list is treated like a cleared log: the page, the time text and the copy kept for
    // the PDF are all emptied, so that no older detections end up in a report.
    if (logs.isEmpty()) {
        m_detectionPage->setUpdateTimeText(QString());
        m_detectionLogs.clear();
        m_detectionPage->clear();
    } else {
        // The time shown for the whole list is the read time of its first log.
        m_detectionPage->setUpdateTimeText(LabelText::labelled(
            tr("Update time"), logs.first().readTime.toString(QLatin1String(TimeFormat))));
        m_detectionLogs = logs;
        m_detectionPage->setDetectionDataLogs(logs);
        // The first log is selected only after the page has received the list, and the columns are
        // fitted last, to the contents then shown.
        m_detectionPage->view()->selectLog(0);
        m_detectionPage->view()->refitColumns();
    }
    button(QStringLiteral("refreshDetectionLog"))->setEnabled(true);
}

void ReportWidget::clearDetectionLog()
{
    m_detectionPage->setUpdateTimeText(QString());
    m_detectionLogs.clear();
    m_detectionPage->clear();
    button(QStringLiteral("clearDetectionLog"))->setEnabled(true);
    enableLater(QStringLiteral("refreshDetectionLog"));
    m_detectionPage->setAreaVisible(false);
}

void ReportWidget::enableLater(const QString &buttonName)
{
    QPushButton *refresh = button(buttonName);
    refresh->setEnabled(false);
    // The button is also the timer's context object, so if it is destroyed before the delay ends,
    // the lambda is not called on a dead pointer.
    QTimer::singleShot(RefreshDelayMs, refresh, [refresh]() { refresh->setEnabled(true); });
}

void ReportWidget::setSensorRotation(double rotation)
{
    m_areaReport->setSensorRotation(rotation);
    m_detectionPage->setSensorRotation(rotation);
}

void ReportWidget::setSensorFlipped(bool state)
{
    m_areaReport->setSensorFlipped(state);
    m_detectionPage->setSensorFlipped(state);
}

void ReportWidget::setZoomLevel(int level)
{
    m_areaReport->setZoomLevel(level);
}

void ReportWidget::setCenterPos(QPointF pos)
{
    m_areaReport->setCenterPos(pos);
}

bool ReportWidget::canRequest() const
{
    return m_sensor && m_sensor->isConnected();
}

// Without a connected sensor this returns before touching the button, which therefore stays
// usable. The send argument is a member function of SafetySensor that returns false when the
// request could not be made; the user then sees the failure text.
void ReportWidget::request(const QString &buttonName, Request send, const QString &failure)
{
    if (!canRequest())
        return;
    // Disabled before sending, so that a second click cannot repeat a request under way.
    // updateErrorLog, updateDetectionLog and the clear methods enable it again, as does entering
    // the tab anew.
    button(buttonName)->setEnabled(false);
    if (!(m_sensor->*send)())
        prompts().warning(nullptr, QCoreApplication::applicationName(), failure);
}

void ReportWidget::clearErrorLogClicked()
{
    request(QStringLiteral("clearErrorLog"), &SafetySensor::clearErrorLog,
            tr("Sensor couldn't clear the error log."));
}

void ReportWidget::readErrorLogClicked()
{
    request(QStringLiteral("refreshErrorLog"), &SafetySensor::readErrorLog,
            tr("Sensor couldn't read the error log."));
}

void ReportWidget::clearDetectLogClicked()
{
    request(QStringLiteral("clearDetectionLog"), &SafetySensor::clearDetectionLog,
            tr("Sensor couldn't clear the detection log."));
}

void ReportWidget::readDetectLogClicked()
{
    request(QStringLiteral("refreshDetectionLog"), &SafetySensor::readDetectionLog,
            tr("Sensor couldn't read the detection log."));
}

// Entering a log tab reads its log afresh. The buttons are enabled first because an earlier
// request may have left them disabled; with a connected sensor the read then disables refresh
// again. The project tab needs no request.
void ReportWidget::currentIndexChanged(int index)
{
    if (index == ErrorTab) {
        button(QStringLiteral("clearErrorLog"))->setEnabled(true);
        button(QStringLiteral("refreshErrorLog"))->setEnabled(true);
        readErrorLogClicked();
    } else if (index == DetectionTab) {
        button(QStringLiteral("clearDetectionLog"))->setEnabled(true);
        button(QStringLiteral("refreshDetectionLog"))->setEnabled(true);
        readDetectLogClicked();
    }
}

// Returns the full name to write to, or an empty string if the user cancels the dialog or declines
// to replace a file.
QString ReportWidget::askReportName()
{
    const QString confirmed = prompts().saveFileName(
        this, tr("Save project report"),
        QDir::currentPath() + QLatin1Char('/') + tr("Report file") + QStringLiteral(".pdf"),
        tr("Report File (*.pdf)"), QLatin1String(PdfSuffix));
    if (confirmed.isEmpty())
        return QString();
    QString name = confirmed;
    // Compared in lower case, so "plan.PDF" stays as it is, while "plan" becomes "plan.pdf" and
    // "plan.v2", whose suffix is v2, becomes "plan.v2.pdf".
    if (QFileInfo(name).suffix().toLower() != QLatin1String(PdfSuffix))
        name += QStringLiteral(".pdf");
    // The dialog asked about replacing the name it confirmed, not this one.
    if (name != confirmed && QFileInfo::exists(name)) {
        const QMessageBox::StandardButton answer = prompts().question(
            this, QCoreApplication::applicationName(),
            tr("%1 already exists.").arg(QFileInfo(name).fileName()),
            tr("Do you want to replace it?"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return QString();
    }
    return name;
}

// The output buttons of the three tabs are all connected here, so each writes the same report
// whichever tab is open. The file manager has to receive errors, detections, settings and pictures
// before saveFile is called.
void ReportWidget::outputPDFFile()
{
    const QString name = askReportName();
    if (name.isEmpty())
        return;
    // askReportName proposes the current directory, so the next report starts in the folder chosen
    // now. The setting holds for the whole process, and relative paths elsewhere follow it.
    QDir::setCurrent(QFileInfo(name).absolutePath());

    m_fileManager->setRamErrorData(errorData(m_ramErrors, m_updateTimeLabel->text()));
    // The empty text means that the lower table's errors go out without an update time.
    m_fileManager->setFlashErrorData(errorData(m_flashErrors, QString()));
    m_fileManager->setDetectionLogs(m_detectionLogs);
    SafetyData::SafetySensorSettings *shown = shownSettings();
    GeneralSetting *general = shown->generalSetting();
    // The settings take over the texts the general page shows before they go to the file manager,
    // so the report names the same model, firmware and serial number as the screen.
    general->setSensorModel(m_generalReport->productName());
    general->setFirmwareVersion(m_generalReport->firmwareVersion());
    general->setSerialNumber(m_generalReport->serialNumber());
    m_fileManager->setSensorSettings(shown);
    // The cover names the model, as the Confirm step's report does.
    m_fileManager->setProductName(m_sensor ? m_sensor->information()->productName() : QString());
    const ReferenceMonitorSetting *reference = shown->referenceMonitorSetting();
    m_fileManager->setAreaImages(reportAreaPictures(m_areas, reference && reference->enabled()));

    // The report is written beside the file and renamed over it, so a
    // failed save keeps the previous report.
    if (m_fileManager->saveFile(name, false)) {
        prompts().information(this, QCoreApplication::applicationName(),
                              tr("Report file %1 was saved.").arg(QDir::toNativeSeparators(name)));
    } else {
        const SaveFailure failure = m_fileManager->saveFailure();
        prompts().warning(this, QCoreApplication::applicationName(), failure.message(name));
    }
    setWindowFilePath(name);
}

// Reads the cells as the table displays them, the number from column 0 and the details from column
// 1, so the PDF repeats the wording on screen. A model without rows gives an empty list that still
// carries the text.
SafetyErrorData ReportWidget::errorData(const ErrorLogModel *model, const QString &text)
{
    QVector<SafetyErrorRow> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        SafetyErrorRow entry;
        entry.number = model->index(row, 0).data().toString();
        entry.details = model->index(row, 1).data().toString();
        rows.append(entry);
    }
    return SafetyErrorData(rows, text);
}

// In the exclusive button group a change toggles two buttons, the one checked and the one
// released. Only the checked one may switch the stack, so false is ignored here and in the two
// slots below.
void ReportWidget::showGeneralInfo(bool toggled)
{
    if (toggled)
        m_stack->setCurrentIndex(0);
}

void ReportWidget::showFunctionInfo(bool toggled)
{
    if (toggled)
        m_stack->setCurrentIndex(1);
}

void ReportWidget::showAreaConfigration(bool toggled)
{
    if (toggled)
        m_stack->setCurrentIndex(2);
}

// Null and the setting already held are ignored, so the signal goes out just for a real change and
// two objects that pass the setting to each other cannot loop. The two setters below work the same
// way.
void ReportWidget::onEncoderInputSet(EncoderInputSetting *setting)
{
    if (!setting || setting == m_encoderInput)
        return;
    m_encoderInput = setting;
    emit encoderInputChanged(setting);
}

void ReportWidget::onAreaSequenceSet(AreaSequenceSetting *setting)
{
    if (!setting || setting == m_areaSequence)
        return;
    m_areaSequence = setting;
    emit areaSequenceChanged(setting);
}

void ReportWidget::onSensingSet(SensingSetting *setting)
{
    if (!setting || setting == m_sensing)
        return;
    m_sensing = setting;
    emit sensingChanged(setting);
}

void ReportWidget::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslate();
    if (m_sensor)
        loadErrorCatalogue();
    // Only the log on the open tab is read again; the other one is read when its tab is entered.
    if (currentIndex() == ErrorTab)
        readErrorLogClicked();
    else if (currentIndex() == DetectionTab)
        readDetectLogClicked();
    // Hands the same settings to the pages once more, so that texts they build from them can
    // follow the new language.
    setSensorSettings(shownSettings());
}
