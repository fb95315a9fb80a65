#ifndef SHOWNMOVIE_H
#define SHOWNMOVIE_H

#include <QObject>
#include <QPointer>

class QLabel;
class QMovie;

// Plays the movie a label shows only while the label is on screen. A movie
// left running behind a hidden label still decodes every frame on its
// timer, which keeps an idle application busy. The player is a child of the
// label and follows its show and hide events.
class ShownMovie : public QObject
{
    Q_OBJECT

public:
    explicit ShownMovie(QLabel *label);

    // The label shows movie from now on; the movie it showed before stops.
    // The new one runs at once if the label is shown.
    void setMovie(QMovie *movie);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_label;
    QPointer<QMovie> m_movie;
};

#endif // SHOWNMOVIE_H
