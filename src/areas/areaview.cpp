/*
 * Shows one area as tool box pages, one for each enabled protection or warning region, with the
 * editor of its muting region behind it on the same page. setArea fills the pages from the front,
 * and a change announced by the area comes back through areaChanged, which runs setArea again and
 * restores the selection. The add menu, the remove button, the comment and the scan skip field
 * write to the AreaObject. m_stacks links page numbers to editors and must keep the order of the
 * tool box's items. Apart from the pages, a background area is drawn on the plot through one
 * graphics item.
 */
#include "areaview.h"

#include "abstractareatablemodel.h"
#include "areaactionmenu.h"
#include "areacomment.h"
#include "areaobject.h"
#include "areasresources.h"
#include "labeltext.h"
#include "plotareaform.h"
#include "regionactionmenu.h"
#include "regionobject.h"
#include "regionview.h"
#include "vtoolbox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QEvent>
#include <QGraphicsObject>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// With this many regions shown, updateAddActions switches both add actions off. Muting regions do
// not count while muting is enabled.
constexpr int MaxAreaRegions = 5;

QIcon filledIcon(const QColor &color, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

// Holds the background area's shape on the plot. A graphics object, so that
// the panel notices when the plot's scene took it away.
class AreaBackgroundItem : public QGraphicsObject
{
public:
    // Empty because the item paints nothing itself. The shape is a child item with bounds of its
    // own.
    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

AreaView::AreaView(QWidget *parent) : QWidget(parent)
{
    // The icons below and in setupUi are loaded from resource paths, so this call comes first.
    initAreasResources();
    m_backgroundItem = new AreaBackgroundItem;
    m_regionMenu = new RegionActionMenu(this);
    setupUi();

    m_toolBox->setOffIcon(QIcon(QStringLiteral(":/VToolBox/off")));
    m_toolBox->setOnIcon(QIcon(QStringLiteral(":/VToolBox/on")));
    m_toolBox->setRemoveIcon(QIcon(QStringLiteral(":/VToolBox/remove")));
    m_scrollArea->setWidgetResizable(true);

    auto *menu = new QMenu(this);
    m_protectionAction = new QAction(filledIcon(Qt::red, 24), QString(), m_toolButton);
    m_warningAction = new QAction(filledIcon(Qt::yellow, 24), QString(), m_toolButton);
    menu->addAction(m_protectionAction);
    menu->addAction(m_warningAction);
    m_toolButton->setMenu(menu);
    // Only now do the two actions exist, which retranslate labels, so these calls cannot move up
    // to setupUi.
    retranslateUi();
    retranslate();

    connect(m_protectionAction, &QAction::triggered, this, &AreaView::addProtectionRegion);
    connect(m_warningAction, &QAction::triggered, this, &AreaView::addWarningRegion);
    connect(m_toolBox, &VToolBox::itemToggled, this, &AreaView::regionPathChanged);
    connect(m_toolBox, &VToolBox::mutingButtonClicked, this, &AreaView::onMutingButtonClicked);
    connect(m_toolBox, &VToolBox::removeButtonClicked, this, &AreaView::onRemoveButtonClicked);
    connect(m_toolBox, &VToolBox::currentClicked, this, &AreaView::onCurrentClicked);
    // textEdited comes from the user's input and not from setText, so the slot can write the
    // corrected text back without calling itself again.
    connect(m_comment, &QLineEdit::textEdited, this, &AreaView::areaSettingsCommentChanged);
    connect(m_comment, &QLineEdit::editingFinished, this, &AreaView::showStoredComment);
    connect(m_scanSkipSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &AreaView::onScanSkipChanged);
}

AreaView::~AreaView()
{
    // The comment field ends its editing when it loses the focus on the way
    // out, after this panel is gone.
    disconnect(m_comment, nullptr, this, nullptr);
    // The editors unbind before the area they show may go.
    for (QStackedWidget *stack : qAsConst(m_stacks))
        releaseStack(stack);
    // The item was made without a parent, so it is deleted here, after it has left the plot and
    // any scene that still holds it. If its scene went first and took it along, the pointer is
    // null and nothing is left to do.
    if (m_backgroundItem) {
        if (m_plotter)
            m_plotter->removeGraphicsItem(m_backgroundItem);
        if (QGraphicsScene *scene = m_backgroundItem->scene())
            scene->removeItem(m_backgroundItem);
        delete m_backgroundItem.data();
    }
}

void AreaView::setupUi()
{
    setObjectName(QStringLiteral("AreaView"));
    resize(243, 357);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setContentsMargins(5, 5, 5, 5);

    m_areaSettings = new QWidget(this);
    m_areaSettings->setObjectName(QStringLiteral("areaSettings"));
    auto *settingsLayout = new QVBoxLayout(m_areaSettings);
    settingsLayout->setContentsMargins(2, 5, 2, 5);

    auto *commentLayout = new QHBoxLayout;
    commentLayout->setSpacing(5);
    m_commentLabel = new QLabel(m_areaSettings);
    m_comment = new QLineEdit(m_areaSettings);
    m_comment->setObjectName(QStringLiteral("comment"));
    m_comment->setMaxLength(AreaComment::MaximumLength);
    commentLayout->addWidget(m_commentLabel);
    commentLayout->addWidget(m_comment);
    settingsLayout->addLayout(commentLayout);

    m_sizeLimitLabel = new QLabel(m_areaSettings);
    m_sizeLimitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    settingsLayout->addWidget(m_sizeLimitLabel);

    m_scanSkipWidget = new QWidget(m_areaSettings);
    m_scanSkipWidget->setObjectName(QStringLiteral("scanSkipWidget"));
    auto *scanSkipLayout = new QHBoxLayout(m_scanSkipWidget);
    scanSkipLayout->setSpacing(5);
    m_scanSkipLabel = new QLabel(m_scanSkipWidget);
    m_scanSkipSpinBox = new QSpinBox(m_scanSkipWidget);
    m_scanSkipSpinBox->setObjectName(QStringLiteral("scanSkipSpinBox"));
    // The range also stands in retranslateUi as the fixed text (0 - 3), so both must change
    // together. The lower end is the spin box's default of 0.
    m_scanSkipSpinBox->setMaximum(3);
    m_scanSkipRangeLabel = new QLabel(m_scanSkipWidget);
    scanSkipLayout->addWidget(m_scanSkipLabel);
    scanSkipLayout->addWidget(m_scanSkipSpinBox);
    scanSkipLayout->addWidget(m_scanSkipRangeLabel);
    settingsLayout->addWidget(m_scanSkipWidget);

    auto *regionWidget = new QWidget(m_areaSettings);
    regionWidget->setObjectName(QStringLiteral("regionWidget"));
    auto *regionLayout = new QHBoxLayout(regionWidget);
    regionLayout->setSpacing(10);
    m_regionsLabel = new QLabel(regionWidget);
    QFont regionsFont = m_regionsLabel->font();
    regionsFont.setWeight(50);
    m_regionsLabel->setFont(regionsFont);
    m_regionsLabel->setFrameShape(QFrame::StyledPanel);
    m_regionsLabel->setFrameShadow(QFrame::Plain);
    m_regionsLabel->setLineWidth(1);
    m_regionCountUpper = new QLabel(regionWidget);
    m_regionCountUpper->setObjectName(QStringLiteral("regionCountUpper"));
    QFont countFont = m_regionCountUpper->font();
    countFont.setWeight(75);
    m_regionCountUpper->setFont(countFont);
    m_regionCountUpper->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_toolButton = new QToolButton(regionWidget);
    m_toolButton->setObjectName(QStringLiteral("toolButton"));
    m_toolButton->setIcon(QIcon(QStringLiteral(":/AreaViewWidget/add")));
    m_toolButton->setIconSize(QSize(24, 24));
    m_toolButton->setCheckable(false);
    // A press on the button opens the menu at once, as the button has no action of its own.
    m_toolButton->setPopupMode(QToolButton::InstantPopup);
    regionLayout->addWidget(m_regionsLabel);
    regionLayout->addWidget(m_regionCountUpper);
    regionLayout->addWidget(m_toolButton);
    settingsLayout->addWidget(regionWidget);
    verticalLayout->addWidget(m_areaSettings);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setLineWidth(0);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setGeometry(0, 0, 230, 232);
    auto *contentsLayout = new QVBoxLayout(contents);
    m_toolBox = new VToolBox(contents);
    m_toolBox->setObjectName(QStringLiteral("toolBox"));
    m_toolBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_toolBox->setStyleSheet(
        QStringLiteral("VToolBox, #toolBox{background-color: rgb(226, 226, 226);}"));
    m_toolBox->setFrameShape(QFrame::Panel);
    m_toolBox->setFrameShadow(QFrame::Sunken);
    m_toolBox->setLineWidth(2);
    contentsLayout->addWidget(m_toolBox);
    // The scroll area takes ownership of the contents widget, which was created without a parent.
    m_scrollArea->setWidget(contents);
    verticalLayout->addWidget(m_scrollArea);
}

void AreaView::retranslateUi()
{
    setWindowTitle(tr("Regions Settings"));
    m_commentLabel->setText(tr("Area comment:"));
    m_sizeLimitLabel->setText(tr("Size limit: 64 characters"));
    m_scanSkipLabel->setText(tr("Scan skip count:"));
    m_scanSkipRangeLabel->setText(tr("(0 - 3)"));
    m_regionsLabel->setText(tr("Regions"));
}

// Renews the texts held by the tool box, the actions and the count label, while retranslateUi
// covers the plain widgets. A language change needs both.
void AreaView::retranslate()
{
    m_toolBox->setVisibilityToolTip(tr("Visibility"));
    m_toolBox->setRemoveToolTip(tr("Delete"));
    m_toolBox->setMutingText(tr("Muting"));
    m_protectionAction->setText(tr("Protection"));
    m_warningAction->setText(tr("Warning"));
    // The number stays the same; the call rebuilds its label in the new language.
    setRestRegions(m_restRegions);
    // The pages take their new texts from their own language change, which
    // may come after this one.
    QMetaObject::invokeMethod(this, &AreaView::fitToContents, Qt::QueuedConnection);
}

void AreaView::fitToContents()
{
    QWidget *contents = m_scrollArea->widget();
    if (!contents)
        return;
    // The pages sit in scroll areas of their own: a change inside them does
    // not reach the tool box's layout by itself.
    m_toolBox->updateGeometry();
    // The width of the vertical scroll bar is reserved even while the bar is hidden, so the
    // contents still fit when it appears. Contents of 200, a bar of 16 and a frame of 1 give 200 +
    // 16 + 2 * 1 = 218.
    const int width = contents->minimumSizeHint().width()
                      + m_scrollArea->verticalScrollBar()->sizeHint().width()
                      + 2 * m_scrollArea->frameWidth();
    m_scrollArea->setMinimumWidth(width);
}

void AreaView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        retranslate();
    }
    QWidget::changeEvent(event);
}

// Stack index 0 is the editor of the page's own region and 1 that of its muting region. A page or
// an index out of range gives null.
RegionView *AreaView::editor(int page, int stackIndex) const
{
    QStackedWidget *pageStack = stack(page);
    return pageStack ? qobject_cast<RegionView *>(pageStack->widget(stackIndex)) : nullptr;
}

QStackedWidget *AreaView::stack(int page) const
{
    return page >= 0 && page < m_stacks.size() ? m_stacks.at(page) : nullptr;
}

// Null until updateBackgroundArea has drawn a shape for the first time, or after the item was made
// anew.
QGraphicsPathItem *AreaView::backgroundPathItem() const
{
    if (!m_backgroundItem || m_backgroundItem->childItems().isEmpty())
        return nullptr;
    return qgraphicsitem_cast<QGraphicsPathItem *>(m_backgroundItem->childItems().constFirst());
}

// Null and regions that are not a RegionObject give an empty title.
QString AreaView::regionTitleText(AbstractRegionObject *region)
{
    auto *object = qobject_cast<RegionObject *>(region);
    return object ? object->label() : QString();
}

// --- showing an area -------------------------------------------------------

void AreaView::setArea(QSharedPointer<AreaObject> area)
{
    // Showing an area is not a selection or an edit, so this panel's own signals stay off until
    // the method returns.
    const QSignalBlocker blocker(this);
    // Linking a muting region to its master may announce a change of the
    // area: that must not show the area again from inside.
    const QScopedValueRollback<bool> showing(m_showingArea, true);
    // Taken before m_area changes: showComment needs it to tell a refresh from a switch to another
    // area.
    const bool sameArea = m_area == area;
    if (m_area && m_area != area)
        disconnect(m_area.data(), &AreaObject::areaChanged, this, &AreaView::areaChanged);
    m_area = area;
    // The region clipboard follows the shown area, none included: a cut must
    // never reach an area that is no longer shown.
    m_regionMenu->setArea(area);
    if (!area) {
        // Without an area the pages go one by one from the end, each letting go of its regions.
        while (!m_stacks.isEmpty())
            removeLastPage();
        return;
    }
    // The area menu is told the free regions plus those this area holds, with -1 asking for
    // regions of all kinds. With 10 left and 3 in this area it gets 13.
    if (m_areaMenu)
        m_areaMenu->setRestRegions(m_restRegions + area->regionCount(-1));

    // A reference area offers no comment, no scan skip and no add button, since they all sit in
    // this widget.
    m_areaSettings->setVisible(!area->isReferenceArea());
    {
        // Filling the fields is not an edit. Without the blockers the spin box would write the
        // value back to the area through onScanSkipChanged.
        const QSignalBlocker commentBlocker(m_comment);
        const QSignalBlocker skipBlocker(m_scanSkipSpinBox);
        showComment(area->comment(), sameArea);
        m_scanSkipSpinBox->setValue(area->scanSkipCount());
    }

    // Disabled and muting regions get no page, so page and i can drift apart: with protection,
    // muting and warning in this order, i = 0 and i = 2 become pages 0 and 1. A muting region is
    // shown behind the page of its protection region instead.
    int page = 0;
    for (int i = 0; i < area->regionCount(-1); ++i) {
        const QSharedPointer<AbstractRegionObject> region = area->sharedRegionAt(i);
        if (!region || !region->isEnabled() || region->zoneType() == RegionType::MutingRegion)
            continue;
        showRegion(page, region);
        ++page;
    }
    // The pages are filled from the front, so leftover ones stand at the end. With 4 pages and 2
    // regions, pages 3 and 2 are removed.
    while (m_stacks.size() > page)
        removeLastPage();
    // areaChanged shows the same area again and so comes back here. The unique connection keeps
    // that from adding a second one.
    connect(area.data(), &AreaObject::areaChanged, this, &AreaView::areaChanged,
            Qt::UniqueConnection);
}

// The page is either an existing one, which is reused, or the next free number. m_area must be
// set, since the muting region is looked up in it.
void AreaView::showRegion(int page, const QSharedPointer<AbstractRegionObject> &region)
{
    const QIcon icon = filledIcon(region->color(), 32);
    if (page >= m_stacks.size()) {
        // The new page is appended to m_stacks and to the tool box alike, which keeps the numbers
        // of both equal. The tool box stays silent meanwhile, as the page has no region yet.
        QStackedWidget *pageStack = createStack();
        m_stacks.append(pageStack);
        const QSignalBlocker toolBoxBlocker(m_toolBox);
        m_toolBox->insertItem(-1, pageStack, icon, regionTitleText(region.data()));
    }
    RegionView *main = editor(page, 0);
    RegionView *muting = editor(page, 1);
    main->setRegion(region.data());

    const bool hasMuting
        = m_area->isMutingEnabled() && region->zoneType() == RegionType::ProtectionRegion;
    m_toolBox->setMutingButtonVisible(page, hasMuting);
    // A muting region carries the same id as its protection region. One that is found gets that
    // region as master and takes over its range; otherwise the second editor is given null.
    RegionObject *mutingRegion
        = hasMuting ? m_area->regionObject(RegionType::MutingRegion, region->id()) : nullptr;
    if (mutingRegion) {
        mutingRegion->setMasterRegion(region);
        mutingRegion->setMaxRange(region->maxRange());
        mutingRegion->setMinRange(region->minRange());
    }
    muting->setRegion(mutingRegion);

    m_toolBox->setItemChecked(page, true);
    // A protection region on the first page cannot be removed, while a warning region can go from
    // any page. With protection, protection and warning, the second and third page get the button.
    const bool removable = (region->zoneType() == RegionType::ProtectionRegion && page > 0)
                           || region->zoneType() == RegionType::WarningRegion;
    m_toolBox->setRemoveButtonVisible(page, removable);
    m_toolBox->setItemText(page, regionTitleText(region.data()));
    m_toolBox->setItemIcon(page, icon);
    // The page's editors and its header, muting button included.
    fitToContents();
}

// Both editors are made for each page, even for a region without muting, so index 1 exists
// whenever muting is switched on later. Whether the user can reach it depends on the muting
// button.
QStackedWidget *AreaView::createStack()
{
    auto *pageStack = new QStackedWidget(this);
    for (int i = 0; i < 2; ++i) {
        auto *regionEditor = new RegionView(pageStack);
        connect(regionEditor, &RegionView::regionSelected, this, &AreaView::regionSelected);
        connect(regionEditor, &RegionView::regionLabelChanged, this, &AreaView::updateTabsLabel);
        // The page's number now: a page removed in the middle moves the
        // later ones up.
        connect(regionEditor, &RegionView::visibleStateChecked, this,
                [this, pageStack](bool checked) {
                    stacksChanged(m_stacks.indexOf(pageStack), checked);
                });
        if (m_plotter)
            regionEditor->setPlotAreaForm(m_plotter);
        pageStack->addWidget(regionEditor);
    }
    return pageStack;
}

void AreaView::removeLastPage()
{
    if (m_stacks.isEmpty())
        return;
    // The page leaves m_stacks first, so a lookup made during the removal no longer finds it.
    // Deletion waits for the event loop, in case one of its editors is still in the call that led
    // here.
    QStackedWidget *pageStack = m_stacks.takeLast();
    releaseStack(pageStack);
    m_toolBox->removeItem(m_toolBox->indexOf(pageStack));
    pageStack->deleteLater();
}

// The editors were given plain pointers to regions, so they are unbound before they wait for their
// deletion.
void AreaView::releaseStack(QStackedWidget *pageStack)
{
    for (int i = 0; i < pageStack->count(); ++i) {
        if (auto *regionEditor = qobject_cast<RegionView *>(pageStack->widget(i)))
            regionEditor->setRegion(nullptr);
    }
}

// --- selection ---------------------------------------------------------------

void AreaView::currentRegionChanged(int index, int stackIndex)
{
    // With no area or a disabled one, the settings and all the editors are switched off, whatever
    // is selected.
    const bool enabled = m_area && m_area->isEnabled();
    m_areaSettings->setEnabled(enabled);
    for (int i = 0; i < m_stacks.size(); ++i) {
        QStackedWidget *pageStack = m_stacks.at(i);
        for (int j = 0; j < pageStack->count(); ++j) {
            auto *regionEditor = qobject_cast<RegionView *>(pageStack->widget(j));
            if (!regionEditor)
                continue;
            const bool current = i == index && j == stackIndex;
            // At most one editor on all the pages is enabled. The other editor on the current page
            // is off too.
            regionEditor->setEnabled(enabled && current);
            if (!current)
                continue;
            // The current editor is made visible, and further down the check box of its page is
            // locked, so the region being edited cannot be hidden.
            regionEditor->setVisibilityChecked(true);
            if (AbstractRegionObject *region = regionEditor->region()) {
                // Type and id tell the region menu what copy, cut and paste refer to. An editor
                // without a region leaves the last values in place.
                m_regionMenu->setRegionType(region->zoneType());
                m_regionMenu->setRegionId(region->id());
            }
        }
        m_toolBox->setItemCheckEnabled(i, i != index);
    }
    m_toolBox->setItemChecked(index, true);
    updateAddActions();
}

void AreaView::regionSelected(int index)
{
    // An index out of range selects the last page: with 3 pages, both -1 and 7 give 2. Without
    // pages the result is -1, stack returns null and no editor is selected.
    const int count = m_toolBox->count();
    if (index < 0 || index >= count)
        index = count - 1;
    {
        // The tool box stays silent, as currentRegionChanged is called directly below.
        const QSignalBlocker blocker(m_toolBox);
        m_toolBox->setCurrentIndex(index);
    }
    if (QStackedWidget *pageStack = stack(index))
        currentRegionChanged(index, pageStack->currentIndex());
}

// Goes back to the first page and the region's own editor there, even if the muting editor was in
// front. Without pages the tool box gets -1 for no selection.
void AreaView::resetSelection()
{
    QStackedWidget *first = stack(0);
    if (first)
        first->setCurrentIndex(0);
    {
        const QSignalBlocker blocker(m_toolBox);
        m_toolBox->setCurrentIndex(first ? 0 : -1);
    }
    if (first)
        currentRegionChanged(0, first->currentIndex());
}

void AreaView::onCurrentClicked(int index, int stackIndex)
{
    QStackedWidget *pageStack = stack(index);
    if (!pageStack)
        return;
    pageStack->setCurrentIndex(stackIndex);
    currentRegionChanged(index, stackIndex);
}

// Turns the page to its muting editor at index 1, where it stays until onCurrentClicked or
// resetSelection turns it back.
void AreaView::onMutingButtonClicked(int index)
{
    QStackedWidget *pageStack = stack(index);
    if (!pageStack)
        return;
    m_toolBox->setCurrentIndex(index);
    pageStack->setCurrentIndex(1);
    currentRegionChanged(index, 1);
}

void AreaView::onRemoveButtonClicked(int index)
{
    // The tool box has taken the page out already; its editors go with it.
    if (QStackedWidget *pageStack = stack(index)) {
        // The page must leave m_stacks before the area is changed below: the area's signal leads
        // back to setArea, which relies on m_stacks matching the tool box.
        m_stacks.remove(index);
        releaseStack(pageStack);
        pageStack->deleteLater();
    }
    // The page number has to be converted, since muting and disabled regions have an index in the
    // area but no page.
    if (m_area && index >= 0)
        m_area->removeRegion(m_area->rowToRegionIndex(index));
}

// Both editors follow the check mark, so a muting region appears and disappears together with its
// protection region.
void AreaView::regionPathChanged(int index, bool visible)
{
    QStackedWidget *pageStack = stack(index);
    if (!pageStack)
        return;
    for (int j = 0; j < pageStack->count(); ++j) {
        if (auto *regionEditor = qobject_cast<RegionView *>(pageStack->widget(j))) {
            regionEditor->setVisibilityChecked(visible);
            regionEditor->regionChanged();
        }
    }
}

void AreaView::stacksChanged(int index, bool checked)
{
    // A stack that is no longer listed comes in as -1, for which regionPathChanged does nothing.
    regionPathChanged(index, checked);
}

// --- area changes ------------------------------------------------------------

void AreaView::areaChanged()
{
    if (m_showingArea)
        return;
    if (m_area) {
        {
            const QSignalBlocker commentBlocker(m_comment);
            const QSignalBlocker skipBlocker(m_scanSkipSpinBox);
            showComment(m_area->comment(), true);
            m_scanSkipSpinBox->setValue(m_area->scanSkipCount());
        }
        // setArea may remove the page that was selected. regionSelected then falls back to the
        // last page left and sets the enabled states again.
        setArea(m_area);
        regionSelected(m_toolBox->currentIndex());
    }
    updateTabsLabel();
    updateAddActions();
}

// Visits the protection regions by id and then the warning regions, counting a page for each
// enabled one. Two protection regions and one warning region thus get pages 0, 1 and 2. This fits
// the pages only while the area lists its regions in the same order.
void AreaView::updateTabsLabel()
{
    if (!m_area)
        return;
    const QSignalBlocker blocker(m_toolBox);
    int page = 0;
    for (const RegionType::RegionTypeEnum kind :
         {RegionType::ProtectionRegion, RegionType::WarningRegion}) {
        const int count = kind == RegionType::ProtectionRegion ? m_area->protectionCount()
                                                               : m_area->warningCount();
        for (int id = 0; id < count; ++id) {
            RegionObject *region = m_area->regionObject(kind, id);
            if (region && region->isEnabled())
                m_toolBox->setItemText(page++, regionTitleText(region));
        }
    }
}

void AreaView::areaSettingsCommentChanged(QString text)
{
    if (!m_area)
        return;
    // The field keeps a space typed at the end, before the next word comes;
    // the area holds the comment as the scanner gives it back.
    const int position = m_comment->cursorPosition();
    const QString typed = AreaComment::allowedCharacters(text);
    m_comment->setText(typed);
    // The cursor moves back by the number of characters dropped. If one is refused right after
    // position 4, the cursor stood at 5 and returns to 4.
    m_comment->setCursorPosition(position - (text.size() - typed.size()));
    // If the area answers with areaChanged, showComment finds that the typed text stands for this
    // comment and leaves the field and its cursor alone.
    m_area->setComment(AreaComment::stored(typed));
}

void AreaView::showComment(const QString &comment, bool sameArea)
{
    // A comment being typed stays as typed (a space at its end before the
    // next word) while it stands for the area's comment.
    if (sameArea && AreaComment::stored(m_comment->text()) == comment)
        return;
    const QSignalBlocker commentBlocker(m_comment);
    m_comment->setText(comment);
}

// Runs when editing ends. It passes false although the area is the same, to get past the check
// that protects a text being typed, so the field ends up showing exactly what the area holds.
void AreaView::showStoredComment()
{
    if (m_area && m_comment->text() != m_area->comment())
        showComment(m_area->comment(), false);
}

void AreaView::onScanSkipChanged(int value)
{
    if (m_area)
        m_area->setScanSkipCount(value);
}

// --- region budget -------------------------------------------------------------

void AreaView::setRestRegions(int count)
{
    m_restRegions = count;
    m_regionCountUpper->setText(LabelText::labelled(tr("Remaining"), QString::number(count)));
    updateAddActions();
    // The same sum as in setArea, so the area menu is right whether the budget or the shown area
    // changes last.
    if (m_area && m_areaMenu)
        m_areaMenu->setRestRegions(count + m_area->regionCount(-1));
}

void AreaView::updateAddActions()
{
    if (!m_area)
        return;
    const bool muting = m_area->isMutingEnabled();
    // With muting enabled only protection and warning regions count toward the limit, as a muting
    // region has no page of its own.
    const int shown = muting ? m_area->regionCount(RegionType::ProtectionRegion)
                                   + m_area->regionCount(RegionType::WarningRegion)
                             : m_area->regionCount(-1);
    const bool fits = shown < MaxAreaRegions;
    const int rest = m_restRegions;
    // With muting, a protection region needs two free regions, the second for its muting region:
    // one left allows only a warning region, two allow either kind. Without muting, one is enough
    // for both.
    m_protectionAction->setEnabled(fits && (rest >= 5 || (muting ? rest > 1 : rest > 0)));
    m_warningAction->setEnabled(fits && rest > 0);
}

// No page is made here. It appears once the area announces its change and areaChanged shows the
// area again.
void AreaView::addProtectionRegion()
{
    if (m_area)
        m_area->addRegion(RegionType::ProtectionRegion);
}

void AreaView::addWarningRegion()
{
    if (m_area)
        m_area->addRegion(RegionType::WarningRegion);
}

// --- plot, background, relays ----------------------------------------------------

void AreaView::setPlotter(PlotAreaForm *plotter)
{
    if (plotter == m_plotter)
        return;
    // The item leaves the old plot before the new one takes it, as a graphics item can be in only
    // one scene.
    if (m_plotter && m_backgroundItem)
        m_plotter->removeGraphicsItem(m_backgroundItem);
    m_plotter = plotter;
    if (!plotter)
        return;
    if (!m_backgroundItem) {
        // A plot that went away took the item with its scene.
        m_backgroundItem = new AreaBackgroundItem;
        // A new item is visible by default, so it is matched to whether there is a background
        // area, and the shape is then drawn again from that area.
        m_backgroundItem->setVisible(m_backgroundArea != nullptr);
        updateBackgroundArea();
    }
    plotter->addItem(m_backgroundItem);
}

void AreaView::setAreaActionModel(AreaActionMenu *model)
{
    if (model != m_areaMenu)
        m_areaMenu = model;
}

// Null hides the item but keeps it for the next area. Setting the same area again only redraws and
// shows it, since the connection is unique.
void AreaView::setBackgroundArea(AreaObject *area)
{
    if (m_backgroundArea && m_backgroundArea != area)
        disconnect(m_backgroundArea, nullptr, this, nullptr);
    m_backgroundArea = area;
    if (!area) {
        if (m_backgroundItem)
            m_backgroundItem->hide();
        return;
    }
    connect(area, &AreaObject::areaChanged, this, &AreaView::updateBackgroundArea,
            Qt::UniqueConnection);
    updateBackgroundArea();
    if (m_backgroundItem)
        m_backgroundItem->show();
}

void AreaView::removeBackgroundArea()
{
    if (m_backgroundArea)
        disconnect(m_backgroundArea, nullptr, this, nullptr);
    m_backgroundArea = nullptr;
    if (m_backgroundItem)
        m_backgroundItem->hide();
}

void AreaView::updateBackgroundArea()
{
    if (!m_backgroundArea || !m_backgroundItem)
        return;
    // Only the area's first region is drawn as the background.
    AbstractRegionObject *first = m_backgroundArea->regionAt(0);
    if (!first)
        return;
    // The path item is made once and then reused. As a child of m_backgroundItem it is hidden,
    // moved and deleted along with it.
    QGraphicsPathItem *pathItem = backgroundPathItem();
    if (!pathItem)
        pathItem = new QGraphicsPathItem(m_backgroundItem);
    QColor color = first->color();
    // An alpha of 100 out of 255 lets what lies beneath the background show through.
    color.setAlpha(100);
    pathItem->setPen(Qt::NoPen);
    pathItem->setBrush(QBrush(color, Qt::SolidPattern));
    pathItem->setGraphicsEffect(nullptr);
    pathItem->setPath(first->path());
}

// On each page only the editor in front gets the scan, so a muting editor receives scans only
// while its page is turned to it.
void AreaView::measurementReady(MeasurementResponse response)
{
    for (int i = m_stacks.size() - 1; i >= 0; --i) {
        if (auto *regionEditor = qobject_cast<RegionView *>(m_stacks.at(i)->currentWidget()))
            regionEditor->measurementReady(response);
    }
}

// Acts on the region whose type and id currentRegionChanged last gave to the menu, as cutRegion
// and pasteRegion do.
void AreaView::copyRegion()
{
    m_regionMenu->copyRegion();
}

void AreaView::cutRegion()
{
    m_regionMenu->cutRegion();
}

void AreaView::pasteRegion()
{
    m_regionMenu->pasteRegion();
}

// The area's number is the row in a vertical strip and the column otherwise. With no current item
// the role gives 0, which is not Qt::Vertical, and the column of an invalid index is -1, the same
// answer as for a null view.
int currentAreaIndex(QAbstractItemView *view)
{
    if (!view)
        return -1;
    const QModelIndex index = view->currentIndex();
    if (index.data(AbstractAreaTableModel::OrientationRole).toInt() == Qt::Vertical)
        return index.row();
    return index.column();
}
