#include "reporttableencoderinputview.h"

#include <QHeaderView>

ReportTableEncoderInputView::ReportTableEncoderInputView(QWidget *parent)
    : ReportTableBase(parent), m_model(new ReportTableEncoderInputModel(this))
{
    setModel(m_model);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    horizontalHeader()->setStretchLastSection(true);
    recalculateSizes();
}

void ReportTableEncoderInputView::setSpeedArgs(const QVector<EncoderSpeedArgs> &args)
{
    if (m_model)
        m_model->setSpeedArgs(args);
}

void ReportTableEncoderInputView::prepareRow(int row)
{
    if (row == 0)
        resizeRowToContents(0);
}

int ReportTableEncoderInputView::countedHeight(int row) const
{
    return row == 0 ? rowHeight(0) : RowHeight;
}
