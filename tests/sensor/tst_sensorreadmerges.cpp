/*
 * Checks how replies are merged into the settings record of a SensorReadMachine, with no sensor,
 * protocol or running state machine involved. A test fills a reply record, hands it to a storing
 * slot and looks at machine.settings(). Some slots put the reply itself in place of the machine's
 * record, while others copy chosen fields into the record already there, so the tests compare
 * pointers as well as values. Where a slot takes a block number, that number decides whether,
 * where or which part of the reply is stored. Fields that must not be taken are filled with
 * telltale values.
 */
#include "safetysensorsettings.h"
#include "sensorreadmachine.h"
#include "testprogram.h"

#include <QSignalSpy>
#include <QTest>

// The records the read collects: the merges a read makes field by field,
// fed straight into the machine's storing slots.
class SensorReadMergesTest : public QObject
{
    Q_OBJECT

private slots:
    void configurationIdPrefix_data();
    void configurationIdPrefix();
    void areaSequenceOnlyFromFirstBlock_data();
    void areaSequenceOnlyFromFirstBlock();
    void commentsOffsetByBlock_data();
    void commentsOffsetByBlock();
    void encoderTablesGiveStaticSpeeds_data();
    void encoderTablesGiveStaticSpeeds();
    void encoderBasicBlockCopiesItsFields();
    void otherEncoderTypesCopyNothing();
    void responseTimesAndSkipCountsCopied();
    void auxiliaryOutputsOnly();
    void channelListsStoredByIndex();
    void wholeRecordsShared();
};

void SensorReadMergesTest::configurationIdPrefix_data()
{
    QTest::addColumn<QString>("delivered");
    QTest::addColumn<QString>("stored");

    // The rule behind the rows: 0x is put in front unless a lower-case 0x occurs anywhere in the
    // text. So "0X1A2B" gets a second prefix, "12 0x34" stays as it is, and an empty id becomes
    // just "0x".
    QTest::newRow("bare") << "1A2B"
                          << "0x1A2B";
    QTest::newRow("prefixed") << "0x1A2B"
                              << "0x1A2B";
    QTest::newRow("upper-case X") << "0X1A2B"
                                  << "0x0X1A2B";
    QTest::newRow("prefix inside") << "12 0x34"
                                   << "12 0x34";
    QTest::newRow("empty") << ""
                           << "0x";
}

void SensorReadMergesTest::configurationIdPrefix()
{
    QFETCH(QString, delivered);
    QFETCH(QString, stored);

    SensorReadMachine machine;
    GeneralSetting reply;
    reply.setConfigurationID(delivered);
    // The suffix makes the two ids differ, so storing one in place of the other would show.
    reply.setConfigurationIDNotFull(delivered + QStringLiteral("FF"));
    reply.setProductID(QStringLiteral("not merged"));
    GeneralSetting *own = machine.settings()->generalSetting();

    machine.setConfigrationId(&reply);

    // The record has to be the same object as before: the id is merged into it, and the reply is
    // not put in its place.
    QCOMPARE(machine.settings()->generalSetting(), own);
    QCOMPARE(own->configurationID(), stored);
    // Expected by the same rule as the first id: "1A2B" becomes "1A2BFF" and is stored as
    // "0x1A2BFF", while "0x1A2BFF" stays unchanged.
    const QString notFull = delivered + QStringLiteral("FF");
    QCOMPARE(own->configurationIDNotFull(),
             notFull.contains(QStringLiteral("0x")) ? notFull : QStringLiteral("0x") + notFull);
    QVERIFY(own->productID() != QStringLiteral("not merged"));
}

void SensorReadMergesTest::areaSequenceOnlyFromFirstBlock_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stored");

    // Only block 0 is stored. The other blocks have to leave the record in place, or a later reply
    // would displace the sequence already read.
    QTest::newRow("block 0") << 0 << true;
    QTest::newRow("block 1") << 1 << false;
    QTest::newRow("block 32") << 32 << false;
}

void SensorReadMergesTest::areaSequenceOnlyFromFirstBlock()
{
    QFETCH(int, type);
    QFETCH(bool, stored);

    SensorReadMachine machine;
    AreaSequenceSetting reply;
    AreaSequenceSetting *own = machine.settings()->areaSequenceSetting();
    QSignalSpy changed(machine.settings(),
                       &SafetyData::SafetySensorSettings::areaSequenceSettingChanged);

    machine.setAreaSequence(&reply, type);

    // For block 0 the settings return the reply's own address, so the record is shared and has to
    // outlive its use there. For other blocks the old record stays and no change signal is sent.
    QCOMPARE(machine.settings()->areaSequenceSetting(), stored ? &reply : own);
    QCOMPARE(changed.count(), stored ? 1 : 0);
}

void SensorReadMergesTest::commentsOffsetByBlock_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");

    QTest::newRow("first block") << 0 << 32;
    QTest::newRow("second block") << 32 << 32;
    // The block number is also the index of its first area, so three comments from 160 on fill 160
    // to 162 and the list ends up with 163 entries.
    QTest::newRow("last block, short") << 160 << 3;
}

void SensorReadMergesTest::commentsOffsetByBlock()
{
    QFETCH(int, type);
    QFETCH(int, count);

    SensorReadMachine machine;
    AreaParameterSetting *own = machine.settings()->areaParameterSetting();
    // Stands for a comment from an earlier block. A later block must keep it, whereas the block at
    // 0 overwrites it.
    own->setComments(0, QStringLiteral("kept"));
    QStringList block;
    // Each text carries the area's absolute number, so a block stored at the wrong offset is
    // noticed: block 32 has to put "area 32" at index 32.
    for (int i = 0; i < count; ++i)
        block << QStringLiteral("area %1").arg(type + i);

    machine.setAreaInformation(block, type);

    QCOMPARE(machine.settings()->areaParameterSetting(), own);
    const QStringList comments = own->comments();
    QCOMPARE(comments.size(), type + count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(comments.at(type + i), QStringLiteral("area %1").arg(type + i));
    if (type > 0) {
        QCOMPARE(comments.at(0), QStringLiteral("kept"));
        // The gap between the old entries and the new block is filled with empty comments. For
        // block 32, with only index 0 set before, this looks at index 31.
        QCOMPARE(comments.at(type - 1), QString());
    }
}

void SensorReadMergesTest::encoderTablesGiveStaticSpeeds_data()
{
    QTest::addColumn<QList<int>>("staticAreas");
    QTest::addColumn<QList<qint32>>("expectedLow");
    QTest::addColumn<QList<qint32>>("expectedHigh");

    // Pattern p's speeds at area a are -(100 p + a) and 100 p + a.
    QTest::newRow("areas 0..7") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                << QList<qint32>{0, -101, -202, -303, -404, -505, -606, -707}
                                << QList<qint32>{0, 101, 202, 303, 404, 505, 606, 707};
    // The position in the list is the pattern and the value is the area. Pattern 2 with area 2
    // gives 202, and pattern 4 with area 0 gives 400. Values outside the table's areas 0 to 7,
    // here 255 and 9, give 32767 for the low limit as well as the high one.
    QTest::newRow("unused and missing")
        << QList<int>{255, 9, 2, 255, 0, 1, 2, 3}
        << QList<qint32>{32767, 32767, -202, 32767, -400, -501, -602, -703}
        << QList<qint32>{32767, 32767, 202, 32767, 400, 501, 602, 703};
    // With only two entries, patterns 0 and 1 both use area 1 and get 1 and 101. Patterns 2 to 7
    // have no entry and get 32767, so the result has eight values whatever the length of the list.
    QTest::newRow("short static list")
        << QList<int>{1, 1} << QList<qint32>{-1, -101, 32767, 32767, 32767, 32767, 32767, 32767}
        << QList<qint32>{1, 101, 32767, 32767, 32767, 32767, 32767, 32767};
}

void SensorReadMergesTest::encoderTablesGiveStaticSpeeds()
{
    QFETCH(QList<int>, staticAreas);
    QFETCH(QList<qint32>, expectedLow);
    QFETCH(QList<qint32>, expectedHigh);

    SensorReadMachine machine;
    EncoderInputSetting basic;
    basic.setStaticArea(staticAreas);
    QList<QList<qint32>> low;
    QList<QList<qint32>> high;
    for (int pattern = 0; pattern < 8; ++pattern) {
        QList<qint32> lowRow;
        QList<qint32> highRow;
        for (int area = 0; area < 8; ++area) {
            // Every cell has a different magnitude, so a mix-up of pattern and area shows: pattern
            // 2, area 3 is 203, while pattern 3, area 2 is 302.
            lowRow << -(100 * pattern + area);
            highRow << 100 * pattern + area;
        }
        low << lowRow;
        high << highRow;
    }
    EncoderInputSetting lowTable;
    lowTable.setSpeedLow(low);
    lowTable.setSpeedHigh(QList<QList<qint32>>{{1}});
    EncoderInputSetting highTable;
    highTable.setSpeedHigh(high);
    // If block 18 took the low table too, this one-cell table would replace the one from block 17
    // and the comparison of speedLow() would fail.
    highTable.setSpeedLow(QList<QList<qint32>>{{1}});

    // Block 0 brings the list of static areas, 17 the low table and 18 the high table. A static
    // speed needs both the list and a table, and here the list comes first.
    machine.setExtendedEncoderInput(&basic, 0);
    machine.setExtendedEncoderInput(&lowTable, 17);
    machine.setExtendedEncoderInput(&highTable, 18);

    EncoderInputSetting *own = machine.settings()->encoderInputSetting();
    QCOMPARE(own->speedLow(), low);
    QCOMPARE(own->speedHigh(), high);
    // These values are in none of the three replies: the machine works them out by looking up each
    // pattern's static area in that pattern's row.
    QCOMPARE(own->staticSpeedLow(), expectedLow);
    QCOMPARE(own->staticSpeedHigh(), expectedHigh);
}

void SensorReadMergesTest::encoderBasicBlockCopiesItsFields()
{
    SensorReadMachine machine;
    EncoderInputSetting reply;
    reply.setEnabled(true);
    reply.setInputEEnabled(true);
    reply.setEncoderPulse(QList<int>{120, 240});
    reply.setErrorTolerance(33);
    reply.setSpeedMonitorChecked(QList<bool>{true, false, true});
    reply.setUseType(QList<UseType>{StaticInput, EncoderInput});
    reply.setStaticArea(QList<int>{4, 5});
    reply.setIndependentCheck(QList<bool>{false, true});
    reply.setEncoder2SpeedMin(QList<qint32>{-50, -60});
    reply.setEncoder2SpeedMax(QList<qint32>{50, 60});
    // Present in the reply but not to be taken from block 0, as the last comparison checks.
    // Otherwise a basic block could wipe out a table that has its own block.
    reply.setSpeedLow(QList<QList<qint32>>{{7}});
    reply.setErrorTolerance(33);
    EncoderInputSetting *own = machine.settings()->encoderInputSetting();
    const QList<QList<qint32>> lowBefore = own->speedLow();

    machine.setExtendedEncoderInput(&reply, 0);

    // The fields are copied into the existing record, so anyone who already holds its pointer sees
    // the new values.
    QCOMPARE(machine.settings()->encoderInputSetting(), own);
    QVERIFY(own->enabled());
    QVERIFY(own->inputEEnabled());
    QCOMPARE(own->encoderPulse(), reply.encoderPulse());
    QCOMPARE(own->errorTolerance(), 33);
    QCOMPARE(own->speedMonitorChecked(), reply.speedMonitorChecked());
    QCOMPARE(own->useType(), reply.useType());
    QCOMPARE(own->staticArea(), reply.staticArea());
    QCOMPARE(own->independentCheck(), reply.independentCheck());
    QCOMPARE(own->encoder2SpeedMin(), reply.encoder2SpeedMin());
    QCOMPARE(own->encoder2SpeedMax(), reply.encoder2SpeedMax());
    // The speed tables come in their own blocks.
    QCOMPARE(own->speedLow(), lowBefore);
}

void SensorReadMergesTest::otherEncoderTypesCopyNothing()
{
    SensorReadMachine machine;
    EncoderInputSetting reply;
    reply.setEnabled(true);
    reply.setSpeedLow(QList<QList<qint32>>{{7}});
    reply.setSpeedHigh(QList<QList<qint32>>{{8}});
    EncoderInputSetting *own = machine.settings()->encoderInputSetting();
    // A real copy, because own points to the live record and would change along with it.
    const EncoderInputSetting before(*own);
    QSignalSpy changed(machine.settings(),
                       &SafetyData::SafetySensorSettings::encoderInputSettingChanged);

    // The values lie around the known blocks 0, 17 and 18, with a negative one among them. An
    // unknown block is ignored without a change signal, so listeners are not told of a change that
    // did not happen.
    for (int type : {1, 8, 16, 19, -1})
        machine.setExtendedEncoderInput(&reply, type);

    QCOMPARE(own->enabled(), before.enabled());
    QCOMPARE(own->speedLow(), before.speedLow());
    QCOMPARE(own->speedHigh(), before.speedHigh());
    QCOMPARE(changed.count(), 0);
}

void SensorReadMergesTest::responseTimesAndSkipCountsCopied()
{
    SensorReadMachine machine;
    AreaParameterSetting reply;
    reply.setResponseOnDelays({ResponseTimeSetting(9, 9), ResponseTimeSetting(12, 9)});
    reply.setResponseOffDelays({ResponseTimeSetting(2, 2), ResponseTimeSetting(4, 2)});
    reply.setScanSkipCount(QVector<int>{1, 2, 3});
    // Comments have their own slot, setAreaInformation(). Neither of the two slots below may bring
    // them along, so the machine's list has to stay empty.
    reply.setComments(QStringList{QStringLiteral("not merged")});
    AreaParameterSetting *own = machine.settings()->areaParameterSetting();

    // Both slots write into the same record, so the second must leave in place what the first has
    // stored.
    machine.setResponseTime(&reply);
    machine.setScanSkipCount(&reply);

    QCOMPARE(machine.settings()->areaParameterSetting(), own);
    QCOMPARE(own->responseOnDelays(), reply.responseOnDelays());
    QCOMPARE(own->responseOffDelays(), reply.responseOffDelays());
    QCOMPARE(own->scanSkipCount(), reply.scanSkipCount());
    QVERIFY(own->comments().isEmpty());
}

void SensorReadMergesTest::auxiliaryOutputsOnly()
{
    SensorReadMachine machine;
    SensingSetting reply;
    reply.setAuxOutput1(3);
    reply.setAuxOutput2(7);
    // The active areas and the detection width differ here from what a new machine holds. They
    // have to remain at 1 and 0, since only the two auxiliary outputs are merged.
    reply.setActiveAreas(12);
    reply.setMinimumDetectionWidth(70);
    SensingSetting *own = machine.settings()->sensingSetting();

    machine.setAuxiliaryOutput(&reply);

    QCOMPARE(machine.settings()->sensingSetting(), own);
    QCOMPARE(own->auxOutput1(), 3);
    QCOMPARE(own->auxOutput2(), 7);
    QCOMPARE(own->activeAreas(), 1);
    QCOMPARE(own->minimumDetectionWidth(), 0);
}

void SensorReadMergesTest::channelListsStoredByIndex()
{
    SensorReadMachine machine;
    InterlockSetting interlockA;
    InterlockSetting interlockB;
    MutingSetting muting;
    MutingSetting *secondBefore = machine.settings()->mutingSetting(1);

    // The position in the list is the index in the settings: the first record goes to 0, the
    // second to 1.
    machine.setInterlock({&interlockA, &interlockB});
    machine.setMuting({&muting});

    QCOMPARE(machine.settings()->interlockSetting(0), &interlockA);
    QCOMPARE(machine.settings()->interlockSetting(1), &interlockB);
    QCOMPARE(machine.settings()->mutingSetting(0), &muting);
    // A list shorter than the number of channels changes only the entries it has. One muting
    // record replaces index 0, the record at index 1 stays, and the count is still 8.
    QCOMPARE(machine.settings()->mutingSetting(1), secondBefore);
    QCOMPARE(machine.settings()->mutingSettingCount(), 8);
}

void SensorReadMergesTest::wholeRecordsShared()
{
    SensorReadMachine machine;
    GeneralSetting general;
    SensingSetting sensing;
    UdpCommunicationSetting udp;
    ReferenceMonitorSetting reference;
    NanoSegDisplaySetting display;
    LaserOffModeSetting laserOff;

    machine.setGeneral(&general);
    machine.setSensing(&sensing);
    machine.setUdpComm(&udp);
    machine.setReferenceMonitor(&reference);
    machine.set7SegDisplay(&display);
    machine.setLaserOffMode(&laserOff);
    // Has to follow setReferenceMonitor(): the response time is written into the record the
    // machine holds at that moment, and the last check reads it from the local reference object.
    machine.setReferenceResponseTime(ReferenceMonitorSetting::ActiveResponseTime);

    SafetyData::SafetySensorSettings *settings = machine.settings();
    // Equal addresses show that the machine keeps the delivered records themselves and no copies,
    // so a change made through either side is seen by both.
    QCOMPARE(settings->generalSetting(), &general);
    QCOMPARE(settings->sensingSetting(), &sensing);
    QCOMPARE(settings->udpCommunicationSetting(), &udp);
    QCOMPARE(settings->referenceMonitorSetting(), &reference);
    QCOMPARE(settings->nanoSegDisplaySetting(), &display);
    QCOMPARE(settings->laserOffModeSetting(), &laserOff);
    QCOMPARE(reference.responseTime(), ReferenceMonitorSetting::ActiveResponseTime);
}

ZW_TEST_GUILESS_MAIN(SensorReadMergesTest)
#include "tst_sensorreadmerges.moc"
