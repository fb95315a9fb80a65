#ifndef AREATABLEVIEW_H
#define AREATABLEVIEW_H

#include <QMetaObject>
#include <QPointer>
#include <QTableView>
#include <QVector>

#include <functional>

class AreaActionMenu;
class QMenu;

// The strip of area previews: one item per area, rows when the model says
// its orientation is vertical, columns otherwise (over a transposing
// proxy). Cell sizes come from the model's size hints and the view fixes
// its width (vertical) or height (horizontal) to hold them all. Areas are
// not dragged here: copy and paste go through the area menu.
class AreaTableView : public QTableView
{
    Q_OBJECT

public:
    // Runs the context menu at a global position; the default execs it.
    using MenuRunner = std::function<void(QMenu *menu, const QPoint &globalPos)>;

    explicit AreaTableView(QWidget *parent = nullptr);
    ~AreaTableView() override;

    void setActionMenu(AreaActionMenu *menu);
    AreaActionMenu *actionMenu() const { return m_actionMenu; }
    void setMenuRunner(MenuRunner runner);

    bool isVertical() const;
    int itemCount() const;
    bool isItemHidden(int index) const;
    void fitSize();

signals:
    void currentSelectionChanged(int index);

public slots:
    void setModel(QAbstractItemModel *model) override;
    void setCurrentSelectedIndex(int current);
    void setItemVisible(int index, bool visible);
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void recalculateSeizes();
    void resizeColumns(const QModelIndex &parent, int first, int last);
    void resizeHeaders(Qt::Orientation orientation, int first, int last);
    void resizeRows(const QModelIndex &parent, int first, int last);

private:
    void showContextMenu(const QPoint &pos);
    void setColumnWidths(int first, int last);
    void setRowHeights(int first, int last);

    bool m_firstItemVisible = true;
    QPointer<AreaActionMenu> m_actionMenu;
    MenuRunner m_menuRunner;
    QVector<QMetaObject::Connection> m_modelConnections;
};

#endif // AREATABLEVIEW_H
