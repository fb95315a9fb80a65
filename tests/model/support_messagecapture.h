#ifndef SUPPORT_MESSAGECAPTURE_H
#define SUPPORT_MESSAGECAPTURE_H

#include <QStringList>
#include <QtGlobal>

// Collects the critical messages written while it lives.
class CriticalCapture
{
public:
    CriticalCapture();
    ~CriticalCapture();
    CriticalCapture(const CriticalCapture &) = delete;
    CriticalCapture &operator=(const CriticalCapture &) = delete;

    QStringList messages() const;

private:
    QtMessageHandler m_previous;
};

#endif // SUPPORT_MESSAGECAPTURE_H
