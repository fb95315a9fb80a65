/*
 * Supplies the editors of the speed table, a spin box for a start or end and a drop-down for the
 * area, and carries values between them and the model. It stores one range for the start and one
 * for the end of each row, which the table keeps up to date. These ranges, the area names and the
 * area count are read when an editor is created, so later changes do not reach an open one. Speeds
 * reach the model when the edit is committed, while a chosen area is also signalled at once.
 */
#include "encoderspeedtabledelegate.h"

#include "encoderspeedtablemodel.h"
#include "selectareacombobox.h"

#include <QEvent>
#include <QSpinBox>

EncoderSpeedTableDelegate::EncoderSpeedTableDelegate(QObject *parent) : QStyledItemDelegate(parent)
{}

QWidget *EncoderSpeedTableDelegate::createEditor(QWidget *parent,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    const int row = index.row();
    switch (index.column()) {
    case EncoderSpeedTableModel::FromSpeedColumn:
    case EncoderSpeedTableModel::ToSpeedColumn: {
        auto *spinBox = new QSpinBox(parent);
        // A row without stored ranges leaves the spin box at Qt's default of 0 to 99.
        if (hasRow(row)) {
            const SpeedMinMax range = index.column() == EncoderSpeedTableModel::FromSpeedColumn
                                          ? m_rowRanges.at(row).first
                                          : m_rowRanges.at(row).second;
            spinBox->setRange(range.first, range.second);
        }
        return spinBox;
    }
    case EncoderSpeedTableModel::AreaColumn: {
        auto *combo = new SelectAreaComboBox(parent);
        combo->setComments(m_comments);
        combo->setItemCount(m_areaCount);
        // Connected after the list is filled, so that filling it is not reported as a choice of
        // area.
        connect(combo, &SelectAreaComboBox::currentIndexChanged, this,
                &EncoderSpeedTableDelegate::areaComboChanged);
        combo->installEventFilter(const_cast<EncoderSpeedTableDelegate *>(this));
        return combo;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void EncoderSpeedTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int value = index.data(Qt::EditRole).toInt();
    if (auto *spinBox = qobject_cast<QSpinBox *>(editor)) {
        spinBox->setValue(value);
    } else if (auto *combo = qobject_cast<SelectAreaComboBox *>(editor)) {
        // Showing the stored area is not a choice by the user; unblocked, it would emit
        // areaComboChanged and the table would write the value back.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(value);
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void EncoderSpeedTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    if (auto *spinBox = qobject_cast<QSpinBox *>(editor)) {
        // Takes in text that is still being typed, so that value() agrees with what the box shows.
        spinBox->interpretText();
        model->setData(index, spinBox->value(), Qt::EditRole);
    } else if (auto *combo = qobject_cast<SelectAreaComboBox *>(editor)) {
        model->setData(index, combo->currentIndex(), Qt::EditRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void EncoderSpeedTableDelegate::updateEditorGeometry(QWidget *editor,
                                                     const QStyleOptionViewItem &option,
                                                     const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void EncoderSpeedTableDelegate::setSpeedRange(int min, int max)
{
    // Limits set earlier for single rows are lost here, so they have to be set again afterwards.
    // Rows added later do not use these values but m_minSpeed and m_maxSpeed.
    for (auto &range : m_rowRanges)
        range = qMakePair(SpeedMinMax(min, max), SpeedMinMax(min, max));
}

// Rows that remain keep their ranges and new ones start with the overall limits for both start and
// end. Going from 2 rows to 4 leaves rows 0 and 1 alone and appends two.
void EncoderSpeedTableDelegate::setRowCount(int count)
{
    count = qMax(0, count);
    if (m_rowRanges.size() > count)
        m_rowRanges.resize(count);
    const SpeedMinMax limits(m_minSpeed, m_maxSpeed);
    while (m_rowRanges.size() < count)
        m_rowRanges.append(qMakePair(limits, limits));
}

void EncoderSpeedTableDelegate::setAreaCount(int count)
{
    if (count == m_areaCount)
        return;
    m_areaCount = count;
    emit areaCountChanged(count);
}

void EncoderSpeedTableDelegate::setMinSpeed(int speed)
{
    if (speed == m_minSpeed)
        return;
    m_minSpeed = speed;
    emit minSpeedChanged(speed);
}

void EncoderSpeedTableDelegate::setMaxSpeed(int speed)
{
    if (speed == m_maxSpeed)
        return;
    m_maxSpeed = speed;
    emit maxSpeedChanged(speed);
}

void EncoderSpeedTableDelegate::setFromSpeedMin(int row, int min)
{
    // The outer pair holds the start's range, then the end's; each inner pair holds the lowest
    // value, then the highest. Here first.first is thus the lowest start. Rows without an entry
    // are ignored, in this setter and the three below.
    if (hasRow(row))
        m_rowRanges[row].first.first = min;
}

void EncoderSpeedTableDelegate::setFromSpeedMax(int row, int max)
{
    if (hasRow(row))
        m_rowRanges[row].first.second = max;
}

void EncoderSpeedTableDelegate::setToSpeedMin(int row, int min)
{
    if (hasRow(row))
        m_rowRanges[row].second.first = min;
}

void EncoderSpeedTableDelegate::setToSpeedMax(int row, int max)
{
    if (hasRow(row))
        m_rowRanges[row].second.second = max;
}

void EncoderSpeedTableDelegate::setComments(const QStringList &comments)
{
    if (comments != m_comments)
        m_comments = comments;
}

bool EncoderSpeedTableDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // A closed drop-down ends the edit; the area was taken when it was chosen.
    if (event->type() == QEvent::Hide) {
        // No commitData is emitted, so closing this way does not ask for another write to the
        // model. Spin boxes fail the cast and are left to the base class.
        if (auto *combo = qobject_cast<SelectAreaComboBox *>(watched))
            emit closeEditor(combo, NoHint);
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
