#pragma once

#include "errorlogdata.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QVector>

// The errors of one list of the scanner's error log, one row each: the
// code in hexadecimal and its text from the error catalogue. Without
// errors the table is the single row "No Errors".
class ErrorLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ErrorLogModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    bool isEmpty() const { return m_errors.isEmpty(); }
    QDateTime updateTime() const { return m_updateTime; }

public slots:
    void setErrorLists(const QVector<ErrorLogData::ErrorLog> &errorLists);
    // An equal catalogue changes nothing, so the view keeps its selection.
    void setErrorDetails(const QHash<int, QString> &errorDetails);
    void setUpdateTime(const QDateTime &time);
    void clear();

private:
    QVector<ErrorLogData::ErrorLog> m_errors;
    QHash<int, QString> m_details;
    QDateTime m_updateTime;
};
