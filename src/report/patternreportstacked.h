#pragma once

#include "encoderpatternsetting.h"

#include <QSharedPointer>
#include <QStackedWidget>
#include <QStringList>

class AbstractPatternReportWidget;

// The report block of one encoder pattern: a page per use, of which the
// pattern's present use is shown with the pattern's present values. Given a
// pattern, the block shows it at once; afterwards it shows it again on
// every change of the pattern, and whenever asked. The block is as high as
// the page it shows. A use's page is made when it is first needed, with the
// block's number and pattern.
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
    // The comments of the areas by 0-based area id, for every page.
    void setAreaComments(const QStringList &comments);
    // The held pattern's use and values as they are now; nothing without a
    // pattern.
    void showPattern();

private:
    void fitToShownPage();

    QSharedPointer<EncoderPatternSetting> m_pattern;
    int m_id = -1;
    QStringList m_comments;
};
