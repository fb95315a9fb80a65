/*
 * Shows a configuration as three report pages behind an exclusive row of step buttons and writes
 * the same set to a PDF. The setters hand what they get to the report pages and, where the PDF
 * needs it, to the file manager. Checking a step button runs a slot that turns the page and
 * signals whether the area step has been reached. A review starts with resetSteps() and
 * startReview(); visiting the function page then opens the area step. For the PDF a file name is
 * asked first, then the file manager is filled from the held set and saves it.
 */
#include "confirmwidget.h"

#include "areaobject.h"
#include "areareportwidget.h"
#include "encoderinputsetting.h"
#include "fileareamanager.h"
#include "functionreportwidget.h"
#include "generalreportwidget.h"
#include "prompts.h"
#include "referencemonitorsetting.h"
#include "reportareapictures.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "savefailure.h"
#include "wizardresources.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lower case and without the dot, because withReportSuffix() compares it with a lower-cased suffix
// and adds the dot itself.
const QString ReportSuffix = QStringLiteral("pdf");

QToolButton *stepButton(QWidget *parent, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setMinimumWidth(100);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}

QLabel *arrowLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(QStringLiteral(":/ConfirmWidget/arrow")));
    return label;
}

// Only the part after the last dot counts, in any case: "plan.PDF" stays as it is, while "plan.v2"
// becomes "plan.v2.pdf".
QString withReportSuffix(const QString &fileName)
{
    if (QFileInfo(fileName).suffix().toLower() == ReportSuffix)
        return fileName;
    return fileName + QLatin1Char('.') + ReportSuffix;
}

} // namespace

// m_settings starts on the widget's own set, so the pages and the PDF have something to read
// before a set is handed in. This relies on m_ownSettings being declared before m_settings, as
// members are initialised in declaration order.
ConfirmWidget::ConfirmWidget(QWidget *parent)
    : QWidget(parent), m_ownSettings(new SafetyData::SafetySensorSettings(this)),
      m_settings(m_ownSettings), m_steps(new QButtonGroup(this)), m_stack(new QStackedWidget(this)),
      m_outputPdf(new QPushButton(this))
{
    initWizardResources();
    m_general = new GeneralReportWidget(this);
    m_function = new FunctionReportWidget(this);
    m_area = new AreaReportWidget(this);
    m_area->setObjectName(QStringLiteral("areaReportPage"));
    m_files = new FileAreaManager(this);
    // A child widget appears together with its parent unless it was hidden explicitly. The manager
    // serves here only to write the PDF and has no place in the layout.
    m_files->hide();

    m_generalButton = stepButton(this, QStringLiteral("general"));
    m_functionButton = stepButton(this, QStringLiteral("function"));
    m_areaButton = stepButton(this, QStringLiteral("areaConfig"));
    m_steps->setExclusive(true);
    for (QToolButton *button : {m_generalButton, m_functionButton, m_areaButton})
        m_steps->addButton(button);
    auto *column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(m_generalButton);
    column->addWidget(arrowLabel(this, QStringLiteral("arrowLabel1")));
    column->addWidget(m_functionButton);
    column->addWidget(arrowLabel(this, QStringLiteral("arrowLabel2")));
    column->addWidget(m_areaButton);
    column->addStretch();

    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The pages must be added in the order of the Page enum, as its values are used as stack
    // indexes.
    m_stack->addWidget(m_general);
    m_stack->addWidget(m_function);
    m_stack->addWidget(m_area);
    auto *top = new QHBoxLayout;
    top->addLayout(column);
    top->addWidget(m_stack, 1);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget_2"));
    bar->setMinimumHeight(25);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addStretch();
    m_outputPdf->setObjectName(QStringLiteral("outputPDF"));
    barLayout->addWidget(m_outputPdf);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(bar);

    // Checked before the signals are connected, so no slot runs during construction and the page
    // is set by hand on the next line.
    m_generalButton->setChecked(true);
    m_stack->setCurrentIndex(GeneralPage);
    m_areaButton->setEnabled(false);
    connect(m_outputPdf, &QPushButton::clicked, this, &ConfirmWidget::outputPDFFile);
    connect(m_generalButton, &QToolButton::toggled, this, &ConfirmWidget::switchToGeneralMode);
    connect(m_functionButton, &QToolButton::toggled, this, &ConfirmWidget::switchToFunctionMode);
    connect(m_areaButton, &QToolButton::toggled, this, &ConfirmWidget::switchToAreaMode);
    retranslate();
}

// The argument is ignored, so the slot runs on checking and on unchecking. In the exclusive group
// the old button signals its unchecking before the new one signals its checking. Going from Area
// to General therefore runs switchToAreaMode() first and this slot last, and the last one decides
// the page and the signal a listener should go by.
void ConfirmWidget::switchToGeneralMode(bool)
{
    m_stack->setCurrentIndex(GeneralPage);
    emit allAreasConfirmInsufficiency();
}

void ConfirmWidget::switchToFunctionMode(bool)
{
    m_stack->setCurrentIndex(FunctionPage);
    // Visiting the function page opens the area step. This also runs when Function is unchecked,
    // which resetSteps() has to allow for.
    m_areaButton->setEnabled(true);
    emit allAreasConfirmInsufficiency();
}

void ConfirmWidget::switchToAreaMode(bool)
{
    m_stack->setCurrentIndex(AreaPage);
    emit allAreasConfirmed();
}

int ConfirmWidget::currentPage() const
{
    return m_stack->currentIndex();
}

// Null is ignored and leaves the former sensor in place. The product name is read once here for
// the PDF, so a new name needs another call.
void ConfirmWidget::setSensor(SafetySensor *sensor)
{
    if (!sensor)
        return;
    if (m_area)
        m_area->setSensor(sensor);
    m_productName = sensor->information()->productName();
}

void ConfirmWidget::setVersionType(int type)
{
    m_versionType = type;
}

// Null goes back to the widget's own set. A set passed in stays the property of the caller and is
// only watched through a QPointer.
void ConfirmWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings ? settings : m_ownSettings;
    showSettings();
}

void ConfirmWidget::showSettings()
{
    // The QPointer turns null when the set it watches is destroyed; the own set then takes over,
    // so the pages are never given a null set.
    if (!m_settings)
        m_settings = m_ownSettings;
    if (m_general)
        m_general->setProductInfo(m_settings->generalSetting());
    if (m_area)
        m_area->setSettingsOf(m_settings);
    if (m_function)
        m_function->setSensorSettings(m_settings);
}

// The list is also kept here because writeReport() draws the report's pictures from it. The
// pointers are shared, so the pages, the pictures and the PDF all see the same area objects.
void ConfirmWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    m_areas = areas;
    if (m_area)
        m_area->setAllAreas(areas);
    if (m_files)
        m_files->setAllAreas(areas);
    if (m_function)
        m_function->resetPattern1();
}

void ConfirmWidget::setAreaCount(int count)
{
    if (m_function)
        m_function->setAreaCount(count);
}

void ConfirmWidget::setProtectionCount(int count)
{
    if (m_function)
        m_function->setProtectionCount(count);
    if (m_files)
        m_files->setProtectionCount(count);
}

void ConfirmWidget::setPatternModel(EncoderPatternModel *model)
{
    if (m_function)
        m_function->setPatternModel(model);
}

void ConfirmWidget::changeVersionInfo(GeneralSetting info)
{
    if (m_general)
        m_general->setVersionInfo(info);
}

void ConfirmWidget::clearVersionInfo()
{
    if (m_general)
        m_general->clearVersionInfo();
}

void ConfirmWidget::setRegionParametersModel(const QJsonObject &param)
{
    if (m_area)
        m_area->setRegionParametersModel(param);
}

void ConfirmWidget::setContent(const QString &content)
{
    if (m_area)
        m_area->setContent(content);
}

void ConfirmWidget::setSensorRotation(double rotation)
{
    if (m_area)
        m_area->setSensorRotation(rotation);
}

void ConfirmWidget::setSensorFlipped(bool state)
{
    if (m_area)
        m_area->setSensorFlipped(state);
}

void ConfirmWidget::setZoomLevel(int level)
{
    if (m_area)
        m_area->setZoomLevel(level);
}

void ConfirmWidget::setCenterPos(QPointF pos)
{
    if (m_area)
        m_area->setCenterPos(pos);
}

QString ConfirmWidget::configurationID() const
{
    return m_general ? m_general->configurationID() : QString();
}

QString ConfirmWidget::configurationIDNotFull() const
{
    return m_general ? m_general->configurationIDNotFull() : QString();
}

bool ConfirmWidget::allAreasShown() const
{
    return m_area && m_area->allAreasShown();
}

bool ConfirmWidget::isAreaStepEnabled() const
{
    return m_areaButton->isEnabled();
}

// General has to be checked first. If Function was the checked step, unchecking it runs
// switchToFunctionMode(), which enables Area; disabling the two buttons before that would leave
// Area open.
void ConfirmWidget::resetSteps()
{
    m_generalButton->setChecked(true);
    m_functionButton->setEnabled(false);
    m_areaButton->setEnabled(false);
}

// Area is left alone here, since it opens once the function page is visited. Called after
// resetSteps(), this gives the order General, Function, Area.
void ConfirmWidget::startReview()
{
    m_functionButton->setEnabled(true);
    if (m_area)
        m_area->resetAreaSelection();
}

QVector<QPixmap> ConfirmWidget::areaPictures(const QVector<QSharedPointer<AreaObject>> &areas,
                                             bool referenceMonitoring)
{
    return reportAreaPictures(areas, referenceMonitoring);
}

QString ConfirmWidget::askReportFileName()
{
    QString proposal
        = QDir::currentPath() + QLatin1Char('/') + tr("Report file") + QStringLiteral(".pdf");
    // Repeats until the name is cancelled or settled. Typing "plan" gives "plan.pdf"; if that file
    // exists, the dialog opens again proposing it, and choosing it then returns at once because no
    // suffix had to be added.
    for (;;) {
        const QString chosen = prompts().saveFileName(this, tr("Save project report"), proposal,
                                                      tr("Report File (*.pdf)"), ReportSuffix);
        // An empty name means cancel and must be caught before the suffix is added, which would
        // turn it into ".pdf".
        if (chosen.isEmpty())
            return QString();
        const QString fileName = withReportSuffix(chosen);
        // A name that grew a suffix may name another file the dialog never
        // asked about: the user sees it and confirms it first.
        if (fileName == chosen || !QFileInfo::exists(fileName))
            return fileName;
        proposal = fileName;
    }
}

// Fills the file manager anew for each report; the areas and the protection count already reached
// it through their setters. Returns false if there is no manager or the save fails.
bool ConfirmWidget::writeReport(const QString &fileName)
{
    if (!m_files)
        return false;
    SafetyData::SafetySensorSettings *settings = m_settings ? m_settings.data() : m_ownSettings;
    if (m_general) {
        // The scanner data shown on the general page is written into the held set itself, so
        // whoever shares that set sees it changed too.
        GeneralSetting *general = settings->generalSetting();
        general->setSensorModel(m_general->productName());
        general->setFirmwareVersion(m_general->firmwareVersion());
        general->setSerialNumber(m_general->serialNumber());
    }
    m_files->setVersionType(m_versionType);
    m_files->setProductName(m_productName);
    m_files->setSensorSettings(settings);
    m_files->setAreaImages(areaPictures(m_areas, settings->referenceMonitorSetting()->enabled()));
    m_files->setProjectDataOnly(true);
    // The report replaces the file only once it was written whole.
    return m_files->saveFile(fileName, false);
}

void ConfirmWidget::outputPDFFile()
{
    const QString fileName = askReportFileName();
    if (fileName.isEmpty())
        return;
    // Changes the folder of the whole process, even if the save then fails. The next report name
    // is proposed there, and the folder dialog of the transfer files starts there as well.
    QDir::setCurrent(QFileInfo(fileName).absolutePath());
    if (writeReport(fileName)) {
        prompts().information(
            this, QCoreApplication::applicationName(),
            tr("Report file %1 was saved.").arg(QDir::toNativeSeparators(fileName)));
    } else {
        // The reason is taken from the manager that just tried to save; without a manager there is
        // only the general one.
        const SaveFailure failure
            = m_files ? m_files->saveFailure() : SaveFailure(SaveFailure::Other);
        prompts().warning(this, QCoreApplication::applicationName(), failure.message(fileName));
    }
    setWindowFilePath(fileName);
}

void ConfirmWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The values in the new language, from the set as it is now.
        showSettings();
    }
    QWidget::changeEvent(event);
}

void ConfirmWidget::showEvent(QShowEvent *event)
{
    // Shown again, the review draws the set as the editor last collected
    // it, which is what a transmission would write.
    showSettings();
    if (m_area && m_area->currentAreaIndex() >= 0)
        m_area->updateArea(m_area->currentAreaIndex());
    QWidget::showEvent(event);
}

// Runs from the constructor and on each language change, so a fixed text set anywhere else would
// stay in the old language.
void ConfirmWidget::retranslate()
{
    setWindowTitle(tr("Widget"));
    m_generalButton->setText(tr("General"));
    m_functionButton->setText(tr("Function"));
    m_areaButton->setText(tr("Area"));
    m_outputPdf->setText(tr("Output PDF"));
}
