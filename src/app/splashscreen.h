#ifndef SPLASHSCREEN_H
#define SPLASHSCREEN_H

#include <QSplashScreen>

// The start-up picture with "Loading..." (in the language installed at each
// step) and a progress bar that the main window advances while it builds.
// The bar repaints at once, since no event loop runs during that
// construction.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    // picture is the resource or file of the picture; a missing one gives an
    // empty splash whose bar has no room.
    explicit SplashScreen(const QString &picture = QStringLiteral(":/images/splash_screen"));

    int progress() const { return m_progress; }
    // From (5, h - 50) to (w - 6, h - 41) of the w x h picture, inclusive.
    QRect progressBarRect() const;

public slots:
    // Clamps value to 0..100 and repaints, the message in the language
    // installed now.
    void setProgress(int value);

signals:
    // Every value set, after clamping.
    void progressChanged(int value);

protected:
    void drawContents(QPainter *painter) override;

private:
    void showLoadingMessage();

    int m_progress = 0;
    int m_width = 0;
    int m_height = 0;
};

#endif // SPLASHSCREEN_H
