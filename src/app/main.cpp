#include "applicationidentity.h"
#include "applicationresources.h"
#include "commandlineswitches.h"
#include "configurationcipherkey.h"
#include "flavorconfiguration.h"
#include "mainwindow.h"
#include "softwareopengl.h"
#include "splashscreen.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    if (hasSoftwareOpenGLSwitch(argc, argv))
        useSoftwareOpenGL();

    QApplication app(argc, argv);
    initApplicationResources();
    ApplicationIdentity::apply();
    // The key lives in the per-user store, which the flavour's name moves.
    ConfigurationCipherKey::current();
    applyFlavorConfiguration(QCoreApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(ApplicationIdentity::windowIcon()));
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QApplication::setQuitOnLastWindowClosed(true);
    if (softwareOpenGLSelected()) {
        const QString renderer = openGLRendererName();
        qInfo("OpenGL renderer: %s", renderer.isEmpty() ? "none" : qPrintable(renderer));
    }

    SplashScreen splash;
    splash.show();

    MainWindow window(nullptr, &splash);
    splash.finish(&window);
    window.show();
    return app.exec();
}
