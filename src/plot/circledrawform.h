#ifndef CIRCLEDRAWFORM_H
#define CIRCLEDRAWFORM_H

#include "shapeformrows.h"

#include <QWidget>

// Typed arc: centre, radius and an opening from a start to an end angle in
// the user's frame. Angles snap to the scanner's angle step.
class CircleDrawForm : public QWidget
{
    Q_OBJECT
public:
    explicit CircleDrawForm(QWidget *parent = nullptr);
    ~CircleDrawForm() override;

    int maxRange() const { return m_maxRange; }
    void setMaxRange(int range);
    int angleSteps() const { return m_angleSteps; }
    // Steps per full turn; a count of zero or less is ignored.
    void setAngleSteps(int steps);
    // The angle rounded to the nearest step, a half step toward zero.
    double snappedAngle(double angle) const;

signals:
    void arcReady(QPointF center, double radius, double startAngle, double endAngle);

public slots:
    void okButtonClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    ShapeFormRows::Frame m_frame;
    ShapeFormRows::Row<QSpinBox> m_centre;
    ShapeFormRows::Row<QSpinBox> m_radius;
    ShapeFormRows::Row<QDoubleSpinBox> m_opening;
    int m_maxRange = 20000;
    int m_angleSteps = 1440;
};

#endif // CIRCLEDRAWFORM_H
