#ifndef LOGMESSAGEWIDGET_H
#define LOGMESSAGEWIDGET_H

#include "logmessagemodel.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QListView;
class QToolButton;
class SafetySensor;

// The message panel: time-stamped errors, warnings and information of the
// components, with a lock against new messages, clearing and saving as a
// text file. A host connects the components' error, warning and
// information signals to the slots of the same names.
class LogMessageWidget : public QWidget
{
    Q_OBJECT

public:
    enum MessageType : int { ERROR_MESSAGE = 0, WARNING_MESSAGE = 1, INFORMATION_MESSAGE = 2 };
    Q_ENUM(MessageType)

    explicit LogMessageWidget(QWidget *parent = nullptr,
                              int maximumRows = LogMessageModel::DefaultMaximumRows);

    LogMessageModel *model() const { return m_model; }
    QListView *view() const { return m_view; }
    SafetySensor *sensor() const;
    bool isLocked() const;

signals:
    void languageChanged();

public slots:
    void addMessage(LogMessageWidget::MessageType type, const QString &header,
                    const QString &message);
    void setSensor(SafetySensor *sensor);
    void onError(const QString &header, const QString &message);
    void onWarning(const QString &header, const QString &message);
    void onInformation(const QString &header, const QString &message);
    void setLocked(bool checked);
    void save();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // A line the panel builds itself (its own save's outcome): it names a
    // file the user chose and quotes no protocol bytes, so nothing in it is
    // taken for a password.
    void addOwnMessage(MessageType type, const QString &message);
    void appendLine(MessageType type, const QString &header, const QString &message);

    QPointer<LogMessageModel> m_model;
    QPointer<SafetySensor> m_sensor;
    QLabel *m_title;
    QListView *m_view;
    QToolButton *m_lockButton;
    QToolButton *m_saveButton;
    QToolButton *m_clearButton;
};

#endif // LOGMESSAGEWIDGET_H
