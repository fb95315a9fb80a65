#include "applicationidentity.h"
#include "applicationresources.h"
#include "commandlineswitches.h"
#include "configurationcipherkey.h"
#include "flavorconfiguration.h"
#include "logverbosity.h"
#include "mainwindow.h"
#include "mainwindowenvironment.h"
#include "softwareopengl.h"
#include "splashscreen.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char *argv[])
{
    // Taken before anything can change the current folder: file arguments
    // are relative to it.
    const QString startFolder = QDir::currentPath();
    if (hasSoftwareOpenGLSwitch(argc, argv))
        useSoftwareOpenGL();

    QApplication app(argc, argv);
    LogVerbosity::apply(LogVerbosity::requested(QCoreApplication::arguments(),
                                                qgetenv(LogVerbosity::environmentVariable())));
    initApplicationResources();
    ApplicationIdentity::apply();
    // The key lives in the per-user store, which the flavour's name moves.
    ConfigurationCipherKey::current();
    applyFlavorConfiguration(QCoreApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(ApplicationIdentity::windowIcon()));
    QCoreApplication::setApplicationVersion(ApplicationIdentity::version());
    QApplication::setQuitOnLastWindowClosed(true);
    keepOpenGLUnloadedWhereUnused();
    if (softwareOpenGLSelected()) {
        const QString renderer = openGLRendererName();
        qInfo("OpenGL renderer: %s", renderer.isEmpty() ? "none" : qPrintable(renderer));
    }

    SplashScreen splash;
    splash.show();

    MainWindowEnvironment environment;
    environment.arguments = absoluteFileArguments(
        LogVerbosity::withoutSwitch(QCoreApplication::arguments()), startFolder);
    MainWindow window(nullptr, &splash, environment);
    // The window is shown first: the splash closes once the window is on
    // screen, and a window not yet shown would hold it for its whole wait.
    window.show();
    splash.finish(&window);
    return app.exec();
}
