#ifndef SUPPORT_ROWWINDOW_H
#define SUPPORT_ROWWINDOW_H

#include "mainwindowenvironment.h"

#include <QByteArray>

#include <memory>

class MainWindow;

// One main window for every row of a test function whose rows leave the
// window as they found it: built at the first row, dropped when another
// function starts. It is built without prompts of its own, so each row's
// installed prompts answer it.
class RowWindow
{
public:
    RowWindow();
    ~RowWindow();

    // Called first in init(): drops the window unless the function starting
    // is the one it was built for, before the test touches the settings
    // the window saves when it goes.
    void dropUnlessSameFunction();
    void drop();

    // The running function's window, built from `environment` (its prompts
    // left out) at the function's first row.
    MainWindow &window(MainWindowEnvironment environment);

private:
    QByteArray m_function;
    std::unique_ptr<MainWindow> m_window;
};

#endif // SUPPORT_ROWWINDOW_H
