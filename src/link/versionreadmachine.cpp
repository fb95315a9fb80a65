/*
 * Keeps the success flag for concrete version reads and reports version type -1 unless overridden.
 */
#include "versionreadmachine.h"

VersionReadMachine::VersionReadMachine(QObject *parent) : QStateMachine(parent) {}

int VersionReadMachine::versionType() const
{
    return -1;
}

void VersionReadMachine::setSuccess(bool success)
{
    m_success = success;
}
