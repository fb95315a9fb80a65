#pragma once

#include "encoderspeedargs.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QVector>

// The common part of the report tables of velocity bands: a title row, then
// one row per band (row r shows band r - 1), three columns.
class ReportBandModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor NOTIFY titleColorChanged)

public:
    explicit ReportBandModel(QObject *parent = nullptr);

    // The bands and the title row.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // Rows are counted as shown: default bands shown at row .. row + count - 1.
    // False for the title row, a count below 1 or a row beyond the end.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    QColor titleColor() const { return m_titleColor; }
    QVector<EncoderSpeedArgs> speedArgs() const { return m_bands; }

signals:
    void titleColorChanged(const QColor &titleColor);

public slots:
    void setTitleColor(const QColor &titleColor);
    void setSpeedArgs(const QVector<EncoderSpeedArgs> &args);

protected:
    // The band shown at a row; null for the title row and outside.
    const EncoderSpeedArgs *bandAt(int row) const;
    bool isCell(const QModelIndex &index) const;
    static int cellAlignment(int row);

    QVector<EncoderSpeedArgs> m_bands;

private:
    QColor m_titleColor{QStringLiteral("#eeeeee")};
};
