/*
 * Builds the boxes that frame tables on a report page and keeps a box no taller than its table
 * needs. A section is the plain group box plus a layout and a table, which the box owns as their
 * parent. The height fit is a separate call.
 */
#include "reportsection.h"

#include "reporttableview.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// Room of the group box's title and margins around its table.
const int SectionRoom = 36;

} // namespace

QGroupBox *reportGroup(QWidget *parent, SectionBackground background)
{
    auto *section = new QGroupBox(parent);
    QFont font = section->font();
    font.setWeight(75);
    section->setFont(font);
    if (background == SectionBackground::Grey)
        section->setStyleSheet(QStringLiteral("background-color: rgb(226, 226, 226);"));
    return section;
}

QGroupBox *reportSection(QWidget *parent, ReportTableView *&table, SectionBackground background)
{
    QGroupBox *section = reportGroup(parent, background);
    auto *layout = new QVBoxLayout(section);
    table = new ReportTableView(section, ReportTableView::Plain);
    layout->addWidget(table);
    return section;
}

void makePlainTable(QTableView *table)
{
    table->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    table->setFrameShape(QFrame::NoFrame);
}

void fitSectionToTable(QGroupBox *section, const ReportTableView *table)
{
    // The cap follows the table's maximum height: three rows of 26 make 78, and 78 + 36 gives a
    // section of 114.
    const auto fit = [section, table] {
        section->setMaximumHeight(table->maximumHeight() + SectionRoom);
    };
    fit();
    // Rows that grow to wrapped lines grow the section with them.
    QObject::connect(table, &ReportTableView::rowsResized, section, fit);
}
