#ifndef DETECTIONTABLEMODEL_H
#define DETECTIONTABLEMODEL_H

#include "detectionstatusitem.h"
#include "detectiontabletypes.h"

#include <QAbstractTableModel>
#include <QVector>

// The rows of the output-status table: name, present state (a bool for the
// lamp) and history (a QQueue<qlonglong> for the graph). The monitor page
// hands it a fresh list with every status. A list with other rows resets the
// model; new states of the same rows report the changed cells.
class DetectionTableModel : public QAbstractTableModel, public DetectionTableTypes
{
    Q_OBJECT

public:
    explicit DetectionTableModel(QObject *parent = nullptr);

    // The row's translated name with the number ("Protection1", as the
    // function tree names the region); empty for an unknown type.
    static QString rowName(int type, int number);

    QVector<DetectionStatusItem> detectionList() const { return m_list; }
    // Empties the list within a model reset.
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

public slots:
    void setDetectionList(QVector<DetectionStatusItem> list);

private:
    QVector<DetectionStatusItem> m_list;
};

#endif // DETECTIONTABLEMODEL_H
