#ifndef REGIONACTIONMENU_H
#define REGIONACTIONMENU_H

#include <QObject>
#include <QSharedPointer>
#include <QString>

class AreaObject;
class RegionObject;

// The region clipboard of the area panel: copy, cut and paste of the current
// region of the shown area. The copied region is kept as text, with its
// type, and pastes only into a region of the same type in an enabled area;
// it outlives a change of the shown area.
class RegionActionMenu : public QObject
{
    Q_OBJECT

public:
    explicit RegionActionMenu(QObject *parent = nullptr);
    ~RegionActionMenu() override;

    void setArea(QSharedPointer<AreaObject> area);
    void setRegionType(const int &type);
    void setRegionId(int id);

    QString buffer() const { return m_buffer; }
    int bufferType() const { return m_bufferType; }

public slots:
    void copyRegion();
    void cutRegion();
    void pasteRegion();

private:
    RegionObject *currentRegion() const;

    int m_regionId = -1;
    QSharedPointer<AreaObject> m_area;
    QString m_buffer;
    int m_regionType = -1;
    int m_bufferType = -1;
};

#endif // REGIONACTIONMENU_H
