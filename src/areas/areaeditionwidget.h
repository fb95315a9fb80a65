#ifndef AREAEDITIONWIDGET_H
#define AREAEDITIONWIDGET_H

#include "areaactionmenu.h"
#include "safetylogdata.h"

#include <QJsonObject>
#include <QPointF>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaObject;
class AreaTableModel;
class SafetySensor;

// Placeholder of the Area page until the region editor lands: it keeps the
// area table (reference row first), the counts and switches the editor hands
// it and answers the editor's queries from them. It draws nothing and has no
// plot; the real page replaces this file whole, with the same operations.
class AreaEditionWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int DefaultZoomLevel = 50;

    explicit AreaEditionWidget(QWidget *parent = nullptr);
    ~AreaEditionWidget() override;

    QSharedPointer<AreaTableModel> areaTableModel() const { return m_model; }
    QVector<QSharedPointer<AreaObject>> localAreas() const;
    QStringList areaComments() const;
    int areaCount() const;
    int maxProtectionCount() const { return m_protectionCount; }
    int maxWarningCount() const { return m_warningCount; }
    void setMaxProtectionCount(int count) { m_protectionCount = count; }
    void setMaxWarningCount(int count) { m_warningCount = count; }
    bool areEnabledAreasValid() const;
    bool isAreaChanged() const { return m_changed; }
    bool isEditable() const { return m_editable; }
    double protectionRange() const { return m_protectionRange; }
    double warningRange() const { return m_warningRange; }
    bool isReferenceMonitorEnabled() const { return m_referenceMonitor; }
    bool isMutingEnabled() const { return m_muting; }
    int zoomLevel() const { return m_zoomLevel; }
    double sensorRotation() const { return m_rotation; }
    bool isSensorFlipped() const { return m_flipped; }
    QAction *action(AreaActionMenu::AreaAction key) const { return m_menu->action(key); }

    // Selects the first area when none is, and becomes editable.
    void enterAreaEdition();
    void updateSensorRanges() {}
    void setAreasContent(const QString &content);
    void setEditable(bool editable) { m_editable = editable; }
    void clearMeasurements() {}

public slots:
    void setAreaCount(int count);
    void updateRestRegions() {}
    void setChangeState(bool changed) { m_changed = changed; }
    void setProtectionRange(double range);
    void setWarningRange(double range);
    void setReferenceMonitorEnabled(bool enabled) { m_referenceMonitor = enabled; }
    void setMutingEnabled(bool enabled);
    void setMutingItemEnabled(int index, bool state);
    void setRefMoniTolerance(int) {}
    void setActiveArea(int) {}
    void deleteArea() {}
    void deleteAllArea();
    void measurementReady(const SafetyLogData &) {}
    void setTeachingEnabled(bool) {}
    void setSensor(SafetySensor *) {}
    void setVersionType(int) {}
    void setSensorRotation(double value) { m_rotation = value; }
    void setSensorFlipped(bool state) { m_flipped = state; }
    void setZoomLevel(int value) { m_zoomLevel = value; }
    void setCenterPos(QPointF) {}
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setRegionParametersModel(const QJsonObject &model);

signals:
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);

private:
    QSharedPointer<AreaTableModel> m_model;
    AreaActionMenu *m_menu = nullptr;
    int m_protectionCount = 2;
    int m_warningCount = 2;
    double m_protectionRange = 5300.0;
    double m_warningRange = 20000.0;
    int m_zoomLevel = DefaultZoomLevel;
    double m_rotation = 0.0;
    bool m_flipped = false;
    bool m_changed = false;
    bool m_editable = false;
    bool m_referenceMonitor = false;
    bool m_muting = false;
};

#endif // AREAEDITIONWIDGET_H
