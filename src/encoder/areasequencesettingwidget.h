#pragma once

#include "areasequencedestination.h"

#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <memory>

class AreaSequenceTable;

namespace Ui {
class AreaSequenceSettingWidget;
}

// The Area-sequence sub-page: for each area that can be active, the areas
// that may become active after it, with a "Select all combinations" box.
class AreaSequenceSettingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AreaSequenceSettingWidget(QWidget *parent = nullptr);
    ~AreaSequenceSettingWidget() override;

    int activeAreaCount() const { return m_activeAreaCount; }
    // Every row has at least one destination (true without rows).
    bool isAreaSequenceComplete() const;
    // One record per row, in row order.
    QVector<AreaSequenceDestination> actualAreaSequence() const;
    // Clears every row's destinations, then gives each record's destinations
    // to the row of its area; records of areas without a row are ignored.
    void setAreaSequence(const QVector<AreaSequenceDestination> &sequence);
    void setEncoderEnabled(bool enabled);
    // The areas the encoder patterns use; the rows while encoder input is on.
    void setStaticAreas(const QList<int> &areas);
    QList<int> staticAreas() const;
    void setSelectAllChecked(bool checked);
    void resizeTableRows();

signals:
    void actualAreaSequenceChanged();

public slots:
    void setActiveAreaCount(int value);
    void changeSelectAllStates(int state);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showOverallState();

    std::unique_ptr<Ui::AreaSequenceSettingWidget> m_ui;
    int m_activeAreaCount = 1;
    QPointer<AreaSequenceTable> m_table;
};
