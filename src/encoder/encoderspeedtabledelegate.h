#pragma once

#include <QPair>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVector>

// The cell editors of the velocity band table: spin boxes limited per row for
// the velocities and an area picker for the area.
class EncoderSpeedTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)
    Q_PROPERTY(int minSpeed READ minSpeed WRITE setMinSpeed NOTIFY minSpeedChanged)
    Q_PROPERTY(int maxSpeed READ maxSpeed WRITE setMaxSpeed NOTIFY maxSpeedChanged)

public:
    // (minimum, maximum) of one editor.
    using SpeedMinMax = QPair<int, int>;

    explicit EncoderSpeedTableDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    int areaCount() const { return m_areaCount; }
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    QStringList comments() const { return m_comments; }
    // The limits of a row's From and To editors; (0, 0) pairs for a row
    // without limits.
    QPair<SpeedMinMax, SpeedMinMax> rowRange(int row) const { return m_rowRanges.value(row); }
    int rangeCount() const { return m_rowRanges.size(); }

signals:
    void areaCountChanged(int count);
    void minSpeedChanged(int speed);
    void maxSpeedChanged(int speed);
    // The area picker of the open editor chose an area.
    void areaComboChanged(int area);

public slots:
    // Every row's From and To limits.
    void setSpeedRange(int min, int max);
    // Appends rows limited to the velocity limits or removes rows at the end.
    void setRowCount(int count);
    void setAreaCount(int count);
    void setMinSpeed(int speed);
    void setMaxSpeed(int speed);
    void setFromSpeedMin(int row, int min);
    void setFromSpeedMax(int row, int max);
    void setToSpeedMin(int row, int min);
    void setToSpeedMax(int row, int max);
    void setComments(const QStringList &comments);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hasRow(int row) const { return row >= 0 && row < m_rowRanges.size(); }

    int m_areaCount = 0;
    int m_minSpeed = -2000;
    int m_maxSpeed = 2000;
    QVector<QPair<SpeedMinMax, SpeedMinMax>> m_rowRanges;
    QStringList m_comments;
};
