/*
 * Collects the inputs of a report in members behind simple setters and declares the builders that
 * turn them into rows. Setting a value triggers nothing: generate reads whatever is stored at the
 * time it runs, so a report object can be refilled and run again. The inputs are kept by value,
 * except the sensor settings, which stay with their owner and are watched through a QPointer. The
 * text maps translate stored codes into display texts supplied from outside, and a code without an
 * entry comes out as an empty string.
 */
#pragma once

#include "detectionlogdata.h"
#include "isafetyprojectreport.h"
#include "reportarea.h"
#include "reportrow.h"
#include "safetyerrordata.h"
#include "savefailure.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QVector>

class AreaObject;
class AreaSequenceDestination;
class CreatePDF;
class EncoderInputSetting;
class EncoderPatternSetting;
class UdpCommunicationSetting;
namespace SafetyData {
class SafetySensorSettings;
}

// The settings report: everything a report is made of, the section builders
// as virtual operations (the firmware layers supply them) and generate(),
// which walks the document in its fixed order and prints it to PDF.
class SafetyProjectReport : public ISafetyProjectReport
{
    Q_OBJECT

public:
    explicit SafetyProjectReport(QObject *parent = nullptr);

    // The base class has no kind of its own and answers -1; a layer that belongs to a kind
    // overrides this, as the 2.4 layer does with 0.
    virtual int reportKind() const { return -1; }

    virtual void setLogo(const QPixmap &logo) { logo_ = logo; }
    // Passing null is allowed and brings back the report's own default set.
    virtual void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    virtual void setReferenceImage(const QPixmap &image) { referenceImage_ = image; }
    // The order matters: the position of an image is the index areaTable receives, and each image
    // yields one table.
    virtual void setAreaImages(const QVector<QPixmap> &images) { areaImages_ = images; }
    // The 2.3 layer takes its error log caption from this data.
    virtual void setRamErrorData(const SafetyErrorData &data) { ramErrors_ = data; }
    // Source of errorsBeforePowerOnTable; with no rows that table is empty.
    virtual void setFlashErrorData(const SafetyErrorData &data) { flashErrors_ = data; }
    // The number of entries decides how many detection log sections are written; an empty list
    // gives the "No detection logs" table instead.
    virtual void setDetectionLogs(const QVector<DetectionLogData> &logs) { detectionLogs_ = logs; }
    // Writes the PDF; true only when it was written completely.
    virtual bool generate(const QString &fileName);
    // Why the last generate could not save the PDF.
    SaveFailure saveFailure() const { return saveFailure_; }
    // The whole document, section by section, in its fixed order.
    void writeDocument(CreatePDF &document) const;
    virtual void setProductName(const QString &name) { productName_ = name; }
    // This and the text setters below replace the whole map; nothing is merged with an earlier
    // one.
    virtual void setDetectionWidthTexts(const QHash<int, QString> &t) { detectionWidthTexts_ = t; }
    virtual void setAuxiliaryOutputTexts(const QHash<int, QString> &t)
    {
        auxiliaryOutputTexts_ = t;
    }
    virtual void setInputDelayTexts(const QHash<int, QString> &t) { inputDelayTexts_ = t; }
    virtual void setSignalSourceTexts(const QHash<bool, QString> &t) { signalSourceTexts_ = t; }
    virtual void setOperationModeTexts(const QHash<int, QString> &t) { operationModeTexts_ = t; }
    virtual void setStartRestartTexts(const QHash<int, QString> &t) { startRestartTexts_ = t; }
    virtual void setInterlockDelayTexts(const QHash<int, QString> &t) { interlockDelayTexts_ = t; }
    virtual void setMutingSequenceTexts(const QList<QHash<int, QString>> &t)
    {
        mutingSequenceTexts_ = t;
    }
    virtual void setInputIntervalTexts(const QHash<int, QString> &t) { inputIntervalTexts_ = t; }
    virtual void setMutingPeriodTexts(const QHash<int, QString> &t) { mutingPeriodTexts_ = t; }
    virtual void setOverridePeriodTexts(const QHash<int, QString> &t) { overridePeriodTexts_ = t; }
    virtual void setAreaSequenceTexts(const QHash<int, QString> &t) { areaSequenceTexts_ = t; }
    virtual void setEnabledTexts(const QHash<bool, QString> &t) { enabledTexts_ = t; }
    virtual void setUseTypeTexts(const QHash<int, QString> &t) { useTypeTexts_ = t; }
    virtual void setOnDelayTexts(const QHash<int, QString> &t) { onDelayTexts_ = t; }
    virtual void setOffDelayTexts(const QHash<int, QString> &t) { offDelayTexts_ = t; }
    virtual void setMasterSlaveTexts(const QHash<int, QString> &t) { masterSlaveTexts_ = t; }
    virtual void setEncoderPatternLabels(const QHash<int, QHash<int, QString>> &labels)
    {
        patternLabels_ = labels;
    }
    virtual void setEncoderPatternExLabels(const QHash<int, QHash<int, QString>> &labels)
    {
        patternExLabels_ = labels;
    }
    // True ends the document after the areas, without error log and detection logs.
    virtual void setProjectDataOnly(bool value) { projectDataOnly_ = value; }
    // Replaces whatever setReportAreas stored before, and the other way round: the last call wins.
    virtual void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    virtual void setProtectionCount(int count) { protectionCount_ = count; }

    // Section builders; the firmware layers supply the bodies that run.
    virtual ReportRows detectionLogTable(int entry) const;
    virtual ReportRows errorLogTable() const;
    // Written next to both error tables; an empty string means there is no caption.
    virtual QString errorLogCaption() const;
    // Asked again for every log section without an index, so all sections share one caption.
    virtual QString detectionLogCaption() const;
    virtual ReportRows productInformationTable() const;
    // Called with 0 for the section itself and with 1 for the continuation, the latter only when
    // hasSecondInterlockTable is true.
    virtual ReportRows interlockTable(int table) const;
    virtual bool hasSecondInterlockTable() const;
    virtual ReportRows referenceMonitorTable() const;
    // Follows the same scheme as interlockTable, with hasSecondMutingTable deciding on index 1.
    virtual ReportRows mutingTable(int table) const;
    virtual bool hasSecondMutingTable() const;
    virtual ReportRows areaSequenceTable() const;
    // The argument is a zero-based index into the area images, not an area number.
    virtual ReportRows areaTable(int picture) const;
    virtual ReportRows areaListTable() const;
    // The encoder may be null, so an override has to test it before reading from it.
    virtual ReportRows encoderInputTable(const EncoderInputSetting *encoder) const;
    // writeDocument calls this only for patterns whose type is above 0.
    virtual ReportRows patternSpeedTable(const EncoderPatternSetting &pattern) const;
    virtual ReportRows patternSelectionTable() const;
    virtual int patternCount() const;
    // An empty result has a second effect: the areas heading then comes with the first area image.
    virtual ReportRows referenceAreaTable() const;
    virtual bool showsEthernetSettings() const { return true; }
    virtual ReportRows speedRows() const;

    void setOrientationTexts(const QHash<bool, QString> &t) { orientationTexts_ = t; }
    // The areas as the report shows them; setAllAreas takes them from here.
    void setReportAreas(const ReportAreas &areas) { areas_ = areas; }

    // The settings set described: the one last given, or the report's own
    // default set.
    SafetyData::SafetySensorSettings *sensorSettings() const;
    QPixmap referenceImage() const { return referenceImage_; }
    QVector<QPixmap> areaImages() const { return areaImages_; }

    // Unlike the two helpers below, this one makes a header row by default; a plain single-cell
    // row needs 0 passed explicitly, as the "No Errors" line does.
    static void addTitleRow(const QString &text, ReportRows &rows, int header = 1, int kind = 0);
    static void addRow(const QString &label, const QString &value, ReportRows &rows, int header = 0,
                       int kind = 0);
    // The other two row helpers end up here, so the row layout is decided in one place.
    static void addCellsRow(const QStringList &cells, ReportRows &rows, int header = 0,
                            int kind = 0);

    // Depends on setEnabledTexts having been called; before that both states read as an empty
    // string.
    QString enabledText(bool enabled) const { return enabledTexts_.value(enabled); }
    // The key true stands for the upside-down mounting, false for the upright one.
    QString orientationText(bool upsideDown) const { return orientationTexts_.value(upsideDown); }
    static QString udpModeText(const UdpCommunicationSetting *udp);
    static QString udpDataTypeText(int type);
    static QString onOffText(bool on);
    // The destination areas of an area-sequence rule as ranges, shown from 1.
    static QString destinationText(const AreaSequenceDestination &rule);
    // The flag forces the dashes even for a value that is within the limit.
    static QString rangeOrDashText(qint64 value, bool flag);

    ReportRows errorsBeforePowerOnTable() const;
    ReportRows noDetectionLogsTable() const;
    // Takes the type as a plain int because it may lie outside the enumeration, in which case the
    // type cell stays empty.
    ReportRows patternTable(int pattern, int useType) const;

protected:
    // Overwritten by every generate run, also by a successful one.
    SaveFailure saveFailure_;
    const QString separator_ = QStringLiteral(" ");
    SafetyErrorData ramErrors_;
    SafetyErrorData flashErrors_;
    QVector<DetectionLogData> detectionLogs_;
    QString productName_;
    // Can become null at any time the owner deletes the settings, so read it through
    // sensorSettings.
    QPointer<SafetyData::SafetySensorSettings> settings_;
    // Created in the constructor as a child of the report; it must not be deleted separately.
    SafetyData::SafetySensorSettings *ownSettings_;
    QVector<QPixmap> areaImages_;
    QPixmap logo_;
    QPixmap referenceImage_;
    QHash<int, QString> detectionWidthTexts_;
    QHash<int, QString> auxiliaryOutputTexts_;
    QHash<int, QString> inputDelayTexts_;
    QHash<bool, QString> signalSourceTexts_;
    QHash<int, QString> operationModeTexts_;
    QHash<int, QString> startRestartTexts_;
    QHash<int, QString> interlockDelayTexts_;
    QList<QHash<int, QString>> mutingSequenceTexts_;
    QHash<int, QString> inputIntervalTexts_;
    QHash<int, QString> mutingPeriodTexts_;
    QHash<int, QString> overridePeriodTexts_;
    QHash<int, QString> areaSequenceTexts_;
    QHash<bool, QString> enabledTexts_;
    QHash<bool, QString> orientationTexts_;
    QHash<int, QString> useTypeTexts_;
    QHash<int, QString> onDelayTexts_;
    QHash<int, QString> offDelayTexts_;
    QHash<int, QString> masterSlaveTexts_;
    // Nested maps need two lookups, first by the outer and then by the inner code.
    QHash<int, QHash<int, QString>> patternLabels_;
    QHash<int, QHash<int, QString>> patternExLabels_;
    bool projectDataOnly_ = false;
    ReportAreas areas_;
    int protectionCount_ = 1;
};
