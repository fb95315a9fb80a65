/*
 * Turns the mouse hooks and cancel into lines of text in one list, so a test can compare what a
 * tool received, and in which order, with plain strings.
 */
#include "support_recordingtool.h"

RecordingTool::RecordingTool(QObject *parent) : DrawingObject(parent) {}

void RecordingTool::record(const QString &kind, QPointF position, Qt::MouseButton button)
{
    // Any other button, the middle one included, is also written as "none".
    QString name = QStringLiteral("none");
    if (button == Qt::LeftButton)
        name = QStringLiteral("left");
    else if (button == Qt::RightButton)
        name = QStringLiteral("right");
    calls.append(
        QStringLiteral("%1 %2,%3 %4").arg(kind).arg(position.x()).arg(position.y()).arg(name));
}

void RecordingTool::mouseDoubleClicked(QPointF position, Qt::MouseButton button)
{
    record(QStringLiteral("double"), position, button);
}

void RecordingTool::mousePressed(QPointF position, Qt::MouseButton button)
{
    record(QStringLiteral("press"), position, button);
    // Runs after the press is recorded, so the callback already finds it in the list.
    if (onPress)
        onPress();
}

void RecordingTool::mouseMoved(QPointF position, Qt::MouseButton button)
{
    record(QStringLiteral("move"), position, button);
}

void RecordingTool::mouseReleased(QPointF position, Qt::MouseButton button)
{
    record(QStringLiteral("release"), position, button);
}

void RecordingTool::cancel()
{
    calls.append(QStringLiteral("cancel"));
}

QStringList RecordingTool::kinds() const
{
    QStringList kinds;
    // "cancel" has no space and comes through whole.
    for (const QString &call : calls)
        kinds.append(call.section(QLatin1Char(' '), 0, 0));
    return kinds;
}
