#include "portlisting.h"

#include <QSerialPortInfo>

PortListing systemPortListing()
{
    return [] {
        SerialPortPairs pairs;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            pairs.append(qMakePair(info.portName(), info.description()));
        return pairs;
    };
}
