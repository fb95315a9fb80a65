#pragma once

#include "reporttablebase.h"
#include "reporttableencoderinputmodel.h"

// The area report's table of one velocity band per encoder pattern; its
// two-line title row takes the height of its text.
class ReportTableEncoderInputView : public ReportTableBase
{
    Q_OBJECT

public:
    explicit ReportTableEncoderInputView(QWidget *parent = nullptr);

    ReportTableEncoderInputModel *encoderInputModel() const { return m_model; }

public slots:
    void setSpeedArgs(const QVector<EncoderSpeedArgs> &args);

protected:
    void prepareRow(int row) override;
    int countedHeight(int row) const override;

private:
    QPointer<ReportTableEncoderInputModel> m_model;
};
