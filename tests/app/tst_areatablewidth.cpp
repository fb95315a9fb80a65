// The area table of the Confirm step and of report mode shows names and
// values side by side in every language, with the rows of a configuration
// read from the scanner, in a window of 1280 × 800. Which face draws the
// table follows the process's locale (fontconfig takes the language from the
// environment once), so each language runs in a process of its own started
// with that locale.
#include "areareportwidget.h"
#include "confirmwidget.h"
#include "mainwindow.h"
#include "reporttableview.h"
#include "reportwidget.h"
#include "scanneremulator.h"
#include "sensoreditionwidget.h"
#include "support_tablewidth.h"
#include "testprogram.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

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

} // namespace

class AreaTableWidthTest : public TableWidthFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void valuesBesideNames_data();
    void valuesBesideNames();

private:
    // Shows the numbered area of a configuration read from the emulated
    // scanner on the page ("confirm" or "report") and returns its page.
    AreaReportWidget *showReadArea(MainWindow &window, const QString &page);

    std::unique_ptr<ScannerEmulator> m_scanner;
};

void AreaTableWidthTest::init()
{
    startRow();
    // The emulated scanner with its own default configuration.
    m_scanner = std::make_unique<ScannerEmulator>();
    QVERIFY(m_scanner->listen(0));
}

void AreaTableWidthTest::cleanup()
{
    endRow();
    m_scanner.reset();
}

void AreaTableWidthTest::valuesBesideNames_data()
{
    addTableWidthRows();
}

void AreaTableWidthTest::valuesBesideNames()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, onDelay);

    if (!runsRowHere(*this, locale))
        return;

    const auto window = showWindow(QStringLiteral(ZW_SEALED_PROFILES), language);
    if (QTest::currentTestFailed())
        return;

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
    reachPage(window, m_scanner->serverPort(), page, 2);
    if (QTest::currentTestFailed())
        return nullptr;
    // The Confirm step opens on its areas.
    AreaReportWidget *area
        = page == QLatin1String("confirm")
              ? window.editionPage()->confirmPage()->findChild<AreaReportWidget *>()
              : window.reportPage()->areaReport();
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
