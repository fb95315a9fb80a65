#ifndef AREAEDITIONWIDGET_H
#define AREAEDITIONWIDGET_H

#include "areaactionmenu.h"
#include "areaplotsettings.h"
#include "measurementplotwidget.h"
#include "safetylogdata.h"

#include <QJsonObject>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaExchangeMessages;
class AreaItemDelegate;
class AreaObject;
class AreaSelectorActionMenu;
class AreaTableModel;
class AreaTableView;
class AreaView;
class PlotAreaForm;
class QLabel;
class QSpinBox;
class QSplitter;
class SafetySensor;
struct CursorReadoutTexts;

// The Area step of the sensor editor: the strip of areas with the count of
// active areas and the XML exchange, the panel of the current area's
// regions, and the plot with the scanner's field, the areas and the live
// scan. It owns the areas being edited and keeps them within the scanner's
// region budget. The three views are built when the page is first shown
// (or first asked for); until then the page keeps what they would show.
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
    int maxProtectionCount() const { return m_maxProtectionCount; }
    int maxWarningCount() const { return m_maxWarningCount; }
    void setMaxProtectionCount(int count) { m_maxProtectionCount = count; }
    void setMaxWarningCount(int count) { m_maxWarningCount = count; }
    bool areEnabledAreasValid() const;
    bool isAreaChanged() const;
    bool isEditable() const { return m_editable; }
    double protectionRange() const { return m_protectionRange; }
    double warningRange() const { return m_warningRange; }
    bool isReferenceMonitorEnabled() const { return m_referenceMonitor; }
    bool isMutingEnabled() const;
    int zoomLevel() const;
    double sensorRotation() const;
    bool isSensorFlipped() const;
    QAction *action(AreaActionMenu::AreaAction key) const;
    QAction *undoAction() const { return action(AreaActionMenu::UndoAction); }
    QAction *redoAction() const { return action(AreaActionMenu::RedoAction); }
    QAction *copyAction() const { return action(AreaActionMenu::CopyAction); }
    QAction *cutAction() const { return action(AreaActionMenu::CutAction); }
    QAction *pasteAction() const { return action(AreaActionMenu::PasteAction); }
    QAction *deleteAction() const { return action(AreaActionMenu::DeleteAction); }
    QAction *deleteAllAction() const { return action(AreaActionMenu::DeleteAllAction); }

    SafetySensor *sensor() const;
    AreaActionMenu *areaMenu() const { return m_areaMenu; }
    AreaSelectorActionMenu *exchangeMenu() const;
    QSpinBox *activeAreasBox() const { return m_activeAreas; }
    QString activeAreasUpperText() const;
    int currentRow() const { return m_currentRow; }
    // The three views, built on this first call when the page was not shown
    // yet.
    PlotAreaForm *plotView();
    AreaView *regionPanel();
    AreaTableView *areaSelector();
    bool hasViews() const { return m_splitter != nullptr; }
    MeasurementPlotWidget &overlay() { return m_overlay; }

    // Selects the first area when none is, and becomes editable.
    void enterAreaEdition();
    void updateSensorRanges();
    // Processes pending events before each of the two model updates: the
    // page may be gone when it returns.
    void setAreasContent(const QString &content);
    void setEditable(bool editable);
    void setDrawingEnabled(bool enabled);
    void clearMeasurements();

public slots:
    void setActiveArea(int count);
    void setChangeState(bool changed);
    void setZoomLevel(int value);
    void deleteArea();
    void deleteAllArea();
    void undo();
    void redo();
    void measurementReady(const SafetyLogData &log);
    void setAreaCount(int count);
    void setReferenceMonitorEnabled(bool enabled);
    void setMutingEnabled(bool enabled);
    void setMutingItemEnabled(int index, bool state);
    void setRefMoniTolerance(int value);
    void setSensorRotation(double value);
    void setSensorFlipped(bool state);
    void setCenterPos(QPointF pos);
    void setOnDelay(int delay);
    void setOffDelay(int delay);
    void setRegionParametersModel(const QJsonObject &model);
    void setVersionType(int type);
    void updateRestRegions();
    void onPlotViewMouseMoved(QPointF rawPos, QPointF fixPos);
    void onPlotViewSelected(QPointF point);
    void updateAreasMaximum(bool muting, bool update);
    void updateAreasMaximum(bool muting);
    void setProtectionRange(double range);
    void setWarningRange(double range);
    void setTeachingEnabled(bool enabled);
    void setSensor(SafetySensor *sensor);
    void loadImportedAreas(QVector<QSharedPointer<AreaObject>> areas);

signals:
    void sensorRotationChanged(double value);
    void sensorFlipped(bool state);
    void zoomLevelChanged(int value);
    void plotMoved(QPointF pos);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The read-out's formats, in the language of the moment.
    static CursorReadoutTexts readoutFormats();
    void buildViews();
    void connectAreaTable();
    void connectPlot();
    void syncViews();
    void retranslate();
    void applyActiveAreaCount();
    void setActiveCount(int value);
    void onCurrentAreaChanged(int row);
    void onAreaModelChanged();
    void updateMaximumLabel();
    void setRestRegions(int count);
    void selectRow(int row);
    int currentAreaRow() const;
    void showArea(int row);
    void setTeachingButtonEnabled(bool enabled);
    void updatePlotGeometry();

    QPointer<SafetySensor> m_sensor;
    QVector<QMetaObject::Connection> m_sensorConnections;
    MeasurementPlotWidget m_overlay;
    bool m_overlayPlaced = false;
    QPointer<PlotAreaForm> m_plot;
    QPointer<AreaView> m_panel;
    QPointer<AreaTableView> m_tableView;
    QSharedPointer<AreaTableModel> m_model;
    QPointer<AreaItemDelegate> m_delegate;
    QPointer<AreaActionMenu> m_areaMenu;
    QPointer<AreaSelectorActionMenu> m_exchangeMenu;
    AreaExchangeMessages *m_messages = nullptr;

    QSplitter *m_splitter = nullptr;
    QSpinBox *m_activeAreas = nullptr;
    QLabel *m_activeAreasUpper = nullptr;
    QLabel *m_areasLabel = nullptr;
    QLabel *m_areaLabel = nullptr;
    QLabel *m_controlsLabel = nullptr;

    AreaPlotSettings m_plotSettings;
    bool m_referenceMonitor = false;
    int m_currentRow = -1;
    // The row the strip shows as current while the strip is not built.
    int m_selectedRow = -1;
    int m_maxProtectionCount = 1;
    int m_maxWarningCount = 0;
    int m_areaCount = 1;
    int m_restRegions = 0;
    bool m_editable = false;
    bool m_drawingEnabled = true;
    double m_protectionRange = 5300.0;
    double m_warningRange = 20000.0;
};

#endif // AREAEDITIONWIDGET_H
