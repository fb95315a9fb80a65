/*
 * Shows a sensor's settings as a scrolling page of titled tables, one section per feature. A
 * setter stores the host's record and runs the matching update method, which writes the record's
 * values into rows fixed by position. The records are read only at such moments, so a later change
 * in one shows after the next setter call or refresh. Where the host's record is absent, a default
 * record owned by the page stands in. Encoder patterns are copied into a model, and each model row
 * has its own block below the encoder table. A language change rewrites the values first and then
 * the titles.
 */
#include "functionreportwidget.h"

#include "areaparametersetting.h"
#include "areasequencesetting.h"
#include "encoderinputsetting.h"
#include "encoderpatternmodel.h"
#include "functionreporttexts.h"
#include "interlocksetting.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "patternreportstacked.h"
#include "referencemonitorsetting.h"
#include "regionname.h"
#include "reportsection.h"
#include "reporttableview.h"
#include "safetysensorsettings.h"
#include "sensingsetting.h"
#include "udpcommunicationsetting.h"
#include "valuecolumnaligner.h"
#include "valuehelpers.h"

#include <QEvent>
#include <QGroupBox>
#include <QSpacerItem>
#include <QVBoxLayout>

using namespace FunctionReportTexts;

namespace {

// These are row positions in the tables. The order must match the rows appended in the constructor
// and the name lists in retranslate, or values land beside the wrong titles.
enum SensingRow { WidthRow, ActiveAreasRow, DelayRow, LcdRow, Aux1Row, Aux2Row, SensingRowCount };
enum UdpRow { ModeRow, IpRow, PortRow, CycleRow, DataTypeRow, UdpRowCount };

// Status, signal source, error tolerance and the two encoder pulses.
const int EncoderRowsWithPulses = 5;
// A pattern block's name: the prefix and the model row.
const QString BlockPrefix = QStringLiteral("pattern");
// The same table without its last two rows, the pulses, which are listed only when the encoder
// uses hardware input.
const int EncoderRowsWithoutPulses = 3;

// A function rather than a constant, so that each call translates into the current language.
QString statusName()
{
    return FunctionReportWidget::tr("Status");
}

QString protectionTitle(int number)
{
    return RegionName::protection(number);
}

// Grows a protection's table to all its rows when it is on, cuts it back to
// the status row when it is off.
void fitProtectionTable(ReportTableView *table, bool enabled, const QStringList &names)
{
    if (!table)
        return;
    // Only a table cut down to its status row grows, so repeated calls do not append the rows
    // twice. The new rows have titles but empty values, which the caller must fill in afterwards.
    if (enabled && table->rowCount() == 1) {
        for (int row = 1; row < names.size(); ++row)
            table->append(names.at(row), QString());
    } else if (!enabled && table->rowCount() > 1) {
        table->setRowCount(1);
    }
}

void setNames(ReportTableView *table, const QStringList &names)
{
    if (!table)
        return;
    // The list can name more rows than the table holds at the moment, since a feature that is off
    // keeps only its status row.
    for (int row = 0; row < names.size(); ++row)
        table->updateTitle(row, names.at(row));
}

// A top-level section of the page holding the status row of a feature.
QGroupBox *statusSection(QWidget *parent, const QString &name, QPointer<ReportTableView> &table)
{
    // The helper fills a plain pointer, which is then handed over to the guarded one.
    ReportTableView *created = nullptr;
    QGroupBox *section = reportSection(parent, created);
    section->setObjectName(name);
    created->append(statusName(), enabledText(false));
    table = created;
    return section;
}

// The five protection boxes of the interlock or the muting section.
void addProtectionBoxes(QGroupBox *section, QList<QPointer<QGroupBox>> &boxes,
                        QList<QPointer<ReportTableView>> &tables)
{
    auto *layout = new QVBoxLayout(section);
    for (int index = 0; index < FunctionReportWidget::ProtectionCount; ++index) {
        ReportTableView *table = nullptr;
        // The box shows the grey of its section: a style sheet taken back
        // from a built box would polish its table again.
        QGroupBox *box = reportSection(section, table, SectionBackground::Inherited);
        table->append(statusName(), enabledText(false));
        layout->addWidget(box);
        // Both lists grow in step, so one index finds the box and the table of the same
        // protection.
        boxes << box;
        tables << table;
    }
}

} // namespace

// The own records are children of the page and live as long as it does. They are made before
// anything else, because the accessors fall back on them whenever a host's record is absent.
FunctionReportWidget::FunctionReportWidget(QWidget *parent)
    : QScrollArea(parent), m_ownSensing(new SensingSetting(this)),
      m_ownUdp(new UdpCommunicationSetting(this)),
      m_ownReference(new ReferenceMonitorSetting(this)),
      m_ownAreaSequence(new AreaSequenceSetting(this)), m_ownEncoder(new EncoderInputSetting(this)),
      m_ownInterlock(new InterlockSetting(this)), m_ownMuting(new MutingSetting(this))
{
    setWidgetResizable(true);
    m_content = new QWidget;
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ReportTableView *table = nullptr;
    m_sensingGroup = reportSection(m_content, table);
    m_sensingGroup->setObjectName(QStringLiteral("Sensing"));
    m_sensingTable = table;
    // Rows are appended in the order of SensingRow with default values. Their titles stay empty
    // until retranslate runs at the end; only "LCD" is set now, as it is the same in every
    // language.
    m_sensingTable->append(QString(), detectionWidthText(0));
    m_sensingTable->append(QString(), QStringLiteral("1"));
    m_sensingTable->append(QString(), areaInputDelayText(0));
    m_sensingTable->append(QStringLiteral("LCD"), orientationText(false));
    m_sensingTable->append(QString(), tr("None"));
    m_sensingTable->append(QString(), tr("None"));
    fitSectionToTable(m_sensingGroup, m_sensingTable);
    layout->addWidget(m_sensingGroup);

    m_udpGroup = reportSection(m_content, table);
    m_udpGroup->setObjectName(QStringLiteral("udp"));
    m_udpTable = table;
    // Only the number of rows matters here: updateUdpValues fills the values and retranslate the
    // titles.
    for (int row = 0; row < UdpRowCount; ++row)
        m_udpTable->append(QString(), QString());
    fitSectionToTable(m_udpGroup, m_udpTable);
    layout->addWidget(m_udpGroup);

    m_referenceGroup = statusSection(m_content, QStringLiteral("reference"), m_referenceTable);
    fitSectionToTable(m_referenceGroup, m_referenceTable);
    layout->addWidget(m_referenceGroup);

    // The loop goes over the addresses of the two members, so that it can assign them. The order
    // of the sections in the layout is their order on the page.
    for (QPointer<QGroupBox> *group : {&m_interlockGroup, &m_mutingGroup}) {
        *group = reportGroup(m_content);
        layout->addWidget(*group);
    }
    m_interlockGroup->setObjectName(QStringLiteral("interlock"));
    m_mutingGroup->setObjectName(QStringLiteral("muting"));
    addProtectionBoxes(m_interlockGroup, m_interlockBoxes, m_interlockTables);
    addProtectionBoxes(m_mutingGroup, m_mutingBoxes, m_mutingTables);

    m_areaSequenceGroup
        = statusSection(m_content, QStringLiteral("areasequence"), m_areaSequenceTable);
    m_areaSequenceTable->setRowDisabled(1);
    layout->addWidget(m_areaSequenceGroup);

    m_encoderGroup = statusSection(m_content, QStringLiteral("encoderinput"), m_encoderTable);
    m_patternsGroup = new QGroupBox(m_encoderGroup);
    m_patternsGroup->setObjectName(QStringLiteral("patterns"));
    // The patterns sit inside the encoder section, below its table, rather than as a section of
    // their own.
    m_encoderGroup->layout()->addWidget(m_patternsGroup);
    layout->addWidget(m_encoderGroup);

    // Takes up the spare height, so that the sections stay together at the top of a tall window.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    setWidget(m_content);

    // The values of every table of every section start at one x.
    m_aligner = new ValueColumnAligner(m_content);

    // The page starts on its own records. The lists of interlocks and mutings stay empty until
    // setSensing, so until then the protection tables keep the single status row they were built
    // with.
    m_sensing = m_ownSensing;
    m_udp = m_ownUdp;
    m_reference = m_ownReference;
    m_areaSequence = m_ownAreaSequence;
    m_encoder = m_ownEncoder;
    updateUdpValues();

    connect(this, &FunctionReportWidget::languageChanged, this, &FunctionReportWidget::retranslate);
    // Called directly this once, as the signal comes only with a later language change.
    retranslate();
    // The page's own patterns until a host gives its model.
    setPatternModel(new EncoderPatternModel(this));
}

// Null for an index outside the list and also for a table that has been deleted, so callers test
// the result before using it.
ReportTableView *FunctionReportWidget::interlockTable(int index) const
{
    return index >= 0 && index < m_interlockTables.size() ? m_interlockTables.at(index) : nullptr;
}

ReportTableView *FunctionReportWidget::mutingTable(int index) const
{
    return index >= 0 && index < m_mutingTables.size() ? m_mutingTables.at(index) : nullptr;
}

EncoderPatternModel *FunctionReportWidget::patternModel() const
{
    return m_patternModel;
}

// Copies field by field into the existing object instead of replacing it, so the blocks stay bound
// to the pattern they already show. A field added to the pattern must be added here too, or the
// report keeps its old value.
void FunctionReportWidget::copyPattern(const EncoderPatternSetting &from, EncoderPatternSetting &to)
{
    // The setters emit only on a real change.
    to.setType(from.type());
    to.setStaticArea(from.staticArea());
    to.setCheckSpeed(from.checkSpeed());
    to.setFromSpeed1(from.fromSpeed1());
    to.setToSpeed1(from.toSpeed1());
    to.setCheckIndepend(from.checkIndepend());
    to.setFromSpeed2(from.fromSpeed2());
    to.setToSpeed2(from.toSpeed2());
    to.setSpeeds(from.speeds());
}

// The guarded pointer turns null when the host deletes its record, and the page then reads its own
// defaults. The result is therefore never null, and the update methods use it without a test. The
// four accessors that follow the same pattern give the same promise.
SensingSetting *FunctionReportWidget::sensing() const
{
    return m_sensing ? m_sensing.data() : m_ownSensing;
}

UdpCommunicationSetting *FunctionReportWidget::udp() const
{
    return m_udp ? m_udp.data() : m_ownUdp;
}

ReferenceMonitorSetting *FunctionReportWidget::reference() const
{
    return m_reference ? m_reference.data() : m_ownReference;
}

AreaSequenceSetting *FunctionReportWidget::areaSequence() const
{
    return m_areaSequence ? m_areaSequence.data() : m_ownAreaSequence;
}

EncoderInputSetting *FunctionReportWidget::encoder() const
{
    return m_encoder ? m_encoder.data() : m_ownEncoder;
}

// Two kinds of absence are kept apart. An index outside the list gives null, meaning there is no
// such protection. An entry within the list whose record is null or deleted gives the page's
// default record, so a loop bounded by the list's size can use the result without a test.
const InterlockSetting *FunctionReportWidget::interlockAt(int index) const
{
    if (index < 0 || index >= m_interlocks.size())
        return nullptr;
    const InterlockSetting *record = m_interlocks.at(index);
    return record ? record : m_ownInterlock;
}

const MutingSetting *FunctionReportWidget::mutingAt(int index) const
{
    if (index < 0 || index >= m_mutings.size())
        return nullptr;
    const MutingSetting *record = m_mutings.at(index);
    return record ? record : m_ownMuting;
}

// Null leaves the page as it is. The settings object itself is not kept, only the records taken
// from it, so a host that swaps one of them has to call again.
void FunctionReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings)
        return;
    setSensing(settings->sensingSetting(), settings->interlockSettings(),
               settings->mutingSettings());
    set7Segment(settings->nanoSegDisplaySetting());
    setUdpInfo(settings->udpCommunicationSetting());
    setReference(settings->referenceMonitorSetting());
    setAreaSequence(settings->areaSequenceSetting());
    const AreaParameterSetting *parameters = settings->areaParameterSetting();
    // Must come before setEncoder, which redraws the pattern blocks and hands them these comments.
    m_areaComments = parameters ? parameters->comments() : QStringList();
    setEncoder(settings->encoderInputSetting());
}

void FunctionReportWidget::setSensing(SensingSetting *sensing,
                                      const QList<InterlockSetting *> &interlocks,
                                      const QList<MutingSetting *> &mutings)
{
    // All three members are replaced before any update runs, because the auxiliary output texts
    // depend on the interlocks and mutings as well as on the sensing record.
    m_sensing = sensing;
    m_interlocks.clear();
    for (InterlockSetting *record : interlocks)
        m_interlocks << record;
    m_mutings.clear();
    for (MutingSetting *record : mutings)
        m_mutings << record;
    updateSensingValues();
    // The tables go before their signals: switching a protection on appends an empty signal row,
    // and the signal update then fills it.
    updateInterlockTables();
    updateInterlockSignals();
    updateMutingTables();
    updateMutingSignals();
}

void FunctionReportWidget::set7Segment(NanoSegDisplaySetting *nanoSeg)
{
    // Only the flag is kept, not the record. A later change in the record reaches the page through
    // another call of this method. Null counts as not upside down.
    m_upsideDown = nanoSeg && nanoSeg->enabled();
    updateLcd();
}

void FunctionReportWidget::setUdpInfo(UdpCommunicationSetting *udp)
{
    m_udp = udp;
    updateUdpValues();
}

void FunctionReportWidget::setReference(ReferenceMonitorSetting *reference)
{
    m_reference = reference;
    updateReference();
}

void FunctionReportWidget::setAreaSequence(AreaSequenceSetting *sequence)
{
    m_areaSequence = sequence;
    updateAreaSequence();
}

void FunctionReportWidget::setEncoder(EncoderInputSetting *encoder)
{
    m_encoder = encoder;
    updateEncoder();
}

void FunctionReportWidget::setAreaCount(int count)
{
    // The count is stored nowhere but in this cell. refreshValues does not rewrite it, and as a
    // plain number it needs no translation.
    if (m_sensingTable)
        m_sensingTable->updateValue(ActiveAreasRow, QString::number(count));
}

void FunctionReportWidget::setAreaComments(const QStringList &comments)
{
    // Kept as well as shown, because bindBlocks also gives the comments to blocks it creates
    // later.
    m_areaComments = comments;
    showPatterns();
}

void FunctionReportWidget::setProtectionCount(int count)
{
    for (QGroupBox *section : {m_interlockGroup.data(), m_mutingGroup.data()}) {
        if (!section)
            continue;
        // The boxes come in the order they were created, which is the order of the protections. A
        // count of 3 shows boxes 0 to 2 and hides 3 and 4; a count of 0 hides them all. Hidden
        // boxes keep their tables and go on being updated.
        const QList<QGroupBox *> boxes
            = section->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
        for (int index = 0; index < boxes.size(); ++index)
            boxes.at(index)->setVisible(index < count);
    }
}

void FunctionReportWidget::setPatternModel(EncoderPatternModel *model)
{
    // Giving the same model again changes nothing, which also avoids connecting its signals twice.
    if (!model || model == m_patternModel || !m_patternsGroup)
        return;
    // Without this, row changes in the former model would still rebind the blocks of the new one.
    if (m_patternModel)
        disconnect(m_patternModel, nullptr, this, nullptr);
    m_patternModel = model;
    // A block per row, bound to the row's pattern as the rows come and go.
    connect(model, &QAbstractItemModel::rowsInserted, this, &FunctionReportWidget::bindBlocks);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FunctionReportWidget::bindBlocks);
    connect(model, &QAbstractItemModel::modelReset, this, &FunctionReportWidget::bindBlocks);
    bindBlocks();
}

// Brings the blocks in line with the model's rows. A block is found by its object name, "pattern0"
// for row 0, so existing blocks are reused and only missing ones are built. It can run any number
// of times with the same result.
void FunctionReportWidget::bindBlocks()
{
    if (!m_patternsGroup)
        return;
    auto *layout = qobject_cast<QVBoxLayout *>(m_patternsGroup->layout());
    if (!layout)
        layout = new QVBoxLayout(m_patternsGroup);
    const int rows = m_patternModel ? m_patternModel->rowCount() : 0;
    for (int id = 0; id < rows; ++id) {
        const QString name = BlockPrefix + QString::number(id);
        auto *block
            = m_patternsGroup->findChild<PatternReportStacked *>(name, Qt::FindDirectChildrenOnly);
        if (!block) {
            block = new PatternReportStacked(m_patternsGroup);
            block->setObjectName(name);
            // The name counts from 0 like the rows, the id given to the block from 1.
            block->setId(id + 1);
            layout->addWidget(block);
        }
        // Reused blocks are bound again too. When row 0 of three is removed, "pattern0" must take
        // over the pattern that was in row 1, and "pattern2" is the one left without a row.
        block->setAreaComments(m_areaComments);
        // Shows the pattern at once.
        block->setPattern(m_patternModel->patternAt(id));
    }
    // Blocks of rows that went away.
    for (PatternReportStacked *block : m_patternsGroup->findChildren<PatternReportStacked *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (!block->objectName().startsWith(BlockPrefix))
            continue; // already on its way out
        // Text that is not a number converts to 0, which would pass for row 0; the flag tells the
        // two apart.
        bool isNumber = false;
        const int id = block->objectName().mid(BlockPrefix.size()).toInt(&isNumber);
        if (isNumber && id < rows)
            continue;
        // Out of the layout and out of reach of later look-ups now, deleted
        // by the event loop: the page may be handing an event to its
        // children, this block among them. It keeps its parent until then,
        // so it never stands alone as a window of its own.
        layout->removeWidget(block);
        block->hide();
        block->setObjectName(QString());
        block->deleteLater();
    }
    // New blocks bring tables of their own, which have to join the common alignment. This is also
    // why the constructor creates the aligner before it sets the first model.
    if (m_aligner)
        m_aligner->addTablesBelow(m_patternsGroup);
}

// Redraws the existing blocks with the current comments and leaves their bindings alone. Added or
// removed rows are the business of bindBlocks.
void FunctionReportWidget::showPatterns()
{
    if (!m_patternsGroup)
        return;
    for (PatternReportStacked *block : m_patternsGroup->findChildren<PatternReportStacked *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        block->setAreaComments(m_areaComments);
        block->showPattern();
    }
}

void FunctionReportWidget::resetPattern1()
{
    // The blocks show their patterns again, whatever they were told before.
    showPatterns();
}

void FunctionReportWidget::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The value texts contain translated words, so they are fetched again. This comes before
        // the signal because it may add rows, and retranslate, which the signal runs, then names
        // them all.
        refreshValues();
        emit languageChanged();
    }
}

void FunctionReportWidget::refreshValues()
{
    updateSensingValues();
    updateLcd();
    updateUdpValues();
    updateInterlockSignals();
    updateMutingSignals();
    updateInterlockTables();
    updateMutingTables();
    updateAreaSequence();
    updateEncoder();
    updateReference();
}

void FunctionReportWidget::retranslate()
{
    // Built on each call, so that every title is translated into the current language.
    const QList<QPair<QGroupBox *, QString>> titles{
        {m_sensingGroup, tr("Sensing settings")},
        {m_udpGroup, tr("UDP settings")},
        {m_referenceGroup, tr("Reference monitor settings")},
        {m_interlockGroup, tr("Interlock settings")},
        {m_mutingGroup, tr("Muting settings")},
        {m_areaSequenceGroup, tr("Area sequence settings")},
        {m_encoderGroup, tr("Encoder input settings")},
        {m_patternsGroup, tr("Pattern settings")}};
    for (const auto &title : titles) {
        if (title.first)
            title.first->setTitle(title.second);
    }
    for (int index = 0; index < ProtectionCount; ++index) {
        for (const QList<QPointer<QGroupBox>> *boxes : {&m_interlockBoxes, &m_mutingBoxes}) {
            // A missing entry gives a null pointer, which skips the box.
            if (QGroupBox *box = boxes->value(index))
                box->setTitle(protectionTitle(index + 1));
        }
        setNames(interlockTable(index), interlockNames(index));
        setNames(mutingTable(index), mutingNames(index));
    }
    // The order must follow SensingRow, as each name goes to the row at its own position.
    setNames(m_sensingTable,
             {tr("Min detection width"), tr("Active areas"), tr("Area input delay"),
              QStringLiteral("LCD"), tr("Auxiliary output 1"), tr("Auxiliary output 2")});
    setNames(m_udpTable, {tr("Communication mode"), tr("IP address"), tr("Port number"),
                          tr("Cycle"), tr("Data type")});
    setNames(m_referenceTable, {statusName()});
    setNames(m_areaSequenceTable, {statusName()});
    setNames(m_encoderTable, encoderNames());
}

// The first two interlocks have a signal row and so four rows in all; the others have three.
// updateInterlockTables relies on the same split when it works out its row positions.
QStringList FunctionReportWidget::interlockNames(int index) const
{
    QStringList names{statusName()};
    if (index <= 1)
        names << tr("Reset/RES_REQ signal");
    names << tr("Start / restart") << tr("Delay");
    return names;
}

// Six rows for the first two mutings and five for the others, which have no signal row.
// updateMutingTables counts its rows by the same rule.
QStringList FunctionReportWidget::mutingNames(int index) const
{
    QStringList names{statusName()};
    if (index <= 1)
        names << QStringLiteral("MUTING/OVERRIDE %1").arg(tr("signal"));
    names << tr("Muting input sequence") << tr("Time interval between inputs")
          << tr("Maximum muting period") << tr("Maximum override period");
    return names;
}

QStringList FunctionReportWidget::encoderNames() const
{
    // Each arg call fills the lowest marker left: "%1%2 %3" becomes "Encoder%2 %3", then "Encoder1
    // %3", then "Encoder1 pulse". The pulse names must stay last, because those are the rows cut
    // when there is no hardware input.
    const QString pulse = QStringLiteral("%1%2 %3");
    return {statusName(), QStringLiteral("ENC %1").arg(tr("signal")), tr("Error tolerance"),
            pulse.arg(tr("Encoder")).arg(1).arg(tr("pulse")),
            pulse.arg(tr("Encoder")).arg(2).arg(tr("pulse"))};
}

// Writes four of the six rows. The active areas come from setAreaCount and the LCD row from
// updateLcd. An interlock or muting beyond its list is null here and counts as switched off.
void FunctionReportWidget::updateSensingValues()
{
    if (!m_sensingTable)
        return;
    const SensingSetting *record = sensing();
    const InterlockSetting *interlock1 = interlockAt(0);
    const InterlockSetting *interlock2 = interlockAt(1);
    const MutingSetting *muting1 = mutingAt(0);
    const MutingSetting *muting2 = mutingAt(1);
    m_sensingTable->updateValue(WidthRow, detectionWidthText(record->minimumDetectionWidth()));
    m_sensingTable->updateValue(DelayRow, areaInputDelayText(record->areaInputDelay()));
    // With output code 0, interlock 1 enabled and the first hardware entry true, this row reads
    // "Reset Request1". A change in any of those records calls for this update again.
    m_sensingTable->updateValue(Aux1Row, auxiliaryOutputText(record->auxOutput1(), 1,
                                                             interlock1 && interlock1->enabled(),
                                                             record->interlockHardwareInputUsed(),
                                                             muting1 && muting1->enabled(),
                                                             record->mutingHardwareInputUsed()));
    m_sensingTable->updateValue(Aux2Row, auxiliaryOutputText(record->auxOutput2(), 2,
                                                             interlock2 && interlock2->enabled(),
                                                             record->interlockHardwareInputUsed(),
                                                             muting2 && muting2->enabled(),
                                                             record->mutingHardwareInputUsed()));
}

void FunctionReportWidget::updateLcd()
{
    if (m_sensingTable)
        m_sensingTable->updateValue(LcdRow, orientationText(m_upsideDown));
}

void FunctionReportWidget::updateUdpValues()
{
    if (!m_udpTable)
        return;
    const UdpCommunicationSetting *record = udp();
    m_udpTable->updateValue(ModeRow, udpModeText(record->enabled(), record->communicationMode()));
    m_udpTable->updateValue(IpRow, record->ipAddress());
    m_udpTable->updateValue(PortRow, QString::number(record->portNumber()));
    m_udpTable->updateValue(CycleRow, QString::number(record->interval()));
    m_udpTable->updateValue(DataTypeRow, udpDataTypeText(record->communicationData()));
}

void FunctionReportWidget::updateReference()
{
    if (m_referenceTable)
        m_referenceTable->updateValue(0, enabledText(reference()->enabled()));
}

void FunctionReportWidget::updateInterlockTables()
{
    // Bounded by the tables as well as by the records, so surplus records are ignored.
    for (int index = 0; index < ProtectionCount && index < m_interlocks.size(); ++index) {
        const InterlockSetting *record = interlockAt(index);
        ReportTableView *table = interlockTable(index);
        if (!table)
            continue;
        fitProtectionTable(table, record->enabled(), interlockNames(index));
        // The first row after the signal row, if there is one. Interlock 0 has its restart mode in
        // row 2 and its delay in row 3; interlock 3 has them in rows 1 and 2.
        const int first = index <= 1 ? 2 : 1;
        table->updateValue(0, enabledText(record->enabled()));
        table->updateValue(first, startRestartText(record->startRestartMode()));
        table->updateValue(first + 1, interlockDelayText(record->delay()));
    }
}

void FunctionReportWidget::updateMutingTables()
{
    for (int index = 0; index < ProtectionCount && index < m_mutings.size(); ++index) {
        const MutingSetting *record = mutingAt(index);
        ReportTableView *table = mutingTable(index);
        if (!table)
            continue;
        fitProtectionTable(table, record->enabled(), mutingNames(index));
        // Muting 0 fills rows 2 to 5 and muting 2 fills rows 1 to 4, in the order given by
        // mutingNames.
        const int first = index <= 1 ? 2 : 1;
        table->updateValue(0, enabledText(record->enabled()));
        table->updateValue(first, mutingSequenceText(record->inputSequence()));
        table->updateValue(first + 1, inputIntervalText(record->inputTimeDifference()));
        table->updateValue(first + 2, mutingPeriodText(record->maximumMutingPeriod()));
        table->updateValue(first + 3, overridePeriodText(record->maximumOverridePeriod()));
    }
}

void FunctionReportWidget::updateInterlockSignals()
{
    const QList<bool> used = sensing()->interlockHardwareInputUsed();
    // Only the first two protections have a signal row. In the others row 1 holds the restart
    // mode, so a wider loop would overwrite it.
    for (int index = 0; index < 2; ++index) {
        if (ReportTableView *table = interlockTable(index))
            table->updateValue(1, signalSourceText(used.value(index, false)));
    }
}

void FunctionReportWidget::updateMutingSignals()
{
    const QList<bool> used = sensing()->mutingHardwareInputUsed();
    // Row 1 of the later mutings is their input sequence, so the loop stops after two here as
    // well. A missing entry reads as EtherCAT.
    for (int index = 0; index < 2; ++index) {
        if (ReportTableView *table = mutingTable(index))
            table->updateValue(1, signalSourceText(used.value(index, false)));
    }
}

void FunctionReportWidget::updateAreaSequence()
{
    if (!m_areaSequenceTable)
        return;
    const AreaSequenceSetting *record = areaSequence();
    m_areaSequenceTable->updateValue(0, enabledText(record->isEnabled()));
    if (!record->isEnabled()) {
        m_areaSequenceTable->setRowCount(1);
        return;
    }
    const QVector<AreaSequenceDestination> entries = record->destination();
    // Row 0 is the status, row 1 the sub-header, and the entries start at row 2. Three entries
    // make five rows, and an enabled sequence without entries keeps two.
    m_areaSequenceTable->setRowCount(entries.size() + 2);
    // The sub-header is cleared as well when the last entry went away.
    m_areaSequenceTable->updateValue(1, entries.isEmpty() ? QString() : tr("To areas"));
    for (int k = 0; k < entries.size(); ++k) {
        const AreaSequenceDestination &entry = entries.at(k);
        // Area ids count from 0 and are shown from 1, so id 0 reads "From area 1".
        m_areaSequenceTable->update(k + 2, tr("From area %1").arg(entry.areaId() + 1),
                                    numbersToRangeText(entry.destination().toList(), 1));
    }
}

// The table has one row when the encoder is off, three when it is on and five when it also uses
// hardware input. The row count is adjusted first and the values are written after it, since
// appended rows start out empty.
void FunctionReportWidget::updateEncoder()
{
    if (!m_encoderTable)
        return;
    const EncoderInputSetting *record = encoder();
    const bool enabled = record->enabled();
    const bool hardware = record->hardwareInputUsed();
    const QStringList names = encoderNames();
    const int rows = m_encoderTable->rowCount();
    if (!enabled) {
        if (rows > 1)
            m_encoderTable->setRowCount(1);
    } else if (hardware) {
        // From one row this appends rows 1 to 4, from three rows only the pulses in rows 3 and 4.
        // A table that already has five is left alone.
        if (rows == 1 || rows == EncoderRowsWithoutPulses) {
            for (int row = rows; row < EncoderRowsWithPulses; ++row)
                m_encoderTable->append(names.at(row), QString());
        }
    } else if (rows == 1) {
        for (int row = 1; row < EncoderRowsWithoutPulses; ++row)
            m_encoderTable->append(names.at(row), QString());
    } else if (rows > EncoderRowsWithoutPulses) {
        // Hardware input was switched off: the two pulse rows go and the first three stay.
        m_encoderTable->setRowCount(EncoderRowsWithoutPulses);
    }
    m_encoderTable->updateValue(0, enabledText(enabled));
    m_encoderTable->updateValue(1, signalSourceText(hardware));
    m_encoderTable->updateValue(2, errorToleranceText(record->errorTolerance()));
    m_encoderTable->updateValue(3, pulseText(record->encoderPulseAt(0)));
    m_encoderTable->updateValue(4, pulseText(record->encoderPulseAt(1)));

    if (!m_patternModel)
        return;
    // The model holds the record's patterns, one row each, and every block
    // shows its row as it is now: a copy that changes nothing announces
    // nothing.
    const QVector<EncoderPatternSetting> patterns = record->patterns();
    // The count is set before the values are copied, so that there is a target for each pattern.
    // Rows that come or go reach bindBlocks through the model's signals.
    m_patternModel->setPatternCount(patterns.size());
    for (int row = 0; row < m_patternModel->rowCount() && row < patterns.size(); ++row) {
        // Copies into the model's own object, so the record's patterns are left unchanged. A row
        // without a pattern object is skipped.
        if (const QSharedPointer<EncoderPatternSetting> target = m_patternModel->patternAt(row))
            copyPattern(patterns.at(row), *target);
    }
    // Needed even when no pattern changed, because the area comments or the language may have.
    showPatterns();
}
