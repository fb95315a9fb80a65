#ifndef XMLPROJECTMANAGER_H
#define XMLPROJECTMANAGER_H

#include "projectmanager.h"
#include "regiontype.h"
#include "xmlimportreport.h"

#include <QJsonObject>

class QXmlStreamWriter;
class RegionObject;

// Exports the enabled areas of the area model to an XML exchange file and
// imports such a file back into the model's local areas. A failed import,
// for whatever reason, leaves every local area's text as it was.
class XmlProjectManager : public ProjectManager
{
    Q_OBJECT

public:
    // The most regions all numbered areas may hold together.
    static constexpr int maxRegionCount = 176;

    explicit XmlProjectManager(QWidget *parent = nullptr);

    QString description() const override;
    QString extension() const override;
    // Import. Emits xmlFileImportErrors on ImportFailError, with a line for
    // each region not taken; on success currentAreasUnsupported (when values
    // were adapted, with a line for each value changed), then
    // allAreasChanged.
    OperationError load(const QString &fileName, ProjectUnsupportErrors *unsupported) override;
    // Export; the flag is not used.
    OperationError save(const QString &fileName, bool flag) override;

private:
    struct Import
    {
        ImportFailErrors failed;
        AreaUnsupportErrors adapted;
        XmlImportReport report;
        // The reference region's delays before the import: the format does
        // not carry them, so a reference region imported keeps them.
        int referenceOnDelay = -1;
        int referenceOffDelay = -1;
    };
    // How the import's message names a region.
    struct RegionNames
    {
        QString area;
        QString region;
    };

    void writeArea(QXmlStreamWriter &writer, const AreaObject &area) const;
    void writeRegion(QXmlStreamWriter &writer, const RegionObject &region) const;

    void applyArea(const QJsonObject &object, Import *import) const;
    void applyReferenceArea(const QJsonObject &object, Import *import) const;
    void applyNumberedArea(const QJsonObject &object, Import *import) const;
    void applyRegions(AreaObject *area, const QJsonArray &regions, Import *import) const;
    void applyNumberedRegion(AreaObject *area, RegionType::RegionTypeEnum kind, int index,
                             const QJsonObject &object, const RegionNames &names,
                             Import *import) const;
    // A region is taken only with all of its value elements, each a number;
    // otherwise the import fails naming each element.
    bool hasNumbers(const QJsonObject &object, const QStringList &elements,
                    const RegionNames &names, Import *import) const;
    void applyRegion(RegionObject *target, const QJsonObject &object, const RegionNames &names,
                     Import *import) const;
    // The element's value limited to the range the Area page offers; a
    // value outside is named by the page's word for it, with what was taken.
    int inRange(const QJsonObject &object, const QString &element, const QString &valueName,
                int minimum, int maximum, const RegionNames &names, Import *import) const;
    // The offered value of the region's delay parameter nearest to the
    // element's (of two as near, the smaller); a value not offered is named
    // with what was taken, under the delay's name on the Area page.
    int offered(const RegionObject *target, const QJsonObject &object, const QString &element,
                const QString &delayName, const RegionNames &names, Import *import) const;
    // The distances of "Points", taken only whole: one per point of the
    // target, each a whole number from 0 to the target's maximum range.
    // Otherwise the import fails naming the first point that is not, or the
    // count, and false is returned.
    bool wholePoints(const RegionObject *target, const QJsonObject &object,
                     const RegionNames &names, Import *import, QVector<int> *distances) const;
    void applyPoints(RegionObject *target, const QVector<int> &distances,
                     const QJsonObject &object) const;
    int rowCount() const;
    // The local reference area's reference region, if there is one.
    RegionObject *referenceRegion() const;
};

#endif // XMLPROJECTMANAGER_H
