#ifndef REGIONOBJECTUNDOREDO_H
#define REGIONOBJECTUNDOREDO_H

#include "regionobject.h"
#include "undoredosupport.h"

#include <QObject>
#include <QPointer>

// Undo and redo of one region by text snapshots of its content: every
// announced change of the watched region pushes a snapshot.
class RegionObjectUndoRedo : public QObject, public UndoRedoSupport
{
    Q_OBJECT

public:
    explicit RegionObjectUndoRedo(QObject *parent = nullptr);
    ~RegionObjectUndoRedo() override;

    RegionObject *regionObject() const { return m_region; }
    void setRegionObject(RegionObject *region);

    QString currentState() const override;
    void restoreState(QString text) override;
    bool isUndoRedoEnabled() const override;
    void onUndoStackChanged() override;

private:
    QPointer<RegionObject> m_region;
};

#endif // REGIONOBJECTUNDOREDO_H
