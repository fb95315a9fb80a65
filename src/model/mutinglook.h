#ifndef MUTINGLOOK_H
#define MUTINGLOOK_H

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;
class QPainterPath;

// How a muting region is drawn wherever areas are drawn (the area canvas,
// the area previews, the report's and the PDF's area pictures) and in the
// legends that name the region colours: its zone outlined in its colour and
// lightly hatched in it, drawn over its protection region, so that a muting
// region covering its protection region exactly is plainly seen. Width and
// spacing are device pixels whatever the painter's scale, turn or flip.
class MutingLook
{
public:
    // Draws the zone, given in the painter's coordinates, in that colour;
    // a picture shown at 1/scale of its size is drawn with widths and
    // spacing that many times larger.
    static void paint(QPainter *painter, const QPainterPath &zone, const QColor &colour,
                      qreal scale = 1);

    // A legend swatch of that size in that colour: a square drawn in the
    // look on white.
    static QImage swatch(const QSize &size, const QColor &colour);
};

#endif // MUTINGLOOK_H
