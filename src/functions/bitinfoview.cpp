#include "bitinfoview.h"

#include "bitinfomodel.h"
#include "infotable.h"
#include "safetysensorsettings.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

namespace {

// The longest name a map can show, once its entries are renamed from the
// settings: the name column keeps its width for it.
const QLatin1String WidestName(" Inverted Encoder Pattern Number");

} // namespace

BitInfoView::BitInfoView(QWidget *parent) : QTableView(parent), m_model(new BitInfoModel(this))
{
    setUpInfoTableView(this);
    setModel(m_model);
}

int BitInfoView::modelRowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

void BitInfoView::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = this->model())
        disconnect(old, &QAbstractItemModel::modelReset, this, &BitInfoView::recalculateSizes);
    QTableView::setModel(model);
    if (!model)
        return;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    recalculateSizes();
    connect(model, &QAbstractItemModel::modelReset, this, &BitInfoView::recalculateSizes);
}

BitInfoModel *BitInfoView::bitInfoModel() const
{
    return m_model;
}

SafetyData::SafetySensorSettings *BitInfoView::sensorSettings() const
{
    return m_settings;
}

void BitInfoView::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    m_settings = settings;
}

void BitInfoView::setProtectionCount(int count)
{
    m_protectionCount = count;
}

void BitInfoView::recalculateSizes()
{
    const QAbstractItemModel *current = model();
    if (!current)
        return;
    // Every column as wide as its texts in the font the view draws them
    // with: a width of blanks measured in another font (one the system
    // substitutes by language) leaves the names out of view. The columns
    // before the names keep the width set here, the names take the rest.
    int indexWidth = 0;
    for (int column = 0; column + 1 < current->columnCount(); ++column) {
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        setColumnWidth(column, textColumnWidth(column));
        indexWidth += columnWidth(column);
    }
    fitRowHeightsToHints(this);
    const int nameWidth = qMax(textColumnWidth(current->columnCount() - 1), textWidth(WidestName));
    setFixedWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth() + indexWidth
                  + nameWidth + verticalHeader()->width());
}

int BitInfoView::textWidth(const QString &text) const
{
    // The cell's text margins on both sides, and a blank's room beyond.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin
           + 2 * fontMetrics().horizontalAdvance(QLatin1Char(' '));
}

int BitInfoView::textColumnWidth(int column) const
{
    const QAbstractItemModel *current = model();
    int widest = 0;
    for (int row = 0; current && row < current->rowCount(); ++row)
        widest = qMax(widest, textWidth(current->index(row, column).data().toString()));
    return widest;
}
