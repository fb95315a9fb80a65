/*
 * Stacks pages in one vertical layout, each as a row of header buttons followed by a scroll area,
 * and shows the scroll area of the current page. Clicks arrive in the _q_ slots, which find the
 * page by searching for the sending button, so connections stay valid when indices shift.
 * Selection runs through setCurrentIndex, while removeItem and the destruction of a page widget
 * both end in dropPage. The current page is kept as a pointer and turned into an index on demand.
 * refreshPages brings icons, texts, title indices, colours and the minimum height in line with the
 * shared state.
 */
#include "vtoolbox.h"

#include "mutinglook.h"
#include "vtoolboxbutton.h"

#include <QColor>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

// Plain pointers to objects that Qt parents own. The buttons are children of the tool box, not of
// the header layout, so deleting that layout leaves them alive and dropPage must delete them
// itself.
struct VToolBox::Page
{
    QHBoxLayout *header = nullptr;
    VToolBoxButton *title = nullptr;
    VToolBoxButton *muting = nullptr;
    VToolBoxButton *remove = nullptr;
    VToolBoxButton *visibility = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *widget = nullptr;

    // indexOfButton searches this list and dropPage deletes by it, so a new header button has to
    // be added here.
    std::vector<VToolBoxButton *> headerButtons() const
    {
        return {title, muting, remove, visibility};
    }
};

struct VToolBox::Private
{
    // Held by pointer so that a Page keeps its address when the vector grows or shifts; current
    // relies on that.
    std::vector<std::unique_ptr<Page>> pages;
    QVBoxLayout *layout = nullptr;
    // Points into pages; null while there are none, or briefly to make setCurrentIndex select
    // afresh.
    Page *current = nullptr;
    QIcon onIcon;
    QIcon offIcon;
    QIcon removeIcon;
    QString visibilityToolTip;
    QString removeToolTip;
    QString mutingText;
    // Set by a muting click and cleared by the next setCurrentIndex with a valid index.
    bool mutingClicked = false;

    Page *page(int index) const
    {
        return index >= 0 && index < int(pages.size()) ? pages[size_t(index)].get() : nullptr;
    }

    int indexOf(const Page *page) const
    {
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].get() == page)
                return int(i);
        }
        return -1;
    }
};

namespace {

QVBoxLayout *newMainLayout(QWidget *toolBox)
{
    auto *layout = new QVBoxLayout(toolBox);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

VToolBox::VToolBox(QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags), d(std::make_unique<Private>())
{
    d->layout = newMainLayout(this);
    setBackgroundRole(QPalette::Button);
}

VToolBox::~VToolBox()
{
    // The page widgets die with the tool box's children, after its own
    // data: they must not report back.
    for (const auto &page : d->pages)
        disconnect(page->widget, &QObject::destroyed, this, &VToolBox::_q_widgetDestroyed);
}

int VToolBox::insertItem(int index, QWidget *widget, const QIcon &icon, const QString &text)
{
    if (!widget)
        return -1;
    connect(widget, &QObject::destroyed, this, &VToolBox::_q_widgetDestroyed);

    auto page = std::make_unique<Page>();
    page->widget = widget;
    page->title = new VToolBoxButton(this);
    page->title->setObjectName(QStringLiteral("qt_toolbox_toolboxbutton"));
    connect(page->title, &QAbstractButton::clicked, this, &VToolBox::_q_buttonClicked);

    page->muting = new VToolBoxButton(this);
    page->muting->setMinimumWidth(120);
    // The muting region's colour, in the look the region is drawn in.
    page->muting->setIcon(
        QIcon(QPixmap::fromImage(MutingLook::swatch(QSize(24, 24), QColor(255, 170, 255)))));
    connect(page->muting, &QAbstractButton::clicked, this, &VToolBox::_q_mutingButtonClicked);

    page->remove = new VToolBoxButton(this);
    page->remove->setIcon(d->removeIcon);
    connect(page->remove, &QAbstractButton::clicked, this, &VToolBox::_q_removeButtonClicked);

    // Checked before it is connected: a new page reports no toggle.
    page->visibility = new VToolBoxButton(this);
    page->visibility->setCheckable(true);
    page->visibility->setChecked(true);
    // Replaced by the on icon when refreshPages runs below, as the button is checked.
    page->visibility->setIcon(d->offIcon);
    connect(page->visibility, &QAbstractButton::toggled, this, &VToolBox::_q_checkToggled);

    page->header = new QHBoxLayout;
    page->header->setContentsMargins(0, 0, 0, 0);
    page->header->addWidget(page->title, 1);
    page->header->addWidget(page->muting, 0);
    page->header->addWidget(page->remove, 0);
    page->header->addWidget(page->visibility, 0);

    page->scrollArea = new QScrollArea(this);
    page->scrollArea->setWidget(widget);
    page->scrollArea->setWidgetResizable(true);
    // Stays hidden until setCurrentIndex makes the page current.
    page->scrollArea->hide();
    page->scrollArea->setFrameStyle(QFrame::NoFrame);

    page->title->setText(text);
    page->title->setIcon(icon);

    Page *const inserted = page.get();
    const int pageCount = count();
    if (index < 0 || index >= pageCount) {
        d->pages.push_back(std::move(page));
        d->layout->addLayout(inserted->header);
        d->layout->addWidget(inserted->scrollArea);
        index = pageCount;
        if (index == 0)
            setCurrentIndex(0);
    } else {
        d->pages.insert(d->pages.begin() + index, std::move(page));
        relayout();
        // The current page keeps being current under its new index.
        const int currentIndex = d->indexOf(d->current);
        // With page 1 current, inserting at 0 makes it page 2. Clearing current first makes
        // setCurrentIndex treat this as a change, so currentChanged(2) is emitted. Inserting at 2
        // leaves page 1 where it was and emits nothing.
        if (d->current && currentIndex >= index) {
            d->current = nullptr;
            setCurrentIndex(currentIndex);
        }
    }

    for (VToolBoxButton *button : inserted->headerButtons())
        button->show();
    refreshPages();
    itemInserted(index);
    return index;
}

QSize VToolBox::minimumSizeHint() const
{
    QSize size = QFrame::minimumSizeHint();
    int pageWidth = 0;
    for (const auto &page : d->pages) {
        // A plain widget without a layout has a hint of -1, and a minimum set by hand may exceed
        // the hint, so the larger of the two counts.
        const int width
            = qMax(page->widget->minimumSizeHint().width(), page->widget->minimumWidth());
        // A page taller than its room scrolls: its scroll bar takes width.
        pageWidth
            = qMax(pageWidth, width + page->scrollArea->verticalScrollBar()->sizeHint().width()
                                  + 2 * page->scrollArea->frameWidth());
        // The header shows its title and its muting button whole.
        pageWidth = qMax(pageWidth, page->header->sizeHint().width());
    }
    // A page 300 wide with a scroll bar of 16 and no scroll area frame needs 316; a header of 340
    // raises that to 340, and a tool box frame of 1 on each side makes 342.
    size.setWidth(qMax(size.width(), pageWidth + 2 * frameWidth()));
    return size;
}

void VToolBox::relayout()
{
    // The page headers are layouts of their own: take them out before the
    // main layout goes, or they would go with it.
    while (QLayoutItem *item = d->layout->takeAt(0)) {
        if (!item->layout())
            delete item;
    }
    // A widget accepts no second layout while it has one, so the old one goes before newMainLayout
    // runs.
    delete d->layout;
    d->layout = newMainLayout(this);
    for (const auto &page : d->pages) {
        d->layout->addLayout(page->header);
        d->layout->addWidget(page->scrollArea);
    }
}

// Applies the shared icons, texts and tool tips to every page, so a setter only stores its value
// and calls this, and pages inserted later get the same values.
void VToolBox::refreshPages()
{
    const VToolBoxButton *last = d->current ? d->current->title : nullptr;
    bool after = false;
    int headerHeights = 0;
    int smallestPage = -1;
    for (size_t i = 0; i < d->pages.size(); ++i) {
        Page *page = d->pages[i].get();
        page->visibility->setIcon(page->visibility->isChecked() ? d->onIcon : d->offIcon);
        page->visibility->setToolTip(d->visibilityToolTip);
        page->remove->setIcon(d->removeIcon);
        page->remove->setToolTip(d->removeToolTip);
        page->muting->setText(d->mutingText);
        page->title->setIndex(int(i));

        const std::vector<VToolBoxButton *> coloured{page->title, page->muting, page->remove};
        if (after) {
            QPalette palette = page->title->palette();
            palette.setColor(page->title->backgroundRole(),
                             page->widget->palette().color(page->widget->backgroundRole()));
            for (VToolBoxButton *button : coloured) {
                button->setPalette(palette);
                button->update();
            }
        } else if (page->title->backgroundRole() != QPalette::Window) {
            for (VToolBoxButton *button : coloured) {
                button->setBackgroundRole(QPalette::Window);
                button->update();
            }
        }
        // Holds for the next turn only: with page 1 of four current, the header of page 2 takes
        // its widget's colour in this pass and that of page 3 does not.
        after = page->title == last;

        headerHeights += page->header->totalMinimumSize().height();
        const int pageHeight = page->widget->minimumHeight();
        smallestPage = smallestPage < 0 ? pageHeight : qMin(smallestPage, pageHeight);
    }
    // Room for all headers and the least demanding page, as taller pages scroll. Three headers of
    // 30 over pages with minimums of 200, 120 and 160 give 90 + 120 = 210. Without pages
    // smallestPage is still -1, which counts as 0.
    setMinimumHeight(headerHeights + qMax(smallestPage, 0));
}

// An index without a page changes nothing, emits nothing and leaves mutingClicked set. Choosing
// the current page again skips currentChanged but still emits currentClicked.
void VToolBox::setCurrentIndex(int index)
{
    Page *page = d->page(index);
    if (!page)
        return;
    if (page != d->current) {
        page->title->setSelected(true);
        page->title->update();
        if (d->current) {
            d->current->scrollArea->hide();
            d->current->title->setSelected(false);
            d->current->title->update();
        }
        d->current = page;
        d->current->scrollArea->show();
        // Must follow the assignment of current, which decides the header colours.
        refreshPages();
        emit currentChanged(index);
    }
    // Read and cleared before the signal, so a slot of currentClicked that selects another page
    // does not report the same muting click again.
    const int buttonId = d->mutingClicked ? 1 : 0;
    d->mutingClicked = false;
    emit currentClicked(index, buttonId);
}

void VToolBox::setCurrentWidget(QWidget *widget)
{
    const int index = indexOf(widget);
    if (index < 0) {
        qWarning("VToolBox::setCurrentWidget: widget not contained in tool box");
        return;
    }
    setCurrentIndex(index);
}

void VToolBox::removeItem(int index)
{
    Page *page = d->page(index);
    if (!page || !page->widget)
        return;
    QWidget *widget = page->widget;
    // The widget lives on, and its later destruction must not reach this tool box.
    disconnect(widget, &QObject::destroyed, this, &VToolBox::_q_widgetDestroyed);
    // Taken out of the scroll area first, because dropPage deletes that together with the children
    // it still holds.
    widget->setParent(this);
    widget->hide();
    dropPage(widget);
    itemRemoved(index);
}

// When called from _q_widgetDestroyed, the widget is already being destroyed, so it serves only as
// an address to compare and must not be used otherwise.
void VToolBox::dropPage(QObject *widget)
{
    Page *page = nullptr;
    for (const auto &candidate : d->pages) {
        if (candidate->widget == widget)
            page = candidate.get();
    }
    if (!page)
        return;
    const bool wasCurrent = page == d->current;
    d->layout->removeItem(page->header);
    d->layout->removeWidget(page->scrollArea);
    page->scrollArea->deleteLater();
    delete page->header;
    // A header button may be the one whose click is being handled: it must
    // outlive that.
    for (VToolBoxButton *button : page->headerButtons()) {
        button->hide();
        button->deleteLater();
    }
    d->pages.erase(std::remove_if(d->pages.begin(), d->pages.end(),
                                  [widget](const std::unique_ptr<Page> &candidate) {
                                      return candidate->widget == widget;
                                  }),
                   d->pages.end());
    if (d->pages.empty()) {
        d->current = nullptr;
        emit currentChanged(-1);
    } else if (wasCurrent) {
        // The old Page is freed by now, and setCurrentIndex would hide its scroll area through a
        // dangling pointer. Page 0 takes over wherever the removed page stood.
        d->current = nullptr;
        setCurrentIndex(0);
    }
}

int VToolBox::count() const
{
    return int(d->pages.size());
}

QWidget *VToolBox::widget(int index) const
{
    const Page *page = d->page(index);
    return page ? page->widget : nullptr;
}

int VToolBox::indexOf(QWidget *widget) const
{
    if (!widget)
        return -1;
    for (size_t i = 0; i < d->pages.size(); ++i) {
        if (d->pages[i]->widget == widget)
            return int(i);
    }
    return -1;
}

int VToolBox::currentIndex() const
{
    return d->indexOf(d->current);
}

int VToolBox::indexOfButton(const QObject *button) const
{
    for (size_t i = 0; i < d->pages.size(); ++i) {
        for (const VToolBoxButton *candidate : d->pages[i]->headerButtons()) {
            if (candidate == button)
                return int(i);
        }
    }
    return -1;
}

void VToolBox::setItemText(int index, const QString &text)
{
    if (Page *page = d->page(index))
        page->title->setText(text);
}

void VToolBox::setItemIcon(int index, const QIcon &icon)
{
    if (Page *page = d->page(index))
        page->title->setIcon(icon);
}

// Goes through the button's toggled signal, so _q_checkToggled swaps the icon as well.
void VToolBox::setItemChecked(int index, bool on)
{
    if (Page *page = d->page(index))
        page->visibility->setChecked(on);
}

void VToolBox::setItemCheckEnabled(int index, bool enabled)
{
    if (Page *page = d->page(index))
        page->visibility->setEnabled(enabled);
}

// insertItem shows all header buttons, so a page that should have no muting button needs this call
// after its insertion.
void VToolBox::setMutingButtonVisible(int index, bool visible)
{
    if (Page *page = d->page(index))
        page->muting->setVisible(visible);
}

void VToolBox::setRemoveButtonVisible(int index, bool visible)
{
    if (Page *page = d->page(index))
        page->remove->setVisible(visible);
}

void VToolBox::setOnIcon(const QIcon &icon)
{
    d->onIcon = icon;
    refreshPages();
}

QIcon VToolBox::onIcon() const
{
    return d->onIcon;
}

void VToolBox::setOffIcon(const QIcon &icon)
{
    d->offIcon = icon;
    refreshPages();
}

QIcon VToolBox::offIcon() const
{
    return d->offIcon;
}

void VToolBox::setRemoveIcon(const QIcon &icon)
{
    d->removeIcon = icon;
    refreshPages();
}

void VToolBox::setVisibilityToolTip(const QString &toolTip)
{
    d->visibilityToolTip = toolTip;
    refreshPages();
}

void VToolBox::setRemoveToolTip(const QString &toolTip)
{
    d->removeToolTip = toolTip;
    refreshPages();
}

void VToolBox::setMutingText(const QString &text)
{
    d->mutingText = text;
    refreshPages();
}

void VToolBox::_q_buttonClicked()
{
    setCurrentIndex(indexOfButton(sender()));
}

// Does not select the page itself. The flag is set before the signal, so a slot that answers by
// calling setCurrentIndex gets a currentClicked with buttonId 1.
void VToolBox::_q_mutingButtonClicked()
{
    d->mutingClicked = true;
    emit mutingButtonClicked(indexOfButton(sender()));
}

void VToolBox::_q_removeButtonClicked()
{
    // Looked up before the removal, since afterwards the button belongs to no page.
    const int index = indexOfButton(sender());
    if (index >= 0)
        removeItem(index);
    emit removeButtonClicked(index);
}

void VToolBox::_q_widgetDestroyed(QObject *object)
{
    dropPage(object);
}

void VToolBox::_q_checkToggled(bool value)
{
    auto *button = qobject_cast<VToolBoxButton *>(sender());
    if (button)
        button->setIcon(value ? d->onIcon : d->offIcon);
    emit itemToggled(indexOfButton(sender()), value);
}

bool VToolBox::event(QEvent *event)
{
    return QFrame::event(event);
}

void VToolBox::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
}

void VToolBox::changeEvent(QEvent *event)
{
    // A new style can change the header heights, from which refreshPages works out the minimum
    // height.
    if (event->type() == QEvent::StyleChange)
        refreshPages();
    QFrame::changeEvent(event);
}

// Empty hooks for subclasses. insertItem calls this one last, when the page is complete and
// refreshed.
void VToolBox::itemInserted(int) {}

// Called by removeItem after the page is gone, but not when a page goes because its widget was
// destroyed.
void VToolBox::itemRemoved(int) {}
