// The Confirm step shows what a transmission would write, whatever was done
// before it: seeded random sequences of edits on the Detailed Function and
// Area pages (encoder patterns of every use, muting, interlock, area
// sequence, area comments), step visits, language switches and reads of the
// scanner's configuration, each ending on Confirm, in the real main window
// against the emulated scanner. Every value Confirm shows is compared with
// the value the report's own texts give for the settings set the Transmit
// step collects. ZW_CONFIRM_SEEDS=<n> runs n seeds, ZW_CONFIRM_SEED=<s> the
// one seed s.
#include "applicationidentity.h"
#include "areaobject.h"
#include "areaparametersetting.h"
#include "areareportcontent.h"
#include "areareportwidget.h"
#include "areasequencesetting.h"
#include "arrowprocesswidget.h"
#include "confirmwidget.h"
#include "datetext.h"
#include "encoderinputsetting.h"
#include "encoderinputsettingwidget.h"
#include "encoderpatternmodel.h"
#include "encoderpatternreportwidget.h"
#include "encoderpatterntable.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionreporttexts.h"
#include "functionreportwidget.h"
#include "functionselector.h"
#include "functionselectorform.h"
#include "generalreportwidget.h"
#include "generalsetting.h"
#include "interlocksetting.h"
#include "mainwindow.h"
#include "mutingsetting.h"
#include "nanosegdisplaysetting.h"
#include "patternreportstacked.h"
#include "referencemonitorsetting.h"
#include "regionname.h"
#include "reporttableencoderinputmodel.h"
#include "reporttableencoderinputview.h"
#include "reporttablespeedmodel.h"
#include "reporttablespeedview.h"
#include "reporttableview.h"
#include "safetysensorsettings.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensingsetting.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "settingscollectionmachine.h"
#include "settingsfile.h"
#include "staticpatternreportwidget.h"
#include "support_emulatorwindow.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "udpcommunicationsetting.h"
#include "ui_mainwindow.h"
#include "valuehelpers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using SafetyData::SafetySensorSettings;
using ProtectionType = SafetySensorSettings::ProtectionType;
using AreaList = QVector<QSharedPointer<AreaObject>>;
namespace Texts = FunctionReportTexts;

namespace {

// Seeds run by default: a few, so the class stays short.
const int DefaultSeeds = 3;
// Actions of one sequence before it ends on Confirm.
const int ActionsPerSequence = 14;

// A null table gives an empty list instead of a crash, so a table the report lacks turns up as a
// difference from the expected values.
QStringList tableValues(const ReportTableView *table)
{
    QStringList values;
    for (int row = 0; table && row < table->rowCount(); ++row)
        values << table->value(row);
    return values;
}

// The brackets and bars keep empty cells visible in a fault: the values "On" and "" appear as [On
// | ].
QString shown(const QStringList &values)
{
    return QLatin1Char('[') + values.join(QStringLiteral(" | ")) + QLatin1Char(']');
}

// The values a protection's table shows for its record: the status alone
// when off.
QStringList interlockValues(const InterlockSetting *record, int index, const QList<bool> &hardware)
{
    // The rest of the record may hold any values when it is off; the report must not show them.
    if (!record->enabled())
        return {Texts::enabledText(false)};
    QStringList values{Texts::enabledText(true)};
    // Only the first two protections have a row for the signal source. value() with a default
    // covers a hardware list shorter than that.
    if (index <= 1)
        values << Texts::signalSourceText(hardware.value(index, false));
    // The lists are compared by position, so the order here has to be the order of the table's
    // rows.
    return values << Texts::startRestartText(record->startRestartMode())
                  << Texts::interlockDelayText(record->delay());
}

QStringList mutingValues(const MutingSetting *record, int index, const QList<bool> &hardware)
{
    if (!record->enabled())
        return {Texts::enabledText(false)};
    QStringList values{Texts::enabledText(true)};
    // The same rule as for the interlock: the source row exists for the first two protections
    // only.
    if (index <= 1)
        values << Texts::signalSourceText(hardware.value(index, false));
    return values << Texts::mutingSequenceText(record->inputSequence())
                  << Texts::inputIntervalText(record->inputTimeDifference())
                  << Texts::mutingPeriodText(record->maximumMutingPeriod())
                  << Texts::overridePeriodText(record->maximumOverridePeriod());
}

QStringList staticPatternValues(const EncoderPatternSetting &pattern, const QStringList &comments)
{
    using Page = StaticPatternReportWidget;
    // The stored area number counts from 0 and the name shown from 1, while the comment list is
    // indexed by the stored number. A missing comment gives an empty string.
    QStringList values{
        AbstractPatternReportWidget::typeText(StaticInput),
        RegionName::area(pattern.staticArea() + 1, comments.value(pattern.staticArea())),
        Page::enabledText(pattern.checkSpeed())};
    // The number of rows depends on the two check marks: 4 without the velocity check, 6 with it,
    // and 8 when the independent range is on as well.
    if (!pattern.checkSpeed())
        return values << Page::enabledText(pattern.checkIndepend());
    values << Page::speedText(pattern.fromSpeed1()) << Page::speedText(pattern.toSpeed1())
           << Page::enabledText(pattern.checkIndepend());
    // The second range is shown only when both marks are set, because this point is not reached
    // with the velocity check off.
    if (pattern.checkIndepend())
        values << Page::speedText(pattern.fromSpeed2()) << Page::speedText(pattern.toSpeed2());
    return values;
}

// Gives the object name of the page a block must show for a use. Any use but the two inputs is
// expected on the "notused" page.
QString pageNameOf(UseType type)
{
    switch (type) {
    case StaticInput:
        return QStringLiteral("static");
    case EncoderInput:
        return QStringLiteral("encoder");
    default:
        return QStringLiteral("notused");
    }
}

// What is wrong with the height of a pattern block: a block or a page
// higher than what it shows leaves an empty grey band.
QString bandFault(const PatternReportStacked &block)
{
    const auto *page = qobject_cast<const AbstractPatternReportWidget *>(block.currentWidget());
    // Without a layout there is no margin to subtract below, so this is reported as a fault of its
    // own.
    if (!page || !page->layout())
        return QStringLiteral("no page");
    // QRect::bottom() is the last row of pixels inside the rectangle, so 1 is added to get the
    // first free one. Only direct children count, as their geometry is in the page's own
    // coordinates.
    int bottom = 0;
    for (const QWidget *table :
         page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        bottom = qMax(bottom, table->geometry().bottom() + 1);
    // What is left under the lowest table once the layout's margin is taken off. A page 200 high
    // with tables ending at 180 and a margin of 9 has 11 empty pixels.
    const int room = page->height() - bottom - page->layout()->contentsMargins().bottom();
    // One pixel is tolerated. The block is compared with its page too, as a higher block would
    // show a band below a page that fits by itself.
    if (block.height() != page->height() || room > 1)
        return QStringLiteral("%1: block %2 high, page %3, tables end at %4 (%5 px empty)")
            .arg(block.objectName())
            .arg(block.height())
            .arg(page->height())
            .arg(bottom)
            .arg(room);
    return QString();
}

} // namespace

// One window and one emulated scanner serve all seeds of a run, so each sequence must first undo
// what the one before left. The faults are collected as texts, so that a failure can list
// everything Confirm showed wrongly together with the steps that led there.
class ConfirmTruthTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void confirmShowsWhatTransmitWrites();

private:
    // One seeded sequence in the connected, logged-in window; the steps it
    // took go to steps. Empty when Confirm showed the truth, else what it
    // showed wrongly.
    QStringList runSequence(quint32 seed, QStringList &steps);

    // Step visits; false when the step did not open.
    bool visit(const QString &step, QStringList &steps);
    bool reachConfirm(QStringList &steps);
    void switchLanguage(const QString &code, QStringList &steps);
    bool readAgain(QStringList &steps);

    // Edits.
    void editPattern(QRandomGenerator &random, QStringList &steps);
    void editMuting(QRandomGenerator &random, QStringList &steps);
    void editInterlock(QRandomGenerator &random, QStringList &steps);
    void editAreaSequence(QRandomGenerator &random, QStringList &steps);
    void editComment(QRandomGenerator &random, QStringList &steps);
    // At least one pattern of encoder input, as the Confirm step requires
    // with encoder input on.
    void keepEncoderPattern(QStringList &steps);

    // What Confirm shows wrongly against the set the Transmit step
    // collects.
    QStringList confirmFaults();
    // Both comparisons append to the list and go on after a fault.
    void compareFunctionReport(const SafetySensorSettings &set, QStringList &faults);
    void compareAreaReport(const SafetySensorSettings &set, QStringList &faults);

    SensorEditionWidget *edition() const { return m_window->editionPage(); }
    FunctionSelector *functionPage() const { return edition()->functionPage(); }
    ConfirmWidget *confirm() const { return edition()->confirmPage(); }
    // Entry 0 of the local areas is not counted. The result is at least 1 because it serves as the
    // upper bound of random draws, which has to be positive.
    int areaCount() const { return qMax(1, int(edition()->localAreas().size()) - 1); }

    // The window gets plain pointers to these two and to the prompts, so they have to outlive it.
    // Members are destroyed in reverse order, which takes the window first.
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScannerEmulator> m_scanner;
    std::unique_ptr<MainWindow> m_window;
};

void ConfirmTruthTest::initTestCase()
{
    ApplicationIdentity::apply();
}

void ConfirmTruthTest::init()
{
    // Stored settings of an earlier run, such as the chosen language, would otherwise change how
    // the window starts.
    QFile::remove(settingsFilePath());
    QSettings().clear();
    // Has to follow clear(), which would remove it.
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_scanner = std::make_unique<ScannerEmulator>();
    // Port 0 leaves the choice of a free port to the system, so parallel runs do not collide. The
    // test asks for the real number with serverPort().
    QVERIFY(m_scanner->listen(0));
}

void ConfirmTruthTest::cleanup()
{
    // The window goes first, as it still uses the prompts and the connection to the scanner.
    m_window.reset();
    m_prompts.reset();
    m_scanner.reset();
}

void ConfirmTruthTest::confirmShowsWhatTransmitWrites()
{
    QList<quint32> seeds;
    bool given = false;
    // An unset or unreadable variable leaves "given" false. A seed of 0 counts as given, because
    // the flag is tested and not the number.
    const quint32 one = qEnvironmentVariable("ZW_CONFIRM_SEED").toUInt(&given);
    if (given) {
        // A single seed takes precedence, and the number of seeds is then not even read.
        seeds << one;
    } else {
        bool counted = false;
        int count = qEnvironmentVariableIntValue("ZW_CONFIRM_SEEDS", &counted);
        // Text that is no number, 0 and negative counts all fall back to the default, so the test
        // never passes by running nothing.
        if (!counted || count < 1)
            count = DefaultSeeds;
        // The seeds are fixed: 1000, 8919, 16838 and so on. A higher count only adds seeds at the
        // end and keeps the earlier ones.
        for (int i = 0; i < count; ++i)
            seeds << quint32(1000 + 7919 * i);
    }

    m_window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    m_window->resize(1280, 800);
    m_window->show();
    QVERIFY(connectWindow(*m_window, m_scanner->serverPort()));
    logInBySelector(*m_window, *m_prompts);
    // A check that fails inside a helper returns only from that helper, so the failure has to be
    // asked for here before going on.
    if (QTest::currentTestFailed())
        return;

    for (quint32 seed : qAsConst(seeds)) {
        QStringList steps;
        // The first seed with a fault ends the test, and its message names the seed and all the
        // steps it took.
        const QStringList faults = runSequence(seed, steps);
        if (QTest::currentTestFailed())
            return;
        if (!faults.isEmpty()) {
            // The steps and the faults are filled in by one arg() call, so a percent sign in one
            // of them cannot be taken for the place of the other.
            QFAIL(qPrintable(
                QStringLiteral("seed %1 (run it alone with ZW_CONFIRM_SEED=%1)\n"
                               "steps:\n  %2\nConfirm shows:\n  %3")
                    .arg(seed)
                    .arg(steps.join(QStringLiteral("\n  ")), faults.join(QStringLiteral("\n  ")))));
        }
    }
}

QStringList ConfirmTruthTest::runSequence(quint32 seed, QStringList &steps)
{
    // All choices of a sequence come from this one generator, which is what makes a seed
    // repeatable. Adding, removing or moving a draw anywhere in the edits changes what each seed
    // does from there on.
    QRandomGenerator random(seed);
    // Each sequence starts from the scanner's configuration in a language
    // of its own.
    const QStringList languages{QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("zh")};
    // Reading again replaces the edits of the sequence before, so a seed run alone starts from the
    // same configuration as one in a row.
    if (!readAgain(steps))
        return {QStringLiteral("the configuration could not be read")};
    switchLanguage(languages.at(random.bounded(languages.size())), steps);
    // "Back" is not a button of the step bar; visit() works out which step it means.
    const QStringList visits{QStringLiteral("General"), QStringLiteral("Function"),
                             QStringLiteral("Area"),    QStringLiteral("Detailed"),
                             QStringLiteral("Confirm"), QStringLiteral("Back")};
    for (int action = 0; action < ActionsPerSequence; ++action) {
        // Of ten equally likely numbers two edit a pattern, two visit a random step, and one each
        // goes to muting, interlock, area sequence, comment and language. The last one, 9, is
        // split again in the default branch.
        switch (random.bounded(10)) {
        case 0:
        case 1:
            editPattern(random, steps);
            break;
        case 2:
            editMuting(random, steps);
            break;
        case 3:
            editInterlock(random, steps);
            break;
        case 4:
            editAreaSequence(random, steps);
            break;
        case 5:
            editComment(random, steps);
            break;
        case 6:
        case 7:
            visit(visits.at(random.bounded(visits.size())), steps);
            break;
        case 8:
            switchLanguage(languages.at(random.bounded(languages.size())), steps);
            break;
        // One time in three the configuration is read again, which drops the edits so far;
        // otherwise Confirm is opened in the middle of the sequence, so that later edits must
        // refresh a report already shown.
        default:
            if (random.bounded(3) == 0)
                readAgain(steps);
            else
                visit(QStringLiteral("Confirm"), steps);
            break;
        }
        // The empty list would mean "no faults", but the caller asks for a failed check before it
        // looks at the list.
        if (QTest::currentTestFailed())
            return {};
    }
    // Not reaching Confirm is a fault as well. The texts of the prompts are added because they
    // hold the reason for a refusal.
    if (!reachConfirm(steps))
        return {QStringLiteral("Confirm was not reached: ") + m_prompts->texts().join('\n')};
    return confirmFaults();
}

bool ConfirmTruthTest::visit(const QString &step, QStringList &steps)
{
    // The step bar's buttons stand for the user's clicks. Function and Detailed lead to the same
    // page, number 1 of the stack, so the page number alone does not tell which step is open.
    ArrowProcessWidget *bar = edition()->process();
    const QMap<QString, std::pair<QPushButton *, int>> buttons{
        {QStringLiteral("General"), {bar->generalButton(), 0}},
        {QStringLiteral("Function"), {bar->functionButton(), 1}},
        {QStringLiteral("Area"), {bar->areaButton(), 2}},
        {QStringLiteral("Detailed"), {bar->detailedButton(), 1}},
        {QStringLiteral("Confirm"), {bar->confirmButton(), 3}}};
    if (step == QLatin1String("Back")) {
        // Back from Confirm to the Detailed Function step, or one step back.
        for (const QString &earlier :
             {QStringLiteral("Detailed"), QStringLiteral("Area"), QStringLiteral("Function")}) {
            // Takes the first of Detailed, Area and Function that can be clicked and is not the
            // open step. From Confirm this is normally Detailed, and from Detailed it is Area.
            if (buttons.value(earlier).first->isEnabled()
                && !buttons.value(earlier).first->isChecked())
                return visit(earlier, steps);
        }
        // No step to go to is not a fault; nothing is recorded and the sequence goes on.
        return false;
    }
    // A later step is reached through the ones before it.
    const QStringList order{QStringLiteral("Function"), QStringLiteral("Area"),
                            QStringLiteral("Detailed"), QStringLiteral("Confirm")};
    // General is not in the list and gives -1, and Function gives 0, so neither has an earlier
    // step to open first.
    const int at = order.indexOf(step);
    // Calls itself backwards until a button is enabled. With only Function enabled, Confirm asks
    // for Detailed, Detailed for Area, and Area for Function; then the clicks follow in forward
    // order.
    if (at > 0 && !buttons.value(step).first->isEnabled() && !visit(order.at(at - 1), steps))
        return false;
    const auto [button, page] = buttons.value(step);
    // The step before may have opened and still not released this one.
    if (!button->isEnabled())
        return false;
    // Cleared right before the click, so that a refusal is recorded with the prompts of this click
    // only.
    m_prompts->calls.clear();
    button->click();
    // Both signs are needed: the checked button tells Function from Detailed, and the page number
    // shows that the stack really followed.
    const bool opened = button->isChecked() && edition()->stack()->currentIndex() == page;
    steps << QStringLiteral("visit %1%2")
                 .arg(step, opened ? QString()
                                   : QStringLiteral(" (refused: ") + m_prompts->texts().join(' ')
                                         + QLatin1Char(')'));
    if (opened && step == QLatin1String("Confirm")) {
        // The review as a user takes it: its function page, then its areas.
        confirm()->findChild<QToolButton *>(QStringLiteral("function"))->click();
        confirm()->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
        // Ends on the function page, so that this is the page on display when
        // compareFunctionReport() measures the heights of the blocks.
        confirm()->findChild<QToolButton *>(QStringLiteral("function"))->click();
    }
    return opened;
}

bool ConfirmTruthTest::reachConfirm(QStringList &steps)
{
    if (visit(QStringLiteral("Confirm"), steps))
        return true;
    // The configuration the sequence made is one the Confirm step refuses
    // (an incomplete area sequence, encoder input without a band): put
    // right as a user would, then on to Confirm.
    FunctionSelector *page = functionPage();
    // An area sequence that is on but incomplete is switched off rather than completed, which is
    // the shortest way to a set that Confirm accepts.
    if (page->isAreaSequenceChecked() && !page->isAreaSequenceComplete()) {
        visit(QStringLiteral("Detailed"), steps);
        page->setAreaSequenceChecked(false);
        steps << QStringLiteral("area sequence off");
    }
    // Only needed with encoder input on; otherwise the uses of the patterns do not hold Confirm
    // back.
    if (page->isEncoderInputChecked())
        keepEncoderPattern(steps);
    // A second refusal is final: runSequence() reports it as a fault.
    return visit(QStringLiteral("Confirm"), steps);
}

void ConfirmTruthTest::switchLanguage(const QString &code, QStringList &steps)
{
    Ui::MainWindow &ui = *m_window->form();
    // English and Japanese from the menu; Chinese, which the menu does not
    // offer, as a stored choice selects it. A menu entry still checked from
    // before Chinese was chosen is chosen again the same way.
    QAction *action = code == QLatin1String("ja") ? ui.actionJapanese : ui.actionEnglish;
    // The three branches differ in what they start from: Chinese has no menu entry, an entry
    // already checked would not change by being triggered, and any other entry is triggered like a
    // click.
    if (code == QLatin1String("zh"))
        m_window->actionChineseToggled(true);
    else if (action->isChecked())
        code == QLatin1String("ja") ? m_window->actionJapaneseToggled(true)
                                    : m_window->actionEnglishToggled(true);
    else
        action->trigger();
    // Waits until the window reports the new language. On a timeout the macro returns from this
    // function only, and runSequence() notices the failed check after the action.
    QTRY_COMPARE(m_window->languageCode(), code);
    // Every widget has its language change before the next action, as
    // between two clicks of a user.
    QCoreApplication::sendPostedEvents();
    // sendPostedEvents() delivers just the queued events; this also handles timers and events of
    // the window system that are due by now.
    QCoreApplication::processEvents();
    steps << QStringLiteral("language %1").arg(code);
}

bool ConfirmTruthTest::readAgain(QStringList &steps)
{
    // The read button belongs to the step bar; the editor reads from any
    // step but Transmit.
    QPushButton *read = edition()->process()->readButton();
    // The result of the visit is not needed: if the read button stays disabled, the click does
    // nothing and the wait below reports the failure.
    if (!read->isEnabled())
        visit(QStringLiteral("General"), steps);
    // Set up before the click, so the signal cannot be missed however soon it comes.
    QSignalSpy finished(m_window->collectionMachine(), &QStateMachine::finished);
    // With changes in the editor a question is expected, so its answer is laid ready before the
    // click that raises it.
    if (edition()->isChanged())
        m_prompts->answers << QMessageBox::No;
    read->click();
    // Both waits have to succeed: the exchange ends exactly once, and the progress box is gone.
    // Otherwise the next action would click while the window is still busy.
    const bool done = SensorRig::waitFor([&finished] { return finished.count() == 1; },
                                         TestProgram::ExchangeBoundMs)
                      && SensorRig::waitFor([this] { return m_window->progressBox().isHidden(); });
    // An answer that was not used must not be left over for a later, unrelated prompt.
    m_prompts->answers.clear();
    steps << QStringLiteral("read the configuration%1").arg(done ? QString() : " (failed)");
    return done;
}

void ConfirmTruthTest::keepEncoderPattern(QStringList &steps)
{
    EncoderPatternModel *model = functionPage()->form()->encoderInput->patternModel();
    // One pattern of encoder input is enough, so the first one found leaves everything as it is.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->patternAt(row)->type() == EncoderInput)
            return;
    }
    // The last pattern the sequences edit reads every velocity as area 1.
    const int row = 7;
    // The use box works on the selected pattern, so the row is selected before the box is changed.
    functionPage()->form()->encoderInput->patternTable()->setCurrentSelectedIndex(row);
    functionPage()
        ->form()
        ->encoderInput->findChild<QComboBox *>(QStringLiteral("useType"))
        ->setCurrentIndex(EncoderInput);
    // A single band over the whole range the sequences use. Its area is stored as 0, which is
    // shown as area 1, and that area exists in each configuration.
    model->patternAt(row)->setSpeeds({EncoderSpeedArgs(-2000, 2000, 0)});
    steps << QStringLiteral("pattern %1 encoder input -2000..2000 -> area 1").arg(row + 1);
}

void ConfirmTruthTest::editPattern(QRandomGenerator &random, QStringList &steps)
{
    if (!visit(QStringLiteral("Detailed"), steps))
        return;
    FunctionSelector *page = functionPage();
    // Patterns can only be judged with encoder input on, as the report shows the status alone
    // otherwise.
    if (!page->isEncoderInputChecked()) {
        page->setEncoderInputChecked(true);
        // The page may refuse to switch it on. The step says so, and the edit ends without
        // touching a pattern.
        steps << QStringLiteral("encoder input on%1")
                     .arg(page->isEncoderInputChecked() ? QString() : " (stays off)");
        if (!page->isEncoderInputChecked())
            return;
    }
    EncoderInputSettingWidget *encoder = page->form()->encoderInput;
    EncoderPatternModel *model = encoder->patternModel();
    const int row = random.bounded(8);
    // Relies on the uses having the values 0 to 2, and on the use box listing them in the same
    // order, since the value is passed on as the box's index.
    const auto use = UseType(random.bounded(3));
    // Chosen in the list and given its use by the use box, as a user does.
    encoder->patternTable()->setCurrentSelectedIndex(row);
    encoder->findChild<QComboBox *>(QStringLiteral("useType"))->setCurrentIndex(use);
    // Fetched after the use has been changed, so that the values below go to the pattern the model
    // holds now.
    const QSharedPointer<EncoderPatternSetting> pattern = model->patternAt(row);
    const int areas = areaCount();
    QString what;
    if (use == StaticInput) {
        // Sorted upwards, so a higher position always means a higher velocity. The choice of the
        // range below depends on it.
        const QList<qint32> speeds{-2000, -1500, -500, 500, 1500, 2000};
        const int from = random.bounded(speeds.size() - 1);
        // Always lies above "from". With from = 2 (-500) the draw gives 0 to 2, so "to" is 3 to 5,
        // which is 500, 1500 or 2000. The highest "from" is 4 and leaves just 2000.
        const int to = from + 1 + random.bounded(speeds.size() - 1 - from);
        pattern->setStaticArea(random.bounded(areas));
        pattern->setCheckSpeed(random.bounded(3) != 0);
        pattern->setCheckIndepend(random.bounded(2) == 0);
        pattern->setFromSpeed1(speeds.at(from));
        pattern->setToSpeed1(speeds.at(to));
        // The second range begins one entry lower than the first where there is one: a first range
        // from -500 gets a second from -1500. At position 0 both begin at -2000.
        pattern->setFromSpeed2(speeds.at(qMax(0, from - 1)));
        pattern->setToSpeed2(speeds.at(to));
        // The text is made from what the pattern returns, not from the numbers drawn, so the steps
        // show what it really took over.
        what = QStringLiteral("static input, area %1, velocity %2 %3..%4, independent %5")
                   .arg(pattern->staticArea() + 1)
                   .arg(pattern->checkSpeed() ? "on" : "off")
                   .arg(pattern->fromSpeed1())
                   .arg(pattern->toSpeed1())
                   .arg(pattern->checkIndepend() ? "on" : "off");
    } else if (use == EncoderInput) {
        // One to three bands over -2000..2000, each to an area of its own.
        const QList<qint32> bounds{-1500, -500, 500, 1500};
        // Each band needs an area of its own, so there cannot be more bands than areas. With at
        // least one area the bound is never 0.
        const int bands = 1 + random.bounded(qMin(3, areas));
        QList<qint32> cuts;
        // Draws until the cuts are all different. At most two of the four bounds are needed, so
        // the loop has enough values to end.
        while (cuts.size() < bands - 1) {
            const qint32 cut = bounds.at(random.bounded(bounds.size()));
            if (!cuts.contains(cut))
                cuts << cut;
        }
        // The cuts come in the order drawn and must rise for the bands to follow one another.
        std::sort(cuts.begin(), cuts.end());
        QList<int> free;
        for (int area = 0; area < areas; ++area)
            free << area;
        QVector<EncoderSpeedArgs> speeds;
        QStringList shownBands;
        for (int band = 0; band < bands; ++band) {
            // Each band starts one above the end of the one before, so there is no gap and no
            // overlap. The cuts -500 and 1500 give -2000..-500, -499..1500 and 1501..2000.
            const qint32 low = band == 0 ? -2000 : cuts.at(band - 1) + 1;
            const qint32 high = band == bands - 1 ? 2000 : cuts.at(band);
            // takeAt() removes the area from the list, so no later band can get it again.
            const int area = free.takeAt(random.bounded(free.size()));
            speeds << EncoderSpeedArgs(low, high, area);
            shownBands << QStringLiteral("%1..%2 -> area %3").arg(low).arg(high).arg(area + 1);
        }
        pattern->setSpeeds(speeds);
        what = QStringLiteral("encoder input, ") + shownBands.join(QStringLiteral(", "));
    } else {
        what = QStringLiteral("not used");
    }
    steps << QStringLiteral("pattern %1 %2").arg(row + 1).arg(what);
    // The edit may have changed the use of the last pattern with encoder input. If so, pattern 8
    // is turned into one, even when it is the pattern just edited.
    keepEncoderPattern(steps);
}

void ConfirmTruthTest::editMuting(QRandomGenerator &random, QStringList &steps)
{
    if (!visit(QStringLiteral("Detailed"), steps))
        return;
    FunctionSelector *page = functionPage();
    // Switching off is as likely as switching on, so the report is also checked for values that
    // must disappear again.
    const bool on = random.bounded(2) == 0;
    page->setMutingChecked(on);
    QStringList shownRecords;
    if (on) {
        for (int channel = 0; channel < 2; ++channel) {
            const auto type = ProtectionType(channel);
            // The first channel is always on, so muting that is on never has all its channels off.
            // For channel 0 the second half is skipped and nothing is drawn.
            const bool enabled = channel == 0 || random.bounded(2) == 0;
            page->setEachMutingChecked(type, enabled);
            // The values are set for a channel that is off as well. The report then has to show
            // just its status, whatever lies behind it.
            page->setMutingInputSequence(type, random.bounded(2));
            page->setMutingInputInterval(type, random.bounded(4));
            page->setMaximumMutingPeriod(type, random.bounded(4));
            page->setMaximumOverridePeriod(type, random.bounded(3));
            shownRecords << QStringLiteral("%1 %2").arg(channel + 1).arg(enabled ? "on" : "off");
        }
    }
    steps << QStringLiteral("muting %1 %2").arg(on ? "on" : "off", shownRecords.join(", "));
}

void ConfirmTruthTest::editInterlock(QRandomGenerator &random, QStringList &steps)
{
    if (!visit(QStringLiteral("Detailed"), steps))
        return;
    FunctionSelector *page = functionPage();
    const bool on = random.bounded(2) == 0;
    // Without a channel this switches the interlock function as a whole; the call with a type in
    // the loop switches one channel.
    page->setInterlockChecked(on);
    QStringList shownRecords;
    if (on) {
        for (int channel = 0; channel < 2; ++channel) {
            const auto type = ProtectionType(channel);
            // As with muting, the first channel stays on and only the second is left to chance.
            const bool enabled = channel == 0 || random.bounded(2) == 0;
            page->setInterlockChecked(type, enabled);
            page->setStartRestartMode(type, random.bounded(3));
            page->setInterlockDelay(type, random.bounded(5));
            shownRecords << QStringLiteral("%1 %2").arg(channel + 1).arg(enabled ? "on" : "off");
        }
    }
    steps << QStringLiteral("interlock %1 %2").arg(on ? "on" : "off", shownRecords.join(", "));
}

void ConfirmTruthTest::editAreaSequence(QRandomGenerator &random, QStringList &steps)
{
    if (!visit(QStringLiteral("Detailed"), steps))
        return;
    FunctionSelector *page = functionPage();
    const bool on = random.bounded(2) == 0;
    page->setAreaSequenceChecked(on);
    if (on) {
        // Every area goes on to one or two others.
        const int areas = areaCount();
        QVector<AreaSequenceDestination> rows;
        QStringList shownRows;
        for (int area = 0; area < areas; ++area) {
            // The drawn area may be the area itself; nothing here keeps a sequence from staying
            // where it is.
            QVector<int> destination{int(random.bounded(areas))};
            // Drawn even if it is not used afterwards. A second destination equal to the first is
            // dropped, and the area then has just one.
            const int second = random.bounded(areas);
            if (random.bounded(2) == 0 && !destination.contains(second))
                destination << second;
            // Puts the destinations in rising order, so the entry does not depend on which was
            // drawn first.
            std::sort(destination.begin(), destination.end());
            // There is one entry for each area, with at least one destination, so the sequence has
            // no area without a way on. Areas count from 0 here and from 1 in the step text.
            rows << AreaSequenceDestination(nullptr, area, destination);
            shownRows << QStringLiteral("%1->%2").arg(area + 1).arg(
                numbersToRangeText(destination.toList(), 1));
        }
        page->setAreaSequenceSetting(rows);
        steps << QStringLiteral("area sequence on %1").arg(shownRows.join(QLatin1Char(' ')));
    } else {
        steps << QStringLiteral("area sequence off");
    }
}

void ConfirmTruthTest::editComment(QRandomGenerator &random, QStringList &steps)
{
    if (!visit(QStringLiteral("Area"), steps))
        return;
    const AreaList areas = edition()->localAreas();
    // Entry 0 is never given a comment, so at least two entries are needed. The check also keeps
    // the bound of the draw below positive.
    if (areas.size() < 2)
        return;
    // Gives 1 up to the last entry. The index is therefore already the number shown for the area,
    // and the step text adds nothing to it.
    const int index = 1 + random.bounded(int(areas.size()) - 1);
    // Short and long comments, some with blanks: the area report wraps what it shows, and
    // compareAreaReport() wraps the expected text in the same way.
    const QStringList words{QStringLiteral("Dock"), QStringLiteral("Gate 2"),
                            QStringLiteral("Loading bay west"), QStringLiteral("A"),
                            QStringLiteral("Conveyor end zone 7")};
    const QString comment = words.at(random.bounded(words.size()));
    // The list is a copy, but its pointers are shared with the editor, so the comment reaches the
    // editor's own area.
    areas.at(index)->setComment(comment);
    steps << QStringLiteral("area %1 comment \"%2\"").arg(index).arg(comment);
}

QStringList ConfirmTruthTest::confirmFaults()
{
    // The set the Transmit step hands to the write, collected as it does.
    SafetySensorSettings *set = edition()->sensorSettings();
    const AreaList areas = edition()->localAreas();
    // Has to come before the comparisons, as the sensing table's number of active areas is checked
    // against this value. Entry 0 is left out of the count.
    set->sensingSetting()->setActiveAreas(int(areas.size()) - 1);

    QStringList faults;
    const GeneralSetting *general = set->generalSetting();
    // In the order of the product table's rows. The values go through the same conversions for
    // display as the report's, so a difference lies in the data or in a report that was not
    // refreshed.
    const QStringList generalValues{GeneralSetting::shownName(general->productID()),
                                    GeneralSetting::shownName(general->userName()),
                                    shownDate(general->date()),
                                    toHexString(general->slaveAddress(), 4),
                                    general->configurationID(),
                                    general->configurationIDNotFull()};
    const QStringList generalShown = tableValues(confirm()->generalReport()->productTable());
    if (generalShown != generalValues)
        faults << QStringLiteral("general %1, the set %2")
                      .arg(shown(generalShown), shown(generalValues));
    // Runs first, while the function page is still open; the area comparison switches to the other
    // page and back. Neither is skipped after a fault, so one run reports everything.
    compareFunctionReport(*set, faults);
    compareAreaReport(*set, faults);
    return faults;
}

void ConfirmTruthTest::compareFunctionReport(const SafetySensorSettings &set, QStringList &faults)
{
    FunctionReportWidget *report = confirm()->functionReport();
    // Compares whole lists, so a row too many or too few is a fault just like a wrong value. The
    // names and values go into the text in one arg() call and cannot disturb each other.
    const auto compare = [&faults](const QString &name, const ReportTableView *table,
                                   const QStringList &expected) {
        const QStringList values = tableValues(table);
        if (values != expected)
            faults << QStringLiteral("%1 %2, the set %3").arg(name, shown(values), shown(expected));
    };
    const SensingSetting *sensing = set.sensingSetting();
    const QList<InterlockSetting *> interlocks = set.interlockSettings();
    const QList<MutingSetting *> mutings = set.mutingSettings();
    // The texts of the auxiliary outputs depend on other settings too: output 1 on the first
    // interlock and muting record, output 2 on the second. An edit there must therefore refresh
    // this table as well.
    compare(
        QStringLiteral("sensing"), report->sensingTable(),
        {Texts::detectionWidthText(sensing->minimumDetectionWidth()),
         QString::number(sensing->activeAreas()),
         Texts::areaInputDelayText(sensing->areaInputDelay()),
         Texts::orientationText(set.nanoSegDisplaySetting()->enabled()),
         Texts::auxiliaryOutputText(sensing->auxOutput1(), 1, interlocks.at(0)->enabled(),
                                    sensing->interlockHardwareInputUsed(), mutings.at(0)->enabled(),
                                    sensing->mutingHardwareInputUsed()),
         Texts::auxiliaryOutputText(sensing->auxOutput2(), 2, interlocks.at(1)->enabled(),
                                    sensing->interlockHardwareInputUsed(), mutings.at(1)->enabled(),
                                    sensing->mutingHardwareInputUsed())});
    const UdpCommunicationSetting *udp = set.udpCommunicationSetting();
    compare(QStringLiteral("UDP"), report->udpTable(),
            {Texts::udpModeText(udp->enabled(), udp->communicationMode()), udp->ipAddress(),
             QString::number(udp->portNumber()), QString::number(udp->interval()),
             Texts::udpDataTypeText(udp->communicationData())});
    compare(QStringLiteral("reference monitor"), report->referenceTable(),
            {Texts::enabledText(set.referenceMonitorSetting()->enabled())});
    // The edits touch only the first two protections, but all the tables are compared, so a change
    // that lands in the wrong one is found too.
    for (int index = 0; index < FunctionReportWidget::ProtectionCount; ++index) {
        compare(
            QStringLiteral("interlock %1").arg(index + 1), report->interlockTable(index),
            interlockValues(interlocks.at(index), index, sensing->interlockHardwareInputUsed()));
        compare(QStringLiteral("muting %1").arg(index + 1), report->mutingTable(index),
                mutingValues(mutings.at(index), index, sensing->mutingHardwareInputUsed()));
    }

    const AreaSequenceSetting *sequence = set.areaSequenceSetting();
    QStringList sequenceValues{Texts::enabledText(sequence->isEnabled())};
    if (sequence->isEnabled()) {
        const QVector<AreaSequenceDestination> entries = sequence->destination();
        // The second row is a heading with an empty value if there are no entries. It is
        // translated in the report's own context and so follows the language switches of the
        // sequence.
        sequenceValues << (entries.isEmpty() ? QString() : FunctionReportWidget::tr("To areas"));
        // One row for each entry, in the order of the set; the 1 passed along shifts the stored
        // numbers to those shown.
        for (const AreaSequenceDestination &entry : entries)
            sequenceValues << numbersToRangeText(entry.destination().toList(), 1);
    }
    compare(QStringLiteral("area sequence"), report->areaSequenceTable(), sequenceValues);

    const EncoderInputSetting *encoder = set.encoderInputSetting();
    QStringList encoderValues{Texts::enabledText(encoder->enabled())};
    // When encoder input is off, the table has its status row only. The pulse rows further need
    // the hardware input to be in use.
    if (encoder->enabled()) {
        encoderValues << Texts::signalSourceText(encoder->hardwareInputUsed())
                      << Texts::errorToleranceText(encoder->errorTolerance());
        if (encoder->hardwareInputUsed())
            encoderValues << Texts::pulseText(encoder->encoderPulseAt(0))
                          << Texts::pulseText(encoder->encoderPulseAt(1));
    }
    compare(QStringLiteral("encoder input"), report->encoderTable(), encoderValues);

    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    const QStringList comments = set.areaParameterSetting()->comments();
    // Finds all the blocks there are, whatever their names. The count shows a block left over from
    // an earlier report, which the search by name below would not notice.
    const QList<PatternReportStacked *> blocks
        = report->widget()->findChildren<PatternReportStacked *>();
    if (blocks.size() != patterns.size())
        faults << QStringLiteral("%1 pattern blocks for %2 patterns")
                      .arg(blocks.size())
                      .arg(patterns.size());
    for (int k = 0; k < patterns.size(); ++k) {
        const EncoderPatternSetting &pattern = patterns.at(k);
        const QString name = QStringLiteral("pattern %1").arg(k + 1);
        // The object names count from 0, the names in the faults from 1: "pattern 1" is the block
        // pattern0.
        auto *block = report->widget()->findChild<PatternReportStacked *>(
            QStringLiteral("pattern%1").arg(k));
        if (!block || !block->currentWidget()) {
            faults << name + QStringLiteral(" has no block");
            continue;
        }
        QWidget *page = block->currentWidget();
        // With the wrong page open its tables are of another kind, so comparing them would only
        // add faults that follow from this one.
        if (page->objectName() != pageNameOf(pattern.type())) {
            faults << QStringLiteral("%1 shows the %2 page, the set %3")
                          .arg(name, page->objectName(), pageNameOf(pattern.type()));
            continue;
        }
        const auto *first = page->findChild<ReportTableView *>();
        // A static page holds all its values in its first table. On the other pages that table has
        // just the type, and the bands are checked separately.
        if (pattern.type() == StaticInput) {
            compare(name, first, staticPatternValues(pattern, comments));
        } else {
            compare(name + QStringLiteral(" type"), first,
                    {AbstractPatternReportWidget::typeText(pattern.type())});
        }
        if (pattern.type() == EncoderInput) {
            const auto *bands = page->findChild<ReportTableSpeedView *>();
            // Without a band table the list stays empty. It then differs from a set that has
            // bands, and if the set has none either, the loop below makes no round and never uses
            // the null pointer.
            const QVector<EncoderSpeedArgs> drawn
                = bands ? bands->speedModel()->speedArgs() : QVector<EncoderSpeedArgs>();
            if (drawn != pattern.speeds()) {
                QStringList texts;
                for (const EncoderSpeedArgs &band : drawn)
                    texts << QStringLiteral("%1..%2->%3")
                                 .arg(band.lowSpeed)
                                 .arg(band.highSpeed)
                                 .arg(band.selectArea + 1);
                faults << QStringLiteral("%1 bands %2, the set has %3")
                              .arg(name, shown(texts))
                              .arg(pattern.speeds().size());
            } else {
                // Each band's area named as the area pickers name it.
                QStringList areas;
                QStringList written;
                // Row 0 of the model is not a band, so the rows start at 1 and belong to the entry
                // one lower in the list.
                for (int row = 1; row <= drawn.size(); ++row) {
                    const int area = drawn.at(row - 1).selectArea;
                    // Column 2 has the name of the area. It is trimmed because blanks around the
                    // name in the cell do not matter here.
                    areas << bands->speedModel()->index(row, 2).data().toString().trimmed();
                    written << RegionName::area(area + 1, comments.value(area));
                }
                if (areas != written)
                    faults << QStringLiteral("%1 band areas %2, the set %3")
                                  .arg(name, shown(areas), shown(written));
            }
        }
    }
    // No block higher than what it shows, once the tables are laid out.
    QStringList bands;
    // The tables get their final height only while events are handled, so the check is repeated
    // until no fault is left or the time is up.
    const bool laidOut = QTest::qWaitFor(
        [&] {
            // Cleared on each round, so that after a timeout the list holds the faults of the last
            // look and not of all of them.
            bands.clear();
            for (const PatternReportStacked *block : blocks) {
                const QString fault = bandFault(*block);
                if (!fault.isEmpty())
                    bands << fault;
            }
            return bands.isEmpty();
        },
        TestProgram::WaitBoundMs);
    if (!laidOut)
        faults << bands;
}

void ConfirmTruthTest::compareAreaReport(const SafetySensorSettings &set, QStringList &faults)
{
    // Every area of the review, from the first on, as the user pages
    // through them.
    confirm()->findChild<QToolButton *>(QStringLiteral("areaConfig"))->click();
    AreaReportWidget *report = confirm()->areaReport();
    // Starts the walk at the first area, wherever the review was left by an earlier visit.
    report->resetAreaSelection();
    const QStringList comments = set.areaParameterSetting()->comments();
    const EncoderInputSetting *encoder = set.encoderInputSetting();
    const QVector<EncoderPatternSetting> patterns = encoder->patterns();
    // The walk normally ends at the last area, where the next button is disabled. The bound keeps
    // the test from hanging if that never happens.
    for (int step = 0; step < 64; ++step) {
        const int index = report->currentAreaIndex();
        // An index below 1 has no entry in the comment list, which starts with area 1: area 3 has
        // the comment at position 2.
        if (index >= 1) {
            const QString comment = report->areaTable()->value(1);
            // The set holds the comment as typed and the table shows it wrapped, so the expected
            // text is wrapped by the report's own function.
            const QString written = AreaReportContent::wrapComment(comments.value(index - 1));
            if (comment != written)
                faults << QStringLiteral("area %1 comment \"%2\", the set \"%3\"")
                              .arg(index)
                              .arg(comment, written);
        }
        const AreaReportContent::PatternUse use = AreaReportContent::patternUse(patterns, index);
        // The box belongs to areas that a static pattern leads to, and only while encoder input is
        // on. The patterns stay in the set when it is off, so the switch has to be asked as well.
        const bool staticShown = encoder->enabled() && !use.staticPatterns.isEmpty();
        // isVisibleTo() tells whether the box would show together with the report, so the answer
        // does not depend on the window being on screen. The text names the state found, the
        // opposite of the one expected.
        if (report->staticInputBox()->isVisibleTo(report) != staticShown)
            faults << QStringLiteral("area %1 static-input box %2")
                          .arg(index)
                          .arg(staticShown ? "hidden" : "shown");
        const bool bandsShown = encoder->enabled() && use.anyBand;
        // The bands are compared only if the box is rightly shown; those of a hidden box do not
        // matter.
        if (report->encoderInputBox()->isVisibleTo(report) != bandsShown)
            faults << QStringLiteral("area %1 encoder-input box %2")
                          .arg(index)
                          .arg(bandsShown ? "hidden" : "shown");
        else if (bandsShown
                 && report->encoderInputTable()->encoderInputModel()->speedArgs() != use.bands)
            faults << QStringLiteral("area %1 encoder-input bands differ").arg(index);
        // Asked after the area has been checked, so the last one is compared too before the walk
        // ends.
        if (!report->nextButton()->isEnabled())
            break;
        report->nextButton()->click();
    }
    // Leaves the review on its function page, as visit() does.
    confirm()->findChild<QToolButton *>(QStringLiteral("function"))->click();
}

ZW_TEST_MAIN(ConfirmTruthTest)
#include "tst_confirmtruth.moc"
