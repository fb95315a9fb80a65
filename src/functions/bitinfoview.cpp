#include "bitinfoview.h"

#include "bitinfomodel.h"
#include "infotable.h"
#include "safetysensorsettings.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

namespace {

// The index and subindex columns' widths in blanks (20 + 27), added as
// pixels to leave a margin around the name column.
constexpr int ColumnMargin = 47;
constexpr int WidestNamePoints = 12;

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
    for (int column = 0; column < current->columnCount(); ++column) {
        const QVariant hint = current->index(0, column).data(Qt::SizeHintRole);
        if (hint.isValid())
            setColumnWidth(column, hint.toSize().width());
    }
    fitRowHeightsToHints(this);

    QFont nameFont = font();
    nameFont.setPointSize(WidestNamePoints);
    int nameWidth = QFontMetrics(nameFont).horizontalAdvance(
        QStringLiteral("Inverted Encoder Pattern Number") + QString(8, QLatin1Char(' ')));
    // The names as shown, in the interface's language, and the columns
    // before them at their content width where that is wider.
    int contentWidth = 0;
    for (int column = 0; column < current->columnCount(); ++column) {
        const int needed
            = qMax(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
        if (column + 1 < current->columnCount())
            contentWidth += qMax(needed, columnWidth(column));
        else
            nameWidth = qMax(nameWidth, needed);
    }
    setFixedWidth(style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth()
                  + qMax(ColumnMargin, contentWidth) + nameWidth + verticalHeader()->width());
}
