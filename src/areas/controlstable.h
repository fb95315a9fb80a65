#ifndef CONTROLSTABLE_H
#define CONTROLSTABLE_H

#include "controlstablemodel.h"

#include <QPointer>
#include <QTableView>

class AbstractRegionObject;
class SpinBoxDelegate;

// The control-point table of a region editor: the region's controls as
// numbers, edited with spin boxes, copied to and pasted from the system
// clipboard as plain text. The current row is kept across the resets that
// follow every change of the region.
class ControlsTable : public QTableView
{
    Q_OBJECT

public:
    explicit ControlsTable(QWidget *parent = nullptr);
    ~ControlsTable() override;

    void setCoordinateType(ControlsTableModel::CoordinateType type);
    void setRegion(AbstractRegionObject *region);

    ControlsTableModel *controlsModel() const { return m_model; }
    SpinBoxDelegate *spinBoxDelegate() const { return m_delegate; }
    AbstractRegionObject *region() const { return m_region; }
    // The longest value a column can show within the region's range.
    QString widestValue(int column) const;
    // Wide enough that every column shows its header and its longest value
    // whole.
    QSize minimumSizeHint() const override;

    // The base view's handler of inserted rows stays reachable beside the
    // signal of the same name.
    using QTableView::rowsInserted;

signals:
    void rowsInserted(int first, int last);
    void cellActivated(int row, int column);
    void keyPressed(Qt::Key key);

public slots:
    void setRotation(double value);
    void setFlipped(bool state);
    void setMinSensorRange(double value);
    void copy();
    // Replaces the region's shape by the clipboard's points; false when a
    // value was not a number or the text holds more points than the region.
    bool paste();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void onRegionDestroyed();
    void onAboutToReset();
    void onReset();

    AbstractRegionObject *m_region = nullptr;
    QPointer<SpinBoxDelegate> m_delegate;
    QPointer<ControlsTableModel> m_model;
    int m_savedRow = -1;
};

#endif // CONTROLSTABLE_H
