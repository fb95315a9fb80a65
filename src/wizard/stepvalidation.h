#ifndef STEPVALIDATION_H
#define STEPVALIDATION_H

#include "encoderinputsettingwidget.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVector>

class QWidget;
class StepVerdicts;

// The checks run before the editor enters a later step and before a save.
// Each check asks the pages for a verdict and, when it is bad, explains it in
// a warning box; a sequence of checks ends at the first one that warned.
class StepValidation
{
    Q_DECLARE_TR_FUNCTIONS(StepValidation)

public:
    enum Check {
        NoCheck,
        UdpSetting,
        AreaConfiguration,
        AreaSequence,
        DuplicateEncoderArea,
        MissingEncoderPattern,
        EncoderVelocity,
    };

    // Boxes are shown over `parent`; the verdicts must outlive this object.
    StepValidation(StepVerdicts &verdicts, QWidget *parent = nullptr);

    // Each returns true when it showed its box.
    bool warnInvalidUdpSetting();
    bool warnIncompleteAreaConfiguration();
    bool warnIncompleteAreaSequence();
    bool warnEncoderVelocityOutOfRange();
    bool warnDuplicateEncoderArea();
    bool warnMissingEncoderPattern();
    bool warn(Check check);

    // Runs the checks in order; the first that warned, or NoCheck.
    Check firstFailure(const QVector<Check> &checks);

    static QVector<Check> checksBeforeAreaStep();
    static QVector<Check> checksBeforeDetailedStep();
    static QVector<Check> checksBeforeConfirmStep();
    static QVector<Check> checksBeforeSave();

    // The box text of a failed check; the velocity text depends on the band.
    static QString explanation(Check check,
                               EncoderInputSettingWidget::SpeedRangeErrors errors = {});

private:
    void showWarning(const QString &text) const;

    StepVerdicts &m_verdicts;
    QPointer<QWidget> m_parent;
};

#endif // STEPVALIDATION_H
