#pragma once

#include "reportbandmodel.h"

#include <QStringList>

// The velocity bands of one encoder pattern in a report: from, to, area.
// It gives no size hints: the view sizes its columns by the texts it draws.
class ReportTableSpeedModel : public ReportBandModel
{
    Q_OBJECT

public:
    explicit ReportTableSpeedModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    // count bands below the title row.
    void setRowCount(int count);
    // Sets the band shown at the row (1 .. bands); views are not told.
    void update(int row, qint32 from, qint32 to, int area);
    void append(qint32 from, qint32 to, int area);
    void clear();
    // The comments of the areas, by 0-based area id, shown after the
    // area's name as the area pickers show them.
    void setAreaComments(const QStringList &comments);

private:
    QStringList m_comments;
};
