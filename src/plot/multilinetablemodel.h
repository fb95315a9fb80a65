#ifndef MULTILINETABLEMODEL_H
#define MULTILINETABLEMODEL_H

#include <QAbstractTableModel>
#include <QLineF>
#include <QVector>

// The points of a typed chain of lines, in the user's X/Y frame. The table
// always ends with a (0, 0) row, marked "+", where the next point is typed;
// typed points snap to the scanner's angle grid within the maximum distance.
class MultiLineTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit MultiLineTableModel(QObject *parent = nullptr);
    ~MultiLineTableModel() override;

    int maxRange() const { return m_maxDistance; }
    // Stores the maximum distance and empties the table.
    void setMaxRange(int distance);
    QVector<QPointF> points() const { return m_points; }
    // The segments between the typed points; the "+" row takes no part.
    QVector<QLineF> lines() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

public slots:
    void reset();

private:
    QPointF snapped(QPointF point) const;

    QVector<QPointF> m_points{QPointF(0, 0)};
    int m_maxDistance = 0;
    double m_angleStep = 0.25;
};

#endif // MULTILINETABLEMODEL_H
