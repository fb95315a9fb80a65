#ifndef DETECTIONTABLEDELEGATE_H
#define DETECTIONTABLEDELEGATE_H

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>

// Paints the output-status table: the status column as a lamp (red for a
// true status, green for false) and the graph column as a line of the
// history. Neither column gets a background or a selection highlight; the
// name column is painted as usual.
class DetectionTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(QColor basisColor READ basisColor WRITE setBasisColor NOTIFY basisColorChanged)

public:
    explicit DetectionTableDelegate(QObject *parent = nullptr);

    QColor lineColor() const { return m_lineColor; }
    QColor basisColor() const { return m_basisColor; }
    QPixmap offPicture() const { return m_offPicture; }
    QPixmap onPicture() const { return m_onPicture; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

public slots:
    void setLineColor(QColor lineColor);
    void setBasisColor(QColor color);

signals:
    void lineColorChanged(QColor lineColo);
    void basisColorChanged(QColor color);

private:
    void paintLamp(QPainter *painter, const QRect &cell, const QVariant &data) const;
    void paintGraph(QPainter *painter, const QRect &cell, const QVariant &data) const;

    QColor m_lineColor = Qt::darkBlue;
    QColor m_basisColor = Qt::red;
    QPixmap m_offPicture;
    QPixmap m_onPicture;
};

#endif // DETECTIONTABLEDELEGATE_H
