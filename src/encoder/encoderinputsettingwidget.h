/*
 * Declares the page widget that joins the encoder parameters with the list of patterns. Outside
 * code sets values through the setters and slots, listens to the signals, and collects the result
 * through the const queries. Pulse counts, velocity limits and the current row are cached in
 * members that the slots keep up to date.
 */
#pragma once

#include "encoderpatterndelegate.h"
#include "encoderpatternmodel.h"
#include "encoderpatternsetting.h"
#include "encoderpatternstackedwidget.h"
#include "encoderpatterntable.h"

#include <QFlags>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class EncoderInputForm;

// The encoder input sub-page: error tolerance, hardware encoder inputs and
// their pulse counts, the velocity limits they give, and the list of
// patterns with the editor of the chosen one.
class EncoderInputSettingWidget : public QWidget
{
    Q_OBJECT

public:
    // The values are separate bits, so one result can carry both: a band sequence may fail at its
    // outer start and at a joint.
    enum SpeedRangeError { FromMinus9ToPlus9Error = 1, FromMinus10ToPlus9Error = 2 };
    Q_DECLARE_FLAGS(SpeedRangeErrors, SpeedRangeError)
    Q_FLAG(SpeedRangeErrors)

    explicit EncoderInputSettingWidget(QWidget *parent = nullptr);
    ~EncoderInputSettingWidget() override;

    bool isHardwareInputChecked() const;
    int errorTolerance() const;
    void setErrorTolerance(int tolerance);
    QList<int> encoderPulses() const;
    void setEncoderPulses(const QList<int> &pulses);
    // Copies of the patterns, each with its band count as divisor count.
    QVector<EncoderPatternSetting> encoderPatternSettings() const;
    // This list and the one from encoderAreas have one entry per pattern row, with a default where
    // the pattern has another use.
    QList<int> staticAreas() const;
    QList<QList<int>> encoderAreas() const;
    void setActiveAreaCount(int count);
    void setEncoderInputDescriptors(const QJsonArray &descriptors);
    void updateIndependentCheckDescriptor(const QJsonObject &descriptor);
    SpeedRangeErrors speedRangeErrors() const;
    static SpeedRangeErrors encoderSpeedRangeErrors(const QVector<EncoderSpeedArgs> &bands);
    bool hasEncoderInputPattern() const;
    bool hasDuplicateArea() const;

    // The area count is 0 until setActiveAreaCount is first called with another value.
    int activeAreaCount() const { return m_activeAreaCount; }
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    int currentPattern() const { return m_currentPattern; }
    EncoderPatternModel *patternModel() const { return m_model; }
    EncoderPatternTable *patternTable() const { return m_table; }
    EncoderPatternStackedWidget *patternEditor() const { return m_editor; }

signals:
    void activeAreaCountChanged(int count);
    void actualPulse1Changed(int value);
    void actualPulse2Changed(int value);
    void actualErrToleranceChanged(int value);
    // Sent once the limit labels are rewritten and before the two signals that carry the limits as
    // numbers.
    void encoderSpeedsTextChanged();
    void actualMinSpeedChanged(int value);
    void actualMaxSpeedChanged(int value);
    void hardwareInputChanged(bool checked);
    void encoderSpeedChanged();
    void staticAreaChanged();
    void useTypeChanged();

public slots:
    void setHWInputChecked(bool checked);
    void setEncoderPatternSetting(const QVector<EncoderPatternSetting> &patterns);
    void setComments(const QStringList &comments);
    // The two pulse slots take over a value without moving the spin box, while encoderPulses()
    // reads the boxes; use setEncoderPulses to change both.
    void pulse1SpinBoxChanged(int value);
    void pulse2SpinBoxChanged(int value);
    void encoderSpeedsRangeUpdated();
    void updatePatternTable(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateSpeedLimits();
    void onHardwareInputToggled(bool checked);
    void onMinSpeedChanged(int value);
    void onMaxSpeedChanged(int value);
    void limitPatternsToMinSpeed(int value);
    void limitPatternsToMaxSpeed(int value);
    void selectPattern(int row);
    void changeUseType(int index);
    void fillUseTypes();
    QList<QSharedPointer<EncoderPatternSetting>> patterns() const;

    // Owns only the form object with its pointers; the widgets behind them are children of this
    // page.
    std::unique_ptr<EncoderInputForm> m_ui;
    // The objects behind these guarded pointers belong to the Qt parent tree; a QPointer turns
    // null when its object is destroyed.
    QPointer<EncoderPatternModel> m_model;
    QPointer<EncoderPatternDelegate> m_delegate;
    QPointer<EncoderPatternTable> m_table;
    QPointer<EncoderPatternStackedWidget> m_editor;
    int m_activeAreaCount = 0;
    // The start limits match the start pulse counts of 50: 100000 / 50 = 2000. They have to be
    // changed together, because a box that keeps its value sends no signal to recompute them.
    int m_minSpeed = -2000;
    int m_maxSpeed = 2000;
    int m_pulse1 = 50;
    int m_pulse2 = 50;
    // Row that changeUseType writes to; -1 until selectPattern has accepted a row. A cleared
    // selection leaves it at the last row.
    int m_currentPattern = -1;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EncoderInputSettingWidget::SpeedRangeErrors)
