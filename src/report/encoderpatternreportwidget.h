/*
 * Declares a pattern page that keeps its own copy of the speed bands next to the table that
 * displays them. New bands arrive through setEncoderSpeeds, either directly or from showValues,
 * and update both together.
 */
#pragma once

#include "abstractpatternreportwidget.h"
#include "reporttablespeedview.h"
#include "reporttableview.h"

#include <QPointer>

// The report page of an encoder-input pattern: its velocity bands.
class EncoderPatternReportWidget : public AbstractPatternReportWidget
{
    Q_OBJECT

public:
    explicit EncoderPatternReportWidget(QWidget *parent = nullptr);

    int tableRowCount() const override;
    int tableFirstRowHeight() const override;
    ReportTableSpeedView *speedTable() const { return m_speedTable; }
    QVector<EncoderSpeedArgs> speeds() const { return m_speeds; }

public slots:
    void setEncoderSpeeds(const QVector<EncoderSpeedArgs> &speeds) override;
    void showValues(const EncoderPatternSetting &pattern) override;
    void setAreaComments(const QStringList &comments) override;

private:
    void fitToContents(const ReportTableView *typeTable);
    void retranslate(ReportTableView *typeTable);

    QVector<EncoderSpeedArgs> m_speeds;
    // Created with this page as its parent. The pointer turns null if the table is deleted
    // earlier, so the methods test it before use.
    QPointer<ReportTableSpeedView> m_speedTable;
};
