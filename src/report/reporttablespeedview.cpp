/*
 * Shows a speed model that it creates as its own child, and passes bands and area comments on to
 * it while that model exists.
 */
#include "reporttablespeedview.h"

ReportTableSpeedView::ReportTableSpeedView(QWidget *parent)
    : ReportTableBase(parent), m_model(new ReportTableSpeedModel(this))
{
    // The columns follow their texts (see ReportTableBase::fitColumns).
    setModel(m_model);
}

void ReportTableSpeedView::setSpeedArgs(const QVector<EncoderSpeedArgs> &args)
{
    if (m_model)
        m_model->setSpeedArgs(args);
}

void ReportTableSpeedView::setAreaComments(const QStringList &comments)
{
    if (m_model)
        m_model->setAreaComments(comments);
}
