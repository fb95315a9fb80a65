#ifndef SUPPORT_CANVASLABELS_H
#define SUPPORT_CANVASLABELS_H

#include <QImage>
#include <QPointF>
#include <QString>
#include <QVector>

class GraphicsView;

// A text a paint drew: where its baseline starts on the device and the
// angle (degrees) its baseline is turned by.
struct PaintedText
{
    QString text;
    QPointF at;
    int angle = 0;
};

// The texts a full paint of the canvas draws over the view's whole
// viewport: the grid's distance labels (the live scan and the regions draw
// no text).
QVector<PaintedText> canvasLabels(GraphicsView &view);

// The labels' texts turned by the angle, one entry for each label drawn:
// the labels of one axis.
QStringList labelsAtAngle(const QVector<PaintedText> &labels, int angle);

// What the window system shows of the view's viewport now (what the
// window's last paints left there, not a paint anew); null when the
// platform cannot tell.
QImage shownViewport(GraphicsView &view);
// The viewport painted anew as a whole.
QImage repaintedViewport(GraphicsView &view);

#endif // SUPPORT_CANVASLABELS_H
