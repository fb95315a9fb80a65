#ifndef RECORDERWARNING_H
#define RECORDERWARNING_H

class QString;
class QWidget;

// The recorders' warning box, titled with the application's name.
namespace RecorderWarning {

// Shows the box once control is back in the event loop, so that the caller
// returns first. A recorder learns of most failures inside the live-data
// path (the link's read of a reply, the monitor page's processing of the
// scan): a box's own loop run there would hold up the link's reads and the
// page's scans for as long as the user reads it. Nothing is shown when the
// asker is gone by then.
void showAfterReturn(QWidget *asker, const QString &text);

} // namespace RecorderWarning

#endif // RECORDERWARNING_H
