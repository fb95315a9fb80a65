/*
 * Checks the name tables that BitInfoInputView and BitInfoOutputView show through their
 * BitInfoModel. The map tests build a settings set, hand its address to a view, ask for an update
 * and then read the names back from the model. The input map follows the settings and the
 * protection count, while the output map has to come out the same whatever they are. Further tests
 * cover the state before an update, the signals an update sends, and the sizes of the views.
 */
#include "bitinfoinputview.h"
#include "bitinfomodel.h"
#include "bitinfooutputview.h"
#include "infotable.h"
#include "safetysensorsettings.h"
#include "support_settingsfixture.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Subindices whose input name depends on the settings.
QList<int> conditionalInputs()
{
    // Twenty-six subindices: the area numbers, two muting inputs for each of five protections (0x3
    // to 0xC), five overrides, five resets and four encoder entries. inputMap() compares just
    // these, so a new entry that depends on the settings has to be added here.
    QList<int> subindices{0x1, 0x2};
    for (int s = 0x3; s <= 0xC; ++s)
        subindices << s;
    for (int s = 0x13; s <= 0x17; ++s)
        subindices << s;
    for (int s = 0x1B; s <= 0x1F; ++s)
        subindices << s;
    subindices << 0x23 << 0x24 << 0x25 << 0x26;
    return subindices;
}

// "3=Protection1 Muting1;13=Protection1 Override" (hexadecimal subindices).
QMap<int, QString> namedEntries(const QString &text)
{
    // The keys are read in base 16, so "13" becomes 19. Empty parts are skipped, which lets a row
    // join pieces that start with a semicolon. A subindex given twice keeps the last name.
    QMap<int, QString> entries;
    for (const QString &entry : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        entries.insert(entry.section(QLatin1Char('='), 0, 0).toInt(nullptr, 16),
                       entry.section(QLatin1Char('='), 1));
    return entries;
}

// Row 0 holds the headings and row 1 the mapping object itself, so subindex 0x1 is found in row 2.
// The text comes back with the blank the model puts in front, which callers have to expect.
QString shownName(const QAbstractItemModel *model, int subindex)
{
    return model->index(subindex + 1, 2).data().toString();
}

BitInfoModel *modelOf(BitInfoView &view)
{
    return qobject_cast<BitInfoModel *>(view.model());
}

// The names of the first two subindices while the encoder input is off. Rows with the encoder on
// leave them out, as both then read "Not Used".
const QString AreaNames = QStringLiteral("1=Area Number;2=Inverted Area Number");

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. Views, models and settings are local to each test, so none depends on
// what another left behind.
class TestBitMaps : public QObject
{
    Q_OBJECT

private slots:
    void inputMap_data();
    void inputMap();
    void inputFixedEntries();
    void mappingRowAndSubindexTexts_data();
    void mappingRowAndSubindexTexts();
    void headerRowAndRoles();
    void outputsReservedBeforeFirstUpdate();
    void outputMapIgnoresSettings();
    void outputMapEntries_data();
    void outputMapEntries();
    void updatesNeverReset();
    void updateWithoutSettingsChangesNothing();
    void settingsDeletedAfterSet();
    void modelUpdateOfAnotherLengthResets();
    void sizesFollowHints();
    void blankLinesMeasuredInTheTextFont();
};

// The "named" column lists the subindices expected to carry a name; the others in
// conditionalInputs() must read "Not Used". A subindex outside that list would not be compared, so
// it does not belong in a row.
void TestBitMaps::inputMap_data()
{
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<int>("protectionCount");
    QTest::addColumn<QString>("named");

    // Enabling muting brings four names for a protection: both muting inputs, the override and the
    // reset. Protection n has its muting pair at 2n + 1 and 2n + 2, so protection 3 gets 7 and 8.
    const QString p1
        = QStringLiteral(";3=Protection1 Muting1;4=Protection1 Muting2;13=Protection1 Override;"
                         "1B=Protection1 Reset In");
    const QString p3
        = QStringLiteral(";7=Protection3 Muting1;8=Protection3 Muting2;15=Protection3 Override;"
                         "1D=Protection3 Reset In");

    QTest::newRow("defaults") << QStringList() << 1 << AreaNames;
    QTest::newRow("muting 1 by process data") << QStringList{"muting1"} << 1 << AreaNames + p1;
    QTest::newRow("muting 1 by hardware")
        << QStringList{"muting1", "mutingHw=10"} << 1 << AreaNames;
    // Protection 1 keeps its names even with a count of 0. Higher protections are cut off by the
    // count although their records are enabled: 3 is beyond a count of 2 but within 3.
    QTest::newRow("muting 1 ignores count 0") << QStringList{"muting1"} << 0 << AreaNames + p1;
    QTest::newRow("muting 3, count 2") << QStringList{"muting3"} << 2 << AreaNames;
    QTest::newRow("muting 3, count 3") << QStringList{"muting3"} << 3 << AreaNames + p3;
    QTest::newRow("interlock 2, count 2")
        << QStringList{"interlock2"} << 2 << AreaNames + ";1C=Protection2 Reset In";
    QTest::newRow("interlock 2, count 1") << QStringList{"interlock2"} << 1 << AreaNames;
    QTest::newRow("interlock 2 by hardware")
        << QStringList{"interlock2", "interlockHw=01"} << 2 << AreaNames;
    QTest::newRow("muting 2, count 0") << QStringList{"muting2"} << 0 << AreaNames;
    QTest::newRow("muting 5, count 8")
        << QStringList{"muting5", "interlock4"} << 8
        << AreaNames
               + ";B=Protection5 Muting1;C=Protection5 Muting2;17=Protection5 Override;"
                 "1F=Protection5 Reset In;1E=Protection4 Reset In";
    // The map has places for five protections, so records enabled for a sixth change nothing, even
    // though the count of 8 would admit them.
    QTest::newRow("protection 6 has no entry")
        << QStringList{"muting6", "interlock6"} << 8 << AreaNames;
    // With the encoder on, subindices 0x1 and 0x2 lose their area names and the pattern numbers
    // appear. Hardware inputs remove just the two speeds.
    QTest::newRow("encoder by hardware")
        << QStringList{"encoder", "encoderHw"} << 1
        << QStringLiteral("25=Encoder Pattern Number;26=Inverted Encoder Pattern Number");
    QTest::newRow("encoder by process data")
        << QStringList{"encoder"} << 1
        << QStringLiteral("23=Encoder Speed A;24=Encoder Speed B;25=Encoder Pattern Number;"
                          "26=Inverted Encoder Pattern Number");
    QTest::newRow("encoder hardware flag while off") << QStringList{"encoderHw"} << 1 << AreaNames;
    // Protections past the end of a short list count as process data: protection 1 is hardware by
    // the single digit, while protection 2 has no entry and keeps its four names.
    QTest::newRow("one-entry hardware list")
        << QStringList{"muting1", "muting2", "mutingHw=1"} << 2
        << AreaNames
               + ";5=Protection2 Muting1;6=Protection2 Muting2;14=Protection2 Override;"
                 "1C=Protection2 Reset In";
    QTest::newRow("empty hardware list")
        << QStringList{"muting1", "mutingHw="} << 1 << AreaNames + p1;
    QTest::newRow("no muting records") << QStringList{"noMutingRecords", "interlock1"} << 1
                                       << AreaNames + ";1B=Protection1 Reset In";
}

void TestBitMaps::inputMap()
{
    QFETCH(QStringList, features);
    QFETCH(int, protectionCount);
    QFETCH(QString, named);

    SafetyData::SafetySensorSettings settings;
    applyFeatures(settings, features);
    BitInfoInputView view;
    BitInfoModel *model = modelOf(view);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.setSensorSettings(&settings);
    view.setProtectionCount(protectionCount);
    view.updateInputs();

    const QMap<int, QString> expected = namedEntries(named);
    for (int subindex : conditionalInputs()) {
        const QString name = expected.value(subindex, QStringLiteral("Not Used"));
        QCOMPARE(shownName(model, subindex), QStringLiteral(" ") + name);
    }
    // One name for the mapping object plus subindices 0x1 to 0x29, which are 41.
    QCOMPARE(model->bitInfoNames().size(), 42);
}

void TestBitMaps::inputFixedEntries()
{
    SafetyData::SafetySensorSettings settings;
    applyFeatures(settings, {"muting1", "muting2", "interlock3", "encoder"});
    BitInfoInputView view;
    BitInfoModel *model = modelOf(view);
    const QStringList before = model->bitInfoNames();
    QCOMPARE(before.value(0), QStringLiteral("FSoE RxPDO-Map"));
    QCOMPARE(before.value(1), QStringLiteral("Area Number"));
    QCOMPARE(before.value(2), QStringLiteral("Inverted Area Number"));

    view.setSensorSettings(&settings);
    view.setProtectionCount(5);
    view.updateInputs();
    // These gaps between the blocks stay reserved even with muting, interlock and encoder enabled.
    const QList<int> reserved{0xD, 0xE, 0xF, 0x10, 0x11, 0x12, 0x18, 0x19, 0x1A, 0x20, 0x21, 0x22};
    for (int subindex : reserved)
        QCOMPARE(shownName(model, subindex), QStringLiteral(" Reserved"));
    QCOMPARE(shownName(model, 0x27), QStringLiteral(" Laser Off Mode"));
    QCOMPARE(shownName(model, 0x28), QStringLiteral(" Restart Safety Function"));
    QCOMPARE(shownName(model, 0x29), QStringLiteral(" Restart Communication"));
    QCOMPARE(model->bitInfoNames().value(0), QStringLiteral("FSoE RxPDO-Map"));
    QCOMPARE(view.modelRowCount(), 43);
}

void TestBitMaps::mappingRowAndSubindexTexts_data()
{
    QTest::addColumn<bool>("input");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastSubindex");

    // The row count is the last subindex plus 2, for the heading and the mapping object: 0x29 is
    // 41, giving 43, and 0x2F is 47, giving 49.
    QTest::newRow("inputs") << true << " 0x7001"
                            << " FSoE RxPDO-Map" << 43 << " 0x29";
    QTest::newRow("outputs") << false << " 0x6001"
                             << " FSoE TxPDO-Map" << 49 << " 0x2F";
}

void TestBitMaps::mappingRowAndSubindexTexts()
{
    QFETCH(bool, input);
    QFETCH(QString, index);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(QString, lastSubindex);

    BitInfoInputView inputs;
    BitInfoOutputView outputs;
    BitInfoView &view = input ? static_cast<BitInfoView &>(inputs) : outputs;
    const BitInfoModel *model = modelOf(view);
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->index(1, 0).data().toString(), index);
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral(" -"));
    QCOMPARE(model->index(1, 2).data().toString(), name);
    QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral(" 0x1"));
    // Row 11 stands for the subindex rows, whose index cell is empty. Rows 11 and 17 also show
    // that subindices are written in hexadecimal: 10 becomes 0xA and 16 becomes 0x10.
    QCOMPARE(model->index(11, 0).data().toString(), QString());
    QCOMPARE(model->index(11, 1).data().toString(), QStringLiteral(" 0xA"));
    QCOMPARE(model->index(17, 1).data().toString(), QStringLiteral(" 0x10"));
    QCOMPARE(model->index(rows - 1, 1).data().toString(), lastSubindex);
}

void TestBitMaps::headerRowAndRoles()
{
    BitInfoInputView view;
    const BitInfoModel *model = modelOf(view);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Index"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Subindex"));
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Name"));
    QCOMPARE(model->index(0, 2).data(Qt::BackgroundRole).value<QColor>(), QColor("#eeeeee"));
    QVERIFY(!model->index(3, 2).data(Qt::BackgroundRole).isValid());
    QCOMPARE(model->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model->index(3, 2).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    // The first two columns carry a size hint, the second the wider, while the name column gives
    // none.
    const QSize index = model->index(3, 0).data(Qt::SizeHintRole).toSize();
    const QSize subindex = model->index(3, 1).data(Qt::SizeHintRole).toSize();
    QVERIFY(index.isValid() && subindex.isValid());
    QVERIFY(subindex.width() > index.width());
    QVERIFY(!model->index(3, 2).data(Qt::SizeHintRole).isValid());
    QVERIFY(!model->flags(model->index(3, 2)).testFlag(Qt::ItemIsEditable));
}

void TestBitMaps::outputsReservedBeforeFirstUpdate()
{
    BitInfoOutputView view;
    const BitInfoModel *model = modelOf(view);
    QCOMPARE(model->bitInfoNames().size(), 48);
    // Some names are there from construction on, such as the detection of protection 1 and the
    // entries 0x25 and 0x2D. The other protection, warning and encoder entries wait for
    // updateOutputs().
    QCOMPARE(shownName(model, 0x1), QStringLiteral(" Protection1 Detection"));
    for (int subindex = 0x2; subindex <= 0x24; ++subindex)
        QCOMPARE(shownName(model, subindex), QStringLiteral(" Reserved"));
    QCOMPARE(shownName(model, 0x2E), QStringLiteral(" Reserved"));
    QCOMPARE(shownName(model, 0x25), QStringLiteral(" Operating Area Number"));
    QCOMPARE(shownName(model, 0x2D), QStringLiteral(" Contamination Error"));
}

void TestBitMaps::outputMapIgnoresSettings()
{
    SafetyData::SafetySensorSettings plain;
    SafetyData::SafetySensorSettings busy;
    applyFeatures(busy, {"muting1", "muting2", "interlock3", "encoder", "aux1=2"});
    SafetyData::SafetySensorSettings hardware;
    applyFeatures(hardware, {"muting1", "mutingHw=11", "encoder", "encoderHw"});
    struct Case
    {
        SafetyData::SafetySensorSettings *settings;
        int protections;
        int warnings;
    };
    // The counts run from 0 to 8 and the sets from defaults to hardware inputs, so an influence of
    // either would show as a list that differs from the first.
    const QList<Case> cases{{&plain, 1, 0}, {&busy, 5, 4}, {&hardware, 0, 8}};

    QList<QStringList> maps;
    for (const Case &c : cases) {
        BitInfoOutputView view;
        view.setSensorSettings(c.settings);
        view.setProtectionCount(c.protections);
        view.setWarningCount(c.warnings);
        QCOMPARE(view.warningCount(), c.warnings);
        view.updateOutputs();
        maps << modelOf(view)->bitInfoNames();
    }
    QCOMPARE(maps.at(1), maps.at(0));
    QCOMPARE(maps.at(2), maps.at(0));
    QCOMPARE(maps.at(0).size(), 48);
}

void TestBitMaps::outputMapEntries_data()
{
    QTest::addColumn<int>("subindex");
    QTest::addColumn<QString>("name");

    // Up to 0x20 the list samples the blocks at their edges, where an offset by one would show;
    // from 0x21 on it names each subindex.
    const QStringList entries{"1=Protection1 Detection",
                              "5=Protection5 Detection",
                              "6=Reserved",
                              "8=Reserved",
                              "9=Warning1 Detection",
                              "C=Warning4 Detection",
                              "D=Reserved",
                              "10=Reserved",
                              "11=Protection1 Muting/Override",
                              "15=Protection5 Muting/Override",
                              "16=Reserved",
                              "19=Protection1 Reset Request",
                              "1D=Protection5 Reset Request",
                              "1E=Reserved",
                              "20=Reserved",
                              "21=Encoder Speed A",
                              "22=Encoder Speed B",
                              "23=Encoder Pattern Number",
                              "24=Inverted Encoder Pattern Number",
                              "25=Operating Area Number",
                              "26=Inverted Operating Area Number",
                              "27=Error Code",
                              "28=Error State",
                              "29=Lockout State",
                              "2A=Laser Off Mode",
                              "2B=Operation Mode",
                              "2C=Contamination Warning",
                              "2D=Contamination Error",
                              "2E=Reference Status",
                              "2F=Reserved"};
    for (const QString &entry : entries) {
        const QByteArray tag = entry.toLatin1();
        QTest::newRow(tag.constData())
            << entry.section('=', 0, 0).toInt(nullptr, 16) << entry.section('=', 1);
    }
}

void TestBitMaps::outputMapEntries()
{
    QFETCH(int, subindex);
    QFETCH(QString, name);

    SafetyData::SafetySensorSettings settings;
    BitInfoOutputView view;
    view.setSensorSettings(&settings);
    view.updateOutputs();
    QCOMPARE(shownName(modelOf(view), subindex), QStringLiteral(" ") + name);
}

void TestBitMaps::updatesNeverReset()
{
    SafetyData::SafetySensorSettings settings;
    applyFeatures(settings, {"muting1"});
    BitInfoInputView inputs;
    BitInfoOutputView outputs;
    for (BitInfoView *view :
         {static_cast<BitInfoView *>(&inputs), static_cast<BitInfoView *>(&outputs)}) {
        BitInfoModel *model = modelOf(*view);
        QAbstractItemModelTester tester(model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies are in place before the setters, so the one change allowed covers the setters
        // and the update together.
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        const int rows = model->rowCount();
        view->setSensorSettings(&settings);
        view->setProtectionCount(2);
        if (view == &inputs)
            inputs.updateInputs();
        else
            outputs.updateOutputs();
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        // The single signal has to span the whole table, from the first heading to the name in the
        // last row, since the update may change names anywhere in it.
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model->index(0, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model->index(rows - 1, 2));
        QCOMPARE(model->rowCount(), rows);
    }
}

// An update needs settings first: with none set it has to leave the names as built and send no
// change, even after a protection count was given.
void TestBitMaps::updateWithoutSettingsChangesNothing()
{
    BitInfoInputView inputs;
    BitInfoOutputView outputs;
    const QStringList inputNames = modelOf(inputs)->bitInfoNames();
    const QStringList outputNames = modelOf(outputs)->bitInfoNames();
    QSignalSpy inputChanges(modelOf(inputs), &QAbstractItemModel::dataChanged);
    QSignalSpy outputChanges(modelOf(outputs), &QAbstractItemModel::dataChanged);

    inputs.setProtectionCount(5);
    inputs.updateInputs();
    outputs.updateOutputs();
    QCOMPARE(modelOf(inputs)->bitInfoNames(), inputNames);
    QCOMPARE(modelOf(outputs)->bitInfoNames(), outputNames);
    QCOMPARE(inputChanges.count(), 0);
    QCOMPARE(outputChanges.count(), 0);
}

// The inner block destroys the settings while the view lives on. The next update must treat them
// as absent and keep the last names, so entry 3 still reads as a muting input of protection 1.
void TestBitMaps::settingsDeletedAfterSet()
{
    BitInfoInputView view;
    {
        SafetyData::SafetySensorSettings settings;
        applyFeatures(settings, {"muting1"});
        view.setSensorSettings(&settings);
        view.updateInputs();
    }
    const QStringList names = modelOf(view)->bitInfoNames();
    view.updateInputs();
    QCOMPARE(modelOf(view)->bitInfoNames(), names);
    QCOMPARE(names.value(3), QStringLiteral("Protection1 Muting1"));
}

void TestBitMaps::modelUpdateOfAnotherLengthResets()
{
    BitInfoModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setBitInfoNames({"Map", "A", "B"}, true);
    QCOMPARE(reset.count(), 1);
    // Two names instead of three change the row count, which dataChanged cannot announce, so the
    // update has to reset. The 3 rows left are the heading, the mapping object and "A" as subindex
    // 0x1.
    model.updateBitInfoNames({"Map", "A"}, true);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(2, 2).data().toString(), QStringLiteral(" A"));
}

void TestBitMaps::sizesFollowHints()
{
    BitInfoOutputView view;
    QCOMPARE(view.minimumWidth(), view.maximumWidth());
    const int width = view.minimumWidth();
    QVERIFY(width > 0);

    // A reset of the model sizes the view again.
    view.setFixedWidth(10);
    // Setting the same names again is enough to reset the model, after which the width of 10 has
    // to give way to the first one.
    modelOf(view)->setBitInfoNames(modelOf(view)->bitInfoNames(), false);
    QCOMPARE(view.minimumWidth(), width);
    QCOMPARE(view.maximumWidth(), width);

    // The rows stay sized to their contents: each as high as its cells need.
    const QAbstractItemModel *model = view.model();
    QVERIFY(model->rowCount() > 1);
    QList<int> heights;
    for (int row = 0; row < model->rowCount(); ++row) {
        QCOMPARE(view.verticalHeader()->sectionResizeMode(row), QHeaderView::ResizeToContents);
        heights.append(view.rowHeight(row));
    }
    // An explicit resize gives the heights the contents need now, so a row whose height had gone
    // stale would differ from the one noted before.
    view.resizeRowsToContents();
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(view.rowHeight(row), heights.at(row));
}

// The widths counted in blanks, asked in turns as the views ask for them:
// each as the text font measures that many blanks.
void TestBitMaps::blankLinesMeasuredInTheTextFont()
{
    const QFontMetrics metrics(infoTextFont());
    // Counts come back after others were asked for, so a size remembered from one call and
    // returned for another count would show. Zero blanks measure an empty string.
    for (int blanks : {20, 27, 1, 20, 0, 27, 1}) {
        const QSize measured = metrics.size(Qt::TextSingleLine, QString(blanks, QLatin1Char(' ')));
        QCOMPARE(blankLineSize(blanks), measured);
    }
    QVERIFY(blankLineSize(27).width() > blankLineSize(20).width());
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
ZW_TEST_MAIN(TestBitMaps)
#include "tst_bitmaps.moc"
