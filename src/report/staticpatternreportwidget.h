#pragma once

#include "abstractpatternreportwidget.h"
#include "reporttableview.h"

#include <QPointer>
#include <QStringList>

// The report page of a static-input pattern: its area, and its velocity
// limits per encoder as far as velocity monitoring and the independent
// check make them count.
class StaticPatternReportWidget : public AbstractPatternReportWidget
{
    Q_OBJECT

public:
    explicit StaticPatternReportWidget(QWidget *parent = nullptr);

    int tableRowCount() const override;
    int tableFirstRowHeight() const override;
    ReportTableView *table() const { return m_table; }
    // The texts of the page's values: a switch, and a velocity.
    static QString enabledText(bool enabled);
    static QString speedText(qint32 speed);

public slots:
    void setStaticArea(int area) override;
    void setVelocityMonitoring(bool enabled) override;
    void setIndependentCheck(bool enabled) override;
    void setFrom1Speed(qint32 speed) override;
    void setTo1Speed(qint32 speed) override;
    void setFrom2Speed(qint32 speed) override;
    void setTo2Speed(qint32 speed) override;
    void showValues(const EncoderPatternSetting &pattern) override;
    void setAreaComments(const QStringList &comments) override;

private:
    void writeArea();
    // Rows for velocity monitoring and the independent check: 4, 6 or 8.
    void writeLayout();
    void writeIndependentCheck();
    void writeSpeeds();
    void writeEncoder1Rows();
    void writeEncoder2Rows();
    QString from1Key() const;
    QString to1Key() const;
    void retranslate();

    QPointer<ReportTableView> m_table;
    int m_staticArea = 0;
    QStringList m_comments;
    bool m_velocityMonitoring = true;
    bool m_independentCheck = false;
    qint32 m_from1 = -2000;
    qint32 m_to1 = 2000;
    qint32 m_from2 = -2000;
    qint32 m_to2 = 2000;
};
