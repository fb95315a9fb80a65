#include "reporttablespeedview.h"

#include <QHeaderView>

ReportTableSpeedView::ReportTableSpeedView(QWidget *parent)
    : ReportTableBase(parent), m_model(new ReportTableSpeedModel(this))
{
    setModel(m_model);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
}

void ReportTableSpeedView::setSpeedArgs(const QVector<EncoderSpeedArgs> &args)
{
    if (m_model)
        m_model->setSpeedArgs(args);
}
