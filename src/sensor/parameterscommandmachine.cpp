/*
 * Builds and runs a Qt state graph that sends the setting parameters one at a time through a
 * shared SingleCommandMachine. Entering a step's state loads the write and read commands of that
 * parameter and runs the single command; its finished signal leads to the next step or, after the
 * last, to the end state. The final states set m_success and tell the outcome. buildGraph has to
 * run before the machine is started, since it creates the states, the initial state and the single
 * command machine.
 */
#include "parameterscommandmachine.h"

#include "safetycatcommnadgenerator.h"
#include "safetyprotocol_t05.h"
#include "safetysensorsettings.h"
#include "singlecommandmachine.h"

#include <QFinalState>
#include <QState>

// The default settings are a child of this machine and live as long as it does. setSettings only
// swaps the pointer and takes no ownership.
ParametersCommandMachine::ParametersCommandMachine(QObject *parent)
    : AbortableMachine(parent), m_settings(new SafetyData::SafetySensorSettings(this))
{
    // QStateMachine emits stopped after stop(), not on reaching a final state, so a run that ends
    // by itself does not abort the single command.
    connect(this, &QStateMachine::stopped, this, &ParametersCommandMachine::stopStateMachine);
}

void ParametersCommandMachine::buildGraph(SafetyProtocol *protocol)
{
    // A second call would add another set of states and transitions to the same machine.
    if (!protocol || m_protocol)
        return;
    m_protocol = protocol;
    m_single = new SingleCommandMachine(this);
    m_single->buildGraph(protocol);

    auto *end = new QFinalState(this);
    auto *cancel = new QFinalState(this);
    auto *error = new QFinalState(this);
    QVector<QState *> steps;
    for (int step = 0; step < StepCount; ++step)
        steps.append(new QState(this));
    for (int step = 0; step < StepCount; ++step) {
        QState *state = steps.at(step);
        // Step 30 leads to step 31; step 31, the last of 32, has no successor and leads to the end
        // state.
        QAbstractState *next = step + 1 < StepCount ? steps.at(step + 1) : nullptr;
        state->addTransition(m_single, &QStateMachine::finished, next ? next : end);
        // Every failure of the single command, a mismatch included, ends in
        // its Error state and reaches this machine as singleCommandCancelled.
        state->addTransition(m_single, &SingleCommandMachine::singleCommandCancelled, cancel);
        state->addTransition(this, &ParametersCommandMachine::jumpToErrorState, error);
        state->addTransition(protocol, &SafetyProtocol::behavingStrangeError, error);
        state->addTransition(protocol, &SafetyProtocol::retryCountError, error);
        // Step 0 has its own slot because no single command of this run has finished yet whose
        // success could be checked.
        if (step == 0)
            connect(state, SIGNAL(entered()), this, SLOT(enterSensingState()));
        else
            connect(state, &QState::entered, this, [this, step] { enterStep(step); });
    }
    connect(end, SIGNAL(entered()), this, SLOT(enterEndState()));
    connect(cancel, SIGNAL(entered()), this, SLOT(enterCancelState()));
    connect(error, SIGNAL(entered()), this, SLOT(enterErrorState()));
    setInitialState(steps.first());
}

void ParametersCommandMachine::enterSensingState()
{
    m_success = false;
    writeStep(0);
}

void ParametersCommandMachine::enterStep(int step)
{
    if (stopIfAborted())
        return;
    if (m_single && m_single->success())
        writeStep(step);
    else
        emit jumpToErrorState();
}

void ParametersCommandMachine::writeStep(int step)
{
    if (stopIfAborted())
        return;
    auto *protocol = qobject_cast<SafetyProtocol_t05 *>(m_protocol.data());
    if (!protocol) {
        qCritical("ParametersCommandMachine isn't set SafetyProtocol");
        emit jumpToErrorState();
        return;
    }
    const SafetyCatCommnadGenerator *generator = protocol->commandGenerator();
    if (!generator) {
        qCritical("SafetyProtocol isn't set SafetyCommandGenerator correctly");
        emit jumpToErrorState();
        return;
    }
    // The steps share one single command machine, so its commands must not be replaced while it
    // runs.
    if (!m_single || m_single->isRunning()) {
        qCritical("single command machine running !!!");
        emit jumpToErrorState();
        return;
    }
    // The step number is the parameter type itself, so the enum's values fix the order of writing.
    const auto type = SafetyCommandGenerator::SensorParamType(step);
    m_single->setWriteCommand(generator->parameterWriteCommand(type, m_settings, m_areas, false));
    m_single->setReadCommand(generator->parameterReadCommand(type));
    m_single->run();
    // Counts parameters started, not verified: step 0 reports 1 and step 31 reports 32.
    emit parameterCountUpdated(step + 1);
}

void ParametersCommandMachine::enterEndState()
{
    m_success = true;
    emit succeeded();
}

void ParametersCommandMachine::enterCancelState()
{
    m_success = false;
    emit cancelled();
}

void ParametersCommandMachine::enterErrorState()
{
    m_success = false;
    emit failed();
}

void ParametersCommandMachine::stopStateMachine()
{
    if (m_single)
        m_single->abort();
}
