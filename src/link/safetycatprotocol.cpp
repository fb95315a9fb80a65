#include "safetycatprotocol.h"

SafetyCatProtocol::SafetyCatProtocol(QObject *parent) : SafetyProtocol_t05_Ver2_4_X(parent) {}

void SafetyCatProtocol::confirmZoneWrite(const SafetyProtocolCommand::SendData &data)
{
    setWrittenData(data.areaData);
    // Characters 1 and 2 of the zone block carry the zone number.
    emit warningRegionWrote(-1, hexValue(data.subHeader.mid(1, 2)));
}

void SafetyCatProtocol::onWarnAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    confirmZoneWrite(data);
}

void SafetyCatProtocol::onProtAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    confirmZoneWrite(data);
}

void SafetyCatProtocol::onMutAreaWriteCommandDone(const SafetyProtocolCommand::SendData &data)
{
    confirmZoneWrite(data);
}
