#ifndef REGIONPARAMETERSVIEW_H
#define REGIONPARAMETERSVIEW_H

#include "regionparams.h"
#include "settingscontainerwidget.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

class QGroupBox;
class QVBoxLayout;

// The descriptor-built parameters of one region: one setting row per block
// of the set's model, kept in step with the set's values both ways. A row
// the user changes writes the set; a change of the set reloads every row.
class RegionParametersView : public QWidget
{
    Q_OBJECT

public:
    explicit RegionParametersView(QWidget *parent = nullptr);
    ~RegionParametersView() override;

    // Shows the set's rows and values, and follows its model. A null set or
    // one without blocks shows no rows and hides the group box.
    void setRegionParams(RegionParams *params);
    RegionParams *regionParams() const { return m_params; }
    // Whether rows are shown.
    bool hasRows() const;
    SettingsContainerWidget *container() const { return m_container; }
    QGroupBox *groupBox() const { return m_groupBox; }

signals:
    // The rows were built anew (hasRows tells whether there are any).
    void rowsChanged();

public slots:
    void regionParameterChanged(QString key, QVariant value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild(const QJsonArray &model);
    void reloadValues();
    void onSettingFieldChanged(const SettingsContainerWidget::ParameterRecord &record);
    void retranslateUi();

    QPointer<QGroupBox> m_groupBox;
    QPointer<RegionParams> m_params;
    QPointer<QVBoxLayout> m_rowsLayout;
    QPointer<SettingsContainerWidget> m_container;
    // Row notices while rows are built or loaded come from the set itself
    // and are not written back.
    bool m_syncing = false;
};

#endif // REGIONPARAMETERSVIEW_H
