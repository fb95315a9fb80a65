/*
 * Takes one line as typed numbers: four spin boxes hold its two end points in the user's frame,
 * and the button turns both into scene points, emits them and closes the window. The texts are set
 * apart from the widgets, so a language change can set them again while the typed numbers stay.
 */
#include "linedrawform.h"

#include "canvascoordinates.h"

#include <QEvent>

using namespace ShapeFormRows;

LineDrawForm::LineDrawForm(QWidget *parent) : QWidget(parent)
{
    m_frame = buildFrame(this, QSize(292, 125));
    m_from = addRow<QSpinBox>(m_frame.grid, 0, QStringLiteral("startX"), QStringLiteral("startY"),
                              -20000, 20000);
    m_to = addRow<QSpinBox>(m_frame.grid, 1, QStringLiteral("endX"), QStringLiteral("endY"), -20000,
                            20000);
    m_frame.okButton->setDefault(true);
    retranslateUi();
    connect(m_frame.okButton, &QPushButton::clicked, this, &LineDrawForm::okButtonClicked);
}

LineDrawForm::~LineDrawForm() = default;

void LineDrawForm::setMaxRange(int range)
{
    // The member starts at 20000, the limit the constructor gives the boxes, so an equal range
    // leaves nothing to do.
    if (range == m_maxRange)
        return;
    m_maxRange = range;
    // A spin box pulls its value into a new range: with 5000, a typed 8000 becomes 5000.
    for (QSpinBox *box :
         {m_from.first.spinBox, m_from.second.spinBox, m_to.first.spinBox, m_to.second.spinBox})
        box->setRange(-range, range);
}

void LineDrawForm::okButtonClicked()
{
    const QPointF start
        = toScenePoint(QPointF(m_from.first.spinBox->value(), m_from.second.spinBox->value()));
    const QPointF end
        = toScenePoint(QPointF(m_to.first.spinBox->value(), m_to.second.spinBox->value()));
    emit lineReady(start, end);
    close();
}

void LineDrawForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void LineDrawForm::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_frame.group->setTitle(tr("Line numeric input"));
    m_from.title->setText(tr("From"));
    m_to.title->setText(tr("To"));
    for (const Row<QSpinBox> *row : {&m_from, &m_to}) {
        nameField(row->first, tr("X:"), tr("[mm]"));
        nameField(row->second, tr("Y:"), tr("[mm]"));
    }
    m_frame.okButton->setText(tr("Set"));
}
