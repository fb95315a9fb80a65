#ifndef LINEDRAWFORM_H
#define LINEDRAWFORM_H

#include "shapeformrows.h"

#include <QWidget>

// Typed line: two points in the user's X/Y frame, emitted in the scene.
class LineDrawForm : public QWidget
{
    Q_OBJECT
public:
    explicit LineDrawForm(QWidget *parent = nullptr);
    ~LineDrawForm() override;

    int maxRange() const { return m_maxRange; }
    void setMaxRange(int range);

signals:
    void lineReady(QPointF start, QPointF end);

public slots:
    void okButtonClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    ShapeFormRows::Frame m_frame;
    ShapeFormRows::Row<QSpinBox> m_from;
    ShapeFormRows::Row<QSpinBox> m_to;
    int m_maxRange = 20000;
};

#endif // LINEDRAWFORM_H
