/*
 * Steps an index along a list of text snapshots: pushState cuts off what lies past the index and
 * appends, while undo and redo move one place through restoreAt. The subclass writes the text and
 * takes it back. During a restore m_restoring makes pushState return at once, so the changes a
 * restore causes do not become history.
 */
#include "undoredosupport.h"

UndoRedoSupport::~UndoRedoSupport() = default;

UndoRedoSupport &UndoRedoSupport::operator=(const UndoRedoSupport &other)
{
    if (this != &other) {
        m_undoIndex = other.m_undoIndex;
        m_undoStates = other.m_undoStates;
        m_maxUndoSize = other.m_maxUndoSize;
        m_restoring = other.m_restoring;
    }
    return *this;
}

void UndoRedoSupport::restoreAt(int index)
{
    m_restoring = true;
    // Moved before restoreState, so code that runs during the restore already sees the new
    // position.
    m_undoIndex = index;
    restoreState(m_undoStates.at(index));
    m_restoring = false;
    onUndoStackChanged();
}

void UndoRedoSupport::undo()
{
    if (hasPreviousItem())
        restoreAt(m_undoIndex - 1);
}

void UndoRedoSupport::redo()
{
    if (hasNextItem())
        restoreAt(m_undoIndex + 1);
}

void UndoRedoSupport::pushState()
{
    if (m_restoring)
        return;
    if (m_maxUndoSize == 0) {
        // No history is kept: the state need not be written out.
        m_undoStates.clear();
        m_undoIndex = -1;
        onUndoStackChanged();
        return;
    }
    // A new change ends the redo branch: with 5 states and index 2, the last two go.
    while (m_undoStates.size() > m_undoIndex + 1)
        m_undoStates.removeLast();
    const QString text = currentState();
    if (m_undoIndex >= 0 && m_undoStates.at(m_undoIndex) == text)
        return;
    m_undoStates.append(text);
    ++m_undoIndex;
    // The oldest states go first, and the index moves down with them to stay on the same text: at
    // a limit of 50 the 51st state brings it from 50 back to 49.
    while (m_undoStates.size() > m_maxUndoSize) {
        m_undoStates.removeFirst();
        --m_undoIndex;
    }
    onUndoStackChanged();
}

void UndoRedoSupport::resetHistory()
{
    m_undoIndex = -1;
    m_undoStates.clear();
    pushState();
}

void UndoRedoSupport::setMaxUndoSize(int size)
{
    m_maxUndoSize = qMax(0, size);
}

bool UndoRedoSupport::hasPreviousItem() const
{
    return isUndoRedoEnabled() && m_undoIndex > 0 && m_undoIndex < m_undoStates.size();
}

bool UndoRedoSupport::hasNextItem() const
{
    return isUndoRedoEnabled() && m_undoIndex >= 0 && m_undoIndex + 1 < m_undoStates.size();
}
