#ifndef CONFIGURATIONREADS_H
#define CONFIGURATIONREADS_H

class ReplyTable;
class RequestFormatTable;

// The setting reads "SR" and the zone reads "PR", "WR", "MR" and "RR",
// answered from the scanner's configuration image: what was written, or
// else the default configuration. Zone replies carry the scanner's own
// protection and warning totals.
void addConfigurationReads(RequestFormatTable &formats, ReplyTable &replies);

#endif // CONFIGURATIONREADS_H
