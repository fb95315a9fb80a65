#ifndef SPINBOXDELEGATE_H
#define SPINBOXDELEGATE_H

#include "controlstablemodel.h"

#include <QStyledItemDelegate>

// The numeric editor of the control-point tables: a spin box bounded by the
// region's maximum range (no bound set means the protocol's coordinate
// limit), whole millimetres for R, four decimals for X, Y and Th.
class SpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(ControlsTableModel::CoordinateType coordinateType READ coordinateType WRITE
                   setCoordinateType NOTIFY coordinateTypeChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY minimumChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)

public:
    // The largest coordinate a region point can carry, in millimetres.
    static constexpr double CoordinateLimit = 32767;

    explicit SpinBoxDelegate(QObject *parent = nullptr);
    ~SpinBoxDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    ControlsTableModel::CoordinateType coordinateType() const { return m_coordinateType; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // The bound the editors use: the maximum, or the coordinate limit when
    // the maximum sets none.
    double editorBound() const;

signals:
    void minimumChanged(double minimum);
    void maximumChanged(double maximum);
    void coordinateTypeChanged(ControlsTableModel::CoordinateType coordinateType);

public slots:
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setCoordinateType(ControlsTableModel::CoordinateType coordinateType);

private:
    double m_minimum = 0;
    double m_maximum = 100.0;
    ControlsTableModel::CoordinateType m_coordinateType = ControlsTableModel::CartesianCoordinate;
};

#endif // SPINBOXDELEGATE_H
