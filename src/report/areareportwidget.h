#pragma once

#include "areatablemodel.h"
#include "encoderpatternsetting.h"
#include "plotareaform.h"
#include "regionfactory.h"
#include "reporttableencoderinputview.h"
#include "reporttableview.h"

#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QToolButton>
#include <QVector>
#include <QWidget>

#include <memory>

class AreaDrawing;
class AreaItemDelegate;
class AreaObject;
class AreaTableView;
class MutingSetting;
class SafetySensor;

// The areas of one configuration, one at a time: a strip of previews with
// back and next buttons, the area on a canvas (the reference area behind it
// with reference monitoring), its values, the encoder patterns that select
// it, a note on protections without muting and a colour legend. Every area
// shown is marked in the page's own area model.
class AreaReportWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int StaticPatternRows = 32;

    explicit AreaReportWidget(QWidget *parent = nullptr);
    ~AreaReportWidget() override;

    // Applies the reference-monitoring flag, forgets which areas were shown
    // and shows the first enabled area.
    void resetAreaSelection();
    // Whether every enabled, valid area was shown since the last reset.
    bool allAreasShown() const;

    AreaTableModel *areaModel() const { return m_areaModel; }
    AreaTableView *areaStrip() const;
    PlotAreaForm *plot() const { return m_plot; }
    ReportTableView *areaTable() const { return m_areaTable; }
    ReportTableView *staticInputTable() const { return m_staticTable; }
    ReportTableEncoderInputView *encoderInputTable() const { return m_encoderTable; }
    QGroupBox *staticInputBox() const { return m_staticBox; }
    QGroupBox *encoderInputBox() const { return m_encoderBox; }
    QLabel *mutingNote() const { return m_mutingNote; }
    QToolButton *backButton() const { return m_back; }
    QToolButton *nextButton() const { return m_next; }
    AreaDrawing *areaDrawing() const { return m_drawing.get(); }
    // The area index of the strip's current cell, -1 without one.
    int currentAreaIndex() const;

signals:
    void languageChanged();
    void selectReset();

public slots:
    void setSensor(SafetySensor *sensor);
    void setRegionParametersModel(const QJsonObject &param);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setZoomLevel(int level);
    void setCenterPos(QPointF pos);
    void setAreaCount(int count);
    void setMutingSettings(const QList<MutingSetting *> &mutings);
    void setReferenceMonitor(bool value);
    void setEncoderInput(bool value);
    void setEncoderPatterns(const QVector<EncoderPatternSetting> &patterns);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setContent(const QString &content);
    void updateArea(int index);
    void nextButtonClicked();
    void backButtonClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildLayout();
    QWidget *buildLegend();
    void fillPlaceholderRows();
    void showReferenceArea(AreaObject *area);
    void showNumberedArea(AreaObject *area, int index);
    void showPatterns(int index);
    void updateMutingNote();
    void updateButtons(int index);
    void retranslate();

    QPointer<PlotAreaForm> m_plot;
    QPointer<AreaTableView> m_strip;
    QPointer<AreaItemDelegate> m_delegate;
    QPointer<AreaTableModel> m_areaModel;
    std::unique_ptr<AreaDrawing> m_drawing;
    QPointer<ReportTableView> m_areaTable;
    QPointer<ReportTableView> m_staticTable;
    QPointer<ReportTableEncoderInputView> m_encoderTable;
    QPointer<QGroupBox> m_staticBox;
    QPointer<QGroupBox> m_encoderBox;
    QPointer<QLabel> m_mutingNote;
    QPointer<QToolButton> m_back;
    QPointer<QToolButton> m_next;
    QList<QPointer<QLabel>> m_legendTexts;
    QVector<EncoderPatternSetting> m_patterns;
    RegionFactory m_regionFactory;
    bool m_referenceMonitor = false;
    bool m_encoderInput = false;
    QVector<bool> m_mutingEnabled;
    int m_protectionCount = 0;
};
