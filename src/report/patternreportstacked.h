#pragma once

#include "encoderpatternsetting.h"

#include <QSharedPointer>
#include <QStackedWidget>

class AbstractPatternReportWidget;

// The report block of one encoder pattern: a page per use, of which the
// pattern's present use is shown; it follows every change of the pattern.
// A use's page is made when it is first needed (shown, or told a value of
// the pattern), with the block's number and pattern.
class PatternReportStacked : public QStackedWidget
{
    Q_OBJECT

public:
    explicit PatternReportStacked(QWidget *parent = nullptr);

    QSharedPointer<EncoderPatternSetting> pattern() const { return m_pattern; }
    // The block's page for a use, made if needed; null for any other value.
    AbstractPatternReportWidget *page(int type);

public slots:
    // A value that is no use changes nothing.
    void setType(UseType type);
    void setId(int id);
    void setPattern(QSharedPointer<EncoderPatternSetting> pattern);

private:
    // Calls a page's slot when the page exists, then takes its height when asked.
    template<typename Call>
    void forward(int type, Call call, bool takeHeight = false);
    void fitToPage(const AbstractPatternReportWidget *page);

    QSharedPointer<EncoderPatternSetting> m_pattern;
    int m_id = -1;
};
