#pragma once

#include <QMetaType>
#include <QObject>
#include <QVector>

// One row of the area-sequence table: the areas assigned as destinations of
// area areaId, and the row's "all assigned" flag. Used as a value inside
// vectors; copies have no parent. Nothing checks that the numbers are valid
// areas or that the flag agrees with the list.
class AreaSequenceDestination : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int areaId READ areaId WRITE setAreaId NOTIFY areaIdChanged)
    Q_PROPERTY(
        QVector<int> destination READ destination WRITE setDestination NOTIFY destinationChanged)
    Q_PROPERTY(bool allAssigned READ allAssigned WRITE setAllAssigned NOTIFY allAssignedChanged)

public:
    explicit AreaSequenceDestination(QObject *parent = nullptr, int areaId = 0,
                                     const QVector<int> &destination = QVector<int>(),
                                     bool allAssigned = false);
    AreaSequenceDestination(const AreaSequenceDestination &other);
    // Vectors of rows need assignment; it copies the three values only.
    AreaSequenceDestination &operator=(const AreaSequenceDestination &other);

    bool operator==(const AreaSequenceDestination &other) const;
    bool operator!=(const AreaSequenceDestination &other) const { return !(*this == other); }

    int areaId() const { return m_areaId; }
    QVector<int> destination() const { return m_destination; }
    bool allAssigned() const { return m_allAssigned; }

public slots:
    void setDestination(const QVector<int> &destination);
    void setAllAssigned(bool assigned);
    void setAreaId(int areaId);

signals:
    void destinationChanged(const QVector<int> &destination);
    void allAssignedChanged(bool allAssigned);
    void areaIdChanged(int areaId);

private:
    int m_areaId;
    QVector<int> m_destination;
    bool m_allAssigned;
};

Q_DECLARE_METATYPE(AreaSequenceDestination)
