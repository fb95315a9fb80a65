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
    // The velocity columns share the room the texts leave; the pattern
    // numbers keep their width.
    bool takesSpareRoom(int column) const override;

private:
    QPointer<ReportTableEncoderInputModel> m_model;
};
