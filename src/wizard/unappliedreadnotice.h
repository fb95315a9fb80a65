#ifndef UNAPPLIEDREADNOTICE_H
#define UNAPPLIEDREADNOTICE_H

// Whether a read from the scanner into the editor ended with its link
// without replacing the editor's content, for the box that tells the link's
// end: that box says the configuration from before the read was kept, once
// per read. A read still running when the box asks ends unapplied too (its
// link is gone), and is told then.
class UnappliedReadNotice
{
public:
    // A new read: nothing to tell.
    void readStarted();
    // The read ended; whether it replaced the editor's content, and whether
    // its link is still up (a read given up on a live link ends no link and
    // is told by nobody's box).
    void readEnded(bool applied, bool linkUp);
    // Asked by the box of a link's end, with whether the read still runs:
    // true once for a read that ended, or is ending, unapplied.
    bool take(bool running);

private:
    bool m_told = false;
    bool m_untold = false;
};

#endif // UNAPPLIEDREADNOTICE_H
