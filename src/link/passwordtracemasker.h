#ifndef PASSWORDTRACEMASKER_H
#define PASSWORDTRACEMASKER_H

#include <QByteArray>

// Hides the password characters of setting-mode and password-change frames
// (requests and their echoing replies) in a byte stream meant for traces.
// It follows the framing across calls, so a frame cut into chunks at any
// point still shows no password character. Only the copy that goes to a
// trace is masked; the bytes on the wire are never touched.
class PasswordTraceMasker
{
public:
    // The chunk as it may appear in a trace.
    QByteArray mask(const QByteArray &chunk);
    void reset();

private:
    void startFrame();
    void trackFramePosition(char byte);

    // Position of the next byte within the current frame (STX is 0), or -1
    // between frames.
    int m_position = -1;
    char m_command[2] = {0, 0};
    int m_pendingMask = 0;
};

#endif // PASSWORDTRACEMASKER_H
