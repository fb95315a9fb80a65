/*
 * Ties a combo box to a list model and keeps track of the setting's local value while items,
 * language or rows change. That value belongs to the current row or, while no row is current, is a
 * held value that no item carries. Both initialize() overloads refill the model and choose a row;
 * setLocalValue() looks a value up in it. They block the box's signals meanwhile and send
 * localValueChanged themselves, whereas other row changes are reported by the handler connected in
 * the constructor. A model reset is bracketed by a remember and a restore step.
 */
#include "comboboxmanager.h"

#include "comboboxmodel.h"
#include "descriptorkeys.h"
#include "externalvaluesource.h"
#include "valuehelpers.h"

ComboBoxManager::ComboBoxManager(QWidget *parent, ExternalValueSource *source)
    : WidgetManager(parent, source), m_comboBox(new QComboBox(parent)),
      m_model(new ComboBoxModel(this))
{
    setEditor(m_comboBox);
    // Attached before modelReset is connected below: Qt calls slots in the order of connection, so
    // the box makes its own jump first and restoreRowAfterReset() corrects it afterwards.
    m_comboBox->setModel(m_model);
    useNormalWeight(m_comboBox);
    connect(m_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int row) {
        if (row >= 0)
            m_unknownValue = QVariant();
        emit localValueChanged(localValue());
    });
    connect(this, &WidgetManager::languageChanged, m_model, &ComboBoxModel::setLanguage);
    // The combo box jumps to row 0 on a reset; a new language must not
    // change the chosen value.
    connect(m_model, &ComboBoxModel::modelAboutToBeReset, this,
            &ComboBoxManager::rememberRowBeforeReset);
    connect(m_model, &ComboBoxModel::modelReset, this, &ComboBoxManager::restoreRowAfterReset);
}

void ComboBoxManager::rememberRowBeforeReset()
{
    m_rowBeforeReset = m_comboBox ? m_comboBox->currentIndex() : -1;
    // The model still holds its old rows here, so this is the value from before the change.
    m_valueBeforeReset = localValue();
    // blockSignals() returns the former state, which lets the restore step tell a caller's block
    // from its own.
    m_blockedBeforeReset = m_comboBox && m_comboBox->blockSignals(true);
}

void ComboBoxManager::restoreRowAfterReset()
{
    if (!m_comboBox)
        return;
    // Row 4 of a list that now has 3 rows fails the test, and the row the box chose by itself
    // stays. Row -1 is restored only when a held value explains it.
    if (m_rowBeforeReset >= 0 ? m_rowBeforeReset < m_model->rowCount() : m_unknownValue.isValid())
        m_comboBox->setCurrentIndex(m_rowBeforeReset);
    m_comboBox->blockSignals(m_blockedBeforeReset);
    // A row that is gone changes the value; tell it unless a refill that
    // reports its own choice is running.
    if (!m_blockedBeforeReset && localValue() != m_valueBeforeReset)
        emit localValueChanged(localValue());
}

namespace {

// An item's "value" as an integer; -1 when it is not a number.
int itemValueAsInt(const QJsonObject &item)
{
    const QJsonValue value = item.value(DescriptorKeys::Value);
    const QVariant converted
        = value.isString() ? cStyleIntegerOrText(value.toString()) : value.toVariant();
    bool ok = false;
    const int number = converted.toInt(&ok);
    // toInt() also parses a numeric QString, so text that was left as text is told apart by its
    // type.
    return ok && converted.userType() != QMetaType::QString ? number : -1;
}

} // namespace

void ComboBoxManager::initialize(const QJsonArray &items, const QVariant &defaultValue)
{
    initializeBase(items, defaultValue);
    if (!m_comboBox)
        return;
    const QSignalBlocker blocker(m_comboBox.data());
    const QVariant unknown = heldUnknownValue();
    const int previous = m_comboBox->currentIndex();
    int reselect = -1;
    bool extraIsNumber = false;
    const int extra = extraValue().toInt(&extraIsNumber);
    if (extraValue().isValid() && extraIsNumber)
        reselect = extra;

    QJsonArray offered;
    int found = -1;
    ExternalValueSource *source = externalValueSource();
    for (const QJsonValue &element : items) {
        if (!element.isObject())
            continue;
        const QJsonObject item = element.toObject();
        if (!source || source->isItemAvailable(item))
            offered.append(item);
        if (item.contains(DescriptorKeys::MinimumWidth))
            m_comboBox->setMinimumWidth(
                qBound(0, item.value(DescriptorKeys::MinimumWidth).toInt(), QWIDGETSIZE_MAX));
        // The -1 that itemValueAsInt() gives for a non-number cannot match, because only a
        // reselect of 0 or more is looked for.
        if (reselect >= 0 && item.contains(DescriptorKeys::Value)
            && itemValueAsInt(item) == reselect)
            found = reselect;
    }
    m_model->setItems(offered);

    if (found >= 0) {
        setLocalValue(found);
        return;
    }
    if (unknown.isValid() && reselect < 0) {
        // A value no item carried stays as it came unless the new items
        // carry it.
        m_unknownValue = QVariant();
        const int row = m_model->indexOfValue(unknown);
        if (row >= 0)
            m_comboBox->setCurrentIndex(row);
        else
            showUnknownValue(unknown);
        emit localValueChanged(localValue());
        return;
    }
    m_unknownValue = QVariant();
    const int rows = m_model->rowCount();
    int row = previous >= 0 ? previous : m_model->indexOfValue(defaultValue);
    // No item carried the extra value, so it serves as a row number: 7 with three rows becomes row
    // 2 below, and a list without rows gives -1.
    if (reselect >= 0)
        row = reselect;
    if (row >= rows)
        row = rows - 1;
    m_comboBox->setCurrentIndex(row);
    // Reported even when the row is the same, as the new items may give it another value.
    emit localValueChanged(localValue());
}

void ComboBoxManager::initialize(const QJsonObject &item, const QVariant &defaultValue)
{
    initializeBase(item, defaultValue);
    if (!m_comboBox)
        return;
    const QSignalBlocker blocker(m_comboBox.data());
    const int previous = m_comboBox->currentIndex();
    m_model->setItems(item);
    m_comboBox->setCurrentIndex(previous >= 0 ? previous : 0);
    emit localValueChanged(localValue());
}

QVariant ComboBoxManager::localValue() const
{
    if (!m_comboBox)
        return QVariant();
    const QVariant unknown = heldUnknownValue();
    // Without a current row or a held value, value(-1) gives an invalid QVariant.
    return unknown.isValid() ? unknown : m_model->value(m_comboBox->currentIndex());
}

QVariant ComboBoxManager::heldUnknownValue() const
{
    return m_comboBox && m_comboBox->currentIndex() < 0 ? m_unknownValue : QVariant();
}

// Both callers block the box's signals and report the value themselves.
void ComboBoxManager::showUnknownValue(const QVariant &value)
{
    m_unknownValue = value;
    m_comboBox->setCurrentIndex(-1);
}

QString ComboBoxManager::localText() const
{
    return m_comboBox ? m_model->index(m_comboBox->currentIndex()).data().toString() : QString();
}

QString ComboBoxManager::remoteText() const
{
    // indexOfValue() gives -1 for a remote value that is not listed, and the invalid index then
    // yields an empty text.
    return m_model->index(m_model->indexOfValue(remoteValue())).data().toString();
}

void ComboBoxManager::setLocalValue(const QVariant &value)
{
    if (!m_comboBox)
        return;
    const int row = m_model->indexOfValue(value);
    // A value kept without row takes its row once the items carry it.
    if (localValue() == value && !(row >= 0 && heldUnknownValue().isValid()))
        return;
    const QSignalBlocker blocker(m_comboBox.data());
    if (row < 0 && value.isValid()) {
        // Shown as no row and kept as it came, never replaced by a listed
        // value the user did not choose.
        showUnknownValue(value);
        emit localValueChanged(localValue());
        return;
    }
    m_unknownValue = QVariant();
    // The row is -1 here only for an invalid value that no item carries; it takes row 0, if there
    // is one.
    const int shown = qMax(row, 0);
    if (shown < m_model->rowCount() && shown != m_comboBox->currentIndex()) {
        m_comboBox->setCurrentIndex(shown);
        emit localValueChanged(localValue());
    }
}

QString ComboBoxManager::extraText() const
{
    return m_comboBox ? m_model->field(m_comboBox->currentIndex()) : QString();
}

int ComboBoxManager::itemCount() const
{
    return m_model->rowCount();
}
