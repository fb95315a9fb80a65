#ifndef TRANSMISSIONHANDOVER_H
#define TRANSMISSIONHANDOVER_H

#include "linkendwritefailure.h"
#include "safetyprotocolcommand.h"
#include "transmitplan.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

#include <functional>

class AreaObject;
class AreaTableModel;
class ArrowProcessWidget;
class ConfirmWidget;
class SafetySensor;
class TransmitWidget;
class QWidget;
namespace SafetyData {
class SafetySensorSettings;
}

// The editor's last step. Asks before a configuration leaves the editor and
// hands it to the scanner's write (connected) or to the FoE file page
// (unconnected); passes the write's progress on to the transmit page while
// the last step button is checked; explains a failed write. A write that
// the sensor object refuses is reported and the editor goes back to the
// Confirm step, so nothing waits for a write that never started. A write
// that fails because its link ended is told by whoever tells the link's end,
// in one box with it (takeFailureWithTheLink).
class TransmissionHandOver : public QObject
{
    Q_OBJECT

public:
    using AreaList = QVector<QSharedPointer<AreaObject>>;

    // What the hand-over asks of the editor that owns it. Every member must
    // be set.
    struct Editor
    {
        // The editor's settings set, refilled from its pages.
        std::function<SafetyData::SafetySensorSettings *()> collectSettings;
        // The Area page's local areas (the reference area first) and its
        // area model.
        std::function<AreaList()> localAreas;
        std::function<AreaTableModel *()> areaModel;
        // Whether the Confirm step has shown every area.
        std::function<bool()> allAreasShown;
        // Area page not editable; Transmit becomes the current step.
        std::function<void()> enterTransmitStep;
        std::function<void()> showTransmitPage;
        // Checks Confirm with its signals on (the Confirm step runs again)
        // and disables the last step button.
        std::function<void()> backToConfirmStep;
        // The General step's work, leaving the step buttons as they are.
        std::function<void()> returnToGeneralStep;
        // Announces that Transmit is the step now.
        std::function<void()> announceTransmitStep;
    };

    // Boxes are shown over boxParent. The step bar belongs to the editor.
    TransmissionHandOver(ArrowProcessWidget *process, Editor editor, QWidget *boxParent,
                         QObject *parent = nullptr);

    // The editor builds its pages when they are first needed and hands them
    // over then; the sensor object comes from the window. Each is taken
    // once (null and later calls are ignored), in any order. The sensor
    // object's write signals reach the relays, its counts the transmit page.
    void setConfirmPage(ConfirmWidget *confirm);
    void setTransmitPage(TransmitWidget *transmit);
    void setSensor(SafetySensor *sensor);

    // Starts the write of settings with areas. False, after "Transmission
    // failed." and a return to the Confirm step with the step bar enabled,
    // when there is no link or the sensor object refuses the write.
    bool startTransmission(const AreaList &areas, SafetyData::SafetySensorSettings *settings);

    // The message of a failed write step, without the restart line.
    static QString failureText(StateType type);
    // The confirm went out and no answer came: what the scanner holds is
    // not known, and how the user finds out.
    static QString unconfirmedText();
    static QString unconfirmedAdvice();

    // The message of the running write's failed step (the step it failed
    // in, else the one it was at), for the box that tells the end of its
    // link; empty when no write runs or its failure was told. Taken once:
    // the write's own failure is not told any more.
    LinkEndWriteFailure takeFailureWithTheLink();
    // The box holding the taken failure was closed.
    void finishFailureWithTheLink();

signals:
    // A write to the scanner was started.
    void transmissionStarted();
    // A failed write's message was closed.
    void transmissionFailed();

public slots:
    // The last step button's handler.
    void transitionToTransmitMode(bool value);
    // The last step button is enabled only while the Confirm step has
    // reached its area page.
    void transmissionIsReady();
    void disableArrowTransmitTab();

    void completeWriteStartProcess();
    void completeParametersWrite();
    void completeReferenceAreaWrite();
    void completeProtectAreaWrite();
    void completeWarningAreaWrite();
    void completeMutingAreaWrite();
    void completeWriteEndProcess(SafetyProtocolCommand::ConfirmStatus status);
    void failWriteStartProcess();
    void failParametersWrite();
    void failReferenceAreaWrite();
    void failProtectAreaWrite();
    void failWarningAreaWrite();
    void failMutingAreaWrite();
    // Also ends the transmission: "Transmission failed." and the General
    // step.
    void failWriteEndProcess();

    void failTransmission(StateType type);
    void abortTransmission();

private:
    bool isConnected() const;
    bool isForwarding() const;
    // Calls the transmit page's slot while the last step button is checked;
    // whether it did.
    bool forward(void (TransmitWidget::*slot)());
    enum class Answer { Yes, No, LinkEnded };
    // Asks before the configuration leaves the editor. Asked about the
    // link (a write to the scanner), the link's end closes it: LinkEnded.
    Answer askToContinue(const QString &text, bool verified, bool aboutTheLink) const;
    void showFilePage(SafetyData::SafetySensorSettings *settings);
    void refuseTransmission();
    // Whether a failure of the running write is the end of its link: the
    // link closed, or the protocol gave up on it.
    bool isLinkEnding() const;
    // The write sent its confirm and no answer to it came.
    bool isConfirmUnanswered() const;
    // Keeps the failed step for the box of the link's end; false when the
    // failure is the write's own to tell.
    bool leaveToTheLink(StateType step);
    void connectRelays();
    void connectCounts();

    QPointer<ArrowProcessWidget> m_process;
    QPointer<ConfirmWidget> m_confirm;
    QPointer<TransmitWidget> m_transmit;
    Editor m_editor;
    QPointer<QWidget> m_boxParent;
    QPointer<SafetySensor> m_sensor;
    // A write was started and its end has not been told.
    bool m_writing = false;
    // The protocol gave up on the link during the write.
    bool m_linkGaveUp = false;
    // The step the write failed in, kept for the box of the link's end; -1
    // while none failed.
    StateType m_stepLeftToTheLink = -1;
    // The write's failure was told with the link's end.
    bool m_toldWithTheLink = false;
};

#endif // TRANSMISSIONHANDOVER_H
