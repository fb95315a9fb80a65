#ifndef SENSORVERSION_H
#define SENSORVERSION_H

#include <QByteArray>
#include <QList>
#include <QString>

// The fields of a scanner's version reply that the main window uses, and the
// verdict on whether the application can work with that scanner.
struct SensorVersion
{
    enum Verdict : int {
        Accepted,
        // Too few fields, or a status that is not a decimal number.
        Unreadable,
        // The model is not one the application supports.
        ModelUnsupported,
        // The scanner reports a status other than 0.
        StatusUnsupported,
    };

    static constexpr int StatusField = 3;
    static constexpr int SerialField = 5;
    static constexpr int MinimumFields = 6;

    // Reads the reply's fields, each trimmed.
    static SensorVersion fromReply(const QList<QByteArray> &fields);

    // The model check first, then the status.
    Verdict verdict() const;
    // Whether the model belongs to the family whose version details are shown.
    bool isFamilyModel() const;

    QString model;
    QString firmware;
    QString serialNumber;
    int status = -1;
    bool readable = false;
};

#endif // SENSORVERSION_H
