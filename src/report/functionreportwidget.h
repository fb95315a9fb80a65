#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>

class AreaSequenceSetting;
class EncoderInputSetting;
class EncoderPatternModel;
class EncoderPatternSetting;
class InterlockSetting;
class MutingSetting;
class NanoSegDisplaySetting;
class QGroupBox;
class ReferenceMonitorSetting;
class ReportTableView;
namespace SafetyData {
class SafetySensorSettings;
}
class SensingSetting;
class UdpCommunicationSetting;
class ValueColumnAligner;

// The read-only report of a configuration's functions: sensing, UDP output,
// reference monitor, interlock and muting per protection, area sequence and
// encoder input with one block per encoder pattern. The records it is given
// stay the host's; one that goes away is replaced by the page's own default.
class FunctionReportWidget : public QScrollArea
{
    Q_OBJECT

public:
    static const int ProtectionCount = 5;

    explicit FunctionReportWidget(QWidget *parent = nullptr);

    ReportTableView *sensingTable() const { return m_sensingTable; }
    ReportTableView *udpTable() const { return m_udpTable; }
    ReportTableView *referenceTable() const { return m_referenceTable; }
    ReportTableView *areaSequenceTable() const { return m_areaSequenceTable; }
    ReportTableView *encoderTable() const { return m_encoderTable; }
    // The table of a protection 0 to 4; null for any other index.
    ReportTableView *interlockTable(int index) const;
    ReportTableView *mutingTable(int index) const;
    EncoderPatternModel *patternModel() const;

    // Copies a pattern's fields onto another, each only when it differs; the
    // divisor count stays.
    static void copyPattern(const EncoderPatternSetting &from, EncoderPatternSetting &to);

signals:
    // Every value was rebuilt after a language change.
    void languageChanged();

public slots:
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setSensing(SensingSetting *sensing, const QList<InterlockSetting *> &interlocks,
                    const QList<MutingSetting *> &mutings);
    void set7Segment(NanoSegDisplaySetting *nanoSeg);
    void setUdpInfo(UdpCommunicationSetting *udp);
    void setReference(ReferenceMonitorSetting *reference);
    void setAreaSequence(AreaSequenceSetting *sequence);
    void setEncoder(EncoderInputSetting *encoder);
    void setAreaCount(int count);
    // The comments of the areas by 0-based area id, for the pattern blocks'
    // area names; a settings set given later brings its own.
    void setAreaComments(const QStringList &comments);
    void setProtectionCount(int count);
    void setPatternModel(EncoderPatternModel *model);
    // The blocks show their patterns again.
    void resetPattern1();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The held record, or the page's own one when the host's is gone.
    SensingSetting *sensing() const;
    UdpCommunicationSetting *udp() const;
    ReferenceMonitorSetting *reference() const;
    AreaSequenceSetting *areaSequence() const;
    EncoderInputSetting *encoder() const;
    const InterlockSetting *interlockAt(int index) const;
    const MutingSetting *mutingAt(int index) const;

    void refreshValues();
    void retranslate();
    void updateSensingValues();
    void updateLcd();
    void updateUdpValues();
    void updateReference();
    void updateInterlockTables();
    void updateInterlockSignals();
    void updateMutingTables();
    void updateMutingSignals();
    void updateAreaSequence();
    void updateEncoder();
    // One block per row of the pattern model, each bound to its row.
    void bindBlocks();
    void showPatterns();
    QStringList interlockNames(int index) const;
    QStringList mutingNames(int index) const;
    QStringList encoderNames() const;

    QWidget *m_content = nullptr;
    QPointer<QGroupBox> m_sensingGroup, m_udpGroup, m_referenceGroup, m_interlockGroup,
        m_mutingGroup, m_areaSequenceGroup, m_encoderGroup, m_patternsGroup;
    QList<QPointer<QGroupBox>> m_interlockBoxes, m_mutingBoxes;
    QPointer<ReportTableView> m_sensingTable, m_udpTable, m_referenceTable, m_areaSequenceTable,
        m_encoderTable;
    QList<QPointer<ReportTableView>> m_interlockTables, m_mutingTables;
    // Starts the values of all the page's tables, the pattern blocks'
    // included, at one x.
    QPointer<ValueColumnAligner> m_aligner;

    SensingSetting *m_ownSensing = nullptr;
    UdpCommunicationSetting *m_ownUdp = nullptr;
    ReferenceMonitorSetting *m_ownReference = nullptr;
    AreaSequenceSetting *m_ownAreaSequence = nullptr;
    EncoderInputSetting *m_ownEncoder = nullptr;
    InterlockSetting *m_ownInterlock = nullptr;
    MutingSetting *m_ownMuting = nullptr;

    QPointer<SensingSetting> m_sensing;
    QPointer<UdpCommunicationSetting> m_udp;
    QPointer<ReferenceMonitorSetting> m_reference;
    QPointer<AreaSequenceSetting> m_areaSequence;
    QPointer<EncoderInputSetting> m_encoder;
    QList<QPointer<InterlockSetting>> m_interlocks;
    QList<QPointer<MutingSetting>> m_mutings;
    QPointer<EncoderPatternModel> m_patternModel;
    // The comments of the areas by 0-based area id, for the pattern blocks.
    QStringList m_areaComments;
    bool m_upsideDown = false;
};
