#include "valuecolumnaligner.h"

#include "reporttableview.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

ValueColumnAligner::ValueColumnAligner(QWidget *section) : QObject(section), m_section(section)
{
    // A box indented otherwise after a relayout moves its tables.
    section->installEventFilter(this);
    addTablesBelow(section);
}

void ValueColumnAligner::addTablesBelow(QWidget *root)
{
    takeTablesBelow(root);
    scheduleAlign();
}

void ValueColumnAligner::takeTablesBelow(QWidget *root)
{
    for (ReportTableView *table : root->findChildren<ReportTableView *>()) {
        if (m_tables.contains(table))
            continue;
        m_tables << table;
        // The table's indent changes when it or a box around it moves.
        for (QWidget *widget = table; widget && widget != m_section;
             widget = widget->parentWidget())
            widget->installEventFilter(this);
        connect(table, &ReportTableView::nameWidthChanged, this,
                &ValueColumnAligner::scheduleAlign);
    }
}

bool ValueColumnAligner::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        scheduleAlign();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ValueColumnAligner::scheduleAlign()
{
    if (m_alignScheduled)
        return;
    m_alignScheduled = true;
    QTimer::singleShot(0, this, &ValueColumnAligner::align);
}

void ValueColumnAligner::align()
{
    m_alignScheduled = false;
    // Tables built below the section since are aligned with the others.
    takeTablesBelow(m_section);
    int edge = 0;
    for (const QPointer<ReportTableView> &table : qAsConst(m_tables)) {
        if (table && table->isVisibleTo(m_section))
            edge = qMax(edge, indentOf(table) + table->nameWidthWanted());
    }
    m_edge = edge;
    // Hidden tables take the edge too, so that they show aligned at once.
    for (const QPointer<ReportTableView> &table : qAsConst(m_tables)) {
        if (table)
            table->setAlignedNameWidth(edge - indentOf(table));
    }
}

int ValueColumnAligner::indentOf(const ReportTableView *table) const
{
    return table->viewport()->mapTo(m_section, QPoint(0, 0)).x();
}
