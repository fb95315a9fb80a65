/*
 * Answers the Quit key and refused requests during a transmission, with m_showing linking the
 * calls. The flag is set only while warning() runs, so transmissionEnded() finds it set only when
 * called from within that box, and it then cancels the box so that refuse() can return.
 */
#include "transmissionrefusal.h"

#include "prompts.h"

#include <QAction>
#include <QCoreApplication>
#include <QtDebug>

TransmissionRefusal::TransmissionRefusal(QWidget *window, QAction *quitAction)
    : QObject(window), m_window(window), m_quitAction(quitAction), m_asker(window),
      m_quitKey(window)
{
    // A child that is not hidden explicitly would appear together with its window.
    m_asker.hide();
    // Off while the Quit action takes its own key.
    m_quitKey.setEnabled(false);
    // Works whichever of the application's windows is active, the box included.
    m_quitKey.setContext(Qt::ApplicationShortcut);
    connect(&m_quitKey, &QShortcut::activated, this, [this] { refuse(Request::Close); });
}

void TransmissionRefusal::refuse(Request request)
{
    qWarning("Refused while a transmission is running");
    // One box at a time: a second request while it shows adds nothing.
    if (m_showing)
        return;
    m_showing = true;
    prompts().warning(&m_asker, QCoreApplication::applicationName(),
                      QCoreApplication::translate("MainWindow", "A transmission is running."),
                      request == Request::Close ? QCoreApplication::translate(
                          "MainWindow", "The application can be closed when it has ended.")
                                                : QCoreApplication::translate(
                                                    "MainWindow", "Try again when it has ended."));
    m_showing = false;
}

void TransmissionRefusal::transmissionStarted()
{
    // Copied at each start, so a Quit shortcut changed in the meantime is followed.
    if (m_quitAction)
        m_quitKey.setKey(m_quitAction->shortcut());
    m_quitKey.setEnabled(true);
}

void TransmissionRefusal::transmissionEnded()
{
    m_quitKey.setEnabled(false);
    if (m_showing)
        prompts().cancelDialogsOf(&m_asker);
}
