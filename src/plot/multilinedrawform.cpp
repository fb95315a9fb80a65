/*
 * Lets the user type a chain of points into a table and sends it out as separate lines. The table
 * model does the checking and snapping and builds the segments; this window converts them to scene
 * points, emits them one by one and closes.
 */
#include "multilinedrawform.h"

#include "canvascoordinates.h"
#include "multilinetablemodel.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int MaxDistance = 20000;

} // namespace

MultiLineDrawForm::MultiLineDrawForm(QWidget *parent) : QWidget(parent)
{
    resize(229, 236);
    auto *outer = new QVBoxLayout(this);
    m_group = new QGroupBox(this);
    outer->addWidget(m_group);
    auto *inside = new QVBoxLayout(m_group);
    m_tableView = new QTableView(m_group);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    inside->addWidget(m_tableView);
    m_okButton = new QPushButton(m_group);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    inside->addWidget(m_okButton);

    // The table view is the model's parent, so the model is deleted along with it.
    m_model = new MultiLineTableModel(m_tableView);
    // This also resets the model, so it starts with its single empty row.
    m_model->setMaxRange(MaxDistance);
    m_tableView->setModel(m_model);
    retranslateUi();
    connect(m_okButton, &QPushButton::clicked, this, &MultiLineDrawForm::okButtonClicked);
}

MultiLineDrawForm::~MultiLineDrawForm() = default;

void MultiLineDrawForm::okButtonClicked()
{
    // The segments are a copy, so a receiver that changes the model does not disturb the loop.
    const QVector<QLineF> segments = m_model->lines();
    for (const QLineF &segment : segments)
        emit lineReady(toScenePoint(segment.p1()), toScenePoint(segment.p2()));
    close();
}

void MultiLineDrawForm::showEvent(QShowEvent *event)
{
    m_model->reset();
    QWidget::showEvent(event);
}

void MultiLineDrawForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void MultiLineDrawForm::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_group->setTitle(tr("Multi-Line Numeric Input"));
    m_okButton->setText(tr("Set"));
}
