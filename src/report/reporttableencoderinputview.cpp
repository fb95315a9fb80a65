/*
 * Shows the velocity bands in a fitted report table that owns its model. The base class does the
 * sizing and calls back here for the title row and for the sharing of spare width.
 */
#include "reporttableencoderinputview.h"

ReportTableEncoderInputView::ReportTableEncoderInputView(QWidget *parent)
    : ReportTableBase(parent), m_model(new ReportTableEncoderInputModel(this))
{
    // The columns follow their texts (see ReportTableBase::fitColumns).
    setModel(m_model);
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

// The title row counts as drawn, not as 26: a title of 45 and eight patterns make 45 + 8 * 26 =
// 253.
int ReportTableEncoderInputView::countedHeight(int row) const
{
    return row == 0 ? rowHeight(0) : ReportTableBase::countedHeight(row);
}

bool ReportTableEncoderInputView::takesSpareRoom(int column) const
{
    return column != 0;
}
