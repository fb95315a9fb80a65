#pragma once

#include "encoderspeedargs.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <QVector>

// The velocity bands of one encoder pattern, one row per band: from and to
// velocity (cm/s) and the area. The bands are chained: every row after the
// first starts 1 cm/s above the end of the row before it.
class EncoderSpeedTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int divisorCount READ divisorCount WRITE setDivisorCount NOTIFY divisorCountChanged)
    Q_PROPERTY(int minSpeed READ minSpeed WRITE setMinSpeed NOTIFY minSpeedChanged)
    Q_PROPERTY(int maxSpeed READ maxSpeed WRITE setMaxSpeed NOTIFY maxSpeedChanged)
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)
    Q_PROPERTY(QColor disabledColor READ disabledColor CONSTANT)
    Q_PROPERTY(QColor warningColor READ warningColor CONSTANT)

public:
    enum SpeedTableColumn {
        FromSpeedColumn = 0,
        ToSpeedColumn = 1,
        AreaColumn = 2,
        ColumnCount = 3
    };
    Q_ENUM(SpeedTableColumn)

    explicit EncoderSpeedTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    int divisorCount() const { return m_divisorCount; }
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    int areaCount() const { return m_areaCount; }
    QColor disabledColor() const { return m_disabledColor; }
    QColor warningColor() const { return m_warningColor; }

    // -1 for a row out of range.
    qint32 fromSpeed(int row) const;
    qint32 toSpeed(int row) const;
    int selectArea(int row) const;
    QList<qint32> fromSpeeds() const;
    QList<qint32> toSpeeds() const;
    QList<int> selectAreas() const;
    QString commentOf(int area) const;

    // Red text: a velocity in the forbidden band around standstill.
    bool isInvalidVelocity(const QModelIndex &index) const;
    // Grey: a from velocity that follows the row before.
    bool isFollowerFrom(const QModelIndex &index) const;

signals:
    void divisorCountChanged(int count);
    void minSpeedChanged(int speed);
    void maxSpeedChanged(int speed);
    void areaCountChanged(int count);
    void commentsChanged(const QStringList &comments);

public slots:
    // Resizes the rows inside a model reset when the count differs; new rows
    // span the velocity limits in area 0.
    void setDivisorCount(int count);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    void setAreaCount(int count);
    void setFromSpeed(int row, qint32 speed);
    // Stores the row's end and chains the later rows.
    void setToSpeed(int row, qint32 speed);
    void setSelectArea(int row, int area);
    void setComments(const QStringList &comments);

private:
    bool hasRow(int row) const { return row >= 0 && row < m_rows.size(); }
    void emitCellChanged(int row, int column);

    int m_divisorCount = 0;
    int m_minSpeed = -2000;
    int m_maxSpeed = 2000;
    QVector<EncoderSpeedArgs> m_rows;
    int m_areaCount = 0;
    QColor m_disabledColor{QStringLiteral("#C0C0C0")};
    QColor m_warningColor{Qt::red};
    QStringList m_comments;
};
