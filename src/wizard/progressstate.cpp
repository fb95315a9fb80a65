/*
 * Shows a step's title beside a stack of four pages, one for each state, and switches between them
 * by the state's number. The caller sets the title and feeds the bar, while the fixed texts are
 * set here and renewed when the language changes. The bar takes values only while its page is
 * shown, so the Loading state has to be set before progress is reported.
 */
#include "progressstate.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

// The page is appended to the stack, so the order of the calls decides its index. The trailing
// stretch keeps the children at the left.
QWidget *pageOf(QStackedWidget *stack, const QString &name, const QList<QWidget *> &children)
{
    auto *page = new QWidget(stack);
    page->setObjectName(name);
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *child : children) {
        child->setParent(page);
        layout->addWidget(child);
    }
    layout->addStretch();
    stack->addWidget(page);
    return page;
}

QLabel *namedLabel(const QString &name)
{
    // The label starts without a parent; the constructor gives it one directly or through pageOf,
    // and with it an owner.
    auto *label = new QLabel;
    label->setObjectName(name);
    return label;
}

} // namespace

ProgressState::ProgressState(QWidget *parent)
    : QWidget(parent), m_title(namedLabel(QStringLiteral("title"))),
      m_stack(new QStackedWidget(this)), m_waiting(namedLabel(QStringLiteral("waitingLabel"))),
      m_bar(new QProgressBar), m_successIcon(namedLabel(QStringLiteral("successIconLabel"))),
      m_success(namedLabel(QStringLiteral("successLabel"))),
      m_warnIcon(namedLabel(QStringLiteral("warnIconLabel"))),
      m_warn(namedLabel(QStringLiteral("warnLabel")))
{
    m_title->setParent(this);
    m_stack->setObjectName(QStringLiteral("progressStacked"));
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setValue(0);
    m_bar->setTextVisible(true);
    m_successIcon->setFixedSize(20, 20);
    // The label scales a pixmap of any size to the 20 by 20 square, whatever the user of the icon
    // accessors sets.
    m_successIcon->setScaledContents(true);
    m_warnIcon->setFixedSize(20, 20);
    m_warnIcon->setScaledContents(true);
    // These four calls must keep the order of ProgressStateType, because setState uses the enum
    // value as page index.
    pageOf(m_stack, QStringLiteral("page_1"), {m_waiting});
    pageOf(m_stack, QStringLiteral("page_2"), {m_bar});
    pageOf(m_stack, QStringLiteral("page_3"), {m_successIcon, m_success});
    pageOf(m_stack, QStringLiteral("page_4"), {m_warnIcon, m_warn});
    // The same width in every state keeps the right-hand part of the row from moving when the page
    // changes.
    m_stack->setFixedWidth(200);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_title);
    layout->addStretch();
    layout->addWidget(m_stack);
    retranslate();
}

void ProgressState::setState(int state)
{
    // Waiting and Failure are the lowest and highest values, 0 and 3, so -1 or 4 leaves the
    // current page as it is.
    if (state < Waiting || state > Failure)
        return;
    m_stack->setCurrentIndex(state);
}

int ProgressState::currentIndex() const
{
    return m_stack->currentIndex();
}

QString ProgressState::title() const
{
    return m_title->text();
}

void ProgressState::setTitle(const QString &text)
{
    m_title->setText(text);
}

void ProgressState::setMaximum(int maximum)
{
    m_bar->setMaximum(maximum);
    // Progress of the previous run must not carry over: 30 of 100 would read as 75 percent once
    // the maximum is 40.
    m_bar->setValue(0);
}

int ProgressState::maximum() const
{
    return m_bar->maximum();
}

void ProgressState::setValue(int value)
{
    // A late or early report in another state is dropped and the bar keeps its last value.
    if (m_stack->currentIndex() == Loading)
        m_bar->setValue(value);
}

int ProgressState::value() const
{
    return m_bar->value();
}

void ProgressState::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ProgressState::retranslate()
{
    // The title is left out: it belongs to the caller, who has to set it again in the new
    // language.
    m_waiting->setText(tr("Waiting"));
    m_success->setText(tr("Success"));
    m_warn->setText(tr("Error detected"));
}
