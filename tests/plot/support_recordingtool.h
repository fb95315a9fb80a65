#ifndef SUPPORT_RECORDINGTOOL_H
#define SUPPORT_RECORDINGTOOL_H

#include "drawingobject.h"

#include <QGraphicsLineItem>
#include <QStringList>

#include <functional>

// A drawing tool that records every hook the scene calls, as
// "press 10,20 left" and the like.
class RecordingTool : public DrawingObject
{
    Q_OBJECT
public:
    explicit RecordingTool(QObject *parent = nullptr);

    void mouseDoubleClicked(QPointF position, Qt::MouseButton button) override;
    void mousePressed(QPointF position, Qt::MouseButton button) override;
    void mouseMoved(QPointF position, Qt::MouseButton button) override;
    void mouseReleased(QPointF position, Qt::MouseButton button) override;
    void cancel() override;
    QGraphicsItem *rubberBandItem() override { return &m_band; }

    // The kinds of the recorded calls only ("press", "move", ...).
    QStringList kinds() const;

    QStringList calls;
    std::function<void()> onPress;

private:
    void record(const QString &kind, QPointF position, Qt::MouseButton button);

    QGraphicsLineItem m_band;
};

#endif // SUPPORT_RECORDINGTOOL_H
