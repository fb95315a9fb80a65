/*
 * Shows a region's parameters as setting rows and carries values both ways. setRegionParams binds
 * a set, rebuild makes the rows from its model and reloadValues fills them; an edited row comes
 * back through onSettingFieldChanged, which writes the set. While rows are built or loaded
 * m_syncing is on, so those row notices stop there. Rows are matched to values by parameter name.
 */
#include "regionparametersview.h"

#include "regionparams.h"
#include "settingfield.h"

#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

#include <utility>

RegionParametersView::RegionParametersView(QWidget *parent) : QWidget(parent)
{
    m_groupBox = new QGroupBox(this);
    m_rowsLayout = new QVBoxLayout(m_groupBox);
    m_rowsLayout->setContentsMargins(5, 5, 5, 5);
    // Parentless: its rows go into the group box's layout.
    m_container = new SettingsContainerWidget(nullptr);
    m_container->setContainerLayout(m_rowsLayout);
    // These looks are set as rows are added, so the connection must stand before the first
    // setModel.
    connect(m_container, &SettingsContainerWidget::settingFieldAdded, this,
            [](SettingField *field) {
                field->setDirtyColor(Qt::transparent);
                field->setResetButtonVisible(false);
                field->setDefaultButtonVisible(false);
            });
    connect(m_container, &SettingsContainerWidget::settingFieldChanged, this,
            &RegionParametersView::onSettingFieldChanged);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_groupBox);
    m_groupBox->hide();
    retranslateUi();
}

RegionParametersView::~RegionParametersView()
{
    // The container keeps pointers to the rows, which go with the group box.
    delete m_container;
}

void RegionParametersView::retranslateUi()
{
    if (m_groupBox)
        m_groupBox->setTitle(tr("Response time"));
}

void RegionParametersView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

bool RegionParametersView::hasRows() const
{
    return m_container && !m_container->parameterRecords().isEmpty();
}

void RegionParametersView::setRegionParams(RegionParams *params)
{
    // Null is let through even when m_params is already empty: a destroyed set empties the pointer
    // but leaves its rows standing, and they still have to be cleared.
    if (params && params == m_params)
        return;
    if (m_params)
        disconnect(m_params, nullptr, this, nullptr);
    // The rows always belong to the bound set: a set without blocks (or
    // none) clears them, so no edit can land in a set shown before.
    m_params = params;
    if (params) {
        // Values go into rows found by name, so the reload has to follow the rebuild.
        connect(params, &RegionParams::modelChanged, this, [this](const QJsonArray &changed) {
            rebuild(changed);
            reloadValues();
        });
        connect(params, &RegionParams::parametersChanged, this,
                &RegionParametersView::reloadValues);
    }
    rebuild(params ? params->model() : QJsonArray());
    reloadValues();
}

void RegionParametersView::rebuild(const QJsonArray &model)
{
    if (!m_container)
        return;
    // The former flag is put back instead of false, so a call nested in another guarded one does
    // not lift the outer guard early.
    const bool syncing = std::exchange(m_syncing, true);
    m_container->setModel(model);
    m_syncing = syncing;
    m_groupBox->setVisible(hasRows());
    emit rowsChanged();
}

void RegionParametersView::reloadValues()
{
    if (!m_params)
        return;
    const bool syncing = std::exchange(m_syncing, true);
    const QStringList keys = m_params->parameterNames();
    for (const QString &key : keys)
        regionParameterChanged(key, m_params->value(key, QVariant()));
    m_syncing = syncing;
}

void RegionParametersView::regionParameterChanged(QString key, QVariant value)
{
    if (!m_container)
        return;
    const QVector<SettingsContainerWidget::ParameterRecord> records
        = m_container->parameterRecords();
    const auto found
        = SettingsContainerWidget::findParameterRecord(records.cbegin(), records.cend(), key);
    // A parameter without a row is skipped, so a set may hold more names than its model shows.
    if (found != records.cend() && found->field)
        found->field->setLocalValue(value);
}

void RegionParametersView::onSettingFieldChanged(
    const SettingsContainerWidget::ParameterRecord &record)
{
    if (m_syncing || !m_params || !record.field)
        return;
    m_params->setValue(QString::fromLatin1(record.name), record.field->localValue());
}
