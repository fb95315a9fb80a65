/*
 * Keeps one pattern as a QObject whose ten properties each have a getter, a setter slot and a
 * change signal, so that bound pages can follow an edit. The bands sit in one vector of
 * EncoderSpeedArgs, which can be read and set whole or as separate lists of low speeds, high
 * speeds and areas. Copying and comparing are declared by hand, because QObject supplies neither.
 */
#ifndef ENCODERPATTERNSETTING_H
#define ENCODERPATTERNSETTING_H

#include "encoderspeedargs.h"
#include "usetype.h"

#include <QList>
#include <QObject>
#include <QVector>

// One encoder-input pattern as the encoder pages edit it: its use, its static
// area, its speed checks and limits and its speed bands. Used as a value.
class EncoderPatternSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UseType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int staticArea READ staticArea WRITE setStaticArea NOTIFY staticAreaChanged)
    Q_PROPERTY(bool checkSpeed READ checkSpeed WRITE setCheckSpeed NOTIFY checkSpeedChanged)
    Q_PROPERTY(
        bool checkIndepend READ checkIndepend WRITE setCheckIndepend NOTIFY checkIndependChanged)
    Q_PROPERTY(qint32 fromSpeed1 READ fromSpeed1 WRITE setFromSpeed1 NOTIFY fromSpeed1Changed)
    Q_PROPERTY(qint32 toSpeed1 READ toSpeed1 WRITE setToSpeed1 NOTIFY toSpeed1Changed)
    Q_PROPERTY(qint32 fromSpeed2 READ fromSpeed2 WRITE setFromSpeed2 NOTIFY fromSpeed2Changed)
    Q_PROPERTY(qint32 toSpeed2 READ toSpeed2 WRITE setToSpeed2 NOTIFY toSpeed2Changed)
    Q_PROPERTY(int divisorCount READ divisorCount WRITE setDivisorCount NOTIFY divisorCountChanged)
    Q_PROPERTY(QVector<EncoderSpeedArgs> speeds READ speeds WRITE setSpeeds NOTIFY speedsChanged)

public:
    EncoderPatternSetting();
    // QObject deletes its own copy operations, so without this and the assignment below the class
    // could not be passed by value or kept in a QVariant.
    EncoderPatternSetting(const EncoderPatternSetting &other);
    EncoderPatternSetting &operator=(const EncoderPatternSetting &other);
    ~EncoderPatternSetting() override = default;

    // A field added to the class is not compared or copied of its own accord: hand-written
    // operators have to be extended with it.
    bool operator==(const EncoderPatternSetting &other) const;
    bool operator!=(const EncoderPatternSetting &other) const { return !(*this == other); }

    UseType type() const { return m_type; }
    int staticArea() const { return m_staticArea; }
    bool checkSpeed() const { return m_checkSpeed; }
    bool checkIndepend() const { return m_checkIndepend; }
    qint32 fromSpeed1() const { return m_fromSpeed1; }
    qint32 toSpeed1() const { return m_toSpeed1; }
    qint32 fromSpeed2() const { return m_fromSpeed2; }
    qint32 toSpeed2() const { return m_toSpeed2; }
    int divisorCount() const { return m_divisorCount; }
    // Returns a copy, so changing a band in the returned vector leaves the pattern as it was; the
    // changed vector has to go back through setSpeeds().
    QVector<EncoderSpeedArgs> speeds() const { return m_speeds; }
    // The bands' values as lists in band order.
    QList<qint32> lowSpeeds() const;
    QList<qint32> highSpeeds() const;
    QList<int> selectAreas() const;

public slots:
    void init();
    void setType(UseType type);
    void setStaticArea(int staticArea);
    void setCheckSpeed(bool checkSpeed);
    void setCheckIndepend(bool checkIndepend);
    void setFromSpeed1(qint32 fromSpeed1);
    void setToSpeed1(qint32 toSpeed1);
    void setFromSpeed2(qint32 fromSpeed2);
    void setToSpeed2(qint32 toSpeed2);
    void setDivisorCount(int divisorCount);
    void setLowSpeeds(QList<qint32> speeds);
    void setHighSpeeds(QList<qint32> speeds);
    void setSelectAreas(QList<int> areas);
    void setSpeeds(QVector<EncoderSpeedArgs> speeds);
    void setSpeedArgsSize(int size);

signals:
    void typeChanged(UseType type);
    void staticAreaChanged(int staticArea);
    void checkSpeedChanged(bool checkSpeed);
    void checkIndependChanged(bool checkIndepend);
    void fromSpeed1Changed(qint32 fromSpeed1);
    void toSpeed1Changed(qint32 toSpeed1);
    void fromSpeed2Changed(qint32 fromSpeed2);
    void toSpeed2Changed(qint32 toSpeed2);
    void divisorCountChanged(int divisorCount);
    void speedsChanged(QVector<EncoderSpeedArgs> speeds);

private:
    // The pointer to member picks the column, so one body can serve lowSpeed, highSpeed and
    // selectArea. T is deduced from both arguments and must agree: a QList<qint32> goes with
    // &EncoderSpeedArgs::lowSpeed.
    template<typename T>
    void setBandMember(const QList<T> &values, T EncoderSpeedArgs::*member);
    template<typename T>
    QList<T> bandMember(T EncoderSpeedArgs::*member) const;
    void copyValues(const EncoderPatternSetting &other);

    UseType m_type = NotUsed;
    int m_staticArea = 0;
    bool m_checkSpeed = true;
    bool m_checkIndepend = false;
    // Both speed ranges start at -2000 to 2000, the same limits that a default EncoderSpeedArgs
    // has.
    qint32 m_fromSpeed1 = -2000;
    qint32 m_toSpeed1 = 2000;
    qint32 m_fromSpeed2 = -2000;
    qint32 m_toSpeed2 = 2000;
    int m_divisorCount = 1;
    // Starts with one band, in step with the divisor count of 1. The band's constructor is
    // explicit, so the element is spelled out.
    QVector<EncoderSpeedArgs> m_speeds{EncoderSpeedArgs()};
};

// Lets a QVariant hold the pattern, which needs the public default constructor, copy constructor
// and destructor above.
Q_DECLARE_METATYPE(EncoderPatternSetting)

#endif // ENCODERPATTERNSETTING_H
