/*
 * Counts open brackets: the count is 0 when either hook starts, and a surplus endUpdate sets it
 * back to 0 and logs, without calling a hook.
 */
#include "batchupdatesupport.h"

#include <QtGlobal>

BatchUpdateSupport::~BatchUpdateSupport() = default;

BatchUpdateSupport &BatchUpdateSupport::operator=(const BatchUpdateSupport &)
{
    return *this;
}

void BatchUpdateSupport::beginUpdate()
{
    if (m_updateCount == 0)
        onBeginUpdate();
    ++m_updateCount;
}

void BatchUpdateSupport::endUpdate()
{
    --m_updateCount;
    if (m_updateCount == 0) {
        onEndUpdate();
    } else if (m_updateCount < 0) {
        m_updateCount = 0;
        qCritical("Signal leakage");
    }
}
