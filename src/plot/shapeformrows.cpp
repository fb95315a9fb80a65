/*
 * Builds the empty shell of a numeric shape form, whose rows the form adds to the returned grid;
 * the form owns every piece through Qt's parents.
 */
#include "shapeformrows.h"

namespace ShapeFormRows {

Frame buildFrame(QWidget *form, const QSize &size)
{
    form->resize(size);
    Frame frame;
    auto *outer = new QVBoxLayout(form);
    outer->setSpacing(0);
    outer->setContentsMargins(5, 5, 5, 5);
    frame.group = new QGroupBox(form);
    outer->addWidget(frame.group);
    auto *inside = new QVBoxLayout(frame.group);
    frame.grid = new QGridLayout;
    // Until this call the grid has no parent.
    inside->addLayout(frame.grid);
    frame.okButton = new QPushButton(frame.group);
    frame.okButton->setObjectName(QStringLiteral("okButton"));
    inside->addWidget(frame.okButton);
    return frame;
}

} // namespace ShapeFormRows
