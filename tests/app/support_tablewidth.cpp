/*
 * Runs each row of a table width test in a child process under that row's locale, and brings a
 * main window to the page under test. runsRowHere starts the test program again for one row and
 * judges the child by its exit and output; it returns true only inside that child, where the row's
 * own checks belong. startRow has to come before showWindow and reachPage, because it resets the
 * settings and creates the prompts both of them use.
 */
#include "support_tablewidth.h"

#include "applicationidentity.h"
#include "mainwindow.h"
#include "reportwidget.h"
#include "scriptedprompts.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "support_emulatorwindow.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QTest>
#include <QWidget>

namespace {

// Set in the process that runs one language's row.
const char RowVariable[] = "ZW_AREA_TABLE_ROW";

} // namespace

int cellRoom(const QWidget *table)
{
    // A focus frame margin of 2 gives 2 * (2 + 1) + 1 = 7 pixels.
    return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
}

void addTableWidthRows()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // The translated "ON" of the delays the region rows show.
    QTest::addColumn<QString>("onDelay");

    // Two pages in three languages make six rows, tagged like "ja confirm".
    for (const char *page : {"confirm", "report"}) {
        QTest::addRow("ja %s", page) << "ja_JP.UTF-8"
                                     << "ja_JP" << page << "オン遅延";
        QTest::addRow("zh %s", page) << "zh_CN.UTF-8"
                                     << "zh_CN" << page << "接通延迟";
        QTest::addRow("en %s", page) << "en_US.UTF-8"
                                     << "en_US" << page << "ON";
    }
}

bool runsRowHere(const QObject &test, const QString &locale)
{
    const QByteArray row = QTest::currentDataTag();
    const QByteArray function = QTest::currentTestFunction();
    // The tag has the form function:row, which Qt Test accepts as an argument to run a single row;
    // it also serves as the variable's value.
    const QByteArray tag = function + ':' + row;
    // The child finds its own tag here and stops, otherwise it would start another child in turn.
    if (qgetenv(RowVariable) == tag)
        return true;
    // Exit code 0 alone is not enough, since a skipped row also ends with it; this line is printed
    // only for a pass.
    const QByteArray passed = QByteArray("PASS   : ") + test.metaObject()->className()
                              + "::" + function + "(" + row + ")";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables would take precedence over LANG or steer the language separately, so they
    // must not be inherited.
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE", "FC_LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QLatin1String(RowVariable), QString::fromUtf8(tag));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), TestProgram::restartArguments()
                                                             << QString::fromUtf8(tag));
    // On failure QVERIFY returns without a value, which a bool function cannot do; inside the
    // lambda it ends only the checks.
    [&] {
        QVERIFY(child.waitForStarted());
        const bool finished = child.waitForFinished(180000);
        const QByteArray output = child.readAll();
        // A child still running after three minutes is ended before the check below leaves the
        // lambda.
        if (!finished)
            child.kill();
        QVERIFY2(finished, output.constData());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains(passed), output.constData());
    }();
    return false;
}

TableWidthFixture::TableWidthFixture() = default;

TableWidthFixture::~TableWidthFixture() = default;

void TableWidthFixture::initTestCase()
{
    ApplicationIdentity::apply();
}

void TableWidthFixture::init()
{
    startRow();
}

void TableWidthFixture::cleanup()
{
    endRow();
}

void TableWidthFixture::startRow()
{
    QFile::remove(settingsFilePath());
    QSettings().clear();
    // Set after the clear, which would otherwise remove it.
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
}

void TableWidthFixture::endRow()
{
    m_prompts.reset();
}

std::unique_ptr<MainWindow> TableWidthFixture::showWindow(const QString &pluginsFolder,
                                                          const QString &language)
{
    // Stored before the window is made, so that it is in place during construction.
    QSettings().setValue(QStringLiteral("currentLanguage"), language);
    auto window = makeEmulatorWindow(
        emulatorWindowEnvironment(pluginsFolder, &m_desktop, &m_watcher, m_prompts.get()));
    // The lambda confines a failed check, so the window is returned even then and the caller has
    // to look at the test's state before relying on it.
    [&] {
        // "ja_JP" is compared as "ja".
        QTRY_COMPARE(window->languageCode(), language.left(2));
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }();
    return window;
}

void TableWidthFixture::reachPage(MainWindow &window, quint16 port, const QString &page,
                                  int reportPageIndex)
{
    if (page == QLatin1String("confirm")) {
        // Read in edition mode and reviewed up to the Confirm step.
        reachTransmitStep(window, port, *m_prompts, true);
        return;
    }
    // Report mode shows what the connected scanner holds.
    QVERIFY(connectWindow(window, port));
    // Triggering a disabled action does nothing, so the wait has to come first.
    QVERIFY(SensorRig::waitFor([&] { return window.form()->actionReport->isEnabled(); }));
    window.form()->actionReport->trigger();
    window.reportPage()->pageButton(reportPageIndex)->click();
}
