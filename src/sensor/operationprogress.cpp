#include "operationprogress.h"

#include "shownmovie.h"
#include "ui_operationprogress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QMainWindow>
#include <QMovie>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include <cmath>

namespace {

const QString DefaultSensorPicture = QStringLiteral(":/sensors/tlm_50p");
const QString StoragePicture = QStringLiteral(":/icons/storage");
constexpr int PictureHeight = 128;
constexpr qint64 CalculatingAbove = 60000;
constexpr qint64 CalculatingCountLimit = 10000;

// The time-remaining estimate is shared by every box of the process.
qint64 estimateMean = 0;
qint64 estimateCount = 0;

QString withNumber(QString text, qint64 number)
{
    return text.replace(QLatin1String("%0"), QString::number(number));
}

} // namespace

OperationProgress::OperationProgress(QWidget *parent)
    : QWidget(parent),
      m_sending(new QMovie(QStringLiteral(":/OperationProgress/sending"), QByteArray(), this)),
      m_receiving(new QMovie(QStringLiteral(":/OperationProgress/receiving"), QByteArray(), this)),
      m_storagePicture(StoragePicture), ui(std::make_unique<Ui::OperationProgress>())
{
    ui->setupUi(this);
    m_operationMovie = new ShownMovie(ui->operation);
    ui->pcIcon->setPixmap(QPixmap(QStringLiteral(":/icons/desktop")));
    // A window of its own also when it has an owner: the owner's window is
    // then its transient parent, and it opens over that window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_sensorPicture = QPixmap(DefaultSensorPicture);
    setWindowTitle(tr("Running"));
    ui->progress->setRange(0, 100);
    ui->label->clear();
    ui->detail->clear();
    ui->label->setTextFormat(Qt::PlainText);
    ui->detail->setTextFormat(Qt::PlainText);
    ui->cancelButton->hide();
    connect(ui->cancelButton, &QPushButton::clicked, this, &OperationProgress::requestCancel);
}

OperationProgress::~OperationProgress() = default;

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
    if (const QWidget *owner = parentWidget())
        return owner->window();
    // A box built without an owner opens over the window the user works in.
    QWidget *active = QApplication::activeWindow();
    if (active && active->isVisible() && !qobject_cast<OperationProgress *>(active))
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != this && window->isVisible() && qobject_cast<QMainWindow *>(window))
            return window;
    }
    return nullptr;
}

void OperationProgress::showEvent(QShowEvent *event)
{
    if (QWidget *owner = ownerWindow()) {
        if (!parentWidget() && windowHandle() && owner->windowHandle())
            windowHandle()->setTransientParent(owner->windowHandle());
        // Centred over the owner, as a dialog opens.
        const QRect area = owner->frameGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    QWidget::showEvent(event);
}

void OperationProgress::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    returnActivation();
}

void OperationProgress::returnActivation()
{
    // The box becomes the application's active window when it shows, or,
    // when it was shown only briefly, once the window manager's word of it
    // arrives, which may be after it hid again. The window manager hands
    // the keyboard back to the window under it without telling the
    // application: a hidden box would stay the active window, and every key,
    // shortcuts included, would go nowhere until the user opened a menu.
    if (isVisible() || QApplication::activeWindow() != this)
        return;
    QWidget *owner = ownerWindow();
    if (owner && owner != this && owner->isVisible())
        QApplication::setActiveWindow(owner);
}

void OperationProgress::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ui->progress->setValue(0);
    }
    QWidget::changeEvent(event);
    // Not from within the activation's own handling.
    if (event->type() == QEvent::ActivationChange)
        QTimer::singleShot(0, this, &OperationProgress::returnActivation);
}
