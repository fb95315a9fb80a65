/*
 * Keeps one main window together with the name of the test function it was built for, and discards
 * both when another function is running.
 */
#include "support_rowwindow.h"

#include "mainwindow.h"

#include <QTest>

#include <utility>

RowWindow::RowWindow() = default;

RowWindow::~RowWindow() = default;

void RowWindow::dropUnlessSameFunction()
{
    if (m_function != QTest::currentTestFunction())
        drop();
}

void RowWindow::drop()
{
    m_window.reset();
    m_function.clear();
}

MainWindow &RowWindow::window(MainWindowEnvironment environment)
{
    dropUnlessSameFunction();
    if (!m_window) {
        // The window outlives a single row, so it must not hold on to that row's prompts.
        environment.prompts = nullptr;
        m_window = std::make_unique<MainWindow>(nullptr, nullptr, std::move(environment));
        m_function = QTest::currentTestFunction();
    }
    return *m_window;
}
