#pragma once

#include "reportbandmodel.h"

// One velocity band per encoder pattern in the area report: the pattern's
// number and its band's from and to velocities.
class ReportTableEncoderInputModel : public ReportBandModel
{
    Q_OBJECT

public:
    explicit ReportTableEncoderInputModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
