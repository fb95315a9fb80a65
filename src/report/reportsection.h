#pragma once

class QGroupBox;
class QTableView;
class QWidget;
class ReportTableView;

// Whether a section's box is grey itself or shows the background its parent
// gives it.
enum class SectionBackground { Grey, Inherited };

// A report section: a grey group box with a bold title holding one white
// report table without a frame.
QGroupBox *reportSection(QWidget *parent, ReportTableView *&table,
                         SectionBackground background = SectionBackground::Grey);
// The grey group box with a bold title alone, without a layout.
QGroupBox *reportGroup(QWidget *parent, SectionBackground background = SectionBackground::Grey);
// A white report table without a frame.
void makePlainTable(QTableView *table);
// Caps a section at its table's height and the room of the group box, now
// and whenever the table's rows change their height.
void fitSectionToTable(QGroupBox *section, const ReportTableView *table);
