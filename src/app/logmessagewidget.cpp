/*
 * Shows log messages in a list with buttons to lock, save and clear it. The three message slots
 * lead to addMessage, which masks the text, adds it to the model with the current time and scrolls
 * to it. While the lock is on, addMessage drops what arrives. Saving writes the model's rows as
 * they are shown and reports its result through the same slots. All captions are set in
 * retranslate, which runs at construction, on each lock change and when the language changes.
 */
#include "logmessagewidget.h"

#include "logmessagemodel.h"
#include "prompts.h"
#include "safetysensor.h"
#include "savefile.h"
#include "shellresources.h"
#include "tracetextmasker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

LogMessageWidget::LogMessageWidget(QWidget *parent, int maximumRows)
    : QWidget(parent), m_model(new LogMessageModel(maximumRows, this)), m_title(new QLabel(this)),
      m_view(new QListView(this)), m_lockButton(new QToolButton(this)),
      m_saveButton(new QToolButton(this)), m_clearButton(new QToolButton(this))
{
    initShellResources();
    setObjectName(QStringLiteral("LogMessageWidget"));
    m_view->setObjectName(QStringLiteral("logView"));
    m_lockButton->setObjectName(QStringLiteral("lockButton"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_clearButton->setObjectName(QStringLiteral("clearButton"));

    m_view->setModel(m_model);
    // Rows are a record, so the user can select them but not edit them.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view may then take one row's size for all of them instead of measuring each, which
    // matters with a long list.
    m_view->setUniformItemSizes(true);
    m_title->setTextFormat(Qt::PlainText);

    // The button's checked state is the lock itself; isLocked reads it and no separate flag
    // exists.
    m_lockButton->setCheckable(true);
    for (QToolButton *button : {m_lockButton, m_saveButton, m_clearButton})
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_lockButton->setIcon(QIcon(QStringLiteral(":/LogMessageWidget/unlock")));
    m_saveButton->setIcon(QIcon(QStringLiteral(":/LogMessageWidget/save")));
    m_clearButton->setIcon(QIcon(QStringLiteral(":/LogMessageWidget/clear")));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_title);
    buttons->addStretch(1);
    buttons->addWidget(m_lockButton);
    buttons->addWidget(m_saveButton);
    buttons->addWidget(m_clearButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(m_view, 1);

    // Toggled fires for a click and for setLocked alike, so the caption changes between Lock and
    // Unlock in both cases.
    connect(m_lockButton, &QToolButton::toggled, this, [this] { retranslate(); });
    connect(m_saveButton, &QToolButton::clicked, this, &LogMessageWidget::save);
    connect(m_clearButton, &QToolButton::clicked, m_model.data(), &LogMessageModel::clear);
    retranslate();
}

bool LogMessageWidget::isLocked() const
{
    return m_lockButton->isChecked();
}

void LogMessageWidget::addMessage(MessageType type, const QString &header, const QString &message)
{
    // Messages that arrive under the lock are lost, not held back for later. The type is cast to
    // the model's by number below, so both enums must keep the same values: 0 error, 1 warning, 2
    // information.
    if (isLocked() || !m_model)
        return;
    // A message may quote a frame; the panel shows and saves no password.
    m_model->append(static_cast<LogMessageModel::MessageType>(type), TraceTextMasker::mask(header),
                    TraceTextMasker::mask(message), QDateTime::currentDateTime());
    // Done for each message, so a user who has scrolled up is taken back to the end unless the
    // panel is locked.
    m_view->scrollToBottom();
}

SafetySensor *LogMessageWidget::sensor() const
{
    return m_sensor;
}

void LogMessageWidget::setSensor(SafetySensor *sensor)
{
    if (m_sensor != sensor)
        m_sensor = sensor;
}

void LogMessageWidget::onError(const QString &header, const QString &message)
{
    addMessage(ERROR_MESSAGE, header, message);
}

void LogMessageWidget::onWarning(const QString &header, const QString &message)
{
    addMessage(WARNING_MESSAGE, header, message);
}

void LogMessageWidget::onInformation(const QString &header, const QString &message)
{
    addMessage(INFORMATION_MESSAGE, header, message);
}

void LogMessageWidget::setLocked(bool checked)
{
    // Goes through the button, so its look, its caption and isLocked stay in step.
    m_lockButton->setChecked(checked);
}

void LogMessageWidget::save()
{
    // The time down to the millisecond keeps proposals from successive saves apart.
    const QString proposal
        = QDir::currentPath() + QLatin1Char('/')
          + QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss_zzz"))
          + QStringLiteral(".txt");
    const QString fileName = prompts().saveFileName(this, tr("Save Log as"), proposal,
                                                    tr("Text file (*.txt)"), QStringLiteral("txt"));
    // An empty name means that no file was chosen, so nothing is written or reported.
    if (fileName.isEmpty())
        return;
    // The next proposal starts in this folder. The current directory belongs to the whole process,
    // so relative paths elsewhere follow it too, and it changes even if the save then fails.
    QDir::setCurrent(QFileInfo(fileName).absolutePath());

    SaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && m_model) {
        // The loop stops at the first line that is not written in full, since a shorter count than
        // the line's size also counts as failure.
        for (int row = 0; row < m_model->rowCount() && written; ++row) {
            // Asks for the display role by default, so the file gets the masked text in the
            // present language, one UTF-8 line per row.
            const QByteArray line = m_model->index(row, 0).data().toString().toUtf8() + '\n';
            written = file.write(line) == line.size();
        }
        // A line the file did not take gives up the save with its reason.
        if (!written)
            file.cancelWriting();
    }
    // A file that could not be opened has nothing to commit; its failure is reported below.
    if (file.isOpen())
        file.commit();
    // The result is itself a log message. It comes after the rows have been written, so it is not
    // in the file just saved, and under the lock it is dropped like any other.
    if (!file.failure().isFailure())
        onInformation(QCoreApplication::applicationName(), tr("Log is saved successfully."));
    else
        onError(QCoreApplication::applicationName(), file.failure().message(fileName));
}

void LogMessageWidget::changeEvent(QEvent *event)
{
    // Sent by Qt when a translator is installed or removed; the base class still gets the event
    // afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LogMessageWidget::retranslate()
{
    setWindowTitle(tr("Log Console"));
    m_title->setText(tr("Log Message"));
    // The caption names what a click will do, not the present state.
    m_lockButton->setText(isLocked() ? tr("Unlock") : tr("Lock"));
    m_saveButton->setText(tr("Save"));
    m_clearButton->setText(tr("Clear"));
}
