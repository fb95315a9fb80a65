/*
 * Holds the pointers through which a page's code reaches its widgets. setupUi fills them and sets
 * the first texts; retranslateUi renews the texts later.
 */
#pragma once

#include <QCoreApplication>

class EncoderPatternStackedWidget;
class EncoderPatternTable;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QWidget;

// The widgets of the encoder input page, built in code.
class EncoderInputForm
{
    // Texts are looked up under the context EncoderInputSettingWidget, not under this class's
    // name. Changing the name here would detach them from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(EncoderInputSettingWidget)

public:
    // Lays the widgets out in host, which owns them.
    void setupUi(QWidget *host);
    void retranslateUi(QWidget *host);

    // The pointers do not own their widgets: once host is destroyed they dangle, so the form must
    // not be used after it.
    QGroupBox *groupBox_3 = nullptr;
    QWidget *EncoderParamWidget = nullptr;
    QLabel *errorToleranceLabel = nullptr;
    QSpinBox *errorTolerance = nullptr;
    QLabel *errTolelabel = nullptr;
    QLabel *encSignalLabel = nullptr;
    QCheckBox *hardwareInput = nullptr;
    QWidget *encoderPulsesLayout = nullptr;
    QLabel *pulse1Label = nullptr;
    QSpinBox *pulse1 = nullptr;
    QLabel *pulse2Label = nullptr;
    QSpinBox *pulse2 = nullptr;
    QLabel *pulseRangeLabel = nullptr;
    QLabel *distanceWarn = nullptr;
    QLabel *encoderPulseWarn = nullptr;
    QLabel *minSpeedLabel = nullptr;
    QLabel *minSpeedValue = nullptr;
    QLabel *minSpeedUnit = nullptr;
    QLabel *maxSpeedLabel = nullptr;
    QLabel *maxSpeedValue = nullptr;
    QLabel *maxSpeedUnit = nullptr;
    QWidget *patternCountWidget = nullptr;
    QLabel *patternCountLabel = nullptr;
    QComboBox *patternCount = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    EncoderPatternTable *listView = nullptr;
    QLabel *useTypeLabel = nullptr;
    QComboBox *useType = nullptr;
    EncoderPatternStackedWidget *patternStacked = nullptr;
};
