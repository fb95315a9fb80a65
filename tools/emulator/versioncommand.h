#ifndef VERSIONCOMMAND_H
#define VERSIONCOMMAND_H

class ReplyTable;
class RequestFormatTable;

// The version read "VR10": sub-code, status, then the version fields
// separated by commas.
void addVersionCommand(RequestFormatTable &formats, ReplyTable &replies);

#endif // VERSIONCOMMAND_H
