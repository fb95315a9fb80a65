#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areapreview.h"
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "areatableview.h"
#include "confirmwidget.h"
#include "plotareaform.h"
#include "qgraphicsselectablepathitem.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "regionview.h"
#include "reportareapictures.h"
#include "reportwidget.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "support_scangeometry.h"
#include "testprogram.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {

// Where areas are drawn.
enum class Place { AreaCanvas, AreaStrip, ConfirmCanvas, ReportCanvas, PdfPicture, Preview };

// The reference area and area 1 with one protection region fanned out at
// 2500 mm over the steps 200 to 880, with or without muting: switched on, the
// muting region takes its protection region's grid, so that it covers it
// exactly.
struct MutedAreas
{
    explicit MutedAreas(bool muting)
    {
        model.setRegionFactory(&factory);
        model.setRegionCount(8);
        model.setItemCount(2);
        model.markReferenceArea(false);
        model.setProtectionRange(5000);
        for (int row = 0; row < 2; ++row)
            model.localArea(row)->setEnabled(true);
        const QSharedPointer<AreaObject> area = model.localArea(1);
        area->setProtectionCount(1);
        area->setWarningCount(0);
        RegionObject *protection = area->regionObject(RegionType::ProtectionRegion, 0);
        QVector<RegionPoint> points = protection->points();
        for (int i = 0; i < points.size(); ++i) {
            const bool inside = i >= 200 && i <= 880;
            points[i].setPolar(inside ? 2500 : 0, points[i].angle);
            points[i].control = i == 200 || i == 880;
        }
        protection->setPoints(points);
        area->setMutingEnabled(muting);
        settings.referenceMonitorSetting()->setEnabled(false);
    }

    QVector<QSharedPointer<AreaObject>> list() const
    {
        return {model.localArea(0), model.localArea(1)};
    }

    RegionFactory factory;
    AreaTableModel model;
    SafetyData::SafetySensorSettings settings;
};

// What a place draws: the part of the page as shown (or the picture drawn
// without a page) and, on a page, what of it the muting could change: the
// canvas's scene drawn whole at one size, whatever the page's layout, or the
// area's cell in the strip; on a canvas also the outlines shown in the
// muting look and the region editors that hold a region.
struct Drawn
{
    QImage picture;
    QImage content;
    int mutingOutlines = 0;
    int editorsWithRegion = 0;
};

QImage sceneDrawn(QGraphicsScene *scene)
{
    QImage image(600, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), scene->sceneRect());
    return image;
}

void readCanvas(QWidget &page, PlotAreaForm *plot, Drawn &drawn)
{
    QGraphicsScene *scene = plot->findChild<QGraphicsView *>()->scene();
    drawn.content = sceneDrawn(scene);
    for (QGraphicsItem *item : scene->items()) {
        const auto *outline = dynamic_cast<QGraphicsSelectablePathItem *>(item);
        if (outline && outline->isVisible() && outline->mutingColour().isValid())
            ++drawn.mutingOutlines;
    }
    for (const RegionView *editor : page.findChildren<RegionView *>()) {
        if (editor->region())
            ++drawn.editorsWithRegion;
    }
}

// The current area's cell in the strip.
QImage currentCell(QTableView *strip)
{
    const QModelIndex cell
        = strip->model()->index(strip->currentIndex().row(), AbstractAreaTableModel::PreviewColumn);
    return strip->viewport()->grab(strip->visualRect(cell)).toImage();
}

// The part of the page as drawn once the page is on a screen; switchOff,
// when given, is done with the page shown (muting drawn), then the part is
// drawn again.
Drawn shownPart(QWidget &page, QWidget *part, const std::function<void()> &switchOff)
{
    page.resize(1280, 800);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return {};
    if (switchOff) {
        part->grab();
        switchOff();
        QCoreApplication::processEvents();
    }
    Drawn drawn;
    drawn.picture = part->grab().toImage();
    if (auto *plot = qobject_cast<PlotAreaForm *>(part))
        readCanvas(page, plot, drawn);
    else if (auto *strip = qobject_cast<QTableView *>(part))
        drawn.content = currentCell(strip);
    return drawn;
}

Drawn areaPage(MutedAreas &areas, bool strip, bool switchOff)
{
    SafetySensor sensor;
    describeScanner(sensor);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    page.setMutingEnabled(areas.model.localArea(1)->isMutingEnabled());
    page.areaTableModel()->localArea(1)->setContent(areas.model.localArea(1)->content());
    page.enterAreaEdition();
    QWidget *part = strip ? static_cast<QWidget *>(page.areaSelector()) : page.plotView();
    if (!switchOff)
        return shownPart(page, part, {});
    // As the function page does when its muting box is cleared.
    return shownPart(page, part, [&page]() { page.setMutingEnabled(false); });
}

// The areas handed to the page once more with muting switched off, as on
// entering the page again.
template<class Page>
std::function<void()> handedOffAgain(Page &page, MutedAreas &areas, bool switchOff)
{
    if (!switchOff)
        return {};
    return [&page, &areas]() {
        areas.model.setMutingEnabled(false);
        page.setAllAreas(areas.list());
    };
}

Drawn confirmCanvas(MutedAreas &areas, bool switchOff)
{
    SafetySensor sensor;
    describeScanner(sensor);
    ConfirmWidget page;
    page.setSensor(&sensor);
    page.resetSteps();
    page.setSensorSettings(&areas.settings);
    page.setAreaCount(1);
    page.setAllAreas(areas.list());
    page.setProtectionCount(1);
    page.startReview();
    page.findChild<QToolButton *>(QStringLiteral("function"))->click();
    page.findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    return shownPart(page, page.areaReport()->plot(), handedOffAgain(page, areas, switchOff));
}

Drawn reportCanvas(MutedAreas &areas, bool switchOff)
{
    SafetySensor sensor;
    describeScanner(sensor);
    ReportWidget page;
    page.setSensor(&sensor);
    page.setSensorSettings(&areas.settings);
    page.setAllAreas(areas.list());
    page.setProtectionCount(1);
    page.enterReportMode();
    page.findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    return shownPart(page, page.areaReport()->plot(), handedOffAgain(page, areas, switchOff));
}

// A picture drawn from the areas alone; switching off before drawing is
// all there is to a muting switched on, then off.
Drawn unshownPicture(Place place, MutedAreas &areas, bool switchOff)
{
    const auto draw = [place, &areas]() {
        if (place == Place::Preview)
            return AreaPreview(areas.model.localArea(1)).paintToImage(QSize(240, 240));
        const QVector<QPixmap> pictures = reportAreaPictures(areas.list(), false);
        return pictures.size() == 1 ? pictures.first().toImage() : QImage();
    };
    if (switchOff) {
        draw();
        areas.model.setMutingEnabled(false);
    }
    Drawn drawn;
    drawn.picture = draw();
    drawn.content = drawn.picture;
    return drawn;
}

// What the place draws of the areas; switchOff switches their muting off
// once drawn with it.
Drawn drawn(Place place, MutedAreas &areas, bool switchOff = false)
{
    switch (place) {
    case Place::AreaCanvas:
        return areaPage(areas, false, switchOff);
    case Place::AreaStrip:
        return areaPage(areas, true, switchOff);
    case Place::ConfirmCanvas:
        return confirmCanvas(areas, switchOff);
    case Place::ReportCanvas:
        return reportCanvas(areas, switchOff);
    case Place::PdfPicture:
    case Place::Preview:
        return unshownPicture(place, areas, switchOff);
    }
    return {};
}

QImage picture(Place place, MutedAreas &areas)
{
    return drawn(place, areas).picture;
}

// The pixels that differ between two pictures of one size, and among them
// those that came nearer to the muting colour.
struct Difference
{
    int changed = 0;
    int towardsMuting = 0;
};

int distanceToMuting(QRgb colour)
{
    const QRgb muting = qRgb(255, 170, 255);
    return qAbs(qRed(colour) - qRed(muting)) + qAbs(qGreen(colour) - qGreen(muting))
           + qAbs(qBlue(colour) - qBlue(muting));
}

Difference difference(const QImage &first, const QImage &second)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    Difference found;
    for (int y = 0; y < a.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (lineA[x] == lineB[x])
                continue;
            ++found.changed;
            if (distanceToMuting(lineB[x]) < distanceToMuting(lineA[x]))
                ++found.towardsMuting;
        }
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Place)

// A muting region is seen wherever areas are drawn, also where it covers its
// protection region exactly, as the muting switch leaves it.
class MutingPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void mutingEqualToItsProtectionIsDrawn_data();
    void mutingEqualToItsProtectionIsDrawn();
    void mutingSwitchedOffIsNoLongerDrawn_data();
    void mutingSwitchedOffIsNoLongerDrawn();

private:
    static void addPlaces(const char *prefix);
};

void MutingPicturesTest::addPlaces(const char *prefix)
{
    QTest::addColumn<Place>("place");

    const QString start = QLatin1String(prefix);
    const QVector<QPair<const char *, Place>> places{
        {"Area page canvas", Place::AreaCanvas},  {"Area page strip cell", Place::AreaStrip},
        {"Confirm canvas", Place::ConfirmCanvas}, {"report page canvas", Place::ReportCanvas},
        {"PDF picture", Place::PdfPicture},       {"area preview", Place::Preview}};
    for (const auto &place : places)
        QTest::newRow(qPrintable(start + QLatin1String(place.first))) << place.second;
}

void MutingPicturesTest::mutingEqualToItsProtectionIsDrawn_data()
{
    addPlaces("");
}

void MutingPicturesTest::mutingEqualToItsProtectionIsDrawn()
{
    QFETCH(Place, place);

    MutedAreas plain(false);
    MutedAreas muted(true);
    const RegionObject *muting
        = muted.model.localArea(1)->regionObject(RegionType::MutingRegion, 0);
    QVERIFY(muting);
    const RegionObject *protection
        = muted.model.localArea(1)->regionObject(RegionType::ProtectionRegion, 0);
    QCOMPARE(muting->points(), protection->points());

    const QImage without = picture(place, plain);
    const QImage with = picture(place, muted);
    QVERIFY(!without.isNull());
    QCOMPARE(with.size(), without.size());
    const Difference found = difference(without, with);
    // Outline and hatch: plainly more than a trace, in the muting colour.
    const int pixels = with.width() * with.height();
    QVERIFY2(found.changed > pixels / 200, qPrintable(QString::number(found.changed)));
    QVERIFY2(found.towardsMuting > found.changed / 2,
             qPrintable(QString::number(found.towardsMuting)));
}

void MutingPicturesTest::mutingSwitchedOffIsNoLongerDrawn_data()
{
    addPlaces("muting on then off: ");
}

// Switched off again, muting leaves no trace: the place draws exactly what
// it draws in a session that never had muting, and the canvas shows no
// muting outline and holds as many region editors with a region.
void MutingPicturesTest::mutingSwitchedOffIsNoLongerDrawn()
{
    QFETCH(Place, place);

    MutedAreas never(false);
    MutedAreas onThenOff(true);
    QVERIFY(onThenOff.model.localArea(1)->regionObject(RegionType::MutingRegion, 0));

    const Drawn expected = drawn(place, never);
    const Drawn found = drawn(place, onThenOff, true);
    QVERIFY(!expected.content.isNull());
    QCOMPARE(found.content.size(), expected.content.size());
    const Difference left = difference(expected.content, found.content);
    QVERIFY2(left.changed == 0, qPrintable(QStringLiteral("%1 pixels differ, %2 towards muting")
                                               .arg(left.changed)
                                               .arg(left.towardsMuting)));
    QCOMPARE(found.mutingOutlines, 0);
    QCOMPARE(found.editorsWithRegion, expected.editorsWithRegion);
}

ZW_TEST_MAIN(MutingPicturesTest)
#include "tst_mutingpictures.moc"
