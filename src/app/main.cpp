#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VORELL WORKS"));
    QCoreApplication::setApplicationName(QStringLiteral("Zonewright"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));

    // The main window arrives with the application shell; until then the
    // program starts and ends cleanly.
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
