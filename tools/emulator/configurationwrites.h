#ifndef CONFIGURATIONWRITES_H
#define CONFIGURATIONWRITES_H

class ReplyTable;
class RequestFormatTable;

// The writes of a configuration: setting parameters ("SW"), protection,
// warning and muting zones ("PW", "WW", "MW") and the reference zone
// ("RW"). Each is taken only in setting mode, stored in the scanner's
// configuration image and echoed with the status.
void addConfigurationWrites(RequestFormatTable &formats, ReplyTable &replies);

#endif // CONFIGURATIONWRITES_H
