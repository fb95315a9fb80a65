// The Recorder and Event Recorder pages of the monitor's tool box in the main
// window at its default size, 1280 by 800 pixels, in each language, started
// in the language and switched to it: each page shows whole in its view,
// without a scroll bar, every field, button and text inside it.
#include "applicationidentity.h"
#include "eventlogrecorderwidget.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "logrecorderwidget.h"
#include "mainwindow.h"
#include "modecontroller.h"
#include "monitortoolbox.h"
#include "scriptedprompts.h"
#include "sensormonitorwidget.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// A widget's name for a failure message: its class, object name and text.
QString describe(const QWidget *widget)
{
    // Stays empty for other kinds, such as a spin box. A button is described by its tool tip, and
    // an empty field by its placeholder.
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        text = edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        text = combo->currentText();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->toolTip();
    // All three values go into one arg() call, which replaces the markers in a single pass, so a
    // "%1" within a widget's text is not mistaken for a marker.
    return QStringLiteral("%1 \"%2\" [%3]")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text);
}

// What the tool's page cuts or scrolls; empty when it shows whole.
QStringList fitFaults(QWidget *tool)
{
    QStringList faults;
    QScrollArea *area = nullptr;
    // Climbs from the tool to the nearest scroll area around it, however many containers lie
    // between.
    for (QWidget *parent = tool->parentWidget(); parent && !area; parent = parent->parentWidget())
        area = qobject_cast<QScrollArea *>(parent);
    if (!area)
        return {QStringLiteral("the tool is not in a scroll area")};
    // A page not on screen may not be laid out yet, so its sizes would tell nothing; the caller
    // gets this single fault instead.
    if (!area->isVisible())
        return {QStringLiteral("the page is not shown")};
    // The range is checked besides the visibility: a bar that is switched off still has a maximum
    // above 0 when the content is larger than the view.
    for (const QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        if (bar->isVisible() || bar->maximum() > 0)
            faults << QStringLiteral("%1 scroll bar of range %2")
                          .arg(bar->orientation() == Qt::Horizontal ? "horizontal" : "vertical")
                          .arg(bar->maximum());
    }
    if (tool->width() < tool->minimumSizeHint().width())
        faults << QStringLiteral("tool %1 px wide, needs %2")
                      .arg(tool->width())
                      .arg(tool->minimumSizeHint().width());
    const QRect view = area->viewport()->rect();
    // Searches all levels below the tool, not only its direct children.
    const QList<QWidget *> children = tool->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        // Leaves out widgets hidden within the tool, and those that are windows of their own and
        // do not take part in the page's layout.
        if (!child->isVisibleTo(tool) || child->isWindow())
            continue;
        // Only what a user reads or operates is measured. Plain containers are passed over, but
        // what they contain is still visited.
        if (!qobject_cast<const QLabel *>(child) && !qobject_cast<const QLineEdit *>(child)
            && !qobject_cast<const QAbstractButton *>(child)
            && !qobject_cast<const QComboBox *>(child)
            && !qobject_cast<const QAbstractSpinBox *>(child))
            continue;
        // Brings the widget's rectangle into the viewport's coordinates, whatever its nesting. In
        // a view 300 wide, a button at x 280 that is 40 wide ends at 319, past the last column
        // 299, and is reported.
        const QRect shown(child->mapTo(area->viewport(), QPoint(0, 0)), child->size());
        if (!view.contains(shown))
            faults << describe(child)
                          + QStringLiteral(" at %1,%2 %3x%4 outside the view %5x%6")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(view.width())
                                .arg(view.height());
        // A widget can lie inside the view and still be squeezed. The larger of the set minimum
        // and the hint counts: with 0 and 80, a width of 60 is reported as needing 80.
        const int needs = qMax(child->minimumWidth(), child->minimumSizeHint().width());
        if (child->width() < needs)
            faults << describe(child)
                          + QStringLiteral(" %1 px wide, needs %2").arg(child->width()).arg(needs);
    }
    return faults;
}

} // namespace

class ToolBoxPageFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recorderPagesShowWhole_data();
    void recorderPagesShowWhole();

private:
    // The fakes are handed to each window by pointer. They may serve all rows because the window
    // is local to the test function and is gone before them.
    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
};

void ToolBoxPageFitTest::initTestCase()
{
    // Has to come before any QSettings without arguments, which finds its store by the
    // application's names.
    ApplicationIdentity::apply();
}

void ToolBoxPageFitTest::init()
{
    // Both stores are emptied before each row, so that nothing saved by an earlier window, its
    // language for one, decides how the next one looks.
    QFile::remove(settingsFilePath());
    QSettings().clear();
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void ToolBoxPageFitTest::cleanup()
{
    // Runs after the test function has returned, so the window that uses the prompts is already
    // destroyed.
    m_prompts.reset();
}

// Gives ten rows: three languages with two pages each started directly, and two languages with two
// pages each reached by a switch.
void ToolBoxPageFitTest::recorderPagesShowWhole_data()
{
    QTest::addColumn<QString>("key");
    // The language the window starts in; the test then switches to key
    // when it differs.
    QTest::addColumn<QString>("startKey");
    QTest::addColumn<int>("page");
    const QList<QPair<const char *, int>> pages{
        {"Recorder", MonitorToolBox::RecorderPage},
        {"Event Recorder", MonitorToolBox::EventRecorderPage}};
    for (const char *key : {"ja_JP", "zh_CN", "en_US"}) {
        for (const auto &page : pages)
            QTest::addRow("%s %s", key, page.first)
                << QString::fromLatin1(key) << QString::fromLatin1(key) << page.second;
    }
    // Starts in English, so it needs no row for English itself. Switching is tried separately
    // because texts replaced in a window already laid out may leave sizes behind that a fresh
    // start would not have.
    for (const char *key : {"ja_JP", "zh_CN"}) {
        for (const auto &page : pages)
            QTest::addRow("%s %s, switched from English", key, page.first)
                << QString::fromLatin1(key) << QStringLiteral("en_US") << page.second;
    }
}

void ToolBoxPageFitTest::recorderPagesShowWhole()
{
    QFETCH(QString, key);
    QFETCH(QString, startKey);
    QFETCH(int, page);

    // Written before the window is made, so that the window finds it when it starts.
    QSettings().setValue(QStringLiteral("currentLanguage"), startKey);
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    // The window reports only the two-letter code, "ja" for "ja_JP". The check waits for it
    // instead of expecting it at once.
    QTRY_COMPARE(window->languageCode(), startKey.left(2));
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->form()->actionMonitoring->trigger();
    QCOMPARE(window->form()->stackedMode->currentIndex(), int(ModeController::MonitorPage));
    // Anything that is not Japanese is switched to Chinese here, so a further language in the
    // table needs its own action in this choice.
    if (key != startKey) {
        QAction *language = key.startsWith(QLatin1String("ja")) ? window->form()->actionJapanese
                                                                : window->form()->actionChinese;
        // Checking the action from code emits toggled() but not triggered(), so the switch has to
        // hang on the former.
        language->setChecked(true);
        QTRY_COMPARE(window->languageCode(), key.left(2));
    }
    MonitorToolBox *toolBox = window->monitorPage()->toolBox();
    QVERIFY(toolBox);
    // Brings the page to the front; fitFaults() reports one that is not shown without measuring
    // it.
    toolBox->setCurrentIndex(page);
    // The casts give both branches the same type, which the conditional expression needs for two
    // different widget classes.
    QWidget *tool = page == MonitorToolBox::RecorderPage
                        ? static_cast<QWidget *>(toolBox->logRecorder())
                        : static_cast<QWidget *>(toolBox->eventLogRecorder());
    // The layouts settle a level per round of events; a page that does not
    // fit is reported with what it cuts.
    const bool settled
        = QTest::qWaitFor([tool] { return fitFaults(tool).isEmpty(); }, TestProgram::WaitBoundMs);
    // The outcome of the wait is dropped on purpose: measuring once more gives the list of faults
    // for the message, where the wait could only say that time ran out.
    Q_UNUSED(settled)
    const QStringList faults = fitFaults(tool);
    // The tool box's own width and the least it asks for are added, to show whether the page lacks
    // room because the box around it is too narrow.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))
                                          + QStringLiteral("\ntool box %1 px, wants %2 at least")
                                                .arg(toolBox->width())
                                                .arg(toolBox->minimumSizeHint().width())));
}

ZW_TEST_MAIN(ToolBoxPageFitTest)
#include "tst_toolboxpagefit.moc"
