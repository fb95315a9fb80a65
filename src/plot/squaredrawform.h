#ifndef SQUAREDRAWFORM_H
#define SQUAREDRAWFORM_H

#include "shapeformrows.h"

#include <QVector>
#include <QWidget>

// Typed rectangle: centre, width and height in the user's frame, emitted as
// the closed outline the rubber-band rectangle tool emits.
class SquareDrawForm : public QWidget
{
    Q_OBJECT
public:
    explicit SquareDrawForm(QWidget *parent = nullptr);
    ~SquareDrawForm() override;

    int maxRange() const { return m_maxRange; }
    void setMaxRange(int range);

signals:
    void squareReady(QVector<QPointF> points);

public slots:
    void okButtonClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    ShapeFormRows::Frame m_frame;
    ShapeFormRows::Row<QSpinBox> m_centre;
    ShapeFormRows::Row<QSpinBox> m_dimension;
    int m_maxRange = 20000;
};

#endif // SQUAREDRAWFORM_H
