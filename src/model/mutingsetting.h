/*
 * Declares a muting record that is both a QObject with notifying properties and a copyable value
 * that QVariant can hold. Code or bindings change it through the slots and hear of it through the
 * signals, while lists and variants work on parentless copies.
 */
#pragma once

#include <QMetaType>
#include <QObject>

// Muting of one protection channel. Lists of these records travel by value
// between the file managers and the pages: a copy carries the six values and
// no parent.
class MutingSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(
        int inputSequence READ inputSequence WRITE setInputSequence NOTIFY inputSequenceChanged)
    Q_PROPERTY(int inputTimeDifference READ inputTimeDifference WRITE setInputTimeDifference NOTIFY
                   inputTimeDifferenceChanged)
    Q_PROPERTY(int maximumMutingPeriod READ maximumMutingPeriod WRITE setMaximumMutingPeriod NOTIFY
                   maximumMutingPeriodChanged)
    Q_PROPERTY(int maximumOverridePeriod READ maximumOverridePeriod WRITE setMaximumOverridePeriod
                   NOTIFY maximumOverridePeriodChanged)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)

public:
    // With every argument defaulted this is also the default constructor, which Qt's meta-type
    // system needs to make an empty record. The defaults must stay in step with what init() sets.
    explicit MutingSetting(QObject *parent = nullptr, bool enabled = false, int inputSequence = 0,
                           int inputTimeDifference = 0, int maximumMutingPeriod = 0,
                           int maximumOverridePeriod = 0, bool visible = false);
    // Written by hand because QObject deletes its own copy constructor. Assignment stays deleted
    // for the same reason, so an existing record is changed through its setters, not by assigning
    // another to it.
    MutingSetting(const MutingSetting &other);

    bool enabled() const { return m_enabled; }
    int inputSequence() const { return m_inputSequence; }
    int inputTimeDifference() const { return m_inputTimeDifference; }
    int maximumMutingPeriod() const { return m_maximumMutingPeriod; }
    int maximumOverridePeriod() const { return m_maximumOverridePeriod; }
    bool visible() const { return m_visible; }

public slots:
    // Resets all six values, but emits none of the signals below.
    void init();
    void setEnabled(bool enabled);
    void setInputSequence(int inputSequence);
    void setInputTimeDifference(int inputTimeDifference);
    void setMaximumMutingPeriod(int maximumMutingPeriod);
    void setMaximumOverridePeriod(int maximumOverridePeriod);
    void setVisible(bool visible);

signals:
    // Each signal carries the new value, so a receiver need not call the getter.
    void enabledChanged(bool enabled);
    void inputSequenceChanged(int inputSequence);
    void inputTimeDifferenceChanged(int inputTimeDifference);
    void maximumMutingPeriodChanged(int maximumMutingPeriod);
    void maximumOverridePeriodChanged(int maximumOverridePeriod);
    void visibleChanged(bool visible);

private:
    // The constructors initialise the members in this order. A seventh value would need a place in
    // both constructors and in init().
    bool m_enabled;
    int m_inputSequence;
    int m_inputTimeDifference;
    int m_maximumMutingPeriod;
    int m_maximumOverridePeriod;
    bool m_visible;
};

// Must come after the complete class, outside it, and needs the public default constructor, copy
// constructor and destructor.
Q_DECLARE_METATYPE(MutingSetting)
