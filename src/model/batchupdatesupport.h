#ifndef BATCHUPDATESUPPORT_H
#define BATCHUPDATESUPPORT_H

// Nested beginUpdate/endUpdate brackets: the outermost begin and end call the
// user's hooks, so a group of changes yields one change notification.
class BatchUpdateSupport
{
public:
    BatchUpdateSupport() = default;
    BatchUpdateSupport(const BatchUpdateSupport &other) = default;
    virtual ~BatchUpdateSupport();
    // Copies nothing: a batch belongs to the object it was opened on.
    virtual BatchUpdateSupport &operator=(const BatchUpdateSupport &other);

    virtual void onBeginUpdate() = 0;
    virtual void onEndUpdate() = 0;

    void beginUpdate();
    void endUpdate();

    int updateCount() const { return m_updateCount; }

private:
    int m_updateCount = 0;
};

#endif // BATCHUPDATESUPPORT_H
