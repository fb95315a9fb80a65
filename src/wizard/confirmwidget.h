#ifndef CONFIRMWIDGET_H
#define CONFIRMWIDGET_H

#include "areareportwidget.h"
#include "functionreportwidget.h"
#include "generalreportwidget.h"
#include "generalsetting.h"
#include "reporttableview.h"

#include <QJsonObject>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class AreaObject;
class EncoderPatternModel;
class FileAreaManager;
class QButtonGroup;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class SafetySensor;
namespace SafetyData {
class SafetySensorSettings;
}

// The wizard's review of a configuration before it leaves the program: its
// general, function and area reports behind three step buttons taken in
// order, and the PDF report of it.
class ConfirmWidget : public QWidget
{
    Q_OBJECT

public:
    enum Page : int { GeneralPage = 0, FunctionPage = 1, AreaPage = 2 };

    explicit ConfirmWidget(QWidget *parent = nullptr);

    void setSensor(SafetySensor *sensor);
    void setVersionType(int type);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setAreaCount(int count);
    void setProtectionCount(int count);
    void setPatternModel(EncoderPatternModel *model);

    QString configurationID() const;
    QString configurationIDNotFull() const;
    // Whether every enabled and valid area was shown on the area page.
    bool allAreasShown() const;
    bool isAreaStepEnabled() const;
    // General checked, Function and Area disabled.
    void resetSteps();
    // Function enabled, the area selection started over.
    void startReview();

    int currentPage() const;
    QString productName() const { return m_productName; }
    GeneralReportWidget *generalReport() const { return m_general; }
    FunctionReportWidget *functionReport() const { return m_function; }
    AreaReportWidget *areaReport() const { return m_area; }

    // The pictures of the report: the reference area's only with reference
    // monitoring on, every other area's when it is enabled, in area order.
    static QVector<QPixmap> areaPictures(const QVector<QSharedPointer<AreaObject>> &areas,
                                         bool referenceMonitoring);

signals:
    void allAreasConfirmed();
    void allAreasConfirmInsufficiency();

public slots:
    void switchToGeneralMode(bool toggled);
    void switchToFunctionMode(bool toggled);
    void switchToAreaMode(bool toggled);
    void outputPDFFile();
    void changeVersionInfo(GeneralSetting info);
    // The review and its PDF name no scanner.
    void clearVersionInfo();
    void setRegionParametersModel(const QJsonObject &param);
    void setContent(const QString &content);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void setZoomLevel(int level);
    void setCenterPos(QPointF pos);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Every report page draws the held set.
    void showSettings();
    QString askReportFileName();
    bool writeReport(const QString &fileName);
    void retranslate();

    QPointer<GeneralReportWidget> m_general;
    QPointer<FunctionReportWidget> m_function;
    QPointer<AreaReportWidget> m_area;
    QPointer<FileAreaManager> m_files;
    int m_versionType = -1;
    SafetyData::SafetySensorSettings *m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    QVector<QSharedPointer<AreaObject>> m_areas;
    QString m_productName;

    QButtonGroup *m_steps;
    QToolButton *m_generalButton;
    QToolButton *m_functionButton;
    QToolButton *m_areaButton;
    QStackedWidget *m_stack;
    QPushButton *m_outputPdf;
};

#endif // CONFIRMWIDGET_H
