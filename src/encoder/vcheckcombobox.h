#pragma once

#include <QComboBox>
#include <QPointer>
#include <QVector>

class CheckBoxDelegate;
class QStandardItemModel;

// A drop-down of areas with one check box each, under a "--Select area--"
// header item that stays the shown text. Area items are not selectable, so
// ticking one keeps the list open. When more than ten areas are offered at
// most ten can be ticked.
class VCheckComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit VCheckComboBox(QWidget *parent = nullptr);

    // Ids of the ticked areas, in list order.
    QVector<int> checkedAreas() const;
    // The same without the given id (and without negative ids).
    QVector<int> checkedAreasExcept(int areaId) const;

signals:
    void currentCheckStatesChanged();

public slots:
    // The header followed by one unticked item per id, in the given order.
    void setAreaNumbers(const QVector<int> &areas);
    // Ticks every listed area; other items keep their state.
    void setDestinationArgs(const QVector<int> &args);
    // Shows the header again whatever item became current.
    void currentItemChanged(int index);

private slots:
    void updateCheckStates();

private:
    void appendHeader();

    QPointer<QStandardItemModel> m_model;
    QPointer<CheckBoxDelegate> m_delegate;
    bool m_updatingStates = false;
};
