/*
 * Builds a form of spin boxes for an arc and, on confirmation, emits it in scene coordinates.
 * Typed angles are snapped in the display frame first, then checked for order, then converted. The
 * range and step setters adjust the limits and the snapping.
 */
#include "circledrawform.h"

#include "canvascoordinates.h"

#include <QEvent>

#include <cmath>

using namespace ShapeFormRows;

namespace {

// The arc is widened by this much at each end.
constexpr double ArcWidening = 0.001;

} // namespace

CircleDrawForm::CircleDrawForm(QWidget *parent) : QWidget(parent)
{
    m_frame = buildFrame(this, QSize(307, 153));
    // These limits match m_maxRange's initial 20000. They must agree, because setMaxRange()
    // returns early when given the value it already holds.
    m_centre = addRow<QSpinBox>(m_frame.grid, 0, QStringLiteral("startX"), QStringLiteral("startY"),
                                -20000, 20000);
    m_radius = addWideRow<QSpinBox>(m_frame.grid, 1, QStringLiteral("radius"), 0, 20000);
    m_opening = addRow<QDoubleSpinBox>(m_frame.grid, 2, QStringLiteral("startDeg"),
                                       QStringLiteral("endDeg"), -359, 360);
    // 0.25 degrees is one step at the default 1440 per turn. setAngleSteps() doesn't change it;
    // values are snapped only on confirmation.
    for (QDoubleSpinBox *box : {m_opening.first.spinBox, m_opening.second.spinBox}) {
        box->setDecimals(2);
        box->setSingleStep(0.25);
    }
    m_frame.okButton->setAutoDefault(false);
    m_frame.okButton->setDefault(true);
    retranslateUi();
    connect(m_frame.okButton, &QPushButton::clicked, this, &CircleDrawForm::okButtonClicked);
}

CircleDrawForm::~CircleDrawForm() = default;

void CircleDrawForm::setMaxRange(int range)
{
    if (range == m_maxRange)
        return;
    m_maxRange = range;
    m_centre.first.spinBox->setRange(-range, range);
    m_centre.second.spinBox->setRange(-range, range);
    m_radius.first.spinBox->setMaximum(range);
}

void CircleDrawForm::setAngleSteps(int steps)
{
    // Keeps the division in snappedAngle() away from zero.
    if (steps > 0)
        m_angleSteps = steps;
}

double CircleDrawForm::snappedAngle(double angle) const
{
    const double step = 360.0 / m_angleSteps;
    const double size = std::abs(angle);
    const double rest = std::fmod(size, step);
    // With steps of 0.25, 10.12 leaves a rest of 0.12 and goes down to 10, while 10.13 goes up to
    // 10.25. Working on the absolute value makes -10.13 mirror this as -10.25.
    const double snapped = rest <= step / 2 ? size - rest : size + (step - rest);
    return angle < 0 ? -snapped : snapped;
}

void CircleDrawForm::okButtonClicked()
{
    const double start = snappedAngle(m_opening.first.spinBox->value());
    const double end = snappedAngle(m_opening.second.spinBox->value());
    // Compared after snapping, so 10 to 10.1 counts as empty too. The form then stays open and
    // emits nothing.
    if (end <= start)
        return;
    const QPointF centre
        = toScenePoint(QPointF(m_centre.first.spinBox->value(), m_centre.second.spinBox->value()));
    // An opening from 0 to 90 is sent as -90.001 to 0.001.
    emit arcReady(centre, m_radius.first.spinBox->value(), toSceneAngle(start) - ArcWidening,
                  toSceneAngle(end) + ArcWidening);
    close();
}

void CircleDrawForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void CircleDrawForm::retranslateUi()
{
    setWindowTitle(tr("Form"));
    m_frame.group->setTitle(tr("Circle numeric input"));
    m_centre.title->setText(tr("Center"));
    nameField(m_centre.first, tr("X:"), tr("[mm]"));
    nameField(m_centre.second, tr("Y:"), tr("[mm]"));
    m_radius.title->setText(tr("Radius"));
    nameField(m_radius.first, tr("Width:"), tr("[mm]"));
    m_opening.title->setText(tr("Opening"));
    nameField(m_opening.first, tr("Start:"), tr("[°]"));
    nameField(m_opening.second, tr("End:"), tr("[°]"));
    m_frame.okButton->setText(tr("Set"));
}
