#include "areaeditionwidget.h"
#include "areaobject.h"
#include "areapreview.h"
#include "areareportwidget.h"
#include "areatablemodel.h"
#include "areatableview.h"
#include "confirmwidget.h"
#include "plotareaform.h"
#include "regionfactory.h"
#include "regionobject.h"
#include "reportareapictures.h"
#include "reportwidget.h"
#include "safetysensor.h"
#include "safetysensorsettings.h"
#include "support_scangeometry.h"
#include "testprogram.h"

#include <QToolButton>
#include <QtTest>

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

// The part of the page as drawn once the page is on a screen.
QImage shownPart(QWidget &page, QWidget *part)
{
    page.resize(1280, 800);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return QImage();
    return part->grab().toImage();
}

QImage areaPage(MutedAreas &areas, bool strip)
{
    SafetySensor sensor;
    describeScanner(sensor);
    AreaEditionWidget page;
    page.setSensor(&sensor);
    page.setMutingEnabled(areas.model.localArea(1)->isMutingEnabled());
    page.areaTableModel()->localArea(1)->setContent(areas.model.localArea(1)->content());
    page.enterAreaEdition();
    return shownPart(page, strip ? static_cast<QWidget *>(page.areaSelector()) : page.plotView());
}

QImage confirmCanvas(MutedAreas &areas)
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
    return shownPart(page, page.areaReport()->plot());
}

QImage reportCanvas(MutedAreas &areas)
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
    return shownPart(page, page.areaReport()->plot());
}

QImage pdfPicture(MutedAreas &areas)
{
    const QVector<QPixmap> pictures = reportAreaPictures(areas.list(), false);
    return pictures.size() == 1 ? pictures.first().toImage() : QImage();
}

QImage picture(Place place, MutedAreas &areas)
{
    switch (place) {
    case Place::AreaCanvas:
        return areaPage(areas, false);
    case Place::AreaStrip:
        return areaPage(areas, true);
    case Place::ConfirmCanvas:
        return confirmCanvas(areas);
    case Place::ReportCanvas:
        return reportCanvas(areas);
    case Place::PdfPicture:
        return pdfPicture(areas);
    case Place::Preview:
        return AreaPreview(areas.model.localArea(1)).paintToImage(QSize(240, 240));
    }
    return QImage();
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
};

void MutingPicturesTest::mutingEqualToItsProtectionIsDrawn_data()
{
    QTest::addColumn<Place>("place");

    QTest::newRow("Area page canvas") << Place::AreaCanvas;
    QTest::newRow("Area page strip cell") << Place::AreaStrip;
    QTest::newRow("Confirm canvas") << Place::ConfirmCanvas;
    QTest::newRow("report page canvas") << Place::ReportCanvas;
    QTest::newRow("PDF picture") << Place::PdfPicture;
    QTest::newRow("area preview") << Place::Preview;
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

ZW_TEST_MAIN(MutingPicturesTest)
#include "tst_mutingpictures.moc"
