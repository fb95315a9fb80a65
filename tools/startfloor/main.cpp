#include <QApplication>
#include <QMainWindow>

// Shows an empty main window titled like the application's, as a plain Qt
// program does, and runs until it is closed.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zonewright start floor"));
    window.resize(1200, 800);
    window.show();
    return app.exec();
}
