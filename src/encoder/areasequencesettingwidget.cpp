/*
 * Puts a table of area transitions under one check box that stands for all its rows, and passes
 * settings on to that table. A click on the box fills or empties every row; a change in the table
 * first refreshes the box, then reaches the listeners. Since box and table drive each other, the
 * box is refreshed with its signals blocked. The table is held by a guarded pointer that turns
 * null once the table is gone.
 */
#include "areasequencesettingwidget.h"

#include "areasequencetable.h"
#include "ui_areasequencesettingwidget.h"

#include <QEvent>
#include <QSignalBlocker>

AreaSequenceSettingWidget::AreaSequenceSettingWidget(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AreaSequenceSettingWidget>())
{
    m_ui->setupUi(this);
    m_table = m_ui->areaSequenceTable;
    connect(m_ui->selectAllCheck, &QCheckBox::stateChanged, this,
            &AreaSequenceSettingWidget::changeSelectAllStates);
    connect(m_table, &AreaSequenceTable::areaSequenceChanged, this, [this] {
        showOverallState();
        emit actualAreaSequenceChanged();
    });
    connect(m_table, &AreaSequenceTable::itemActiveStateChanged, this,
            &AreaSequenceSettingWidget::showOverallState);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
AreaSequenceSettingWidget::~AreaSequenceSettingWidget() = default;

bool AreaSequenceSettingWidget::isAreaSequenceComplete() const
{
    return m_table && m_table->isComplete();
}

QVector<AreaSequenceDestination> AreaSequenceSettingWidget::actualAreaSequence() const
{
    return m_table ? m_table->actualAreaSequence() : QVector<AreaSequenceDestination>();
}

void AreaSequenceSettingWidget::setAreaSequence(const QVector<AreaSequenceDestination> &sequence)
{
    if (!m_table)
        return;
    // Rows without a record would otherwise keep their old destinations. Each step announces
    // itself, so listeners also hear of half-filled states.
    m_table->setAllCombination(Qt::Unchecked);
    for (const AreaSequenceDestination &record : sequence)
        m_table->setDestination(record.areaId(), record.destination());
}

void AreaSequenceSettingWidget::setEncoderEnabled(bool enabled)
{
    if (m_table)
        m_table->setEncoderEnabled(enabled);
}

void AreaSequenceSettingWidget::setStaticAreas(const QList<int> &areas)
{
    if (m_table)
        m_table->setStaticAreas(areas);
}

QList<int> AreaSequenceSettingWidget::staticAreas() const
{
    return m_table ? m_table->staticAreas() : QList<int>();
}

void AreaSequenceSettingWidget::setSelectAllChecked(bool checked)
{
    // A changed state goes through changeSelectAllStates() and so rewrites the rows.
    m_ui->selectAllCheck->setChecked(checked);
}

void AreaSequenceSettingWidget::resizeTableRows()
{
    if (m_table)
        m_table->resizeRowsToContents();
}

void AreaSequenceSettingWidget::setActiveAreaCount(int value)
{
    // Kept as given, while the table caps its own copy, so the two can differ.
    m_activeAreaCount = value;
    if (m_table)
        m_table->setAreaCount(value);
}

void AreaSequenceSettingWidget::changeSelectAllStates(int state)
{
    // A box once shown partly checked cycles through three states: a click
    // on the unchecked box arrives as partly checked and means select all.
    if (state == Qt::PartiallyChecked) {
        // Without the blocker this correction would emit stateChanged and enter this slot again.
        const QSignalBlocker blocker(m_ui->selectAllCheck);
        m_ui->selectAllCheck->setCheckState(Qt::Checked);
        state = Qt::Checked;
    }
    if (m_table)
        m_table->setAllCombination(Qt::CheckState(state));
    emit actualAreaSequenceChanged();
}

void AreaSequenceSettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void AreaSequenceSettingWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    resizeTableRows();
}

void AreaSequenceSettingWidget::showOverallState()
{
    if (!m_table)
        return;
    // Unblocked, a partly checked result would reach changeSelectAllStates() as if clicked and
    // fill every row: one full row among three would become three.
    const QSignalBlocker blocker(m_ui->selectAllCheck);
    m_ui->selectAllCheck->setCheckState(m_table->allCombinationState());
}
