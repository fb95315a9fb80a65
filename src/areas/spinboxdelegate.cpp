/*
 * Creates and serves the spin boxes that edit table cells. The coordinate type and the maximum
 * held by the delegate decide an editor's range and decimals when it is created; the value then
 * travels from the model into the editor and back through the edit role. Setters signal real
 * changes only.
 */
#include "spinboxdelegate.h"

#include <QDoubleSpinBox>

SpinBoxDelegate::SpinBoxDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

SpinBoxDelegate::~SpinBoxDelegate() = default;

double SpinBoxDelegate::editorBound() const
{
    // A maximum of 100 gives 100, while 0 or a negative one gives 32767.
    return m_maximum > 0 ? m_maximum : CoordinateLimit;
}

QWidget *SpinBoxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &index) const
{
    auto *editor = new QDoubleSpinBox(parent);
    const double bound = editorBound();
    if (m_coordinateType == ControlsTableModel::CartesianCoordinate) {
        editor->setRange(-bound, bound);
        editor->setDecimals(4);
    } else if (index.column() == ControlsTableModel::FirstColumn) {
        editor->setRange(0, bound);
        editor->setDecimals(0);
    } else if (index.column() == ControlsTableModel::SecondColumn) {
        // Decimals come before the range because the spin box rounds its limits to the current
        // precision: at the default two decimals 359.9999 would become 360.
        editor->setDecimals(4);
        editor->setRange(-359.9999, 359.9999);
    }
    return editor;
}

void SpinBoxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The spin box clamps what it is given, so with a bound of 100 a stored 250 shows as 100.
    if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor))
        spinBox->setValue(index.data(Qt::EditRole).toDouble());
}

void SpinBoxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                   const QModelIndex &index) const
{
    auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spinBox || !model)
        return;
    // Parses text still being typed, so that value() below reflects it.
    spinBox->interpretText();
    model->setData(index, spinBox->value(), Qt::EditRole);
}

void SpinBoxDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void SpinBoxDelegate::setMinimum(double minimum)
{
    if (m_minimum == minimum)
        return;
    m_minimum = minimum;
    emit minimumChanged(minimum);
}

void SpinBoxDelegate::setMaximum(double maximum)
{
    if (m_maximum == maximum)
        return;
    m_maximum = maximum;
    emit maximumChanged(maximum);
}

void SpinBoxDelegate::setCoordinateType(ControlsTableModel::CoordinateType coordinateType)
{
    // Returning on an equal value keeps two objects bound to each other from signalling in a loop.
    // An editor already open keeps the range it was created with.
    if (m_coordinateType == coordinateType)
        return;
    m_coordinateType = coordinateType;
    emit coordinateTypeChanged(coordinateType);
}
