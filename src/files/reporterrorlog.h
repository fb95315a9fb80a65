#pragma once

#include <QString>
#include <QVector>

// The part of an error log the settings report shows: the number and the
// details of each error, and the log's own text.
struct ReportErrorLog
{
    struct Entry
    {
        QString number;
        QString details;
    };

    QVector<Entry> rows;
    QString text;
};
