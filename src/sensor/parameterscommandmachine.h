#ifndef PARAMETERSCOMMANDMACHINE_H
#define PARAMETERSCOMMANDMACHINE_H

#include "abortablemachine.h"
#include <QPointer>
#include <QSharedPointer>

#include <QVector>

class AreaObject;
#include "safetyprotocol.h"
class SingleCommandMachine;
namespace SafetyData {
class SafetySensorSettings;
}

// Writes the 32 setting parameters of a configuration, in parameter order,
// each verified by its single command before the next one is sent. A
// mismatch ends it in Cancel (cancelled), a link failure in Error (failed).
class ParametersCommandMachine : public AbortableMachine
{
    Q_OBJECT

public:
    using Areas = QVector<QSharedPointer<AreaObject>>;
    static constexpr int StepCount = 32;

    explicit ParametersCommandMachine(QObject *parent = nullptr);

    void setSettings(SafetyData::SafetySensorSettings *settings) { m_settings = settings; }
    SafetyData::SafetySensorSettings *settings() const { return m_settings; }
    void setAreas(const Areas &areas) { m_areas = areas; }

    void buildGraph(SafetyProtocol *protocol);
    SingleCommandMachine *singleCommandMachine() const { return m_single; }
    bool success() const { return m_success; }

signals:
    void succeeded();
    void failed();
    void cancelled();
    void parameterCountUpdated(int current);
    void jumpToErrorState();

public slots:
    void enterSensingState();
    void enterEndState();
    void enterCancelState();
    void enterErrorState();
    // Stops the single command of a run stopped from outside.
    void stopStateMachine();

private:
    void enterStep(int step);
    void writeStep(int step);

    QPointer<SafetyProtocol> m_protocol;
    SingleCommandMachine *m_single = nullptr;
    SafetyData::SafetySensorSettings *m_settings;
    Areas m_areas;
    bool m_success = false;
};

#endif // PARAMETERSCOMMANDMACHINE_H
