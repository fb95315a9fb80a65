#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ReportTableView;
class QWidget;

// Starts the values of every name/value table below a report section (or a
// whole report page) at one x: the name columns of the shown tables are
// widened, each by its own indent in the section, to the widest of them. A table whose values need
// the room keeps its own narrower name column (see ReportTableView).
class ValueColumnAligner : public QObject
{
    Q_OBJECT

public:
    // Aligns the tables found below the section now; the aligner is the
    // section's child.
    explicit ValueColumnAligner(QWidget *section);

    // Takes in the tables below root that it does not hold yet and aligns
    // them; tables built below the section are also found at the next
    // alignment.
    void addTablesBelow(QWidget *root);

    // The x in the section where the shown tables' values start, as last
    // aligned; -1 before the first alignment.
    int valueEdge() const { return m_edge; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleAlign();
    void align();
    // Holds and follows the tables below root it does not hold yet.
    void takeTablesBelow(QWidget *root);
    // The x of the table's cells in the section.
    int indentOf(const ReportTableView *table) const;

    QWidget *m_section;
    QList<QPointer<ReportTableView>> m_tables;
    bool m_alignScheduled = false;
    int m_edge = -1;
};
