#ifndef SIMPLECOMMANDS_H
#define SIMPLECOMMANDS_H

class ReplyTable;
class RequestFormatTable;

// Mode changes, password, flash, log-clear and checksum commands: their
// request formats and their short replies (an echo and the status).
void addSimpleCommands(RequestFormatTable &formats, ReplyTable &replies);

#endif // SIMPLECOMMANDS_H
