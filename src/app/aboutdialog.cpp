/*
 * Lays out a modal box with a picture, a text label and a close button, and fills in its texts
 * apart from its widgets. The constructor builds the widgets once and ends with retranslate, which
 * changeEvent calls again when the language changes. The label's text is put together anew each
 * time from the application object, so a name or version set later shows only after the next
 * retranslate.
 */
#include "aboutdialog.h"

#include "applicationversion.h"
#include "labeltext.h"
#include "shellresources.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent), m_sensorIcon(new QLabel(this)), m_aboutLabel(new QLabel(this)),
      m_closeButton(new QToolButton(this))
{
    // Comes before the first ":/" path is used: a pixmap made from a resource that is not
    // registered stays null and is not loaded again later.
    initShellResources();
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    resize(577, 160);

    m_sensorIcon->setObjectName(QStringLiteral("sensorIcon"));
    m_sensorIcon->setFixedSize(128, 128);
    // Stretches the picture to the fixed 128 by 128 square, whatever its own size or proportions.
    m_sensorIcon->setScaledContents(true);
    m_sensorIcon->setPixmap(QPixmap(QStringLiteral(":/sensors/tlm_50p")));

    // The names come from the flavour file: never markup.
    m_aboutLabel->setObjectName(QStringLiteral("aboutLabel"));
    m_aboutLabel->setTextFormat(Qt::PlainText);
    m_aboutLabel->setAlignment(Qt::AlignCenter);
    m_aboutLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setIcon(QIcon(QStringLiteral(":/icons/exit")));
    m_closeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_closeButton->setAutoRaise(true);

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(m_sensorIcon);
    // The stretch of 1 gives the label the extra width when the box grows.
    top->addWidget(m_aboutLabel, 1);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(0);
    bottom->addStretch(1);
    bottom->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(bottom);

    // Closing only hides the box, as delete-on-close is not set here, so the owner can show it
    // again.
    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::close);
    // Must follow the creation of the label and the button, as it writes to both.
    retranslate();
}

QString AboutDialog::aboutText()
{
    // Both names go into one arg call, which replaces the markers in a single pass; with chained
    // calls, a "%2" inside the application's name would be replaced too.
    return tr("%1 by %2")
               .arg(QCoreApplication::applicationName(), QCoreApplication::organizationName())
           + QLatin1Char('\n')
           + LabelText::labelled(tr("Version"),
                                 LabelText::aside(QCoreApplication::applicationVersion(),
                                                  tr("Rev %1").arg(ApplicationVersion::revision())))
           + QLatin1Char('\n') + LabelText::labelled(tr("Date"), QLatin1String(BuildDate))
           + QLatin1Char('\n');
}

void AboutDialog::changeEvent(QEvent *event)
{
    // Texts from tr() are plain strings that do not follow a new translator, so they are set again
    // here.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AboutDialog::retranslate()
{
    setWindowTitle(tr("About this application"));
    m_closeButton->setText(tr("Close"));
    m_aboutLabel->setText(aboutText());
}
