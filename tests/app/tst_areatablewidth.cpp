// The area table of the Confirm step and of report mode shows names and
// values side by side in every language, with the rows of a configuration
// read from the scanner, in a window of 1280 × 800; so do the function
// report's tables, its encoder band tables included, each section's values
// starting at one x. Which face draws the tables follows the process's
// locale (fontconfig takes the language from the environment once), so each
// language runs in a process of its own started with that locale.
#include "applicationidentity.h"
#include "areareportwidget.h"
#include "areasequencesetting.h"
#include "confirmwidget.h"
#include "encoderinputsetting.h"
#include "fakedesktopintegration.h"
#include "fakedevicewatcher.h"
#include "functionreportwidget.h"
#include "interlocksetting.h"
#include "mainwindow.h"
#include "mutingsetting.h"
#include "reporttablespeedview.h"
#include "reporttableview.h"
#include "reportwidget.h"
#include "safetysensorsettings.h"
#include "scanneremulator.h"
#include "scriptedprompts.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "settingsfile.h"
#include "sourceconfiguration.h"
#include "support_emulatorwindow.h"
#include "support_windowlogin.h"
#include "testprogram.h"
#include "ui_mainwindow.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Set in the process that runs one language's row.
const char RowVariable[] = "ZW_AREA_TABLE_ROW";

// The room a cell's text keeps on each side, as the item views' style
// gives it, and the grid line.
int cellRoom(const QWidget *table)
{
    return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
}

// The widest line of the column's texts in the table's font.
int widestLine(const ReportTableView &table, int column)
{
    int widest = 0;
    const QFontMetrics metrics = table.fontMetrics();
    const QAbstractItemModel *model = table.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStringList lines = model->index(row, column).data().toString().split('\n');
        for (const QString &line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The widest word of the column's texts: a cell narrower than it cuts it.
int widestWord(const ReportTableView &table, int column)
{
    int widest = 0;
    const QFontMetrics metrics = table.fontMetrics();
    const QAbstractItemModel *model = table.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row, column).data().toString();
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
            widest = qMax(widest, metrics.horizontalAdvance(word));
    }
    return widest;
}

// What is wrong with the table's columns as laid out; empty when names and
// values are both in view.
QString layoutFaults(const ReportTableView &table)
{
    QStringList faults;
    const QRect visible = table.viewport()->visibleRegion().boundingRect();
    const QRect values(table.columnViewportPosition(1), 0, table.columnWidth(1),
                       table.viewport()->height());
    const int valueRoom = values.intersected(visible).width();
    const int nameWidth = table.columnWidth(0);
    const int names = widestLine(table, 0) + cellRoom(&table);
    if (visible.isEmpty())
        faults << QStringLiteral("table not in view");
    if (table.columnViewportPosition(0) != 0 || table.horizontalScrollBar()->maximum() != 0)
        faults << QStringLiteral("scrolled sideways (range %1)")
                      .arg(table.horizontalScrollBar()->maximum());
    // The names in one line, the column not much wider.
    if (nameWidth < names - 2 || nameWidth > names + 8)
        faults << QStringLiteral("name column %1 for names of %2").arg(nameWidth).arg(names);
    if (valueRoom < widestWord(table, 1) + cellRoom(&table))
        faults << QStringLiteral("value column shows %1 of %2 (%3 wide from %4, viewport %5)")
                      .arg(valueRoom)
                      .arg(widestWord(table, 1))
                      .arg(values.width())
                      .arg(values.x())
                      .arg(table.viewport()->width());
    // Each row as high as its wrapped lines.
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        if (table.rowHeight(row)
            < static_cast<const QAbstractItemView &>(table).sizeHintForRow(row))
            faults << QStringLiteral("row %1 %2 high for %3")
                          .arg(row)
                          .arg(table.rowHeight(row))
                          .arg(static_cast<const QAbstractItemView &>(table).sizeHintForRow(row));
    }
    return faults.join(QStringLiteral("; "));
}

// The table's rows, "name = value" with the value's lines joined by " / ".
QString rowTexts(const ReportTableView &table)
{
    QStringList rows;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        rows << table.tableModel()->key(row) + QStringLiteral(" = ")
                    + table.value(row).replace('\n', QStringLiteral(" / "));
    return rows.join(QStringLiteral(" | "));
}

// What hides a band table's texts: sideways scrolling, a column beyond the
// viewport or narrower than its texts; empty when every column is whole.
QString bandFaults(const ReportTableSpeedView &table)
{
    QStringList faults;
    const int viewport = table.viewport()->width();
    const QFontMetrics metrics = table.fontMetrics();
    if (table.horizontalScrollBar()->maximum() != 0)
        faults
            << QStringLiteral("scrolls sideways by %1").arg(table.horizontalScrollBar()->maximum());
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        const int left = table.columnViewportPosition(column);
        const int width = table.columnWidth(column);
        if (left < 0 || left + width > viewport)
            faults << QStringLiteral("column %1 at %2..%3 of %4")
                          .arg(column)
                          .arg(left)
                          .arg(left + width)
                          .arg(viewport);
        for (int row = 0; row < table.model()->rowCount(); ++row) {
            const QString text = table.model()->index(row, column).data().toString();
            // A text on one line, or wrapped at its blanks into a row as
            // high as its lines.
            int needs = 0;
            for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
                needs = qMax(needs, metrics.horizontalAdvance(word));
            if (width < needs + cellRoom(&table))
                faults << QStringLiteral("\"%1\" in %2 px").arg(text).arg(width);
            if (table.rowHeight(row)
                < static_cast<const QAbstractItemView &>(table).sizeHintForRow(row))
                faults << QStringLiteral("row %1 cut").arg(row);
        }
    }
    return faults.join(QStringLiteral("; "));
}

// The x where the values of the section's shown name/value tables start,
// each table's first name with it.
QString valueEdges(const QWidget *section, bool *oneEdge)
{
    QStringList edges;
    QSet<int> seen;
    for (const ReportTableView *table : section->findChildren<ReportTableView *>()) {
        if (!table->isVisibleTo(section) || table->model()->rowCount() == 0)
            continue;
        const int edge
            = table->viewport()->mapTo(section, QPoint(table->columnViewportPosition(1), 0)).x();
        seen.insert(edge);
        edges << QStringLiteral("%1 at %2").arg(table->tableModel()->key(0)).arg(edge);
    }
    *oneEdge = seen.size() == 1;
    return section->objectName() + QStringLiteral(": ") + edges.join(QStringLiteral(", "));
}

// Runs the running test function's row in a process whose locale is the
// language's; true when this process is that one and runs the row itself.
bool runsRowHere(const QString &locale)
{
    const QByteArray row = QTest::currentDataTag();
    const QByteArray function = QTest::currentTestFunction();
    const QByteArray tag = function + ':' + row;
    if (qgetenv(RowVariable) == tag)
        return true;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANGUAGE", "FC_LANG"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QLatin1String(RowVariable), QString::fromUtf8(tag));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), TestProgram::restartArguments()
                                                             << QString::fromUtf8(tag));
    [&] {
        QVERIFY(child.waitForStarted());
        const bool finished = child.waitForFinished(180000);
        const QByteArray output = child.readAll();
        if (!finished)
            child.kill();
        QVERIFY2(finished, output.constData());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 output.constData());
        QVERIFY2(output.contains("PASS   : AreaTableWidthTest::" + function + "(" + row + ")"),
                 output.constData());
    }();
    return false;
}

} // namespace

class AreaTableWidthTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void valuesBesideNames_data();
    void valuesBesideNames();
    void functionTablesWhole_data();
    void functionTablesWhole();

private:
    // Shows the numbered area of a configuration read from the emulated
    // scanner on the page ("confirm" or "report") and returns its page.
    AreaReportWidget *showReadArea(MainWindow &window, const QString &page);

    FakeDesktopIntegration m_desktop;
    FakeDeviceWatcher m_watcher;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<ScannerEmulator> m_scanner;
};

void AreaTableWidthTest::initTestCase()
{
    ApplicationIdentity::apply();
}

void AreaTableWidthTest::init()
{
    QFile::remove(settingsFilePath());
    QSettings().clear();
    QSettings().setValue(QStringLiteral("ConnectionRetries"), 2);
    m_prompts = std::make_unique<ScriptedPrompts>();
    // The emulated scanner with its own default configuration.
    m_scanner = std::make_unique<ScannerEmulator>();
    QVERIFY(m_scanner->listen(0));
}

void AreaTableWidthTest::cleanup()
{
    m_prompts.reset();
    m_scanner.reset();
}

void AreaTableWidthTest::functionTablesWhole_data()
{
    valuesBesideNames_data();
}

void AreaTableWidthTest::functionTablesWhole()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, page);

    if (!runsRowHere(locale))
        return;

    // A scanner holding encoder input with a static pattern and a pattern of
    // two velocity bands, interlock on protection 1 only: protection 2's
    // table shows its status alone, with a shorter name.
    SourceConfiguration source;
    SafetyData::SafetySensorSettings *settings = source.settings();
    for (int index = 0; index < SafetyData::SafetySensorSettings::ProtectionCount; ++index) {
        settings->mutingSetting(index)->setEnabled(false);
        settings->interlockSetting(index)->setEnabled(index == 0);
    }
    settings->areaSequenceSetting()->setEnabled(false);
    settings->encoderInputSetting()->setEnabled(true);
    settings->encoderInputSetting()->setHardwareInputUsed(true);
    SensorRig rig;
    QVERIFY(loadScanner(rig, source));

    QSettings().setValue(QStringLiteral("currentLanguage"), language);
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    QTRY_COMPARE(window->languageCode(), language.left(2));
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    const quint16 port = rig.emulator.serverPort();
    FunctionReportWidget *report = nullptr;
    if (page == QLatin1String("confirm")) {
        reachTransmitStep(*window, port, *m_prompts, true);
        if (QTest::currentTestFailed())
            return;
        ConfirmWidget *confirm = window->editionPage()->confirmPage();
        confirm->findChild<QToolButton *>(QStringLiteral("function"))->click();
        report = confirm->functionReport();
    } else {
        QVERIFY(connectWindow(*window, port));
        QVERIFY(SensorRig::waitFor([&] { return window->form()->actionReport->isEnabled(); }));
        window->form()->actionReport->trigger();
        window->reportPage()->pageButton(1)->click();
        report = window->reportPage()->functionReport();
    }
    QVERIFY(report);
    QTRY_VERIFY(report->isVisible());

    // The banded pattern's table, in view.
    const ReportTableSpeedView *bands = nullptr;
    QTRY_VERIFY([&] {
        for (const ReportTableSpeedView *table : report->findChildren<ReportTableSpeedView *>()) {
            if (table->isVisible() && table->model()->rowCount() == 3)
                bands = table;
        }
        return bands != nullptr;
    }());
    report->ensureWidgetVisible(const_cast<ReportTableSpeedView *>(bands));
    QTRY_VERIFY2(bandFaults(*bands).isEmpty(), qPrintable(bandFaults(*bands)));
    const QRect shown(bands->mapTo(report->viewport(), QPoint(0, 0)), bands->size());
    QVERIFY2(shown.right() < report->viewport()->width(),
             qPrintable(QStringLiteral("band table to %1 of %2")
                            .arg(shown.right())
                            .arg(report->viewport()->width())));
    QCOMPARE(report->horizontalScrollBar()->maximum(), 0);

    // Every section's values start at one x, the same for all sections.
    const QList<QGroupBox *> sections
        = report->widget()->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!sections.isEmpty());
    for (const QGroupBox *section : sections) {
        bool oneEdge = false;
        QTRY_VERIFY2((valueEdges(section, &oneEdge), oneEdge),
                     qPrintable(valueEdges(section, &oneEdge)));
    }
    bool oneEdge = false;
    QTRY_VERIFY2((valueEdges(report->widget(), &oneEdge), oneEdge),
                 qPrintable(valueEdges(report->widget(), &oneEdge)));
}

void AreaTableWidthTest::valuesBesideNames_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // The translated "ON" of the delays the region rows show.
    QTest::addColumn<QString>("onDelay");

    for (const char *page : {"confirm", "report"}) {
        QTest::addRow("ja %s", page) << "ja_JP.UTF-8"
                                     << "ja_JP" << page << "オン遅延";
        QTest::addRow("zh %s", page) << "zh_CN.UTF-8"
                                     << "zh_CN" << page << "接通延迟";
        QTest::addRow("en %s", page) << "en_US.UTF-8"
                                     << "en_US" << page << "ON";
    }
}

void AreaTableWidthTest::valuesBesideNames()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, onDelay);

    if (!runsRowHere(locale))
        return;

    QSettings().setValue(QStringLiteral("currentLanguage"), language);
    const auto window = makeEmulatorWindow(emulatorWindowEnvironment(
        QStringLiteral(ZW_SEALED_PROFILES), &m_desktop, &m_watcher, m_prompts.get()));
    QTRY_COMPARE(window->languageCode(), language.left(2));
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    AreaReportWidget *area = showReadArea(*window, page);
    if (QTest::currentTestFailed())
        return;
    ReportTableView *table = area->areaTable();
    QVERIFY(table->isVisible());
    // The rows of the read area: its regions' delays, in the language.
    QVERIFY2(table->value(3).startsWith(onDelay), qPrintable(rowTexts(*table)));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY2(layoutFaults(*table).isEmpty(),
                 qPrintable(layoutFaults(*table) + QStringLiteral(" — ") + rowTexts(*table)));
    // Within the window.
    const QRect shown(table->mapTo(window.get(), QPoint(0, 0)), table->size());
    QVERIFY2(window->rect().contains(QRect(shown.topLeft(), QSize(shown.width(), 1))),
             qPrintable(
                 QStringLiteral("%1,%2 %3 wide").arg(shown.x()).arg(shown.y()).arg(shown.width())));
}

AreaReportWidget *AreaTableWidthTest::showReadArea(MainWindow &window, const QString &page)
{
    const quint16 port = m_scanner->serverPort();
    AreaReportWidget *area = nullptr;
    if (page == QLatin1String("confirm")) {
        // Read in edition mode and reviewed up to the Confirm step's areas.
        reachTransmitStep(window, port, *m_prompts, true);
        if (QTest::currentTestFailed())
            return nullptr;
        area = window.editionPage()->confirmPage()->findChild<AreaReportWidget *>();
    } else {
        // Report mode shows what the connected scanner holds.
        [&] {
            QVERIFY(connectWindow(window, port));
        }();
        if (QTest::currentTestFailed())
            return nullptr;
        [&] {
            QVERIFY(SensorRig::waitFor([&] { return window.form()->actionReport->isEnabled(); }));
        }();
        if (QTest::currentTestFailed())
            return nullptr;
        window.form()->actionReport->trigger();
        window.reportPage()->pageButton(2)->click();
        area = window.reportPage()->areaReport();
    }
    [&] {
        QVERIFY(area);
        QVERIFY(area->isVisible());
        // The default configuration monitors the reference area: area 1 is
        // the next one.
        QTRY_VERIFY(area->nextButton()->isEnabled());
        area->nextButton()->click();
        QTRY_COMPARE(area->currentAreaIndex(), 1);
    }();
    return QTest::currentTestFailed() ? nullptr : area;
}

ZW_TEST_MAIN(AreaTableWidthTest)
#include "tst_areatablewidth.moc"
