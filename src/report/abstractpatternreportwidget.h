#pragma once

#include "encoderpatternsetting.h"

#include <QGroupBox>
#include <QSharedPointer>
#include <QStringList>

// One page of a pattern's report block: a titled group box of report tables
// for one use of the pattern. The pages are told every value, one by one or
// all of a pattern at once; they never read the pattern they hold.
class AbstractPatternReportWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit AbstractPatternReportWidget(QWidget *parent = nullptr);

    virtual QSharedPointer<EncoderPatternSetting> pattern() const { return m_pattern; }
    virtual int id() const { return m_id; }
    // The height the page needs for its tables.
    virtual int reportHeight() const { return m_reportHeight; }
    virtual int tableRowCount() const { return 0; }
    virtual int tableFirstRowHeight() const { return 0; }
    // Key and value of every page's first row.
    static QString typeKey();
    static QString typeText(UseType type);

signals:
    void languageChanged();
    // The height the page needs changed.
    void reportHeightChanged(int height);

public slots:
    virtual void setPattern(QSharedPointer<EncoderPatternSetting> pattern);
    virtual void setId(int id);
    virtual void setReportHeight(int height);
    virtual void setStaticArea(int area);
    virtual void setVelocityMonitoring(bool enabled);
    virtual void setIndependentCheck(bool enabled);
    virtual void setFrom1Speed(qint32 speed);
    virtual void setTo1Speed(qint32 speed);
    virtual void setFrom2Speed(qint32 speed);
    virtual void setTo2Speed(qint32 speed);
    virtual void setEncoderSpeeds(const QVector<EncoderSpeedArgs> &speeds);
    // The comments of the areas by 0-based area id: a page that names an
    // area shows its comment after its name.
    virtual void setAreaComments(const QStringList &comments);
    // Every value of the pattern that the page shows, as it is now.
    virtual void showValues(const EncoderPatternSetting &pattern);

protected:
    void changeEvent(QEvent *event) override;
    void updateTitle();
    // The page's report height: its tables and the room of the group box.
    void fitToTables(int tablesHeight);

private:
    QSharedPointer<EncoderPatternSetting> m_pattern;
    int m_id = -1;
    int m_reportHeight = 0;
};
