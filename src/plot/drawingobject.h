#ifndef DRAWINGOBJECT_H
#define DRAWINGOBJECT_H

#include <QObject>
#include <QPointF>

class QGraphicsItem;
class QPen;

// Base of the rubber-band tools that draw a shape with the mouse and emit it
// in scene millimetres. The scene feeds the hooks to the enabled tools only;
// a tool never checks its own enabled flag.
class DrawingObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY onEnabledChanged)

public:
    explicit DrawingObject(QObject *parent = nullptr);
    ~DrawingObject() override;

    bool isEnabled() const { return m_enabled; }
    bool isStarted() const { return m_started; }

    virtual void mouseDoubleClicked(QPointF position, Qt::MouseButton button);
    virtual void mousePressed(QPointF position, Qt::MouseButton button) = 0;
    virtual void mouseMoved(QPointF position, Qt::MouseButton button) = 0;
    virtual void mouseReleased(QPointF position, Qt::MouseButton button) = 0;
    // Drops the shape being drawn and reports an empty one.
    virtual void cancel() = 0;
    // The rubber band shown while drawing; it belongs to the tool.
    virtual QGraphicsItem *rubberBandItem() = 0;

signals:
    void onDrawingReady(QPointF startPoint, QPointF endPoint);
    void onEnabledChanged(bool value);

public slots:
    // Emits on every call, changed or not.
    void setEnabled(bool value);

protected:
    // The pen of every rubber band: black, one device pixel wide.
    static QPen rubberBandPen();
    // A left press starts a shape at the position; other buttons do nothing.
    bool startShape(QPointF position, Qt::MouseButton button);
    void reportCancelled();

    bool m_started = false;
    QPointF m_startPoint;

private:
    bool m_enabled = false;
};

#endif // DRAWINGOBJECT_H
