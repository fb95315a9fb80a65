/*
 * Sends mouse and key events to the top-level QWindow rather than to a widget, so Qt itself picks
 * the receiver from the position or the focus.
 */
#include "support_userinput.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QWindow>

bool clickAt(QWidget *widget)
{
    QWidget *top = widget->window();
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top))
        return false;
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(top, widget->rect().center()));
    return true;
}

bool pressAt(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    QTest::keyClick(window->windowHandle(), key, modifiers);
    return true;
}

bool floatToolBar(QMainWindow &window, QToolBar *bar)
{
    QWindow *handle = window.windowHandle();
    const QPoint grip = bar->mapTo(&window, QPoint(4, bar->height() / 2));
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, grip);
    // Eight moves feed the drag gradually instead of in one jump; the last ends 80 to the right of
    // the grip and 480 below it.
    for (int step = 1; step <= 8; ++step)
        QTest::mouseMove(handle, grip + QPoint(10 * step, 60 * step));
    // The window's height plus 100 puts the release below the window wherever the grip was: at
    // height 800 it is 900 under the grip.
    const QPoint away = grip + QPoint(80, window.height() + 100);
    QTest::mouseMove(handle, away);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, away);
    return bar->isFloating();
}

QList<QAbstractButton *> buttonsOf(QWidget *widget)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        // isVisible is also false when a parent is hidden, so the buttons of a closed bar are left
        // out.
        if (button->isVisible() && button->isEnabled())
            buttons.append(button);
    }
    return buttons;
}
