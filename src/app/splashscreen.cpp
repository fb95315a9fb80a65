#include "splashscreen.h"

#include "applicationresources.h"

#include <QStyle>
#include <QStyleOptionProgressBar>

SplashScreen::SplashScreen(const QString &picture)
{
    initApplicationResources();
    const QPixmap pixmap(picture);
    m_width = pixmap.width();
    m_height = pixmap.height();
    setPixmap(pixmap);
    setCursor(Qt::BusyCursor);
    showLoadingMessage();
}

void SplashScreen::showLoadingMessage()
{
    showMessage(tr("Loading..."), Qt::AlignBottom | Qt::AlignLeft, Qt::black);
}

QRect SplashScreen::progressBarRect() const
{
    return QRect(QPoint(5, m_height - 50), QPoint(m_width - 6, m_height - 41));
}

void SplashScreen::setProgress(int value)
{
    m_progress = qBound(0, value, 100);
    // The main window installs the chosen language while it builds, with no
    // event loop to deliver the change event: each step looks the text up
    // again (showing the message repaints).
    showLoadingMessage();
    emit progressChanged(m_progress);
}

void SplashScreen::drawContents(QPainter *painter)
{
    QSplashScreen::drawContents(painter);

    QStyleOptionProgressBar bar;
    bar.initFrom(this);
    bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
    bar.rect = progressBarRect();
    bar.minimum = 0;
    bar.maximum = 100;
    bar.progress = m_progress;
    bar.text.clear();
    bar.textVisible = false;
    bar.invertedAppearance = false;
    bar.orientation = Qt::Horizontal;
    style()->drawControl(QStyle::CE_ProgressBar, &bar, painter, this);
}
