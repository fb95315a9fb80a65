/*
 * Checks which text each connector pin shows, both by writing to PinAssignModel directly and by
 * handing whole sensor settings to PinAssignView. The settings cases turn short feature strings
 * into a settings object with applyFeatures(), pass it to the view and read pins 3 to 12 back from
 * the view's own model. Expected lists come from pinsWith(), which starts with every pin at "NC",
 * so a case fails on a wrongly filled pin as well as on a missing one. Other cases fix when
 * dataChanged is sent, and the last one saves a picture of the pin table next to the input view.
 */
#include "bitinfoinputview.h"
#include "pinassignmodel.h"
#include "pinassignview.h"
#include "safetysensorsettings.h"
#include "support_settingsfixture.h"
#include "testprogram.h"

#include <QAbstractItemModelTester>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Row 0 is the header and pins 1 and 2 carry fixed supply texts, so a model row equals its pin
// number and the settable pins begin at 3. List index 0 therefore stands for pin 3.
constexpr int FirstSetPin = 3;
constexpr int LastPin = 12;

// Pins 3 to 12 as the model holds them.
QStringList settablePins(const PinAssignModel &model)
{
    QStringList texts;
    for (int pin = FirstSetPin; pin <= LastPin; ++pin)
        texts << model.textAt(pin);
    return texts;
}

// Pins 3 to 12: "NC" except the listed "pin:text" entries.
QStringList pinsWith(const QStringList &entries)
{
    QStringList texts;
    for (int pin = FirstSetPin; pin <= LastPin; ++pin)
        texts << QStringLiteral("NC");
    // "7:RESET1" splits into pin 7 and its text, and 7 - 3 gives list index 4. Everything after
    // the first colon is kept as text. A pin outside 3 to 12 would index past the list, so entries
    // have to stay in that range.
    for (const QString &entry : entries)
        texts[entry.section(QLatin1Char(':'), 0, 0).toInt() - FirstSetPin]
            = entry.section(QLatin1Char(':'), 1);
    return texts;
}

} // namespace

class TestPinAssignment : public QObject
{
    Q_OBJECT

private slots:
    void initialTexts();
    void pinsFollowSettings_data();
    void pinsFollowSettings();
    void encoderAndMutingInputRows_data();
    void encoderAndMutingInputRows();
    void settersAnnounceNothingUpdateAnnouncesAll();
    void nullSetChangesNothing();
    void lastSetWins();
    void evidenceImage();
};

void TestPinAssignment::initialTexts()
{
    PinAssignView view;
    auto *model = qobject_cast<PinAssignModel *>(view.model());
    QVERIFY(model);
    // The tester checks the model's general consistency now and again on its signals, and reports
    // a violation as a failure of the running test.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // 13 rows are the header plus 12 pins.
    QCOMPARE(view.modelRowCount(), 13);
    QCOMPARE(model->columnCount(), 2);

    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("No"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Pin assignment"));
    // data() puts a space before body texts as a margin, while textAt() returns the bare text. The
    // header row has no such space.
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral(" +24V DC"));
    QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral(" 0V DC"));
    QCOMPARE(model->index(3, 0).data().toString(), QStringLiteral(" 3"));
    QCOMPARE(model->index(3, 1).data().toString(), QStringLiteral(" NC"));
    QCOMPARE(model->index(12, 0).data().toString(), QStringLiteral(" 12"));
    QCOMPARE(settablePins(*model), pinsWith({}));
    // textAt() answers only for pins: the header row, the row after the last pin and a negative
    // row all give an empty string.
    QCOMPARE(model->textAt(0), QString());
    QCOMPARE(model->textAt(13), QString());
    QCOMPARE(model->textAt(-1), QString());

    // The header alone is grey and centred; body rows report no background, which leaves the
    // colour to the view.
    QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("#eeeeee"));
    QVERIFY(!model->index(5, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(model->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model->index(4, 1).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    // A size hint comes from the number column only, as checked on row 4.
    QVERIFY(model->index(4, 0).data(Qt::SizeHintRole).toSize().isValid());
    QVERIFY(!model->index(4, 1).data(Qt::SizeHintRole).isValid());
    QVERIFY(!model->index(4, 1).data(Qt::ToolTipRole).isValid());
    QVERIFY(!model->flags(model->index(4, 1)).testFlag(Qt::ItemIsEditable));
}

void TestPinAssignment::pinsFollowSettings_data()
{
    QTest::addColumn<QStringList>("features");
    QTest::addColumn<QStringList>("pins");

    QTest::newRow("defaults") << QStringList() << pinsWith({});
    // In the hardware lists the first digit belongs to protection 1 and the second to protection
    // 2, so "10" means protection 1 only. Muting 1 then takes pins 3, 4, 7, 9 and 11, and muting 2
    // takes 5, 6, 8, 10 and 12.
    QTest::newRow("muting 1 by hardware")
        << QStringList{"muting1", "mutingHw=10"}
        << pinsWith({"3:P1_MUT_IN1", "4:P1_MUT_IN2", "7:RESET1", "9:OVERRIDE1", "11:MUT_OUT1"});
    QTest::newRow("muting 2 by hardware")
        << QStringList{"muting2", "mutingHw=01"}
        << pinsWith({"5:P2_MUT_IN1", "6:P2_MUT_IN2", "8:RESET2", "10:OVERRIDE2", "12:MUT_OUT2"});
    // The encoder displaces the muting inputs on pins 3 to 6, yet reset, override and muting
    // output stay, since they sit on pins the encoder does not use.
    QTest::newRow("muting 1 and encoder by hardware")
        << QStringList{"muting1", "mutingHw=10", "encoder", "encoderHw"}
        << pinsWith({"3:ENC1_A", "4:ENC1_B", "5:ENC2_A", "6:ENC2_B", "7:RESET1", "9:OVERRIDE1",
                     "11:MUT_OUT1"});
    // The encoder needs both "encoder" and "encoderHw" to claim pins. With either one missing, the
    // muting inputs keep theirs.
    QTest::newRow("encoder without hardware inputs")
        << QStringList{"encoder", "muting1", "mutingHw=10"}
        << pinsWith({"3:P1_MUT_IN1", "4:P1_MUT_IN2", "7:RESET1", "9:OVERRIDE1", "11:MUT_OUT1"});
    QTest::newRow("encoder hardware flag while off") << QStringList{"encoderHw"} << pinsWith({});
    // Three functions want pin 12 here. Interlock wins with RES_REQ2, then muting output, then
    // aux. Pin 8 reads RESET2 for interlock and muting alike, and the other muting pins are
    // unaffected.
    QTest::newRow("interlock 2 beats muting 2 and aux 2")
        << QStringList{"interlock2", "interlockHw=01", "muting2", "mutingHw=01", "aux2=1"}
        << pinsWith({"5:P2_MUT_IN1", "6:P2_MUT_IN2", "8:RESET2", "10:OVERRIDE2", "12:RES_REQ2"});
    QTest::newRow("interlock 2 alone")
        << QStringList{"interlock2", "interlockHw=01"} << pinsWith({"8:RESET2", "12:RES_REQ2"});
    QTest::newRow("muting beats aux")
        << QStringList{"muting1", "mutingHw=10", "aux1=2"}
        << pinsWith({"3:P1_MUT_IN1", "4:P1_MUT_IN2", "7:RESET1", "9:OVERRIDE1", "11:MUT_OUT1"});
    QTest::newRow("muting not by hardware") << QStringList{"muting1", "muting2"} << pinsWith({});
    QTest::newRow("hardware flags without records")
        << QStringList{"mutingHw=11", "interlockHw=11"} << pinsWith({});
    // An interlock that is not set by hardware does not reserve pin 11, so the aux output shows
    // through.
    QTest::newRow("interlock not by hardware leaves aux")
        << QStringList{"interlock1", "aux1=1"} << pinsWith({"11:Error"});
    QTest::newRow("aux 1 = 3") << QStringList{"aux1=3"}
                               << pinsWith({"11:Window contamination warning"});
    // Aux values 1 to 4 have texts in these rows; 5 has none and leaves the pin at "NC".
    QTest::newRow("aux 1 = 5") << QStringList{"aux1=5"} << pinsWith({});
    QTest::newRow("aux 2 = 2 and 4")
        << QStringList{"aux1=4", "aux2=2"}
        << pinsWith({"11:Synchronous signal", "12:Window contamination error"});
    QTest::newRow("protections 3 to 5 never move a pin")
        << QStringList{"muting3", "muting4", "interlock5", "mutingHw=00"} << pinsWith({});
    // A list shorter than two entries counts as off for the absent ones: with "1", muting 2 is
    // enabled but gets no pins.
    QTest::newRow("one-entry hardware list")
        << QStringList{"muting1", "muting2", "mutingHw=1"}
        << pinsWith({"3:P1_MUT_IN1", "4:P1_MUT_IN2", "7:RESET1", "9:OVERRIDE1", "11:MUT_OUT1"});
    QTest::newRow("empty hardware lists")
        << QStringList{"muting1", "interlock2", "mutingHw=", "interlockHw="} << pinsWith({});
    QTest::newRow("no muting records")
        << QStringList{"noMutingRecords", "mutingHw=11", "interlock1", "interlockHw=10"}
        << pinsWith({"7:RESET1", "11:RES_REQ1"});
}

void TestPinAssignment::pinsFollowSettings()
{
    QFETCH(QStringList, features);
    QFETCH(QStringList, pins);

    // Declared before the view and so destroyed after it, which keeps the settings alive for as
    // long as the view exists.
    SafetyData::SafetySensorSettings settings;
    applyFeatures(settings, features);
    PinAssignView view;
    auto *model = qobject_cast<PinAssignModel *>(view.model());
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    view.setSensorSettings(&settings);
    QCOMPARE(settablePins(*model), pins);
    for (int pin = FirstSetPin; pin <= LastPin; ++pin) {
        QCOMPARE(model->index(pin, 1).data().toString(),
                 QStringLiteral(" ") + pins.at(pin - FirstSetPin));
    }
    QCOMPARE(model->textAt(1), QStringLiteral("+24V DC"));
    QCOMPARE(model->textAt(2), QStringLiteral("0V DC"));
}

void TestPinAssignment::encoderAndMutingInputRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");

    const int muting = PinAssignModel::MutingInSignal;
    const int encoder = PinAssignModel::EncoderSignal;
    const int none = PinAssignModel::NoMutEncSignal;
    // Muting and "none" signals go to pin number + 2, so muting 3 lands on pin 5. For an encoder
    // the number picks the pair and the flag picks A or B: encoder 2 with false is pin 6. A number
    // beyond the range falls back to pin 3, though the text still carries it, as in "ENC3_B".
    QTest::newRow("muting 1 flag") << muting << 1 << true << 3 << "P1_MUT_IN1";
    QTest::newRow("muting 2 flag") << muting << 2 << true << 4 << "P1_MUT_IN2";
    QTest::newRow("muting 3") << muting << 3 << false << 5 << "P2_MUT_IN1";
    QTest::newRow("muting 4") << muting << 4 << false << 6 << "P2_MUT_IN2";
    QTest::newRow("encoder 1 A") << encoder << 1 << true << 3 << "ENC1_A";
    QTest::newRow("encoder 1 B") << encoder << 1 << false << 4 << "ENC1_B";
    QTest::newRow("encoder 2 A") << encoder << 2 << true << 5 << "ENC2_A";
    QTest::newRow("encoder 2 B") << encoder << 2 << false << 6 << "ENC2_B";
    QTest::newRow("encoder 3 goes to pin 3") << encoder << 3 << false << 3 << "ENC3_B";
    QTest::newRow("none 2") << none << 2 << true << 4 << "NC";
    QTest::newRow("none 9 goes to pin 3") << none << 9 << false << 3 << "NC";
}

void TestPinAssignment::encoderAndMutingInputRows()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(bool, flag);
    QFETCH(int, row);
    QFETCH(QString, text);

    // Pins 3 to 6 first carry texts of the other input kind, so that every
    // write shows.
    PinAssignModel model;
    // For the muting and "none" rows, n = 1 to 4 becomes encoder 1 A, 1 B, 2 A, 2 B: n = 3 gives
    // (3 + 1) / 2 = 2 with an odd n, hence A.
    for (int n = 1; n <= 4; ++n) {
        if (type == PinAssignModel::EncoderSignal)
            model.setEncPinType(PinAssignModel::MutingInSignal, n, n <= 2);
        else
            model.setEncPinType(PinAssignModel::EncoderSignal, (n + 1) / 2, n % 2 == 1);
    }
    const QStringList before = settablePins(model);
    model.setEncPinType(PinAssignModel::MutEncSignalType(type), number, flag);
    // Starting from the earlier texts and replacing one entry also proves that the call left the
    // other nine pins alone.
    QStringList expected = before;
    expected[row - FirstSetPin] = text;
    QCOMPARE(settablePins(model), expected);
}

void TestPinAssignment::settersAnnounceNothingUpdateAnnouncesAll()
{
    PinAssignModel model;
    // Setters only store texts, so a series of them can be followed by a single update() that
    // refreshes the table once. A caller that omits update() leaves attached views showing old
    // texts.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setEncPinType(PinAssignModel::MutingInSignal, 1, true);
    model.setResetPinType(true, 2);
    model.setOverridePinType(true, 1);
    model.setAuxResMutPinType(PinAssignModel::MutingOutSignal, 2, 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.textAt(3), QStringLiteral("P1_MUT_IN1"));
    QCOMPARE(model.textAt(8), QStringLiteral("RESET2"));
    QCOMPARE(model.textAt(9), QStringLiteral("OVERRIDE1"));
    QCOMPARE(model.textAt(12), QStringLiteral("MUT_OUT2"));

    model.update();
    QCOMPARE(changed.count(), 1);
    // The one signal spans the whole table, from the header to pin 12 in the second column, and
    // names only the display role because nothing else changes with the settings.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(12, 1));
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::DisplayRole});
}

void TestPinAssignment::nullSetChangesNothing()
{
    SafetyData::SafetySensorSettings settings;
    applyFeatures(settings, {"muting1", "mutingHw=11"});
    PinAssignView view;
    auto *model = qobject_cast<PinAssignModel *>(view.model());
    view.setSensorSettings(&settings);
    const QStringList before = settablePins(*model);
    // The spy is attached after the first set, so it counts only what the null call causes.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    view.setSensorSettings(nullptr);
    QCOMPARE(settablePins(*model), before);
    QCOMPARE(changed.count(), 0);
}

void TestPinAssignment::lastSetWins()
{
    SafetyData::SafetySensorSettings busy;
    applyFeatures(busy, {"muting1", "muting2", "mutingHw=11", "interlock1", "interlockHw=10",
                         "aux2=3", "encoder", "encoderHw"});
    SafetyData::SafetySensorSettings plain;
    PinAssignView view;
    auto *model = qobject_cast<PinAssignModel *>(view.model());
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    view.setSensorSettings(&busy);
    // Without this check the comparison after the second set would also pass if the first set had
    // done nothing.
    QVERIFY(settablePins(*model) != pinsWith({}));
    view.setSensorSettings(&plain);
    QCOMPARE(settablePins(*model), pinsWith({}));
    // Each set sends one signal, however many pins it rewrites.
    QCOMPARE(changed.count(), 2);
}

void TestPinAssignment::evidenceImage()
{
    SafetyData::SafetySensorSettings settings;
    // Here muting 1 supplies pins 3, 4, 7, 9 and 11, and interlock 2 supplies 8 and 12. The aux
    // value loses pin 11 to the muting output.
    applyFeatures(settings,
                  {"muting1", "mutingHw=10", "interlock2", "interlockHw=01", "muting3", "aux1=3"});
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    // Adding these to the window's layout makes the window their parent, so they are deleted with
    // it and need no delete here.
    auto *pins = new PinAssignView;
    auto *inputs = new BitInfoInputView;
    layout->addWidget(pins);
    layout->addWidget(inputs);
    pins->setSensorSettings(&settings);
    inputs->setSensorSettings(&settings);
    inputs->setProtectionCount(3);
    inputs->updateInputs();
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString path = QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("functions-maps.png"));
    QVERIFY(window.grab().save(path));
    // Reading the file back catches an unreadable picture, because a QImage that failed to load
    // has width 0.
    QVERIFY(QImage(path).width() > 0);
}

ZW_TEST_MAIN(TestPinAssignment)
#include "tst_pinassignment.moc"
