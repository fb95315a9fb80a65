#ifndef ERRORLOGDATA_H
#define ERRORLOGDATA_H

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QVector>

// The scanner's error log as read: list 0 holds the errors of the first
// block of the reply, list 1 those of the second.
struct ErrorLogData
{
    // One logged error. errorNumber is the scanner's code plus 64, the key
    // of the error catalogue; the other values are not carried by the
    // replies and keep their defaults.
    struct ErrorLog
    {
        int errorNumber = -1;
        int occurrences = 0;
        int firstTime = -1;
        int lastTime = -1;

        bool operator==(const ErrorLog &other) const;
        bool operator!=(const ErrorLog &other) const { return !(*this == other); }
    };

    QHash<int, QVector<ErrorLog>> errorLists;
    // When the log was read; null when the reply form carries no time.
    QDateTime updateTime;

    // Registers "ErrorLogData" for queued signals.
    static void registerMetaType();
};

Q_DECLARE_METATYPE(ErrorLogData)

#endif // ERRORLOGDATA_H
