#include "areaeditionwidget.h"

#include "areaobject.h"
#include "areatablemodel.h"
#include "regionfactory.h"

namespace {
constexpr int RegionSlots = 8;
}

AreaEditionWidget::AreaEditionWidget(QWidget *parent)
    : QWidget(parent), m_model(new AreaTableModel), m_menu(new AreaActionMenu(this))
{
    // The factory lives as long as the table, which others may share.
    m_model->setRegionFactory(new RegionFactory(m_model.data()));
    m_model->setRegionCount(RegionSlots);
    m_model->setItemCount(1);
    m_model->markReferenceArea(false);
    m_menu->setModel(m_model.data());
}

AreaEditionWidget::~AreaEditionWidget()
{
    m_menu->setModel(nullptr);
}

QVector<QSharedPointer<AreaObject>> AreaEditionWidget::localAreas() const
{
    QVector<QSharedPointer<AreaObject>> areas;
    for (int row = 0; row < m_model->rowCount(); ++row)
        areas.append(m_model->localArea(row));
    return areas;
}

QStringList AreaEditionWidget::areaComments() const
{
    QStringList comments;
    for (int row = 1; row < m_model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_model->localArea(row);
        comments << (area ? area->comment() : QString());
    }
    return comments;
}

int AreaEditionWidget::areaCount() const
{
    return qMax(0, m_model->rowCount() - 1);
}

bool AreaEditionWidget::areEnabledAreasValid() const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QSharedPointer<AreaObject> area = m_model->localArea(row);
        if (area && area->isEnabled() && !area->isValid())
            return false;
    }
    return true;
}

void AreaEditionWidget::enterAreaEdition()
{
    m_editable = true;
}

void AreaEditionWidget::setAreasContent(const QString &content)
{
    m_model->setLocalContent(content);
}

void AreaEditionWidget::setAreaCount(int count)
{
    m_model->setItemCount(qMax(0, count) + 1);
    m_model->markReferenceArea(false);
}

void AreaEditionWidget::setProtectionRange(double range)
{
    m_protectionRange = range;
    m_model->setProtectionRange(range);
}

void AreaEditionWidget::setWarningRange(double range)
{
    m_warningRange = range;
    m_model->setWarningRange(range);
}

void AreaEditionWidget::setMutingEnabled(bool enabled)
{
    m_muting = enabled;
    m_model->setMutingEnabled(enabled);
}

void AreaEditionWidget::setMutingItemEnabled(int index, bool state)
{
    m_model->setMutingItemEnabled(index, state);
}

void AreaEditionWidget::deleteAllArea()
{
    m_model->setItemCount(1);
}

void AreaEditionWidget::setOnDelay(int delay)
{
    m_model->setOnDelay(delay);
}

void AreaEditionWidget::setOffDelay(int delay)
{
    m_model->setOffDelay(delay);
}

void AreaEditionWidget::setRegionParametersModel(const QJsonObject &model)
{
    m_model->setRegionParametersModel(model);
}
