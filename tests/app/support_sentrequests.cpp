/*
 * Collects, in order, the commands that the protocol current at construction reports through its
 * requestSent signal.
 */
#include "support_sentrequests.h"

#include "safetycatprotocol.h"
#include "safetysensor.h"

SentRequests::SentRequests(SafetySensor &sensor, QObject *parent) : QObject(parent)
{
    connect(sensor.currentProtocol(), &SafetyProtocol::requestSent, this,
            [this](const QByteArray &command) { m_commands.append(command); });
}
