#pragma once

#include "encoderpatternsetting.h"
#include "encoderspeedtable.h"
#include "selectareacombobox.h"
#include "widgetmanager.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QStackedWidget>
#include <QStringList>

#include <memory>

class EncoderPatternForm;
class QSpinBox;

// Edits one encoder pattern, on the page that matches its use: nothing for a
// pattern not used, one area within a velocity range (per encoder) for a
// static input, a table of velocity bands for an encoder input. Every edit
// goes straight into the shared pattern and is announced as well.
class EncoderPatternStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit EncoderPatternStackedWidget(QWidget *parent = nullptr);
    ~EncoderPatternStackedWidget() override;

    void setIndependentCheckDescriptor(const QJsonObject &descriptor);
    void applyIndependentCheckDescriptor(const QJsonObject &descriptor);
    // 176 entries of "no area": the areas of a pattern that has no bands in use.
    static QList<int> defaultAreas();
    bool independentChecked() const;

    QSharedPointer<EncoderPatternSetting> pattern() const { return m_pattern; }
    EncoderSpeedTable *speedTable() const { return m_speedTable; }
    int minSpeed() const { return m_minSpeed; }
    int maxSpeed() const { return m_maxSpeed; }
    int areaCount() const { return m_areaCount; }
    int divisorMaximum() const { return m_divisorMaximum; }
    WidgetManager *independentManager() const { return m_independentManager; }

signals:
    void encoderSelectAreaChanged(const QList<int> &list);
    void speedMonitorChecked(bool value);
    void staticLowerSpeedChanged(qint32 value);
    void staticUppderSpeedChanged(qint32 value);
    void independentCheckChanged(bool value);
    void encoder2StaticLowerSpeedChanged(qint32 value);
    void encoder2StaticUppderSpeedChanged(qint32 value);
    void staticAreaChanged(int value);
    void speedLowerChanged(const QList<qint32> &speeds);
    void speedUpperChanged(const QList<qint32> &speeds);
    void languageChanged(const QString &language);
    void encoderSpeedChanged();

public slots:
    void setPattern(QSharedPointer<EncoderPatternSetting> pattern);
    void updateMinSpeed(int value);
    void updateMaxSpeed(int value);
    void selectAreaCountChanged(int count);
    void setDivisorMaximum(int maximum);
    void setIndependentChecked(bool value);
    void copyToClipboard();
    void pasteFromClipBoard();
    void setComments(const QStringList &comments);
    void changeSpeedDivisor(int count);
    void showSpeedMonitorCaution(bool value);
    void changeStaticSpeedLower(int value);
    void changeStaticSpeedUpper(int value);
    void changeEncoder2StaticSpeedLower(int value);
    void changeEncoder2StaticSpeedUpper(int value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applySpeedMonitor(bool on);
    // The pair rule of one encoder's static boxes.
    void followLowerBox(QSpinBox *lower, QSpinBox *upper, int value);
    void followUpperBox(QSpinBox *lower, QSpinBox *upper, int value);
    void applyMinimum(int low);
    void applyMaximum(int high);
    void raiseLowestSpeed(int lowest);
    void lowerHighestSpeed(int highest);
    void onIndependentValueChanged(bool checked);
    void onAreaIndexChanged(int index);
    void onTableSpeedChanged();
    void onPatternTypeChanged(UseType type);
    void updateEncoder1Label(bool independent);
    void updateBandCountMaximum();
    void retranslate();

    std::unique_ptr<EncoderPatternForm> m_ui;
    int m_minSpeed = -2000;
    int m_maxSpeed = 2000;
    int m_areaCount = 176;
    int m_divisorMaximum = 176;
    int m_savedDivisor = 1;
    QPointer<WidgetManager> m_independentManager;
    QPointer<EncoderSpeedTable> m_speedTable;
    QSharedPointer<EncoderPatternSetting> m_pattern;
    QPointer<SelectAreaComboBox> m_areaCombo;
    QStringList m_comments;
};
