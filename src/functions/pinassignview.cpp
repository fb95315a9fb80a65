/*
 * Works out from a settings set which signal each connector pin carries and shows the result as a
 * table. setSensorSettings first decides on one input and one output signal for each of the two
 * protections, then writes them through the model's setters and ends with a single update(). The
 * view is the model's parent and holds it in a QPointer, which turns null if the model is deleted.
 */
#include "pinassignview.h"

#include "infotable.h"
#include "pinassignmodel.h"
#include "protectioninputs.h"
#include "safetysensorsettings.h"

PinAssignView::PinAssignView(QWidget *parent)
    : QTableView(parent), m_model(new PinAssignModel(this))
{
    setUpInfoTableView(this);
    setModel(m_model);
}

int PinAssignView::modelRowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

void PinAssignView::setModel(QAbstractItemModel *model)
{
    // The base class must have the model before the row heights can be fitted to its hints at the
    // end.
    QTableView::setModel(model);
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    fitRowHeightsToHints(this);
}

void PinAssignView::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    if (!settings || !m_model)
        return;
    using namespace ProtectionInputs;

    PinAssignModel::MutEncSignalType input[2];
    PinAssignModel::AuxResMutSignalType output[2];
    // Stays 0 unless the output really is an auxiliary one; the model turns 0 into NC.
    int auxIndex[2] = {0, 0};
    bool mutingByHardware[2];
    bool interlockByHardware[2];
    const bool encoderByHardware = encoderEnabled(*settings) && encoderHardwareInput(*settings);
    const SensingSetting *sensing = settings->sensingSetting();
    const int aux[2] = {sensing ? sensing->auxOutput1() : 0, sensing ? sensing->auxOutput2() : 0};

    for (int p = 0; p < 2; ++p) {
        mutingByHardware[p] = mutingEnabled(*settings, p) && mutingHardwareInput(*settings, p);
        interlockByHardware[p]
            = interlockEnabled(*settings, p) && interlockHardwareInput(*settings, p);
        input[p]
            = mutingByHardware[p] ? PinAssignModel::MutingInSignal : PinAssignModel::NoMutEncSignal;
        // The encoder's channels use the same pins 3 to 6 as the muting inputs, so a hardware
        // encoder displaces the muting inputs of both protections. mutingByHardware keeps its
        // value and still decides the output, reset and override pins.
        if (encoderByHardware)
            input[p] = PinAssignModel::EncoderSignal;
        output[p] = PinAssignModel::NoAuxResMutSignal;
        // Each protection has one output pin, so the order of these tests is a ranking: an
        // interlock beats muting, and muting beats the chosen auxiliary output.
        if (interlockByHardware[p]) {
            output[p] = PinAssignModel::ResetRequestSignal;
        } else if (mutingByHardware[p]) {
            output[p] = PinAssignModel::MutingOutSignal;
        } else if (aux[p] > 0) {
            output[p] = PinAssignModel::AuxOutputSignal;
            auxIndex[p] = aux[p];
        }
    }

    // Protection 1 drives pins 3/4 through numbers 1 and 2 (or encoder 1's
    // two channels); protection 2 drives pins 5/6 through numbers 3 and 4
    // (or encoder 2's channels).
    if (input[0] == PinAssignModel::EncoderSignal) {
        m_model->setEncPinType(input[0], 1, true);
        m_model->setEncPinType(input[0], 1, false);
    } else {
        m_model->setEncPinType(input[0], 1, true);
        m_model->setEncPinType(input[0], 2, true);
    }
    if (input[1] == PinAssignModel::EncoderSignal) {
        m_model->setEncPinType(input[1], 2, true);
        m_model->setEncPinType(input[1], 2, false);
    } else {
        m_model->setEncPinType(input[1], 3, false);
        m_model->setEncPinType(input[1], 4, false);
    }
    // Every setter is called even for an unused signal, as this is what puts NC over the texts of
    // the previous set. With only hardware muting on protection 1, pin 7 reads RESET1, pin 9
    // OVERRIDE1 and pin 11 MUT_OUT1.
    m_model->setResetPinType(interlockByHardware[0] || mutingByHardware[0], 1);
    m_model->setResetPinType(interlockByHardware[1] || mutingByHardware[1], 2);
    m_model->setOverridePinType(mutingByHardware[0], 1);
    m_model->setOverridePinType(mutingByHardware[1], 2);
    m_model->setAuxResMutPinType(output[0], 1, auxIndex[0]);
    m_model->setAuxResMutPinType(output[1], 2, auxIndex[1]);
    m_model->update();
}
