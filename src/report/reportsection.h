#pragma once

class QGroupBox;
class QTableView;
class QWidget;
class ReportTableView;

// A report section: a grey group box with a bold title holding one white
// report table without a frame.
QGroupBox *reportSection(QWidget *parent, ReportTableView *&table);
// The grey group box with a bold title alone, without a layout.
QGroupBox *reportGroup(QWidget *parent);
// A white report table without a frame.
void makePlainTable(QTableView *table);
// Caps a section at its table's height and the room of the group box.
void fitSectionToTable(QGroupBox *section, const ReportTableView *table);
