#ifndef UNDOREDOSUPPORT_H
#define UNDOREDOSUPPORT_H

#include <QString>
#include <QStringList>

// Undo and redo by text snapshots of an object's state. The user describes
// its state as text, restores it from text, and pushes a snapshot after each
// change; the index always points at the snapshot of the present state.
class UndoRedoSupport
{
public:
    static constexpr int DefaultMaxUndoSize = 50;

    UndoRedoSupport() = default;
    UndoRedoSupport(const UndoRedoSupport &other) = default;
    virtual ~UndoRedoSupport();
    virtual UndoRedoSupport &operator=(const UndoRedoSupport &other);

    virtual QString currentState() const = 0;
    virtual void restoreState(QString text) = 0;
    virtual bool isUndoRedoEnabled() const = 0;
    virtual void onUndoStackChanged() = 0;

    void undo();
    void redo();
    void pushState();
    void resetHistory();
    // Takes effect at the next push; a negative size counts as 0.
    void setMaxUndoSize(int size);

    bool hasPreviousItem() const;
    bool hasNextItem() const;

    int undoIndex() const { return m_undoIndex; }
    QStringList undoStates() const { return m_undoStates; }
    int maxUndoSize() const { return m_maxUndoSize; }
    bool isRestoring() const { return m_restoring; }

private:
    void restoreAt(int index);

    int m_undoIndex = -1;
    QStringList m_undoStates;
    int m_maxUndoSize = DefaultMaxUndoSize;
    bool m_restoring = false;
};

#endif // UNDOREDOSUPPORT_H
