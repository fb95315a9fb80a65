#include "operationprogress.h"

#include "inputhold.h"
#include "shownmovie.h"
#include "ui_operationprogress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMovie>
#include <QPainter>
#include <QWindow>

#include <algorithm>

#include <cmath>

namespace {

const QString DefaultSensorPicture = QStringLiteral(":/sensors/tlm_50p");
const QString StoragePicture = QStringLiteral(":/icons/storage");
constexpr int PictureHeight = 128;
constexpr qint64 CalculatingAbove = 60000;
constexpr qint64 CalculatingCountLimit = 10000;
// The shade laid over the covered window, around the box.
const QColor CoverShade(0, 0, 0, 48);

// The time-remaining estimate is shared by every box of the process.
qint64 estimateMean = 0;
qint64 estimateCount = 0;

QString withNumber(QString text, qint64 number)
{
    return text.replace(QLatin1String("%0"), QString::number(number));
}

} // namespace

OperationProgress::OperationProgress(QWidget *parent)
    : QWidget(parent), m_home(parent), m_hadHome(parent != nullptr),
      m_sending(new QMovie(QStringLiteral(":/OperationProgress/sending"), QByteArray(), this)),
      m_receiving(new QMovie(QStringLiteral(":/OperationProgress/receiving"), QByteArray(), this)),
      m_storagePicture(StoragePicture), ui(std::make_unique<Ui::OperationProgress>())
{
    ui->setupUi(this);
    m_operationMovie = new ShownMovie(ui->operation);
    ui->pcIcon->setPixmap(QPixmap(QStringLiteral(":/icons/desktop")));
    // The box keeps its size and stays centred when it covers a window.
    ui->frame->setMinimumSize(size());
    ui->frame->setAutoFillBackground(true);
    layout()->setAlignment(ui->frame, Qt::AlignCenter);
    setWindowModality(Qt::NonModal);
    // Alone (no window to cover), a frameless window of its own.
    if (isWindow())
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A click on Cancel leaves the keyboard focus with the box.
    ui->cancelButton->setFocusPolicy(Qt::NoFocus);
    m_sensorPicture = QPixmap(DefaultSensorPicture);
    setWindowTitle(tr("Running"));
    ui->progress->setRange(0, 100);
    ui->label->clear();
    ui->detail->clear();
    ui->label->setTextFormat(Qt::PlainText);
    ui->detail->setTextFormat(Qt::PlainText);
    ui->cancelButton->hide();
    connect(ui->cancelButton, &QPushButton::clicked, this, &OperationProgress::requestCancel);
    // Built inside a page, it shows only when asked, not with the page.
    QWidget::setVisible(false);
}

OperationProgress::~OperationProgress()
{
    // Destroyed while shown: the window it covered and the application are
    // given back as a hide would.
    if (m_covered)
        uncover();
    InputHold::release(this);
}

void OperationProgress::setSensorModel(const QString &text, const QString &model)
{
    ui->label->setText(text);
    if (model.size() < 3)
        return;
    QString name = model.toLower();
    if (name.startsWith(QLatin1Char('-')))
        name = QStringLiteral("unknown");
    // The model comes from the scanner: only a plain name may become a
    // resource path.
    const bool plain = std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('_')
               || c == QLatin1Char('-');
    });
    const QString resource = QStringLiteral(":/sensors/") + (plain ? name : QString());
    QPixmap picture(resource);
    if (!picture.isNull())
        picture = picture.scaledToHeight(PictureHeight, Qt::SmoothTransformation);
    showSourcePicture(resource, picture);
}

void OperationProgress::setTargetType(int target)
{
    if (target == 1)
        showSourcePicture(StoragePicture, m_storagePicture);
    else
        showSourcePicture(DefaultSensorPicture, m_sensorPicture);
}

void OperationProgress::showSourcePicture(const QString &name, const QPixmap &picture)
{
    m_sourcePicture = name;
    ui->sensorIcon->setPixmap(picture);
}

void OperationProgress::setTransferDirection(int direction)
{
    if (direction == 0)
        m_operationMovie->setMovie(m_sending);
    else if (direction == 1)
        m_operationMovie->setMovie(m_receiving);
}

void OperationProgress::resetProgress()
{
    ui->progress->setRange(0, 0);
    ui->detail->clear();
}

void OperationProgress::setMaximum(quint64 maximum)
{
    m_maximum = maximum == 0 ? 1 : maximum;
    ui->progress->setRange(0, 100);
    ui->progress->setValue(0);
}

void OperationProgress::setProgress(qint64 current)
{
    const quint64 value = static_cast<quint64>(current);
    int percent = 100;
    if (value < m_maximum) {
        const double share = static_cast<double>(value) / static_cast<double>(m_maximum) * 100.0;
        percent = static_cast<int>(std::round(share));
    }
    ui->progress->setValue(percent);
}

void OperationProgress::setDetail(const QString &text)
{
    ui->detail->setText(text);
}

void OperationProgress::updateTimeRemaining(qint64 remaining)
{
    if (remaining <= 0) {
        estimateMean = 0;
        estimateCount = 0;
        ui->detail->clear();
        return;
    }
    if (estimateCount > 0)
        estimateMean = estimateMean + (remaining - estimateMean) / estimateCount;
    else
        estimateMean = remaining;

    if (remaining > CalculatingAbove && estimateCount < CalculatingCountLimit) {
        ui->detail->setText(tr("Time remaining: Calculating..."));
        ++estimateCount;
        return;
    }

    const qint64 seconds = estimateMean / 1000;
    if (seconds <= 0) {
        ui->detail->clear();
        return;
    }
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 - 60 * hours;
    QString text = tr("Time remaining: About ");
    if (hours > 0)
        text += withNumber(tr("%0 hour "), hours);
    if (minutes > 0)
        text += withNumber(tr("%0 min "), minutes);
    text += withNumber(tr("%0 sec"), seconds % 60);
    ui->detail->setText(text);
}

void OperationProgress::setCancelable(bool cancelable)
{
    ui->cancelButton->setVisible(cancelable);
    ui->cancelButton->setEnabled(cancelable);
}

bool OperationProgress::isCancelable() const
{
    return !ui->cancelButton->isHidden() && ui->cancelButton->isEnabled();
}

void OperationProgress::requestCancel()
{
    // One press is enough: the owner stops at its next check and hides the box.
    ui->cancelButton->setEnabled(false);
    emit operationCanceled();
}

QString OperationProgress::operationText() const
{
    return ui->label->text();
}

QString OperationProgress::detailText() const
{
    return ui->detail->text();
}

int OperationProgress::progressValue() const
{
    return ui->progress->value();
}

void OperationProgress::cancelButtonClicked()
{
    hide();
    ui->progress->setValue(0);
    ui->label->clear();
    ui->detail->clear();
}

void OperationProgress::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

QWidget *OperationProgress::ownerWindow() const
{
    if (m_home)
        return m_home->window();
    // A box built without an owner opens over the window the user works in.
    QWidget *active = QApplication::activeWindow();
    if (active && active != this && active->isVisible())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window->isVisible() && qobject_cast<QMainWindow *>(window))
            return window;
    }
    return nullptr;
}

void OperationProgress::setVisible(bool visible)
{
    if (visible && isHidden() && !m_covered && !m_lifted) {
        QWidget *window = ownerWindow();
        if (QWidget *dialog = dialogOpenBefore())
            liftOver(dialog);
        else if (window && window->isVisible())
            cover(window);
        else if (!isWindow())
            // No window on the screen to cover: a frameless window of its own.
            setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    }
    if (!visible && m_covered)
        uncover();
    if (!visible && m_lifted) {
        m_lifted = nullptr;
        if (QWindow *handle = windowHandle())
            handle->setTransientParent(nullptr);
    }
    QWidget::setVisible(visible);
    if (!visible && !m_covered)
        returnHome();
    if (visible && m_covered) {
        raise();
        setFocus(Qt::ActiveWindowFocusReason);
    }
    if (visible && m_lifted) {
        raise();
        activateWindow();
    }
    // Shown, it holds the whole application, whether it covers a window or
    // stands alone.
    if (visible)
        InputHold::take(this);
    else
        InputHold::release(this);
}

QWidget *OperationProgress::dialogOpenBefore() const
{
    // The dialog on top, open before this wait began (not opened over it):
    // the box over the window would stand under it, unseen, its Cancel out
    // of reach.
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == this || isAncestorOf(dialog) || !dialog->isVisible())
        return nullptr;
    return InputHold::admitsDialog(dialog) ? nullptr : dialog;
}

void OperationProgress::liftOver(QWidget *dialog)
{
    // A frameless window of its own that belongs to the dialog: the window
    // system keeps it above the dialog, and the dialog's modality leaves
    // its Cancel working. Not the dialog's child: a dialog that goes while
    // the box stands over it takes nothing of the box with it.
    m_lifted = dialog;
    if (parentWidget() || !isWindow())
        setParent(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    adjustSize();
    const QRect over = dialog->frameGeometry();
    move(over.center() - QPoint(width() / 2, height() / 2));
    winId();
    if (QWindow *handle = windowHandle())
        handle->setTransientParent(dialog->window()->windowHandle());
}

OperationProgress *OperationProgress::boxOver(const QWidget *window) const
{
    const QList<QWidget *> holders = InputHold::holders();
    for (auto holder = holders.crbegin(); holder != holders.crend(); ++holder) {
        auto *box = qobject_cast<OperationProgress *>(*holder);
        if (box && box != this && box->m_covered == window)
            return box;
    }
    return nullptr;
}

void OperationProgress::returnHome()
{
    const bool home = parentWidget() == m_home && isWindow() == !m_home;
    if (home)
        return;
    // Back to the parent it was built with, as it was built; a box whose
    // parent went meanwhile goes as it would have gone with it.
    if (m_home)
        setParent(m_home, Qt::Widget);
    else
        setParent(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    // A new parent would show it again with itself.
    QWidget::setVisible(false);
    if (m_hadHome && !m_home)
        deleteLater();
}

void OperationProgress::cover(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    OperationProgress *other = boxOver(window);
    if (other && (focus == other || other->isAncestorOf(focus)))
        // Over another box: the field the keyboard goes back to is the one
        // that had it before the first box.
        m_focusBefore = other->m_focusBefore;
    else
        m_focusBefore = (focus && focus != this && !isAncestorOf(focus)) ? focus : nullptr;
    if (parentWidget() != window)
        setParent(window, Qt::Widget);
    m_covered = window;
    setGeometry(window->rect());
    setAcceptDrops(true);
    window->installEventFilter(this);
}

void OperationProgress::uncover()
{
    QWidget *window = m_covered;
    m_covered = nullptr;
    window->removeEventFilter(this);
    setAcceptDrops(false);
    QWidget *before = m_focusBefore;
    m_focusBefore = nullptr;
    QWidget *focus = window->focusWidget();
    const bool hadFocus = focus == this || isAncestorOf(focus);
    // Another box still covers the window: the keyboard stays with the
    // boxes, and the field to go back to is handed on.
    if (OperationProgress *other = window->isVisible() ? boxOver(window) : nullptr) {
        if (!other->m_focusBefore)
            other->m_focusBefore = before;
        if (hadFocus)
            other->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    // The focus goes back before the box hides: hiding a focused widget
    // would hand it to the next one in the chain instead.
    if (before && before->window() == window && before->isVisible() && before->isEnabled())
        before->setFocus(Qt::ActiveWindowFocusReason);
    else if (hadFocus)
        focus->clearFocus();
}

bool OperationProgress::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_covered) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(m_covered->rect());
            break;
        case QEvent::ChildAdded:
            // A widget added to the window meanwhile stays under the box.
            raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool OperationProgress::focusNextPrevChild(bool next)
{
    // Tab does not lead out of the box into the covered window.
    if (m_covered)
        return true;
    return QWidget::focusNextPrevChild(next);
}

void OperationProgress::paintEvent(QPaintEvent *event)
{
    if (m_covered) {
        QPainter painter(this);
        painter.fillRect(rect(), CoverShade);
    }
    QWidget::paintEvent(event);
}

void OperationProgress::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->progress->setValue(0);
    }
    QWidget::changeEvent(event);
}
