/*
 * Starts and stops a label's movie on the label's show and hide events, which reach eventFilter
 * through the filter the constructor installs.
 */
#include "shownmovie.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

ShownMovie::ShownMovie(QLabel *label) : QObject(label), m_label(label)
{
    label->installEventFilter(this);
}

void ShownMovie::setMovie(QMovie *movie)
{
    // Setting the same movie again does not stop it.
    if (m_movie && m_movie != movie)
        m_movie->stop();
    m_movie = movie;
    m_label->setMovie(movie);
    if (movie && m_label->isVisible())
        movie->start();
}

bool ShownMovie::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label && m_movie) {
        if (event->type() == QEvent::Show)
            m_movie->start();
        else if (event->type() == QEvent::Hide)
            m_movie->stop();
    }
    return QObject::eventFilter(watched, event);
}
