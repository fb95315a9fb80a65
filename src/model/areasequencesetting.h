#pragma once

#include "areasequencedestination.h"

#include <QMetaType>
#include <QObject>
#include <QVector>

// The area-sequence function: whether it is enabled and, per area, the areas
// assigned to it as destinations (one row per area, row n for area n).
// Changing the area count rebuilds the table from scratch.
class AreaSequenceSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    enum { DefaultAreaCount = 176 };

    explicit AreaSequenceSetting(QObject *parent = nullptr, bool isEnabled = false);
    AreaSequenceSetting(const AreaSequenceSetting &other);

    bool isEnabled() const { return m_isEnabled; }
    bool visible() const { return m_visible; }
    QVector<AreaSequenceDestination> destination() const { return m_destination; }
    // The count the table was last rebuilt for (not necessarily its length:
    // setDestination stores tables of any length).
    int areaCount() const { return m_areaCount; }

public slots:
    // Disables the function without a signal and rebuilds the default table,
    // which announces itself when it differs; visible stays as it is.
    void init();
    void setEnabled(bool enabled);
    void setDestination(const QVector<AreaSequenceDestination> &destination);
    void setVisible(bool visible);
    // Rebuilds the table for count areas (none for count <= 0), dropping all
    // assignments even when the count is unchanged.
    void setAreaCount(int count);

signals:
    void enabledChanged(bool isEnabled);
    void destinationChanged(const QVector<AreaSequenceDestination> &destination);
    void visibleChanged(bool visible);

private:
    static void registerMetaTypes();
    void rebuildDestination();

    bool m_isEnabled;
    QVector<AreaSequenceDestination> m_destination;
    bool m_visible = false;
    int m_areaCount = DefaultAreaCount;
};

Q_DECLARE_METATYPE(AreaSequenceSetting)
