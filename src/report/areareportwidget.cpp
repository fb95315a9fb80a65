/*
 * Shows the areas of a configuration one at a time, with value tables, a canvas and a strip to
 * pick from. Setters that need the canvas or the model go through m_deferred, so they run at once
 * on a built, visible page and wait on a hidden one. The muting, reference and encoder settings
 * are plain members stored right away, and they have to be set before the reset or update that is
 * meant to use them. The strip, the arrows and a reset all lead to showArea(), which also marks
 * the area as shown.
 */
#include "areareportwidget.h"

#include "areaactionmenu.h"
#include "areaitemdelegate.h"
#include "areaobject.h"
#include "areareportcontent.h"
#include "areatablemodel.h"
#include "areatableview.h"
#include "encoderinputsetting.h"
#include "inverterproxymodel.h"
#include "mutinglook.h"
#include "mutingsetting.h"
#include "plotareaform.h"
#include "referencemonitorsetting.h"
#include "regionname.h"
#include "regionobject.h"
#include "reportcanvas.h"
#include "reporttableencoderinputview.h"
#include "reporttableview.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "valuehelpers.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char WhiteTable[] = "background-color: rgb(255, 255, 255);";
// These three are the region kinds handed to AreaObject's regionObject() and regionCount(), so
// they have to agree with the numbering used there.
constexpr int ReferenceKind = 2;
constexpr int ProtectionKind = 3;
constexpr int WarningKind = 4;
constexpr int SwatchSide = 20;
constexpr int LeftPanelExtra = 217;
// Delay codes, not milliseconds: delayTime() turns 9 into 290 and 2 into 80.
constexpr int PlaceholderOnDelay = 9;
constexpr int PlaceholderOffDelay = 2;

// A legend's colour sample; muting is drawn in its look, as in the pictures.
QLabel *swatch(const QColor &colour, bool muting, QWidget *parent)
{
    QPixmap picture(SwatchSide, SwatchSide);
    if (muting) {
        picture = QPixmap::fromImage(MutingLook::swatch(picture.size(), colour));
    } else {
        picture.fill(colour);
    }
    auto *label = new QLabel(parent);
    label->setPixmap(picture);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setMaximumSize(SwatchSide, SwatchSide);
    return label;
}

void prepareTable(QTableView *table)
{
    table->setWordWrap(true);
    table->setStyleSheet(QLatin1String(WhiteTable));
    table->setFrameShape(QFrame::NoFrame);
}

} // namespace

AreaReportWidget::AreaReportWidget(QWidget *parent)
    : QWidget(parent), m_deferred(this, DeferredContent::WhileHidden, [this]() { buildContent(); })
{
    connect(this, &AreaReportWidget::languageChanged, this, [this]() {
        // Before the build the widget pointers are still null, and buildContent() ends with
        // retranslate() anyway, so a new language needs nothing here.
        if (!m_deferred.isBuilt())
            return;
        retranslate();
        // Asking for the index also runs any calls held while the page was hidden, so the area
        // redrawn is the up-to-date one. Its table texts are translated as they are filled in,
        // hence the full redraw.
        const int current = currentAreaIndex();
        if (current >= 0)
            updateArea(current);
        updateMutingNote();
    });
}

AreaReportWidget::~AreaReportWidget() = default;

// Getters for the parts of the page come through here, which is why m_deferred is mutable: a const
// question may have to build the page first.
const AreaReportWidget &AreaReportWidget::content() const
{
    // Building on first use changes what the page shows, not what it is.
    m_deferred.prepare();
    return *this;
}

void AreaReportWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    content();
}

// The widgets are created first because the layout, the connections and the setup below all use
// them. Each starts as a child of the page, so it is deleted along with it.
void AreaReportWidget::buildContent()
{
    m_delegate = new AreaItemDelegate(this);
    m_areaModel = new AreaTableModel(this);
    m_plot = new PlotAreaForm(this);
    m_strip = new AreaTableView(this);
    m_areaView = new AreaView(this);
    m_areaTable = new ReportTableView(this);
    m_staticTable = new ReportTableView(this);
    m_encoderTable = new ReportTableEncoderInputView(this);
    m_staticBox = new QGroupBox(this);
    m_encoderBox = new QGroupBox(this);
    m_mutingNote = new QLabel(this);
    m_back = new QToolButton(this);
    m_next = new QToolButton(this);

    buildLayout();

    m_strip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_strip->setItemDelegate(m_delegate);
    auto *proxy = new InverterProxyModel(this);
    proxy->setSourceModel(m_areaModel);
    m_strip->setModel(proxy);

    ReportCanvas::prepareModel(m_areaModel, &m_regionFactory);
    ReportCanvas::preparePlot(m_plot);
    m_plot->setMinimumWidth(400);
    ReportCanvas::restoreSettings(this, m_plot);
    ReportCanvas::prepareAreaView(m_areaView, m_plot);

    // Qt runs slots in the order they were connected, so the area is shown before the arrows are
    // set for its index.
    connect(m_strip, &AreaTableView::currentSelectionChanged, this, &AreaReportWidget::updateArea);
    connect(m_strip, &AreaTableView::currentSelectionChanged, this,
            &AreaReportWidget::updateButtons);
    // A reset can enable or disable row 0 and so change which area is the first, so the arrows are
    // worked out again.
    connect(this, &AreaReportWidget::selectReset, this,
            [this]() { updateButtons(currentAreaIndex()); });

    m_back->setArrowType(Qt::LeftArrow);
    m_next->setArrowType(Qt::RightArrow);
    for (QToolButton *button : {m_back.data(), m_next.data()}) {
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(300);
        button->setAutoRepeatInterval(100);
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumSize(56, 100);
        button->setMaximumHeight(m_strip->maximumHeight());
    }
    connect(m_back, &QToolButton::clicked, this, &AreaReportWidget::backButtonClicked);
    connect(m_next, &QToolButton::clicked, this, &AreaReportWidget::nextButtonClicked);

    prepareTable(m_areaTable);
    m_areaTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fillPlaceholderRows();

    m_staticBox->setAlignment(Qt::AlignHCenter);
    m_staticTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_staticTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_staticTable->setWidth(15);
    prepareTable(m_staticTable);
    // Row 0 is the heading, filled by retranslate() and disabled below, so pattern k (from 0) sits
    // in row k + 1.
    m_staticTable->append(QString(), QString());
    for (int k = 0; k < StaticPatternRows; ++k)
        m_staticTable->append(QStringLiteral(" %1").arg(k + 1), tr("No Use"));
    m_staticTable->setRowDisabled(0);
    m_staticTable->resetHeight();

    m_encoderBox->setAlignment(Qt::AlignHCenter);
    prepareTable(m_encoderTable);

    m_mutingNote->setMargin(5);
    m_mutingNote->setStyleSheet(QStringLiteral("QLabel{color: red;}"));
    m_mutingNote->hide();
    m_staticBox->hide();
    m_encoderBox->hide();

    retranslate();
}

// Arranges the left panel, the area view and the plot side by side. The legend sits below the
// scroll area, not in it, so it stays in view while the tables scroll.
void AreaReportWidget::buildLayout()
{
    const auto bare = [](QBoxLayout *layout) {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return layout;
    };
    auto *left = new QWidget(this);
    auto *leftLayout = bare(new QVBoxLayout(left));

    auto *navigation = bare(new QHBoxLayout);
    navigation->addWidget(m_back);
    navigation->addWidget(m_strip, 1);
    navigation->addWidget(m_next);
    leftLayout->addLayout(navigation);

    auto *scroll = new QScrollArea(left);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    auto *contentLayout = bare(new QVBoxLayout(content));
    contentLayout->addWidget(m_mutingNote);
    contentLayout->addWidget(m_areaTable);
    auto *patterns = bare(new QHBoxLayout);
    patterns->addWidget(m_encoderBox, 0);
    patterns->addWidget(m_staticBox, 1);
    contentLayout->addLayout(patterns);
    contentLayout->addStretch();
    scroll->setWidget(content);
    leftLayout->addWidget(scroll, 1);
    leftLayout->addWidget(buildLegend());

    // Both pairs need the same type for the braced list, so the two table classes are cast to
    // QWidget.
    for (const auto &box :
         {std::make_pair(m_staticBox.data(), static_cast<QWidget *>(m_staticTable)),
          std::make_pair(m_encoderBox.data(), static_cast<QWidget *>(m_encoderTable))}) {
        auto *boxLayout = bare(new QVBoxLayout(box.first));
        boxLayout->addWidget(box.second);
        boxLayout->addStretch();
    }

    auto *page = bare(new QHBoxLayout(this));
    page->addWidget(left);
    page->addWidget(m_areaView);
    page->addWidget(m_plot);
    left->setMaximumWidth(2 * m_back->width() + LeftPanelExtra);
}

// Lays out four entries in two rows, each a swatch with its text to the right: entry 3 has its
// swatch in row 1, column 2 and its text in column 3. The texts stay empty until retranslate()
// fills them by position.
QWidget *AreaReportWidget::buildLegend()
{
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(1);
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    // In the order of the texts of retranslate().
    const QColor colours[4]
        = {translucentRed(), translucentPink(), translucentYellow(), translucentGreen()};
    const int mutingEntry = 1;
    for (int i = 0; i < 4; ++i) {
        const int row = i / 2;
        const int column = 2 * (i % 2);
        grid->addWidget(swatch(colours[i], i == mutingEntry, frame), row, column);
        auto *text = new QLabel(frame);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(text, row, column + 1);
        m_legendTexts.append(text);
    }
    return frame;
}

// Makes the four rows that showNumberedArea() would make for an area with one protection region;
// the last one reads 290 and 80 ms.
void AreaReportWidget::fillPlaceholderRows()
{
    const auto delays = [](int on, int off) {
        return AreaReportContent::delaysText(tr("ON", "delay"), on, tr("OFF", "delay"), off);
    };
    m_areaTable->append(tr("Area number"), QStringLiteral("1"));
    m_areaTable->append(tr("Area comment"), QString());
    m_areaTable->append(tr("Scan skip count"), QStringLiteral("0"));
    m_areaTable->append(
        QStringLiteral("%1 %2 [ms]").arg(RegionName::protection(1), tr("response time")),
        delays(PlaceholderOnDelay, PlaceholderOffDelay));
    m_areaTable->resetHeight();
}

AreaTableView *AreaReportWidget::areaStrip() const
{
    return content().m_strip;
}

// The areas run along one axis of the strip: down the rows when it is vertical, across the columns
// otherwise.
int AreaReportWidget::currentAreaIndex() const
{
    const AreaTableView *strip = areaStrip();
    const QModelIndex current = strip->currentIndex();
    if (!current.isValid())
        return -1;
    return strip->isVertical() ? current.row() : current.column();
}

void AreaReportWidget::setSensor(SafetySensor *sensor)
{
    // The call may wait, and the sensor may be deleted meanwhile; the guarded pointer then turns
    // the call into nothing.
    const QPointer<SafetySensor> held(sensor);
    m_deferred.call(SensorCall, [this, held]() {
        if (held)
            ReportCanvas::applySensor(held, m_areaModel, m_plot);
    });
}

void AreaReportWidget::setRegionParametersModel(const QJsonObject &param)
{
    m_deferred.call(ParametersCall,
                    [this, param]() { m_areaModel->setRegionParametersModel(param); });
}

void AreaReportWidget::setSensorRotation(double rotation)
{
    m_deferred.call(RotationCall, [this, rotation]() {
        m_plot->setSensorRotation(rotation);
        m_areaModel->setRotationOffset(rotation);
    });
}

void AreaReportWidget::setSensorFlipped(bool state)
{
    m_deferred.call(FlipCall, [this, state]() {
        m_plot->setSensorFlipped(state);
        m_areaModel->setMirrored(state);
    });
}

void AreaReportWidget::setZoomLevel(int level)
{
    m_deferred.call(ZoomCall, [this, level]() { m_plot->setZoomLevel(level); });
}

void AreaReportWidget::setCenterPos(QPointF pos)
{
    m_deferred.call(CentreCall, [this, pos]() { m_plot->setCenterPos(pos); });
}

// A kind of its own, so a held count keeps its place relative to the area list: set after the
// list, it also runs after it.
void AreaReportWidget::setAreaCount(int count)
{
    m_deferred.call(CountCall, [this, count]() { m_areaModel->setItemCount(count); });
}

// Only the flags are copied, so the records need not outlive the call. The note itself changes
// when an area is next shown or the language changes.
void AreaReportWidget::setMutingSettings(const QList<MutingSetting *> &mutings)
{
    m_mutingEnabled.clear();
    for (const MutingSetting *muting : mutings) {
        if (muting)
            m_mutingEnabled.append(muting->enabled());
    }
}

// Null changes nothing, so the earlier settings stay. A set without a reference monitor or encoder
// input counts as having it switched off, and without the encoder input the pattern list becomes
// empty.
void AreaReportWidget::setSettingsOf(const SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    setMutingSettings(settings->mutingSettings());
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    setReferenceMonitor(reference && reference->enabled());
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    setEncoderInput(encoder && encoder->enabled());
    setEncoderPatterns(encoder ? encoder->patterns() : QVector<EncoderPatternSetting>());
}

// Takes effect at the next resetAreaSelection(), which passes the flag on.
void AreaReportWidget::setReferenceMonitor(bool value)
{
    m_referenceMonitor = value;
}

void AreaReportWidget::setEncoderInput(bool value)
{
    m_encoderInput = value;
}

void AreaReportWidget::setEncoderPatterns(const QVector<EncoderPatternSetting> &patterns)
{
    if (patterns != m_patterns)
        m_patterns = patterns;
}

// The areas become texts at once, before any waiting: changes made to them afterwards do not reach
// the page, which loads its own areas from the texts.
void AreaReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    setAreaTexts(ReportCanvas::areaTexts(areas));
}

void AreaReportWidget::setAreaTexts(const QStringList &texts)
{
    m_deferred.call(AreasCall, [this, texts]() { loadAreas(texts); });
}

void AreaReportWidget::loadAreas(const QStringList &texts)
{
    m_areaModel->setItemCount(texts.size());
    m_areaModel->markReferenceArea(false);
    m_areaModel->setLocalContent(ReportCanvas::joinedAreaTexts(texts));
    m_areaModel->resetUndoState();
}

void AreaReportWidget::setContent(const QString &content)
{
    // One kind with the area list: the later of the two decides the areas.
    m_deferred.call(AreasCall, [this, content]() {
        m_areaModel->setLocalContent(content);
        m_areaModel->resetUndoState();
    });
}

// Waiting calls run before the area is shown, so a held reset cannot take the place of the area
// asked for here.
void AreaReportWidget::updateArea(int index)
{
    content();
    showArea(index);
}

void AreaReportWidget::showArea(int index)
{
    // Without an area for the index, the strip, the canvas and the table's texts are left as they
    // were and nothing is marked; only the pattern boxes follow the index.
    const QSharedPointer<AreaObject> area = m_areaModel->localArea(index);
    if (area) {
        m_strip->setCurrentSelectedIndex(index);
        m_areaView->setArea(area);
        if (area->isReferenceArea())
            showReferenceArea(area.data());
        else
            showNumberedArea(area.data(), index);
        // Comes after the branch above, which sets the protection count that the note depends on.
        updateMutingNote();
    }
    showPatterns(index);
    m_areaTable->resizeRowsToContents();
    // Marks the area as shown; allAreasShown() reads this mark and selectFirstArea() clears it.
    if (area)
        m_areaModel->setForceValid(index, true);
}

void AreaReportWidget::showReferenceArea(AreaObject *area)
{
    m_areaTable->setRowCount(2);
    if (const RegionObject *region = area->regionObject(ReferenceKind, 0)) {
        m_areaTable->update(0, tr("Tolerance"), tr("%1 [mm]").arg(region->tolerance()));
        QString response;
        if (region->responseTime() == 0)
            response = tr("1 sec");
        else if (region->responseTime() == 1)
            response = tr("Off response time");
        m_areaTable->update(1, tr("Response time"), response);
    }
    m_areaTable->resetHeight();
    m_protectionCount = 0;
}

// Three fixed rows come first, then the protections, then the warnings. Two protections and one
// warning give 6 rows, the protections in rows 3 and 4 and the warning in row 5.
void AreaReportWidget::showNumberedArea(AreaObject *area, int index)
{
    const int protections = area->regionCount(ProtectionKind);
    const int warnings = area->regionCount(WarningKind);
    m_areaTable->setRowCount(protections + warnings + 3);
    m_areaTable->update(0, tr("Area number"), QString::number(index));
    m_areaTable->update(1, tr("Area comment"), AreaReportContent::wrapComment(area->comment()));
    m_areaTable->setRowHeight(1, 5 * m_areaTable->rowHeight(1));
    m_areaTable->update(2, tr("Scan skip count"), QString::number(area->scanSkipCount()));
    // Region ids count from 0 and names from 1. A region that is missing still gets its labelled
    // row, with an empty value.
    const auto regionRow = [this, area](int row, int kind, int id, QString (*name)(int)) {
        const QString label = QStringLiteral("%1 %2 [ms]").arg(name(id + 1), tr("response time"));
        QString value;
        if (const RegionObject *region = area->regionObject(kind, id))
            value = AreaReportContent::delaysText(tr("ON", "delay"), region->onDelay(),
                                                  tr("OFF", "delay"), region->offDelay());
        m_areaTable->update(row, label, value);
    };
    for (int i = 0; i < protections; ++i)
        regionRow(3 + i, ProtectionKind, i, &RegionName::protection);
    for (int i = 0; i < warnings; ++i)
        regionRow(3 + protections + i, WarningKind, i, &RegionName::warning);
    m_areaTable->resetHeight();
    m_protectionCount = protections;
}

void AreaReportWidget::showPatterns(int index)
{
    const AreaReportContent::PatternUse use = AreaReportContent::patternUse(m_patterns, index);
    const bool staticShown = m_encoderInput && !use.staticPatterns.isEmpty();
    m_staticBox->setVisible(staticShown);
    if (staticShown) {
        // Pattern k is in row k + 1, below the heading; patterns past the 32 rows are left out.
        for (int k = 0; k < m_patterns.size() && k < StaticPatternRows; ++k)
            m_staticTable->updateValue(k + 1, use.staticPatterns.contains(k) ? tr("In Use")
                                                                             : tr("No Use"));
        m_staticTable->resetHeight();
    }
    // The list of bands cannot decide this, as a pattern without a band for the area also adds a
    // record; anyBand tells whether a real band was found.
    const bool encoderShown = m_encoderInput && use.anyBand;
    m_encoderBox->setVisible(encoderShown);
    if (encoderShown) {
        m_encoderTable->setSpeedArgs(use.bands);
        m_encoderTable->resetHeight();
    }
}

// With muting flags on, off, off and two protections, protection 1 is unmuted and the note names
// it as number 2.
void AreaReportWidget::updateMutingNote()
{
    const QList<int> unmuted
        = AreaReportContent::unmutedProtections(m_mutingEnabled, m_protectionCount);
    m_mutingNote->setVisible(!unmuted.isEmpty());
    if (!unmuted.isEmpty())
        m_mutingNote->setText(AreaReportContent::mutingNote(unmuted));
}

// The arrow slots step by one without a range check of their own, so the arrows are disabled at
// the first enabled and the last active area.
void AreaReportWidget::updateButtons(int index)
{
    m_back->setEnabled(index != m_areaModel->firstEnabledRow());
    m_next->setEnabled(index != m_areaModel->lastActiveAreaIndex());
}

void AreaReportWidget::nextButtonClicked()
{
    areaStrip()->setCurrentSelectedIndex(currentAreaIndex() + 1);
}

void AreaReportWidget::backButtonClicked()
{
    areaStrip()->setCurrentSelectedIndex(currentAreaIndex() - 1);
}

void AreaReportWidget::resetAreaSelection()
{
    // The reference flag as it is now, even when the page shows later.
    const bool referenceMonitor = m_referenceMonitor;
    // Only the reference flag is fixed now: a waiting reset reads the muting flags and the
    // patterns as they stand when it runs.
    m_deferred.call(SelectionCall,
                    [this, referenceMonitor]() { selectFirstArea(referenceMonitor); });
}

void AreaReportWidget::selectFirstArea(bool referenceMonitor)
{
    // Row 0 holds the reference area; without reference monitoring it is hidden and the selection
    // starts at row 1.
    m_areaModel->setEnabled(0, referenceMonitor);
    m_strip->setItemVisible(0, referenceMonitor);
    if (referenceMonitor)
        m_areaView->setBackgroundArea(m_areaModel->localArea(0).data());
    else
        m_areaView->removeBackgroundArea();
    m_strip->setCurrentSelectedIndex(referenceMonitor ? 0 : 1);
    // Cleared after the strip's selection, which can itself show and mark an area, and before
    // showArea(), so that the first area starts out marked.
    for (int row = 0; row < m_areaModel->rowCount(); ++row)
        m_areaModel->setForceValid(row, false);
    showArea(m_areaModel->firstEnabledRow());
    emit selectReset();
}

// Rows without an area and areas that are disabled or invalid do not count, so a model with none
// left to show gives true.
bool AreaReportWidget::allAreasShown() const
{
    const AreaTableModel *model = areaModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = model->localArea(row);
        if (area && area->isEnabled() && area->isValid() && !model->isForceValid(row))
            return false;
    }
    return true;
}

void AreaReportWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}

// Covers the texts that stay the same from area to area. The legend texts must keep the order of
// the colours in buildLegend(), as they are matched by position.
void AreaReportWidget::retranslate()
{
    const QString legend[4] = {tr("Protection"), tr("Muting"), tr("Warning"), tr("Reference area")};
    for (int i = 0; i < m_legendTexts.size() && i < 4; ++i) {
        if (m_legendTexts.at(i))
            m_legendTexts.at(i)->setText(legend[i]);
    }
    m_staticTable->update(0, tr("Pattern"), tr("Usage\n state"));
    m_staticBox->setTitle(tr("Static input"));
    m_encoderBox->setTitle(tr("Encoder input"));
}
