#include "infotable.h"

#include "unfocusedselection.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QPair>
#include <QScreen>
#include <QTableView>

QColor infoHeaderColor()
{
    return QColor(QStringLiteral("#eeeeee"));
}

QFont infoTextFont()
{
    return QFont(QStringLiteral("Arial"), 12);
}

QSize blankLineSize(int blanks)
{
    // The models ask for it with every size hint of a cell, and a text
    // measurement shapes the text each time: the text font is fixed, and
    // each width is measured once for the primary screen's logical
    // resolution, which the metrics follow.
    static QHash<QPair<int, qreal>, QSize> measured;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPair<int, qreal> key(blanks, screen ? screen->logicalDotsPerInchY() : 0.0);
    const auto known = measured.constFind(key);
    if (known != measured.constEnd())
        return *known;
    const QSize size
        = QFontMetrics(infoTextFont()).size(Qt::TextSingleLine, QString(blanks, QLatin1Char(' ')));
    measured.insert(key, size);
    return size;
}

void setUpInfoTableView(QTableView *view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setWordWrap(true);
    keepSelectionColourWithoutFocus(view);
    view->setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));
}

void fitRowHeightsToHints(QTableView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    // Rows sized to their contents measure every row again after each single
    // change (a square of the rows): they are set as plain rows and given
    // back to the contents sizing once, which sizes them as it would have
    // after the last change.
    QHeaderView *rows = view->verticalHeader();
    bool sizedToContents = rows->count() > 0;
    for (int row = 0; sizedToContents && row < rows->count(); ++row)
        sizedToContents = rows->sectionResizeMode(row) == QHeaderView::ResizeToContents;
    if (sizedToContents)
        rows->setSectionResizeMode(QHeaderView::Interactive);
    for (int row = 0; row < model->rowCount(); ++row)
        view->setRowHeight(row, model->index(row, 0).data(Qt::SizeHintRole).toSize().height());
    if (sizedToContents)
        rows->setSectionResizeMode(QHeaderView::ResizeToContents);
}
