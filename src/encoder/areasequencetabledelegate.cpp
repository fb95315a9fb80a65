/*
 * Draws the cells of the table and turns clicks, keys and drop-down choices into changes of the
 * model. For a destination cell, createEditor() makes the drop-down, setEditorData() fills it from
 * the hash and the model, and setModelData() writes the checked areas back. The check boxes have
 * no editor: editorEvent() toggles them in place. The hash of row to area id must describe the
 * same rows as the model; the table sets both.
 */
#include "areasequencetabledelegate.h"

#include "areasequencetablemodel.h"
#include "checkstatetoggle.h"
#include "encodertexts.h"
#include "vcheckcombobox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

constexpr int CheckBoxExtraWidth = 5;
// The painted arrow takes the last 12 pixels of a "To areas" cell; the text
// keeps one more free.
constexpr int ArrowRoom = 13;

QWidget *widgetOf(const QStyleOptionViewItem &option)
{
    return const_cast<QWidget *>(option.widget);
}

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

AreaSequenceTableDelegate::AreaSequenceTableDelegate(QObject *parent) : QStyledItemDelegate(parent)
{}

QVector<int> AreaSequenceTableDelegate::candidateAreas(int row) const
{
    QVector<int> areas;
    for (auto it = m_areaIdHash.cbegin(); it != m_areaIdHash.cend(); ++it) {
        if (it.key() != row)
            areas.append(it.value());
    }
    // QHash has no fixed order, hence the sort. With areas 1, 4 and 6 in rows 0 to 2, row 1 gets 1
    // and 6.
    std::sort(areas.begin(), areas.end());
    return areas;
}

void AreaSequenceTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    switch (index.column()) {
    case AreaSequenceTableModel::SelectAllColumn:
        QStyledItemDelegate::paint(painter, checkBoxOption(option), index);
        break;
    case AreaSequenceTableModel::DestinationColumn:
        paintDestinationCell(painter, option, index);
        break;
    default:
        QStyledItemDelegate::paint(painter, option, index);
        break;
    }
}

QSize AreaSequenceTableDelegate::sizeHint(const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    // The model's own size hint for a destination cell, 200 by 25, is the floor; a picker that
    // needs 230 makes it 230 by 25.
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    if (index.column() == AreaSequenceTableModel::DestinationColumn)
        hint.setWidth(qMax(hint.width(), pickerWidth(option)));
    return hint;
}

int AreaSequenceTableDelegate::pickerWidth(const QStyleOptionViewItem &option)
{
    const QFontMetrics metrics(option.font);
    const QString text = selectAreaText();
    // As painted: a blank, the text, the arrow.
    const int painted = metrics.horizontalAdvance(QStringLiteral(" ") + text) + ArrowRoom;
    // As the open drop-down shows it, measured as a combo box measures its
    // entries.
    QStyleOptionComboBox combo;
    if (option.widget)
        combo.initFrom(option.widget);
    // Set after initFrom(), which would put the widget's own font metrics back.
    combo.fontMetrics = metrics;
    combo.frame = true;
    combo.currentText = text;
    const QSize content(metrics.boundingRect(text).width(), metrics.height());
    const int shown
        = styleOf(option)->sizeFromContents(QStyle::CT_ComboBox, &combo, content, nullptr).width();
    return qMax(painted, shown);
}

QWidget *AreaSequenceTableDelegate::createEditor(QWidget *parent,
                                                 const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    if (index.column() != AreaSequenceTableModel::DestinationColumn)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *editor = new VCheckComboBox(parent);
    setEditorData(editor, index);
    return editor;
}

void AreaSequenceTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<VCheckComboBox *>(editor);
    if (index.column() != AreaSequenceTableModel::DestinationColumn || !combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    combo->setAreaNumbers(candidateAreas(index.row()));
    combo->setDestinationArgs(index.data(Qt::EditRole).value<QVector<int>>());
}

void AreaSequenceTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    if (index.column() != AreaSequenceTableModel::DestinationColumn) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    auto *combo = qobject_cast<VCheckComboBox *>(editor);
    // The row is looked for first because value() gives 0 for a missing key, and 0 is a real area
    // id.
    if (combo && m_areaIdHash.contains(index.row())) {
        const int areaId = m_areaIdHash.value(index.row());
        model->setData(index, QVariant::fromValue(combo->checkedAreasExcept(areaId)), Qt::EditRole);
    } else {
        // Refused by the model: nothing changes.
        model->setData(index, QVariant(), Qt::EditRole);
    }
}

void AreaSequenceTableDelegate::updateEditorGeometry(QWidget *editor,
                                                     const QStyleOptionViewItem &option,
                                                     const QModelIndex &) const
{
    // The drop-down covers the whole cell; the base class would fit it to the style's text area
    // only.
    editor->setGeometry(option.rect);
}

void AreaSequenceTableDelegate::setAreaIdHash(const QHash<int, int> &hash)
{
    if (hash != m_areaIdHash)
        m_areaIdHash = hash;
}

bool AreaSequenceTableDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                            const QStyleOptionViewItem &option,
                                            const QModelIndex &index)
{
    if (!isTogglable(index))
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The whole cell answers to a left release, not just the painted box.
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->pos()))
            return false;
        return toggleCheckState(model, index);
    }
    return isToggleKey(event) && toggleCheckState(model, index);
}

QStyleOptionViewItem
AreaSequenceTableDelegate::checkBoxOption(const QStyleOptionViewItem &option) const
{
    QStyleOptionViewItem result(option);
    const QStyle *style = styleOf(option);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widgetOf(option));
    // The base class draws the check mark at the start of the rectangle it gets, so a small
    // centred rectangle centres the box. In a 60 by 24 cell with margin 2 and a 16 by 16
    // decoration, the size is 21 by 16 and the place x 20, y 4.
    const QRect cell = option.rect.adjusted(margin, 0, -margin, 0);
    const QSize size(option.decorationSize.width() + CheckBoxExtraWidth,
                     option.decorationSize.height());
    result.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, size, cell);
    return result;
}

void AreaSequenceTableDelegate::paintDestinationCell(QPainter *painter,
                                                     const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    // The painter serves other cells too: brush and render hint must not stay behind.
    painter->save();
    // The model sends a background for locked rows only. The test below compares the colour's
    // name, so a different disabled colour in the model would leave locked cells without their
    // fill.
    const QVariant background = index.data(Qt::BackgroundRole);
    const QColor color = background.value<QColor>();
    if (background.isValid() && color.name().toLower().contains(QLatin1String("#c0c0c0")))
        painter->fillRect(option.rect, color);

    const QRect cell = option.rect;
    const int x2 = cell.right();
    const int yc = (cell.top() + cell.bottom()) / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // A triangle pointing down. With the cell's right edge at 199 and its middle at 12, the
    // corners are (191, 15), (187, 12) and (194, 12). The leftmost lies 12 pixels in, which
    // ArrowRoom counts on, so the two must change together.
    const QPoint arrow[3] = {QPoint(x2 - 8, yc + 3), QPoint(x2 - 12, yc), QPoint(x2 - 5, yc)};
    painter->drawPolygon(arrow, 3);
    // Every row shows this same text; the chosen areas appear in the last column.
    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral(" ") + selectAreaText());
    painter->restore();
}
