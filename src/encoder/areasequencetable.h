#pragma once

#include "areasequencedestination.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTableView>
#include <QVector>

class AreaSequenceTableDelegate;
class AreaSequenceTableModel;

// The area-sequence editor: one row per candidate area ("From area n") with
// the areas that may become active after it. The candidates are the areas
// 0 .. areaCount - 1, or the encoder patterns' static areas while encoder
// input is on; with fewer than two candidates the rows stay as they are.
class AreaSequenceTable : public QTableView
{
    Q_OBJECT
    Q_PROPERTY(bool encoderEnabled READ encoderEnabled WRITE setEncoderEnabled NOTIFY
                   encoderEnabledChanged)
    Q_PROPERTY(int areaCount READ areaCount WRITE setAreaCount NOTIFY areaCountChanged)
    Q_PROPERTY(
        QList<int> staticAreas READ staticAreas WRITE setStaticAreas NOTIFY staticAreasChanged)

public:
    explicit AreaSequenceTable(QWidget *parent = nullptr);

    bool encoderEnabled() const { return m_encoderEnabled; }
    int areaCount() const { return m_areaCount; }
    QList<int> staticAreas() const { return m_staticAreas; }

    bool isComplete() const;
    Qt::CheckState allCombinationState() const;
    QVector<AreaSequenceDestination> actualAreaSequence() const;
    AreaSequenceTableModel *sequenceModel() const;

    // As wide as the row titles and every column whole, the "To areas"
    // pickers' texts included, with room for the vertical scroll bar: the
    // page that holds the table asks for that room rather than scrolling
    // the table sideways.
    QSize minimumSizeHint() const override;

signals:
    void allCombinationChanged(Qt::CheckState state);
    void encoderEnabledChanged(bool encoderEnabled);
    void areaCountChanged(int areaCount);
    void staticAreasChanged(const QList<int> &staticAreas);
    void itemActiveStateChanged();
    void areaSequenceChanged();

public slots:
    void setEncoderEnabled(bool encoderEnabled);
    // Counts above the scanner's area count are taken as that count.
    void setAreaCount(int areaCount);
    void setStaticAreas(const QList<int> &staticAreas);
    void setAllCombination(Qt::CheckState state);
    // Gives the row of the area the destinations; nothing when the area has
    // no row.
    void setDestination(int areaId, const QVector<int> &args);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateAreaIdHash();

    QPointer<AreaSequenceTableModel> m_model;
    QPointer<AreaSequenceTableDelegate> m_delegate;
    bool m_encoderEnabled = false;
    int m_areaCount = 0;
    QList<int> m_staticAreas;
    QHash<int, int> m_areaIdHash;
};
