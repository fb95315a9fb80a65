#ifndef FUNCTIONSELECTORFORM_H
#define FUNCTIONSELECTORFORM_H

class AreaSequenceSettingWidget;
class BitInfoInputView;
class BitInfoOutputView;
class EncoderInputSettingWidget;
class InterlockSettingWidget;
class MutingSettingWidget;
class PagePaneSplitter;
class PinAssignView;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QWidget;
class SensingSettingWidget;

namespace Ui {

// The Function page's widgets: the Sensing page on one side of a stack,
// the function selection with the open sub-page on the other, and the pin
// and bit maps on the right, beside a divider the user can drag. The maps
// start at the width their columns need; a wide page (the Sensing page in
// Japanese, the encoder's) takes width from them down to the pin table's,
// the maps then scrolling in their own pane. The stack
// scrolls on its own, so the maps and their tab bars stay whole beside it.
// Texts in the "FunctionSelector" context.
class FunctionSelector
{
public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    QHBoxLayout *horizontalLayout_2 = nullptr;
    PagePaneSplitter *splitter = nullptr;
    QScrollArea *displayScrollArea = nullptr;
    QStackedWidget *displayStackedWidget = nullptr;
    QWidget *page = nullptr;
    SensingSettingWidget *sensing = nullptr;
    QWidget *page_10 = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *interlockLabel = nullptr;
    QToolButton *interlockButton = nullptr;
    QLabel *mutingLabel = nullptr;
    QToolButton *mutingButton = nullptr;
    QCheckBox *areaSequenceCheck = nullptr;
    QToolButton *areaSequenceButton = nullptr;
    QCheckBox *encoderInputCheck = nullptr;
    QToolButton *encoderInputButton = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_2 = nullptr;
    QLabel *label = nullptr;
    InterlockSettingWidget *interlock = nullptr;
    MutingSettingWidget *muting = nullptr;
    ::AreaSequenceSettingWidget *areaSequence = nullptr;
    EncoderInputSettingWidget *encoderInput = nullptr;
    QTabWidget *tabWidget = nullptr;
    PinAssignView *pinAssignTable = nullptr;
    QTabWidget *tabWidget_2 = nullptr;
    BitInfoInputView *bitInputTable = nullptr;
    BitInfoOutputView *bitOutputTable = nullptr;

private:
    QWidget *pinTab = nullptr;
    QWidget *bitTab = nullptr;
    QWidget *inputsTab = nullptr;
    QWidget *outputsTab = nullptr;
};

} // namespace Ui

#endif // FUNCTIONSELECTORFORM_H
