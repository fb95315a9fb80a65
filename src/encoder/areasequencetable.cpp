/*
 * Shows the area transitions as a table and decides which areas get a row. The encoder switch, the
 * area count and the static areas each lead to updateAreaIdHash(), which maps row to area id and
 * hands the same hash to the delegate and the model. Edits and rebuilt rows come back as model
 * signals, which the table turns into areaSequenceChanged and then allCombinationChanged.
 * Destinations live in the model, so a new set of rows starts without them.
 */
#include "areasequencetable.h"

#include "areasequencetabledelegate.h"
#include "areasequencetablemodel.h"
#include "encoderinputsetting.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int MinCandidates = 2;

// The static areas as rows: ascending, once each, only existing areas.
QVector<int> staticAreaRows(const QList<int> &staticAreas)
{
    QVector<int> areas;
    for (int id : staticAreas) {
        if (id >= 0 && id < EncoderInputSetting::MAX_AREA_COUNT)
            areas.append(id);
    }
    // std::unique drops only equal neighbours, so the sort has to come first: 3, 1, 3 becomes 1,
    // 3, 3 and then 1, 3.
    std::sort(areas.begin(), areas.end());
    areas.erase(std::unique(areas.begin(), areas.end()), areas.end());
    return areas;
}

} // namespace

AreaSequenceTable::AreaSequenceTable(QWidget *parent)
    : QTableView(parent), m_model(new AreaSequenceTableModel(this)),
      m_delegate(new AreaSequenceTableDelegate(this))
{
    setStyleSheet(QStringLiteral("QTableView::item{ selection-background-color: #6495ED}"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setWordWrap(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    connect(m_model, &QAbstractItemModel::dataChanged, this,
            &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this,
            &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            &AreaSequenceTable::areaSequenceChanged);
    connect(m_model, &AreaSequenceTableModel::itemActiveStateChanged, this,
            &AreaSequenceTable::itemActiveStateChanged);
    // Connected before any outside receiver can be, so allCombinationChanged goes out ahead of
    // what the owner does directly on areaSequenceChanged.
    connect(this, &AreaSequenceTable::areaSequenceChanged, this,
            [this] { emit allCombinationChanged(allCombinationState()); });
    // Other row titles or columns ask the page for other room.
    for (QHeaderView *header : {horizontalHeader(), verticalHeader()}) {
        connect(header, &QHeaderView::sectionResized, this, [this] { updateGeometry(); });
        connect(header, &QHeaderView::geometriesChanged, this, [this] { updateGeometry(); });
    }
}

QSize AreaSequenceTable::minimumSizeHint() const
{
    QSize hint = QTableView::minimumSizeHint();
    const QHeaderView *columns = horizontalHeader();
    // Adds up frame, row titles, columns and scroll bar: a frame of 1, titles of 80, columns of
    // 60, 200 and 50 and a bar of 15 give 2 + 80 + 310 + 15 = 407.
    int width = 2 * frameWidth();
    if (!verticalHeader()->isHidden())
        width += verticalHeader()->sizeHint().width();
    for (int column = 0; column < columns->count(); ++column) {
        if (columns->isSectionHidden(column))
            continue;
        int needs = qMax(columns->minimumSectionSize(), columns->sectionSizeHint(column));
        // The stretched last column wraps its area lists; the others show
        // their contents on one line.
        if (column != columns->count() - 1 || !columns->stretchLastSection())
            needs = qMax(needs, sizeHintForColumn(column));
        width += needs;
    }
    // Counted even while the bar is hidden, so that its appearance takes no width from the
    // columns.
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += verticalScrollBar()->sizeHint().width();
    hint.setWidth(qMax(hint.width(), width));
    return hint;
}

void AreaSequenceTable::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // The titles and the pickers' text are translated where they are
    // drawn: the columns and rows are measured again.
    if (event->type() == QEvent::LanguageChange && m_model) {
        m_model->retranslate();
        // resizeSections() is a protected slot of QHeaderView, so it is called by name through the
        // meta-object.
        for (QHeaderView *header : {horizontalHeader(), verticalHeader()})
            QMetaObject::invokeMethod(header, "resizeSections");
        updateGeometries();
        updateGeometry();
    }
}

AreaSequenceTableModel *AreaSequenceTable::sequenceModel() const
{
    return m_model;
}

bool AreaSequenceTable::isComplete() const
{
    return m_model->isComplete();
}

Qt::CheckState AreaSequenceTable::allCombinationState() const
{
    return m_model->allCombinationState();
}

QVector<AreaSequenceDestination> AreaSequenceTable::actualAreaSequence() const
{
    return m_model->rows();
}

void AreaSequenceTable::setEncoderEnabled(bool encoderEnabled)
{
    if (encoderEnabled == m_encoderEnabled)
        return;
    m_encoderEnabled = encoderEnabled;
    updateAreaIdHash();
    emit encoderEnabledChanged(m_encoderEnabled);
}

void AreaSequenceTable::setAreaCount(int areaCount)
{
    // Capped before the comparison, so a second oversized count is no change.
    areaCount = qMin(areaCount, int(EncoderInputSetting::MAX_AREA_COUNT));
    if (areaCount == m_areaCount)
        return;
    m_areaCount = areaCount;
    updateAreaIdHash();
    emit areaCountChanged(m_areaCount);
}

void AreaSequenceTable::setStaticAreas(const QList<int> &staticAreas)
{
    if (staticAreas == m_staticAreas)
        return;
    m_staticAreas = staticAreas;
    updateAreaIdHash();
    emit staticAreasChanged(m_staticAreas);
}

void AreaSequenceTable::setAllCombination(Qt::CheckState state)
{
    m_model->setSelectAlls(state);
}

void AreaSequenceTable::setDestination(int areaId, const QVector<int> &args)
{
    // A reverse search by value; it is unambiguous because updateAreaIdHash() gives each area one
    // row. With static areas 1 and 4, area 4 is found in row 1.
    const int row = m_areaIdHash.key(areaId, -1);
    if (row >= 0)
        m_model->setDestination(row, args);
}

void AreaSequenceTable::updateAreaIdHash()
{
    QVector<int> areas;
    if (m_encoderEnabled) {
        areas = staticAreaRows(m_staticAreas);
    } else {
        for (int id = 0; id < m_areaCount; ++id)
            areas.append(id);
    }
    // A count that goes from 3 to 1 and back to 3 ends with the hash it had, so the destinations
    // survive.
    if (areas.size() < MinCandidates)
        return;
    QHash<int, int> hash;
    // Areas are ascending here and the model sorts the ids too, so a row number means the same
    // area in both.
    for (int row = 0; row < areas.size(); ++row)
        hash.insert(row, areas.at(row));
    if (hash == m_areaIdHash)
        return;
    m_areaIdHash = hash;
    // The delegate comes first: the model's reset runs its receivers at once, and these may ask
    // for the candidates of the new rows.
    m_delegate->setAreaIdHash(hash);
    m_model->setAreaIdHash(hash);
}
