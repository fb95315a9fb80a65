// The function report's tables show whole in every language, its encoder
// band tables included, with the rows of a configuration read from the
// scanner, in a window of 1280 × 800, each section's values starting at one
// x, on the Confirm step and in report mode. Which face draws the tables
// follows the process's locale (fontconfig takes the language from the
// environment once), so each language runs in a process of its own started
// with that locale.
#include "areasequencesetting.h"
#include "confirmwidget.h"
#include "encoderinputsetting.h"
#include "functionreportwidget.h"
#include "interlocksetting.h"
#include "mainwindow.h"
#include "mutingsetting.h"
#include "reporttablespeedview.h"
#include "reporttableview.h"
#include "reportwidget.h"
#include "safetysensorsettings.h"
#include "sensoreditionwidget.h"
#include "sensorrig.h"
#include "sourceconfiguration.h"
#include "support_tablewidth.h"
#include "support_windowlogin.h"
#include "testprogram.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QToolButton>
#include <QtTest>

namespace {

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

} // namespace

class FunctionTableWidthTest : public TableWidthFixture
{
    Q_OBJECT

private slots:
    void functionTablesWhole_data();
    void functionTablesWhole();
};

void FunctionTableWidthTest::functionTablesWhole_data()
{
    addTableWidthRows();
}

void FunctionTableWidthTest::functionTablesWhole()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, page);

    if (!runsRowHere(*this, locale))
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

    const auto window = showWindow(QStringLiteral(ZW_SEALED_PROFILES), language);
    if (QTest::currentTestFailed())
        return;

    reachPage(*window, rig.emulator.serverPort(), page, 1);
    if (QTest::currentTestFailed())
        return;
    FunctionReportWidget *report = nullptr;
    if (page == QLatin1String("confirm")) {
        ConfirmWidget *confirm = window->editionPage()->confirmPage();
        confirm->findChild<QToolButton *>(QStringLiteral("function"))->click();
        report = confirm->functionReport();
    } else {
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

ZW_TEST_MAIN(FunctionTableWidthTest)
#include "tst_functiontablewidth.moc"
