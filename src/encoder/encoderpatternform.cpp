/*
 * Builds the widget tree for a stacked widget with three pages: a plain notice, a static velocity
 * setting and a table of velocity bands. The helpers create, name and lay out the repeated pieces,
 * and setupUi keeps the widgets needed later in the form's members, where the owner can connect to
 * them. Texts are set apart from construction by retranslateUi, which setupUi calls last because
 * the labels and groups it writes to must exist by then. No signals are connected here.
 */
#include "encoderpatternform.h"

#include "encoderspeedtable.h"
#include "formbuilding.h"
#include "selectareacombobox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The range is set before the value, because a spin box clamps a new value to its current range:
// under the default of 0 to 99, a value of -2000 would end up as 0.
QSpinBox *speedBox(QWidget *parent, const char *name, int value)
{
    auto *box = named(new QSpinBox(parent), name);
    box->setRange(-2000, 2000);
    box->setValue(value);
    return box;
}

// "From velocity" over its box and "To velocity" over its box, side by side.
QWidget *rangeWidget(QWidget *parent, const char *name, QLabel *&lowerLabel, QSpinBox *&lower,
                     const char *lowerName, QLabel *&upperLabel, QSpinBox *&upper,
                     const char *upperName)
{
    // The labels and boxes go back through the reference parameters, so the caller's members are
    // filled by this call.
    auto *widget = named(new QWidget(parent), name);
    auto *layout = new QHBoxLayout(widget);
    auto *lowerColumn = new QVBoxLayout;
    // The titles break before their unit (see retranslateUi) rather than
    // widen the page.
    lowerLabel = new QLabel(widget);
    // The lower box starts at the bottom of the range and the upper box at the top, so a fresh
    // pair spans everything and limits nothing.
    lower = speedBox(widget, lowerName, -2000);
    lowerColumn->addWidget(lowerLabel);
    lowerColumn->addWidget(lower);
    auto *upperColumn = new QVBoxLayout;
    upperLabel = new QLabel(widget);
    upper = speedBox(widget, upperName, 2000);
    upperColumn->addWidget(upperLabel);
    upperColumn->addWidget(upper);
    layout->addLayout(lowerColumn);
    layout->addLayout(upperColumn);
    return widget;
}

// A title on two lines, its unit in brackets on the second.
QString unitBelow(const QString &title)
{
    // Cuts at the last " [" and drops the space: "To velocity [cm/sec]" splits at position 11 into
    // "To velocity" and "[cm/sec]". A title with no such bracket, or one that starts with it,
    // comes back unchanged, so a translation may leave the unit out.
    const int unit = title.lastIndexOf(QStringLiteral(" ["));
    return unit > 0 ? title.left(unit) + QLatin1Char('\n') + title.mid(unit + 1) : title;
}

// An encoder's name over its velocity range.
QVBoxLayout *namedRange(QLabel *name, QWidget *range)
{
    // The column has no parent yet. The layout that the caller adds it to takes it over.
    auto *column = new QVBoxLayout;
    column->addWidget(name);
    column->addWidget(range);
    return column;
}

// A page's group fills the page: the stack's own frame is its margin.
void fillPage(QLayout *layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
}

void setBold(QWidget *widget, bool bold)
{
    // Starts from the widget's current font so that only the weight changes, not the family or
    // size.
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

void makeBold(QWidget *widget)
{
    setBold(widget, true);
}

// A bold group title without bold contents.
void normalContents(QWidget *group)
{
    // Only direct children are reset. Their own weight then overrides what the bold group passes
    // down, and deeper widgets inherit the normal weight from them.
    for (QWidget *child : group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        setBold(child, false);
}

QToolButton *clipboardButton(QWidget *parent, const char *name, const QString &icon,
                             QKeySequence::StandardKey key)
{
    auto *button = named(new QToolButton(parent), name);
    button->setAutoRaise(true);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(20, 20));
    // Pressing the keys clicks the button, so keyboard and mouse arrive at the same clicked
    // signal.
    button->setShortcut(QKeySequence(key));
    return button;
}

} // namespace

// Call this once per host: a second call would add three more pages and point the members at
// those. On an empty host the pages get the indexes 0, 1 and 2 in the order they are added, so
// code that picks a page by index depends on this order.
void EncoderPatternForm::setupUi(QStackedWidget *host)
{
    host->resize(568, 272);

    page1 = named(new QWidget(host), "page1");
    auto *notUsedLayout = new QVBoxLayout(page1);
    notUsedLabel = named(new QLabel(page1), "notUsedLabel");
    notUsedLabel->setAlignment(Qt::AlignCenter);
    makeBold(notUsedLabel);
    notUsedLayout->addWidget(notUsedLabel);
    host->addWidget(page1);

    page2 = named(new QWidget(host), "page2");
    auto *staticPage = new QVBoxLayout(page2);
    fillPage(staticPage);
    groupBox_1 = named(new QGroupBox(page2), "groupBox_1");
    // The bold font is meant for the title alone; normalContents takes it off the children once
    // they are all there.
    makeBold(groupBox_1);
    staticPage->addWidget(groupBox_1);
    auto *staticLayout = new QVBoxLayout(groupBox_1);
    auto *areaRow = new QHBoxLayout;
    selectAreaLabel = new QLabel(groupBox_1);
    selectArea = named(new SelectAreaComboBox(groupBox_1), "selectArea");
    areaRow->addWidget(selectAreaLabel);
    // The stretch of 1 gives the spare width of the row to the picker and leaves the label at its
    // own size.
    areaRow->addWidget(selectArea, 1);
    staticLayout->addLayout(areaRow);
    staticWarn = redLabel(groupBox_1, "staticWarn");
    // The warnings break into lines rather than widen the page.
    staticWarn->setWordWrap(true);
    staticLayout->addWidget(staticWarn);

    frame = named(new QFrame(groupBox_1), "frame");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *frameLayout = new QHBoxLayout(frame);
    speedMonitorCheck = named(new QCheckBox(frame), "speedMonitorCheck");
    encoder1Label = named(new QLabel(frame), "encoder1Label");
    speedLimitWidget
        = rangeWidget(frame, "speedLimitWidget", staticLowerLabel, staticSpeedLower,
                      "staticSpeedLower", staticUpperLabel, staticSpeedUpper, "staticSpeedUpper");
    frameLayout->addWidget(speedMonitorCheck);
    // This line needs no member because it stays visible, unlike independentLine below, which is
    // hidden and shown along with the second encoder's range.
    frameLayout->addWidget(verticalLine(frame, "line"));
    // The encoder's name heads its velocity range rather than widen the page.
    frameLayout->addLayout(namedRange(encoder1Label, speedLimitWidget));
    staticLayout->addWidget(frame);

    independentFrame = named(new QFrame(groupBox_1), "independentFrame");
    independentFrame->setFrameShape(QFrame::StyledPanel);
    independentFrame->setFrameShadow(QFrame::Raised);
    auto *independentLayout = new QHBoxLayout(independentFrame);
    independentCheckWidget = named(new QWidget(independentFrame), "independentCheckWidget");
    // Passing the widget installs the layout on it. The layout stays empty here and is fetched
    // again through layout() when the independent check's control is added.
    new QHBoxLayout(independentCheckWidget);
    independentLine = verticalLine(independentFrame, "independentLine");
    encoder2Label = named(new QLabel(independentFrame), "encoder2Label");
    independentSpeedLimitWidget = rangeWidget(
        independentFrame, "independentSpeedLimitWidget", staticLowerLabel_2, staticSpeedLower_2,
        "staticSpeedLower_2", staticUpperLabel_2, staticSpeedUpper_2, "staticSpeedUpper_2");
    independentLayout->addWidget(independentCheckWidget);
    independentLayout->addWidget(independentLine);
    independentLayout->addLayout(namedRange(encoder2Label, independentSpeedLimitWidget));
    staticLayout->addWidget(independentFrame);

    velocityWarn = redLabel(groupBox_1, "velocityWarn");
    independentWarn = redLabel(groupBox_1, "independentWarn");
    velocityWarn->setWordWrap(true);
    independentWarn->setWordWrap(true);
    staticLayout->addWidget(velocityWarn);
    staticLayout->addWidget(independentWarn);
    // Takes up the spare height, so the rows stay together at the top of the group.
    staticLayout->addStretch(1);
    host->addWidget(page2);

    page3 = named(new QWidget(host), "page3");
    auto *bandPage = new QVBoxLayout(page3);
    fillPage(bandPage);
    groupBox_0 = named(new QGroupBox(page3), "groupBox_0");
    makeBold(groupBox_0);
    bandPage->addWidget(groupBox_0);
    auto *bandLayout = new QVBoxLayout(groupBox_0);
    auto *countRow = new QHBoxLayout;
    divisorLabel = new QLabel(groupBox_0);
    speedDivisorSpinBox = named(new QSpinBox(groupBox_0), "speedDivisorSpinBox");
    // There is at least one band. The 32 is a starting value, which the stacked widget replaces
    // from its area count and divisor maximum.
    speedDivisorSpinBox->setRange(1, 32);
    speedDivisorSpinBox->setValue(1);
    copyButton = clipboardButton(groupBox_0, "copyButton", QStringLiteral(":/icons/copy"),
                                 QKeySequence::Copy);
    pasteButton = clipboardButton(groupBox_0, "pasteButton", QStringLiteral(":/icons/paste"),
                                  QKeySequence::Paste);
    countRow->addWidget(divisorLabel);
    countRow->addWidget(speedDivisorSpinBox);
    // Pushes the two clipboard buttons to the far end of the row.
    countRow->addStretch(1);
    countRow->addWidget(copyButton);
    countRow->addWidget(pasteButton);
    bandLayout->addLayout(countRow);
    bandWarn = redLabel(groupBox_0, "bandWarn");
    bandWarn->setWordWrap(true);
    bandLayout->addWidget(bandWarn);
    encoderSpeedTable = named(new EncoderSpeedTable(groupBox_0), "encoderSpeedTable");
    encoderSpeedTable->setFrameShape(QFrame::StyledPanel);
    encoderSpeedTable->setAlternatingRowColors(true);
    encoderSpeedTable->setSortingEnabled(true);
    encoderSpeedTable->horizontalHeader()->setSortIndicatorShown(true);
    // Rows open 30 pixels high and cannot be made lower than 25.
    encoderSpeedTable->verticalHeader()->setDefaultSectionSize(30);
    encoderSpeedTable->verticalHeader()->setMinimumSectionSize(25);
    bandLayout->addWidget(encoderSpeedTable);
    host->addWidget(page3);

    // Runs after both groups are filled, since a direct child added later would inherit the bold
    // font. A control placed inside independentFrame later still gets the normal weight from that
    // frame.
    normalContents(groupBox_1);
    normalContents(groupBox_0);
    retranslateUi(host);
}

// Can run again after each language change, as it only replaces texts. The text of encoder1Label
// is left out because it depends on the independent check, so the owner has to set it after this
// call.
void EncoderPatternForm::retranslateUi(QStackedWidget *host)
{
    host->setWindowTitle(tr("StackedWidget"));
    notUsedLabel->setText(tr("Not Used"));
    groupBox_1->setTitle(tr("Static input setting"));
    selectAreaLabel->setText(tr("Select area"));
    // Translated once and used for both the static page and the band page, so the two warnings
    // read the same.
    const QString bandWarning
        = tr("Warning: Values within the range from -10 to 9 [cm/sec] are invalid.");
    staticWarn->setText(bandWarning);
    speedMonitorCheck->setText(tr("Velocity monitoring"));
    staticLowerLabel->setText(unitBelow(tr("From velocity [cm/sec]")));
    staticUpperLabel->setText(unitBelow(tr("To velocity [cm/sec]")));
    encoder2Label->setText(tr("Encoder2"));
    staticLowerLabel_2->setText(unitBelow(tr("From velocity [cm/sec]")));
    staticUpperLabel_2->setText(unitBelow(tr("To velocity [cm/sec]")));
    velocityWarn->setText(tr("Warning: The velocity monitoring is disabled.\n Encoders velocity "
                             "disparity would not be detected."));
    independentWarn->setText(tr("Warning: The independent check is enabled.\n Encoders velocity "
                                "disparity would not be detected."));
    groupBox_0->setTitle(tr("Encoder input settings"));
    divisorLabel->setText(tr("Velocity divided count"));
    copyButton->setToolTip(tr("Copy (Ctrl+C)"));
    pasteButton->setToolTip(tr("Paste (Ctrl+V)"));
    bandWarn->setText(bandWarning);
}
