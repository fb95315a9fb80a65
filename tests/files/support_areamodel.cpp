/*
 * Builds an area table whose content can be predicted from a few numbers, then reads its rows back
 * as text. The constructor sizes the model and enables the local and remote area of every row,
 * while the fill methods write through the local area only. Region points go through one shared
 * helper.
 */
#include "support_areamodel.h"

#include "areaobject.h"
#include "regionobject.h"

AreaModelFixture::AreaModelFixture(int rows)
{
    m_model.setRegionFactory(&m_factory);
    m_model.setMaxRange(maxRange);
    m_model.setRegionCount(1);
    m_model.setItemCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (const auto &area : {local(row), remote(row)}) {
            if (row == 0)
                area->setAreaType(AreaObject::ReferenceAreaType);
            area->setEnabled(true);
        }
    }
}

void AreaModelFixture::setPoints(RegionObject *region, int seed, int count)
{
    // The points are changed in a local list, so nothing reaches the region until setPoints is
    // called on it below.
    QVector<RegionPoint> points = region->points();
    for (int i = 0; i < points.size() && i < count; ++i) {
        RegionPoint &point = points[i];
        // The angle is kept and only the distance changes: seed 2 and i 3 give 500 + 107 = 607.
        // Non-negative seeds stay within 500 to 4499.
        point.setPolar(500 + (seed * 37 + i * 11) % 4000, point.angle);
        point.control = i % 5 == 0;
    }
    region->setPoints(points);
}

void AreaModelFixture::fill(int row, int protection, int warning, bool muting, int seed)
{
    const QSharedPointer<AreaObject> area = local(row);
    area->setMutingEnabled(muting);
    area->setProtectionCount(protection);
    area->setWarningCount(warning);
    area->setComment(QStringLiteral("Area%1").arg(row));
    area->setScanSkipCount(row % 4);
    // Muting regions follow their protection region's outline.
    for (int i = 0; i < area->regionCount(-1); ++i) {
        auto *region = qobject_cast<RegionObject *>(area->regionAt(i));
        // Skipped regions still advance i, so they leave gaps in the seeds used.
        if (region && region->zoneType() != RegionType::MutingRegion)
            setPoints(region, seed + i);
    }
}

void AreaModelFixture::fillReference(int seed)
{
    if (RegionObject *region = local(0)->regionObject(RegionType::ReferenceRegion, 0))
        setPoints(region, seed);
}

QStringList AreaModelFixture::localTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_model.rowCount(); ++row)
        texts.append(m_model.localAreaContent(row));
    return texts;
}

QStringList AreaModelFixture::remoteTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_model.rowCount(); ++row)
        texts.append(m_model.remoteAreaContent(row));
    return texts;
}
