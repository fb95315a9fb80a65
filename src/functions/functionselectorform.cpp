/*
 * Builds the widget tree of the Function page and writes its texts. A splitter holds two sides: a
 * scroll area with the stack of the two step pages, and a tab widget with the pin and bit maps.
 * setupUi creates everything first, then fills in the texts through retranslateUi, and only then
 * connects the step stack to the splitter and picks the opening pages. retranslateUi creates
 * nothing, so it can run again after a language change, but it uses the pointers that setupUi sets
 * and must come after it.
 */
#include "functionselectorform.h"

#include "areasequencesettingwidget.h"
#include "bitinfoinputview.h"
#include "bitinfooutputview.h"
#include "currentpagesizing.h"
#include "encoderinputsettingwidget.h"
#include "formhelpers.h"
#include "interlocksettingwidget.h"
#include "mutingsettingwidget.h"
#include "pagepanesplitter.h"
#include "pinassignview.h"
#include "sensingsettingwidget.h"
#include "wholewidthscrollarea.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that creating, naming and assigning to a typed member
// fit in one expression.
template<typename T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The button starts without text, which retranslateUi gives it. The text-only style is needed
// because a QToolButton shows just its icon by default.
QToolButton *settingButton(const char *name, QWidget *parent)
{
    auto *button = named(new QToolButton(parent), name);
    button->setCheckable(true);
    button->setChecked(false);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    button->setArrowType(Qt::NoArrow);
    FormHelpers::setWeight(button, QFont::Normal);
    return button;
}

// A tab added to tabs, holding a frameless scroll area whose content widget
// follows the area's size and is never cut at the side, and in it a view of
// the given type. Each widget is
// built in its final parent: a tree moved to another parent is polished and
// given its fonts again, and the view measures its cells each time.
template<typename View>
View *addScrolledTab(QTabWidget *tabs, QWidget *&tab, const char *tabName, const char *areaName)
{
    // tab refers to the caller's member. retranslateUi later finds the tab's index through that
    // pointer.
    tab = named(new QWidget(tabs), tabName);
    tabs->addTab(tab, QString());
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *area = named(new WholeWidthScrollArea(tab), areaName);
    layout->addWidget(area);
    // QScrollArea::setWidget puts its widget under the viewport, so the viewport is already the
    // final parent here.
    auto *contents = new QWidget(area->viewport());
    // The name is derived from the area's: "inputScrollArea" gives "inputScrollAreaContents".
    contents->setObjectName(QLatin1String(areaName) + QLatin1String("Contents"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    area->setWidget(contents);
    auto *view = new View(contents);
    contentsLayout->addWidget(view);
    return view;
}

} // namespace

namespace Ui {

void FunctionSelector::setupUi(QWidget *owner)
{
    owner->setObjectName(QStringLiteral("FunctionSelector"));
    owner->resize(863, 609);

    horizontalLayout_2 = new QHBoxLayout(owner);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(5, 0, 5, 0);

    splitter = named(new PagePaneSplitter(owner), "splitter");
    displayScrollArea = named(new QScrollArea(splitter), "displayScrollArea");
    displayScrollArea->setFrameShape(QFrame::NoFrame);
    // The stack grows with the viewport; scroll bars appear once the viewport is smaller than the
    // stack's minimum size.
    displayScrollArea->setWidgetResizable(true);
    displayStackedWidget
        = named(new QStackedWidget(displayScrollArea->viewport()), "displayStackedWidget");
    // Added first, so the Sensing step is index 0 of displayStackedWidget and page_10, the
    // Detailed Function step, is index 1. Code that switches steps by index depends on this order.
    page = named(new QWidget(displayStackedWidget), "page");
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    sensing = named(new SensingSettingWidget(page), "sensing");
    pageLayout->addWidget(sensing);
    displayStackedWidget->addWidget(page);

    page_10 = named(new QWidget(displayStackedWidget), "page_10");
    auto *selectionLayout = new QHBoxLayout(page_10);
    selectionLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    interlockLabel = named(new QLabel(page_10), "interlockLabel");
    mutingLabel = named(new QLabel(page_10), "mutingLabel");
    areaSequenceCheck = named(new QCheckBox(page_10), "areaSequenceCheck");
    encoderInputCheck = named(new QCheckBox(page_10), "encoderInputCheck");
    interlockButton = settingButton("interlockButton", page_10);
    mutingButton = settingButton("mutingButton", page_10);
    areaSequenceButton = settingButton("areaSequenceButton", page_10);
    encoderInputButton = settingButton("encoderInputButton", page_10);
    // The two lists run in parallel: the button at an index belongs to the function at the same
    // index. An entry added to one needs its partner at the same place in the other.
    const QList<QWidget *> functions{interlockLabel, mutingLabel, areaSequenceCheck,
                                     encoderInputCheck};
    const QList<QToolButton *> buttons{interlockButton, mutingButton, areaSequenceButton,
                                       encoderInputButton};
    // Grid rows count from 1 and list entries from 0: row 3 takes entry 2, the area sequence check
    // box and its button. Row 0 stays empty, and column 1 is left free as the gap set below.
    for (int row = 1; row <= functions.size(); ++row) {
        FormHelpers::setWeight(functions.at(row - 1), QFont::Bold);
        gridLayout->addWidget(functions.at(row - 1), row, 0);
        gridLayout->addWidget(buttons.at(row - 1), row, 2);
    }
    gridLayout->setColumnMinimumWidth(1, 10);
    // Row 5 is the first one after the four functions and takes the spare height, which keeps them
    // together at the top. A fifth function would land in this row, so the number has to move with
    // the list.
    gridLayout->setRowStretch(5, 1);
    selectionLayout->addLayout(gridLayout);

    stackedWidget = named(new QStackedWidget(page_10), "stackedWidget");
    stackedWidget->setFrameShape(QFrame::Panel);
    stackedWidget->setFrameShadow(QFrame::Sunken);
    stackedWidget->setLineWidth(1);
    // Index 0 is the page shown while no function is open. The pages added after it get 1 for
    // interlock, 2 for muting, 3 for area sequence and 4 for encoder input.
    page_2 = named(new QWidget(stackedWidget), "page_2");
    auto *emptyLayout = new QVBoxLayout(page_2);
    label = named(new QLabel(page_2), "label");
    label->setAlignment(Qt::AlignCenter);
    emptyLayout->addWidget(label);
    stackedWidget->addWidget(page_2);
    interlock = named(new InterlockSettingWidget(stackedWidget), "interlock");
    stackedWidget->addWidget(interlock);
    muting = named(new MutingSettingWidget(stackedWidget), "muting");
    stackedWidget->addWidget(muting);
    // The leading :: picks the global class. Inside namespace Ui a plain name would first find a
    // Ui class of the same name, if one is declared.
    areaSequence = named(new ::AreaSequenceSettingWidget(stackedWidget), "areaSequence");
    stackedWidget->addWidget(areaSequence);
    encoderInput = named(new EncoderInputSettingWidget(stackedWidget), "encoderInput");
    stackedWidget->addWidget(encoderInput);
    // With stretch 1 against the list's 0, spare width goes to the sub-page and the list keeps its
    // own width.
    selectionLayout->addWidget(stackedWidget, 1);
    displayStackedWidget->addWidget(page_10);
    displayScrollArea->setWidget(displayStackedWidget);

    tabWidget = named(new QTabWidget(splitter), "tabWidget");
    pinTab = named(new QWidget(tabWidget), "pinTab");
    auto *pinLayout = new QVBoxLayout(pinTab);
    pinLayout->setContentsMargins(0, 0, 0, 0);
    pinAssignTable = named(new PinAssignView(pinTab), "pinAssignTable");
    // Sets the floor for the pin table's width; the header line below keeps a column from being
    // dragged narrower than 100 pixels.
    pinAssignTable->setMinimumWidth(270);
    pinAssignTable->horizontalHeader()->setMinimumSectionSize(100);
    pinLayout->addWidget(pinAssignTable);
    tabWidget->addTab(pinTab, QString());

    bitTab = named(new QWidget(tabWidget), "bitTab");
    auto *bitLayout = new QVBoxLayout(bitTab);
    bitLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget_2 = named(new QTabWidget(bitTab), "tabWidget_2");
    tabWidget_2->setTabPosition(QTabWidget::South);
    // addScrolledTab adds the tab itself and sets inputsTab. The call order makes Inputs index 0
    // and Outputs index 1.
    bitInputTable = named(
        addScrolledTab<BitInfoInputView>(tabWidget_2, inputsTab, "inputsTab", "inputScrollArea"),
        "bitInputTable");
    bitOutputTable = named(addScrolledTab<BitInfoOutputView>(tabWidget_2, outputsTab, "outputsTab",
                                                             "outputScrollArea"),
                           "bitOutputTable");
    bitLayout->addWidget(tabWidget_2);
    tabWidget->addTab(bitTab, QString());
    splitter->setPageAndPane(displayScrollArea, tabWidget);
    horizontalLayout_2->addWidget(splitter);

    // The texts go in before the page change below, so that placeDivider meets widgets that
    // already have their final labels.
    retranslateUi(owner);

    // Each step's page (the encoder's is wide) takes the room it needs from
    // the maps.
    QObject::connect(displayStackedWidget, &QStackedWidget::currentChanged, splitter,
                     &PagePaneSplitter::placeDivider);
    // The stack has stood at index 0 since its first page was added, so this is a real change:
    // currentChanged fires and placeDivider runs once for the opening page. Connecting after this
    // line would lose that first call.
    displayStackedWidget->setCurrentIndex(1);
    // Each step's page scrolls at its own height: the Detailed Function
    // step does not keep the Sensing page's.
    sizeStackByCurrentPage(displayStackedWidget);
    // The same for the function pages beside the list: the encoder page's
    // width makes the step scroll only while it is shown.
    sizeStackByCurrentPage(stackedWidget);
    stackedWidget->setCurrentIndex(0);
    // The page opens on the bit maps, and there on the Outputs tab.
    tabWidget->setCurrentIndex(1);
    tabWidget_2->setCurrentIndex(1);
}

// This class is not a QObject and has no tr(), so each text names its context. A changed context
// or source text no longer matches its entry in the translation files.
void FunctionSelector::retranslateUi(QWidget *owner)
{
    owner->setWindowTitle(QCoreApplication::translate("FunctionSelector", "Widget"));
    interlockLabel->setText(QCoreApplication::translate("FunctionSelector", "Interlock"));
    mutingLabel->setText(QCoreApplication::translate("FunctionSelector", "Muting"));
    areaSequenceCheck->setText(QCoreApplication::translate("FunctionSelector", "Area sequence"));
    encoderInputCheck->setText(QCoreApplication::translate("FunctionSelector", "Encoder input"));
    for (QToolButton *button :
         {interlockButton, mutingButton, areaSequenceButton, encoderInputButton})
        button->setText(QCoreApplication::translate("FunctionSelector", "Setting"));
    label->setText(QCoreApplication::translate("FunctionSelector", "Select Setting"));
    // The tabs are looked up by widget, not by a fixed index, so reordering them does not mix up
    // their titles.
    tabWidget->setTabText(tabWidget->indexOf(pinTab),
                          QCoreApplication::translate("FunctionSelector", "Pin info"));
    tabWidget->setTabText(tabWidget->indexOf(bitTab),
                          QCoreApplication::translate("FunctionSelector", "Bit info"));
    tabWidget_2->setTabText(tabWidget_2->indexOf(inputsTab),
                            QCoreApplication::translate("FunctionSelector", "Inputs"));
    tabWidget_2->setTabText(tabWidget_2->indexOf(outputsTab),
                            QCoreApplication::translate("FunctionSelector", "Outputs"));
}

} // namespace Ui
