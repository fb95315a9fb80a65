/*
 * Drives a SensingSettingWidget through its setters, simulated clicks and JSON list descriptors,
 * and compares the widget state and signals with fixed expectations. Each test works on its own
 * page built on the stack, so no setting carries over between tests. Where order or silence
 * matters, a test first brings the page to a starting state, then attaches a signal log and
 * compares the whole log, so a surplus or misplaced signal fails as well as a lacking one. Child
 * widgets are reached by object name. The script time limit is set once before the tests, and the
 * endless-loop condition row depends on it.
 */
#include "functionexecutionsupport.h"
#include "sensingsettingwidget.h"
#include "support_descriptors.h"
#include "testprogram.h"
#include "widgetmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// Every signal of the page that carries a value, as "name(value)" in order.
std::shared_ptr<QStringList> recordSignals(SensingSettingWidget &page)
{
    // Shared ownership: the lambdas below hold copies of this pointer, so the list stays valid for
    // the caller and for the page's connections, whichever goes first.
    auto log = std::make_shared<QStringList>();
    // With the page as both sender and context, the slots run directly inside the emitting call,
    // so the log is up to date as soon as a setter or click returns.
    QObject *context = &page;
    // Flags are passed in as int because a bool QVariant would print as "true" or "false"; the
    // expected strings have the form "interlock(1)".
    const auto add = [log](const QString &name, const QVariant &value) {
        log->append(QStringLiteral("%1(%2)").arg(name, value.toString()));
    };
    using S = SensingSettingWidget;
    QObject::connect(&page, &S::interlockCheckChanged, context,
                     [add](bool v) { add(QStringLiteral("interlock"), int(v)); });
    QObject::connect(&page, &S::mutingCheckChanged, context,
                     [add](bool v) { add(QStringLiteral("muting"), int(v)); });
    QObject::connect(&page, &S::referenceCheckChanged, context,
                     [add](bool v) { add(QStringLiteral("reference"), int(v)); });
    QObject::connect(&page, &S::ipAddressChanged, context,
                     [add](const QString &v) { add(QStringLiteral("address"), v); });
    // Tests compare with the log name "port", so the spelling of the signal matters on this line
    // alone.
    QObject::connect(&page, &S::pornNumberChanged, context,
                     [add](int v) { add(QStringLiteral("port"), v); });
    QObject::connect(&page, &S::intervalChanged, context,
                     [add](int v) { add(QStringLiteral("cycle"), v); });
    QObject::connect(&page, &S::dataTypeChanged, context,
                     [add](int v) { add(QStringLiteral("dataType"), v); });
    QObject::connect(&page, &S::communicationModeChanged, context,
                     [add](int v) { add(QStringLiteral("mode"), v); });
    QObject::connect(&page, &S::actualAreaInpDelayChanged, context,
                     [add](int v) { add(QStringLiteral("delay"), v); });
    QObject::connect(&page, &S::actualMinDetWidthChanged, context,
                     [add](int v) { add(QStringLiteral("minWidth"), v); });
    QObject::connect(&page, &S::auxOutput1Changed, context,
                     [add](int v) { add(QStringLiteral("aux1"), v); });
    QObject::connect(&page, &S::auxOutput2Changed, context,
                     [add](int v) { add(QStringLiteral("aux2"), v); });
    QObject::connect(&page, &S::upsideDownCheckToggled, context,
                     [add](bool v) { add(QStringLiteral("upsideDown"), int(v)); });
    return log;
}

// Looks through the whole widget tree below the page and yields null when no object has both the
// name and the type. Callers dereference the result at once, so the names used in the tests must
// match the page's object names.
template<typename T>
T *child(QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

// A null manager, a widget that is no combo box and an empty combo box all give an empty list. A
// test that expects an empty list therefore has to check the manager separately, as condition()
// does.
QStringList itemTexts(WidgetManager *manager)
{
    QStringList texts;
    auto *combo = qobject_cast<QComboBox *>(manager ? manager->widget() : nullptr);
    for (int row = 0; combo && row < combo->count(); ++row)
        texts << combo->itemText(row);
    return texts;
}

// Returned by value, so a test can change its copy without affecting the descriptor another call
// gets.
QJsonObject auxDescriptor()
{
    return testDescriptor(QStringLiteral("aux_output"));
}

// The output descriptor with another condition; none for an undefined one.
QJsonObject withCondition(const QJsonValue &condition)
{
    QJsonObject descriptor = auxDescriptor();
    if (condition.isUndefined())
        descriptor.remove(QStringLiteral("condition"));
    else
        descriptor.insert(QStringLiteral("condition"), condition);
    return descriptor;
}

// A snapshot, not a live view: after a further click or setter it has to be taken again.
struct BlockStates
{
    bool address;
    bool cycle;
    bool dataType;
};

// isEnabled() gives the effective state, so a block also counts as disabled when one of its
// parents is. It works on a page that has not been shown.
BlockStates blockStates(QWidget &page)
{
    return {child<QWidget>(page, "ipWidget")->isEnabled(),
            child<QWidget>(page, "cycleWidget")->isEnabled(),
            child<QWidget>(page, "dataTypeGroup")->isEnabled()};
}

} // namespace

// Qt Test runs the private slots as tests in declaration order. A slot ending in _data supplies
// the rows for the slot of the same name, initTestCase() runs once at the start, and cleanup()
// runs after each test function and each data row.
class TestSensingPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void constructionEmitsNothing();
    void distanceLabel_data();
    void distanceLabel();
    void deactivateClick();
    void deactivateClickedAgainResetsAgain();
    void targetModeAndOnRequestClicks();
    void communicationModeSetterRightAfterConstruction();
    void communicationModeSetterValues_data();
    void communicationModeSetterValues();
    void switches_data();
    void switches();
    void condition_data();
    void condition();
    void refillKeepsChosenValue();
    void minimumWidthStartsAtItsDefault();
    void auxGroupFollowsLastRefresh();
    void badDescriptors_data();
    void badDescriptors();
    void titlesArePlainText();
    void languageSwitchKeepsValues();
    void evidence();
};

void TestSensingPage::initTestCase()
{
    // Scripts that loop are cut off quickly.
    globalFunctionExecutionSupport()->setTimeLimit(100);
    // A failure here makes Qt Test skip all the tests, which is clearer than many failures caused
    // by one descriptor that could not be loaded.
    QVERIFY(!testDescriptor(QStringLiteral("aux_output")).isEmpty());
}

// Runs after failed tests too, so a default locale changed by one test cannot affect the texts or
// number formats of the next.
void TestSensingPage::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestSensingPage::constructionEmitsNothing()
{
    SensingSettingWidget page;
    QCOMPARE(page.communicationMode(), 0);
    QCOMPARE(page.dataType(), 0);
    QCOMPARE(page.ipAddress(), QStringLiteral("192.168.0.10"));
    QCOMPARE(page.portNumber(), 10940);
    QCOMPARE(page.dataInterval(), 0);
    // Without a width list the getter gives -1, whereas the auxiliary output getter gives 0.
    // badDescriptors() expects the same pair when no manager could be made.
    QCOMPARE(page.minDetectWidth(), -1);
    QCOMPARE(page.auxOutput1(), 0);
    const BlockStates blocks = blockStates(page);
    QVERIFY(!blocks.address && !blocks.cycle && !blocks.dataType);
    // Connections made now see later changes only.
    const auto log = recordSignals(page);
    // Setting the port it already has must stay silent; the change to 1 below then proves that the
    // log is really connected.
    page.setPortNumber(10940);
    QVERIFY(log->isEmpty());
    page.setPortNumber(1);
    QCOMPARE(*log, QStringList{QStringLiteral("port(1)")});
}

// -3 is treated like 0, values 2 and 3 share one distance, and 5, just past the last known value,
// empties the label.
void TestSensingPage::distanceLabel_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("-3") << -3 << "Max protection distance: 2.1 m";
    QTest::newRow("0") << 0 << "Max protection distance: 2.1 m";
    QTest::newRow("1") << 1 << "Max protection distance: 3.3 m";
    QTest::newRow("2") << 2 << "Max protection distance: 5.3 m";
    QTest::newRow("3") << 3 << "Max protection distance: 5.3 m";
    QTest::newRow("4") << 4 << "Max protection distance: 2.8 m";
    QTest::newRow("5") << 5 << "";
}

void TestSensingPage::distanceLabel()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    SensingSettingWidget page;
    auto *label = child<QLabel>(page, "maxProtectDist");
    QString textWhenEmitted;
    // Reads the label from inside the signal, which is the one moment that shows whether the text
    // was changed before or after the emission.
    connect(&page, &SensingSettingWidget::actualMinDetWidthChanged, this,
            [&](int) { textWhenEmitted = label->text(); });
    QSignalSpy spy(&page, &SensingSettingWidget::actualMinDetWidthChanged);
    page.setActualMinDetectWidth(value);
    // One signal is expected in every row, also for -3 and 0, where the label ends up with the
    // same text it started with.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), value);
    // The signal goes out before the label changes.
    QCOMPARE(textWhenEmitted, QStringLiteral("Max protection distance: 2.1 m"));
    QCOMPARE(label->text(), text);
}

void TestSensingPage::deactivateClick()
{
    SensingSettingWidget page;
    // Mode, data type, address and port are all moved off their defaults before the log is
    // attached, so that the click has something to reset in each of them.
    page.setCommunicationMode(2);
    page.setDataType(1);
    page.setIpAddress(QStringLiteral("10.0.0.5"));
    page.setPortNumber(5000);
    const auto log = recordSignals(page);

    child<QRadioButton>(page, "deactivate")->click();

    // The order is part of the expectation: address and port are already back at their defaults
    // when a listener hears of the new mode.
    QCOMPARE(*log, (QStringList{QStringLiteral("address(192.168.0.10)"),
                                QStringLiteral("port(10940)"), QStringLiteral("mode(0)")}));
    // The data type went from 1 back to 0, yet the log above has no dataType entry: this reset is
    // silent.
    QCOMPARE(page.dataType(), 0);
    QVERIFY(child<QRadioButton>(page, "xr00")->isChecked());
    QCOMPARE(page.communicationMode(), 0);
    const BlockStates blocks = blockStates(page);
    QVERIFY(!blocks.address && !blocks.cycle && !blocks.dataType);
}

// Clicking a radio button that is already checked leaves it checked but still emits clicked(). A
// new page is in mode 0, so even the first click here is such a repeat, and it still resets the
// address and port.
void TestSensingPage::deactivateClickedAgainResetsAgain()
{
    SensingSettingWidget page;
    page.setIpAddress(QStringLiteral("10.0.0.7"));
    page.setPortNumber(7);
    const auto log = recordSignals(page);
    child<QRadioButton>(page, "deactivate")->click();
    QCOMPARE(*log, (QStringList{QStringLiteral("address(192.168.0.10)"),
                                QStringLiteral("port(10940)"), QStringLiteral("mode(0)")}));
    log->clear();
    child<QRadioButton>(page, "deactivate")->click();
    // The address and port hold their defaults by now and so report nothing, but the mode is
    // announced again although it did not change.
    QCOMPARE(*log, QStringList{QStringLiteral("mode(0)")});
}

void TestSensingPage::targetModeAndOnRequestClicks()
{
    SensingSettingWidget page;
    page.setIpAddress(QStringLiteral("10.0.0.5"));
    page.setPortNumber(5000);
    const auto log = recordSignals(page);

    child<QRadioButton>(page, "targetmode")->click();
    QCOMPARE(*log, QStringList{QStringLiteral("mode(2)")});
    QCOMPARE(page.ipAddress(), QStringLiteral("10.0.0.5"));
    QCOMPARE(page.portNumber(), 5000);
    BlockStates blocks = blockStates(page);
    QVERIFY(blocks.address && blocks.cycle && blocks.dataType);

    log->clear();
    child<QRadioButton>(page, "onrequest")->click();
    // Leaving target mode for on request resets the address and port as deactivating does, again
    // ahead of the mode signal.
    QCOMPARE(*log, (QStringList{QStringLiteral("address(192.168.0.10)"),
                                QStringLiteral("port(10940)"), QStringLiteral("mode(1)")}));
    blocks = blockStates(page);
    // The address block is enabled in mode 2 only, while the cycle and data type blocks are
    // enabled in modes 1 and 2.
    QVERIFY(!blocks.address && blocks.cycle && blocks.dataType);

    log->clear();
    child<QRadioButton>(page, "ar04")->click();
    QCOMPARE(*log, QStringList{QStringLiteral("dataType(2)")});
    QCOMPARE(page.dataType(), 2);
}

// The setter differs from a click: it changes the mode and the enabled blocks but emits no mode
// signal, so loading a value is not mistaken for a user's choice.
void TestSensingPage::communicationModeSetterRightAfterConstruction()
{
    SensingSettingWidget page;
    QSignalSpy modeSpy(&page, &SensingSettingWidget::communicationModeChanged);
    page.setCommunicationMode(2);
    // No event processing in between: the blocks follow at once.
    const BlockStates blocks = blockStates(page);
    QVERIFY(blocks.address && blocks.cycle && blocks.dataType);
    QCOMPARE(page.communicationMode(), 2);
    QCOMPARE(modeSpy.count(), 0);
}

void TestSensingPage::communicationModeSetterValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("checkedType");
    QTest::newRow("deactivate") << 0 << 0 << 0 << 0;
    QTest::newRow("on request") << 1 << 1 << 1 << 1;
    QTest::newRow("target mode") << 2 << 2 << 3 << 3;
    // Mode 7 and type -1 have no button, and both fall back to 0.
    QTest::newRow("unknown values") << 7 << 0 << -1 << 0;
}

void TestSensingPage::communicationModeSetterValues()
{
    QFETCH(int, mode);
    QFETCH(int, checked);
    QFETCH(int, type);
    QFETCH(int, checkedType);
    SensingSettingWidget page;
    // Starts from mode 2 and type 2, so that a fallback to 0 is a visible change and cannot be
    // confused with the state of a new page.
    page.setCommunicationMode(2);
    page.setDataType(2);
    page.setIpAddress(QStringLiteral("10.9.9.9"));
    const auto log = recordSignals(page);
    page.setCommunicationMode(mode);
    page.setDataType(type);
    QCOMPARE(page.communicationMode(), checked);
    QCOMPARE(page.dataType(), checkedType);
    // The address survives even the setter call with mode 0, whereas a click on deactivate would
    // have put back the default.
    QCOMPARE(page.ipAddress(), QStringLiteral("10.9.9.9"));
    QVERIFY(log->isEmpty());
    const BlockStates blocks = blockStates(page);
    // For mode 1, for example, the address block must be disabled and the data type block enabled.
    QCOMPARE(blocks.address, checked == 2);
    QCOMPARE(blocks.dataType, checked != 0);
}

// Steps: "I+"/"I-" check or uncheck Interlock as a load does, "M+"/"M-" the
// same for Muting, "E+"/"E-" switch the encoder input, "B+" checks Interlock
// with its signals blocked.
void TestSensingPage::switches_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("states"); // interlock checked/enabled, muting checked/enabled
    QTest::addColumn<QStringList>("emitted");
    // "11 00" reads as Interlock checked and enabled, Muting unchecked and disabled: checking one
    // switch locks the other.
    QTest::newRow("interlock on") << "I+"
                                  << "11 00" << QStringList{"interlock(1)"};
    QTest::newRow("interlock on and off") << "I+ I-"
                                          << "01 01" << QStringList{"interlock(1)", "interlock(0)"};
    // Unchecking Interlock normally enables Muting again, but not while the encoder input is on,
    // hence "01 00" instead of "01 01".
    QTest::newRow("interlock off under encoder input")
        << "E+ I+ I-"
        << "01 00" << QStringList{"interlock(1)", "interlock(0)"};
    QTest::newRow("muting on") << "M+"
                               << "00 11" << QStringList{"muting(1)"};
    QTest::newRow("muting on and off") << "M+ M-"
                                       << "01 01" << QStringList{"muting(1)", "muting(0)"};
    // The encoder input unchecks and disables Muting. That also lifts Muting's lock on Interlock,
    // which ends up enabled.
    QTest::newRow("encoder input takes muting away")
        << "M+ E+"
        << "01 00" << QStringList{"muting(1)", "muting(0)"};
    QTest::newRow("encoder input off gives muting back") << "E+ E-"
                                                         << "01 01" << QStringList{};
    QTest::newRow("encoder input off keeps muting") << "M+ E-"
                                                    << "00 11" << QStringList{"muting(1)"};
    // The switch set last wins. "I+" logs interlock(1); "M+" then takes Interlock away, logging
    // interlock(0), before muting(1) follows. The next row is the mirror image.
    QTest::newRow("loaded set with both switches on")
        << "I+ M+"
        << "00 11" << QStringList{"interlock(1)", "interlock(0)", "muting(1)"};
    QTest::newRow("loaded set, muting first")
        << "M+ I+"
        << "11 00" << QStringList{"muting(1)", "muting(0)", "interlock(1)"};
    // With signals blocked Interlock gets its check mark, but Muting stays enabled and nothing is
    // logged, so the mutual lock depends on the signal being emitted.
    QTest::newRow("blocked check runs no rule") << "B+"
                                                << "11 01" << QStringList{};
}

void TestSensingPage::switches()
{
    QFETCH(QString, steps);
    QFETCH(QString, states);
    QFETCH(QStringList, emitted);
    SensingSettingWidget page;
    const auto log = recordSignals(page);
    // Steps are applied in turn to the same page, with the log attached from the start, so the
    // expected list covers the whole sequence and not just the last step.
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const bool on = step.endsWith(QLatin1Char('+'));
        switch (step.at(0).toLatin1()) {
        case 'I':
            page.setInterlockChecked(on, false);
            break;
        case 'M':
            page.setMutingChecked(on, false);
            break;
        case 'E':
            page.setEncoderInput(on);
            break;
        case 'B':
            page.setInterlockChecked(on, true);
            break;
        }
    }
    auto *interlock = child<QCheckBox>(page, "interlock");
    auto *muting = child<QCheckBox>(page, "muting");
    // Produces the format of the states column: for "I+" the four digits give "11 00".
    const QString shown = QStringLiteral("%1%2 %3%4")
                              .arg(int(interlock->isChecked()))
                              .arg(int(interlock->isEnabled()))
                              .arg(int(muting->isChecked()))
                              .arg(int(muting->isEnabled()));
    QCOMPARE(shown, states);
    QCOMPARE(*log, emitted);
    // The getters must agree with the check boxes, including after a check made with signals
    // blocked.
    QCOMPARE(page.isInterlockChecked(), interlock->isChecked());
    QCOMPARE(page.isMutingChecked(), muting->isChecked());
}

void TestSensingPage::condition_data()
{
    QTest::addColumn<QJsonValue>("condition");
    QTest::addColumn<bool>("interlock");
    QTest::addColumn<bool>("muting");
    QTest::addColumn<QStringList>("items");
    // The fixture's function turns the two flags into a number: neither gives 0, Interlock 1,
    // Muting 2 and both 3. The number selects which entries the list offers.
    const QJsonValue fixture = auxDescriptor().value(QStringLiteral("condition"));
    const QStringList id0{"Off", "Warning"};
    QTest::newRow("result 0") << fixture << false << false << id0;
    QTest::newRow("result 1") << fixture << true << false << QStringList{"Off", "Interlock state"};
    QTest::newRow("result 2") << fixture << false << true
                              << QStringList{"Off", "Muting state", "Muting lamp"};
    // No entry belongs to result 3, so the list is empty, though the manager exists and the row
    // stays shown.
    QTest::newRow("result 3 matches nothing") << fixture << true << true << QStringList{};
    // This and the following rows expect the list of result 0 when the condition gives no usable
    // number. One flag is set in each of them, so a list picked by the flags instead of the
    // fallback would differ from id0.
    QTest::newRow("throws") << QJsonValue(QStringLiteral("function() { throw new Error('no'); }"))
                            << true << false << id0;
    // Ends only because of the time limit set in initTestCase(); the cut-off call then counts as a
    // failed condition.
    QTest::newRow("loops") << QJsonValue(QStringLiteral("function() { for (;;) {} }")) << true
                           << false << id0;
    QTest::newRow("returns text") << QJsonValue(QStringLiteral("function() { return 'two'; }"))
                                  << true << false << id0;
    QTest::newRow("not text") << QJsonValue(2) << false << true << id0;
    QTest::newRow("not a function") << QJsonValue(QStringLiteral("}{")) << false << true << id0;
}

void TestSensingPage::condition()
{
    QFETCH(QJsonValue, condition);
    QFETCH(bool, interlock);
    QFETCH(bool, muting);
    QFETCH(QStringList, items);
    SensingSettingWidget page;
    page.initAuxOutput1Model(withCondition(condition), interlock, muting);
    // Checked first because itemTexts() would return an empty list for a null manager too, and the
    // row for result 3 would then pass wrongly.
    QVERIFY(page.auxOutput1Manager());
    QCOMPARE(itemTexts(page.auxOutput1Manager()), items);
    // isHidden() is used because the page is never shown here: isVisible() would be false for
    // every child, whatever the page decided.
    QVERIFY(!child<QWidget>(page, "auxOutput1Widget")->isHidden());
    QVERIFY(!child<QWidget>(page, "auxOutputGroupBox")->isHidden());
}

void TestSensingPage::refillKeepsChosenValue()
{
    SensingSettingWidget page;
    const QJsonObject aux = auxDescriptor();
    page.initAuxOutput2Model(aux, false, true);
    QSignalSpy spy(&page, &SensingSettingWidget::auxOutput2Changed);
    // Unlike the communication mode setter, this one does emit its signal when the value changes.
    page.setAuxOutput2(8);
    QCOMPARE(page.auxOutput2(), 8);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 8);
    // The same flags give the same list, so the refilled list still offers 8 and it has to be
    // selected again.
    page.updateAuxOutput2Model(aux, false, true);
    QCOMPARE(page.auxOutput2(), 8);
    // A list without the value falls back; the value 0 stays where it is.
    page.setAuxOutput2(0);
    // Swapping the flags replaces the Muting entries by the Interlock one. "Off" is in both lists,
    // so 0 remains a valid choice.
    page.updateAuxOutput2Model(aux, true, false);
    QCOMPARE(page.auxOutput2(), 0);
    QCOMPARE(itemTexts(page.auxOutput2Manager()), (QStringList{"Off", "Interlock state"}));

    // The width list takes no flags; its refill must keep 4 and also leave the distance label at
    // the matching 2.8 m.
    const QJsonObject width = testDescriptor(QStringLiteral("min_width"));
    page.initMinDetectWidthModel(width);
    page.setMinDetectWidth(4);
    QCOMPARE(page.minDetectWidth(), 4);
    page.updateMinDetectWidthModel(width);
    QCOMPARE(page.minDetectWidth(), 4);
    QCOMPARE(child<QLabel>(page, "maxProtectDist")->text(),
             QStringLiteral("Max protection distance: 2.8 m"));
}

void TestSensingPage::minimumWidthStartsAtItsDefault()
{
    SensingSettingWidget page;
    // Attached before the list is filled, because the default is announced during that call.
    QSignalSpy spy(&page, &SensingSettingWidget::actualMinDetWidthChanged);
    page.initMinDetectWidthModel(testDescriptor(QStringLiteral("min_width")));
    QCOMPARE(page.minDetectWidth(), 2);
    // The number of signals sent while filling is left open; what counts is that the last one
    // carries the final value 2.
    QVERIFY(spy.count() >= 1);
    QCOMPARE(spy.last().at(0).toInt(), 2);
    QCOMPARE(child<QLabel>(page, "minDetectWidthLabel")->text(),
             QStringLiteral("Minimum detection width"));
    QCOMPARE(child<QLabel>(page, "maxProtectDist")->text(),
             QStringLiteral("Max protection distance: 5.3 m"));
}

void TestSensingPage::auxGroupFollowsLastRefresh()
{
    SensingSettingWidget page;
    const QJsonObject full = auxDescriptor();
    page.initAuxOutput1Model(full, false, false);
    page.initAuxOutput2Model(full, false, false);
    auto *group = child<QWidget>(page, "auxOutputGroupBox");
    auto *row1 = child<QWidget>(page, "auxOutput1Widget");
    auto *row2 = child<QWidget>(page, "auxOutput2Widget");

    // A descriptor without a condition hides its row, unlike one with an unusable condition, which
    // falls back to result 0 and stays shown.
    page.updateAuxOutput1Model(withCondition(QJsonValue::Undefined), false, false);
    // The second output still has its list, but the group follows the refresh made last, and that
    // one hid its row.
    QVERIFY(group->isHidden());
    QVERIFY(row1->isHidden());
    // isHidden() tells of the widget's own flag, so the second row does not count as hidden
    // although the group around it is.
    QVERIFY(!row2->isHidden());

    // Refreshing the second output brings the group back without touching the first row, which
    // stays hidden. The order of the two updates therefore decides whether the group is seen.
    page.updateAuxOutput2Model(full, false, false);
    QVERIFY(!group->isHidden());
    QVERIFY(row1->isHidden());
    QVERIFY(!row2->isHidden());
}

void TestSensingPage::badDescriptors_data()
{
    // "key=text" sets the key to that string, and "-key" removes it. The managed column tells
    // whether a manager is still expected.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("managed");
    // Without a known widget type no manager can be made; faulty values or a lacking title still
    // leave one.
    QTest::newRow("unknown widget type") << "widget_type=dial" << false;
    QTest::newRow("no widget type") << "-widget_type" << false;
    QTest::newRow("values not an array") << "values=text" << true;
    QTest::newRow("no values") << "-values" << true;
    QTest::newRow("no title") << "-title" << true;
}

void TestSensingPage::badDescriptors()
{
    QFETCH(QString, change);
    QFETCH(bool, managed);
    // Takes the descriptor by value and changes the copy. For "widget_type=dial", section 0 is the
    // key and everything from section 1 on is the new value.
    const auto broken = [&change](QJsonObject descriptor) {
        if (change.startsWith(QLatin1Char('-')))
            descriptor.remove(change.mid(1));
        else
            descriptor.insert(change.section(QLatin1Char('='), 0, 0),
                              change.section(QLatin1Char('='), 1));
        return descriptor;
    };
    SensingSettingWidget page;
    // Settings that have nothing to do with the descriptors, checked again at the end to show that
    // broken ones leave them alone.
    page.setInputDelay(2);
    page.setIpAddress(QStringLiteral("10.1.1.1"));
    page.initMinDetectWidthModel(broken(testDescriptor(QStringLiteral("min_width"))));
    page.initAuxOutput1Model(broken(auxDescriptor()), true, false);
    page.updateMinDetectWidthModel(broken(testDescriptor(QStringLiteral("min_width"))));
    page.updateAuxOutput1Model(broken(auxDescriptor()), false, true);
    // Called on purpose even when there is no manager: 3 and 7 must then have no effect, and the
    // getters go on giving -1 and 0.
    page.setMinDetectWidth(3);
    page.setAuxOutput1(7);

    QCOMPARE(page.minDetectWidthManager() != nullptr, managed);
    QCOMPARE(page.auxOutput1Manager() != nullptr, managed);
    if (!managed) {
        QCOMPARE(page.minDetectWidth(), -1);
        QCOMPARE(page.auxOutput1(), 0);
        // With no usable list the labels show the page's own texts.
        QCOMPARE(child<QLabel>(page, "minDetectWidthLabel")->text(),
                 QStringLiteral("Minimum detection width"));
        QCOMPARE(child<QLabel>(page, "auxOutput1Label")->text(),
                 QStringLiteral("Auxiliary output 1"));
    }
    QCOMPARE(page.inputDelay(), 2);
    QCOMPARE(page.ipAddress(), QStringLiteral("10.1.1.1"));
    QCOMPARE(page.auxOutput2(), 0);
}

void TestSensingPage::titlesArePlainText()
{
    SensingSettingWidget page;
    QJsonObject descriptor = testDescriptor(QStringLiteral("min_width"));
    const QString markup = QStringLiteral("<b>Width</b><img src=\"/etc/x\">");
    descriptor.insert(QStringLiteral("title"), markup);
    page.initMinDetectWidthModel(descriptor);
    auto *label = child<QLabel>(page, "minDetectWidthLabel");
    QCOMPARE(label->text(), markup);
    // The decisive check: text() returns the markup unchanged under any format, but Qt's automatic
    // format would render it as rich text and try to load the image.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void TestSensingPage::languageSwitchKeepsValues()
{
    SensingSettingWidget page;
    page.initMinDetectWidthModel(testDescriptor(QStringLiteral("min_width")));
    page.initAuxOutput1Model(auxDescriptor(), false, false);
    page.setMinDetectWidth(1);
    page.setInputDelay(3);
    page.setIpAddress(QStringLiteral("10.1.2.3"));
    page.setUpsideDownConfig(true);
    page.setCommunicationMode(2);
    const auto log = recordSignals(page);
    QSignalSpy languageSpy(&page, &SensingSettingWidget::languageChanged);

    switchLanguage(page, QStringLiteral("ja_JP"));

    // The width is reported once more with its old value 1 as its list takes on the new language.
    // The delay, address, mode and upside-down setting must stay silent.
    QCOMPARE(*log, QStringList{QStringLiteral("minWidth(1)")});
    QCOMPARE(languageSpy.count(), 1);
    // The signal carries just the language part: "ja" for the locale "ja_JP".
    QCOMPARE(languageSpy.at(0).at(0).toString(), QStringLiteral("ja"));
    QCOMPARE(page.inputDelay(), 3);
    // The count would catch entries added to the old ones instead of replacing them.
    QCOMPARE(child<QComboBox>(page, "areaInputDelay")->count(), 5);
    QCOMPARE(page.ipAddress(), QStringLiteral("10.1.2.3"));
    QCOMPARE(page.minDetectWidth(), 1);
    QCOMPARE(page.communicationMode(), 2);
    QCOMPARE(child<QCheckBox>(page, "upsideDownCheckBox")->text(),
             QStringLiteral("Upside down configuration (Enabled)"));
    // Titles and entries from the descriptors change language, while the page's own texts, such as
    // the distance label, are expected in English here.
    QCOMPARE(child<QLabel>(page, "minDetectWidthLabel")->text(),
             QStringLiteral("Saisho kenshutsu haba"));
    QCOMPARE(child<QLabel>(page, "auxOutput1Label")->text(), QStringLiteral("Shutsuryoku"));
    QCOMPARE(child<QLabel>(page, "maxProtectDist")->text(),
             QStringLiteral("Max protection distance: 3.3 m"));
    // value(1) gives an empty string when the list is too short, so that case fails the comparison
    // instead of stopping the program.
    QCOMPARE(itemTexts(page.minDetectWidthManager()).value(1), QStringLiteral("40 mm (ja)"));
}

// Saves a picture of a filled page. The two outputs get different flags so that both kinds of list
// appear, and the test checks that saving works, not what the picture looks like.
void TestSensingPage::evidence()
{
    SensingSettingWidget page;
    page.initMinDetectWidthModel(testDescriptor(QStringLiteral("min_width")));
    page.initAuxOutput1Model(auxDescriptor(), false, true);
    page.initAuxOutput2Model(auxDescriptor(), true, false);
    page.setCommunicationMode(2);
    // The size hint is read after the lists are filled, so that it takes their rows into account.
    page.resize(page.sizeHint());
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(saveEvidence(page, QStringLiteral("functions-sensing.png")));
}

// The moc include that follows is needed because a class with Q_OBJECT is defined in this source
// file; without its meta-object code the program would not link.
ZW_TEST_MAIN(TestSensingPage)
#include "tst_sensingpage.moc"
