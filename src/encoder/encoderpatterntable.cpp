/*
 * Presents a model's rows as a list as wide as its widest text and tells listeners which row is
 * current. Setting a model sizes its rows and columns from the model's header size hints, and the
 * model's reset and insert signals repeat that work later. Each of these resizing steps ends by
 * fixing the width of the whole table again.
 */
#include "encoderpatterntable.h"

#include "unfocusedselection.h"

#include "encoderpatternmodel.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

EncoderPatternTable::EncoderPatternTable(QWidget *parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The one column takes the table's width.
    horizontalHeader()->setStretchLastSection(true);
    // Wrapped text can take several lines, so the rows get their height from their contents.
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setWordWrap(true);
    keepSelectionColourWithoutFocus(this);
    setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));
}

void EncoderPatternTable::setModel(QAbstractItemModel *model)
{
    if (m_connectedModel)
        disconnect(m_connectedModel, nullptr, this, nullptr);
    QTableView::setModel(model);
    m_connectedModel = model;
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Sizes what the model already holds; the connections below only react to later changes. A
    // reset measures everything again, an insert just the new sections.
    recalculateSizes();
    connect(model, &QAbstractItemModel::modelReset, this, &EncoderPatternTable::recalculateSizes);
    connect(model, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex &, int first, int last) { resizeColumns(first, last); });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { resizeRows(first, last); });
}

void EncoderPatternTable::setCurrentSelectedIndex(int current)
{
    if (model() && current < model()->rowCount())
        setCurrentIndex(model()->index(current, 0));
}

void EncoderPatternTable::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Listeners get -1 when the new current index is invalid.
    emit currentSelectionChanged(current.isValid() ? current.row() : -1);
}

void EncoderPatternTable::recalculateSizes()
{
    if (!model())
        return;
    // An empty model gives a last index of -1, so the loops are skipped and just the width is set.
    resizeColumns(0, model()->columnCount() - 1);
    resizeRows(0, model()->rowCount() - 1);
}

void EncoderPatternTable::resizeColumns(int first, int last)
{
    for (int column = first; model() && column <= last; ++column) {
        const QSize hint = model()->headerData(column, Qt::Horizontal, Qt::SizeHintRole).toSize();
        // A model without a size hint for this column yields an invalid size, whose width is -1;
        // the column then keeps its width.
        if (hint.width() >= 0)
            setColumnWidth(column, hint.width());
    }
    updateFixedWidth();
}

void EncoderPatternTable::resizeRows(int first, int last)
{
    for (int row = first; model() && row <= last; ++row) {
        const QSize hint = model()->headerData(row, Qt::Vertical, Qt::SizeHintRole).toSize();
        if (hint.height() >= 0)
            setRowHeight(row, hint.height());
    }
    updateFixedWidth();
}

void EncoderPatternTable::updateFixedWidth()
{
    QFont small = font();
    small.setPointSize(9);
    const int textWidth
        = QFontMetrics(small).horizontalAdvance(EncoderPatternModel::widestItemText());
    // Room for the scroll bar is reserved even while it is hidden, so its appearance does not cut
    // the text. A text of 120 px, a bar of 16 px, a frame of 1 px and a header width of 0 give 138
    // px.
    setFixedWidth(textWidth + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth()
                  + verticalHeader()->width());
}
