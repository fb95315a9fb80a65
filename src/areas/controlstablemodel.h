#ifndef CONTROLSTABLEMODEL_H
#define CONTROLSTABLEMODEL_H

#include <QAbstractTableModel>
#include <QPointF>

class ControlFrame;
class RegionObject;

// The controls of one region as rows of numbers, in the frame the plot shows
// them: X and Y in millimetres, or R in millimetres and Th in degrees. When
// the region has more points than controls a last row, the add row, takes a
// new point. The model follows its region: every change of the region
// re-reads the rows, except the changes the model makes itself.
class ControlsTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(bool flipped READ flipped WRITE setFlipped NOTIFY flippedChanged)
    Q_PROPERTY(CoordinateType coordinateType READ coordinateType WRITE setCoordinateType NOTIFY
                   coordinateTypeChanged)
    Q_PROPERTY(double minSensorRange READ minSensorRange WRITE setMinSensorRange NOTIFY
                   minSensorRangeChanged)

public:
    enum CoordinateType : int { CartesianCoordinate = 0, PolarCoordinate = 1 };
    Q_ENUM(CoordinateType)
    enum Column : int { LabelColumn = 0, FirstColumn = 1, SecondColumn = 2, ColumnCount = 3 };
    Q_ENUM(Column)

    explicit ControlsTableModel(QObject *parent = nullptr);
    ~ControlsTableModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    double rotation() const { return m_rotation; }
    bool flipped() const { return m_flipped; }
    CoordinateType coordinateType() const { return m_coordinateType; }
    double minSensorRange() const { return m_minSensorRange; }
    RegionObject *region() const { return m_region; }

    // Adds the point given in user coordinates (X and Y, or R and Th) when
    // it lies no closer to the scanner than the minimum sensor range.
    void addPoint(const QPointF &userPoint);
    // Replaces the region's shape by the points of a clipboard text, in one
    // change of the region. Lines whose point cannot be added are skipped;
    // without any point to add the region stays as it is. False when a field
    // was not a number, or when the text holds more points than the region
    // can (then nothing changes).
    bool pasteContent(const QString &text);
    // Every row's coordinates as clipboard text.
    QString copyContent() const;

public slots:
    void setRotation(double value);
    void setFlipped(bool state);
    void setMinSensorRange(double value);
    void setRegion(RegionObject *region);
    void setCoordinateType(ControlsTableModel::CoordinateType value);
    // The region goes back to its default point set.
    void clear();

signals:
    void rotationChanged(double rotation);
    void flippedChanged(bool flipped);
    void coordinateTypeChanged(ControlsTableModel::CoordinateType coordinateType);
    void minSensorRangeChanged(double minSensorRange);

private:
    ControlFrame frame() const;
    bool isAddRow(int row) const;
    // The user coordinates of a scanner point, and back.
    QPointF toUser(const QPointF &point) const;
    QPointF fromUser(const QPointF &userPoint) const;
    bool mayAdd(const QPointF &point) const;
    void announceCoordinates();
    // Runs a change of the region inside one model reset, with the region's
    // own notices kept from resetting the model again.
    template<typename Change>
    void changeRegion(Change change);
    void onRegionChanged();
    void onRegionDestroyed();

    CoordinateType m_coordinateType = CartesianCoordinate;
    RegionObject *m_region = nullptr;
    bool m_busy = false;
    double m_rotation = 0;
    bool m_flipped = false;
    double m_minSensorRange = 0;
};

Q_DECLARE_METATYPE(ControlsTableModel::CoordinateType)

#endif // CONTROLSTABLEMODEL_H
