/*
 * Builds the widget tree of a settings page in code and gives it its texts. setupUi works from the
 * outside in: first the bold outer group, then the rows of parameters, then the pattern list
 * beside its editor, storing the widgets in the form's pointers. It ends with retranslateUi, which
 * sets the translated texts and can be run again for another language. Signals are not connected
 * here; that is left to the code that uses the pointers.
 */
#include "encoderinputform.h"

#include "encoderpatternstackedwidget.h"
#include "encoderpatterntable.h"
#include "formbuilding.h"
#include "labeltext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Both pulse counts share this range. Its lower end keeps the divisor of the velocity limit well
// above zero. The text of pulseRangeLabel repeats the two bounds, so it has to change with them.
QSpinBox *pulseBox(QWidget *parent, const char *name)
{
    auto *box = named(new QSpinBox(parent), name);
    box->setRange(50, 1000);
    return box;
}

} // namespace

// Has to run before the pointers are used, since they are null until the widgets exist. The
// widgets are created with a parent inside host, so deleting host deletes the whole tree.
void EncoderInputForm::setupUi(QWidget *host)
{
    host->resize(792, 596);
    // The page scrolls in the step's own scroll area: one of its own inside
    // that one would end where the outer one cuts it off, with its bar out
    // of view.
    auto *content = host;
    auto *contentLayout = new QVBoxLayout(content);
    // The step's scroll area already keeps the page off its edges.
    contentLayout->setContentsMargins(0, 0, 0, 0);

    groupBox_3 = named(new QGroupBox(content), "groupBox_3");
    setFontWeight(groupBox_3, 75);
    contentLayout->addWidget(groupBox_3);
    auto *group = new QVBoxLayout(groupBox_3);

    EncoderParamWidget = named(new QWidget(groupBox_3), "EncoderParamWidget");
    // Child widgets inherit the font of their parent, so the bold of the group box would reach the
    // parameters; weight 50 makes them normal again.
    setFontWeight(EncoderParamWidget, 50);
    auto *params = new QVBoxLayout(EncoderParamWidget);
    group->addWidget(EncoderParamWidget);

    // A layout without a parent is adopted by addLayout below; the widgets in it already belong to
    // EncoderParamWidget.
    auto *toleranceRow = new QHBoxLayout;
    errorToleranceLabel = new QLabel(EncoderParamWidget);
    errorTolerance = named(new QSpinBox(EncoderParamWidget), "errorTolerance");
    // The text of errTolelabel repeats these bounds.
    errorTolerance->setRange(0, 80);
    errTolelabel = redLabel(EncoderParamWidget, "errTolelabel");
    encSignalLabel = new QLabel(EncoderParamWidget);
    hardwareInput = named(new QCheckBox(EncoderParamWidget), "hardwareInput");
    toleranceRow->addWidget(errorToleranceLabel);
    toleranceRow->addWidget(errorTolerance);
    toleranceRow->addWidget(errTolelabel);
    toleranceRow->addWidget(verticalLine(EncoderParamWidget, "inputESeparator"));
    toleranceRow->addWidget(encSignalLabel);
    toleranceRow->addWidget(hardwareInput);
    toleranceRow->addStretch(1);
    params->addLayout(toleranceRow);

    // A widget rather than a bare layout, so that the whole row can be hidden or shown with one
    // call.
    encoderPulsesLayout = named(new QWidget(EncoderParamWidget), "encoderPulsesLayout");
    auto *pulseRow = new QHBoxLayout(encoderPulsesLayout);
    pulse1Label = new QLabel(encoderPulsesLayout);
    pulse1 = pulseBox(encoderPulsesLayout, "pulse1");
    pulse2Label = new QLabel(encoderPulsesLayout);
    pulse2 = pulseBox(encoderPulsesLayout, "pulse2");
    pulseRangeLabel = redLabel(encoderPulsesLayout, "pulseRangeLabel");
    pulseRow->addWidget(pulse1Label);
    pulseRow->addWidget(pulse1);
    pulseRow->addWidget(verticalLine(encoderPulsesLayout, "pulseSeparator"));
    pulseRow->addWidget(pulse2Label);
    pulseRow->addWidget(pulse2);
    pulseRow->addWidget(pulseRangeLabel);
    pulseRow->addStretch(1);
    params->addWidget(encoderPulsesLayout);

    distanceWarn = redLabel(EncoderParamWidget, "distanceWarn");
    setFontWeight(distanceWarn, 75);
    // The warning breaks into lines rather than widen the page.
    distanceWarn->setWordWrap(true);
    params->addWidget(distanceWarn);
    encoderPulseWarn = redLabel(EncoderParamWidget, "encoderPulseWarn");
    setFontWeight(encoderPulseWarn, 75);
    encoderPulseWarn->setWordWrap(true);
    params->addWidget(encoderPulseWarn);

    auto *speedRow = new QHBoxLayout;
    minSpeedLabel = new QLabel(EncoderParamWidget);
    // The two start values are the limits for a pulse count of 50: 100000 / 50 = 2000. They are
    // plain numbers, so retranslateUi leaves them alone.
    minSpeedValue = named(new QLabel(QStringLiteral("-2000"), EncoderParamWidget), "minSpeedValue");
    minSpeedUnit = new QLabel(EncoderParamWidget);
    maxSpeedLabel = new QLabel(EncoderParamWidget);
    maxSpeedValue = named(new QLabel(QStringLiteral("2000"), EncoderParamWidget), "maxSpeedValue");
    maxSpeedUnit = new QLabel(EncoderParamWidget);
    speedRow->addWidget(minSpeedLabel);
    speedRow->addWidget(minSpeedValue);
    speedRow->addWidget(minSpeedUnit);
    speedRow->addWidget(verticalLine(EncoderParamWidget, "speedSeparator"));
    speedRow->addWidget(maxSpeedLabel);
    speedRow->addWidget(maxSpeedValue);
    speedRow->addWidget(maxSpeedUnit);
    speedRow->addStretch(1);
    params->addLayout(speedRow);

    patternCountWidget = named(new QWidget(EncoderParamWidget), "patternCountWidget");
    auto *countRow = new QHBoxLayout(patternCountWidget);
    patternCountLabel = new QLabel(patternCountWidget);
    patternCount = named(new QComboBox(patternCountWidget), "patternCount");
    countRow->addWidget(patternCountLabel);
    countRow->addWidget(patternCount);
    countRow->addStretch(1);
    params->addWidget(patternCountWidget);

    groupBox_2 = named(new QGroupBox(groupBox_3), "groupBox_2");
    setFontWeight(groupBox_2, 75);
    groupBox_2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Stretch 1 against 0 for the parameters gives this group the spare height.
    group->addWidget(groupBox_2, 1);
    auto *selection = new QHBoxLayout(groupBox_2);
    listView = named(new EncoderPatternTable(groupBox_2), "listView");
    // The fixed policy holds the list at the width of its size hint, so a wider page widens the
    // editor column instead.
    listView->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // The list's width is measured for a 9 pt text.
    QFont listFont = listView->font();
    listFont.setWeight(50);
    listFont.setPointSize(9);
    listView->setFont(listFont);
    auto *editorColumn = new QVBoxLayout;
    auto *typeRow = new QHBoxLayout;
    useTypeLabel = new QLabel(groupBox_2);
    // The label, the box and the editor would otherwise inherit the bold of groupBox_2.
    setFontWeight(useTypeLabel, 50);
    useType = named(new QComboBox(groupBox_2), "useType");
    setFontWeight(useType, 50);
    typeRow->addWidget(useTypeLabel);
    typeRow->addWidget(useType);
    typeRow->addStretch(1);
    patternStacked = named(new EncoderPatternStackedWidget(groupBox_2), "patternStacked");
    setFontWeight(patternStacked, 50);
    patternStacked->setCurrentIndex(-1);
    editorColumn->addLayout(typeRow);
    editorColumn->addWidget(patternStacked);
    selection->addWidget(listView);
    selection->addLayout(editorColumn);

    // Comes last because it writes to widgets from the whole page.
    retranslateUi(host);
}

// Replaces texts only, so values, selection and visibility survive a change of language. It uses
// the pointers unchecked, so setupUi has to come first.
void EncoderInputForm::retranslateUi(QWidget *host)
{
    host->setWindowTitle(tr("Form"));
    groupBox_3->setTitle(tr("Encoder input settings (Enabled)"));
    errorToleranceLabel->setText(tr("Error tolerance"));
    errTolelabel->setText(tr("0 - 80 [%]"));
    encSignalLabel->setText(tr("ENC signal"));
    hardwareInput->setText(tr("Use hardware IO"));
    pulse1Label->setText(tr("Encoder1 pulse"));
    pulse2Label->setText(tr("Encoder2 pulse"));
    pulseRangeLabel->setText(tr("50 - 1000 [count/cm]"));
    distanceWarn->setText(tr("Warning: Select the velocity such that the required safety "
                             "distance does not exceed 5m."));
    encoderPulseWarn->setText(
        tr("Warning: Encoder pulses must have the same value as master setting."));
    minSpeedLabel->setText(LabelText::label(tr("Min velocity")));
    minSpeedUnit->setText(tr("[cm/sec]"));
    maxSpeedLabel->setText(LabelText::label(tr("Max velocity")));
    maxSpeedUnit->setText(tr("[cm/sec]"));
    patternCountLabel->setText(tr("Pattern count"));
    groupBox_2->setTitle(tr("Pattern selection"));
    useTypeLabel->setText(tr("Type"));
}
