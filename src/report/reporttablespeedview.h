#pragma once

#include "reporttablebase.h"
#include "reporttablespeedmodel.h"

// A report table of the velocity bands of one encoder pattern.
class ReportTableSpeedView : public ReportTableBase
{
    Q_OBJECT

public:
    explicit ReportTableSpeedView(QWidget *parent = nullptr);

    ReportTableSpeedModel *speedModel() const { return m_model; }

public slots:
    void setSpeedArgs(const QVector<EncoderSpeedArgs> &args);
    void setAreaComments(const QStringList &comments);

private:
    QPointer<ReportTableSpeedModel> m_model;
};
