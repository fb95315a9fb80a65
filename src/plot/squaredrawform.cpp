/*
 * A form for typing in a rectangle by centre, width and height. The constructor builds the frame,
 * then its rows, and last the texts, which need both. The button turns the values into a closed
 * outline in scene coordinates, emits it and closes the form.
 */
#include "squaredrawform.h"

#include "canvascoordinates.h"

#include <QEvent>

using namespace ShapeFormRows;

SquareDrawForm::SquareDrawForm(QWidget *parent) : QWidget(parent)
{
    m_frame = buildFrame(this, QSize(352, 125));
    m_centre = addRow<QSpinBox>(m_frame.grid, 0, QStringLiteral("startX"), QStringLiteral("startY"),
                                -20000, 20000);
    m_dimension = addRow<QSpinBox>(m_frame.grid, 1, QStringLiteral("width"),
                                   QStringLiteral("height"), 0, 40000);
    m_frame.okButton->setDefault(true);
    retranslateUi();
    connect(m_frame.okButton, &QPushButton::clicked, this, &SquareDrawForm::okButtonClicked);
}

SquareDrawForm::~SquareDrawForm() = default;

void SquareDrawForm::setMaxRange(int range)
{
    // Returning early is right even on the first call, because the constructor's limits already
    // match the initial m_maxRange of 20000: centre within 20000 either way, sizes up to 40000.
    if (range == m_maxRange)
        return;
    m_maxRange = range;
    m_centre.first.spinBox->setRange(-range, range);
    m_centre.second.spinBox->setRange(-range, range);
    m_dimension.first.spinBox->setMaximum(2 * range);
    m_dimension.second.spinBox->setMaximum(2 * range);
}

void SquareDrawForm::okButtonClicked()
{
    const QPointF centre
        = toScenePoint(QPointF(m_centre.first.spinBox->value(), m_centre.second.spinBox->value()));
    // The user's width lies along the scene's y axis, the height along x.
    const double w = m_dimension.first.spinBox->value();
    const double h = m_dimension.second.spinBox->value();
    const double x0 = centre.x() - h / 2;
    const double y0 = centre.y() - w / 2;
    // The first corner is repeated to close the outline. A centre at scene (0, 0) with width 400
    // and height 200 starts at (-100, -200) and has its opposite corner at (100, 200).
    emit squareReady({QPointF(x0, y0), QPointF(x0 + h, y0), QPointF(x0 + h, y0 + w),
                      QPointF(x0, y0 + w), QPointF(x0, y0)});
    close();
}

void SquareDrawForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void SquareDrawForm::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_frame.group->setTitle(tr("Square numeric input"));
    m_centre.title->setText(tr("Center"));
    nameField(m_centre.first, tr("X:"), tr("[mm]"));
    nameField(m_centre.second, tr("Y:"), tr("[mm]"));
    m_dimension.title->setText(tr("Dimension"));
    nameField(m_dimension.first, tr("Width:"), tr("[mm]"));
    nameField(m_dimension.second, tr("Height:"), tr("[mm]"));
    m_frame.okButton->setText(tr("Set"));
}
