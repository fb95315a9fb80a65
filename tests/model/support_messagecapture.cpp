/*
 * Swaps in a Qt message handler that keeps critical messages and drops the others, and puts the
 * previous handler back at the end.
 */
#include "support_messagecapture.h"

namespace {

// Shared by all captures, since a plain handler function has no object to store in.
QStringList capturedCriticals;

void captureMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg)
        capturedCriticals.append(message);
}

} // namespace

CriticalCapture::CriticalCapture()
{
    capturedCriticals.clear();
    m_previous = qInstallMessageHandler(captureMessages);
}

CriticalCapture::~CriticalCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList CriticalCapture::messages() const
{
    return capturedCriticals;
}
