#pragma once

#include "areatablemodel.h"
#include "areaview.h"
#include "deferredcontent.h"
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
#include <QStringList>
#include <QToolButton>
#include <QVector>
#include <QWidget>

class AreaItemDelegate;
class AreaTableView;
class AreaObject;
class MutingSetting;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// The areas of one configuration, one at a time: a strip of previews with
// back and next buttons, the area on a canvas (the reference area behind it
// with reference monitoring), its values, the encoder patterns that select
// it, a note on protections without muting and a colour legend. Every area
// shown is marked in the page's own area model.
//
// The page is cheap to build: its canvas, tables and area model are made on
// first use, and while it is hidden the calls that load or show areas wait
// (the latest of each kind) until it is shown or asked about its content.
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
    // The muting records, the reference monitor's and the encoder input's
    // switches and the encoder patterns of a set, as the four slots take them.
    void setSettingsOf(const SafetyData::SafetySensorSettings *settings);

    // The parts of the page; asking for one builds the content and runs the
    // calls that wait.
    AreaTableModel *areaModel() const { return content().m_areaModel; }
    AreaTableView *areaStrip() const;
    PlotAreaForm *plot() const { return content().m_plot; }
    ReportTableView *areaTable() const { return content().m_areaTable; }
    ReportTableView *staticInputTable() const { return content().m_staticTable; }
    ReportTableEncoderInputView *encoderInputTable() const { return content().m_encoderTable; }
    QGroupBox *staticInputBox() const { return content().m_staticBox; }
    QGroupBox *encoderInputBox() const { return content().m_encoderBox; }
    QLabel *mutingNote() const { return content().m_mutingNote; }
    QToolButton *backButton() const { return content().m_back; }
    QToolButton *nextButton() const { return content().m_next; }
    // Hidden and disabled: draws the current area and the background area on
    // the canvas.
    AreaView *areaView() const { return content().m_areaView; }
    // The area index of the strip's current cell, -1 without one.
    int currentAreaIndex() const;
    // Whether the content was built.
    bool isContentBuilt() const { return m_deferred.isBuilt(); }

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
    // The same from the areas' texts, row 0 the reference area; an empty
    // text leaves its row's default area.
    void setAreaTexts(const QStringList &texts);
    void setContent(const QString &content);
    void updateArea(int index);
    void nextButtonClicked();
    void backButtonClicked();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The kinds of calls that wait while the page is hidden.
    enum HeldKind {
        SensorCall,
        ParametersCall,
        RotationCall,
        FlipCall,
        ZoomCall,
        CentreCall,
        CountCall,
        AreasCall,
        SelectionCall
    };

    // Builds the content on first use, then runs the waiting calls.
    const AreaReportWidget &content() const;
    void buildContent();
    void loadAreas(const QStringList &texts);
    void showArea(int index);
    void selectFirstArea(bool referenceMonitor);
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
    QPointer<AreaView> m_areaView;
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
    mutable DeferredContent m_deferred;
};
