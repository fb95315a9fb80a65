#ifndef MONITORINGCOMMANDS_H
#define MONITORINGCOMMANDS_H

class ReplyTable;
class RequestFormatTable;

// The measurement request "AR00" and the log reads "ER02" and "DL00":
// their replies built from the scanner state's measurement and log scripts.
void addMonitoringCommands(RequestFormatTable &formats, ReplyTable &replies);

#endif // MONITORINGCOMMANDS_H
