/*
 * Holds pointers to the widgets of three stacked pages, so that the class owning the form can
 * connect and update them directly. They are null until setupUi has run. The widgets live and die
 * with the host, so the form deletes nothing and must not be used once the host is gone.
 */
#pragma once

#include <QCoreApplication>

class EncoderSpeedTable;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;
class SelectAreaComboBox;

// The widgets of the encoder pattern editor's three pages, built in code.
class EncoderPatternForm
{
    // Makes tr() look texts up under the host class's name instead of this class's.
    Q_DECLARE_TR_FUNCTIONS(EncoderPatternStackedWidget)

public:
    // Adds the pages to host, which owns every widget.
    void setupUi(QStackedWidget *host);
    // Needs the widgets from setupUi, and leaves values and visibility as they are.
    void retranslateUi(QStackedWidget *host);

    QWidget *page1 = nullptr;
    QLabel *notUsedLabel = nullptr;

    QWidget *page2 = nullptr;
    QGroupBox *groupBox_1 = nullptr;
    QLabel *selectAreaLabel = nullptr;
    SelectAreaComboBox *selectArea = nullptr;
    QLabel *staticWarn = nullptr;
    QFrame *frame = nullptr;
    QCheckBox *speedMonitorCheck = nullptr;
    QLabel *encoder1Label = nullptr;
    QWidget *speedLimitWidget = nullptr;
    QLabel *staticLowerLabel = nullptr;
    QSpinBox *staticSpeedLower = nullptr;
    QLabel *staticUpperLabel = nullptr;
    QSpinBox *staticSpeedUpper = nullptr;
    // The range, line, name and warning of the second encoder are shown only while the independent
    // check is on.
    QFrame *independentFrame = nullptr;
    QWidget *independentCheckWidget = nullptr;
    QFrame *independentLine = nullptr;
    QLabel *encoder2Label = nullptr;
    QWidget *independentSpeedLimitWidget = nullptr;
    QLabel *staticLowerLabel_2 = nullptr;
    QSpinBox *staticSpeedLower_2 = nullptr;
    QLabel *staticUpperLabel_2 = nullptr;
    QSpinBox *staticSpeedUpper_2 = nullptr;
    QLabel *velocityWarn = nullptr;
    QLabel *independentWarn = nullptr;

    QWidget *page3 = nullptr;
    QGroupBox *groupBox_0 = nullptr;
    QLabel *divisorLabel = nullptr;
    QSpinBox *speedDivisorSpinBox = nullptr;
    QToolButton *copyButton = nullptr;
    QToolButton *pasteButton = nullptr;
    QLabel *bandWarn = nullptr;
    EncoderSpeedTable *encoderSpeedTable = nullptr;
};
