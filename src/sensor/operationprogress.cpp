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
#include <QScreen>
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
    // Over a covered window the pointer shows it busy, never over the box.
    ui->frame->setCursor(Qt::ArrowCursor);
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
    if (m_standsAlone)
        stopStandingAlone();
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
    if (visible && isHidden() && !m_covered && !m_standsAlone) {
        QWidget *window = ownerWindow();
        if (window && window->isVisible() && !otherWindowShown(window))
            cover(window);
        else
            standAlone(window);
    }
    if (!visible && m_covered)
        uncover();
    const bool standsAlone = m_standsAlone;
    const bool handBack = !visible && standsAlone && QApplication::activeWindow() == this;
    // Shown, it holds the whole application, whether it covers a window or
    // stands alone; a holder from the moment it shows.
    if (visible)
        InputHold::take(this);
    followHeldWindows(visible);
    QWidget::setVisible(visible);
    if (!visible && standsAlone) {
        QWidget *back = handBack ? windowToHandBackTo() : nullptr;
        stopStandingAlone();
        returnHome();
        // The window the user was in before the box stood alone is active
        // again.
        if (back)
            back->activateWindow();
    } else if (!visible && !m_covered) {
        returnHome();
    }
    if (visible && m_covered) {
        raise();
        setFocus(Qt::ActiveWindowFocusReason);
    }
    if (visible && m_standsAlone)
        bringForward();
    if (!visible)
        InputHold::release(this);
}

void OperationProgress::followHeldWindows(bool follow)
{
    InputHold *hold = InputHold::notifier();
    if (!hold)
        return;
    if (!follow) {
        hold->disconnect(this);
        return;
    }
    // Queued: the window system's own activation ends first.
    connect(hold, &InputHold::heldWindowReached, this, &OperationProgress::onHeldWindowReached,
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::QueuedConnection));
    connect(hold, &InputHold::heldWindowShown, this, &OperationProgress::onHeldWindowShown,
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::QueuedConnection));
}

QWidget *OperationProgress::windowToHandBackTo() const
{
    for (QWidget *window : {m_activeBefore.data(), m_over.data(), ownerWindow()}) {
        if (window && window != this && window->isVisible())
            return window;
    }
    return nullptr;
}

bool OperationProgress::otherWindowShown(const QWidget *window) const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [this, window](const QWidget *other) {
        const Qt::WindowType type = other->windowType();
        // Menus, lists and tips go with the window they belong to.
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            return false;
        return other != window && other != this && other->isVisible() && !other->isMinimized()
               && !InputHold::admitsDialog(other);
    });
}

void OperationProgress::standAlone(QWidget *window)
{
    // A frameless window without a transient parent: the window system keeps
    // it above the whole application's windows, whichever of them the user
    // or the window manager brings forward. Not a child of any: a window
    // that goes while the box stands takes nothing of the box with it.
    m_standsAlone = true;
    m_over = window && window->isVisible() ? window : nullptr;
    QWidget *active = QApplication::activeWindow();
    m_activeBefore = active != this ? active : nullptr;
    if (parentWidget() || !isWindow())
        setParent(nullptr, Qt::Dialog | Qt::FramelessWindowHint);
    // Modal for the whole application, as the window system knows a dialog
    // that belongs to all of it: a held window that comes forward hands
    // the keyboard on to the box. Not over a dialog opened over the wait,
    // which waits for the user's answer and so stays usable.
    setWindowModality(InputHold::admittedDialogs().isEmpty() ? Qt::ApplicationModal : Qt::NonModal);
    unsetCursor();
    adjustSize();
    placeOverWindow();
    if (m_over)
        m_over->installEventFilter(this);
}

void OperationProgress::stopStandingAlone()
{
    m_standsAlone = false;
    // Hidden first: the window system forgets a modal window as it goes.
    setWindowModality(Qt::NonModal);
    if (m_over)
        m_over->removeEventFilter(this);
    m_over = nullptr;
    m_activeBefore = nullptr;
}

void OperationProgress::placeOverWindow()
{
    QRect over;
    if (m_over)
        over = m_over->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        over = screen->availableGeometry();
    if (over.isValid())
        move(over.center() - QPoint(width() / 2, height() / 2));
}

void OperationProgress::bringForward()
{
    if (!m_standsAlone || !isVisible())
        return;
    raise();
    // The dialogs opened over the wait ask for an answer: they stay above
    // the box, the newest active.
    QWidget *top = this;
    const QWidgetList dialogs = InputHold::admittedDialogs();
    for (QWidget *dialog : dialogs) {
        dialog->raise();
        top = dialog;
    }
    if (QApplication::activeWindow() != top)
        top->activateWindow();
}

void OperationProgress::onHeldWindowShown(QWidget *window)
{
    if (!isVisible() || !window || !window->isVisible())
        return;
    if (m_standsAlone) {
        bringForward();
        return;
    }
    if (!m_covered || window == m_covered)
        return;
    // Another window came over the one the box covers: the box stands alone
    // above both.
    QWidget *covered = m_covered;
    uncover();
    // Hidden as a widget only: the box holds on throughout.
    QWidget::setVisible(false);
    standAlone(covered);
    QWidget::setVisible(true);
    // The window it covered is held as a window of its own now.
    InputHold::take(this);
    bringForward();
}

void OperationProgress::onHeldWindowReached()
{
    bringForward();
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
    // The pointer shows the covered window busy, the box itself plain.
    setCursor(Qt::BusyCursor);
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
    unsetCursor();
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
    if (watched == m_over && m_standsAlone
        && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeOverWindow();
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
