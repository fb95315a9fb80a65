/*
 * Keeps a checkable list of areas in its own item model, with a header item in row 0 and the area
 * id of each item under Qt::UserRole. A tick changes an item, the model's dataChanged calls
 * updateCheckStates(), and that adjusts which items are enabled before it emits
 * currentCheckStatesChanged(). Loops over the areas start at row 1 to pass over the header.
 */
#include "vcheckcombobox.h"

#include "checkboxdelegate.h"
#include "encodertexts.h"

#include <QStandardItemModel>

namespace {

// Above this many areas the ticks are limited to MaxChecked.
constexpr int UnlimitedAreas = 10;
constexpr int MaxChecked = 10;

} // namespace

VCheckComboBox::VCheckComboBox(QWidget *parent)
    : QComboBox(parent), m_model(new QStandardItemModel(this)),
      m_delegate(new CheckBoxDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    appendHeader();
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VCheckComboBox::currentItemChanged);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &VCheckComboBox::updateCheckStates);
}

QVector<int> VCheckComboBox::checkedAreas() const
{
    QVector<int> areas;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const QStandardItem *item = m_model->item(row);
        if (item->checkState() == Qt::Checked)
            areas.append(item->data(Qt::UserRole).toInt());
    }
    return areas;
}

QVector<int> VCheckComboBox::checkedAreasExcept(int areaId) const
{
    QVector<int> areas;
    for (int id : checkedAreas()) {
        if (id >= 0 && id != areaId)
            areas.append(id);
    }
    return areas;
}

void VCheckComboBox::setAreaNumbers(const QVector<int> &areas)
{
    m_model->removeRows(0, m_model->rowCount());
    appendHeader();
    // Each item is complete before appendRow(), so its flags and state are not reported through
    // dataChanged.
    for (int id : areas) {
        auto *item = new QStandardItem(areaText(id));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        item->setData(id, Qt::UserRole);
        m_model->appendRow(item);
    }
}

void VCheckComboBox::setDestinationArgs(const QVector<int> &args)
{
    for (int row = 1; row < m_model->rowCount(); ++row) {
        QStandardItem *item = m_model->item(row);
        if (args.contains(item->data(Qt::UserRole).toInt()))
            item->setCheckState(Qt::Checked);
    }
}

void VCheckComboBox::currentItemChanged(int)
{
    // Selects the header by its text; if another item was current, this enters the slot once more,
    // where the index no longer moves.
    setCurrentText(selectAreaText());
}

void VCheckComboBox::updateCheckStates()
{
    // Changing the items' flags reports through dataChanged again.
    if (m_updatingStates)
        return;
    m_updatingStates = true;
    const int checked = checkedAreas().size();
    // Nine ticks are handled as well as ten, to undo the limit: with 12 areas the tenth tick
    // disables the two open items, and removing one tick leaves nine and enables them again.
    // Ticked items stay enabled so that they can be cleared.
    if (m_model->rowCount() - 1 > UnlimitedAreas && checked >= MaxChecked - 1) {
        for (int row = 1; row < m_model->rowCount(); ++row) {
            QStandardItem *item = m_model->item(row);
            const bool enabled = checked < MaxChecked || item->checkState() == Qt::Checked;
            if (item->isEnabled() != enabled)
                item->setEnabled(enabled);
        }
    }
    m_updatingStates = false;
    emit currentCheckStatesChanged();
}

void VCheckComboBox::appendHeader()
{
    auto *header = new QStandardItem(selectAreaText());
    header->setFlags(Qt::NoItemFlags);
    header->setData(-1, Qt::UserRole);
    header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_model->appendRow(header);
}
