#ifndef AREAVIEW_H
#define AREAVIEW_H

#include "areaobject.h"
#include "measurementresponse.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AbstractRegionObject;
class AreaActionMenu;
class PlotAreaForm;
class QAbstractItemView;
class QAction;
class QGraphicsPathItem;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class RegionActionMenu;
class RegionView;
class VToolBox;
class AreaBackgroundItem;

// The panel that edits one area: its comment and scan skip count, the
// regions still free in the scanner's budget, a button that adds a
// protection or warning region, and a tool box with one page per region.
// Each page stacks two region editors, the second one for the muting region
// of a protection region. A second area can be drawn grey behind the edited
// one.
class AreaView : public QWidget
{
    Q_OBJECT

public:
    explicit AreaView(QWidget *parent = nullptr);
    ~AreaView() override;

    QSharedPointer<AreaObject> area() const { return m_area; }
    AreaObject *backgroundArea() const { return m_backgroundArea; }
    PlotAreaForm *plotter() const { return m_plotter; }
    VToolBox *toolBox() const { return m_toolBox; }
    RegionActionMenu *regionMenu() const { return m_regionMenu; }
    QAction *protectionAction() const { return m_protectionAction; }
    QAction *warningAction() const { return m_warningAction; }
    int restRegions() const { return m_restRegions; }
    // The editor at (page, stack index); null when there is none.
    RegionView *editor(int page, int stackIndex) const;
    QStackedWidget *stack(int page) const;
    QGraphicsPathItem *backgroundPathItem() const;

public slots:
    void setRestRegions(int count);
    void setBackgroundArea(AreaObject *area);
    void removeBackgroundArea();
    void setPlotter(PlotAreaForm *plotter);
    void setAreaActionModel(AreaActionMenu *model);
    void setArea(QSharedPointer<AreaObject> area);
    void updateBackgroundArea();
    void measurementReady(MeasurementResponse response);
    void copyRegion();
    void cutRegion();
    void pasteRegion();
    void resetSelection();
    void currentRegionChanged(int index, int stackIndex);
    void regionSelected(int index);
    void areaSettingsCommentChanged(QString text);
    void areaChanged();
    void updateTabsLabel();
    void regionPathChanged(int index, bool visible);
    void stacksChanged(int index, bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void retranslate();
    void showRegion(int page, const QSharedPointer<AbstractRegionObject> &region);
    // Widens the region panel to its pages' content, so no value or hint
    // is cut; the page asks again after its texts change.
    void fitToContents();
    QStackedWidget *createStack();
    void removeLastPage();
    void releaseStack(QStackedWidget *stack);
    void updateAddActions();
    void addProtectionRegion();
    void addWarningRegion();
    void onMutingButtonClicked(int index);
    void onRemoveButtonClicked(int index);
    void onCurrentClicked(int index, int stackIndex);
    // Shows the area's comment in the field; for the area already shown,
    // leaves a comment being typed as it is.
    void showComment(const QString &comment, bool sameArea);
    // After editing, the field shows the comment the area holds: no space
    // at its ends.
    void showStoredComment();
    void onScanSkipChanged(int value);
    static QString regionTitleText(AbstractRegionObject *region);

    QSharedPointer<AreaObject> m_area;
    QPointer<PlotAreaForm> m_plotter;
    QPointer<AreaObject> m_backgroundArea;
    QPointer<AreaBackgroundItem> m_backgroundItem;
    QPointer<AreaActionMenu> m_areaMenu;
    RegionActionMenu *m_regionMenu = nullptr;
    // The pages' stacks in page order: the tool box takes a removed page out
    // before it says so.
    QVector<QStackedWidget *> m_stacks;
    int m_restRegions = 0;
    bool m_showingArea = false;

    QWidget *m_areaSettings = nullptr;
    QLabel *m_commentLabel = nullptr;
    QLineEdit *m_comment = nullptr;
    QLabel *m_sizeLimitLabel = nullptr;
    QWidget *m_scanSkipWidget = nullptr;
    QLabel *m_scanSkipLabel = nullptr;
    QSpinBox *m_scanSkipSpinBox = nullptr;
    QLabel *m_scanSkipRangeLabel = nullptr;
    QLabel *m_regionsLabel = nullptr;
    QLabel *m_regionCountUpper = nullptr;
    QToolButton *m_toolButton = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    VToolBox *m_toolBox = nullptr;
    QAction *m_protectionAction = nullptr;
    QAction *m_warningAction = nullptr;
};

// The area number of the view's current cell, whether areas run down the
// rows or, transposed, across the columns.
int currentAreaIndex(QAbstractItemView *view);

#endif // AREAVIEW_H
